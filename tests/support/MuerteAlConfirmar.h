#pragma once

#include "support/AlConfirmar.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A machine killed right after the data are stored, simulated: at the first commit that finds temporaries
// (hidden files) in the folders, every file of the folders is taken, bytes and name; Dejar puts the folders
// back as they were then, once the road has ended (the files it named go, those it replaced or removed come
// back), as the kill would have left them for the next start-up.
//
//     MuerteAlConfirmar muerte({Rutas::CarpetaPresentaciones(), unidadA});
//     ... the road ...
//     muerte.Dejar();
//     RestosEntrega::Resolver(conexion);   // the start-up
class MuerteAlConfirmar
{
public:
    explicit MuerteAlConfirmar(const QStringList& carpetas);

    // The temporaries taken at the commit, and their bytes.
    QStringList Tomados() const;
    // The bytes of the temporary taken in carpeta that was to take the name `nombre`; empty for none.
    QByteArray Temporal(const QString& carpeta, const QString& nombre) const;
    // The file `nombre` of carpeta holds, byte for byte, the temporary taken there for it.
    bool ComoElTemporal(const QString& carpeta, const QString& nombre) const;
    void Dejar() const;

private:
    QStringList carpetas_;
    QMap<QString, QByteArray> archivos_;
    AlConfirmar alConfirmar_;
};
