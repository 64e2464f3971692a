#pragma once

#include "common/personas/PersonasRepo.h"
#include "common/registros/CLSList.h"
#include "common/ventanas/CuadrosRequeridos.h"
#include "common/ventanas/VentanaDatos.h"
#include "company/BarraEmpresa.h"
#include "company/FilaEmpresa.h"
#include "company/GuardadoEmpresa.h"
#include "company/MarcoDueno.h"

#include <QString>
#include <array>

class CajaFecha;
class CajaMayusculas;
class MarcoRepresentantes;
class PestanaDomicilio;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolBar;

// The company window: the company record, its kind (legal person or sole owner with owner and spouse),
// its legal representatives, the three addresses with their phones and the toolbar of the company's other
// data windows. It works in a connection and transaction of its own: nothing reaches the database until
// "Guardar" commits (or the new-locality step of an address tab), and "Salir" discards the rest. Use (the
// main window):
//
//     FRMDatosSociales ventana;
//     ventana.EstablecerModoNueva();            // or ventana.EditarDatosEmpresa(codigo);
//     ventana.MostrarFormulario();
//     if (ventana.ModalResult()) { refresh the company list; select ventana.IDEmpresa(); }
class FRMDatosSociales : public VentanaDatos
{
    Q_OBJECT

public:
    // The toolbar opens the windows of `ventanas`; an empty slot leaves its button disabled.
    explicit FRMDatosSociales(VentanasEmpresa ventanas = {}, QWidget* padre = nullptr);
    ~FRMDatosSociales() override;

    void EstablecerModoNueva();
    void EditarDatosEmpresa(const QString& codigo);
    // Opens the connection, creates the company in new mode, loads and shows the window modally.
    void MostrarFormulario();

    // ModalResult (the base's) is -1 once a new company was created (it is discarded again unless saved)
    // or the company was saved, else 0.
    // The company code; after a new company, the new one.
    QString IDEmpresa() const { return Empresa(); }

protected:
    void Cargar() override;
    bool GuardarDatos() override;
    SolicitudVistaPrevia SolicitudBorrador() const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    QWidget* construirRegistro();
    QToolBar* construirBarra();
    void fijarTamano();

    bool esJuridica() const;
    void elegirJuridica();
    void elegirFisica();
    void mostrarFechasSociedad(bool mostrar);

    bool comprobarMesCierre();
    bool comprobarProrroga();

    void accionBarra(const BotonBarraEmpresa& boton);
    // A representative just written (`anterior`: its document before) may be the owner or the spouse:
    // their frame follows what was stored of them (personasAntes_, taken before the write).
    void representanteEscrito(const PersonasRepo::Documento& anterior,
                              const PersonasRepo::Documento& documento, bool nuevo);

    VentanasEmpresa ventanas_;
    bool modoNueva_ = false;
    FilaEmpresa fila_;
    EdicionEmpresa edicion_;
    CLSList provincias_;
    CuadrosRequeridos requeridos_;

    QRadioButton* fisica_ = nullptr;
    QRadioButton* juridica_ = nullptr;
    QCheckBox* valdorina_ = nullptr;
    CajaMayusculas* razonSocial_ = nullptr;
    CajaFecha* fechaConsSoc_ = nullptr;
    CajaFecha* fechaVencSoc_ = nullptr;
    QLineEdit* anios_ = nullptr;
    QLineEdit* mesCierre_ = nullptr;
    QPlainTextEdit* objetoSocial_ = nullptr;
    QList<QWidget*> etiquetasSociedad_; // the labels of the dates and the extension
    QLabel* etiquetaMes_ = nullptr;
    MarcoDueno* dueno_ = nullptr;
    MarcoRepresentantes* representantes_ = nullptr;
    MarcoDueno::Guardados personasAntes_; // the owner and spouse as stored before a representative's write
    QTabWidget* domicilios_ = nullptr;
    std::array<PestanaDomicilio*, 3> pestanas_{}; // legal, real, in the province
    QToolBar* barra_ = nullptr;
    QAction* integrantes_ = nullptr;
};
