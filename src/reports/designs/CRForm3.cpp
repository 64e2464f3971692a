/*
 * Lays out form 3 for one company: the main query reads its record by code, and the constructor
 * builds the page header, the references and the signature. The references come from a subreport
 * with its own query on the same Empresa parameter, grouped by type. No format handlers are
 * attached, so what changes from row to row comes from the bound columns and the band's formula.
 */
#include "reports/designs/CRForm3.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

CRForm3::CRForm3() : Formulario(u"CRForm3"_s, TipoMarco::Completo)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
    Consulta(u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT FROM EMPRESAIND E WHERE E.CODIGO = :Empresa"_s);
    const double ancho = AnchoUtil();
    const double h = kAltoCelda;

    auto& cabecera = EncabezadoPagina(98);
    CabeceraFormulario(cabecera, u"FORMULARIO Nº 3"_s, u"Referencias de la Empresa"_s);
    CeldasEmpresa(cabecera, 68, ancho);

    // The references, bank ones first, each kind under its band.
    auto& seccion = Detalle(7);
    Informe& referencias = seccion.Subinforme(u"Referencias"_s, {0, 0, ancho, 1});
    // Grouping on TIPO needs the bank and the commercial rows together, so the CASE ranks B as 0,
    // C as 1 and the rest as 2 before R.ID. The left joins keep a reference whose locality or
    // province is not found.
    referencias.Consulta(u"SELECT R.ID, R.TIPO, R.NOMBRE, R.DOMICILIO, L.NOMBRE AS LOCALIDAD, "
                         "P.NOMBRE AS PROVINCIA, R.CODPOSTAL, R.TELEFONO, R.EMAIL FROM REFERENCIASEMP RE "
                         "INNER JOIN REFERENCIAS R ON R.ID = RE.IDREFERENCIA "
                         "LEFT JOIN LOCALIDAD L ON L.PROVINCIA = R.PROVINCIA AND L.CODIGOLOC = R.LOCALIDAD "
                         "LEFT JOIN PROVINCIA P ON P.CODIGOPROV = R.PROVINCIA WHERE RE.EMPRESA = :Empresa "
                         "ORDER BY CASE R.TIPO WHEN 'B' THEN 0 WHEN 'C' THEN 1 ELSE 2 END, R.ID"_s);
    auto& tipo = referencias.AgregarGrupo(u"TIPO"_s, kAltoBanda + 6, 0);
    tipo.encabezado->repetirAlContinuar = true;
    tipo.encabezado->Caja(u"BandaReferenciasCaja"_s, {0, 0, ancho, kAltoBanda}, 1.0);
    // A type other than B or C, an empty one included, falls to the last heading.
    tipo.encabezado->Formula(
        u"BandaReferencias"_s, {4, 3, ancho - 8, kAltoBanda - 4},
        [](const Fila& f) {
            const QString t = f.Texto(u"TIPO"_s);
            return t == u"B"_s   ? u"REFERENCIAS BANCARIAS"_s
                   : t == u"C"_s ? u"REFERENCIAS COMERCIALES"_s
                                 : u"OTRAS REFERENCIAS"_s;
        },
        EstiloBanda());
    // Three rows of cells, at 0, h and 2h, plus 6 below them. The shares in each row add up to 1,
    // as in 0.5 + 0.3 + 0.2.
    auto& d = referencias.Detalle(3 * h + 6);
    FilaCeldas(d, 0, 0, ancho, h,
               {{u"ReferenciaNombre"_s, u"Nombre o razón social"_s, 1.0, u"NOMBRE"_s, {}, true}});
    FilaCeldas(d, 0, h, ancho, h,
               {{u"ReferenciaDomicilio"_s, u"Domicilio"_s, 0.5, u"DOMICILIO"_s, {}, true},
                {u"ReferenciaLocalidad"_s, u"Localidad"_s, 0.3, u"LOCALIDAD"_s, {}, true},
                {u"ReferenciaCP"_s, u"Código postal"_s, 0.2, u"CODPOSTAL"_s}});
    FilaCeldas(d, 0, 2 * h, ancho, h,
               {{u"ReferenciaProvincia"_s, u"Provincia"_s, 0.3, u"PROVINCIA"_s},
                {u"ReferenciaTelefono"_s, u"Teléfono"_s, 0.25, u"TELEFONO"_s},
                {u"ReferenciaCorreo"_s, u"Correo electrónico"_s, 0.45, u"EMAIL"_s, {}, true}});
    NotaSinFilas(referencias.PieInforme(0), u"SinReferencias"_s, {3, 2, ancho - 6, 0},
                 u"La empresa no declara referencias."_s);

    // The signature.
    auto& firma = Detalle(100);
    BloqueFirma(firma, 12, ancho, u"Representante"_s, u"Firma del representante"_s);
}

REGISTRAR_DISENO(CRForm3, u"CRForm3"_s, {u"3"_s, u"Referencias de la Empresa..."_s, {u"Referencias"_s}});
