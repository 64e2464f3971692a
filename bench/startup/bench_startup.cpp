// Start-up of the program a user starts (the vorane executable), offscreen, to the first paint of its
// main window, against two programs of this folder that link only Qt Widgets: a bare window of the same
// size with one label (ventana_vacia) and a comparable window (ventana_comparable) that shows the main
// window's menus, toolbars, buttons, grid and font faces with no data behind them. Two cases: with a
// large company in the database, and a first start that creates the database. Each run is a whole
// process, from just before its start to its window's first paint, which the program tells under
// VORANE_AVISO_PINTURA (src/app/PrimeraPintura.h) with its CPU time then; the three are run in turn.
#include "EmpresaGrande.h"
#include "Reloj.h"
#include "common/base/Conexion.h"
#include "shell/inicio/ArranqueBaseDatos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#ifdef __linux__
#include <sched.h>
#endif

using namespace Qt::StringLiterals;
using RelojBanco::Mediana;

namespace {

constexpr int kConEmpresa = 41;     // runs of each program with the company
constexpr int kPrimerArranque = 21; // runs of each program on a first start
constexpr double kMeta = 1.30;      // the program against the comparable window

// One start-up, in milliseconds: the whole of it, its three stretches and its CPU time.
struct Arranque
{
    double total = 0;
    double carga = 0;         // exec, and the shared libraries loaded, relocated and initialised
    double constructores = 0; // the program's own static constructors
    double hastaPintar = 0;   // main, up to the first paint
    double cpu = 0;
};

// A start-up of the program on the data folder home, killed once it has told its first paint.
Arranque medir(const QString& programa, const QStringList& argumentos, const QString& home,
               QSize* tamano = nullptr)
{
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(u"VORANE_HOME"_s, home);
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 inicio = RelojBanco::Ahora();
    hijo.start(programa, argumentos);
    while (hijo.state() != QProcess::NotRunning || hijo.bytesAvailable() > 0) {
        if (hijo.canReadLine()) {
            const QList<QByteArray> informe = hijo.readLine().simplified().split(' ');
            if (informe.value(0) != "pintada" || informe.size() < 7)
                continue;
            hijo.kill();
            hijo.waitForFinished(10000);
            const qint64 constructores = informe.at(3).toLongLong();
            const qint64 main = informe.at(4).toLongLong();
            const qint64 pintura = informe.at(5).toLongLong();
            if (tamano)
                *tamano = QSize(informe.value(1).toInt(), informe.value(2).toInt());
            return {(pintura - inicio) / 1e6, (constructores - inicio) / 1e6, (main - constructores) / 1e6,
                    (pintura - main) / 1e6, informe.at(6).toLongLong() / 1e6};
        }
        hijo.waitForReadyRead(10000);
    }
    std::fprintf(stderr, "el proceso %s terminó sin pintar la ventana\n", qPrintable(programa));
    std::exit(1);
}

QList<double> tramo(const QList<Arranque>& v, double Arranque::*t)
{
    QList<double> r;
    for (const Arranque& a : v)
        r << a.*t;
    return r;
}

void imprimir(const char* nombre, const QList<Arranque>& v)
{
    std::printf("  %-20s %7.1f %7.1f %7.1f ms   (carga %.1f, constructores %.1f, main %.1f)\n", nombre,
                Mediana(tramo(v, &Arranque::total)), RelojBanco::Minimo(tramo(v, &Arranque::total)),
                Mediana(tramo(v, &Arranque::cpu)), Mediana(tramo(v, &Arranque::carga)),
                Mediana(tramo(v, &Arranque::constructores)), Mediana(tramo(v, &Arranque::hastaPintar)));
}

// The program against the comparable window, by the medians and by pairs, wall and CPU; returns whether
// the judged figure meets the aim.
bool comparar(const QList<Arranque>& programa, const QList<Arranque>& comparable,
              const QList<Arranque>& vacia, bool porCpu)
{
    QList<double> pares, paresCpu;
    for (int i = 0; i < programa.size(); ++i) {
        pares << programa.at(i).total / comparable.at(i).total;
        paresCpu << programa.at(i).cpu / comparable.at(i).cpu;
    }
    const double pared =
        Mediana(tramo(programa, &Arranque::total)) / Mediana(tramo(comparable, &Arranque::total));
    const double cpu = Mediana(tramo(programa, &Arranque::cpu)) / Mediana(tramo(comparable, &Arranque::cpu));
    std::printf(
        "  programa / comparable: pared %.2f x (pares: mediana %.2f, de %.2f a %.2f); CPU %.2f x (pares: "
        "mediana %.2f)\n",
        pared, Mediana(pares), RelojBanco::Minimo(pares), RelojBanco::Maximo(pares), cpu, Mediana(paresCpu));
    std::printf("  programa / ventana desnuda: pared %.2f x; CPU %.2f x\n",
                Mediana(tramo(programa, &Arranque::total)) / Mediana(tramo(vacia, &Arranque::total)),
                Mediana(tramo(programa, &Arranque::cpu)) / Mediana(tramo(vacia, &Arranque::cpu)));
    const double juzgada = porCpu ? cpu : pared;
    const bool cumplida = juzgada <= kMeta;
    std::printf("  meta: programa <= %.2f x la ventana comparable (%s): %.2f x: %s\n", kMeta,
                porCpu ? "tiempo de CPU, máquina cargada" : "tiempo de pared, máquina tranquila", juzgada,
                cumplida ? "cumplida" : "NO cumplida");
    return cumplida;
}

double cargaMedia()
{
    QFile f(u"/proc/loadavg"_s);
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QDir aqui(QCoreApplication::applicationDirPath());
    const QString programa = QString::fromUtf8(VORANE_PROGRAMA);
    const QString vacia = aqui.filePath(u"ventana_vacia"_s);
    const QString comparable = aqui.filePath(u"ventana_comparable"_s);
    for (const QString& p : {programa, vacia, comparable}) {
        if (!QFileInfo(p).isExecutable()) {
            std::fprintf(stderr, "falta %s (se construye con bench_startup)\n", qPrintable(p));
            return 1;
        }
    }
    const int nucleos = QThread::idealThreadCount();
#ifdef __linux__
    // Every child on one core: moved between cores, a start-up's time varies more than the windows
    // differ.
    cpu_set_t nucleo;
    CPU_ZERO(&nucleo);
    CPU_SET(sched_getcpu(), &nucleo);
    sched_setaffinity(0, sizeof nucleo, &nucleo);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VORANE_AVISO_PINTURA", "/dev/stdout");
    QTemporaryDir home, ejecucion;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) // else each child warns of it, in the measure
        qputenv("XDG_RUNTIME_DIR", ejecucion.path().toLocal8Bit());

    const double cargaAntes = cargaMedia();
    // The CPU time is judged where other work loads the machine: its wall time is then mostly waiting.
    const bool porCpu = cargaAntes >= 1;

    constexpr int kObras = 400;
    constexpr int kFacturas = 100;
    qputenv("VORANE_HOME", home.path().toLocal8Bit());
    GenerarEmpresaGrande(kObras, kFacturas);
    std::printf("empresa grande: %d obras, %d facturas, %d certificaciones; carga media de la máquina %.1f "
                "(%d núcleos)\n",
                kObras, kObras * kFacturas, kObras * 24, cargaAntes, nucleos);

    QSize tamano;
    medir(programa, {}, home.path(), &tamano); // the first start-up purges the unsaved works
    {
        // What the killed program did not do at its end, as a user's program does on leaving: the log
        // folded back into the file and the file recorded as sound, so that no start checks its pages.
        Conexion cierre;
    }
    RecordarBaseDatosSana();
    const QStringList delTamano{QString::number(tamano.width()), QString::number(tamano.height())};
    QSize tamanoComparable;
    medir(comparable, {}, home.path(), &tamanoComparable); // every file in the page cache
    medir(vacia, delTamano, home.path());
    std::printf("ventanas: programa %dx%d, comparable %dx%d, desnuda del tamaño del programa\n",
                tamano.width(), tamano.height(), tamanoComparable.width(), tamanoComparable.height());
    std::printf("                          mediana  mínimo     CPU (medianas de cada tramo, pared)\n");

    QList<Arranque> desnuda, comparables, conEmpresa;
    for (int i = 0; i < kConEmpresa; ++i) {
        desnuda << medir(vacia, delTamano, home.path());
        comparables << medir(comparable, {}, home.path());
        conEmpresa << medir(programa, {}, home.path());
    }
    std::printf("con una empresa (%d veces cada uno, en turno):\n", kConEmpresa);
    imprimir("ventana desnuda", desnuda);
    imprimir("ventana comparable", comparables);
    imprimir("programa", conEmpresa);
    const bool empresaCumplida = comparar(conEmpresa, comparables, desnuda, porCpu);

    QList<Arranque> desnuda1, comparables1, primero;
    for (int i = 0; i < kPrimerArranque; ++i) {
        desnuda1 << medir(vacia, delTamano, home.path());
        comparables1 << medir(comparable, {}, home.path());
        QTemporaryDir nuevo; // no database: the program creates it
        primero << medir(programa, {}, nuevo.path());
    }
    std::printf("primer arranque, que crea la base de datos (%d veces cada uno, en turno):\n",
                kPrimerArranque);
    imprimir("ventana desnuda", desnuda1);
    imprimir("ventana comparable", comparables1);
    imprimir("programa", primero);
    const bool primeroCumplido = comparar(primero, comparables1, desnuda1, porCpu);
    std::printf("carga media de la máquina al terminar %.1f\n", cargaMedia());
    std::printf(
        "objetivo: arranque <= %.2f x la ventana comparable, con empresa y en el primer arranque: %s\n",
        kMeta, empresaCumplida && primeroCumplido ? "cumplido" : "NO cumplido");
    return 0;
}
