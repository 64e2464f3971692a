#pragma once

#include <QDate>
#include <QString>
#include <optional>

class Conexion;

// The SQL of the bank-account communication: the rows of PRESENTACUENTABANCARIA, one per company, account
// and presentation date. Every function works on the window's connection and never commits.
namespace ComunicacionCuentaRepo {

struct Comunicacion
{
    qint64 fila = 0; // rowid; 0 while the row is not stored
    QDate fecha;
    QString tipoDoc;
    QString numeroDoc;
    QString caracter;
};

// The first communication of the account now linked to the company (rows of a former account do not
// qualify).
std::optional<Comunicacion> Actual(Conexion& conexion, qint64 empresa);
// The communication of the company and account on the date.
std::optional<Comunicacion> DeFecha(Conexion& conexion, qint64 empresa, qint64 cuenta, const QDate& fecha);
// Stores a new row (empty person texts as Null) and returns its rowid.
qint64 Insertar(Conexion& conexion, qint64 empresa, qint64 cuenta, const Comunicacion& c);
void Actualizar(Conexion& conexion, const Comunicacion& c);
void Borrar(Conexion& conexion, qint64 fila);

} // namespace ComunicacionCuentaRepo
