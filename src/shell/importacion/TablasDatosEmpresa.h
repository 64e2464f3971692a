#pragma once

#include <QLatin1StringView>
#include <QString>

// The tables that a company data file may carry, by the exact block name, and how each is written.
// A name that is not here is refused: the file never names the table that is written.
enum class Importador
{
    Empresas,       // identifies the company, then its own row by position
    EmpresaInd,     // ImportarEmpresaInd
    EmpUnipersonal, // ImportarEmpUnipersonal
    Balance,        // ImportarBalance
    EstPatrimonial, // ImportarEstadoContable, kind "P"
    EstResultado,   // ImportarEstadoContable, kind "R"
    Apoderados,     // the company's attorneys deleted, then ImportarApoderados
    BienesRaices,   // ImportarBienesRaices
    CuentaBancaria, // the company's bank account by position
    Titulares,      // the holders of that account by position
    Personas,       // ImportarPersonas
    Filas,          // ImportarFilas into the company's rows
    Catalogo        // a lookup shipped with the program: rows of a key it lacks added, stored ones kept
};

struct TablaDatosEmpresa
{
    QLatin1StringView nombre;
    Importador importador;
    // For Filas: the condition that selects the company's rows, every "?" bound to the company code...
    QLatin1StringView condicion = {};
    // ...and the column that holds the company: added rows take the company code in it and the file's
    // field for it is never written, so no row can move to another company.
    QLatin1StringView columnaEmpresa = {};
    // The columns that identify a row ("A,B"); empty: every column the file's row carries. For Catalogo,
    // the one column of the key.
    QLatin1StringView clave = {};
    // Columns that point at another table's row, "COLUMNA>TABLA,...": the row pointed at must be one of
    // this file or of the company.
    QLatin1StringView vinculos = {};
    // Rows shared by every company (persons): matched by key, never refused as another company's.
    bool compartida = false;
    // For shared rows: the condition that selects those another company names, "?" bound to the
    // company code.
    QLatin1StringView ajena = {};
};

// The entry of that block name (compared exactly, letter case included), or nullptr.
const TablaDatosEmpresa* BuscarTablaDatosEmpresa(const QString& nombre);

// Every entry, in the order in which the names are compared.
QList<const TablaDatosEmpresa*> TablasDatosEmpresa();
