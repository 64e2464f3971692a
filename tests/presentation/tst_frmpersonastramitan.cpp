/*
 * Tests the window that lists the persons entitled to file for a company and hands back the one
 * chosen. Each test runs on a new test database, changes its rows if it needs others, and confirms
 * them before the picker opens. The steps on the window are a lambda given to VentanasGuion, which
 * has to be registered before MostrarFormulario opens the picker. Checks on what is shown run
 * inside that lambda; checks on the result read ModalResult, TipoDoc, NroDoc, Caracter and Tabla
 * from the picker once MostrarFormulario has returned.
 */
#include "common/ventanas/GrillaConsulta.h"
#include "presentation/FRMPersonasTramitan.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Fila = QStringList; // TIPO DOC, Nº DOC., APELLIDO, NOMBRE, CARACTER as the grid shows them

// Reads the grid by position through its model, so a row with one column more or less fails the
// comparison in listaDeLaEmpresaYPrimeraFila. An empty grid gives an empty list.
QList<Fila> filasMostradas(const GrillaConsulta& grilla)
{
    QList<Fila> filas;
    const QAbstractItemModel* m = grilla.model();
    for (int r = 0; r < m->rowCount(); ++r) {
        Fila f;
        for (int c = 0; c < m->columnCount(); ++c)
            f.append(m->data(m->index(r, c)).toString());
        filas.append(f);
    }
    return filas;
}

void clicEnFila(GrillaConsulta& grilla, int fila)
{
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the grid itself. The row has to be scrolled into view, or the point falls outside.
    // Column 2 is the surname; the cell only serves to hit the row.
    const QRect celda = grilla.visualRect(grilla.model()->index(fila, 2));
    QTest::mouseClick(grilla.viewport(), Qt::LeftButton, {}, celda.center());
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each row of its _data table,
// so no test sees rows that another one changed.
class TstFRMPersonasTramitan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listaDeLaEmpresaYPrimeraFila();
    void eleccionDeOtraFila_data();
    void eleccionDeOtraFila();
    void unaFilaPorRol();
    void nombresLargosEnteros();
    void sinPersonasSoloSalir_data();
    void sinPersonasSoloSalir();

private:
    // Held by pointer so that init can build a new database and cleanup can destroy it at a known
    // moment, while the one test object lives through the whole run.
    std::unique_ptr<Fixture::BaseDePrueba> base_;
};

void TstFRMPersonasTramitan::init()
{
    base_ = std::make_unique<Fixture::BaseDePrueba>();
}

void TstFRMPersonasTramitan::cleanup()
{
    base_.reset();
}

void TstFRMPersonasTramitan::listaDeLaEmpresaYPrimeraFila()
{
    FRMPersonasTramitan picker;
    Fila primera;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPersonasTramitan>([&](FRMPersonasTramitan& d) {
        QCOMPARE(d.windowTitle(), u"Personas que pueden realizar la presentación..."_s);
        QCOMPARE(d.Label1->text(), u"Seleccione una de las personas listadas a continuación:"_s);
        QStringList titulos;
        for (int c = 0; c < d.DGRDPersonas->model()->columnCount(); ++c)
            titulos.append(d.DGRDPersonas->model()->headerData(c, Qt::Horizontal).toString());
        QCOMPARE(titulos,
                 (QStringList{u"TIPO DOC"_s, u"Nº DOC."_s, u"APELLIDO"_s, u"NOMBRE"_s, u"CARACTER"_s}));

        // The company's entitled persons only: the vice-president and the architect do not represent it,
        // and the other company's people are not its own.
        QList<Fila> filas = filasMostradas(*d.DGRDPersonas);
        // Taken before the sort: the test fixes which rows appear but not their order, and the row
        // the grid shows first is needed after the window closes. value(0) gives an empty row if
        // the grid is empty.
        primera = filas.value(0);
        // The lists compare element by element. The four rows all start with DNI, so the document
        // number settles the order, from 20111222 to 27777888.
        std::sort(filas.begin(), filas.end());
        QCOMPARE(filas,
                 (QList<Fila>{
                     {u"DNI"_s, u"20111222"_s, u"MARTÍNEZ"_s, u"JORGE ALBERTO"_s, u"PRESIDENTE"_s},
                     {u"DNI"_s, u"24123456"_s, u"ROMERO"_s, u"CARLOS EDUARDO"_s, u"REPRESENTANTE TÉCNICO"_s},
                     {u"DNI"_s, u"25555666"_s, u"D'ANGELO"_s, u"MARCELO"_s, u"APODERADO"_s},
                     {u"DNI"_s, u"27777888"_s, u"QUIROGA"_s, u"ANA MARÍA"_s, u"REPRESENTANTE LEGAL"_s}}));
        QVERIFY(d.ABTNGuardar->isVisible());
        QCOMPARE(d.ABTNGuardar->text(), u"Continuar"_s);
        QVERIFY(!d.BotonGuardar()->isVisible());
        // No row is clicked first, so the result has to be the row that the window itself made
        // current.
        QTest::mouseClick(d.ABTNGuardar, Qt::LeftButton);
    });
    picker.MostrarFormulario(QString::number(Fixture::kJuridica));

    QCOMPARE(ventanas.Pendientes(), 0);
    QVERIFY(picker.ModalResult());
    // Positions follow the headings checked above: 0 is the document type, 1 the number and 4 the
    // capacity. The table is not a shown column, so here it is only checked for not being empty.
    QCOMPARE(picker.TipoDoc(), primera.value(0));
    QCOMPARE(picker.NroDoc(), primera.value(1));
    QCOMPARE(picker.Caracter(), primera.value(4));
    QVERIFY(!picker.Tabla().isEmpty());
}

// How the user takes the row: "Continuar", a double click on it, or Enter in the grid.
enum class Eleccion
{
    Continuar,
    DobleClic,
    Enter
};

void TstFRMPersonasTramitan::eleccionDeOtraFila_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("caracter");
    QTest::addColumn<QString>("tabla");
    // The way of choosing travels as int because a test column needs a type registered with Qt,
    // and Eleccion is not declared as one.
    QTest::addColumn<int>("eleccion");
    QTest::newRow("integrante") << Fixture::kPresidente.numero << u"PRESIDENTE"_s << u"I"_s
                                << int(Eleccion::Continuar);
    QTest::newRow("apoderado, con doble clic")
        << Fixture::kApoderadoJuridica.numero << u"APODERADO"_s << u"A"_s << int(Eleccion::DobleClic);
    QTest::newRow("representante legal, con Enter")
        << Fixture::kRepLegalJuridica.numero << u"REPRESENTANTE LEGAL"_s << u"R"_s << int(Eleccion::Enter);
    QTest::newRow("representante técnico") << Fixture::kIngenieroJuridica.numero << u"REPRESENTANTE TÉCNICO"_s
                                           << u"T"_s << int(Eleccion::Continuar);
}

void TstFRMPersonasTramitan::eleccionDeOtraFila()
{
    QFETCH(QString, numero);
    QFETCH(QString, caracter);
    QFETCH(QString, tabla);
    QFETCH(int, eleccion);

    FRMPersonasTramitan picker;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPersonasTramitan>([&](FRMPersonasTramitan& d) {
        // The row is looked up by number because the order of the grid is not fixed. A negative
        // result means the person is not listed, and the check stops the steps before an index is
        // built from it.
        const int fila = d.DGRDPersonas->Modelo()->BuscarFila(u"NUMERODOC"_s, numero);
        QVERIFY(fila >= 0);
        switch (Eleccion(eleccion)) {
        case Eleccion::Continuar:
            clicEnFila(*d.DGRDPersonas, fila);
            QTest::mouseClick(d.ABTNGuardar, Qt::LeftButton);
            break;
        case Eleccion::DobleClic: {
            // A double click arrives as a click followed by the double click itself.
            clicEnFila(*d.DGRDPersonas, fila);
            const QRect celda = d.DGRDPersonas->visualRect(d.DGRDPersonas->model()->index(fila, 2));
            QTest::mouseDClick(d.DGRDPersonas->viewport(), Qt::LeftButton, {}, celda.center());
            break;
        }
        case Eleccion::Enter:
            QCOMPARE(QApplication::focusWidget(), d.DGRDPersonas); // the grid has it from the start
            // The current row is moved from code, without a click, so that the Enter key alone
            // does the accepting.
            d.DGRDPersonas->EstablecerFilaActual(fila);
            QTest::keyClick(d.DGRDPersonas, Qt::Key_Return);
            break;
        }
    });
    picker.MostrarFormulario(QString::number(Fixture::kJuridica));

    QVERIFY(picker.ModalResult());
    QCOMPARE(picker.TipoDoc(), u"DNI"_s);
    QCOMPARE(picker.NroDoc(), numero);
    QCOMPARE(picker.Caracter(), caracter);
    QCOMPARE(picker.Tabla(), tabla);
}

void TstFRMPersonasTramitan::unaFilaPorRol()
{
    // The president is also an attorney: one row for each role, each with its capacity and table.
    base_->Insertar(u"APODERADOS"_s, {{u"TIPODOC"_s, Fixture::kPresidente.tipo},
                                      {u"NUMERODOC"_s, Fixture::kPresidente.numero},
                                      {u"EMPRESA"_s, Fixture::kJuridica},
                                      {u"TIPOPODER"_s, u"GENERAL"_s},
                                      {u"REPRESENTA"_s, u"S"_s},
                                      {u"FECHAVENC"_s, QVariant()}});
    base_->Confirmar();

    FRMPersonasTramitan picker;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPersonasTramitan>([&](FRMPersonasTramitan& d) {
        QStringList roles;
        // TABLA is not one of the five shown columns, so the rows are read from the query model by
        // field name instead of by grid position.
        const ModeloConsulta& m = *d.DGRDPersonas->Modelo();
        for (int r = 0; r < m.rowCount(); ++r) {
            if (m.Valor(r, u"NUMERODOC"_s).toString() == Fixture::kPresidente.numero)
                roles.append(m.Valor(r, u"CARACTER"_s).toString() + u' ' + m.Valor(r, u"TABLA"_s).toString());
        }
        // The order of the two roles is not fixed, hence the sort. The power added with a null
        // FECHAVENC has to count, or APODERADO would be missing.
        roles.sort();
        QCOMPARE(roles, (QStringList{u"APODERADO A"_s, u"PRESIDENTE I"_s}));
        // The company's four entitled persons plus the president's second role: 4 + 1 = 5.
        QCOMPARE(m.rowCount(), 5);
        d.BTNSalir->click();
    });
    picker.MostrarFormulario(QString::number(Fixture::kJuridica));
    QVERIFY(!picker.ModalResult());
}

// Two persons of one family whose names differ only at their end read apart: the names show whole.
void TstFRMPersonasTramitan::nombresLargosEnteros()
{
    const QString apellido = u"FERNÁNDEZ DE LA SERNA Y ALCORTA"_s;
    const QStringList nombres{u"MARÍA DE LOS ÁNGELES GUADALUPE"_s, u"MARÍA DE LOS ÁNGELES GUILLERMINA"_s};
    const QList<Fixture::Documento> personas{Fixture::kPresidente, Fixture::kApoderadoJuridica};
    for (int i = 0; i < personas.size(); ++i)
        base_->conexion().Ejecutar(
            u"UPDATE PERSONA SET APELLIDO = ?, NOMBRE = ? WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
            {apellido, nombres[i], personas[i].tipo, personas[i].numero});
    base_->Confirmar();

    FRMPersonasTramitan picker;
    VentanasGuion ventanas;
    // Filled inside the window and compared after it: a QCOMPARE that fails returns from the
    // lambda at once and would skip the click that closes the window.
    QStringList cortados;
    ventanas.Esperar<FRMPersonasTramitan>([&](FRMPersonasTramitan& d) {
        GrillaConsulta& g = *d.DGRDPersonas;
        // Columns 2 and 3 are the surname and the name. All rows are measured, not just the two
        // renamed ones, and a value counts as cut unless the column leaves 6 pixels beyond its
        // width in the grid's font.
        for (int columna : {2, 3}) {
            for (int r = 0; r < g.model()->rowCount(); ++r) {
                const QString valor = g.model()->index(r, columna).data().toString();
                if (g.columnWidth(columna) < g.fontMetrics().horizontalAdvance(valor) + 6)
                    cortados << valor;
            }
        }
        d.BTNSalir->click();
    });
    picker.MostrarFormulario(QString::number(Fixture::kJuridica));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(cortados, QStringList());
}

void TstFRMPersonasTramitan::sinPersonasSoloSalir_data()
{
    // Both ways out have to give the same result. close() goes through the window's own close
    // handling, without the button.
    QTest::addColumn<bool>("cajaDeCierre");
    QTest::newRow("Salir") << false;
    QTest::newRow("caja de cierre") << true;
}

void TstFRMPersonasTramitan::sinPersonasSoloSalir()
{
    QFETCH(bool, cajaDeCierre);
    // The associated company has nobody entitled to file for it.
    FRMPersonasTramitan picker;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPersonasTramitan>([&](FRMPersonasTramitan& d) {
        QCOMPARE(d.DGRDPersonas->model()->rowCount(), 0);
        QVERIFY(!d.ABTNGuardar->isVisible());
        QVERIFY(d.BTNSalir->isVisible());
        if (cajaDeCierre)
            d.close();
        else
            QTest::mouseClick(d.BTNSalir, Qt::LeftButton);
    });
    picker.MostrarFormulario(QString::number(Fixture::kAsociada));

    QCOMPARE(ventanas.Pendientes(), 0);
    QVERIFY(!picker.ModalResult());
    QVERIFY(picker.TipoDoc().isEmpty());
    QVERIFY(picker.NroDoc().isEmpty());
    QVERIFY(picker.Tabla().isEmpty());
}

// QTEST_MAIN supplies main() with the QApplication that widgets need. The moc output is included
// after the class because a Q_OBJECT class defined in a source file has to be complete before that
// code is compiled.
QTEST_MAIN(TstFRMPersonasTramitan)
#include "tst_frmpersonastramitan.moc"
