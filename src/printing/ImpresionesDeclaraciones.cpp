// The sworn statements and the two annexes that close a presentation's numbered forms. They carry the
// running folio but no control code.
#include "common/base/Conexion.h"
#include "printing/CorridaFormulario.h"
#include "printing/ImpresionesRepo.h"
#include "printing/MDLImpresiones.h"
#include "printing/PaginasRepo.h"

using namespace Qt::StringLiterals;

namespace MDLImpresiones {
namespace {

// A statement of the company's people: its one parameter is the company.
qint16 declaracion(DestinoImpresion& destino, const QString& nombre, qint16 pagina, qint32 empresa,
                   Conexion& conexion, int formulario)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(nombre);
    Corrida::Parametro(*diseno, 1, empresa);
    return Corrida::ImprimirYRegistrar(*diseno, destino, pagina, conexion, formulario);
}

// An annex: its texts are the template's; numbered, without a record.
qint16 anexo(DestinoImpresion& destino, const QString& nombre, qint16 pagina)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(nombre);
    return Corrida::Imprimir(*diseno, destino, pagina);
}

} // namespace

qint16 ImprimirDecJuradaIntegrantes(DestinoImpresion& destino, qint16 pagina, const QString& empresa,
                                    Conexion& conexion)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    const QString sociedad = ImpresionesRepo::Sociedad(conexion, codigoEmpresa);
    const qint16 siguiente =
        declaracion(destino, sociedad == u"S"_s ? u"CRDecJuradaInteg"_s : u"CRDecJuradaDueño"_s, pagina,
                    codigoEmpresa, conexion, PaginasRepo::kDecJuradaIntegrantes);
    // Only a sole owner ("N", not any other letter) is asked about a spouse.
    if (sociedad != u"N"_s || !ImpresionesRepo::DuenoCasado(conexion, codigoEmpresa))
        return siguiente;
    return declaracion(destino, u"CRDecJuradaConyuge"_s, siguiente, codigoEmpresa, conexion,
                       PaginasRepo::kDecJuradaConyuge);
}

qint16 ImprimirDecJuradaRepTec(DestinoImpresion& destino, qint16 pagina, const QString& empresa,
                               Conexion& conexion)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    if (!ImpresionesRepo::TieneRepTecNoDueno(conexion, codigoEmpresa))
        return pagina;
    return declaracion(destino, u"CRDecJuradaRepTecTodas"_s, pagina, codigoEmpresa, conexion,
                       PaginasRepo::kDecJuradaRepTec);
}

qint16 ImprimirDecJuradaContador(DestinoImpresion& destino, qint16 pagina, const QString& empresa,
                                 Conexion& conexion)
{
    const qint32 codigoEmpresa = Corrida::Empresa(empresa);
    if (!ImpresionesRepo::TieneContador(conexion, codigoEmpresa))
        return pagina;
    return declaracion(destino, u"CRDecJuradaContador"_s, pagina, codigoEmpresa, conexion,
                       PaginasRepo::kDecJuradaContador);
}

qint16 ImprimirDecJurada(DestinoImpresion& destino, qint16 pagina, Conexion& conexion)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(u"CRDecJurada"_s);
    return Corrida::ImprimirYRegistrar(*diseno, destino, pagina, conexion, PaginasRepo::kDecJurada);
}

qint16 ImprimirCondicionesGrales(DestinoImpresion& destino, qint16 pagina)
{
    return anexo(destino, u"CRCondicionesGrales"_s, pagina);
}

qint16 ImprimirDocAPresentar(DestinoImpresion& destino, qint16 pagina)
{
    return anexo(destino, u"CRDocAPresentar"_s, pagina);
}

} // namespace MDLImpresiones
