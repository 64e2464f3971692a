#pragma once

#include "common/registros/CLSLicitacion.h"
#include "tenders/EspecialidadesLicRepo.h"

#include <QGroupBox>
#include <functional>

class Conexion;
class QPushButton;
class QTableWidget;

// The frame " Especialidades" of the tender window: the tender's specialities with their share and
// capacity figures, and "Nueva", "Modificar" and "Eliminar". Each change is committed at once on the
// window's connection. The window hands it what the figures need: the typed term and budget (for a new
// row), the tender row's budget (for a change) and the unit of the term. Use:
//
//     marco = new MarcoEspecialidadesLic([this]() -> Conexion& { ... }, [this]() -> auto& { ... }, entradas);
//     marco->Cargar();
class MarcoEspecialidadesLic : public QGroupBox
{
    Q_OBJECT

public:
    struct Entradas
    {
        std::function<QString()> textoPlazo;
        std::function<QString()> textoMonto;
        std::function<double()> montoFila;
        std::function<ReglasLicitacion::UnidadPlazo()> unidad;
    };

    // conexion and licitacion are the window's, read when the frame works (its connection opens later).
    MarcoEspecialidadesLic(std::function<Conexion&()> conexion,
                           std::function<const CLSLicitacion&()> licitacion, Entradas entradas,
                           QWidget* padre = nullptr);

    // Reads the rows and the share they cover. May throw ErrorBaseDatos.
    void Cargar();
    int Filas() const { return int(filas_.size()); }
    double PorcentajeEspecRestante() const { return 100 - cubierto_; }

    QTableWidget* DGRDEspecialidades;
    QPushButton* CMDNuevaEspec;
    QPushButton* CMDModificarEspec;
    QPushButton* CMDEliminarEspec;

private:
    void nueva();
    void modificar();
    void eliminar();
    // Commits the window's transaction and shows the rows again.
    void confirmarYCargar();
    const EspecialidadesLicRepo::Fila* actual();

    std::function<Conexion&()> conexion_;
    std::function<const CLSLicitacion&()> licitacion_;
    Entradas entradas_;
    QList<EspecialidadesLicRepo::Fila> filas_;
    double cubierto_ = 0;
};
