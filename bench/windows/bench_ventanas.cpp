// Every data window the main window's menus and toolbars open, and every window the company window's
// keys open, on the fixture's society grown as the presentation bench grows it (1,000 finished works per
// scale, each with its invoices, extensions and certifications), and with 100 works in execution per
// scale for the windows that list those: the time from the item's click until the window is shown and
// painted, the median of several openings. Goal: every window under 200 ms at 10x.
#include "Fixture.h"
#include "SociedadGrande.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "company/BarraEmpresa.h"
#include "shell/inicio/Acciones.h"
#include "shell/inicio/FRMInicio.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMap>
#include <QPrinter>
#include <QPushButton>
#include <QSqlQuery>
#include <QWindow>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEnEjecucionPorEscala = 100;
constexpr int kRepeticiones = 5;

// Answers as a user who changes nothing, and keeps what was asked: opening a window asks nothing.
class DialogosBanco : public Dialogos
{
public:
    QStringList preguntas;
    Respuesta Mostrar(const Mensaje& m) override
    {
        preguntas << m.texto;
        return m.botones == Botones::SiNo ? Respuesta::No : Respuesta::Aceptar;
    }
    std::optional<QString> Entrada(const QString&, const QString& texto, const QString&) override
    {
        preguntas << texto;
        return {};
    }
    std::optional<QString> AbrirArchivo(const Archivo&) override { return {}; }
    std::optional<QString> GuardarArchivo(const Archivo&) override { return {}; }
    std::optional<QString> ElegirCarpeta(const Archivo&) override { return {}; }
    bool ElegirImpresora(QPrinter&, OpcionesImpresora, const QString&) override { return false; }
};

// Sees a paint event of the window or of any of its children.
class Pintura : public QObject
{
public:
    bool pintada = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            pintada = true;
        return QObject::eventFilter(objeto, evento);
    }
};

// Shows the window and returns once a whole pass of events has painted it.
void mostrarPintada(QDialog& d)
{
    Pintura pintura;
    d.installEventFilter(&pintura);
    d.show();
    while (!pintura.pintada || !d.windowHandle() || !d.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    d.removeEventFilter(&pintura);
}

double mediana(QList<double> tiempos)
{
    std::sort(tiempos.begin(), tiempos.end());
    return tiempos.isEmpty() ? 0 : tiempos.at(tiempos.size() / 2);
}

// One figure per item: the window it opens and the median of its openings.
struct Medida
{
    QString item;
    QString ventana;
    double mediana = 0;
    double primera = 0;
    QStringList preguntas;
    bool abrio = false; // a window was shown at each opening
};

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

class Banco
{
public:
    explicit Banco(int escala)
    {
        SociedadGrande::Agrandar(base_.conexion(), escala, kEnEjecucionPorEscala);
        obras_ = base_.Contar(u"OBRAEMP"_s, u"EMPRESA = ?"_s, {Fixture::kJuridica});
        anteriores_ = EstablecerDialogos(&dialogos_);
        anterior_ = EstablecerEjecutorModal([this](QDialog& d) { return correr(d); });
    }
    ~Banco()
    {
        EstablecerEjecutorModal(anterior_);
        EstablecerDialogos(anteriores_);
    }
    qint64 obras() const { return obras_; }

    QList<Medida> medir()
    {
        FRMInicio w;
        if (!w.Iniciar())
            return {};
        for (int fila = 0; fila < w.CantidadEmpresas(); ++fila) {
            w.EstablecerFilaActual(fila);
            if (w.EmpresaActual() && w.EmpresaActual()->codigo == Fixture::kJuridica)
                break;
        }
        QList<Medida> medidas;
        QList<Accion> vistas;
        for (const Entrada& e : EntradasInicio()) {
            if (!medible(e) || vistas.contains(e.accion))
                continue;
            vistas << e.accion;
            const QString clave = QString::fromUtf16(e.clave);
            QAction* a = nullptr;
            QPushButton* b = nullptr;
            if (e.origen == Origen::Menu)
                a = w.AccionMenu(clave);
            else if (e.origen == Origen::Boton)
                b = w.Boton(clave);
            else
                a = w.AccionBarra(clave);
            if (!a && !b) {
                medidas << Medida{clave};
                continue;
            }
            if (e.accion == Accion::Modificacion) {
                // The company window: its own opening, then each of its keys from it.
                medidas << medirItem(clave, [&] { b ? b->click() : a->trigger(); });
                medirClaves_ = true;
                b ? b->click() : a->trigger();
                medirClaves_ = false;
                medidas << claves_;
                continue;
            }
            medidas << medirItem(clave, [&] { b ? b->click() : a->trigger(); });
        }
        return medidas;
    }

private:
    Medida medirItem(const QString& item, const std::function<void()>& abrir)
    {
        Medida m;
        m.item = item;
        QList<double> tiempos;
        for (int i = 0; i < kRepeticiones; ++i) {
            dialogos_.preguntas.clear();
            tiempo_ = -1;
            reloj_.start();
            abrir();
            if (tiempo_ >= 0)
                tiempos << tiempo_;
            m.ventana = ventana_;
            m.preguntas = dialogos_.preguntas;
        }
        m.abrio = tiempos.size() == kRepeticiones;
        m.primera = tiempos.value(0);
        m.mediana = mediana(tiempos);
        return m;
    }

    int correr(QDialog& d)
    {
        if (enEmpresa_) {
            // A window of the company window's keys: measured like a window of the main window.
            mostrarPintada(d);
            tiempo_ = reloj_.nsecsElapsed() / 1e6;
            ventana_ = QString::fromUtf8(d.metaObject()->className());
            d.reject();
            return d.result();
        }
        mostrarPintada(d);
        tiempo_ = reloj_.nsecsElapsed() / 1e6;
        ventana_ = QString::fromUtf8(d.metaObject()->className());
        if (medirClaves_) {
            claves_.clear();
            enEmpresa_ = true;
            for (const BotonBarraEmpresa& boton : BotonesBarraEmpresa()) {
                auto* clave = d.findChild<QAction*>(boton.clave);
                if (!clave)
                    continue;
                claves_ << medirItem(u"empresa: "_s + boton.clave, [&] { clave->trigger(); });
            }
            enEmpresa_ = false;
        }
        d.reject();
        return d.result();
    }

    Fixture::BaseDePrueba base_;
    qint64 obras_ = 0;
    DialogosBanco dialogos_;
    Dialogos* anteriores_ = nullptr;
    EjecutorModal anterior_;
    QElapsedTimer reloj_;
    double tiempo_ = -1;
    QString ventana_;
    bool medirClaves_ = false;
    bool enEmpresa_ = false;
    QList<Medida> claves_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("ventanas de datos (clic a ventana pintada, medianas de %d veces)\n", kRepeticiones);
    QMap<int, QList<Medida>> porEscala;
    QMap<int, qint64> obras;
    for (int escala : {1, 10}) {
        Banco banco(escala);
        obras[escala] = banco.obras();
        porEscala[escala] = banco.medir();
    }
    std::printf("%-34s %-24s %9s %9s %9s\n", "ítem", "ventana", "1x", "10x", "10x 1.ª");
    std::printf("%-34s %-24s %6lld ob %6lld ob\n", "", "", static_cast<long long>(obras[1]),
                static_cast<long long>(obras[10]));
    double peor = 0;
    QString cual;
    QStringList sinAbrir;
    const QList<Medida>& diez = porEscala[10];
    for (int i = 0; i < diez.size(); ++i) {
        const Medida& m = diez.at(i);
        const double uno = i < porEscala[1].size() ? porEscala[1].at(i).mediana : 0;
        std::printf("%-34s %-24s %6.1f ms %6.1f ms %6.1f ms%s\n", qPrintable(m.item), qPrintable(m.ventana),
                    uno, m.mediana, m.primera, m.mediana >= 200 ? "  > 200 ms" : "");
        for (const QString& p : m.preguntas)
            std::printf("    preguntó: %s\n", qPrintable(p.left(100)));
        if (!m.abrio)
            sinAbrir << m.item;
        if (m.mediana > peor) {
            peor = m.mediana;
            cual = m.item;
        }
    }
    if (!sinAbrir.isEmpty())
        std::printf("no abrieron su ventana: %s\n", qPrintable(sinAbrir.join(u", "_s)));
    std::printf("objetivo: cada ventana a 10x < 200 ms (la más lenta, %s: %.1f ms): %s\n", qPrintable(cual),
                peor, peor < 200 && sinAbrir.isEmpty() ? "cumplido" : "NO cumplido");
    return 0;
}
