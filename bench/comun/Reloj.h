#pragma once

// The benches' clocks and figures: wall time and the process's CPU time (every thread of it) together,
// since on a machine loaded by other work the CPU time is the one that tells the program's own cost.
#include "app/PrimeraPintura.h"

#include <QList>
#include <algorithm>

namespace RelojBanco {

using PrimeraPintura::Ahora;
using PrimeraPintura::Cpu;

// Milliseconds of wall and CPU time.
struct Tiempo
{
    double pared = 0;
    double cpu = 0;
};

class Cronometro
{
public:
    Cronometro() { Iniciar(); }
    void Iniciar()
    {
        pared_ = Ahora();
        cpu_ = Cpu();
    }
    Tiempo Transcurrido() const { return {(Ahora() - pared_) / 1e6, (Cpu() - cpu_) / 1e6}; }

private:
    qint64 pared_ = 0;
    qint64 cpu_ = 0;
};

inline double Mediana(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

inline double Minimo(const QList<double>& v)
{
    return v.isEmpty() ? 0 : *std::min_element(v.begin(), v.end());
}

inline double Maximo(const QList<double>& v)
{
    return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The medians of wall and CPU time of a list of times.
inline Tiempo Mediana(const QList<Tiempo>& v)
{
    QList<double> pared, cpu;
    for (const Tiempo& t : v) {
        pared << t.pared;
        cpu << t.cpu;
    }
    return {Mediana(pared), Mediana(cpu)};
}

} // namespace RelojBanco
