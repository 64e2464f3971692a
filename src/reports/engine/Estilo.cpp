/*
 * Builds text styles and turns them into fonts for layout. Each builder returns a changed copy, so
 * calls can be chained from a shared style without altering it, and FuenteBase converts the result
 * to a QFont on the fixed basis.
 */
#include "reports/engine/Estilo.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Reporte {

Estilo Estilo::Serif() const
{
    Estilo e = *this;
    e.familia = Familia::Serif;
    return e;
}

Estilo Estilo::Sans() const
{
    Estilo e = *this;
    e.familia = Familia::Sans;
    return e;
}

Estilo Estilo::Puntos(double p) const
{
    Estilo e = *this;
    e.puntos = p;
    return e;
}

Estilo Estilo::Negrita(bool si) const
{
    Estilo e = *this;
    e.negrita = si;
    return e;
}

Estilo Estilo::Cursiva(bool si) const
{
    Estilo e = *this;
    e.cursiva = si;
    return e;
}

Estilo Estilo::Subrayada(bool si) const
{
    Estilo e = *this;
    e.subrayada = si;
    return e;
}

Estilo Estilo::Centrado() const
{
    Estilo e = *this;
    e.alineacion = Alineacion::Centro;
    return e;
}

Estilo Estilo::ADerecha() const
{
    Estilo e = *this;
    e.alineacion = Alineacion::Derecha;
    return e;
}

Estilo Estilo::Justificado() const
{
    Estilo e = *this;
    e.alineacion = Alineacion::Justificada;
    return e;
}

Familia FamiliaDeNombre(const QString& nombre)
{
    const QString n = nombre.trimmed().toLower();
    // "sans" overrules "serif" alone, so "MS Sans Serif" gives Sans; "times" and "roman" decide
    // before that.
    if (n.contains(u"times") || n.contains(u"roman") || (n.contains(u"serif") && !n.contains(u"sans")))
        return Familia::Serif;
    return Familia::Sans;
}

QFont FuenteBase(const Estilo& estilo)
{
    QFont f(estilo.familia == Familia::Serif ? u"Liberation Serif"_s : u"Liberation Sans"_s);
    // 9 points make 180 pixels and 8.5 make 170; sizes are rounded to a twentieth of a point. The
    // floor of 1 is there because Qt refuses a pixel size of zero or less.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(estilo.puntos * kUnidadesPorPunto))));
    f.setBold(estilo.negrita);
    f.setItalic(estilo.cursiva);
    f.setUnderline(estilo.subrayada);
    // Hinting would fit glyph widths to a pixel grid, and the lines measured here would no longer
    // scale evenly to the device.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    f.setKerning(true);
    return f;
}

} // namespace Reporte
