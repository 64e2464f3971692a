#pragma once

#include "common/base/Dialogos.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "common/ventanas/SolicitudVistaPrevia.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class Conexion;
class DialogoRegistro;
class ErrorBaseDatos;
class QBoxLayout;
class QPushButton;

// The base of every list or data window: its own connection and transaction, its modified flag, and the
// picture buttons "Guardar", "Salir" and "Ver Borrador".
//
// - Opening (Abrir): keeps the company code, opens the window's own connection, loads (Cargar), notes
//   what every box shows as loaded (ValorIntacto::Tomar), clears the modified flag. The window's public
//   MostrarFormulario keeps its other arguments, then `if (Abrir(empresa)) MostrarModal();`.
// - Every write runs inside the window's transaction; MarcarModificado() after each change.
// - "Guardar": GuardarDatos() (the window's boxes), MODIFICADO = 'S' in DATOSEMP when the flag is set and
//   the window's data go to a presentation (EstablecerMarcaPresentacion), clear the flag (unless
//   EstablecerGuardarConservaModificado), commit. Once committed, every box stands for what it wrote (its
//   ValorIntacto pair: the text it shows, the value written); a save that fails leaves the pairs as they
//   were.
// - "Salir" (also the close box, unless EstablecerPreguntarAlCerrar(false)): when modified and the window
//   asks (EstablecerPreguntarAlSalir), asks
//   "Se han modificado datos. ¿Desea guardarlos antes de salir?" and saves on Yes; then rolls back and
//   closes. A save that fails keeps the window open with its changes.
// - A failure that loses the window's transaction (a failed commit, a full disk: see
//   Conexion::TransaccionPerdida) discards every change since the last "Guardar": the user is told and
//   the window closes, so that it never shows rows that are not there nor saves part of its work. So it
//   does when the failure happens in a dialog it lent its connection to (PerdidaTransaccion).
// - "Ver Borrador": saves, then shows the draft of the window's form (PedirVistaPrevia) for the company;
//   a window in correction mode (EstablecerModo(2)) asks for the key plus "Reimp" ("6" → "6Reimp"). A
//   failed save stops the preview unless the window says otherwise (EstablecerGuardadoBorrador); a window
//   whose form needs more than company and key overrides SolicitudBorrador:
//
//       SolicitudVistaPrevia SolicitudBorrador() const override {
//           auto s = VentanaDatos::SolicitudBorrador();
//           s.fechaBalance = cierre_->Fecha();
//           return s;
//       }
// Esc and Enter do nothing: these windows leave only through "Salir" or the close box.
class VentanaDatos : public QDialog
{
    Q_OBJECT

public:
    // What "Ver Borrador" does with its save: a draft of saved data only (Exigido, the rule), a draft
    // whatever the save's outcome (Intentado), or no save at all (Ninguno).
    enum class GuardadoBorrador
    {
        Exigido,
        Intentado,
        Ninguno
    };

    explicit VentanaDatos(QWidget* padre = nullptr);
    ~VentanaDatos() override;

    // Opens the window on the company: returns false (the user told) when the database fails.
    bool Abrir(const QString& empresa);
    // Shows the opened window modally; returns when it has closed.
    int MostrarModal();

    // The company code as received (text) and as the number the tables key on.
    const QString& Empresa() const { return empresa_; }
    qint64 CodigoEmpresa() const { return empresa_.toLongLong(); }
    // 0 when the window opens, -1 from its first successful "Guardar" on: the caller refreshes what it
    // shows when nonzero.
    int ModalResult() const { return modalResult_; }
    bool Modificado() const { return modificado_; }
    void MarcarModificado(bool modificado = true) { modificado_ = modificado; }
    bool Abierta() const { return conexion_ != nullptr && !perdida_; }

    // 1 ordinary use; 2 (any other value) correction of a presentation already made: the draft is the
    // correction copy.
    void EstablecerModo(int modo) { modo_ = modo; }
    int Modo() const { return modo_; }

    QPushButton* BotonGuardar() const { return guardar_; }
    QPushButton* BotonSalir() const { return salir_; }
    QPushButton* BotonBorrador() const { return borrador_; }

public slots:
    bool Guardar();
    bool Salir();
    bool VerBorrador();
    void reject() override; // as "Salir"

protected:
    // Loads the window's lists and boxes on conexion(). May throw ErrorBaseDatos.
    virtual void Cargar() = 0;
    // Writes what the window edits in its boxes, before the commit of "Guardar". Returns false when it
    // refuses (it has told the user). Several statements: use a Paso so that a failure writes nothing.
    virtual bool GuardarDatos() { return true; }
    // "Salir" answered Yes whose save was refused: true lets the window close all the same (a refusal
    // of the window's own that loses nothing worth keeping). A database failure should keep it open.
    virtual bool SalirTrasGuardadoRechazado() const { return false; }

    Conexion& conexion() const;
    // A window that creates its company while it loads (a new company) names it here.
    void EstablecerEmpresa(const QString& empresa) { empresa_ = empresa; }
    void EstablecerModalResult(int resultado) { modalResult_ = resultado; }

    void EstablecerMarcaPresentacion(bool marca) { marcaPresentacion_ = marca; }
    // The window's own words when "Guardar" fails on the database (else the error's text).
    void EstablecerMensajeFalloGuardar(const QString& mensaje) { mensajeFalloGuardar_ = mensaje; }
    // Runs after "Guardar" failed on the database and told the user: a window that edits a record in
    // its boxes may show the stored values again.
    virtual void GuardadoFallido() {}
    void EstablecerPreguntarAlSalir(bool preguntar) { preguntarAlSalir_ = preguntar; }
    // Closing from the title bar discards what was not saved without the question ("Salir" still asks).
    void EstablecerPreguntarAlCerrar(bool preguntar) { preguntarAlCerrar_ = preguntar; }
    // A presentation window keeps its modified flag for its whole life: "Guardar" leaves it set, so that
    // "Salir" still asks after a save.
    void EstablecerGuardarConservaModificado(bool conserva) { guardarConservaModificado_ = conserva; }
    // The form key of "Ver Borrador" (the button appears only with one), in ordinary mode.
    void EstablecerFormularioBorrador(const QString& clave);
    void EstablecerGuardadoBorrador(GuardadoBorrador guardado) { guardadoBorrador_ = guardado; }
    // The request "Ver Borrador" hands the preview: the key (with "Reimp" in correction mode) and the
    // company. Windows whose form declares more parameters add them here.
    virtual SolicitudVistaPrevia SolicitudBorrador() const;

    // Typing into these boxes (or choosing in these lists and check boxes) sets the modified flag.
    void MarcarAlEditar(const QList<QWidget*>& cuadros);

    // The picture buttons, in a row ready to be placed in the window's layout.
    QBoxLayout* BotonesVentana();

    // Shows a record dialog in mode 0 (new) or 1 (edit) on this window's transaction when the dialog
    // needs the caller's rows (conexionDelLlamador), and returns true when it was accepted.
    bool EditarEnDialogo(DialogoRegistro& dialogo, int modo, bool conexionDelLlamador = false);

    // Runs a write step as a whole: on success sets the modified flag; on a database failure writes
    // nothing, tells the user (in the window's own words when given) and returns false.
    bool Escribir(const std::function<void()>& paso, const QString& mensajeFallo = {});
    // The write a record dialog's "Aceptar" makes on this window's transaction before the dialog closes,
    // as Escribir makes it; on a failure the dialog stays open with the user's edit, to accept again.
    void EscribirAlAceptar(DialogoRegistro& dialogo, std::function<void()> paso,
                           const QString& mensajeFallo = {});

    // Runs a step that reads or writes (a reload, a look-up); on a database failure tells the user and
    // returns false. Slots use it so that no error escapes into the event loop.
    bool Intentar(const std::function<void()>& paso);

    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    friend bool PerdidaTransaccion::Terminar(QWidget*, const Conexion&, const ErrorBaseDatos*,
                                             const QString&);

    void cerrar();
    // After a failure: true (the user told, the window closing) when it lost the transaction.
    bool trasPerdida(const ErrorBaseDatos* error, const QString& mensaje = {});
    PerdidaTransaccion::Relacion relacionCon(const Conexion& conexion) const;
    void cerrarTrasPerdida();

    QString empresa_;
    std::unique_ptr<Conexion> conexion_;
    bool modificado_ = false;
    bool perdida_ = false;
    bool marcaPresentacion_ = false;
    bool preguntarAlSalir_ = true;
    bool guardarConservaModificado_ = false;
    bool preguntarAlCerrar_ = true;
    int modo_ = 1;
    int modalResult_ = 0;
    GuardadoBorrador guardadoBorrador_ = GuardadoBorrador::Exigido;
    QString formularioBorrador_;
    QString mensajeFalloGuardar_;
    QPushButton* guardar_ = nullptr;
    QPushButton* salir_ = nullptr;
    QPushButton* borrador_ = nullptr;
};
