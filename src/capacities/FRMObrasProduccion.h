#pragma once

#include "common/registros/CLSTexto.h"
#include "common/ventanas/VentanaDatos.h"
#include "works/ReglasCertificacion.h"

#include <optional>

class GrillaConsulta;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Antecedentes de Producción...": the company's production period (twelve months from a start month)
// and the works it counts. The upper list holds the works of the last five years, edited through the
// work editor; the lower one the candidates of a new period ("Mostrar Obras Periodo") or the works
// stored for it. "Guardar" keeps the works with a monthly certification inside the period; the others
// go to "Obras sin certificaciones..." first, whose certifications window commits their amounts at once on
// its own connection while this window's unsaved work makes way for it.
// Mode 1 previews form "8A", mode 2 (a correction) "8AReimp".
//
//     FRMObrasProduccion ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa, razonSocial, 1);
class FRMObrasProduccion : public VentanaDatos
{
    Q_OBJECT

public:
    explicit FRMObrasProduccion(QWidget* padre = nullptr);

    // razonSocial is not used.
    void MostrarFormulario(const QString& codigo, const QString& razonSocial, int modo);

    QGroupBox* Frame2;
    GrillaConsulta* DGRDObras;
    QPushButton* CMDNuevaObra;
    QPushButton* CMDModificarObra;
    QPushButton* CMDEliminarObra;
    QLineEdit* TXTMesInicio;
    QLineEdit* TXTAnioInicio;
    QLineEdit* TXTMesFin;
    QLineEdit* TXTAnioFin;
    QPushButton* CMDMostrarObras;
    QPushButton* CMDModificarPeriodo;
    QPushButton* CMDAgregarObra;
    QGroupBox* Frame1;
    GrillaConsulta* DGRDObrasPeriodo;

    bool PeriodoGuardado() const { return guardado_; }

protected:
    void Cargar() override;
    bool GuardarDatos() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::optional<ReglasCertificacion::Periodo> periodoDeCuadros() const;
    QStringList cuadros() const;
    void cambioMes();
    void cambioAnio();
    bool salidaMes();
    bool salidaAnio();
    void recordatorio();
    void cargarObrasCincoAnios(const QString& id);
    void cargarObrasPeriodo();
    bool clasificarYGuardar();
    void mostrarObras();
    void modificarPeriodo();
    void agregarObra();
    void nuevaObra();
    void modificarObra();
    void eliminarObra();
    void seguirObra();
    void guardado();

    bool guardado_ = false;
    bool listaPeriodo_ = false; // the lower list holds the works of the period (stored or candidates)
    bool listo_ = false;
    bool recargarTrasGuardar_ = false; // "Guardar" passed its checks: once committed, show the stored works
    QStringList copia_;
};
