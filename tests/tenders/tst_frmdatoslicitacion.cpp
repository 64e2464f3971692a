#include "capacities/FRMObrasEjecucion.h"
#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Decimal.h"
#include "common/base/Formato.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "reports/designs/Catalogo.h"
#include "support/AlcanceTeclado.h"
#include "support/BaseOcupada.h"
#include "support/CabeEnPantalla.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/DiscoDePrueba.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"
#include "tenders/FRMDatosLicitacion.h"
#include "tenders/FRMNuevaSelecEspec.h"
#include "tenders/MarcoEmpresasLic.h"
#include "tenders/MarcoEspecialidadesLic.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

CLSLicitacion licitacion(int numero, int comitente, const QString& tipo)
{
    CLSLicitacion l;
    l.AnioLic = Fixture::kLicitacionAnio;
    l.NroLic = numero;
    l.Comitente = QString::number(comitente);
    l.TipoLic = tipo;
    return l;
}

// The tender's key row alone, as the tender picker leaves it.
void licitacionNueva(BaseDePrueba& base, int numero, int comitente, const QString& tipo)
{
    base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                        {u"NUMERO"_s, numero},
                                        {u"COMITENTE"_s, comitente},
                                        {u"TIPOLIC"_s, tipo}});
    base.Confirmar();
}

// Shows the window on a tender of the legal or the natural person; returns when it closes.
void abrir(int empresa, int numero, int comitente, const QString& tipo)
{
    FRMDatosLicitacion v;
    CLSLicitacion l = licitacion(numero, comitente, tipo);
    v.MostrarFormulario(QString::number(empresa),
                        empresa == Fixture::kFisica ? Fixture::kRazonSocialFisica
                                                    : Fixture::kRazonSocialJuridica,
                        QString(), l);
}

// The tender's bidding companies, "company|share" in order.
QString socios(BaseDePrueba& base, int numero)
{
    return base
        .Valor(u"SELECT GROUP_CONCAT(F, ';') FROM (SELECT EMPRESA || '|' || PORCENTAJE AS F "
               "FROM EMPLICITACION WHERE NUMERO = ? ORDER BY EMPRESA)"_s,
               {numero})
        .toString();
}

// The tender's stored "budget|term", then each speciality's "id|technical|free".
QString especialidades(BaseDePrueba& base, int numero)
{
    return base
        .Valor(u"SELECT (SELECT MONTOPRES || '|' || PLAZO FROM OBRALICITACION WHERE NUMERO = ?) || ';' || "
               "(SELECT GROUP_CONCAT(F, ';') FROM (SELECT ESPECIALIDAD || '|' || CAPTECNICA || '|' || "
               "CAPLIBRE AS F FROM ESPECOBRALIC WHERE NROLIC = ? ORDER BY ESPECIALIDAD))"_s,
               {numero, numero})
        .toString();
}

// Types into the box and leaves it for the name box, so that its check runs.
void salir(FRMDatosLicitacion& v, QLineEdit* caja, const QString& texto)
{
    Escribir(caja, texto);
    PasarA(v.TXTDenominacion);
}

QStringList filas(const MarcoEspecialidadesLic& m)
{
    QStringList r;
    for (int i = 0; i < m.DGRDEspecialidades->rowCount(); ++i) {
        QStringList celdas;
        for (int c = 0; c < 4; ++c)
            celdas << m.DGRDEspecialidades->item(i, c)->text();
        r << celdas.join(u'|');
    }
    return r;
}

std::function<void(FRMNuevaSelecEspec&)> elegir(const QString& nombre, const QString& porcentaje)
{
    return [=](FRMNuevaSelecEspec& d) {
        QCOMPARE(d.windowTitle(), u"Especialidad de la Obra..."_s);
        d.DCEspecialidad->setCurrentIndex(d.DCEspecialidad->findText(nombre));
        d.TXTPorcentaje->setText(porcentaje);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    };
}

// The texts Form 10 (joint-venture design) prints in the object `nombre` for the tender.
QStringList impresos(int numero, int comitente, const QString& tipo, const QString& nombre)
{
    std::unique_ptr<Formulario> d = CrearFormulario(u"CRForm10Ute"_s);
    const QVariantList valores{numero, Fixture::kLicitacionAnio, comitente, QDate(2024, 5, 10),
                               tipo,   Fixture::kFisica};
    for (int i = 0; i < valores.size(); ++i)
        d->ParametroPorPosicion(i + 1).AgregarValorActual(valores[i]);
    d->AbrirSubinforme(u"CantidadEmpresas"_s).ParametroPorPosicion(3).AgregarValorActual(Fixture::kFisica);
    d->AbrirSubinforme(u"OtrasEmpLic"_s).ParametroPorPosicion(4).AgregarValorActual(Fixture::kFisica);
    Reporte::Informe& repTec = d->AbrirSubinforme(u"RepTec"_s);
    const QVariantList clave{numero, Fixture::kLicitacionAnio, comitente, tipo};
    for (int i = 0; i < clave.size(); ++i)
        repTec.ParametroPorPosicion(i + 1).AgregarValorActual(clave[i]);
    QStringList r;
    for (const Reporte::Pagina& p : d->Paginar().paginas)
        r += p.TextosDe(nombre);
    return r;
}

// What AvisarError shows for the error with the window's own words, read off a service that answers it.
QString avisoDe(const ErrorBaseDatos& error, const QString& palabras)
{
    struct Anotador : DialogosGuion
    {
        QString texto;
        Respuesta Mostrar(const Dialogos::Mensaje& m) override
        {
            texto = m.texto;
            return Respuesta::Aceptar;
        }
    } anotador;
    AvisarError(error, palabras);
    return anotador.texto;
}

} // namespace

class TstFRMDatosLicitacion : public QObject
{
    Q_OBJECT

private slots:
    void figurasAlAgregarYAlCambiarElPresupuesto();
    void capacidadesDelMayorPresupuestoEnteras_data();
    void capacidadesDelMayorPresupuestoEnteras();
    void presupuestoRedondeadoAlEntrar();
    void capacidadLibreExactaAlAgregarYAlRecalcular_data();
    void capacidadLibreExactaAlAgregarYAlRecalcular();
    void capacidadesMostradasEImpresasAlCentavo_data();
    void capacidadesMostradasEImpresasAlCentavo();
    void cifrasGuardadasConSusQuinceDigitos();
    void presupuestoYPlazoSoloNumerosDelFormato_data();
    void presupuestoYPlazoSoloNumerosDelFormato();
    void porcentajeGuardadoQueNoEsNumero();
    void porcentajesQueSuperanLoQueResta();
    void guardarHoraYSalirSinGuardar();
    void sinEspecialidadesNuevaPideDatos();
    void obrasEjecucionGuardaAntesLoPendiente();
    void especialidadRepetidaSeRechaza();
    void especialidadFallidaYCanceladaNoRetieneLaBase();
    void presupuestoConMilesColorYHora();
    void presupuestoYPlazoQuedanConLasFiguras();
    void guardarFallidoConservaLoGuardadoConLasFiguras();
    void tabLlegaALaUnidadElegida();
    void porcentajeInvalidoUnaVezConEnterOClic_data();
    void porcentajeInvalidoUnaVezConEnterOClic();
    void guardarSinEditarNoCambiaNada();
    void plazoGuardadoQueLaCajaRechaza_data();
    void plazoGuardadoQueLaCajaRechaza();
    void capacidadFueraDeSuRangoNoSeGuarda();
    void presupuestoGuardadoQueNoEsNumeroRecalcula();
    void baseOcupadaConservaLoEditado();
    void baseOcupadaConservaLaEspecialidadElegida();
    void baseOcupadaConservaElPorcentajeTecleado();
    void porcentajeConPuntoComoEnLaUte_data();
    void porcentajeConPuntoComoEnLaUte();
    void loGuardadoAlMomentoNoLlevaLoPendiente_data();
    void loGuardadoAlMomentoNoLlevaLoPendiente();
    void loGuardadoAlMomentoFallido_data();
    void loGuardadoAlMomentoFallido();
    void cifrasTrasUnaConfirmacionFallida_data();
    void cifrasTrasUnaConfirmacionFallida();
};

void TstFRMDatosLicitacion::figurasAlAgregarYAlCambiarElPresupuesto()
{
    BaseDePrueba base;
    licitacionNueva(base, 40, Fixture::kComitentePrivado, u"C"_s);
    const QString caplibre = u"SELECT CAPLIBRE FROM ESPECOBRALIC WHERE NROLIC = 40"_s;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        QCOMPARE(v.windowTitle(), u"Pedido de Certificado para Licitación..."_s);
        QCOMPARE(v.TXTComitente->text(), u"COOPERATIVA DE VIVIENDA LOS ANDES LTDA."_s);
        QCOMPARE(v.CBTipoObra->currentText(), u"Conc."_s);
        QVERIFY(!v.OPMeses->isChecked() && !v.OPDias->isChecked()); // no unit stored yet
        QVERIFY(!v.Especialidades->CMDModificarEspec->isEnabled());
        salir(v, v.TXTPlazo, u"18"_s);
        QVERIFY(v.OPMeses->isChecked()); // the unit the term takes
        salir(v, v.TXTMontoPres, u"1000"_s);
        QTest::mouseClick(v.Especialidades->CMDNuevaEspec, Qt::LeftButton);
        QCOMPARE(filas(*v.Especialidades), QStringList{u"INGENIERÍA VIAL|25|250,00|166,67"_s});
        QCOMPARE(base.Valor(caplibre).toDouble(), 166.666666666667); // committed, not rounded
        // The keyboard goes round the window: Tab leaves the specialities' grid for its keys.
        QCOMPARE(FaltasDeAlcance(v), QString());
        salir(v, v.TXTMontoPres, u"2000"_s);
        QCOMPARE(filas(*v.Especialidades), QStringList{u"INGENIERÍA VIAL|25|500,00|333,33"_s});
        salir(v, v.TXTMontoPres, u"1000"_s);
        QCOMPARE(base.Valor(caplibre).toDouble(), 166.67);
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"INGENIERÍA VIAL"_s, u"25"_s));
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The budget went in with its figures, though "Guardar" was never pressed.
    QCOMPARE(base.Valor(u"SELECT MONTOPRES FROM OBRALICITACION WHERE NUMERO = 40"_s).toDouble(), 1000.0);
    QCOMPARE(base.Valor(u"SELECT PLAZO FROM OBRALICITACION WHERE NUMERO = 40"_s).toDouble(), 18.0);
}

void TstFRMDatosLicitacion::capacidadesDelMayorPresupuestoEnteras_data()
{
    QTest::addColumn<QString>("presupuesto");
    QTest::addColumn<QString>("plazo");
    QTest::addColumn<bool>("dias");
    QTest::addColumn<QString>("porcentaje");
    QTest::addColumn<QString>("tecnica");
    // In ten months the free capacity is larger than the budget; in one month it passes 10^14, in one day
    // 3,5·10^15.
    const QString mayor = u"9999999999999,99"_s;
    QTest::newRow("ten months") << mayor << u"10"_s << false << u"100"_s << u"9.999.999.999.999,99"_s;
    QTest::newRow("one month") << u"9999999999999,98"_s << u"1"_s << false << u"100"_s
                               << u"9.999.999.999.999,98"_s;
    QTest::newRow("one day") << mayor << u"1"_s << true << u"100"_s << u"9.999.999.999.999,99"_s;
    QTest::newRow("one day, negative budget")
        << u"-9999999999999,99"_s << u"1"_s << true << u"100"_s << u"-9.999.999.999.999,99"_s;
    QTest::newRow("share with its decimals")
        << mayor << u"1"_s << true << u"-99,9999999999999"_s << u"-9.999.999.999.999,98"_s;
}

// The largest budget a box takes, all of it one speciality's: the four columns show whole in the grid of
// the window as it opens on the smallest screen, without scrolling, up to the free capacity of a term of
// one day and a share with all its decimals.
void TstFRMDatosLicitacion::capacidadesDelMayorPresupuestoEnteras()
{
    QFETCH(QString, presupuesto);
    QFETCH(QString, plazo);
    QFETCH(bool, dias);
    QFETCH(QString, porcentaje);
    QFETCH(QString, tecnica);
    BaseDePrueba base;
    licitacionNueva(base, 40, Fixture::kComitentePrivado, u"C"_s);
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        QCOMPARE(FaltasDePantalla(v), QString());
        if (dias)
            QTest::mouseClick(v.OPDias, Qt::LeftButton);
        salir(v, v.TXTPlazo, plazo);
        salir(v, v.TXTMontoPres, presupuesto);
        QTest::mouseClick(v.Especialidades->CMDNuevaEspec, Qt::LeftButton);
        QTableWidget* g = v.Especialidades->DGRDEspecialidades;
        QCOMPARE(g->rowCount(), 1);
        QCOMPARE(g->item(0, 1)->text(), porcentaje);
        QCOMPARE(g->item(0, 2)->text(), tecnica);
        QApplication::processEvents(); // the grid lays its columns and bars out
        QHeaderView* encabezado = g->horizontalHeader();
        int ancho = 0;
        for (int c = 0; c < 4; ++c) {
            const QString texto = g->item(0, c)->text();
            QVERIFY2(g->sizeHintForIndex(g->model()->index(0, c)).width() <= g->columnWidth(c),
                     qPrintable(texto));
            QVERIFY2(encabezado->sectionSizeHint(c) <= g->columnWidth(c), qPrintable(QString::number(c)));
            ancho += g->columnWidth(c);
        }
        // Every column within the grid's view, nothing to scroll to; the figures leave the name at least
        // 120 px even when a vertical bar takes its room.
        const int barra = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
        const int nombre = g->viewport()->width() - barra - (ancho - g->columnWidth(0));
        QVERIFY2(nombre >= 120, qPrintable(QString::number(nombre)));
        QVERIFY(ancho <= g->viewport()->width());
        QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(encabezado->sectionViewportPosition(3) + g->columnWidth(3) <= g->viewport()->width(), true);
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"INGENIERÍA VIAL"_s, porcentaje));
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// A budget typed with half a cent is rounded half to even to the cents the box shows as it is entered: the
// box, the stored budget and the capacities worked out from it agree, and the tender opened again and
// saved with no edit changes no stored figure.
void TstFRMDatosLicitacion::presupuestoRedondeadoAlEntrar()
{
    BaseDePrueba base;
    licitacionNueva(base, 40, Fixture::kComitentePrivado, u"C"_s);
    const auto cifras = [&base] {
        const QString sql = u"SELECT printf('%.17g|%.17g|%.17g', L.MONTOPRES, E.CAPTECNICA, E.CAPLIBRE) "
                            u"FROM OBRALICITACION L JOIN ESPECOBRALIC E ON E.NROLIC = L.NUMERO "
                            u"WHERE L.NUMERO = 40"_s;
        return base.Valor(sql).toString();
    };
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        salir(v, v.TXTPlazo, u"18"_s);
        salir(v, v.TXTMontoPres, u"1000,005"_s);
        QCOMPARE(v.TXTMontoPres->text(), u"1000"_s);
        QTest::mouseClick(v.Especialidades->CMDNuevaEspec, Qt::LeftButton);
        QCOMPARE(filas(*v.Especialidades), QStringList{u"INGENIERÍA VIAL|80|800,00|533,33"_s});
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"INGENIERÍA VIAL"_s, u"80"_s));
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(base.Valor(u"SELECT MONTOPRES FROM OBRALICITACION WHERE NUMERO = 40"_s).toDouble(), 1000.0);
    QCOMPARE(base.Valor(u"SELECT CAPTECNICA FROM ESPECOBRALIC WHERE NROLIC = 40"_s).toDouble(), 800.0);
    const QString antes = cifras();
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        QCOMPARE(v.TXTMontoPres->text(), u"1.000,00"_s);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(cifras(), antes);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMDatosLicitacion::capacidadLibreExactaAlAgregarYAlRecalcular_data()
{
    QTest::addColumn<QString>("presupuesto");
    QTest::addColumn<QString>("plazo");
    QTest::addColumn<bool>("dias");
    QTest::addColumn<QString>("libre");
    // C × 12 / 8 is exactly …839,765 and C × 360 / 240 exactly …680,035: halves, to the even cent.
    QTest::newRow("8 meses") << u"787251599226,51"_s << u"8"_s << false << u"1.180.877.398.839,76"_s;
    QTest::newRow("240 días") << u"843454939786,69"_s << u"240"_s << true << u"1.265.182.409.680,04"_s;
}

// The free capacity is the exact figure, rounded once: as "Nueva" adds the speciality (kept to the 15
// digits its column holds) and as a change of the budget recomputes it (to the cent); shown and stored
// alike.
void TstFRMDatosLicitacion::capacidadLibreExactaAlAgregarYAlRecalcular()
{
    QFETCH(QString, presupuesto);
    QFETCH(QString, plazo);
    QFETCH(bool, dias);
    QFETCH(QString, libre);
    BaseDePrueba base;
    licitacionNueva(base, 40, Fixture::kComitentePrivado, u"C"_s);
    const auto guardada = [&base]() -> QString {
        const double v = base.Valor(u"SELECT CAPLIBRE FROM ESPECOBRALIC WHERE NROLIC = 40"_s).toDouble();
        return Formato::Numero(Decimal::DeDouble(v), 2) + u" "_s + Formato::NumeroPlano(Decimal::DeDouble(v));
    };
    const QString esperada = libre + u" "_s + QString(libre).remove(u'.');
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        if (dias)
            QTest::mouseClick(v.OPDias, Qt::LeftButton);
        salir(v, v.TXTPlazo, plazo);
        salir(v, v.TXTMontoPres, presupuesto);
        QTest::mouseClick(v.Especialidades->CMDNuevaEspec, Qt::LeftButton);
        QCOMPARE(v.Especialidades->DGRDEspecialidades->item(0, 3)->text(), libre);
        QCOMPARE(guardada(), esperada);
        salir(v, v.TXTMontoPres, u"1"_s);
        salir(v, v.TXTMontoPres, presupuesto);
        QCOMPARE(v.Especialidades->DGRDEspecialidades->item(0, 3)->text(), libre);
        QCOMPARE(guardada(), esperada);
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"INGENIERÍA VIAL"_s, u"100"_s));
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TstFRMDatosLicitacion::capacidadesMostradasEImpresasAlCentavo_data()
{
    QTest::addColumn<QString>("presupuesto");
    QTest::addColumn<QString>("plazo");
    QTest::addColumn<bool>("dias");
    QTest::addColumn<QString>("tecnica");
    QTest::addColumn<QString>("libre");
    // Exactly …454,5454…: its fifteen stored digits end in ,545, which rounded again would give ,54.
    QTest::newRow("500.000.000.000, 11 meses")
        << u"500000000000"_s << u"11"_s << false << u"500.000.000.000,00"_s << u"545.454.545.454,55"_s;
    QTest::newRow("500.000.000.000,22, 11 meses")
        << u"500000000000,22"_s << u"11"_s << false << u"500.000.000.000,22"_s << u"545.454.545.454,79"_s;
    // Past 9·10^13 the stored value holds no cents: the shown ones come from the exact figure.
    QTest::newRow("9.999.999.999.999,99, 1 día")
        << u"9999999999999,99"_s << u"1"_s << true << u"9.999.999.999.999,99"_s
        << u"3.599.999.999.999.996,40"_s;
}

// The capacities of a speciality added with "Nueva" are shown and printed as their exact figures rounded
// once to the cent, not as the stored figure rounded again; the budget change and back recomputes them to
// the same cents.
void TstFRMDatosLicitacion::capacidadesMostradasEImpresasAlCentavo()
{
    QFETCH(QString, presupuesto);
    QFETCH(QString, plazo);
    QFETCH(bool, dias);
    QFETCH(QString, tecnica);
    QFETCH(QString, libre);
    BaseDePrueba base;
    licitacionNueva(base, 40, Fixture::kComitentePrivado, u"C"_s);
    const QString esperada = u"INGENIERÍA VIAL|100|"_s + tecnica + u'|' + libre;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        if (dias)
            QTest::mouseClick(v.OPDias, Qt::LeftButton);
        salir(v, v.TXTPlazo, plazo);
        salir(v, v.TXTMontoPres, presupuesto);
        QTest::mouseClick(v.Especialidades->CMDNuevaEspec, Qt::LeftButton);
        QCOMPARE(filas(*v.Especialidades), QStringList{esperada});
        salir(v, v.TXTMontoPres, u"1"_s);
        salir(v, v.TXTMontoPres, presupuesto);
        QCOMPARE(filas(*v.Especialidades), QStringList{esperada});
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"INGENIERÍA VIAL"_s, u"100"_s));
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Form 10 prints them as the grid shows them, with their cents, as it prints the part of the budget.
    QCOMPARE(impresos(40, Fixture::kComitentePrivado, u"C"_s, u"CapTecnicaCifra"_s), QStringList{tecnica});
    QCOMPARE(impresos(40, Fixture::kComitentePrivado, u"C"_s, u"EspecLicMonto"_s), QStringList{tecnica});
    QCOMPARE(impresos(40, Fixture::kComitentePrivado, u"C"_s, u"CapLibreCifra"_s), QStringList{libre});
}

// "Nueva" stores each figure with the fifteen significant digits of its exact value, none lost.
void TstFRMDatosLicitacion::cifrasGuardadasConSusQuinceDigitos()
{
    BaseDePrueba base;
    licitacionNueva(base, 40, Fixture::kComitentePrivado, u"C"_s);
    licitacionNueva(base, 41, Fixture::kComitentePrivado, u"C"_s);
    const auto guardada = [&base](int numero) {
        const double v =
            base.Valor(u"SELECT CAPLIBRE FROM ESPECOBRALIC WHERE NROLIC = ?"_s, {numero}).toDouble();
        return Formato::NumeroPlano(Decimal::DeDouble(v));
    };
    DialogosGuion guion;
    VentanasGuion ventanas;
    const auto alta = [&](const QString& plazo, const QString& presupuesto) {
        return [&, plazo, presupuesto](FRMDatosLicitacion& v) {
            salir(v, v.TXTPlazo, plazo);
            salir(v, v.TXTMontoPres, presupuesto);
            QTest::mouseClick(v.Especialidades->CMDNuevaEspec, Qt::LeftButton);
            Pulsar(v.BotonSalir());
        };
    };
    ventanas.Esperar<FRMDatosLicitacion>(alta(u"12"_s, u"9999999999999,73"_s));
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"INGENIERÍA VIAL"_s, u"100"_s));
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    ventanas.Esperar<FRMDatosLicitacion>(alta(u"282"_s, u"695,43"_s));
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"INGENIERÍA VIAL"_s, u"33"_s));
    abrir(Fixture::kFisica, 41, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guardada(40), u"9999999999999,73"_s);
    QCOMPARE(guardada(41), u"9,76561276595745"_s);
}

void TstFRMDatosLicitacion::presupuestoYPlazoSoloNumerosDelFormato_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("exponente") << u"1,5e3"_s;
    QTest::newRow("signo más") << u"+5"_s;
    QTest::newRow("exponente diminuto") << u"1e-400"_s;
}

// The budget and the term read only the regional figures: anything else is refused and nothing is stored.
void TstFRMDatosLicitacion::presupuestoYPlazoSoloNumerosDelFormato()
{
    QFETCH(QString, texto);
    BaseDePrueba base;
    licitacionNueva(base, 40, Fixture::kComitentePrivado, u"C"_s);
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        guion.Mensaje({u"El plazo ingresado no es un número válido."_s, Dialogos::TituloAplicacion()});
        salir(v, v.TXTPlazo, texto);
        QCOMPARE(QApplication::focusWidget(), v.TXTPlazo);
        Escribir(v.TXTPlazo, QString());
        guion.Mensaje({u"El Monto del Presupuesto no es un número válido."_s, Dialogos::TituloAplicacion()});
        salir(v, v.TXTMontoPres, texto);
        QCOMPARE(QApplication::focusWidget(), v.TXTMontoPres);
        Escribir(v.TXTMontoPres, QString());
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(base.Valor(u"SELECT PLAZO FROM OBRALICITACION WHERE NUMERO = 40"_s).isNull());
    QVERIFY(base.Valor(u"SELECT MONTOPRES FROM OBRALICITACION WHERE NUMERO = 40"_s).isNull());
}

// A share stored as text is never taken for 0: the window names the figure and its row and does not open;
// nothing is written.
void TstFRMDatosLicitacion::porcentajeGuardadoQueNoEsNumero()
{
    BaseDePrueba base; // the legal person's tender: INGENIERÍA VIAL 80 % and another 20 %
    const QString consulta = u"SELECT GROUP_CONCAT(PORCENTAJE || '|' || CAPTECNICA || '|' || CAPLIBRE, ';') "
                             "FROM ESPECOBRALIC WHERE NROLIC = ?"_s;
    base.conexion().Ejecutar(
        u"UPDATE ESPECOBRALIC SET PORCENTAJE = 'abc' WHERE NROLIC = ? AND ESPECIALIDAD = "
        "(SELECT ID FROM ESPECIALIDAD WHERE NOMBRE = 'INGENIERÍA VIAL')"_s,
        {Fixture::kLicitacionJuridicaNumero});
    base.Confirmar();
    const QString antes = base.Valor(consulta, {Fixture::kLicitacionJuridicaNumero}).toString();
    DialogosGuion guion;
    VentanasGuion ventanas;
    guion.Mensaje({u"El valor del porcentaje guardado para la especialidad INGENIERÍA VIAL de la licitación "
                   "%1/%2 no es un número válido: «abc». Corríjalo antes de continuar."_s
                       .arg(Fixture::kLicitacionJuridicaNumero)
                       .arg(Fixture::kLicitacionAnio),
                   Dialogos::TituloAplicacion()});
    abrir(Fixture::kJuridica, Fixture::kLicitacionJuridicaNumero, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(consulta, {Fixture::kLicitacionJuridicaNumero}).toString(), antes);
    QVERIFY(antes.contains(u"abc"_s));
}

void TstFRMDatosLicitacion::porcentajesQueSuperanLoQueResta()
{
    BaseDePrueba base; // the legal person's tender: 80 % and 20 %
    const QString porcentajes = u"SELECT GROUP_CONCAT(PORCENTAJE, ';') FROM ESPECOBRALIC WHERE NROLIC = ?"_s;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        QTest::mouseClick(v.Especialidades->CMDNuevaEspec, Qt::LeftButton); // nothing left: silent
        guion.Ingreso(u"Porcentaje:"_s, u"Porcentaje del Monto Presupuestado..."_s, u"100,5"_s)
            .Mensaje({u"El porcentaje ingresado supera lo que resta"_s, QString(), Dialogos::Icono::Critico})
            .Ingreso(u"Porcentaje:"_s, u"Porcentaje del Monto Presupuestado..."_s, u"5a"_s)
            .Mensaje({u"El porcentaje ingresado no es un número válido."_s, Dialogos::TituloAplicacion()})
            .Ingreso(u"Porcentaje:"_s, u"Porcentaje del Monto Presupuestado..."_s, u"50"_s);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(v.Especialidades->CMDModificarEspec, Qt::LeftButton);
        QCOMPARE(Formato::NumeroPlano(v.Especialidades->PorcentajeEspecRestante()), u"30"_s);
        QCOMPARE(filas(*v.Especialidades).first(), u"INGENIERÍA VIAL|50|12.000.000,00|14.400.000,00"_s);
        guion.Mensaje(
            {u"El porcentaje ingresado supera al que resta"_s, QString(), Dialogos::Icono::Critico});
        QTest::mouseClick(v.Especialidades->CMDNuevaEspec, Qt::LeftButton);
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"ARQUITECTURA"_s, u"30,01"_s));
    abrir(Fixture::kJuridica, Fixture::kLicitacionJuridicaNumero, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(porcentajes, {Fixture::kLicitacionJuridicaNumero}).toString(), u"50.0;20.0"_s);
}

void TstFRMDatosLicitacion::guardarHoraYSalirSinGuardar()
{
    BaseDePrueba base;
    const QVariantList clave{Fixture::kLicitacionJuridicaNumero};
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        QCOMPARE(v.TXTHoraApertura->text(), u"10"_s);
        QCOMPARE(v.TXTMinutoApertura->text(), u"30"_s);
        v.TXTHoraApertura->setText(u"9"_s);
        v.TXTMinutoApertura->clear();
        v.TXTLugarApertura->setText(u"MESA DE ENTRADAS"_s);
        Pulsar(v.BotonGuardar());
        v.TXTDenominacion->setText(u"OTRA OBRA"_s); // never saved
        v.TXTFechaApertura->clear();
        guion.Mensaje(
            {u"Debe ingresar la fecha de apertura de la licitación."_s, Dialogos::TituloAplicacion()});
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kJuridica, Fixture::kLicitacionJuridicaNumero, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT HORAAPERTURA FROM OBRALICITACION WHERE NUMERO = ?"_s, clave).toString(),
             u"9:00"_s);
    QCOMPARE(base.Valor(u"SELECT LUGARAPERTURA FROM OBRALICITACION WHERE NUMERO = ?"_s, clave).toString(),
             u"MESA DE ENTRADAS"_s);
    QCOMPARE(base.Valor(u"SELECT DENOMINACION FROM OBRALICITACION WHERE NUMERO = ?"_s, clave).toString(),
             u"REPAVIMENTACIÓN RUTA PROVINCIAL 9"_s);
    QCOMPARE(base.Valor(u"SELECT FECHAAPERTURA FROM OBRALICITACION WHERE NUMERO = ?"_s, clave).toDate(),
             QDate(2024, 5, 20));
}

void TstFRMDatosLicitacion::sinEspecialidadesNuevaPideDatos()
{
    BaseDePrueba base;
    licitacionNueva(base, 41, Fixture::kComitentePrivado, u"R"_s);
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        guion.Mensaje({u"Debe ingresar el plazo de la obra."_s, QString(), Dialogos::Icono::Informacion});
        QTest::mouseClick(v.Especialidades->CMDNuevaEspec, Qt::LeftButton);
        salir(v, v.TXTPlazo, u"12"_s);
        guion.Mensaje({u"Debe ingresar el monto del presupuesto oficial de la obra."_s, QString(),
                       Dialogos::Icono::Informacion});
        QTest::mouseClick(v.Especialidades->CMDNuevaEspec, Qt::LeftButton);
        guion.Mensaje({u"El Monto del Presupuesto no es un número válido."_s, Dialogos::TituloAplicacion()});
        salir(v, v.TXTMontoPres, u"12a"_s);
        QCOMPARE(QApplication::focusWidget(), v.TXTMontoPres);
        Escribir(v.TXTMontoPres, QString());
        guion.Mensaje({u"La hora de apertura no es válida."_s, Dialogos::TituloAplicacion()});
        salir(v, v.TXTHoraApertura, u"9a"_s);
        // No range applies to hour and minutes, none below zero either: a two-character hour goes on to
        // the minutes.
        salir(v, v.TXTHoraApertura, u"-1"_s);
        QCOMPARE(QApplication::focusWidget(), v.TXTMinutoApertura);
        salir(v, v.TXTMinutoApertura, u"-5"_s);
        QCOMPARE(QApplication::focusWidget(), v.TXTDenominacion);
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kFisica, 41, Fixture::kComitentePrivado, u"R"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(base.Valor(u"SELECT PLAZO FROM OBRALICITACION WHERE NUMERO = 41"_s).isNull());
}

void TstFRMDatosLicitacion::obrasEjecucionGuardaAntesLoPendiente()
{
    BaseDePrueba base;
    licitacionNueva(base, 42, Fixture::kComitenteVialidad, u"P"_s);
    const QString forma = u"SELECT TIPOPRESEMP FROM OBRALICITACION WHERE NUMERO = 42"_s;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        Pulsar(v.Empresas->OpIndividual); // written on the window's connection, not yet saved
        QVERIFY(base.Valor(forma).isNull());
        Pulsar(v.ABTNObrasEjec);
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& w) {
        QVERIFY(w.CMDImprimir->isHidden());             // no sworn statement from a tender
        QCOMPARE(base.Valor(forma).toString(), u"I"_s); // saved before the window opened
        Pulsar(w.BotonSalir());
    });
    abrir(Fixture::kJuridica, 42, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// A speciality already in the tender is refused once the picker has closed; the rows stay as they were.
void TstFRMDatosLicitacion::especialidadRepetidaSeRechaza()
{
    BaseDePrueba base; // the legal person's tender: INGENIERÍA VIAL 80 % and another 20 %
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        guion.Ingreso(u"Porcentaje:"_s, u"Porcentaje del Monto Presupuestado..."_s, u"50"_s);
        Pulsar(v.Especialidades->CMDModificarEspec);
        guion.Mensaje({u"La especialidad seleccionada ya forma parte de la obra que se licita."_s,
                       Dialogos::TituloAplicacion(), Dialogos::Icono::Critico});
        Pulsar(v.Especialidades->CMDNuevaEspec);
        QCOMPARE(v.Especialidades->Filas(), 2);
        QCOMPARE(Formato::NumeroPlano(v.Especialidades->PorcentajeEspecRestante()), u"30"_s);
        // The refused row holds nothing in the window: another program may write at once.
        Conexion otroPrograma;
        QVERIFY_THROWS_NO_EXCEPTION(otroPrograma.IniciarEscritura());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"INGENIERÍA VIAL"_s, u"10"_s));
    abrir(Fixture::kJuridica, Fixture::kLicitacionJuridicaNumero, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT GROUP_CONCAT(PORCENTAJE, ';') FROM ESPECOBRALIC WHERE NROLIC = ?"_s,
                        {Fixture::kLicitacionJuridicaNumero})
                 .toString(),
             u"50.0;20.0"_s);
}

// A new speciality whose write fails once it has begun, the picker then cancelled: the window holds no
// write, and nothing is stored.
void TstFRMDatosLicitacion::especialidadFallidaYCanceladaNoRetieneLaBase()
{
    BaseDePrueba base;
    licitacionNueva(base, 40, Fixture::kComitentePrivado, u"C"_s);
    base.conexion().Ejecutar(u"CREATE TRIGGER RECHAZO BEFORE INSERT ON ESPECOBRALIC "
                             "BEGIN SELECT RAISE(ABORT, 'rechazada'); END"_s);
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        salir(v, v.TXTPlazo, u"18"_s);
        salir(v, v.TXTMontoPres, u"1000"_s);
        guion.Mensaje(
            {u"No se pudo cargar la nueva especialidad de la obra."_s, Dialogos::TituloAplicacion()});
        Pulsar(v.Especialidades->CMDNuevaEspec);
        QCOMPARE(v.Especialidades->Filas(), 0);
        Conexion otroPrograma;
        QVERIFY_THROWS_NO_EXCEPTION(otroPrograma.IniciarEscritura());
        otroPrograma.Deshacer();
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>([](FRMNuevaSelecEspec& d) {
        d.DCEspecialidad->setCurrentIndex(d.DCEspecialidad->findText(u"INGENIERÍA VIAL"_s));
        d.TXTPorcentaje->setText(u"80"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        QVERIFY(d.isVisible()); // the choice stays, for the user to try again or give up
        QTest::mouseClick(d.BotonCancelar(), Qt::LeftButton);
    });
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

// The budget shows thousands dots and two decimals until the box is entered; every data box wears the
// required colour; a two-digit hour hands the focus to the minutes.
void TstFRMDatosLicitacion::presupuestoConMilesColorYHora()
{
    BaseDePrueba base;
    base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                        {u"NUMERO"_s, 43},
                                        {u"COMITENTE"_s, Fixture::kComitenteVialidad},
                                        {u"TIPOLIC"_s, u"P"_s},
                                        {u"MONTOPRES"_s, 1234.5}});
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        QCOMPARE(v.TXTMontoPres->text(), u"1.234,50"_s);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 v.TXTComitente, v.TXTAnioLic, v.TXTNroLic, v.CBTipoObra, v.TXTDenominacion, v.TXTPlazo,
                 v.TXTMontoPres, v.TXTFechaApertura, v.TXTHoraApertura, v.TXTMinutoApertura,
                 v.TXTLugarApertura})
            QVERIFY2(Aspecto::FondoDe(w) == Aspecto::kRequerido, qPrintable(w->objectName()));
        PasarA(v.TXTMontoPres);
        QCOMPARE(v.TXTMontoPres->text(), u"1234,50"_s);
        Escribir(v.TXTHoraApertura, u"9"_s);
        PasarA(v.TXTLugarApertura);
        QCOMPARE(QApplication::focusWidget(), v.TXTLugarApertura);
        Escribir(v.TXTHoraApertura, u"10"_s);
        PasarA(v.TXTLugarApertura);
        QCOMPARE(QApplication::focusWidget(), v.TXTMinutoApertura);
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kJuridica, 43, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// A budget and a term typed and never saved go in with the figures of a speciality added or changed, and
// so does the unit: after "Salir" the stored figures are those of the stored budget and term.
void TstFRMDatosLicitacion::presupuestoYPlazoQuedanConLasFiguras()
{
    BaseDePrueba base;
    licitacionNueva(base, 44, Fixture::kComitentePrivado, u"R"_s);
    const auto guardado = [&] {
        return QStringList{
            base.Valor(u"SELECT MONTOPRES || '|' || PLAZO || '|' || MEDIDAPLAZO FROM OBRALICITACION "
                       "WHERE NUMERO = 44"_s)
                .toString(),
            base.Valor(u"SELECT PORCENTAJE || '|' || CAPTECNICA || '|' || CAPLIBRE FROM ESPECOBRALIC "
                       "WHERE NROLIC = 44"_s)
                .toString()};
    };
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        salir(v, v.TXTPlazo, u"365"_s);
        Pulsar(v.OPDias);
        salir(v, v.TXTMontoPres, u"1000"_s); // a first budget: nothing recomputed
        Pulsar(v.Especialidades->CMDNuevaEspec);
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"INGENIERÍA VIAL"_s, u"25"_s));
    abrir(Fixture::kFisica, 44, Fixture::kComitentePrivado, u"R"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guardado(), (QStringList{u"1000.0|365.0|D"_s, u"25.0|250.0|250.0"_s}));

    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        QCOMPARE(v.TXTMontoPres->text(), u"1.000,00"_s);
        QCOMPARE(v.TXTPlazo->text(), u"365"_s);
        QVERIFY(v.OPDias->isChecked());
        QCOMPARE(filas(*v.Especialidades), QStringList{u"INGENIERÍA VIAL|25|250,00|250,00"_s});
        Pulsar(v.OPMeses); // the figures stay until the change below
        guion.Ingreso(u"Porcentaje:"_s, u"Porcentaje del Monto Presupuestado..."_s, u"40"_s);
        Pulsar(v.Especialidades->CMDModificarEspec);
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kFisica, 44, Fixture::kComitentePrivado, u"R"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(guardado(), (QStringList{u"1000.0|365.0|M"_s, u"40.0|400.0|13.1506849315068"_s}));
}

// A "Guardar" that fails puts back the row as last written, which holds the budget and term stored with
// a new speciality: the next "Guardar" keeps them.
void TstFRMDatosLicitacion::guardarFallidoConservaLoGuardadoConLasFiguras()
{
    BaseDePrueba base;
    licitacionNueva(base, 45, Fixture::kComitentePrivado, u"R"_s);
    base.conexion().Ejecutar(u"CREATE TRIGGER FALLA BEFORE UPDATE OF DENOMINACION ON OBRALICITACION "
                             "WHEN NEW.DENOMINACION = 'FALLA' BEGIN SELECT RAISE(ABORT, 'rechazada'); END"_s);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        salir(v, v.TXTPlazo, u"18"_s);
        salir(v, v.TXTMontoPres, u"1000"_s);
        Pulsar(v.Especialidades->CMDNuevaEspec);
        v.TXTDenominacion->setText(u"FALLA"_s);
        guion.Mensaje({u"No se pudo cargar los datos de la licitación. Verifíquelos."_s,
                       Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
        Pulsar(v.BotonGuardar());
        QCOMPARE(v.TXTMontoPres->text(), u"1.000,00"_s);
        QCOMPARE(v.TXTPlazo->text(), u"18"_s);
        v.TXTDenominacion->setText(u"OBRA"_s);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"INGENIERÍA VIAL"_s, u"25"_s));
    abrir(Fixture::kFisica, 45, Fixture::kComitentePrivado, u"R"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT DENOMINACION || '|' || MONTOPRES || '|' || PLAZO FROM OBRALICITACION "
                        "WHERE NUMERO = 45"_s)
                 .toString(),
             u"OBRA|1000.0|18.0"_s);
}

void TstFRMDatosLicitacion::tabLlegaALaUnidadElegida()
{
    BaseDePrueba base;
    licitacionNueva(base, 46, Fixture::kComitentePrivado, u"R"_s);
    base.conexion().Ejecutar(u"UPDATE OBRALICITACION SET MEDIDAPLAZO = 'M' WHERE NUMERO = 46"_s);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        QVERIFY(v.OPMeses->isChecked());
        Escribir(v.TXTPlazo, u"18"_s);
        QTest::keyClick(v.TXTPlazo, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(Foco(), u"OPMeses"_s);
        QTest::keyClick(v.OPMeses, Qt::Key_Tab);
        QCOMPARE(Foco(), u"TXTMontoPres"_s);
        QTest::keyClick(v.TXTMontoPres, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Foco(), u"OPMeses"_s);
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kFisica, 46, Fixture::kComitentePrivado, u"R"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMDatosLicitacion::porcentajeInvalidoUnaVezConEnterOClic_data()
{
    QTest::addColumn<bool>("enter");
    QTest::newRow("Enter") << true;
    QTest::newRow("clic en Aceptar") << false;
}

// The percentage is checked when the box is left: Enter, as a click on "Aceptar", shows the refusal once
// and leaves the focus in the box, the dialog open.
void TstFRMDatosLicitacion::porcentajeInvalidoUnaVezConEnterOClic()
{
    QFETCH(bool, enter);
    BaseDePrueba base;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaSelecEspec>([&](FRMNuevaSelecEspec& d) {
        d.DCEspecialidad->setCurrentIndex(0);
        Escribir(d.TXTPorcentaje, u"abc"_s);
        guion.Mensaje({u"El porcentaje ingresado no es un número válido."_s, Dialogos::TituloAplicacion()});
        if (enter)
            QTest::keyClick(d.TXTPorcentaje, Qt::Key_Return);
        else
            Clic(d.BotonAceptar());
        QCoreApplication::processEvents();
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(d.isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.TXTPorcentaje));
        d.reject();
    });
    FRMNuevaSelecEspec d;
    QVERIFY(d.MostrarFormulario(QString()));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(d.ModalResult(), 0);
}

// A tender opened and saved with no edit keeps every stored value as it was: an empty text, a Null unit, a
// time written without minutes, a budget with more decimals than its box shows, a term with a fraction.
void TstFRMDatosLicitacion::guardarSinEditarNoCambiaNada()
{
    BaseDePrueba base;
    base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                        {u"NUMERO"_s, 40},
                                        {u"COMITENTE"_s, Fixture::kComitentePrivado},
                                        {u"TIPOLIC"_s, u"C"_s},
                                        {u"PLAZO"_s, 12.5},
                                        {u"MONTOPRES"_s, 1000.005},
                                        {u"DENOMINACION"_s, u""_s},
                                        {u"HORAAPERTURA"_s, u"9"_s},
                                        {u"FECHAAPERTURA"_s, QDate(2024, 6, 12)}});
    base.Confirmar();
    const QString fila =
        u"SELECT quote(PLAZO) || '|' || quote(MEDIDAPLAZO) || '|' || quote(FECHAAPERTURA) || '|' "
        "|| quote(HORAAPERTURA) || '|' || quote(LUGARAPERTURA) || '|' || quote(DENOMINACION) "
        "|| '|' || quote(MONTOPRES) FROM OBRALICITACION WHERE NUMERO = 40"_s;
    const QString antes = base.Valor(fila).toString();
    const QStringList celdas = CeldasDeLaBase();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        // No unit stored: none is shown chosen.
        QVERIFY(!v.OPMeses->isChecked() && !v.OPDias->isChecked());
        // Through every box, typing nothing.
        for (QWidget* caja : std::initializer_list<QWidget*>{v.TXTPlazo, v.TXTMontoPres, v.TXTFechaApertura,
                                                             v.TXTHoraApertura, v.TXTMinutoApertura,
                                                             v.TXTLugarApertura, v.TXTDenominacion})
            PasarA(caja);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(fila).toString(), antes);
    QCOMPARE(CeldasCambiadas(celdas, CeldasDeLaBase()), QStringList());
}

void TstFRMDatosLicitacion::plazoGuardadoQueLaCajaRechaza_data()
{
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("caja");     // what the box says of it
    QTest::addColumn<QString>("guardada"); // what the form says of it
    const QString rango = u"Debe ser un número de 1 a 2.147.483.647."_s;
    const QString fuera = u"El plazo ingresado debe ser un número de 1 a 2.147.483.647."_s;
    QTest::newRow("medio mes") << QVariant(0.5) << u"0,5"_s << fuera
                               << u"está fuera de rango: «0,5». "_s + rango;
    QTest::newRow("cero") << QVariant(0) << u"0"_s << fuera << u"está fuera de rango: «0». "_s + rango;
    QTest::newRow("negativo") << QVariant(-3) << u"-3"_s << fuera << u"está fuera de rango: «-3». "_s + rango;
    QTest::newRow("texto") << QVariant(u"abc"_s) << u"abc"_s
                           << u"El plazo ingresado no es un número válido."_s
                           << u"no es un número válido: «abc»."_s;
}

// A stored term outside its column's range (a term that counts as none gives no free capacity) opens in
// its box as stored, which refuses it, for the term and for "Nueva", until a term is typed; Form 10 names
// it and prints nothing.
void TstFRMDatosLicitacion::plazoGuardadoQueLaCajaRechaza()
{
    QFETCH(QVariant, guardado);
    QFETCH(QString, texto);
    QFETCH(QString, caja);
    QFETCH(QString, guardada);
    BaseDePrueba base;
    base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                        {u"NUMERO"_s, 40},
                                        {u"COMITENTE"_s, Fixture::kComitentePrivado},
                                        {u"TIPOLIC"_s, u"C"_s},
                                        {u"PLAZO"_s, guardado},
                                        {u"MEDIDAPLAZO"_s, u"M"_s},
                                        {u"MONTOPRES"_s, 1000}});
    base.Confirmar();
    const Dialogos::Mensaje noEsNumero{caja, Dialogos::TituloAplicacion()};
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        QCOMPARE(v.TXTPlazo->text(), texto);
        guion.Mensaje(noEsNumero);
        Pulsar(v.Especialidades->CMDNuevaEspec);
        QCOMPARE(QApplication::focusWidget(), v.TXTPlazo);
        guion.Mensaje(noEsNumero);
        PasarA(v.TXTDenominacion);
        QCOMPARE(QApplication::focusWidget(), v.TXTPlazo);
        salir(v, v.TXTPlazo, u"12"_s);
        QCOMPARE(QApplication::focusWidget(), v.TXTDenominacion);
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    try {
        impresos(40, Fixture::kComitentePrivado, u"C"_s, u"LicitacionPlazo"_s);
        QFAIL("a term outside its range was printed");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.Mensaje(),
                 u"El valor del plazo guardado para la licitación %1 Corríjalo antes de continuar."_s.arg(
                     guardada));
    }
}

// A free capacity past what its column holds (a share of 150 % of the largest budget over one day) is
// refused before anything is stored, saying why: the specialities and the term stay as they were.
void TstFRMDatosLicitacion::capacidadFueraDeSuRangoNoSeGuarda()
{
    BaseDePrueba base;
    base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                        {u"NUMERO"_s, 40},
                                        {u"COMITENTE"_s, Fixture::kComitentePrivado},
                                        {u"TIPOLIC"_s, u"C"_s},
                                        {u"PLAZO"_s, 10},
                                        {u"MEDIDAPLAZO"_s, u"M"_s},
                                        {u"MONTOPRES"_s, 9999999999999.99}});
    const auto especialidad = [&](const QString& nombre, double porcentaje) {
        base.Insertar(
            u"ESPECOBRALIC"_s,
            {{u"COMITENTELIC"_s, Fixture::kComitentePrivado},
             {u"NROLIC"_s, 40},
             {u"AÑOLIC"_s, Fixture::kLicitacionAnio},
             {u"TIPOLIC"_s, u"C"_s},
             {u"ESPECIALIDAD"_s, base.Valor(u"SELECT ID FROM ESPECIALIDAD WHERE NOMBRE = ?"_s, {nombre})},
             {u"PORCENTAJE"_s, porcentaje},
             {u"CAPTECNICA"_s, 99999999999.9999 * porcentaje},
             {u"CAPLIBRE"_s, 119999999999.9999 * porcentaje}});
    };
    especialidad(u"INGENIERÍA VIAL"_s, 150);
    especialidad(u"ARQUITECTURA"_s, -50);
    base.Confirmar();
    const QString guardado =
        u"SELECT (SELECT PLAZO || MEDIDAPLAZO FROM OBRALICITACION WHERE NUMERO = 40) || '|' "
        "|| GROUP_CONCAT(printf('%.17g;%.17g', CAPTECNICA, CAPLIBRE), '|') "
        "FROM ESPECOBRALIC WHERE NROLIC = 40"_s;
    const QString antes = base.Valor(guardado).toString();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        Pulsar(v.OPDias);
        guion.Mensaje(
            {u"La capacidad libre de la especialidad INGENIERÍA VIAL de la licitación 40/2024 sería "
             u"5.399.999.999.999.994,60, más de lo que el programa admite (3.600.000.000.000.000,00). Revise "
             u"el monto del presupuesto, el porcentaje y el plazo; no se guardó nada."_s,
             Dialogos::TituloAplicacion()});
        salir(v, v.TXTPlazo, u"1"_s);
        QCOMPARE(v.TXTPlazo->text(), u"10"_s);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The unit chosen is the row's edit, saved; the term and the figures are as they were.
    QCOMPARE(base.Valor(guardado).toString(), QString(antes).replace(u"10.0M"_s, u"10.0D"_s));
}

// A budget stored as no figure had the specialities' figures worked out from it: a budget typed over it
// works them out afresh, as any change of the budget does.
void TstFRMDatosLicitacion::presupuestoGuardadoQueNoEsNumeroRecalcula()
{
    BaseDePrueba base;
    base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                        {u"NUMERO"_s, 40},
                                        {u"COMITENTE"_s, Fixture::kComitentePrivado},
                                        {u"TIPOLIC"_s, u"C"_s},
                                        {u"PLAZO"_s, 18},
                                        {u"MEDIDAPLAZO"_s, u"M"_s},
                                        {u"MONTOPRES"_s, u"mil"_s}});
    base.Insertar(
        u"ESPECOBRALIC"_s,
        {{u"COMITENTELIC"_s, Fixture::kComitentePrivado},
         {u"NROLIC"_s, 40},
         {u"AÑOLIC"_s, Fixture::kLicitacionAnio},
         {u"TIPOLIC"_s, u"C"_s},
         {u"ESPECIALIDAD"_s, base.Valor(u"SELECT ID FROM ESPECIALIDAD WHERE NOMBRE = 'INGENIERÍA VIAL'"_s)},
         {u"PORCENTAJE"_s, 80},
         {u"CAPTECNICA"_s, 1},
         {u"CAPLIBRE"_s, 1}});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        QCOMPARE(v.TXTMontoPres->text(), u"mil"_s);
        salir(v, v.TXTMontoPres, u"1000"_s);
        QCOMPARE(filas(*v.Especialidades), QStringList{u"INGENIERÍA VIAL|80|800,00|533,33"_s});
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(
        base.Valor(u"SELECT L.MONTOPRES || '|' || E.CAPTECNICA FROM OBRALICITACION L JOIN ESPECOBRALIC E "
                   u"ON E.NROLIC = L.NUMERO WHERE L.NUMERO = 40"_s)
            .toString(),
        u"1000.0|800.0"_s);
}

// With the database held by another program "Guardar" tells the cause and keeps the window open with the
// edit, which the next "Guardar" stores once the database is free.
void TstFRMDatosLicitacion::baseOcupadaConservaLoEditado()
{
    BaseDePrueba base;
    licitacionNueva(base, 40, Fixture::kComitentePrivado, u"C"_s);
    Conexion otroPrograma;
    DialogosGuion guion;
    const QString palabras = u"No se pudo cargar los datos de la licitación. Verifíquelos."_s;
    const QString aviso = avisoDe(ErrorBaseDatos(ErrorBaseDatos::Tipo::Ocupada,
                                                 u"La base de datos está siendo usada por otro programa o "
                                                 u"ventana. Ciérrelo e intente nuevamente."_s),
                                  palabras);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        Escribir(v.TXTDenominacion, u"PUENTE"_s);
        salir(v, v.TXTPlazo, u"18"_s);
        otroPrograma.Ejecutar(u"UPDATE COMITENTE SET NOMBRE = NOMBRE WHERE ID = ?"_s,
                              {Fixture::kComitentePrivado});
        guion.Mensaje({aviso, Dialogos::TituloAplicacion()});
        Pulsar(v.BotonGuardar());
        QVERIFY(v.isVisible());
        QCOMPARE(v.TXTDenominacion->text(), u"PUENTE"_s);
        QCOMPARE(v.TXTPlazo->text(), u"18"_s);
        otroPrograma.Deshacer();
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT DENOMINACION || '|' || PLAZO || '|' || MEDIDAPLAZO FROM OBRALICITACION "
                        "WHERE NUMERO = 40"_s)
                 .toString(),
             u"PUENTE|18.0|M"_s);
}

// Another program holds the database when a new speciality is written: the picker tells it once, in the
// frame's words and the cause, and stays open with the speciality and share chosen; accepted again once
// the database is free, the row is written and committed with its figures.
void TstFRMDatosLicitacion::baseOcupadaConservaLaEspecialidadElegida()
{
    BaseDePrueba base;
    base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                        {u"NUMERO"_s, 40},
                                        {u"COMITENTE"_s, Fixture::kComitentePrivado},
                                        {u"TIPOLIC"_s, u"C"_s},
                                        {u"PLAZO"_s, 18.0},
                                        {u"MEDIDAPLAZO"_s, u"M"_s},
                                        {u"MONTOPRES"_s, 1000.0}});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje(MensajeBaseOcupada(u"No se pudo cargar la nueva especialidad de la obra."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        Pulsar(v.Especialidades->CMDNuevaEspec);
        QCOMPARE(filas(*v.Especialidades), QStringList{u"INGENIERÍA VIAL|25|250,00|166,67"_s});
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaSelecEspec>([](FRMNuevaSelecEspec& d) {
        d.DCEspecialidad->setCurrentIndex(d.DCEspecialidad->findText(u"INGENIERÍA VIAL"_s));
        Escribir(d.TXTPorcentaje, u"25"_s);
        AceptarConBaseOcupada(d, [&] {
            QCOMPARE(d.DCEspecialidad->currentText(), u"INGENIERÍA VIAL"_s);
            QCOMPARE(d.TXTPorcentaje->text(), u"25"_s);
        });
    });
    abrir(Fixture::kFisica, 40, Fixture::kComitentePrivado, u"C"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The new row alone: the budget and term went in as they were stored.
    QCOMPARE(
        CeldasCambiadas(antes, CeldasDeLaBase()),
        (QStringList{
            u"ESPECOBRALIC 4 AÑOLIC: — → integer 2024"_s,
            u"ESPECOBRALIC 4 CAPLIBRE: — → real 166.666666666667"_s,
            u"ESPECOBRALIC 4 CAPTECNICA: — → real 250"_s, u"ESPECOBRALIC 4 COMITENTELIC: — → integer 3"_s,
            u"ESPECOBRALIC 4 ESPECIALIDAD: — → integer 2"_s, u"ESPECOBRALIC 4 NROLIC: — → integer 40"_s,
            u"ESPECOBRALIC 4 PORCENTAJE: — → real 25"_s, u"ESPECOBRALIC 4 TIPOLIC: — → text 'C'"_s}));
}

// Another program holds the database when a speciality's new share is written: the frame tells it once,
// in its words and the cause, and the box asks again showing the typed share; confirmed once the database
// is free, the share is written and committed with its figures.
void TstFRMDatosLicitacion::baseOcupadaConservaElPorcentajeTecleado()
{
    BaseDePrueba base; // the legal person's tender: INGENIERÍA VIAL 80 % and another 20 %
    base.Confirmar();
    std::optional<Conexion> otroPrograma;
    QString mostrado;
    DialogosGuion guion;
    IngresoConBaseOcupada(guion, u"Porcentaje:"_s, u"Porcentaje del Monto Presupuestado..."_s, u"50"_s,
                          MensajeBaseOcupada(u"No se pudo modificar la especialidad de la obra."_s),
                          otroPrograma, mostrado);
    const QStringList antes = CeldasDeLaBase();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        otroPrograma.emplace();
        otroPrograma->IniciarEscritura();
        Pulsar(v.Especialidades->CMDModificarEspec);
        QVERIFY(!otroPrograma);
        QCOMPARE(filas(*v.Especialidades).first(), u"INGENIERÍA VIAL|50|12.000.000,00|14.400.000,00"_s);
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kJuridica, Fixture::kLicitacionJuridicaNumero, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(mostrado, u"50"_s);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()),
             (QStringList{u"ESPECOBRALIC 1 CAPLIBRE: real 23040000 → real 14400000"_s,
                          u"ESPECOBRALIC 1 CAPTECNICA: real 19200000 → real 12000000"_s,
                          u"ESPECOBRALIC 1 PORCENTAJE: real 80 → real 50"_s}));
}

void TstFRMDatosLicitacion::porcentajeConPuntoComoEnLaUte_data()
{
    QTest::addColumn<QString>("respuesta"); // the input box's text as the user leaves it
    QTest::addColumn<QString>("aviso");     // the message it brings, if any
    QTest::addColumn<bool>("critico");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("punto tecleado, decimal") << u"12,5"_s << QString() << false << u"12.5"_s;
    QTest::newRow("punto tecleado que no agrupa miles") << u"1,000"_s << QString() << false << u"1.0"_s;
    QTest::newRow("punto de miles pegado")
        << u"1.000"_s << u"El porcentaje ingresado supera lo que resta"_s << true << u"80.0"_s;
    QTest::newRow("punto pegado que no agrupa miles")
        << u"12.5"_s << u"El porcentaje ingresado no es un número válido."_s << false << u"80.0"_s;
    // A number past what the column keeps is told with its ends.
    QTest::newRow("pasado el mayor")
        << u"10000000000000"_s
        << u"El porcentaje ingresado debe ser un número de -9.999.999.999.999,99 a 9.999.999.999.999,99."_s
        << false << u"80.0"_s;
}

// The share typed in "Modificar" reads as the companies' share in a joint venture does: a typed dot is the
// decimal comma; a pasted dot groups thousands, so a pasted "1.000" is a thousand, more than what remains.
void TstFRMDatosLicitacion::porcentajeConPuntoComoEnLaUte()
{
    QFETCH(QString, respuesta);
    QFETCH(QString, aviso);
    QFETCH(bool, critico);
    QFETCH(QString, guardado);
    BaseDePrueba base; // the legal person's tender: INGENIERÍA VIAL 80 % and another 20 %
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        guion.Ingreso(u"Porcentaje:"_s, u"Porcentaje del Monto Presupuestado..."_s, respuesta);
        if (critico)
            guion.Mensaje({aviso, QString(), Dialogos::Icono::Critico});
        else if (!aviso.isEmpty())
            guion.Mensaje({aviso, Dialogos::TituloAplicacion()});
        Pulsar(v.Especialidades->CMDModificarEspec);
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kJuridica, Fixture::kLicitacionJuridicaNumero, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT GROUP_CONCAT(PORCENTAJE, ';') FROM ESPECOBRALIC WHERE NROLIC = ?"_s,
                        {Fixture::kLicitacionJuridicaNumero})
                 .toString(),
             guardado + u";20.0"_s);
}

QTEST_MAIN(TstFRMDatosLicitacion)
void TstFRMDatosLicitacion::loGuardadoAlMomentoNoLlevaLoPendiente_data()
{
    QTest::addColumn<QString>("plazo");      // typed and left first; empty: the term as stored
    QTest::addColumn<bool>("eliminarEspec"); // the first speciality deleted, else the budget retyped
    QTest::addColumn<QString>("guardado");   // "budget|term" and each speciality's "id|technical|free"
    QTest::newRow("especialidad eliminada")
        << QString() << true << u"24000000.0|10.0;10|4800000.0|5760000.0"_s;
    QTest::newRow("presupuesto cambiado")
        << QString() << false << u"30000000.0|10.0;2|24000000.0|28800000.0;10|6000000.0|7200000.0"_s;
    // The figures of the term left before go with the change that stores that term.
    QTest::newRow("plazo y especialidad eliminada")
        << u"12"_s << true << u"24000000.0|12.0;10|4800000.0|4800000.0"_s;
}

// A change of the specialities, or of the budget that recomputes them, is stored at once, with nothing
// else the window holds unsaved: a partner deleted before it comes back with "Salir".
void TstFRMDatosLicitacion::loGuardadoAlMomentoNoLlevaLoPendiente()
{
    QFETCH(QString, plazo);
    QFETCH(bool, eliminarEspec);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    const int numero = Fixture::kLicitacionJuridicaNumero;
    const QString antes = u"1|60.0;4|40.0"_s;
    QCOMPARE(socios(base, numero), antes);
    DialogosGuion guion;
    guion.Mensaje({u"¿Está seguro de la eliminación de la empresa seleccionada?"_s, u"Advertencia!"_s,
                   Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                   Dialogos::Respuesta::Cancelar},
                  Dialogos::Respuesta::Aceptar);
    if (eliminarEspec)
        guion.Mensaje({u"¿Está seguro de la eliminación de la especialidad seleccionada?"_s,
                       u"Confirmación!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                       Dialogos::Respuesta::Cancelar},
                      Dialogos::Respuesta::Aceptar);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        if (!plazo.isEmpty())
            salir(v, v.TXTPlazo, plazo);
        MarcoEmpresasLic& empresas = *v.Empresas;
        QVERIFY(empresas.DGRDEmpUte->IrA(u"CODIGO"_s, Fixture::kSocioLicitacion));
        Pulsar(empresas.CMDEliminarEmp);
        if (eliminarEspec)
            Pulsar(v.Especialidades->CMDEliminarEspec); // the first row, chosen as the grid loads
        else
            salir(v, v.TXTMontoPres, u"30000000"_s);
        // Stored at once; the partner's deletion is still there, unsaved.
        QCOMPARE(especialidades(base, numero), guardado);
        QCOMPARE(socios(base, numero), antes);
        QCOMPARE(empresas.DGRDEmpUte->CantidadFilas(), 1);
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kJuridica, numero, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(socios(base, numero), antes);
    QCOMPARE(especialidades(base, numero), guardado);
}

void TstFRMDatosLicitacion::loGuardadoAlMomentoFallido_data()
{
    QTest::addColumn<bool>("eliminarEspec"); // the first speciality deleted, else the budget retyped
    QTest::addColumn<bool>("guardada");      // the commit works, the partner's deletion cannot come back
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("guardado"); // after a later "Guardar"; empty: as before
    const QString disco = u"\nEl disco donde está la base de datos está lleno. Libere espacio en ese disco e "
                          u"intente nuevamente."_s;
    const QString perdidos =
        u", pero no se pudieron conservar los cambios sin guardar de la ventana.\nError en "
        u"la base de datos: rechazada\nLos cambios hechos desde la última vez que se guardó "
        u"se han descartado. La ventana se cerrará."_s;
    QTest::newRow("especialidad eliminada, disco lleno")
        << true << false << u"No se pudo eliminar la especialidad de la obra."_s + disco << QString();
    // The budget typed stays in its box, and "Guardar" stores it with its figures.
    QTest::newRow("presupuesto cambiado, disco lleno")
        << false << false << u"No se pudo modificar el monto del presupuesto."_s + disco
        << u"30000000.0|10.0;2|24000000.0|28800000.0;10|6000000.0|7200000.0"_s;
    QTest::newRow("especialidad eliminada, la empresa no vuelve")
        << true << true << u"La especialidad se eliminó"_s + perdidos
        << u"24000000.0|10.0;10|4800000.0|5760000.0"_s;
    QTest::newRow("presupuesto cambiado, la empresa no vuelve")
        << false << true << u"El monto del presupuesto se guardó"_s + perdidos
        << u"30000000.0|10.0;2|24000000.0|28800000.0;10|6000000.0|7200000.0"_s;
}

// A speciality's or the budget's own commit that fails stores nothing and leaves nothing of it pending: the
// window shows it as not made, a partner deleted before stays deleted, unsaved, and "Guardar" stores that
// deletion without the failed change. When the change is stored and the deletion cannot come back, the
// user hears both and the window closes.
void TstFRMDatosLicitacion::loGuardadoAlMomentoFallido()
{
    QFETCH(bool, eliminarEspec);
    QFETCH(bool, guardada);
    QFETCH(QString, mensaje);
    QFETCH(QString, guardado);
    DiscoDePrueba disco;
    BaseDePrueba base;
    const int numero = Fixture::kLicitacionJuridicaNumero;
    if (guardada) {
        base.conexion().Ejecutar(
            u"CREATE TRIGGER SOLO_ANTES BEFORE DELETE ON EMPLICITACION WHEN (SELECT COUNT(*) FROM "
            u"ESPECOBRALIC WHERE NROLIC = 15) "
            u"< 2 OR (SELECT MONTOPRES FROM OBRALICITACION WHERE NUMERO = 15) = 30000000 "
            u"BEGIN SELECT RAISE(ABORT, 'rechazada'); END"_s);
        base.Confirmar();
    }
    const QString antes = u"1|60.0;4|40.0"_s;
    const QString inicial = especialidades(base, numero);
    DialogosGuion guion;
    guion.Mensaje({u"¿Está seguro de la eliminación de la empresa seleccionada?"_s, u"Advertencia!"_s,
                   Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                   Dialogos::Respuesta::Cancelar},
                  Dialogos::Respuesta::Aceptar);
    if (eliminarEspec)
        guion.Mensaje({u"¿Está seguro de la eliminación de la especialidad seleccionada?"_s,
                       u"Confirmación!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                       Dialogos::Respuesta::Cancelar},
                      Dialogos::Respuesta::Aceptar);
    guion.Mensaje({mensaje, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& empresas = *v.Empresas;
        QVERIFY(empresas.DGRDEmpUte->IrA(u"CODIGO"_s, Fixture::kSocioLicitacion));
        Pulsar(empresas.CMDEliminarEmp);
        if (!guardada)
            disco.Llenar();
        if (eliminarEspec)
            Pulsar(v.Especialidades->CMDEliminarEspec);
        else
            salir(v, v.TXTMontoPres, u"30000000"_s);
        disco.Liberar();
        if (guardada) {
            QVERIFY(!v.isVisible());
            return;
        }
        QCOMPARE(especialidades(base, numero), inicial);
        QCOMPARE(v.Especialidades->Filas(), 2);
        QCOMPARE(empresas.DGRDEmpUte->CantidadFilas(), 1);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(Fixture::kJuridica, numero, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(especialidades(base, numero), guardado.isEmpty() ? inicial : guardado);
    QCOMPARE(socios(base, numero), guardada ? antes : u"1|60.0"_s);
}

void TstFRMDatosLicitacion::cifrasTrasUnaConfirmacionFallida_data()
{
    QTest::addColumn<QString>("presupuesto"); // typed and left on a full disk; empty: a "Nueva" fails
    QTest::addColumn<QString>("plazo");       // typed and left before; "=": "Días" and the box left as shown
    QTest::addColumn<QString>("despues");     // once the disk is freed, before "Guardar"
    QTest::addColumn<QString>("guardado");    // "budget|term", each speciality's "id|technical|free", unit
    const QString nueva = u"Nueva"_s;
    const QString modificar = u"Modificar"_s;
    QTest::newRow("presupuesto, nueva")
        << u"25000000"_s << QString() << nueva
        << u"25000000.0|10.0;1|5000000.0|6000000.0;2|15000000.0|18000000.0;10|5000000.0|6000000.0|M"_s;
    QTest::newRow("presupuesto, modificar")
        << u"25000000"_s << QString() << modificar
        << u"25000000.0|10.0;2|12500000.0|15000000.0;10|5000000.0|6000000.0|M"_s;
    QTest::newRow("plazo, nueva")
        << QString() << u"16"_s << nueva
        << u"24000000.0|16.0;1|4800000.0|3600000.0;2|14400000.0|10800000.0;10|4800000.0|3600000.0|M"_s;
    QTest::newRow("plazo, modificar") << QString() << u"16"_s << modificar
                                      << u"24000000.0|16.0;2|12000000.0|9000000.0;10|4800000.0|3600000.0|M"_s;
    QTest::newRow("plazo, guardar") << QString() << u"16"_s << QString()
                                    << u"24000000.0|16.0;2|14400000.0|10800000.0;10|4800000.0|3600000.0|M"_s;
    // The unit chosen and the term box left as it was work the figures out in days.
    QTest::newRow("unidad, guardar")
        << QString() << u"="_s << QString()
        << u"24000000.0|10.0;2|14400000.0|518400000.0;10|4800000.0|172800000.0|D"_s;
    QTest::newRow("unidad, nueva")
        << QString() << u"="_s << nueva
        << u"24000000.0|10.0;1|4800000.0|172800000.0;2|14400000.0|518400000.0;10|4800000.0|172800000.0|D"_s;
}

// A budget or term typed whose commit failed (the budget's own, or a speciality's that took the term's
// figures with it) stays in its box; whatever stores it next, a speciality or "Guardar", stores every
// speciality's figures worked out from it.
void TstFRMDatosLicitacion::cifrasTrasUnaConfirmacionFallida()
{
    QFETCH(QString, presupuesto);
    QFETCH(QString, plazo);
    QFETCH(QString, despues);
    QFETCH(QString, guardado);
    DiscoDePrueba disco;
    BaseDePrueba base;
    const int numero = Fixture::kLicitacionJuridicaNumero;
    const auto almacenado = [&]() -> QString {
        return especialidades(base, numero) + u'|' +
               base.Valor(u"SELECT MEDIDAPLAZO FROM OBRALICITACION WHERE NUMERO = ?"_s, {numero}).toString();
    };
    const QString lleno = u"\nEl disco donde está la base de datos está lleno. Libere espacio en ese disco e "
                          u"intente nuevamente."_s;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEspecialidadesLic& marco = *v.Especialidades;
        // Room for one more speciality: the first one (id 2) down from 80 to 60 per cent.
        guion.Ingreso(u"Porcentaje:"_s, u"Porcentaje del Monto Presupuestado..."_s, u"60"_s);
        Pulsar(marco.CMDModificarEspec);
        const QString antes = almacenado();
        if (plazo == u"=") {
            Pulsar(v.OPDias);
            PasarA(v.TXTPlazo);
            PasarA(v.TXTDenominacion);
        } else if (!plazo.isEmpty()) {
            salir(v, v.TXTPlazo, plazo);
        }
        disco.Llenar();
        if (!presupuesto.isEmpty()) {
            guion.Mensaje({u"No se pudo modificar el monto del presupuesto."_s + lleno,
                           Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
            salir(v, v.TXTMontoPres, presupuesto);
            QCOMPARE(v.TXTMontoPres->text(), presupuesto);
        } else {
            guion.Mensaje({u"No se pudo cargar la nueva especialidad de la obra."_s + lleno,
                           Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
            Pulsar(marco.CMDNuevaEspec);
            QCOMPARE(marco.Filas(), 2);
        }
        disco.Liberar();
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(almacenado(), antes);
        if (despues == u"Nueva") {
            Pulsar(marco.CMDNuevaEspec);
            QCOMPARE(marco.Filas(), 3);
        } else if (despues == u"Modificar") {
            guion.Ingreso(u"Porcentaje:"_s, u"Porcentaje del Monto Presupuestado..."_s, u"50"_s);
            Pulsar(marco.CMDModificarEspec);
        }
        Pulsar(v.BotonGuardar());
        QCOMPARE(almacenado(), guardado);
        Pulsar(v.BotonSalir());
    });
    if (presupuesto.isEmpty())
        ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"ARQUITECTURA"_s, u"20"_s));
    if (despues == u"Nueva")
        ventanas.Esperar<FRMNuevaSelecEspec>(elegir(u"ARQUITECTURA"_s, u"20"_s));
    abrir(Fixture::kJuridica, numero, Fixture::kComitenteVialidad, u"P"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(almacenado(), guardado);
}

#include "tst_frmdatoslicitacion.moc"
