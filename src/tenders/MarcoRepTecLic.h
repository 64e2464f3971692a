#pragma once

#include "common/registros/CLSLicitacion.h"

#include <QGroupBox>
#include <functional>

class CLSList;
class Conexion;
class GrillaConsulta;
class QPushButton;

// The frame " Representante Técnico de la Obra " of the tender window: the representatives named for the
// tender and "Seleccionar", whose accepted choice replaces the whole list inside the window's
// transaction. Use:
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
    // Puts the chosen representatives in place of the tender's; false (the user told, the earlier list
    // kept) when the database refuses.
    bool ReemplazarRepTecnicos(const CLSList& elegidos);

    GrillaConsulta* DGRDRepTec;
    QPushButton* CMDSeleccionar;

private:
    void seleccionar();

    Entradas entradas_;
};
