/*
 * Lays out the notice of a company's bank account: heading and address line, company, account,
 * holders, and the person who files with room to sign. One query brings the company together with
 * that person's name and capacity, while CuentaBancariaEmpresa fills the two nested reports.
 * Everything is set up in the constructor, and parameter values are read later through lambdas.
 */
#include "reports/designs/CRForm11.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/CuentaBancariaEmpresa.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

const QString kComunicacion =
    u"La empresa que se identifica a continuación comunica al Registro de Contratistas de Obras Públicas los "
    "datos de su cuenta bancaria a la vista y de sus titulares, que se detallan en este formulario."_s;

} // namespace

// In the query the lowest ORDEN names the person: 0 for a PRESENTADORES row with the recorded
// capacity, 1 for another row there. After those, TECNICO = 1 ranks DIRTECNICO 2 and PERSONA 3,
// while TECNICO = 0 ranks them 3 and 2. The recorded capacity counts only if its account is still
// the company's IDCUENTA. LEFT JOIN N ON 1 = 1 keeps the company row when nobody is found.
CRForm11::CRForm11() : Formulario(u"CRForm11"_s, TipoMarco::SoloBorrador)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
    Parametro(u"NroDoc"_s, TipoParametro::Texto);
    Parametro(u"TipoDoc"_s, TipoParametro::Texto);
    Recibe(Dato::Empresa);
    Recibe(Dato::Fecha);
    Recibe(Dato::Persona);
    // The company, and the person who files with the capacity recorded with this communication. The names
    // are the ones the entitled persons list for this company (the row of that capacity first); a person no
    // longer listed is named from their own stored row (a technical representative's, for that capacity,
    // before PERSONA's). The capacity is the recorded one, else the one listed.
    Consulta(u"WITH A (TIPODOC, NUMERODOC, FECHA, EMPRESA) AS (SELECT ?, ?, ?, ?), "
             "C AS (SELECT PC.CARACTER FROM PRESENTACUENTABANCARIA PC INNER JOIN A ON PC.EMPRESA = A.EMPRESA "
             "AND PC.FECHA = A.FECHA AND PC.TIPODOC = A.TIPODOC AND PC.NUMERODOC = A.NUMERODOC "
             "INNER JOIN EMPRESAIND E ON E.CODIGO = PC.EMPRESA AND E.IDCUENTA = PC.IDCUENTA LIMIT 1), "
             "T (TECNICO) AS (SELECT COALESCE((SELECT CARACTER FROM C) = 'REPRESENTANTE TÉCNICO', 0)), "
             "N AS (SELECT APELLIDO, NOMBRE, CARACTER FROM ("
             "SELECT P.APELLIDO, P.NOMBRE, P.CARACTER, "
             "(P.CARACTER IS NOT (SELECT CARACTER FROM C)) AS ORDEN FROM PRESENTADORES P INNER JOIN A "
             "ON P.EMPRESA = A.EMPRESA AND P.TIPODOC = A.TIPODOC AND P.NUMERODOC = A.NUMERODOC "
             "UNION ALL SELECT D.APELLIDO, D.NOMBRE, NULL, 3 - T.TECNICO FROM DIRTECNICO D INNER JOIN A "
             "ON D.TIPODOC = A.TIPODOC AND D.NUMERODOC = A.NUMERODOC, T "
             "UNION ALL SELECT PE.APELLIDO, PE.NOMBRE, NULL, 2 + T.TECNICO FROM PERSONA PE INNER JOIN A "
             "ON PE.TIPODOC = A.TIPODOC AND PE.NUMERODOC = A.NUMERODOC, T) "
             "ORDER BY ORDEN LIMIT 1) "
             "SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT, E.CODIGOQERN, N.APELLIDO, N.NOMBRE, "
             "COALESCE((SELECT CARACTER FROM C), N.CARACTER) AS CARACTER "
             "FROM EMPRESAIND E INNER JOIN A ON E.CODIGO = A.EMPRESA LEFT JOIN N ON 1 = 1"_s,
             [this] {
                 // An invalid date is bound as null, which equals no stored FECHA; no recorded
                 // capacity is then found and the listed one is used.
                 const QDate fecha = FechaDeParametro(ValorParametro(u"FECHAPRES"_s));
                 // The values fill the four placeholders of A by position: TIPODOC, NUMERODOC,
                 // FECHA, EMPRESA. This is not the order in which the parameters are declared.
                 return QVariantList{TextoDeParametro(ValorParametro(u"TipoDoc"_s)),
                                     TextoDeParametro(ValorParametro(u"NroDoc"_s)),
                                     fecha.isValid() ? QVariant(fecha.toString(Qt::ISODate)) : QVariant(),
                                     ValorParametro(u"Empresa"_s)};
             });
    const double ancho = AnchoUtil();
    const double y1 = kAltoBanda + 4;
    const double h = kAltoCelda;

    auto& cabecera = EncabezadoInforme(112);
    const QString numeroFormulario = u"FORMULARIO Nº 11"_s;
    const QString titulo = u"Comunicación de Cuenta Bancaria a la vista"_s;
    CabeceraFormulario(cabecera, numeroFormulario, titulo);
    CabeceraContinuacion(numeroFormulario, titulo);
    FechaPresentacion(cabecera, *this, {0, 21, 260, 12});
    cabecera.Texto(u"Destinatario"_s, {0, 68, ancho, 12},
                   u"Señor Director del Registro de Contratistas de Obras Públicas:"_s, EstiloNota());
    // Starts at 84 and is 24 high, ending at 108 within the 112 of the heading.
    cabecera.Texto(u"Comunicacion"_s, {0, 84, ancho, 24}, kComunicacion, EstiloNota()).Crece();

    auto& empresa = Detalle(y1 + h + 6);
    Banda(empresa, u"BandaEmpresa"_s, 0, ancho, u"DATOS DE LA EMPRESA"_s);
    Celda(empresa, u"RazonSocial"_s, {0, y1, ancho * 0.6, h}, u"Razón Social"_s, u"RAZONSOCIAL"_s, true);
    Celda(empresa, u"Cuit"_s, {ancho * 0.6, y1, ancho * 0.2, h}, u"C.U.I.T."_s,
          [](const Fila& f) { return Cuit(f.Valor(u"CUIT"_s)); });
    Celda(empresa, u"CodigoQern"_s, {ancho * 0.8, y1, ancho * 0.2, h}, u"Código en el Registro"_s,
          u"CODIGOQERN"_s);

    // Room for the band and a nested report of 2 * h + 6, with one unit to spare below it.
    auto& cuenta = Detalle(y1 + 2 * h + 7);
    Banda(cuenta, u"BandaCuenta"_s, 0, ancho, u"CUENTA BANCARIA A LA VISTA"_s);
    CuentaBancariaEmpresa::ArmarCuenta(cuenta.Subinforme(u"Cuenta"_s, {0, y1, ancho, 2 * h + 6}), u"Cuenta"_s,
                                       ancho);

    auto& titulares = Detalle(y1 + 7);
    Banda(titulares, u"BandaTitulares"_s, 0, ancho, u"TITULARES DE LA CUENTA"_s);
    // Ties the band to the first 28 units of the holders' list, so the title does not end a page
    // alone.
    SinCorte(titulares, u"UnirTitulares"_s, 0, y1 + 28);
    CuentaBancariaEmpresa::ArmarTitulares(titulares.Subinforme(u"Titulares"_s, {0, y1, ancho, 1}),
                                          u"Titular"_s, ancho);

    auto& presentante = Detalle(y1 + h + 110);
    Banda(presentante, u"BandaPresentante"_s, 0, ancho, u"PERSONA QUE REALIZA EL TRÁMITE"_s);
    Celda(
        presentante, u"Presentante"_s, {0, y1, ancho * 0.45, h}, u"Apellido y nombre"_s,
        [](const Fila& f) {
            // Blank parts count as missing, and the comma appears only between two present names.
            // The explicit QString gives both branches one type even where string concatenation
            // yields a builder expression.
            const QString apellido = f.Texto(u"APELLIDO"_s).trimmed();
            const QString nombre = f.Texto(u"NOMBRE"_s).trimmed();
            return apellido.isEmpty() || nombre.isEmpty() ? QString(apellido + nombre)
                                                          : QString(apellido + u", "_s + nombre);
        },
        true);
    // Type and number come from the parameters and not from the query, so they print even when no
    // stored row names the person.
    Celda(presentante, u"PresentanteTipoDoc"_s, {ancho * 0.45, y1, ancho * 0.1, h}, u"Tipo doc."_s,
          [this](const Fila&) { return TextoDeParametro(ValorParametro(u"TipoDoc"_s)); });
    Celda(presentante, u"PresentanteNroDoc"_s, {ancho * 0.55, y1, ancho * 0.17, h}, u"Nº doc."_s,
          [this](const Fila&) { return TextoDeParametro(ValorParametro(u"NroDoc"_s)); });
    // Empty when no capacity was recorded and the name came from DIRTECNICO or PERSONA, which
    // supply none.
    Celda(presentante, u"PresentanteCaracter"_s, {ancho * 0.72, y1, ancho * 0.28, h},
          u"Carácter en la empresa"_s, u"CARACTER"_s);
    // Two lines of 0.4 of the width, at 0.05 and 0.55, leave 0.05 at each side and 0.1 between
    // them.
    Firma(presentante, u"FirmaPresentante"_s, ancho * 0.05, y1 + h + 80, ancho * 0.4,
          u"Firma del presentante"_s);
    Firma(presentante, u"AclaracionPresentante"_s, ancho * 0.55, y1 + h + 80, ancho * 0.4,
          u"Aclaración y carácter"_s);
}

REGISTRAR_DISENO(CRForm11, u"CRForm11"_s,
                 {u"11"_s, u"Comunicación de Cuenta Bancaria..."_s, {u"Cuenta"_s, u"Titulares"_s}});
