/*
 * Takes over the preview handler for the object's lifetime and keeps the requests for Resumen() to
 * list.
 */
#include "support/GrabadorVistaPrevia.h"

using namespace Qt::StringLiterals;

GrabadorVistaPrevia::GrabadorVistaPrevia(std::function<void(const SolicitudVistaPrevia&)> alPedir)
{
    anterior_ = EstablecerManejadorVistaPrevia(
        [this, alPedir = std::move(alPedir)](const SolicitudVistaPrevia& s, QWidget*) {
            // Stored first, so alPedir already finds it in Resumen().
            pedidas_.append(s);
            if (alPedir)
                alPedir(s);
        });
}

GrabadorVistaPrevia::~GrabadorVistaPrevia()
{
    // Overlapping recorders must end newest first, or a dead one's handler returns.
    EstablecerManejadorVistaPrevia(std::move(anterior_));
}

QStringList GrabadorVistaPrevia::Resumen() const
{
    QStringList resumen;
    for (const SolicitudVistaPrevia& s : pedidas_) {
        QString linea = s.clave + u'|' + QString::number(s.empresa);
        // Company 1 with type U ends in |1|U, without a type in |1.
        if (!s.tipoEmpresa.isEmpty())
            linea += u'|' + s.tipoEmpresa;
        resumen << linea;
    }
    return resumen;
}
