#pragma once

#include "reports/designs/Formulario.h"

// The request of corrections: the first paper of a correction of a presentation already made. It names
// the company with its three addresses and lists the parts of the presentation that the company
// corrects, one section each, printed only when its switch is on; the corrected forms follow it on the
// folios it hands back. Never previewed: it has no presentation-date switch.
//
//     CRSolCorrecciones solicitud;                       // numero starts at 1
//     solicitud.ParametroPorPosicion(1).AgregarValorActual(empresa);
//     solicitud.ParametroPorPosicion(2).AgregarValorActual(fecha);
//     solicitud.MostrarEstadoResultados(true);           // the others stay off
//     solicitud.EstablecerCodigo(codigo);
//     const int siguiente = ImprimirDiseno(solicitud, impresora);
//
// Parameter fields: 1 Empresa, 2 FECHAPRES (the date of the request).
class CRSolCorrecciones : public Formulario
{
public:
    CRSolCorrecciones();

    void NoMostrarFechaPres() override {}

    void MostrarEstadoSituacionPatrimonial(bool mostrar) { situacionPatrimonial_ = mostrar; }
    void MostrarEstadoResultados(bool mostrar) { resultados_ = mostrar; }
    void MostrarEquipos(bool mostrar) { equipos_ = mostrar; }
    void MostrarInmuebles(bool mostrar) { inmuebles_ = mostrar; }
    void MostrarDatosCapTecnica(bool mostrar) { capTecnica_ = mostrar; }
    void MostrarDatosProduccion(bool mostrar) { produccion_ = mostrar; }
    void MostrarObrasEjec(bool mostrar) { obrasEjec_ = mostrar; }

    void DSCapTecnica_Format();
    void DSEquipos_Format();
    void DSInmuebles_Format();
    void DsResultados_Format();
    void DSSituacionPatrimonial_Format();
    void DTSObrasEjec_Format();
    void DTSProduccion_Format();
    void ReportHeaderSection1_Format();

private:
    bool situacionPatrimonial_ = false;
    bool resultados_ = false;
    bool equipos_ = false;
    bool inmuebles_ = false;
    bool capTecnica_ = false;
    bool produccion_ = false;
    bool obrasEjec_ = false;
};
