// The main window reloads its list of companies after each window that may have changed them; the company
// the user chose stays the one selected, so that the next command is not made for another company. The
// sole owner, second in the list, is chosen; each way back to the main window is driven through the real
// windows.
#include "common/base/Conexion.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "company/FRMDatosSociales.h"
#include "shell/inicio/FRMInicio.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/DiscoDePrueba.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"
#include "tenders/CajaPorcentajeUte.h"
#include "tenders/FRMDatosLicitacion.h"
#include "tenders/FRMNuevaEmpresa.h"
#include "tenders/FRMNuevaLicitacion.h"
#include "tenders/FRMSelecEmpLic.h"
#include "tenders/MarcoEmpresasLic.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// The first two paths use buttons of the main window. The other three start from the same menu
// action, differ only in how the tender window is left, and share the default branch of the switch
// in the test.
enum class Camino
{
    Modificacion,
    CodigoQern,
    LicitacionSalir,
    LicitacionRegistro,
    LicitacionGuardadoFallido
};

// A pick in a list box, as the mouse or the keys make it.
void elegir(QComboBox* lista, const QString& texto)
{
    // findText gives -1 for a text that is not in the list. Setting that index would clear the
    // selection, so the check comes first and reports the text sought.
    const int i = lista->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    lista->setCurrentIndex(i);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so slots
    // connected to it need this explicit emit.
    emit lista->activated(i);
}

// A new tender of the company, named in the picker of "Certificado para Licitar".
void nombrarLicitacion(FRMNuevaLicitacion& d)
{
    elegir(d.CBComitentes, u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s);
    Escribir(d.TXTNroLic, u"16"_s);
    Escribir(d.TXTAnioLic, QString::number(Fixture::kLicitacionAnio));
    elegir(d.CBTipoObra, u"Pública"_s);
    DialogosGuion guion;
    // The answer is scripted before the press, since the press is what brings up the confirmation.
    guion.Mensaje({u"Se realizará la carga de la nueva licitación. ¿Continúa?"_s, u"Confirmación!"_s,
                   Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar},
                  Dialogos::Respuesta::Aceptar);
    Pulsar(d.BotonAceptar());
}

// "En UTE" with the company's share.
void enUte(DialogosGuion& guion, FRMDatosLicitacion& v)
{
    // Uses the caller's script, so the final check of pending dialogs in the test also covers this
    // question.
    guion.Ingreso(u"Porcentaje en que participa: "_s + Fixture::kRazonSocialFisica, u"Porcentaje:"_s,
                  u"60"_s);
    Pulsar(v.Empresas->OpUte);
}

} // namespace

class TstEmpresaElegida : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the test by its _data suffix and runs the test once per row.
    void recargaConservaLaEmpresa_data();
    void recargaConservaLaEmpresa();
};

void TstEmpresaElegida::recargaConservaLaEmpresa_data()
{
    QTest::addColumn<Camino>("camino");
    QTest::newRow("Modificación guardada") << Camino::Modificacion;
    QTest::newRow("Cargar Código QERN") << Camino::CodigoQern;
    QTest::newRow("licitación cerrada con Salir") << Camino::LicitacionSalir;
    QTest::newRow("licitación con Registro de una empresa") << Camino::LicitacionRegistro;
    QTest::newRow("licitación cerrada por un guardado fallido") << Camino::LicitacionGuardadoFallido;
}

void TstEmpresaElegida::recargaConservaLaEmpresa()
{
    QFETCH(Camino, camino);
    DiscoDePrueba disco;
    BaseDePrueba base;
    DialogosGuion guion;
    VentanasGuion ventanas;
    // Declared last so that it is destroyed first, while the database, the disk and both scripts
    // still exist.
    FRMInicio inicio;
    QVERIFY(inicio.Iniciar());
    QCOMPARE(inicio.CantidadEmpresas(), 2);
    // Rows count from 0, so 1 is the second company. A reload that fell back to the first row
    // would then show in the last comparison.
    inicio.EstablecerFilaActual(1);
    QCOMPARE(inicio.EmpresaActual()->codigo, qint64(Fixture::kFisica));

    const bool licitacion = camino != Camino::Modificacion && camino != Camino::CodigoQern;
    if (camino == Camino::Modificacion)
        ventanas.Esperar<FRMDatosSociales>([](FRMDatosSociales& w) {
            Pulsar(w.BotonGuardar());
            Pulsar(w.BotonSalir());
        });
    if (camino == Camino::CodigoQern)
        guion.Ingreso(u"Código:"_s, u"Código QERN..."_s, u"9977"_s);
    // These handlers are only registered here and run once the menu action is triggered further
    // down. Capturing locals by reference works because that happens before the test returns.
    if (licitacion)
        ventanas.Esperar<FRMNuevaLicitacion>(nombrarLicitacion)
            .Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
                if (camino == Camino::LicitacionRegistro) {
                    enUte(guion, v);
                    Pulsar(v.Empresas->CMDNuevaEmp);
                } else if (camino == Camino::LicitacionGuardadoFallido) {
                    enUte(guion, v);
                    // Scripted after the share question, in the order in which the two dialogs
                    // appear.
                    guion.Mensaje(
                        {u"No se pudo cargar los datos de la licitación. Verifíquelos.\nEl disco donde "
                         u"está la base de datos está lleno. Libere espacio en ese disco e intente "
                         u"nuevamente.\nLos cambios hechos desde la última vez que se guardó se han "
                         u"descartado. La ventana se cerrará."_s,
                         Dialogos::TituloAplicacion()});
                    // The disk is full only around the save, so creating the tender before it and
                    // reloading the companies after it have room to work.
                    disco.Llenar();
                    Pulsar(v.BotonGuardar());
                    disco.Liberar();
                    // The failed save closes the window by itself, hence the return that skips the
                    // press of Salir.
                    QVERIFY(!v.Abierta());
                    return;
                }
                Pulsar(v.BotonSalir());
            });
    if (camino == Camino::LicitacionRegistro)
        ventanas.Esperar<FRMSelecEmpLic>([](FRMSelecEmpLic& d) { Pulsar(d.CMDNuevaEmpresa); })
            .Esperar<FRMNuevaEmpresa>([](FRMNuevaEmpresa& d) {
                d.TXTRazonSocial->setText(u"CONSTRUCCIONES DEL OESTE S.A."_s);
                Pulsar(d.OPJuridica);
                // With the 60 entered for the chosen company, 40 brings the shares to 100.
                d.TXTPorcentaje->setText(u"40"_s);
                Pulsar(d.ABTNGuardar);
                Pulsar(d.BTNSalir);
            });

    switch (camino) {
    case Camino::Modificacion:
        inicio.Boton(u"CMDModificar"_s)->click();
        break;
    case Camino::CodigoQern:
        inicio.Boton(u"CMDCargarCodigo"_s)->click();
        break;
    default:
        inicio.AccionMenu(u"MNUCertLicitar"_s)->trigger();
    }
    // Nothing left pending proves that the scripted windows and dialogs really appeared. Without
    // this, a command that opened nothing would leave the selection untouched and pass.
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    if (camino == Camino::LicitacionRegistro)
        QCOMPARE(base.Contar(u"EMPRESAIND"_s, u"RAZONSOCIAL = 'CONSTRUCCIONES DEL OESTE S.A.'"_s, {}), 1);
    // Still 2 on the Registro path too: the company added there is stored in EMPRESAIND and does
    // not join this list.
    QCOMPARE(inicio.CantidadEmpresas(), 2);
    QCOMPARE(inicio.EmpresaActual()->codigo, qint64(Fixture::kFisica));
}

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp.
QTEST_MAIN(TstEmpresaElegida)
#include "tst_empresaelegida.moc"
