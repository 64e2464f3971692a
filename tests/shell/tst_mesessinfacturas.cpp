// The monthly certified amounts the company data file brings for a work, with none of its invoices (the
// file carries no FACTURASOBRA): the works editor, the certifications window and the registration keep
// them; a month that invoices make holds their sum; a month whose invoices the user removes goes, also when a
// place added in the works editor commits the removal before "Aceptar".
#include "ArchivoPrueba.h"
#include "DatosEmpresaPrueba.h"
#include "capacities/FRMObrasEjecucion.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/GrillaConsulta.h"
#include "presentation/FRMPresentacion.h"
#include "presentation/LectorContenedor.h"
#include "presentation/PanelMensaje.h"
#include "shell/importacion/ImportarDatosEmpresa.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/MesesCertificados.h"
#include "support/Recorrido.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"
#include "works/FRMCertificaciones.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMObrasEmp.h"
#include "works/GrillaFacturas.h"
#include "works/MarcoCertificaciones.h"
#include "works/SelectorLugar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

const QString kObra = Fixture::kObraEnEjecucionJuridica; // public, in the 2023 production period
const QString kDesignacion = u"ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN"_s;
// Its months as the registry holds them.
const QStringList kMesesImportados{u"8/2023 1200000.00"_s, u"10/2023 1650000.25"_s};

// The blocks of the company data file that carry the company's works.
const QStringList kBloquesObras{u"EMPRESAS"_s,          u"OBRA"_s,      u"OBRAEMP"_s,       u"AMPLIACION"_s,
                                u"CERTIFICACIONOBRA"_s, u"ESPECOBRA"_s, u"OBRAEJECUCION"_s, u"OBRATECNICA"_s,
                                u"EMPRESAUTE"_s,        u"OBRAUTE"_s};

// The fixture's society whose works were taken out, then brought back by the blocks of its works of the
// company data file written from it: the works with their months and no invoice.
std::unique_ptr<BaseDePrueba> BaseImportada()
{
    auto base = std::make_unique<BaseDePrueba>();
    Conexion& c = base->conexion();
    QTemporaryDir carpeta;
    const ContenidoContenedor escrito =
        LeerContenedor(EscribirDatosEmpresa(c, Fixture::kJuridica, carpeta.filePath(u"DatosEmpresa.txt"_s)));
    ArchivoPrueba archivo;
    for (const BloqueLeido& b : escrito.Bloques) {
        QList<QStringList> filas;
        for (const FilaLeida& f : b.Filas)
            filas << f.Campos;
        if (kBloquesObras.contains(b.Nombre))
            archivo.Bloque(b.Nombre, filas);
    }
    const QString obras = u"(SELECT IDOBRA FROM OBRAEMP WHERE EMPRESA = ?)"_s;
    c.Ejecutar(u"DELETE FROM EMPRESAUTE WHERE ID IN (SELECT EMPRESA FROM OBRAUTE WHERE IDOBRA IN "_s + obras +
                   u")"_s,
               {Fixture::kJuridica});
    for (const auto& [tabla, columna] : {std::pair{u"FACTURASOBRA"_s, u"OBRA"_s},
                                         {u"CERTIFICACIONOBRA"_s, u"OBRA"_s},
                                         {u"AMPLIACION"_s, u"OBRA"_s},
                                         {u"ESPECOBRA"_s, u"OBRA"_s},
                                         {u"OBRAEJECUCION"_s, u"OBRA"_s},
                                         {u"OBRATECNICA"_s, u"IDOBRA"_s},
                                         {u"OBRAUTE"_s, u"IDOBRA"_s},
                                         {u"OBRA"_s, u"ID"_s}})
        c.Ejecutar(u"DELETE FROM %1 WHERE %2 IN "_s.arg(tabla, columna) + obras, {Fixture::kJuridica});
    c.Ejecutar(u"DELETE FROM OBRAEMP WHERE EMPRESA = ?"_s, {Fixture::kJuridica});
    base->Confirmar();
    ImportarArchivoDatosEmpresa(c, archivo.Contenido());
    base->Confirmar();
    return base;
}

// The list of works the editor is opened from.
enum class Lista
{
    ObrasEmpresa,  // the company's works, "Modificar"
    ObrasEjecucion // the works in execution, "Modificar Datos Obra"
};

// The society's list of works, "Modificar" on the work, and the editor that `editor` drives; `desdeElEditor`
// scripts the windows the editor opens.
void enElEditor(const std::function<void(FRMNuevaObra&)>& editor, Lista lista = Lista::ObrasEmpresa,
                const std::function<void(VentanasGuion&)>& desdeElEditor = {})
{
    VentanasGuion ventanas;
    const auto abrir = [&] {
        ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
            QVERIFY(e.Certificaciones->FRMFacturas->isVisibleTo(&e));
            editor(e);
        });
        if (desdeElEditor)
            desdeElEditor(ventanas);
    };
    if (lista == Lista::ObrasEmpresa) {
        ventanas.Esperar<FRMObrasEmp>([](FRMObrasEmp& v) {
            QVERIFY(v.Grilla()->IrA(u"ID"_s, kObra));
            Pulsar(v.BotonModificar());
            Pulsar(v.BotonSalir());
        });
        abrir();
        FRMObrasEmp v;
        v.MostrarFormulario(QString::number(Fixture::kJuridica));
    } else {
        ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
            QVERIFY(v.DGRDObras->IrA(u"ID"_s, kObra));
            Clic(v.CMDModificarObra);
            Clic(v.BotonSalir());
        });
        abrir();
        FRMObrasEjecucion().MostrarFormulario(QString::number(Fixture::kJuridica),
                                              Fixture::kRazonSocialJuridica, QString(), QString(), 0, 1);
    }
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The certifications window on the work and its 2023 period, driven by `ventana`.
void enCertificaciones(Conexion& conexion, const std::function<void(FRMCertificaciones&)>& ventana)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCertificaciones>(ventana);
    FRMCertificaciones v;
    v.MostrarDatos(conexion, kDesignacion, kObra, u"P"_s,
                   {.minic = 1, .mfin = 12, .ainic = 2023, .afin = 2023});
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(v.ModalResult(), -1);
}

// In the invoice grid: the row typed with the keys, number, date and amount, each with Enter.
void teclearFactura(GrillaFacturas* g, int fila, const QString& numero, const QString& fecha,
                    const QString& monto)
{
    g->setFocus();
    g->IrACelda(fila, GrillaFacturas::kNumero);
    for (const QString& texto : {numero, fecha, monto}) {
        QTest::keyClicks(g, texto);
        QTest::keyClick(g, Qt::Key_Return);
    }
}

// A new invoice typed in the editor's grid: in its empty last row, else in the row "Nueva Factura" adds.
void agregarFactura(MarcoCertificaciones* m, const QString& numero, const QString& fecha,
                    const QString& monto)
{
    GrillaFacturas* g = m->MSHFacturas;
    if (!g->Texto(g->CantidadFilas() - 1, GrillaFacturas::kNumero).isEmpty())
        Pulsar(m->CMDNuevaFactura);
    teclearFactura(g, g->CantidadFilas() - 1, numero, fecha, monto);
}

// A click on a cell of the grid.
void clicEnCelda(GrillaEditable* g, int fila, int columna)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(fila, columna)).center());
    QCoreApplication::processEvents();
}

// The row of the grid that shows the invoice of that number; -1 when none does.
int filaDe(const GrillaFacturas* g, const QString& numero)
{
    for (int fila = 0; fila < g->CantidadFilas(); ++fila)
        if (g->Texto(fila, GrillaFacturas::kNumero) == numero)
            return fila;
    return -1;
}

// The numbers of the work's committed invoices, by id.
QStringList numerosDeFacturas()
{
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT NUMERO FROM FACTURASOBRA WHERE OBRA = ? ORDER BY ID"_s, {kObra});
    QStringList numeros;
    while (q.next())
        numeros << q.value(0).toString();
    return numeros;
}

// "Nueva Localidad" in the province of the work, and the locality typed.
const Dialogos::Mensaje kPreguntaLocalidad{u"Ingresa una nueva localidad para la provincia VALDORA"_s,
                                           u"Información..."_s, Dialogos::Icono::Ninguno,
                                           Dialogos::Botones::SiNo};

void localidadNueva(VentanasGuion& ventanas)
{
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& d) {
        Escribir(d.TXTNombre, u"LA PUNTILLA"_s);
        Clic(d.BotonAceptar());
    });
}

// Where the invoices are typed: the works editor or the certifications window.
enum class Ventana
{
    Editor,
    Certificaciones
};

// The invoice grid of the window, its "Nueva Factura" and "Eliminar Factura", and its "Aceptar".
struct Facturas
{
    GrillaFacturas* grilla;
    QPushButton* nueva;
    QPushButton* eliminar;
    QPushButton* aceptar;
};

// Opens the window on the work and hands its invoices to `accion`, which ends with "Aceptar".
void enFacturas(Ventana ventana, Conexion& conexion, const std::function<void(const Facturas&)>& accion)
{
    if (ventana == Ventana::Editor)
        enElEditor([&](FRMNuevaObra& e) {
            MarcoCertificaciones* m = e.Certificaciones;
            accion({m->MSHFacturas, m->CMDNuevaFactura, m->CMDEliminarFactura, e.BotonAceptar()});
        });
    else
        enCertificaciones(conexion, [&](FRMCertificaciones& v) {
            accion({v.MSHFacturas, v.CMDNuevaFactura, v.CMDEliminarFactura, v.CMDAceptar});
        });
}

const Dialogos::Mensaje kInsertarDiskette{
    u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. En caso de tener más de una "
    u"disketera, el sistema explorará la unidad A: y luego la unidad B:. En la primera unidad disponible "
    u"se hará la copia."_s,
    QString(), Dialogos::Icono::Informacion};
const Dialogos::Mensaje kImpresionCorrecta{
    u"¿Se ha realizado correctamente la impresión de los formularios?"_s, Dialogos::TituloAplicacion(),
    Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};

} // namespace

Q_DECLARE_METATYPE(Ventana)
Q_DECLARE_METATYPE(Lista)

class TstMesesSinFacturas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { Reloj::FijarAhora(QDateTime()); }

    void importados();
    // Each window accepted untouched: no cell changes.
    void aceptadoSinEditar_data();
    void aceptadoSinEditar();
    // The registration with the work in the production period: its months in the file and in the base.
    void inscripcion();
    // An invoice typed in one month: that month holds it, the others stay.
    void facturaEnUnMes_data();
    void facturaEnUnMes();
    // An invoice of a month removed, or moved to another month, in a later showing: its month goes.
    void facturaQuitada_data();
    void facturaQuitada();
    // An invoice deleted in the works editor, then a new locality (which commits) and "Cancelar": the month
    // the invoice was stored in is made from the invoices that stay in it, whatever its cells showed.
    void facturaEliminadaConLocalidadNueva_data();
    void facturaEliminadaConLocalidadNueva();
    // An "Aceptar" stopped at an invoice the database refuses, then a new locality and "Cancelar": the
    // invoices it stored went with the months they left and entered.
    void aceptarDetenidoConLocalidadNueva();

private:
    QTemporaryDir medios_;
};

void TstMesesSinFacturas::initTestCase()
{
    Formato::ImponerFormatos();
    const QString disquete = medios_.filePath(u"A"_s);
    QDir().mkpath(disquete);
    qputenv("VORANE_UNIDAD_A", disquete.toUtf8());
}

void TstMesesSinFacturas::importados()
{
    auto base = BaseImportada();
    QCOMPARE(MesesCertificados(kObra), kMesesImportados);
    QCOMPARE(base->Contar(u"FACTURASOBRA"_s, u"OBRA = ?"_s, {kObra}), 0);
}

void TstMesesSinFacturas::aceptadoSinEditar_data()
{
    QTest::addColumn<Ventana>("ventana");
    QTest::newRow("editor de obras") << Ventana::Editor;
    QTest::newRow("certificaciones del período") << Ventana::Certificaciones;
}

void TstMesesSinFacturas::aceptadoSinEditar()
{
    QFETCH(Ventana, ventana);
    auto base = BaseImportada();
    const QStringList antes = CeldasDeLaBase();
    enFacturas(ventana, base->conexion(), [](const Facturas& f) {
        QCOMPARE(f.grilla->CantidadFilas(), 1);
        QVERIFY(f.grilla->Texto(0, GrillaFacturas::kMonto).isEmpty());
        Pulsar(f.aceptar);
    });
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

void TstMesesSinFacturas::inscripcion()
{
    auto base = BaseImportada();
    Reloj::FijarAhora(QDateTime(QDate(2025, 4, 10), QTime(9, 30)));
    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette)
        .Impresora(true, medios_.filePath(u"inscripcion.pdf"_s))
        .Mensaje(kImpresionCorrecta, Dialogos::Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentacion>([](FRMPresentacion& v) {
        // The import took the presentation row away: the president files it, for the specialities applied
        // for.
        Recorrido::ElegirPresentador(v.CMDSeleccionar, Fixture::kPresidente.numero);
        for (int i = 0; i < v.LSTEspecialidades->count(); ++i)
            if (QList<int>{1, 10}.contains(v.LSTEspecialidades->item(i)->data(Qt::UserRole).toInt()))
                v.LSTEspecialidades->item(i)->setCheckState(Qt::Checked);
        v.TXTFechaPres->setFocus();
        v.TXTFechaPres->selectAll();
        Teclear(v.TXTFechaPres, u"10/04/2025"_s);
        Pulsar(v.ABTNImprimir);
        QVERIFY(v.PNLMensaje->isHidden());
        Pulsar(v.BTNSalir);
    });
    FRMPresentacion f;
    f.TipoTramite = u"I"_s;
    f.TipoAct = u"O"_s;
    f.Mostrar_Formulario(QString::number(Fixture::kJuridica), Fixture::kRazonSocialJuridica, u"20/04/2005"_s,
                         Fixture::kCodigoQernJuridica, Fixture::kCuitJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);

    QCOMPARE(MesesCertificados(kObra), kMesesImportados);
    QFile archivo(
        QDir(Rutas::CarpetaPresentaciones()).filePath(Fixture::kCuitJuridica + u"_10042025_I.txt"_s));
    QVERIFY2(archivo.open(QIODevice::ReadOnly), qPrintable(archivo.fileName()));
    const ContenidoContenedor leido = LeerContenedor(archivo.readAll(), 5);
    const BloqueLeido* bloque = leido.Bloque(u"CERTIFICACIONOBRA"_s);
    QVERIFY(bloque);
    QStringList enArchivo;
    for (const FilaLeida& fila : bloque->Filas)
        if (fila.Campos.value(0) == kObra)
            enArchivo << fila.Campos.mid(1, 3).join(u' ');
    QCOMPARE(enArchivo, (QStringList{u"8 2023 1200000"_s, u"10 2023 1650000,25"_s}));
}

void TstMesesSinFacturas::facturaEnUnMes_data()
{
    QTest::addColumn<Ventana>("ventana");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QStringList>("despues");
    QTest::newRow("editor, un mes sin monto")
        << Ventana::Editor << u"15/09/2023"_s
        << QStringList{u"8/2023 1200000.00"_s, u"9/2023 500.50"_s, u"10/2023 1650000.25"_s};
    // Where invoices make a month, the month is their sum.
    QTest::newRow("editor, un mes con monto")
        << Ventana::Editor << u"20/08/2023"_s << QStringList{u"8/2023 500.50"_s, u"10/2023 1650000.25"_s};
    QTest::newRow("certificaciones, un mes sin monto")
        << Ventana::Certificaciones << u"15/09/2023"_s
        << QStringList{u"8/2023 1200000.00"_s, u"9/2023 500.50"_s, u"10/2023 1650000.25"_s};
    QTest::newRow("certificaciones, un mes con monto")
        << Ventana::Certificaciones << u"20/08/2023"_s
        << QStringList{u"8/2023 500.50"_s, u"10/2023 1650000.25"_s};
}

void TstMesesSinFacturas::facturaEnUnMes()
{
    QFETCH(Ventana, ventana);
    QFETCH(QString, fecha);
    QFETCH(QStringList, despues);
    auto base = BaseImportada();
    enFacturas(ventana, base->conexion(), [&](const Facturas& f) {
        teclearFactura(f.grilla, 0, u"A-1"_s, fecha, u"500,5"_s);
        Pulsar(f.aceptar);
    });
    QCOMPARE(MesesCertificados(kObra), despues);
}

void TstMesesSinFacturas::facturaQuitada_data()
{
    QTest::addColumn<Ventana>("ventana");
    QTest::addColumn<QString>("nuevaFecha"); // empty: the invoice is deleted
    QTest::addColumn<QStringList>("despues");
    QTest::newRow("editor, eliminada") << Ventana::Editor << QString() << kMesesImportados;
    QTest::newRow("editor, llevada a otro mes")
        << Ventana::Editor << u"05/11/2023"_s
        << QStringList{u"8/2023 1200000.00"_s, u"10/2023 1650000.25"_s, u"11/2023 500.50"_s};
    QTest::newRow("certificaciones, eliminada") << Ventana::Certificaciones << QString() << kMesesImportados;
    QTest::newRow("certificaciones, llevada a otro mes")
        << Ventana::Certificaciones << u"05/11/2023"_s
        << QStringList{u"8/2023 1200000.00"_s, u"10/2023 1650000.25"_s, u"11/2023 500.50"_s};
}

void TstMesesSinFacturas::facturaQuitada()
{
    QFETCH(Ventana, ventana);
    QFETCH(QString, nuevaFecha);
    QFETCH(QStringList, despues);
    auto base = BaseImportada();
    enFacturas(ventana, base->conexion(), [](const Facturas& f) {
        teclearFactura(f.grilla, 0, u"A-1"_s, u"15/09/2023"_s, u"500,5"_s);
        Pulsar(f.aceptar);
    });
    QCOMPARE(MesesCertificados(kObra).size(), 3);

    DialogosGuion guion;
    if (nuevaFecha.isEmpty())
        guion.Mensaje({u"¿Confirma la eliminación de la factura Nº A-1 con fecha 15/09/2023?"_s,
                       u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
                       Dialogos::Respuesta::No},
                      Dialogos::Respuesta::Si);
    enFacturas(ventana, base->conexion(), [&](const Facturas& f) {
        QCOMPARE(f.grilla->Texto(0, GrillaFacturas::kFecha), u"15/09/2023"_s);
        if (nuevaFecha.isEmpty()) {
            f.grilla->IrACelda(0, GrillaFacturas::kNumero);
            Pulsar(f.eliminar);
        } else {
            f.grilla->setFocus();
            f.grilla->IrACelda(0, GrillaFacturas::kFecha);
            QTest::keyClicks(f.grilla, nuevaFecha);
            QTest::keyClick(f.grilla, Qt::Key_Return);
        }
        Pulsar(f.aceptar);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(MesesCertificados(kObra), despues);
}

void TstMesesSinFacturas::facturaEliminadaConLocalidadNueva_data()
{
    QTest::addColumn<Lista>("lista");
    QTest::addColumn<QString>("fecha");    // of the invoice A-9, added and accepted first
    QTest::addColumn<int>("columna");      // A-9's cell typed over before it is deleted; -1: none
    QTest::addColumn<QString>("tecleado"); // and what is typed there
    QTest::addColumn<bool>("ilegible");    // a stored invoice of its month holds an amount that is no figure
    QTest::addColumn<QStringList>("conA9");
    const QStringList enSeptiembre{u"8/2023 1200000.00"_s, u"9/2023 500.50"_s, u"10/2023 1650000.25"_s};
    const int monto = GrillaFacturas::kMonto, fecha = GrillaFacturas::kFecha;
    QTest::newRow("monto tecleado encima")
        << Lista::ObrasEmpresa << u"15/09/2023"_s << monto << u"777"_s << false << enSeptiembre;
    QTest::newRow("fecha tecleada encima")
        << Lista::ObrasEmpresa << u"15/09/2023"_s << fecha << u"20/10/2023"_s << false << enSeptiembre;
    QTest::newRow("mes con otra factura")
        << Lista::ObrasEmpresa << u"20/08/2023"_s << -1 << QString() << false
        << QStringList{u"8/2023 1200500.50"_s, u"10/2023 1650000.25"_s};
    QTest::newRow("obras en ejecución, monto tecleado encima")
        << Lista::ObrasEjecucion << u"15/09/2023"_s << monto << u"777"_s << false << enSeptiembre;
    QTest::newRow("otra factura del mes que no se lee")
        << Lista::ObrasEmpresa << u"15/09/2023"_s << -1 << QString() << true << enSeptiembre;
}

void TstMesesSinFacturas::facturaEliminadaConLocalidadNueva()
{
    QFETCH(Lista, lista);
    QFETCH(QString, fecha);
    QFETCH(int, columna);
    QFETCH(QString, tecleado);
    QFETCH(bool, ilegible);
    QFETCH(QStringList, conA9);
    BaseDePrueba base;
    enElEditor([&](FRMNuevaObra& e) {
        agregarFactura(e.Certificaciones, u"A-9"_s, fecha, u"500,50"_s);
        Pulsar(e.BotonAceptar());
    });
    QCOMPARE(MesesCertificados(kObra), conA9);
    if (ilegible) {
        base.conexion().Ejecutar(u"INSERT INTO FACTURASOBRA (OBRA, ID, NUMERO, FECHA, MONTO) "
                                 "VALUES (?, 9, 'B-1', '2023-09-20', 'abc')"_s,
                                 {kObra});
        base.Confirmar();
    }
    const QStringList facturas = numerosDeFacturas();

    DialogosGuion guion;
    guion
        .Mensaje({u"¿Confirma la eliminación de la factura Nº A-9 con fecha %1?"_s.arg(
                      columna == GrillaFacturas::kFecha ? tecleado : fecha),
                  u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
                  Dialogos::Respuesta::No},
                 Dialogos::Respuesta::Si)
        .Mensaje(kPreguntaLocalidad, Dialogos::Respuesta::Si);
    enElEditor(
        [&](FRMNuevaObra& e) {
            GrillaFacturas* g = e.Certificaciones->MSHFacturas;
            const int fila = filaDe(g, u"A-9"_s);
            QVERIFY(fila >= 0);
            clicEnCelda(g, fila, columna >= 0 ? columna : int(GrillaFacturas::kNumero));
            QTest::keyClicks(g, tecleado);
            Clic(e.Certificaciones->CMDEliminarFactura);
            QCOMPARE(filaDe(g, u"A-9"_s), -1);
            Clic(e.Lugar->CMDNuevaLoc);
            QCOMPARE(e.Lugar->DCLocalidad->currentText(), u"LA PUNTILLA"_s);
            Clic(e.BotonCancelar());
        },
        lista, localidadNueva);
    QCOMPARE(guion.Pendientes(), 0);
    // The locality committed alone: "Cancelar" took back the deletion and the months it made.
    QCOMPARE(Conexion().Valor(u"SELECT COUNT(*) FROM LOCALIDAD WHERE NOMBRE = 'LA PUNTILLA'"_s).toInt(), 1);
    QCOMPARE(numerosDeFacturas(), facturas);
    QCOMPARE(MesesCertificados(kObra), conA9);
}

void TstMesesSinFacturas::aceptarDetenidoConLocalidadNueva()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"CREATE TRIGGER RECHAZO BEFORE INSERT ON FACTURASOBRA WHEN NEW.NUMERO = 'B-2' "
                             "BEGIN SELECT RAISE(ABORT, 'factura rechazada'); END"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion
        .Mensaje(
            {u"No se pudo cargar la factura Nº B-2 con fecha 20/09/2023"_s, Dialogos::TituloAplicacion()})
        .Mensaje(kPreguntaLocalidad, Dialogos::Respuesta::Si);
    enElEditor(
        [](FRMNuevaObra& e) {
            GrillaFacturas* g = e.Certificaciones->MSHFacturas;
            // The invoice of October moved to November, a new one in September, and the refused one.
            clicEnCelda(g, filaDe(g, u"0001-00000415"_s), GrillaFacturas::kFecha);
            QTest::keyClicks(g, u"05/11/2023"_s);
            agregarFactura(e.Certificaciones, u"A-9"_s, u"15/09/2023"_s, u"500,50"_s);
            agregarFactura(e.Certificaciones, u"B-2"_s, u"20/09/2023"_s, u"10"_s);
            Clic(e.BotonAceptar());
            QVERIFY(e.isVisible());
            Clic(e.Lugar->CMDNuevaLoc);
            Clic(e.BotonCancelar());
        },
        Lista::ObrasEmpresa, localidadNueva);
    QCOMPARE(guion.Pendientes(), 0);
    // The locality committed alone: what the stopped "Aceptar" wrote went with "Cancelar".
    QCOMPARE(numerosDeFacturas(), (QStringList{u"0001-00000402"_s, u"0001-00000415"_s}));
    QCOMPARE(MesesCertificados(kObra), (QStringList{u"8/2023 1200000.00"_s, u"10/2023 1650000.25"_s}));
}

QTEST_MAIN(TstMesesSinFacturas)
#include "tst_mesessinfacturas.moc"
