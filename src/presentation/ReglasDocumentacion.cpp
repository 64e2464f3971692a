/*
 * Holds the fixed table of documents and turns the ticked ones into index lines. A row from Filas
 * and its caption go through TextoLinea to give the line's text, which travels in a Marcada with
 * the folio still as typed. ArmarIndice then reads each folio with LeerFolio and places the line
 * among those already inserted. Nothing is remembered between calls: the table is constant and the
 * index is built afresh each time.
 */
#include "presentation/ReglasDocumentacion.h"

#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/RangoNumerico.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace ReglasDocumentacion {
namespace {

QString Blancos(int n)
{
    return QString(n, u' ');
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference and pointers to its rows. Row order matters beyond the display, since it decides how
// lines with equal folios are placed in the index.
const QList<FilaDocumentacion>& Filas()
{
    // Each row gives check box, folio box, caption, rule, fixed line and dots, in that order. The
    // fixed line is filled only for Regla::Fijo and stays empty elsewhere. It need not repeat the
    // caption: the two fiscal certificates drop "(DGR)" and "(AFIP)" and carry a run of blanks
    // inside.
    static const QList<FilaDocumentacion> filas = {
        {u"CHKContrato"_s, u"TXTDesdeContrato"_s, u"Contrato Social"_s, Regla::Rotulo, {}, true},
        {u"CHKDirectorio"_s,
         u"TXTDesdeDirectorio"_s,
         u"Conformación del Directorio y Acta de distribución de cargos (copia de publicación en el Boletín Oficial)"_s,
         Regla::Rotulo,
         {},
         true},
        {u"CHKInsAFIP"_s,
         u"TXTDesdeInsAFIP"_s,
         u"Constancia de Inscripción en la AFIP"_s,
         Regla::Rotulo,
         {},
         true},
        {u"CHKInsDGR"_s,
         u"TXTDesdeInsDGR"_s,
         u"Constancia de Inscripción en la Dirección General de Rentas"_s,
         Regla::Rotulo,
         {},
         true},
        {u"CHKInsRPCom"_s,
         u"TXTDesdeInsRPCom"_s,
         u"Constancia de Inscripción en el Registro Públ. de Comercio"_s,
         Regla::Rotulo,
         {},
         true},
        {u"CHKInsIERIC"_s,
         u"TXTDesdeInsIERIC"_s,
         u"Inscripción en el IERIC - Pago Anual"_s,
         Regla::Rotulo,
         {},
         true},
        {u"CHKPoderRepLegal"_s,
         u"TXTDesdeRepLegal"_s,
         u"Poder de Designación del/los Representante/s ante el QERN"_s,
         Regla::Rotulo,
         {},
         true},
        {u"CHKActaAcuerdo"_s,
         u"TXTDesdeActaAcuerdo"_s,
         u"Acta Acuerdo entre Rep. Técnico y la Empresa"_s,
         Regla::Rotulo,
         {},
         true},
        {u"CHKCumplFiscalProvincia"_s, u"TXTDesdeCumplFiscalProvincia"_s,
         u"Certificado de cumplimiento fiscal para contratar con Organismos del Estado Provincial (DGR)"_s,
         Regla::Fijo,
         u"Certificado de cumplimiento fiscal para contratar con Organismos del"_s + Blancos(8) +
             u"Estado Provincial"_s,
         true},
        {u"CHKCumplFiscalNacion"_s, u"TXTDesdeCumplFiscalNacion"_s,
         u"Certificado de cumplimiento fiscal para contratar con Organismos del Estado Nacional (AFIP)"_s,
         Regla::Fijo,
         u"Certificado de cumplimiento fiscal para contratar con Organismos del"_s + Blancos(8) +
             u"Estado Nacional"_s,
         true},
        {u"CHKPagoAnualConsejoEmp"_s, u"TXTDesdePagoConsejoEmp"_s,
         u"Constancia de pago anual en el Consejo Profesional por parte de la Empresa"_s, Regla::Fijo,
         u"Constancia de pago anual en el Consejo Profesional por parte de la"_s + Blancos(10) + u"Empresa"_s,
         true},
        {u"CHKPagoAnualConsejoRepTec"_s,
         u"TXTDesdePagoConsejoRepTec"_s,
         u"Constancia de pago anual en el Consejo Profesional por parte de cada Representante Técnico"_s,
         Regla::Rotulo,
         {},
         true},
        {u"CHKBalance"_s,
         u"TXTDesdeBalance"_s,
         u"Balance del período que se presenta"_s,
         Regla::Rotulo,
         {},
         true},
        {u"CHKInventario"_s, u"TXTDesdeInventario"_s,
         u"Inventario General correspondiente al Balance del período que se presenta"_s, Regla::Fijo,
         u"Inventario General correspondiente al Balance del período que se"_s + Blancos(10) + u"presenta"_s,
         true},
        {u"CHKContratoObra"_s,
         u"TXTDesdeObras"_s,
         u"Contratos de las obras declaradas para la Capacidad Técnica (agrupado por obra)"_s,
         Regla::Agrupado,
         {},
         true},
        {u"CHKFacturasObras"_s,
         u"TXTDesdeObraFacturas"_s,
         u"Facturas o Certificación de las obras declaradas en el período de producción (agrupado por obra)"_s,
         Regla::Agrupado,
         {},
         true},
        {u"CHKInscEmpVLD"_s, u"TXTDesdeEmpValdorina"_s,
         u"Constancia de Inscripción en el Registro de Beneficiarios del Programa de Apoyo a la Actividad de "
         u"las Pymes "
         u"Valdorinas"_s,
         Regla::Fijo,
         u"Constancia de Inscripción en el Registro de Beneficiarios del"_s + Blancos(17) +
             u"Programa de Apoyo a la Actividad de las Pymes Valdorinas"_s,
         false},
        {u"CHKOtraDocumentacion"_s,
         u"TXTDesdeOtraDocumentacion"_s,
         u"Otra Documentación"_s,
         Regla::Rotulo,
         {},
         true},
    };
    return filas;
}

QString TextoLinea(const FilaDocumentacion& fila, const QString& rotulo)
{
    // There is no default case: a rule added to Regla without a case here would end at the return
    // below and give the row's fijo, which is empty unless the row fills it.
    switch (fila.regla) {
    case Regla::Rotulo:
        // The cut is at the first run of five dots, so "Contrato Social ....." gives "Contrato
        // Social " with its blank. When there is no such run, indexOf gives -1 and left then
        // returns the whole caption.
        return rotulo.left(rotulo.indexOf(u"....."_s));
    case Regla::Agrupado:
        // The dots come after the parenthesis, so cutting at "(agrupado" removes both; a caption
        // without that text is kept whole.
        return rotulo.left(rotulo.indexOf(u"(agrupado"_s));
    case Regla::Fijo:
        break;
    }
    return fila.fijo;
}

std::optional<int> LeerFolio(const QString& texto)
{
    const std::optional<Decimal> valor = Formato::LeerCifra(texto);
    if (!valor)
        return std::nullopt;
    // Rounding comes before the range check, so the limits apply to the whole number that will be
    // returned: "12,5" gives 12 and "13,5" gives 14, while 3000000000 does not fit an int and
    // gives nothing.
    const auto entero = Formato::Entero(valor->Redondeado(0), std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max());
    if (!entero)
        return std::nullopt;
    return int(*entero);
}

QList<CLSElementoIndice> ArmarIndice(const QList<Marcada>& marcadas)
{
    QList<CLSElementoIndice> indice;
    // Lines go in one at a time in row order, because the order among equal folios depends on
    // which came first: rows A, B and C with folios 5, 3 and 5 end as B, C, A. A folio that cannot
    // be read would enter as 0, so callers check it beforehand.
    for (const Marcada& m : marcadas)
        MDLTipos::InsertarPorFolio({m.texto, LeerFolio(m.folio).value_or(0)}, indice);
    return indice;
}

} // namespace ReglasDocumentacion
