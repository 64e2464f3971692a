/*
 * Turns a control text into Code 39 bars and places them in a box. The text loses its asterisks,
 * its characters choose the symbology, and BarrasDe has libzint encode the value, converts the
 * rectangles to modules and caches them. TrazadoEn then scales the modules to points. libzint is
 * looked up at the first need; without it the bars stay empty and FaltaBibliotecaCodigos() holds
 * the message.
 */
#include "reports/engine/CodigoBarras.h"

#include "common/base/BibliotecaOpcional.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <optional>
#include <zint.h>

using namespace Qt::StringLiterals;

namespace Reporte {

// One asterisk at most goes from each end: " *A1* " gives "A1", "**A1*" gives "*A1".
QString ValorDeCodigoControl(const QString& texto)
{
    QString v = texto.trimmed();
    if (v.startsWith(u'*'))
        v.remove(0, 1);
    if (v.endsWith(u'*'))
        v.chop(1);
    return v;
}

Simbologia SimbologiaPara(const QString& valor)
{
    // Lower case is not in the set, so "AB1" stays plain and "Ab1" needs the full-ASCII form.
    static const QString propios = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%"_s;
    for (QChar c : valor) {
        if (!propios.contains(c))
            return Simbologia::Code39Completo;
    }
    return Simbologia::Code39;
}

namespace {

// libzint is opened when a form first draws a barcode, not linked: the program's start-up does not pay
// for loading it and the libpng it brings.
BibliotecaOpcional& biblioteca()
{
    static BibliotecaOpcional libzint(u"VORANE_BIBLIOTECA_ZINT"_s, QStringLiteral(VORANE_LIBZINT),
                                      u"dibuja los códigos de barras"_s);
    return libzint;
}

struct Libzint
{
    decltype(&::ZBarcode_Create) crear = nullptr;
    decltype(&::ZBarcode_Encode_and_Buffer_Vector) codificar = nullptr;
    decltype(&::ZBarcode_Delete) borrar = nullptr;
};

// Every function resolved, or nothing when the library or one of them is missing.
const Libzint* libzint()
{
    // The static is filled once, so a failed lookup also stands until the program ends.
    static const std::optional<Libzint> cargada = []() -> std::optional<Libzint> {
        Libzint l;
        if (!biblioteca().Resolver(l.crear, "ZBarcode_Create") ||
            !biblioteca().Resolver(l.codificar, "ZBarcode_Encode_and_Buffer_Vector") ||
            !biblioteca().Resolver(l.borrar, "ZBarcode_Delete"))
            return std::nullopt;
        return l;
    }();
    return cargada ? &*cargada : nullptr;
}

Barras codificar(Simbologia simbologia, const QString& valor)
{
    Barras resultado;
    for (QChar c : valor) {
        if (c.unicode() > 127)
            return resultado;
    }
    const Libzint* zint = libzint();
    if (!zint)
        return resultado;
    const QByteArray datos = valor.toLatin1();
    zint_symbol* simbolo = zint->crear();
    if (!simbolo)
        return resultado;
    simbolo->symbology = simbologia == Simbologia::Code39 ? BARCODE_CODE39 : BARCODE_EXCODE39;
    simbolo->show_hrt = 0;
    const int error = zint->codificar(simbolo, reinterpret_cast<const unsigned char*>(datos.constData()),
                                      static_cast<int>(datos.size()), 0);
    // Codes below ZINT_ERROR are warnings, and the symbol is still drawn.
    if (error < ZINT_ERROR && simbolo->vector && simbolo->vector->rectangles && simbolo->width > 0) {
        double minimo = 1e9;
        double maximo = 0.0;
        for (zint_vector_rect* r = simbolo->vector->rectangles; r; r = r->next) {
            minimo = std::min(minimo, static_cast<double>(r->x));
            maximo = std::max(maximo, static_cast<double>(r->x + r->width));
        }
        // The vector's units per module are libzint's own (two per module at scale 1 in its recent
        // versions): the symbol, bar to bar, is simbolo->width modules wide.
        const double unidad = (maximo - minimo) / simbolo->width;
        for (zint_vector_rect* r = simbolo->vector->rectangles; r; r = r->next)
            resultado.barras.append({(r->x - minimo) / unidad, r->width / unidad});
        resultado.modulos = simbolo->width;
    }
    // This also frees the vector, so the rectangles are copied out first.
    zint->borrar(simbolo);
    return resultado;
}

} // namespace

QString FaltaBibliotecaCodigos()
{
    return libzint() ? QString() : biblioteca().Falta();
}

Barras BarrasDe(Simbologia simbologia, const QString& valor)
{
    static QMutex mutex;
    static QHash<QString, Barras> cache;
    // The prefix keeps the same value apart in the two symbologies.
    const QString clave = (simbologia == Simbologia::Code39 ? u'S' : u'A') + valor;
    QMutexLocker bloqueo(&mutex);
    auto it = cache.constFind(clave);
    if (it != cache.constEnd())
        return *it;
    Barras b = codificar(simbologia, valor);
    // The whole cache goes once it is past 256 entries, which bounds it without tracking use.
    if (cache.size() > 256)
        cache.clear();
    cache.insert(clave, b);
    return b;
}

TrazadoBarras TrazadoEn(const QRectF& caja, const Barras& barras)
{
    if (barras.Vacia())
        return {};
    // In a box 100 points wide, 180 modules plus 20 of margin give 0.5 points each; the bars take
    // 90 and start 5 in, the ten white modules.
    const double modulo = std::min(kModuloMaximo, caja.width() / ModulosConMargen(barras));
    return {modulo, caja.x() + (caja.width() - modulo * barras.modulos) / 2};
}

} // namespace Reporte
