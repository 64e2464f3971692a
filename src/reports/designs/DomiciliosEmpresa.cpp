/*
 * Finds the company's addresses by kind and prepares them for the forms. Leer fetches the three
 * texts, and the three predicates compare them to decide which sections are shown. The subreport
 * functions work separately: they query the full address or its phones by company and kind, and
 * lay out the cells that print them. Both paths pick the address with the lowest ROWID of its
 * kind.
 */
#include "reports/designs/DomiciliosEmpresa.h"

#include "common/base/Conexion.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace DomiciliosEmpresa {
namespace {

// The company's first recorded address of a kind (the order in which they were recorded).
const QString kPrimerDomicilio =
    u"SELECT D.ID FROM DOMICILIOSEMP DE INNER JOIN DOMICILIO D ON DE.IDDOMICILIO = D.ID "
    "WHERE DE.EMPRESA = ? AND D.TIPO = ? ORDER BY DE.ROWID LIMIT 1"_s;

QString direccion(Conexion& conexion, qint64 empresa, const QString& tipo)
{
    // Repeats the choice made by kPrimerDomicilio. If the two differed, the predicates would
    // compare one address while the form printed another. A NULL DIRECCION reads the same as no
    // address at all.
    const QVariant v = conexion.Valor(u"SELECT D.DIRECCION FROM DOMICILIOSEMP DE INNER JOIN DOMICILIO D "
                                      "ON DE.IDDOMICILIO = D.ID WHERE DE.EMPRESA = ? AND D.TIPO = ? "
                                      "ORDER BY DE.ROWID LIMIT 1"_s,
                                      {empresa, tipo});
    return v.isNull() ? QString() : v.toString();
}

} // namespace

Domicilios Leer(Conexion& conexion, qint64 empresa)
{
    Domicilios d;
    d.legal = direccion(conexion, empresa, QString::fromUtf16(kLegal));
    d.real = direccion(conexion, empresa, QString::fromUtf16(kReal));
    d.provincia = direccion(conexion, empresa, QString::fromUtf16(kProvincia));
    return d;
}

bool MostrarReal(const Domicilios& d)
{
    return !d.real.isEmpty() && d.real != d.legal;
}

bool MostrarProvincia(const Domicilios& d)
{
    // With legal "A", real "B" and in-province "B", only the first two are shown.
    return !d.provincia.isEmpty() && d.provincia != d.legal && d.provincia != d.real;
}

bool LegalUnico(const Domicilios& d)
{
    // Looks at what is recorded, not at what is shown: a real address equal to the legal one makes
    // both this and MostrarReal false.
    return d.real.isEmpty() && d.provincia.isEmpty();
}

void ConsultaDomicilio(Informe& subinforme, const QString& tipo)
{
    Informe* sub = &subinforme;
    // The subquery gives one id or none, and none means no rows. The left joins keep an address
    // whose locality or province isn't in its table, with that name NULL.
    subinforme.Consulta(
        u"SELECT D.DIRECCION, L.NOMBRE AS LOCALIDAD, P.NOMBRE AS PROVINCIA, D.CP FROM DOMICILIO D "
        "LEFT JOIN LOCALIDAD L ON L.PROVINCIA = D.PROVINCIA AND L.CODIGOLOC = D.LOCALIDAD "
        "LEFT JOIN PROVINCIA P ON P.CODIGOPROV = D.PROVINCIA WHERE D.ID = ("_s +
            kPrimerDomicilio + u')',
        [sub, tipo] {
            // The values follow the order of the question marks in kPrimerDomicilio: company, then
            // kind. Empresa is read when this function is called, not while the report is being
            // built.
            return QVariantList{sub->ValorParametro(u"Empresa"_s), tipo};
        });
}

double CeldasDomicilio(Seccion& seccion, const QString& prefijo, double y, double ancho)
{
    using Piezas::kAltoCelda;
    const double calle = ancho * 0.46;
    const double localidad = ancho * 0.22;
    const double provincia = ancho * 0.20;
    Piezas::Celda(seccion, prefijo + u"Direccion"_s, {0, y, calle, kAltoCelda}, u"Calle y número"_s,
                  u"DIRECCION"_s, true);
    Piezas::Celda(seccion, prefijo + u"Localidad"_s, {calle, y, localidad, kAltoCelda}, u"Localidad"_s,
                  u"LOCALIDAD"_s, true);
    Piezas::Celda(seccion, prefijo + u"Provincia"_s, {calle + localidad, y, provincia, kAltoCelda},
                  u"Provincia"_s, u"PROVINCIA"_s, true);
    // The postcode takes the remaining width so the row ends exactly at ancho: for 500, the others
    // use 230, 110 and 100, leaving 60.
    Piezas::Celda(seccion, prefijo + u"CP"_s,
                  {calle + localidad + provincia, y, ancho - calle - localidad - provincia, kAltoCelda},
                  u"Código postal"_s, u"CP"_s);
    return kAltoCelda;
}

Informe& SubinformeTelefonos(Seccion& seccion, const QString& nombre, double y, double ancho,
                             const QString& tipo)
{
    // No phone, no row: the cell takes no room.
    Informe& sub = seccion.Subinforme(nombre, {0, y, ancho, 1});
    Informe* p = &sub;
    // An aggregate without GROUP BY returns a row even over no phones, so HAVING removes it. Blank
    // numbers are filtered out first, which avoids stray separators.
    sub.Consulta(u"SELECT GROUP_CONCAT(TELEFONO, ' / ') AS TELEFONOS FROM (SELECT T.TELEFONO "
                 "FROM TELEFONODOMICILIO T WHERE T.DOMICILIO = ("_s +
                     kPrimerDomicilio +
                     u") AND COALESCE(T.TELEFONO, '') <> '' ORDER BY T.IDTEL) HAVING COUNT(*) > 0"_s,
                 [p, tipo] {
                     return QVariantList{p->ValorParametro(u"Empresa"_s), tipo};
                 });
    auto& fila = sub.Detalle(Piezas::kAltoCelda);
    fila.mantenerConSiguiente = true; // with what its section prints below it (a note on the address)
    fila.mantenerConAnterior = true;  // with the address above it, under the block's heading
    Piezas::Celda(fila, nombre + u"Numeros"_s, {0, 0, ancho, Piezas::kAltoCelda}, u"Teléfonos"_s,
                  u"TELEFONOS"_s, true);
    return sub;
}

} // namespace DomiciliosEmpresa
