/*
 * Reads the COMITENTE table into client records, turns those records into the list a combo shows,
 * and writes a client back by insert or update. Values travel as bound parameters, so the order of
 * each value list must follow the order of the question marks in its SQL. The writes open no step
 * of their own and stand or fall with the caller's transaction.
 */
#include "works/ComitentesRepo.h"

#include "common/base/Conexion.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace ComitentesRepo {

namespace {

// Code 0 means none chosen and is bound as a null of integer type; a code of 5 is bound as 5.
QVariant codigoONulo(qint32 codigo)
{
    return codigo == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(codigo);
}

} // namespace

QList<CLSComitente> Todos(Conexion& conexion)
{
    QSqlQuery q = conexion.Consulta(u"SELECT NOMBRE, ID, DOMICILIO, TELEFONO, PROVINCIA, LOCALIDAD, EMAIL "
                                    "FROM COMITENTE ORDER BY ESPANOL(NOMBRE), ID"_s);
    QList<CLSComitente> r;
    while (q.next()) {
        CLSComitente c;
        c.CargarDatos(q.record());
        r.append(c);
    }
    return r;
}

CLSList Lista(const QList<CLSComitente>& comitentes)
{
    CLSList lista;
    lista.EstablecerTipo(CLSList::Comitentes);
    for (const CLSComitente& c : comitentes) {
        auto d = std::make_shared<CLSInfoCom>();
        d->id = c.id;
        d->Descripcion = c.Nombre;
        lista.AgregarDato(d);
    }
    return lista;
}

qint32 Insertar(Conexion& conexion, const CLSComitente& c)
{
    const auto id = static_cast<qint32>(conexion.SiguienteClave(u"COMITENTE"_s, u"ID"_s));
    conexion.Ejecutar(
        u"INSERT INTO COMITENTE(ID, NOMBRE, TELEFONO, EMAIL, DOMICILIO, PROVINCIA, LOCALIDAD) "
        "VALUES(?, ?, ?, ?, ?, ?, ?)"_s,
        {id, c.Nombre, c.Telefono, c.Email, c.Domicilio, codigoONulo(c.Provincia), codigoONulo(c.Localidad)});
    return id;
}

void Actualizar(Conexion& conexion, qint32 id, const CLSComitente& c)
{
    QString sql = u"UPDATE COMITENTE SET NOMBRE = ?, TELEFONO = ?, DOMICILIO = ?, EMAIL = ?"_s;
    QVariantList valores{c.Nombre, c.Telefono, c.Domicilio, c.Email};
    // Column text and value are added in pairs to keep the marks matched: province 3 with locality
    // 0 gives five values, and the id for the WHERE comes sixth.
    if (c.Provincia != 0) {
        sql += u", PROVINCIA = ?"_s;
        valores.append(c.Provincia);
    }
    if (c.Localidad != 0) {
        sql += u", LOCALIDAD = ?"_s;
        valores.append(c.Localidad);
    }
    sql += u" WHERE ID = ?"_s;
    valores.append(id);
    conexion.Ejecutar(sql, valores);
}

} // namespace ComitentesRepo
