#pragma once

#include <QString>

// One e-mail address of the company and the person it belongs to, as the e-mail dialog hands it to the
// list window.
class CLSCorreo
{
public:
    QString Direccion;
    QString Nombre;
};
