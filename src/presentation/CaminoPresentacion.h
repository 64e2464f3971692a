#pragma once

#include "common/base/Decimal.h"
#include "presentation/CorridaPresentacion.h"
#include "presentation/GeneradorArchivo.h"
#include "presentation/ReglasObras.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Conexion;
class PanelMensaje;
class QWidget;

// The way of a presentation from its "Presentación" button to the printed forms: the window's input and
// date, "Guardar", the checks of the company's data (fixed assets against the balance, CUIT, works rules,
// registry code, the questions about works), the control code, the file built in memory, the diskette or
// hard disk, the file in the presentations folder and its copy, and the first print run with its closing
// question. Any step that
// fails stops the way with its message; the window stays open with what the user typed. What the way
// writes ("Guardar", the works rules' changes, the control code) stays pending on the window's connection
// until the file is written whole in the presentations folder and copied to the diskette, both under
// temporary names (EntregaArchivo), and is then committed as one: the presentation is made, and the files
// take their names. A refusal, a "No", a cancelled question, a refused diskette, a text the file cannot
// hold or a failed write or copy before that undoes it all, so that the database and the folders stay as
// they were. A failure after it (the older files, the printer) leaves the presentation made. Every check that
// reads stored data (the stored figures of the file, the forms and the control code, the closing month, the
// file's own checks) runs before the control code; the checks that read what the works rules change follow
// the rules. The file is built once, after the rules and the code, and before the diskette is asked for: a
// text that it cannot hold stops the way there.
//
// The window lends what the way reads and writes (VentanaCamino); what differs between a registration,
// an ordinary update and an extraordinary update is data (VarianteCamino):
//
//     void FRMPresentacion::Presentar()
//     {
//         RecorrerCamino(*this, VarianteCamino::Ordinaria(TipoTramite, TipoAct));
//     }
//
// An extraordinary update window builds its variant from the groups ticked
// (CaminoExtraordinario::Variante): an "AE" file replacing only AE files, no fixed-assets rule, the
// works rules of the ticked groups, terms 1, 3, 5 and 6, and its own print run on a bar of 190.
//
// Messages, questions and the printer go through Dialogos; the drives through Unidades; the reprint
// window through EjecutarModal.
class VentanaCamino
{
public:
    virtual ~VentanaCamino() = default;

    // The window's connection: the way commits on it (nothing else may be pending there).
    virtual Conexion& ConexionCamino() = 0;
    virtual qint64 EmpresaCamino() const = 0;
    // True when the required boxes are filled (they are painted).
    virtual bool DatosCompletos() = 0;
    // The text of the presentation date box.
    virtual QString TextoFechaPres() const = 0;
    // "Guardar" as if pressed, but not committed: true when the window's data are written on its
    // connection, pending until the way commits them with the control code (GuardadoCamino) or undoes
    // them.
    virtual bool GuardarCamino() = 0;
    // The way committed what GuardarCamino wrote: the window holds it as saved.
    virtual void GuardadoCamino() = 0;
    // The registry code that the file carries (empty for a registration).
    virtual void EstablecerCodigoQern(const QString& codigo) = 0;
    // Builds the whole file in memory after ComprobarArchivoCamino and the works rules, reporting
    // progress; nothing when it stopped (its message shown). Throws what the file writer throws: a text
    // that the file cannot hold is an ErrorContenedor.
    virtual std::optional<GeneradorArchivo::Construido>
    ConstruirArchivoCamino(const GeneradorArchivo::Comprobado& comprobado,
                           const std::function<void(int)>& avanzar) = 0;
    // Writes the built file at ruta with the control code; false when it stopped (its message shown),
    // leaving nothing at ruta. Throws what the file writer throws.
    virtual bool GenerarArchivoCamino(const QString& ruta, const QString& codigoControl,
                                      const GeneradorArchivo::Construido& construido) = 0;
    // Reads every stored figure that the file and the forms read, writing nothing: ErrorBaseDatos names
    // the first that is no number. The way runs it before it stores anything.
    virtual void ComprobarCifrasCamino() = 0;
    // The file's own checks (the presenter's line, the blocks' rules and checks), writing nothing; nothing
    // when one stopped it (told). The way runs them before it stores anything.
    virtual std::optional<GeneradorArchivo::Comprobado> ComprobarArchivoCamino() = 0;
    // The document of the person who presents.
    virtual QString TipoDocCamino() const = 0;
    virtual QString NumeroDocCamino() const = 0;
    virtual PanelMensaje& PanelCamino() = 0;
    // The parent of the reprint window.
    virtual QWidget* WidgetCamino() = 0;
};

struct VarianteCamino
{
    // The questions about works and the control total: the six terms with the hard stop of a company
    // without chosen works and fixed assets (Ordinarias), or terms 1, 3, 5 and 6 with the questions
    // asked only of a company with works (Extraordinarias).
    enum class Comprobaciones
    {
        Ordinarias,
        Extraordinarias
    };

    QString tipoArchivo;           // the kind in the file name: "I", "AO" or "AE"
    QStringList tiposReemplazados; // the kinds of the company's older files that the new file replaces
    bool bienesDeUso = true;       // the fixed assets against account 9
    std::optional<PasosObras> obras = PasosObras::Ordinaria(); // the works rules; nothing: not run
    Comprobaciones comprobaciones = Comprobaciones::Ordinarias;
    QList<CorridaPresentacion::Paso> corrida = CorridaPresentacion::CorridaOrdinaria();
    int maximoCorrida = CorridaPresentacion::kMaximoOrdinario;

    // A registration ("I") or an update ("A" with "O" or "E") of the presentation window: everything is
    // checked and printed; an update replaces the AO and AE files alike, a registration its I files.
    static VarianteCamino Ordinaria(const QString& tipoTramite, const QString& tipoAct);
};

// Runs the way on the window. Returns when it ends, whatever the outcome (the user has been told).
void RecorrerCamino(VentanaCamino& ventana, const VarianteCamino& variante);

// The questions about works and the control total T of the control code (terms of Comprobaciones; the
// fixed-assets total takes part in the ordinary hard stop). Nothing when the user answered No or the
// ordinary hard stop was shown. Throws ErrorBaseDatos.
std::optional<Decimal> TotalDeControl(Conexion& conexion, qint64 empresa, VarianteCamino::Comprobaciones modo,
                                      const Decimal& bienesDeUso = Decimal(0));

// The fixed-assets rule: the net values of the equipment in the balance and of the real estate, each cut
// to three decimals, against account 9 at the balance's closing date. The total when they agree, or when
// there is no account 9 and nothing declared; otherwise nothing, after the message. Throws ErrorBaseDatos.
std::optional<Decimal> VerificarBienesDeUso(Conexion& conexion, qint64 empresa);
