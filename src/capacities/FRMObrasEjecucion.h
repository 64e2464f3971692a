#pragma once

#include "capacities/DeclaracionObras.h"
#include "common/ventanas/VentanaDatos.h"
#include "works/ObrasEjecucionRepo.h"

#include <functional>
#include <optional>

class FRMNuevaAmpl;
class GrillaConsulta;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// "Obras en Ejecución...": the company's works without end date, one line per speciality, with the
// extensions and the total certification to date (amount and months elapsed, and what remains of the
// work's current amount and term) of the selected work. Works are created, edited and deleted through
// the work editor, which commits the window's connection. "Ver Borrador" previews form "9" ("9Reimp" in
// a correction). Opened for a sworn statement (statement mode 1, for a tender, or 2), "Imprimir" saves,
// writes the statement's file and prints Form 9 (DeclaracionObras.h).
//
//     FRMObrasEjecucion ventana(padre);
//     ventana.EstablecerSelectorLicitacion(elegir);   // statement for a tender
//     ventana.MostrarFormulario(codigo, razonSocial, cuit, codigoQern, 1, 1);
class FRMObrasEjecucion : public VentanaDatos
{
    Q_OBJECT

public:
    explicit FRMObrasEjecucion(QWidget* padre = nullptr);

    // modo: 0 no statement, 1 the statement for a tender, 2 the stand-alone statement. M: 1 ordinary use,
    // any other value a correction; a caller that leaves it out (0) opens the ordinary window.
    void MostrarFormulario(const QString& codigo, const QString& razonSocial, const QString& nroCuit,
                           const QString& codQern, int modo, int M = 1);

    // The tender picker of the statement for a tender.
    void EstablecerSelectorLicitacion(DeclaracionObras::SelectorLicitacion selector)
    {
        selector_ = std::move(selector);
    }

    GrillaConsulta* DGRDObras;
    GrillaConsulta* DGRDAmpliaciones;
    QLineEdit* TXTMontoCert;
    QLineEdit* TXTTiempo;
    QLineEdit* TXTMontoRestante;
    QLineEdit* TXTPlazoRestante;
    QPushButton* CMDIngresarCert;
    QPushButton* CMDModificarCert;
    QPushButton* CMDEliminarCert;
    QPushButton* CMDNuevaAmpl;
    QPushButton* CMDModificarAmpl;
    QPushButton* CMDEliminarAmpl;
    QPushButton* CMDNuevaObra;
    QPushButton* CMDModificarObra;
    QPushButton* CMDEliminarObra;
    QPushButton* CMDImprimir;
    QWidget* FRMProgreso;
    QLabel* LBLProgreso;
    QProgressBar* PBProgreso;

protected:
    void Cargar() override;
    void showEvent(QShowEvent* evento) override;

private:
    void cargarObras(const QString& obra);
    void obraSeleccionada();
    void mostrarCertificacion(const std::optional<ObrasEjecucionRepo::FilaCertificacion>& fila);
    void habilitarCertificacion(bool hay);
    QString obraActual() const;

    void ingresarCertificacion();
    void modificarCertificacion();
    void eliminarCertificacion();
    bool escribirAmpliacion(const std::function<void()>& escritura, FRMNuevaAmpl* dialogo = nullptr);
    void nuevaAmpliacion();
    void modificarAmpliacion();
    void eliminarAmpliacion();
    void nuevaObra();
    void modificarObra();
    void eliminarObra();
    void imprimir();

    QString razonSocial_;
    QString cuit_;
    QString codigoQern_;
    int declaracion_ = 0;
    DeclaracionObras::SelectorLicitacion selector_;
};
