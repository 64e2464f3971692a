// Every data window the main window's menus and toolbars open, and every window the company window's
// keys open, on the fixture's society grown as the presentation bench grows it (1,000 finished works per
// scale, each with its invoices, extensions and certifications), and with 100 works in execution per
// scale for the windows that list those. The headline is each window's first opening in a fresh process,
// the one a user waits for after start-up: from the item's click, the main window already painted, until
// the window is shown and painted. Later openings in the same process are printed beside it. Wall and CPU
// time of the process; on a machine loaded by other work the CPU time is the program's own cost. Goal:
// every window, first opened at 10x, under 200 ms.
#include "DialogosBanco.h"
#include "Fixture.h"
#include "ProcesoNuevo.h"
#include "Reloj.h"
#include "SociedadGrande.h"
#include "VentanaPrincipalBanco.h"
#include "app/PrimeraPintura.h"
#include "company/BarraEmpresa.h"
#include "shell/inicio/Acciones.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using RelojBanco::Tiempo;

namespace {

constexpr int kEnEjecucionPorEscala = 100;
constexpr int kRepeticiones = 5; // openings in each process, the first included

// The items whose window the main window's design keeps hidden, and the ones that open no data window
// (a question first, a file dialog, the instructions in the browser).
bool medible(const Entrada& e)
{
    const QStringView clave(e.clave);
    if (clave == u"MNUEliminar" || clave == u"MNUImportar" || clave == u"MNUCapacidades" ||
        clave == u"MNUReimprimir")
        return false;
    switch (e.accion) {
    case Accion::Ninguna:
    case Accion::Alta: // only on an installation without companies
    case Accion::Borrar:
    case Accion::CargarCodigo:
    case Accion::Importar:
    case Accion::VerInstructivo:
    case Accion::Backup:
    case Accion::RestaurarCopia:
    case Accion::CopiarUltimo:
        return false;
    default:
        return true;
    }
}

// One item: a key of the main window, or a key of the company window (opened from the main window's
// item of the company).
struct Item
{
    Origen origen = Origen::Menu;
    QString clave;
    bool deEmpresa = false;
    QString Nombre() const { return deEmpresa ? u"empresa: "_s + clave : clave; }
};

// The main window's items, one per action, then the company window's keys.
QList<Item> items()
{
    QList<Item> lista;
    QList<Accion> vistas;
    for (const Entrada& e : EntradasInicio()) {
        if (!medible(e) || vistas.contains(e.accion))
            continue;
        vistas << e.accion;
        lista << Item{e.origen, QString::fromUtf16(e.clave)};
    }
    for (const BotonBarraEmpresa& boton : BotonesBarraEmpresa())
        lista << Item{Origen::Menu, boton.clave, true};
    return lista;
}

const Entrada* entradaEmpresa()
{
    for (const Entrada& e : EntradasInicio()) {
        if (e.accion == Accion::Modificacion)
            return &e;
    }
    return nullptr;
}

// Child side: the openings of one item in this process. Prints "WINDOW WALL CPU WALL CPU OPENED" (the
// first opening, then the median of the later ones) and a line for each question asked.
int hijo(const Item& item)
{
    DialogosBanco dialogos(Dialogos::Respuesta::No);
    QList<Tiempo> tiempos;
    QString ventana = u"-"_s;
    RelojBanco::Cronometro reloj;
    const auto medir = [&](QDialog& d) {
        PrimeraPintura::MostrarPintada(d);
        tiempos << reloj.Transcurrido();
        ventana = QString::fromUtf8(d.metaObject()->className());
        d.reject();
        return d.result();
    };
    bool enEmpresa = false;
    VentanaPrincipalBanco principal(Fixture::kJuridica, [&](QDialog& d) {
        if (!item.deEmpresa || enEmpresa)
            return medir(d);
        // The company window, itself not measured here: each of its key's openings from it.
        PrimeraPintura::MostrarPintada(d);
        enEmpresa = true;
        if (auto* clave = d.findChild<QAction*>(item.clave)) {
            for (int i = 0; i < kRepeticiones; ++i) {
                reloj.Iniciar();
                clave->trigger();
            }
        }
        enEmpresa = false;
        d.reject();
        return d.result();
    });
    if (item.deEmpresa) {
        if (const Entrada* e = entradaEmpresa())
            principal.Abrir(e->origen, QString::fromUtf16(e->clave));
    } else {
        for (int i = 0; i < kRepeticiones; ++i) {
            dialogos.preguntas.clear();
            reloj.Iniciar();
            if (!principal.Abrir(item.origen, item.clave))
                break;
        }
    }
    const Tiempo primera = tiempos.value(0);
    const Tiempo despues = RelojBanco::Mediana(tiempos.mid(1));
    std::printf("%s %.2f %.2f %.2f %.2f %d\n", qPrintable(ventana), primera.pared, primera.cpu, despues.pared,
                despues.cpu, int(tiempos.size() == kRepeticiones));
    for (const QString& p : std::as_const(dialogos.preguntas))
        std::printf("%s\n", qPrintable(p.left(100).replace(u'\n', u' ')));
    return 0;
}

// One item at one scale, over its processes.
struct Medida
{
    QString ventana;
    Tiempo primera; // medians of the processes' first openings
    Tiempo despues; // medians of the processes' later openings
    QStringList preguntas;
    bool abrio = true; // a window was shown at each opening
};

Medida medir(const QString& base, int indice, int procesos)
{
    Medida m;
    QList<Tiempo> primeras, despues;
    for (int p = 0; p < procesos; ++p) {
        const QStringList lineas = ProcesoNuevo::Correr(base, {u"--hijo"_s, QString::number(indice)});
        const QStringList n = lineas.value(0).split(u' ');
        m.ventana = n.value(0);
        primeras << Tiempo{n.value(1).toDouble(), n.value(2).toDouble()};
        despues << Tiempo{n.value(3).toDouble(), n.value(4).toDouble()};
        m.abrio = m.abrio && n.value(5) == u"1";
        m.preguntas = lineas.mid(1);
    }
    m.primera = RelojBanco::Mediana(primeras);
    m.despues = RelojBanco::Mediana(despues);
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<Item> lista = items();
    if (argc > 2 && qstrcmp(argv[1], "--hijo") == 0)
        return hijo(lista.value(QString::fromLocal8Bit(argv[2]).toInt()));

    QTemporaryDir carpeta;
    const QMap<int, int> procesos{{1, 1}, {10, 3}};
    QMap<int, QList<Medida>> porEscala;
    QMap<int, qint64> obras;
    for (int escala : {1, 10}) {
        const QString base = carpeta.filePath(u"ventanas-%1x.db"_s.arg(escala));
        {
            Fixture::BaseDePrueba prueba;
            SociedadGrande::Agrandar(prueba.conexion(), escala, kEnEjecucionPorEscala);
            obras[escala] = prueba.Contar(u"OBRAEMP"_s, u"EMPRESA = ?"_s, {Fixture::kJuridica});
            ProcesoNuevo::CopiarBase(prueba.conexion(), base);
        }
        for (int i = 0; i < lista.size(); ++i)
            porEscala[escala] << medir(base, i, procesos[escala]);
    }
    std::printf("ventanas de datos: del clic a la ventana pintada, primera apertura en un proceso nuevo "
                "(pared / CPU; a 10x mediana de %d procesos) y mediana de %d aperturas más en el mismo\n",
                procesos[10], kRepeticiones - 1);
    std::printf("%-34s %-24s %17s %17s %17s\n", "ítem", "ventana", "1x 1.ª", "10x 1.ª", "10x después");
    std::printf("%-34s %-24s %10lld obras %10lld obras\n", "", "", static_cast<long long>(obras[1]),
                static_cast<long long>(obras[10]));
    Tiempo peor;
    QString cualPared, cualCpu;
    QStringList sinAbrir;
    for (int i = 0; i < lista.size(); ++i) {
        const Medida& uno = porEscala[1].at(i);
        const Medida& m = porEscala[10].at(i);
        std::printf("%-34s %-24s %7.1f / %5.1f ms %7.1f / %5.1f ms %7.1f / %5.1f ms%s\n",
                    qPrintable(lista.at(i).Nombre()), qPrintable(m.ventana), uno.primera.pared,
                    uno.primera.cpu, m.primera.pared, m.primera.cpu, m.despues.pared, m.despues.cpu,
                    m.primera.cpu >= 200 ? "  > 200 ms" : "");
        for (const QString& p : m.preguntas)
            std::printf("    preguntó: %s\n", qPrintable(p));
        if (!m.abrio)
            sinAbrir << lista.at(i).Nombre();
        if (m.primera.pared > peor.pared) {
            peor.pared = m.primera.pared;
            cualPared = lista.at(i).Nombre();
        }
        if (m.primera.cpu > peor.cpu) {
            peor.cpu = m.primera.cpu;
            cualCpu = lista.at(i).Nombre();
        }
    }
    if (!sinAbrir.isEmpty())
        std::printf("no abrieron su ventana: %s\n", qPrintable(sinAbrir.join(u", "_s)));
    std::printf(
        "objetivo: cada ventana, primera apertura a 10x < 200 ms: pared (la más lenta, %s) %.1f ms: %s; "
        "CPU (la más lenta, %s) %.1f ms: %s (con la máquina cargada se juzga el tiempo de CPU)\n",
        qPrintable(cualPared), peor.pared,
        peor.pared < 200 && sinAbrir.isEmpty() ? "cumplido" : "NO cumplido", qPrintable(cualCpu), peor.cpu,
        peor.cpu < 200 && sinAbrir.isEmpty() ? "cumplido" : "NO cumplido");
    return 0;
}
