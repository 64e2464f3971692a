#pragma once

#include "common/base/RangoNumerico.h"
#include "presentation/ArchivoPresentacion.h"

#include <QSqlQuery>
#include <functional>
#include <optional>

class Conexion;

// Writers of the blocks of presentation files.
namespace MDLGenArchivoPres {

// Writes every row of the query as a row of the container, from `registro` on: the query's columns
// in its order, each value by FilaContenedor::TextoValor (dates recognised by the column's declared
// type), joined by "/*/" and continued past 253 characters. The query is moved to its first row and
// left at its end; a query already at its end, or with no rows, writes nothing. `registro` is left
// at the record after the last one written, which is also returned, so callers chain it. Throws
// ErrorContenedor for a value the file cannot hold (nothing of that row is written) or a failed disk,
// ErrorBaseDatos when reading a row fails; the rows before stay written.
quint32 GrabarTabla(QSqlQuery& consulta, ArchivoPresentacion& archivo, quint32& registro);

// One block chained after record `ultimo` (the last record written so far): "<START>" at ultimo + 1,
// `nombre` at ultimo + 2, the rows through GrabarTabla from ultimo + 3 on, "<FIN>" at the record after
// the rows. `ultimo` becomes the "<FIN>" record's number, the next block's starting point, and is
// returned.
quint32 GrabarBloque(QSqlQuery& consulta, const QString& nombre, ArchivoPresentacion& archivo,
                     quint32& ultimo);

// What the writer knows of a column of the query from the schema of its table: a date (declared DATE,
// DATETIME) is written as one; a figure (a column with its range in RangosColumnas, whatever its declared
// type, or one declared REAL or NUMERIC) is read as the program reads every stored figure (CifraGuardada,
// within the column's range, any finite figure for the others) and written from that Decimal, so a value
// that is no figure stops the file with a message naming the figure and its record in the user's words
// (NombresCifrasArchivo). The closing month is written as the month read ("12,0" of an earlier build as
// "12"), and one that is no month stops the file the same way. Columns that are expressions have no
// declared type: neither.
struct ColumnaArchivo
{
    QString dato; // "OBRA.MONTOCONTRACTUALORIGN", or the name of an expression
    bool fecha = false;
    std::optional<Formato::Rango> cifra;
    QString tabla;          // "OBRA"; empty for an expression
    QString columna;        // "MONTOCONTRACTUALORIGN"
    QString nombreCifra;    // a figure's name in messages: "el monto contractual"
    bool mesCierre = false; // the closing month, a text column: written as the month read (MesCierre)
};
QList<ColumnaArchivo> ColumnasArchivo(const QSqlQuery& consulta);
// Only whether each column is a date.
QList<bool> ColumnasFecha(const QSqlQuery& consulta);

// Appends the value of a column of the query's current row, as the file writes it, and checks it
// (FilaContenedor::ComprobarDato). `registro` names the row in the message of a stored figure that is no
// number (ErrorBaseDatos, Tipo::CifraInvalida); it is asked only then.
void AgregarColumna(QString& fila, const QVariant& valor, const ColumnaArchivo& columna,
                    const std::function<QString()>& registro);
// A figure column's value read as AgregarColumna reads it; nothing for a Null.
std::optional<Decimal> LeerCifra(const QVariant& valor, const ColumnaArchivo& columna,
                                 const std::function<QString()>& registro);
// How a message names the record of the current row that holds column `i` ("la obra 12").
QString NombreRegistro(const QSqlQuery& consulta, const QList<ColumnaArchivo>& columnas, qsizetype i);

// Reads every figure (and closing month) of every row of the query as GrabarTabla would write it, writing
// nothing: throws ErrorBaseDatos (Tipo::CifraInvalida) for the first stored figure that is no number
// within its range.
// The query is left at its end.
void ComprobarCifras(QSqlQuery& consulta);

// The writers of the blocks whose rows carry a fixed list of fields, with names in place of codes
// (FilasObras.cpp, FilasDomicilios.cpp, FilasEmpresa.cpp). Each reads its fields by column name from the
// caller's query (which may hold more columns), writes them as GrabarTabla does and chains `registro` the
// same way. The looked-up names come from `conexion`, the caller's own. A name that a row must carry and does
// not (its code Null, its row missing, its name Null) throws ErrorContenedor naming the row; the rows before
// stay written.

// "OBRA": works of the company (the columns of OBRA and CODIGOQERN). A work without designation is
// left out. 22 fields, or 16 for an own-account work ("C"), which has no client.
quint32 GrabarObras(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo, quint32& registro);
// "OBRAUTE": joint-venture shares; the partner's name from EMPRESAUTE. 3 fields.
quint32 GrabarObrasUte(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                       quint32& registro);
// "REFERENCIAS": the company's references; a locality not found gives an empty name. 8 fields.
quint32 GrabarReferencias(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                          quint32& registro);
// "DOMICILIOREPTEC": addresses of the technical representatives (the columns of DOMICILIO, the phone,
// TIPODOC and NUMERODOC). 7 fields.
quint32 GrabarDomiciliosRepTec(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                               quint32& registro);
// "DATOSEMPHOLDING": the companies of the company's groups (CODIGOQERN and the columns of
// DATOSEMPHOLDING). 9 fields.
quint32 GrabarEmpresasGrupo(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                            quint32& registro);
// "BIENESRAICES": real estate (the columns of BIENESRAICES and BIENESRAICESEMP). 15 fields.
quint32 GrabarBienesRaices(QSqlQuery& consulta, ArchivoPresentacion& archivo, quint32& registro);
// "EQUIPOEMP": equipment (the kind's ID and DESIGNACION, the columns of TIPOEQUIPOEMP and EQUIPOEMP).
// 18 fields.
quint32 GrabarEquipos(QSqlQuery& consulta, ArchivoPresentacion& archivo, quint32& registro);
// "TELEFONODOMICILIO": phones of the company's addresses with the address's street and kind; a phone
// whose address is missing is left out. 3 fields.
quint32 GrabarTelefonosDomicilio(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                                 quint32& registro);
// "DOMICILIO": the company's addresses with their locality and province names. 5 fields.
quint32 GrabarDomicilios(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                         quint32& registro);

} // namespace MDLGenArchivoPres
