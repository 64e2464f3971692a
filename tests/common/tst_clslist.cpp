/*
 * Exercises a typed, 1-based list of shared records and the small dialog that asks for a place
 * name. The list cases build their input through the helpers below, then look records up by
 * position, by name or by id, remove some, and load others into a combo or from a query. The
 * dialog cases queue scripted actions first and only then run the window modally, since the modal
 * call does not return until those actions have closed it. Each case builds its own list or
 * dialog, so none depends on what another left behind.
 */
#include "BaseMinima.h"
#include "common/base/Modal.h"
#include "common/registros/CLSLicitacion.h"
#include "common/registros/CLSList.h"
#include "common/registros/CLSTexto.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/ListaCombo.h"
#include "support/DialogosGuion.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<ClsInfoprov> provincia(qint64 id, const QString& nombre)
{
    auto p = std::make_shared<ClsInfoprov>();
    p->id = id;
    p->Descripcion = nombre;
    return p;
}

// Ids follow the order given, starting at 1: {"VALDORA", "SALTA"} gives VALDORA id 1 and SALTA id
// 2. The expected ids in the cases that use this helper rest on that.
CLSList provincias(const QStringList& nombresEnOrden)
{
    CLSList l;
    // The type must be set before the first record goes in, because a list without one throws on
    // AgregarDato.
    l.EstablecerTipo(CLSList::Provincias);
    for (int i = 0; i < nombresEnOrden.size(); ++i)
        l.AgregarDato(provincia(i + 1, nombresEnOrden[i]));
    return l;
}

// Walks positions 1 to the count inclusive, as Item is 1-based, so comparing the result checks
// order and content at once.
QStringList nombres(const CLSList& l)
{
    QStringList r;
    for (int i = 1; i <= l.CantidadElementos(); ++i)
        r.append(l.Item(i)->DescripcionDato());
    return r;
}

} // namespace

class TstCLSList : public QObject
{
    Q_OBJECT

private slots:
    void listaVacia();
    void registrosNuevos();
    void encontrarDato();
    void encontrarDatoPorID_data();
    void encontrarDatoPorID();
    void itemFueraDeRango();
    void remove_data();
    void remove();
    void agregarTrasQuitarElUltimo();
    void tipoYDatoDebenCorresponder();
    void comboConIds();
    void listaDesdeConsulta();

    void nuevoLugarDevuelveElNombre();
    void nuevoLugarRechazaNombreEnBlanco();
    void nuevoLugarCancelado();
    void nuevoLugarCargarDatos();
};

void TstCLSList::listaVacia()
{
    CLSList l;
    l.EstablecerTipo(CLSList::Localidades);
    QCOMPARE(l.CantidadElementos(), 0);
    QVERIFY(!l.Item(1));
    QVERIFY(!l.EncontrarDato(QString()));
    // -1 is the id a new locality carries, so the search must give null here and not a blank
    // record.
    QVERIFY(!l.EncontrarDatoPorID(-1));
    // Removing from an empty list does nothing: it neither throws nor takes the count below 0.
    l.Remove(1);
    QCOMPARE(l.CantidadElementos(), 0);
}

// The unset id is not the same for every record: localities and provinces start at -1, a country
// at 0. Code that tests for "not saved yet" has to use the value of its own class.
void TstCLSList::registrosNuevos()
{
    QCOMPARE(ClsInfoLoc().id, -1);
    QCOMPARE(ClsInfoLoc().Provincia, -1);
    QVERIFY(ClsInfoLoc().CodPostal.isEmpty());
    QCOMPARE(ClsInfoprov().id, -1);
    QCOMPARE(CLSPais().id, 0);
    QVERIFY(!CLSTexto().Cert);
    QCOMPARE(CLSLicitacion().NroLic, 0);
}

// The search by name is exact: letter case, accents and trailing spaces all count, and a repeated
// name yields the earliest record, here id 1 and not id 3.
void TstCLSList::encontrarDato()
{
    const CLSList l = provincias({u"CÓRDOBA"_s, u"SALTA"_s, u"CÓRDOBA"_s});
    const auto c = l.EncontrarDato<ClsInfoprov>(u"CÓRDOBA"_s);
    QVERIFY(c);
    QCOMPARE(c->id, 1); // the first of two
    QVERIFY(!l.EncontrarDato(u"Córdoba"_s));
    QVERIFY(!l.EncontrarDato(u"CORDOBA"_s));
    QVERIFY(!l.EncontrarDato(u"SALTA "_s));
    QCOMPARE(l.EncontrarDato<ClsInfoprov>(u"SALTA"_s)->id, 2);
}

void TstCLSList::encontrarDatoPorID_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("compara");
    QTest::newRow("localidades") << int(CLSList::Localidades) << true;
    QTest::newRow("provincias") << int(CLSList::Provincias) << true;
    QTest::newRow("especialidades") << int(CLSList::Especialidades) << true;
    QTest::newRow("comitentes") << int(CLSList::Comitentes) << true;
    QTest::newRow("países") << int(CLSList::Paises) << true;
    // These records hold their id as text, so a search by number finds none of them, even when the
    // digits agree.
    QTest::newRow("representantes") << int(CLSList::RepresentantesTecnicos) << false;
}

void TstCLSList::encontrarDatoPorID()
{
    QFETCH(int, tipo);
    QFETCH(bool, compara);
    CLSList l;
    l.EstablecerTipo(tipo);
    // 7 comes twice so that the search has to choose between two records, and 40000 does not fit a
    // signed 16-bit integer.
    for (qint64 id : {7, 40000, 7}) {
        std::shared_ptr<DatoLista> d;
        // The suffix is the position the record is about to take, giving "7-1", "40000-2" and
        // "7-3", so the name shows which of the two records with id 7 was found.
        const QString nombre = QString::number(id) + u'-' + QString::number(l.CantidadElementos() + 1);
        switch (tipo) {
        case CLSList::Localidades: {
            auto x = std::make_shared<ClsInfoLoc>();
            x->id = id;
            x->Descripcion = nombre;
            d = x;
            break;
        }
        case CLSList::Provincias:
            d = provincia(id, nombre);
            break;
        case CLSList::Especialidades: {
            auto x = std::make_shared<CLsInfoEspec>();
            x->id = id;
            x->Descripcion = nombre;
            d = x;
            break;
        }
        case CLSList::Comitentes: {
            auto x = std::make_shared<CLSInfoCom>();
            x->id = id;
            x->Descripcion = nombre;
            d = x;
            break;
        }
        case CLSList::Paises: {
            auto x = std::make_shared<CLSPais>();
            x->id = id;
            x->Descripcion = nombre;
            d = x;
            break;
        }
        default: {
            auto x = std::make_shared<CLSInfoReptec>();
            x->id = QString::number(id);
            x->Descripcion = nombre;
            d = x;
        }
        }
        l.AgregarDato(d);
    }
    const auto encontrado = l.EncontrarDatoPorID(7);
    QCOMPARE(bool(encontrado), compara);
    if (compara) {
        QCOMPARE(encontrado->DescripcionDato(), u"7-1"_s);
        QCOMPARE(l.EncontrarDatoPorID(40000)->DescripcionDato(), u"40000-2"_s); // beyond 16 bits
    }
    // An id that no record has gives null for every type, whether or not the type compares ids.
    QVERIFY(!l.EncontrarDatoPorID(8));
}

void TstCLSList::itemFueraDeRango()
{
    const CLSList l = provincias({u"A"_s, u"B"_s});
    QCOMPARE(l.Item(1)->DescripcionDato(), u"A"_s);
    QCOMPARE(l.Item<ClsInfoprov>(2)->Descripcion, u"B"_s);
    QVERIFY(!l.Item(3));
    // The record exists, but it is a province: the typed access gives null instead of a pointer to
    // the wrong class.
    QVERIFY(!l.Item<ClsInfoLoc>(1)); // asked as another payload class
}

void TstCLSList::remove_data()
{
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QStringList>("quedan");
    QTest::newRow("primera") << 1 << QStringList{u"B"_s, u"C"_s, u"D"_s};
    QTest::newRow("del medio") << 2 << QStringList{u"A"_s, u"C"_s, u"D"_s};
    QTest::newRow("última") << 4 << QStringList{u"A"_s, u"B"_s, u"C"_s};
    // Position 5 of 4 is ignored, and the list stays whole.
    QTest::newRow("más allá de la cuenta") << 5 << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
}

void TstCLSList::remove()
{
    QFETCH(int, posicion);
    QFETCH(QStringList, quedan);
    CLSList l = provincias({u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    l.Remove(posicion);
    QCOMPARE(nombres(l), quedan);
    QCOMPARE(l.CantidadElementos(), quedan.size());
    // The tail is right after any removal: a new record is the last one.
    l.AgregarDato(provincia(9, u"Z"_s));
    QCOMPARE(nombres(l), quedan + QStringList{u"Z"_s});
}

// Taking out the last record must leave the list ready to grow, both when it becomes empty and
// when others remain. In the second part B and C are held, C goes, and D takes position 2.
void TstCLSList::agregarTrasQuitarElUltimo()
{
    CLSList l = provincias({u"A"_s});
    l.EliminarItem(1);
    QCOMPARE(l.CantidadElementos(), 0);
    QVERIFY(!l.Item(1));
    l.AgregarDato(provincia(2, u"B"_s));
    QCOMPARE(nombres(l), QStringList{u"B"_s});
    l.AgregarDato(provincia(3, u"C"_s));
    l.Remove(2);
    l.AgregarDato(provincia(4, u"D"_s));
    QCOMPARE(nombres(l), (QStringList{u"B"_s, u"D"_s}));
}

// A list accepts only records that match its type. Having no type, an unknown type number or a
// record of another class each throw std::invalid_argument, and the rejected record is not
// counted.
void TstCLSList::tipoYDatoDebenCorresponder()
{
    CLSList l;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, l.AgregarDato(provincia(1, u"A"_s)));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, l.EstablecerTipo(3));
    l.EstablecerTipo(CLSList::Localidades);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, l.AgregarDato(provincia(1, u"A"_s)));
    QCOMPARE(l.CantidadElementos(), 0);
}

void TstCLSList::comboConIds()
{
    const CLSList l = provincias({u"VALDORA"_s, u"SALTA"_s});
    QComboBox combo;
    LlenarCombo(&combo, l);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemText(1), u"SALTA"_s);
    // Filling the combo selects nothing, so the caller must choose an entry before there is an id
    // to read.
    QCOMPARE(combo.currentIndex(), -1);
    QVERIFY(!IdSeleccionado(&combo));
    QVERIFY(SeleccionarPorId(&combo, 2));
    QCOMPARE(combo.currentText(), u"SALTA"_s);
    QCOMPARE(IdSeleccionado(&combo), std::optional<qint64>(2));
    QVERIFY(!SeleccionarPorId(&combo, 9));
    // A failed search by id also clears the earlier selection; SALTA does not stay chosen.
    QCOMPARE(combo.currentIndex(), -1);
}

void TstCLSList::listaDesdeConsulta()
{
    // Declared before the connection, so it is destroyed after it.
    BaseMinima base;
    Conexion c;
    const CLSList l = ListaDesdeConsulta(c, CLSList::Provincias,
                                         u"SELECT CODIGOPROV, NOMBRE FROM PROVINCIA ORDER BY NOMBRE"_s);
    QCOMPARE(nombres(l), (QStringList{u"BUENOS AIRES"_s, u"CÓRDOBA"_s, u"VALDORA"_s}));
    // The id comes from the first column and not from the row's place: VALDORA is third by name
    // yet has id 1.
    QCOMPARE(l.EncontrarDato<ClsInfoprov>(u"VALDORA"_s)->id, 1);
    QCOMPARE(l.EncontrarDatoPorID(3)->DescripcionDato(), u"CÓRDOBA"_s);
    // For localities a third column fills the province, here 2.
    const CLSList locs = ListaDesdeConsulta(c, CLSList::Localidades, u"SELECT 5, 'ROSARIO', 2"_s);
    QCOMPARE(locs.Item<ClsInfoLoc>(1)->Provincia, 2);
}

void TstCLSList::nuevoLugarDevuelveElNombre()
{
    FRMNuevoLugar d;
    d.setWindowTitle(u"Datos de la Localidad..."_s);
    QCOMPARE(d.ModalResult(), 0);
    VentanasGuion ventanas;
    // Typed letters turn to capitals while pasted text keeps its case: "villa " becomes "VILLA ",
    // "del Sur" stays, and " ñ" becomes " Ñ".
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& f) {
        QCOMPARE(QApplication::focusWidget(), f.TXTNombre);
        Teclear(f.TXTNombre, u"villa "_s);
        QApplication::clipboard()->setText(u"del Sur"_s);
        f.TXTNombre->paste();
        Teclear(f.TXTNombre, u" ñ"_s);
        QTest::mouseClick(f.BotonAceptar(), Qt::LeftButton);
    });
    EjecutarModal(d);
    QCOMPARE(ventanas.Mostradas(), QStringList{u"Datos de la Localidad..."_s});
    // -1 means accepted; 0 is both the value before the dialog runs and the one a cancelled run
    // leaves.
    QCOMPARE(d.ModalResult(), -1);
    QVERIFY(d.Devolverdatos());
    QCOMPARE(d.Devolverdatos()->Descripcion, u"VILLA del Sur Ñ"_s);
    QCOMPARE(d.Devolverdatos()->id, -1);
}

void TstCLSList::nuevoLugarRechazaNombreEnBlanco()
{
    FRMNuevoLugar d;
    DialogosGuion guion;
    // One message is scripted for each refused click: first with the box empty, then with three
    // spaces in it.
    guion.Mensaje({u"Debe ingresar el nombre."_s, QString(), Dialogos::Icono::Informacion})
        .Mensaje({u"Debe ingresar el nombre."_s, QString(), Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& f) {
        QTest::mouseClick(f.BotonAceptar(), Qt::LeftButton);
        QVERIFY(f.isVisible());
        Teclear(f.TXTNombre, u"   "_s);
        QTest::mouseClick(f.BotonAceptar(), Qt::LeftButton);
        QVERIFY(f.isVisible());
        QCOMPARE(f.ModalResult(), 0);
        Teclear(f.TXTNombre, u"x"_s);
        QTest::mouseClick(f.BotonAceptar(), Qt::LeftButton);
    });
    EjecutarModal(d);
    QCOMPARE(d.ModalResult(), -1);
    // Spaces alone are refused, but those before a real name are kept, so the three typed earlier
    // remain ahead of the X.
    QCOMPARE(d.Devolverdatos()->Descripcion, u"   X"_s);
}

// Runs the same dialog twice, leaving by Escape and then by the cancel button. The text typed
// before Escape must not come back as a record.
void TstCLSList::nuevoLugarCancelado()
{
    FRMNuevoLugar d;
    VentanasGuion ventanas;
    ventanas
        .Esperar<FRMNuevoLugar>([](FRMNuevoLugar& f) {
            Teclear(f.TXTNombre, u"algo"_s);
            QTest::keyClick(&f, Qt::Key_Escape);
        })
        .Esperar<FRMNuevoLugar>(
            [](FRMNuevoLugar& f) { QTest::mouseClick(f.BotonCancelar(), Qt::LeftButton); });
    EjecutarModal(d);
    QCOMPARE(d.ModalResult(), 0);
    QVERIFY(!d.Devolverdatos());
    EjecutarModal(d);
    QCOMPARE(d.ModalResult(), 0);
    QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(d.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QVERIFY(d.BotonAceptar()->font().bold());
    QVERIFY(d.BotonCancelar()->font().bold());
}

void TstCLSList::nuevoLugarCargarDatos()
{
    auto loc = std::make_shared<ClsInfoLoc>();
    loc->Descripcion = u"RAFAELA"_s;
    FRMNuevoLugar d;
    d.CargarDatos(loc);
    QCOMPARE(d.TXTNombre->text(), u"RAFAELA"_s);
    // Compares the pointers themselves: the dialog hands back the very record it was given, not a
    // copy, even though it was never run.
    QCOMPARE(d.Devolverdatos(), loc);
}

// Supplies a main that creates the QApplication the widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TstCLSList)
#include "tst_clslist.moc"
