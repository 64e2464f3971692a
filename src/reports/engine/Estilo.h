#pragma once

#include <QFont>
#include <QString>

// Text styles of the printed forms. Layout happens in points on one fixed metric basis: fonts are built
// with a pixel size in twentieths of a point, so their metrics never depend on a screen's or a printer's
// resolution; the painter's transform scales that basis to the device.
namespace Reporte {

// Twentieths of a point: the unit of the font basis.
inline constexpr double kUnidadesPorPunto = 20.0;

// Millimetres to points, for designs that think in paper measures.
constexpr double mm(double milimetros)
{
    return milimetros * 72.0 / 25.4;
}

// The two families of the forms: metric twins of Times New Roman and Arial.
enum class Familia
{
    Serif,
    Sans
};

enum class Alineacion
{
    Izquierda,
    Centro,
    Derecha,
    Justificada
};

struct Estilo
{
    Familia familia = Familia::Sans;
    double puntos = 9.0;
    bool negrita = false;
    bool cursiva = false;
    bool subrayada = false;
    Alineacion alineacion = Alineacion::Izquierda;

    bool operator==(const Estilo&) const = default;

    // Builders, so that a design can write Estilo{}.Serif().Puntos(12).Negrita().Centrado().
    Estilo Serif() const;
    Estilo Sans() const;
    Estilo Puntos(double p) const;
    Estilo Negrita(bool si = true) const;
    Estilo Cursiva(bool si = true) const;
    Estilo Subrayada(bool si = true) const;
    Estilo Centrado() const;
    Estilo ADerecha() const;
    Estilo Justificado() const;
};

// The font name that turns a text into a Code 39 barcode ("C39HrP48DhTt": bars with the readable text).
inline constexpr char16_t kFuenteCode39[] = u"C39HrP48DhTt";

// The family of a font name as designs know it: "Times New Roman" and the serif names give Serif,
// "Arial" and any other name give Sans.
Familia FamiliaDeNombre(const QString& nombre);

// The font of a style on the layout basis (pixel size in twentieths of a point, no hinting).
QFont FuenteBase(const Estilo& estilo);

} // namespace Reporte
