/*
 * Holds the steps shared by the print procedures. A procedure gets a design from Diseno, sets its
 * parameters and hands it to Imprimir, to ImprimirYRegistrar when its folios must be recorded, or
 * to Reimprimir for part of a recorded form. Text arguments that cannot be converted, and designs
 * that do not exist, throw ErrorDatos.
 */
#include "printing/CorridaFormulario.h"

#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Rutas.h"
#include "printing/ImpresionDiseno.h"
#include "printing/IntervaloPaginas.h"
#include "printing/PaginasRepo.h"
#include "printing/PresentacionHechaRepo.h"
#include "printing/ReglasVistaPrevia.h"
#include "reports/designs/Catalogo.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace Corrida {

qint32 Empresa(const QString& codigo)
{
    bool ok = false;
    // Spaces around the code are accepted; an empty text fails the conversion and throws.
    const qint32 empresa = codigo.trimmed().toInt(&ok);
    if (!ok)
        throw ReglasVistaPrevia::ErrorDatos(u"El código de empresa \"%1\" no es un número."_s.arg(codigo));
    return empresa;
}

QDate Fecha(const QString& fecha)
{
    const QDate dia = Formato::LeerFecha(fecha);
    if (!dia.isValid())
        throw ReglasVistaPrevia::ErrorDatos(u"La fecha \"%1\" no es válida."_s.arg(fecha));
    return dia;
}

QString FechaEntreNumerales(const QString& fecha)
{
    return u'#' + ReglasVistaPrevia::FechaGuardada(fecha) + u'#';
}

std::unique_ptr<Formulario> Diseno(const QString& nombre)
{
    std::unique_ptr<Formulario> diseno = CrearFormulario(nombre);
    if (!diseno)
        throw ReglasVistaPrevia::ErrorDatos(u"No se encuentra el formulario %1."_s.arg(nombre));
    diseno->EstablecerBaseDatos(Rutas::RutaBaseDatos());
    return diseno;
}

void Parametro(Formulario& diseno, int posicion, const QVariant& valor)
{
    Reporte::CampoParametro& campo = diseno.ParametroPorPosicion(posicion);
    // Cleared first so that the new value replaces the old one and does not join it.
    campo.BorrarValorActual();
    campo.AgregarValorActual(valor);
}

void PresentacionHecha(Formulario& diseno, Conexion& conexion, const QString& empresa)
{
    // With no presentation made the design is left untouched.
    if (const auto hecha = PresentacionHechaRepo::Leer(conexion, Empresa(empresa)))
        diseno.EstablecerPresentacionHecha(hecha->presentacion);
}

qint16 Imprimir(Formulario& diseno, DestinoImpresion& destino, std::optional<qint16> inicio)
{
    // Kept as int so that the limit can be checked before narrowing to qint16. The check follows
    // the printing, since the end folio is known only then.
    const int siguiente =
        ImprimirDiseno(diseno, destino, inicio ? std::optional<int>(*inicio) : std::nullopt);
    if (siguiente > std::numeric_limits<qint16>::max())
        throw ReglasVistaPrevia::ErrorDatos(
            u"El formulario %1 termina después de la página 32767."_s.arg(diseno.Nombre()));
    return static_cast<qint16>(siguiente);
}

qint16 ImprimirYRegistrar(Formulario& diseno, DestinoImpresion& destino, qint16 inicio, Conexion& conexion,
                          int formulario)
{
    const qint16 siguiente = Imprimir(diseno, destino, inicio);
    // siguiente is the folio after the last: three pages from 10 give 13, and 10 to 12 is
    // recorded. If printing throws, nothing is recorded.
    PaginasRepo::Grabar(conexion, formulario, inicio, siguiente - 1);
    return siguiente;
}

void Reimprimir(Formulario& diseno, DestinoImpresion& destino, qint16 f, qint16 a, qint16 b)
{
    const std::optional<Reporte::RangoPaginas> rango = RangoReimpresion(f, a, b);
    if (!rango) {
        // Other cases without a range print nothing and show no message.
        if (b < a)
            dialogos().Informar(u"El último folio pedido (%1) es anterior al primero (%2): no se imprime "
                                "ninguna página."_s.arg(b)
                                    .arg(a),
                                Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        return;
    }
    // Numbering starts at f, not at a: with f 10 and a 12, the first page put out is the form's
    // third and still reads 12.
    ImprimirDiseno(diseno, destino, f, *rango);
}

} // namespace Corrida
