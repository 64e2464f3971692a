// The work covers that end a presentation: outside the folios, numbered among themselves.
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/PeriodoProduccion.h"
#include "printing/CorridaFormulario.h"
#include "printing/ImpresionesRepo.h"
#include "printing/IntervaloPaginas.h"
#include "printing/MDLImpresiones.h"
#include "printing/ReglasVistaPrevia.h"

using namespace Qt::StringLiterals;

namespace MDLImpresiones {
namespace {

struct Periodo
{
    QDate desde;
    QDate hasta;
};

// The production period's first and last day; the zero date for both when the company has none.
Periodo periodo(Conexion& conexion, qint32 empresa)
{
    const auto p = PeriodoProduccion::Leer(conexion, empresa);
    if (!p)
        return {kFechaCero, kFechaCero};
    // Runs from the first day of the first month to the last day of the last: 3/2020 to 2/2021
    // gives 01/03/2020 to 28/02/2021.
    const Periodo fechas{InicioDeMes(p->mesInicio, p->anioInicio), FinDeMes(p->mesFin, p->anioFin)};
    if (!fechas.desde.isValid() || !fechas.hasta.isValid())
        throw ReglasVistaPrevia::ErrorDatos(
            u"El período de producción de la empresa (%1/%2 a %3/%4) no forma fechas válidas."_s
                .arg(p->mesInicio)
                .arg(p->anioInicio)
                .arg(p->mesFin)
                .arg(p->anioFin));
    return fechas;
}

// Prints one cover on a new design instance, so no parameter value carries over from the cover
// before. The fields are set by position, and their order here must match the design's.
void caratula(DestinoImpresion& destino, qint32 empresa, const QString& obra, qint16 numero,
              const Periodo& fechas)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(u"CRFacturas"_s);
    // Imprimir gets no first folio below, so the page numbering starts from this value; the same
    // number also goes in as parameter 2.
    diseno->numero = numero;
    Corrida::Parametro(*diseno, 1, obra);
    Corrida::Parametro(*diseno, 2, numero);
    Corrida::Parametro(*diseno, 3, fechas.desde);
    Corrida::Parametro(*diseno, 4, fechas.hasta);
    Corrida::Parametro(*diseno, 5, empresa);
    Corrida::Imprimir(*diseno, destino, std::nullopt);
}

void informar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

} // namespace

// Takes the period from the caller instead of reading the company's, and so needs no connection.
void ImprimirCaratulaObra(DestinoImpresion& destino, const QString& empresa, const QString& obra,
                          qint16 numero, const QDate& desde, const QDate& hasta)
{
    caratula(destino, Corrida::Empresa(empresa), obra, numero, {desde, hasta});
}

void ImprimirCaratulasObras(DestinoImpresion& destino, const QString& empresa, Conexion& conexion)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    const QStringList obras = ImpresionesRepo::ObrasDeCaratulas(conexion, codigoEmpresa);
    // Read once before the loop, so a period that forms no valid dates throws before any cover
    // goes out.
    const Periodo fechas = periodo(conexion, codigoEmpresa);
    for (qsizetype i = 0; i < obras.size(); ++i)
        caratula(destino, codigoEmpresa, obras[i], static_cast<qint16>(i + 1), fechas);
}

// Cover n is the work at position n of the same query that the first print uses, so the numbers
// match only while that query gives the same works in the same order.
void ReimprimirCaratulasObras(DestinoImpresion& destino, const QString& empresa, Conexion& conexion,
                              const QString& lista)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    const QStringList obras = ImpresionesRepo::ObrasDeCaratulas(conexion, codigoEmpresa);
    const Periodo fechas = periodo(conexion, codigoEmpresa);
    // n counts from 1, and both calls below keep it between 1 and obras.size(), so the index stays
    // in range.
    const auto imprimir = [&](int n) { caratula(destino, codigoEmpresa, obras[n - 1], qint16(n), fechas); };
    QString resto = lista;
    // Each item is looked up from the first cover again: any order, and a number twice prints twice.
    for (ItemLista item = SiguienteItem(resto); !item.fin; item = SiguienteItem(resto)) {
        // A bad item shows its message and the loop goes on. With 4 covers, an item from 3 to 6
        // prints 3 here and 4 in the range loop. One from 0 to 2 shows the message for its start
        // and then prints 1 and 2, since the range loop begins at 1 at the lowest.
        if (!item.valido)
            informar(u"El número de carátula \"%1\" no es válido."_s.arg(item.texto));
        else if (item.desde < 1 || item.desde > obras.size())
            informar(u"No existe la carátula de la obra "_s + item.primero);
        else
            imprimir(item.desde);
        // The part of a range beyond the last cover is left out without a message.
        if (item.valido && item.hasta != -1)
            for (int n = std::max<int>(item.desde, 0) + 1; n <= item.hasta && n <= obras.size(); ++n)
                imprimir(n);
        // Ends the run once the last item is taken, so SiguienteItem is not asked again with an
        // empty rest.
        if (resto.isEmpty())
            break;
    }
}

// A single form with the company as its only parameter. Nothing here reads the database, hence the
// unnamed connection.
void ImprimirCaratulasObrasTecnica(DestinoImpresion& destino, const QString& empresa, Conexion& /*conexion*/)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(u"CRCaratulasObrasTecnica"_s);
    Corrida::Parametro(*diseno, 1, Corrida::Empresa(empresa));
    Corrida::Imprimir(*diseno, destino, std::nullopt);
}

} // namespace MDLImpresiones
