// The legal representatives of the company window: the list, the dialog, and the rows that the three
// tables (PERSONA, REPLEGAL, REPLEGALEMP) hold after each change.
#include "common/base/Conexion.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/Preguntas.h"
#include "company/FRMDatosSociales.h"
#include "company/FRMNuevoRepLegal.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;

namespace {

// The window takes the company as text, while the queries below use the fixture's number.
const QString kJuridica = QString::number(Fixture::kJuridica);
const QString kFisica = QString::number(Fixture::kFisica);

// A missing control aborts the whole run through qFatal: the QTest checks leave with a plain
// return, which a function returning a pointer cannot use, and going on with null would crash at
// the caller.
template <class T> T* hijo(QWidget& ventana, const QString& nombre)
{
    T* h = ventana.findChild<T*>(nombre);
    if (!h)
        qFatal("No existe el control %s", qPrintable(nombre));
    return h;
}

// When the button opens a dialog, this returns after that dialog has closed, so the lines
// following a click see its result. The events are processed to let pending work finish first.
void clic(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Empties the box with real key presses before typing, so an empty text leaves it blank. Taking
// the focus also makes the previous box lose it, which is what sets off the lookup when that box
// is the document number.
void escribir(QLineEdit* cuadro, const QString& texto)
{
    cuadro->setFocus(Qt::TabFocusReason);
    cuadro->selectAll();
    QTest::keyClick(cuadro, Qt::Key_Delete);
    Teclear(cuadro, texto);
}

// What the user types in the representative's dialog; an empty type leaves the list as it is.
struct Tecleo
{
    QString tipo;
    QString numero;
    QString apellido;
    QString nombre;
    QString telefono;
};

void completar(FRMNuevoRepLegal& d, const Tecleo& t)
{
    // Changing the type can look the person up too, so it is set before the number and the names.
    if (!t.tipo.isEmpty())
        d.CBTipoDoc->setCurrentIndex(d.CBTipoDoc->findText(t.tipo));
    escribir(d.TXTNroDocumento, t.numero);
    // Leaving the number looks the person up before the names are typed.
    d.TXTApellido->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // Typed after the lookup because a stored person's names replace what the boxes hold; in the
    // other order the typed correction would be lost.
    escribir(d.TXTApellido, t.apellido);
    escribir(d.TXTNombre, t.nombre);
    // An empty phone is typed as well, which wipes the one that the lookup may have shown.
    escribir(d.TXTTelefono, t.telefono);
    // The dialog may stay open after this click, when the write is refused; the caller then has to
    // close it or accept again.
    clic(d.BotonAceptar());
}

// Opens the company window, runs the action and leaves without saving; the dialogs the action opens
// are the further steps of `dialogos`.
void abrir(const QString& empresa, std::function<void(FRMDatosSociales&)> accion,
           const QList<std::function<void(FRMNuevoRepLegal&)>>& dialogos = {}, bool guardar = false)
{
    // The steps are registered before the window is shown, because MostrarFormulario returns after
    // the window has been left.
    VentanasGuion ventanas;
    // A failed check inside the action returns from the action alone, so this step still goes on
    // to close the window.
    ventanas.Esperar<FRMDatosSociales>([&](FRMDatosSociales& w) {
        accion(w);
        // Saving comes after the action and before the changed mark is cleared.
        if (guardar)
            clic(w.BotonGuardar());
        // With the mark cleared, Salir has no reason to ask about saving. Tests of that question
        // cannot use this helper.
        w.MarcarModificado(false);
        w.Salir();
    });
    // Queued in the order in which the action opens them: the first dialog gets the first step.
    for (const auto& d : dialogos)
        ventanas.Esperar<FRMNuevoRepLegal>(d);
    FRMDatosSociales ventana;
    ventana.EditarDatosEmpresa(empresa);
    ventana.MostrarFormulario();
    // A step left over means that an expected dialog never opened, so its checks never ran.
    QCOMPARE(ventanas.Pendientes(), 0);
}

GrillaConsulta* grilla(FRMDatosSociales& w)
{
    return hijo<GrillaConsulta>(w, u"DGRDRepLegal"_s);
}

// "tipo numero apellido nombre telefono" of each representative of the company, ordered.
QStringList lista(BaseDePrueba& base, int empresa)
{
    // The joins list a person who has a row in all three tables; a link without its phone row
    // would not appear. The order by number makes the result comparable as a plain list.
    QSqlQuery q = base.conexion().Consulta(
        u"SELECT P.TIPODOC, P.NUMERODOC, P.APELLIDO, P.NOMBRE, R.TELEFONO FROM PERSONA P "
        u"JOIN REPLEGAL R ON R.TIPODOC = P.TIPODOC AND R.NUMERODOC = P.NUMERODOC "
        u"JOIN REPLEGALEMP E ON E.TIPODOC = P.TIPODOC AND E.NUMERODOC = P.NUMERODOC "
        u"WHERE E.EMPRESA = ? ORDER BY P.NUMERODOC"_s,
        {empresa});
    QStringList filas;
    // A NULL phone reads as empty text, so such a line ends in a blank, as in "DNI 20111222
    // MARTINEZ JORGE ". The expected strings keep that blank.
    while (q.next())
        filas.append(QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString(), q.value(4).toString()}
                         .join(u' '));
    return filas;
}

// Puts one person's data in a single string for comparison. In SQL, joining text with NULL gives
// NULL, so the columns that may be empty are replaced by a dash; without it one missing address
// would blank the whole result.
QString persona(BaseDePrueba& base, const QString& numero)
{
    return base
        .Valor(
            u"SELECT APELLIDO || '|' || NOMBRE || '|' || IFNULL(DOMICILIO, '-') || '|' || IFNULL(CUIL, '-') "
            u"|| '|' || IFNULL(INSCRIBESOC, '-') FROM PERSONA WHERE NUMERODOC = ?"_s,
            {numero})
        .toString();
}

// The line that lista() gives for company 1's representative as the fixture leaves her.
const QString kAna = u"DNI 27777888 QUIROGA ANA MARÍA 0380-154001122"_s;

} // namespace

// Lets the type be a column of addColumn and QFETCH. The macro specialises a Qt template, so it
// has to stay outside any namespace.
Q_DECLARE_METATYPE(Tecleo)
Q_DECLARE_METATYPE(Dialogos::Respuesta)

class TstRepresentantes : public QObject
{
    Q_OBJECT

private slots:
    // Each test creates its own BaseDePrueba and counts on the fixture's rows, not on what an
    // earlier test wrote.
    void lista_data();
    void lista();
    void agregar_data();
    void agregar();
    void agregarQueFallaNoDejaNada();
    void modificar_data();
    void modificar();
    void eliminar_data();
    void eliminar();
    void salirSinGuardarDescarta();
    void duenoYConyugeReleidos();
    void dialogoRequiereCuatroCuadros();
    void dialogoBuscaLaPersona();
    void telefonoNuloSinEditarQuedaNulo();
    void telefonoBuscado_data();
    void telefonoBuscado();
    void telefonoDeOtraPersonaNoSigue_data();
    void telefonoDeOtraPersonaNoSigue();
    void baseOcupadaConservaLaEdicion_data();
    void baseOcupadaConservaLaEdicion();
};

void TstRepresentantes::lista_data()
{
    QTest::addColumn<int>("filas");
    QTest::newRow("una representante") << 1;
    QTest::newRow("sin representantes") << 0;
}

void TstRepresentantes::lista()
{
    QFETCH(int, filas);
    BaseDePrueba base;
    if (filas == 0) {
        // Removes the link alone. The person and the phone row remain, so the empty grid shows
        // that the list depends on the link.
        base.conexion().Ejecutar(u"DELETE FROM REPLEGALEMP WHERE EMPRESA = 1"_s);
        base.Confirmar();
    }
    DialogosGuion guion;
    abrir(kJuridica, [&](FRMDatosSociales& w) {
        QCOMPARE(grilla(w)->CantidadFilas(), filas);
        // Modifying and deleting need a row to act on; adding is possible on an empty list too.
        QCOMPARE(hijo<QPushButton>(w, u"CMDModificarRepLegal"_s)->isEnabled(), filas > 0);
        QCOMPARE(hijo<QPushButton>(w, u"CMDEliminarRepLegal"_s)->isEnabled(), filas > 0);
        QVERIFY(hijo<QPushButton>(w, u"CMDNuevoRepLegal"_s)->isEnabled());
        const QStringList titulos{u"TIPO DOC"_s, u"Nº DOC."_s, u"APELLIDO"_s, u"NOMBRE"_s, u"TELEFONO"_s};
        for (int c = 0; c < titulos.size(); ++c)
            QCOMPARE(grilla(w)->model()->headerData(c, Qt::Horizontal).toString(), titulos.at(c));
    });
}

void TstRepresentantes::agregar_data()
{
    QTest::addColumn<Tecleo>("tecleo");
    // In document order, as lista() returns them, so 20111222 goes before 27777888 even when it
    // was added later.
    QTest::addColumn<QStringList>("representantes");
    QTest::addColumn<QString>("persona");

    // The number loses its points and the names become upper case. A person created here has
    // neither address nor CUIL, shown as dashes, and gets N in the last column.
    QTest::newRow("persona nueva, número con puntos")
        << Tecleo{u"DNI"_s, u"31.222.333"_s, u"o'neill"_s, u"pedro"_s, u"0380-4"_s}
        << QStringList{kAna, u"DNI 31222333 O'NEILL PEDRO 0380-4"_s} << u"O'NEILL|PEDRO|-|-|N"_s;
    // A member becomes a representative under the typed names; address, CUIL and the flag stay.
    QTest::newRow("persona de otro rol")
        << Tecleo{u"DNI"_s, Fixture::kPresidente.numero, u"MARTINEZ"_s, u"JORGE"_s, QString()}
        << QStringList{u"DNI 20111222 MARTINEZ JORGE "_s, kAna}
        << u"MARTINEZ|JORGE|SAN NICOLÁS DE BARI 120, VALDORA|20201112223|N"_s;
    // Already a representative of the company: one row, with the typed names and phone.
    QTest::newRow("ya representa a la empresa")
        << Tecleo{u"DNI"_s, Fixture::kRepLegalJuridica.numero, u"QUIROGA"_s, u"ANA"_s, u"0380-1"_s}
        << QStringList{u"DNI 27777888 QUIROGA ANA 0380-1"_s}
        << u"QUIROGA|ANA|RIVADAVIA 1020, VALDORA|27277778885|N"_s;
}

void TstRepresentantes::agregar()
{
    QFETCH(Tecleo, tecleo);
    QFETCH(QStringList, representantes);
    QFETCH(QString, persona);
    BaseDePrueba base;
    DialogosGuion guion;
    abrir(
        kJuridica,
        [&](FRMDatosSociales& w) {
            // The dialog's step, given further down, runs inside this click; the checks after it
            // see the grid already refreshed.
            clic(hijo<QPushButton>(w, u"CMDNuevoRepLegal"_s));
            // Accepting the dialog already counts as a change of the window, before "Guardar" is
            // pressed.
            QVERIFY(w.Modificado());
            QCOMPARE(grilla(w)->CantidadFilas(), representantes.size());
            // The new representative is the current row.
            QCOMPARE(grilla(w)->Valor(u"NUMERODOC"_s).toString(), QString(tecleo.numero).remove(u'.'));
        },
        {[&](FRMNuevoRepLegal& d) {
            QCOMPARE(d.windowTitle(), u"Datos del representante legal..."_s);
            completar(d, tecleo);
        }},
        true);
    // The global qualifier is needed: inside the class, lista is the test slot, and persona in the
    // next check is the fetched column.
    QCOMPARE(::lista(base, Fixture::kJuridica), representantes);
    QCOMPARE(::persona(base, QString(tecleo.numero).remove(u'.')), persona);
    // Counts the links directly, so one that has no person or phone row behind it, which the joins
    // would hide, is caught here.
    QCOMPARE(base.Contar(u"REPLEGALEMP"_s, u"EMPRESA = ?"_s, {Fixture::kJuridica}), representantes.size());
}

// Makes the last of the three inserts fail and checks that nothing of the representative remains,
// neither in the window nor in the tables.
void TstRepresentantes::agregarQueFallaNoDejaNada()
{
    BaseDePrueba base;
    // The link cannot be written: the person and the phone must not stay either.
    base.conexion().Ejecutar(u"CREATE TRIGGER SIN_VINCULO BEFORE INSERT ON REPLEGALEMP "
                             u"BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje({u"No se pudo cargar el representante legal."_s, Dialogos::TituloAplicacion()});
    abrir(
        kJuridica,
        [&](FRMDatosSociales& w) {
            clic(hijo<QPushButton>(w, u"CMDNuevoRepLegal"_s));
            // One row is the representative who was there before, and the failed attempt must not
            // mark the window as changed.
            QCOMPARE(grilla(w)->CantidadFilas(), 1);
            QVERIFY(!w.Modificado());
        },
        {[](FRMNuevoRepLegal& d) {
            completar(d, {u"DNI"_s, u"31222333"_s, u"LOPEZ"_s, u"PEDRO"_s, u"1"_s});
            // The dialog stays with the edit; the user gives it up.
            QVERIFY(d.isVisible());
            // Without this the dialog would remain open and the window's action would never
            // continue.
            clic(d.BotonCancelar());
        }},
        true);
    // "Guardar" has been pressed by now, so a half-written person would have been kept.
    QCOMPARE(base.Contar(u"PERSONA"_s, u"NUMERODOC = '31222333'"_s), 0);
    QCOMPARE(base.Contar(u"REPLEGAL"_s, u"NUMERODOC = '31222333'"_s), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstRepresentantes::modificar_data()
{
    QTest::addColumn<Tecleo>("tecleo");
    QTest::addColumn<QStringList>("representantes");
    // Messages expected when accepting; an empty list means that the change goes through and marks
    // the window as changed.
    QTest::addColumn<QStringList>("mensajes");

    // An empty type leaves the DNI that was loaded with the record.
    QTest::newRow("mismo documento") << Tecleo{QString(), Fixture::kRepLegalJuridica.numero,
                                               u"QUIROGA DE PAZ"_s, u"ANA MARÍA"_s, u"9"_s}
                                     << QStringList{u"DNI 27777888 QUIROGA DE PAZ ANA MARÍA 9"_s}
                                     << QStringList();
    // Nobody has this document, so it is taken as a correction: the same person moves to the new
    // type and number.
    QTest::newRow("documento nuevo") << Tecleo{u"LE"_s, u"5.111.222"_s, u"QUIROGA"_s, u"ANA MARÍA"_s,
                                               u"0380-154001122"_s}
                                     << QStringList{u"LE 5111222 QUIROGA ANA MARÍA 0380-154001122"_s}
                                     << QStringList();
    // Another stored person's document: that person represents this company; the former keeps company 2.
    QTest::newRow("documento de otra persona")
        << Tecleo{QString(), Fixture::kPresidente.numero, u"MARTÍNEZ"_s, u"JORGE ALBERTO"_s, u"1"_s}
        << QStringList{u"DNI 20111222 MARTÍNEZ JORGE ALBERTO 1"_s} << QStringList();
}

void TstRepresentantes::modificar()
{
    // Gives the representative a member's row and a second company first, so that a change of
    // document has something to carry along or to leave behind.
    QFETCH(Tecleo, tecleo);
    QFETCH(QStringList, representantes);
    QFETCH(QStringList, mensajes);
    BaseDePrueba base;
    // The same person is also a member and represents a second company.
    base.conexion().Ejecutar(u"INSERT INTO INTEGRANTEEMP(TIPODOC, NUMERODOC, EMPRESA, CARACTER) "
                             u"VALUES('DNI', ?, 2, 'SÍNDICA')"_s,
                             {Fixture::kRepLegalJuridica.numero});
    base.conexion().Ejecutar(u"INSERT INTO REPLEGALEMP(TIPODOC, NUMERODOC, EMPRESA) VALUES('DNI', ?, 2)"_s,
                             {Fixture::kRepLegalJuridica.numero});
    base.Confirmar();
    DialogosGuion guion;
    // Scripted before the window opens, since the messages appear while the dialog is being
    // accepted.
    for (const QString& m : mensajes)
        guion.Mensaje({m, Dialogos::TituloAplicacion()});
    abrir(
        kJuridica,
        [&](FRMDatosSociales& w) {
            clic(hijo<QPushButton>(w, u"CMDModificarRepLegal"_s));
            QCOMPARE(w.Modificado(), mensajes.isEmpty());
        },
        {[&](FRMNuevoRepLegal& d) {
            // The stored record must be loaded before anything is typed, or the rows that keep the
            // type would prove nothing.
            QCOMPARE(d.windowTitle(), u"Editar Datos Representante Legal..."_s);
            QCOMPARE(d.CBTipoDoc->currentText(), u"DNI"_s);
            QCOMPARE(d.TXTNroDocumento->text(), Fixture::kRepLegalJuridica.numero);
            QCOMPARE(d.TXTTelefono->text(), u"0380-154001122"_s);
            completar(d, tecleo);
        }},
        true);
    QCOMPARE(::lista(base, Fixture::kJuridica), representantes);
    const QString numero = QString(tecleo.numero).remove(u'.');
    // Both companies' links follow, and a corrected document takes the member's row along; another person
    // takes this company's link only, and each keeps its own member's row.
    const bool otra = numero == Fixture::kPresidente.numero;
    QCOMPARE(base.Contar(u"REPLEGALEMP"_s, u"NUMERODOC = ?"_s, {numero}), otra ? 1 : 2);
    QCOMPARE(base.Contar(u"REPLEGALEMP"_s, u"NUMERODOC = ? AND EMPRESA = 2"_s,
                         {otra ? Fixture::kRepLegalJuridica.numero : numero}),
             1);
    // One in all cases: the row that moved with a corrected document, the one that never changed,
    // or the president's own.
    QCOMPARE(base.Contar(u"INTEGRANTEEMP"_s, u"NUMERODOC = ?"_s, {numero}), 1);
    // The other person keeps its names.
    QCOMPARE(::persona(base, Fixture::kPresidente.numero).section(u'|', 0, 1), u"MARTÍNEZ|JORGE ALBERTO"_s);
}

void TstRepresentantes::eliminar_data()
{
    QTest::addColumn<Respuesta>("respuesta");
    QTest::addColumn<bool>("otraEmpresa"); // the person represents company 2 too
    QTest::addColumn<QStringList>("representantes");
    QTest::newRow("aceptar") << Respuesta::Aceptar << false << QStringList();
    QTest::newRow("cancelar") << Respuesta::Cancelar << false << QStringList{kAna};
    QTest::newRow("aceptar, representa otra empresa") << Respuesta::Aceptar << true << QStringList();
}

// Deleting a representative removes this company's link; the phone goes with the last company the person
// represents, and the person stays.
void TstRepresentantes::eliminar()
{
    QFETCH(Respuesta, respuesta);
    QFETCH(bool, otraEmpresa);
    QFETCH(QStringList, representantes);
    BaseDePrueba base;
    if (otraEmpresa) {
        base.conexion().Ejecutar(
            u"INSERT INTO REPLEGALEMP(TIPODOC, NUMERODOC, EMPRESA) VALUES('DNI', ?, 2)"_s,
            {Fixture::kRepLegalJuridica.numero});
        base.Confirmar();
    }
    // Taken after the extra link is added, so the comparison at the end shows that deleting for
    // one company leaves the other's list alone.
    const QStringList deLaOtra = ::lista(base, Fixture::kFisica);
    DialogosGuion guion;
    // The question has to match in text and form, and it is answered with the row's reply.
    guion.Mensaje(
        Preguntas::Eliminacion(u"¿Está seguro de la eliminación del representante legal seleccionado?"_s,
                               Preguntas::Forma::Confirmacion),
        respuesta);
    abrir(
        kJuridica,
        [&](FRMDatosSociales& w) {
            clic(hijo<QPushButton>(w, u"CMDEliminarRepLegal"_s));
            // After a cancel the row is still there and can be modified; after an acceptance the
            // grid is empty and the button is disabled.
            QCOMPARE(grilla(w)->CantidadFilas(), representantes.size());
            QCOMPARE(hijo<QPushButton>(w, u"CMDModificarRepLegal"_s)->isEnabled(), !representantes.isEmpty());
        },
        {}, true);
    QCOMPARE(::lista(base, Fixture::kJuridica), representantes);
    QCOMPARE(::lista(base, Fixture::kFisica), deLaOtra);
    // The phone row goes in one case: accepted and no other company. A cancel keeps it, and so
    // does the link to company 2.
    QCOMPARE(base.Contar(u"REPLEGAL"_s, u"NUMERODOC = ?"_s, {Fixture::kRepLegalJuridica.numero}),
             representantes.isEmpty() && !otraEmpresa ? 0 : 1);
    // The person stays.
    QVERIFY(!::persona(base, Fixture::kRepLegalJuridica.numero).isEmpty());
}

// Does not go through abrir(), because that helper clears the changed mark and the question about
// saving would never be asked.
void TstRepresentantes::salirSinGuardarDescarta()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // Answering No must throw away a representative already accepted in the dialog.
    guion.Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::No);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>([](FRMDatosSociales& w) {
        clic(hijo<QPushButton>(w, u"CMDNuevoRepLegal"_s));
        clic(w.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoRepLegal>([](FRMNuevoRepLegal& d) {
        completar(d, {u"DNI"_s, u"31222333"_s, u"LOPEZ"_s, u"PEDRO"_s, QString()});
    });
    FRMDatosSociales ventana;
    ventana.EditarDatosEmpresa(kJuridica);
    ventana.MostrarFormulario();
    // The window is closed here; both the list and the person's table are as the fixture left
    // them.
    QCOMPARE(::lista(base, Fixture::kJuridica), QStringList{kAna});
    QCOMPARE(base.Contar(u"PERSONA"_s, u"NUMERODOC = '31222333'"_s), 0);
}

void TstRepresentantes::duenoYConyugeReleidos()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // Three clicks, three dialogs, in the same order as the list of steps. Nothing is saved: the
    // test looks at the boxes of the open window.
    abrir(
        kFisica,
        [&](FRMDatosSociales& w) {
            // The owner added as a representative under a corrected name: the owner's boxes show it.
            clic(hijo<QPushButton>(w, u"CMDNuevoRepLegal"_s));
            QCOMPARE(hijo<QLineEdit>(w, u"TXTNombreDueño"_s)->text(), u"RAUL"_s);
            // So with the spouse, while married.
            clic(hijo<QPushButton>(w, u"CMDNuevoRepLegal"_s));
            QCOMPARE(hijo<QLineEdit>(w, u"TXTNombre"_s)->text(), u"NORMA"_s);
            // The dialog's step types no tax number, so this box shows that more than the names is
            // filled in.
            QCOMPARE(hijo<QLineEdit>(w, u"TXTcuitConyuge"_s)->text(), u"27186667779"_s);
            // A change of the representative renames the spouse again.
            clic(hijo<QPushButton>(w, u"CMDModificarRepLegal"_s));
            // The spouse, added last, is the current row of the grid, and so the one being
            // modified; the third step confirms it by her number.
            QCOMPARE(hijo<QLineEdit>(w, u"TXTApellido"_s)->text(), u"SOSA DE PEREYRA"_s);
            // The owner's surname must survive a change made to the spouse.
            QCOMPARE(hijo<QLineEdit>(w, u"TXTApellidoDueño"_s)->text(), u"PEREYRA"_s);
        },
        {[](FRMNuevoRepLegal& d) {
             completar(d, {u"DNI"_s, Fixture::kDueno.numero, u"PEREYRA"_s, u"RAUL"_s, QString()});
         },
         [](FRMNuevoRepLegal& d) {
             completar(d, {u"DNI"_s, Fixture::kConyuge.numero, u"SOSA"_s, u"NORMA"_s, QString()});
         },
         [](FRMNuevoRepLegal& d) {
             QCOMPARE(d.TXTNroDocumento->text(), Fixture::kConyuge.numero);
             completar(d, {QString(), Fixture::kConyuge.numero, u"SOSA DE PEREYRA"_s, u"NORMA"_s, QString()});
         }});
}

void TstRepresentantes::dialogoRequiereCuatroCuadros()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje({u"Para guardar los datos debe completar todos los cuadros en amarillo."_s,
                   Dialogos::TituloAplicacion()});
    // The dialog is shown here without the company window, so the connection has to be handed to
    // it before it is used.
    FRMNuevoRepLegal d;
    d.EstablecerConexion(&base.conexion());
    MostrarActiva(&d);
    // The number and the name are given, the type and the surname are not, so "Aceptar" has to
    // refuse.
    escribir(d.TXTNroDocumento, u"31222333"_s);
    escribir(d.TXTNombre, u"pedro"_s);
    clic(d.BotonAceptar());
    // Zero means that the dialog has not been accepted; the next test expects -1 after a
    // successful acceptance.
    QCOMPARE(d.ModalResult(), 0);
    QCOMPARE(d.TXTNombre->text(), u"PEDRO"_s);
    // After the refusal the boxes still missing keep the required colour and the filled one has
    // changed to the complete colour. The phone is not among them: other tests accept the dialog
    // with it empty.
    QCOMPARE(d.TXTApellido->palette().color(QPalette::Base), QColor(Aspecto::kRequerido));
    QCOMPARE(d.TXTNombre->palette().color(QPalette::Base), QColor(Aspecto::kCompleto));
    QCOMPARE(d.CBTipoDoc->palette().color(QPalette::Base), QColor(Aspecto::kRequerido));
    QCOMPARE(guion.Pendientes(), 0);
}

void TstRepresentantes::dialogoBuscaLaPersona()
{
    BaseDePrueba base;
    DialogosGuion guion;
    FRMNuevoRepLegal d;
    d.EstablecerConexion(&base.conexion());
    MostrarActiva(&d);
    // An unknown document leaves what was typed.
    d.CBTipoDoc->setCurrentIndex(d.CBTipoDoc->findText(u"DNI"_s));
    escribir(d.TXTApellido, u"LOPEZ"_s);
    escribir(d.TXTNroDocumento, u"1.234"_s);
    // Leaving the number strips its points and searches for the person.
    d.TXTTelefono->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(d.TXTNroDocumento->text(), u"1234"_s);
    QCOMPARE(d.TXTApellido->text(), u"LOPEZ"_s);
    // A stored person's names replace the typed ones.
    escribir(d.TXTNroDocumento, u"20.111.222"_s);
    d.TXTTelefono->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(d.TXTNroDocumento->text(), u"20111222"_s);
    QCOMPARE(d.TXTApellido->text(), u"MARTÍNEZ"_s);
    QCOMPARE(d.TXTNombre->text(), u"JORGE ALBERTO"_s);
    clic(d.BotonAceptar());
    QCOMPARE(d.ModalResult(), -1);
    // The record comes from the boxes as they stand, so it carries the looked-up names. The phone
    // is empty, as this person represents no company.
    const CLSRepLegal r = d.RetornarRepresentanteLegal();
    QCOMPARE(QStringList({r.TipoDoc, r.NroDoc, r.Apellido, r.Nombre, r.Telefono}),
             (QStringList{u"DNI"_s, u"20111222"_s, u"MARTÍNEZ"_s, u"JORGE ALBERTO"_s, QString()}));
}

void TstRepresentantes::baseOcupadaConservaLaEdicion_data()
{
    QTest::addColumn<QString>("boton");
    // The number has no points and the names are in upper case on purpose: they are compared with
    // the boxes and the grid exactly as typed.
    QTest::addColumn<Tecleo>("tecleo");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QStringList>("representantes");

    QTest::newRow("nuevo") << u"CMDNuevoRepLegal"_s
                           << Tecleo{u"DNI"_s, u"31222333"_s, u"LOPEZ"_s, u"PEDRO"_s, u"0380-4"_s}
                           << u"No se pudo cargar el representante legal."_s
                           << QStringList{kAna, u"DNI 31222333 LOPEZ PEDRO 0380-4"_s};
    QTest::newRow("modificado") << u"CMDModificarRepLegal"_s
                                << Tecleo{QString(), Fixture::kRepLegalJuridica.numero, u"QUIROGA DE PAZ"_s,
                                          u"ANA MARÍA"_s, u"9"_s}
                                << u"No se pudo modificar el representante legal."_s
                                << QStringList{u"DNI 27777888 QUIROGA DE PAZ ANA MARÍA 9"_s};
}

// Another program holds the database: "Aceptar" of the representative's dialog tells it in the frame's
// words, once, and keeps the dialog open with the user's edit; accepted again once the database is free,
// the edit is written, the window counts it as a change, and "Guardar" keeps it.
void TstRepresentantes::baseOcupadaConservaLaEdicion()
{
    QFETCH(QString, boton);
    QFETCH(Tecleo, tecleo);
    QFETCH(QString, mensaje);
    QFETCH(QStringList, representantes);
    BaseDePrueba base;
    // Optional so that the second connection can be opened and closed at chosen moments inside the
    // dialog's step.
    std::optional<Conexion> otroPrograma;
    DialogosGuion guion;
    // Scripted once: the first line says what failed and the second why.
    guion.Mensaje({mensaje + u"\nLa base de datos está siendo usada por otro programa o ventana. Ciérrelo e "
                             u"intente nuevamente."_s,
                   Dialogos::TituloAplicacion()});
    abrir(
        kJuridica,
        [&](FRMDatosSociales& w) {
            // Returns after both attempts, so the window is checked against the successful one.
            clic(hijo<QPushButton>(w, boton));
            QVERIFY(w.Modificado());
            QCOMPARE(grilla(w)->Valor(u"NUMERODOC"_s).toString(), tecleo.numero);
        },
        {[&](FRMNuevoRepLegal& d) {
            // The other connection starts writing once the dialog is open. Opened any earlier, it
            // would also be there while the window loads, which is not what this test is about.
            otroPrograma.emplace();
            otroPrograma->IniciarEscritura();
            // Its last click is the first attempt, which fails and leaves the dialog open.
            completar(d, tecleo);
            QVERIFY(d.isVisible());
            QCOMPARE(QStringList({d.TXTNroDocumento->text(), d.TXTApellido->text(), d.TXTNombre->text(),
                                  d.TXTTelefono->text()}),
                     QStringList({tecleo.numero, tecleo.apellido, tecleo.nombre, tecleo.telefono}));
            // Destroying the connection ends its write and frees the database, so the same click
            // now succeeds without retyping.
            otroPrograma.reset();
            clic(d.BotonAceptar());
            QVERIFY(!d.isVisible());
        }},
        true);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(::lista(base, Fixture::kJuridica), representantes);
}

// A phone stored NULL, as an imported company leaves it, stays NULL when the dialog is accepted as loaded.
void TstRepresentantes::telefonoNuloSinEditarQuedaNulo()
{
    BaseDePrueba base;
    // Without a condition, so the phones of both companies' representatives become NULL.
    base.conexion().Ejecutar(u"UPDATE REPLEGAL SET TELEFONO = NULL"_s);
    base.Confirmar();
    // The snapshot is taken after the phones are cleared, so the comparison covers what the dialog
    // and "Guardar" do and nothing else.
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    abrir(
        kJuridica, [](FRMDatosSociales& w) { clic(hijo<QPushButton>(w, u"CMDModificarRepLegal"_s)); },
        {[](FRMNuevoRepLegal& d) {
            QCOMPARE(d.TXTTelefono->text(), QString());
            // Accepted without completar(), which would retype the boxes and turn an untouched
            // phone into an edited one.
            clic(d.BotonAceptar());
            QVERIFY(!d.isVisible());
        }},
        true);
    QCOMPARE(guion.Pendientes(), 0);
    // NULL and empty text look the same in the box but not in the table; writing back an empty
    // text would appear here as a changed cell.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"REPLEGAL"_s, u"REPLEGALEMP"_s, u"PERSONA"_s}),
             QStringList());
}

void TstRepresentantes::telefonoBuscado_data()
{
    QTest::addColumn<QVariant>("guardado"); // PEREYRA's phone as stored
    // A null string and an empty one differ here: the test asks isNull(), so an empty text would
    // mean that the user cleared the box.
    QTest::addColumn<QString>("tecleado");  // null: left as shown
    // quote() gives the bare word NULL for a missing value and puts quotes around text, so NULL
    // and an empty phone cannot be confused.
    QTest::addColumn<QString>("queda");     // quote(TELEFONO) after "Guardar"
    QTest::newRow("como se muestra") << QVariant(u"0380-155"_s) << QString() << u"'0380-155'"_s;
    QTest::newRow("nulo como se muestra") << QVariant() << QString() << u"NULL"_s;
    QTest::newRow("editado") << QVariant(u"0380-155"_s) << u"0380-9"_s << u"'0380-9'"_s;
}

// Company 2's representative added to company 1: choosing the type under the typed number shows the
// person's names and the phone both companies share; left as shown it stays as stored (NULL too), edited it
// is written to the person's one row, which company 2 lists too.
void TstRepresentantes::telefonoBuscado()
{
    QFETCH(QVariant, guardado);
    QFETCH(QString, tecleado);
    QFETCH(QString, queda);
    BaseDePrueba base;
    const Fixture::Documento paula = Fixture::kRepLegalFisica;
    // An invalid QVariant is bound as NULL, which is how the second row of the table stores no
    // phone.
    base.conexion().Ejecutar(u"UPDATE REPLEGAL SET TELEFONO = ? WHERE NUMERODOC = ?"_s,
                             {guardado, paula.numero});
    base.Confirmar();
    const QString persona = ::persona(base, paula.numero);
    DialogosGuion guion;
    abrir(
        kJuridica, [](FRMDatosSociales& w) { clic(hijo<QPushButton>(w, u"CMDNuevoRepLegal"_s)); },
        {[&](FRMNuevoRepLegal& d) {
            // Typed first so that the lookup has something to replace: with a NULL phone the box
            // must end empty, not with 123.
            escribir(d.TXTTelefono, u"123"_s);
            escribir(d.TXTNroDocumento, paula.numero);
            d.CBTipoDoc->setFocus(Qt::TabFocusReason);
            // The reverse of the order in completar(): the number is already there, and choosing
            // the type completes the document and brings the person in.
            d.CBTipoDoc->setCurrentIndex(d.CBTipoDoc->findText(paula.tipo));
            QCoreApplication::processEvents();
            QCOMPARE(d.TXTApellido->text(), u"PEREYRA"_s);
            QCOMPARE(d.TXTNombre->text(), u"PAULA"_s);
            QCOMPARE(d.TXTTelefono->text(), guardado.toString());
            // Typed after the lookup, otherwise the stored phone would replace it.
            if (!tecleado.isNull())
                escribir(d.TXTTelefono, tecleado);
            clic(d.BotonAceptar());
            QVERIFY(!d.isVisible());
        }},
        true);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(
        base.Valor(u"SELECT quote(TELEFONO) FROM REPLEGAL WHERE NUMERODOC = ?"_s, {paula.numero}).toString(),
        queda);
    // The names were accepted as shown, so the person's row must be the same as before.
    QCOMPARE(::persona(base, paula.numero), persona);
    // With a NULL phone the line ends in the blank after the name, as lista() builds it.
    const QString fila =
        u"DNI 30555777 PEREYRA PAULA "_s + (tecleado.isNull() ? guardado.toString() : tecleado);
    QCOMPARE(::lista(base, Fixture::kJuridica), (QStringList{kAna, fila}));
    // Both companies read the phone from the same row, so an edit made in company 1 shows up in
    // company 2.
    QCOMPARE(::lista(base, Fixture::kFisica), QStringList{fila});
}

void TstRepresentantes::telefonoDeOtraPersonaNoSigue_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QStringList>("numeros");        // DNI looked up in turn
    QTest::addColumn<QStringList>("telefonos");      // the phone shown after each
    QTest::addColumn<QStringList>("representantes"); // company 1's afterwards; %1: 28111333's names
    // The placeholder takes the names read from the database, and the blank at the end stands for
    // the missing phone.
    const QString sinTelefono = u"DNI 28111333 %1 "_s;
    QTest::newRow("persona sin teléfono")
        << u"CMDNuevoRepLegal"_s << QStringList{u"30555777"_s, u"28111333"_s}
        << QStringList{u"0380-155"_s, QString()} << QStringList{kAna, sinTelefono};
    // A document of nobody leaves the previous phone in the box: 0380-155 is shown twice. The
    // third document is a stored person without one, and the box must be emptied even though a
    // step without a match lies between.
    QTest::newRow("un documento de nadie en medio")
        << u"CMDNuevoRepLegal"_s << QStringList{u"30555777"_s, u"31999111"_s, u"28111333"_s}
        << QStringList{u"0380-155"_s, u"0380-155"_s, QString()} << QStringList{kAna, sinTelefono};
    // The dialog opens on 27777888 and comes back to it, so the phone shown at the end is the
    // stored one and the list does not change.
    QTest::newRow("de vuelta al propio")
        << u"CMDModificarRepLegal"_s << QStringList{u"30555777"_s, u"31999111"_s, u"27777888"_s}
        << QStringList{u"0380-155"_s, u"0380-155"_s, u"0380-154001122"_s} << QStringList{kAna};
}

// Documents looked up in turn in the representative's dialog: a stored person shows its own phone, or
// none when it represents no company, never the phone of a person looked up before; the record's own
// document shows its stored phone again. "Aceptar" and "Guardar" store what was shown.
void TstRepresentantes::telefonoDeOtraPersonaNoSigue()
{
    QFETCH(QString, boton);
    QFETCH(QStringList, numeros);
    QFETCH(QStringList, telefonos);
    QFETCH(QStringList, representantes);
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE REPLEGAL SET TELEFONO = '0380-155' WHERE NUMERODOC = ?"_s,
                             {Fixture::kRepLegalFisica.numero});
    base.Confirmar();
    // Read from the database, so the expected text does not depend on how the fixture spells the
    // name.
    const QString nombres =
        base.Valor(u"SELECT APELLIDO || ' ' || NOMBRE FROM PERSONA WHERE NUMERODOC = '28111333'"_s)
            .toString();
    DialogosGuion guion;
    QStringList mostrados;
    abrir(
        kJuridica, [&](FRMDatosSociales& w) { clic(hijo<QPushButton>(w, boton)); },
        {[&](FRMNuevoRepLegal& d) {
            // A new record opens with no type chosen, while an existing one already has its own;
            // the lookup needs one in both cases.
            if (d.CBTipoDoc->currentIndex() < 0)
                ElegirConRaton(d.CBTipoDoc, u"DNI"_s);
            for (const QString& numero : numeros) {
                escribir(d.TXTNroDocumento, numero);
                // Moving on to the surname leaves the number and triggers the lookup, so the phone
                // is read after it.
                PasarA(d.TXTApellido);
                mostrados.append(d.TXTTelefono->text());
            }
            clic(d.BotonAceptar());
            QVERIFY(!d.isVisible());
        }},
        true);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(mostrados, telefonos);
    // Joined before the names are put in, so one arg() call serves the whole list; the row without
    // a placeholder stays as it is.
    QCOMPARE(::lista(base, Fixture::kJuridica).join(u','), representantes.join(u',').arg(nombres));
    // The first person was shown in passing, and accepting another document must not write to that
    // phone.
    QCOMPARE(
        base.Valor(u"SELECT TELEFONO FROM REPLEGAL WHERE NUMERODOC = ?"_s, {Fixture::kRepLegalFisica.numero})
            .toString(),
        u"0380-155"_s);
}

// These tests open real widgets, so they need the full application object.
QTEST_MAIN(TstRepresentantes)
#include "tst_representantes.moc"
