// The "Presentación" button from the click to the last form: checks, control code, the file in the
// presentations folder and its copy on the diskette (a folder), and the whole print run into a PDF, on the
// fixture's society grown to thousands of works with their invoices, at 1x and 10x. Goal: under 2 s at
// 1x, growing linearly.
#include "Fixture.h"
#include "SociedadGrande.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "common/ventanas/CajaFecha.h"
#include "presentation/FRMPresentacion.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// An odd count, so that the median is one of the measured times: with 3 sorted values, index 3 / 2
// = 1 is the middle one.
constexpr int kRepeticiones = 3;

// Answers as a user who goes on: Yes and OK to every message, the PDF file as printer.
class DialogosBanco : public Dialogos
{
public:
    // pdf is the path that ElegirImpresora gives to each print run, so every run writes to the
    // same file.
    explicit DialogosBanco(QString pdf) : pdf_(std::move(pdf)) {}
    Respuesta Mostrar(const Mensaje& m) override
    {
        if (m.botones == Botones::SiNo)
            return Respuesta::Si;
        return Respuesta::Aceptar;
    }
    // This and the three file questions below come back as an empty optional: no text, file or
    // folder is given.
    std::optional<QString> Entrada(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> AbrirArchivo(const Archivo&) override { return {}; }
    std::optional<QString> GuardarArchivo(const Archivo&) override { return {}; }
    std::optional<QString> ElegirCarpeta(const Archivo&) override { return {}; }
    // Sets the caller's printer up in place and returns true, so that the print run goes on as if
    // a printer had been chosen.
    bool ElegirImpresora(QPrinter& impresora, OpcionesImpresora, const QString&) override
    {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf_);
        return true;
    }

private:
    QString pdf_;
};

// Drive A: is a folder.
class UnidadesBanco : public Unidades
{
public:
    explicit UnidadesBanco(QString carpeta) : carpeta_(std::move(carpeta)) {}
    // Any letter but A gets a default-built Estado; A gets the folder's path in place of a drive.
    Estado Consultar(QChar letra) const override
    {
        if (letra != u'A')
            return {};
        return {carpeta_, true, true, true, qint64(1) << 30};
    }

private:
    QString carpeta_;
};

// Times in milliseconds, sizes in bytes. The times stay at 0 when no run was measured.
struct Medida
{
    double mediana = 0;
    double minimo = 0;
    qint64 bytesArchivo = 0;
    qint64 bytesPdf = 0;
};

// Measures one scale on a test database of its own, so the growth of one scale does not add to
// that of the next. The dialogs, the units and the modal executor are program-wide: each is
// replaced here and its earlier one kept, to be put back before returning.
Medida medir(int escala)
{
    Fixture::BaseDePrueba base;
    SociedadGrande::Agrandar(base.conexion(), escala);
    QTemporaryDir medios;
    const QString pdf = medios.filePath(u"formularios.pdf"_s);
    DialogosBanco dialogos(pdf);
    Dialogos* dialogosAnteriores = EstablecerDialogos(&dialogos);
    UnidadesBanco unidadA(medios.path());
    Unidades* unidadesAnteriores = EstablecerUnidades(&unidadA);
    // The same day as the one typed into the form and the one in the name of the file looked up at
    // the end; the three must change together.
    Reloj::FijarAhora(QDateTime(QDate(2025, 4, 10), QTime(9, 0)));

    QList<double> tiempos;
    Medida m;
    // Runs in place of a dialog's own modal loop, so the clicks happen inside Mostrar_Formulario.
    // It works on this function's locals by reference, and so must be unset before they go.
    EjecutorModal anterior = EstablecerEjecutorModal([&](QDialog& d) {
        auto* v = qobject_cast<FRMPresentacion*>(&d);
        if (!v)
            return 0; // the reprint window is not asked for
        v->show();
        v->TXTFechaPres->setText(u"10/04/2025"_s);
        for (int i = 0; i < kRepeticiones; ++i) {
            // Removed before the clock starts: each run creates the PDF anew, and the deletion is
            // not timed.
            QFile::remove(pdf);
            QElapsedTimer reloj;
            reloj.start();
            // click() returns once the slots connected directly to the button have run, so the
            // time read next covers their work.
            v->ABTNImprimir->click();
            tiempos << reloj.nsecsElapsed() / 1e6;
        }
        v->close();
        return 0;
    });
    FRMPresentacion ventana;
    ventana.TipoTramite = u"A"_s;
    ventana.TipoAct = u"O"_s;
    ventana.Mostrar_Formulario(QString::number(Fixture::kJuridica), Fixture::kRazonSocialJuridica,
                               u"20/04/2005"_s, Fixture::kCodigoQernJuridica, Fixture::kCuitJuridica);
    // Put back before the function ends: dialogos and unidadA live on its stack, and the program
    // would otherwise keep pointers to destroyed objects.
    EstablecerEjecutorModal(anterior);
    EstablecerUnidades(unidadesAnteriores);
    EstablecerDialogos(dialogosAnteriores);

    std::sort(tiempos.begin(), tiempos.end());
    // Empty when the presentation window never reached the executor; the table then shows 0 ms.
    if (!tiempos.isEmpty()) {
        m.mediana = tiempos.at(tiempos.size() / 2);
        m.minimo = tiempos.first();
    }
    // A file that does not exist has size 0, so a 0 in the table tells that the run left no file
    // there.
    m.bytesArchivo =
        QFileInfo(
            QDir(Rutas::CarpetaPresentaciones()).filePath(Fixture::kCuitJuridica + u"_10042025_AO.txt"_s))
            .size();
    m.bytesPdf = QFileInfo(pdf).size();
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, which is when Qt picks its platform; a value from the
    // environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("camino de la presentación (clic a último formulario, %d veces)\n", kRepeticiones);
    std::printf("escala   obras  facturas   mediana    mínimo   archivo       pdf\n");
    double base = 0;
    for (int escala : {1, 10}) {
        const Medida m = medir(escala);
        if (escala == 1)
            base = m.mediana;
        // The counts are of the copies added, at 4 invoices a work: 10x prints 10000 works and
        // 40000 invoices.
        std::printf("%4dx  %7d  %8d  %7.0f ms %7.0f ms  %7lld B  %8lld B\n", escala,
                    SociedadGrande::kObrasPorEscala * escala, 4 * SociedadGrande::kObrasPorEscala * escala,
                    m.mediana, m.minimo, static_cast<long long>(m.bytesArchivo),
                    static_cast<long long>(m.bytesPdf));
    }
    std::printf("meta: < 2000 ms a 1x (mediana %.0f ms); crecimiento lineal: 10x <= ~10 veces 1x\n", base);
    return 0;
}
