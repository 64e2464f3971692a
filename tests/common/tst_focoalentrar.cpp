/*
 * Checks where the keyboard focus lands and what gets selected when Tab enters a group of options,
 * a list or a grid. Two small windows place the widget under test between two line edits, so it
 * can be entered and left from either side. The tests show the window, put the focus in the first
 * box and then send real key events to whichever widget has the focus. The data rows change how
 * the options are grouped or how the view selects.
 */
#include "support/Conducir.h"
#include "support/VentanasGuion.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A box, a group of two options ("Física" and "Jurídica", the second chosen) and a box after them.
struct VentanaOpciones : QWidget
{
    QLineEdit* antes = new QLineEdit(this);
    QRadioButton* fisica = nullptr;
    QRadioButton* juridica = nullptr;
    QLineEdit* despues = nullptr;

    // Builds the same window in two ways, because options can exclude each other either through a
    // QButtonGroup or by sharing a parent. The widgets are created in visual order, which is also
    // Qt's default Tab order.
    explicit VentanaOpciones(bool conGrupo)
    {
        antes->setObjectName(u"antes"_s);
        auto* v = new QVBoxLayout(this);
        v->addWidget(antes);
        if (conGrupo) {
            // Options of a QButtonGroup, each in a frame of its own.
            auto* grupo = new QButtonGroup(this);
            auto* h = new QHBoxLayout;
            for (QRadioButton** opcion : {&fisica, &juridica}) {
                // With a frame for each option the two are not siblings, so auto-exclusion between
                // children of one parent does not apply and only the group ties them together.
                auto* marco = new QFrame(this);
                *opcion = new QRadioButton(marco);
                (new QHBoxLayout(marco))->addWidget(*opcion);
                grupo->addButton(*opcion);
                h->addWidget(marco);
            }
            v->addLayout(h);
        } else {
            // Auto-exclusive options of one parent, side by side.
            fisica = new QRadioButton(this);
            juridica = new QRadioButton(this);
            auto* h = new QHBoxLayout;
            h->addWidget(fisica);
            h->addWidget(juridica);
            v->addLayout(h);
        }
        fisica->setText(u"Física"_s);
        juridica->setText(u"Jurídica"_s);
        despues = new QLineEdit(this);
        despues->setObjectName(u"despues"_s);
        v->addWidget(despues);
        // The second option is the chosen one, so a Tab that simply stopped at the first option
        // would be noticed.
        juridica->setChecked(true);
    }
};

// The target is looked up again for each key, so consecutive calls follow the focus as it moves.
// Some widget must have the focus already. Pending events are processed before returning, so the
// caller can check the result at once.
void tecla(int key, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modificadores);
    QCoreApplication::processEvents();
}

// A box before and after a list or grid, as the window's Tab round reaches it.
struct VentanaLista : QWidget
{
    QLineEdit* antes = new QLineEdit(this);
    QAbstractItemView* vista;
    QLineEdit* despues;

    // Takes a view made elsewhere and turns it into a child, which the window would delete along
    // with itself unless it is taken out first. The second box is created after that, so Tab goes
    // box, view, box.
    explicit VentanaLista(QAbstractItemView* v) : vista(v)
    {
        vista->setParent(this);
        despues = new QLineEdit(this);
        auto* l = new QVBoxLayout(this);
        l->addWidget(antes);
        l->addWidget(vista);
        l->addWidget(despues);
    }

    // Returns rows, not cells: a selected row of a two-column grid yields two indexes with the
    // same row number, reduced here to one. Sorting makes the result independent of the order of
    // selection.
    QList<int> Elegidas() const
    {
        QList<int> filas;
        for (const QModelIndex& i : vista->selectionModel()->selectedIndexes())
            if (!filas.contains(i.row()))
                filas << i.row();
        std::sort(filas.begin(), filas.end());
        return filas;
    }
};

QListWidget* lista(int filas, int actual)
{
    auto* l = new QListWidget;
    for (int i = 0; i < filas; ++i)
        l->addItem(u"OBRA %1"_s.arg(i + 1));
    // NoUpdate moves the current row without selecting it, giving a list with a current row and no
    // selection. With -1 there is no current row either.
    l->setCurrentRow(actual, QItemSelectionModel::NoUpdate);
    l->clearSelection();
    return l;
}

QTableWidget* grilla(QAbstractItemView::SelectionBehavior eleccion)
{
    auto* g = new QTableWidget(2, 2);
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 2; ++c)
            g->setItem(f, c, new QTableWidgetItem(u"%1-%2"_s.arg(f).arg(c)));
    g->setSelectionBehavior(eleccion);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // An invalid index leaves the grid without a current cell, so entering it starts from nothing.
    g->setCurrentIndex(QModelIndex());
    return g;
}

} // namespace

class TstFocoAlEntrar : public QObject
{
    Q_OBJECT

private slots:
    void tabLlegaALaOpcionElegida_data();
    void tabLlegaALaOpcionElegida();
    void listaQueTomaElFocoEligeSuFila_data();
    void listaQueTomaElFocoEligeSuFila();
};

void TstFocoAlEntrar::tabLlegaALaOpcionElegida_data()
{
    QTest::addColumn<bool>("conGrupo");
    QTest::addRow("grupo de botones") << true;
    QTest::addRow("opciones de un mismo padre") << false;
}

void TstFocoAlEntrar::tabLlegaALaOpcionElegida()
{
    QFETCH(bool, conGrupo);
    VentanaOpciones v(conGrupo);
    QVERIFY(MostrarActiva(&v));
    // The focus starts outside the group, so the next Tab enters it from the front and Shift+Tab
    // later enters it from behind.
    PasarA(v.antes);
    // Into the group from either side: the chosen option; out of it in one key.
    tecla(Qt::Key_Tab);
    QCOMPARE(Foco(), u"Jurídica"_s);
    tecla(Qt::Key_Tab);
    QCOMPARE(Foco(), u"despues"_s);
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(Foco(), u"Jurídica"_s);
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(Foco(), u"antes"_s);
    // Another option chosen with the arrows is where Tab lands next.
    tecla(Qt::Key_Tab);
    // The arrow moves the focus and the choice together, from Jurídica to Física, and leaving and
    // coming back must find the new choice.
    tecla(Qt::Key_Left);
    QCOMPARE(Foco(), u"Física"_s);
    QVERIFY(v.fisica->isChecked());
    tecla(Qt::Key_Tab);
    QCOMPARE(Foco(), u"despues"_s);
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(Foco(), u"Física"_s);
    // And chosen by the window, as it shows a record.
    PasarA(v.antes);
    // Changed by code while the focus is elsewhere: the stop must follow the checked option and
    // not the one that last had the focus.
    v.juridica->setChecked(true);
    tecla(Qt::Key_Tab);
    QCOMPARE(Foco(), u"Jurídica"_s);
}

// "alEntrar" holds the rows selected once Tab reaches the view and "conAbajo" those after one
// press of Down. The views are held by shared pointers because the table of rows copies its
// values.
void TstFocoAlEntrar::listaQueTomaElFocoEligeSuFila_data()
{
    QTest::addColumn<std::shared_ptr<QAbstractItemView>>("vista");
    QTest::addColumn<QList<int>>("alEntrar");
    QTest::addColumn<QList<int>>("conAbajo");
    // With a single row Down has nowhere to go, so the selection stays at row 0.
    QTest::addRow("una sola obra, sin fila actual")
        << std::shared_ptr<QAbstractItemView>(lista(1, -1)) << QList<int>{0} << QList<int>{0};
    QTest::addRow("fila actual sin elegir")
        << std::shared_ptr<QAbstractItemView>(lista(3, 1)) << QList<int>{1} << QList<int>{2};
    // Row 0 is hidden, so entering must choose the first visible row, 1, and Down then goes to 2.
    auto* oculta = lista(3, -1);
    oculta->setRowHidden(0, true);
    QTest::addRow("la primera fila oculta")
        << std::shared_ptr<QAbstractItemView>(oculta) << QList<int>{1} << QList<int>{2};
    QTest::addRow("grilla de filas") << std::shared_ptr<QAbstractItemView>(
                                            grilla(QAbstractItemView::SelectRows))
                                     << QList<int>{0} << QList<int>{1};
    // Where several rows can be chosen, neither entering nor moving may select: the user marks
    // rows with the space bar, so both lists are empty.
    auto* varias = lista(2, -1);
    varias->setSelectionMode(QAbstractItemView::MultiSelection);
    QTest::addRow("lista de varias elecciones: elige la barra espaciadora")
        << std::shared_ptr<QAbstractItemView>(varias) << QList<int>{} << QList<int>{};
    // A grid that selects single cells is left without a selection on entry; the first Down then
    // selects in row 0.
    QTest::addRow("grilla de celdas, que se editan")
        << std::shared_ptr<QAbstractItemView>(grilla(QAbstractItemView::SelectItems)) << QList<int>{}
        << QList<int>{0};
}

void TstFocoAlEntrar::listaQueTomaElFocoEligeSuFila()
{
    QFETCH(std::shared_ptr<QAbstractItemView>, vista);
    QFETCH(QList<int>, alEntrar);
    QFETCH(QList<int>, conAbajo);
    VentanaLista v(vista.get());
    QVERIFY(MostrarActiva(&v));
    PasarA(v.antes);
    tecla(Qt::Key_Tab);
    // Confirms that Tab reached the view, so that an empty selection below is not just the result
    // of the focus being elsewhere.
    QCOMPARE(QApplication::focusWidget(), vista.get());
    QCOMPARE(v.Elegidas(), alEntrar);
    tecla(Qt::Key_Down);
    QCOMPARE(v.Elegidas(), conAbajo);
    vista->setParent(nullptr); // the row of the table owns it
}

QTEST_MAIN(TstFocoAlEntrar)
#include "tst_focoalentrar.moc"
