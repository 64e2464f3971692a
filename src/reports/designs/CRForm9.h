#pragma once

#include "reports/designs/Formulario9.h"

// Form 9, "Declaración Jurada de Obras en Ejecución" (Formulario9.h). In the modes "Licitacion" and
// "SoloDecObra" (modo, compared exactly) it closes with the tender it refers to (EstablecerDatosLicitacion)
// and prints the control code as a barcode; in any other mode the code prints as plain text and the
// tender footer stays empty. Subreport: ObrasEjec. Report footer: RFooterLicitacion.
class CRForm9 : public Formulario9
{
public:
    CRForm9();

    void PageFooterSection1_Format() override;

private:
    bool ModoLicitacion() const;
    void ReportHeaderSection1_Format();
    void ObrasEjec_DetailSection1_Format();
    void RFooterLicitacion_Format();

    QString razonSocial_;
};
