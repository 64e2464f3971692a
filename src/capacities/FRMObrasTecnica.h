#pragma once

#include "capacities/ObrasTecnicaRepo.h"
#include "common/ventanas/VentanaDatos.h"

#include <QList>

class GrillaConsulta;
class QLabel;
class QPushButton;
class QTabWidget;

// "Obras para capacidad técnica...": for each speciality in which the company is enabled, a page where
// the user chooses, among the works of that speciality finished in the last ten years, at most four on
// which the registry computes the technical capacity. Works are created, edited and deleted from here
// through the work editor, which commits the window's connection. Mode 1 previews form "7", mode 2 (a
// correction) "7Reimp".
//
//     FRMObrasTecnica ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa, razonSocial, 1);
class FRMObrasTecnica : public VentanaDatos
{
    Q_OBJECT

public:
    // The controls of one speciality's page.
    struct Pagina
    {
        qint64 especialidad = 0;
        QLabel* Label1 = nullptr;
        GrillaConsulta* DGRDObrasTodas = nullptr;
        QPushButton* CMDAgregarObra = nullptr;
        QPushButton* CMDQuitarObra = nullptr;
        QPushButton* CMDNuevaObra = nullptr;
        QPushButton* CMDModificarObra = nullptr;
        QPushButton* CMDEliminarObra = nullptr;
        GrillaConsulta* DGRDObrasSelec = nullptr;
    };

    explicit FRMObrasTecnica(QWidget* padre = nullptr);

    // razonSocial is not used.
    void MostrarFormulario(const QString& codigo, const QString& razonSocial, int modo);

    QTabWidget* ObrasEspec;
    const QList<Pagina>& Paginas() const { return paginas_; }

protected:
    void Cargar() override;

private:
    void crearPaginas(const QList<ObrasTecnicaRepo::Especialidad>& especialidades);
    Pagina& actual();
    void cambioDePagina();
    void cargarCandidatas(Pagina& p, const QString& mostrar);
    void cargarElegidas(Pagina& p);
    void agregarObra();
    void quitarObra();
    void nuevaObra();
    void modificarObra();
    void eliminarObra();

    QList<Pagina> paginas_;
    bool construyendo_ = false;
};
