// The windows and the import of the company data file agree: what a window stores, written into a
// company file and imported into another database, arrives as it was; what the import stores, a window
// shows whole and keeps when its record is accepted with no edit.
#include "ArchivoPrueba.h"
#include "DatosEmpresaPrueba.h"
#include "balance/FRMEquiposEmp.h"
#include "balance/FRMInmuebles.h"
#include "balance/FRMNuevoEquipo.h"
#include "balance/FRMNuevoInmueble.h"
#include "balance/PestanaEquipos.h"
#include "common/base/Formato.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/GrillaConsulta.h"
#include "company/FRMInscripciones.h"
#include "company/MarcoOtrasInscripciones.h"
#include "shell/importacion/ImportarDatosEmpresa.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

const QString kJuridica = QString::number(Fixture::kJuridica);

// Each row as one text, its fields joined by "|"; an empty text and a Null are the same empty field, as
// the company file writes both (a text box cannot tell them apart).
QStringList Filas(Conexion& conexion, const QString& sql, const QVariantList& valores = {})
{
    QStringList filas;
    QSqlQuery q = conexion.Consulta(sql, valores);
    while (q.next()) {
        QStringList f;
        for (int i = 0; i < q.record().count(); ++i)
            f.append(q.value(i).toString().isEmpty() ? u"<null>"_s : q.value(i).toString());
        filas.append(f.join(u'|'));
    }
    return filas;
}

// The legal person's data file, written from the fixture's database.
QByteArray ArchivoDeLaJuridica(BaseDePrueba& base)
{
    QTemporaryDir carpeta;
    return EscribirDatosEmpresa(base.conexion(), Fixture::kJuridica, carpeta.filePath(u"DatosEmpresa.txt"_s));
}

// A database with the shipped rows and the legal person's company rows only.
std::unique_ptr<BaseDePrueba> BaseVacia()
{
    auto base = std::make_unique<BaseDePrueba>(BaseDePrueba::Contenido::SoloDatosIniciales);
    base->Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, Fixture::kJuridica},
                                   {u"TIPO"_s, u"I"_s},
                                   {u"CODIGOQERN"_s, Fixture::kCodigoQernJuridica}});
    base->Insertar(u"EMPRESAIND"_s,
                   {{u"CODIGO"_s, Fixture::kJuridica}, {u"CODIGOQERN"_s, Fixture::kCodigoQernJuridica}});
    base->Confirmar();
    return base;
}

// A file of the legal person with one block.
ArchivoPrueba Archivo(const QString& tabla, const QList<QStringList>& filas)
{
    ArchivoPrueba a;
    a.Bloque(u"EMPRESAS"_s, {{Fixture::kCodigoQernJuridica, u"I"_s}});
    a.Bloque(tabla, filas);
    return a;
}

// A property of the file, keyed 41 there, with its years of acquisition and construction.
QStringList FilaInmueble(const QString& adquisicion, const QString& construccion)
{
    QStringList f(20);
    f[1] = u"1"_s;
    f[2] = u"OFICINA"_s;
    f[3] = u"150000,5"_s;
    f[4] = u"S"_s;
    f[6] = adquisicion;
    f[7] = construccion;
    f[8] = u"0,125"_s;
    f[11] = u"01-02-003"_s;
    f[14] = u"SIN GRAVAMEN"_s;
    f[17] = u"120.000,25"_s;
    f[18] = u"N"_s;
    f[19] = u"41"_s;
    return f;
}

// The model and quantity of the company's latest item.
const QString kNuevoEquipo = u"SELECT T.MODELO, E.CANTIDAD FROM EQUIPOEMP E JOIN TIPOEQUIPOEMP T ON T.ID = "
                             u"E.EQUIPO WHERE E.EMPRESA = ? ORDER BY T.ID DESC LIMIT 1"_s;

const QString kInmueble = u"SELECT B.PROVINCIA, B.VALORCOSTO, B.AFECTADOACT, B.DESTINO, B.NUMEROINSCREGPROP, "
                          u"B.NOMENCLATURA, B.ANIOADQ, B.ANIOCONST, B.SUPERFICIE, B.SUPCUBIERTA, B.COSTOADQ, "
                          u"BE.OBSERVACIONES, BE.VALORNETOAMORT, BE.PRENDADO, BE.FECHACIERREBAL "
                          u"FROM BIENESRAICES B JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID "
                          u"WHERE B.NOMENCLATURA = '01-02-003'"_s;

} // namespace

class TstVentanasEImportacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Formato::ImponerFormatos(); }
    // An item whose quantity and model the equipment dialog takes with decimals.
    void equipoConDecimales();
    // Years of a property past what its four-character boxes let a user type.
    void aniosDeUnInmueble_data();
    void aniosDeUnInmueble();
    // Registrations repeated exactly: every one is a row, in the file and in the window.
    void inscripcionesRepetidas();
};

void TstVentanasEImportacion::equipoConDecimales()
{
    QByteArray archivo;
    {
        BaseDePrueba base;
        VentanasGuion ventanas;
        ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
            Pulsar(v.PestanaBalance->CMDNuevoEquipo);
            Pulsar(v.BotonGuardar());
            Pulsar(v.BotonSalir());
        });
        ventanas.Esperar<FRMNuevoEquipo>([](FRMNuevoEquipo& d) {
            Escribir(d.TXTModelo, u"1,5"_s);
            Escribir(d.TXTCantidad, u"2.5"_s); // the box turns "." into ","
            QCOMPARE(d.TXTCantidad->text(), u"2,5"_s);
            Escribir(d.TXTCtoBalance, u"100"_s);
            Escribir(d.TXTValorNetoAmort, u"80"_s);
            PasarA(d.TXTMarca);
            d.CBXAfectadoAct->setCurrentText(u"SI"_s);
            d.CBEstadoUso->setCurrentIndex(2);
            Pulsar(d.BotonAceptar());
        });
        FRMEquiposEmp v;
        v.MostrarFormulario(kJuridica, 1);
        QCOMPARE(ventanas.Pendientes(), 0);
        Conexion otra;
        QCOMPARE(Filas(otra, kNuevoEquipo, {Fixture::kJuridica}), QStringList{u"1.5|2.5"_s});
        archivo = ArchivoDeLaJuridica(base);
    }
    auto destino = BaseVacia();
    ImportarArchivoDatosEmpresa(destino->conexion(), archivo);
    QCOMPARE(Filas(destino->conexion(), kNuevoEquipo, {Fixture::kJuridica}), QStringList{u"1.5|2.5"_s});
}

void TstVentanasEImportacion::aniosDeUnInmueble_data()
{
    QTest::addColumn<QString>("adquisicion");
    QTest::addColumn<QString>("construccion");
    QTest::newRow("los mayores de 16 bits") << u"32767"_s << u"-1000"_s;
    QTest::newRow("los menores de 16 bits") << u"-32768"_s << u"10000"_s;
}

void TstVentanasEImportacion::aniosDeUnInmueble()
{
    QFETCH(QString, adquisicion);
    QFETCH(QString, construccion);
    BaseDePrueba base;
    ImportarArchivoDatosEmpresa(
        base.conexion(), Archivo(u"BIENESRAICES"_s, {FilaInmueble(adquisicion, construccion)}).Contenido());
    const QStringList importado = Filas(base.conexion(), kInmueble);
    QCOMPARE(importado.size(), 1);
    QVERIFY2(importado.first().contains(adquisicion + u'|' + construccion), qPrintable(importado.first()));

    VentanasGuion ventanas;
    ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
        QVERIFY(v.Grilla()->IrA(u"NOMENCLATURA"_s, u"01-02-003"_s));
        Pulsar(v.BotonModificar());
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoInmueble>([&](FRMNuevoInmueble& d) {
        // Shown whole, and nothing typed can make them longer.
        QCOMPARE(d.TXTAnioAdq->text(), adquisicion);
        QCOMPARE(d.TXTAnioConst->text(), construccion);
        d.TXTAnioAdq->setFocus();
        d.TXTAnioAdq->end(false);
        QTest::keyClicks(d.TXTAnioAdq, u"7"_s);
        QCOMPARE(d.TXTAnioAdq->text(), adquisicion);
        Pulsar(d.BotonAceptar());
    });
    FRMInmuebles v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    Conexion otra;
    QCOMPARE(Filas(otra, kInmueble), importado);
}

void TstVentanasEImportacion::inscripcionesRepetidas()
{
    const QStringList inscripcion{u"MUNICIPALIDAD"_s, u"01/02/2010"_s, u"TASA"_s, u"A-1"_s, kJuridica};
    const QStringList modificacion{u"03/08/2012"_s, u"AUMENTO DE CAPITAL"_s, u"11"_s, u"2"_s, u"3"_s, u"1"_s,
                                   kJuridica};
    const QString kInscripciones =
        u"SELECT ORGANISMO, FECHAINS, NOMBREIMP, NROINSC FROM INSCREMP WHERE EMPRESA = 1 ORDER BY rowid"_s;
    const QString kModificaciones = u"SELECT FECHAINSRPCOM, MOTIVO, NUMINSRPCOM FROM MODIFREGPUBCOM "
                                    u"WHERE EMPRESA = 1 AND MOTIVO = 'AUMENTO DE CAPITAL' ORDER BY rowid"_s;
    {
        auto base = BaseVacia();
        ArchivoPrueba a = Archivo(u"INSCREMP"_s, {inscripcion, inscripcion});
        a.Bloque(u"MODIFREGPUBCOM"_s, {modificacion, modificacion});
        ImportarArchivoDatosEmpresa(base->conexion(), a.Contenido());
        QCOMPARE(Filas(base->conexion(), kInscripciones),
                 QStringList(2, u"MUNICIPALIDAD|01/02/2010|TASA|A-1"_s));
        QCOMPARE(Filas(base->conexion(), kModificaciones),
                 QStringList(2, u"2012-08-03|AUMENTO DE CAPITAL|11"_s));
    }

    // In the window: the fixture's registration and the two imported, one of them deleted.
    BaseDePrueba base;
    ArchivoPrueba a = Archivo(u"INSCREMP"_s, {inscripcion, inscripcion});
    ImportarArchivoDatosEmpresa(base.conexion(), a.Contenido());
    DialogosGuion guion;
    guion.Mensaje({u"¿Confirma la eliminación del dato seleccionado?"_s, u"Advertencia!"_s,
                   Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, Dialogos::Respuesta::No},
                  Dialogos::Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInscripciones>([](FRMInscripciones& w) {
        MarcoOtrasInscripciones* o = w.Otras;
        QCOMPARE(o->DGRDOtrasInscripciones->CantidadFilas(), 3);
        o->DGRDOtrasInscripciones->EstablecerFilaActual(2);
        Pulsar(o->CMDEliminarOtraInsc);
        QCOMPARE(o->DGRDOtrasInscripciones->CantidadFilas(), 2);
        Pulsar(w.BotonGuardar());
        Pulsar(w.BotonSalir());
    });
    FRMInscripciones ventana;
    ventana.MostrarFormulario(kJuridica, u"15/03/2005"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    Conexion otra;
    const QStringList quedan = Filas(otra, kInscripciones);
    QCOMPARE(quedan.size(), 2);
    QCOMPARE(quedan.filter(u"MUNICIPALIDAD|01/02/2010|TASA|A-1"_s).size(), 1);

    // The company's file written from here carries the rows as they are: imported again, nothing changes.
    const QByteArray escrito = ArchivoDeLaJuridica(base);
    ImportarArchivoDatosEmpresa(base.conexion(), escrito);
    QCOMPARE(Filas(otra, kInscripciones), quedan);
}

QTEST_MAIN(TstVentanasEImportacion)
#include "tst_ventanaseimportacion.moc"
