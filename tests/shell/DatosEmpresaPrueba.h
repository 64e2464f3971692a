#pragma once

#include "ArchivoPrueba.h"

#include <QStringList>
#include <QVariant>

class Conexion;

// The company data file the registry would hand to a company, written from that company's rows of
// a database: a block for every table the import accepts (the lookup TIPOEQUIPO too), in the field
// layout each importer reads; positional blocks as "select *" rows of the company.
void EscribirDatosEmpresa(Conexion& conexion, qint64 empresa, ArchivoPrueba& archivo);

// A value as the container writes it: Null empty, whole numbers in digits, fractions with a decimal
// comma and no trailing zeros, dates dd/MM/yyyy.
QString TextoValor(const QVariant& valor, const QString& tipoDeclarado);

// The rows of a query as field lists, each value written as the file writes it by the declared type
// of its column in the first of the tables that has it.
QList<QStringList> FilasConsulta(Conexion& conexion, const QStringList& tablas, const QString& sql,
                                 const QVariantList& valores);

// The persons (TIPODOC, NUMERODOC) that the company's roles name; every "?" is the company code.
QString CondicionPersonasEmpresa();

// The company code once for every "?" of the statement.
QVariantList ValoresEmpresa(const QString& sql, qint64 empresa);
