/*
 * Reprints forms with their original folios by turning the user's choice into a form id and three
 * numbers: the form's first folio, and the first and last folios wanted. PorFormulario takes a
 * whole form and PorPaginas a typed list; both look up the page records and tell the user when one
 * is missing. ReimprimirFormulario is the switch that leads from an id to the print function of
 * MDLImpresiones. The destination is passed through and not ended here, so that one job can gather
 * several forms.
 */
#include "printing/Reimpresion.h"

#include "common/base/Dialogos.h"
#include "printing/IntervaloPaginas.h"
#include "printing/MDLImpresiones.h"
#include "printing/PaginasRepo.h"

using namespace Qt::StringLiterals;
using namespace PaginasRepo;

namespace Reimpresion {

namespace {

void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

const QString kSinRegistro = u"No es posible realizar la reimpresión. No se encuentra la información de la "
                             "presentación inicial."_s;

// The whole form from its recorded first folio; the message when it was never printed.
bool formularioEntero(DestinoImpresion& destino, Conexion& conexion, const DatosReimpresion& datos, int id)
{
    const auto paginas = Leer(conexion, id);
    if (!paginas) {
        avisar(kSinRegistro);
        return false;
    }
    // The first folio serves both as the form's origin and as the start of the run, and -1 leaves
    // the end open: a record of 5 to 9 gives 5, 5, -1.
    const auto f = qint16(paginas->inicio);
    ReimprimirFormulario(destino, conexion, datos, id, f, f, -1);
    return true;
}

} // namespace

// QChar::isDigit also accepts the digits of other scripts, hence the limit to codes below 128.
// Only the characters are checked: an empty list or "5--" passes, and the sense of each item is
// left to PorPaginas.
bool ListaValida(const QString& lista)
{
    for (const QChar c : lista)
        if (!(c.isDigit() && c.unicode() < 128) && c != u',' && c != u'-' && c != u' ')
            return false;
    return true;
}

// The arguments vary by case: Forms 2A, 2B and 9 also take the date, and the sworn statements take
// no control code. Form 1 ignores f, a and b, while kDecJurada uses f alone. A new form id needs
// its case here, or its folios are skipped without a message.
void ReimprimirFormulario(DestinoImpresion& destino, Conexion& conexion, const DatosReimpresion& datos,
                          int id, qint16 f, qint16 a, qint16 b)
{
    using namespace MDLImpresiones;
    const QString& c = datos.codigo;
    const QString& e = datos.empresa;
    switch (id) {
    case kForm1:
        ImprimirFormulario1(destino, c, e, datos.fecha, conexion);
        return;
    case kForm2A:
        return ReimprimirFormulario2A(destino, c, e, datos.fecha, conexion, f, a, b);
    case kForm2B:
        return ReimprimirFormulario2B(destino, c, e, datos.fecha, conexion, f, a, b);
    case kForm9:
        return ReimprimirFormulario9(destino, c, e, datos.fecha, conexion, f, a, b);
    case kForm3:
        return ReimprimirFormulario3(destino, c, e, conexion, f, a, b);
    case kHoldings:
        return ReimprimirHoldings(destino, c, e, conexion, f, a, b);
    case kForm4A:
        return ReimprimirFormulario4A(destino, c, e, conexion, f, a, b);
    case kForm4B:
        return ReimprimirFormulario4B(destino, c, e, conexion, f, a, b);
    case kForm5:
        return ReimprimirFormulario5(destino, c, e, conexion, f, a, b);
    case kEquipoNoBalance:
        return ReimprimirEquipoNoBalance(destino, c, e, conexion, f, a, b);
    case kForm6:
        return ReimprimirFormulario6(destino, c, e, conexion, f, a, b);
    case kForm7:
        return ReimprimirFormulario7(destino, c, e, conexion, f, a, b);
    case kForm8A:
        return ReimprimirFormulario8A(destino, c, e, conexion, f, a, b);
    case kForm8B:
        return ReimprimirFormulario8B(destino, c, e, conexion, f, a, b);
    case kDecJuradaIntegrantes:
        return ReimprimirDecJuradaIntegrantes(destino, e, conexion, f, a, b);
    case kDecJuradaRepTec:
        return ReimprimirDecJuradaRepTec(destino, e, conexion, f, a, b);
    case kDecJuradaConyuge:
        return ReimprimirDecJuradaConyuge(destino, e, conexion, f, a, b);
    case kDecJuradaContador:
        return ReimprimirDecJuradaContador(destino, e, conexion, f, a, b);
    case kDecJurada:
        ImprimirDecJurada(destino, f, conexion);
        return;
    default:
        return;
    }
}

// Only the ids listed here print; any other, such as kForm8B or kDecJurada, does nothing and gives
// no message. Form 1 and the covers do not consult the page records, so they never report a
// missing one here.
void PorFormulario(DestinoImpresion& destino, Conexion& conexion, const DatosReimpresion& datos, int id,
                   bool todasCaratulas, const QString& obras)
{
    switch (id) {
    case kForm1:
        MDLImpresiones::ImprimirFormulario1(destino, datos.codigo, datos.empresa, datos.fecha, conexion);
        return;
    // Choosing Form 2A prints 2B after it, each from its own record. If 2A has no record, 2B is
    // not tried and the user sees one message instead of two.
    case kForm2A:
        // Form 2A from its own record: Form 1 may run past page 1.
        if (formularioEntero(destino, conexion, datos, kForm2A))
            formularioEntero(destino, conexion, datos, kForm2B);
        return;
    // The whole statement goes through the first-print function, started at the recorded folio,
    // whereas PorPaginas reaches ReimprimirDecJuradaRepTec.
    case kDecJuradaRepTec: {
        const auto paginas = Leer(conexion, kDecJuradaRepTec);
        if (!paginas)
            return avisar(kSinRegistro);
        MDLImpresiones::ImprimirDecJuradaRepTec(destino, qint16(paginas->inicio), datos.empresa, conexion);
        return;
    }
    case kCaratulas:
        if (todasCaratulas)
            MDLImpresiones::ImprimirCaratulasObras(destino, datos.empresa, conexion);
        else
            MDLImpresiones::ReimprimirCaratulasObras(destino, datos.empresa, conexion, obras);
        return;
    case kForm3:
    case kHoldings:
    case kForm4A:
    case kForm4B:
    case kForm5:
    case kEquipoNoBalance:
    case kForm6:
    case kForm7:
    case kForm8A:
    case kForm9:
    case kDecJuradaIntegrantes:
    case kDecJuradaConyuge:
    case kDecJuradaContador:
        formularioEntero(destino, conexion, datos, id);
        return;
    default:
        return;
    }
}

void PorPaginas(DestinoImpresion& destino, Conexion& conexion, const DatosReimpresion& datos, QString lista)
{
    // The list is a local copy that shrinks as items are taken, so the caller's text stays as
    // typed. A bad item or an unknown folio is reported and the loop goes on with the next one.
    for (ItemLista item = SiguienteItem(lista); !item.fin; item = SiguienteItem(lista)) {
        if (!item.valido) {
            avisar(u"No existe la página "_s + item.texto);
        } else if (const auto registro = DePagina(conexion, item.desde); !registro) {
            avisar(u"No existe la página "_s + item.primero.trimmed());
        } else {
            // An hasta of -1 marks a single folio, which becomes the range p to p; passing -1 on
            // would print to the end of the form.
            const qint16 p = item.desde;
            const qint16 q = item.hasta;
            ReimprimirFormulario(destino, conexion, datos, registro->formulario,
                                 qint16(registro->paginas.inicio), p, q == -1 ? p : q);
            // With forms recorded at 5-8, 9-12 and 13-20, the item "7-14" prints the first form
            // from 7, then the second from 9 and the third from 13, each with 14 as its last
            // folio. The form already printed is excluded from the search, so it does not come out
            // twice.
            if (q != -1 && q > registro->paginas.final)
                for (const Registro& siguiente : QueEmpiezanEntre(conexion, p, q, registro->formulario))
                    ReimprimirFormulario(destino, conexion, datos, siguiente.formulario,
                                         qint16(siguiente.paginas.inicio), qint16(siguiente.paginas.inicio),
                                         q);
        }
        if (lista.isEmpty())
            return;
    }
}

} // namespace Reimpresion
