#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/registros/CLSLicitacion.h"

#include <QDate>
#include <QString>
#include <optional>

class Conexion;

// The tenders (OBRALICITACION), named by their key: year, number, client and kind. The picker writes a
// new tender's key row; the tender window writes the other columns. Use:
//
//     if (!LicitacionesRepo::Existe(conexion, licitacion)) LicitacionesRepo::InsertarClave(conexion,
//     licitacion);
namespace LicitacionesRepo {

bool Existe(Conexion& conexion, const CLSLicitacion& licitacion);
// The row with its four key columns only.
void InsertarClave(Conexion& conexion, const CLSLicitacion& licitacion);

// The columns the tender window edits; nothing for a Null.
struct Fila
{
    std::optional<Decimal> plazo;
    QString medidaPlazo; // "D" days, "M" months
    QDate fechaApertura;
    QString horaApertura;
    QString lugarApertura;
    QString denominacion;
    std::optional<Decimal> montoPres;
    QString tipoPresEmp; // 'I', 'U', 'N' or empty
    // A stored term or budget that its column refuses, as stored: the window shows it in its box, which
    // refuses it until a number is typed (the figure itself is then nothing).
    QString plazoRechazado;
    QString montoRechazado;
};

// How a stored budget or term that its column refuses is taken (CifraGuardada::Lectura).
using Lectura = CifraGuardada::Lectura;

// The tender's row; nothing when it is not recorded.
std::optional<Fila> Leer(Conexion& conexion, const CLSLicitacion& licitacion,
                         Lectura lectura = Lectura::Estricta);
// Writes the edited columns that differ from the row as last read or written (`guardada`), so that a
// save with no edit changes nothing; an edited text left empty is written as Null. The key, the base
// period and the public office stay.
void Guardar(Conexion& conexion, const CLSLicitacion& licitacion, const Fila& fila, const Fila& guardada);
// Stores the way of bidding ('I', 'U' or 'N'), which goes with the rows of the bidding companies.
void GuardarTipoPresEmp(Conexion& conexion, const CLSLicitacion& licitacion, const QString& tipo);
// The client's name (empty for an unknown client).
QString NombreComitente(Conexion& conexion, int comitente);

} // namespace LicitacionesRepo
