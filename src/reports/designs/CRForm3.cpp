#include "reports/designs/CRForm3.h"

#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

CRForm3::CRForm3() : Formulario(u"CRForm3"_s, TipoMarco::Completo)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Consulta(u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT FROM EMPRESAIND E WHERE E.CODIGO = :Empresa"_s);
    const double ancho = AnchoUtil();
    const double h = kAltoCelda;

    auto& cabecera = EncabezadoPagina(98);
    AgregarEncabezadoAutoridad(cabecera);
    EncabezadoFormulario(cabecera, 18, ancho, u"FORMULARIO Nº 3"_s, u"Referencias de la Empresa"_s);
    CeldasEmpresa(cabecera, 68, ancho);
    cabecera.AlFormatear(this, &CRForm3::PageHeaderSection1_Format);

    // The references, bank ones first, each kind under its band.
    auto& seccion = Detalle(7);
    Informe& referencias = seccion.Subinforme(u"Referencias"_s, {0, 0, ancho, 1});
    referencias.Consulta(u"SELECT R.ID, R.TIPO, R.NOMBRE, R.DOMICILIO, L.NOMBRE AS LOCALIDAD, "
                         "P.NOMBRE AS PROVINCIA, R.CODPOSTAL, R.TELEFONO, R.EMAIL FROM REFERENCIASEMP RE "
                         "INNER JOIN REFERENCIAS R ON R.ID = RE.IDREFERENCIA "
                         "LEFT JOIN LOCALIDAD L ON L.PROVINCIA = R.PROVINCIA AND L.CODIGOLOC = R.LOCALIDAD "
                         "LEFT JOIN PROVINCIA P ON P.CODIGOPROV = R.PROVINCIA WHERE RE.EMPRESA = :Empresa "
                         "ORDER BY CASE R.TIPO WHEN 'B' THEN 0 WHEN 'C' THEN 1 ELSE 2 END, R.ID"_s);
    auto& tipo = referencias.AgregarGrupo(u"TIPO"_s, kAltoBanda + 6, 0);
    tipo.encabezado->Caja(u"BandaReferenciasCaja"_s, {0, 0, ancho, kAltoBanda}, 1.0);
    tipo.encabezado->Formula(
        u"BandaReferencias"_s, {4, 3, ancho - 8, kAltoBanda - 4},
        [](const Fila& f) {
            const QString t = f.Texto(u"TIPO"_s);
            return t == u"B"_s   ? u"REFERENCIAS BANCARIAS"_s
                   : t == u"C"_s ? u"REFERENCIAS COMERCIALES"_s
                                 : u"OTRAS REFERENCIAS"_s;
        },
        EstiloBanda());
    auto& d = referencias.Detalle(3 * h + 6);
    Celda(d, u"ReferenciaNombre"_s, {0, 0, ancho, h}, u"Nombre o razón social"_s, u"NOMBRE"_s);
    Celda(d, u"ReferenciaDomicilio"_s, {0, h, ancho * 0.5, h}, u"Domicilio"_s, u"DOMICILIO"_s);
    Celda(d, u"ReferenciaLocalidad"_s, {ancho * 0.5, h, ancho * 0.3, h}, u"Localidad"_s, u"LOCALIDAD"_s);
    Celda(d, u"ReferenciaCP"_s, {ancho * 0.8, h, ancho * 0.2, h}, u"Código postal"_s, u"CODPOSTAL"_s);
    Celda(d, u"ReferenciaProvincia"_s, {0, 2 * h, ancho * 0.3, h}, u"Provincia"_s, u"PROVINCIA"_s);
    Celda(d, u"ReferenciaTelefono"_s, {ancho * 0.3, 2 * h, ancho * 0.25, h}, u"Teléfono"_s, u"TELEFONO"_s);
    Celda(d, u"ReferenciaCorreo"_s, {ancho * 0.55, 2 * h, ancho * 0.45, h}, u"Correo electrónico"_s,
          u"EMAIL"_s);
    NotaSinFilas(referencias.PieInforme(0), u"SinReferencias"_s, {3, 2, ancho - 6, 0},
                 u"La empresa no declara referencias."_s);

    // The signature.
    auto& firma = Detalle(100);
    firma.Texto(u"LugarYFecha"_s, {0, 12, ancho * 0.6, 12},
                u"Lugar y fecha: .................................................................."_s,
                EstiloValor());
    Firma(firma, u"FirmaRepresentante"_s, ancho * 0.05, 80, ancho * 0.4, u"Firma del representante"_s);
    Firma(firma, u"AclaracionRepresentante"_s, ancho * 0.55, 80, ancho * 0.4, u"Aclaración y carácter"_s);
}

void CRForm3::PageHeaderSection1_Format()
{
    EscribirEncabezadoAutoridad();
}
