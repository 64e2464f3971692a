// What the works editor writes before "Aceptar" (a deleted invoice, a deleted month) follows the type the
// work is stored with, not the one shown; a place added meanwhile commits alone, and "Cancelar" then leaves
// the work as stored; "Eliminar Certific." takes the month its row stands for, not what is typed
// over it.
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/GrillaEditable.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/MesesCertificados.h"
#include "support/VentanasGuion.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMObrasEmp.h"
#include "works/GrillaFacturas.h"
#include "works/MarcoCertificaciones.h"
#include "works/SelectorLugar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;

namespace {

const QString kPublica = Fixture::kObraEnEjecucionJuridica; // public: invoices 402 (8/2023), 415 (10/2023)
const QString kPropia = Fixture::kObraEnEjecucionFisica;    // own account: 3/2024 and 4/2024

// The numbers of the work's committed invoices, by id.
QStringList facturas(const QString& obra)
{
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT NUMERO FROM FACTURASOBRA WHERE OBRA = ? ORDER BY ID"_s, {obra});
    QStringList numeros;
    while (q.next())
        numeros << q.value(0).toString();
    return numeros;
}

QString tipoGuardado(const QString& obra)
{
    return Conexion().Valor(u"SELECT TIPOOBRA FROM OBRA WHERE ID = ?"_s, {obra}).toString();
}

// The month grid as it shows, "month/year amount" a row.
QStringList filasDeMeses(const GrillaEditable* g)
{
    QStringList filas;
    for (int fila = 0; fila < g->CantidadFilas(); ++fila)
        filas << u"%1/%2 %3"_s.arg(g->Texto(fila, 0), g->Texto(fila, 1), g->Texto(fila, 2));
    return filas;
}

void clicEnCelda(GrillaEditable* g, int fila, int columna)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(fila, columna)).center());
    QCoreApplication::processEvents();
}

// How the editor is left.
enum class Final
{
    Aceptar,
    LocalidadYCancelar // "Nueva Localidad" (which commits), then "Cancelar"
};

const Dialogos::Mensaje kPreguntaLocalidad{u"Ingresa una nueva localidad para la provincia VALDORA"_s,
                                           u"Información..."_s, Dialogos::Icono::Ninguno,
                                           Dialogos::Botones::SiNo};

Dialogos::Mensaje pregunta(const QString& texto)
{
    return {texto, u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, Respuesta::No};
}

// The company's list of works, "Modificar" on the work, and the editor that `editor` drives and leaves as
// `final` says.
void enElEditor(int empresa, const QString& obra, Final final,
                const std::function<void(FRMNuevaObra&)>& editor)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([&](FRMObrasEmp& v) {
        QVERIFY(v.Grilla()->IrA(u"ID"_s, obra));
        Pulsar(v.BotonModificar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        editor(e);
        if (final == Final::Aceptar) {
            Clic(e.BotonAceptar());
            QVERIFY(!e.isVisible());
            return;
        }
        Clic(e.Lugar->CMDNuevaLoc);
        QCOMPARE(e.Lugar->DCLocalidad->currentText(), u"LA PUNTILLA"_s);
        Clic(e.BotonCancelar());
    });
    if (final == Final::LocalidadYCancelar)
        ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& d) {
            Escribir(d.TXTNombre, u"LA PUNTILLA"_s);
            Clic(d.BotonAceptar());
        });
    FRMObrasEmp v;
    v.MostrarFormulario(QString::number(empresa));
    QCOMPARE(ventanas.Pendientes(), 0);
    if (final == Final::LocalidadYCancelar)
        QCOMPARE(Conexion().Valor(u"SELECT COUNT(*) FROM LOCALIDAD WHERE NOMBRE = 'LA PUNTILLA'"_s).toInt(),
                 1);
}

void guionFinal(DialogosGuion& guion, Final final)
{
    if (final == Final::LocalidadYCancelar)
        guion.Mensaje(kPreguntaLocalidad, Respuesta::Si);
}

} // namespace

Q_DECLARE_METATYPE(Final)

class TstEscriturasInmediatas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Formato::ImponerFormatos(); }

    // A work stored as own account whose invoices stayed from an earlier type: one deleted while
    // "Pública" is shown leaves the months typed; the months grid shown again holds them, no stale row.
    // "Aceptar" as own account keeps them, as "Pública" makes each month its invoices' sum.
    void facturaEliminadaEnObraPropia_data();
    void facturaEliminadaEnObraPropia();
    // A work stored as invoiced: a month deleted while "Cuenta Propia" is shown goes only with an
    // "Aceptar" as own account.
    void mesEliminadoEnObraFacturada_data();
    void mesEliminadoEnObraFacturada();
    // "Eliminar Certific." deletes the month the row was loaded with: a new row deletes nothing stored, a
    // month typed over a loaded row deletes the loaded one.
    void mesEliminadoPorLoQueGuardaSuFila_data();
    void mesEliminadoPorLoQueGuardaSuFila();
};

void TstEscriturasInmediatas::facturaEliminadaEnObraPropia_data()
{
    QTest::addColumn<bool>("otraDeAgosto"); // a second invoice of August 2023 (A-2, 40.000)
    QTest::addColumn<QString>("tipoFinal"); // the type shown at the end
    QTest::addColumn<Final>("final");
    QTest::addColumn<QStringList>("despues");
    const QStringList tecleados{u"8/2023 1300000.00"_s, u"10/2023 1650000.25"_s};
    QTest::newRow("cuenta propia") << false << u"Cuenta Propia"_s << Final::Aceptar << tecleados;
    QTest::newRow("cuenta propia, con otra factura del mes")
        << true << u"Cuenta Propia"_s << Final::Aceptar << tecleados;
    QTest::newRow("localidad nueva y Cancelar")
        << false << u"Cuenta Propia"_s << Final::LocalidadYCancelar << tecleados;
    QTest::newRow("localidad nueva y Cancelar, con otra factura del mes")
        << true << u"Pública"_s << Final::LocalidadYCancelar << tecleados;
    // Months of an invoiced work are their invoices' sums.
    QTest::newRow("pública") << false << u"Pública"_s << Final::Aceptar
                             << QStringList{u"10/2023 1650000.25"_s};
    QTest::newRow("pública, con otra factura del mes")
        << true << u"Pública"_s << Final::Aceptar
        << QStringList{u"8/2023 40000.00"_s, u"10/2023 1650000.25"_s};
}

void TstEscriturasInmediatas::facturaEliminadaEnObraPropia()
{
    QFETCH(bool, otraDeAgosto);
    QFETCH(QString, tipoFinal);
    QFETCH(Final, final);
    QFETCH(QStringList, despues);
    BaseDePrueba base;
    // Stored as own account with 8/2023 typed over its invoice's amount, as an earlier "Aceptar" leaves it.
    base.conexion().Ejecutar(u"UPDATE OBRA SET TIPOOBRA = 'C' WHERE ID = ?"_s, {kPublica});
    base.conexion().Ejecutar(
        u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 1300000 WHERE OBRA = ? AND MES = 8 AND ANIO = 2023"_s,
        {kPublica});
    if (otraDeAgosto)
        base.conexion().Ejecutar(u"INSERT INTO FACTURASOBRA (OBRA, ID, NUMERO, FECHA, MONTO) "
                                 "VALUES (?, 3, 'A-2', '2023-08-31', 40000)"_s,
                                 {kPublica});
    base.Confirmar();
    // A cancelled editor deletes nothing.
    const QStringList quedan = (final == Final::Aceptar ? QStringList{} : QStringList{u"0001-00000402"_s}) +
                               QStringList{u"0001-00000415"_s} +
                               (otraDeAgosto ? QStringList{u"A-2"_s} : QStringList());

    DialogosGuion guion;
    guion.Mensaje(
        pregunta(u"¿Confirma la eliminación de la factura Nº 0001-00000402 con fecha 31/08/2023?"_s),
        Respuesta::Si);
    guionFinal(guion, final);
    enElEditor(Fixture::kJuridica, kPublica, final, [&](FRMNuevaObra& e) {
        MarcoCertificaciones* m = e.Certificaciones;
        ElegirConRaton(e.CBTipoObra, u"Pública"_s);
        GrillaFacturas* g = m->MSHFacturas;
        QCOMPARE(g->Texto(0, GrillaFacturas::kNumero), u"0001-00000402"_s);
        clicEnCelda(g, 0, GrillaFacturas::kNumero);
        Clic(m->CMDEliminarFactura);
        ElegirConRaton(e.CBTipoObra, u"Cuenta Propia"_s);
        QCOMPARE(filasDeMeses(m->FG2), (QStringList{u"8/2023 1300000"_s, u"10/2023 1650000,25"_s}));
        if (tipoFinal != e.CBTipoObra->currentText())
            ElegirConRaton(e.CBTipoObra, tipoFinal);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(facturas(kPublica), quedan);
    QCOMPARE(MesesCertificados(kPublica), despues);
    QCOMPARE(tipoGuardado(kPublica), final == Final::Aceptar && tipoFinal == u"Pública"_s ? u"P"_s : u"C"_s);
}

void TstEscriturasInmediatas::mesEliminadoEnObraFacturada_data()
{
    QTest::addColumn<QString>("tipoFinal");
    QTest::addColumn<Final>("final");
    QTest::addColumn<QStringList>("despues");
    const QStringList sumas{u"8/2023 1200000.00"_s, u"10/2023 1650000.25"_s};
    QTest::newRow("cuenta propia") << u"Cuenta Propia"_s << Final::Aceptar
                                   << QStringList{u"10/2023 1650000.25"_s};
    QTest::newRow("de vuelta a pública") << u"Pública"_s << Final::Aceptar << sumas;
    QTest::newRow("localidad nueva y Cancelar") << u"Cuenta Propia"_s << Final::LocalidadYCancelar << sumas;
}

void TstEscriturasInmediatas::mesEliminadoEnObraFacturada()
{
    QFETCH(QString, tipoFinal);
    QFETCH(Final, final);
    QFETCH(QStringList, despues);
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(pregunta(u"¿Confirma la eliminación de la certificación correspondiente al mes 8/2023?"_s),
                  Respuesta::Si);
    guionFinal(guion, final);
    enElEditor(Fixture::kJuridica, kPublica, final, [&](FRMNuevaObra& e) {
        MarcoCertificaciones* m = e.Certificaciones;
        ElegirConRaton(e.CBTipoObra, u"Cuenta Propia"_s);
        QCOMPARE(filasDeMeses(m->FG2), (QStringList{u"8/2023 1200000"_s, u"10/2023 1650000,25"_s}));
        clicEnCelda(m->FG2, 0, 0);
        Clic(m->CMDEliminarCert);
        QCOMPARE(filasDeMeses(m->FG2), QStringList{u"10/2023 1650000,25"_s});
        if (tipoFinal != e.CBTipoObra->currentText())
            ElegirConRaton(e.CBTipoObra, tipoFinal);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(facturas(kPublica), (QStringList{u"0001-00000402"_s, u"0001-00000415"_s}));
    QCOMPARE(MesesCertificados(kPublica), despues);
    QCOMPARE(tipoGuardado(kPublica),
             final == Final::Aceptar && tipoFinal == u"Cuenta Propia"_s ? u"C"_s : u"P"_s);
}

void TstEscriturasInmediatas::mesEliminadoPorLoQueGuardaSuFila_data()
{
    QTest::addColumn<bool>("filaNueva"); // else 4 typed over the month of the 3/2024 row
    QTest::addColumn<Final>("final");
    QTest::addColumn<QStringList>("despues");
    const QStringList guardados{u"3/2024 200000.00"_s, u"4/2024 260000.00"_s};
    QTest::newRow("fila nueva") << true << Final::Aceptar << guardados;
    QTest::newRow("fila nueva, localidad nueva y Cancelar") << true << Final::LocalidadYCancelar << guardados;
    QTest::newRow("mes tecleado encima") << false << Final::Aceptar << QStringList{u"4/2024 260000.00"_s};
    QTest::newRow("mes tecleado encima, localidad nueva y Cancelar")
        << false << Final::LocalidadYCancelar << guardados;
}

void TstEscriturasInmediatas::mesEliminadoPorLoQueGuardaSuFila()
{
    QFETCH(bool, filaNueva);
    QFETCH(Final, final);
    QFETCH(QStringList, despues);
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(pregunta(u"¿Confirma la eliminación de la certificación correspondiente al mes 4/2024?"_s),
                  Respuesta::Si);
    guionFinal(guion, final);
    enElEditor(Fixture::kFisica, kPropia, final, [&](FRMNuevaObra& e) {
        MarcoCertificaciones* m = e.Certificaciones;
        GrillaEditable* g = m->FG2;
        QCOMPARE(filasDeMeses(g), (QStringList{u"3/2024 200000"_s, u"4/2024 260000"_s}));
        if (filaNueva) {
            clicEnCelda(g, 1, 0);
            Clic(m->CMDNuevaCert);
            QCOMPARE(g->currentRow(), 2);
            for (const QString& texto : {u"4"_s, u"2024"_s}) {
                QTest::keyClicks(g, texto);
                QTest::keyClick(g, Qt::Key_Return);
            }
            QTest::keyClicks(g, u"5"_s);
        } else {
            clicEnCelda(g, 0, 0);
            QTest::keyClicks(g, u"4"_s);
        }
        Clic(m->CMDEliminarCert);
        QCOMPARE(filasDeMeses(g),
                 (QStringList{u"3/2024 200000"_s, u"4/2024 260000"_s}).mid(filaNueva ? 0 : 1));
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(MesesCertificados(kPropia), despues);
}

QTEST_MAIN(TstEscriturasInmediatas)
#include "tst_escriturasinmediatas.moc"
