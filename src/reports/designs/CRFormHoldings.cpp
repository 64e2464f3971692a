/*
 * Prints the groups a company belongs to in two sections, those it controls and the rest, followed
 * by the signature. Both sections share one query text and one table builder: consultaGrupos takes
 * the condition that tells them apart, and armarGrupos builds the columns, group heading and empty
 * note under a name prefix. Each subreport is first created and laid out, and only then opened by
 * name to receive its query. The column formulas turn each member's row into text as it prints.
 */
#include "reports/designs/CRFormHoldings.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// A member of a group, as the messages name it.
const CifrasFormulario::Registro kMiembro =
    CifrasFormulario::Nombrado(u"la empresa del grupo "_s, u"RAZONSOCIAL"_s);

// The members of the company's groups that the condition picks; the company itself first in each.
QString consultaGrupos(const QString& condicion)
{
    // The subquery picks the groups the company is a member of, and the joins then bring one row
    // per member, not just the company's own. In the order, DEH.ID <> :Empresa is false for the
    // company itself, and false sorts before true, which puts it first. H.ID after the name keeps
    // two groups of the same name from mixing their rows. The condition is appended after AND, so
    // one that contains OR must bring its own parentheses.
    return u"SELECT H.ID AS GRUPO, H.NOMBRE AS NOMBREGRUPO, C.RAZONSOCIAL AS CONTROLANTE, DEH.ID, "
           "DEH.RAZONSOCIAL, DEH.CUIT, DEH.ACTPCPAL, DEH.DIRECCION, L.NOMBRE AS LOCALIDAD, "
           "PR.NOMBRE AS PROVINCIA, EH.PARTICIPACION, EH.CAPITAL FROM HOLDING H "
           "INNER JOIN EMPRESASHOLDING EH ON EH.HOLDING = H.ID "
           "INNER JOIN DATOSEMPHOLDING DEH ON DEH.ID = EH.EMPRESA "
           "LEFT JOIN DATOSEMPHOLDING C ON C.ID = H.EMPCONTROLANTE "
           "LEFT JOIN PROVINCIA PR ON PR.CODIGOPROV = DEH.PROVINCIA "
           "LEFT JOIN LOCALIDAD L ON L.PROVINCIA = DEH.PROVINCIA AND L.CODIGOLOC = DEH.LOCALIDAD "
           "WHERE H.ID IN (SELECT HOLDING FROM EMPRESASHOLDING WHERE EMPRESA = :Empresa) AND "_s +
           condicion + u" ORDER BY H.NOMBRE, H.ID, DEH.ID <> :Empresa, DEH.RAZONSOCIAL"_s;
}

// A list of groups: per group its name (and controlling company), then its members in a ruled table.
void armarGrupos(Informe& sub, const QString& prefijo, bool conControlante, const QString& sinFilas,
                 double ancho)
{
    const double h = kAltoCelda;
    // The shares of the width add up to 1: 0.27 + 0.13 + 0.2 + 0.2 + 0.09 + 0.11. The prefix keeps
    // field names distinct between the two lists, as in ControladoCuit and OtroCuit.
    const QList<Columna> columnas{
        {prefijo + u"Miembro"_s, u"Empresa integrante"_s, ancho * 0.27, u"RAZONSOCIAL"_s},
        {prefijo + u"Cuit"_s,
         u"C.U.I.T."_s,
         ancho * 0.13,
         {},
         [](const Fila& f) { return Cuit(f.Valor(u"CUIT"_s)); },
         Alineacion::Centro},
        {prefijo + u"Actividad"_s, u"Actividad principal"_s, ancho * 0.2, u"ACTPCPAL"_s},
        {prefijo + u"Domicilio"_s,
         u"Domicilio"_s,
         ancho * 0.2,
         {},
         [](const Fila& f) {
             // Blank parts are dropped so no stray comma appears: a street "Mitre 10", no locality
             // and the province "Salta" give "Mitre 10, Salta".
             QStringList partes;
             for (const QString& c : {u"DIRECCION"_s, u"LOCALIDAD"_s, u"PROVINCIA"_s}) {
                 if (!f.Texto(c).trimmed().isEmpty())
                     partes.append(f.Texto(c).trimmed());
             }
             return partes.join(u", "_s);
         }},
        {prefijo + u"Participacion"_s,
         u"Participación (%)"_s,
         ancho * 0.09,
         {},
         CifrasFormulario::ConDecimales(
             {u"PARTICIPACION"_s, u"la participación"_s, kMiembro, Formato::kPorcentaje}, 2),
         Alineacion::Derecha},
        {prefijo + u"Capital"_s,
         u"Capital aportado ($)"_s,
         ancho * 0.11,
         {},
         CifrasFormulario::ConDecimales({u"CAPITAL"_s, u"el capital aportado"_s, kMiembro, Formato::kImporte},
                                        2),
         Alineacion::Derecha}};
    // The heading's height is the row of cells (h), a gap of 4 and the column titles (18), which
    // start at h + 4 below.
    auto& grupo = sub.AgregarGrupo(u"GRUPO"_s, h + 4 + 18, 8);
    auto& cabecera = *grupo.encabezado;
    // The group name takes the full width, or half when the controlling company stands beside it.
    Celda(cabecera, prefijo + u"Grupo"_s, {0, 0, conControlante ? ancho * 0.5 : ancho, h}, u"Grupo"_s,
          u"NOMBREGRUPO"_s);
    if (conControlante) {
        Celda(cabecera, prefijo + u"Controlante"_s, {ancho * 0.5, 0, ancho * 0.5, h},
              u"Empresa controlante"_s, [](const Fila& f) {
                  // The controlling company comes through a left join, so a group without one
                  // still prints and gets this wording.
                  const QString c = f.Texto(u"CONTROLANTE"_s).trimmed();
                  return c.isEmpty() ? u"SIN EMPRESA CONTROLANTE"_s : c;
              });
    }
    TituloTabla(cabecera, 0, h + 4, 18, columnas);
    FilaTabla(sub.Detalle(14), prefijo, 0, 0, 14, columnas);
    NotaSinFilas(sub.PieInforme(0), prefijo + u"SinGrupos"_s, {3, 2, ancho - 6, 0}, sinFilas);
}

} // namespace

CRFormHoldings::CRFormHoldings() : Formulario(u"CRFormHoldings"_s, TipoMarco::Completo)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
    Consulta(u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT FROM EMPRESAIND E WHERE E.CODIGO = :Empresa"_s);
    const double ancho = AnchoUtil();
    const double y1 = kAltoBanda + 4;

    auto& cabecera = EncabezadoPagina(98);
    CabeceraFormulario(cabecera, {}, u"Participación en Grupos de Empresas"_s);
    CeldasEmpresa(cabecera, 68, ancho);

    auto& controlados = Detalle(y1 + 7);
    Banda(controlados, u"BandaControlados"_s, 0, ancho, u"GRUPOS CONTROLADOS POR LA EMPRESA"_s);
    // The span starts at the band and reaches 2 past the height of a group's first row of cells,
    // to keep the title with the start of its list.
    SinCorte(controlados, u"UnirControlados"_s, 0, y1 + kAltoCelda + 2);
    armarGrupos(controlados.Subinforme(u"GruposControlados"_s, {0, y1, ancho, 1}), u"Controlado"_s, false,
                u"La empresa no controla ningún grupo."_s, ancho);
    // The name must match the one given to Subinforme above.
    AbrirSubinforme(u"GruposControlados"_s).Consulta(consultaGrupos(u"H.EMPCONTROLANTE = :Empresa"_s));

    auto& otros = Detalle(y1 + 7);
    Banda(otros, u"BandaOtros"_s, 0, ancho, u"OTROS GRUPOS QUE INTEGRA LA EMPRESA"_s);
    SinCorte(otros, u"UnirOtros"_s, 0, y1 + kAltoCelda + 2);
    armarGrupos(otros.Subinforme(u"OtrosGrupos"_s, {0, y1, ancho, 1}), u"Otro"_s, true,
                u"La empresa no integra otros grupos."_s, ancho);
    // A comparison with NULL is never true, so groups without a controlling company need the IS
    // NULL test to appear at all. With it, each of the company's groups falls into exactly one of
    // the two lists.
    AbrirSubinforme(u"OtrosGrupos"_s)
        .Consulta(consultaGrupos(u"(H.EMPCONTROLANTE IS NULL OR H.EMPCONTROLANTE <> :Empresa)"_s));

    auto& firma = Detalle(100);
    BloqueFirma(firma, 12, ancho, u"Representante"_s, u"Firma del representante"_s);
}

REGISTRAR_DISENO(CRFormHoldings, u"CRFormHoldings"_s,
                 {u"Holdings"_s,
                  u"Participación en Grupos de Empresas..."_s,
                  {u"GruposControlados"_s, u"OtrosGrupos"_s}});
