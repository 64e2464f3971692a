// The first prints of the numbered forms 1 to 9 and of Form 11.
#include "common/base/Conexion.h"
#include "printing/CorridaFormulario.h"
#include "printing/ImpresionesRepo.h"
#include "printing/MDLImpresiones.h"
#include "printing/PaginasRepo.h"

using namespace Qt::StringLiterals;

namespace MDLImpresiones {
namespace {

// A numbered form whose one parameter is the company: design, company, code, print from pagina, record.
qint16 formularioDeEmpresa(DestinoImpresion& destino, const QString& nombre, qint16 pagina,
                           const QString& codigo, qint32 empresa, Conexion& conexion, int formulario)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(nombre);
    Corrida::Parametro(*diseno, 1, empresa);
    // The control code goes into the design before printing starts, because the page footers carry
    // it.
    diseno->EstablecerCodigo(codigo);
    // The result is the folio after the last one printed, which callers hand on as the next
    // pagina. The formulario value is the key under which the pages are recorded, so each design
    // needs its own constant.
    return Corrida::ImprimirYRegistrar(*diseno, destino, pagina, conexion, formulario);
}

} // namespace

// Takes no pagina because the folio count of a presentation starts here. The steps are written out
// instead of going through formularioDeEmpresa, since this form also needs the date, the
// presentation made and a record that is not overwritten.
qint16 ImprimirFormulario1(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           const QString& fecha, Conexion& conexion)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(u"CRForm1"_s);
    Corrida::Parametro(*diseno, 1, Corrida::Empresa(empresa));
    // Forms 1 and 11 pass the date through FechaEntreNumerales, while Form 9 uses Fecha. The
    // number and the conversion of a parameter belong to the design that reads it, so change them
    // only together with that design.
    Corrida::Parametro(*diseno, 2, Corrida::FechaEntreNumerales(fecha));
    // Reprinted, it ticks the kind of the presentation made; the first print follows the making of it.
    Corrida::PresentacionHecha(*diseno, conexion, empresa);
    diseno->EstablecerCodigo(codigo);
    // Form 1 always begins at page 1, where its design starts; its record keeps its first print.
    diseno->numero = 1;
    // No starting page is handed over here; the numbering rests on numero, set just above.
    const qint16 siguiente = Corrida::Imprimir(*diseno, destino, std::nullopt);
    // siguiente is one past the last page, hence the subtraction. With three pages siguiente is 4,
    // the row reads 1 to 3 and the next form starts at 4. If a row already exists it stays as it
    // is, whatever this print's length, but the returned folio still follows this print.
    PaginasRepo::GrabarSiFalta(conexion, PaginasRepo::kForm1, 1, siguiente - 1);
    return siguiente;
}

// Prints two designs one after the other, each with its own record so that either can be reprinted
// alone. The date is accepted but not used.
qint16 ImprimirFormulario2(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, const QString& /*fecha*/, Conexion& conexion)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    // Only an exact "S" chooses the designs of a legal person; a null, empty or lower-case value
    // falls to the sole owner's. A company without a row throws here, before a page is printed.
    // The one answer serves both halves, so 2A and 2B cannot come from different kinds.
    const bool sociedad = ImpresionesRepo::Sociedad(conexion, codigoEmpresa) == u"S"_s;
    const qint16 paginaB = formularioDeEmpresa(destino, sociedad ? u"CRForm2ASoc"_s : u"CRForm2AUnip"_s,
                                               pagina, codigo, codigoEmpresa, conexion, PaginasRepo::kForm2A);
    // Form 2B needs its orientation set between loading and printing, a step formularioDeEmpresa
    // does not have.
    std::unique_ptr<Formulario> formB = Corrida::Diseno(sociedad ? u"CRForm2BSoc"_s : u"CRForm2BUnip"_s);
    Corrida::Parametro(*formB, 1, codigoEmpresa);
    formB->EstablecerCodigo(codigo);
    formB->EstablecerOrientacion(QPageLayout::Landscape);
    // Starts where 2A ended: with pagina 4 and two pages of 2A, paginaB is 6 and 2B is recorded
    // from 6.
    return Corrida::ImprimirYRegistrar(*formB, destino, paginaB, conexion, PaginasRepo::kForm2B);
}

qint16 ImprimirHoldings(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                        const QString& empresa, Conexion& conexion)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    // Returning pagina untouched leaves no gap in the folios, and the next form takes the number
    // this one would have had.
    if (!ImpresionesRepo::EnGrupo(conexion, codigoEmpresa))
        return pagina;
    return formularioDeEmpresa(destino, u"CRFormHoldings"_s, pagina, codigo, codigoEmpresa, conexion,
                               PaginasRepo::kHoldings);
}

qint16 ImprimirFormulario3(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(u"CRForm3"_s);
    Corrida::Parametro(*diseno, 1, Corrida::Empresa(empresa));
    diseno->EstablecerCodigo(codigo);
    // Portrait is set explicitly on the design, which is why this form does not use the shared
    // helper.
    diseno->EstablecerOrientacion(QPageLayout::Portrait);
    return Corrida::ImprimirYRegistrar(*diseno, destino, pagina, conexion, PaginasRepo::kForm3);
}

qint16 ImprimirFormulario4(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    // 4A and 4B are recorded apart. With pagina 9 and two pages of 4A, its row reads 9 to 10 and
    // 4B begins at 11.
    const qint16 paginaB = formularioDeEmpresa(destino, u"CRForm4A"_s, pagina, codigo, codigoEmpresa,
                                               conexion, PaginasRepo::kForm4A);
    return formularioDeEmpresa(destino, u"CRForm4B"_s, paginaB, codigo, codigoEmpresa, conexion,
                               PaginasRepo::kForm4B);
}

qint16 ImprimirFormulario5(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    const qint16 siguiente = formularioDeEmpresa(destino, u"CRForm5"_s, pagina, codigo, codigoEmpresa,
                                                 conexion, PaginasRepo::kForm5);
    // The company goes on as text because ImprimirEquipoNoBalance is also callable alone and
    // converts it itself. Without such equipment it gives siguiente back, so the result is right
    // in both cases.
    return ImprimirEquipoNoBalance(destino, siguiente, codigo, empresa, conexion);
}

qint16 ImprimirEquipoNoBalance(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                               const QString& empresa, Conexion& conexion)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    // The check comes before the design is loaded, so a company without such equipment costs one
    // query and gets no record from this call.
    if (!ImpresionesRepo::TieneEquipoFueraBalance(conexion, codigoEmpresa))
        return pagina;
    return formularioDeEmpresa(destino, u"EquipoNoBalance"_s, pagina, codigo, codigoEmpresa, conexion,
                               PaginasRepo::kEquipoNoBalance);
}

qint16 ImprimirFormulario6(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion)
{
    return formularioDeEmpresa(destino, u"CRForm6"_s, pagina, codigo, Corrida::Empresa(empresa), conexion,
                               PaginasRepo::kForm6);
}

qint16 ImprimirFormulario7(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion)
{
    return formularioDeEmpresa(destino, u"CRForm7"_s, pagina, codigo, Corrida::Empresa(empresa), conexion,
                               PaginasRepo::kForm7);
}

qint16 ImprimirFormulario8(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    // Read before Form 8A is printed.
    const bool conObras = ImpresionesRepo::TieneObrasPeriodo(conexion, codigoEmpresa);
    // Form 8A is printed whether or not there are works; only 8B depends on conObras.
    const qint16 siguiente = formularioDeEmpresa(destino, u"CRForm8A"_s, pagina, codigo, codigoEmpresa,
                                                 conexion, PaginasRepo::kForm8A);
    if (!conObras)
        return siguiente;
    return formularioDeEmpresa(destino, u"CRForm8B"_s, siguiente, codigo, codigoEmpresa, conexion,
                               PaginasRepo::kForm8B);
}

// Here fecha comes before empresa, the reverse of Forms 1 and 2 and of this form's own reprint.
// Both are QString, so swapped arguments would still compile.
qint16 ImprimirFormulario9(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& fecha, const QString& empresa, Conexion& conexion)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(u"CRForm9"_s);
    // The date is parameter 1 and the company parameter 2 in this design, the opposite of Forms 1
    // and 11.
    Corrida::Parametro(*diseno, 1, Corrida::Fecha(fecha));
    Corrida::Parametro(*diseno, 2, Corrida::Empresa(empresa));
    diseno->EstablecerCodigo(codigo);
    return Corrida::ImprimirYRegistrar(*diseno, destino, pagina, conexion, PaginasRepo::kForm9);
}

// Has no connection and so writes no page record, and sets no control code. The page count that
// Imprimir gives back is dropped on purpose: a caller that passes 20 gets 20, however many pages
// come out.
qint16 ImprimirFormulario11(DestinoImpresion& destino, qint16 pagina, const QString& empresa,
                            const QString& fecha, const QString& tipoDoc, const QString& numeroDoc)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(u"CRForm11"_s);
    Corrida::Parametro(*diseno, 1, Corrida::Empresa(empresa));
    Corrida::Parametro(*diseno, 2, Corrida::FechaEntreNumerales(fecha));
    // The document number is parameter 3 and its type parameter 4, the reverse of the order in
    // which the function receives them.
    Corrida::Parametro(*diseno, 3, QString(u'\'' + numeroDoc + u'\''));
    Corrida::Parametro(*diseno, 4, QString(u'\'' + tipoDoc + u'\''));
    // No folio of the run: the next form continues where the one before Form 11 ended.
    Corrida::Imprimir(*diseno, destino, std::nullopt);
    return pagina;
}

} // namespace MDLImpresiones
