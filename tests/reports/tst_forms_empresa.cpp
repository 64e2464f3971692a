// Forms 1, 2A, 2B, 3, the company groups form and Form 11 on the fixture's two companies, read through
// the page model: which address sections print, the numbering of the AFIP secondary activities, the mark
// of a company of the province, the acronyms of each technical representative, the accountants' heading,
// the folios run from form to form, Form 11's date and presenter, and one PDF of each design.
#include "common/base/Conexion.h"
#include "reports/designs/Catalogo.h"
#include "reports/designs/PiezasFormulario.h"
#include "reports/engine/Salida.h"
#include "support/Fixture.h"
#include "support/VerificarDiseno.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

using Domicilios = QList<std::pair<QString, QVariant>>; // kind and text of each address, in order

// The frame names in ObjetosMarco are char16_t constants, while the page model is queried with
// QString. No length is passed, so fromUtf16 reads up to the terminating zero and the constant has
// to end with one.
QString marco(const char16_t* objeto)
{
    return QString::fromUtf16(objeto);
}

// A design of the catalogue with the parameters a print run gives it.
std::unique_ptr<Formulario> crear(const QString& nombre, int empresa)
{
    // A null design goes back to the caller untouched, before any parameter is set, so that a test
    // can report it with QVERIFY instead of crashing here.
    std::unique_ptr<Formulario> d = CrearFormulario(nombre);
    if (!d)
        return d;
    // Empresa is the one parameter every design takes. The others exist only on the designs named
    // below, so each is set only where its design declares it.
    d->ParametroPorNombre(u"Empresa"_s).AgregarValorActual(empresa);
    if (nombre == u"CRForm1"_s)
        d->ParametroPorNombre(u"FECHAPRES"_s).AgregarValorActual(QDate(2024, 4, 15));
    if (nombre == u"CRForm11"_s) {
        // This is the day the Form 11 tests treat as the date of the stored communication. Another
        // day would make the form take the presenter's capacity from the list instead, as the row
        // "otra fecha" shows.
        d->ParametroPorNombre(u"FECHAPRES"_s).AgregarValorActual(QDate(2023, 4, 20));
        d->ParametroPorNombre(u"NroDoc"_s).AgregarValorActual(Fixture::kPresidente.numero);
        d->ParametroPorNombre(u"TipoDoc"_s).AgregarValorActual(Fixture::kPresidente.tipo);
    }
    return d;
}

// Every text an object left, over all pages.
QStringList textos(const Documento& d, const QString& objeto)
{
    // Texts are gathered page by page and keep their printing order. An object that printed
    // nowhere gives an empty list, which is why tests compare with QStringList() to state that
    // something is absent.
    QStringList r;
    for (const Pagina& p : d.paginas)
        r += p.TextosDe(objeto);
    return r;
}

// One page is enough: the answer is true as soon as the object appears anywhere in the document,
// so a negated call states that it is missing from all pages.
bool muestra(const Documento& d, const QString& objeto)
{
    for (const Pagina& p : d.paginas) {
        if (p.Muestra(objeto))
            return true;
    }
    return false;
}

// In a ruled table: the text of the column in the row whose key column reads clave (first line of each);
// a null text when there is no such row, an empty one when the row leaves the column empty.
QString enLaFila(const Documento& d, const QString& columnaClave, const QString& clave,
                 const QString& columna)
{
    // The search ends at the first matching key, even if the same key is printed again further
    // down or on a later page. The column is looked for on the key's own page only, because
    // positions on different pages cannot be compared.
    for (const Pagina& p : d.paginas) {
        for (const TextoPagina& k : p.textos) {
            if (k.objeto != columnaClave || k.texto != clave)
                continue;
            for (const TextoPagina& t : p.textos) {
                // Texts belong to the same row when their tops differ by less than half a unit.
                // With the key at 100.0, a text at 100.3 is taken and one at 100.5 is not. Cells
                // of one row must therefore keep their tops aligned, or the lookup reports the
                // column as empty.
                if (t.objeto == columna && qAbs(t.caja.top() - k.caja.top()) < 0.5)
                    return t.texto;
            }
            return u""_s;
        }
    }
    return {};
}

// Replaces the company's addresses by the given ones (a null text records an address without text).
void cambiarDomicilios(Fixture::BaseDePrueba& base, int empresa, const Domicilios& domicilios)
{
    // Only the links to the company go; the DOMICILIO rows they pointed to stay in the table. The
    // new addresses take IDs from 100 up in the order of the list, so of two legal addresses the
    // first gets 100 and the second 101. The row "dos legales" depends on that order.
    base.conexion().Ejecutar(u"DELETE FROM DOMICILIOSEMP WHERE EMPRESA = ?"_s, {empresa});
    int id = 100;
    for (const auto& [tipo, direccion] : domicilios) {
        base.Insertar(u"DOMICILIO"_s, {{u"ID"_s, id},
                                       {u"DIRECCION"_s, direccion},
                                       {u"TIPO"_s, tipo},
                                       {u"LOCALIDAD"_s, 1},
                                       {u"PROVINCIA"_s, 1},
                                       {u"CP"_s, u"5300"_s}});
        base.Insertar(u"DOMICILIOSEMP"_s, {{u"EMPRESA"_s, empresa}, {u"IDDOMICILIO"_s, id}});
        ++id;
    }
    // Designs are created by name and never receive the fixture object, so the changes are
    // confirmed here, before the caller creates one.
    base.Confirmar();
}

} // namespace

// Each test that reads data builds its own BaseDePrueba and changes it before creating the design.
// The base is declared before the design, so it is also destroyed after it. A slot ending in _data
// supplies the rows for the slot of the same name, and each QFETCH must use the name and type its
// addColumn gave.
class TstFormsEmpresa : public QObject
{
    Q_OBJECT

private slots:
    // The parameters are listed in the order of their positions, the subreports by the exact names
    // used to open them. The column ausentes holds names that must not open, which keeps apart the
    // two variants of Forms 2A and 2B.
    void parametrosYSubinformes_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<QStringList>("subinformes");
        QTest::addColumn<QStringList>("ausentes");
        // These thirteen subreports are common to both variants of Form 2A; the one for a natural
        // person adds Dueño and Conyuge. The spelling DirVld differs from the DirVLD of Form 1,
        // and both are handed to AbrirSubinforme exactly as written.
        const QStringList form2a{u"DirLegal"_s,   u"DirReal"_s,   u"DirVld"_s,         u"TelLegal"_s,
                                 u"TelReal"_s,    u"TelVLD"_s,    u"ModifRegistro"_s,  u"ImpAFIP"_s,
                                 u"ActSecAfip"_s, u"OtrasInsc"_s, u"CuentaBancaria"_s, u"Titulares"_s,
                                 u"Correos"_s};
        const QStringList form2b{u"RepLegal"_s, u"RepTecnico"_s, u"Apoderados"_s, u"Contadores"_s};
        const QStringList empresa{u"Empresa"_s};
        QTest::newRow("CRForm1") << u"CRForm1"_s << QStringList{u"Empresa"_s, u"FECHAPRES"_s}
                                 << QStringList{u"DirReal"_s, u"DirLegal"_s, u"DirVLD"_s, u"Especialidades"_s,
                                                u"TelReal"_s, u"TelLegal"_s, u"TelVLD"_s}
                                 << QStringList();
        QTest::newRow("CRForm2ASoc") << u"CRForm2ASoc"_s << empresa << form2a
                                     << QStringList{u"Dueño"_s, u"Conyuge"_s};
        QTest::newRow("CRForm2AUnip") << u"CRForm2AUnip"_s << empresa
                                      << form2a + QStringList{u"Dueño"_s, u"Conyuge"_s} << QStringList();
        QTest::newRow("CRForm2BSoc") << u"CRForm2BSoc"_s << empresa << form2b + QStringList{u"Integrantes"_s}
                                     << QStringList();
        QTest::newRow("CRForm2BUnip")
            << u"CRForm2BUnip"_s << empresa << form2b << QStringList{u"Integrantes"_s};
        QTest::newRow("CRForm3") << u"CRForm3"_s << empresa << QStringList{u"Referencias"_s} << QStringList();
        QTest::newRow("CRFormHoldings")
            << u"CRFormHoldings"_s << empresa << QStringList{u"GruposControlados"_s, u"OtrosGrupos"_s}
            << QStringList();
        // The order matters beyond this test: form11FechaYPresentante fills these four parameters
        // by position, so moving one here means changing that test and every caller that does the
        // same.
        QTest::newRow("CRForm11") << u"CRForm11"_s
                                  << QStringList{u"Empresa"_s, u"FECHAPRES"_s, u"NroDoc"_s, u"TipoDoc"_s}
                                  << QStringList{u"Cuenta"_s, u"Titulares"_s} << QStringList();
    }

    void parametrosYSubinformes()
    {
        QFETCH(QString, diseno);
        QFETCH(QStringList, parametros);
        QFETCH(QStringList, subinformes);
        QFETCH(QStringList, ausentes);
        // The design is created without parameters and never paginated, so this test needs no
        // database.
        auto d = CrearFormulario(diseno);
        QVERIFY(d);
        // The count is compared first, so a surplus parameter fails even when the expected ones
        // are all in place. Positions start at 1 while the list starts at 0, hence i + 1 below.
        QCOMPARE(d->ParameterFields().Cantidad(), parametros.size());
        for (int i = 0; i < parametros.size(); ++i)
            QCOMPARE(d->ParametroPorPosicion(i + 1).Nombre(), parametros[i]);
        // The address of a returned reference is never null, so the condition itself cannot fail.
        // What is tested is that the call returns at all.
        for (const QString& s : subinformes)
            QVERIFY2(&d->AbrirSubinforme(s), qPrintable(s)); // throws when missing
        // Only std::out_of_range, or a type derived from it, passes. A name that opens, or an
        // exception of another kind, fails the test.
        for (const QString& s : ausentes)
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, d->AbrirSubinforme(s));
    }

    // The rows fix three rules. The real address prints when it has text and differs from the
    // legal one. The in-province address prints when it differs from both the legal and the real
    // one. The single-address variant of the legal section is used only when no other address with
    // text is recorded.
    void form1SeccionesDeDomicilio_data()
    {
        QTest::addColumn<Domicilios>("domicilios");
        QTest::addColumn<bool>("real");
        QTest::addColumn<bool>("provincia");
        QTest::addColumn<bool>("legalUnico");
        QTest::addColumn<QString>("legal");
        const QString a = u"AV. BELGRANO 845"_s;
        const QString b = u"RUTA 38 KM 3"_s;
        QTest::newRow("sólo el legal") << Domicilios{{u"L"_s, a}} << false << false << true << a;
        // Neither of the other sections prints, yet legalUnico is false: a second address is
        // recorded, even though it repeats the first. The choice of the legal section thus depends
        // on what is recorded, not on what ends up printed.
        QTest::newRow("real igual al legal")
            << Domicilios{{u"L"_s, a}, {u"R"_s, a}} << false << false << false << a;
        QTest::newRow("provincia igual al real")
            << Domicilios{{u"L"_s, a}, {u"R"_s, b}, {u"N"_s, b}} << true << false << false << a;
        QTest::newRow("provincia igual al legal")
            << Domicilios{{u"L"_s, a}, {u"R"_s, b}, {u"N"_s, a}} << true << false << false << a;
        // The comparison is exact. "Ruta 38 km 3" and "RUTA 38 KM 3" count as two addresses, so
        // both sections print.
        QTest::newRow("provincia distinta sólo en mayúsculas")
            << Domicilios{{u"L"_s, a}, {u"R"_s, u"Ruta 38 km 3"_s}, {u"N"_s, b}} << true << true << false
            << a;
        // One trailing blank is enough to make the addresses differ, so nothing is trimmed before
        // comparing. The explicit QString matters if string-builder concatenation is turned on,
        // since the sum would then not be a QString that converts to QVariant.
        QTest::newRow("provincia con un blanco de más")
            << Domicilios{{u"L"_s, a}, {u"R"_s, b}, {u"N"_s, QString(b + u' ')}} << true << true << false
            << a;
        // With no real address the in-province one is compared with the legal one alone. Its
        // presence also rules out the single-address variant.
        QTest::newRow("sólo legal y provincia")
            << Domicilios{{u"L"_s, a}, {u"N"_s, b}} << false << true << false << a;
        // A real address recorded with a null text counts as not recorded: the result is the same
        // as in the first row, with only the legal one.
        QTest::newRow("real sin texto")
            << Domicilios{{u"L"_s, a}, {u"R"_s, QVariant()}} << false << false << true << a;
        // With two legal addresses the first one recorded counts: the real one repeats the second.
        QTest::newRow("dos legales: vale el primero")
            << Domicilios{{u"L"_s, a}, {u"L"_s, b}, {u"R"_s, b}} << true << false << false << a;
    }

    void form1SeccionesDeDomicilio()
    {
        QFETCH(Domicilios, domicilios);
        QFETCH(bool, real);
        QFETCH(bool, provincia);
        QFETCH(bool, legalUnico);
        QFETCH(QString, legal);
        // The fixture's own addresses for this company are replaced completely, so each row starts
        // from exactly the list it gives.
        Fixture::BaseDePrueba base;
        cambiarDomicilios(base, Fixture::kFisica, domicilios);
        auto d = crear(u"CRForm1"_s, Fixture::kFisica);
        const Documento& doc = d->Paginar();
        QCOMPARE(muestra(doc, u"DirRealBanda"_s), real);     // DetailSection7
        QCOMPARE(muestra(doc, u"DirVLDBanda"_s), provincia); // DetailSection6
        // The legal address prints in exactly one of its two sections.
        QCOMPARE(muestra(doc, u"DirLegalNotaUnico"_s), legalUnico);
        // Comparing with a one-element list also proves that the address prints once. With two
        // legal addresses recorded, a second text here would fail the test.
        QCOMPARE(textos(doc, legalUnico ? u"DirLegalUnicoDireccion"_s : u"DirLegalDireccion"_s),
                 QStringList{legal});
        QVERIFY(!muestra(doc, legalUnico ? u"DirLegalDireccion"_s : u"DirLegalUnicoDireccion"_s));
        if (real)
            QVERIFY(!textos(doc, u"DirRealDireccion"_s).isEmpty());
    }

    // The rest of Form 1 is checked on the fixture's data as it stands, with the date 15/04/2024
    // that crear sets.
    void form1DeLaEmpresa()
    {
        Fixture::BaseDePrueba base;
        auto d = crear(u"CRForm1"_s, Fixture::kJuridica);
        // This has to be read before Paginar, which moves the number on.
        QCOMPARE(d->numero, 1); // a print-out that does not set it starts at page 1
        const Documento& doc = d->Paginar();
        const Pagina& p = doc.paginas[0];
        QCOMPARE(p.TextoDe(marco(ObjetosMarco::kEncabezadoAutoridad)),
                 Formulario::TextoEncabezadoAutoridad());
        QCOMPARE(p.TextoDe(marco(ObjetosMarco::kFechaPresentacion)), u"Fecha de presentación: 15/04/2024"_s);
        QCOMPARE(p.TextoDe(u"RazonSocial"_s), Fixture::kRazonSocialJuridica);
        // The hyphens belong to the printed form: two digits, eight, and the last one.
        // piezasFormatos tests the same grouping directly on Piezas::Cuit.
        QCOMPARE(p.TextoDe(u"Cuit"_s), u"30-71234567-1"_s);
        // An ordinary update filed by the president.
        QCOMPARE(p.TextoDe(u"ActualizacionOrdinaria"_s), u"X"_s);
        // The two boxes exclude each other: a filing marked as an ordinary update must leave the
        // registration box without any text.
        QVERIFY(!p.Muestra(u"Inscripcion"_s));
        QCOMPARE(p.TextoDe(u"Presentante"_s), u"MARTÍNEZ, JORGE ALBERTO"_s);
        QCOMPARE(p.TextoDe(u"PresentanteCaracter"_s), u"PRESIDENTE"_s);
        QCOMPARE(p.TextosDe(u"EspecialidadSiglas"_s), (QStringList{u"ARQ"_s, u"PTE"_s}));
        // Both telephones of the legal address share one text, joined by " / ", instead of taking
        // a row each.
        QCOMPARE(p.TextoDe(u"TelLegalNumeros"_s), u"0380-4427788 / 0380-4427789"_s);
        // After paginating, numero holds the number for the next page. One page starting at 1
        // leaves 2, and foliosCorridosDeFormularioEnFormulario relies on this to chain the forms.
        QCOMPARE(d->numero, 2);
    }

    void form2aSociedadSeccionesDeDomicilio_data()
    {
        QTest::addColumn<Domicilios>("domicilios");
        QTest::addColumn<bool>("real");
        QTest::addColumn<bool>("provincia");
        const QString a = u"AV. BELGRANO 845"_s;
        const QString b = u"RUTA 38 KM 3"_s;
        // Form 2A compares no addresses: an in-province address equal to the legal one prints.
        QTest::newRow("los tres, provincia igual al legal")
            << Domicilios{{u"L"_s, a}, {u"R"_s, b}, {u"N"_s, a}} << true << true;
        QTest::newRow("sin provincia") << Domicilios{{u"L"_s, a}, {u"R"_s, b}} << true << false;
        // A missing real address does not affect the in-province section. Each of the two depends
        // only on an address of its own kind with text being recorded.
        QTest::newRow("sin real") << Domicilios{{u"L"_s, a}, {u"N"_s, b}} << false << true;
        QTest::newRow("sólo el legal") << Domicilios{{u"L"_s, a}} << false << false;
        // As on Form 1, an address recorded with a null text is treated as if it were absent.
        QTest::newRow("real sin texto") << Domicilios{{u"L"_s, a}, {u"R"_s, QVariant()}} << false << false;
    }

    void form2aSociedadSeccionesDeDomicilio()
    {
        QFETCH(Domicilios, domicilios);
        QFETCH(bool, real);
        QFETCH(bool, provincia);
        Fixture::BaseDePrueba base;
        cambiarDomicilios(base, Fixture::kJuridica, domicilios);
        auto d = crear(u"CRForm2ASoc"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        // No row removes the legal address, and its section must print in all of them, whatever
        // the other two do.
        QVERIFY(muestra(doc, u"DirLegalBanda"_s));
        QCOMPARE(muestra(doc, u"DirRealBanda"_s), real);     // DetailSection8
        // The companion text has to appear and disappear together with its section; one without
        // the other would declare an address that is not printed, or print one that is not
        // declared.
        QCOMPARE(muestra(doc, u"DeclaradoReal"_s), real);    // its companion text
        QCOMPARE(muestra(doc, u"DirVLDBanda"_s), provincia); // DetailSection11
        QCOMPARE(muestra(doc, u"DeclaradoProvincia"_s), provincia);
    }

    // The variant for a natural person hides no address section. Where the society form drops the
    // section of a missing address, this one keeps it and prints a sentence in place of the rows.
    void form2aPersonaFisicaMuestraTodosLosDomicilios()
    {
        Fixture::BaseDePrueba base;
        auto d = crear(u"CRForm2AUnip"_s, Fixture::kFisica);
        const Documento& doc = d->Paginar();
        for (const QString& banda : {u"DirLegalBanda"_s, u"DirRealBanda"_s, u"DirVLDBanda"_s})
            QVERIFY2(muestra(doc, banda), qPrintable(banda));
        // The fixture records no in-province address for this company, so the sentence must print,
        // and exactly once. Adding such an address to the fixture would break this line.
        QCOMPARE(textos(doc, u"DirVLDSinFilas"_s), QStringList{u"La empresa no declara este domicilio."_s});
        QCOMPARE(textos(doc, u"DuenoNombre"_s), QStringList{u"PEREYRA, RAÚL ALBERTO"_s});
        QCOMPARE(textos(doc, u"ConyugeNombre"_s), QStringList{u"SOSA, NORMA ELENA"_s});
    }

    // The column cantidad is the total expected: the activities the fixture already gives the
    // company plus the ones in agregadas. The society has 2 of its own, so 2 + 70 makes 72; the
    // natural person has 1, which makes 71.
    void actividadesSecundariasNumeradas_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("agregadas");
        QTest::addColumn<int>("cantidad");
        QTest::newRow("sociedad") << u"CRForm2ASoc"_s << Fixture::kJuridica << 0 << 2;
        QTest::newRow("persona física") << u"CRForm2AUnip"_s << Fixture::kFisica << 0 << 1;
        QTest::newRow("sociedad, en varias páginas") << u"CRForm2ASoc"_s << Fixture::kJuridica << 70 << 72;
        QTest::newRow("persona física, en varias páginas")
            << u"CRForm2AUnip"_s << Fixture::kFisica << 70 << 71;
    }

    void actividadesSecundariasNumeradas()
    {
        QFETCH(QString, diseno);
        QFETCH(int, empresa);
        QFETCH(int, agregadas);
        QFETCH(int, cantidad);
        Fixture::BaseDePrueba base;
        for (int i = 0; i < agregadas; ++i) {
            // The number is padded with zeros to five digits behind a 9: i = 0 gives 900000 and i
            // = 69 gives 900069. All codes are therefore distinct and equally long.
            base.Insertar(u"ACTIVIDADESEMP"_s,
                          {{u"ACTIVIDAD"_s, u"9%1"_s.arg(i, 5, 10, QChar(u'0'))}, {u"EMPRESA"_s, empresa}});
        }
        base.Confirmar();
        auto d = crear(diseno, empresa);
        const Documento& doc = d->Paginar();
        QStringList esperados;
        for (int i = 1; i <= cantidad; ++i)
            esperados.append(QString::number(i));
        // Numbered in printing order over the whole form, not page by page.
        QCOMPARE(textos(doc, u"ActividadNumero"_s), esperados);
        // Counts the pages that show at least one activity number, not all the pages of the form,
        // since Form 2A may take several pages without its activities being split.
        int paginas = 0;
        for (const Pagina& p : doc.paginas)
            paginas += p.Muestra(u"ActividadNumero"_s) ? 1 : 0;
        // Both sides are truth values. With added rows the list must spread over more than one
        // page, otherwise the check of running numbers would prove nothing about page breaks;
        // without them it must stay on one.
        QCOMPARE(paginas > 1, agregadas > 0);
        // A new design object numbers from 1 again.
        auto otro = crear(diseno, empresa);
        // The counter must belong to the design object and not be shared between objects. If it
        // were shared, the second form of the society would begin at 3. value(0) yields an empty
        // string for an empty list, so a missing number fails the comparison instead of reading
        // out of range.
        QCOMPARE(textos(otro->Paginar(), u"ActividadNumero"_s).value(0), u"1"_s);
    }

    // Only an upper-case Q marks the company. S, a lower-case q and a missing value all leave the
    // mark out, on either variant of the form.
    void empresaDeLaProvincia_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QVariant>("tipoLocalidad");
        QTest::addColumn<bool>("marcada");
        QTest::newRow("sociedad Q") << u"CRForm2ASoc"_s << Fixture::kJuridica << QVariant(u"Q"_s) << true;
        QTest::newRow("sociedad S") << u"CRForm2ASoc"_s << Fixture::kJuridica << QVariant(u"S"_s) << false;
        // An empty QVariant is bound as SQL NULL, so this row covers a company whose TIPOLOC was
        // never filled in.
        QTest::newRow("sociedad sin valor") << u"CRForm2ASoc"_s << Fixture::kJuridica << QVariant() << false;
        QTest::newRow("sociedad q minúscula")
            << u"CRForm2ASoc"_s << Fixture::kJuridica << QVariant(u"q"_s) << false;
        QTest::newRow("persona física S")
            << u"CRForm2AUnip"_s << Fixture::kFisica << QVariant(u"S"_s) << false;
        QTest::newRow("persona física Q")
            << u"CRForm2AUnip"_s << Fixture::kFisica << QVariant(u"Q"_s) << true;
    }

    void empresaDeLaProvincia()
    {
        QFETCH(QString, diseno);
        QFETCH(int, empresa);
        QFETCH(QVariant, tipoLocalidad);
        QFETCH(bool, marcada);
        Fixture::BaseDePrueba base;
        base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET TIPOLOC = ? WHERE CODIGO = ?"_s,
                                 {tipoLocalidad, empresa});
        base.Confirmar();
        auto d = crear(diseno, empresa);
        const Documento& doc = d->Paginar();
        // Expecting the whole list settles both cases at once: the mark prints exactly once, or it
        // prints nowhere in the document.
        QCOMPARE(textos(doc, u"EmpresaProvincia"_s),
                 marcada ? QStringList{u"EMPRESA VALDORINA"_s} : QStringList());
        QVERIFY(!muestra(doc, u"TipoLocalidad"_s)); // the field the handler reads is not printed
    }

    // The order of the acronyms is part of what is expected. VIAL, HID, PTE is not alphabetical,
    // so sorting the joined text by acronym would break the first row.
    void siglasDeCadaRepresentanteTecnico_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("siglas");
        QTest::newRow("ingeniero de la sociedad")
            << u"CRForm2BSoc"_s << Fixture::kJuridica << Fixture::kIngenieroJuridica.numero
            << u"VIAL, HID, PTE"_s;
        QTest::newRow("arquitecta de la sociedad")
            << u"CRForm2BSoc"_s << Fixture::kJuridica << Fixture::kArquitectaJuridica.numero << u"ARQ"_s;
        QTest::newRow("dueño representante técnico")
            << u"CRForm2BUnip"_s << Fixture::kFisica << Fixture::kDueno.numero << u"ARQ, SAN"_s;
    }

    void siglasDeCadaRepresentanteTecnico()
    {
        QFETCH(QString, diseno);
        QFETCH(int, empresa);
        QFETCH(QString, documento);
        QFETCH(QString, siglas);
        Fixture::BaseDePrueba base;
        auto d = crear(diseno, empresa);
        // The document number is the key because several representatives can share the table;
        // looking at the first acronyms on the page could read another person's row.
        QCOMPARE(enLaFila(d->Paginar(), u"RepTecnicoNroDoc"_s, documento, u"RepTecnicoSiglas"_s), siglas);
    }

    // A representative's term that is no number stops Form 2B with the message naming the person.
    void plazoQueNoEsNumero()
    {
        Fixture::BaseDePrueba base;
        // PLAZO can hold free text, so the error shows only when the form converts it to a number.
        // The architect is changed and not the engineer, which lets the message prove that it
        // names the right person.
        base.conexion().Ejecutar(u"UPDATE DIRTECNICOEMP SET PLAZO = 'dos años' WHERE NUMERODOC = ?"_s,
                                 {Fixture::kArquitectaJuridica.numero});
        base.Confirmar();
        auto d = crear(u"CRForm2BSoc"_s, Fixture::kJuridica);
        // QFAIL runs only if Paginar returns normally. Just ErrorBaseDatos is caught, so an
        // exception of another type still ends the test as a failure. The message must give the
        // person as surname, comma, name, and quote the stored value as it was typed.
        try {
            d->Paginar();
            QFAIL("the form was paginated");
        } catch (const ErrorBaseDatos& e) {
            QCOMPARE(e.Mensaje(),
                     u"El valor del plazo del acuerdo guardado para la persona OLIVERA, MARÍA INÉS "
                     "no es un número válido: «dos años». Corríjalo antes de continuar."_s);
        }
    }

    void siglasSinEspecialidadYDeOtraEmpresa()
    {
        Fixture::BaseDePrueba base;
        // A representative with no speciality; the architect's speciality recorded for another company
        // counts as well.
        base.Insertar(u"DIRTECNICO"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                        {u"NUMERODOC"_s, u"31000111"_s},
                                        {u"NOMBRE"_s, u"JUAN"_s},
                                        {u"APELLIDO"_s, u"ACOSTA"_s},
                                        {u"TITULO"_s, u"INGENIERO ELECTRICISTA"_s}});
        // The row gives no PLAZO. The form is still expected to paginate, so a term left out is
        // not handled like one that is no number.
        base.Insertar(u"DIRTECNICOEMP"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                           {u"NUMERODOC"_s, u"31000111"_s},
                                           {u"EMPRESA"_s, Fixture::kJuridica},
                                           {u"REPRESENTA"_s, u"N"_s}});
        // Speciality 5 is recorded for the architect under kAsociada, yet the form of kJuridica is
        // expected to print ELE after her ARQ. The acronyms are thus collected by document type
        // and number, without regard to the company.
        base.Insertar(u"DIRTECNICOEMPESPEC"_s, {{u"ESPECIALIDAD"_s, 5},
                                                {u"EMPRESA"_s, Fixture::kAsociada},
                                                {u"TIPODOC"_s, Fixture::kArquitectaJuridica.tipo},
                                                {u"NUMERODOC"_s, Fixture::kArquitectaJuridica.numero}});
        base.Confirmar();
        auto d = crear(u"CRForm2BSoc"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        QCOMPARE(enLaFila(doc, u"RepTecnicoNroDoc"_s, u"31000111"_s, u"RepTecnicoSiglas"_s), u""_s);
        QCOMPARE(
            enLaFila(doc, u"RepTecnicoNroDoc"_s, Fixture::kArquitectaJuridica.numero, u"RepTecnicoSiglas"_s),
            u"ARQ, ELE"_s);
        // The engineer's acronyms must stay as they were: what was added for the architect may not
        // spill into another representative's row.
        QCOMPARE(
            enLaFila(doc, u"RepTecnicoNroDoc"_s, Fixture::kIngenieroJuridica.numero, u"RepTecnicoSiglas"_s),
            u"VIAL, HID, PTE"_s);
    }

    // The heading's number depends on the sections before it. Without attorneys their section
    // drops out and the accountants move up by one: from 5 to 4 for the society, from 4 to 3 for
    // the natural person. The society's numbers are one higher because its form also has the
    // section of its members.
    void encabezadoDeContadores_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<bool>("conApoderados");
        QTest::addColumn<QString>("encabezado");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sociedad con apoderados") << u"CRForm2BSoc"_s << Fixture::kJuridica << true
                                                 << u"ContadoresConApoderados"_s << u"5. CONTADORES"_s;
        QTest::newRow("sociedad sin apoderados") << u"CRForm2BSoc"_s << Fixture::kJuridica << false
                                                 << u"ContadoresSinApoderados"_s << u"4. CONTADORES"_s;
        QTest::newRow("persona física con apoderados") << u"CRForm2BUnip"_s << Fixture::kFisica << true
                                                       << u"ContadoresConApoderados"_s << u"4. CONTADORES"_s;
        QTest::newRow("persona física sin apoderados") << u"CRForm2BUnip"_s << Fixture::kFisica << false
                                                       << u"ContadoresSinApoderados"_s << u"3. CONTADORES"_s;
    }

    void encabezadoDeContadores()
    {
        QFETCH(QString, diseno);
        QFETCH(int, empresa);
        QFETCH(bool, conApoderados);
        QFETCH(QString, encabezado);
        QFETCH(QString, texto);
        Fixture::BaseDePrueba base;
        if (!conApoderados) {
            // Only the links in APODERADOS are removed. The change must be confirmed before the
            // design is created.
            base.conexion().Ejecutar(u"DELETE FROM APODERADOS WHERE EMPRESA = ?"_s, {empresa});
            base.Confirmar();
        }
        auto d = crear(diseno, empresa);
        const Documento& doc = d->Paginar();
        QCOMPARE(textos(doc, encabezado), QStringList{texto});
        // The two headings are separate objects of the design, of which exactly one may print. The
        // name of the one that must be missing is derived from the expected one, so the rows need
        // not carry it.
        const QString otro = encabezado == u"ContadoresConApoderados"_s ? u"ContadoresSinApoderados"_s
                                                                        : u"ContadoresConApoderados"_s;
        QVERIFY(!muestra(doc, otro));
        // Without attorneys their list prints nothing at all.
        QCOMPARE(muestra(doc, u"ApoderadosBanda"_s), conApoderados);
        QCOMPARE(muestra(doc, u"ApoderadosCantidad"_s), conApoderados);
        // Whichever heading is chosen, the accountants themselves must still be listed; removing
        // the attorneys may not take the next section with them.
        QVERIFY(!textos(doc, u"ContadorNroDoc"_s).isEmpty());
    }

    void foliosCorridosDeFormularioEnFormulario()
    {
        Fixture::BaseDePrueba base;
        // The code is given between asterisks, the delimiters that Code 39 uses, while the value
        // kept in the page model is expected without them.
        const QString codigo = u"*20240415QX7*"_s;
        int numero = 1;
        QStringList impresos;
        for (const QString& nombre : {u"CRForm1"_s, u"CRForm2ASoc"_s, u"CRForm2BSoc"_s, u"CRForm3"_s,
                                      u"CRFormHoldings"_s, u"CRForm11"_s}) {
            // A new design is made for each form, so the folio survives only through the variable
            // numero: it is set before paginating and read back afterwards. The order of the list
            // is the printing order, and changing it changes the expected folios.
            auto d = crear(nombre, Fixture::kJuridica);
            if (nombre != u"CRForm1"_s)
                d->numero = numero; // Form 1 starts at the 1 it gives itself
            if (nombre != u"CRForm11"_s)
                d->EstablecerCodigo(codigo);
            const Documento& doc = d->Paginar();
            for (const Pagina& p : doc.paginas) {
                if (nombre == u"CRForm11"_s) {
                    // Form 11 takes no part in the folios and prints no code.
                    QVERIFY(!p.Muestra(marco(ObjetosMarco::kNumeroPagina)));
                    QVERIFY(!p.Muestra(marco(ObjetosMarco::kEtiquetaFolio)));
                    QVERIFY(!p.Muestra(marco(ObjetosMarco::kCodigoControl)));
                    continue;
                }
                impresos.append(p.TextoDe(marco(ObjetosMarco::kNumeroPagina)));
                // The result is dereferenced on the next line, so its presence is checked first.
                // QVERIFY leaves the test when it fails, and the dereference is then never
                // reached.
                QVERIFY(p.CodigoDe(marco(ObjetosMarco::kCodigoControl)));
                QCOMPARE(p.CodigoDe(marco(ObjetosMarco::kCodigoControl))->valor, u"20240415QX7"_s);
                QCOMPARE(p.TextoDe(marco(ObjetosMarco::kVersion)), u"Versión 1.0.0.10"_s);
            }
            // Read after Paginar, when the design holds the number following its last page. Form
            // 2A, for instance, receives 2, prints 2 and 3, and leaves 4 for Form 2B.
            numero = d->numero;
        }
        // 1 (Form 1), 2-3 (2A), 4-5 (2B), 6 (3), 7 (groups); Form 11 hands 8 on.
        QStringList esperados;
        for (int i = 1; i <= 7; ++i)
            esperados.append(QString::number(i));
        QCOMPARE(impresos, esperados);
        // Seven folios printed means the next is 8. Form 11 comes last and must return the 8 it
        // received, even though it has a page of its own.
        QCOMPARE(numero, 8);
    }

    // Date, number and document type are QVariant columns because callers may hand either real
    // values or quoted texts, and the form must accept both.
    void form11FechaYPresentante_data()
    {
        QTest::addColumn<QVariant>("fecha");
        QTest::addColumn<QVariant>("nroDoc");
        QTest::addColumn<QVariant>("tipoDoc");
        QTest::addColumn<QString>("fechaImpresa");
        QTest::addColumn<QString>("presentante");
        QTest::addColumn<QString>("caracter");
        const QVariant dni = Fixture::kPresidente.tipo;
        const QVariant nro = Fixture::kPresidente.numero;
        // The communication of that date records the capacity; on another date the listed one counts.
        QTest::newRow("fecha de la comunicación")
            << QVariant(QDate(2023, 4, 20)) << nro << dni << u"20/04/2023"_s << u"MARTÍNEZ, JORGE ALBERTO"_s
            << u"PRESIDENTE DEL DIRECTORIO"_s;
        QTest::newRow("otra fecha") << QVariant(QDate(2024, 6, 3)) << nro << dni << u"03/06/2024"_s
                                    << u"MARTÍNEZ, JORGE ALBERTO"_s << u"PRESIDENTE"_s;
        // What callers written for the original hand: the date literal and quoted texts.
        QTest::newRow("forma heredada")
            << QVariant(u"#04/20/2023#"_s) << QVariant(u"'20111222'"_s) << QVariant(u"'DNI'"_s)
            << u"20/04/2023"_s << u"MARTÍNEZ, JORGE ALBERTO"_s << u"PRESIDENTE DEL DIRECTORIO"_s;
        // The bank-account window's preview gives no person.
        QTest::newRow("sin persona") << QVariant(QDate(2023, 4, 20)) << QVariant(u"''"_s) << QVariant(u"''"_s)
                                     << u"20/04/2023"_s << QString() << QString();
    }

    void form11FechaYPresentante()
    {
        QFETCH(QVariant, fecha);
        QFETCH(QVariant, nroDoc);
        QFETCH(QVariant, tipoDoc);
        QFETCH(QString, fechaImpresa);
        QFETCH(QString, presentante);
        QFETCH(QString, caracter);
        Fixture::BaseDePrueba base;
        // The stored capacity is changed to a text that differs from the listed one, PRESIDENTE.
        // Without this the first two rows would print the same word, and the test could not tell
        // which source the form had used.
        base.conexion().Ejecutar(u"UPDATE PRESENTACUENTABANCARIA SET CARACTER = 'PRESIDENTE DEL DIRECTORIO' "
                                 "WHERE EMPRESA = ?"_s,
                                 {Fixture::kJuridica});
        base.Confirmar();
        auto d = CrearFormulario(u"CRForm11"_s);
        // The values go in by position here and not by name, which ties the test to the order
        // checked in parametrosYSubinformes: company, date, document number, document type.
        d->ParametroPorPosicion(1).AgregarValorActual(Fixture::kJuridica);
        d->ParametroPorPosicion(2).AgregarValorActual(fecha);
        d->ParametroPorPosicion(3).AgregarValorActual(nroDoc);
        d->ParametroPorPosicion(4).AgregarValorActual(tipoDoc);
        // Any number other than the starting one would do. 31 makes visible both a form that
        // resets the number and one that adds its own page to it.
        d->numero = 31;
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.CantidadPaginas(), 1);
        const Pagina& p = doc.paginas[0];
        QCOMPARE(p.TextoDe(marco(ObjetosMarco::kFechaPresentacion)),
                 u"Fecha de presentación: "_s + fechaImpresa);
        QCOMPARE(p.TextoDe(u"Presentante"_s), presentante);
        QCOMPARE(p.TextoDe(u"PresentanteCaracter"_s), caracter);
        // With no person given the document number must stay blank too, so the quoted empty text
        // may not show up on paper.
        QCOMPARE(p.TextoDe(u"PresentanteNroDoc"_s),
                 presentante.isEmpty() ? QString() : Fixture::kPresidente.numero);
        // The account holders print without a comma between surname and name, unlike the presenter
        // above, and in this order.
        QCOMPARE(p.TextosDe(u"TitularNombre"_s),
                 (QStringList{u"MARTÍNEZ JORGE ALBERTO"_s, u"GÓMEZ SILVIA BEATRIZ"_s}));
        QCOMPARE(p.TextoDe(u"CuentaCbu"_s), u"0110452020045200123456"_s);
        QVERIFY(!p.Muestra(marco(ObjetosMarco::kNumeroPagina)));
        QVERIFY(!p.Muestra(marco(ObjetosMarco::kCodigoControl)));
        QCOMPARE(d->numero, 31); // a print run hands its page number on unchanged
    }

    // Each row alters the stored data with its own statements before the form is printed. What
    // varies is whether the filer still appears among those who may present for the company, and
    // whether his own row still exists.
    void form11NombraAlPresentanteGuardado_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("numeroDoc");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("presentante");
        QTest::addColumn<QString>("caracter");
        // The communication is written with literal values, so company 2 and document 17844563
        // must keep matching Fixture::kFisica and Fixture::kDueno. Its date must equal the one the
        // test sets as FECHAPRES, 20/04/2023.
        const QString tecnico = u"INSERT INTO PRESENTACUENTABANCARIA (IDCUENTA, EMPRESA, FECHA, TIPODOC, "
                                "NUMERODOC, CARACTER) VALUES (2, 2, '2023-04-20', 'DNI', '17844563', "
                                "'REPRESENTANTE TÉCNICO')"_s;
        // The new surname exists only in DIRTECNICO. PEREYRA LUNA on the form therefore proves
        // that the name came from that table, while plain PEREYRA means that it came from another
        // record of the same person.
        const QString nombreTecnico = u"UPDATE DIRTECNICO SET APELLIDO = 'PEREYRA LUNA'"_s;
        // The filer no longer among the company's presenters is named from his own row.
        QTest::newRow("sin representación")
            << Fixture::kJuridica << Fixture::kPresidente.numero
            << QStringList{u"UPDATE INTEGRANTEEMP SET REPRESENTA = 'N' WHERE NUMERODOC = '20111222'"_s}
            << u"MARTÍNEZ, JORGE ALBERTO"_s << u"PRESIDENTE"_s;
        // The rows that refer to the technical representative are deleted first and his own row
        // last. With that row gone the form must still name him, from another record of the same
        // person, and keep the capacity stored with the communication.
        QTest::newRow("representante técnico eliminado")
            << Fixture::kFisica << Fixture::kDueno.numero
            << QStringList{tecnico, u"DELETE FROM DIRTECNICOEMPESPEC WHERE NUMERODOC = '17844563'"_s,
                           u"DELETE FROM DIRTECNICOEMP WHERE NUMERODOC = '17844563'"_s,
                           u"DELETE FROM DOMICILIOREPTEC WHERE NUMERODOC = '17844563'"_s,
                           u"DELETE FROM DIRTECNICO WHERE NUMERODOC = '17844563'"_s}
            << u"PEREYRA, RAÚL ALBERTO"_s << u"REPRESENTANTE TÉCNICO"_s;
        // As a technical representative he is named as that row names him, listed or not.
        QTest::newRow("representante técnico")
            << Fixture::kFisica << Fixture::kDueno.numero << QStringList{tecnico, nombreTecnico}
            << u"PEREYRA LUNA, RAÚL ALBERTO"_s << u"REPRESENTANTE TÉCNICO"_s;
        // Here REPRESENTA is set to N but the DIRTECNICO row remains, so the name is still taken
        // from it. Compare the row above where it was deleted.
        QTest::newRow("representante técnico sin representación")
            << Fixture::kFisica << Fixture::kDueno.numero
            << QStringList{tecnico, nombreTecnico, u"UPDATE DIRTECNICOEMP SET REPRESENTA = 'N'"_s}
            << u"PEREYRA LUNA, RAÚL ALBERTO"_s << u"REPRESENTANTE TÉCNICO"_s;
    }

    // Form 11 names the person stored with the communication, whether or not he still presents for the
    // company.
    void form11NombraAlPresentanteGuardado()
    {
        QFETCH(int, empresa);
        QFETCH(QString, numeroDoc);
        QFETCH(QStringList, sql);
        QFETCH(QString, presentante);
        QFETCH(QString, caracter);
        Fixture::BaseDePrueba base;
        // The statements run in the order of the list, which matters for the deletions, and are
        // confirmed together once all have succeeded.
        for (const QString& s : sql)
            base.conexion().Ejecutar(s);
        base.Confirmar();
        auto d = CrearFormulario(u"CRForm11"_s);
        d->ParametroPorNombre(u"Empresa"_s).AgregarValorActual(empresa);
        d->ParametroPorNombre(u"FECHAPRES"_s).AgregarValorActual(QDate(2023, 4, 20));
        d->ParametroPorNombre(u"NroDoc"_s).AgregarValorActual(numeroDoc);
        d->ParametroPorNombre(u"TipoDoc"_s).AgregarValorActual(u"DNI"_s);
        const Pagina& p = d->Paginar().paginas[0];
        QCOMPARE(p.TextoDe(u"Presentante"_s), presentante);
        QCOMPARE(p.TextoDe(u"PresentanteCaracter"_s), caracter);
        QCOMPARE(p.TextoDe(u"PresentanteNroDoc"_s), numeroDoc);
    }

    // A draft is requested with the two calls below, which have to come before Paginar because
    // they decide what the pages contain.
    void form11EnBorrador()
    {
        Fixture::BaseDePrueba base;
        auto d = crear(u"CRForm11"_s, Fixture::kJuridica);
        d->NoMostrarFolio();
        d->NoMostrarFechaPres();
        const Pagina& p = d->Paginar().paginas[0];
        QCOMPARE(p.TextoDe(marco(ObjetosMarco::kMarcaBorrador)), u"BORRADOR"_s);
        QVERIFY(!p.Muestra(marco(ObjetosMarco::kFechaPresentacion)));
        // The draft withholds the date from the paper only. The presenter must still be found, and
        // that lookup uses the date parameter, so hiding the date may not discard its value.
        QCOMPARE(p.TextoDe(u"Presentante"_s), u"MARTÍNEZ, JORGE ALBERTO"_s);
    }

    // The page counts hold for the fixture's data unchanged. Those of the society's forms without
    // Form 11, 1 + 2 + 2 + 1 + 1, add up to the seven folios expected in
    // foliosCorridosDeFormularioEnFormulario, so a change in one test usually calls for one in the
    // other.
    void pdfDeCadaDiseno_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("paginas");
        QTest::newRow("CRForm1") << u"CRForm1"_s << Fixture::kJuridica << 1;
        QTest::newRow("CRForm2ASoc") << u"CRForm2ASoc"_s << Fixture::kJuridica << 2;
        QTest::newRow("CRForm2AUnip") << u"CRForm2AUnip"_s << Fixture::kFisica << 2;
        QTest::newRow("CRForm2BSoc") << u"CRForm2BSoc"_s << Fixture::kJuridica << 2;
        QTest::newRow("CRForm2BUnip") << u"CRForm2BUnip"_s << Fixture::kFisica << 1;
        QTest::newRow("CRForm3") << u"CRForm3"_s << Fixture::kJuridica << 1;
        QTest::newRow("CRFormHoldings") << u"CRFormHoldings"_s << Fixture::kJuridica << 1;
        QTest::newRow("CRForm11") << u"CRForm11"_s << Fixture::kJuridica << 1;
    }

    void pdfDeCadaDiseno()
    {
        QFETCH(QString, diseno);
        QFETCH(int, empresa);
        QFETCH(int, paginas);
        Fixture::BaseDePrueba base;
        auto d = crear(diseno, empresa);
        QVERIFY(d);
        // Starting at 3 must not affect the page count, which depends on the contents and not on
        // the first folio.
        d->numero = 3;
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.CantidadPaginas(), paginas);
        QCOMPARE(doc.papel, QPageSize::A4);
        // Both variants of Form 2B are landscape and all the other designs are portrait. The test
        // goes by the start of the name, so a new design beginning with CRForm2B would be expected
        // in landscape too.
        QCOMPARE(doc.orientacion,
                 diseno.startsWith(u"CRForm2B"_s) ? QPageLayout::Landscape : QPageLayout::Portrait);
        VerificarDiseno(diseno, doc, paginas);
    }

    // These helpers work on plain values, so no database is set up.
    void piezasFormatos()
    {
        QCOMPARE(Piezas::Cuit(u"30712345671"_s), u"30-71234567-1"_s);
        // Only the eleven-digit number is split. Ten digits come back unchanged, so an incomplete
        // number prints as it was stored instead of being grouped wrongly.
        QCOMPARE(Piezas::Cuit(u"3071234567"_s), u"3071234567"_s);
        QCOMPARE(Piezas::Fecha(u"2005-03-15"_s), u"15/03/2005"_s);
        QCOMPARE(Piezas::Fecha(u"15/04/2005"_s), u"15/04/2005"_s); // typed texts print as they are
        QCOMPARE(Piezas::Fecha(QVariant()), QString());
        // Month first: 05/31/2006 is 31 May. A day above 12 makes the case decisive, because read
        // the other way round it would be no date at all.
        QCOMPARE(Piezas::FechaDeParametro(u"#05/31/2006#"_s), QDate(2006, 5, 31));
        QCOMPARE(Piezas::FechaDeParametro(QDate(2006, 5, 31)), QDate(2006, 5, 31));
        // Delimiters with nothing between them give an invalid date, not an error, so callers have
        // to check isValid.
        QVERIFY(!Piezas::FechaDeParametro(u"##"_s).isValid());
        QCOMPARE(Piezas::TextoDeParametro(u"'DNI'"_s), u"DNI"_s);
        QCOMPARE(Piezas::TextoDeParametro(u"DNI"_s), u"DNI"_s);
        // Two quotes alone are an empty text. This is how the row "sin persona" of
        // form11FechaYPresentante says that there is no presenter.
        QCOMPARE(Piezas::TextoDeParametro(u"''"_s), QString());
    }
};

// The class is declared in a .cpp file, so the meta-object code generated for Q_OBJECT has to be
// included at the end, once the class is complete.
QTEST_MAIN(TstFormsEmpresa)
#include "tst_forms_empresa.moc"
