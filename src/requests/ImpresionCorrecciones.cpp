/*
 * Prints a request of corrections and the forms it corrects as one run. Imprimir is the entry: it
 * prints the request, walks a table of the seven blocks in a fixed order and hands the page number
 * from each ticked form to the next, then prints the covers. Most forms go through copia, which
 * loads a design by name, fills its two parameters and stamps the control code. The designs don't
 * agree on the order of those parameters, so each caller states it with Orden.
 */
#include "requests/ImpresionCorrecciones.h"

#include "common/base/Rutas.h"
#include "printing/CorridaFormulario.h"
#include "printing/ImpresionesRepo.h"
#include "printing/MDLImpresiones.h"
#include "reports/designs/CRSolCorrecciones.h"

using namespace Qt::StringLiterals;

namespace ImpresionCorrecciones {
namespace {

// Parameters are filled by position, so the value chosen here must match the design: the wrong one
// would put the date where the company is expected.
enum class Orden
{
    FechaEmpresa, // parameter 1 the presentation date, 2 the company
    EmpresaFecha
};

// A correction copy printed from pagina with the run's code; answers the page after its last.
qint16 copia(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos, const QString& diseno,
             Orden orden, qint16 pagina)
{
    std::unique_ptr<Formulario> f = Corrida::Diseno(diseno);
    const bool fechaPrimero = orden == Orden::FechaEmpresa;
    // Both branches are wrapped in QVariant because a date and a number have no common type for
    // the conditional. For company 12, FechaEmpresa puts the date in 1 and 12 in 2; EmpresaFecha
    // puts 12 in 1 and the date in 2.
    Corrida::Parametro(*f, 1, fechaPrimero ? QVariant(datos.fechaPresentacion) : QVariant(datos.empresa));
    Corrida::Parametro(*f, 2, fechaPrimero ? QVariant(datos.empresa) : QVariant(datos.fechaPresentacion));
    f->EstablecerCodigo(datos.codigoControl);
    return Corrida::Imprimir(*f, destino, pagina);
}

// Sets a parameter by its name, for a design where position is not relied on. The current values
// are cleared first, so that the new one replaces them instead of joining them.
void porNombre(Formulario& f, const QString& nombre, const QVariant& valor)
{
    Reporte::CampoParametro& campo = f.ParametroPorNombre(nombre);
    campo.BorrarValorActual();
    campo.AgregarValorActual(valor);
}

} // namespace

qint16 ImprimirSolicitud(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos)
{
    // The request has a class of its own, not a design loaded by name, because its sections are
    // shown or hidden one by one from the selection.
    CRSolCorrecciones solicitud;
    solicitud.EstablecerBaseDatos(Rutas::RutaBaseDatos());
    Corrida::Parametro(solicitud, 1, datos.empresa);
    Corrida::Parametro(solicitud, 2, datos.fechaPresentacion);
    const SeleccionCorrecciones& s = datos.seleccion;
    solicitud.MostrarEstadoSituacionPatrimonial(s.estadoPatrimonial);
    solicitud.MostrarEstadoResultados(s.estadoResultado);
    solicitud.MostrarEquipos(s.equipos);
    solicitud.MostrarInmuebles(s.inmuebles);
    solicitud.MostrarDatosCapTecnica(s.capacidadTecnica);
    solicitud.MostrarDatosProduccion(s.produccion);
    solicitud.MostrarObrasEjec(s.obrasEjecucion);
    solicitud.EstablecerCodigo(datos.codigoControl);
    return Corrida::Imprimir(solicitud, destino, std::nullopt); // from the design's first page, 1
}

qint16 ImprimirFormulario4AReimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                 qint16 pagina)
{
    return copia(destino, datos, u"CRForm4AReimp"_s, Orden::FechaEmpresa, pagina);
}

qint16 ImprimirFormulario4BReimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                 qint16 pagina)
{
    return copia(destino, datos, u"CRForm4BReimp"_s, Orden::FechaEmpresa, pagina);
}

qint16 ImprimirFormulario5Reimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                qint16 pagina, Conexion& conexion)
{
    // pagina is overwritten with the page after form 5, so the equipment list follows on, or that
    // number is answered as it is when there is no such equipment. The two designs take their
    // parameters in opposite orders.
    pagina = copia(destino, datos, u"CRForm5Reimp"_s, Orden::FechaEmpresa, pagina);
    if (!ImpresionesRepo::TieneEquipoFueraBalance(conexion, datos.empresa))
        return pagina;
    return copia(destino, datos, u"EquipoNoBalanceReimp"_s, Orden::EmpresaFecha, pagina);
}

qint16 ImprimirFormulario6Reimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                qint16 pagina)
{
    return copia(destino, datos, u"CRForm6Reimp"_s, Orden::EmpresaFecha, pagina);
}

qint16 ImprimirFormulario7Reimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                qint16 pagina)
{
    return copia(destino, datos, u"CRForm7Reimp"_s, Orden::EmpresaFecha, pagina);
}

qint16 ImprimirFormulario8Reimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                qint16 pagina, Conexion& conexion)
{
    // With no works in the period neither 8A nor 8B is printed, and the unchanged page lets the
    // next form take the number these would have used.
    if (!ImpresionesRepo::TieneObrasPeriodo(conexion, datos.empresa))
        return pagina;
    pagina = copia(destino, datos, u"CRForm8AReimp"_s, Orden::EmpresaFecha, pagina);
    // 8B can't go through copia, which fills by position: its parameters are set by name. It still
    // needs the control code set here, as copia does for the others.
    std::unique_ptr<Formulario> b = Corrida::Diseno(u"CRForm8BReimp"_s);
    porNombre(*b, u"FechaPres"_s, datos.fechaPresentacion);
    porNombre(*b, u"Empresa"_s, datos.empresa);
    b->EstablecerCodigo(datos.codigoControl);
    return Corrida::Imprimir(*b, destino, pagina);
}

qint16 ImprimirFormulario9Reimp(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos,
                                qint16 pagina)
{
    return copia(destino, datos, u"CRForm9Reimp"_s, Orden::FechaEmpresa, pagina);
}

void Imprimir(DestinoImpresion& destino, const DatosImpresionCorrecciones& datos, Conexion& conexion,
              const std::function<void(int)>& avanzar)
{
    // avanzar may be an empty function, and calling one would throw, hence the test.
    const auto avance = [&] {
        if (avanzar)
            avanzar(10);
    };
    const SeleccionCorrecciones& s = datos.seleccion;
    ImprimirSolicitud(destino, datos);
    qint16 p = 2; // the corrected forms begin at page 2 whatever the request's length
    // The order of this table is the print order. Each entry takes the first page of its form and
    // answers the page after its last: if 4A fills pages 2 and 3 it answers 4, an unticked 4B
    // leaves 4, and form 5 starts there.
    const std::pair<bool, std::function<qint16(qint16)>> pasos[] = {
        {s.estadoPatrimonial, [&](qint16 n) { return ImprimirFormulario4AReimp(destino, datos, n); }},
        {s.estadoResultado, [&](qint16 n) { return ImprimirFormulario4BReimp(destino, datos, n); }},
        {s.equipos, [&](qint16 n) { return ImprimirFormulario5Reimp(destino, datos, n, conexion); }},
        {s.inmuebles, [&](qint16 n) { return ImprimirFormulario6Reimp(destino, datos, n); }},
        {s.capacidadTecnica, [&](qint16 n) { return ImprimirFormulario7Reimp(destino, datos, n); }},
        {s.produccion, [&](qint16 n) { return ImprimirFormulario8Reimp(destino, datos, n, conexion); }},
        {s.obrasEjecucion, [&](qint16 n) { return ImprimirFormulario9Reimp(destino, datos, n); }},
    };
    for (const auto& [marcado, paso] : pasos) {
        if (marcado)
            p = paso(p);
        // Unticked blocks advance too, so the total doesn't depend on the selection: seven steps
        // here and two for the covers, 9 x 10 = 90.
        avance();
    }
    const QString empresa = QString::number(datos.empresa);
    // The covers neither take nor change p. They come after all the forms, the technical ones
    // before the production ones.
    if (s.capacidadTecnica)
        MDLImpresiones::ImprimirCaratulasObrasTecnica(destino, empresa, conexion);
    avance();
    if (s.produccion)
        MDLImpresiones::ImprimirCaratulasObras(destino, empresa, conexion);
    avance();
}

} // namespace ImpresionCorrecciones
