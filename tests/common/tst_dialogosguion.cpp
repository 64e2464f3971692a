#include "common/base/Modal.h"
#include "support/DialogosGuion.h"
#include "support/VentanasGuion.h"

#include <QDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Icono = Dialogos::Icono;
using Botones = Dialogos::Botones;
using Respuesta = Dialogos::Respuesta;

Q_DECLARE_METATYPE(Dialogos::Mensaje)

class TstDialogosGuion : public QObject
{
    Q_OBJECT

private slots:
    void respondeLoQueDiceElGuion();
    void fallaAnteUnMensajeDistinto_data();
    void fallaAnteUnMensajeDistinto();
    void fallaAnteLoInesperado();
    void fallaConPasosSinUsar();
    void entradasArchivosEImpresora();
    void instalaYRestaura();
    void sinGuionNadaSeAbre();
};

namespace {

const Dialogos::Mensaje kPregunta{u"¿Confirma la eliminación del dato seleccionado?"_s, u"Advertencia!"_s,
                                  Icono::Ninguno, Botones::SiNo};

} // namespace

void TstDialogosGuion::respondeLoQueDiceElGuion()
{
    DialogosGuion guion;
    guion.Mensaje(kPregunta, Respuesta::No).Mensaje({u"Listo."_s, Dialogos::TituloAplicacion()});
    // Preguntar takes no buttons, so the match with the queued step also shows that it asks with
    // Yes and No.
    QVERIFY(!dialogos().Preguntar(kPregunta.texto, kPregunta.titulo, Icono::Ninguno));
    QCOMPARE(dialogos().Informar(u"Listo."_s, Dialogos::TituloAplicacion(), Icono::Ninguno),
             Respuesta::Aceptar);
    QCOMPARE(guion.Textos(), (QStringList{kPregunta.texto, u"Listo."_s}));
    QCOMPARE(guion.Mostrados().at(1).titulo, u"VORANE"_s);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(guion.Fallas().isEmpty());
}

void TstDialogosGuion::fallaAnteUnMensajeDistinto_data()
{
    QTest::addColumn<Dialogos::Mensaje>("mostrado");
    QTest::addColumn<int>("respuesta");
    auto m = kPregunta;
    // Naming Si as the default equals leaving it out, as kPregunta does. This is the one row that
    // matches and so receives the scripted Si.
    QTest::newRow("igual, respuesta por defecto explícita")
        << Dialogos::Mensaje{m.texto, m.titulo, m.icono, m.botones, Respuesta::Si} << int(Respuesta::Si);
    // Each further row changes a single field and m is reset in between, so a failing row names
    // the field whose comparison broke.
    m.texto += u' ';
    QTest::newRow("texto") << m << int(Respuesta::No);
    m = kPregunta;
    m.titulo = QString();
    QTest::newRow("título vacío en vez de uno propio") << m << int(Respuesta::No);
    m = kPregunta;
    m.icono = Icono::Pregunta;
    QTest::newRow("icono") << m << int(Respuesta::No);
    m = kPregunta;
    m.botones = Botones::AceptarCancelar;
    // The fallback comes from the buttons actually shown: with accept and cancel it is Cancelar,
    // although the script's message offers yes and no.
    QTest::newRow("botones") << m << int(Respuesta::Cancelar);
    m = kPregunta;
    m.predeterminada = Respuesta::No;
    QTest::newRow("botón predeterminado") << m << int(Respuesta::No);
}

void TstDialogosGuion::fallaAnteUnMensajeDistinto()
{
    QFETCH(Dialogos::Mensaje, mostrado);
    QFETCH(int, respuesta);
    // The list is declared before the script because the handler captures it by reference and may
    // still be called from the script's destructor.
    QStringList fallas;
    DialogosGuion guion;
    // Failures are collected here; otherwise the mismatches provoked on purpose would fail this
    // test.
    guion.EstablecerAlFallar([&](const QString& f) { fallas << f; });
    guion.Mensaje(kPregunta, Respuesta::Si);
    // A mismatch is answered with the button that changes nothing.
    QCOMPARE(int(dialogos().Mostrar(mostrado)), respuesta);
    QCOMPARE(fallas.size(), respuesta == int(Respuesta::Si) ? 0 : 1);
}

void TstDialogosGuion::fallaAnteLoInesperado()
{
    QStringList fallas;
    DialogosGuion guion;
    guion.EstablecerAlFallar([&](const QString& f) { fallas << f; });
    QCOMPARE(dialogos().Mostrar({u"Sorpresa"_s, QString(), Icono::Informacion, Botones::AceptarCancelar}),
             Respuesta::Cancelar);
    // The mismatch on the next line leaves this step in place: the later Entrada still receives
    // 01/01/2024. Only the message is answered with a fallback, its sole button.
    guion.Ingreso(u"Fecha:"_s, u"Fecha de presentación..."_s, u"01/01/2024"_s);
    QCOMPARE(dialogos().Mostrar({u"Otro"_s, QString()}), Respuesta::Aceptar); // the script wants an input
    guion.Mensaje({u"Sí o no"_s, QString(), Icono::Ninguno, Botones::SiNo}, Respuesta::Aceptar);
    QCOMPARE(dialogos().Entrada(u"Fecha:"_s, u"Fecha de presentación..."_s),
             std::optional<QString>(u"01/01/2024"_s));
    dialogos().Mostrar(
        {u"Sí o no"_s, QString(), Icono::Ninguno, Botones::SiNo}); // answered with a missing button
    // One failure each for the message with no step, the message shown while an input was due, and
    // the scripted Aceptar that a yes/no box does not have.
    QCOMPARE(fallas.size(), 3);
    QVERIFY(fallas.at(0).contains(u"Sorpresa"_s));
}

void TstDialogosGuion::fallaConPasosSinUsar()
{
    QStringList fallas;
    {
        DialogosGuion guion;
        guion.EstablecerAlFallar([&](const QString& f) { fallas << f; });
        guion.Mensaje(kPregunta).Impresora(true);
    }
    // The report comes from the script's destructor, so the list can only be checked after the
    // inner block has ended.
    QCOMPARE(fallas, QStringList{u"Pasos del guion sin usar: 2"_s});
}

void TstDialogosGuion::entradasArchivosEImpresora()
{
    QTemporaryDir dir;
    DialogosGuion guion;
    // std::nullopt plays a user who cancels. Steps are used up in the order queued, so the calls
    // below must follow the same order.
    guion.Ingreso(u"Código:"_s, u"Código QERN"_s, std::nullopt)
        .Guardar(dir.filePath(u"copia.db"_s))
        .Abrir(std::nullopt)
        .Impresora(true, dir.filePath(u"salida.pdf"_s))
        .Impresora(false);
    QVERIFY(!dialogos().Entrada(u"Código:"_s, u"Código QERN"_s));
    QCOMPARE(
        dialogos().GuardarArchivo({u"Guardar copia"_s, dir.path(), u"copia.db"_s, u"Base de datos (*.db)"_s}),
        std::optional<QString>(dir.filePath(u"copia.db"_s)));
    QVERIFY(!dialogos().AbrirArchivo({u"Restaurar"_s, dir.path(), QString(), u"Base de datos (*.db)"_s}));
    QCOMPARE(guion.Archivos().at(0).filtro, u"Base de datos (*.db)"_s);
    QPrinter impresora;
    QVERIFY(dialogos().ElegirImpresora(impresora));
    // The scripted path is written into the printer object itself, so code that prints afterwards
    // goes to that file without a real dialog.
    QCOMPARE(impresora.outputFileName(), dir.filePath(u"salida.pdf"_s));
    QVERIFY(!dialogos().ElegirImpresora(impresora));
    QCOMPARE(guion.Pendientes(), 0);
}

// Scripts nest: each one installs itself on construction and puts back the previous one on
// destruction. That relies on destroying them in reverse order, as block scopes do.
void TstDialogosGuion::instalaYRestaura()
{
    Dialogos* antes = &dialogos();
    {
        DialogosGuion exterior;
        QCOMPARE(&dialogos(), static_cast<Dialogos*>(&exterior));
        {
            DialogosGuion interior;
            QCOMPARE(&dialogos(), static_cast<Dialogos*>(&interior));
        }
        QCOMPARE(&dialogos(), static_cast<Dialogos*>(&exterior));
    }
    QCOMPARE(&dialogos(), antes);
}

void TstDialogosGuion::sinGuionNadaSeAbre()
{
    // Outside any script a message fails the test instead of waiting for a click that never comes.
    QEXPECT_FAIL("", "a message outside a script fails the test", Continue);
    // The expected failure is raised inside this call. A check placed between it and QEXPECT_FAIL
    // would use up the expectation, and the failure here would then count.
    const Respuesta r = dialogos().Mostrar({u"Sin guion"_s, QString(), Icono::Ninguno, Botones::SiNo});
    QCOMPARE(r, Respuesta::No);
    QDialog ventana;
    QEXPECT_FAIL("", "a modal window outside a script fails the test", Continue);
    // The window is rejected without being shown, so a forgotten script cannot leave a run
    // hanging.
    QCOMPARE(EjecutarModal(ventana), int(QDialog::Rejected));
    QVERIFY(!ventana.isVisible());
}

QTEST_MAIN(TstDialogosGuion)
#include "tst_dialogosguion.moc"
