#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

class Conexion;

// The company data file the registry would hand to a company, written with the container writer from
// that company's rows of a database into ruta: a block for every table the import accepts (the lookup
// TIPOEQUIPO too), in the field layout each importer reads; positional blocks as "select *" rows of
// the company. Returns the file's bytes.
QByteArray EscribirDatosEmpresa(Conexion& conexion, qint64 empresa, const QString& ruta);

// The persons (TIPODOC, NUMERODOC) that the company's roles name; every "?" is the company code.
QString CondicionPersonasEmpresa();

// The company code once for every "?" of the statement.
QVariantList ValoresEmpresa(const QString& sql, qint64 empresa);
