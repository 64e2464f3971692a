// Reprints of recorded forms: the whole form or a run of its folios, each page with the folio of its first
// print. The design is filled from the database as it is now.
#include "common/base/Conexion.h"
#include "printing/CorridaFormulario.h"
#include "printing/ImpresionesRepo.h"
#include "printing/MDLImpresiones.h"

using namespace Qt::StringLiterals;

namespace MDLImpresiones {
namespace {

// A numbered form whose one parameter is the company (with the control code when codigo is given),
// printing the kind and date of the presentation made.
void reimprimir(DestinoImpresion& destino, Conexion& conexion, const QString& nombre,
                std::optional<QString> codigo, const QString& empresa, qint16 f, qint16 a, qint16 b,
                std::optional<QPageLayout::Orientation> orientacion = {})
{
    // The design is created anew for each call and released on return, so no parameter or setting
    // carries over from one reprint to the next.
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(nombre);
    Corrida::Parametro(*diseno, 1, Corrida::Empresa(empresa));
    Corrida::PresentacionHecha(*diseno, conexion, empresa);
    // No value leaves the control code unset, which is what the sworn statements ask for; an empty
    // string is still a value and would be set.
    if (codigo)
        diseno->EstablecerCodigo(*codigo);
    // Without an orientation here, the design keeps the one it already has.
    if (orientacion)
        diseno->EstablecerOrientacion(*orientacion);
    // The run comes last because the parameters, code and orientation must be in place before
    // pages are made. With f 20, a 22 and b 24, the form's third to fifth pages come out as folios
    // 22 to 24.
    Corrida::Reimprimir(*diseno, destino, f, a, b);
}

// Only the exact value "S" counts as a company; any other, an empty one included, leads to the
// other design. It is read from the database at each call, so a type changed since the first print
// changes the design chosen.
bool sociedad(Conexion& conexion, const QString& empresa)
{
    return ImpresionesRepo::Sociedad(conexion, Corrida::Empresa(empresa)) == u"S"_s;
}

} // namespace

// The date argument is not used: the date printed comes from the presentation made, which
// reimprimir loads for the company.
void ReimprimirFormulario2A(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            const QString& /*fecha*/, Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, sociedad(conexion, empresa) ? u"CRForm2ASoc"_s : u"CRForm2AUnip"_s, codigo,
               empresa, f, a, b);
}

// The design is chosen by company type as for Form 2A, but the page is set to landscape. The date
// argument is not used here either.
void ReimprimirFormulario2B(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            const QString& /*fecha*/, Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, sociedad(conexion, empresa) ? u"CRForm2BSoc"_s : u"CRForm2BUnip"_s, codigo,
               empresa, f, a, b, QPageLayout::Landscape);
}

// This form does not go through reimprimir because it has two parameters and the date comes first:
// position 1 is the date and position 2 the company, so the order of these calls' numbers must
// match the design.
void ReimprimirFormulario9(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           const QString& fecha, Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(u"CRForm9"_s);
    Corrida::Parametro(*diseno, 1, Corrida::Fecha(fecha));
    Corrida::Parametro(*diseno, 2, Corrida::Empresa(empresa));
    Corrida::PresentacionHecha(*diseno, conexion, empresa);
    diseno->EstablecerCodigo(codigo);
    Corrida::Reimprimir(*diseno, destino, f, a, b);
}

// Portrait is set explicitly, whatever orientation the design brings.
void ReimprimirFormulario3(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRForm3"_s, codigo, empresa, f, a, b, QPageLayout::Portrait);
}

// Takes the company as its one parameter and carries the control code; the orientation is left to
// the design.
void ReimprimirHoldings(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                        Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRFormHoldings"_s, codigo, empresa, f, a, b);
}

// Forms 4A and 4B have separate records, so a typed range that crosses from one into the other
// arrives as two calls, each with its own first folio.
void ReimprimirFormulario4A(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRForm4A"_s, codigo, empresa, f, a, b);
}

void ReimprimirFormulario4B(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRForm4B"_s, codigo, empresa, f, a, b);
}

void ReimprimirFormulario5(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRForm5"_s, codigo, empresa, f, a, b);
}

// This design's name has no "CRForm" prefix, unlike those of the numbered forms; the text must
// match the name that Corrida::Diseno looks up.
void ReimprimirEquipoNoBalance(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                               Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"EquipoNoBalance"_s, codigo, empresa, f, a, b);
}

void ReimprimirFormulario6(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRForm6"_s, codigo, empresa, f, a, b);
}

void ReimprimirFormulario7(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRForm7"_s, codigo, empresa, f, a, b);
}

// PorFormulario prints 8A without 8B after it, unlike the pair 2A and 2B.
void ReimprimirFormulario8A(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRForm8A"_s, codigo, empresa, f, a, b);
}

// Reached through the typed list of folios only, since PorFormulario has no case for this id.
void ReimprimirFormulario8B(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            Conexion& conexion, qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRForm8B"_s, codigo, empresa, f, a, b);
}

// One form id covers two designs, picked by the company type as it stands now. There is no control
// code to pass, so nullopt keeps reimprimir from setting one.
void ReimprimirDecJuradaIntegrantes(DestinoImpresion& destino, const QString& empresa, Conexion& conexion,
                                    qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, sociedad(conexion, empresa) ? u"CRDecJuradaInteg"_s : u"CRDecJuradaDueño"_s,
               std::nullopt, empresa, f, a, b);
}

// The company is the only parameter, so one run covers whatever the design lists for it, numbered
// from f.
void ReimprimirDecJuradaConyuge(DestinoImpresion& destino, const QString& empresa, Conexion& conexion,
                                qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRDecJuradaConyuge"_s, std::nullopt, empresa, f, a, b);
}

// Like the other sworn statements it takes no control code, but the kind and date of the
// presentation made are still loaded.
void ReimprimirDecJuradaContador(DestinoImpresion& destino, const QString& empresa, Conexion& conexion,
                                 qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRDecJuradaContador"_s, std::nullopt, empresa, f, a, b);
}

// Used for folios picked from the typed list: the design is filled by company, so a and b select
// pages within the whole run. The reprint of the whole statement goes through
// ImprimirDecJuradaRepTec instead.
void ReimprimirDecJuradaRepTec(DestinoImpresion& destino, const QString& empresa, Conexion& conexion,
                               qint16 f, qint16 a, qint16 b)
{
    reimprimir(destino, conexion, u"CRDecJuradaRepTecTodas"_s, std::nullopt, empresa, f, a, b);
}

} // namespace MDLImpresiones
