#pragma once

#include "common/base/Conexion.h"
#include "common/base/Rutas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A tiny database in a temporary VORANE_HOME for the kit's own tests: a list table (CONTACTO), the
// presentation rows (DATOSEMP) and a province lookup. The project's full schema is not needed here.
class BaseMinima
{
public:
    BaseMinima()
    {
        qputenv("VORANE_HOME", dir_.path().toUtf8());
        QDir().mkpath(Rutas::CarpetaBaseDatos());
        QFile archivo(Rutas::RutaBaseDatos());
        archivo.open(QIODevice::WriteOnly);
        archivo.close();
        Conexion c;
        for (const char* sql : {
                 "CREATE TABLE CONTACTO (ID INTEGER PRIMARY KEY, EMPRESA INTEGER, NOMBRE TEXT, FECHA DATE)",
                 "CREATE TABLE DATOSEMP (EMPRESA INTEGER, TIPOTRAMITE TEXT, MODIFICADO TEXT)",
                 "CREATE TABLE PROVINCIA (CODIGOPROV INTEGER PRIMARY KEY, NOMBRE TEXT)",
                 "INSERT INTO CONTACTO VALUES (1, 1, 'BETO', '2003-02-01'), (2, 1, 'ANA', '1999-12-31'),"
                 " (3, 2, 'OTRA EMPRESA', NULL)",
                 "INSERT INTO DATOSEMP VALUES (1, 'I', 'N'), (1, 'L', 'N'), (2, 'A', 'N')",
                 "INSERT INTO PROVINCIA VALUES (1, 'VALDORA'), (2, 'BUENOS AIRES'), (3, 'CÓRDOBA')",
             })
            c.Ejecutar(QString::fromUtf8(sql));
        c.Confirmar();
    }

    // A value as another window would read it: only what was committed.
    static QVariant Confirmado(const QString& sql, const QVariantList& valores = {})
    {
        Conexion c;
        return c.Valor(sql, valores);
    }

private:
    QTemporaryDir dir_;
};
