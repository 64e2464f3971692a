#pragma once

#include "reports/designs/Formulario.h"

#include <QtGlobal>

// The layout both Form 7 designs share, "Datos para determinar la Capacidad Técnica": the works the
// company chose for its technical capacity, each with its data and the company's share when it was
// built in a joint venture, and below it its specialities numbered from 1.
//
// Sections with logic: PageHeaderSection1 (the company header), GroupHeaderSection2 (a work: the share),
// DetailSection1 (a speciality of the work, or the note of a company without works).
class Formulario7 : public Formulario
{
protected:
    // conFecha: the page header writes the presentation date of the company's presentation row; without
    // it the text shows the date of the parameter FECHAPRES.
    Formulario7(const QString& nombre, bool conFecha);

private:
    void PageHeaderSection1_Format();
    void GroupHeaderSection2_Format();
    void DetailSection1_Format();

    bool conFecha_;
    QString razonSocial_;
    qint16 contador_ = 1;
};
