#pragma once

#include "common/registros/CLSLicitacion.h"
#include "presentation/PresentacionRepo.h"
#include "presentation/VentanaPresentacion.h"
#include "tenders/CertLicitarRepo.h"

#include <QString>
#include <optional>

class MarcoPresentador;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
struct DatosArchivoLicitacion;

// "Presentación de la Solicitud del Certificado para Licitar...": the request of a certificate to bid for
// one tender. It keeps the company's own presentation row for the request (DATOSEMP, TIPOTRAMITE 'L';
// created when missing and kept only by "Guardar"), the person who files it and the presentation date;
// "Ver Borrador" previews Form 10 in the variant of the way of bidding; "Imprimir" saves, builds the
// control code, writes the file "CUIT_ddmmyyyy_L.txt" to a diskette or the presentations folder and
// prints Forms 10 and 9. Its save is committed only once the file is about to be written: a request
// refused or stopped before stores nothing and leaves the window as the user left it. The tender window opens
// it:
//
//     FRMPresentaCertLicitar w(this);
//     w.Mostrar_Formulario(empresa, razonSocial, codigoQern, cuit, licitacion);   // modal
class FRMPresentaCertLicitar : public VentanaPresentacion
{
    Q_OBJECT

public:
    explicit FRMPresentaCertLicitar(QWidget* padre = nullptr);
    ~FRMPresentaCertLicitar() override;

    void Mostrar_Formulario(const QString& empresa, const QString& razonSocial, const QString& codigoQern,
                            const QString& cuit, const CLSLicitacion& Licitacion);

    MarcoPresentador* Frame3;
    QPushButton* ABTNVisualizar; // "Ver Borrador"
    QPushButton* ABTNImprimir;
    QFrame* PNLMensaje;
    QLabel* LBLMensaje;
    QProgressBar* PGBRMensaje;

public slots:
    void Seleccionar();
    void Visualizar();
    void Imprimir();

protected:
    void Cargar() override;
    bool GuardarDatos() override;

private:
    // Every stored figure of the tender that the file and the forms read, checked before anything is
    // saved or written: false after the message that names the one refused.
    bool cifrasEnOrden();
    bool cifrasDelPedidoEnOrden();
    void construir();
    void CargarDatosEmp();
    void mostrarPresentador();
    DatosArchivoLicitacion datosArchivo() const;

    QString razonSocial_;
    QString codigoQern_;
    QString cuit_;
    CLSLicitacion licitacion_;
    CertLicitarRepo::FilaCertificado fila_;
    std::optional<PresentacionRepo::Presentador> presentador_;
};
