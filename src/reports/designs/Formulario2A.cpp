/*
 * Lays out a company's registration form in a constructor and fills the few things that vary while
 * it prints. The constructor runs one query for the company and adds the sections from top to
 * bottom, placing lists such as taxes, addresses and e-mails in subreports with queries of their
 * own. A flag chooses between the legal person's layout and the natural person's, and it also
 * decides the section names and the form that follows. The small functions at the top build rows
 * and texts used by those sections. The two methods at the end work on controls by name, so they
 * depend on the names given in the constructor.
 */
#include "reports/designs/Formulario2A.h"

#include "common/base/MesCierre.h"
#include "reports/designs/CuentaBancariaEmpresa.h"
#include "reports/designs/DomiciliosEmpresa.h"
#include "reports/designs/PiezasFormulario.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// The month's name; a stored text that is no month stops the form with its message.
QString mesDeCierre(const Fila& f)
{
    // The company's name goes along with the stored value so that a message about a bad month can
    // say which company it belongs to.
    const std::optional<int> mes =
        MesCierre::Guardado(f.Valor(u"CIERREEJER"_s), u"la empresa "_s + f.Texto(u"RAZONSOCIAL"_s));
    // No closing month recorded leaves the cell blank instead of stopping the form.
    if (!mes)
        return {};
    // Qt gives Spanish month names in lower case, so month 12 comes back as "diciembre" and prints
    // as "Diciembre". The emptiness check must stay before the access to the first character,
    // which an empty string doesn't have.
    QString nombre = QLocale(QLocale::Spanish, QLocale::Argentina).standaloneMonthName(*mes);
    if (!nombre.isEmpty())
        nombre[0] = nombre[0].toUpper();
    return nombre;
}

// Joins surname and first name with a comma when both are there. If one is blank after trimming,
// the plain concatenation yields the other without a stray comma, and two blanks give an empty
// text.
QString apellidoYNombre(const Fila& f)
{
    const QString apellido = f.Texto(u"APELLIDO"_s).trimmed();
    const QString nombre = f.Texto(u"NOMBRE"_s).trimmed();
    if (apellido.isEmpty() || nombre.isEmpty())
        return apellido + nombre;
    return apellido + u", "_s + nombre;
}

// A ruled list in a subreport: the captions in its report header, a row per record, and a note when it
// lists nothing.
void lista(Informe& sub, const QString& prefijo, const QList<Columna>& columnas, const QString& titulo,
           const QString& sinFilas, double ancho)
{
    // The header is 14 high for the captions alone and 28 with a title, which takes the first 14.
    // Callers add the 14 of one row to these figures when they work out the span they pass to
    // SinCorte, so a change here must be carried over to them.
    auto& cabecera = sub.EncabezadoInforme(titulo.isEmpty() ? 14 : 28);
    double y = 0;
    if (!titulo.isEmpty()) {
        cabecera.Texto(prefijo + u"Lista"_s, {2, 2, ancho - 4, 11}, titulo, EstiloValor().Negrita());
        y = 14;
    }
    TituloTabla(cabecera, 0, y, 14, columnas);
    // The captions and the rows are built from the same column list, so their widths can't drift
    // apart. Each caller makes the widths add up to the full width.
    FilaTabla(sub.Detalle(14), prefijo, 0, 0, 14, columnas);
    NotaSinFilas(sub.PieInforme(0), prefijo + u"SinFilas"_s, {3, 2, ancho - 6, 0}, sinFilas);
}

// A person of a natural-person company (owner or spouse): name and document, CUIL, address.
void persona(Informe& sub, const QString& prefijo, const QString& sinFilas, double ancho)
{
    // Two rows: the first splits the width as 0.45 + 0.12 + 0.20 + 0.23 = 1, the second gives all
    // of it to the address. The prefix keeps the owner's control names apart from the spouse's.
    auto& d = sub.Detalle(2 * kAltoCelda);
    Celda(d, prefijo + u"Nombre"_s, {0, 0, ancho * 0.45, kAltoCelda}, u"Apellido y nombre"_s, apellidoYNombre,
          true);
    Celda(d, prefijo + u"TipoDoc"_s, {ancho * 0.45, 0, ancho * 0.12, kAltoCelda}, u"Tipo doc."_s,
          u"TIPODOC"_s);
    Celda(d, prefijo + u"NroDoc"_s, {ancho * 0.57, 0, ancho * 0.2, kAltoCelda}, u"Nº doc."_s, u"NUMERODOC"_s);
    Celda(d, prefijo + u"Cuil"_s, {ancho * 0.77, 0, ancho * 0.23, kAltoCelda}, u"C.U.I.L."_s,
          [](const Fila& f) { return Cuit(f.Valor(u"CUIL"_s)); });
    Celda(d, prefijo + u"Domicilio"_s, {0, kAltoCelda, ancho, kAltoCelda}, u"Domicilio"_s, u"DOMICILIO"_s,
          true);
    NotaSinFilas(sub.PieInforme(0), prefijo + u"SinFilas"_s, {3, 2, ancho - 6, 0}, sinFilas);
}

} // namespace

// The order in which sections are created here is the order in which they print, whatever number
// their names carry. Moving a block therefore moves it on paper, and for a natural person it also
// changes the automatic numbers of the sections after it.
Formulario2A::Formulario2A(const QString& nombre, bool sociedad) : Formulario(nombre, TipoMarco::Completo)
{
    // The main query and the subreport queries written out in this constructor all filter on
    // :Empresa, so renaming the parameter means changing each of them too.
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
    Sigue({sociedad ? u"CRForm2BSoc"_s : u"CRForm2BUnip"_s});
    // Both joins are left joins: a company with no registry province or no main activity still
    // gets its row, with those columns null. Inner joins would drop the company and leave the form
    // without its data.
    Consulta(
        u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT, E.SOCIEDAD, E.TIPOLOC, E.FECHACONSSOC, E.FECHAVENCSOC, "
        "E.PRORROGAVENCSOC, E.CIERREEJER, E.OBJETOSOCIAL, PR.NOMBRE AS PROVINCIARPC, E.FECHAINSRPCOM, "
        "E.NUMINSRPCOM, E.NUMFOLIORPCOM, E.NUMLIBRORPCOM, E.INGBRUTOS, E.FECHAINSCIB, E.IERIC, "
        "E.FECHAINSCIERIC, E.NROINSCCONSEJO, E.AGENCIAAFIP, E.CODACTPCPALAFIP, "
        "A.DESCRIPCION AS ACTIVIDADPRINCIPAL FROM EMPRESAIND E "
        "LEFT JOIN PROVINCIA PR ON PR.CODIGOPROV = E.REGPUBCOMERCIO "
        "LEFT JOIN ACTIVIDADESAFIP A ON A.CODIGO = E.CODACTPCPALAFIP WHERE E.CODIGO = :Empresa"_s);
    const double ancho = AnchoUtil();
    // Content starts 4 below the band that titles a section. Heights and positions further down
    // are sums built on y1 and h, so a new row must be added to the section's height and to what
    // lies under it.
    const double y1 = kAltoBanda + 4;
    const double h = kAltoCelda;
    // The legal person's sections carry the names its handlers know (the address in the province is
    // DetailSection11, printed after the real one, DetailSection8); the natural person's are numbered in
    // printing order.
    auto seccion = [this, sociedad](double alto, const char16_t* nombreSeccion) -> Seccion& {
        // The name passed in counts for a legal person alone. For a natural person the owner and
        // spouse sections come in between, so the registry, DetailSection2 in one layout, is the
        // fourth detail section in the other.
        return Detalle(alto, sociedad ? QString::fromUtf16(nombreSeccion) : QString());
    };

    auto& cabecera = EncabezadoPagina(98);
    CabeceraFormulario(cabecera, u"FORMULARIO Nº 2 A"_s, u"Datos Sociales y Fiscales de la Empresa"_s);
    CeldasEmpresa(cabecera, 68, ancho);

    // The company's record.
    auto& empresa = seccion(y1 + (sociedad ? 3 * h : h) + 6, u"DetailSection1");
    // The section holds three rows for a legal person and one for a natural person, with 6 left
    // free below in both cases.
    Banda(empresa, u"BandaEmpresa"_s, 0, ancho, u"DATOS DE LA EMPRESA"_s);
    // Exactly "S" prints as a legal person and anything else, an empty value included, as a
    // natural one. This word comes from the record while the layout comes from the constructor's
    // flag, so the caller has to choose the design that matches the company.
    Celda(empresa, u"Persona"_s, {0, y1, ancho * 0.25, h}, u"Persona"_s,
          [](const Fila& f) { return f.Texto(u"SOCIEDAD"_s) == u"S"_s ? u"JURÍDICA"_s : u"FÍSICA"_s; });
    // The text is fixed here; MarcarEmpresaProvincia decides for each company whether it shows.
    CeldaTexto(empresa, u"EmpresaProvincia"_s, {ancho * 0.25, y1, ancho * 0.45, h}, u"Radicación"_s,
               u"EMPRESA VALDORINA"_s)
        .EstablecerEstilo(EstiloValor().Negrita());
    empresa.Campo(u"TipoLocalidad"_s, {0, y1, 1, 1}, u"TIPOLOC"_s).Ocultar(); // read by the handler
    Celda(empresa, u"CierreEjercicio"_s, {ancho * 0.7, y1, ancho * 0.3, h},
          u"Cierre del ejercicio comercial"_s, mesDeCierre);
    if (sociedad) {
        Celda(empresa, u"FechaConstitucion"_s, {0, y1 + h, ancho * 0.34, h}, u"Fecha de constitución"_s,
              [](const Fila& f) { return Fecha(f.Valor(u"FECHACONSSOC"_s)); });
        Celda(empresa, u"FechaVencimiento"_s, {ancho * 0.34, y1 + h, ancho * 0.33, h},
              u"Fecha de vencimiento de la sociedad"_s,
              [](const Fila& f) { return Fecha(f.Valor(u"FECHAVENCSOC"_s)); });
        Celda(empresa, u"Prorroga"_s, {ancho * 0.67, y1 + h, ancho * 0.33, h}, u"Prórroga (años)"_s,
              u"PRORROGAVENCSOC"_s);
        Celda(empresa, u"ObjetoSocial"_s, {0, y1 + 2 * h, ancho, h},
              u"Objeto social (parte que le permite ejecutar obras)"_s, u"OBJETOSOCIAL"_s, true);
    } else {
        // The empty name is a null pointer, which seccion doesn't read in this branch because it
        // runs for natural persons alone.
        auto& dueno = seccion(y1 + 2 * h + 6, {});
        Banda(dueno, u"BandaDueno"_s, 0, ancho, u"DATOS DEL TITULAR"_s);
        SinCorte(dueno, u"UnirDueno"_s, 0, y1 + 2 * h);
        Informe& titular = dueno.Subinforme(u"Dueño"_s, {0, y1, ancho, 2 * h});
        persona(titular, u"Dueno"_s, u"No se registran los datos del titular."_s, ancho);
        // The owner is found through the quoted pair of document columns. With an inner join, a
        // document that matches no person gives no row, and the note about missing owner data
        // stands in for it.
        titular.Consulta(u"SELECT P.APELLIDO, P.NOMBRE, P.TIPODOC, P.NUMERODOC, P.CUIL, P.DOMICILIO "
                         "FROM EMPUNIPERSONAL U INNER JOIN PERSONA P ON P.TIPODOC = U.\"TIPODOCDUEÑO\" "
                         "AND P.NUMERODOC = U.\"NUMERODOCDUEÑO\" WHERE U.EMPRESA = :Empresa"_s);
        auto& conyuge = seccion(y1 + 6, {});
        Banda(conyuge, u"BandaConyuge"_s, 0, ancho, u"DATOS DEL CÓNYUGE"_s);
        SinCorte(conyuge, u"UnirConyuge"_s, 0, y1 + 14);
        Informe& esposo = conyuge.Subinforme(u"Conyuge"_s, {0, y1, ancho, 1});
        persona(esposo, u"Conyuge"_s, u"El titular no declara cónyuge."_s, ancho);
        // The plain document columns hold the spouse, and the row counts only when CASADO is 'S'.
        // A document left over from an owner no longer marked as married is therefore not printed.
        esposo.Consulta(u"SELECT P.APELLIDO, P.NOMBRE, P.TIPODOC, P.NUMERODOC, P.CUIL, P.DOMICILIO "
                        "FROM EMPUNIPERSONAL U INNER JOIN PERSONA P ON P.TIPODOC = U.TIPODOC "
                        "AND P.NUMERODOC = U.NUMERODOC WHERE U.EMPRESA = :Empresa AND U.CASADO = 'S'"_s);
    }

    // The public commerce registry and the changes registered since.
    auto& registro = seccion(y1 + h + 6, u"DetailSection2");
    Banda(registro, u"BandaRegistro"_s, 0, ancho, u"INSCRIPCIÓN EN EL REGISTRO PÚBLICO DE COMERCIO"_s);
    Celda(registro, u"RegistroProvincia"_s, {0, y1, ancho * 0.28, h}, u"Provincia"_s, u"PROVINCIARPC"_s);
    Celda(registro, u"RegistroFecha"_s, {ancho * 0.28, y1, ancho * 0.18, h}, u"Fecha de inscripción"_s,
          [](const Fila& f) { return Fecha(f.Valor(u"FECHAINSRPCOM"_s)); });
    Celda(registro, u"RegistroNumero"_s, {ancho * 0.46, y1, ancho * 0.18, h}, u"Número"_s, u"NUMINSRPCOM"_s);
    Celda(registro, u"RegistroFolio"_s, {ancho * 0.64, y1, ancho * 0.18, h}, u"Folio"_s, u"NUMFOLIORPCOM"_s);
    Celda(registro, u"RegistroLibro"_s, {ancho * 0.82, y1, ancho * 0.18, h}, u"Libro"_s, u"NUMLIBRORPCOM"_s);
    // The section is 7 high and its subreport 1, so the list's real height comes from growth when
    // it prints. The other list subreports are declared the same way.
    auto& modificaciones = seccion(7, u"DetailSection3");
    // The 42 covers the list's title, its captions and one row, 14 each.
    SinCorte(modificaciones, u"UnirModificaciones"_s, 0, 42);
    Informe& modif = modificaciones.Subinforme(u"ModifRegistro"_s, {0, 0, ancho, 1});
    // Changes registered on the same date fall back on ROWID, which keeps their order steady from
    // one printing to the next.
    modif.Consulta(u"SELECT M.FECHAINSRPCOM, M.MOTIVO, M.NUMINSRPCOM, M.NUMFOLIORPCOM, M.NUMLIBRORPCOM, "
                   "P.NOMBRE AS PROVINCIA FROM MODIFREGPUBCOM M LEFT JOIN PROVINCIA P "
                   "ON P.CODIGOPROV = M.REGPUBCOMERCIO WHERE M.EMPRESA = :Empresa "
                   "ORDER BY M.FECHAINSRPCOM, M.ROWID"_s);
    // The reason column takes what the five fixed columns of 62 leave, so the six add up to the
    // full width.
    lista(modif, u"Modificacion"_s,
          {{u"ModificacionFecha"_s,
            u"Fecha"_s,
            62,
            {},
            [](const Fila& f) { return Fecha(f.Valor(u"FECHAINSRPCOM"_s)); },
            Alineacion::Centro},
           {u"ModificacionMotivo"_s, u"Motivo"_s, ancho - 62 - 4 * 62, u"MOTIVO"_s},
           {u"ModificacionProvincia"_s, u"Provincia"_s, 62, u"PROVINCIA"_s},
           {u"ModificacionNumero"_s, u"Número"_s, 62, u"NUMINSRPCOM"_s, {}, Alineacion::Centro},
           {u"ModificacionFolio"_s, u"Folio"_s, 62, u"NUMFOLIORPCOM"_s, {}, Alineacion::Centro},
           {u"ModificacionLibro"_s, u"Libro"_s, 62, u"NUMLIBRORPCOM"_s, {}, Alineacion::Centro}},
          u"Modificaciones inscriptas"_s, u"No registra modificaciones."_s, ancho);

    // AFIP: registration, taxes and secondary activities.
    auto& afip = seccion(y1 + 2 * h + 13, u"DetailSection4");
    // The span runs down to where the tax list starts, y1 + 2 * h + 6, plus 42 for its title,
    // captions and first row.
    SinCorte(afip, u"UnirAfip"_s, 0, y1 + 2 * h + 6 + 42);
    Banda(afip, u"BandaAfip"_s, 0, ancho, u"INSCRIPCIÓN EN LA AFIP"_s);
    Celda(afip, u"AfipCuit"_s, {0, y1, ancho * 0.25, h}, u"C.U.I.T."_s,
          [](const Fila& f) { return Cuit(f.Valor(u"CUIT"_s)); });
    Celda(afip, u"AfipAgencia"_s, {ancho * 0.25, y1, ancho * 0.75, h}, u"Agencia"_s, u"AGENCIAAFIP"_s);
    // The description comes from a join on the code. A code missing from the activities table
    // prints alone, without the dash, and a company with no code gets an empty cell.
    Celda(afip, u"ActividadPrincipal"_s, {0, y1 + h, ancho, h}, u"Actividad principal"_s, [](const Fila& f) {
        const QString codigo = f.Texto(u"CODACTPCPALAFIP"_s).trimmed();
        const QString descripcion = f.Texto(u"ACTIVIDADPRINCIPAL"_s).trimmed();
        return descripcion.isEmpty() ? codigo : QString(codigo + u" - "_s + descripcion);
    });
    Informe& impuestos = afip.Subinforme(u"ImpAFIP"_s, {0, y1 + 2 * h + 6, ancho, 1});
    // The cast sorts the codes as numbers, so 30 comes before 103; compared as text, 103 would
    // come first.
    impuestos.Consulta(u"SELECT IE.CODIGOAFIP, I.IMPUESTO, IE.FECHAINSC FROM INSC_AFIP IE "
                       "LEFT JOIN IMPUESTOSAFIP I ON I.CODIGO = IE.CODIGOAFIP WHERE IE.EMPRESA = :Empresa "
                       "ORDER BY CAST(IE.CODIGOAFIP AS INTEGER)"_s);
    lista(impuestos, u"Impuesto"_s,
          {{u"ImpuestoCodigo"_s, u"Código"_s, 50, u"CODIGOAFIP"_s, {}, Alineacion::Centro},
           {u"ImpuestoNombre"_s, u"Impuesto o régimen"_s, ancho - 130, u"IMPUESTO"_s},
           {u"ImpuestoFecha"_s, u"Fecha de inscripción"_s, 80, u"FECHAINSC"_s, {}, Alineacion::Centro}},
          u"Impuestos y regímenes en los que está inscripta"_s, u"No registra impuestos."_s, ancho);
    auto& actividades = seccion(7, u"DetailSection5");
    SinCorte(actividades, u"UnirActividades"_s, 0, 42);
    Informe& secundarias = actividades.Subinforme(u"ActSecAfip"_s, {0, 0, ancho, 1});
    secundarias.Consulta(
        u"SELECT AE.ACTIVIDAD, A.DESCRIPCION FROM ACTIVIDADESEMP AE LEFT JOIN ACTIVIDADESAFIP A "
        "ON A.CODIGO = AE.ACTIVIDAD WHERE AE.EMPRESA = :Empresa ORDER BY AE.ROWID"_s);
    // The number column has neither a field nor a function, so its text stays empty until the
    // section's handler writes it for each row.
    lista(secundarias, u"Actividad"_s,
          {{u"ActividadNumero"_s, u"Nº"_s, 30, {}, {}, Alineacion::Centro},
           {u"ActividadCodigo"_s, u"Código"_s, 60, u"ACTIVIDAD"_s, {}, Alineacion::Centro},
           {u"ActividadDescripcion"_s, u"Descripción"_s, ancho - 90, u"DESCRIPCION"_s}},
          u"Actividades secundarias"_s, u"No registra actividades secundarias."_s, ancho);
    // The detail section exists once lista has created it, so the handler must be connected after
    // that call. The section's name starts with the subreport's, and renaming the subreport would
    // break this lookup and the one inside the handler.
    secundarias.SeccionPorNombre(u"ActSecAfip_DetailSection1"_s)
        .AlFormatear(this, &Formulario2A::ActSecAfip_DetailSection1_Format);

    // Other registrations.
    auto& otras = seccion(y1 + h + 13, u"DetailSection6");
    SinCorte(otras, u"UnirOtras"_s, 0, y1 + h + 6 + 42);
    Banda(otras, u"BandaOtras"_s, 0, ancho, u"OTRAS INSCRIPCIONES"_s);
    const double c = ancho / 5;
    Celda(otras, u"IngresosBrutos"_s, {0, y1, c, h}, u"Ingresos Brutos Nº"_s, u"INGBRUTOS"_s);
    Celda(otras, u"IngresosBrutosFecha"_s, {c, y1, c, h}, u"Fecha de inscripción"_s,
          [](const Fila& f) { return Fecha(f.Valor(u"FECHAINSCIB"_s)); });
    Celda(otras, u"Ieric"_s, {2 * c, y1, c, h}, u"I.E.R.I.C. Nº"_s, u"IERIC"_s);
    Celda(otras, u"IericFecha"_s, {3 * c, y1, c, h}, u"Fecha de inscripción"_s,
          [](const Fila& f) { return Fecha(f.Valor(u"FECHAINSCIERIC"_s)); });
    // The last cell takes the remainder instead of another fifth, so the row ends exactly at the
    // right edge.
    Celda(otras, u"Consejo"_s, {4 * c, y1, ancho - 4 * c, h}, u"Consejo profesional Nº"_s,
          u"NROINSCCONSEJO"_s);
    Informe& otrasInsc = otras.Subinforme(u"OtrasInsc"_s, {0, y1 + h + 6, ancho, 1});
    otrasInsc.Consulta(
        u"SELECT ORGANISMO, NOMBREIMP, NROINSC, FECHAINS FROM INSCREMP WHERE EMPRESA = :Empresa "
        "ORDER BY ROWID"_s);
    lista(
        otrasInsc, u"Inscripcion"_s,
        {{u"InscripcionOrganismo"_s, u"Organismo"_s, ancho * 0.35, u"ORGANISMO"_s},
         {u"InscripcionNombre"_s, u"Impuesto o tasa"_s, ancho * 0.35, u"NOMBREIMP"_s},
         {u"InscripcionNumero"_s, u"Nº de inscripción"_s, ancho * 0.15, u"NROINSC"_s, {}, Alineacion::Centro},
         {u"InscripcionFecha"_s, u"Fecha"_s, ancho * 0.15, u"FECHAINS"_s, {}, Alineacion::Centro}},
        u"Inscripciones en otros organismos"_s, u"No registra otras inscripciones."_s, ancho);

    // The three addresses, each with its phones.
    const auto domicilio = [&](const char16_t* nombreSeccion, const QString& titulo, const QString& dir,
                               const QString& tel, const char16_t* tipo) -> Seccion& {
        // One row at most (the first address recorded): the section has a fixed height and never splits.
        // The phones grow the section when there are any.
        auto& s = seccion(kAltoBanda + 5 + h + 6, nombreSeccion);
        s.mantenerEntera = true;
        Banda(s, dir + u"Banda"_s, 0, ancho, titulo);
        SinCorte(s, dir + u"Unir"_s, 0, kAltoBanda + 5 + h + 2);
        // The address row ends at kAltoBanda + 4 + h and the phones start 1 below it. The
        // section's height leaves 6 free under that point.
        Informe& sub = s.Subinforme(dir, {0, kAltoBanda + 4, ancho, h});
        DomiciliosEmpresa::ConsultaDomicilio(sub, QString::fromUtf16(tipo));
        DomiciliosEmpresa::CeldasDomicilio(sub.Detalle(h), dir, 0, ancho);
        NotaSinFilas(sub.PieInforme(0), dir + u"SinFilas"_s, {3, 2, ancho - 6, 0},
                     u"La empresa no declara este domicilio."_s);
        DomiciliosEmpresa::SubinformeTelefonos(s, tel, kAltoBanda + 5 + h, ancho, QString::fromUtf16(tipo));
        return s;
    };
    // The third argument names the address subreport and also prefixes its band, cells and note,
    // so each of the three calls needs a different one.
    domicilio(u"DetailSection7", u"DOMICILIO LEGAL"_s, u"DirLegal"_s, u"TelLegal"_s,
              DomiciliosEmpresa::kLegal);
    domicilio(u"DetailSection8", u"DOMICILIO REAL"_s, u"DirReal"_s, u"TelReal"_s, DomiciliosEmpresa::kReal);
    domicilio(u"DetailSection11", u"DOMICILIO EN LA PROVINCIA"_s, u"DirVLD"_s, u"TelVLD"_s,
              DomiciliosEmpresa::kProvincia);

    // E-mail addresses and the bank account.
    auto& correos = seccion(y1 + 7, u"DetailSection9");
    // This list has no title, so the span is 28: 14 for the captions and 14 for the first row.
    SinCorte(correos, u"UnirCorreos"_s, 0, y1 + 28);
    Banda(correos, u"BandaCorreos"_s, 0, ancho, u"DIRECCIONES DE CORREO ELECTRÓNICO"_s);
    Informe& mails = correos.Subinforme(u"Correos"_s, {0, y1, ancho, 1});
    mails.Consulta(u"SELECT EMAIL, NOMBRE FROM CORREO WHERE CODEMP = :Empresa ORDER BY ID"_s);
    lista(mails, u"Correo"_s,
          {{u"CorreoDireccion"_s, u"Dirección de correo electrónico"_s, ancho * 0.55, u"EMAIL"_s},
           {u"CorreoNombre"_s, u"A nombre de"_s, ancho * 0.45, u"NOMBRE"_s}},
          {}, u"No registra direcciones de correo electrónico."_s, ancho);
    auto& cuenta = seccion(y1 + 2 + 7, u"DetailSection10");
    SinCorte(cuenta, u"UnirCuenta"_s, 0, y1 + 2 * h + 35);
    Banda(cuenta, u"BandaCuenta"_s, 0, ancho, u"CUENTA BANCARIA"_s);
    // Account and holders are both declared 1 high, the holders starting just 1 below the
    // account's end. Their place under the account thus rests on the account's growth pushing them
    // down.
    CuentaBancariaEmpresa::ArmarCuenta(cuenta.Subinforme(u"CuentaBancaria"_s, {0, y1, ancho, 1}), u"Cuenta"_s,
                                       ancho);
    CuentaBancariaEmpresa::ArmarTitulares(cuenta.Subinforme(u"Titulares"_s, {0, y1 + 2, ancho, 1}),
                                          u"Titular"_s, ancho);

    // The addresses this form declares (legal person), and the signature.
    auto& firma = seccion(sociedad ? 120 : 100, u"DetailSection12");
    double yf = 10;
    if (sociedad) {
        const Estilo e = EstiloValor();
        firma.Texto(u"Declarados"_s, {0, yf, 190, 12}, u"Domicilios declarados en este formulario:"_s, e);
        firma.Texto(u"DeclaradoLegal"_s, {195, yf, 60, 12}, u"Legal"_s, e.Negrita());
        // This name and the next come from shared constants, unlike the literal ones beside them.
        // Keep the constants, so that code looking these texts up through them still finds them.
        firma.Texto(QString::fromUtf16(kCompaneroReal), {260, yf, 60, 12}, u"Real"_s, e.Negrita());
        firma.Texto(QString::fromUtf16(kCompaneroProvincia), {325, yf, 120, 12}, u"En la provincia"_s,
                    e.Negrita());
        yf += 20;
    }
    BloqueFirma(firma, yf, ancho, u"Representante"_s,
                sociedad ? u"Firma del representante"_s : u"Firma del titular"_s);
}

// Shows the province company text when the locality type is exactly "Q" and hides it for a null or
// any other value. It reads the hidden TipoLocalidad field, which must stay in the layout although
// it never prints. The state is set both ways on every call, so nothing carries over from an
// earlier record.
void Formulario2A::MarcarEmpresaProvincia()
{
    const QVariant tipo = Campo(u"TipoLocalidad"_s).Valor();
    Texto(u"EmpresaProvincia"_s).Ocultar(tipo.isNull() || tipo.toString() != u"Q"_s);
}

// Writes the running number into the row about to print and then advances it, so the first
// activity shows the counter's starting value. The number counts calls of this handler, not
// anything stored: formatting a row once more would use up another number.
void Formulario2A::ActSecAfip_DetailSection1_Format()
{
    AbrirSubinforme(u"ActSecAfip"_s)
        .Texto(u"ActividadNumero"_s)
        .EstablecerTexto(QString::number(contadorActividades_));
    ++contadorActividades_;
}
