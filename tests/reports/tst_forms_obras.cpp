// Forms 7, 8A, 8B, 9 and their corrected copies on the fixture's companies, read through the page model:
// the company's share of a joint venture by its exact name, the row numbers, the terms with their
// extensions, the production period, the sums of a work in execution, Form 9's tender footer and
// barcode by mode, the 8A to 8B chain of the preview, the folios, a company whose works run over pages,
// and one PDF of each design.
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "printing/FRMViewForm.h"
#include "printing/ImpresionDiseno.h"
#include "printing/ReglasVistaPrevia.h"
#include "reports/designs/Catalogo.h"
#include "reports/designs/ReglasFormObras.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VerificarDiseno.h"

#include <QTemporaryDir>
#include <QtTest>
#include <limits>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// The frame objects' names come as char16_t constants in ObjetosMarco, while the page model is
// asked by QString. The conversion is given no length, so it reads up to the terminating zero:
// pass a zero-terminated constant, not a raw buffer.
QString marco(const char16_t* objeto)
{
    return QString::fromUtf16(objeto);
}

// A design of the catalogue with the parameters a print run gives it.
std::unique_ptr<Formulario> crear(const QString& nombre, int empresa, const QDate& fecha = QDate(2024, 4, 15))
{
    // An unknown design name comes back as null and is handed on before any parameter is touched.
    // The tests dereference the result without checking it, so a misspelt name crashes the test
    // instead of failing a comparison. The default date, 15 April 2024, is the one most
    // expectations on the presentation date spell out.
    std::unique_ptr<Formulario> d = CrearFormulario(nombre);
    if (!d)
        return d;
    // Empresa is set without a lookup because the designs built here declare it. The date goes
    // through Buscar, since some designs, CRForm7 among them, declare no such parameter; for those
    // the date passed to crear has no effect.
    d->ParametroPorNombre(u"Empresa"_s).AgregarValorActual(empresa);
    // FECHAPRES, or FechaPres in the corrected copy of Form 8B.
    if (CampoParametro* c = d->ParameterFields().Buscar(u"FECHAPRES"_s))
        c->AgregarValorActual(fecha);
    return d;
}

// Every text an object left, over all pages.
QStringList textos(const Documento& d, const QString& objeto)
{
    // Texts keep page order and, within a page, the order TextosDe gives, so a test can compare
    // the whole list with the expected rows. An object that left nothing gives an empty list;
    // callers that read value(0) then get an empty string and no out-of-range access.
    QStringList r;
    for (const Pagina& p : d.paginas)
        r += p.TextosDe(objeto);
    return r;
}

// Asks whether the object shows on at least one page and stops at the first hit. A negated call
// therefore proves its absence from the whole document, which a check of page 0 alone would not.
bool muestra(const Documento& d, const QString& objeto)
{
    for (const Pagina& p : d.paginas) {
        if (p.Muestra(objeto))
            return true;
    }
    return false;
}

// Replaces the share of the legal person in its finished joint-venture work.
void cambiarParticipacion(Fixture::BaseDePrueba& base, const QVariant& porcentaje)
{
    // The row is picked by work and partner together, so other partners keep their shares. The
    // statement changes an existing row and adds none: a work without this partner stays without
    // it, which is why the invalid-share case of Form 9 inserts its own row.
    base.conexion().Ejecutar(u"UPDATE OBRAUTE SET PORCENTAJE = ? WHERE IDOBRA = ? AND EMPRESA = ?"_s,
                             {porcentaje, Fixture::kObraTerminadaJuridica, Fixture::kUtePropia});
    base.Confirmar();
}

// Replaces the extensions of a work: kind, term and amount of each.
using Ampliaciones = QList<std::tuple<QString, QVariant, QVariant>>;
// The old rows go first, so the list passed is the work's complete set and an empty list leaves it
// with no extensions. An empty QVariant stores NULL, as for an extension of term that has no
// amount.
void cambiarAmpliaciones(Fixture::BaseDePrueba& base, const QString& obra, const Ampliaciones& ampliaciones)
{
    base.conexion().Ejecutar(u"DELETE FROM AMPLIACION WHERE OBRA = ?"_s, {obra});
    // The ids count up from 500 inside one call and start again at 500 on the next. Use it for a
    // single work per test base, as the tests here do, or two works would receive the same ids.
    int id = 500;
    for (const auto& [tipo, plazo, monto] : ampliaciones)
        base.Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, id++},
                                        {u"OBRA"_s, obra},
                                        {u"TIPOAMPL"_s, tipo},
                                        {u"PLAZOAMPL"_s, plazo},
                                        {u"MONTOAMPL"_s, monto}});
    base.Confirmar();
}

// Gives the work these specialities (ESPECIALIDAD.ID) instead of its own.
void cambiarEspecialidades(Fixture::BaseDePrueba& base, const QString& obra,
                           const QList<QVariant>& especialidades)
{
    // Every speciality gets the same 50, so three of them add up to 150. That does no harm here
    // because the callers check row numbers, labels and designations, not the percentages. The ids
    // are written as given, and a test may remove one from ESPECIALIDAD afterwards to leave a row
    // without its label.
    base.conexion().Ejecutar(u"DELETE FROM ESPECOBRA WHERE OBRA = ?"_s, {obra});
    for (const QVariant& e : especialidades)
        base.Insertar(u"ESPECOBRA"_s, {{u"OBRA"_s, obra}, {u"ESPECIALIDAD"_s, e}, {u"PORCENTAJE"_s, 50}});
    base.Confirmar();
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. A test that paginates builds its own BaseDePrueba, changes rows in it, creates the
// design, sets mode, folio or code, and only then calls Paginar; the assertions read the resulting
// Documento. Settings made after Paginar would not be in the pages checked.
class TstFormsObras : public QObject
{
    Q_OBJECT

private slots:
    void parametrosYClaves_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("subinformes");
        const QStringList empresa{u"Empresa"_s};
        const QStringList conFecha{u"Empresa"_s, u"FECHAPRES"_s};
        // The order matters, because the test compares parameters by position. Form 9 and its copy
        // have the date first and the company second, the reverse of the corrected copies of Forms
        // 7 and 8A.
        const QStringList form9{u"FECHAPRES"_s, u"Empresa"_s};
        const QStringList cert{u"Certificacion"_s};
        const QStringList obras{u"ObrasEjec"_s};
        QTest::newRow("CRForm7") << u"CRForm7"_s << empresa << u"7"_s << QStringList();
        QTest::newRow("CRForm7Reimp") << u"CRForm7Reimp"_s << conFecha << u"7Reimp"_s << QStringList();
        QTest::newRow("CRForm8A") << u"CRForm8A"_s << empresa << u"8A"_s << QStringList();
        QTest::newRow("CRForm8AReimp") << u"CRForm8AReimp"_s << conFecha << u"8AReimp"_s << QStringList();
        // Form 8B has no key: the preview reaches it only after Form 8A.
        QTest::newRow("CRForm8B") << u"CRForm8B"_s << empresa << QString() << cert;
        QTest::newRow("CRForm8BReimp")
            << u"CRForm8BReimp"_s << QStringList{u"Empresa"_s, u"FechaPres"_s} << QString() << cert;
        QTest::newRow("CRForm9") << u"CRForm9"_s << form9 << u"9"_s << obras;
        QTest::newRow("CRForm9Reimp") << u"CRForm9Reimp"_s << form9 << u"9Reimp"_s << obras;
    }

    void parametrosYClaves()
    {
        QFETCH(QString, diseno);
        QFETCH(QStringList, parametros);
        QFETCH(QString, clave);
        QFETCH(QStringList, subinformes);
        auto d = CrearFormulario(diseno);
        QVERIFY(d);
        // The count is compared first, so the loop below cannot ask for a position that does not
        // exist and an extra parameter is noticed as well. Positions start at 1, hence i + 1
        // against index i of the expected list.
        QCOMPARE(d->ParameterFields().Cantidad(), parametros.size());
        for (int i = 0; i < parametros.size(); ++i)
            QCOMPARE(d->ParametroPorPosicion(i + 1).Nombre(), parametros[i]);
        const DisenoRegistrado* r = BuscarDiseno(diseno);
        // A design must be registered and also carry a key record, even where the key text is
        // empty: the two 8B designs have a record with an empty key and the Certificacion
        // subreport. Without this check the next two lines would dereference null.
        QVERIFY(r && r->clave);
        QCOMPARE(r->clave->clave, clave);
        QCOMPARE(r->clave->subinformes, subinformes);
        // The value of AbrirSubinforme is not examined. The call is there to prove that a name
        // listed in the catalogue can be opened on the design itself, so a name that differs
        // between the two places makes the test fail if opening it throws.
        for (const QString& s : subinformes)
            d->AbrirSubinforme(s);
    }

    // The company's share in the work is the partner's bearing exactly its name.
    void participacionForm7_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QVariant>("porcentaje");
        QTest::addColumn<QString>("socio");
        QTest::addColumn<QString>("texto");
        const QString propio = Fixture::kRazonSocialJuridica;
        // Both designs get the same six cases, as both print the share in ParticipacionUte. The
        // expected texts fix its format: a decimal comma, no trailing zeros (12.5 gives 12,5) and
        // no zero before the comma (0.5 gives ,5).
        for (const QString& d : {u"CRForm7"_s, u"CRForm8A"_s}) {
            const char* n = d == u"CRForm7"_s ? "CRForm7" : "CRForm8A";
            QTest::addRow("%s entero", n) << d << QVariant(50.0) << propio << u"50"_s;
            QTest::addRow("%s cien", n) << d << QVariant(100.0) << propio << u"100"_s;
            QTest::addRow("%s dos decimales", n) << d << QVariant(33.33) << propio << u"33,33"_s;
            QTest::addRow("%s un decimal", n) << d << QVariant(12.5) << propio << u"12,5"_s;
            QTest::addRow("%s menor que uno", n) << d << QVariant(0.5) << propio << u",5"_s;
            // The partner has the same letters in lower case and a valid share of 60. The empty
            // expected text shows that the comparison of names respects case, so a search that
            // ignores it would print 60 and fail here.
            QTest::addRow("%s otro nombre", n) << d << QVariant(60.0) << propio.toLower() << QString();
        }
    }

    void participacionForm7()
    {
        QFETCH(QString, diseno);
        QFETCH(QVariant, porcentaje);
        QFETCH(QString, socio);
        QFETCH(QString, texto);
        Fixture::BaseDePrueba base;
        cambiarParticipacion(base, porcentaje);
        // The partner's name is written in every row, also when it equals the company's, so that
        // the match rests on the value of the row under test. The share was set just before on the
        // same partner, kUtePropia.
        base.conexion().Ejecutar(u"UPDATE EMPRESAUTE SET RAZONSOCIAL = ? WHERE ID = ?"_s,
                                 {socio, Fixture::kUtePropia});
        // Form 8A lists the works of the production period: the joint-venture work joins it.
        base.Insertar(u"OBRAPERPRODUCCION"_s, {{u"EMPRESA"_s, Fixture::kJuridica},
                                               {u"IDPERIODO"_s, 1},
                                               {u"OBRA"_s, Fixture::kObraTerminadaJuridica}});
        base.Confirmar();
        auto d = crear(diseno, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        // The joint-venture work starts first.
        QCOMPARE(textos(doc, u"ParticipacionUte"_s).value(0), texto);
    }

    void participacionConApostrofo()
    {
        Fixture::BaseDePrueba base;
        const QString nombre = u"O'HIGGINS CONSTRUCCIONES S.A."_s;
        // The same name goes to the company and to its partner record, since a difference between
        // them would hide the share for another reason. The apostrophe is what is tested: pasted
        // unescaped into a quoted condition it would end the text after the O.
        base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = ? WHERE CODIGO = ?"_s,
                                 {nombre, Fixture::kJuridica});
        base.conexion().Ejecutar(u"UPDATE EMPRESAUTE SET RAZONSOCIAL = ? WHERE ID = ?"_s,
                                 {nombre, Fixture::kUtePropia});
        base.Confirmar();
        // Both forms use one base and their order counts. Form 7 is read while the work still has
        // its end date; the second round clears that date for Form 9. Swapping them would read
        // Form 7 on changed data.
        for (const QString& diseno : {u"CRForm7"_s, u"CRForm9"_s}) {
            auto d = crear(diseno, Fixture::kJuridica);
            // The design already exists when the work is reopened, so this case also relies on the
            // rows being read by Paginar and not when the design is created.
            if (diseno == u"CRForm9"_s) {
                // Form 9 lists the works in execution: the joint venture is reopened.
                base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAFINALIZACION = NULL WHERE ID = ?"_s,
                                         {Fixture::kObraTerminadaJuridica});
                base.Confirmar();
            }
            const Documento& doc = d->Paginar();
            const QString objeto = diseno == u"CRForm9"_s ? u"ObraParticipacion"_s : u"ParticipacionUte"_s;
            // The share is looked up anywhere in the list, as other works may leave texts of their
            // own. The 60 is the share the fixture stores for this partner; the test does not set
            // it.
            QVERIFY2(textos(doc, objeto).contains(u"60"_s), qPrintable(diseno));
        }
    }

    void form7NumerosPorObra()
    {
        Fixture::BaseDePrueba base;
        // Three specialities, the second of which is no longer listed: its row stays empty and still counts.
        cambiarEspecialidades(base, Fixture::kObraTerminadaJuridica, {1, 2, 3});
        // The work keeps its link to speciality 2 while the listed speciality disappears. The
        // number follows the links, so the rows count 1, 2, 3 and the second prints nothing: the
        // numbers seen are 1 and 3. Dropping the link too would give 1 and 2.
        base.conexion().Ejecutar(u"DELETE FROM ESPECIALIDAD WHERE ID = 2"_s);
        base.Insertar(u"OBRATECNICA"_s,
                      {{u"IDOBRA"_s, Fixture::kObraEnEjecucionJuridica}, {u"CALCULO"_s, u"T"_s}});
        base.Confirmar();
        auto d = crear(u"CRForm7"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        // 1 and 3 for the first work, then 1 again for the second.
        QCOMPARE(textos(doc, u"NumeroFila"_s), (QStringList{u"1"_s, u"3"_s, u"1"_s}));
        // Three labels match the three printed numbers, two from the first work and one from the
        // second. The designation appears twice because it is printed once per work and not once
        // per speciality.
        QCOMPARE(textos(doc, u"RotuloEspecialidad"_s).size(), 3);
        QCOMPARE(textos(doc, u"Designacion"_s).size(), 2);
        QVERIFY(!muestra(doc, u"SinObras"_s));
        const Pagina& p = doc.paginas[0];
        QCOMPARE(p.TextoDe(u"EmpresaRazonSocial"_s), Fixture::kRazonSocialJuridica);
        QCOMPARE(p.TextoDe(u"EmpresaCodigoQern"_s), Fixture::kCodigoQernJuridica);
        QCOMPARE(p.TextoDe(u"EmpresaCuit"_s), u"30-71234567-1"_s);
        // CRForm7 has no date parameter, so this date does not come from crear. Compare the
        // corrected copy, whose test passes another date and expects that one.
        QCOMPARE(p.TextoDe(marco(ObjetosMarco::kFechaPresentacion)), u"VALDORÁ, 15 de abril de 2024"_s);
    }

    void form7SinObras()
    {
        Fixture::BaseDePrueba base;
        // The table is emptied for all companies, because Form 7 takes its works from OBRATECNICA.
        // The works themselves stay in OBRA, which shows that the message depends on the
        // declaration and not on the company having no works.
        base.conexion().Ejecutar(u"DELETE FROM OBRATECNICA"_s);
        base.Confirmar();
        auto d = crear(u"CRForm7"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        QCOMPARE(textos(doc, u"SinObras"_s),
                 QStringList{u"La empresa no declara obras para determinar su capacidad técnica."_s});
        QVERIFY(!muestra(doc, u"Designacion"_s));
        QVERIFY(!muestra(doc, u"NumeroFila"_s));
    }

    // A company whose only presentation row is a certificate to bid's: the header writes nothing and no
    // share is found.
    void cabeceraSoloCertificadoParaLicitar()
    {
        Fixture::BaseDePrueba base;
        // Rows of type L are the ones kept. The work and its partner are untouched, so the missing
        // share comes from the missing header data: with no company name there is nothing for a
        // partner's name to equal.
        base.conexion().Ejecutar(u"DELETE FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s,
                                 {Fixture::kJuridica});
        base.Confirmar();
        auto d = crear(u"CRForm7"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.paginas[0].TextoDe(u"EmpresaRazonSocial"_s), QString());
        QCOMPARE(textos(doc, u"ParticipacionUte"_s).value(0), QString());
    }

    void form7ReimpFechaDelParametro()
    {
        Fixture::BaseDePrueba base;
        // The date is far from the fixture's 2024 data, so a form that ignored the parameter would
        // be noticed. A day below ten is used on purpose of the format: it must print as 05, with
        // its zero.
        auto d = crear(u"CRForm7Reimp"_s, Fixture::kJuridica, QDate(2005, 3, 5));
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.paginas[0].TextoDe(marco(ObjetosMarco::kFechaPresentacion)),
                 u"VALDORÁ, 05 de marzo de 2005"_s);
        QCOMPARE(textos(doc, u"ParticipacionUte"_s).value(0), u"60"_s);
    }

    void numeradorObras_data()
    {
        QTest::addColumn<QStringList>("obras");
        QTest::addColumn<QList<int>>("numeros");
        // Five rows of three works: X opens number 1 and repeats it, Y takes 2, Z takes 3 and
        // repeats it. The second case shows that the number depends on the previous row alone: X,
        // Y, X gives 1, 2, 3, and the returning X does not recover its 1.
        QTest::newRow("filas de una obra")
            << QStringList{u"X"_s, u"X"_s, u"Y"_s, u"Z"_s, u"Z"_s} << QList<int>{1, 1, 2, 3, 3};
        QTest::newRow("obra que vuelve") << QStringList{u"X"_s, u"Y"_s, u"X"_s} << QList<int>{1, 2, 3};
    }

    void numeradorObras()
    {
        QFETCH(QStringList, obras);
        QFETCH(QList<int>, numeros);
        // One counter serves the whole sequence, because it remembers the last work and number
        // between calls. A new one per row would answer 1 each time, and calls out of row order
        // would give other numbers.
        ReglasFormObras::NumeradorObras n;
        QList<int> r;
        for (const QString& o : obras)
            r.append(n.Numero(o));
        QCOMPARE(r, numeros);
    }

    void form8aFilasDeUnaObraRepitenNumero()
    {
        Fixture::BaseDePrueba base;
        // X with two specialities, Y with one, Z with two.
        base.conexion().Ejecutar(u"DELETE FROM OBRAPERPRODUCCION"_s);
        // The five speciality rows must print 1, 1, 2, 3, 3. Form 8A thus numbers works and
        // repeats the number on each row, while Form 7 numbers the specialities and starts again
        // with each work.
        const QList<std::pair<QString, QList<QVariant>>> obras{{Fixture::kObraTerminadaJuridica, {1, 2}},
                                                               {Fixture::kObraEnEjecucionJuridica, {3}},
                                                               {Fixture::kObraTerminadaFisica, {4, 5}}};
        for (const auto& [obra, especialidades] : obras) {
            base.Insertar(u"OBRAPERPRODUCCION"_s,
                          {{u"EMPRESA"_s, Fixture::kJuridica}, {u"IDPERIODO"_s, 1}, {u"OBRA"_s, obra}});
            cambiarEspecialidades(base, obra, especialidades);
        }
        // The rows come out by start date, and this late date puts the third work at the end.
        // Without it the expected numbers could fall on other rows, for instance 1, 1, 2, 2, 3 if
        // the work with one speciality came last.
        base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAINICIO = '2024-01-01' WHERE ID = ?"_s,
                                 {Fixture::kObraTerminadaFisica});
        base.Confirmar();
        auto d = crear(u"CRForm8A"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        QCOMPARE(textos(doc, u"NumeroFila"_s), (QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"3"_s}));
        // The flag is read after Paginar, which settles it from the works found. The preview's
        // step from Form 8A to Form 8B depends on the same outcome.
        QVERIFY(d->ExistenObras);
        QVERIFY(!muestra(doc, u"SinObras"_s));
    }

    void form8aPlazoConAmpliaciones_data()
    {
        QTest::addColumn<Ampliaciones>("ampliaciones");
        QTest::addColumn<QString>("plazo");
        const QVariant nada;
        // Extensions of kind P and A lengthen the term, while the term stored on one of kind M is
        // ignored: 24 + 6 + 3 = 33, not 45. The next row isolates that rule, with 12 months on an
        // M extension and a total that stays at 24.
        QTest::newRow("de plazo y de ambos")
            << Ampliaciones{{u"P"_s, 6.0, nada}, {u"A"_s, 3.0, 1000.0}, {u"M"_s, 12.0, 5000.0}} << u"33"_s;
        QTest::newRow("sólo de monto") << Ampliaciones{{u"M"_s, 12.0, 5000.0}} << u"24"_s;
        QTest::newRow("sin ampliaciones") << Ampliaciones{} << u"24"_s;
        QTest::newRow("con decimales") << Ampliaciones{{u"P"_s, 1.5, nada}} << u"25,5"_s;
    }

    void form8aPlazoConAmpliaciones()
    {
        QFETCH(Ampliaciones, ampliaciones);
        QFETCH(QString, plazo);
        Fixture::BaseDePrueba base;
        // The contract term is fixed at 24 so the totals do not depend on the fixture. The
        // comparison takes the whole list, so it also requires that a single work be printed for
        // this period.
        base.conexion().Ejecutar(u"UPDATE OBRA SET PLAZOSCONTRATO = 24 WHERE ID = ?"_s,
                                 {Fixture::kObraEnEjecucionJuridica});
        cambiarAmpliaciones(base, Fixture::kObraEnEjecucionJuridica, ampliaciones);
        auto d = crear(u"CRForm8A"_s, Fixture::kJuridica);
        QCOMPARE(textos(d->Paginar(), u"PlazoTotal"_s), QStringList{plazo});
    }

    void periodoDeProduccion_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<bool>("conPeriodo");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        for (const QString& d : {u"CRForm8A"_s, u"CRForm8B"_s, u"CRForm8BReimp"_s}) {
            // The period is stored as separate month and year numbers and printed as MM/YYYY, so
            // month 3 must come out as 03. A company without a period still gets its page, with
            // both texts empty.
            QTest::addRow("%s con periodo", qPrintable(d)) << d << true << u"03/2003"_s << u"02/2004"_s;
            QTest::addRow("%s sin periodo", qPrintable(d)) << d << false << QString() << QString();
        }
    }

    void periodoDeProduccion()
    {
        QFETCH(QString, diseno);
        QFETCH(bool, conPeriodo);
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        Fixture::BaseDePrueba base;
        if (conPeriodo) {
            base.conexion().Ejecutar(u"UPDATE PERIODOPRODUCCION SET MESINICIO = 3, ANIOINICIO = 2003, "
                                     "MESFIN = 2, ANIOFIN = 2004 WHERE EMPRESA = ?"_s,
                                     {Fixture::kJuridica});
        } else {
            base.conexion().Ejecutar(u"DELETE FROM PERIODOPRODUCCION WHERE EMPRESA = ?"_s,
                                     {Fixture::kJuridica});
        }
        base.Confirmar();
        auto d = crear(diseno, Fixture::kJuridica);
        const Pagina& p = d->Paginar().paginas[0];
        QCOMPARE(p.TextoDe(u"PeriodoInicio"_s), desde);
        QCOMPARE(p.TextoDe(u"PeriodoFin"_s), hasta);
    }

    void form8aSinObras()
    {
        Fixture::BaseDePrueba base;
        base.conexion().Ejecutar(u"DELETE FROM OBRAPERPRODUCCION WHERE EMPRESA = ?"_s, {Fixture::kJuridica});
        base.Confirmar();
        auto d = crear(u"CRForm8A"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        // The flag must be false and the notice must be the one text shown. The row objects are
        // checked as well, since an empty row printed under the notice would pass the first two
        // checks.
        QVERIFY(!d->ExistenObras);
        QCOMPARE(textos(doc, u"SinObras"_s),
                 QStringList{u"La empresa no registra obras en su período de producción."_s});
        QVERIFY(!muestra(doc, u"NumeroFila"_s));
        QVERIFY(!muestra(doc, u"ObraFila"_s));
    }

    // The preview shows Form 8B (or its copy) when Form 8A listed works, and closes otherwise.
    void cadena8aA8b_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<bool>("conObras");
        QTest::addColumn<QString>("siguiente");
        // An original leads to the original 8B and a corrected copy to the copy, never across. The
        // last case ends the chain: closing Form 8B proposes nothing even though there are works.
        QTest::newRow("8A con obras") << u"CRForm8A"_s << true << u"CRForm8B"_s;
        QTest::newRow("8A sin obras") << u"CRForm8A"_s << false << QString();
        QTest::newRow("copia con obras") << u"CRForm8AReimp"_s << true << u"CRForm8BReimp"_s;
        QTest::newRow("copia sin obras") << u"CRForm8AReimp"_s << false << QString();
        QTest::newRow("8B no sigue") << u"CRForm8B"_s << true << QString();
    }

    void cadena8aA8b()
    {
        QFETCH(QString, diseno);
        QFETCH(bool, conObras);
        QFETCH(QString, siguiente);
        Fixture::BaseDePrueba base;
        if (!conObras) {
            base.conexion().Ejecutar(u"DELETE FROM OBRAPERPRODUCCION"_s);
            base.Confirmar();
        }
        auto d = crear(diseno, Fixture::kJuridica);
        // The order is that of a real preview: Preparar sets the design up, Paginar finds out
        // whether there are works, and AlCerrar answers from that state. Asking AlCerrar before
        // paginating would leave the design without the result it needs.
        ReglasVistaPrevia::Preparar(*d, {.empresa = QString::number(Fixture::kJuridica)});
        d->Paginar();
        const auto s = ReglasVistaPrevia::AlCerrar(*d);
        // Whether there is a next form is compared first, with an empty expected name standing for
        // none. After that, the early return keeps the closing cases from reading an empty
        // optional.
        QCOMPARE(s.has_value(), !siguiente.isEmpty());
        if (!s)
            return;
        QCOMPARE(s->diseno, siguiente);
        QCOMPARE(s->titulo, u"Antecedente de Producción..."_s);
        QCOMPARE(s->subinformes, QStringList{u"Certificacion"_s});
        QVERIFY(!s->licitacion);
    }

    void form8bCertificacionesDelPeriodo()
    {
        Fixture::BaseDePrueba base;
        // Period 2023: October's certification of 2022 falls outside.
        base.Insertar(u"CERTIFICACIONOBRA"_s, {{u"OBRA"_s, Fixture::kObraEnEjecucionJuridica},
                                               {u"MES"_s, 12},
                                               {u"ANIO"_s, 2022},
                                               {u"MONTOCERT"_s, 999.0}});
        base.Confirmar();
        auto d = crear(u"CRForm8B"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        // The added row of 999 for month 12 of 2022 must appear neither in the list nor in the
        // sum. The total is 1.200.000,00 + 1.650.000,25 = 2.850.000,25; with the stray row it
        // would be 2.850.999,25.
        QCOMPARE(textos(doc, u"CertMonto"_s), (QStringList{u"1.200.000,00"_s, u"1.650.000,25"_s}));
        QCOMPARE(textos(doc, u"CertTotal"_s), QStringList{u"2.850.000,25"_s});
        QCOMPARE(doc.paginas[0].TextoDe(marco(ObjetosMarco::kFechaPresentacion)),
                 u"VALDORÁ, 15 de abril de 2024"_s);
    }

    void form9SumasDeAmpliaciones_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<Ampliaciones>("ampliaciones");
        QTest::addColumn<double>("plazo");
        QTest::addColumn<QStringList>("esperado"); // extensions' term, total term, extensions' amount
        const QVariant nada;
        // One extension of each kind, with the parts it contributes: the terms add 3 + 2 = 5, so
        // the total is 24 + 5 = 29, and the amounts add 150000 + 50000.5 = 200000.5. The M
        // extension has no term and the P one no amount, so NULLs must count as zero in both sums.
        const Ampliaciones tres{{u"P"_s, 3.0, nada}, {u"A"_s, 2.0, 150000.0}, {u"M"_s, nada, 50000.5}};
        QTest::newRow("tres clases") << u"CRForm9"_s << tres << 24.0
                                     << QStringList{u"5"_s, u"29"_s, u"200.000,50"_s};
        QTest::newRow("plazo con decimales") << u"CRForm9"_s << Ampliaciones{{u"P"_s, 1.5, nada}} << 24.0
                                             << QStringList{u"1,50"_s, u"25,50"_s, u"0"_s};
        QTest::newRow("sin ampliaciones")
            << u"CRForm9"_s << Ampliaciones{} << 24.0 << QStringList{u"0"_s, u"24"_s, u"0"_s};
        // Terms are printed without thousands separators, unlike amounts: 1476 + 24 gives 1500 and
        // not 1.500.
        QTest::newRow("total sin miles") << u"CRForm9"_s << Ampliaciones{{u"P"_s, 1476.0, nada}} << 24.0
                                         << QStringList{u"1476"_s, u"1500"_s, u"0"_s};
        QTest::newRow("monto menor que uno") << u"CRForm9"_s << Ampliaciones{{u"M"_s, nada, 0.5}} << 24.0
                                             << QStringList{u"0"_s, u"24"_s, u",50"_s};
        // Added exactly: tenths of a month and amounts at the edge of fifteen digits.
        QTest::newRow("décimas de mes")
            << u"CRForm9"_s << Ampliaciones{{u"P"_s, 0.1, nada}, {u"A"_s, 0.2, nada}} << 24.0
            << QStringList{u",30"_s, u"24,30"_s, u"0"_s};
        QTest::newRow("montos de quince cifras")
            << u"CRForm9"_s << Ampliaciones{{u"M"_s, nada, 9999999999999.99}, {u"M"_s, nada, 0.01}} << 24.0
            << QStringList{u"0"_s, u"24"_s, u"10.000.000.000.000,00"_s};
        // The total adds the extensions' term as printed.
        QTest::newRow("plazo de tres decimales") << u"CRForm9"_s << Ampliaciones{{u"P"_s, 1.333, nada}}
                                                 << 24.0 << QStringList{u"1,33"_s, u"25,33"_s, u"0"_s};
        // The corrected copy adds the same figures but writes them differently: no thousands
        // separators and no padding to two decimals. The same 200000.5 is 200.000,50 on Form 9 and
        // 200000,5 on its copy, and 1.5 months is 1,50 against 1,5.
        QTest::newRow("copia tres clases")
            << u"CRForm9Reimp"_s << tres << 24.0 << QStringList{u"5"_s, u"29"_s, u"200000,5"_s};
        QTest::newRow("copia plazo con decimales") << u"CRForm9Reimp"_s << Ampliaciones{{u"P"_s, 1.5, nada}}
                                                   << 24.0 << QStringList{u"1,5"_s, u"25,5"_s, u"0"_s};
    }

    void form9SumasDeAmpliaciones()
    {
        QFETCH(QString, diseno);
        QFETCH(Ampliaciones, ampliaciones);
        QFETCH(double, plazo);
        QFETCH(QStringList, esperado);
        Fixture::BaseDePrueba base;
        base.conexion().Ejecutar(u"UPDATE OBRA SET PLAZOSCONTRATO = ? WHERE ID = ?"_s,
                                 {plazo, Fixture::kObraEnEjecucionJuridica});
        cambiarAmpliaciones(base, Fixture::kObraEnEjecucionJuridica, ampliaciones);
        auto d = crear(diseno, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        // Each list must hold exactly one text, so the company may have a single work in execution
        // here. The indexes follow the order fixed by the column: extensions' term, total term,
        // extensions' amount.
        QCOMPARE(textos(doc, u"ObraPlazoAmpl"_s), QStringList{esperado[0]});
        QCOMPARE(textos(doc, u"ObraPlazoTotal"_s), QStringList{esperado[1]});
        QCOMPARE(textos(doc, u"ObraMontoAmpl"_s), QStringList{esperado[2]});
    }

    void form9CifrasYParticipacion_data()
    {
        QTest::addColumn<double>("porcentaje");
        QTest::addColumn<QString>("participacion");
        QTest::newRow("fracción") << 33.333 << u"33,33"_s;
        QTest::newRow("entero") << 50.0 << u"50"_s;
    }

    void form9CifrasYParticipacion()
    {
        QFETCH(double, porcentaje);
        QFETCH(QString, participacion);
        Fixture::BaseDePrueba base;
        // Clearing the end date brings the joint venture into Form 9 beside the work already in
        // execution. The term of 12.5 gives one figure with decimals, 12,50, next to one without,
        // 18, in the same column.
        base.conexion().Ejecutar(
            u"UPDATE OBRA SET FECHAFINALIZACION = NULL, PLAZOSCONTRATO = 12.5 WHERE ID = ?"_s,
            {Fixture::kObraTerminadaJuridica});
        cambiarParticipacion(base, porcentaje);
        auto d = crear(u"CRForm9"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        // The joint venture first (earlier start), then the work in execution without partners.
        QCOMPARE(textos(doc, u"ObraParticipacion"_s), QStringList{participacion});
        // A figure prints its decimals only when it has them.
        QCOMPARE(textos(doc, u"ObraPlazo"_s), (QStringList{u"12,50"_s, u"18"_s}));
        QCOMPARE(textos(doc, u"ObraMonto"_s), (QStringList{u"18.500.000"_s, u"9.600.000"_s}));
        // Two works are printed but one text is expected, so a work without certifications leaves
        // this object empty instead of showing a zero. The sum equals the one Form 8B prints for
        // its certifications.
        QCOMPARE(textos(doc, u"ObraCertificado"_s), QStringList{u"2.850.000,25"_s});
    }

    // A stored figure of a work in execution that is no finite number within its column's range stops
    // the print-out with the message that names the figure and the work: no form goes out, not even a
    // part of it.
    void form9CifraQueNoEsNumero_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("mensaje");
        const QString obra = u"la obra ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN"_s;
        const auto mensaje = [&obra](const QString& cifra, const QString& guardado) {
            // The three values go in through one call to arg, which replaces the markers in a
            // single pass. Chained calls would search the text already inserted, and a stored
            // value that contained a percent sign and a digit would be taken for a marker.
            return u"El valor %1 guardado para %2 no es un número válido: «%3». Corríjalo antes de continuar."_s
                .arg(cifra, obra, guardado);
        };
        // A finite number outside the limits gets this message, with the allowed range; text and
        // infinity get the one above. Thus 1e300 is out of range, whereas an infinite amount is
        // not a valid number at all.
        const auto fuera = [&obra](const QString& cifra, const QString& guardado) {
            return u"El valor %1 guardado para %2 está fuera de rango: «%3». Debe ser un número de "
                   u"-9.999.999.999.999,99 a 9.999.999.999.999,99. Corríjalo antes de continuar."_s.arg(
                       cifra, obra, guardado);
        };
        const QString monto = u"del monto contractual"_s;
        for (const QString& d : {u"CRForm9"_s, u"CRForm9Reimp"_s}) {
            // The bytes are kept in a variable because the pointer from constData is used in
            // several statements. Taken from a temporary, it would be dangling after the first
            // one.
            const QByteArray n = d.toUtf8();
            QTest::addRow("%s monto 1e300", n.constData()) << d << u"OBRA"_s << u"MONTOCONTRACTUALORIGN"_s
                                                           << QVariant(1e300) << fuera(monto, u"1e+300"_s);
            QTest::addRow("%s monto infinito", n.constData())
                << d << u"OBRA"_s << u"MONTOCONTRACTUALORIGN"_s
                << QVariant(std::numeric_limits<double>::infinity()) << mensaje(monto, u"inf"_s);
            QTest::addRow("%s monto fuera de rango", n.constData())
                << d << u"OBRA"_s << u"MONTOCONTRACTUALORIGN"_s << QVariant(9.3e18)
                << fuera(monto, u"9300000000000000000"_s);
            // Stored text must not use the comma, although the forms print one: 1234,12 is refused
            // as it stands and not read as 1234.12 or cut to 1234. The message quotes the stored
            // text unchanged so the user can find it.
            QTest::addRow("%s monto con coma", n.constData())
                << d << u"OBRA"_s << u"MONTOCONTRACTUALORIGN"_s << QVariant(u"1234,12"_s)
                << mensaje(monto, u"1234,12"_s);
            QTest::addRow("%s plazo de texto", n.constData())
                << d << u"OBRA"_s << u"PLAZOSCONTRATO"_s << QVariant(u"abc"_s)
                << mensaje(u"del plazo contractual"_s, u"abc"_s);
            QTest::addRow("%s plazo de ampliación", n.constData())
                << d << u"AMPLIACION"_s << u"PLAZOAMPL"_s << QVariant(u"2 meses"_s)
                << mensaje(u"del plazo de una ampliación"_s, u"2 meses"_s);
            QTest::addRow("%s monto de ampliación", n.constData())
                << d << u"AMPLIACION"_s << u"MONTOAMPL"_s << QVariant(1e300)
                << fuera(u"del monto de una ampliación"_s, u"1e+300"_s);
        }
        QTest::addRow("CRForm9 participación")
            << u"CRForm9"_s << u"OBRAUTE"_s << u"PORCENTAJE"_s << QVariant(u"50%"_s)
            << mensaje(u"del porcentaje de participación en la U.T.E."_s, u"50%"_s);
    }

    void form9CifraQueNoEsNumero()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        QFETCH(QVariant, valor);
        QFETCH(QString, mensaje);
        Fixture::BaseDePrueba base;
        const QString obra = Fixture::kObraEnEjecucionJuridica;
        // The base needs a row to spoil in each table. An extension with valid term and amount is
        // created and then one column is overwritten, so no other figure can cause the error. The
        // work has no partner, so the invalid share arrives with a new row; the contract figures
        // exist already and are just updated.
        if (tabla == u"AMPLIACION"_s) {
            cambiarAmpliaciones(base, obra, {{u"A"_s, 2.0, 1000.0}});
            // The column name is placed in the text because a bound parameter can stand for a
            // value but not for a name. It comes from the test's own table of cases, and the value
            // itself is still bound.
            base.conexion().Ejecutar(u"UPDATE AMPLIACION SET %1 = ? WHERE OBRA = ?"_s.arg(columna),
                                     {valor, obra});
        } else if (tabla == u"OBRAUTE"_s) {
            base.Insertar(
                u"OBRAUTE"_s,
                {{u"IDOBRA"_s, obra}, {u"EMPRESA"_s, Fixture::kUtePropia}, {u"PORCENTAJE"_s, valor}});
        } else {
            base.conexion().Ejecutar(u"UPDATE OBRA SET %1 = ? WHERE ID = ?"_s.arg(columna), {valor, obra});
        }
        base.Confirmar();
        auto d = crear(diseno, Fixture::kJuridica);
        d->numero = 14;
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(u"form9.pdf"_s);
        try {
            // The next line is reached only if the form was printed, and it fails the test. The
            // handler takes ErrorBaseDatos and no other type, then checks both the text for the
            // user and the kind CifraInvalida, which callers can tell apart without reading the
            // message.
            ImprimirDisenoPdf(*d, pdf);
            QFAIL("the form was printed");
        } catch (const ErrorBaseDatos& e) {
            QCOMPARE(e.Mensaje(), mensaje);
            QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::CifraInvalida);
        }
        // The PDF must not exist under its final name, and the folder is then listed so that a
        // partial file left under another name is noticed too.
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(carpeta.isValid() ? QDir(carpeta.path()).entryList(QDir::Files) : QStringList(),
                 QStringList());
    }

    // Forms 8A and 8B stop likewise on a figure of the production period that is no number.
    void form8CifraQueNoEsNumero_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("cifra");
        QTest::newRow("8A monto contractual")
            << u"CRForm8A"_s << u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = 'abc' WHERE ID = ?"_s
            << u"del monto contractual"_s;
        QTest::newRow("8B certificación")
            << u"CRForm8B"_s << u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 'abc' WHERE OBRA = ?"_s
            << u"del monto de una certificación"_s;
    }

    void form8CifraQueNoEsNumero()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, sql);
        QFETCH(QString, cifra);
        Fixture::BaseDePrueba base;
        base.conexion().Ejecutar(sql, {Fixture::kObraEnEjecucionJuridica});
        base.Confirmar();
        auto d = crear(diseno, Fixture::kJuridica);
        try {
            d->Paginar();
            QFAIL("the form was paginated");
        } catch (const ErrorBaseDatos& e) {
            QCOMPARE(e.Mensaje(),
                     u"El valor %1 guardado para la obra ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y "
                     "REFACCIÓN no es un número válido: «abc». Corríjalo antes de continuar."_s.arg(cifra));
        }
    }

    // The preview of Form 9 tells the user which figure of which work to correct, and shows nothing.
    void form9CifraQueNoEsNumeroEnVistaPrevia()
    {
        Fixture::BaseDePrueba base;
        base.conexion().Ejecutar(u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = ? WHERE ID = ?"_s,
                                 {1e300, Fixture::kObraEnEjecucionJuridica});
        base.Confirmar();
        DialogosGuion guion;
        // The expected dialog is registered before the window exists, since it comes up while exec
        // is running. Its text is the same message the print-out throws, after a first line saying
        // that the form could not be prepared.
        guion.Mensaje(
            {u"No se pudo preparar el formulario.\nEl valor del monto contractual guardado para la obra "
             "ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN está fuera de rango: «1e+300». Debe ser un "
             "número de -9.999.999.999.999,99 a 9.999.999.999.999,99. Corríjalo antes de continuar."_s,
             u"VORANE"_s, Dialogos::Icono::Critico});
        FRMViewForm ventana;
        ventana.CargarDatos(QString::number(Fixture::kJuridica));
        ventana.EstablecerFormulario(u"9"_s);
        // Nobody is there to close the window, so exec has to return by itself with Rejected. The
        // check that nothing is pending then proves that the dialog really appeared; the return
        // value alone would also fit a window that closed in silence.
        QCOMPARE(ventana.exec(), int(QDialog::Rejected));
        QCOMPARE(guion.Pendientes(), 0);
    }

    void form9SinObras_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::newRow("CRForm9") << u"CRForm9"_s;
        QTest::newRow("CRForm9Reimp") << u"CRForm9Reimp"_s;
    }

    void form9SinObras()
    {
        QFETCH(QString, diseno);
        Fixture::BaseDePrueba base;
        // Every work receives an end date, whatever its company, so none is left in execution. The
        // works still exist, which separates this case from a company with no works at all.
        base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAFINALIZACION = '2024-01-31'"_s);
        base.Confirmar();
        auto d = crear(diseno, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        QCOMPARE(textos(doc, u"SinObrasEjec"_s), QStringList{u"La empresa no tiene obras en ejecución."_s});
        QVERIFY(!muestra(doc, u"ObraFila"_s));
    }

    // The tender footer and the barcode only in the two tender modes, compared exactly.
    void form9Modo_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("tipoLic");
        QTest::addColumn<bool>("licitacion");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("Licitacion") << u"Licitacion"_s << u"P"_s << true << u"Pública"_s;
        // The leading space belongs to the expected text for the private and national kinds, while
        // the public one has none. An unknown kind leaves its own text empty and the rest of the
        // footer still prints.
        QTest::newRow("SoloDecObra") << u"SoloDecObra"_s << u"R"_s << true << u" Privada"_s;
        QTest::newRow("nacional") << u"Licitacion"_s << u"N"_s << true << u" Nac."_s;
        QTest::newRow("clase desconocida") << u"Licitacion"_s << u"X"_s << true << QString();
        QTest::newRow("minúsculas") << u"licitacion"_s << u"P"_s << false << QString();
        QTest::newRow("sin modo") << QString() << u"P"_s << false << QString();
    }

    void form9Modo()
    {
        QFETCH(QString, modo);
        QFETCH(QString, tipoLic);
        QFETCH(bool, licitacion);
        QFETCH(QString, tipo);
        Fixture::BaseDePrueba base;
        auto d = crear(u"CRForm9"_s, Fixture::kJuridica);
        CLSLicitacion lic;
        lic.TipoLic = tipoLic;
        lic.NroLic = Fixture::kLicitacionJuridicaNumero;
        lic.AnioLic = Fixture::kLicitacionAnio;
        lic.NombreComitente = u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s;
        // Mode, tender data, code and folio are all set before Paginar, as they decide what the
        // pages hold. The tender data are given in every case, so where the footer is missing the
        // mode is the reason.
        d->modo = modo;
        d->EstablecerDatosLicitacion(lic);
        d->EstablecerCodigo(u"*20240415QX7*"_s);
        d->numero = 1;
        const Documento& doc = d->Paginar();
        const Pagina& ultima = doc.paginas.last();
        QCOMPARE(ultima.Muestra(u"LicitacionReferencia"_s), licitacion);
        QCOMPARE(ultima.Muestra(u"LicitacionNumero"_s), licitacion);
        const CodigoPagina* codigo = ultima.CodigoDe(marco(ObjetosMarco::kCodigoControl));
        QCOMPARE(codigo != nullptr, licitacion);
        if (!licitacion) {
            // Outside the tender modes the same object still prints the code, but as plain text
            // with its asterisks. In a tender mode it becomes a barcode whose value has lost them:
            // *20240415QX7* turns into 20240415QX7.
            QCOMPARE(ultima.TextoDe(marco(ObjetosMarco::kCodigoControl)), u"*20240415QX7*"_s);
            return;
        }
        QCOMPARE(codigo->valor, u"20240415QX7"_s);
        QCOMPARE(ultima.TextoDe(u"LicitacionReferencia"_s), u"Referente a la Licitación"_s);
        QCOMPARE(ultima.TextoDe(u"LicitacionTipo"_s), tipo);
        QCOMPARE(ultima.TextoDe(u"LicitacionNumero"_s), u"15/2024"_s);
        QCOMPARE(ultima.TextoDe(u"LicitacionComitente"_s), u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s);
    }

    // A company whose works run over pages: titles repeated on each page, folios from the start given,
    // nothing lost.
    void empresaConMuchasObras_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("titulo"); // an object every page repeats
        QTest::addColumn<QString>("fila");   // an object each work prints once
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("paginas");
        QTest::newRow("CRForm7") << u"CRForm7"_s << u"EmpresaRazonSocial"_s << u"TipoObra"_s << 31 << 7;
        // The counts are 31 where the object prints once per work: the 30 loaded plus one from the
        // fixture. Form 8A prints NumeroFila on each speciality row, so its works give 61 texts,
        // 60 of them from the loaded ones.
        QTest::newRow("CRForm8A") << u"CRForm8A"_s << u"DesignacionTitulo"_s << u"NumeroFila"_s << 61 << 5;
        QTest::newRow("CRForm8B") << u"CRForm8B"_s << u"PeriodoInicio"_s << u"CertTotal"_s << 31 << 7;
        QTest::newRow("CRForm9") << u"CRForm9"_s << u"ObraDesignacionTitulo"_s << u"ObraPlazoTotal"_s << 31
                                 << 4;
    }

    void empresaConMuchasObras()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, titulo);
        QFETCH(QString, fila);
        QFETCH(int, filas);
        QFETCH(int, paginas);
        Fixture::BaseDePrueba base;
        base.CargarObrasNumerosas(Fixture::kJuridica, 30);
        auto d = crear(diseno, Fixture::kJuridica);
        d->numero = 7;
        d->EstablecerCodigo(u"*20240415QX7*"_s);
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.CantidadPaginas(), paginas);
        QCOMPARE(textos(doc, fila).size(), filas);
        QStringList folios;
        for (const Pagina& p : doc.paginas) {
            QVERIFY(p.Muestra(titulo));
            folios.append(p.TextoDe(marco(ObjetosMarco::kNumeroPagina)));
        }
        // The first page takes the folio set before paginating and the count goes up by one per
        // page. With 7 pages the folios run from 7 to 13, which is 6 + 7, and numero is left at
        // 14, ready for the next form of the same run.
        QCOMPARE(folios.first(), u"7"_s);
        QCOMPARE(folios.last(), QString::number(6 + paginas));
        QCOMPARE(d->numero, 7 + paginas);
        // The suffix gives this long version a name of its own, so it is not mixed up with the
        // one-page document that pdfDeCadaDiseno checks under the plain design name.
        VerificarDiseno(diseno + u"Extenso"_s, doc, paginas);
    }

    void enBorrador()
    {
        Fixture::BaseDePrueba base;
        for (const QString& diseno : {u"CRForm7"_s, u"CRForm8A"_s, u"CRForm8B"_s, u"CRForm9"_s}) {
            auto d = crear(diseno, Fixture::kJuridica);
            // Both calls must come before Paginar. The draft mark has to be present and the date
            // and folio objects absent from the page, not merely empty, which is why Muestra is
            // asked and not the text.
            d->NoMostrarFolio();
            d->NoMostrarFechaPres();
            const Pagina& p = d->Paginar().paginas[0];
            QCOMPARE(p.TextoDe(marco(ObjetosMarco::kMarcaBorrador)), u"BORRADOR"_s);
            QVERIFY2(!p.Muestra(marco(ObjetosMarco::kFechaPresentacion)), qPrintable(diseno));
            QVERIFY(!p.Muestra(marco(ObjetosMarco::kNumeroPagina)));
        }
    }

    void pdfDeCadaDiseno_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("paginas");
        QTest::newRow("CRForm7") << u"CRForm7"_s << Fixture::kJuridica << 1;
        QTest::newRow("CRForm7Reimp") << u"CRForm7Reimp"_s << Fixture::kJuridica << 1;
        QTest::newRow("CRForm8A") << u"CRForm8A"_s << Fixture::kJuridica << 1;
        // The corrected copies of Forms 8A, 8B and 9 are run with the other company, kFisica, so
        // these designs are laid out with data of both companies. Each combination must fit on one
        // page; a change in the fixture that adds works may alter that.
        QTest::newRow("CRForm8AReimp") << u"CRForm8AReimp"_s << Fixture::kFisica << 1;
        QTest::newRow("CRForm8B") << u"CRForm8B"_s << Fixture::kJuridica << 1;
        QTest::newRow("CRForm8BReimp") << u"CRForm8BReimp"_s << Fixture::kFisica << 1;
        QTest::newRow("CRForm9") << u"CRForm9"_s << Fixture::kJuridica << 1;
        QTest::newRow("CRForm9Reimp") << u"CRForm9Reimp"_s << Fixture::kFisica << 1;
    }

    void pdfDeCadaDiseno()
    {
        QFETCH(QString, diseno);
        QFETCH(int, empresa);
        QFETCH(int, paginas);
        Fixture::BaseDePrueba base;
        auto d = crear(diseno, empresa);
        d->numero = 3;
        d->EstablecerCodigo(u"*20240415QX7*"_s);
        VerificarDiseno(diseno, d->Paginar(), paginas);
    }
};

// The macro supplies main with the application object that the preview window needs. The class is
// declared in this source and uses Q_OBJECT, so its generated moc code has to be included after
// it, or the test would not link.
QTEST_MAIN(TstFormsObras)
#include "tst_forms_obras.moc"
