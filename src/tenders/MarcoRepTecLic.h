#pragma once

#include "common/registros/CLSLicitacion.h"

#include <QGroupBox>
#include <functional>

class CLSList;
class Conexion;
class GrillaConsulta;
class QPushButton;

// The frame " Representante Técnico de la Obra " of the tender window: the representatives named for the
// tender and "Seleccionar", whose choice replaces the whole list inside the window's transaction on the
// picker's "Aceptar" (a failure keeps the picker open with the choice). Use:
//
//     marco = new MarcoRepTecLic({.conexion = ..., .licitacion = ..., .empresa = ..., .especialidades =
//     ...}); marco->Cargar(); if (marco->Filas() == 0) ... "Falta cargar el representante técnico ..."
class MarcoRepTecLic : public QGroupBox
{
    Q_OBJECT

public:
    struct Entradas
    {
        std::function<Conexion&()> conexion;
        std::function<const CLSLicitacion&()> licitacion;
        std::function<qint64()> empresa;     // the window's company, written on every row
        std::function<int()> especialidades; // one: a single representative is chosen
    };

    explicit MarcoRepTecLic(Entradas entradas, QWidget* padre = nullptr);

    // Shows the tender's representatives. May throw ErrorBaseDatos.
    void Cargar();
    int Filas() const;

    GrillaConsulta* DGRDRepTec;
    QPushButton* CMDSeleccionar;

private:
    void seleccionar();
    // Puts the chosen representatives in place of the tender's, whole or not at all. May throw
    // ErrorBaseDatos.
    void reemplazar(const CLSList& elegidos);

    Entradas entradas_;
};
