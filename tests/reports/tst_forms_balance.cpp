// Forms 4A and 4B, Form 5, the equipment outside the balance, Form 6 and their corrected copies on the
// fixture's companies, read through the page model: the running totals and their format, the company
// header on every page, the empty-detail messages, how the corrected copies differ, and one PDF each.
#include "common/base/Centavos.h"
#include "reports/designs/AnchosTabla.h"
#include "reports/designs/Catalogo.h"
#include "reports/designs/FormularioEmpresa.h"
#include "reports/engine/Salida.h"
#include "support/Fixture.h"
#include "support/LecturaPdf.h"
#include "support/Referencias.h"
#include "support/VerificarDiseno.h"

#include <QtTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// The object names are kept as UTF-16 literals. With no length given, fromUtf16 reads up to the
// terminating null, so the array passed in must end in one.
QString objeto(const char16_t* nombre)
{
    return QString::fromUtf16(nombre);
}

// These names are built once at start-up, before main runs, so the slots can look texts up by
// QString without converting the name each time.
const QString kFechaPres = objeto(ObjetosMarco::kFechaPresentacion);
const QString kCodigoQern = objeto(FormularioEmpresa::kCodigoQern);
const QString kCuit = objeto(FormularioEmpresa::kCuit);
const QString kRazonSocial = objeto(FormularioEmpresa::kRazonSocial);
const QString kFechaBalance = objeto(FormularioEmpresa::kFechaBalance);
const QString kSinFilas = objeto(FormularioEmpresa::kSinFilas);

// The date a corrected copy is given.
const QDate kFechaCorreccion{2024, 6, 10};

using Saldos = QList<std::pair<int, double>>; // (account, value) of a balance

// A design with the parameters by name, as the preview sets them (a corrected copy also gets its date).
std::unique_ptr<Formulario> crear(const QString& nombre, int empresa)
{
    // A null design is handed back before any parameter is touched. Tests that use the result
    // directly rely on the name being a registered one.
    std::unique_ptr<Formulario> d = CrearFormulario(nombre);
    if (!d)
        return d;
    d->ParametroPorNombre(u"Empresa"_s).AgregarValorActual(empresa);
    // An original design has no FECHAPRES parameter, so the lookup decides whether the date is
    // set. This lets one helper serve originals and corrected copies alike. The date differs from
    // the fixture's presentation date, 15/04/2024, so a test can tell which of the two was
    // printed.
    if (d->ParameterFields().Buscar(u"FECHAPRES"_s))
        d->ParametroPorNombre(u"FECHAPRES"_s).AgregarValorActual(kFechaCorreccion);
    return d;
}

QStringList textos(const Documento& d, const QString& nombre)
{
    // Texts come in page order, and an object that prints on several pages or on several lines
    // gives one entry for each. The size of the list therefore shows both repetition and wrapping.
    QStringList r;
    for (const Pagina& p : d.paginas)
        r += p.TextosDe(nombre);
    return r;
}

// The only text the object left over the whole form (a null text when it left none).
QString unico(const Documento& d, const QString& nombre)
{
    const QStringList t = textos(d, nombre);
    // Several texts are joined with " | " instead of being cut to the first, so a comparison with
    // one expected value fails and the message shows everything that was printed. A null result
    // still equals u""_s in QCOMPARE, so tests can write an empty expected text for an object that
    // printed nothing.
    return t.size() == 1 ? t.first() : t.isEmpty() ? QString() : t.join(u" | "_s);
}

// The lines an object printed over the whole form, with the size of each.
QList<std::pair<QString, double>> lineasConTamano(const Documento& d, const QString& nombre)
{
    // The text itself holds an index into the document's table of styles, not a size, so the
    // points have to be looked up in the same document the page belongs to.
    QList<std::pair<QString, double>> r;
    for (const Pagina& p : d.paginas) {
        for (const TextoPagina& t : p.textos) {
            if (t.objeto == nombre)
                r.append({t.texto, d.estilos[t.estilo].puntos});
        }
    }
    return r;
}

// What an object printed over the whole form is its values in order, no word broken across two lines
// (lines "Capacida" and "d" join as "Capacida d"), every line at the given size.
void palabrasEnteras(const Documento& d, const QString& nombre, const QStringList& valores, double puntos)
{
    // Lines and expected values are both joined with one space, so a value wrapped between words
    // compares equal to the unwrapped one. The number of lines is not checked here.
    QStringList impresas;
    for (const auto& [texto, tamano] : lineasConTamano(d, nombre)) {
        // The size is compared exactly, so a text shrunk by any amount to fit its box fails even
        // when its words are whole. QVERIFY2 leaves just this helper, and a caller that must stop
        // has to ask currentTestFailed.
        QVERIFY2(tamano == puntos, qPrintable(u"%1 \"%2\" a %3 puntos"_s.arg(nombre, texto).arg(tamano)));
        impresas.append(texto);
    }
    QCOMPARE(impresas.join(u' '), valores.join(u' '));
}

// Every caption of the list whole on each page, at the captions' size.
void titulosEnteros(Formulario& diseno, const Documento& d)
{
    // The captions are found by the ending of their object names on the first page, not listed by
    // hand, so a new column is covered as soon as it follows that naming. The object called
    // "Titulo" itself is left out.
    QStringList titulos;
    for (const TextoPagina& t : d.paginas.first().textos) {
        if (t.objeto.endsWith(u"Titulo"_s) && t.objeto != u"Titulo"_s && !titulos.contains(t.objeto))
            titulos.append(t.objeto);
    }
    // A lower bound keeps the loop from passing on an empty or short list, for example if the
    // captions were renamed and the search above found none.
    QVERIFY(titulos.size() >= 13);
    for (const QString& t : std::as_const(titulos)) {
        // The caption is expected once per page: with 3 pages the list holds the design's own text
        // three times. A page without it, or one that prints it twice, changes the joined text.
        palabrasEnteras(d, t, QStringList(d.CantidadPaginas(), diseno.Texto(t).Texto()),
                        Piezas::EstiloTituloColumna().puntos);
        // A failed check inside palabrasEnteras returns from that helper alone. Stopping here
        // keeps one broken caption from being followed by a failure for each later one.
        if (QTest::currentTestFailed())
            return;
    }
}

// Adds equipment items to a company, all in the balance or all outside it.
void agregarEquipos(Fixture::BaseDePrueba& base, int empresa, int cantidad, bool enBalance)
{
    // Ids start at 1000, so tests can change just these items with "ID >= 1000". Item 3, for
    // example, is id 1003, make "MARCA 03", cost 4000, net value 2000, class 4 and year 2013. A
    // second call on the same database would use the same ids again.
    for (int i = 0; i < cantidad; ++i) {
        const int id = 1000 + i;
        base.Insertar(u"TIPOEQUIPOEMP"_s, {{u"ID"_s, id},
                                           {u"MARCA"_s, u"MARCA %1"_s.arg(i, 2, 10, QChar(u'0'))},
                                           {u"AFECTADOACT"_s, u"S"_s},
                                           {u"COSTOADQUISICION"_s, 1000.0 * (i + 1)},
                                           {u"UBICACION"_s, u"DEPÓSITO CENTRAL"_s},
                                           {u"CLASEEQUIPO"_s, 1 + i % 5},
                                           {u"TIPO"_s, u"T-%1"_s.arg(i)},
                                           {u"ESTADOUSO"_s, u"EX"_s},
                                           {u"ANIOADQUISICION"_s, 2010 + i % 10}});
        // An item is two rows joined by its id: the cost, class and kind are in TIPOEQUIPOEMP,
        // while the net value and the balance flag are in EQUIPOEMP. Tests that change amounts
        // later must therefore update both tables.
        base.Insertar(u"EQUIPOEMP"_s, {{u"EMPRESA"_s, empresa},
                                       {u"EQUIPO"_s, id},
                                       {u"ENBALANCE"_s, enBalance ? u"S"_s : u"N"_s},
                                       {u"CODIGO"_s, u""_s},
                                       {u"VALORNETOAMORT"_s, 500.0 * (i + 1)},
                                       {u"PRENDADO"_s, u"N"_s},
                                       {u"CANTIDAD"_s, 1}});
    }
    base.Confirmar();
}

// Sets the balance values of the company's newest balance: (account, value) pairs replace what it held.
void cambiarSaldos(Fixture::BaseDePrueba& base, const QString& tabla, int empresa, const Saldos& saldos)
{
    // The table name is concatenated because SQL cannot bind an identifier; the company and the
    // date are bound. The date in the filter leaves the company's other balances as they were, so
    // a form that read an older one would show values the test does not expect.
    base.conexion().Ejecutar(u"DELETE FROM "_s + tabla + u" WHERE EMPRESA = ? AND FECHAFINEJER = ?"_s,
                             {empresa, Fixture::kBalanceUltimo});
    for (const auto& [cuenta, saldo] : saldos)
        base.Insertar(tabla, {{u"EMPRESA"_s, empresa},
                              {u"CUENTA"_s, cuenta},
                              {u"FECHAFINEJER"_s, Fixture::kBalanceUltimo},
                              {u"SALDOHISTORICO"_s, saldo}});
    base.Confirmar();
}

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot once for each row of its
// _data partner. The slots that read data build their own Fixture::BaseDePrueba, so what one case
// deletes or changes does not reach the next.
class TstFormsBalance : public QObject
{
    Q_OBJECT

private slots:
    void parametrosClavesYSubinformes_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<QStringList>("subinformes");
        const QStringList empresa{u"Empresa"_s};
        // The order of the two parameters is part of what is tested: the copies of Forms 4A, 4B
        // and 5 take the date first, while those of Form 6 and of the equipment outside the
        // balance take the company first. correccionPorPosicion depends on the same positions.
        const QStringList fechaYEmpresa{u"FECHAPRES"_s, u"Empresa"_s};
        const QStringList empresaYFecha{u"Empresa"_s, u"FECHAPRES"_s};
        const QStringList form4a{u"ActivoCte"_s,   u"ActivoNCte"_s,  u"PasivoCte"_s,
                                 u"PasivoNoCte"_s, u"TotalActivo"_s, u"TotalPasivo"_s};
        const QStringList form4b{u"Ingresos"_s, u"Egresos"_s};
        QTest::newRow("CRForm4A") << u"CRForm4A"_s << u"4A"_s << empresa << form4a;
        QTest::newRow("CRForm4AReimp") << u"CRForm4AReimp"_s << u"4AReimp"_s << fechaYEmpresa << form4a;
        QTest::newRow("CRForm4B") << u"CRForm4B"_s << u"4B"_s << empresa << form4b;
        QTest::newRow("CRForm4BReimp") << u"CRForm4BReimp"_s << u"4BReimp"_s << fechaYEmpresa << form4b;
        QTest::newRow("CRForm5") << u"CRForm5"_s << u"5"_s << empresa << QStringList();
        QTest::newRow("CRForm5Reimp") << u"CRForm5Reimp"_s << u"5Reimp"_s << fechaYEmpresa << QStringList();
        QTest::newRow("EquipoNoBalance")
            << u"EquipoNoBalance"_s << u"EquipoNoBalance"_s << empresa << QStringList();
        QTest::newRow("EquipoNoBalanceReimp")
            << u"EquipoNoBalanceReimp"_s << u"EquipoNoBalanceReimp"_s << empresaYFecha << QStringList();
        QTest::newRow("CRForm6") << u"CRForm6"_s << u"6"_s << empresa << QStringList();
        QTest::newRow("CRForm6Reimp") << u"CRForm6Reimp"_s << u"6Reimp"_s << empresaYFecha << QStringList();
    }

    void parametrosClavesYSubinformes()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, clave);
        QFETCH(QStringList, parametros);
        QFETCH(QStringList, subinformes);
        const DisenoRegistrado* r = BuscarDiseno(diseno);
        // The registration and its key are both checked before they are dereferenced, so an
        // unregistered design fails its own row and the remaining rows still run.
        QVERIFY(r && r->clave);
        QCOMPARE(r->clave->clave, clave);
        QCOMPARE(r->clave->subinformes, subinformes);
        auto d = CrearFormulario(diseno);
        QCOMPARE(d->Marco(), TipoMarco::Completo);
        QCOMPARE(d->ParameterFields().Cantidad(), parametros.size());
        // Parameter positions count from 1 and the expected list from 0, hence the i + 1.
        for (int i = 0; i < parametros.size(); ++i)
            QCOMPARE(d->ParametroPorPosicion(i + 1).Nombre(), parametros[i]);
        for (const QString& s : subinformes)
            QVERIFY2(&d->AbrirSubinforme(s), qPrintable(s));
        // A design must say that it reads the date exactly when it has the FECHAPRES parameter.
        // This holds even for EquipoNoBalanceReimp, whose printed date does not come from it.
        QCOMPARE(d->Lee(Dato::Fecha), parametros.contains(u"FECHAPRES"_s));
    }

    // Net worth: every asset less every liability of the balance presented; the computed equipment and
    // real-estate accounts (47 to 50) stay out, their sum being account 9 already.
    void patrimonioNeto_data()
    {
        QTest::addColumn<Saldos>("saldos"); // empty: the fixture's
        QTest::addColumn<QString>("activo");
        QTest::addColumn<QString>("pasivo");
        QTest::addColumn<QString>("neto");
        // 9.470.500,50 less 4.165.000,00 gives 5.305.500,50. The asset figure is also the sum of
        // the two asset subtotals checked in form4aListaLasCuentasDelBalancePresentado:
        // 4.770.500,50 and 4.700.000,00.
        QTest::newRow("balance del fixture")
            << Saldos() << u"9.470.500,50"_s << u"4.165.000,00"_s << u"5.305.500,50"_s;
        // Account 47 holds 999 here, so a total that took it in would print 1.235.566,50. With no
        // liability row the other total must print 0,00 and not stay blank.
        QTest::newRow("sin pasivos: el activo")
            << Saldos{{1, 1234567.5}, {47, 999.0}} << u"1.234.567,50"_s << u"0,00"_s << u"1.234.567,50"_s;
        // 1000 less 2234,5 is -1234,5: a negative net worth prints with a leading minus and keeps
        // the thousands separator and the two decimals.
        QTest::newRow("pasivo mayor que el activo")
            << Saldos{{1, 1000.0}, {13, 2234.5}} << u"1.000,00"_s << u"2.234,50"_s << u"-1.234,50"_s;
        // The one value belongs to an account that stays out, so the balance has a row but nothing
        // to add. The three totals must still print as zeros.
        QTest::newRow("sin saldos") << Saldos{{47, 5.0}} << u"0,00"_s << u"0,00"_s << u"0,00"_s;
    }

    void patrimonioNeto()
    {
        QFETCH(Saldos, saldos);
        QFETCH(QString, activo);
        QFETCH(QString, pasivo);
        QFETCH(QString, neto);
        Fixture::BaseDePrueba base;
        // An empty list means that the fixture's own balance is used. A case without values
        // therefore has to be written with a row that does not count, as the last one above does.
        if (!saldos.isEmpty())
            cambiarSaldos(base, u"ESTPATRIMONIAL"_s, Fixture::kJuridica, saldos);
        // The corrected copy goes through the same checks as the original, so a change to the
        // totals of one that is not made in the other fails here.
        for (const QString& diseno : {u"CRForm4A"_s, u"CRForm4AReimp"_s}) {
            auto d = crear(diseno, Fixture::kJuridica);
            const Documento& doc = d->Paginar();
            QCOMPARE(unico(doc, u"ActivoTotal"_s), activo);
            QCOMPARE(unico(doc, u"PasivoTotal"_s), pasivo);
            QCOMPARE(unico(doc, u"PatrimonioNeto"_s), neto);
        }
    }

    void form4aListaLasCuentasDelBalancePresentado()
    {
        Fixture::BaseDePrueba base;
        auto d = crear(u"CRForm4A"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.paginas[0].TextoDe(u"CierreEjercicio"_s), u"31/12/2023"_s);
        // The subtotals are checked apart from the grand total, because a value moved from current
        // to non-current assets would leave that total unchanged.
        QCOMPARE(unico(doc, u"ActivoCteTotal"_s), u"4.770.500,50"_s);
        QCOMPARE(unico(doc, u"ActivoNCteTotal"_s), u"4.700.000,00"_s);
        const QStringList cuentas = textos(doc, u"ActivoNCteCuenta"_s);
        QVERIFY(cuentas.contains(u"BIENES DE USO"_s));
        // The names are joined into one string so that the search finds "AFECT" inside any
        // account's name; contains on the list itself would match whole names only.
        QVERIFY(!cuentas.join(u' ').contains(u"AFECT"_s));
        QVERIFY(!cuentas.contains(u"CARGOS DIFERIDOS"_s)); // out of use and without a value
        QCOMPARE(doc.paginas[0].TextoDe(kFechaPres), u"Fecha de presentación: 15/04/2024"_s);
    }

    void resultadoDelEjercicio_data()
    {
        QTest::addColumn<Saldos>("saldos");
        QTest::addColumn<QString>("ingresos");
        QTest::addColumn<QString>("egresos");
        QTest::addColumn<QString>("resultado");
        // 12.800.000,00 less 11.700.000,00 gives the 1.100.000,00 of the result.
        QTest::newRow("balance del fixture")
            << Saldos() << u"12.800.000,00"_s << u"11.700.000,00"_s << u"1.100.000,00"_s;
        // Expenses are split over two accounts, 1000,00 and 500,25, so their total of 1.500,25
        // proves that they are added. The result is then exactly zero and must print as 0,00 with
        // no sign.
        QTest::newRow("ingresos iguales a egresos") << Saldos{{26, 1500.25}, {34, 1000.0}, {37, 500.25}}
                                                    << u"1.500,25"_s << u"1.500,25"_s << u"0,00"_s;
        // 1.000,00 less 3.500.000,00 is -3.499.000,00, so a loss prints with its minus sign and
        // not as an absolute value.
        QTest::newRow("pérdida") << Saldos{{26, 1000.0}, {34, 3500000.0}} << u"1.000,00"_s
                                 << u"3.500.000,00"_s << u"-3.499.000,00"_s;
        // The income sits in account 27 instead of 26, which shows that the total is not tied to
        // one account, and the missing expenses print as 0,00.
        QTest::newRow("sin egresos") << Saldos{{27, 2500000.0}} << u"2.500.000,00"_s << u"0,00"_s
                                     << u"2.500.000,00"_s;
    }

    void resultadoDelEjercicio()
    {
        QFETCH(Saldos, saldos);
        QFETCH(QString, ingresos);
        QFETCH(QString, egresos);
        QFETCH(QString, resultado);
        Fixture::BaseDePrueba base;
        // Only the table of results is replaced here; the balance sheet keeps the fixture's
        // values, since Form 4B's three totals come from income and expenses.
        if (!saldos.isEmpty())
            cambiarSaldos(base, u"ESTRESULTADO"_s, Fixture::kJuridica, saldos);
        for (const QString& diseno : {u"CRForm4B"_s, u"CRForm4BReimp"_s}) {
            auto d = crear(diseno, Fixture::kJuridica);
            const Documento& doc = d->Paginar();
            QCOMPARE(unico(doc, u"IngresosTotal"_s), ingresos);
            QCOMPARE(unico(doc, u"EgresosTotal"_s), egresos);
            QCOMPARE(unico(doc, u"ResultadoEjercicio"_s), resultado);
        }
    }

    // The correction's date reaches a corrected copy by position as well as by name.
    void correccionPorPosicion_data()
    {
        QTest::addColumn<QString>("diseno");
        // This is the company's position, 1 or 2. The date takes the other one, so the column
        // stands for both.
        QTest::addColumn<int>("posicionEmpresa");
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("fecha");
        // The Form 4 copies print the company in an object of their own and a numeric date,
        // whereas the others use the shared header with the place and the date in words. The
        // object and the expected text therefore vary with the design.
        QTest::newRow("CRForm4AReimp")
            << u"CRForm4AReimp"_s << 2 << u"EmpresaRazonSocial"_s << u"Fecha de presentación: 10/06/2024"_s;
        QTest::newRow("CRForm4BReimp")
            << u"CRForm4BReimp"_s << 2 << u"EmpresaRazonSocial"_s << u"Fecha de presentación: 10/06/2024"_s;
        QTest::newRow("CRForm5Reimp")
            << u"CRForm5Reimp"_s << 2 << kRazonSocial << u"VALDORÁ, 10 de junio de 2024"_s;
        QTest::newRow("CRForm6Reimp")
            << u"CRForm6Reimp"_s << 1 << kRazonSocial << u"VALDORÁ, 10 de junio de 2024"_s;
        // Its date is the presentation row's, whatever the parameter holds.
        QTest::newRow("EquipoNoBalanceReimp")
            << u"EquipoNoBalanceReimp"_s << 1 << kRazonSocial << u"VALDORÁ, 15 de abril de 2024"_s;
    }

    void correccionPorPosicion()
    {
        QFETCH(QString, diseno);
        QFETCH(int, posicionEmpresa);
        // This local hides the helper function of the same name for the rest of the slot, so the
        // object names needed below have to come from the constants already built, such as
        // kFechaPres.
        QFETCH(QString, objeto);
        QFETCH(QString, fecha);
        Fixture::BaseDePrueba base;
        auto d = CrearFormulario(diseno);
        // The design is made with CrearFormulario and not with crear, which would set the values
        // by name and hide an error in the positions. The company's value is cleared first, so
        // that the one added next is the only one the parameter holds.
        d->ParametroPorPosicion(posicionEmpresa).BorrarValorActual();
        d->ParametroPorPosicion(posicionEmpresa).AgregarValorActual(Fixture::kJuridica);
        // With two parameters, 3 less the company's position is the other one: 3 - 2 = 1 for Form
        // 5 and 3 - 1 = 2 for Form 6. A third parameter in a design would break this.
        d->ParametroPorPosicion(3 - posicionEmpresa).AgregarValorActual(kFechaCorreccion);
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.paginas[0].TextoDe(objeto), Fixture::kRazonSocialJuridica);
        QCOMPARE(doc.paginas[0].TextoDe(kFechaPres), fecha);
    }

    // The company header as each design reads it, when the company's presentation rows change.
    void cabeceraDeEmpresa_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("presentaciones"); // "todas", "ninguna", "solo L", "sin codigo"
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("fecha");
        // A "-" and an empty text mean different things: with "-" the object must not exist in the
        // design, while an empty text means that it exists and printed nothing.
        QTest::addColumn<QString>("balance"); // "-": the design has no balance date
        const QString qern = Fixture::kCodigoQernJuridica;
        const QString presentada = u"VALDORÁ, 15 de abril de 2024"_s;
        const QString corregida = u"VALDORÁ, 10 de junio de 2024"_s;
        const QString cierre = u"31/12/2023"_s;
        const QString ninguno = u"-"_s;
        QTest::newRow("5, la presentación") << u"CRForm5"_s << u"todas"_s << qern << presentada << cierre;
        QTest::newRow("6, la presentación") << u"CRForm6"_s << u"todas"_s << qern << presentada << cierre;
        QTest::newRow("fuera de balance, la presentación")
            << u"EquipoNoBalance"_s << u"todas"_s << qern << presentada << ninguno;
        QTest::newRow("5 corregido, la presentación")
            << u"CRForm5Reimp"_s << u"todas"_s << qern << corregida << ninguno;
        // No presentation row: the company's texts only; the dates stay as the layout has them.
        QTest::newRow("5, sin presentación") << u"CRForm5"_s << u"ninguna"_s << qern << u""_s << u""_s;
        QTest::newRow("6, sin presentación") << u"CRForm6"_s << u"ninguna"_s << qern << u""_s << u""_s;
        // The date stays blank although crear gives this copy a FECHAPRES, because its printed
        // date is read from the presentation row, which is gone. The copies of Forms 5 and 6 below
        // keep their date in the same situation.
        QTest::newRow("fuera de balance corregido, sin presentación")
            << u"EquipoNoBalanceReimp"_s << u"ninguna"_s << qern << u""_s << ninguno;
        // This copy loses the code and the company's texts when there is no presentation row, but
        // its date comes from the parameter and still prints.
        QTest::newRow("5 corregido, sin presentación: sólo el encabezado")
            << u"CRForm5Reimp"_s << u"ninguna"_s << u""_s << corregida << ninguno;
        QTest::newRow("6 corregido, sin presentación")
            << u"CRForm6Reimp"_s << u"ninguna"_s << qern << corregida << ninguno;
        // Only a certificate-to-bid row: it never feeds the header, except where the query has no filter.
        QTest::newRow("5, sólo certificado") << u"CRForm5"_s << u"solo L"_s << u""_s << u""_s << u""_s;
        QTest::newRow("6, sólo certificado") << u"CRForm6"_s << u"solo L"_s << u""_s << u""_s << u""_s;
        QTest::newRow("fuera de balance, sólo certificado")
            << u"EquipoNoBalance"_s << u"solo L"_s << u""_s << u""_s << ninguno;
        QTest::newRow("5 corregido, sólo certificado")
            << u"CRForm5Reimp"_s << u"solo L"_s << qern << corregida << ninguno;
        QTest::newRow("6 corregido, sólo certificado")
            << u"CRForm6Reimp"_s << u"solo L"_s << qern << corregida << ninguno;
        // Just the code is missing, so the blank must stay in its own object: the tax number, the
        // name and both dates still print.
        QTest::newRow("6, código QERN sin asignar")
            << u"CRForm6"_s << u"sin codigo"_s << u""_s << presentada << cierre;
    }

    void cabeceraDeEmpresa()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, presentaciones);
        QFETCH(QString, codigo);
        QFETCH(QString, fecha);
        QFETCH(QString, balance);
        Fixture::BaseDePrueba base;
        const int e = Fixture::kJuridica;
        // "todas" matches none of the branches, so the fixture's rows stay as they are. A misspelt
        // word in the table would behave the same way and quietly test the unchanged company.
        if (presentaciones == u"ninguna")
            base.conexion().Ejecutar(u"DELETE FROM DATOSEMP WHERE EMPRESA = ?"_s, {e});
        else if (presentaciones == u"solo L")
            base.conexion().Ejecutar(u"DELETE FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s, {e});
        else if (presentaciones == u"sin codigo")
            base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET CODIGOQERN = NULL WHERE CODIGO = ?"_s, {e});
        base.Confirmar();
        auto d = crear(diseno, e);
        const Documento& doc = d->Paginar();
        // Whether the header's query finds a row at all. With just an L row left, this is true for
        // CRForm5Reimp and CRForm6Reimp, and false for EquipoNoBalanceReimp, which filters as the
        // originals do.
        const bool leida = presentaciones != u"solo L" ||
                           (diseno.endsWith(u"Reimp"_s) && diseno != u"EquipoNoBalanceReimp"_s);
        // The tax number and the name are derived here instead of being columns of the table. For
        // CRForm6 with "ninguna" the value is true and both print; for CRForm5Reimp with "ninguna"
        // it is false and both are blank. With "sin codigo" it is true while the code alone is
        // blank.
        const bool conEmpresa = leida && !(presentaciones == u"ninguna" && diseno == u"CRForm5Reimp"_s);
        QCOMPARE(unico(doc, kCodigoQern), codigo);
        QCOMPARE(unico(doc, kCuit), conEmpresa ? u"30-71234567-1"_s : u""_s);
        QCOMPARE(unico(doc, kRazonSocial), conEmpresa ? Fixture::kRazonSocialJuridica : u""_s);
        QCOMPARE(unico(doc, kFechaPres), fecha);
        // The authority's heading does not depend on the company's rows, so it is expected in each
        // case, even where the rest of the header is blank.
        QCOMPARE(unico(doc, objeto(ObjetosMarco::kEncabezadoAutoridad)),
                 Formulario::TextoEncabezadoAutoridad());
        if (balance == u"-")
            QVERIFY(!d->BuscarObjeto(kFechaBalance));
        else
            QCOMPARE(unico(doc, kFechaBalance), balance);
    }

    // A Form 5 over several pages: the header and the list's captions on every page, the folios running
    // on, the balance date once at the end.
    void form5VariasPaginas()
    {
        Fixture::BaseDePrueba base;
        // 70 items are enough to pass two pages; the company's own fixture item makes 71 in the
        // list.
        agregarEquipos(base, Fixture::kFisica, 70, true);
        auto d = crear(u"CRForm5"_s, Fixture::kFisica);
        // The number is set before paging, because the folios are given while the pages are laid
        // out. The first page prints 7, the third 9, and afterwards the counter holds the next
        // free number, 7 plus the pages.
        d->numero = 7;
        const Documento& doc = d->Paginar();
        const int paginas = doc.CantidadPaginas();
        QVERIFY2(paginas >= 3, qPrintable(QString::number(paginas)));
        for (int i = 0; i < paginas; ++i) {
            const Pagina& p = doc.paginas[i];
            QCOMPARE(p.TextoDe(kRazonSocial), Fixture::kRazonSocialFisica);
            QCOMPARE(p.TextoDe(kCodigoQern), Fixture::kCodigoQernFisica);
            QCOMPARE(p.TextoDe(kCuit), u"20-17844563-5"_s);
            QCOMPARE(p.TextoDe(kFechaPres), u"VALDORÁ, 02 de mayo de 2024"_s);
            QCOMPARE(p.TextoDe(u"DesignacionTitulo"_s), u"Designación"_s);
            QCOMPARE(p.TextoDe(objeto(ObjetosMarco::kNumeroPagina)), QString::number(7 + i));
        }
        QCOMPARE(d->numero, 7 + paginas);
        // Every item, the fixture's one too, each brand on one line.
        const QStringList marcas = textos(doc, u"Marca"_s);
        // The pattern accepts a make only when its whole text is on one line, since a wrapped
        // "MARCA" and "05" would not match. The total of 71 below also rules out stray lines from
        // the fixture's item.
        QCOMPARE(marcas.filter(QRegularExpression(u"^MARCA \\d\\d$"_s)).size(), 70);
        QVERIFY(marcas.contains(u"JOHN DEERE"_s));
        QCOMPARE(marcas.size(), 71);
        QCOMPARE(unico(doc, kFechaBalance), u"31/12/2023"_s);
        // The signature is looked for on the last page, so a list that grows must carry it along
        // and not leave it on an earlier one.
        QVERIFY(doc.paginas.last().Muestra(u"FirmaRepresentante"_s));
        QCOMPARE(unico(doc, kSinFilas), QString());
        QVERIFY(textos(doc, objeto(ObjetosMarco::kCodigoControl)).isEmpty()); // no code was given
        VerificarDiseno(u"CRForm5VariasPaginas"_s, doc, paginas);
    }

    // The empty-detail messages: only Forms 5 (and its copy) and 6 tell that there is nothing.
    void mensajeSinFilas_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("vaciar"); // the company's rows removed
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("filas");
        const QString sinEquipo = u"La empresa no posee bienes de uso declarados en el balance."_s;
        const QString sinInmuebles = u"La empresa no posee inmuebles."_s;
        // Each of these statements has one placeholder, the company, so mensajeSinFilas can run
        // any of them with the same argument.
        const QString balance = u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ? AND ENBALANCE = 'S'"_s;
        const QString fuera = u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ? AND ENBALANCE = 'N'"_s;
        const QString inmuebles = u"DELETE FROM BIENESRAICESEMP WHERE EMPRESA = ?"_s;
        QTest::newRow("5 sin equipos") << u"CRForm5"_s << balance << sinEquipo << 0;
        QTest::newRow("5 corregido sin equipos") << u"CRForm5Reimp"_s << balance << sinEquipo << 0;
        // Removing the items outside the balance leaves the two that are inside, so the list
        // prints and there is no message. The row for the equipment outside the balance works the
        // other way round and leaves one.
        QTest::newRow("5 con equipos") << u"CRForm5"_s << fuera << u""_s << 2;
        QTest::newRow("fuera de balance sin equipos") << u"EquipoNoBalance"_s << fuera << u""_s << 0;
        QTest::newRow("fuera de balance corregido sin equipos")
            << u"EquipoNoBalanceReimp"_s << fuera << u""_s << 0;
        QTest::newRow("fuera de balance con equipos") << u"EquipoNoBalance"_s << balance << u""_s << 1;
        QTest::newRow("6 sin inmuebles") << u"CRForm6"_s << inmuebles << sinInmuebles << 0;
        QTest::newRow("6 corregido sin inmuebles") << u"CRForm6Reimp"_s << inmuebles << sinInmuebles << 0;
        // Form 6 lists real estate, so deleting equipment must leave its one row in place and the
        // message unprinted.
        QTest::newRow("6 con inmuebles") << u"CRForm6"_s << fuera << u""_s << 1;
    }

    void mensajeSinFilas()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, vaciar);
        QFETCH(QString, mensaje);
        QFETCH(int, filas);
        Fixture::BaseDePrueba base;
        base.conexion().Ejecutar(vaciar, {Fixture::kJuridica});
        base.Confirmar();
        auto d = crear(diseno, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        QCOMPARE(unico(doc, kSinFilas), mensaje);
        const QString fila = diseno.startsWith(u"CRForm6"_s) ? u"InmuebleFila"_s : u"EquipoFila"_s;
        // This counts the pages that show the row object, not the rows, so it is compared just as
        // none or some. The exact number comes from the one-line column below.
        int dibujadas = 0;
        for (const Pagina& p : doc.paginas)
            dibujadas += p.Muestra(fila) ? 1 : 0;
        QCOMPARE(dibujadas > 0, filas > 0);
        // A one-line column of the list: one text per row.
        const QString columna = diseno.startsWith(u"CRForm6"_s) ? u"Inscripcion"_s : u"Tipo"_s;
        QCOMPARE(textos(doc, columna).size(), filas);
    }

    // The kind of an item: a word that the column can hold, if smaller, is never broken (the longest class
    // names of the lookup list among them); only a word longer than the column breaks, every letter kept.
    void tipoSinPalabrasPartidas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("partible");
        for (const QString& t : {u"RETROEXCAVADORA"_s, u"CAMIÓN MOTOHORMIGONERO"_s, u"MOTONIVELADORA"_s,
                                 u"MINICARGADORA"_s, u"ESCARIFICADOR"_s})
            QTest::newRow(qPrintable(t)) << t << false;
        // This word cannot fit the column at any size the design accepts, so it is the one case
        // where breaking inside a word is expected.
        QTest::newRow("una palabra más ancha que la columna") << u"ELECTROHIDRONEUMOMOTOCOMPRESORA"_s << true;
    }

    void tipoSinPalabrasPartidas()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, partible);
        Fixture::BaseDePrueba base;
        // The company's own equipment is removed first, so that the single item added next, id
        // 1000, is the only source of lines in the Tipo column.
        base.conexion().Ejecutar(u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ?"_s, {Fixture::kFisica});
        base.Confirmar();
        agregarEquipos(base, Fixture::kFisica, 1, true);
        base.conexion().Ejecutar(u"UPDATE TIPOEQUIPOEMP SET TIPO = ? WHERE ID = 1000"_s, {tipo});
        base.Confirmar();
        auto d = crear(u"CRForm5"_s, Fixture::kFisica);
        const QStringList lineas = textos(d->Paginar(), u"Tipo"_s);
        if (partible) {
            QVERIFY(lineas.size() > 1);
            // Joined with nothing between them, the pieces must give back the original word, which
            // proves that no letter was lost or repeated at the breaks and that no hyphen was
            // added.
            QCOMPARE(lineas.join(QString()), tipo);
        } else {
            // Joined with a space, "CAMIÓN" and "MOTOHORMIGONERO" on two lines are accepted, but a
            // word cut in two would come back with a space inside it and fail.
            QCOMPARE(lineas.join(u' '), tipo);
        }
    }

    void equiposFueraDeBalance()
    {
        Fixture::BaseDePrueba base;
        auto d = crear(u"EquipoNoBalance"_s, Fixture::kJuridica);
        const Documento& doc = d->Paginar();
        // The fixture gives this company one item outside the balance. Its make alone proves that
        // the items inside the balance are left out, and the total of net values must equal that
        // item's own 300.000,00.
        QCOMPARE(textos(doc, u"Marca"_s), QStringList{u"CZERWENY"_s});
        QCOMPARE(unico(doc, u"Costo"_s), u"350.000,00"_s);
        QCOMPARE(unico(doc, u"ValorNeto"_s), u"300.000,00"_s);
        QCOMPARE(unico(doc, u"TotalValorNeto"_s), u"300.000,00"_s);
        QCOMPARE(unico(doc, u"EstadoUso"_s), u"Muy Bueno"_s);
    }

    // Items whose long make takes several lines beside amounts of 13 digits, past a page's foot (a few
    // short makes among them move where the page ends): each item's row prints whole on one page, its
    // amounts beside the first line of its make, and no page opens with the tail of a make.
    void filaEnteraAlCortarPagina_data()
    {
        QTest::addColumn<int>("cortas");
        // Each short make takes fewer lines than a long one, so replacing up to three of them
        // shifts the rows below and makes the page end at different points of a row.
        for (int cortas : {0, 1, 2, 3})
            QTest::addRow("%d marcas cortas", cortas) << cortas;
    }

    void filaEnteraAlCortarPagina()
    {
        QFETCH(int, cortas);
        Fixture::BaseDePrueba base;
        const int empresa = Fixture::kJuridica;
        const int items = 24;
        const QString larga = u"CAMION VOLCADOR MERCEDES BENZ 1114"_s;
        const QString corta = u"JCB"_s;
        base.conexion().Ejecutar(u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ?"_s, {empresa});
        base.Confirmar();
        agregarEquipos(base, empresa, items, false);
        // The first ids get the short make: with cortas = 3, ids 1000 to 1002 become "JCB" and the
        // other 21 keep the long one. With 0 no id is below 1000 and the whole list is long. The
        // bound values follow the order of the question marks.
        base.conexion().Ejecutar(
            u"UPDATE TIPOEQUIPOEMP SET MARCA = CASE WHEN ID < ? THEN ? ELSE ? END, COSTOADQUISICION = ? "
            "WHERE ID >= 1000"_s,
            {1000 + cortas, corta, larga, 1234567890123.45});
        base.conexion().Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = ? WHERE EQUIPO >= 1000"_s,
                                 {9876543210987.65});
        base.Confirmar();
        auto d = crear(u"EquipoNoBalance"_s, empresa);
        d->numero = 3;
        const Documento& doc = d->Paginar();
        QVERIFY2(doc.CantidadPaginas() >= 2, qPrintable(QString::number(doc.CantidadPaginas())));
        const auto de = [](const Pagina& p, const QString& nombre) {
            QList<TextoPagina> r;
            for (const TextoPagina& t : p.textos) {
                if (t.objeto == nombre)
                    r.append(t);
            }
            // Texts are sorted by their top edge, because the walk below reads them from top to
            // bottom and must not depend on the order in which the page stored them.
            std::ranges::sort(r, {}, [](const TextoPagina& t) { return t.caja.top(); });
            return r;
        };
        QStringList marcas;
        bool partida = false; // some make took more than one line
        for (int i = 0; i < doc.CantidadPaginas(); ++i) {
            const QList<TextoPagina> lineas = de(doc.paginas[i], u"Marca"_s);
            const QList<TextoPagina> costos = de(doc.paginas[i], u"Costo"_s);
            const QList<TextoPagina> netos = de(doc.paginas[i], u"ValorNeto"_s);
            QCOMPARE(netos.size(), costos.size());
            // The index into the lines of the make moves forward over the whole page and is not
            // reset for each row, so a line that belongs to no row is noticed either at the next
            // row or at the end of the page.
            qsizetype m = 0;
            for (qsizetype k = 0; k < costos.size(); ++k) {
                const double arriba = costos[k].caja.top();
                // A row reaches down to the next row's amounts. The last row of the page has no
                // next one, and 1e9 lies below any line, so it takes whatever is left.
                const double abajo = k + 1 < costos.size() ? costos[k + 1].caja.top() : 1e9;
                QCOMPARE(costos[k].texto, u"1.234.567.890.123,45"_s);
                QCOMPARE(netos[k].texto, u"9.876.543.210.987,65"_s);
                QVERIFY(qAbs(netos[k].caja.top() - arriba) < 0.5);
                // The make's lines of this row: from the amounts' line to the next row's.
                QVERIFY2(m < lineas.size() && qAbs(lineas[m].caja.top() - arriba) < 0.5,
                         qPrintable(u"página %1, fila %2"_s.arg(i + 1).arg(k + 1)));
                QStringList marca;
                // The half unit taken off the limit matches the tolerance above: the next row's
                // first line may sit slightly higher than its amounts and must not be counted in
                // this row.
                while (m < lineas.size() && lineas[m].caja.top() < abajo - 0.5)
                    marca.append(lineas[m++].texto);
                partida = partida || marca.size() > 1;
                marcas.append(marca.join(u' '));
            }
            // This also covers a page that has lines of a make but no amounts, where the inner
            // loop does not run and m stays at 0.
            QVERIFY2(m == lineas.size(), qPrintable(u"página %1"_s.arg(i + 1)));
        }
        QCOMPARE(marcas.size(), items);
        // The list counts exact matches, so a make is counted only if its lines, joined again,
        // give the full text. One split between two pages would give two shorter texts and lower
        // the count.
        QCOMPARE(marcas.count(larga), items - cortas);
        QCOMPARE(marcas.count(corta), cortas);
        // At least one make has to wrap; if the column became wide enough for the long one, the
        // checks above would pass without testing a row of several lines.
        QVERIFY(partida);
        if (cortas == 3) // the page ends inside a row
            VerificarDiseno(u"EquipoNoBalanceFilaEntera"_s, doc, doc.CantidadPaginas());
    }

    // A make longer than a page can hold (the make box takes any length): the item's row is split over
    // the pages, starting on the first page below the rows before it (no page left blank for it), every
    // word of the make printed in order between its neighbours', nothing in the page's footer, and every
    // page's barcode still reads.
    void marcaMasLargaQueUnaPagina_data()
    {
        QTest::addColumn<int>("repeticiones"); // of the make "CAMION VOLCADOR MERCEDES BENZ 1114"
        QTest::addColumn<int>("item");         // the item given that make: 1 lists first, 0 last
        // The make has 34 characters, so 10 copies with 9 spaces between them are 349 characters,
        // and 11 copies are 34 x 11 + 10 = 384. The five words repeated 24 times give the 120 of
        // the next row.
        QTest::addRow("349 caracteres") << 10 << 1;
        QTest::addRow("384 caracteres") << 11 << 1;
        QTest::addRow("120 palabras") << 24 << 1;
        QTest::addRow("varias páginas") << 90 << 1;
        QTest::addRow("varias páginas, tras otras filas") << 90 << 0;
    }

    void marcaMasLargaQueUnaPagina()
    {
        QFETCH(int, repeticiones);
        QFETCH(int, item);
        Fixture::BaseDePrueba base;
        const int empresa = Fixture::kJuridica;
        base.conexion().Ejecutar(u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ?"_s, {empresa});
        base.Confirmar();
        agregarEquipos(base, empresa, 3, false);
        const QString larga = QStringList(repeticiones, u"CAMION VOLCADOR MERCEDES BENZ 1114"_s).join(u' ');
        base.conexion().Ejecutar(u"UPDATE TIPOEQUIPOEMP SET MARCA = ? WHERE ID = ?"_s, {larga, 1000 + item});
        base.Confirmar();
        auto d = crear(u"EquipoNoBalance"_s, empresa);
        d->numero = 3;
        // The asterisks mark the two ends of the code. They are not part of the value the barcode
        // carries, so the checks at the end strip them with mid(1, size - 2).
        const QString codigo = u"*30712345671150420241234*"_s;
        d->EstablecerCodigo(codigo);
        const Documento& doc = d->Paginar();
        QVERIFY(doc.CantidadPaginas() >= 2);
        const QString marcas = textos(doc, u"Marca"_s).join(u' ');
        // The long make must appear once and unbroken in the joined lines. A lost word, or a
        // neighbour's make printed in the middle of it, gives 0, while one extra copy at its end
        // gives 2.
        QCOMPARE(marcas.count(larga), 1);
        const QString cortas = QString(marcas).remove(larga).simplified(); // in the list's order
        QStringList otras;
        for (int i : {0, 1, 2})
            if (i != item)
                otras << u"MARCA %1"_s.arg(i, 2, 10, QChar(u'0'));
        // Two orders are possible because the list goes by class name: items print as 1, 2, 0. If
        // item 1 is the long one, the others come as "MARCA 02 MARCA 00", last before first; if it
        // is item 0, they come as "MARCA 01 MARCA 02".
        QVERIFY2(cortas == otras.join(u' ') || cortas == otras.last() + u' ' + otras.first(),
                 qPrintable(cortas));
        // The long make must begin on the first page even when it follows the two other rows. This
        // is what rules out moving the whole row to a new page.
        const QString primera = doc.paginas[0].TextosDe(u"Marca"_s).join(u' ');
        QVERIFY2(primera.contains(u"CAMION VOLCADOR"_s), qPrintable(primera));
        QStringList costos = textos(doc, u"Costo"_s);
        // The amounts are sorted because the list does not follow the ids. Three entries in all
        // mean that a row continued over several pages prints its cost once and not again on each
        // page.
        costos.sort();
        QCOMPARE(costos, (QStringList{u"1.000,00"_s, u"2.000,00"_s, u"3.000,00"_s}));
        // The net values are 500, 1000 and 1500, so the total is 3.000,00 and the split row is
        // counted a single time.
        QCOMPARE(unico(doc, u"TotalValorNeto"_s), u"3.000,00"_s);
        VerificarPieLibre(*d, doc);
        if (QTest::currentTestFailed())
            return;
        QTemporaryDir temporal;
        // The files are kept when a folder for artefacts is configured. Otherwise they go to the
        // temporary folder, which is deleted when the slot ends and so must stay declared in this
        // scope until the barcodes have been read.
        QString carpeta = Referencias::CarpetaArtefactos();
        if (carpeta.isEmpty())
            carpeta = temporal.path();
        const QString pdf = carpeta + u"/EquipoNoBalanceMarca%1_%2.pdf"_s.arg(repeticiones).arg(item);
        EscribirPdf(doc, pdf);
        for (int i = 0; i < doc.CantidadPaginas(); ++i) {
            const CodigoPagina* c = doc.paginas[i].CodigoDe(objeto(ObjetosMarco::kCodigoControl));
            // A page without the barcode object gives a null pointer, so this check has to come
            // before the value is read.
            QVERIFY(c);
            QCOMPARE(c->valor, codigo.mid(1, codigo.size() - 2));
            // The code is read back from the PDF itself, whose pages are counted from 1. Comparing
            // with a list of one also fails when a page holds a second barcode.
            QCOMPARE(CodigosBarrasPdf(pdf, i + 1), QStringList{c->valor});
        }
    }

    // An ordinary list of equipment: the long class names, a capacity of two words and every caption
    // ("Capacidad" among them) print whole, at the list's sizes, on each design.
    void listaComunSinPalabrasPartidas_data()
    {
        QTest::addColumn<QString>("diseno");
        for (const char* d : {"CRForm5", "CRForm5Reimp", "EquipoNoBalance", "EquipoNoBalanceReimp"})
            QTest::newRow(d) << QString::fromLatin1(d);
    }

    void listaComunSinPalabrasPartidas()
    {
        QFETCH(QString, diseno);
        Fixture::BaseDePrueba base;
        const int empresa = Fixture::kJuridica;
        base.conexion().Ejecutar(u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ?"_s, {empresa});
        base.Confirmar();
        // Form 5 and its copy list items in the balance, and the other two designs those outside
        // it, so the flag follows the design's name. With the wrong flag the list would be empty.
        agregarEquipos(base, empresa, 3, diseno.startsWith(u"CRForm5"_s));
        base.conexion().Ejecutar(u"UPDATE TIPOEQUIPOEMP SET CAPACIDAD = '1500 LITROS' WHERE ID >= 1000"_s);
        base.Confirmar();
        auto d = crear(diseno, empresa);
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.CantidadPaginas(), 1);
        QCOMPARE(textos(doc, u"CapacidadTitulo"_s), QStringList{u"Capacidad"_s});
        titulosEnteros(*d, doc);
        const double puntos = Piezas::EstiloValorFila().puntos;
        // The items by class name.
        palabrasEnteras(doc, u"Designacion"_s,
                        {u"EXCAVADORA SOBRE ORUGAS"_s, u"MOTONIVELADORA"_s, u"RETROEXCAVADORA"_s}, puntos);
        palabrasEnteras(doc, u"Capacidad"_s, QStringList(3, u"1500 LITROS"_s), puntos);
        palabrasEnteras(doc, u"Marca"_s, {u"MARCA 01"_s, u"MARCA 02"_s, u"MARCA 00"_s}, puntos);
        // The costs are 1000, 2000 and 3000, which add up to 6.000,00.
        QCOMPARE(textos(doc, u"TotalCosto"_s), QStringList{u"6.000,00"_s});
        if (diseno == u"CRForm5"_s)
            VerificarDiseno(u"CRForm5ListaComun"_s, doc, 1);
    }

    // The room a wider column of amounts takes: from the free-text columns (A, B) in proportion to what
    // each has above the words of its values, then above its caption; the fixed column (F) keeps its own.
    void cederAImportes_data()
    {
        QTest::addColumn<double>("importe");
        QTest::addColumn<QList<double>>("anchos"); // A, B, F, Costo
        QTest::newRow("un importe común: nada se mueve") << 55.0 << QList<double>{50, 40, 30, 60};
        // The amounts need 30 more than their 60. Above the limits of 30 and 20 the two text
        // columns have 20 each to spare, so both give 15: A goes from 50 to 35 and B from 40 to
        // 25.
        QTest::newRow("sobre las palabras de los valores") << 90.0 << QList<double>{35, 25, 30, 90};
        // The amounts need 50. The first stage gives 40 and leaves A at 30 and B at 20. The last
        // 10 is shared in proportion to what each has above 10, that is 20 and 10: A gives 20/3
        // and ends at 70/3, B gives 10/3 and ends at 50/3.
        QTest::newRow("luego sobre los títulos") << 110.0 << QList<double>{70.0 / 3, 50.0 / 3, 30, 110};
        // Both text columns stop at 10, having given 40 and 30, so the amounts reach 60 + 70 = 130
        // and not the 200 asked for. In each of these cases the four widths still add up to 180.
        QTest::newRow("sin más lugar: el que hay") << 200.0 << QList<double>{10, 10, 30, 130};
    }

    void cederAImportes()
    {
        QFETCH(double, importe);
        QFETCH(QList<double>, anchos);
        const QList<Piezas::Columna> columnas{
            {u"A"_s, {}, 50}, {u"B"_s, {}, 40}, {u"F"_s, {}, 30}, {u"Costo"_s, {}, 60}};
        const QHash<QString, Piezas::Minimo> minimos{{u"A"_s, {10, 30}}, {u"B"_s, {10, 20}}};
        const QList<Piezas::Columna> r = Piezas::CederAImportes(columnas, {u"Costo"_s}, importe, minimos);
        // Widths such as 70/3 have no exact binary value, so they are compared within a small
        // tolerance.
        for (int i = 0; i < columnas.size(); ++i)
            QVERIFY2(qAbs(r[i].ancho - anchos[i]) < 1e-9,
                     qPrintable(u"%1: %2"_s.arg(r[i].nombre).arg(r[i].ancho)));
    }

    // Totals past 10^13, up to the largest sum of amounts, print whole on one line in their boxes, with
    // the form's items; the rows of amounts are the largest a box takes, so many as the total needs.
    void totalesEnUnaLinea_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<int>("filas");
        QTest::addColumn<double>("importe");
        QTest::addColumn<QString>("total");
        const double mayor = 9999999999999.99;
        for (const char* d : {"CRForm5", "EquipoNoBalance", "CRForm6"}) {
            // Ten rows of 9.999.999.999.999,99 add up to 99.999.999.999.999,90. Six negative ones
            // give -59.999.999.999.999,94 and a hundred give -999.999.999.999.999,00. The cents
            // show that the sum is not rounded on the way.
            QTest::addRow("%s, 10^14", d)
                << QString::fromLatin1(d) << 10 << mayor << u"99.999.999.999.999,90"_s;
            QTest::addRow("%s, -6·10^13", d)
                << QString::fromLatin1(d) << 6 << -mayor << u"-59.999.999.999.999,94"_s;
            QTest::addRow("%s, -10^15", d)
                << QString::fromLatin1(d) << 100 << -mayor << u"-999.999.999.999.999,00"_s;
        }
    }

    void totalesEnUnaLinea()
    {
        QFETCH(QString, diseno);
        QFETCH(int, filas);
        QFETCH(double, importe);
        QFETCH(QString, total);
        Fixture::BaseDePrueba base;
        const int empresa = Fixture::kJuridica;
        // Form 6 takes its rows from two real-estate tables joined by the id, so it needs rows of
        // its own, while the other two designs share agregarEquipos. Both branches remove the
        // fixture's rows first, or their amounts would enter the total.
        if (diseno == u"CRForm6"_s) {
            base.conexion().Ejecutar(u"DELETE FROM BIENESRAICESEMP WHERE EMPRESA = ?"_s, {empresa});
            for (int i = 0; i < filas; ++i) {
                base.Insertar(u"BIENESRAICES"_s, {{u"ID"_s, 1000 + i}, {u"VALORCOSTO"_s, importe}});
                base.Insertar(
                    u"BIENESRAICESEMP"_s,
                    {{u"IDBIEN"_s, 1000 + i}, {u"EMPRESA"_s, empresa}, {u"VALORNETOAMORT"_s, importe}});
            }
            base.Confirmar();
        } else {
            const bool enBalance = diseno == u"CRForm5"_s;
            base.conexion().Ejecutar(u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ?"_s, {empresa});
            base.Confirmar();
            agregarEquipos(base, empresa, filas, enBalance);
            // The cost and the net value are set to the same amount, so one expected text serves
            // for both totals.
            base.conexion().Ejecutar(u"UPDATE TIPOEQUIPOEMP SET COSTOADQUISICION = ? WHERE ID >= 1000"_s,
                                     {importe});
            base.conexion().Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = ? WHERE EQUIPO >= 1000"_s,
                                     {importe});
            base.Confirmar();
        }
        auto d = crear(diseno, empresa);
        const Documento& doc = d->Paginar();
        // Comparing with a list of one checks two things together: the total is printed once in
        // the form, and it is not wrapped onto a second line.
        QCOMPARE(textos(doc, u"TotalCosto"_s), QStringList{total});
        QCOMPARE(textos(doc, u"TotalValorNeto"_s), QStringList{total});
        // A total could also be made to fit by shrinking it, so its size must still be that of an
        // ordinary value.
        for (const QString& t : {u"TotalCosto"_s, u"TotalValorNeto"_s})
            QCOMPARE(lineasConTamano(doc, t).first().second, Piezas::EstiloValor().puntos);
        // An item of the largest amount keeps one line too.
        QCOMPARE(textos(doc, u"Costo"_s).size(), filas);
        QCOMPARE(textos(doc, u"Costo"_s).first(), Formato::Numero(Decimal::DeDouble(importe), 2));
        // The room comes from the columns of free text without breaking a word of a caption or an item.
        titulosEnteros(*d, doc);
        // Only the size is checked here, because the names vary with the class of each of the
        // rows. Form 6 is left out, as it lists real estate and not equipment.
        if (diseno != u"CRForm6"_s) {
            for (const auto& [texto, tamano] : lineasConTamano(doc, u"Designacion"_s))
                QCOMPARE(tamano, Piezas::EstiloValorFila().puntos);
        }
        // One case per design is compared with a stored reference; the others rely on the checks
        // above.
        if (filas == 10) {
            d->numero = 3;
            VerificarDiseno(diseno + u"TotalesMayores"_s, doc, doc.CantidadPaginas());
        }
    }

    void pdfDeCadaDiseno_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("paginas");
        for (const char* d : {"CRForm4A", "CRForm4AReimp"})
            QTest::newRow(d) << QString::fromLatin1(d) << Fixture::kJuridica << 2;
        for (const char* d : {"CRForm4B", "CRForm4BReimp"})
            QTest::newRow(d) << QString::fromLatin1(d) << Fixture::kJuridica << 1;
        QTest::newRow("CRForm5") << u"CRForm5"_s << Fixture::kJuridica << 1;
        QTest::newRow("CRForm5Reimp") << u"CRForm5Reimp"_s << Fixture::kJuridica << 1;
        QTest::newRow("EquipoNoBalance") << u"EquipoNoBalance"_s << Fixture::kFisica << 1;
        QTest::newRow("EquipoNoBalanceReimp") << u"EquipoNoBalanceReimp"_s << Fixture::kFisica << 1;
        QTest::newRow("CRForm6") << u"CRForm6"_s << Fixture::kJuridica << 1;
        QTest::newRow("CRForm6Reimp") << u"CRForm6Reimp"_s << Fixture::kFisica << 1;
    }

    void pdfDeCadaDiseno()
    {
        QFETCH(QString, diseno);
        QFETCH(int, empresa);
        QFETCH(int, paginas);
        Fixture::BaseDePrueba base;
        auto d = crear(diseno, empresa);
        // The other slots use the design straight away; here a name that gives no design fails
        // with a clear message before it is dereferenced.
        QVERIFY(d);
        // The first folio and the control code are set before Paginar, so that the pages it builds
        // carry both.
        d->numero = 3;
        d->EstablecerCodigo(u"*30712345671150420241234*"_s);
        const Documento& doc = d->Paginar();
        QCOMPARE(doc.CantidadPaginas(), paginas);
        // Forms 4A and 4B are upright, and the designs with wide lists of columns lie on their
        // side. The name's prefix covers the corrected copies too.
        QCOMPARE(doc.orientacion,
                 diseno.startsWith(u"CRForm4"_s) ? QPageLayout::Portrait : QPageLayout::Landscape);
        VerificarDiseno(diseno, doc, paginas);
    }
};

// This supplies main and the application object that Qt needs for fonts. The .moc file included
// after it holds the meta-object code for the class, which is needed there because Q_OBJECT is
// used in a source file and not in a header.
QTEST_MAIN(TstFormsBalance)
#include "tst_forms_balance.moc"
