#pragma once

#include "common/ventanas/CuadrosRequeridos.h"
#include "presentation/ArchivoOrdinario.h"
#include "presentation/CaminoPresentacion.h"
#include "presentation/GeneradorArchivo.h"
#include "presentation/PresentacionRepo.h"
#include "presentation/ReglasPresentacion.h"
#include "presentation/VentanaPresentacion.h"

#include <QString>
#include <optional>

class MarcoPresentador;
class PanelMensaje;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "Presentación...": where the user prepares a registration or an ordinary (or, from the menu bar,
// extraordinary) update of one company: the presentation date, the person who files it, the
// specialities applied for (each tick must pass the council's enablement and a technical
// representative), and the date on which the capacity will expire. The main window opens it:
//
//     FRMPresentacion f;
//     f.TipoTramite = u"I"_s;   // "I" registration, "A" update
//     f.TipoAct = u"O"_s;       // "O" ordinary, "E" extraordinary
//     f.Mostrar_Formulario(empresa, razonSocial, fechaInsRPCom, codigoQern, cuit);   // modal
//
// A company without equipment is refused before the window shows. The presentation row of DATOSEMP is
// created at once when missing, and the balance closing date is filled at once when empty; everything
// else (date, presenter, bank-account communication, speciality ticks) waits for "Guardar", which
// writes it in one transaction; "Salir" drops it. "Presentación" runs the presentation's way
// (CaminoPresentacion.h): checks, control code, file, diskette and the first print run; the way's
// "Guardar" is committed only when the presentation is made, so that a refused one stores nothing and
// leaves the window as the user left it.
class FRMPresentacion : public VentanaPresentacion, protected VentanaCamino
{
    Q_OBJECT

public:
    explicit FRMPresentacion(QWidget* padre = nullptr);
    ~FRMPresentacion() override;

    QString TipoTramite;
    QString TipoAct;

    void Mostrar_Formulario(const QString& codigo, const QString& RazonSocial, const QString& FECHAINSRPCOM,
                            const QString& CodigoQERN, const QString& Cuit);

    // Paints the required controls (empty ones yellow) and answers whether all are filled.
    bool DatosCompletos() override;
    // The balance presented closes within the first fiscal year (plus 180 days): a missing income
    // statement does not stop the file.
    bool EstadoResultados() const { return estadoResultados_; }

    MarcoPresentador* Frame3; // the person who files the presentation
    QListWidget* LSTEspecialidades;
    QLineEdit* TXTFechaVencCap;
    QPushButton* ABTNImprimir; // "Presentación"
    QPushButton* ABTArmarIndice;
    PanelMensaje* PNLMensaje; // progress of the file and of the print run

public slots:
    // "Presentación".
    virtual void Presentar();

protected:
    void Cargar() override;
    bool GuardarDatos() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The stored specialities as they are read while the window opens, before they are ticked: the
    // extraordinary update takes out those whose equipment the company lacks.
    virtual void DepurarEspecialidades(ReglasPresentacion::Especialidades& /*guardadas*/) {}
    // The blocks of the file after its header: all of them here.
    virtual QList<GeneradorArchivo::Bloque> BloquesArchivo() const;

private:
    void construir();
    void CargarEspecialidades();
    void CargarDatosEmp();
    void CargarEspecialidadesEmpresa();
    void CalcularVencimientoCapacidad();
    void mostrarPresentador(const std::optional<PresentacionRepo::Presentador>& presentador);
    void marcarEspecialidad(QListWidgetItem* item);
    void Seleccionar();
    void ArmarIndice();

    // What a save leaves the window holding once it is committed.
    struct Guardado
    {
        PresentacionRepo::FilaPresentacion fila;
        std::optional<qint64> comunicacion;
    };
    // The writes of "Guardar" on the window's transaction, not committed: nothing when the date is refused
    // (told). Throws ErrorBaseDatos, having written nothing.
    std::optional<Guardado> escribirDatos();
    void tomarGuardado(const Guardado& guardado);

    // What the presentation's way reads and writes here.
    Conexion& ConexionCamino() override { return conexion(); }
    qint64 EmpresaCamino() const override { return CodigoEmpresa(); }
    QString TextoFechaPres() const override;
    bool GuardarCamino() override;
    void GuardadoCamino() override;
    void EstablecerCodigoQern(const QString& codigo) override { codigoQernArchivo_ = codigo; }
    std::optional<GeneradorArchivo::Construido>
    ConstruirArchivoCamino(const GeneradorArchivo::Comprobado& comprobado,
                           const std::function<void(int)>& avanzar) override;
    bool GenerarArchivoCamino(const QString& ruta, const QString& codigoControl,
                              const GeneradorArchivo::Construido& construido) override;
    void ComprobarCifrasCamino() override;
    std::optional<GeneradorArchivo::Comprobado> ComprobarArchivoCamino() override;
    // The file's data with the control code (empty for its checks).
    DatosArchivoPresentacion datosArchivo(const QString& codigoControl) const;
    QString TipoDocCamino() const override;
    QString NumeroDocCamino() const override;
    PanelMensaje& PanelCamino() override { return *PNLMensaje; }
    QWidget* WidgetCamino() override { return this; }

    QString razonSocial_;
    QString fechaInsRPCom_;
    QString codigoQern_;
    QString cuit_;
    QString codigoQernArchivo_; // the registry code of the file, set by the way

    PresentacionRepo::FilaPresentacion fila_;
    std::optional<PresentacionRepo::Presentador> presentador_;
    std::optional<qint64> comunicacion_; // the bank-account communication row; none: pending
    std::optional<Guardado> pendiente_;  // the presentation's "Guardar", until the way commits it
    ReglasPresentacion::Especialidades guardadas_;
    ReglasPresentacion::Especialidades actuales_;
    bool rechazada_ = false;
    bool cargando_ = false;
    bool estadoResultados_ = false;
    CuadrosRequeridos requeridos_;
};
