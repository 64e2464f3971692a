/*
 * Checks the rules that ValidarObras applies to a company's works before a presentation goes on:
 * age of the production period, works finished too long ago, number of works per speciality,
 * missing end dates, and monthly certified amounts rebuilt from invoices. A test inserts rows
 * through base_, scripts the expected dialogs and their answers in a DialogosGuion, and calls
 * validar, which commits the rows and runs the rules on a second connection, ventana_. Results are
 * then read back through base_, so they show what was committed. A refusal must leave the database
 * as it was and no transaction open, which cleanup verifies at the end.
 */
#include "common/base/Conexion.h"
#include "presentation/ReglasObras.h"
#include "support/DialogosGuion.h"
#include "support/FilasDeLaBase.h"
#include "support/Fixture.h"

#include <QTest>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

// Test data columns carry these types through QMetaType. The macro specializes a template, so it
// stays at global scope, outside the unnamed namespace, and before the first use.
Q_DECLARE_METATYPE(PasosObras)
Q_DECLARE_METATYPE(Dialogos::Respuesta)

namespace {

// The company whose works are validated. Works of kOtraEmpresa are there to show that the rules
// leave them out.
constexpr qint64 kEmpresa = 1;
constexpr qint64 kOtraEmpresa = 9;
// The limits used in the tests follow from this date: five years back gives March 2021 for the
// period, and ten years back gives March 2016 for finished works.
const QString kFecha = u"15/03/2026"_s;

const QString kPeriodoAntiguo =
    u"El inicio del período de producción es anterior a cinco años anteriores a la fecha de presentación."_s;

Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

// The works are listed one per line in the order given, after an empty line. It is a question and
// not a notice: the answer decides whether the presentation goes on.
Dialogos::Mensaje preguntaObrasQuitadas(const QStringList& obras)
{
    QString lista = u"\n"_s;
    for (const QString& obra : obras)
        lista += u"\n- "_s + obra;
    return {u"SE HA QUITADO LA SELECCIÓN de las siguientes obras para la CAPACIDAD TÉCNICA por haber \n"
            "sido FINALIZADAS ANTES DE LOS 10 AÑOS ANTERIORES a la fecha de presentación."_s +
                lista + u"\n\nCONTINÚA LA GENERACIÓN DE LA PRESENTACIÓN?"_s,
            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};
}

// Unlike the list above, each work ends with its own line break, so the closing sentence starts on
// a new line.
Dialogos::Mensaje sinFinalizacion(const QStringList& obras)
{
    QString lista;
    for (const QString& obra : obras)
        lista += u"-  "_s + obra + u'\n';
    return aviso(u"La/s siguiente/s obra/s declaradas para el cálculo de la CAPACIDAD TECNICA no tiene/n "
                 "registrada la fecha de finalización\n"_s +
                 lista + u" Cargue la fecha real de finalización de la obra o quítela de la selección."_s);
}

using Certificaciones = QList<QList<QVariant>>; // (MES, ANIO, MONTOCERT) rows

} // namespace

class TstReglasObras : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fechaSinValorNoAplicaReglas_data();
    void fechaSinValorNoAplicaReglas();
    void periodoDeProduccion_data();
    void periodoDeProduccion();
    void obrasTecnicasAntiguasSeQuitan_data();
    void obrasTecnicasAntiguasSeQuitan();
    void cuatroObrasPorEspecialidad_data();
    void cuatroObrasPorEspecialidad();
    void obrasTecnicasSinFechaDeFinalizacion();
    void certificacionesDesdeFacturas();
    void mesQueNoSeGuardaDejaLasObrasComoEstaban();
    void sumaQueNoCabeNoRehaceNingunaObra();
    void periodoGuardadoQueNoEsMesNiAnio_data();
    void periodoGuardadoQueNoEsMesNiAnio();
    void ordenDeLosPasos_data();
    void ordenDeLosPasos();

private:
    // A work of the company (or of another), with its end date and specialities.
    void obra(const QString& id, const QString& designacion, const QVariant& fin,
              const QString& tipo = u"P"_s, qint64 empresa = kEmpresa, const QList<int>& especialidades = {});
    void tecnica(const QString& id);
    void produccion(const QString& id, qint64 empresa = kEmpresa);
    void periodo(int mes, int anio);
    void factura(const QString& obra, int id, const QVariant& fecha, double monto);
    void certificacion(const QString& obra, int mes, int anio, double monto);
    Certificaciones certificaciones(const QString& obra);
    bool validar(const PasosObras& pasos = PasosObras::Ordinaria(), const QString& fecha = kFecha);

    std::unique_ptr<Fixture::BaseDePrueba> base_;
    std::unique_ptr<Conexion> ventana_; // the presentation window's connection
    // Set by validar when the rules refuse and still hold a transaction; cleanup reads it and
    // clears it.
    bool pendientesTrasRechazo_ = false;
};

// Starts from the initial data alone, so the works, periods and invoices a rule can meet are those
// the test inserts.
void TstReglasObras::init()
{
    base_ = std::make_unique<Fixture::BaseDePrueba>(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
}

// Both connections are closed before the check, because a failing QVERIFY2 returns at once and
// would skip whatever follows. The window's connection goes first, as the database it has open
// belongs to base_.
void TstReglasObras::cleanup()
{
    // Clears the flag while reading it, so that one failure does not carry over to the next test.
    const bool pendientes = std::exchange(pendientesTrasRechazo_, false);
    ventana_.reset();
    base_.reset();
    QVERIFY2(!pendientes, "the rules stopped and left changes pending");
}

// Inserts the work, its link to the company and one row per speciality. A null fin is a work
// without an end date. Passing no specialities keeps the work out of the count per speciality.
void TstReglasObras::obra(const QString& id, const QString& designacion, const QVariant& fin,
                          const QString& tipo, qint64 empresa, const QList<int>& especialidades)
{
    base_->Insertar(u"OBRA"_s, {{u"ID"_s, id},
                                {u"DESIGNACION"_s, designacion},
                                {u"TIPOOBRA"_s, tipo},
                                {u"FECHAFINALIZACION"_s, fin},
                                {u"MONTOCONTRACTUALORIGN"_s, 1000.0}});
    base_->Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, empresa}});
    for (int especialidad : especialidades)
        base_->Insertar(u"ESPECOBRA"_s,
                        {{u"OBRA"_s, id}, {u"ESPECIALIDAD"_s, especialidad}, {u"PORCENTAJE"_s, 100.0}});
}

// Chooses the work for the technical capacity. A work without this row is not looked at by the
// capacity rules.
void TstReglasObras::tecnica(const QString& id)
{
    base_->Insertar(u"OBRATECNICA"_s, {{u"IDOBRA"_s, id}, {u"CALCULO"_s, u"T"_s}});
}

// Puts the work in production period 1 of the company. The period's own row is made by periodo,
// and tests may leave it out: works are rebuilt without it.
void TstReglasObras::produccion(const QString& id, qint64 empresa)
{
    base_->Insertar(u"OBRAPERPRODUCCION"_s, {{u"EMPRESA"_s, empresa}, {u"IDPERIODO"_s, 1}, {u"OBRA"_s, id}});
}

// Stores the start alone, for kEmpresa, under the ID that produccion refers to. The end of the
// period stays unset unless a test updates it.
void TstReglasObras::periodo(int mes, int anio)
{
    base_->Insertar(u"PERIODOPRODUCCION"_s,
                    {{u"EMPRESA"_s, kEmpresa}, {u"ID"_s, 1}, {u"MESINICIO"_s, mes}, {u"ANIOINICIO"_s, anio}});
}

// The date is a variant because one test needs an invoice without a date.
void TstReglasObras::factura(const QString& obra, int id, const QVariant& fecha, double monto)
{
    base_->Insertar(u"FACTURASOBRA"_s,
                    {{u"OBRA"_s, obra}, {u"ID"_s, id}, {u"FECHA"_s, fecha}, {u"MONTO"_s, monto}});
}

// Stores a month as if it had been certified earlier, so a test can see whether the rebuild
// replaces it, keeps it or is undone.
void TstReglasObras::certificacion(const QString& obra, int mes, int anio, double monto)
{
    base_->Insertar(u"CERTIFICACIONOBRA"_s,
                    {{u"OBRA"_s, obra}, {u"MES"_s, mes}, {u"ANIO"_s, anio}, {u"MONTOCERT"_s, monto}});
}

// Reads through base_, so changes pending on the window's connection do not show. Ordered by year
// and then month: 11/2024 comes before 3/2025.
Certificaciones TstReglasObras::certificaciones(const QString& obra)
{
    QSqlQuery q = base_->conexion().Consulta(
        u"SELECT MES, ANIO, MONTOCERT FROM CERTIFICACIONOBRA WHERE OBRA = ? ORDER BY ANIO, MES"_s, {obra});
    Certificaciones filas;
    while (q.next())
        filas.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble()});
    return filas;
}

// Runs the rules on a connection of their own, as the window does. What they changed is pending: nothing
// of it is committed until the presentation goes on, which then commits it (as the control code does);
// rules that stop leave nothing.
bool TstReglasObras::validar(const PasosObras& pasos, const QString& fecha)
{
    // The second connection cannot see uncommitted rows, and an open write transaction here would
    // also lock it out.
    base_->Confirmar();
    const QStringList antes = FilasDeLaBase();
    ventana_ = std::make_unique<Conexion>(base_->ruta());
    const bool resultado = ValidarObras(*ventana_, kEmpresa, fecha, pasos);
    // QCOMPARE returns without a value when it fails, which a bool function does not allow; the
    // lambda gives it a void function to leave. A failure is still recorded, and validar goes on.
    // The comparison comes before the commit below, as it must show that the rules themselves
    // committed nothing.
    [&] { QCOMPARE(FilasDeLaBase(), antes); }();
    if (resultado)
        ventana_->Confirmar();
    else
        pendientesTrasRechazo_ = ventana_->EnTransaccion();
    return resultado;
}

// The last value has the right shape but names a day that does not exist.
void TstReglasObras::fechaSinValorNoAplicaReglas_data()
{
    QTest::addColumn<QString>("fecha");
    QTest::newRow("vacía") << QString();
    QTest::newRow("máscara") << u"dd/mm/yyyy"_s;
    QTest::newRow("no es fecha") << u"31/02/2026"_s;
}

// The period from 2000 and the work from 2010 would both set off a rule with a usable date. Here
// no dialog is scripted, the result is still a refusal, and the selection stays.
void TstReglasObras::fechaSinValorNoAplicaReglas()
{
    QFETCH(QString, fecha);
    periodo(1, 2000);
    obra(u"1_A"_s, u"HOSPITAL"_s, QDate(2010, 1, 1));
    tecnica(u"1_A"_s);
    DialogosGuion guion;
    QVERIFY(!validar(PasosObras::Ordinaria(), fecha));
    QCOMPARE(base_->Contar(u"OBRATECNICA"_s), qint64(1));
}

// The limit is the month five years before kFecha, 3/2021, and that month itself passes. December
// 2020 and January 2024 show that the year is compared before the month: 12 is greater than 3 yet
// too old, and 1 is smaller yet recent.
void TstReglasObras::periodoDeProduccion_data()
{
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("anio");
    QTest::addColumn<bool>("pasa");
    QTest::newRow("sin período") << 0 << 0 << true;
    QTest::newRow("empieza en el límite") << 3 << 2021 << true;
    QTest::newRow("un mes antes del límite") << 2 << 2021 << false;
    QTest::newRow("diciembre del año anterior") << 12 << 2020 << false;
    QTest::newRow("posterior") << 1 << 2024 << true;
}

// The certified months tell whether the rebuild took effect: the May 2023 invoice appears as a
// month when the rules pass, and the list stays empty when they refuse.
void TstReglasObras::periodoDeProduccion()
{
    QFETCH(int, mes);
    QFETCH(int, anio);
    QFETCH(bool, pasa);
    // Month 0 stands for no period row at all, not for a stored zero.
    if (mes > 0)
        periodo(mes, anio);
    // A too-old period does not stop the other rules, but the presentation stops: the production work is
    // rebuilt only when it goes on.
    obra(u"1_P"_s, u"PUENTE"_s, QDate(2024, 1, 31));
    produccion(u"1_P"_s);
    factura(u"1_P"_s, 1, QDate(2023, 5, 10), 50.0);

    DialogosGuion guion;
    if (!pasa)
        guion.Mensaje(aviso(kPeriodoAntiguo));
    QCOMPARE(validar(), pasa);
    const Certificaciones rehechas{{5, 2023, 50.0}};
    QCOMPARE(certificaciones(u"1_P"_s), pasa ? rehechas : Certificaciones());
}

// The same works with both answers: the question is asked either way, and the answer alone decides
// whether the selection changes.
void TstReglasObras::obrasTecnicasAntiguasSeQuitan_data()
{
    QTest::addColumn<Dialogos::Respuesta>("respuesta");
    QTest::newRow("continúa") << Dialogos::Respuesta::Si;
    QTest::newRow("no continúa") << Dialogos::Respuesta::No;
}

// Works are old by month and not by day. With a filing date of 15/03/2026, the one finished on
// 29/02/2016 goes, while the one finished on 01/03/2016 stays, although that is more than ten
// years before the 15th.
void TstReglasObras::obrasTecnicasAntiguasSeQuitan()
{
    QFETCH(Dialogos::Respuesta, respuesta);
    obra(u"1_A"_s, u"ESCUELA Nº 12"_s, QDate(2016, 2, 29));
    obra(u"1_B"_s, u"RUTA 38, TRAMO SUR"_s, QDate(2016, 3, 1));
    obra(u"1_C"_s, u"DESAGÜES PLUVIALES"_s, QDate(2009, 7, 15));
    // Old enough to be removed and also chosen, but it belongs to another company, so it must be
    // missing from the question.
    obra(u"9_X"_s, u"DE OTRA EMPRESA"_s, QDate(2001, 1, 1), u"P"_s, kOtraEmpresa);
    for (const auto& id : {u"1_A"_s, u"1_B"_s, u"1_C"_s, u"9_X"_s})
        tecnica(id);

    DialogosGuion guion;
    guion.Mensaje(preguntaObrasQuitadas({u"ESCUELA Nº 12"_s, u"DESAGÜES PLUVIALES"_s}), respuesta);
    const bool continua = respuesta == Dialogos::Respuesta::Si;
    QCOMPARE(validar(), continua);
    // Only the company's old works go, and only with a presentation that goes on.
    QCOMPARE(base_->Contar(u"OBRATECNICA"_s, u"IDOBRA IN ('1_A', '1_C')"_s), qint64(continua ? 0 : 2));
    QCOMPARE(base_->Contar(u"OBRATECNICA"_s, u"IDOBRA IN ('1_B', '9_X')"_s), qint64(2));
}

// Four works per speciality are allowed and the fifth is too many. Five works with two
// specialities exceed both, so both names are reported, in the order of their codes.
void TstReglasObras::cuatroObrasPorEspecialidad_data()
{
    QTest::addColumn<int>("arquitectura");  // chosen works of speciality 1
    QTest::addColumn<int>("ambas");         // chosen works of specialities 1 and 2
    QTest::addColumn<int>("deOtraEmpresa"); // chosen works of speciality 1 of another company
    QTest::addColumn<QStringList>("excedidas");
    QTest::newRow("cuatro") << 4 << 0 << 0 << QStringList();
    QTest::newRow("cinco") << 5 << 0 << 0 << QStringList{u"ARQUITECTURA"_s};
    QTest::newRow("una obra cuenta en sus dos especialidades")
        << 0 << 5 << 0 << QStringList{u"ARQUITECTURA"_s, u"INGENIERÍA VIAL"_s};
    QTest::newRow("las de otra empresa no cuentan") << 4 << 0 << 2 << QStringList();
}

// Every row ends in a refusal, so the return value alone proves nothing; what differs is the
// dialog, which tells which rule stopped the presentation.
void TstReglasObras::cuatroObrasPorEspecialidad()
{
    QFETCH(int, arquitectura);
    QFETCH(int, ambas);
    QFETCH(int, deOtraEmpresa);
    QFETCH(QStringList, excedidas);
    // Shared by the calls below, so the IDs do not repeat: 4 works of company 1 are 1_1 to 1_4,
    // and the next one, of company 9, is 9_5.
    int n = 0;
    const auto agregar = [&](int cuantas, qint64 empresa, const QList<int>& especialidades) {
        for (int i = 0; i < cuantas; ++i) {
            const QString id = u"%1_%2"_s.arg(empresa).arg(++n);
            // The 2024 end date is recent and present, which keeps these works clear of the
            // ten-year rule and of the one on missing dates.
            obra(id, u"OBRA %1"_s.arg(n), QDate(2024, 1, 1), u"P"_s, empresa, especialidades);
            tecnica(id);
        }
    };
    agregar(arquitectura, kEmpresa, {1});
    agregar(ambas, kEmpresa, {1, 2});
    agregar(deOtraEmpresa, kOtraEmpresa, {1});
    // Works without an end date are only reported after the speciality count has passed.
    obra(u"1_SINFIN"_s, u"SIN FIN"_s, QVariant());
    // It has no speciality, so choosing it does not turn four works into five.
    tecnica(u"1_SINFIN"_s);

    DialogosGuion guion;
    if (!excedidas.isEmpty()) {
        QString lista;
        for (const QString& nombre : excedidas)
            lista += u"-  "_s + nombre + u'\n';
        guion.Mensaje(aviso(u"En las siguientes especialidades para el cálculo de la CAPACIDAD TECNICA se ha "
                            "seleccionado más de cuatro obras \n"_s +
                            lista + u" Quite las sobrantes para poder continuar."_s));
    } else {
        guion.Mensaje(sinFinalizacion({u"SIN FIN"_s}));
    }
    QVERIFY(!validar());
}

// The message must list just the chosen works without an end date: 1_B has a date, and 1_D has
// none but is not chosen.
void TstReglasObras::obrasTecnicasSinFechaDeFinalizacion()
{
    obra(u"1_A"_s, u"ACUEDUCTO"_s, QVariant());
    obra(u"1_B"_s, u"TERMINADA"_s, QDate(2020, 1, 1));
    obra(u"1_C"_s, u"CANAL NORTE"_s, QVariant());
    obra(u"1_D"_s, u"NO ELEGIDA"_s, QVariant());
    for (const auto& id : {u"1_A"_s, u"1_B"_s, u"1_C"_s})
        tecnica(id);
    // The ordinary window does not rebuild the certifications when a capacity rule stops.
    obra(u"1_P"_s, u"PUENTE"_s, QDate(2024, 1, 31));
    produccion(u"1_P"_s);
    certificacion(u"1_P"_s, 1, 2024, 999.0);
    factura(u"1_P"_s, 1, QDate(2023, 5, 10), 50.0);

    DialogosGuion guion;
    guion.Mensaje(sinFinalizacion({u"ACUEDUCTO"_s, u"CANAL NORTE"_s}));
    QVERIFY(!validar());
    // A rebuild would have added May 2023 with 50.
    QCOMPARE(certificaciones(u"1_P"_s), (Certificaciones{{1, 2024, 999.0}}));
}

// Each work covers one case of the rebuild: 1_P has invoices in one month, 1_C is of type C, 1_R
// has no invoices, and 1_Q belongs to another company's period.
void TstReglasObras::certificacionesDesdeFacturas()
{
    obra(u"1_P"_s, u"PAVIMENTO URBANO"_s, QDate(2025, 6, 30), u"P"_s);
    obra(u"1_C"_s, u"GALPÓN PROPIO"_s, QDate(2025, 6, 30), u"C"_s);
    obra(u"1_R"_s, u"SIN FACTURAS"_s, QDate(2025, 6, 30), u"R"_s);
    obra(u"1_Q"_s, u"OTRO PERÍODO"_s, QDate(2025, 6, 30), u"S"_s, kEmpresa);
    for (const auto& id : {u"1_P"_s, u"1_C"_s, u"1_R"_s})
        produccion(id);
    produccion(u"1_Q"_s, kOtraEmpresa); // in another company's period: not this company's to rebuild
    // Both March invoices of 1_P make one month: 100.50 + 200.00 = 300.5, which replaces the 1.0
    // stored for it, while November 2024 keeps its 2.0.
    factura(u"1_P"_s, 1, QDate(2025, 3, 3), 100.50);
    factura(u"1_P"_s, 2, QDate(2025, 3, 31), 200.00);
    // A work of type C is not rebuilt from invoices: this one must not create March 2025.
    factura(u"1_C"_s, 1, QDate(2025, 3, 3), 5000.0);
    factura(u"1_Q"_s, 1, QDate(2025, 3, 3), 7.0);
    certificacion(u"1_P"_s, 3, 2025, 1.0);
    certificacion(u"1_P"_s, 11, 2024, 2.0);
    certificacion(u"1_C"_s, 2, 2025, 123.45);
    certificacion(u"1_R"_s, 2, 2025, 10.0);
    certificacion(u"1_Q"_s, 2, 2025, 20.0);

    DialogosGuion guion;
    QVERIFY(validar());
    // A month its invoices make holds their sum; a month no invoice makes (as the company data file brings
    // them) keeps its amount.
    QCOMPARE(certificaciones(u"1_P"_s), (Certificaciones{{11, 2024, 2.0}, {3, 2025, 300.5}}));
    QCOMPARE(base_->Valor(u"SELECT typeof(MONTOCERT) FROM CERTIFICACIONOBRA WHERE OBRA = '1_P' AND MES = 3"_s)
                 .toString(),
             u"real"_s);
    QCOMPARE(certificaciones(u"1_C"_s), (Certificaciones{{2, 2025, 123.45}}));
    QCOMPARE(certificaciones(u"1_R"_s), (Certificaciones{{2, 2025, 10.0}}));
    QCOMPARE(certificaciones(u"1_Q"_s), (Certificaciones{{2, 2025, 20.0}}));
}

// The invoice that cannot be stored belongs to the middle work, with a good work on each side, to
// show that the rebuild succeeds or fails as a whole.
void TstReglasObras::mesQueNoSeGuardaDejaLasObrasComoEstaban()
{
    obra(u"1_A"_s, u"PRIMERA"_s, QDate(2025, 6, 30));
    obra(u"1_B"_s, u"SEGUNDA"_s, QDate(2025, 6, 30));
    obra(u"1_C"_s, u"TERCERA"_s, QDate(2025, 6, 30));
    for (const auto& id : {u"1_A"_s, u"1_B"_s, u"1_C"_s})
        produccion(id);
    factura(u"1_A"_s, 1, QDate(2025, 1, 10), 10.0);
    factura(u"1_B"_s, 1, QDate(2025, 2, 10), 20.0);
    factura(u"1_B"_s, 2, QVariant(), 30.0); // no date: no month to store it in
    factura(u"1_C"_s, 1, QDate(2025, 4, 10), 40.0);
    for (const auto& id : {u"1_A"_s, u"1_B"_s, u"1_C"_s})
        certificacion(id, 12, 2024, 5.0);

    DialogosGuion guion;
    // The text ends in a bare slash because the month and the year around it are empty for an
    // invoice without a date.
    guion.Mensaje(aviso(u"No se pudo cargar el monto certificado mensual de la obra correspondiente a /"_s));
    QVERIFY(!validar());
    // The work rebuilt before goes back too.
    QCOMPARE(certificaciones(u"1_A"_s), (Certificaciones{{12, 2024, 5.0}}));
    QCOMPARE(certificaciones(u"1_B"_s), (Certificaciones{{12, 2024, 5.0}}));
    QCOMPARE(certificaciones(u"1_C"_s), (Certificaciones{{12, 2024, 5.0}}));
}

// Two invoices at the top of what an amount holds add up to a month no certified amount can hold: the
// rebuild says so before it writes, and every work keeps its months, the ones checked before included.
void TstReglasObras::sumaQueNoCabeNoRehaceNingunaObra()
{
    obra(u"1_A"_s, u"PRIMERA"_s, QDate(2025, 6, 30));
    obra(u"1_B"_s, u"SEGUNDA"_s, QDate(2025, 6, 30));
    for (const auto& id : {u"1_A"_s, u"1_B"_s})
        produccion(id);
    factura(u"1_A"_s, 1, QDate(2025, 1, 10), 10.0);
    // Each invoice is at the upper limit and valid by itself. They fall on the first and the last
    // day of March, so they share a month, and their sum is 19,999,999,999,999.98.
    factura(u"1_B"_s, 1, QDate(2025, 3, 1), 9999999999999.99);
    factura(u"1_B"_s, 2, QDate(2025, 3, 31), 9999999999999.99);
    for (const auto& id : {u"1_A"_s, u"1_B"_s})
        certificacion(id, 12, 2024, 5.0);

    DialogosGuion guion;
    guion.Mensaje(aviso(u"Las facturas del mes 3/2025 de la obra SEGUNDA suman 19.999.999.999.999,98, y el "
                        "monto certificado de un mes va de -9.999.999.999.999,99 a 9.999.999.999.999,99. "
                        "Corríjalas antes de continuar."_s));
    QVERIFY(!validar());
    QCOMPARE(certificaciones(u"1_A"_s), (Certificaciones{{12, 2024, 5.0}}));
    QCOMPARE(certificaciones(u"1_B"_s), (Certificaciones{{12, 2024, 5.0}}));
}

// Each row spoils one column of a valid period and gives the whole message expected. The second
// template takes the column, the stored figure and the allowed range, in that order.
void TstReglasObras::periodoGuardadoQueNoEsMesNiAnio_data()
{
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("mensaje");
    const QString texto = u"El valor del %1 guardado para el período de producción no es un número válido: "
                          "«%2». Corríjalo antes de continuar."_s;
    QTest::newRow("un texto por mes")
        << u"MESINICIO"_s << QVariant(u"abc"_s) << texto.arg(u"mes de inicio"_s, u"abc"_s);
    const QString fuera =
        u"El valor del %1 guardado para el período de producción está fuera de rango: «%2». "
        "Debe ser un número entero de %3. Corríjalo antes de continuar."_s;
    // A rounded 2023.6 would pass as 2024; it has to be refused and shown as stored, with a
    // decimal comma.
    QTest::newRow("un año con decimales")
        << u"ANIOINICIO"_s << QVariant(2023.6)
        << u"El valor del año de inicio guardado para el período de producción no es un número entero: "
           "«2023,6». Debe ser un número entero de 1.000 a 9.999. Corríjalo antes de continuar."_s;
    QTest::newRow("un mes 13") << u"MESINICIO"_s << QVariant(13)
                               << fuera.arg(u"mes de inicio"_s, u"13"_s, u"1 a 12"_s);
    // A year its box does not take: Form 8A would print "01/0".
    QTest::newRow("un año 0") << u"ANIOINICIO"_s << QVariant(0)
                              << fuera.arg(u"año de inicio"_s, u"0"_s, u"1.000 a 9.999"_s);
    QTest::newRow("un año 13") << u"ANIOINICIO"_s << QVariant(13)
                               << fuera.arg(u"año de inicio"_s, u"13"_s, u"1.000 a 9.999"_s);
    // The end year is checked too, although the five-year rule looks at the start.
    QTest::newRow("un año de fin 0") << u"ANIOFIN"_s << QVariant(0)
                                     << fuera.arg(u"año de finalización"_s, u"0"_s, u"1.000 a 9.999"_s);
}

// The period is read through the one check of stored figures: no year 0, no rounded year, no silence.
void TstReglasObras::periodoGuardadoQueNoEsMesNiAnio()
{
    QFETCH(QString, columna);
    QFETCH(QVariant, guardado);
    QFETCH(QString, mensaje);
    // Valid and recent, so the figure replaced below is the one reason to refuse.
    periodo(3, 2023);
    // A column name cannot be bound, so it is put into the SQL text. SQLite keeps "abc" and 2023.6
    // as they are in an integer column, which lets such values be stored.
    base_->conexion().Ejecutar(u"UPDATE PERIODOPRODUCCION SET %1 = ?"_s.arg(columna), {guardado});
    DialogosGuion guion;
    guion.Mensaje(aviso(mensaje));
    QVERIFY(!validar());
}

// The window's order shows in the order of the messages. Whatever ran before the rule that stops, the
// selection and the months stay as they were.
void TstReglasObras::ordenDeLosPasos_data()
{
    // The flags say which dialogs to script for each sequence of steps; the data in the test is
    // the same for all rows.
    QTest::addColumn<PasosObras>("pasos");
    QTest::addColumn<bool>("avisaPeriodo");
    QTest::addColumn<bool>("quitaAntigua"); // the ten-year rule runs unless the period rule failed
    QTest::addColumn<bool>("avisaFinalizacion");
    QTest::newRow("ordinaria") << PasosObras::Ordinaria() << true << false << true;
    QTest::newRow("extraordinaria con ambas: reconstruye primero")
        << PasosObras::Extraordinaria(true, true) << true << false << true;
    // Without the capacity rules the chosen work that lacks an end date is not reported, and the
    // old period is the one reason to stop.
    QTest::newRow("extraordinaria solo producción")
        << PasosObras::Extraordinaria(true, false) << true << false << false;
    // Without the production rules the old period goes unnoticed, so the ten-year rule gets to run
    // and ask its question.
    QTest::newRow("extraordinaria solo capacidad técnica")
        << PasosObras::Extraordinaria(false, true) << false << true << true;
}

// The data breaks several rules at once: a period from 1/2019, before the limit of 3/2021, a
// chosen work finished in 2012 and a chosen work without an end date.
void TstReglasObras::ordenDeLosPasos()
{
    QFETCH(PasosObras, pasos);
    QFETCH(bool, avisaPeriodo);
    QFETCH(bool, quitaAntigua);
    QFETCH(bool, avisaFinalizacion);
    periodo(1, 2019);
    obra(u"1_V"_s, u"VIEJA"_s, QDate(2012, 1, 1));
    obra(u"1_S"_s, u"SIN FIN"_s, QVariant());
    tecnica(u"1_V"_s);
    tecnica(u"1_S"_s);
    obra(u"1_P"_s, u"PUENTE"_s, QDate(2024, 1, 31));
    produccion(u"1_P"_s);
    certificacion(u"1_P"_s, 1, 2024, 999.0);
    factura(u"1_P"_s, 1, QDate(2023, 5, 10), 50.0);

    DialogosGuion guion;
    if (avisaPeriodo)
        guion.Mensaje(aviso(kPeriodoAntiguo));
    // Answered with yes, so the old work is taken out of the selection, and then the missing end
    // date stops the presentation.
    if (quitaAntigua)
        guion.Mensaje(preguntaObrasQuitadas({u"VIEJA"_s}), Dialogos::Respuesta::Si);
    if (avisaFinalizacion)
        guion.Mensaje(sinFinalizacion({u"SIN FIN"_s}));
    QVERIFY(!validar(pasos));
    // Both chosen works are still there, even in the row where the removal was accepted: a later
    // refusal undoes it.
    QCOMPARE(base_->Contar(u"OBRATECNICA"_s), qint64(2));
    // The invoice of May 2023 must leave no month behind, also in the sequence that rebuilds
    // before the capacity rules.
    QCOMPARE(certificaciones(u"1_P"_s), (Certificaciones{{1, 2024, 999.0}}));
}

// The dialogs are answered from the script, so no GUI application is needed. The moc include
// follows because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TstReglasObras)
#include "tst_reglasobras.moc"
