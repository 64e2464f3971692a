/*
 * Prints one finished work's rating on a sheet headed by the company's data. The main query
 * supplies only the company; the work and its rating come from the subreport Obra, which has its
 * own query and its own work id. Two handlers complete the sheet while it is formatted: one writes
 * the authority's heading, the other adjusts the decimals of the rating to its value.
 */
#include "reports/designs/CRCalificacionObra.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

CRCalificacionObra::CRCalificacionObra() : Formulario(u"CRCalificacionObra"_s, TipoMarco::Ninguno)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Parametro(u"IDObra"_s, TipoParametro::Texto);
    Recibe(Dato::Empresa);
    Recibe(Dato::Obra);
    // The work id is received a second time for field 1 of the subreport, whose query filters by
    // its own :IDObra. The main query does not use it.
    Recibe(Dato::Obra, {{u"Obra"_s, {}, 1}});
    EnVistaPrevia({false, false, false});
    Consulta(u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT FROM EMPRESAIND E WHERE E.CODIGO = :Empresa"_s);
    const double ancho = AnchoUtil();
    const double h = kAltoCelda;

    auto& cabecera = EncabezadoInforme(100);
    CabeceraFormulario(cabecera, {}, u"Calificación de la empresa"_s);
    CeldasEmpresa(cabecera, 68, ancho);
    cabecera.AlFormatear(this, &CRCalificacionObra::ReportHeaderSection1_Format);

    auto& seccion = Detalle(kAltoBanda + 8);
    Banda(seccion, u"BandaObra"_s, 0, ancho, u"OBRA CALIFICADA"_s);
    Informe& obra = seccion.Subinforme(u"Obra"_s, {0, kAltoBanda + 4, ancho, 1});
    obra.Parametro(u"IDObra"_s, TipoParametro::Texto);
    // Client, locality and province are left joins, so a work lacking one of them is still
    // printed. A locality is matched by province and code together.
    obra.Consulta(u"SELECT O.ID, O.DESIGNACION, C.NOMBRE AS COMITENTE, O.UBICACION, L.NOMBRE AS LOCALIDAD, "
                  "P.NOMBRE AS PROVINCIA, O.FECHACONTRATO, O.FECHAINICIO, O.FECHAFINALIZACION, "
                  "O.MONTOCONTRACTUALORIGN, O.CALIFICACION FROM OBRA O "
                  "LEFT JOIN COMITENTE C ON C.ID = O.CONTRATANTE "
                  "LEFT JOIN LOCALIDAD L ON L.PROVINCIA = O.PROVINCIA AND L.CODIGOLOC = O.LOCALIDAD "
                  "LEFT JOIN PROVINCIA P ON P.CODIGOPROV = O.PROVINCIA WHERE O.ID = :IDObra"_s);
    FilaCeldas(obra.Detalle(h), 0, 0, ancho, h,
               {{u"ObraDesignacion"_s, u"Designación de la obra"_s, 1.0, u"DESIGNACION"_s, {}, true}});
    auto& datos = obra.Detalle(2 * h + 8);
    FilaCeldas(datos, 0, 0, ancho, h,
               {{u"ObraComitente"_s, u"Comitente"_s, 0.4, u"COMITENTE"_s},
                {u"ObraUbicacion"_s, u"Ubicación"_s, 0.6, {}, [](const Fila& f) {
                     // Blank parts are left out before joining, so a site and a province without a
                     // locality give "site, province" and not two commas in a row. With all three
                     // blank the cell is empty.
                     QStringList partes;
                     for (const QString& c : {u"UBICACION"_s, u"LOCALIDAD"_s, u"PROVINCIA"_s}) {
                         if (!f.Texto(c).trimmed().isEmpty())
                             partes.append(f.Texto(c).trimmed());
                     }
                     return partes.join(u", "_s);
                 }}});
    // The shares of the width add up to the full row: three dates at 0.2 and the amount at 0.4.
    FilaCeldas(datos, 0, h, ancho, h,
               {{u"ObraContrato"_s,
                 u"Fecha de contrato"_s,
                 0.2,
                 {},
                 [](const Fila& f) { return Fecha(f.Valor(u"FECHACONTRATO"_s)); }},
                {u"ObraInicio"_s,
                 u"Fecha de inicio"_s,
                 0.2,
                 {},
                 [](const Fila& f) { return Fecha(f.Valor(u"FECHAINICIO"_s)); }},
                {u"ObraFin"_s,
                 u"Fecha de finalización"_s,
                 0.2,
                 {},
                 [](const Fila& f) { return Fecha(f.Valor(u"FECHAFINALIZACION"_s)); }},
                {u"ObraMonto"_s,
                 u"Monto contractual original ($)"_s,
                 0.4,
                 {},
                 CifrasFormulario::ConDecimales(CifrasFormulario::MontoObra(), 2)}});
    // Measured from the right edge: the caption ends at ancho - 178, 8 before the box, and the
    // value sits 4 inside the box on both sides.
    auto& calificacion = obra.Detalle(40);
    calificacion.Caja(u"CalificacionCaja"_s, {ancho - 170, 6, 170, 30}, 1.0);
    calificacion.Texto(u"CalificacionRotulo"_s, {ancho - 440, 14, 262, 14}, u"Calificación obtenida:"_s,
                       EstiloValor().Negrita().ADerecha());
    calificacion.Campo(u"Calificacion"_s, {ancho - 166, 11, 162, 20}, u"CALIFICACION"_s,
                       Estilo{}.Puntos(14).Negrita().Centrado());
    calificacion.AlFormatear(this, &CRCalificacionObra::Subreport1_DetailSection3_Format);
    NotaSinFilas(obra.PieInforme(0), u"SinObra"_s, {3, 2, ancho - 6, 0}, u"No existe la obra indicada."_s);
}

// The heading is requested while formatting, not in the constructor, and goes into the object
// found under the frame's shared name.
void CRCalificacionObra::ReportHeaderSection1_Format()
{
    Texto(QString::fromUtf16(ObjetosMarco::kEncabezadoAutoridad)).EstablecerTexto(TextoEncabezadoAutoridad());
}

void CRCalificacionObra::Subreport1_DetailSection3_Format()
{
    // The rating's field and row belong to the subreport; the main report's row holds only the
    // company. The current row serves to name the work that the figure comes from.
    Informe& obra = AbrirSubinforme(u"Obra"_s);
    EnteroODosDecimales(obra.Campo(u"Calificacion"_s),
                        {u"la calificación"_s, CifrasFormulario::Obra(obra.FilaActual())});
}

REGISTRAR_DISENO(CRCalificacionObra, u"CRCalificacionObra"_s,
                 {u"Calificacion"_s, u"Calificación de la empresa..."_s, {u"Obra"_s}});
