/*
 * Loads a fixed, minimal society into a test database and supplies the matching data for
 * generating its presentation file. The two functions are a pair: cargarSociedadMinima inserts and
 * confirms the rows, and datosMinima repeats by hand the company number, name, CUIT and
 * representative that those rows hold. Nothing links the two but equal literals, so a value
 * changed in one has to be changed in the other.
 */
#pragma once

#include "presentation/ArchivoOrdinario.h"
#include "support/Fixture.h"

#include <QDate>

using namespace Qt::StringLiterals;

// A control code for the files of the tests.
inline const QString kCodigo = u"*30712345671150420241234567*"_s;

// A society with one row in each table the file requires (one person in the whole database, the legal
// representative who presents it) and two members, and nothing else: no works, groups or assets.
inline constexpr int kMinima = 1;
// The keys are literals, so call it once per database: a second call would insert the same rows
// again. Codes such as locality 1, province 1 or speciality 1 are used without being inserted
// here.
inline void cargarSociedadMinima(Fixture::BaseDePrueba& db)
{
    const int e = kMinima;
    // One closing date shared by the presentation row, the balance and both statements, so that
    // they all speak of the same year; its month agrees with the "12" in CIERREEJER.
    const QDate balance(2023, 12, 31);
    db.Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, e}, {u"TIPO"_s, u"I"_s}, {u"CODIGOQERN"_s, u"2001"_s}});
    // IDCUENTA 1 points to the bank account inserted further down, whose holder carries this same
    // company name.
    db.Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, e},
                                  {u"SOCIEDAD"_s, u"S"_s},
                                  {u"RAZONSOCIAL"_s, u"OBRAS DEL NORTE S.R.L."_s},
                                  {u"FECHACONSSOC"_s, QDate(2015, 3, 2)},
                                  {u"FECHAVENCSOC"_s, QDate(2114, 3, 2)},
                                  {u"REGPUBCOMERCIO"_s, 1},
                                  {u"FECHAINSRPCOM"_s, QDate(2015, 4, 10)},
                                  {u"NUMINSRPCOM"_s, u"880"_s},
                                  {u"NUMFOLIORPCOM"_s, u"12"_s},
                                  {u"NUMLIBRORPCOM"_s, u"3"_s},
                                  {u"CUIT"_s, u"30715550019"_s},
                                  {u"INGBRUTOS"_s, u"901-555001-9"_s},
                                  {u"IERIC"_s, u"70012"_s},
                                  {u"FECHAINSCIB"_s, QDate(2015, 5, 4)},
                                  {u"NROINSCCONSEJO"_s, u"E-4410"_s},
                                  {u"FECHAINSCIERIC"_s, QDate(2015, 6, 1)},
                                  {u"AGENCIAAFIP"_s, u"AFIP VALDORA"_s},
                                  {u"CODACTPCPALAFIP"_s, u"421000"_s},
                                  {u"CIERREEJER"_s, u"12"_s},
                                  {u"OBJETOSOCIAL"_s, u"OBRAS CIVILES."_s},
                                  {u"CODIGOQERN"_s, u"2001"_s},
                                  {u"IDCUENTA"_s, 1}});
    // The representative's document, DNI 20123456, is the key that joins this row to REPLEGAL,
    // REPLEGALEMP and the person in datosMinima.
    db.Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, u"DNI"_s},
                               {u"NUMERODOC"_s, u"20123456"_s},
                               {u"NOMBRE"_s, u"ANA"_s},
                               {u"APELLIDO"_s, u"GOMEZ"_s}});
    db.Insertar(u"REPLEGAL"_s,
                {{u"TIPODOC"_s, u"DNI"_s}, {u"NUMERODOC"_s, u"20123456"_s}, {u"TELEFONO"_s, u"4221234"_s}});
    db.Insertar(u"REPLEGALEMP"_s,
                {{u"TIPODOC"_s, u"DNI"_s}, {u"NUMERODOC"_s, u"20123456"_s}, {u"EMPRESA"_s, e}});
    // This document has no PERSONA row, and neither do those of the accountant and the two members
    // below: these people exist only as a role and a number, without a name.
    db.Insertar(u"APODERADOS"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                  {u"NUMERODOC"_s, u"21000111"_s},
                                  {u"EMPRESA"_s, e},
                                  {u"TIPOPODER"_s, u"GENERAL"_s},
                                  {u"REPRESENTA"_s, u"N"_s}});
    db.Insertar(u"CONTADORESEMP"_s,
                {{u"TIPODOC"_s, u"DNI"_s}, {u"NUMERODOC"_s, u"22000222"_s}, {u"EMPRESA"_s, e}});
    for (const QString& numero : {u"23000333"_s, u"24000444"_s})
        db.Insertar(u"INTEGRANTEEMP"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                         {u"NUMERODOC"_s, numero},
                                         {u"EMPRESA"_s, e},
                                         {u"CARACTER"_s, u"SOCIO GERENTE"_s}});
    // The presentation date, 15 April 2024, falls after the close of the year it reports, 31
    // December 2023.
    db.Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"I"_s},
                                {u"TIPOACT"_s, u"O"_s},
                                {u"EMPRESA"_s, e},
                                {u"FECHAPRES"_s, QDate(2024, 4, 15)},
                                {u"FECHACIERREEJER"_s, balance}});
    db.Insertar(u"CUENTABANCARIA"_s, {{u"ID"_s, 1}, {u"TIPOCUENTA"_s, u"C"_s}, {u"NUMERO"_s, u"100-1"_s}});
    db.Insertar(u"TITULAR"_s, {{u"IDCUENTA"_s, 1}, {u"ID"_s, 1}, {u"NOMBRE"_s, u"OBRAS DEL NORTE S.R.L."_s}});
    // The technical director's name is stored in this table itself, so he has one although PERSONA
    // does not hold him.
    db.Insertar(u"DIRTECNICO"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                  {u"NUMERODOC"_s, u"25000555"_s},
                                  {u"NOMBRE"_s, u"PEDRO"_s},
                                  {u"APELLIDO"_s, u"LUNA"_s}});
    db.Insertar(u"DIRTECNICOEMP"_s,
                {{u"TIPODOC"_s, u"DNI"_s}, {u"NUMERODOC"_s, u"25000555"_s}, {u"EMPRESA"_s, e}});
    // Two passes give domicile 1 of type "L" and domicile 2 of type "R", with the same street;
    // each is tied to the company by its id in DOMICILIOSEMP.
    for (const auto& [id, tipo] : {std::pair{1, u"L"_s}, std::pair{2, u"R"_s}}) {
        db.Insertar(u"DOMICILIO"_s, {{u"ID"_s, id},
                                     {u"DIRECCION"_s, u"SAN MARTÍN 100"_s},
                                     {u"TIPO"_s, tipo},
                                     {u"LOCALIDAD"_s, 1},
                                     {u"PROVINCIA"_s, 1}});
        db.Insertar(u"DOMICILIOSEMP"_s, {{u"EMPRESA"_s, e}, {u"IDDOMICILIO"_s, id}});
    }
    db.Insertar(u"ESPECHABILITADASEMP"_s, {{u"ESPECIALIDAD"_s, 1}, {u"EMPRESA"_s, e}});
    db.Insertar(u"BALANCEEMP"_s,
                {{u"EMPRESA"_s, e}, {u"FECHACIERREEJER"_s, balance}, {u"CAPITALSOCIAL"_s, 50000.0}});
    // Both statements take the same columns, so one loop gives each a single line: account 1 with
    // a balance of 1000.
    for (const QString& tabla : {u"ESTPATRIMONIAL"_s, u"ESTRESULTADO"_s})
        db.Insertar(tabla, {{u"EMPRESA"_s, e},
                            {u"CUENTA"_s, 1},
                            {u"FECHAFINEJER"_s, balance},
                            {u"SALDOHISTORICO"_s, 1000.0}});
    db.Insertar(u"INSC_AFIP"_s, {{u"CODIGOAFIP"_s, u"30"_s}, {u"EMPRESA"_s, e}});
    // Zero is a real key here, not a missing one: the row below links the company to this
    // reference by it.
    db.Insertar(u"REFERENCIAS"_s, {{u"ID"_s, 0}, {u"TIPO"_s, u"B"_s}, {u"NOMBRE"_s, u"BANCO NACIÓN"_s}});
    db.Insertar(u"REFERENCIASEMP"_s, {{u"IDREFERENCIA"_s, 0}, {u"EMPRESA"_s, e}});
    // Confirmed once, after the last row, so that the society is stored whole.
    db.Confirmar();
}

// Goes with a database filled by cargarSociedadMinima; it reads nothing from it.
inline DatosArchivoPresentacion datosMinima()
{
    // The code goes in plain, and the person's surname comes before the first name, the reverse of
    // the order in the PERSONA insert.
    return {kMinima,   u"OBRAS DEL NORTE S.R.L."_s,
            QString(), u"30715550019"_s,
            kCodigo,   {u"DNI"_s, u"20123456"_s, u"R"_s, u"GOMEZ"_s, u"ANA"_s}};
}
