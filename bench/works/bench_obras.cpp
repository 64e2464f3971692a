// The works list ("Obras de la empresa...") on the fixture's society grown to 1,000 and 10,000 more
// works. The headline is the list's first opening in a fresh process, the one a user waits for after
// start-up: from the main window's menu item to the list shown and painted, with the main window
// already painted. Beside it, in the same processes: later openings, the list ready again after the work
// editor closes (cancelled and accepted), and a sort by the name column. Wall and CPU time of the
// process; on a machine loaded by other work the CPU time is the program's own cost. Goal: every figure
// under 200 ms at 10x.
#include "DialogosBanco.h"
#include "Fixture.h"
#include "ProcesoNuevo.h"
#include "Reloj.h"
#include "VentanaPrincipalBanco.h"
#include "app/PrimeraPintura.h"
#include "common/base/Conexion.h"
#include "common/ventanas/GrillaConsulta.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMObrasEmp.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using RelojBanco::Tiempo;

namespace {

constexpr int kObrasPorEscala = 1000;
constexpr int kProcesos = 5;      // fresh processes per scale, one first opening each
constexpr int kRepeticiones = 11; // openings in each process, the first included

// The society gets n more works like its finished one, under names that do not come in key order and
// that carry accents, so that the list's Spanish order does real work.
void agrandar(Conexion& c, int n)
{
    const QString obra = Fixture::kObraTerminadaJuridica;
    c.Ejecutar(u"CREATE TEMP TABLE N AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
               "WHERE i < ?) SELECT i FROM n"_s,
               {n});
    c.Ejecutar(u"INSERT INTO OBRA (ID, DESIGNACION, MONTOCONTRACTUALORIGN, PLAZOSCONTRATO, FECHACONTRATO, "
               "FECHAMONTOCONT, FECHAINICIO, FECHAFINALIZACION, TIPOOBRA, FECHALICITACION, PROVINCIA, "
               "CONTRATANTE, LOCALIDAD, PAIS, CALIFICACION) "
               "SELECT printf('1_%07d15032021', 1000 + N.i), "
               "CASE N.i % 4 WHEN 0 THEN 'ESCUELA ' WHEN 1 THEN 'AMPLIACIÓN ' WHEN 2 THEN 'REFACCIÓN ' "
               "ELSE 'Pavimentación ' END || printf('%05d', (N.i * 7919) % 100000), "
               "MONTOCONTRACTUALORIGN + N.i, PLAZOSCONTRATO, FECHACONTRATO, FECHAMONTOCONT, FECHAINICIO, "
               "FECHAFINALIZACION, TIPOOBRA, FECHALICITACION, PROVINCIA, CONTRATANTE, LOCALIDAD, PAIS, "
               "CALIFICACION FROM OBRA, N WHERE OBRA.ID = ?"_s,
               {obra});
    c.Ejecutar(u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) SELECT printf('1_%07d15032021', 1000 + N.i), ? "
               "FROM N"_s,
               {Fixture::kJuridica});
    c.Ejecutar(u"DROP TABLE N"_s);
    c.Confirmar();
}

// What one process measured.
struct Medida
{
    Tiempo primera;   // the first opening of the process
    Tiempo apertura;  // later openings: the menu's call to the window painted
    Tiempo cancelado; // the editor cancelled to the list ready again
    Tiempo aceptado;  // the editor accepted to the list reloaded on the work
    Tiempo orden;     // a click on "NOMBRE": the works sorted by name in Spanish order
    int filas = 0;
};

// Child side: the openings of one process, printed as one line of numbers.
int hijo()
{
    DialogosBanco dialogos(Dialogos::Respuesta::Si);
    QList<Tiempo> aperturas, cancelados, aceptados, ordenes;
    RelojBanco::Cronometro reloj, trasEditor;
    bool aceptar = false;
    int filas = 0;
    VentanaPrincipalBanco principal(Fixture::kJuridica, [&](QDialog& d) {
        if (auto* editor = qobject_cast<FRMNuevaObra*>(&d)) {
            (aceptar ? editor->BotonAceptar() : editor->BotonCancelar())->click();
            trasEditor.Iniciar();
            return editor->result();
        }
        auto* v = qobject_cast<FRMObrasEmp*>(&d);
        if (!v)
            return 0;
        PrimeraPintura::MostrarPintada(*v);
        aperturas << reloj.Transcurrido();
        filas = v->Grilla()->CantidadFilas();
        if (aperturas.size() == kRepeticiones) {
            for (int i = 0; i < kRepeticiones; ++i) {
                for (bool a : {false, true}) {
                    aceptar = a;
                    v->Grilla()->IrA(u"ID"_s, Fixture::kObraTerminadaJuridica);
                    v->BotonModificar()->click();
                    QApplication::processEvents();
                    (a ? aceptados : cancelados) << trasEditor.Transcurrido();
                }
                RelojBanco::Cronometro orden;
                v->Grilla()->OrdenarPorColumna(0);
                QApplication::processEvents();
                ordenes << orden.Transcurrido();
            }
        }
        v->close();
        return 0;
    });
    for (int i = 0; i < kRepeticiones; ++i) {
        reloj.Iniciar();
        if (!principal.Abrir(Origen::Menu, u"MNUEditar"_s))
            return 1;
    }
    if (aperturas.size() != kRepeticiones)
        return 1;
    const Tiempo primera = aperturas.takeFirst();
    for (const Tiempo& t : {primera, RelojBanco::Mediana(aperturas), RelojBanco::Mediana(cancelados),
                            RelojBanco::Mediana(aceptados), RelojBanco::Mediana(ordenes)})
        std::printf("%.2f %.2f ", t.pared, t.cpu);
    std::printf("%d\n", filas);
    return 0;
}

Medida leer(const QString& linea)
{
    const QStringList n = linea.split(u' ', Qt::SkipEmptyParts);
    const auto tiempo = [&n](int i) {
        return Tiempo{n.value(2 * i).toDouble(), n.value(2 * i + 1).toDouble()};
    };
    return {tiempo(0), tiempo(1), tiempo(2), tiempo(3), tiempo(4), n.value(10).toInt()};
}

QList<Medida> medir(int escala, const QString& carpeta)
{
    const QString base = carpeta + u"/obras-%1x.db"_s.arg(escala);
    {
        Fixture::BaseDePrueba prueba;
        agrandar(prueba.conexion(), kObrasPorEscala * escala);
        ProcesoNuevo::CopiarBase(prueba.conexion(), base);
    }
    QList<Medida> medidas;
    for (int i = 0; i < kProcesos; ++i)
        medidas << leer(ProcesoNuevo::Correr(base, {u"--hijo"_s}).value(0));
    return medidas;
}

// "wall / CPU" of the medians of one figure over the processes.
Tiempo mediana(const QList<Medida>& medidas, Tiempo Medida::*cifra)
{
    QList<Tiempo> t;
    for (const Medida& m : medidas)
        t << m.*cifra;
    return RelojBanco::Mediana(t);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--hijo") == 0)
        return hijo();

    QTemporaryDir carpeta;
    std::printf("lista de obras: primera apertura en un proceso nuevo (mediana de %d procesos; pared / CPU), "
                "y en esos procesos las medianas de %d aperturas más\n",
                kProcesos, kRepeticiones - 1);
    std::printf("escala   obras   primera apertura (de ... a)       apertura   editor cancelado   "
                "editor aceptado   orden por nombre\n");
    Tiempo peor;
    for (int escala : {1, 10}) {
        const QList<Medida> medidas = medir(escala, carpeta.path());
        QList<double> primeras;
        for (const Medida& m : medidas)
            primeras << m.primera.pared;
        const auto cifra = [&](Tiempo Medida::*c) {
            const Tiempo t = mediana(medidas, c);
            if (escala == 10) {
                peor.pared = std::max(peor.pared, t.pared);
                peor.cpu = std::max(peor.cpu, t.cpu);
            }
            return t;
        };
        const Tiempo p = cifra(&Medida::primera), a = cifra(&Medida::apertura), c = cifra(&Medida::cancelado),
                     ac = cifra(&Medida::aceptado), o = cifra(&Medida::orden);
        std::printf("%4dx  %6d  %6.1f / %6.1f ms (%.0f a %.0f)  %5.1f / %5.1f  %6.1f / %6.1f  %6.1f / %6.1f  "
                    "%6.1f / %6.1f ms\n",
                    escala, medidas.value(0).filas, p.pared, p.cpu, RelojBanco::Minimo(primeras),
                    RelojBanco::Maximo(primeras), a.pared, a.cpu, c.pared, c.cpu, ac.pared, ac.cpu, o.pared,
                    o.cpu);
    }
    std::printf("objetivo: cada cifra a 10x < 200 ms (la primera apertura incluida): pared %.1f ms: %s; "
                "CPU %.1f ms: %s (con la máquina cargada se juzga el tiempo de CPU)\n",
                peor.pared, peor.pared < 200 ? "cumplido" : "NO cumplido", peor.cpu,
                peor.cpu < 200 ? "cumplido" : "NO cumplido");
    return 0;
}
