#pragma once

#include "reports/designs/Formulario.h"

#include <QtGlobal>

// The cover sheets of the works chosen for the technical capacity, all in one print-out: one page per
// work and speciality, with the work's data and its extensions (subreport ObrasTecnica), numbered
// 1, 2, 3 ... within each kind of extension. Outside the folios: no page number, code or draft mark.
//
//     CRCaratulasObrasTecnica caratulas;
//     caratulas.ParametroPorPosicion(1).AgregarValorActual(empresa);
//     ImprimirDiseno(caratulas, impresora);
//
// Parameter field: 1 Empresa.
class CRCaratulasObrasTecnica : public Formulario
{
public:
    CRCaratulasObrasTecnica();

    // Each group of rows numbers from 1.
    void Subreport1_GroupHeaderSection2_Format();
    // A row without data prints no number (nor its two texts) but still uses one.
    void Subreport1_DetailSection2_Format();

private:
    qint16 fila_ = 0;
};
