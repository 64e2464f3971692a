// Start-up to the shown main window, offscreen, on a large company, against a bare QApplication that
// shows a window of the same size drawing one text label (a window with nothing to draw costs less than
// any real one). Each measure is a whole process, from its start to its window being exposed.
#include "EmpresaGrande.h"
#include "common/base/TraduccionesQt.h"
#include "common/ventanas/EstiloPrograma.h"
#include "shell/inicio/FRMInicio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#ifdef __linux__
#include <sched.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr int kRepeticiones = 61;

// Child side: shows the window and reports as soon as the platform exposed it.
int mostrar(QWidget& ventana)
{
    ventana.show();
    while (!ventana.windowHandle() || !ventana.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("mostrada %d %d\n", ventana.width(), ventana.height());
    std::fflush(stdout);
    return 0;
}

// Filling a larger window costs the platform more: the bare window takes the main window's size.
int hijoVacio(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.setCentralWidget(new QLabel(u"Empresas registradas"_s));
    if (argc > 3)
        ventana.resize(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    return mostrar(ventana);
}

int hijoInicio(int argc, char** argv)
{
    QApplication app(argc, argv);
    CargarTraduccionesQt(); // as the program starts
    InstalarEstiloPrograma();
    FRMInicio inicio;
    if (!inicio.Iniciar())
        return 1;
    return mostrar(inicio);
}

// Parent side: milliseconds from starting the process to its report, and the size of the window it showed.
double medir(const QStringList& argumentos, QSize* tamano = nullptr)
{
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer reloj;
    reloj.start();
    hijo.start(QCoreApplication::applicationFilePath(), argumentos);
    while (hijo.state() != QProcess::NotRunning || hijo.bytesAvailable() > 0) {
        if (hijo.canReadLine()) {
            const QList<QByteArray> informe = hijo.readLine().simplified().split(' ');
            if (informe.value(0) != "mostrada")
                continue;
            const double ms = reloj.nsecsElapsed() / 1e6;
            if (tamano)
                *tamano = QSize(informe.value(1).toInt(), informe.value(2).toInt());
            hijo.waitForFinished(10000);
            return ms;
        }
        hijo.waitForReadyRead(10000);
    }
    std::fprintf(stderr, "el proceso %s terminó sin mostrar la ventana\n", qPrintable(argumentos.join(u' ')));
    std::exit(1);
}

double mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// The fastest run: the least disturbed by other work on the machine.
double minimo(const QList<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--vacia") == 0)
        return hijoVacio(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--inicio") == 0)
        return hijoInicio(argc, argv);

    QCoreApplication app(argc, argv);
#ifdef __linux__
    // Every child on one core: moved between cores, a start-up's time varies more than the two windows
    // differ.
    cpu_set_t nucleo;
    CPU_ZERO(&nucleo);
    CPU_SET(sched_getcpu(), &nucleo);
    sched_setaffinity(0, sizeof nucleo, &nucleo);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("VORANE_HOME", home.path().toLocal8Bit());

    constexpr int kObras = 400;
    constexpr int kFacturas = 100;
    QElapsedTimer generacion;
    generacion.start();
    GenerarEmpresaGrande(kObras, kFacturas);
    std::printf("empresa grande: %d obras, %d facturas, %d certificaciones (%lld ms)\n", kObras,
                kObras * kFacturas, kObras * 24, generacion.elapsed());

    QSize tamano;
    medir({u"--inicio"_s}, &tamano); // the first start-up purges the unsaved works
    const QStringList vaciaDelTamano{u"--vacia"_s, QString::number(tamano.width()),
                                     QString::number(tamano.height())};
    QList<double> vacia, inicio;
    for (int i = 0; i < kRepeticiones; ++i) {
        vacia.append(medir(vaciaDelTamano));
        inicio.append(medir({u"--inicio"_s}));
    }
    std::printf("ventanas de %dx%d    mediana   mínimo (de %d)\n", tamano.width(), tamano.height(),
                kRepeticiones);
    std::printf("ventana con texto: %7.1f  %7.1f ms\n", mediana(vacia), minimo(vacia));
    std::printf("ventana principal: %7.1f  %7.1f ms\n", mediana(inicio), minimo(inicio));
    std::printf("relación:          %7.2f  %7.2f x (meta: mediana <= 1.30 x)\n",
                mediana(inicio) / mediana(vacia), minimo(inicio) / minimo(vacia));
    return 0;
}
