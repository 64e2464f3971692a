#pragma once

#include "reports/engine/Diseno.h"
#include "reports/engine/Formateador.h"

namespace Reporte {

// Lays a design's formatted sections on pages: report headers at the top of the first page, the page
// header when each page begins, the body while it fits above the page footer's reserved height, the page
// footer when each page is full.
class Paginador
{
public:
    Paginador(Diseno& diseno, Documento& documento, Formateador& formateador);
    void Ejecutar();

private:
    struct Colocado
    {
        Bloque bloque;
        double y = 0.0;
        qsizetype textos = 0, lineas = 0, cajas = 0, codigos = 0;
    };

    void iniciarPagina();
    void terminarPagina();
    void colocarEncabezado();
    void colocar(Bloque bloque);
    void poner(const Bloque& bloque);
    QList<Bloque> retirarMantenidos();
    void quitarDesde(qsizetype indice);
    bool arrastrarAnterior();
    bool soloAcompanantes() const;
    void continuar(const PuntoCorte& corte);
    double cuerpoNuevo() const;
    std::optional<PuntoCorte> mejorCorte(const Bloque& bloque, double disponible) const;

    Diseno& diseno_;
    Documento& documento_;
    Formateador& formateador_;
    QSizeF papel_;
    Pagina pagina_;
    double y_ = 0.0;
    double limite_ = 0.0;
    bool abierta_ = false;
    bool encabezado_ = false;
    bool saltoPendiente_ = false;
    QList<Colocado> colocados_;
};

} // namespace Reporte
