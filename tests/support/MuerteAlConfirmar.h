#pragma once

#include "support/AlConfirmar.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A machine killed as the data are stored, simulated: at the first commit that finds temporaries (hidden
// files) in the folders, they are taken, bytes and name; Dejar puts them back once the road has ended,
// as the kill would have left them for the next start-up.
//
//     MuerteAlConfirmar muerte({Rutas::CarpetaPresentaciones(), unidadA});
//     ... the road ...
//     muerte.Dejar();
//     RestosEntrega::Borrar();   // the start-up's clean-up
class MuerteAlConfirmar
{
public:
    explicit MuerteAlConfirmar(const QStringList& carpetas);

    // The paths taken at the commit.
    QStringList Tomados() const { return archivos_.keys(); }
    void Dejar() const;

private:
    QMap<QString, QByteArray> archivos_;
    AlConfirmar alConfirmar_;
};
