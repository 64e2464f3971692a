// A walk over the whole program as installed: every item of the main window and every key of the
// company window's toolbar is enabled and opens its own window (or its own dialog) on the fixture's
// legal person, and each of these windows fits the smallest screen the program is made for, is read by Tab
// in the order it is laid out and keeps the keyboard's rules: Enter on a key presses it; a record dialog
// opens in its first box that takes typing and Enter from a box accepts it; Tab and Shift+Tab reach every
// key and leave every grid.

#include "balance/FRMBalance.h"
#include "balance/FRMNuevoEquipo.h"
#include "balance/FRMNuevoInmueble.h"
#include "balance/FRMValorNetoAmortEquipo.h"
#include "balance/FRMValorNetoAmortInmuebles.h"
#include "capacities/FRMNuevaCertificacion.h"
#include "capacities/FRMNuevoTitulo.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/documentos/Escritorio.h"
#include "common/registros/CLSLicitacion.h"
#include "common/ventanas/DialogoRegistro.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "company/BarraEmpresa.h"
#include "company/FRMInscrImpuestoAfip.h"
#include "company/FRMModifRegPubCom.h"
#include "company/FRMNuevoRepLegal.h"
#include "company/FRMOtrasInscripciones.h"
#include "people/FRMDatosEmpHolding.h"
#include "people/FRMGrupoEmp.h"
#include "people/FRMNuevaReferencia.h"
#include "people/FRMNuevoApoderado.h"
#include "people/FRMNuevoContador.h"
#include "people/FRMNuevoCorreo.h"
#include "people/FRMNuevoIntegrante.h"
#include "presentation/FRMDocumentacion.h"
#include "presentation/FRMPersonasTramitan.h"
#include "printing/FRMViewForm.h"
#include "printing/FRMVisualizaPres.h"
#include "reports/visor/VisorInforme.h"
#include "shell/inicio/Acciones.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/inicio/Instructivo.h"
#include "support/AlcanceTeclado.h"
#include "support/CabeEnPantalla.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/OrdenDeLectura.h"
#include "support/ReglasTeclado.h"
#include "support/VentanasGuion.h"
#include "tenders/FRMNuevaEmpUte.h"
#include "tenders/FRMNuevaEmpresa.h"
#include "tenders/FRMNuevaSelecEspec.h"
#include "tenders/FRMPresentaCertLicitar.h"
#include "tenders/FRMSelecEmpLic.h"
#include "works/FRMCertificaciones.h"
#include "works/FRMEmpUTE.h"
#include "works/FRMInfoNuevaObra.h"
#include "works/FRMNuevaAmpl.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMNuevoComitente.h"
#include "works/FRMObrasSinCert.h"
#include "works/FRMUte.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>
#include <array>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// Looks an entry up by the kind of control it belongs to. Both toolbar kinds share one lookup,
// since AccionBarra takes either key. A null result is normal for a push button, which has no
// action; entradasDelInicio then asks the window for the button itself.
QAction* accion(const FRMInicio& w, const Entrada& e)
{
    switch (e.origen) {
    case Origen::Menu:
        return w.AccionMenu(QString::fromUtf16(e.clave));
    case Origen::Boton:
        return nullptr;
    case Origen::BarraBoton:
    case Origen::BarraEntrada:
        return w.AccionBarra(QString::fromUtf16(e.clave));
    }
    return nullptr;
}

// Gives the word that begins a test row's name. The same key can stand in more than one place:
// oculta knows MNUCapacidades both as a menu item and as a toolbar button, and the words "menú"
// and "barra" tell such rows apart. The results are string literals, so the pointers stay valid.
const char* origen(Origen o)
{
    switch (o) {
    case Origen::Menu:
        return "menú";
    case Origen::Boton:
        return "botón";
    case Origen::BarraBoton:
        return "barra";
    case Origen::BarraEntrada:
        return "entrada";
    }
    // Reached only with a value outside the enumerators. The switch has no default on purpose of
    // the language rule: a compiler with that warning on can then point out an enumerator without
    // a case.
    return "";
}

// The items that the main window's design keeps hidden.
bool oculta(const Entrada& e)
{
    // A view on the entry's own UTF-16 text, compared with u"" literals without a conversion or a
    // copy.
    const QStringView clave(e.clave);
    switch (e.origen) {
    case Origen::Menu:
        // The origin counts as much as the key: MNUReimprimir is hidden as a toolbar entry but not
        // as a menu item, so the keys cannot be put together in one list.
        return clave == u"MNUEliminar" || clave == u"MNUImportar" || clave == u"MNUCapacidades";
    case Origen::BarraBoton:
        return clave == u"MNUCapacidades";
    case Origen::BarraEntrada:
        return clave == u"MNUReimprimir";
    case Origen::Boton:
        return false;
    }
    return false;
}

// The window each action opens; empty for the actions that only ask something first.
QString ventanaDe(Accion a)
{
    // The result is compared with the class name in the opened dialog's meta-object, so a renamed
    // window class must be changed here too. An empty result makes entradasDelInicio script no
    // window and expect that none was recorded.
    switch (a) {
    case Accion::Alta:
    case Accion::Modificacion:
        return u"FRMDatosSociales"_s;
    case Accion::Inmuebles:
        return u"FRMInmuebles"_s;
    case Accion::Equipos:
        return u"FRMEquiposEmp"_s;
    case Accion::Balances:
        return u"FRMBalancesExistentes"_s;
    case Accion::RepTecnicos:
        return u"FRMRepTecnicos"_s;
    case Accion::Obras:
        return u"FRMObrasEmp"_s;
    case Accion::ObrasTecnica:
        return u"FRMObrasTecnica"_s;
    case Accion::ObrasProduccion:
        return u"FRMObrasProduccion"_s;
    case Accion::ObrasEjecucion:
    case Accion::DeclaracionObrasLicitacion:
    case Accion::DeclaracionObrasSola:
        // Three actions lead to the same class. The test compares class names, so it does not tell
        // apart the modes in which this window is opened.
        return u"FRMObrasEjecucion"_s;
    case Accion::Capacidades:
        return u"FRMCapacidades"_s;
    case Accion::VerEquipoMinimo:
    case Accion::VerCondiciones:
    case Accion::VerDocumentacion:
        return u"FRMViewForm"_s;
    case Accion::InscripcionMenu:
    case Accion::InscripcionBarra:
    case Accion::ActualizacionOrdinariaMenu:
    case Accion::ActualizacionOrdinariaBarra:
    case Accion::ActualizacionExtraordinariaMenu:
        // The extraordinary update depends on where it is chosen: from the menu it opens
        // FRMPresentacion like the inscriptions and ordinary updates, from the toolbar it opens
        // FRMPresentacionExtr.
        return u"FRMPresentacion"_s;
    case Accion::ActualizacionExtraordinariaBarra:
        return u"FRMPresentacionExtr"_s;
    case Accion::Reimprimir:
        return u"FRMReimpPresentacion"_s;
    case Accion::CertificadoLicitar:
        return u"FRMNuevaLicitacion"_s;
    case Accion::Correcciones:
        return u"FRMCorrecciones"_s;
    case Accion::Notas:
        return u"FRMPresentaNota"_s;
    case Accion::CuentaBancaria:
        return u"FRMPresentaCuenta"_s;
    case Accion::AcercaDe:
        return u"FRMAcercaDe"_s;
    case Accion::Ninguna:
    case Accion::Borrar:
    case Accion::CargarCodigo:
    case Accion::Importar:
    case Accion::VerInstructivo:
    case Accion::Backup:
    case Accion::RestaurarCopia:
    case Accion::CopiarUltimo:
        // Not all of these ask something: Ninguna and VerInstructivo have no entry in preguntaDe
        // either, so for them the test expects neither a window nor a question.
        return {};
    }
    return {};
}

// What the actions without a window of their own ask first; the answer that changes nothing ends them.
QString preguntaDe(Accion a)
{
    // The words are the start of what DialogosGuion records for a dialog nobody scripted, after
    // "Inesperado: ". For Backup the first recorded failure must therefore begin with "Inesperado:
    // guardar archivo".
    switch (a) {
    case Accion::Borrar:
    case Accion::Importar:     // the diskette in drive A:
    case Accion::CopiarUltimo: // the fixture has no presentation file to copy
        return u"mensaje"_s;
    case Accion::CargarCodigo:
        return u"cuadro de entrada"_s;
    case Accion::RestaurarCopia:
        return u"abrir"_s;
    case Accion::Backup:
        return u"guardar archivo"_s;
    default:
        // An empty answer is a demand too: for these actions the test requires that no dialog at
        // all was recorded as a failure.
        return {};
    }
}

// The key that accepts a record dialog; nullptr for the other windows.
QAbstractButton* teclaAceptar(QDialog& d)
{
    // The common base covers most of the cases here in one cast; the two dialogs below are asked
    // for by their own class because their key is a member of their own. Callers also use a
    // non-null result as the sign that a window is a record dialog, so a new kind of record dialog
    // left out here would skip the Enter checks.
    if (auto* registro = dynamic_cast<DialogoRegistro*>(&d))
        return registro->BotonAceptar();
    if (auto* empresa = dynamic_cast<FRMNuevaEmpresa*>(&d))
        return empresa->ABTNGuardar;
    if (auto* titulo = dynamic_cast<FRMNuevoTitulo*>(&d))
        return titulo->ABTNGuardar;
    return nullptr;
}

// The keyboard's rules on a window just shown, which they leave closed: a record dialog's first box and
// Enter from it, then Enter on the key that closes the window.
QString faltasDeTeclado(QDialog& d)
{
    // Order matters: the record check needs the dialog as it opened, with its first focus
    // untouched, so it goes before the check that closes the window.
    QStringList faltas;
    if (QAbstractButton* aceptar = teclaAceptar(d))
        faltas << FaltasDeRegistro(d, aceptar);
    // Enter from a box may already have accepted and closed the dialog. A key can be pressed only
    // in a window that is still open, so the second check is left out then.
    if (d.isVisible())
        faltas << FaltaDeEnterEnTecla(d);
    // A check without faults adds an empty text. Two of them would join to a lone line break,
    // which the callers' comparison with an empty string would take for a fault; without them the
    // join is empty.
    faltas.removeAll(QString());
    return faltas.join(u'\n');
}

using Creador = std::function<std::unique_ptr<QDialog>()>;

// The works of a period without certifications, loaded as its caller does: here with none.
class ObrasSinCertCargada : public FRMObrasSinCert
{
public:
    // The call stands in the body because the lists and the connection it passes are members of
    // this class, which are built after the base window. As members and not locals, they also
    // outlast the constructor for as long as this part of the window lives.
    ObrasSinCertCargada() { CargarObras(obras_, ids_, ReglasCertificacion::Periodo{}, conexion_); }

private:
    QList<CLSTexto> obras_;
    QList<CLSTexto> ids_;
    Conexion conexion_;
};

// A data window opened on the fixture's legal person, as its caller opens it.
std::unique_ptr<QDialog> abierta(std::unique_ptr<VentanaDatos> ventana)
{
    // Takes the window over. If it refuses to open, the pointer destroys it on return and the
    // caller gets null, which ventanasInternas checks before it shows anything.
    if (!ventana->Abrir(QString::number(Fixture::kJuridica)))
        return nullptr;
    return ventana;
}

// The windows and record dialogs that open only from inside another window, each new and empty.
const QList<std::pair<const char*, Creador>>& internas()
{
    // Holds functions, not windows, so a caller can have as many fresh copies as it needs. The
    // list is built once and keeps its order, which lets a test row carry just an index. Run the
    // creators only while a BaseDePrueba exists: the ones that go through abierta open on the
    // fixture's company.
    static const QList<std::pair<const char*, Creador>> lista{
        {"FRMNuevoEquipo", [] { return std::make_unique<FRMNuevoEquipo>(); }},
        {"FRMNuevoInmueble", [] { return std::make_unique<FRMNuevoInmueble>(); }},
        {"FRMNuevaCertificacion", [] { return std::make_unique<FRMNuevaCertificacion>(); }},
        {"FRMNuevoTitulo", [] { return std::make_unique<FRMNuevoTitulo>(); }},
        {"FRMNuevoLugar", [] { return std::make_unique<FRMNuevoLugar>(); }},
        {"FRMInscrImpuestoAfip", [] { return std::make_unique<FRMInscrImpuestoAfip>(); }},
        {"FRMModifRegPubCom", [] { return std::make_unique<FRMModifRegPubCom>(); }},
        {"FRMNuevoRepLegal", [] { return std::make_unique<FRMNuevoRepLegal>(); }},
        {"FRMOtrasInscripciones", [] { return std::make_unique<FRMOtrasInscripciones>(); }},
        {"FRMDatosEmpHolding", [] { return std::make_unique<FRMDatosEmpHolding>(); }},
        {"FRMGrupoEmp", [] { return std::make_unique<FRMGrupoEmp>(); }},
        {"FRMNuevaReferencia", [] { return std::make_unique<FRMNuevaReferencia>(); }},
        {"FRMNuevoCorreo", [] { return std::make_unique<FRMNuevoCorreo>(); }},
        {"FRMNuevoContador", [] { return std::make_unique<FRMNuevoContador>(); }},
        {"FRMNuevoIntegrante", [] { return std::make_unique<FRMNuevoIntegrante>(); }},
        {"FRMNuevoApoderado", [] { return std::make_unique<FRMNuevoApoderado>(); }},
        {"FRMDocumentacion", [] { return std::make_unique<FRMDocumentacion>(); }},
        {"FRMVisualizaPres", [] { return std::make_unique<FRMVisualizaPres>(); }},
        {"FRMNuevaEmpUte", [] { return std::make_unique<FRMNuevaEmpUte>(); }},
        {"FRMNuevaEmpresa", [] { return std::make_unique<FRMNuevaEmpresa>(); }},
        {"FRMNuevaSelecEspec", [] { return std::make_unique<FRMNuevaSelecEspec>(); }},
        {"FRMSelecEmpLic", [] { return std::make_unique<FRMSelecEmpLic>(); }},
        {"FRMCertificaciones", [] { return std::make_unique<FRMCertificaciones>(); }},
        {"FRMEmpUTE", [] { return std::make_unique<FRMEmpUTE>(); }},
        {"FRMInfoNuevaObra", [] { return std::make_unique<FRMInfoNuevaObra>(); }},
        {"FRMNuevaAmpl", [] { return std::make_unique<FRMNuevaAmpl>(); }},
        {"FRMNuevaObra", [] { return std::make_unique<FRMNuevaObra>(); }},
        {"FRMNuevoComitente", [] { return std::make_unique<FRMNuevoComitente>(); }},
        {"FRMObrasSinCert", [] { return std::make_unique<ObrasSinCertCargada>(); }},
        {"FRMUte", [] { return std::make_unique<FRMUte>(); }},
        {"FRMBalance", [] { return abierta(std::make_unique<FRMBalance>()); }},
        {"FRMValorNetoAmortEquipo", [] { return abierta(std::make_unique<FRMValorNetoAmortEquipo>()); }},
        {"FRMValorNetoAmortInmuebles",
         [] { return abierta(std::make_unique<FRMValorNetoAmortInmuebles>()); }},
        {"FRMPersonasTramitan", [] { return abierta(std::make_unique<FRMPersonasTramitan>()); }},
        {"FRMPresentaCertLicitar", [] { return abierta(std::make_unique<FRMPresentaCertLicitar>()); }},
    };
    return lista;
}

// Opens a new copy of an internal record dialog for each try. The work editor, as its caller opens it: on
// the caller's connection, for a new work of the fixture's legal person.
AbrirRegistro abridor(int indice)
{
    // The names are C strings, so their text is compared; == would compare addresses. The choice
    // is made once, when the opener is asked for, and not again at each try.
    if (qstrcmp(internas().at(indice).first, "FRMNuevaObra") == 0) {
        return [](const PasoEnRegistro& paso) {
            // Declared before the editor so that it is destroyed after it: the editor works on
            // this connection.
            Conexion llamador;
            FRMNuevaObra editor;
            editor.CargarFecha(QDate(2020, 3, 1), Fixture::kJuridica);
            editor.EstablecerModo(0, false, 0);
            VentanasGuion ventanas;
            // Scripted before the editor is shown, because the step has to run while
            // MostrarFormulario is showing it. The date, the company and the mode are also set by
            // then.
            ventanas.Esperar<QDialog>(paso);
            editor.MostrarFormulario(llamador, false);
        };
    }
    // The index is copied into the function, which is called after abridor has returned and its
    // parameter is gone.
    return [indice](const PasoEnRegistro& paso) {
        const std::unique_ptr<QDialog> copia = internas().at(indice).second();
        // A failed QVERIFY leaves just this lambda, but it marks the test as failed and keeps the
        // step from typing into a window without the focus.
        QVERIFY(MostrarActiva(copia.get()));
        paso(*copia);
    };
}

} // namespace

// The walk itself. Each test builds its own database and windows, so rows do not depend on one
// another; the one thing they share is the list of opened addresses, which keeps growing through
// the run.
class TestRecorrido : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The opener is replaced by one that notes the address and answers true, so no outside
        // program starts during the walk. It captures this object, which is why cleanupTestCase
        // puts an empty one in its place at the end.
        Escritorio::EstablecerAbridor([this](const QUrl& url) {
            instructivos_ << url;
            return true;
        });
    }
    void cleanupTestCase() { Escritorio::EstablecerAbridor({}); }
    void inicioEnOrdenDeLectura();
    void entradasDelInicio_data();
    void entradasDelInicio();
    void clavesDeLaEmpresa();
    void ventanasInternas_data();
    void ventanasInternas();
    void clavesDeVistaPrevia_data();
    void clavesDeVistaPrevia();

private:
    QList<QUrl> instructivos_;
};

// The main window too, with its companies listed.
void TestRecorrido::inicioEnOrdenDeLectura()
{
    // The database comes before the window here and in the tests below: locals are destroyed in
    // reverse order, so it outlives the windows that use it.
    BaseDePrueba base;
    FRMInicio w;
    {
        // The inner block ends this script as soon as the start is over. Nothing is scripted in
        // it, so the main window has to start without asking, and a test can then set up its own
        // script for what follows.
        DialogosGuion sinMensajes;
        QVERIFY(w.Iniciar());
    }
    // Keyboard focus exists only in the active window, so the Tab checks need more than a visible
    // one.
    QVERIFY(MostrarActiva(&w));
    QCOMPARE(SaltosEnCadaPestana(w), QString());
    QCOMPARE(FaltasDeAlcance(w), QString());
}

void TestRecorrido::entradasDelInicio_data()
{
    QTest::addColumn<int>("indice");
    const auto entradas = EntradasInicio();
    for (int i = 0; i < int(entradas.size()); ++i) {
        const Entrada& e = entradas[i];
        // The row carries the index, not the entry, and the test looks the entry up again. The
        // name is formatted and copied within this statement, so the temporary strings behind
        // qPrintable live long enough.
        QTest::addRow("%s %s", origen(e.origen), qPrintable(QString::fromUtf16(e.clave))) << i;
    }
}

// Goes from the entry to its control, checks whether it shows and is enabled, scripts the expected
// window, triggers the control and then compares what was noted. The comparisons come after the
// trigger because a failed one inside the scripted step would leave only that step, not the test.
void TestRecorrido::entradasDelInicio()
{
    QFETCH(int, indice);
    const Entrada& e = EntradasInicio()[indice];
    const QString clave = QString::fromUtf16(e.clave);
    // A new company only on an installation without one.
    BaseDePrueba base(e.accion == Accion::Alta ? BaseDePrueba::Contenido::SoloDatosIniciales
                                               : BaseDePrueba::Contenido::Empresas);
    FRMInicio w;
    {
        DialogosGuion sinMensajes;
        QVERIFY(w.Iniciar());
    }
    if (e.accion != Accion::Alta) {
        // The other entries work on the current company, so the first row is chosen. For Alta
        // there is none to choose, as its database has only the initial data.
        w.EstablecerFilaActual(0);
        QVERIFY(w.EmpresaActual());
    }

    QAction* a = accion(w, e);
    QPushButton* b = e.origen == Origen::Boton ? w.Boton(clave) : nullptr;
    // One of the two is null by design, according to the origin. Both null means the window has no
    // control for an entry of the table.
    QVERIFY2(a || b, "sin ítem");
    // The items designed hidden stay hidden, and a hidden action is a disabled one.
    QCOMPARE(a ? a->isVisible() : b->isVisibleTo(&w), !oculta(e));
    // A hidden entry ends here and is never triggered, so what ventanaDe or preguntaDe says of it
    // is not tried; the menu's MNUImportar is one.
    if (oculta(e))
        return;
    QVERIFY(a ? a->isEnabled() : b->isEnabled());

    const QString ventana = ventanaDe(e.accion);
    QString abierta;
    QString faltas;
    QString saltos;
    QString teclado;
    QString alcance;
    bool registro = false;
    VentanasGuion ventanas;
    if (!ventana.isEmpty()) {
        // Runs inside the trigger below, while the dialog is on screen. The screen, order and
        // reach checks come first because faltasDeTeclado leaves the dialog closed.
        ventanas.Esperar<QDialog>([&](QDialog& d) {
            abierta = QString::fromUtf8(d.metaObject()->className());
            faltas = FaltasDePantalla(d);
            saltos = SaltosEnCadaPestana(d);
            alcance = FaltasDeAlcance(d);
            QVERIFY2(!d.windowTitle().isEmpty(), qPrintable(abierta));
            teclado = faltasDeTeclado(d);
            registro = teclaAceptar(d) != nullptr;
        });
    }
    DialogosGuion guion;
    // The handler does nothing, so an unexpected dialog does not end the test at once; it stays in
    // Fallas(), where the questions are compared further down.
    guion.EstablecerAlFallar([](const QString&) {});
    // Counted before the trigger because the list keeps the addresses of earlier rows: with 2
    // noted so far, one more opening must give 3.
    const int instructivos = int(instructivos_.size());
    if (a)
        a->trigger();
    else
        b->click();

    // Catches a wrong window and also a missing one: if none opened, the name is still empty. For
    // an action without a window both sides are empty and the comparison holds.
    QCOMPARE(abierta, ventana);
    QCOMPARE(faltas, QString());
    QCOMPARE(saltos, QString());
    QCOMPARE(teclado, QString());
    QCOMPARE(alcance, QString());
    if (e.accion == Accion::VerInstructivo)
        QCOMPARE(instructivos_.size(), instructivos + 1);
    const QString pregunta = preguntaDe(e.accion);
    if (pregunta.isEmpty()) {
        QCOMPARE(guion.Fallas(), QStringList());
    } else {
        QVERIFY2(!guion.Fallas().isEmpty(), "no preguntó nada");
        // Only the first failure is compared, since it belongs to the first thing the action
        // asked; what may follow from its answer is not judged.
        QVERIFY2(guion.Fallas().constFirst().startsWith(u"Inesperado: "_s + pregunta),
                 qPrintable(guion.Fallas().constFirst()));
    }
    // A record dialog, opened again for each try: Enter from a box refuses what a click refuses.
    if (registro) {
        // Each try triggers the entry anew with a script of its own, so nothing typed in one try
        // reaches the next. The key is passed as a function because every new dialog has its own.
        const auto abrir = [&](const PasoEnRegistro& paso) {
            VentanasGuion otra;
            otra.Esperar<QDialog>(paso);
            a ? a->trigger() : b->click();
        };
        QCOMPARE(FaltasDeEnterAlAceptar(abrir, teclaAceptar), QString());
    }
}

void TestRecorrido::clavesDeLaEmpresa()
{
    BaseDePrueba base;
    FRMInicio w;
    {
        DialogosGuion sinMensajes;
        QVERIFY(w.Iniciar());
    }
    w.EstablecerFilaActual(0);
    // In the order of the toolbar's keys, as the windows are compared by position.
    const QStringList esperadas{u"FRMIntegrantesSoc"_s, u"FRMApoderados"_s,  u"FRMContadoresEmpresa"_s,
                                u"FRMInscripciones"_s,  u"FRMReferencias"_s, u"FRMDatosBancarios"_s,
                                u"FRMCorreos"_s,        u"FRMHoldings"_s};
    // Checked first because one window is scripted for each expected name. A key added to the
    // toolbar without a name here would open a window that no step handles.
    QCOMPARE(BotonesBarraEmpresa().size(), esperadas.size());
    QStringList abiertas;
    QStringList faltas;
    VentanasGuion ventanas;
    // The outer step: it runs when the click on "CMDModificar" opens the company window, and the
    // steps for the eight inner windows run within it, as its keys are pressed.
    ventanas.Esperar<QDialog>([&](QDialog& empresa) {
        QCOMPARE(QString::fromUtf8(empresa.metaObject()->className()), u"FRMDatosSociales"_s);
        // Faults are gathered under the window's name and compared at the end, so one run reports
        // those of all the windows instead of stopping at the first.
        if (const QString f = FaltasDePantalla(empresa); !f.isEmpty())
            faltas << u"FRMDatosSociales: "_s + f;
        if (const QString s = SaltosEnCadaPestana(empresa); !s.isEmpty())
            faltas << u"FRMDatosSociales: "_s + s;
        if (const QString a = FaltasDeAlcance(empresa); !a.isEmpty())
            faltas << u"FRMDatosSociales: "_s + a;
        // A QAction has no focus of its own; the toolbar gives the button that stands for it, and
        // that is what the keyboard reaches.
        auto* barra = empresa.findChild<QToolBar*>(u"Barra"_s);
        QVERIFY(barra);
        for (const BotonBarraEmpresa& boton : BotonesBarraEmpresa()) {
            auto* clave = empresa.findChild<QAction*>(boton.clave);
            QVERIFY2(clave && clave->isEnabled() && clave->isVisible(), qPrintable(boton.clave));
            // The keyboard reaches every key, and Enter presses it.
            QWidget* tecla = barra->widgetForAction(clave);
            // Tests the Tab bit of the policy: StrongFocus (11) contains TabFocus (1) and passes,
            // while ClickFocus (2) and NoFocus (0) give zero.
            QVERIFY2(tecla->focusPolicy() & Qt::TabFocus, qPrintable(boton.clave));
            tecla->setFocus(Qt::TabFocusReason);
            // Opens the key's window, whose scripted step checks and closes it before the next key
            // gets its turn.
            QTest::keyClick(tecla, Qt::Key_Return);
        }
        // Last in the step, because it closes the company window that the loop above still needs.
        if (const QString t = faltasDeTeclado(empresa); !t.isEmpty())
            faltas << u"FRMDatosSociales: "_s + t;
    });
    for (int i = 0; i < esperadas.size(); ++i) {
        // Queued after the company window's step, since the windows appear in that order. The
        // class name is added first so that constLast() names the right window in its faults.
        ventanas.Esperar<QDialog>([&](QDialog& d) {
            abiertas << QString::fromUtf8(d.metaObject()->className());
            if (const QString f = FaltasDePantalla(d); !f.isEmpty())
                faltas << abiertas.constLast() + u": "_s + f;
            if (const QString s = SaltosEnCadaPestana(d); !s.isEmpty())
                faltas << abiertas.constLast() + u": "_s + s;
            if (const QString a = FaltasDeAlcance(d); !a.isEmpty())
                faltas << abiertas.constLast() + u": "_s + a;
            if (const QString t = faltasDeTeclado(d); !t.isEmpty())
                faltas << abiertas.constLast() + u": "_s + t;
        });
    }
    DialogosGuion guion;
    guion.EstablecerAlFallar([](const QString&) {});
    w.Boton(u"CMDModificar"_s)->click();
    // Compares order as well as names, so two keys that open each other's window fail here.
    QCOMPARE(abiertas, esperadas);
    QCOMPARE(faltas.join(u'\n'), QString());
    QCOMPARE(guion.Fallas(), QStringList());
}

void TestRecorrido::ventanasInternas_data()
{
    QTest::addColumn<int>("indice");
    // Here the row is named after the window alone, which the list holds as a literal.
    for (int i = 0; i < int(internas().size()); ++i)
        QTest::newRow(internas().at(i).first) << i;
}

// Tab reads the windows and dialogs that open from inside others as they are laid out, too, and they keep
// the keyboard's rules.
void TestRecorrido::ventanasInternas()
{
    QFETCH(int, indice);
    BaseDePrueba base;
    DialogosGuion guion;
    // Dialogs are let pass in this test: trying to accept an empty record may well bring a
    // message, and Fallas() is not compared here.
    guion.EstablecerAlFallar([](const QString&) {});
    const std::unique_ptr<QDialog> ventana = internas().at(indice).second();
    QVERIFY(ventana);
    QVERIFY(MostrarActiva(ventana.get()));
    QCOMPARE(SaltosEnCadaPestana(*ventana), QString());
    QCOMPARE(FaltasDeAlcance(*ventana), QString());
    // The Tab checks may have moved the focus in this copy, so the rule about the first box is
    // judged on a fresh one. Hiding this one leaves the active place to it.
    ventana->hide();
    // The keys on a new one, as it opens.
    const std::unique_ptr<QDialog> nueva = internas().at(indice).second();
    QVERIFY(MostrarActiva(nueva.get()));
    QCOMPARE(faltasDeTeclado(*nueva), QString());
    // Enter from each box refuses what a click on the accepting key refuses, on new ones.
    if (teclaAceptar(*nueva))
        QCOMPARE(FaltasDeEnterAlAceptar(abridor(indice), teclaAceptar), QString());
}

void TestRecorrido::clavesDeVistaPrevia_data()
{
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("diseno");
    QTest::addColumn<QString>("titulo");
    // Captions that several designs share, such as a form and its "Reimp" counterpart, are written
    // once.
    const QString sociales = u"Datos Sociales y Fiscales de la Empresa..."_s;
    const QString patrimonial = u"Estado de Situación Patrimonial..."_s;
    const QString resultados = u"Estado de Resultados..."_s;
    const QString equipos = u"Equipos de la Empresa..."_s;
    const QString fueraDeBalance = u"Equipos de la Empresa fuera de Balance..."_s;
    const QString inmuebles = u"Bienes Raíces de la Empresa..."_s;
    const QString tecnica = u"Datos para determinar la Capacidad Técnica..."_s;
    const QString produccion = u"Antecedente de Producción..."_s;
    const QString ejecucion = u"Declaración Jurada de Obras en Ejecución..."_s;
    const QString certificado = u"Pedido de Certificado para licitar..."_s;
    // A key alone does not name a design: "2" gives CRForm2ASoc for type S and CRForm2AUnip for
    // type U. This is why the row names carry both, as in "2 S" and "2 U".
    const QList<std::array<QString, 4>> filas{
        {u"1"_s, u"S"_s, u"CRForm1"_s, u"Solicitud..."_s},
        {u"2"_s, u"S"_s, u"CRForm2ASoc"_s, sociales},
        {u"2"_s, u"U"_s, u"CRForm2AUnip"_s, sociales},
        {u"2B"_s, u"S"_s, u"CRForm2BSoc"_s, sociales},
        {u"2B"_s, u"U"_s, u"CRForm2BUnip"_s, sociales},
        {u"3"_s, u"S"_s, u"CRForm3"_s, u"Referencias de la Empresa..."_s},
        {u"4A"_s, u"S"_s, u"CRForm4A"_s, patrimonial},
        {u"4AReimp"_s, u"S"_s, u"CRForm4AReimp"_s, patrimonial},
        {u"4B"_s, u"S"_s, u"CRForm4B"_s, resultados},
        {u"4BReimp"_s, u"S"_s, u"CRForm4BReimp"_s, resultados},
        {u"5"_s, u"S"_s, u"CRForm5"_s, equipos},
        {u"5Reimp"_s, u"S"_s, u"CRForm5Reimp"_s, equipos},
        {u"EquipoNoBalance"_s, u"S"_s, u"EquipoNoBalance"_s, fueraDeBalance},
        {u"EquipoNoBalanceReimp"_s, u"S"_s, u"EquipoNoBalanceReimp"_s, fueraDeBalance},
        {u"6"_s, u"S"_s, u"CRForm6"_s, inmuebles},
        {u"6Reimp"_s, u"S"_s, u"CRForm6Reimp"_s, inmuebles},
        {u"7"_s, u"S"_s, u"CRForm7"_s, tecnica},
        {u"7Reimp"_s, u"S"_s, u"CRForm7Reimp"_s, tecnica},
        {u"8A"_s, u"S"_s, u"CRForm8A"_s, produccion},
        {u"8AReimp"_s, u"S"_s, u"CRForm8AReimp"_s, produccion},
        {u"9"_s, u"S"_s, u"CRForm9"_s, ejecucion},
        {u"9Reimp"_s, u"S"_s, u"CRForm9Reimp"_s, ejecucion},
        {u"10"_s, u"S"_s, u"CRForm10"_s, certificado},
        {u"10Ute"_s, u"S"_s, u"CRForm10Ute"_s, certificado},
        {u"10UteVLD"_s, u"S"_s, u"CRForm10UteVLD"_s, certificado},
        {u"11"_s, u"S"_s, u"CRForm11"_s, u"Comunicación de Cuenta Bancaria..."_s},
        {u"12"_s, u"S"_s, u"CRActaAcuerdoRepTec"_s, u"Acta Acuerdo con el Representante Técnico..."_s},
        {u"DecJuradaInteg"_s, u"S"_s, u"CRDecJuradaInteg"_s,
         u"Declaración Jurada de los Integrantes de la Sociedad..."_s},
        {u"DecJuradaInteg"_s, u"U"_s, u"CRDecJuradaDueño"_s,
         u"Declaración Jurada del Dueño de la Empresa..."_s},
        {u"DecJuradaRepTecInd"_s, u"S"_s, u"CRDecJuradaRepTecInd"_s,
         u"Declaración Jurada del Representante Técnico de la Empresa..."_s},
        {u"EquipoFaltante"_s, u"S"_s, u"CREquipoEspec"_s,
         u"Equipo Faltante para la Inscripción en la Especialidad..."_s},
        {u"EquipoMinimo"_s, u"S"_s, u"CREquipoMin"_s, u"Equipo Mínimo por Especialidad..."_s},
        {u"Holdings"_s, u"S"_s, u"CRFormHoldings"_s, u"Participación en Grupos de Empresas..."_s},
        {u"Documentacion"_s, u"S"_s, u"CRDocAPresentar"_s, u"Documentación a presentar..."_s},
        {u"Condiciones"_s, u"S"_s, u"CRCondicionesGrales"_s, u"Condiciones Generales..."_s},
        {u"Calificacion"_s, u"S"_s, u"CRCalificacionObra"_s, u"Calificación de la empresa..."_s},
    };
    for (const auto& [clave, tipo, diseno, titulo] : filas)
        QTest::addRow("%s %s", qPrintable(clave), qPrintable(tipo)) << clave << tipo << diseno << titulo;
}

// Each key of the preview opens its own design with its caption and shows at least one page of the
// fixture's legal person (or of its sole owner for the natural-person designs), with no message.
void TestRecorrido::clavesDeVistaPrevia()
{
    QFETCH(QString, clave);
    QFETCH(QString, tipo);
    QFETCH(QString, diseno);
    QFETCH(QString, titulo);
    BaseDePrueba base;
    DialogosGuion guion;
    guion.EstablecerAlFallar([](const QString&) {});
    // This one flag chooses the company, the person and the work together, so that all three
    // belong to the same fixture company.
    const bool sociedad = tipo == u"S"_s;
    // The tender is filled in for every row, also for designs that are not about tenders, so the
    // test needs no case by key.
    CLSLicitacion licitacion;
    licitacion.NroLic = Fixture::kLicitacionJuridicaNumero;
    licitacion.AnioLic = Fixture::kLicitacionAnio;
    licitacion.Comitente = u"1"_s;
    licitacion.TipoLic = u"P"_s;
    licitacion.TipoPres = u"U"_s;
    FRMViewForm ventana;
    ventana.CargarDatos(QString::number(sociedad ? Fixture::kJuridica : Fixture::kFisica));
    ventana.CargarFecha(u"15/03/2026"_s);
    ventana.EstablecerTipoEmpresa(tipo);
    const Fixture::Documento& persona = sociedad ? Fixture::kIngenieroJuridica : Fixture::kDueno;
    ventana.cargarDatosPersona(persona.tipo, persona.numero);
    ventana.CargarIdentificadorObra(sociedad ? Fixture::kObraTerminadaJuridica
                                             : Fixture::kObraTerminadaFisica);
    ventana.CargarLicitacion(licitacion);
    // Comes after all the data has been loaded; the design, the caption and the pages are read
    // right after it, without showing the window.
    ventana.EstablecerFormulario(clave);
    // Must precede the next line, which goes through this pointer.
    QVERIFY(ventana.diseno());
    QCOMPARE(ventana.diseno()->Nombre(), diseno);
    QCOMPARE(ventana.windowTitle(), titulo);
    QVERIFY(!ventana.visor()->documento()->paginas.isEmpty());
    QCOMPARE(guion.Fallas(), QStringList());
}

// Runs the private slots in the order they are declared, initTestCase first and cleanupTestCase
// last, with the rows of the matching _data slot where there is one. The .moc file is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestRecorrido)
#include "tst_todaslasentradas.moc"
