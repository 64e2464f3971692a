/*
 * Builds the request form in its constructor as eight stacked detail sections, with one company
 * query filling the main cells and nested reports supplying the specialities, addresses and
 * phones. When the form prints, the first section's handler loads the company's addresses into
 * domicilios_. The later handlers and the note formula only read that member to decide which
 * address parts appear. The first section must therefore be formatted before the address sections,
 * which the order of the Detalle calls ensures.
 */
#include "reports/designs/CRForm1.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// Adjacent literals are joined before the _s suffix applies, so this is a single QString; each
// piece needs its own trailing space or two words would run together.
const QString kDeclaracion =
    u"El que suscribe, en el carácter indicado, solicita la inscripción o actualización de la empresa en el "
    "Registro de Contratistas de Obras Públicas en las especialidades detalladas, y declara bajo juramento "
    "que los datos consignados en este formulario y en los que lo acompañan son veraces y completos."_s;

QString persona(const Fila& f)
{
    // Only an exact "S" gives JURÍDICA; any other text, the empty one included, prints as FÍSICA.
    return f.Texto(u"SOCIEDAD"_s) == u"S"_s ? u"JURÍDICA"_s : u"FÍSICA"_s;
}

QString apellidoYNombre(const Fila& f)
{
    // Trimming makes a name of blanks count as missing. With one part missing the plain
    // concatenation returns the other without a comma, and with both missing it returns empty
    // text.
    const QString apellido = f.Texto(u"APELLIDO"_s).trimmed();
    const QString nombre = f.Texto(u"NOMBRE"_s).trimmed();
    if (apellido.isEmpty() || nombre.isEmpty())
        return apellido + nombre;
    return apellido + u", "_s + nombre;
}

// An address section: its band, the address subreport and the phones subreport below it, never split.
Informe& seccionDomicilio(Seccion& s, const QString& titulo, const QString& subinforme,
                          const QString& telefonos, const QString& tipo, double ancho)
{
    s.mantenerEntera = true;
    Banda(s, subinforme + u"Banda"_s, 0, ancho, titulo);
    // Past the cut between the address and its phones.
    SinCorte(s, subinforme + u"Unir"_s, 0, kAltoBanda + 5 + kAltoCelda + 2);
    // The address ends at kAltoBanda + 4 + kAltoCelda and the phones start one unit lower. The
    // address subreport is returned with its query set but without detail sections, which the
    // caller has to add.
    Informe& sub = s.Subinforme(subinforme, {0, kAltoBanda + 4, ancho, kAltoCelda});
    DomiciliosEmpresa::ConsultaDomicilio(sub, tipo);
    DomiciliosEmpresa::SubinformeTelefonos(s, telefonos, kAltoBanda + 5 + kAltoCelda, ancho, tipo);
    return sub;
}

} // namespace

// The query's LEFT JOIN keeps a company that has no presentation, with the procedure and person
// columns null. The lowest ROWID picks one presentation when there are several, and a null
// TIPOTRAMITE is passed over too, since <> is not true for null. LIMIT 1 in the name lookups
// prevents an error of choice between repeated PRESENTADORES rows: one value comes back.
CRForm1::CRForm1() : Formulario(u"CRForm1"_s, TipoMarco::Completo)
{
    numero = 1;
    // The order gives the positions listed in the header, 1 Empresa and 2 FECHAPRES; swapping them
    // would break a caller that fills parameters by position.
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
    Recibe(Dato::Empresa);
    Recibe(Dato::Fecha);
    // The company, and its presentation row (not a tender's) with the person who files it.
    Consulta(u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT, E.SOCIEDAD, E.CODIGOQERN, D.TIPOTRAMITE, D.TIPOACT, "
             "D.TIPODOC, D.NUMERODOC, D.CARACTER, "
             "(SELECT P.APELLIDO FROM PRESENTADORES P WHERE P.TIPODOC = D.TIPODOC AND "
             "P.NUMERODOC = D.NUMERODOC LIMIT 1) AS APELLIDO, "
             "(SELECT P.NOMBRE FROM PRESENTADORES P WHERE P.TIPODOC = D.TIPODOC AND "
             "P.NUMERODOC = D.NUMERODOC LIMIT 1) AS NOMBRE "
             "FROM EMPRESAIND E LEFT JOIN DATOSEMP D ON D.ROWID = (SELECT ROWID FROM DATOSEMP "
             "WHERE EMPRESA = E.CODIGO AND TIPOTRAMITE <> 'L' ORDER BY ROWID LIMIT 1) "
             "WHERE E.CODIGO = :Empresa"_s);
    const double ancho = AnchoUtil();

    auto& cabecera = EncabezadoInforme(70);
    // Held in variables so that the first page's heading and the continuation heading carry the
    // same number and title.
    const QString numeroFormulario = u"FORMULARIO Nº 1"_s;
    const QString titulo = u"Solicitud de Inscripción / Actualización"_s;
    CabeceraFormulario(cabecera, numeroFormulario, titulo);
    CabeceraContinuacion(numeroFormulario, titulo);
    FechaPresentacion(cabecera, *this, {0, 21, 260, 12});

    // DetailSection1: the company.
    auto& empresa = Detalle(74);
    Banda(empresa, u"BandaEmpresa"_s, 0, ancho, u"DATOS DE LA EMPRESA"_s);
    // Top of the first row of cells, four units under the band; the section of the person who
    // files uses it too.
    const double y1 = kAltoBanda + 4;
    Celda(empresa, u"RazonSocial"_s, {0, y1, ancho * 0.6, kAltoCelda}, u"Razón Social"_s, u"RAZONSOCIAL"_s,
          true);
    Celda(empresa, u"Cuit"_s, {ancho * 0.6, y1, ancho * 0.2, kAltoCelda}, u"C.U.I.T."_s,
          [](const Fila& f) { return Cuit(f.Valor(u"CUIT"_s)); });
    Celda(empresa, u"CodigoQern"_s, {ancho * 0.8, y1, ancho * 0.2, kAltoCelda}, u"Código en el Registro"_s,
          u"CODIGOQERN"_s);
    Celda(empresa, u"Persona"_s, {0, y1 + kAltoCelda, ancho * 0.3, kAltoCelda}, u"Persona"_s, persona);
    empresa.AlFormatear(this, &CRForm1::DetailSection1_Format);

    // DetailSection2: the kind of procedure.
    auto& tramite = Detalle(44);
    Banda(tramite, u"BandaTramite"_s, 0, ancho, u"TIPO DE TRÁMITE"_s);
    const double yt = kAltoBanda + 9;
    // A reprint ticks the kind of the presentation made.
    const auto tipoTramite = [this](const Fila& f) { return TramiteAImprimir(f, u"TIPOTRAMITE"_s); };
    const auto tipoAct = [this](const Fila& f) { return TramiteAImprimir(f, u"TIPOACT"_s); };
    // At most one of the three boxes is ticked: "I" ticks this one, "A" ticks one of the next two,
    // and any other kind leaves all three empty.
    Casilla(tramite, u"Inscripcion"_s, {12, yt}, u"Inscripción"_s,
            [tipoTramite](const Fila& f) { return tipoTramite(f) == u"I"_s; });
    // TIPOACT splits kind "A": "E" is extraordinary and everything else, empty included, is
    // ordinary. The helper lambdas are captured by copy because they are locals of the
    // constructor, while the boxes are evaluated later.
    Casilla(
        tramite, u"ActualizacionOrdinaria"_s, {ancho * 0.33, yt}, u"Actualización ordinaria"_s,
        [tipoTramite, tipoAct](const Fila& f) { return tipoTramite(f) == u"A"_s && tipoAct(f) != u"E"_s; });
    Casilla(
        tramite, u"ActualizacionExtraordinaria"_s, {ancho * 0.66, yt}, u"Actualización extraordinaria"_s,
        [tipoTramite, tipoAct](const Fila& f) { return tipoTramite(f) == u"A"_s && tipoAct(f) == u"E"_s; });

    // DetailSection3: the person who files.
    auto& presentante = Detalle(50);
    Banda(presentante, u"BandaPresentante"_s, 0, ancho, u"PERSONA QUE REALIZA EL TRÁMITE"_s);
    // The four widths, 0.45, 0.1, 0.17 and 0.28, add up to the full width, so changing one means
    // moving the cells to its right.
    Celda(presentante, u"Presentante"_s, {0, y1, ancho * 0.45, kAltoCelda}, u"Apellido y nombre"_s,
          apellidoYNombre, true);
    Celda(presentante, u"PresentanteTipoDoc"_s, {ancho * 0.45, y1, ancho * 0.1, kAltoCelda}, u"Tipo doc."_s,
          u"TIPODOC"_s);
    Celda(presentante, u"PresentanteNroDoc"_s, {ancho * 0.55, y1, ancho * 0.17, kAltoCelda}, u"Nº doc."_s,
          u"NUMERODOC"_s);
    Celda(presentante, u"PresentanteCaracter"_s, {ancho * 0.72, y1, ancho * 0.28, kAltoCelda},
          u"Carácter en la empresa"_s, u"CARACTER"_s);

    // DetailSection4: the specialities applied for.
    auto& especialidades = Detalle(kAltoBanda + 10);
    Banda(especialidades, u"BandaEspecialidades"_s, 0, ancho,
          u"ESPECIALIDADES EN LAS QUE SOLICITA INSCRIPCIÓN O ACTUALIZACIÓN"_s);
    // The 28 units are the title row of 14 plus one row of 14, so the band is not left at the foot
    // of a page without its first speciality.
    SinCorte(especialidades, u"UnirEspecialidades"_s, 0, kAltoBanda + 4 + 28);
    Informe& espec = especialidades.Subinforme(u"Especialidades"_s, {0, kAltoBanda + 4, ancho, 1});
    espec.Consulta(u"SELECT E.ID, E.SIGLAS, E.NOMBRE FROM ESPECEMPRESA EE INNER JOIN ESPECIALIDAD E "
                   "ON E.ID = EE.ESPECIALIDAD WHERE EE.EMPRESA = :Empresa ORDER BY E.ID"_s);
    // Title and rows share this list, which keeps them aligned; 40 + 70 + (ancho - 110) fills the
    // width exactly.
    const QList<Columna> columnas{{u"EspecialidadNumero"_s, u"Nº"_s, 40, u"ID"_s, {}, Alineacion::Centro},
                                  {u"EspecialidadSiglas"_s, u"Siglas"_s, 70, u"SIGLAS"_s},
                                  {u"EspecialidadNombre"_s, u"Especialidad"_s, ancho - 110, u"NOMBRE"_s}};
    TituloTabla(espec.EncabezadoInforme(14), 0, 0, 14, columnas);
    FilaTabla(espec.Detalle(14), u"Especialidad"_s, 0, 0, 14, columnas);
    NotaSinFilas(espec.PieInforme(0), u"SinEspecialidades"_s, {3, 2, ancho - 6, 0},
                 u"No se solicitan especialidades."_s);

    // DetailSection5: the legal address, with or without the note that it is the only one.
    auto& legal = Detalle(kAltoBanda + 5 + kAltoCelda + 6);
    Informe& dirLegal = seccionDomicilio(legal, u"DOMICILIO LEGAL"_s, u"DirLegal"_s, u"TelLegal"_s,
                                         QString::fromUtf16(DomiciliosEmpresa::kLegal), ancho);
    // First of two alternative sections with the same cells. Their handlers test LegalUnico with
    // opposite signs, so one of them shows and the other hides. The handlers find them by numbered
    // name, so these two Detalle calls must keep their order.
    auto& unico = dirLegal.Detalle(kAltoCelda);
    DomiciliosEmpresa::CeldasDomicilio(unico, u"DirLegalUnico"_s, 0, ancho);
    unico.AlFormatear(this, &CRForm1::DirLegal_DetailSection1_Format);
    // Below the phones, the note that the legal address is the only one (no room otherwise).
    legal
        .Formula(
            u"DirLegalNotaUnico"_s, {3, kAltoBanda + 5 + kAltoCelda + 3, ancho - 6, 0},
            [this](const Fila&) {
                return DomiciliosEmpresa::LegalUnico(domicilios_)
                           ? u"Único domicilio declarado: la empresa no declara domicilio real ni domicilio "
                             "en la provincia."_s
                           : QString();
            },
            EstiloValor().Puntos(8).Cursiva())
        .Crece();
    auto& conOtros = dirLegal.Detalle(kAltoCelda);
    DomiciliosEmpresa::CeldasDomicilio(conOtros, u"DirLegal"_s, 0, ancho);
    conOtros.AlFormatear(this, &CRForm1::DirLegal_DetailSection2_Format);

    // DetailSection6: the address in the province; DetailSection7: the real address.
    auto& provincia = Detalle(kAltoBanda + 5 + kAltoCelda + 6);
    Informe& dirVld = seccionDomicilio(provincia, u"DOMICILIO EN LA PROVINCIA"_s, u"DirVLD"_s, u"TelVLD"_s,
                                       QString::fromUtf16(DomiciliosEmpresa::kProvincia), ancho);
    DomiciliosEmpresa::CeldasDomicilio(dirVld.Detalle(kAltoCelda), u"DirVLD"_s, 0, ancho);
    provincia.AlFormatear(this, &CRForm1::DetailSection6_Format);
    auto& real = Detalle(kAltoBanda + 5 + kAltoCelda + 6);
    Informe& dirReal = seccionDomicilio(real, u"DOMICILIO REAL"_s, u"DirReal"_s, u"TelReal"_s,
                                        QString::fromUtf16(DomiciliosEmpresa::kReal), ancho);
    DomiciliosEmpresa::CeldasDomicilio(dirReal.Detalle(kAltoCelda), u"DirReal"_s, 0, ancho);
    real.AlFormatear(this, &CRForm1::DetailSection7_Format);

    // DetailSection8: the declaration and the signature.
    auto& firma = Detalle(150);
    firma.Texto(u"Declaracion"_s, {0, 10, ancho, 36}, kDeclaracion, EstiloNota()).Crece();
    BloqueFirma(firma, 60, ancho, u"Presentante"_s, u"Firma del presentante"_s);
}

void CRForm1::DetailSection1_Format()
{
    // Changes nothing on the page itself; it refreshes the addresses for the company being
    // printed. A parameter that does not convert to a number is read as company 0.
    domicilios_ = DomiciliosEmpresa::Leer(conexion(), ValorParametro(u"Empresa"_s).toLongLong());
}

void CRForm1::DetailSection6_Format()
{
    // Hidden when it repeats another address; otherwise left as laid out.
    if (!DomiciliosEmpresa::MostrarProvincia(domicilios_))
        SeccionPorNombre(u"DetailSection6"_s).Ocultar();
}

void CRForm1::DetailSection7_Format()
{
    // Set in both directions each time from the addresses already loaded, since Ocultar receives
    // the negated answer.
    SeccionPorNombre(u"DetailSection7"_s).Ocultar(!DomiciliosEmpresa::MostrarReal(domicilios_));
}

void CRForm1::DirLegal_DetailSection1_Format()
{
    // The section belongs to the nested report, so it is looked up there and not among the form's
    // own sections.
    AbrirSubinforme(u"DirLegal"_s)
        .SeccionPorNombre(u"DirLegal_DetailSection1"_s)
        .Ocultar(!DomiciliosEmpresa::LegalUnico(domicilios_));
}

void CRForm1::DirLegal_DetailSection2_Format()
{
    // Exact opposite of the handler above; changing the condition in only one of them would print
    // the legal address twice or not at all.
    AbrirSubinforme(u"DirLegal"_s)
        .SeccionPorNombre(u"DirLegal_DetailSection2"_s)
        .Ocultar(DomiciliosEmpresa::LegalUnico(domicilios_));
}

// The list repeats the names given to the subreports in the constructor, so a renamed or added
// subreport has to be changed here as well.
REGISTRAR_DISENO(CRForm1, u"CRForm1"_s,
                 {u"1"_s,
                  u"Solicitud..."_s,
                  {u"DirReal"_s, u"DirLegal"_s, u"DirVLD"_s, u"Especialidades"_s, u"TelReal"_s, u"TelLegal"_s,
                   u"TelVLD"_s}});
