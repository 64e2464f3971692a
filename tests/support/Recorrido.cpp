/*
 * Drives the program's windows as steps of a test and reads tables back as text for comparison.
 * The steps that begin at the main window go through conInicio, which starts it, selects the
 * company and runs the given action while the window lives. Where a step opens a further window,
 * its script is registered with VentanasGuion before the click, and the count of pending scripts
 * is checked afterwards.
 */
#include "support/Recorrido.h"

#include "common/ventanas/GrillaConsulta.h"
#include "company/FRMDatosSociales.h"
#include "presentation/FRMPersonasTramitan.h"
#include "shell/inicio/FRMInicio.h"
#include "support/Conducir.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QAction>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QToolBar>

namespace Recorrido {

namespace {

// A main window started on the program's database with its list on the company.
void conInicio(qint64 empresa, const std::function<void(FRMInicio&)>& accion)
{
    FRMInicio inicio;
    // A failed check returns from this helper alone: accion is skipped, but the calling function
    // goes on.
    QVERIFY(inicio.Iniciar());
    if (empresa != 0) {
        bool hallada = false;
        // The loop ends with the matching row still current, which is the selection accion works
        // on. Codes are compared as text.
        for (int fila = 0; fila < inicio.CantidadEmpresas() && !hallada; ++fila) {
            inicio.EstablecerFilaActual(fila);
            hallada = inicio.EmpresaActual()->Codigo() == QString::number(empresa);
        }
        QVERIFY2(hallada, qPrintable(u"empresa %1 no está en la lista"_s.arg(empresa)));
    }
    accion(inicio);
}

} // namespace

void AbrirMenu(const QString& menu, qint64 empresa)
{
    conInicio(empresa, [&](FRMInicio& inicio) {
        QAction* item = inicio.AccionMenu(menu);
        // The null test comes first, so a wrong name fails with that name as its message instead
        // of being dereferenced.
        QVERIFY2(item && item->isEnabled(), qPrintable(menu));
        item->trigger();
    });
}

void AbrirBarra(const QString& clave, qint64 empresa)
{
    conInicio(empresa, [&](FRMInicio& inicio) {
        QAction* item = inicio.AccionBarra(clave);
        QVERIFY2(item && item->isEnabled(), qPrintable(clave));
        item->trigger();
    });
}

void EnVentanaEmpresa(qint64 empresa, const std::function<void(FRMDatosSociales&)>& accion)
{
    VentanasGuion ventanas;
    // Runs when the company window appears: the caller's action comes before the save, so what it
    // changed is there to be stored.
    ventanas.Esperar<FRMDatosSociales>([&](FRMDatosSociales& w) {
        accion(w);
        QTest::mouseClick(w.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(w.BotonSalir(), Qt::LeftButton);
    });
    conInicio(empresa, [](FRMInicio& inicio) { inicio.Boton(u"CMDModificar"_s)->click(); });
    // A script still pending means that the window never appeared, which would otherwise pass
    // unnoticed.
    QCOMPARE(ventanas.Pendientes(), 0);
}

void PulsarBarra(FRMDatosSociales& ventana, const QString& clave)
{
    auto* accion = ventana.findChild<QToolBar*>(u"Barra"_s)->findChild<QAction*>(clave);
    QVERIFY2(accion && accion->isEnabled(), qPrintable(clave));
    accion->trigger();
}

void ElegirPresentador(QAbstractButton* seleccionar, const QString& numeroDoc)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPersonasTramitan>([&](FRMPersonasTramitan& d) {
        // Without this check a missing document number would go on to confirm whichever row was
        // current.
        QVERIFY(d.DGRDPersonas->IrA(u"NUMERODOC"_s, numeroDoc));
        Pulsar(d.ABTNGuardar);
    });
    Pulsar(seleccionar);
    QCOMPARE(ventanas.Pendientes(), 0);
}

QMap<QString, QStringList> Filas(Conexion& conexion, qint64 empresa, const QList<TablaComparada>& tablas)
{
    QMap<QString, QStringList> resultado;
    for (const TablaComparada& t : tablas) {
        QSqlQuery q = conexion.Consulta(t.filas, {empresa});
        QStringList filas;
        while (q.next()) {
            QStringList valores;
            // Values are joined by position, so a row of 3 and ABC reads "3|ABC"; a NULL becomes
            // empty text and looks the same as an empty string.
            for (int i = 0; i < q.record().count(); ++i)
                valores << q.value(i).toString();
            filas << valores.join(u'|');
        }
        // A table without rows still gets its key, with an empty list; a table named twice keeps
        // the rows of the last query.
        resultado[t.tabla] = filas;
    }
    return resultado;
}

QMap<QString, QStringList> FilasDeReferencia(const QList<TablaComparada>& tablas)
{
    Fixture::BaseDePrueba referencia(Fixture::BaseDePrueba::Contenido::Empresas);
    // The result holds plain text, so it outlives the base, which goes when this function returns.
    return Filas(referencia.conexion(), Fixture::kJuridica, tablas);
}

} // namespace Recorrido
