/*
 * Provides two small designs for the report tests, both fed with rows numbered from 1 by
 * numeradas. One prints fixed texts and a tall detail in the frame the caller picks; the other
 * adds a mark to llamadas whenever a section is formatted, so a test can read back the order of
 * the calls.
 */
#include "DisenosDePrueba.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

Filas numeradas(int cantidad)
{
    Filas filas({u"N"_s});
    for (int i = 1; i <= cantidad; ++i)
        filas.Agregar({i});
    return filas;
}

} // namespace

FormularioDePrueba::FormularioDePrueba(int filas, TipoMarco marco)
    : Formulario(u"FormularioDePrueba"_s, marco)
{
    EstablecerOrigenDatos(numeradas(filas));
    auto& cabecera = EncabezadoPagina(40);
    cabecera.Texto(u"Titulo"_s, {0, 0, 300, 16}, u"Formulario de prueba"_s, Estilo{}.Puntos(12).Negrita());
    cabecera.Texto(QString::fromUtf16(ObjetosMarco::kFechaPresentacion), {AnchoUtil() - 100, 0, 100, 12},
                   u"15/03/2026"_s, Estilo{}.ADerecha());
    Detalle(200).Campo(u"Numero"_s, {0, 0, 100, 12}, u"N"_s);
}

DisenoConRegistro::DisenoConRegistro(int filas, double altoDetalle)
    : Formulario(u"DisenoConRegistro"_s, TipoMarco::Completo)
{
    EstablecerOrigenDatos(numeradas(filas));
    auto& rh = EncabezadoInforme(20);
    rh.AlFormatear([this] { llamadas.append(u"RH"_s); });
    auto& ph = EncabezadoPagina(20);
    ph.AlFormatear([this] { llamadas.append(u"PH"_s); });
    auto& d = Detalle(altoDetalle);
    d.Campo(u"Numero"_s, {0, 0, 100, 12}, u"N"_s);
    // The row number joins the mark, so the second row leaves "D2".
    d.AlFormatear([this] { llamadas.append(u"D"_s + Campo(u"Numero"_s).Texto()); });
    auto& rf = PieInforme(20);
    rf.AlFormatear([this] { llamadas.append(u"RF"_s); });
    // The frame's footer, then the record of the folio it printed.
    PieDelMarco()->AlFormatear([this] {
        // Runs first, so that the folio read on the next line is the one for this page.
        PageFooterSection1_Format();
        llamadas.append(u"PF"_s + Texto(QString::fromUtf16(ObjetosMarco::kNumeroPagina)).Texto());
    });
}
