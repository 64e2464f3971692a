#pragma once

#include <QString>

// A work of the production period: its id, designation, kind of work, and whether it has certifications
// inside the period.
class CLSTexto
{
public:
    QString Text;
    QString id;
    QString Tipo;
    bool Cert = false;
};
