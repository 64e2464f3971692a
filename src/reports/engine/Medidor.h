#pragma once

#include "reports/engine/Estilo.h"

#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace Reporte {

// Measures and breaks texts on the fixed metric basis, by style id. Widths are cached per style.
class Medidor
{
public:
    struct Linea
    {
        QString texto;
        double ancho = 0.0; // natural width, points
        bool ultimaDelParrafo = true;
        bool partePalabra = false; // the line ends inside a word or a number (the box is too narrow)
    };

    void Registrar(int estilo, const Estilo& definicion); // ids are given in order from 0
    double AltoLinea(int estilo) const;
    double Ascenso(int estilo) const;
    double Ancho(int estilo, const QString& texto);

    // Breaks a text into the lines of a box ancho points wide: at '\n', at blanks, after a hyphen or a
    // slash, and inside a word longer than the box (marked partePalabra).
    QList<Linea> Partir(int estilo, const QString& texto, double ancho);

private:
    struct Fuente
    {
        QFont fuente;
        QFontMetricsF metricas;
        QHash<QString, double> anchos;
    };
    void partirParrafo(Fuente& f, const QString& parrafo, double ancho, QList<Linea>& lineas);

    std::vector<std::unique_ptr<Fuente>> fuentes_;
};

} // namespace Reporte
