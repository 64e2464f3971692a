/*
 * Drives the shared list window, record dialog, data window and grid the way a user does, with
 * clicks and keys, against a small base built anew for each test. Small subclasses supply the SQL
 * and the boxes, and the base classes supply the buttons, questions, transaction and saving. A
 * window writes on its own connection inside Escribir, and its work reaches the base for others
 * when it is saved; the helpers that read confirmed data show which side of that line a row is on.
 * Answers to modal windows and messages must be scripted before the click that opens them, because
 * that click does not return until they are closed.
 */
#include "BaseMinima.h"
#include "common/base/MarcaPresentacion.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/CuadrosRequeridos.h"
#include "common/ventanas/DialogoRegistro.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/Preguntas.h"
#include "common/ventanas/VentanaLista.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/DiscoDePrueba.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Lets the enum travel as a column of a data-driven test, in borradorSegunModoYGuardado.
Q_DECLARE_METATYPE(VentanaDatos::GuardadoBorrador)

namespace {

// Shared by the dialog that shows the message and the test that expects it, so the two texts
// cannot drift apart.
const QString kAmarillo = u"Ingrese todos los datos señalados con amarillo."_s;

// A record dialog of the shape every window uses.
class DialogoContacto : public DialogoRegistro
{
public:
    // The boxes are public so that the scripted steps can type in them.
    CajaMayusculas* nombre;
    CajaFecha* fecha;
    // Filled by Aceptado from the boxes. The window reads these two once EditarEnDialogo has
    // returned true; after a cancelled dialog they stay unset.
    QString Nombre;
    QDate Fecha;

    // Both titles are handed over at once, and the second argument of EditarEnDialogo picks one: 0
    // gives "Nuevo Contacto...", 1 gives "Editar Contacto...".
    explicit DialogoContacto(QWidget* padre)
        : DialogoRegistro(u"Nuevo Contacto..."_s, u"Editar Contacto..."_s, padre),
          nombre(new CajaMayusculas(Contenido())), fecha(new CajaFecha(Contenido()))
    {
        auto* f = new QFormLayout(Contenido());
        f->addRow(u"Nombre:"_s, nombre);
        f->addRow(u"Fecha Alta:"_s, fecha);
        fecha->EstablecerMensajes(u"La fecha de alta no es válida."_s);
        // The empty box shows a format placeholder that is no date, so it still counts as a
        // missing required value.
        fecha->MostrarMascara();
        requeridos_.Agregar(nombre);
        requeridos_.Agregar(fecha);
    }

    // Called before the dialog is shown, so that an edit starts from the stored values.
    void CargarDatos(const QString& n, const QDate& f)
    {
        nombre->setText(n);
        fecha->EstablecerFecha(f);
    }

protected:
    // A false result keeps the dialog open, and Aceptado is then not reached.
    bool Validar() override { return requeridos_.Comprobar(kAmarillo); }
    void Aceptado() override
    {
        Nombre = nombre->text();
        Fecha = fecha->Fecha();
    }

private:
    CuadrosRequeridos requeridos_;
};

// A list window of the shape every window uses.
class VentanaContactos : public VentanaLista
{
public:
    VentanaContactos() : VentanaLista({u"Nuevo Contacto"_s, u"Modificar Contacto"_s, u"Eliminar Contacto"_s})
    {
        setWindowTitle(u"Contactos de la Empresa..."_s);
        Cuerpo()->insertWidget(0, new QLabel(u"Contactos:"_s, this));
        // Widths are in twips, fifteen to a pixel: 3000 becomes 200 pixels and 1200 becomes 80.
        Grilla()->EstablecerColumnas({{u"NOMBRE"_s, u"NOMBRE"_s, 3000}, {u"FECHA"_s, u"FECHA ALTA"_s, 1200}});
        // With this on, a save that has changes also sets MODIFICADO in the company's presentation
        // row.
        EstablecerMarcaPresentacion(true);
        // The form name is what the preview request carries: verBorradorGuardaAntes expects "3|1",
        // form 3 of company 1.
        EstablecerFormularioBorrador(u"3"_s);
        EstablecerPreguntaEliminar(u"¿Está seguro de la eliminación del contacto seleccionado?"_s,
                                   Preguntas::Forma::Confirmacion);
    }

    using VentanaDatos::conexion;
    using VentanaDatos::Escribir;
    using VentanaDatos::EstablecerMensajeFalloGuardar;

protected:
    // ID is fetched without being a column of the grid. It stays readable through Valor, and
    // Modificar, EliminarActual and the repositioning after a write depend on it.
    void Cargar() override
    {
        Grilla()->Consultar(conexion(),
                            u"SELECT ID, NOMBRE, FECHA FROM CONTACTO WHERE EMPRESA = ? ORDER BY NOMBRE"_s,
                            {CodigoEmpresa()});
    }

    void Nuevo() override
    {
        DialogoContacto d(this);
        if (!EditarEnDialogo(d, 0))
            return;
        // Declared outside the lambda because the reload after the write needs it to make the new
        // row current.
        qint64 id = 0;
        // The key is taken in the same step as the insert, and the grid is reloaded only if
        // Escribir reports success; a failed step leaves the list as it was.
        if (Escribir([&] {
                id = conexion().SiguienteClave(u"CONTACTO"_s, u"ID"_s);
                conexion().Ejecutar(
                    u"INSERT INTO CONTACTO (ID, EMPRESA, NOMBRE, FECHA) VALUES (?, ?, ?, ?)"_s,
                    {id, CodigoEmpresa(), d.Nombre, d.Fecha.toString(Qt::ISODate)});
            }))
            Intentar([&] { Grilla()->Recargar(u"ID"_s, id); });
    }

    void Modificar() override
    {
        // No row is current, for instance after a reload that did not find its key, so there is
        // nothing to edit.
        if (Grilla()->FilaActual() < 0)
            return;
        // The row is identified by its key before the dialog opens. The name may change and move
        // the row in the order, but the key still finds it afterwards.
        const QVariant id = Grilla()->Valor(u"ID"_s);
        DialogoContacto d(this);
        d.CargarDatos(Grilla()->Valor(u"NOMBRE"_s).toString(),
                      QDate::fromString(Grilla()->Valor(u"FECHA"_s).toString(), Qt::ISODate));
        if (!EditarEnDialogo(d, 1))
            return;
        if (Escribir([&] {
                conexion().Ejecutar(u"UPDATE CONTACTO SET NOMBRE = ?, FECHA = ? WHERE ID = ?"_s,
                                    {d.Nombre, d.Fecha.toString(Qt::ISODate), id});
            }))
            Intentar([&] { Grilla()->Recargar(u"ID"_s, id); });
    }

    // Holds just the statement. The question beforehand, the change mark and the refreshed grid
    // come from the base class, as eliminarConSuPregunta checks.
    void EliminarActual() override
    {
        conexion().Ejecutar(u"DELETE FROM CONTACTO WHERE ID = ?"_s, {Grilla()->Valor(u"ID"_s)});
    }
};

// Reads what has been committed and not what a window's connection sees, so rows written but not
// yet saved are missing from the result.
QVariant confirmado(const QString& sql, const QVariantList& valores = {})
{
    return BaseMinima::Confirmado(sql, valores);
}

// Counts company 1, which starts with two contacts.
int contactosConfirmados()
{
    return confirmado(u"SELECT COUNT(*) FROM CONTACTO WHERE EMPRESA = 1"_s).toInt();
}

// Gives the committed MODIFICADO flag, "S" or "N", of one procedure type of a company.
QString marca(const QString& tramite, int empresa = 1)
{
    return confirmado(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE = ?"_s,
                      {empresa, tramite})
        .toString();
}

// Lists the names in the order the grid shows them, so one comparison checks both content and
// sorting.
QStringList nombres(const GrillaConsulta* g)
{
    QStringList r;
    for (int i = 0; i < g->CantidadFilas(); ++i)
        r.append(g->Modelo()->Valor(i, u"NOMBRE"_s).toString());
    return r;
}

Dialogos::Mensaje preguntaSalir()
{
    return {u"Se han modificado datos. ¿Desea guardarlos antes de salir?"_s, u"Advertencia!"_s,
            Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};
}

// The last value makes Cancelar the default answer, so the expected message differs from one that
// offers to delete by default.
Dialogos::Mensaje preguntaEliminar()
{
    return {u"¿Está seguro de la eliminación del contacto seleccionado?"_s, u"Confirmación!"_s,
            Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar, Dialogos::Respuesta::Cancelar};
}

// Fills the contact dialog and accepts it.
std::function<void(DialogoContacto&)> llenar(const QString& nombre, const QString& fecha)
{
    // The texts are captured by value because the step runs later, when the dialog opens, and the
    // arguments of llenar are gone by then.
    return [nombre, fecha](DialogoContacto& d) {
        // Editing starts with the old name in the box, and typing would add to it. The date is
        // selected instead, so that the first key replaces the old date or the placeholder.
        d.nombre->clear();
        Teclear(d.nombre, nombre);
        d.fecha->selectAll();
        Teclear(d.fecha, fecha);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    };
}

} // namespace

// The windows are locals of the slots, so they are destroyed before cleanup takes the base away
// from under their connections.
class TstVentanaDatos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void abrirCargaYLimpiaLaMarca();
    void mostrarModalPorElGuion();
    void botonesDeFilaSoloConFilas();
    void nuevoPorDialogo();
    void dialogoCanceladoNoDejaNada();
    void dialogoExigeLosRequeridos();
    void modificarPorDialogo();
    void eliminarConSuPregunta();
    void guardarConfirmaYMarcaLaPresentacion();
    void guardarSinCambiosNoMarca();
    void salirSinGuardarDeshace();
    void salirGuardando();
    void salirSinCambiosNoPregunta();
    void cuadroDeCierreEsSalir();
    void escapeNoCierra();
    void verBorradorGuardaAntes();
    void borradorSegunModoYGuardado_data();
    void borradorSegunModoYGuardado();
    void pasoFallidoNoDejaNada();
    void guardadoEnDiscoLlenoNoGuardaNadaYCierra_data();
    void guardadoEnDiscoLlenoNoGuardaNadaYCierra();
    void ventanaDeOtraEmpresaYaAbierta();
    void dialogoConConexionPropia();
    void dialogoConConexionPropiaEnDiscoLleno();
    void ventanaDeCuadrosGuardaSusDatos();
    void cajaDejadaHaciaCancelarSigueSinComprobar_data();
    void cajaDejadaHaciaCancelarSigueSinComprobar();
    void cajaDejadaHaciaSalirSeCompruebaAlGuardar_data();
    void cajaDejadaHaciaSalirSeCompruebaAlGuardar();
    void marcaSobreLaBaseDelPrograma();

    void grillaColumnasEnTwips();
    void grillaMuestraImportesEnteros();
    void grillaOrdenaPorColumna();
    void grillaReposicionaTrasRecargar();
    void grillaSeDejaConTab();

private:
    // Held by pointer so that init can build a fresh base for the next slot and no test sees the
    // rows of another.
    std::unique_ptr<BaseMinima> base_;
};

void TstVentanaDatos::init()
{
    // The tests rely on these starting rows: company 1 has BETO (ID 1, 1 February 2003) and ANA
    // (ID 2, 31 December 1999), company 2 has one contact, company 7 has none, and there are three
    // provinces.
    base_ = std::make_unique<BaseMinima>();
}

void TstVentanaDatos::cleanup()
{
    base_.reset();
}

void TstVentanaDatos::abrirCargaYLimpiaLaMarca()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    // The order comes from the query's ORDER BY NOMBRE: ANA is first although her ID is the higher
    // one.
    QCOMPARE(nombres(v.Grilla()), (QStringList{u"ANA"_s, u"BETO"_s}));
    QCOMPARE(v.Grilla()->FilaActual(), 0);
    QVERIFY(!v.Modificado());
    // The window has not been shown, so isVisible would be false for the button; isVisibleTo tells
    // whether it would appear along with the window.
    QVERIFY(v.BotonBorrador()->isVisibleTo(&v));
}

void TstVentanaDatos::mostrarModalPorElGuion()
{
    // How a window's MostrarFormulario is tested: the runner shows it and the step drives it to its end.
    VentanasGuion ventanas;
    // Registered before MostrarModal, which returns once the step has closed the window with
    // "Salir".
    ventanas.Esperar<VentanaContactos>([](VentanaContactos& v) {
        QVERIFY(v.isActiveWindow());
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    v.MostrarModal();
    QCOMPARE(ventanas.Mostradas(), QStringList{u"Contactos de la Empresa..."_s});
    QVERIFY(!v.Abierta());
}

void TstVentanaDatos::botonesDeFilaSoloConFilas()
{
    VentanaContactos vacia;
    // A company without contacts: the keys that need a row are off, while "Nuevo" stays available
    // to create the first one.
    QVERIFY(vacia.Abrir(u"7"_s));
    QVERIFY(!vacia.BotonModificar()->isEnabled());
    QVERIFY(!vacia.BotonEliminar()->isEnabled());
    QVERIFY(vacia.BotonNuevo()->isEnabled());

    VentanaContactos v;
    // Company 2 has a single contact, so one deletion empties the grid and must switch the row
    // keys off again.
    QVERIFY(v.Abrir(u"2"_s));
    QVERIFY(MostrarActiva(&v));
    QVERIFY(v.BotonModificar()->isEnabled());
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Dialogos::Respuesta::Aceptar);
    QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
    QVERIFY(!v.Grilla()->HayFilas());
    QVERIFY(!v.BotonModificar()->isEnabled());
    QVERIFY(!v.BotonEliminar()->isEnabled());

    VentanasGuion ventanas;
    // The insert reloads the grid, and the row it brings back switches the keys on.
    ventanas.Esperar<DialogoContacto>(llenar(u"nueva"_s, u"01/01/2020"_s));
    QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
    QVERIFY(v.BotonModificar()->isEnabled());
    QVERIFY(v.BotonEliminar()->isEnabled());
}

void TstVentanaDatos::nuevoPorDialogo()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<DialogoContacto>([](DialogoContacto& d) {
        QCOMPARE(d.windowTitle(), u"Nuevo Contacto..."_s);
        // llenar only builds the step; the trailing (d) runs it here, between the checks on the
        // title and on the result. A result of -1 means accepted, 0 cancelled.
        llenar(u"carla núñez"_s, u"05/03/2006"_s)(d);
        QCOMPARE(d.ModalResult(), -1);
    });
    QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Typed in small letters and stored in capitals, including the accented ones, since the name
    // box converts them.
    QCOMPARE(nombres(v.Grilla()), (QStringList{u"ANA"_s, u"BETO"_s, u"CARLA NÚÑEZ"_s}));
    QCOMPARE(v.Grilla()->Valor(u"NOMBRE"_s).toString(), u"CARLA NÚÑEZ"_s); // the new row is current
    QCOMPARE(v.Grilla()->Valor(u"ID"_s).toInt(), 4);                       // the maximum plus 1
    QCOMPARE(v.Grilla()->Valor(u"FECHA"_s).toString(), u"2006-03-05"_s);
    QVERIFY(v.Modificado());
    QCOMPARE(contactosConfirmados(), 2); // not saved yet
}

void TstVentanaDatos::dialogoCanceladoNoDejaNada()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    VentanasGuion ventanas;
    // The steps are used in the order given, one for each of the two clicks on "Nuevo" below:
    // first a cancel by button, then one by Escape.
    ventanas
        .Esperar<DialogoContacto>([](DialogoContacto& d) {
            Teclear(d.nombre, u"x"_s);
            QTest::mouseClick(d.BotonCancelar(), Qt::LeftButton);
            QCOMPARE(d.ModalResult(), 0);
        })
        .Esperar<DialogoContacto>([](DialogoContacto& d) {
            Teclear(d.nombre, u"y"_s);
            QTest::keyClick(&d, Qt::Key_Escape);
            QCOMPARE(d.ModalResult(), 0);
        });
    QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
    QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
    QCOMPARE(v.Grilla()->CantidadFilas(), 2);
    // A cancelled dialog writes nothing, so the window must not ask about saving when it is left.
    QVERIFY(!v.Modificado());
}

void TstVentanaDatos::dialogoExigeLosRequeridos()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    // The messages must come in this order: first the missing date, then the badly written one.
    // The format hint is added to the text set in the dialog because 5/3/2006 lacks its leading
    // zeros; a well-formed day that does not exist, such as 31/02/2006, gets the plain text.
    guion.Mensaje({kAmarillo, QString(), Dialogos::Icono::Informacion})
        .Mensaje({u"La fecha de alta no es válida. Formato válido: dd/mm/yyyy"_s, QString(),
                  Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas.Esperar<DialogoContacto>([](DialogoContacto& d) {
        Teclear(d.nombre, u"dora"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton); // the date still shows the placeholder
        QVERIFY(d.isVisible());
        // After a refused "Aceptar" the missing box carries the required colour and the filled one
        // the complete colour, which is how the user finds what is lacking.
        QCOMPARE(Aspecto::FondoDe(d.fecha), Aspecto::kRequerido);
        QCOMPARE(Aspecto::FondoDe(d.nombre), Aspecto::kCompleto);

        // The focus goes to the box first, so that the click on "Aceptar" makes it lose the focus
        // and sets off its check.
        d.fecha->setFocus();
        d.fecha->setText(u"5/3/2006"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton); // the date is refused on leaving
        QVERIFY(d.isVisible());
        // The refusal brings the focus back to the box, and the dialog stays open for the
        // correction.
        QCOMPARE(QApplication::focusWidget(), d.fecha);

        d.fecha->setText(u"05/03/2006"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(v.Grilla()->CantidadFilas(), 3);
}

void TstVentanaDatos::modificarPorDialogo()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    // BETO is the second row, so editing him proves that the current row is used and not the
    // first.
    v.Grilla()->IrA(u"NOMBRE"_s, u"BETO"_s);
    VentanasGuion ventanas;
    ventanas.Esperar<DialogoContacto>([](DialogoContacto& d) {
        QCOMPARE(d.windowTitle(), u"Editar Contacto..."_s);
        QCOMPARE(d.nombre->text(), u"BETO"_s);
        // Stored as 2003-02-01 and shown day first.
        QCOMPARE(d.fecha->text(), u"01/02/2003"_s);
        llenar(u"roberto"_s, u"02/02/2003"_s)(d);
    });
    QTest::mouseClick(v.BotonModificar(), Qt::LeftButton);
    // The key is still 1 after the rename, so the row was updated and made current again, not
    // replaced by a new one.
    QCOMPARE(v.Grilla()->Valor(u"ID"_s).toInt(), 1);
    QCOMPARE(v.Grilla()->Valor(u"NOMBRE"_s).toString(), u"ROBERTO"_s);
    QCOMPARE(v.Grilla()->Valor(u"FECHA"_s).toString(), u"2003-02-02"_s);
    QVERIFY(v.Modificado());
}

void TstVentanaDatos::eliminarConSuPregunta()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    // The answer is Cancelar at first, and neither the rows nor the change mark may move; the same
    // script then takes the second question.
    guion.Mensaje(preguntaEliminar(), Dialogos::Respuesta::Cancelar);
    QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
    QCOMPARE(v.Grilla()->CantidadFilas(), 2);
    QVERIFY(!v.Modificado());

    guion.Mensaje(preguntaEliminar(), Dialogos::Respuesta::Aceptar);
    QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
    QCOMPARE(nombres(v.Grilla()), QStringList{u"BETO"_s});
    QVERIFY(v.Modificado());
}

void TstVentanaDatos::guardarConfirmaYMarcaLaPresentacion()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    VentanasGuion ventanas;
    ventanas.Esperar<DialogoContacto>(llenar(u"carla"_s, u"05/03/2006"_s));
    QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
    QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
    QVERIFY(!v.Modificado());
    // Two contacts to start with and the new one make three, now visible outside the window's
    // connection.
    QCOMPARE(contactosConfirmados(), 3);
    QCOMPARE(marca(u"I"_s), u"S"_s);
    QCOMPARE(marca(u"L"_s), u"N"_s);    // the certificate-to-bid row is not a presentation row
    QCOMPARE(marca(u"A"_s, 2), u"N"_s); // another company
}

void TstVentanaDatos::guardarSinCambiosNoMarca()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    // Saving with nothing changed succeeds but leaves the flag at "N": the presentation is marked
    // by changes, not by the act of saving.
    QVERIFY(v.Guardar());
    QCOMPARE(marca(u"I"_s), u"N"_s);
}

void TstVentanaDatos::salirSinGuardarDeshace()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    VentanasGuion ventanas;
    // One contact is saved and the other is not. Leaving with "No" must undo the work since the
    // last save and keep what was saved before it.
    ventanas.Esperar<DialogoContacto>(llenar(u"primera"_s, u"01/01/2001"_s))
        .Esperar<DialogoContacto>(llenar(u"segunda"_s, u"02/02/2002"_s));
    QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
    QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
    QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton); // after the save: to be discarded
    DialogosGuion salir;
    salir.Mensaje(preguntaSalir(), Dialogos::Respuesta::No);
    QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    QCOMPARE(salir.Pendientes(), 0);
    QVERIFY(!v.isVisible());
    QVERIFY(!v.Abierta());
    // The two starting contacts and PRIMERA; SEGUNDA went with the undone work.
    QCOMPARE(contactosConfirmados(), 3);
    QCOMPARE(confirmado(u"SELECT COUNT(*) FROM CONTACTO WHERE NOMBRE = 'SEGUNDA'"_s).toInt(), 0);
}

void TstVentanaDatos::salirGuardando()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    // The delete question comes before the one about leaving, in the order of the two clicks.
    guion.Mensaje(preguntaEliminar(), Dialogos::Respuesta::Aceptar)
        .Mensaje(preguntaSalir(), Dialogos::Respuesta::Si);
    QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
    QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    QVERIFY(!v.isVisible());
    // "Guardar" was not pressed, so the count of one shows that "Sí" saved the deletion on the way
    // out.
    QCOMPARE(contactosConfirmados(), 1);
    QCOMPARE(marca(u"I"_s), u"S"_s);
}

void TstVentanaDatos::salirSinCambiosNoPregunta()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion; // nothing is asked
    QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    QVERIFY(!v.isVisible());
    // Being hidden is not enough: the window must also count as closed after leaving.
    QVERIFY(!v.Abierta());
}

void TstVentanaDatos::cuadroDeCierreEsSalir()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Dialogos::Respuesta::Aceptar)
        .Mensaje(preguntaSalir(), Dialogos::Respuesta::No);
    QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
    // close() is what the title bar's button triggers, and it has to ask the same question as
    // "Salir".
    v.close();
    QVERIFY(!v.isVisible());
    // The answer was "No", so the deleted contact is back.
    QCOMPARE(contactosConfirmados(), 2);
}

void TstVentanaDatos::escapeNoCierra()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    // Escape cancels a record dialog, but a data window holds unsaved work and has to ignore it,
    // as it does Return.
    QTest::keyClick(&v, Qt::Key_Escape);
    QTest::keyClick(&v, Qt::Key_Return);
    QVERIFY(v.isVisible());
    QVERIFY(v.Abierta());
}

void TstVentanaDatos::verBorradorGuardaAntes()
{
    // Starts at -1, which no count can give, so a preview that was not requested cannot pass for
    // one that saw no rows.
    int filasVistas = -1;
    // The preview reads on a connection of its own.
    GrabadorVistaPrevia grabador([&](const SolicitudVistaPrevia&) { filasVistas = contactosConfirmados(); });
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Dialogos::Respuesta::Aceptar);
    QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
    QTest::mouseClick(v.BotonBorrador(), Qt::LeftButton);
    QCOMPARE(grabador.Resumen(), (QStringList{u"3|1"_s}));
    // One row means the deletion was already committed when the preview was requested; with the
    // save left for later it would have seen two.
    QCOMPARE(filasVistas, 1);
    QVERIFY(!v.Modificado());
}

void TstVentanaDatos::pasoFallidoNoDejaNada()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    DialogosGuion guion;
    guion.Mensaje({u"El contacto no pudo ser cargado."_s, Dialogos::TituloAplicacion()});
    // The first insert works and the second breaks on the key of BETO, so the step fails halfway.
    // Escribir must undo the good insert too, show the given text and return false.
    const bool escrito = v.Escribir(
        [&] {
            v.conexion().Ejecutar(u"INSERT INTO CONTACTO (ID, EMPRESA, NOMBRE) VALUES (10, 1, 'A')"_s);
            v.conexion().Ejecutar(
                u"INSERT INTO CONTACTO (ID, EMPRESA, NOMBRE) VALUES (1, 1, 'B')"_s); // key taken
        },
        u"El contacto no pudo ser cargado."_s);
    QVERIFY(!escrito);
    QVERIFY(!v.Modificado());
    // Asked on the window's own connection, where a row left behind uncommitted would still be
    // seen.
    QCOMPARE(v.conexion().Valor(u"SELECT COUNT(*) FROM CONTACTO WHERE ID = 10"_s).toInt(), 0);
}

void TstVentanaDatos::guardadoEnDiscoLlenoNoGuardaNadaYCierra_data()
{
    QTest::addColumn<bool>("saliendo");
    QTest::addColumn<QString>("propio"); // the window's own words for a failed save
    QTest::newRow("Guardar") << false << QString();
    QTest::newRow("Salir, guardando") << true << QString();
    // The window's words do not hide that the disk is full.
    QTest::newRow("Guardar, en palabras de la ventana")
        << false << u"No se pudieron guardar los contactos."_s;
}

// The failed commit took the window's transaction with it: the window says so and closes, and none of
// its work is stored, not even the rows it wrote before the save.
void TstVentanaDatos::guardadoEnDiscoLlenoNoGuardaNadaYCierra()
{
    QFETCH(bool, saliendo);
    QFETCH(QString, propio);
    DiscoDePrueba disco;
    VentanaContactos v;
    // Set before the window opens; with an empty text the message below begins straight with the
    // words about the disk.
    v.EstablecerMensajeFalloGuardar(propio);
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    guion.Mensaje(preguntaEliminar(), Dialogos::Respuesta::Aceptar);
    VentanasGuion ventanas;
    ventanas.Esperar<DialogoContacto>(llenar(u"carla"_s, u"05/03/2006"_s));
    QTest::mouseClick(v.BotonNuevo(), Qt::LeftButton);
    // Together with the new CARLA, deleting BETO gives the window unsaved work of both kinds, an
    // added and a removed row.
    v.Grilla()->IrA(u"NOMBRE"_s, u"BETO"_s);
    QTest::mouseClick(v.BotonEliminar(), Qt::LeftButton);
    QCOMPARE(nombres(v.Grilla()), (QStringList{u"ANA"_s, u"CARLA"_s}));

    // Filled only now: the writes above must succeed so that it is the commit that fails.
    disco.Llenar();
    // When leaving, the question about saving comes first and the failure is reported after the
    // "Sí".
    if (saliendo)
        guion.Mensaje(preguntaSalir(), Dialogos::Respuesta::Si);
    guion.Mensaje(
        {(propio.isEmpty() ? QString() : propio + u'\n') +
             u"El disco donde está la base de datos está lleno. Libere espacio en ese disco e intente "
             u"nuevamente.\nLos cambios hechos desde la última vez que se guardó se han descartado. "
             u"La ventana se cerrará."_s,
         Dialogos::TituloAplicacion()});
    QTest::mouseClick(saliendo ? v.BotonSalir() : v.BotonGuardar(), Qt::LeftButton);
    QCOMPARE(guion.Pendientes(), 0);
    // Room is given back before the checks, so that the refusal of a second save below is not due
    // to the full disk.
    disco.Liberar();
    QVERIFY(!v.isVisible());
    QVERIFY(!v.Abierta());
    QVERIFY(!v.Guardar()); // nothing more goes through the window
    QCOMPARE(contactosConfirmados(), 2);
    // Checked by name as well as by number: losing BETO and keeping CARLA would also give two
    // rows.
    QCOMPARE(confirmado(u"SELECT COUNT(*) FROM CONTACTO WHERE NOMBRE IN ('ANA', 'BETO')"_s).toInt(), 2);
    QCOMPARE(marca(u"I"_s), u"N"_s);
}

void TstVentanaDatos::ventanaDeOtraEmpresaYaAbierta()
{
    // Two windows each keep their own connection: what one has not saved the other does not see.
    VentanaContactos a, b;
    QVERIFY(a.Abrir(u"1"_s));
    // Deleted on the connection of a and left unsaved, so b, opened next, still has to load two
    // rows.
    QVERIFY(a.Escribir([&] { a.conexion().Ejecutar(u"DELETE FROM CONTACTO WHERE ID = 2"_s); }));
    QVERIFY(b.Abrir(u"1"_s));
    QCOMPARE(b.Grilla()->CantidadFilas(), 2);
    QVERIFY(a.Guardar());
    // The grid of b keeps the rows it loaded until it is told to read again; after the save by a
    // it finds one.
    b.Grilla()->Recargar();
    QCOMPARE(b.Grilla()->CantidadFilas(), 1);
}

namespace {

// A dialog that adds a lookup row on a connection of its own.
class DialogoProvincia : public DialogoRegistro
{
public:
    // It only adds records, so there is no title for editing.
    DialogoProvincia() : DialogoRegistro(u"Nueva Provincia..."_s, QString()) {}
    // The row is written at once on the dialog's connection; whether it stays depends on how the
    // dialog ends, Aceptar keeping it and reject undoing it.
    void Agregar(const QString& nombre)
    {
        const qint64 codigo = conexion().SiguienteClave(u"PROVINCIA"_s, u"CODIGOPROV"_s);
        conexion().Ejecutar(u"INSERT INTO PROVINCIA VALUES (?, ?)"_s, {codigo, nombre});
    }
};

int provinciasConfirmadas()
{
    return confirmado(u"SELECT COUNT(*) FROM PROVINCIA"_s).toInt();
}

} // namespace

void TstVentanaDatos::dialogoConConexionPropia()
{
    {
        DialogoProvincia d;
        d.Agregar(u"MENDOZA"_s);
        // Accepting commits, which takes the provinces from three to four.
        d.Aceptar();
        QCOMPARE(d.ModalResult(), -1);
    }
    QCOMPARE(provinciasConfirmadas(), 4);
    {
        DialogoProvincia d;
        d.Agregar(u"SALTA"_s);
        d.reject();
        QCOMPARE(d.ModalResult(), 0);
    }
    // Still four: the cancelled dialog undid SALTA.
    QCOMPARE(provinciasConfirmadas(), 4);
}

// The dialog's failed commit took its own work only: it says so and closes, and nothing of it is stored.
void TstVentanaDatos::dialogoConConexionPropiaEnDiscoLleno()
{
    DiscoDePrueba disco;
    DialogoProvincia d;
    QVERIFY(MostrarActiva(&d));
    // Written while there is still room, so that the failure falls on the commit inside Aceptar.
    d.Agregar(u"MENDOZA"_s);
    disco.Llenar();
    DialogosGuion guion;
    guion.Mensaje({u"El disco donde está la base de datos está lleno. Libere espacio en ese disco e intente "
                   u"nuevamente.\nLos cambios hechos desde la última vez que se guardó se han descartado. "
                   u"La ventana se cerrará."_s,
                   Dialogos::TituloAplicacion()});
    d.Aceptar();
    disco.Liberar();
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(!d.isVisible());
    // The dialog was accepted but ends with the result of a cancelled one, so a caller does not
    // take the province as stored.
    QCOMPARE(d.ModalResult(), 0);
    d.Aceptar(); // nothing more goes through the dialog
    QCOMPARE(provinciasConfirmadas(), 3);
}

namespace {

// A data window that edits one record in boxes (the working-row shape).
class VentanaFicha : public VentanaDatos
{
public:
    // Created with the window as parent, which owns and deletes them; they are public for the
    // tests to type in.
    CajaMayusculas* nombre = new CajaMayusculas(this);
    CajaFecha* alta = new CajaFecha(this);

    VentanaFicha()
    {
        auto* l = new QVBoxLayout(this);
        l->addWidget(nombre);
        l->addWidget(alta);
        l->addLayout(BotonesVentana());
        alta->EstablecerMensajes(u"La fecha de alta no es válida."_s);
        // Typing in either box marks the window as modified. Text set by code does not, so Cargar
        // can fill them without marking a change.
        MarcarAlEditar({nombre, alta});
        EstablecerMarcaPresentacion(true);
    }

    using VentanaDatos::EstablecerFormularioBorrador;
    using VentanaDatos::EstablecerGuardadoBorrador;

protected:
    void Cargar() override
    {
        nombre->setText(conexion().Valor(u"SELECT NOMBRE FROM CONTACTO WHERE ID = 1"_s).toString());
        alta->EstablecerFecha(conexion().Valor(u"SELECT FECHA FROM CONTACTO WHERE ID = 1"_s).toDate());
    }
    // Called by the base class during a save. Returning false stops the save with the changes
    // still pending, so the message to the user has to be given here; the commit is not done here
    // but follows a true result.
    bool GuardarDatos() override
    {
        if (nombre->text().isEmpty()) {
            dialogos().Informar(u"Debe ingresar el nombre."_s, QString());
            return false;
        }
        // An empty date box clears the date, as the windows do.
        const QVariant fecha = alta->Vacia() ? QVariant() : QVariant(alta->Fecha().toString(Qt::ISODate));
        conexion().Ejecutar(u"UPDATE CONTACTO SET NOMBRE = ?, FECHA = ? WHERE ID = 1"_s,
                            {nombre->text(), fecha});
        return true;
    }
};

// The stored name outside the window's connection, to tell a save from a mere update.
QString nombreConfirmado()
{
    return confirmado(u"SELECT NOMBRE FROM CONTACTO WHERE ID = 1"_s).toString();
}

} // namespace

void TstVentanaDatos::ventanaDeCuadrosGuardaSusDatos()
{
    VentanaFicha v;
    QVERIFY(v.Abrir(u"1"_s));
    QCOMPARE(v.nombre->text(), u"BETO"_s);
    QVERIFY(!v.Modificado()); // loading the boxes is no change
    QVERIFY(MostrarActiva(&v));
    // Clearing by code is no user edit, so the window stays unmodified until a letter is typed.
    v.nombre->clear();
    QVERIFY(!v.Modificado());
    Teclear(v.nombre, u"b"_s);
    QVERIFY(v.Modificado());

    DialogosGuion guion;
    guion.Mensaje({u"Debe ingresar el nombre."_s, QString(), Dialogos::Icono::Informacion});
    // An empty name makes GuardarDatos refuse. The window stays modified, so the user can mend it
    // and save again, and the stored name is still BETO.
    v.nombre->clear();
    QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
    QVERIFY(v.Modificado());
    QCOMPARE(nombreConfirmado(), u"BETO"_s);

    Teclear(v.nombre, u"roberto"_s);
    QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
    QVERIFY(!v.Modificado());
    QCOMPARE(nombreConfirmado(), u"ROBERTO"_s);
    QCOMPARE(marca(u"I"_s), u"S"_s);
}

// A box left for "Cancelar" by a click given up (the release off the key) is not checked then, and the
// user is not trapped; its check runs when the focus reaches a key that checks, and "Aceptar" never takes
// the refused text for an empty date.
void TstVentanaDatos::cajaDejadaHaciaCancelarSigueSinComprobar_data()
{
    QTest::addColumn<bool>("conTab");
    QTest::newRow("clic en Aceptar") << false;
    QTest::newRow("Tab hacia atrás hasta Aceptar") << true;
}

void TstVentanaDatos::cajaDejadaHaciaCancelarSigueSinComprobar()
{
    QFETCH(bool, conTab);
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    v.Grilla()->IrA(u"NOMBRE"_s, u"BETO"_s);
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<DialogoContacto>([&](DialogoContacto& d) {
        // The date is well formed but the day does not exist, so the check has something to
        // refuse.
        Escribir(d.fecha, u"31/02/2006"_s);
        // The press moves the focus to "Cancelar" and the release elsewhere means the key does not
        // act; the box has been left with its text unchecked and no message shown.
        ClicAbandonado(d.BotonCancelar());
        QCOMPARE(QApplication::focusWidget(), d.BotonCancelar());
        QCOMPARE(guion.Mostrados().size(), 0);

        // Scripted only at this point, after making sure that nothing was shown on the way to
        // "Cancelar".
        guion.Mensaje({u"La fecha de alta no es válida."_s, QString(), Dialogos::Icono::Informacion});
        if (conTab) {
            QTest::keyClick(d.BotonCancelar(), Qt::Key_Backtab);
            // Lets the events that the focus change left in the queue run before the result is
            // looked at.
            QCoreApplication::processEvents();
        } else {
            Clic(d.BotonAceptar());
        }
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(d.isVisible());
        // The refusal takes the focus from "Aceptar" back to the date, whichever way "Aceptar" was
        // reached.
        QCOMPARE(QApplication::focusWidget(), d.fecha);
        // The refused text is kept until it is mended or the dialog is left.
        Pulsar(d.BotonCancelar());
        QVERIFY(!d.isVisible());
    });
    QTest::mouseClick(v.BotonModificar(), Qt::LeftButton);
    QCOMPARE(ventanas.Pendientes(), 0);
    // One message in the whole dialog: the final "Cancelar" adds none, even with the refused text
    // still in the box.
    QCOMPARE(guion.Mostrados().size(), 1);
    QVERIFY(!v.Modificado());
    QCOMPARE(confirmado(u"SELECT FECHA FROM CONTACTO WHERE ID = 1"_s).toString(), u"2003-02-01"_s);
}

// The same in a window with "Guardar": the box left for "Salir" is checked by "Guardar", and by the save
// that "Salir" offers; nothing is written while the box holds a text its check refuses.
void TstVentanaDatos::cajaDejadaHaciaSalirSeCompruebaAlGuardar_data()
{
    QTest::addColumn<bool>("desdeSalir");
    QTest::newRow("Guardar") << false;
    QTest::newRow("Salir guardando") << true;
}

void TstVentanaDatos::cajaDejadaHaciaSalirSeCompruebaAlGuardar()
{
    QFETCH(bool, desdeSalir);
    VentanaFicha v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    Escribir(v.alta, u"31/02/2006"_s);
    // As with "Cancelar" in the dialog: the focus rests on "Salir", the date is unchecked and
    // nothing has been shown.
    ClicAbandonado(v.BotonSalir());
    QCOMPARE(guion.Mostrados().size(), 0);
    // When leaving, the window first asks whether to save; the "Sí" then leads to the check that
    // refuses the date.
    if (desdeSalir)
        guion.Mensaje(preguntaSalir(), Dialogos::Respuesta::Si);
    guion.Mensaje({u"La fecha de alta no es válida."_s, QString(), Dialogos::Icono::Informacion});
    Clic(desdeSalir ? v.BotonSalir() : v.BotonGuardar());
    QCOMPARE(guion.Pendientes(), 0);
    // A refused save also stops the leaving, so the user does not lose the text typed.
    QVERIFY(v.isVisible());
    QCOMPARE(QApplication::focusWidget(), v.alta);
    QCOMPARE(confirmado(u"SELECT FECHA FROM CONTACTO WHERE ID = 1"_s).toString(), u"2003-02-01"_s);

    // Mended, it is saved.
    Escribir(v.alta, u"02/02/2003"_s);
    Clic(v.BotonGuardar());
    QCOMPARE(confirmado(u"SELECT FECHA FROM CONTACTO WHERE ID = 1"_s).toString(), u"2003-02-02"_s);
}

void TstVentanaDatos::borradorSegunModoYGuardado_data()
{
    using G = VentanaDatos::GuardadoBorrador;
    QTest::addColumn<int>("modo");
    QTest::addColumn<G>("guardado");
    QTest::addColumn<bool>("guardarFalla");
    QTest::addColumn<QStringList>("pedidas");

    // The summary reads form|company, so "6|1" is form 6 of company 1. Mode 1 asks for the form as
    // it is.
    QTest::newRow("ordinario") << 1 << G::Exigido << false << QStringList{u"6|1"_s};
    QTest::newRow("correccion") << 2 << G::Exigido << false << QStringList{u"6Reimp|1"_s};
    // The other modes tried, 2 and 0, add "Reimp" to the form name: the test is for mode 1 and not
    // for mode 2.
    QTest::newRow("otro modo es correccion") << 0 << G::Exigido << false << QStringList{u"6Reimp|1"_s};
    // With Exigido a failed save stops the preview; with Intentado the user sees the message and
    // the preview follows all the same.
    QTest::newRow("guardado fallido detiene") << 1 << G::Exigido << true << QStringList{};
    QTest::newRow("guardado fallido sigue") << 2 << G::Intentado << true << QStringList{u"6Reimp|1"_s};
    // The name is empty here too, but no save is tried, so neither a message nor a stop is
    // expected.
    QTest::newRow("sin guardado") << 1 << G::Ninguno << true << QStringList{u"6|1"_s};
}

void TstVentanaDatos::borradorSegunModoYGuardado()
{
    QFETCH(int, modo);
    QFETCH(VentanaDatos::GuardadoBorrador, guardado);
    QFETCH(bool, guardarFalla);
    QFETCH(QStringList, pedidas);

    GrabadorVistaPrevia grabador;
    VentanaFicha v;
    // Form, kind of save and mode are set before the window is opened.
    v.EstablecerFormularioBorrador(u"6"_s);
    v.EstablecerGuardadoBorrador(guardado);
    v.EstablecerModo(modo);
    QVERIFY(v.Abrir(u"1"_s));
    QCOMPARE(v.CodigoEmpresa(), qint64(1));
    QVERIFY(MostrarActiva(&v));
    DialogosGuion guion;
    if (guardarFalla) {
        // An empty name makes GuardarDatos fail. Clearing by code does not mark the window as
        // modified, yet the message is expected, so the save before a draft calls GuardarDatos
        // even without a marked change.
        v.nombre->clear();
        if (guardado != VentanaDatos::GuardadoBorrador::Ninguno)
            guion.Mensaje({u"Debe ingresar el nombre."_s, QString(), Dialogos::Icono::Informacion});
    }
    QTest::mouseClick(v.BotonBorrador(), Qt::LeftButton);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(grabador.Resumen(), pedidas);
}

void TstVentanaDatos::marcaSobreLaBaseDelPrograma()
{
    // The larger test base takes the place of the small one from init, to try the mark on the
    // program's own tables.
    Fixture::BaseDePrueba base;
    Conexion& c = base.conexion();
    // The flags start at "N" throughout and are committed, so that the other connection sees them
    // and the one "S" counted at the end can only come from the call under test.
    c.Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    c.Confirmar();
    Conexion ventana;
    MarcarDatosModificados(ventana, QString::number(Fixture::kJuridica));
    // The mark is part of the caller's transaction, and it is the caller who confirms it.
    ventana.Confirmar();
    const auto marca = [&](const QString& tramite) {
        return base
            .Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE = ?"_s,
                   {Fixture::kJuridica, tramite})
            .toString();
    };
    QCOMPARE(marca(u"A"_s), u"S"_s);
    QCOMPARE(marca(u"L"_s), u"N"_s);
    // Counted over the whole table: one marked row means no other company or procedure was
    // touched.
    QCOMPARE(base.Contar(u"DATOSEMP"_s, u"MODIFICADO = 'S'"_s), 1);
}

void TstVentanaDatos::grillaColumnasEnTwips()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    GrillaConsulta* g = v.Grilla();
    // The query brings three fields but two are declared as columns, so ID is not shown.
    QCOMPARE(g->Modelo()->columnCount(), 2);
    QCOMPARE(g->Modelo()->headerData(0, Qt::Horizontal).toString(), u"NOMBRE"_s);
    QCOMPARE(g->Modelo()->headerData(1, Qt::Horizontal).toString(), u"FECHA ALTA"_s);
    // 3000 twips at fifteen to a pixel.
    QCOMPARE(g->columnWidth(0), 200);
    // 1200 twips, or more when the caption needs it: the caption shows whole.
    QVERIFY(g->columnWidth(1) >= 80);
    QVERIFY(g->columnWidth(1) >= g->horizontalHeader()->fontMetrics().horizontalAdvance(u"FECHA ALTA"_s));
    // 885 / 15 = 59.
    QCOMPARE(GrillaConsulta::TwipsAPixeles(885), 59);
    QCOMPARE(g->Modelo()->index(0, 1).data().toString(), u"31/12/1999"_s); // a stored ISO date, shown
    QCOMPARE(g->Valor(u"id"_s).toInt(), 2); // hidden fields stay readable, any case
}

// A column of amounts is never narrower than its longest amount, whatever its width in twips: the largest
// the boxes take and a negative one show whole, not cut short.
void TstVentanaDatos::grillaMuestraImportesEnteros()
{
    Conexion conexion;
    GrillaConsulta g;
    // 600 twips would be 40 pixels, too narrow for the longest amount below.
    g.EstablecerColumnas({{u"NOMBRE"_s, u"NOMBRE"_s, 1500}, {u"IMPORTE"_s, u"IMPORTE"_s, 600}});
    // The rows mix a short amount, the long negative one and a Null, so the width has to come from
    // the longest row and not from the first.
    g.Consultar(conexion, u"SELECT 'A' AS NOMBRE, 1.5 AS IMPORTE UNION ALL SELECT 'B', -9999999999999.99 "
                          u"UNION ALL SELECT 'C', NULL"_s);
    QCOMPARE(g.Modelo()->index(1, 1).data().toString(), u"-9999999999999,99"_s);
    QVERIFY(g.columnWidth(1) >= g.sizeHintForIndex(g.Modelo()->index(1, 1)).width());
    // 1500 / 15 = 100 pixels: texts do not widen their column.
    QCOMPARE(g.columnWidth(0), 100); // a column of texts keeps its width
}

void TstVentanaDatos::grillaOrdenaPorColumna()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    GrillaConsulta* g = v.Grilla();
    // Sorting by the header is off until it is allowed.
    g->PermitirOrdenar(true);
    // Clicks five pixels inside the left edge of the column's header. The event goes to the
    // header's viewport, the widget that receives the mouse in a scrolling view.
    const auto clic = [g](int columna) {
        const int x = g->horizontalHeader()->sectionViewportPosition(columna) + 5;
        QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    };
    // The first click on a column sorts upwards and the second downwards. Moving to another column
    // starts upwards again, as the click on column 0 shows.
    clic(1);
    QCOMPARE(nombres(g), (QStringList{u"ANA"_s, u"BETO"_s})); // 1999 before 2003
    clic(1);
    QCOMPARE(nombres(g), (QStringList{u"BETO"_s, u"ANA"_s}));
    clic(0);
    QCOMPARE(nombres(g), (QStringList{u"ANA"_s, u"BETO"_s}));
    clic(0);
    QCOMPARE(nombres(g), (QStringList{u"BETO"_s, u"ANA"_s}));
    g->Recargar();
    QCOMPARE(nombres(g), (QStringList{u"BETO"_s, u"ANA"_s})); // the sort outlives a reload

    // Names in Spanish order: the accented letter counts as its plain one.
    v.conexion().Ejecutar(
        u"INSERT INTO CONTACTO (ID, EMPRESA, NOMBRE, FECHA) VALUES (30, 1, 'ÁLVARO', NULL)"_s);
    g->Recargar();
    // The grid was sorted downwards by name, so this click turns it upwards. By character code Á
    // would come after Z; as a plain A, ÁLVARO goes before ANA because L precedes N.
    clic(0);
    QCOMPARE(nombres(g), (QStringList{u"ÁLVARO"_s, u"ANA"_s, u"BETO"_s}));
}

void TstVentanaDatos::grillaReposicionaTrasRecargar()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    GrillaConsulta* g = v.Grilla();
    // ID 1 is BETO, the second row, so landing on him cannot be the default choice of the first
    // row.
    g->Recargar(u"ID"_s, 1);
    QCOMPARE(g->Valor(u"NOMBRE"_s).toString(), u"BETO"_s);
    // No row has this key. The grid is left without a current row instead of on some other one,
    // and Valor gives an invalid value; Modificar relies on the -1 to do nothing.
    g->Recargar(u"ID"_s, 99);
    QCOMPARE(g->FilaActual(), -1);
    QVERIFY(!g->Valor(u"NOMBRE"_s).isValid());
    // Without a key to look for, the first row becomes current again.
    g->Recargar();
    QCOMPARE(g->FilaActual(), 0);
}

// The arrows move within the grid; Tab and Shift+Tab leave it for the next and previous control, as from any
// other control, so the row keys below it are reached by the keyboard.
void TstVentanaDatos::grillaSeDejaConTab()
{
    VentanaContactos v;
    QVERIFY(v.Abrir(u"1"_s));
    QVERIFY(MostrarActiva(&v));
    GrillaConsulta* g = v.Grilla();
    g->setFocus(Qt::TabFocusReason);
    QTest::keyClick(g, Qt::Key_Down);
    // The arrow went from row 0 to row 1 and the focus stayed in the grid.
    QCOMPARE(g->FilaActual(), 1);
    QCOMPARE(QApplication::focusWidget(), g);
    QTest::keyClick(g, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.BotonNuevo());
    QTest::keyClick(v.BotonNuevo(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), g);
    QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
    // Which control comes before the grid is of no importance here; it must exist, be another one,
    // and lead back to the grid with Tab.
    QWidget* anterior = QApplication::focusWidget();
    QVERIFY(anterior && anterior != g);
    QTest::keyClick(anterior, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), g);
    // Leaving and coming back by keyboard keeps the current row, so a key pressed in between acts
    // on the row the user chose.
    QCOMPARE(g->FilaActual(), 1);
}

// Needs the full QApplication, as the tests show widgets and depend on the focus.
QTEST_MAIN(TstVentanaDatos)
#include "tst_ventanadatos.moc"
