// The report engine: handlers, sections, parameters, subreports, groups, growth, page ranges, barcodes,
// painting and PDF output.
#include "DisenosDePrueba.h"
#include "common/base/Conexion.h"
#include "reports/engine/CodigoBarras.h"
#include "reports/engine/Salida.h"
#include "support/Referencias.h"
#include "support/VerificarDiseno.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// A database with companies and their items, for bound queries.
QString crearBase(const QString& carpeta)
{
    const QString ruta = carpeta + u"/prueba.db"_s;
    {
        // The inner block ends the life of db and q before removeDatabase is called. Qt warns that
        // a connection is still in use, and its queries stop working, if a copy is alive at that
        // moment.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(ruta);
        db.open();
        QSqlQuery q(db);
        q.exec(u"CREATE TABLE EMPRESAS (ID INTEGER, NOMBRE TEXT)"_s);
        q.exec(u"CREATE TABLE ITEMS (EMPRESA INTEGER, ITEM TEXT)"_s);
        q.exec(u"INSERT INTO EMPRESAS VALUES (1, 'ALFA'), (2, 'BETA'), (3, 'GAMMA')"_s);
        q.exec(
            u"INSERT INTO ITEMS VALUES (1, 'a1'), (1, 'a2'), (2, 'b1'), (3, 'g1'), (3, 'g2'), (3, 'g3')"_s);
        // Company 9 has items but no row in EMPRESAS, so queries that start from the companies
        // never meet it. The numbers are padded to three digits so that sorting them as text gives
        // their numeric order, 000 to 119.
        for (int i = 0; i < 120; ++i)
            q.exec(u"INSERT INTO ITEMS VALUES (9, 'largo %1')"_s.arg(i, 3, 10, QChar(u'0')));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"fixture"_s);
    return ruta;
}

// Joins the texts of one object over all pages, in page order. An object printed for several rows,
// or broken into several lines, gives one entry for each.
QStringList textosDe(const Documento& d, const QString& objeto)
{
    QStringList r;
    for (const Pagina& p : d.paginas)
        r += p.TextosDe(objeto);
    return r;
}

// The body of a page must end above its footer.
void verificarQueNadaPisaElPie(const Diseno& diseno, const Documento& d)
{
    // The lower edge of the printable area, measured from the top of the paper like the boxes of
    // the texts.
    const double limite = diseno.TamanoPapel().height() - diseno.margenes.bottom();
    for (const Pagina& p : d.paginas) {
        // The footer's height is read from each page, so the line that the body may not cross can
        // differ between pages.
        const double pie = limite - p.altoPie;
        // A text that starts at or below the footer's top belongs to the footer and is passed
        // over; one that starts above it must also end above it. The 0.01 absorbs rounding. A
        // failed check returns from this helper only, so the calling test is marked as failed but
        // runs on.
        for (const TextoPagina& t : p.textos) {
            if (t.caja.top() < pie - 0.01)
                QVERIFY2(t.caja.bottom() <= pie + 0.01, qPrintable(t.objeto + u' ' + t.texto));
        }
    }
}

} // namespace

// The tests share only the database file made in initTestCase, and none of them changes it. Each
// builds its own design, so they can run singly or in any order.
class TstMotor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test; if it fails, the tests are not run.
    void initTestCase()
    {
        QVERIFY(carpeta_.isValid());
        base_ = crearBase(carpeta_.path());
    }

    void manejadoresUnaVezEnOrdenDePagina()
    {
        DisenoConRegistro d(7);
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 3);
        // D4 is formatted before the engine knows it belongs to page 2, then page 1 is closed.
        const QStringList esperadas{u"RH"_s, u"PH"_s, u"D1"_s, u"D2"_s,  u"D3"_s, u"D4"_s, u"PF0"_s, u"PH"_s,
                                    u"D5"_s, u"D6"_s, u"D7"_s, u"PF1"_s, u"PH"_s, u"RF"_s, u"PF2"_s};
        QCOMPARE(d.llamadas, esperadas);
        QCOMPARE(textosDe(doc, u"Numero"_s),
                 (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}));

        // The pages are made once: asking again runs no handler.
        d.Paginar();
        QCOMPARE(d.llamadas.size(), esperadas.size());
        // Three pages counted from 0. A second pass through the pages would have left 6.
        QCOMPARE(d.numero, 3);
    }

    void seccionOcultadaPorSuManejador()
    {
        DisenoConRegistro d(6);
        Seccion& detalle = d.SeccionPorNombre(u"DetailSection1"_s);
        // The handler runs for each row before it is placed, and Valor reads the current row. It
        // passes false for odd numbers as well as true for even ones, so every row sets its own
        // state. The lambda holds references, so design and section must outlive the paging.
        detalle.AlFormatear([&] { detalle.Ocultar(d.Valor(u"N"_s).toInt() % 2 == 0); });
        const Documento& doc = d.Paginar();
        QCOMPARE(textosDe(doc, u"Numero"_s), (QStringList{u"1"_s, u"3"_s, u"5"_s}));
        // Hidden instances take no room: three rows of 200 points fit one page.
        QCOMPARE(doc.CantidadPaginas(), 1);
    }

    void objetosOcultosYRefuenteados()
    {
        FormularioDePrueba d(1);
        // Changes made inside the header's handler must reach the very page being formatted: the
        // new text, the new font and the hidden date are all looked for on page 1.
        d.SeccionPorNombre(u"PageHeaderSection1"_s).AlFormatear([&] {
            d.Texto(u"Titulo"_s).EstablecerTexto(u"Otro título"_s);
            d.Texto(u"Titulo"_s).EstablecerFuente(u"Times New Roman"_s);
            d.Texto(QString::fromUtf16(ObjetosMarco::kFechaPresentacion)).Ocultar();
        });
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.paginas[0].TextoDe(u"Titulo"_s), u"Otro título"_s);
        // Takes the style of the page's first text, so this check relies on the title being laid
        // out before any other text. The style is an index into the document's list, not a copy of
        // the font.
        const int estilo = doc.paginas[0].textos.first().estilo;
        QCOMPARE(doc.estilos[estilo].familia, Familia::Serif);
        QVERIFY(!doc.paginas[0].Muestra(QString::fromUtf16(ObjetosMarco::kFechaPresentacion)));
    }

    void parametrosPorNombreYPorPosicion()
    {
        Diseno d(u"Parametros"_s);
        // The order of declaration gives the positions, counted from 1: Empresa is 1 and FECHAPRES
        // is 2.
        d.Parametro(u"Empresa"_s, TipoParametro::Numero);
        d.Parametro(u"FECHAPRES"_s, TipoParametro::Texto);
        d.ParametroPorPosicion(1).AgregarValorActual(2);
        QCOMPARE(d.ParametroPorNombre(u"empresa"_s).ValorActual().toInt(), 2);
        // The default stands in as long as no current value is given. A current value then wins
        // over it, and clearing that value brings the default back, as the next lines go through
        // in turn.
        d.ParametroPorNombre(u"FechaPres"_s).EstablecerValorPredeterminado(u"#01/31/2006#"_s);
        QCOMPARE(d.ParametroPorPosicion(2).ValorActual().toString(), u"#01/31/2006#"_s);
        d.ParametroPorPosicion(2).AgregarValorActual(u"#05/31/2006#"_s);
        QCOMPARE(d.ParametroPorNombre(u"FECHAPRES"_s).ValorActual().toString(), u"#05/31/2006#"_s);
        d.ParametroPorPosicion(2).BorrarValorActual();
        QCOMPARE(d.ParametroPorPosicion(2).ValorActual().toString(), u"#01/31/2006#"_s);
        // Only two parameters are declared, so position 3 and an undeclared name both throw
        // instead of creating a parameter.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, d.ParametroPorPosicion(3));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, d.ParametroPorNombre(u"IDObra"_s));

        // The query binds the parameter by name; the company of position 1 chooses the rows.
        d.EstablecerBaseDatos(base_);
        // Position 1 was set to 2 above, so the query finds company 2, whose only item is b1.
        d.Consulta(u"SELECT ITEM FROM ITEMS WHERE EMPRESA = :Empresa ORDER BY ITEM"_s);
        d.Detalle(14).Campo(u"Item"_s, {0, 0, 100, 12}, u"ITEM"_s);
        QCOMPARE(textosDe(d.Paginar(), u"Item"_s), (QStringList{u"b1"_s}));
    }

    void consultaDeSoloLectura()
    {
        Diseno d(u"Lectura"_s);
        d.EstablecerBaseDatos(base_);
        // The connection a design opens refuses to write, so the DELETE throws and the rows the
        // other tests count on remain.
        QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, d.conexionDiseno().Ejecutar(u"DELETE FROM ITEMS"_s));
    }

    void subinformesPorNombre()
    {
        Diseno d(u"ConSubinforme"_s);
        d.EstablecerBaseDatos(base_);
        d.Parametro(u"Minimo"_s, TipoParametro::Numero).AgregarValorActual(1);
        d.Consulta(u"SELECT ID, NOMBRE FROM EMPRESAS WHERE ID >= :Minimo ORDER BY ID"_s);
        auto& fila = d.Detalle(20);
        fila.Campo(u"Nombre"_s, {0, 0, 200, 12}, u"NOMBRE"_s);
        Informe& items = fila.Subinforme(u"Items"_s, {20, 14, 300, 6});
        // The binding is evaluated anew for each row of the outer report, so the items query runs
        // with ID 1, then 2, then 3. The lambda refers to d, which must still exist when the pages
        // are made.
        items.Parametro(u"Empresa"_s, TipoParametro::Numero).Vincular([&] { return d.Valor(u"ID"_s); });
        // Declared without a value or a binding; the caller has to supply it, as is done further
        // down by position.
        items.Parametro(u"Excluido"_s, TipoParametro::Texto);
        items.Consulta(
            u"SELECT ITEM FROM ITEMS WHERE EMPRESA = :Empresa AND ITEM <> :Excluido ORDER BY ITEM"_s);
        auto& item = items.Detalle(12);
        item.Campo(u"Item"_s, {0, 0, 100, 12}, u"ITEM"_s);
        int formateados = 0;
        item.AlFormatear([&] { ++formateados; });
        // Sections of a subreport carry its name as a prefix, which tells them apart from the
        // sections of the report around it.
        QCOMPARE(item.Nombre(), u"Items_DetailSection1"_s);

        // The caller reaches the subreport by name, in any case, and sets its parameter by position.
        d.AbrirSubinforme(u"ITEMS"_s).ParametroPorPosicion(2).AgregarValorActual(u"g2"_s);
        const Documento& doc = d.Paginar();
        const QStringList esperado{u"ALFA"_s, u"a1"_s,    u"a2"_s, u"BETA"_s,
                                   u"b1"_s,   u"GAMMA"_s, u"g1"_s, u"g3"_s};
        // Takes all texts of the page in layout order, which shows that the items of each company
        // come right after its own name and before the next company.
        QStringList obtenido;
        for (const TextoPagina& t : doc.paginas[0].textos)
            obtenido.append(t.texto);
        QCOMPARE(obtenido, esperado);
        // Two items for ALFA, one for BETA and two for GAMMA: g2 is left out by the query itself,
        // so its handler never runs.
        QCOMPARE(formateados, 5);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, d.AbrirSubinforme(u"Otro"_s));
    }

    void subinformeLargoSigueEnLaPaginaSiguiente()
    {
        Formulario d(u"Largo"_s, TipoMarco::Completo);
        d.EstablecerBaseDatos(base_);
        d.EncabezadoPagina(30).Texto(u"Cabecera"_s, {0, 0, 200, 12}, u"Cabecera"_s);
        auto& rh = d.EncabezadoInforme(40);
        rh.Texto(u"Titulo"_s, {0, 0, 200, 12}, u"Listado"_s);
        // The box is 10 points high, but the 120 rows of 14 points need 1680. The report header
        // therefore has to grow far past its declared 40 points and carry on over further pages.
        Informe& items = rh.Subinforme(u"Largos"_s, {0, 20, 300, 10});
        items.Consulta(u"SELECT ITEM FROM ITEMS WHERE EMPRESA = 9 ORDER BY ITEM"_s);
        items.Detalle(14).Campo(u"Item"_s, {0, 0, 200, 12}, u"ITEM"_s);
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 3);
        const QStringList todos = textosDe(doc, u"Item"_s);
        // Together with the first and last item this shows that no row is lost or printed twice
        // where a page ends.
        QCOMPARE(todos.size(), 120);
        QCOMPARE(todos.first(), u"largo 000"_s);
        QCOMPARE(todos.last(), u"largo 119"_s);
        // Every page begins with its header, and the bands stop above the footer.
        for (const Pagina& p : doc.paginas)
            QCOMPARE(p.TextoDe(u"Cabecera"_s), u"Cabecera"_s);
        verificarQueNadaPisaElPie(d, doc);
    }

    // A list split over pages: each page it continues on begins with the band above it, its column
    // titles and its group's title; the signature after it never stands alone on the last page. Over a
    // range of lengths, so that every place of the last page break is met.
    void tablaQueContinuaYFirmaQueNoQuedaSola()
    {
        // Runs from 55 to 124. Each step adds three rows of 14 points, so the end of the list
        // moves by 42 points, less than the 150 of the signature's section; a step cannot jump
        // over the stretch where the signature no longer fits.
        for (int n = 55; n <= 125; n += 3) {
            Formulario d(u"Continua"_s, TipoMarco::Ninguno);
            Filas filas({u"GRUPO"_s, u"N"_s});
            // The first n / 2 rows belong to A. With 55 rows the division gives 27, so rows 0 to
            // 26 are A and 27 to 54 are B.
            for (int i = 0; i < n; ++i)
                filas.Agregar({i < n / 2 ? u"A"_s : u"B"_s, i});
            auto& seccion = d.Detalle(20);
            seccion.Texto(u"Banda"_s, {0, 0, 200, 14}, u"LISTA"_s).RepetirAlContinuar();
            // An empty text whose box runs from 0 to 60, past the band that ends at 14 and over
            // the start of the list at 18.
            seccion.Texto(u"Unir"_s, {0, 0, 1, 60}, {});
            Informe& lista = seccion.Subinforme(u"Lista"_s, {0, 18, 300, 1});
            lista.EstablecerOrigenDatos(filas);
            auto& titulos = lista.EncabezadoInforme(14);
            titulos.Texto(u"Titulos"_s, {0, 0, 200, 12}, u"Número"_s);
            // Without this the titles would print only where the list begins, and the check for
            // exactly one set on each page with rows would fail from the second page on.
            titulos.repetirAlContinuar = true;
            Grupo& g = lista.AgregarGrupo(u"GRUPO"_s, 14, 0);
            g.encabezado->Formula(u"Grupo"_s, {0, 0, 100, 12},
                                  [](const Fila& f) { return QString(u"Grupo "_s + f.Texto(u"GRUPO"_s)); });
            g.encabezado->repetirAlContinuar = true;
            lista.Detalle(14).Campo(u"Fila"_s, {0, 0, 50, 12}, u"N"_s);
            auto& firma = d.Detalle(150);
            firma.Texto(u"Firma"_s, {0, 100, 200, 12}, u"Firma"_s);
            // Ties the signature to the end of the list above it. Without this, a page break
            // falling between the two sections would leave it alone on the last page.
            firma.mantenerConAnterior = true;
            const Documento& doc = d.Paginar();

            QCOMPARE(textosDe(doc, u"Fila"_s).size(), n);
            QVERIFY(doc.CantidadPaginas() > 1);
            for (const Pagina& p : doc.paginas) {
                const QStringList filasPagina = p.TextosDe(u"Fila"_s);
                // Pages without rows are passed over here; the check after the loop makes sure
                // that the last page is not one of them.
                if (filasPagina.isEmpty())
                    continue;
                QCOMPARE(p.textos.first().objeto, u"Banda"_s);
                QCOMPARE(p.TextosDe(u"Titulos"_s).size(), 1);
                // The number of the page's first row tells its group: of 55 rows, row 30 is past
                // 27 and so belongs to B. The first group title on the page must name that group,
                // whether it opens there or is repeated.
                const QString grupo = filasPagina.first().toInt() < n / 2 ? u"Grupo A"_s : u"Grupo B"_s;
                QCOMPARE(p.TextosDe(u"Grupo"_s).first(), grupo);
            }
            const Pagina& ultima = doc.paginas.last();
            // The message gives the length of the list, the only thing that tells one round of the
            // loop from another.
            QVERIFY2(ultima.Muestra(u"Firma"_s) && ultima.Muestra(u"Fila"_s), qPrintable(QString::number(n)));
        }
    }

    void gruposConSuPieYSinCabeceraHuerfana()
    {
        Formulario d(u"Grupos"_s, TipoMarco::Ninguno);
        Filas filas({u"CLAVE"_s, u"N"_s});
        // The rows come already ordered by CLAVE, so each group is one unbroken run.
        for (const auto& [clave, n] :
             {std::pair{u"A"_s, 1}, {u"A"_s, 2}, {u"A"_s, 3}, {u"B"_s, 4}, {u"B"_s, 5}})
            filas.Agregar({clave, n});
        d.EstablecerOrigenDatos(filas);
        d.EncabezadoPagina(40);
        Grupo& g = d.AgregarGrupo(u"CLAVE"_s, 20, 10);
        g.encabezado->Formula(u"Grupo"_s, {0, 0, 100, 12},
                              [](const Fila& f) { return QString(u"Grupo "_s + f.Texto(u"CLAVE"_s)); });
        // The footer's formula is given a row of data too: 3 closes group A and 5 closes group B.
        g.pie->Formula(u"Ultimo"_s, {0, 0, 100, 10}, [](const Fila& f) { return f.Valor(u"N"_s); });
        // Header 40, group title 20, three rows of 200 and group footer 10 take 670 points of page
        // 1. Group B's title needs only 20 more, but with its first row it needs 220.
        d.Detalle(200).Campo(u"N"_s, {0, 0, 50, 12}, u"N"_s);
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 2);
        // Footers see the last row of their group.
        QCOMPARE(textosDe(doc, u"Ultimo"_s), (QStringList{u"3"_s, u"5"_s}));
        // Group B's header would fit below group A, but never alone: it opens page 2 with its first row.
        QCOMPARE(doc.paginas[0].TextosDe(u"Grupo"_s), QStringList{u"Grupo A"_s});
        QCOMPARE(doc.paginas[1].textos.first().texto, u"Grupo B"_s);
    }

    void textoQueCreceEmpujaLoDeAbajo()
    {
        Formulario d(u"Crece"_s, TipoMarco::Ninguno);
        auto& s = d.Detalle(40);
        s.Texto(u"Largo"_s, {0, 0, 120, 12},
                u"una dos tres cuatro cinco seis siete ocho nueve diez once doce"_s)
            .Crece();
        s.Texto(u"Debajo"_s, {0, 20, 100, 12}, u"debajo"_s);
        s.Texto(u"AlLado"_s, {200, 20, 100, 12}, u"al lado"_s);
        // The rule is declared to end at 40, the section's declared height; HastaElFinal makes its
        // lower end follow the section when that grows.
        s.Linea(u"Regla"_s, {150, 0}, {150, 40}).HastaElFinal();
        s.Texto(u"Corto"_s, {300, 0, 40, 12}, u"se corta en dos renglones"_s);
        const Pagina& p = d.Paginar().paginas[0];
        const QStringList lineas = p.TextosDe(u"Largo"_s);
        QVERIFY(lineas.size() >= 3);
        QCOMPARE(lineas.join(u' '), u"una dos tres cuatro cinco seis siete ocho nueve diez once doce"_s);
        // The growth is the height of all printed lines less the 12 points declared: three lines
        // of 12 would give 24. It reads the line height from the page's first text, which is a
        // line of the growing one.
        const double crecimiento = lineas.size() * p.textos.first().caja.height() - 12;
        const double arriba = d.margenes.top();
        // "Debajo" moves down by the growth; "AlLado" starts beside the growing text and stays.
        for (const TextoPagina& t : p.textos) {
            if (t.objeto == u"Debajo"_s)
                QCOMPARE(t.caja.top(), arriba + 20 + crecimiento);
            if (t.objeto == u"AlLado"_s)
                QCOMPARE(t.caja.top(), arriba + 20);
        }
        // A text that does not grow is never cut: set smaller, all of it prints.
        QCOMPARE(p.TextosDe(u"Corto"_s).join(u' '), u"se corta en dos renglones"_s);
        // The rule follows the grown section.
        QCOMPARE(p.lineas.first().linea.y2(), arriba + 40 + crecimiento);
    }

    // Two rows of boxed cells: a name that wraps in the first row stretches every box of that row by its
    // growth, the second row moves down whole, and no box runs into another.
    void filaDeCeldasCreceEntera()
    {
        Formulario d(u"Filas"_s, TipoMarco::Ninguno);
        auto& s = d.Detalle(48);
        // Each cell is a 24-point box with its text 3 points in from the sides and 10 down, which
        // leaves 2 points below a 12-point line. Only some texts may grow, but every box is told
        // to follow its row.
        const auto celda = [&s](const QString& nombre, double x, double y, double ancho, const QString& valor,
                                bool crece) {
            s.Caja(nombre + u"Caja"_s, {x, y, ancho, 24}).CreceConFila();
            s.Texto(nombre, {x + 3, y + 10, ancho - 6, 12}, valor).Crece(crece);
        };
        celda(u"Nombre"_s, 0, 0, 100, u"CONSTRUCTORA DEL VALLE Y ASOCIADOS SOCIEDAD ANONIMA"_s, true);
        celda(u"Cuit"_s, 100, 0, 80, u"30-71234567-1"_s, false);
        celda(u"Calle"_s, 0, 24, 120, u"AV. SIEMPRE VIVA 742"_s, true);
        celda(u"Cp"_s, 120, 24, 60, u"4400"_s, false);
        const Pagina& p = d.Paginar().paginas[0];
        // Keying the boxes by object name works because each one prints once; a second instance
        // would overwrite the first.
        QMap<QString, QRectF> cajas;
        for (const CajaPagina& c : p.cajas)
            cajas[c.objeto] = c.caja;
        // The growth is taken from the box of the name, and must be over 10 points so that the
        // comparisons below are made on a row that did stretch.
        const double crecimiento = cajas[u"NombreCaja"_s].height() - 24;
        QVERIFY(crecimiento > 10);
        QCOMPARE(cajas[u"CuitCaja"_s].height(), cajas[u"NombreCaja"_s].height());
        QCOMPARE(cajas[u"CalleCaja"_s].top(), cajas[u"NombreCaja"_s].bottom());
        QCOMPARE(cajas[u"CpCaja"_s].top(), cajas[u"NombreCaja"_s].bottom());
        // The lower row moves down but keeps its own 24 points: the growth of the row above shifts
        // it and does not stretch it.
        QCOMPARE(cajas[u"CpCaja"_s].height(), 24.0);
        for (const TextoPagina& t : p.textos) {
            if (t.objeto == u"Cp"_s)
                QCOMPARE(t.caja.top(), cajas[u"CpCaja"_s].top() + 10);
        }
        QCOMPARE(p.TextosDe(u"Nombre"_s).join(u' '),
                 u"CONSTRUCTORA DEL VALLE Y ASOCIADOS SOCIEDAD ANONIMA"_s);
    }

    // A text longer than a page continues on the next one between two of its lines, inside its growing
    // box; nothing runs into the footer.
    void textoLargoSigueEnLaPaginaSiguiente()
    {
        Formulario d(u"Objeto"_s, TipoMarco::Ninguno);
        d.PiePagina(30).Texto(u"Pie"_s, {0, 10, 100, 12}, u"pie"_s);
        auto& s = d.Detalle(60);
        s.Texto(u"Antes"_s, {0, 0, 100, 12}, u"antes"_s);
        s.Caja(u"ObjetoCaja"_s, {0, 20, 400, 24}).CreceConFila();
        QStringList palabras;
        // Every word is different, so a word lost, repeated or out of order at a page break shows
        // when the lines are joined again.
        for (int i = 0; i < 1500; ++i)
            palabras << u"palabra%1"_s.arg(i);
        const QString largo = palabras.join(u' ');
        s.Texto(u"Objeto"_s, {3, 30, 394, 12}, largo).Crece();
        const Documento& doc = d.Paginar();
        QVERIFY(doc.CantidadPaginas() >= 3);
        QCOMPARE(textosDe(doc, u"Objeto"_s).join(u' '), largo);
        verificarQueNadaPisaElPie(d, doc);
        // Each page must carry at least two lines of the text, so neither its beginning nor its
        // end may leave a single line on a page.
        for (const Pagina& p : doc.paginas)
            QVERIFY(p.TextosDe(u"Objeto"_s).size() >= 2);
    }

    // A section kept whole goes to the next page when it fits there; one taller than a page's body is
    // split between two lines of its text where it stands, rather than run into the footer or leave the
    // rest of its page blank.
    void seccionEnteraMasAltaQueLaPagina_data()
    {
        QTest::addColumn<int>("palabras");
        QTest::addColumn<bool>("partida");
        // The column partida says whether the text is spread over several pages, and at once
        // whether it already begins on page 1.
        QTest::newRow("cabe en una página: pasa entera") << 300 << false;
        QTest::newRow("más alta que una página: se parte") << 3000 << true;
    }

    void seccionEnteraMasAltaQueLaPagina()
    {
        QFETCH(int, palabras);
        QFETCH(bool, partida);
        Formulario d(u"Entera"_s, TipoMarco::Ninguno);
        d.PiePagina(30).Texto(u"Pie"_s, {0, 10, 100, 12}, u"pie"_s);
        // The filler takes 500 points of page 1, so the next section starts low. The 300 words
        // would fit a page of their own but not what is left of this one.
        d.Detalle(500).Texto(u"Relleno"_s, {0, 0, 100, 12}, u"relleno"_s);
        auto& s = d.Detalle(40);
        // This is a wish to stay whole, not a guarantee: it holds while the section fits the body
        // of one page, and gives way when it is taller.
        s.mantenerEntera = true;
        s.Caja(u"ObjetoCaja"_s, {0, 0, 400, 40}).CreceConFila();
        QStringList texto;
        for (int i = 0; i < palabras; ++i)
            texto << u"palabra%1"_s.arg(i);
        const QString largo = texto.join(u' ');
        s.Texto(u"Objeto"_s, {3, 3, 394, 12}, largo).Crece();
        const Documento& doc = d.Paginar();
        QCOMPARE(textosDe(doc, u"Objeto"_s).join(u' '), largo);
        VerificarPieLibre(d, doc);
        // Kept whole, the section leaves page 1 to the filler. Too tall for any page, it must
        // start right there, since moving it would gain nothing and leave a gap.
        QCOMPARE(doc.paginas[0].Muestra(u"Objeto"_s), partida);
        int paginas = 0;
        for (const Pagina& p : doc.paginas)
            paginas += p.Muestra(u"Objeto"_s) ? 1 : 0;
        QCOMPARE(paginas > 1, partida);
    }

    // Long values through a box of one line: whole in the page model, never broken inside a word or a
    // number, set no smaller than 6 points.
    void valoresLargosNuncaSeCortan_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<double>("ancho");
        QTest::addColumn<bool>("crece");
        QTest::addColumn<int>("renglones"); // lines in the page model
        QTest::addColumn<bool>("achicado");
        QTest::newRow("importe en celda angosta") << u"98.765.432,10"_s << 50.0 << false << 1 << true;
        QTest::newRow("código") << u"SH-0045120000-1"_s << 60.0 << false << 1 << true;
        // Growing does not help a single word, which has no place to break, so it is set smaller
        // on one line just like the values that may not grow.
        QTest::newRow("palabra larga en celda que crece") << u"CONSTRUCCIONES"_s << 65.0 << true << 1 << true;
        QTest::newRow("correo") << u"administracion.contable@bancoprovincia.com.ar"_s << 150.0 << false << 1
                                << true;
        // With spaces to break at and leave to grow, the text keeps its 9 points and takes three
        // lines instead.
        QTest::newRow("nombre que crece")
            << u"CONSTRUCTORA DEL VALLE Y ASOCIADOS S.A."_s << 90.0 << true << 3 << false;
        // Even the smallest size does not bring this onto one line, so both measures apply: it is
        // set smaller and also broken, into five lines, although it may not grow.
        QTest::newRow("no cabe ni a 6 puntos")
            << u"EMPRESA CONSTRUCTORA DE OBRAS VIALES E HIDRÁULICAS DEL NOROESTE S.A."_s << 60.0 << false << 5
            << true;
    }

    void valoresLargosNuncaSeCortan()
    {
        QFETCH(QString, valor);
        QFETCH(double, ancho);
        QFETCH(bool, crece);
        QFETCH(int, renglones);
        QFETCH(bool, achicado);
        Formulario d(u"Largos"_s, TipoMarco::Ninguno);
        auto& s = d.Detalle(30);
        // The 9 points set here are the size that the test later compares with to tell whether the
        // text was made smaller.
        auto& t = s.Texto(u"Valor"_s, {0, 0, ancho, 12}, valor, Estilo{}.Puntos(9));
        if (crece)
            t.Crece();
        s.Texto(u"Debajo"_s, {0, 16, 100, 12}, u"debajo"_s);
        const Documento& doc = d.Paginar();
        const Pagina& p = doc.paginas[0];
        const QStringList lineas = p.TextosDe(u"Valor"_s);
        QCOMPARE(lineas.size(), renglones);
        // Joining the lines with single spaces must give back the value, which holds only if it
        // was broken at its spaces and nowhere inside a word.
        QCOMPARE(lineas.join(u' '), valor);
        double puntos = 0;
        double abajo = 0;
        // The last line of the value overwrites the earlier ones, so abajo ends as the bottom of
        // its lowest line.
        for (const TextoPagina& x : p.textos) {
            if (x.objeto == u"Valor"_s) {
                puntos = doc.estilos[x.estilo].puntos;
                abajo = x.caja.bottom();
            }
        }
        QVERIFY(puntos >= 6.0);
        QCOMPARE(puntos < 9.0, achicado);
        // What stands below moves down with a value printed past its box.
        for (const TextoPagina& x : p.textos) {
            if (x.objeto == u"Debajo"_s)
                QVERIFY(x.caja.top() >= abajo - 0.01);
        }
    }

    void textoJustificadoLlenaSuAncho()
    {
        Formulario d(u"Justificado"_s, TipoMarco::Ninguno);
        d.Detalle(40)
            .Texto(u"Parrafo"_s, {0, 0, 150, 12},
                   u"El que suscribe declara bajo juramento que los datos consignados son correctos."_s,
                   Estilo{}.Justificado())
            .Crece();
        const Pagina& p = d.Paginar().paginas[0];
        QVERIFY(p.textos.size() >= 2);
        // A justified line takes the full width of its box, and the room left over goes into the
        // spaces between words, so the extra space must be positive.
        QCOMPARE(p.textos.first().caja.width(), 150.0);
        QVERIFY(p.textos.first().espacioPalabras > 0);
        QCOMPARE(p.textos.last().espacioPalabras, 0.0); // the paragraph's last line stays as it is
    }

    void rangoDePaginas_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("indices");
        // Pages are counted from 1 in a range and from 0 in the indices, and a hasta of 0 means up
        // to the last page.
        QTest::newRow("todo") << 1 << 0 << 3 << QList<int>{0, 1, 2};
        QTest::newRow("desde la segunda") << 2 << 0 << 4 << QList<int>{1, 2, 3};
        QTest::newRow("de 2 a 3") << 2 << 3 << 4 << QList<int>{1, 2};
        QTest::newRow("hasta pasado el final") << 3 << 9 << 4 << QList<int>{2, 3};
        // A start beyond the last page gives an empty list rather than the last page or an error.
        QTest::newRow("desde pasado el final") << 5 << 0 << 4 << QList<int>{};
        QTest::newRow("una sola") << 4 << 4 << 4 << QList<int>{3};
    }

    void rangoDePaginas()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(int, total);
        QFETCH(QList<int>, indices);
        QCOMPARE((RangoPaginas{desde, hasta}.Indices(total)), indices);
    }

    void codigoDeBarras_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("completo");
        QTest::addColumn<bool>("barras");
        QTest::newRow("código 39") << u"*20260315-0042AB*"_s << u"20260315-0042AB"_s << false << true;
        // Space, point, dollar, slash, plus and percent belong to the plain Code 39 set, so they
        // do not call for the full ASCII variant.
        QTest::newRow("símbolos propios") << u"*A B.$/+%*"_s << u"A B.$/+%"_s << false << true;
        QTest::newRow("minúsculas: ascii completo") << u"*qern-12*"_s << u"qern-12"_s << true << true;
        QTest::newRow("sin asteriscos") << u"ABC"_s << u"ABC"_s << false << true;
        // The letter Ñ is in neither variant. Full ASCII is still the one chosen, but no bars come
        // out, so the caller must be ready for an empty result.
        QTest::newRow("fuera de ascii") << u"*AÑO*"_s << u"AÑO"_s << true << false;
    }

    void codigoDeBarras()
    {
        QFETCH(QString, texto);
        QFETCH(QString, valor);
        QFETCH(bool, completo);
        QFETCH(bool, barras);
        QCOMPARE(ValorDeCodigoControl(texto), valor);
        // The symbology is chosen from the value without its asterisks, the same string that is
        // then turned into bars.
        const Simbologia s = SimbologiaPara(valor);
        QCOMPARE(s == Simbologia::Code39Completo, completo);
        // For ABC the least width checked below is 13 x (3 + 2) - 1 = 64 modules, the two extra
        // characters being start and stop.
        const Barras b = BarrasDe(s, valor);
        QCOMPARE(!b.Vacia(), barras);
        // Start, stop and 13 modules a character at least, in true modules: no gap follows the stop.
        if (barras)
            QVERIFY2(b.modulos >= 13.0 * (valor.size() + 2) - 1, qPrintable(QString::number(b.modulos)));
    }

    void pintaLasBarrasDelCodigo()
    {
        FormularioDePrueba d(1);
        d.EstablecerCodigo(u"*ABC123*"_s);
        const Documento& doc = d.Paginar();
        const CodigoPagina* codigo =
            doc.paginas[0].CodigoDe(QString::fromUtf16(ObjetosMarco::kCodigoControl));
        QVERIFY(codigo);
        // Two pixels to a point: the image is made that size and the painter scaled to match, so
        // page positions in points times this factor are pixels.
        const double escala = 2.0;
        QImage imagen((doc.TamanoPuntos() * escala).toSize(), QImage::Format_RGB32);
        imagen.fill(Qt::white);
        QPainter pintor(&imagen);
        pintor.scale(escala, escala);
        doc.paintPage(0, pintor);
        pintor.end();
        const QRect zona = QRectF(codigo->caja.topLeft() * escala, codigo->caja.size() * escala).toRect();
        int negros = 0;
        // Only the upper half of the code's box is looked at, so dark pixels lower down cannot
        // make up for missing bars.
        for (int y = zona.top(); y < zona.top() + zona.height() / 2; ++y) {
            for (int x = zona.left(); x <= zona.right(); ++x)
                negros += qGray(imagen.pixel(x, y)) < 64 ? 1 : 0;
        }
        // The limit is a tenth of the whole box but only half of it was counted, so about one in
        // five of the pixels looked at must be dark.
        QVERIFY(negros > zona.width() * zona.height() / 10);
    }

    void pdfConLasPaginasDelRango()
    {
        FormularioDePrueba d(12);
        d.numero = 1;
        d.EstablecerCodigo(u"*ABC123*"_s);
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 4);
        QTemporaryDir carpeta;
        const QString todo = carpeta.filePath(u"todo.pdf"_s);
        EscribirPdf(doc, todo);
        QVERIFY(QFileInfo(todo).size() > 1000);
        // The pages are counted in the finished file, not in the document, so this covers the
        // writing as well.
        QCOMPARE(Referencias::PaginasPdf(todo), 4);
        const QString parte = carpeta.filePath(u"parte.pdf"_s);
        EscribirPdf(doc, parte, {2, 3});
        QCOMPARE(Referencias::PaginasPdf(parte), 2);
        // Writing again replaces the file; no temporary file is left behind.
        EscribirPdf(doc, parte, {4, 0});
        QCOMPARE(Referencias::PaginasPdf(parte), 1);
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // A range with no page writes nothing.
        QVERIFY_THROWS_EXCEPTION(ErrorSalida, EscribirPdf(doc, carpeta.filePath(u"nada.pdf"_s), {5, 0}));
        // The range began at page 5 of 4, and the failed call must not leave even an empty file
        // under the name asked for.
        QVERIFY(!QFile::exists(carpeta.filePath(u"nada.pdf"_s)));
        // The temporary folder goes away with the test, so a copy is kept when an artefact folder
        // is set. QFile::copy does not overwrite, so a PDF already there stays as it is.
        if (const QString a = Referencias::CarpetaArtefactos(); !a.isEmpty())
            QFile::copy(todo, a + u"/FormularioDePrueba.pdf"_s);
    }

    void volcadoDeReferencia()
    {
        FormularioDePrueba d(4);
        // The folio and the code are fixed so that the dump comes out the same on every run;
        // otherwise it could not be compared with a stored one.
        d.numero = 5;
        d.EstablecerCodigo(u"*QERN2026-15*"_s);
        // Passed by address to Comparar and shown as the message if the comparison fails.
        QString diferencia;
        QVERIFY2(Referencias::Comparar(QString::fromUtf8(VORANE_REFERENCIAS), u"FormularioDePrueba"_s,
                                       d.Paginar().dump(), &diferencia),
                 qPrintable(diferencia));
    }

private:
    // Deletes the folder and the database in it when the test object is destroyed, so it has to
    // live as long as base_ is in use.
    QTemporaryDir carpeta_;
    QString base_;
};

QTEST_MAIN(TstMotor)
#include "tst_motor.moc"
