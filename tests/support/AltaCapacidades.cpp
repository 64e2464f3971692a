#include "support/AltaCapacidades.h"

#include "capacities/FRMNuevaCertificacion.h"
#include "capacities/FRMNuevoTitulo.h"
#include "capacities/FRMObrasEjecucion.h"
#include "capacities/FRMObrasProduccion.h"
#include "capacities/FRMObrasTecnica.h"
#include "capacities/FRMRepTecnicos.h"
#include "capacities/PestanaRepTecnico.h"
#include "capacities/ReglasCapacidades.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"
#include "works/SelectorLugar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace Alta {

namespace {

// The fixture society's technical representatives, as the window asks for them.
struct Representante
{
    Fixture::Documento documento;
    QString apellido;
    QString nombre;
    QString titulo;
    QString universidad;
    QString matricula;
    bool representa;
    QString inicioActa;
    QString plazoActa;
    QString direccion;
    QString telefono;
    QStringList especialidades;
};

const QString kValdora = u"VALDORA"_s; // province 1 and its locality 1

const Representante kIngeniero{
    Fixture::kIngenieroJuridica,
    u"ROMERO"_s,
    u"CARLOS EDUARDO"_s,
    u"INGENIERO CIVIL"_s,
    u"UNIVERSIDAD NACIONAL DE CÓRDOBA"_s,
    u"1187"_s,
    true,
    u"01/01/2022"_s,
    u"36"_s,
    u"JOAQUÍN V. GONZÁLEZ 312"_s,
    u"0380-154778899"_s,
    {u"INGENIERÍA VIAL"_s, u"INGENIERÍA HIDRÁULICA"_s, u"PUENTES Y ESTRUCTURAS ESPECIALES"_s}};

// The fixture keeps no address for her, but the window saves no representative without one: hers is
// left out of the comparison.
const Representante kArquitecta{Fixture::kArquitectaJuridica,
                                u"OLIVERA"_s,
                                u"MARÍA INÉS"_s,
                                u"ARQUITECTA"_s,
                                u"UNIVERSIDAD NACIONAL DE TUCUMÁN"_s,
                                u"E/T"_s,
                                false,
                                u"01/03/2023"_s,
                                u"24"_s,
                                u"LAPRIDA 250"_s,
                                QString(),
                                {u"ARQUITECTURA"_s}};

const QString kObraTerminada = u"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA"_s;
const QString kEspecialidadObraTerminada = u"INGENIERÍA VIAL"_s;
const QString kObraEnEjecucion = u"ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN"_s;
// The production period: the year 2023, twelve months from January.
const QString kMesInicio = u"1"_s;
const QString kAnioInicio = u"2023"_s;
// The total certification of the work in execution: of 9.600.000 in 18 months.
const QString kMontoCertificado = u"2850000,25"_s;
const QString kMesesTranscurridos = u"6"_s;

void elegir(QComboBox* lista, const QString& texto)
{
    const int fila = lista->findText(texto);
    QVERIFY2(fila >= 0, qPrintable(texto));
    lista->setCurrentIndex(fila);
}

void marcar(QListWidget* lista, const QString& texto)
{
    const auto items = lista->findItems(texto, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(texto));
    items.first()->setCheckState(Qt::Checked);
}

// The messages one representative's tab shows on the way: the hint on entering the empty registration,
// and the agreement that ends before the validity of the capacities (both agreements of the fixture do).
void mensajesDeUnRepresentante(DialogosGuion& guion)
{
    guion
        .Mensaje({u"Si el profesional aún no está inscripto coloque E/T en el Número de Matrícula"_s,
                  Dialogos::TituloAplicacion()})
        .Mensaje({ReglasCapacidades::kAvisoActa, u"Error!"_s, Dialogos::Icono::Critico});
}

// The main window's item on the company; every window and message it leads to is in the scripts.
void abrirMenu(const QString& menu, qint64 empresa, const VentanasGuion& ventanas, const DialogosGuion& guion)
{
    Recorrido::AbrirMenu(menu, empresa);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

void nuevoTitulo(VentanasGuion& ventanas, const QString& titulo)
{
    ventanas.Esperar<FRMNuevoTitulo>([titulo](FRMNuevoTitulo& d) {
        Escribir(d.TXTTitulo, titulo);
        Pulsar(d.ABTNGuardar);
    });
}

// Fills one tab of "Representantes Técnicos..."; the title is added to the titles file with "Nuevo
// Título" (a fresh installation has none).
void cargarRepresentante(FRMRepTecnicos& v, int pestana, const Representante& r)
{
    v.SSTab1->setCurrentIndex(pestana);
    PestanaRepTecnico* p = v.Pestana(pestana);
    elegir(p->CBTipoDoc, r.documento.tipo);
    Escribir(p->TXTNroDocumento, r.documento.numero);
    Escribir(p->TXTApellido, r.apellido); // the number is looked up: nobody of the company
    QVERIFY(p->ActaHabilitada());
    Escribir(p->TXTNombre, r.nombre);
    Escribir(p->TXTUniversidad, r.universidad);
    QVERIFY(p->LSTEspecialidades->isEnabled());
    Escribir(p->TXTMatricula, r.matricula);
    Pulsar(p->CMDNuevoTitulo);
    QCOMPARE(p->CBTitulos->currentText(), r.titulo);
    if (r.representa)
        Pulsar(p->CHKRepresenta);
    Escribir(p->TXTFechaInicioActa, r.inicioActa);
    Escribir(p->TXTPlazoActa, r.plazoActa);
    Escribir(p->TXTDireccion, r.direccion); // leaving the term compares the agreement
    elegir(p->lugar->DCProvincia, kValdora);
    elegir(p->lugar->DCLocalidad, kValdora);
    Escribir(p->TXTTelefono, r.telefono);
    for (const QString& especialidad : r.especialidades)
        marcar(p->LSTEspecialidades, especialidad);
}

void representantes(qint64 empresa)
{
    DialogosGuion guion;
    mensajesDeUnRepresentante(guion);
    mensajesDeUnRepresentante(guion);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        cargarRepresentante(v, 0, kIngeniero);
        cargarRepresentante(v, 1, kArquitecta);
        Pulsar(v.BotonGuardar());
        QVERIFY(v.Pestana(0)->Guardada() && v.Pestana(1)->Guardada());
        Pulsar(v.BotonSalir());
    });
    nuevoTitulo(ventanas, kIngeniero.titulo);
    nuevoTitulo(ventanas, kArquitecta.titulo);
    abrirMenu(u"MNURepTec"_s, empresa, ventanas, guion);
}

// "Obras para capacidad técnica...": the finished work, on its speciality's page.
void obrasTecnica(qint64 empresa)
{
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasTecnica>([](FRMObrasTecnica& v) {
        int pagina = 0;
        while (pagina < v.ObrasEspec->count() && v.ObrasEspec->tabText(pagina) != kEspecialidadObraTerminada)
            ++pagina;
        QVERIFY2(pagina < v.ObrasEspec->count(), qPrintable(kEspecialidadObraTerminada));
        v.ObrasEspec->setCurrentIndex(pagina);
        const FRMObrasTecnica::Pagina& p = v.Paginas().at(pagina);
        QVERIFY(p.DGRDObrasTodas->IrA(u"DESIGNACION"_s, kObraTerminada));
        Pulsar(p.CMDAgregarObra);
        QCOMPARE(p.DGRDObrasSelec->CantidadFilas(), 1);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrirMenu(u"MNUObrasTec"_s, empresa, ventanas, guion);
}

// "Antecedentes de Producción...": the period, its candidates shown, and kept by "Guardar" (the work has
// monthly certifications inside it).
void produccion(qint64 empresa)
{
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasProduccion>([](FRMObrasProduccion& v) {
        Escribir(v.TXTMesInicio, kMesInicio);
        Escribir(v.TXTAnioInicio, kAnioInicio);
        PasarA(v.CMDMostrarObras);
        QCOMPARE(v.TXTMesFin->text(), u"12"_s);
        QCOMPARE(v.TXTAnioFin->text(), kAnioInicio);
        Pulsar(v.CMDMostrarObras);
        QCOMPARE(v.DGRDObrasPeriodo->CantidadFilas(), 1);
        QCOMPARE(v.DGRDObrasPeriodo->Valor(u"DESIGNACION"_s).toString(), kObraEnEjecucion);
        Pulsar(v.BotonGuardar());
        QVERIFY(v.PeriodoGuardado());
        Pulsar(v.BotonSalir());
    });
    abrirMenu(u"MNUObrasProd"_s, empresa, ventanas, guion);
}

// "Obras en Ejecución...": the total certification to date of the work in execution.
void obrasEnEjecucion(qint64 empresa)
{
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QVERIFY(v.DGRDObras->IrA(u"DESIGNACION"_s, kObraEnEjecucion));
        Pulsar(v.CMDIngresarCert);
        QCOMPARE(v.TXTMontoRestante->text(), u"6.749.999,75"_s);
        QCOMPARE(v.TXTPlazoRestante->text(), u"12"_s);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaCertificacion>([](FRMNuevaCertificacion& d) {
        Escribir(d.TXTMontoCert, kMontoCertificado);
        Escribir(d.TXTTiempo, kMesesTranscurridos); // leaving the amount computes what remains
        Pulsar(d.BotonAceptar());
    });
    abrirMenu(u"MNUObrasEjec"_s, empresa, ventanas, guion);
}

} // namespace

void Capacidades(qint64 empresa)
{
    representantes(empresa);
    obrasTecnica(empresa);
    produccion(empresa);
    obrasEnEjecucion(empresa);
}

// The works are named by their designation: their ids are generated when they are entered.
const QList<Recorrido::TablaComparada> kTablasCapacidades{
    {u"DIRTECNICO"_s,
     u"SELECT D.TIPODOC, D.NUMERODOC, D.NOMBRE, D.APELLIDO, D.TITULO, D.NUMEROMATRICULA, D.UNIVERSIDAD "
     u"FROM DIRTECNICO D JOIN DIRTECNICOEMP E ON E.TIPODOC = D.TIPODOC AND E.NUMERODOC = D.NUMERODOC "
     u"WHERE E.EMPRESA = ? ORDER BY 1, 2, 3, 4, 5, 6, 7"_s},
    {u"DIRTECNICOEMP"_s,
     u"SELECT TIPODOC, NUMERODOC, PERTENECEEMP, REPRESENTA, \"DUEÑO\", FECHAINICIO, PLAZO FROM DIRTECNICOEMP "
     u"WHERE EMPRESA = ? ORDER BY 1, 2, 3, 4, 5, 6, 7"_s},
    {u"DIRTECNICOEMPESPEC"_s,
     u"SELECT TIPODOC, NUMERODOC, ESPECIALIDAD FROM DIRTECNICOEMPESPEC WHERE EMPRESA = ? ORDER BY 1, 2, 3"_s},
    // The engineer's address only: the fixture's architect has none.
    {u"DOMICILIOREPTEC"_s,
     u"SELECT R.TIPODOC, R.NUMERODOC, R.TELEFONO, D.DIRECCION, D.TIPO, D.LOCALIDAD, D.PROVINCIA, D.CP "
     u"FROM DOMICILIOREPTEC R JOIN DOMICILIO D ON D.ID = R.IDDOMICILIO "
     u"JOIN DIRTECNICOEMP E ON E.TIPODOC = R.TIPODOC AND E.NUMERODOC = R.NUMERODOC "
     u"WHERE E.EMPRESA = ? AND R.TIPODOC = '%1' AND R.NUMERODOC = '%2' ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"_s.arg(
         Fixture::kIngenieroJuridica.tipo, Fixture::kIngenieroJuridica.numero)},
    {u"OBRATECNICA"_s, u"SELECT O.DESIGNACION, T.CALCULO FROM OBRATECNICA T JOIN OBRA O ON O.ID = T.IDOBRA "
                       u"JOIN OBRAEMP E ON E.IDOBRA = T.IDOBRA WHERE E.EMPRESA = ? ORDER BY 1, 2"_s},
    {u"PERIODOPRODUCCION"_s, u"SELECT ID, MESINICIO, ANIOINICIO, MESFIN, ANIOFIN FROM PERIODOPRODUCCION "
                             u"WHERE EMPRESA = ? ORDER BY 1, 2, 3, 4, 5"_s},
    {u"OBRAPERPRODUCCION"_s, u"SELECT P.IDPERIODO, O.DESIGNACION FROM OBRAPERPRODUCCION P "
                             u"JOIN OBRA O ON O.ID = P.OBRA WHERE P.EMPRESA = ? ORDER BY 1, 2"_s},
    {u"OBRAEJECUCION"_s,
     u"SELECT O.DESIGNACION, J.MONTOCERTIFICADO, J.PLAZOCERTIFICADO, J.MONTORESTANTE, J.TIEMPORESTANTE "
     u"FROM OBRAEJECUCION J JOIN OBRA O ON O.ID = J.OBRA JOIN OBRAEMP E ON E.IDOBRA = J.OBRA "
     u"WHERE E.EMPRESA = ? ORDER BY 1, 2, 3, 4, 5"_s}};

} // namespace Alta
