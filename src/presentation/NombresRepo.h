#pragma once

#include "presentation/NombresCifrasArchivo.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

class Conexion;

// The names that the block writers of a presentation file put in place of codes: localities,
// provinces, countries, the client of a work, the street and kind of an address, the partner of a
// joint venture. They run on the caller's connection, so they see its uncommitted rows.
namespace NombresRepo {

// The look-ups of one writer's call: each statement is prepared once and run for every row that needs
// it. Keys are bound; a Null key finds nothing. Nothing found: std::nullopt; found: the name as stored
// (possibly Null).
//
//     NombresRepo::Busquedas buscar(conexion);
//     const auto nombre = buscar.Localidad(fila.Valor(u"LOCALIDAD"_s), fila.Valor(u"PROVINCIA"_s));
class Busquedas
{
public:
    explicit Busquedas(Conexion& conexion);

    // NOMBRE of the locality with that code within the province.
    std::optional<QVariant> Localidad(const QVariant& codigo, const QVariant& provincia);
    std::optional<QVariant> Provincia(const QVariant& codigo);
    std::optional<QVariant> Pais(const QVariant& id);
    // RAZONSOCIAL of a joint-venture partner (EMPRESAUTE).
    std::optional<QVariant> EmpresaUte(const QVariant& id);
    // The whole client row (COMITENTE).
    std::optional<QSqlRecord> Comitente(const QVariant& id);
    // DIRECCION and TIPO of an address (DOMICILIO).
    std::optional<QSqlRecord> Domicilio(const QVariant& id);

private:
    enum Consulta
    {
        kLocalidad,
        kProvincia,
        kPais,
        kEmpresaUte,
        kComitente,
        kDomicilio,
        kConsultas
    };
    std::optional<QSqlRecord> primera(Consulta cual, const QString& sql, const QVariantList& claves);
    std::optional<QVariant> nombre(Consulta cual, const QString& sql, const QVariantList& claves);

    Conexion& conexion_;
    std::array<std::optional<QSqlQuery>, kConsultas> consultas_;
};

// The name a window shows for the record of that key (NombresCifrasArchivo::Nombrado), for a message
// that names it; empty when there is none. Runs on the database of `enLaBase`, a query of the caller's
// connection, so that it sees its uncommitted rows.
QString NombreDe(const QSqlQuery& enLaBase, NombresCifrasArchivo::Nombrado que, const QStringList& clave);

} // namespace NombresRepo
