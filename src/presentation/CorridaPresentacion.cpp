/*
 * Prints the forms of a presentation from a list of steps. CorrerFormularios walks the list and
 * carries the folio from one call of imprimir to the next. Forms outside the numbering hand back
 * the folio they were given, so the count continues unbroken after them. A step that is not
 * printed leaves the folio alone too, but still reports its advance.
 */
#include "presentation/CorridaPresentacion.h"

#include "printing/MDLImpresiones.h"

using namespace Qt::StringLiterals;

namespace CorridaPresentacion {

QList<Paso> CorridaOrdinaria()
{
    QList<Paso> pasos;
    // The order of this list is the order of printing. Each step keeps the defaults of Paso, so
    // nineteen steps of 10 move the bar 190 of its 200. EquipoNoBalance is not part of this run.
    for (Formulario f :
         {Formulario::Formulario1, Formulario::Formulario2, Formulario::Holdings, Formulario::Formulario3,
          Formulario::Formulario4, Formulario::Formulario5, Formulario::Formulario6, Formulario::Formulario7,
          Formulario::Formulario8, Formulario::Formulario9, Formulario::DecJuradaIntegrantes,
          Formulario::DecJuradaRepTec, Formulario::DecJuradaContador, Formulario::DecJurada,
          Formulario::CondicionesGrales, Formulario::DocAPresentar, Formulario::Formulario11,
          Formulario::CaratulasObrasTecnica, Formulario::CaratulasObras})
        pasos.append({f});
    return pasos;
}

namespace {

// Prints one form from folio p and returns the folio of the next.
qint16 imprimir(Formulario f, DestinoImpresion& d, Conexion& c, const DatosCorrida& x, qint16 p)
{
    using namespace MDLImpresiones;
    // Without a default case, a compiler can warn when a new Formulario has no branch. The return
    // after the switch serves only values outside the enumeration.
    switch (f) {
    case Formulario::Formulario1:
        // The folio p is not passed on here; the value returned sets the folio for the next step.
        return ImprimirFormulario1(d, x.codigo, x.empresa, x.fecha, c);
    case Formulario::Formulario2:
        return ImprimirFormulario2(d, p, x.codigo, x.empresa, x.fecha, c);
    case Formulario::Holdings:
        return ImprimirHoldings(d, p, x.codigo, x.empresa, c);
    case Formulario::Formulario3:
        return ImprimirFormulario3(d, p, x.codigo, x.empresa, c);
    case Formulario::Formulario4:
        return ImprimirFormulario4(d, p, x.codigo, x.empresa, c);
    case Formulario::Formulario5:
        return ImprimirFormulario5(d, p, x.codigo, x.empresa, c);
    case Formulario::EquipoNoBalance:
        return ImprimirEquipoNoBalance(d, p, x.codigo, x.empresa, c);
    case Formulario::Formulario6:
        return ImprimirFormulario6(d, p, x.codigo, x.empresa, c);
    case Formulario::Formulario7:
        return ImprimirFormulario7(d, p, x.codigo, x.empresa, c);
    case Formulario::Formulario8:
        return ImprimirFormulario8(d, p, x.codigo, x.empresa, c);
    case Formulario::Formulario9:
        // The date goes before the company here, the reverse of Forms 1 and 2. Both are QString,
        // so swapping them would still compile.
        return ImprimirFormulario9(d, p, x.codigo, x.fecha, x.empresa, c);
    case Formulario::DecJuradaIntegrantes:
        return ImprimirDecJuradaIntegrantes(d, p, x.empresa, c);
    case Formulario::DecJuradaRepTec:
        return ImprimirDecJuradaRepTec(d, p, x.empresa, c);
    case Formulario::DecJuradaContador:
        return ImprimirDecJuradaContador(d, p, x.empresa, c);
    case Formulario::DecJurada:
        return ImprimirDecJurada(d, p, c);
    case Formulario::CondicionesGrales:
        return ImprimirCondicionesGrales(d, p);
    case Formulario::DocAPresentar:
        return ImprimirDocAPresentar(d, p);
    case Formulario::Formulario11:
        // Outside the folios: what it returns is not used.
        ImprimirFormulario11(d, p, x.empresa, x.fecha, x.tipoDoc, x.numeroDoc);
        return p;
    case Formulario::CaratulasObrasTecnica:
        ImprimirCaratulasObrasTecnica(d, x.empresa, c);
        return p;
    case Formulario::CaratulasObras:
        ImprimirCaratulasObras(d, x.empresa, c);
        return p;
    }
    return p;
}

} // namespace

void CorrerFormularios(DestinoImpresion& destino, Conexion& conexion, const DatosCorrida& datos,
                       const QList<Paso>& pasos, const std::function<void(int)>& avanzar)
{
    qint16 pagina = 1;
    for (const Paso& paso : pasos) {
        // An exception from a form leaves the loop at once, so neither its own advance nor the
        // later steps take place.
        if (paso.imprimir)
            pagina = imprimir(paso.formulario, destino, conexion, datos, pagina);
        if (avanzar)
            avanzar(paso.avance);
    }
}

} // namespace CorridaPresentacion
