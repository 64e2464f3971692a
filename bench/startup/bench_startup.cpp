// Start-up to the first paint of the main window, offscreen, on a large company, against a bare Qt
// Widgets program of its own (ventana_vacia, beside this one) that paints a window of the same size with
// one text label. Each measure is a whole process, from its start to its window's first paint; the two
// are run in turn, in pairs.
#include "EmpresaGrande.h"
#include "VentanaPintada.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/inicio/InstanciaUnica.h"
#include "shell/inicio/PreparacionPrograma.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#ifdef __linux__
#include <sched.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr int kRepeticiones = 61;

// Child side: the program's own start-up (src/app/main.cpp), up to its main window's first paint.
int hijoInicio(int argc, char** argv, qint64 inicioMain)
{
    QApplication app(argc, argv);
    PrepararPrograma();
    const std::unique_ptr<QLockFile> bloqueo = TomarInstanciaUnica();
    if (!bloqueo)
        return 1;
    FRMInicio inicio;
    if (!inicio.Iniciar())
        return 1;
    return VentanaPintada::Mostrar(inicio, inicioMain);
}

// One start-up, in milliseconds: the whole of it and its three stretches.
struct Arranque
{
    double total = 0;
    double carga = 0;         // exec, and the shared libraries loaded, relocated and initialised
    double constructores = 0; // the program's own static constructors
    double hastaPintar = 0;   // main, up to the first paint
};

// Parent side: a start-up of the program, and the size of the window it showed.
Arranque medir(const QString& programa, const QStringList& argumentos, QSize* tamano = nullptr)
{
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 inicio = VentanaPintada::Ahora();
    hijo.start(programa, argumentos);
    while (hijo.state() != QProcess::NotRunning || hijo.bytesAvailable() > 0) {
        if (hijo.canReadLine()) {
            const qint64 leido = VentanaPintada::Ahora();
            const QList<QByteArray> informe = hijo.readLine().simplified().split(' ');
            if (informe.value(0) != "pintada" || informe.size() < 6)
                continue;
            const qint64 constructores = informe.at(3).toLongLong();
            const qint64 main = informe.at(4).toLongLong();
            const qint64 pintura = informe.at(5).toLongLong();
            if (tamano)
                *tamano = QSize(informe.value(1).toInt(), informe.value(2).toInt());
            hijo.waitForFinished(10000);
            return {(leido - inicio) / 1e6, (constructores - inicio) / 1e6, (main - constructores) / 1e6,
                    (pintura - main) / 1e6};
        }
        hijo.waitForReadyRead(10000);
    }
    std::fprintf(stderr, "el proceso %s %s terminó sin pintar la ventana\n", qPrintable(programa),
                 qPrintable(argumentos.join(u' ')));
    std::exit(1);
}

double mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double mediana(const QList<Arranque>& v, double Arranque::*tramo)
{
    QList<double> t;
    for (const Arranque& a : v)
        t.append(a.*tramo);
    return mediana(t);
}

// The fastest run: the least disturbed by other work on the machine.
double minimo(const QList<Arranque>& v)
{
    return std::min_element(v.begin(), v.end(),
                            [](const Arranque& a, const Arranque& b) { return a.total < b.total; })
        ->total;
}

void imprimir(const char* nombre, const QList<Arranque>& v)
{
    std::printf("%-20s %7.1f  %7.1f ms   (carga %.1f, constructores %.1f, main %.1f)\n", nombre,
                mediana(v, &Arranque::total), minimo(v), mediana(v, &Arranque::carga),
                mediana(v, &Arranque::constructores), mediana(v, &Arranque::hastaPintar));
}

} // namespace

int main(int argc, char** argv)
{
    const qint64 inicioMain = VentanaPintada::Ahora();
    if (argc > 1 && qstrcmp(argv[1], "--inicio") == 0)
        return hijoInicio(argc, argv, inicioMain);

    QCoreApplication app(argc, argv);
    const QString programa = QCoreApplication::applicationFilePath();
    const QString vacia = QDir(QCoreApplication::applicationDirPath()).filePath(u"ventana_vacia"_s);
    if (!QFileInfo(vacia).isExecutable()) {
        std::fprintf(stderr, "falta %s (se construye con bench_startup)\n", qPrintable(vacia));
        return 1;
    }
#ifdef __linux__
    // Every child on one core: moved between cores, a start-up's time varies more than the two windows
    // differ.
    cpu_set_t nucleo;
    CPU_ZERO(&nucleo);
    CPU_SET(sched_getcpu(), &nucleo);
    sched_setaffinity(0, sizeof nucleo, &nucleo);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home, ejecucion;
    qputenv("VORANE_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) // else each child warns of it, in the measure
        qputenv("XDG_RUNTIME_DIR", ejecucion.path().toLocal8Bit());

    constexpr int kObras = 400;
    constexpr int kFacturas = 100;
    QElapsedTimer generacion;
    generacion.start();
    GenerarEmpresaGrande(kObras, kFacturas);
    std::printf("empresa grande: %d obras, %d facturas, %d certificaciones (%lld ms)\n", kObras,
                kObras * kFacturas, kObras * 24, generacion.elapsed());

    QSize tamano;
    medir(programa, {u"--inicio"_s}, &tamano); // the first start-up purges the unsaved works
    const QStringList delTamano{QString::number(tamano.width()), QString::number(tamano.height())};
    medir(vacia, delTamano); // both programs' files in the page cache before the first pair
    QList<Arranque> desnuda, inicio;
    QList<double> pares;
    for (int i = 0; i < kRepeticiones; ++i) {
        desnuda.append(medir(vacia, delTamano));
        inicio.append(medir(programa, {u"--inicio"_s}));
        pares.append(inicio.last().total / desnuda.last().total);
    }
    std::printf("ventanas de %dx%d     mediana   mínimo (de %d; medianas de cada tramo)\n", tamano.width(),
                tamano.height(), kRepeticiones);
    imprimir("programa Qt desnudo:", desnuda);
    imprimir("ventana principal:", inicio);
    std::printf("relación:            %7.2f  %7.2f x (meta: mediana <= 1.30 x)\n",
                mediana(inicio, &Arranque::total) / mediana(desnuda, &Arranque::total),
                minimo(inicio) / minimo(desnuda));
    std::printf("relación de cada par: %6.2f x mediana, de %.2f a %.2f x\n", mediana(pares),
                *std::min_element(pares.begin(), pares.end()), *std::max_element(pares.begin(), pares.end()));
    return 0;
}
