/*
 * Drives the tender window and its company dialogs through scripted clicks and answers, then
 * compares what the database holds. A test prepares a fresh database and commits it, queues the
 * expected messages in DialogosGuion and the actions for the expected windows in VentanasGuion,
 * and only then opens the window, because the scripts run while it is open. Afterwards both
 * scripts must have nothing pending, which proves that the expected dialogs appeared. The state at
 * stake is the tender's rows in EMPLICITACION and its TIPOPRESEMP, changed on the window's
 * connection and read here through another, so unsaved work stays invisible. The later tests add a
 * full disk or a second connection holding the write lock.
 */
#include "common/base/Conexion.h"
#include "common/base/Decimal.h"
#include "common/base/Formato.h"
#include "common/base/ManejadorSqlite.h"
#include "common/base/Modal.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "support/BaseOcupada.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/DiscoDePrueba.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"
#include "tenders/CajaPorcentajeUte.h"
#include "tenders/FRMDatosLicitacion.h"
#include "tenders/FRMNuevaEmpUte.h"
#include "tenders/FRMNuevaEmpresa.h"
#include "tenders/FRMSelecEmpLic.h"
#include "tenders/MarcoEmpresasLic.h"
#include "tenders/ReglasLicitacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <optional>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

const int kNueva = 40; // a tender of the legal person with no way of bidding yet

// Carries the same year, number, client and type that insertarLicitacion() writes; if the two
// drift apart, the window opens on a tender that is not the one prepared.
CLSLicitacion licitacion(int numero)
{
    CLSLicitacion l;
    l.AnioLic = Fixture::kLicitacionAnio;
    l.NroLic = numero;
    l.Comitente = QString::number(Fixture::kComitenteVialidad);
    l.TipoLic = u"P"_s;
    return l;
}

// A null tipoPres gives a tender with no way of bidding chosen. The tests use "I" for
// OpIndividual, "U" for OpUte and "N" for OPUteVLD. The insert is not committed here: the caller
// does it with Confirmar() once its rows are in.
void insertarLicitacion(BaseDePrueba& base, int numero, const QVariant& tipoPres)
{
    base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                        {u"NUMERO"_s, numero},
                                        {u"COMITENTE"_s, Fixture::kComitenteVialidad},
                                        {u"TIPOLIC"_s, u"P"_s},
                                        {u"TIPOPRESEMP"_s, tipoPres}});
}

// The shares of the companies in the new tender, none of them bringing technical capacity.
void participaciones(BaseDePrueba& base, const QList<std::pair<int, QVariant>>& partes)
{
    // The share is a QVariant so that a test can also store a text in place of a number. As with
    // the tender, committing is left to the caller.
    for (const auto& [empresa, parte] : partes)
        base.Insertar(u"EMPLICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                           {u"NUMERO"_s, kNueva},
                                           {u"COMITENTE"_s, Fixture::kComitenteVialidad},
                                           {u"TIPOLIC"_s, u"P"_s},
                                           {u"EMPRESA"_s, empresa},
                                           {u"PORCENTAJE"_s, parte},
                                           {u"APORTACAPTEC"_s, u"N"_s}});
}

// The stored rows of the tender: "company|share|capacity", by company.
QString filas(BaseDePrueba& base, int numero)
{
    // The inner query sorts the rows before GROUP_CONCAT joins them, giving for example
    // "1|60.0|S;4|40.0|N". SQLite writes a REAL with its decimal part, hence "60.0" where the grid
    // shows "60". No rows give NULL and so an empty string; a row with a NULL in one of the three
    // columns would be left out, because || with NULL is NULL.
    return base
        .Valor(
            u"SELECT GROUP_CONCAT(F, ';') FROM (SELECT EMPRESA || '|' || PORCENTAJE || '|' || APORTACAPTEC "
            "AS F FROM EMPLICITACION WHERE NUMERO = ? ORDER BY EMPRESA)"_s,
            {numero})
        .toString();
}

QString tipoPres(BaseDePrueba& base, int numero)
{
    // A NULL column and an absent tender both come back as an empty string.
    return base.Valor(u"SELECT TIPOPRESEMP FROM OBRALICITACION WHERE NUMERO = ?"_s, {numero}).toString();
}

// The grid as shown: its visible cells joined by "|", one text per row.
QStringList grilla(const MarcoEmpresasLic& m)
{
    // Hidden columns are skipped, so a row reads "name|60" in a plain joint venture and
    // "name|60|S" when the technical capacity column is on view.
    QStringList r;
    const auto* modelo = m.DGRDEmpUte->Modelo();
    for (int f = 0; f < modelo->rowCount(); ++f) {
        QStringList celdas;
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (!m.DGRDEmpUte->isColumnHidden(c))
                celdas << modelo->index(f, c).data().toString();
        r << celdas.join(u'|');
    }
    return r;
}

// Has to match the share prompt to the letter, company name included, for the scripted answer to
// be used.
const QString kPregunta = u"Porcentaje en que participa: "_s + Fixture::kRazonSocialJuridica;

// The tests check their results as soon as this returns, so the scripts for the window and for
// what it opens must be queued before the call.
void abrir(int numero)
{
    FRMDatosLicitacion v;
    CLSLicitacion l = licitacion(numero);
    v.MostrarFormulario(QString::number(Fixture::kJuridica), Fixture::kRazonSocialJuridica, QString(), l);
}

// Deletes the partner of the legal person's tender, answering the question.
void eliminarSocio(DialogosGuion& guion, MarcoEmpresasLic& m)
{
    // The delete acts on the current row, so the partner's must be selected first. A failure here
    // leaves only this helper, not the test that called it.
    QVERIFY(m.DGRDEmpUte->IrA(u"CODIGO"_s, Fixture::kSocioLicitacion));
    // The question names Cancelar in its own description, while the script answers Aceptar so that
    // the delete goes ahead. It is queued before the click because the click itself raises the
    // question.
    guion.Mensaje({u"¿Está seguro de la eliminación de la empresa seleccionada?"_s, u"Advertencia!"_s,
                   Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                   Dialogos::Respuesta::Cancelar},
                  Dialogos::Respuesta::Aceptar);
    Pulsar(m.CMDEliminarEmp);
}

// Picks a company in the partner picker and accepts with the share.
std::function<void(FRMSelecEmpLic&)> elegir(int codigo, const QString& porcentaje)
{
    // Captures by value: the lambda runs when the picker opens, long after the arguments of
    // elegir() are gone.
    return [=](FRMSelecEmpLic& d) {
        QCOMPARE(d.windowTitle(), u"Datos de la Empresa..."_s);
        QVERIFY(d.DGRDEmpresas->IrA(u"CODIGO"_s, codigo));
        d.TXTPorcentaje->setText(porcentaje);
        Pulsar(d.BotonAceptar());
    };
}

} // namespace

// The slots share no data: each test function builds its own BaseDePrueba and its own scripts, so
// a failure in one leaves nothing behind for the next. Names ending in _data supply the rows of
// the slot they are named after.
class TstEmpresasLic : public QObject
{
    Q_OBJECT

private slots:
    void formasDeLicitarReemplazanLasFilas();
    void preguntaCanceladaOInvalidaNoCambiaNada();
    void parteFueraDeCienSeGuardaComoSeEscribe_data();
    void parteFueraDeCienSeGuardaComoSeEscribe();
    void insercionRechazadaConservaLaForma();
    void sociosConSusPorcentajes();
    void parteQueLlenaExactamenteLoQueResta();
    void parteGuardadaQueNoEsNumero();
    void empresaAsociadaCreadaDesdeElSelector();
    void soloLaPropiaVaDirectoAlRegistro();
    void registroConCambiosPendientesSoloGuardaLaEmpresa();
    void empresaCreadaConCambiosPendientesQueda();
    void socioElegidoConEnter();
    void empresaRegistradaConEnter();
    void nuevaTrasPerderLaTransaccionNoAbreNada();
    void empresaRegistradaQuedaEnElDiscoConCambiosPendientes();
    void ventanaQueNoCede_data();
    void ventanaQueNoCede();
    void registroConLaBaseTomada_data();
    void registroConLaBaseTomada();
    void socioConLaBaseTomadaConservaLaParte();
    void parteEnUteConLaBaseTomadaSePreguntaDeNuevo();
};

void TstEmpresasLic::formasDeLicitarReemplazanLasFilas()
{
    BaseDePrueba base;
    insertarLicitacion(base, kNueva, QVariant());
    // The window reads through a connection of its own, so the prepared tender must be committed
    // before it opens.
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        // A null TIPOPRESEMP leaves the three options unchecked, and the partners' group stays
        // disabled until a joint venture is chosen.
        for (QRadioButton* o : {m.OpIndividual, m.OpUte, m.OPUteVLD})
            QVERIFY(!o->isChecked());
        QVERIFY(!m.FRMUte->isEnabled());
        // Bidding alone stores one row at 100 %, yet the grid stays empty and the group disabled:
        // the partners' list belongs to the joint venture ways only.
        Pulsar(m.OpIndividual);
        QVERIFY(!m.FRMUte->isEnabled());
        QVERIFY(grilla(m).isEmpty());
        // The row and the "I" become readable from the test's connection only after this save.
        Pulsar(v.BotonGuardar());
        QCOMPARE(filas(base, kNueva), u"1|100.0|N"_s);
        QCOMPARE(tipoPres(base, kNueva), u"I"_s);

        // Queued before the click, since the prompt opens while the click is still being handled.
        guion.Ingreso(kPregunta, u"Porcentaje:"_s, u"55,5"_s);
        Pulsar(m.OpUte);
        QVERIFY(m.FRMUte->isEnabled());
        QCOMPARE(grilla(m), QStringList{Fixture::kRazonSocialJuridica + u"|55,5"_s});
        // 100 - 55,5 = 44,5 is left for partners.
        QCOMPARE(Formato::NumeroPlano(m.PorcentajeRestante()), u"44,5"_s);

        // The second joint venture way asks for the share again and then for the technical
        // capacity. Its answers replace the row of 55,5 instead of adding a second one, so the
        // grid still has a single line.
        guion.Ingreso(kPregunta, u"Porcentaje:"_s, u"60"_s)
            .Mensaje({u"¿Aporta capacidad técnica la empresa?"_s, u"Información!"_s, Dialogos::Icono::Ninguno,
                      Dialogos::Botones::SiNo},
                     Dialogos::Respuesta::Si);
        Pulsar(m.OPUteVLD);
        QCOMPARE(grilla(m), QStringList{Fixture::kRazonSocialJuridica + u"|60|S"_s}); // capacity column shown
        Pulsar(v.BotonSalir());
    });
    abrir(kNueva);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Leaving without "Guardar" discards the joint venture with its way of bidding.
    QCOMPARE(filas(base, kNueva), u"1|100.0|N"_s);
    QCOMPARE(tipoPres(base, kNueva), u"I"_s);
}

// Three answers that give no usable share, a cancelled prompt, an empty one and a text that is no
// number, must leave the option, the grid and the stored rows as they were. The last two are tried
// on the option already checked, which also asks for the share again.
void TstEmpresasLic::preguntaCanceladaOInvalidaNoCambiaNada()
{
    BaseDePrueba base; // the legal person's tender: own 60 % and the partner 40 %, in joint venture
    const int numero = Fixture::kLicitacionJuridicaNumero;
    const QString antes = filas(base, numero);
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        QVERIFY(m.OpUte->isChecked());
        QCOMPARE(grilla(m).size(), 2);
        // The click checks the new option before the prompt is answered, so the window has to put
        // the old one back. The clicked option may end up checked only when it is the stored one.
        const auto intentar = [&](QRadioButton* opcion) {
            Pulsar(opcion);
            QVERIFY(m.OpUte->isChecked());
            QVERIFY(!opcion->isChecked() || opcion == m.OpUte);
            QCOMPARE(grilla(m).size(), 2);
            QVERIFY(m.FRMUte->isEnabled());
        };
        // std::nullopt stands for the prompt being cancelled; the empty QString below is a prompt
        // accepted with nothing typed. Neither raises a message.
        guion.Ingreso(kPregunta, u"Porcentaje:"_s, std::nullopt);
        intentar(m.OPUteVLD);
        guion.Ingreso(kPregunta, u"Porcentaje:"_s, QString());
        intentar(m.OpUte);
        // The second character is a letter o, not a zero, so this is text that cannot be read as a
        // number and the only one of the three that is answered with a message.
        guion.Ingreso(kPregunta, u"Porcentaje:"_s, u"6o"_s)
            .Mensaje({u"El porcentaje ingresado no es un número válido."_s, Dialogos::TituloAplicacion()});
        intentar(m.OpUte);
        // Saving after the failed attempts would bring to the disk anything they had left half
        // done, which the comparison with the earlier rows would then show.
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(numero);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(filas(base, numero), antes);
    QCOMPARE(tipoPres(base, numero), u"U"_s);
}

// The own share is stored as typed, 0 and past 100 too; with nothing left "Nueva" says the whole work is
// covered and opens no picker.
void TstEmpresasLic::parteFueraDeCienSeGuardaComoSeEscribe_data()
{
    QTest::addColumn<QString>("parte");
    QTest::addColumn<QString>("guardada");
    QTest::addColumn<QString>("restante");
    // The remainder is 100 less the share, with its sign kept: 100 - 150 = -50, 100 - 100,5 = -0,5
    // and 100 - 0 = 100.
    QTest::newRow("150") << u"150"_s << u"1|150.0|N"_s << u"-50"_s;
    QTest::newRow("100,5") << u"100,5"_s << u"1|100.5|N"_s << u"-0,5"_s;
    QTest::newRow("0") << u"0"_s << u"1|0.0|N"_s << u"100"_s;
}

void TstEmpresasLic::parteFueraDeCienSeGuardaComoSeEscribe()
{
    QFETCH(QString, parte);
    QFETCH(QString, guardada);
    QFETCH(QString, restante);
    BaseDePrueba base;
    insertarLicitacion(base, kNueva, QVariant());
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        guion.Ingreso(kPregunta, u"Porcentaje:"_s, parte);
        Pulsar(m.OpUte);
        QVERIFY(m.OpUte->isChecked());
        QCOMPARE(Formato::NumeroPlano(m.PorcentajeRestante()), restante);
        // Holds for 150 and 100,5 only. With a share of 0 the whole 100 is left, and "Nueva" would
        // go on to a dialog that this script does not expect.
        if (m.PorcentajeRestante() <= 0) {
            guion.Mensaje(
                {u"Con las empresas indicadas se cubre el 100%"_s, QString(), Dialogos::Icono::Critico});
            Pulsar(m.CMDNuevaEmp);
        }
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(kNueva);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(filas(base, kNueva), guardada);
    QCOMPARE(tipoPres(base, kNueva), u"U"_s);
}

void TstEmpresasLic::insercionRechazadaConservaLaForma()
{
    BaseDePrueba base;
    const int numero = Fixture::kLicitacionJuridicaNumero;
    const QString antes = filas(base, numero);
    // Changing the way of bidding deletes the old rows and inserts new ones; the trigger makes the
    // insert fail once the deletes have run. RAISE(ABORT) undoes just the failing statement, so
    // the deletes come back only if the window rolls them back itself.
    base.conexion().Ejecutar(u"CREATE TRIGGER RECHAZO BEFORE INSERT ON EMPLICITACION "
                             "BEGIN SELECT RAISE(ABORT, 'rechazada'); END"_s);
    // Commits the trigger as well, so that it fires on the window's connection.
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        guion.Mensaje(
            {u"No se pudo cambiar la forma en que se presenta la empresa."_s, Dialogos::TituloAplicacion()});
        Pulsar(m.OpIndividual);
        QVERIFY(m.OpUte->isChecked());
        QVERIFY(m.FRMUte->isEnabled());
        QCOMPARE(grilla(m).size(), 2);
        // A delete still pending at this point would be committed, and the rows compared at the
        // end would be fewer.
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(numero);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(filas(base, numero), antes); // the deletes of the earlier way were undone too
    QCOMPARE(tipoPres(base, numero), u"U"_s);
}

// Walks through the limits on shares in one session: nothing left, a new partner over the
// remainder, a company already in the venture, and a change to the company's own share. The
// numbers run from 60 + 40 to 60 alone, then 60 + 40 with another partner, and end at 55 + 40.
void TstEmpresasLic::sociosConSusPorcentajes()
{
    BaseDePrueba base;
    const int numero = Fixture::kLicitacionJuridicaNumero;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        // The venture starts at 60 + 40, so nothing remains and "Nueva" stops at this message
        // without opening the picker.
        guion.Mensaje(
            {u"Con las empresas indicadas se cubre el 100%"_s, QString(), Dialogos::Icono::Critico});
        Pulsar(m.CMDNuevaEmp);
        // The partner goes: 40 % remain.
        eliminarSocio(guion, m);
        QCOMPARE(Formato::NumeroPlano(m.PorcentajeRestante()), u"40"_s);
        // One click on "Nueva" goes through three pickers: 40,01 is over the 40 that remain, the
        // company itself is already a member, and the associate at 40 is accepted. After a refusal
        // the picker opens again, so the messages come in the same order as the picks.
        guion
            .Mensaje({u"El porcentaje ingresado para la nueva empresa supera al que resta."_s,
                      Dialogos::TituloAplicacion()})
            .Mensaje({u"La empresa que está intentando agregar ya forma parte de la ute."_s,
                      Dialogos::TituloAplicacion(), Dialogos::Icono::Critico});
        Pulsar(m.CMDNuevaEmp);
        QCOMPARE(grilla(m), (QStringList{Fixture::kRazonSocialJuridica + u"|60"_s,
                                         Fixture::kRazonSocialAsociada + u"|40"_s}));
        QVERIFY(ReglasLicitacion::SinRestante(m.PorcentajeRestante()));
        // The company's own share: at most what remains plus its own.
        QVERIFY(m.DGRDEmpUte->IrA(u"CODIGO"_s, Fixture::kJuridica));
        // Nothing remains, but the row's own 60 counts as available: up to 0 + 60 = 60 may be
        // typed. So 60,01 is refused, the dialog opens again, and 55 is taken.
        guion.Mensaje({u"El porcentaje ingresado supera al restante."_s, Dialogos::TituloAplicacion()});
        Pulsar(m.CMDModificar);
        QCOMPARE(grilla(m).first(), Fixture::kRazonSocialJuridica + u"|55"_s);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    // These scripts are queued after the tender window's and used in this order, while that
    // window's own script is still running and its clicks open them.
    ventanas.Esperar<FRMSelecEmpLic>(elegir(Fixture::kAsociada, u"40,01"_s))
        .Esperar<FRMSelecEmpLic>(elegir(Fixture::kJuridica, u"10"_s))
        .Esperar<FRMSelecEmpLic>(elegir(Fixture::kAsociada, u"40"_s))
        .Esperar<FRMNuevaEmpUte>([](FRMNuevaEmpUte& d) {
            QCOMPARE(d.TXTCodigo->text(), u"1"_s);
            QCOMPARE(d.TXTRazonSocial->text(), Fixture::kRazonSocialJuridica);
            QCOMPARE(d.TXTPorcentaje->text(), u"60"_s);
            // In the plain joint venture the technical capacity is not asked, in line with the
            // column hidden in the grid.
            QVERIFY(d.CHKAportaTecnica->isHidden());
            d.TXTPorcentaje->setText(u"60,01"_s);
            Pulsar(d.BotonAceptar());
        })
        .Esperar<FRMNuevaEmpUte>([](FRMNuevaEmpUte& d) {
            d.TXTPorcentaje->setText(u"55"_s);
            Pulsar(d.BotonAceptar());
        });
    abrir(numero);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Company 1 keeps the S it had for technical capacity: changing the share through the dialog
    // leaves that column alone. The new partner, 3, enters with N.
    QCOMPARE(filas(base, numero), u"1|55.0|S;3|40.0|N"_s);
}

// The company at 0,1 % and a partner at 99,2 %: the company may take exactly what is left, 0,8 %, the
// remainder and its own share added as the decimals they are.
void TstEmpresasLic::parteQueLlenaExactamenteLoQueResta()
{
    BaseDePrueba base;
    // With "U" already stored the window opens as a joint venture, and no share prompt has to be
    // scripted.
    insertarLicitacion(base, kNueva, u"U"_s);
    participaciones(base, {{Fixture::kJuridica, 0.1}, {Fixture::kSocioLicitacion, 99.2}});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        // 100 - 0,1 - 99,2 = 0,7, with no residue to show.
        QCOMPARE(Formato::NumeroPlano(m.PorcentajeRestante()), u"0,7"_s);
        QVERIFY(m.DGRDEmpUte->IrA(u"CODIGO"_s, Fixture::kJuridica));
        Pulsar(m.CMDModificar);
        // The limit is 0,7 + 0,1 = 0,8, exactly what was typed. In binary doubles 0.7 + 0.1 falls
        // just below 0.8, which would refuse it.
        QCOMPARE(grilla(m).first(), Fixture::kRazonSocialJuridica + u"|0,8"_s);
        QVERIFY(ReglasLicitacion::SinRestante(m.PorcentajeRestante()));
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaEmpUte>([](FRMNuevaEmpUte& d) {
        QCOMPARE(d.TXTPorcentaje->text(), u"0,1"_s);
        Escribir(d.TXTPorcentaje, u"0,8"_s);
        Pulsar(d.BotonAceptar());
    });
    abrir(kNueva);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0); // no refusal
    QCOMPARE(filas(base, kNueva), u"1|0.8|N;%1|99.2|N"_s.arg(Fixture::kSocioLicitacion));
}

// A share stored as a text opens the tender all the same: its row and the company's dialog show it as
// stored, and a new partner or the dialog's "Aceptar" is refused, naming it, until a number is typed.
void TstEmpresasLic::parteGuardadaQueNoEsNumero()
{
    BaseDePrueba base;
    insertarLicitacion(base, kNueva, u"U"_s);
    // SQLite keeps a text that is no number as it is, even in a column meant for numbers, so the
    // share can really be "abc" in the table.
    participaciones(base,
                    {{Fixture::kJuridica, QVariant(u"abc"_s)}, {Fixture::kSocioLicitacion, QVariant(40.0)}});
    base.Confirmar();
    const Dialogos::Mensaje rechazo{
        u"El valor de la participación guardado para la empresa %1 en la licitación "
        u"%2/%3 no es un número válido: «abc». Corríjalo antes de continuar."_s
            .arg(Fixture::kRazonSocialJuridica)
            .arg(kNueva)
            .arg(Fixture::kLicitacionAnio),
        Dialogos::TituloAplicacion()};
    DialogosGuion guion;
    // Expected twice: once when "Nueva" cannot work out what remains, and once when the dialog is
    // accepted with the stored text untouched.
    guion.Mensaje(rechazo).Mensaje(rechazo);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        QCOMPARE(grilla(m).first(), Fixture::kRazonSocialJuridica + u"|abc"_s);
        // Must end at the refusal: no picker is scripted, because no remainder can be worked out
        // from "abc".
        Pulsar(m.CMDNuevaEmp);
        QVERIFY(m.DGRDEmpUte->IrA(u"CODIGO"_s, Fixture::kJuridica));
        Pulsar(m.CMDModificar);
        QCOMPARE(grilla(m).first(), Fixture::kRazonSocialJuridica + u"|60"_s);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaEmpUte>([](FRMNuevaEmpUte& d) {
        QCOMPARE(d.TXTPorcentaje->text(), u"abc"_s);
        Pulsar(d.BotonAceptar());
        // The refusal leaves the dialog open, so the share can be corrected where it is.
        QVERIFY(d.isVisible());
        Escribir(d.TXTPorcentaje, u"60"_s);
        Pulsar(d.BotonAceptar());
    });
    abrir(kNueva);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Stored now as a number, 60.0, with the partner's 40.0 untouched.
    QCOMPARE(filas(base, kNueva), u"1|60.0|N;%1|40.0|N"_s.arg(Fixture::kSocioLicitacion));
}

// A company created from the picker is saved on its own before its share is judged against the
// tender. The share of 45,5 is over the 40 that remain, so "Registro..." comes back for the same
// company, and only the second share, 40, adds it to the venture.
void TstEmpresasLic::empresaAsociadaCreadaDesdeElSelector()
{
    BaseDePrueba base;
    const int numero = Fixture::kLicitacionJuridicaNumero;
    // The code that the new company will get, read before the window opens and used below to tell
    // that company from the ones already stored.
    const qint64 codigo = base.Valor(u"SELECT MAX(CODIGO) + 1 FROM EMPRESAS"_s).toLongLong();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        eliminarSocio(guion, m);
        Pulsar(m.CMDNuevaEmp);
        QCOMPARE(grilla(m).last(), u"O'HIGGINS OBRAS S.R.L.|40"_s);
        Pulsar(v.BotonSalir()); // the tender's row goes, the company stays
    });
    ventanas.Esperar<FRMSelecEmpLic>([&](FRMSelecEmpLic& d) {
        QVERIFY(d.CHKAportaTecnica->isHidden());
        Pulsar(d.CMDNuevaEmpresa);
    });
    ventanas.Esperar<FRMNuevaEmpresa>([&](FRMNuevaEmpresa& d) {
        QCOMPARE(d.windowTitle(), u"Registro..."_s);
        QVERIFY(d.CHKAportaTecnica->isHidden());
        // Typed in lower case, the name appears in capitals; the apostrophe also has to survive
        // the trip through the SQL.
        Escribir(d.TXTRazonSocial, u"o'higgins obras srl"_s);
        QCOMPARE(d.TXTRazonSocial->text(), u"O'HIGGINS OBRAS SRL"_s);
        // The kind of person is asked for first; only once it is chosen does the next save
        // complain about the empty share and paint its box as required.
        guion.Mensaje({u"Debe seleccionar el tipo de persona."_s, Dialogos::TituloAplicacion()});
        Pulsar(d.ABTNGuardar);
        Pulsar(d.OPFisica);
        guion.Mensaje({u"Para guardar los datos debe completar todos los cuadros en amarillo."_s,
                       Dialogos::TituloAplicacion()});
        Pulsar(d.ABTNGuardar);
        QCOMPARE(Aspecto::FondoDe(d.TXTPorcentaje), Aspecto::kRequerido);
        // A decimal point typed by the user becomes the comma that the boxes use.
        Escribir(d.TXTPorcentaje, u"45.5"_s);
        QCOMPARE(d.TXTPorcentaje->text(), u"45,5"_s);
        Pulsar(d.ABTNGuardar);
        d.TXTRazonSocial->setText(u"O'HIGGINS OBRAS S.R.L."_s);
        Pulsar(d.ABTNGuardar); // the same company, updated
        Pulsar(d.BTNSalir);
        // Queued from inside the dialog because it shows up only after "Salir", when the tender
        // compares 45,5 with the 40 that remain.
        guion.Mensaje({u"El porcentaje ingresado supera al que resta."_s, Dialogos::TituloAplicacion()});
    });
    ventanas.Esperar<FRMNuevaEmpresa>([&](FRMNuevaEmpresa& d) {
        // The dialog opens again on the company just saved, not on a blank one; otherwise a second
        // company would be created on the next save.
        QCOMPARE(d.IDEmpresa, QString::number(codigo));
        QVERIFY(!d.ModalResult);
        d.TXTPorcentaje->setText(u"40"_s);
        Pulsar(d.ABTNGuardar);
        Pulsar(d.BTNSalir);
    });
    abrir(numero);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Three presses of a save that went through, over two dialogs, must still leave a single
    // company.
    QCOMPARE(base.Contar(u"EMPRESAS"_s, u"CODIGO >= ?"_s, {codigo}), 1);
    QCOMPARE(base.Valor(u"SELECT TIPO FROM EMPRESAS WHERE CODIGO = ?"_s, {codigo}).toString(), u"U"_s);
    // OPFisica is stored as SOCIEDAD = 'N'; the tests that choose OPJuridica expect 'S'.
    QCOMPARE(base.Valor(u"SELECT RAZONSOCIAL || '|' || SOCIEDAD || '|' || TIPOLOC FROM EMPRESAIND "
                        "WHERE CODIGO = ?"_s,
                        {codigo})
                 .toString(),
             u"O'HIGGINS OBRAS S.R.L.|N|S"_s);
    // "Nueva" saved the window first: the partner's delete is kept; the new row was never saved.
    QCOMPARE(filas(base, numero), u"1|60.0|S"_s);
}

// With no other company to choose, "Nueva" skips the picker and opens "Registro..." at once. The
// tender uses the way of bidding that asks for technical capacity, so the dialog shows that check
// box too.
void TstEmpresasLic::soloLaPropiaVaDirectoAlRegistro()
{
    BaseDePrueba base;
    const int numero = kNueva;
    insertarLicitacion(base, numero, u"N"_s);
    base.Insertar(u"EMPLICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                       {u"NUMERO"_s, numero},
                                       {u"COMITENTE"_s, Fixture::kComitenteVialidad},
                                       {u"TIPOLIC"_s, u"P"_s},
                                       {u"EMPRESA"_s, Fixture::kJuridica},
                                       {u"PORCENTAJE"_s, 70.0},
                                       {u"APORTACAPTEC"_s, u"N"_s}});
    // Leaves the company itself as the only one in EMPRESAIND, so the picker would have nobody to
    // offer.
    base.conexion().Ejecutar(u"DELETE FROM EMPRESAIND WHERE CODIGO <> ?"_s, {Fixture::kJuridica});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        // The "N" stored in TIPOPRESEMP corresponds to this option, and with it the grid shows the
        // capacity column.
        QVERIFY(m.OPUteVLD->isChecked());
        QCOMPARE(grilla(m), QStringList{Fixture::kRazonSocialJuridica + u"|70|N"_s});
        Pulsar(m.CMDNuevaEmp);
        QCOMPARE(grilla(m).last(), u"HORMIGONERA SUR S.A.|30|S"_s);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaEmpresa>([](FRMNuevaEmpresa& d) {
        QVERIFY(d.CHKAportaTecnica->isVisible());
        QVERIFY(d.TXTPorcentaje->isVisible());
        d.TXTRazonSocial->setText(u"HORMIGONERA SUR S.A."_s);
        Pulsar(d.OPJuridica);
        d.TXTPorcentaje->setText(u"30"_s);
        d.CHKAportaTecnica->setChecked(true);
        Pulsar(d.ABTNGuardar);
        Pulsar(d.BTNSalir);
    });
    abrir(numero);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The tender window and "Registro..." make two.
    QCOMPARE(ventanas.Mostradas().size(), 2); // the picker itself never showed
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT SOCIEDAD FROM EMPRESAIND WHERE RAZONSOCIAL = 'HORMIGONERA SUR S.A.'"_s)
                 .toString(),
             u"S"_s);
    // The new company's code is not known here, so it is cut off: the first section drops the row
    // of company 1, which sorts first, and the second drops the code, leaving share and capacity.
    QCOMPARE(filas(base, numero).section(u';', 1).section(u'|', 1), u"30.0|S"_s);
}

// The partner edited while the window holds an unsaved change: "Salir" undoes the change, the company's
// new name stays.
void TstEmpresasLic::registroConCambiosPendientesSoloGuardaLaEmpresa()
{
    BaseDePrueba base;
    const int numero = Fixture::kLicitacionJuridicaNumero;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        QVERIFY(m.DGRDEmpUte->IrA(u"CODIGO"_s, Fixture::kJuridica));
        Pulsar(m.CMDModificar); // 60 → 50, pending in the window's transaction
        QVERIFY(m.DGRDEmpUte->IrA(u"CODIGO"_s, Fixture::kSocioLicitacion));
        // For a partner, unlike for the company itself, this opens "Registro...", where the name
        // and the share are edited together. With the own share at 50 the partner may take 10 + 40
        // = 50.
        Pulsar(m.CMDModificar);
        QCOMPARE(grilla(m), (QStringList{Fixture::kRazonSocialJuridica + u"|50"_s,
                                         u"VIALIDAD Y MONTAJES SOCIEDAD ANÓNIMA|50"_s}));
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaEmpUte>([](FRMNuevaEmpUte& d) {
        d.TXTPorcentaje->setText(u"50"_s);
        Pulsar(d.BotonAceptar());
    });
    ventanas.Esperar<FRMNuevaEmpresa>([](FRMNuevaEmpresa& d) {
        QCOMPARE(d.TXTRazonSocial->text(), Fixture::kRazonSocialSocio);
        QVERIFY(d.OPJuridica->isChecked());
        QCOMPARE(d.TXTPorcentaje->text(), u"40"_s);
        // Tab into the kind of person lands on the one chosen.
        PasarA(d.TXTRazonSocial);
        QTest::keyClick(d.TXTRazonSocial, Qt::Key_Tab);
        // The cast gives both sides the same type, as QCOMPARE requires.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.OPJuridica));
        d.TXTRazonSocial->setText(u"VIALIDAD Y MONTAJES SOCIEDAD ANÓNIMA"_s);
        d.TXTPorcentaje->setText(u"50"_s);
        // Stores the name for good, whereas the share of 50 goes to the grid and stays part of the
        // window's unsaved work.
        Pulsar(d.ABTNGuardar);
        Pulsar(d.BTNSalir);
    });
    abrir(numero);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {Fixture::kSocioLicitacion})
                 .toString(),
             u"VIALIDAD Y MONTAJES SOCIEDAD ANÓNIMA"_s);
    // Both shares are back at their stored values, since neither change of share was saved.
    QCOMPARE(filas(base, numero), u"1|60.0|S;4|40.0|N"_s);
}

// A refused save leaves the partner's delete pending when "Nueva" opens the picker; the company created
// there stays after "Salir", under the code it was given, and the tender is as it was stored.
void TstEmpresasLic::empresaCreadaConCambiosPendientesQueda()
{
    BaseDePrueba base;
    const int numero = Fixture::kLicitacionJuridicaNumero;
    const qint64 codigo = base.Valor(u"SELECT MAX(CODIGO) + 1 FROM EMPRESAS"_s).toLongLong();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        eliminarSocio(guion, m);
        // Without the opening date the save that "Nueva" makes first is refused. The refusal does
        // not stop the picker, so the delete of the partner is still unsaved when the company is
        // created.
        v.TXTFechaApertura->clear();
        guion.Mensaje(
            {u"Debe ingresar la fecha de apertura de la licitación."_s, Dialogos::TituloAplicacion()});
        Pulsar(m.CMDNuevaEmp);
        QCOMPARE(grilla(m).last(), u"CONSTRUCCIONES DEL VALLE S.A.|40"_s);
        // Discards the delete and the new row together, so the old partner, 4, is back in the
        // stored rows.
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMSelecEmpLic>([](FRMSelecEmpLic& d) { Pulsar(d.CMDNuevaEmpresa); });
    ventanas.Esperar<FRMNuevaEmpresa>([](FRMNuevaEmpresa& d) {
        d.TXTRazonSocial->setText(u"CONSTRUCCIONES DEL VALLE S.A."_s);
        Pulsar(d.OPJuridica);
        d.TXTPorcentaje->setText(u"40"_s);
        Pulsar(d.ABTNGuardar);
        Pulsar(d.BTNSalir);
    });
    abrir(numero);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Looked up by the code worked out at the start: had the company been undone with the window's
    // work and written again, it could have ended up under another one.
    QCOMPARE(base.Valor(u"SELECT E.TIPO || '|' || I.RAZONSOCIAL || '|' || I.SOCIEDAD FROM EMPRESAS E "
                        "INNER JOIN EMPRESAIND I ON I.CODIGO = E.CODIGO WHERE E.CODIGO = ?"_s,
                        {codigo})
                 .toString(),
             u"U|CONSTRUCCIONES DEL VALLE S.A.|S"_s);
    QCOMPARE(filas(base, numero), u"1|60.0|S;4|40.0|N"_s);
}

// "Datos de la Empresa..." opens in its share box, so the share is typed at once; Enter from the box
// accepts, as "Aceptar" does.
void TstEmpresasLic::socioElegidoConEnter()
{
    BaseDePrueba base;
    const int numero = Fixture::kLicitacionJuridicaNumero;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        eliminarSocio(guion, m);
        Pulsar(m.CMDNuevaEmp);
        QCOMPARE(grilla(m).last(), Fixture::kRazonSocialAsociada + u"|40"_s);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMSelecEmpLic>([](FRMSelecEmpLic& d) {
        // Read from the application rather than assumed, so the typing below goes wherever the
        // focus really is when the dialog opens.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.TXTPorcentaje));
        Teclear(QApplication::focusWidget(), u"40"_s);
        // Choosing the company after typing the share shows that the order does not matter and
        // that moving in the grid leaves the box as typed.
        QVERIFY(d.DGRDEmpresas->IrA(u"CODIGO"_s, Fixture::kAsociada));
        QTest::keyClick(d.TXTPorcentaje, Qt::Key_Return);
        // A refused share or a missing choice would have left the dialog open.
        QVERIFY(!d.isVisible());
    });
    abrir(numero);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(filas(base, numero), u"1|60.0|S;3|40.0|N"_s);
}

// "Registro..." opens in its name box; with the name, the kind and the share typed, Enter from a box saves
// the company and closes, as "Guardar" and "Salir" do, and the company joins the tender.
void TstEmpresasLic::empresaRegistradaConEnter()
{
    BaseDePrueba base;
    insertarLicitacion(base, kNueva, u"U"_s);
    base.Insertar(u"EMPLICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                       {u"NUMERO"_s, kNueva},
                                       {u"COMITENTE"_s, Fixture::kComitenteVialidad},
                                       {u"TIPOLIC"_s, u"P"_s},
                                       {u"EMPRESA"_s, Fixture::kJuridica},
                                       {u"PORCENTAJE"_s, 60.0},
                                       {u"APORTACAPTEC"_s, u"N"_s}});
    // As in soloLaPropiaVaDirectoAlRegistro(), no other company is left, so "Nueva" goes straight
    // to "Registro...".
    base.conexion().Ejecutar(u"DELETE FROM EMPRESAIND WHERE CODIGO <> ?"_s, {Fixture::kJuridica});
    base.Confirmar();
    const qint64 codigo = base.Valor(u"SELECT MAX(CODIGO) + 1 FROM EMPRESAS"_s).toLongLong();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        Pulsar(m.CMDNuevaEmp);
        QCOMPARE(grilla(m).last(), u"HORMIGONERA SUR S.A.|40"_s);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaEmpresa>([](FRMNuevaEmpresa& d) {
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.TXTRazonSocial));
        Teclear(QApplication::focusWidget(), u"hormigonera sur s.a."_s);
        Pulsar(d.OPJuridica);
        Escribir(d.TXTPorcentaje, u"40"_s);
        // Key_Enter with the keypad modifier is the Enter of the numeric keypad, a key apart from
        // the Key_Return used in the picker's test.
        QTest::keyClick(d.TXTPorcentaje, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!d.isVisible());
    });
    abrir(kNueva);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(u"SELECT RAZONSOCIAL || '|' || SOCIEDAD || '|' || TIPOLOC FROM EMPRESAIND "
                        "WHERE CODIGO = ?"_s,
                        {codigo})
                 .toString(),
             u"HORMIGONERA SUR S.A.|S|S"_s);
    QCOMPARE(filas(base, kNueva), u"1|60.0|N;%1|40.0|N"_s.arg(codigo));
}

// "Nueva" saves the window first: a save that the full disk loses tells that the window closes, and the
// picker it was about to open never opens; nothing of the window's work stays.
void TstEmpresasLic::nuevaTrasPerderLaTransaccionNoAbreNada()
{
    // Declared before the database, so it outlives it and the disk is still there when the
    // database is closed.
    DiscoDePrueba disco;
    BaseDePrueba base;
    insertarLicitacion(base, kNueva, QVariant());
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        guion.Ingreso(kPregunta, u"Porcentaje:"_s, u"60"_s);
        Pulsar(m.OpUte); // written on the window's connection, not yet saved
        guion.Mensaje(
            {u"No se pudo cargar los datos de la licitación. Verifíquelos.\nEl disco donde está la base "
             u"de datos está lleno. Libere espacio en ese disco e intente nuevamente.\nLos cambios "
             u"hechos desde la última vez que se guardó se han descartado. La ventana se cerrará."_s,
             Dialogos::TituloAplicacion()});
        // Filled only now: the joint venture has already been written on the window's connection,
        // and what fails is the save that "Nueva" makes.
        disco.Llenar();
        Pulsar(m.CMDNuevaEmp);
        // Freed at once so that the checks that follow can use the database normally.
        disco.Liberar();
        // A save lost this way ends the window, unlike one refused over a missing date, where the
        // window goes on and the picker opens.
        QVERIFY(!v.isVisible());
        QVERIFY(!v.Abierta());
    });
    abrir(kNueva);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(ventanas.Mostradas().size(), 1); // neither "Datos de la Empresa..." nor "Registro..."
    QCOMPARE(guion.Pendientes(), 0);
    // The tender prepared at the start is still stored, but with no companies and no way of
    // bidding, as before the window opened.
    QVERIFY(filas(base, kNueva).isEmpty());
    QVERIFY(tipoPres(base, kNueva).isEmpty());
}

// A refused save leaves the way of bidding unsaved when "Nueva" opens the picker: the company saved in
// "Registro..." is on the disk at once, seen by a connection of its own while the window still holds its
// work; "Salir" on a full disk discards that work, writes nothing, and the company stays.
void TstEmpresasLic::empresaRegistradaQuedaEnElDiscoConCambiosPendientes()
{
    DiscoDePrueba disco;
    BaseDePrueba base;
    insertarLicitacion(base, kNueva, QVariant());
    base.Confirmar();
    // Opens a new read-only connection at every call, so it counts only what is committed and
    // never the pending work of the window or the dialog.
    const auto registradas = [] {
        Conexion otra(Conexion::Modo::SoloLectura);
        return otra.Valor(u"SELECT COUNT(*) FROM EMPRESAIND WHERE RAZONSOCIAL = 'SOCIA S.A.'"_s).toInt();
    };
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        Escribir(v.TXTFechaApertura, u"01/06/2026"_s);
        // Saves while the date is valid, so the only work pending afterwards is the way of bidding
        // chosen next.
        Pulsar(v.BotonGuardar());
        guion.Ingreso(kPregunta, u"Porcentaje:"_s, u"60"_s);
        Pulsar(m.OpUte);
        // Makes the save that "Nueva" tries first fail, which keeps the 60 and the "U" unsaved
        // when the company is registered.
        v.TXTFechaApertura->clear();
        guion.Mensaje(
            {u"Debe ingresar la fecha de apertura de la licitación."_s, Dialogos::TituloAplicacion()});
        Pulsar(m.CMDNuevaEmp);
        QCOMPARE(grilla(m).last(), u"SOCIA S.A.|40"_s);
        // Leaving must only undo. If it tried to write something, the full disk would raise a
        // message that is not in the script.
        disco.Llenar();
        Pulsar(v.BotonSalir());
        disco.Liberar();
        QVERIFY(!v.isVisible());
    });
    ventanas.Esperar<FRMSelecEmpLic>([](FRMSelecEmpLic& d) { Pulsar(d.CMDNuevaEmpresa); });
    ventanas.Esperar<FRMNuevaEmpresa>([&](FRMNuevaEmpresa& d) {
        d.TXTRazonSocial->setText(u"SOCIA S.A."_s);
        Pulsar(d.OPJuridica);
        d.TXTPorcentaje->setText(u"40"_s);
        Pulsar(d.ABTNGuardar);
        // Committed while the tender window is still open with its own work pending.
        QCOMPARE(registradas(), 1);
        QVERIFY(filas(base, kNueva).isEmpty()); // the window's work is still unsaved
        Pulsar(d.BTNSalir);
    });
    abrir(kNueva);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Counted again after the window has discarded its work: undoing it must not take the company
    // along.
    QCOMPARE(registradas(), 1);
    QVERIFY(filas(base, kNueva).isEmpty());
    QVERIFY(tipoPres(base, kNueva).isEmpty());
}

namespace {

// Another program that takes the database as soon as a transaction begins on the connection watched.
struct OtroPrograma
{
    // Holds the write lock once taken, until it is undone or this object goes away.
    Conexion conexion;
    // Must outlive this object, whose destructor still uses its database handle.
    Conexion& vigilada;
    // Makes it take the database only once, at the first BEGIN seen.
    bool tomada = false;

    explicit OtroPrograma(Conexion& c) : vigilada(c)
    {
        // SQLite calls the authorizer while it compiles a statement, so the lock is taken before
        // the BEGIN itself runs. The address of this object is handed over, and a connection has
        // room for a single authorizer.
        sqlite3_set_authorizer(ManejadorSqlite(vigilada.db()), &OtroPrograma::alComenzar, this);
    }
    // Unregisters the callback; otherwise SQLite would call it with a pointer to an object that no
    // longer exists.
    ~OtroPrograma() { sqlite3_set_authorizer(ManejadorSqlite(vigilada.db()), nullptr, nullptr); }
    // A copy would not be the object registered with SQLite, and its destructor would remove the
    // callback of the original.
    OtroPrograma(const OtroPrograma&) = delete;
    OtroPrograma& operator=(const OtroPrograma&) = delete;
    // Static because SQLite takes a plain C function; the object comes back through the first
    // argument. For SQLITE_TRANSACTION the third argument names the operation, such as BEGIN or
    // COMMIT.
    static int alComenzar(void* programa, int accion, const char* que, const char*, const char*, const char*)
    {
        auto* p = static_cast<OtroPrograma*>(programa);
        if (accion == SQLITE_TRANSACTION && qstrcmp(que, "BEGIN") == 0 && !p->tomada) {
            p->tomada = true;
            // Writes on the other connection only: SQLite does not allow an authorizer to modify
            // the connection that called it.
            p->conexion.IniciarEscritura();
        }
        // Lets the statement through, so the failure seen by the window comes from the lock and
        // not from the authorizer.
        return SQLITE_OK;
    }
};

} // namespace

void TstEmpresasLic::ventanaQueNoCede_data()
{
    QTest::addColumn<bool>("sinRegistro"); // the window wrote around its connection's record of statements
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<int>("empresas"); // the company on the disk
    QTest::newRow("otro programa toma la base tras la empresa")
        << false
        << u"Los datos de la empresa se guardaron, pero no se pudieron conservar los cambios sin guardar de "
           "la ventana.\nLa base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente "
           "nuevamente.\nLos cambios hechos desde la última vez que se guardó se han descartado. La ventana "
           "se cerrará."_s
        << 1;
    QTest::newRow("escritura de la ventana sin registro")
        << true
        << u"La base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente nuevamente."_s
        << 0;
}

// "Registro..." over a window with unsaved work that cannot make way for it: when that work cannot come
// back after the company is committed, the user hears that the company is saved and the window's changes
// are lost (the dialog closes with them); when the window wrote in a way its connection could not write
// again, nothing is saved, and the window keeps its work.
void TstEmpresasLic::ventanaQueNoCede()
{
    QFETCH(bool, sinRegistro);
    QFETCH(QString, mensaje);
    QFETCH(int, empresas);
    BaseDePrueba base;
    Conexion ventana;
    // A country that exists only as the window's unsaved work, so its row tells whether that work
    // was kept, lost or committed.
    const QVariantList pais{99, u"ATLÁNTIDA"_s};
    if (sinRegistro) {
        // Goes directly through QSqlQuery, so the connection knows of the transaction but not of
        // the statement, and could not repeat the insert after giving way.
        QSqlQuery q(ventana.db());
        ventana.IniciarEscritura();
        QVERIFY(q.prepare(u"INSERT INTO PAIS (IDPAIS, NOMBRE) VALUES (?, ?)"_s));
        q.addBindValue(pais[0]);
        q.addBindValue(pais[1]);
        QVERIFY(q.exec());
    } else {
        // Goes through Ejecutar(), which lets the connection repeat the insert once the company
        // has been committed.
        ventana.Ejecutar(u"INSERT INTO PAIS (IDPAIS, NOMBRE) VALUES (?, ?)"_s, pais);
    }
    std::optional<OtroPrograma> otro;
    // Set up after the window's insert on purpose of order: the BEGIN of that insert has passed,
    // so the next one on this connection is the attempt to bring the window's work back. Any
    // earlier, the lock would be taken too soon.
    if (!sinRegistro)
        otro.emplace(ventana);
    const auto enDisco = [](const QString& sql) {
        Conexion lectora(Conexion::Modo::SoloLectura);
        return lectora.Valor(sql).toInt();
    };
    DialogosGuion guion;
    guion.Mensaje({mensaje, Dialogos::TituloAplicacion()});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaEmpresa>([&](FRMNuevaEmpresa& d) {
        Escribir(d.TXTRazonSocial, u"SOCIA S.A."_s);
        Pulsar(d.OPJuridica);
        Escribir(d.TXTPorcentaje, u"40"_s);
        Pulsar(d.ABTNGuardar);
        // The dialog stays open only where nothing was saved. In the other case it closes by
        // itself, and pressing "Salir" again would have no window to act on.
        QCOMPARE(d.isVisible(), sinRegistro);
        if (d.isVisible())
            Pulsar(d.BTNSalir);
    });
    FRMNuevaEmpresa d;
    d.EstablecerModoNueva();
    // The dialog uses this connection to make the window's transaction give way while it saves, so
    // the connection must outlive it.
    d.EstablecerConexionVentana(&ventana);
    EjecutarModal(d);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // False in both cases, even where the company did reach the disk: the window must not go on to
    // add it to its work.
    QVERIFY(!d.ModalResult);
    if (otro)
        otro->conexion.Deshacer();
    QCOMPARE(enDisco(u"SELECT COUNT(*) FROM EMPRESAIND WHERE RAZONSOCIAL = 'SOCIA S.A.'"_s), empresas);
    QCOMPARE(enDisco(u"SELECT COUNT(*) FROM PAIS WHERE IDPAIS = 99"_s), 0);
    // Tells the window that its transaction is gone; true only where the other program got in
    // before the work could come back.
    QCOMPARE(ventana.TransaccionPerdida(), !sinRegistro);
    // Read on the window's own connection, which sees its uncommitted row: 1 where the work was
    // kept, 0 where it was lost.
    QCOMPARE(ventana.Valor(u"SELECT COUNT(*) FROM PAIS WHERE IDPAIS = 99"_s).toInt(), sinRegistro ? 1 : 0);
    if (sinRegistro) {
        ventana.Confirmar(); // the window's work was kept whole
        QCOMPARE(enDisco(u"SELECT COUNT(*) FROM PAIS WHERE IDPAIS = 99"_s), 1);
    }
}

void TstEmpresasLic::registroConLaBaseTomada_data()
{
    QTest::addColumn<bool>("desdeVentana"); // opened from a window without unsaved work, which yields to it
    QTest::newRow("solo") << false;
    QTest::newRow("desde una ventana") << true;
}

// "Guardar" in "Registro..." while another program holds the database: the user hears that cause, as every
// save tells it, nothing is written, and the dialog stays open to save once the database is free.
void TstEmpresasLic::registroConLaBaseTomada()
{
    // In the second row the dialog receives a connection with nothing pending, so giving way has
    // nothing to restore and the outcome must be the same as without a window.
    QFETCH(bool, desdeVentana);
    BaseDePrueba base;
    const qint64 codigo = base.Valor(u"SELECT MAX(CODIGO) + 1 FROM EMPRESAS"_s).toLongLong();
    Conexion ventana;
    // An optional, so that the lock can be released from inside the dialog's script by destroying
    // the connection.
    std::optional<Conexion> otroPrograma(std::in_place);
    otroPrograma->IniciarEscritura(); // BEGIN IMMEDIATE: the database's one writer
    const auto enDisco = [] {
        Conexion lectora(Conexion::Modo::SoloLectura);
        return lectora.Valor(u"SELECT COUNT(*) FROM EMPRESAIND WHERE RAZONSOCIAL = 'SOCIA S.A.'"_s).toInt();
    };
    DialogosGuion guion;
    guion.Mensaje(
        {u"La base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente nuevamente."_s,
         Dialogos::TituloAplicacion()});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaEmpresa>([&](FRMNuevaEmpresa& d) {
        Escribir(d.TXTRazonSocial, u"SOCIA S.A."_s);
        Pulsar(d.OPJuridica);
        Escribir(d.TXTPorcentaje, u"40"_s);
        Pulsar(d.ABTNGuardar);
        QVERIFY(d.isVisible());
        QCOMPARE(guion.Pendientes(), 0);
        // A writer that has only begun still lets others read, so both tables can be checked while
        // the lock is held.
        QCOMPARE(enDisco(), 0);
        QCOMPARE(base.Valor(u"SELECT COUNT(*) FROM EMPRESAS WHERE CODIGO >= ?"_s, {codigo}).toInt(), 0);
        // Destroying the connection ends its transaction and frees the database for the second
        // save.
        otroPrograma.reset();
        Pulsar(d.ABTNGuardar);
        Pulsar(d.BTNSalir);
    });
    FRMNuevaEmpresa d;
    d.EstablecerModoNueva();
    if (desdeVentana)
        d.EstablecerConexionVentana(&ventana);
    EjecutarModal(d);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(d.ModalResult);
    // The code read before the failed attempt: that attempt used none up.
    QCOMPARE(d.IDEmpresa, QString::number(codigo));
    QCOMPARE(enDisco(), 1);
    QVERIFY(!ventana.TransaccionPerdida());
}

// Another program holds the database when a partner's share is accepted, new or changed: the user hears the
// window's words and the cause, the dialog comes back with what was typed, and accepted again once the
// database is free, the share is written.
void TstEmpresasLic::socioConLaBaseTomadaConservaLaParte()
{
    BaseDePrueba base;
    insertarLicitacion(base, kNueva, u"U"_s);
    participaciones(base, {{Fixture::kJuridica, QVariant(60.0)}});
    base.Confirmar();
    std::optional<Conexion> otroPrograma;
    DialogosGuion guion;
    // One message for each of the two operations, in the order in which the window runs them:
    // first the new partner, then the changed share.
    guion.Mensaje(MensajeBaseOcupada(u"No se pudo agregar la empresa a la ute."_s))
        .Mensaje(
            MensajeBaseOcupada(u"No se pudo cargar los datos de conformación de la ute. Verifíquelos"_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        // One click covers two pickers: the first meets the lock, and the second opens with the
        // same choice and is accepted.
        Pulsar(m.CMDNuevaEmp);
        Pulsar(v.BotonGuardar()); // the window holds no write: the change meets the other program
        QVERIFY(m.DGRDEmpUte->IrA(u"CODIGO"_s, Fixture::kJuridica));
        Pulsar(m.CMDModificar);
        QCOMPARE(grilla(m), (QStringList{Fixture::kRazonSocialJuridica + u"|55"_s,
                                         Fixture::kRazonSocialAsociada + u"|40"_s}));
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    // Takes the lock at the last moment, when the dialog is already filled in, so that reading its
    // data is not affected and only the write is. It accepts the base class because both the
    // picker and the share dialog use it.
    const auto tomarYAceptar = [&](DialogoRegistro& d) {
        otroPrograma.emplace();
        otroPrograma->IniciarEscritura();
        Pulsar(d.BotonAceptar());
    };
    ventanas
        .Esperar<FRMSelecEmpLic>([&](FRMSelecEmpLic& d) {
            QVERIFY(d.DGRDEmpresas->IrA(u"CODIGO"_s, Fixture::kAsociada));
            Escribir(d.TXTPorcentaje, u"40"_s);
            tomarYAceptar(d);
        })
        .Esperar<FRMSelecEmpLic>([&](FRMSelecEmpLic& d) {
            QCOMPARE(d.DGRDEmpresas->Valor(u"CODIGO"_s).toInt(), Fixture::kAsociada);
            QCOMPARE(d.TXTPorcentaje->text(), u"40"_s);
            // Must come before the click, or the second attempt would meet the same lock and raise
            // a message that is not scripted.
            otroPrograma.reset();
            Pulsar(d.BotonAceptar());
        })
        .Esperar<FRMNuevaEmpUte>([&](FRMNuevaEmpUte& d) {
            Escribir(d.TXTPorcentaje, u"55"_s);
            tomarYAceptar(d);
        })
        .Esperar<FRMNuevaEmpUte>([&](FRMNuevaEmpUte& d) {
            // What was typed, not the 60 still stored.
            QCOMPARE(d.TXTPorcentaje->text(), u"55"_s);
            otroPrograma.reset();
            Pulsar(d.BotonAceptar());
        });
    abrir(kNueva);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The retries leave one row per company: neither failed attempt wrote anything that the second
    // one repeated.
    QCOMPARE(filas(base, kNueva), u"1|55.0|N;%1|40.0|N"_s.arg(Fixture::kAsociada));
}

// The company's share typed for "En UTE" with the database held by another program: the form stays the
// stored one, the share is asked again as typed and written once the database is free.
void TstEmpresasLic::parteEnUteConLaBaseTomadaSePreguntaDeNuevo()
{
    BaseDePrueba base;
    insertarLicitacion(base, kNueva, QVariant());
    base.Confirmar();
    std::optional<Conexion> otroPrograma;
    // Receives the text that the second prompt opens with, compared at the end with what was typed
    // in the first.
    QString mostrado;
    DialogosGuion guion;
    // Queues the first answer, the message about the database in use and the second prompt, and
    // empties otroPrograma between them. Both variables are passed by reference, so they are
    // declared before the script that uses them.
    IngresoConBaseOcupada(guion, kPregunta, u"Porcentaje:"_s, u"55,5"_s,
                          MensajeBaseOcupada(u"No se pudo cambiar la forma en que se presenta la empresa."_s),
                          otroPrograma, mostrado);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        MarcoEmpresasLic& m = *v.Empresas;
        // Taken once the window is open and before the click, so the first write of the joint
        // venture is what meets the lock.
        otroPrograma.emplace();
        otroPrograma->IniciarEscritura();
        Pulsar(m.OpUte);
        // Empty again: the prompt was reached a second time, and the lock was released there.
        QVERIFY(!otroPrograma);
        QVERIFY(m.OpUte->isChecked());
        // One row only, although the share was asked for twice.
        QCOMPARE(grilla(m), QStringList{Fixture::kRazonSocialJuridica + u"|55,5"_s});
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    abrir(kNueva);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(mostrado, u"55,5"_s);
    QCOMPARE(filas(base, kNueva), u"1|55.5|N"_s);
    QCOMPARE(tipoPres(base, kNueva), u"U"_s);
}

// The Q_OBJECT class lives in this .cpp, so the moc output included below is needed for its slots
// to be found.
QTEST_MAIN(TstEmpresasLic)
#include "tst_empresaslic.moc"
