#include "reports/engine/Salida.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace Reporte {

QList<int> RangoPaginas::Indices(int total) const
{
    QList<int> indices;
    const int primera = std::max(1, desde);
    const int ultima = hasta <= 0 ? total : std::min(hasta, total);
    for (int p = primera; p <= ultima; ++p)
        indices.append(p - 1);
    return indices;
}

ErrorSalida::ErrorSalida(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
{
}

int Imprimir(const Documento& documento, QPagedPaintDevice& dispositivo, const RangoPaginas& rango)
{
    const QList<int> indices = rango.Indices(documento.CantidadPaginas());
    if (indices.isEmpty())
        return 0;
    if (auto* impresora = dynamic_cast<QPrinter*>(&dispositivo))
        impresora->setFullPage(true);
    dispositivo.setPageLayout(documento.Disposicion());
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw ErrorSalida(u"No se pudo comenzar la impresión."_s);
    const double ex = dispositivo.logicalDpiX() / 72.0;
    const double ey = dispositivo.logicalDpiY() / 72.0;
    bool primera = true;
    for (int i : indices) {
        if (!primera && !dispositivo.newPage()) {
            pintor.end();
            throw ErrorSalida(u"No se pudo continuar la impresión."_s);
        }
        primera = false;
        pintor.save();
        pintor.scale(ex, ey);
        documento.paintPage(i, pintor);
        pintor.restore();
    }
    if (!pintor.end())
        throw ErrorSalida(u"No se pudo terminar la impresión."_s);
    return static_cast<int>(indices.size());
}

void EscribirPdf(const Documento& documento, const QString& ruta, const RangoPaginas& rango)
{
    if (rango.Indices(documento.CantidadPaginas()).isEmpty())
        throw ErrorSalida(u"No hay páginas para guardar."_s);
    const QFileInfo destino(ruta);
    QTemporaryFile temporal(destino.absolutePath() + u"/."_s + destino.fileName() + u".XXXXXX"_s);
    if (!temporal.open())
        throw ErrorSalida(u"No se puede escribir en la carpeta \"%1\"."_s.arg(destino.absolutePath()));
    {
        QPdfWriter pdf(&temporal);
        pdf.setResolution(1200);
        pdf.setCreator(u"VORANE"_s);
        pdf.setTitle(documento.nombre);
        Imprimir(documento, pdf, rango);
    }
    if (!temporal.flush() || temporal.error() != QFileDevice::NoError || temporal.size() == 0)
        throw ErrorSalida(u"No se pudo escribir el archivo \"%1\"."_s.arg(ruta));
    temporal.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
    temporal.close();
    // rename() replaces an existing file at once: there is never a half-written file under the name.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporal.fileName()).toStdString(),
                            QFile::encodeName(ruta).toStdString(), error);
    if (error)
        throw ErrorSalida(u"No se pudo guardar el archivo \"%1\"."_s.arg(ruta));
    temporal.setAutoRemove(false);
}

} // namespace Reporte
