/*
 * Lays out and fills the company header in two steps that share object names. Agregar creates the
 * cells with fixed captions and an empty date text while the design is built; Escribir later looks
 * the same objects up by name and puts the company's values in them. Renaming an object in one
 * function therefore requires the same change in the other.
 */
#include "reports/designs/CabeceraEmpresaObras.h"

#include "common/base/Formato.h"
#include "reports/designs/Formulario.h"
#include "reports/designs/ObrasFormRepo.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace CabeceraEmpresaObras {

double Agregar(Seccion& seccion, double y, double ancho)
{
    const double h = kAltoCelda;
    CeldaTexto(seccion, u"EmpresaRazonSocial"_s, {0, y, ancho * 0.6, h}, u"Razón Social"_s);
    CeldaTexto(seccion, u"EmpresaCodigoQern"_s, {ancho * 0.6, y, ancho * 0.2, h}, u"Código en el Registro"_s);
    CeldaTexto(seccion, u"EmpresaCuit"_s, {ancho * 0.8, y, ancho * 0.2, h}, u"C.U.I.T."_s);
    seccion.Texto(QString::fromUtf16(ObjetosMarco::kFechaPresentacion), {0, y + h + 3, ancho, 12}, {},
                  EstiloValor().ADerecha());
    // The date text starts 3 below the cells and is 12 tall, hence the 15 added to the cell
    // height.
    return h + 15;
}

std::optional<QString> Escribir(Formulario& diseno, bool conFecha)
{
    const int empresa = diseno.ValorParametro(u"Empresa"_s).toInt();
    const std::optional<ObrasFormRepo::DatosCabecera> fila =
        ObrasFormRepo::Cabecera(diseno.conexion(), empresa);
    if (!fila)
        return std::nullopt;
    const auto escribir = [&diseno](const QString& objeto, const QVariant& valor, const QString& texto) {
        if (!valor.isNull())
            diseno.Texto(objeto).EstablecerTexto(texto);
    };
    escribir(u"EmpresaCodigoQern"_s, fila->codigoQern, fila->codigoQern.toString());
    escribir(u"EmpresaCuit"_s, fila->cuit, Cuit(fila->cuit));
    escribir(u"EmpresaRazonSocial"_s, fila->razonSocial, fila->razonSocial.toString());
    if (conFecha) {
        // With a null date the text handed over is empty, but escribir then leaves the object
        // untouched.
        const QVariant fecha = diseno.FechaAImprimir(fila->fechaPres);
        escribir(QString::fromUtf16(ObjetosMarco::kFechaPresentacion), fecha, LugarYFecha(fecha));
    }
    // The code and CUIT are already written by now, so an empty result doesn't mean nothing was
    // printed.
    if (fila->razonSocial.isNull())
        return std::nullopt;
    return fila->razonSocial.toString();
}

QString LugarYFecha(const QVariant& fecha)
{
    const QDate dia = FechaDeParametro(fecha);
    if (!dia.isValid())
        return {};
    return u"VALDORÁ, "_s + Formato::Regional().toString(dia, u"dd 'de' MMMM 'de' yyyy"_s);
}

} // namespace CabeceraEmpresaObras
