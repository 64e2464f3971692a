/*
 * Prints a cover for each work and speciality of one company's technical works. The main query
 * yields one row per cover, and three detail sections lay it out on a new page. The last section
 * holds the subreport ObrasTecnica, tied to the row's work id, which lists the extensions grouped
 * by kind. Numbering relies on fila_, shared by two handlers: the header of a kind sets it to 1,
 * and each formatted row uses it and moves it on.
 */
#include "reports/designs/CRCaratulasObrasTecnica.h"

#include "common/base/RangosColumnas.h"
#include "reports/designs/Catalogo.h"
#include "reports/designs/CifrasFormulario.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

using CifrasFormulario::Cifra;

// Column, wording, way of naming the work and permitted range of the two figures of an extension.
// The ranges come from the shared definitions and are not repeated here.
const Cifra kPlazoAmpliacion{u"PLAZOAMPL"_s, u"el plazo de una ampliación"_s, CifrasFormulario::Obra,
                             RangosColumnas::kPlazoAmpliacion.rango};
const Cifra kMontoAmpliacion{u"MONTOAMPL"_s, u"el monto de una ampliación"_s, CifrasFormulario::Obra,
                             RangosColumnas::kMontoAmpliacion.rango};

QString TituloAmpliaciones(const Fila& f)
{
    // The subreport's left join gives a work without extensions one row with a null id, so the
    // group still has a header and its title becomes this notice.
    if (f.Valor(u"IDAMPL"_s).isNull())
        return u"La obra no registra ampliaciones."_s;
    const QString tipo = f.Texto(u"TIPOAMPL"_s);
    // Kinds P and M have titles of their own; whatever else the column holds falls into the title
    // for both term and amount.
    return tipo == u"P"_s   ? u"Ampliaciones de plazo"_s
           : tipo == u"M"_s ? u"Ampliaciones de monto"_s
                            : u"Ampliaciones de plazo y monto"_s;
}

// What an extension adds: its date, the term in months and the amount.
QString Ampliacion(const Fila& f)
{
    // The empty text matters beyond this line: Subreport1_DetailSection2_Format takes it as the
    // sign to hide the row's number.
    if (f.Valor(u"IDAMPL"_s).isNull())
        return {};
    QStringList partes;
    if (!f.Valor(u"FECHAAMPL"_s).isNull())
        partes.append(Fecha(f.Valor(u"FECHAAMPL"_s)));
    // The test is for the presence of a value, not for its being above zero. The singular is
    // decided on the formatted text: "1" gives "1 mes" and "2" gives "2 meses".
    if (const std::optional<Decimal> plazo = CifrasFormulario::Leer(f, kPlazoAmpliacion)) {
        const QString meses = Formato::Numero(*plazo, 0);
        partes.append(meses + (meses == u"1"_s ? u" mes"_s : u" meses"_s));
    }
    if (const std::optional<Decimal> monto = CifrasFormulario::Leer(f, kMontoAmpliacion))
        partes.append(u"$ "_s + Formato::Numero(*monto, 2));
    // Only the parts present are joined: a date and a term of 6 without an amount give the date, "
    // - " and "6 meses".
    return partes.join(u" - "_s);
}

} // namespace

CRCaratulasObrasTecnica::CRCaratulasObrasTecnica()
    : Formulario(u"CRCaratulasObrasTecnica"_s, TipoMarco::Ninguno)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    // The inner joins keep the works listed in OBRATECNICA that are linked to this company.
    // Specialities come through a left join, so a work with two of them yields two rows, hence two
    // covers, and a work with none yields one cover with that cell blank.
    Consulta(u"SELECT O.ID, O.DESIGNACION, E.NOMBRE AS ESPECIALIDAD, EI.RAZONSOCIAL, C.NOMBRE AS COMITENTE, "
             "O.UBICACION, L.NOMBRE AS LOCALIDAD, P.NOMBRE AS PROVINCIA, O.FECHACONTRATO, O.FECHAINICIO, "
             "O.FECHAFINALIZACION, O.MONTOCONTRACTUALORIGN, O.PLAZOSCONTRATO FROM OBRATECNICA OT "
             "INNER JOIN OBRAEMP OE ON OE.IDOBRA = OT.IDOBRA INNER JOIN OBRA O ON O.ID = OT.IDOBRA "
             "LEFT JOIN EMPRESAIND EI ON EI.CODIGO = OE.EMPRESA "
             "LEFT JOIN ESPECOBRA EO ON EO.OBRA = O.ID LEFT JOIN ESPECIALIDAD E ON E.ID = EO.ESPECIALIDAD "
             "LEFT JOIN COMITENTE C ON C.ID = O.CONTRATANTE "
             "LEFT JOIN LOCALIDAD L ON L.PROVINCIA = O.PROVINCIA AND L.CODIGOLOC = O.LOCALIDAD "
             "LEFT JOIN PROVINCIA P ON P.CODIGOPROV = O.PROVINCIA "
             "WHERE OE.EMPRESA = :Empresa ORDER BY E.NOMBRE, O.ID"_s);
    const double ancho = AnchoUtil();
    const double h = kAltoCelda;

    // A cover per work and speciality, each on a page of its own; the designation in a section of its own,
    // which grows with a long name.
    auto& caratula = Detalle(66 + 2 * h);
    // Only this first section asks for a new page; the designation and the data follow it on the
    // same cover.
    caratula.nuevaPaginaAntes = true;
    EncabezadoFormulario(caratula, 0, ancho, {}, u"Carátula de obra"_s);
    caratula.Texto(u"Destino"_s, {0, 42, ancho, 14},
                   u"Antecedente para la determinación de la capacidad técnica"_s, EstiloNota().Centrado());
    FilaCeldas(caratula, 0, 66, ancho, h,
               {{u"CaratulaEmpresa"_s, u"Empresa"_s, 1.0, u"RAZONSOCIAL"_s, {}, true}});
    FilaCeldas(caratula, 0, 66 + h, ancho, h,
               {{u"CaratulaEspecialidad"_s, u"Especialidad"_s, 1.0, u"ESPECIALIDAD"_s}});
    FilaCeldas(Detalle(h), 0, 0, ancho, h,
               {{u"CaratulaDesignacion"_s, u"Designación de la obra"_s, 1.0, u"DESIGNACION"_s, {}, true}});
    // The height adds up what is placed below: two rows of cells, the band at 2 * h + 10 and the
    // subreport at 2 * h + 12 + kAltoBanda, which starts 1 high.
    auto& datos = Detalle(2 * h + 12 + kAltoBanda + 4);
    FilaCeldas(datos, 0, 0, ancho, h,
               {{u"CaratulaComitente"_s, u"Comitente"_s, 0.4, u"COMITENTE"_s},
                {u"CaratulaUbicacion"_s, u"Ubicación"_s, 0.6, {}, [](const Fila& f) {
                     // Blank parts are skipped before joining, so a missing locality leaves no
                     // double comma.
                     QStringList partes;
                     for (const QString& c : {u"UBICACION"_s, u"LOCALIDAD"_s, u"PROVINCIA"_s}) {
                         if (!f.Texto(c).trimmed().isEmpty())
                             partes.append(f.Texto(c).trimmed());
                     }
                     return partes.join(u", "_s);
                 }}});
    // The five shares add up to 1: three of 0.2, then 0.15 and 0.25. Changing one means making up
    // for it in another.
    FilaCeldas(datos, 0, h, ancho, h,
               {{u"CaratulaContrato"_s,
                 u"Fecha de contrato"_s,
                 0.2,
                 {},
                 [](const Fila& f) { return Fecha(f.Valor(u"FECHACONTRATO"_s)); }},
                {u"CaratulaInicio"_s,
                 u"Fecha de inicio"_s,
                 0.2,
                 {},
                 [](const Fila& f) { return Fecha(f.Valor(u"FECHAINICIO"_s)); }},
                {u"CaratulaFin"_s,
                 u"Fecha de finalización"_s,
                 0.2,
                 {},
                 [](const Fila& f) { return Fecha(f.Valor(u"FECHAFINALIZACION"_s)); }},
                {u"CaratulaPlazo"_s,
                 u"Plazo (meses)"_s,
                 0.15,
                 {},
                 CifrasFormulario::ConDecimales(CifrasFormulario::PlazoObra(), 0)},
                {u"CaratulaMonto"_s,
                 u"Monto contractual ($)"_s,
                 0.25,
                 {},
                 CifrasFormulario::ConDecimales(CifrasFormulario::MontoObra(), 2)}});
    Banda(datos, u"BandaAmpliaciones"_s, 2 * h + 10, ancho, u"AMPLIACIONES DE LA OBRA"_s);

    // The extensions of the work, numbered within each kind.
    Informe& obras = datos.Subinforme(u"ObrasTecnica"_s, {0, 2 * h + 12 + kAltoBanda, ancho, 1});
    // The id is linked through a function and not set once, because it changes with the cover
    // being printed.
    obras.Parametro(u"IDObra"_s, TipoParametro::Texto).Vincular([this] { return Valor(u"ID"_s); });
    // Ordering by kind first keeps the rows of one kind together, as the group on TIPOAMPL needs;
    // otherwise a kind could open several groups and restart its numbers. Within a kind the
    // numbers follow IDAMPL.
    obras.Consulta(u"SELECT O.ID, O.DESIGNACION, A.IDAMPL, A.TIPOAMPL, A.FECHAAMPL, A.PLAZOAMPL, A.MONTOAMPL "
                   u"FROM OBRA O "
                   "LEFT JOIN AMPLIACION A ON A.OBRA = O.ID WHERE O.ID = :IDObra "
                   "ORDER BY A.TIPOAMPL, A.IDAMPL"_s);
    obras.AgregarGrupo(u"ID"_s, 0, 0);
    auto& tipo = obras.AgregarGrupo(u"TIPOAMPL"_s, 18, 4);
    tipo.encabezado->Formula(u"TipoAmpliacion"_s, {4, 4, ancho - 8, 12}, TituloAmpliaciones,
                             EstiloValor().Negrita());
    tipo.encabezado->AlFormatear(this, &CRCaratulasObrasTecnica::Subreport1_GroupHeaderSection2_Format);
    // An empty section of no height comes first, so the printed row is the second detail section,
    // the one its handler is named after.
    obras.Detalle(0);
    auto& fila = obras.Detalle(14);
    fila.Texto(u"RotuloNumero"_s, {16, 1, 20, 12}, u"Nº"_s, EstiloValor());
    // Created without text; the handler writes the number as the row is formatted.
    fila.Texto(u"Numero"_s, {36, 1, 24, 12}, {}, EstiloValor().ADerecha());
    fila.Texto(u"Separador"_s, {62, 1, 10, 12}, u"-"_s, EstiloValor().Centrado());
    fila.Formula(u"Ampliacion"_s, {76, 1, ancho - 80, 12}, Ampliacion, EstiloValor()).Crece();
    fila.AlFormatear(this, &CRCaratulasObrasTecnica::Subreport1_DetailSection2_Format);
}

void CRCaratulasObrasTecnica::Subreport1_GroupHeaderSection2_Format()
{
    // Runs for the header of each kind, before its rows: two extensions of term and one of amount
    // are numbered 1, 2 and 1.
    fila_ = 1;
}

void CRCaratulasObrasTecnica::Subreport1_DetailSection2_Format()
{
    Informe& obras = AbrirSubinforme(u"ObrasTecnica"_s);
    const bool vacia = obras.Campo(u"Ampliacion"_s).Texto().isEmpty();
    // Called for rows with data too, passing false, so that the three texts show again after a row
    // that hid them.
    for (const QString& nombre : {u"Numero"_s, u"RotuloNumero"_s, u"Separador"_s})
        obras.Texto(nombre).Ocultar(vacia);
    // The number is written and advanced even when hidden: if the second of three rows is empty,
    // the printed numbers are 1 and 3.
    obras.Texto(u"Numero"_s).EstablecerTexto(QString::number(fila_));
    ++fila_;
}

REGISTRAR_DISENO(CRCaratulasObrasTecnica, u"CRCaratulasObrasTecnica"_s);
