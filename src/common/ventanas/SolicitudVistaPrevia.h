#pragma once

#include "common/registros/CLSLicitacion.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QWidget;

// A request to show a form as a draft: its key ("1", "2", "4AReimp", "Holdings"...) and whatever the
// form's design declares it needs. A data window fills what it has and calls PedirVistaPrevia; the
// preview window lives above this library and installs itself once at start-up, tests install a
// recorder. Use:
//
//     SolicitudVistaPrevia s{u"4A"_s, CodigoEmpresa()};
//     s.fechaBalance = cierre;
//     PedirVistaPrevia(s, this);
struct SolicitudVistaPrevia
{
    QString clave;
    qint64 empresa = 0;      // the company's code; 0 for the keys that need no company
    QString tipoEmpresa;     // "S" legal person, any other letter a natural person; empty: not chosen
    QDate fechaPresentacion; // the presentation date printed on the form
    QDate fechaBalance;      // the closing date of a balance
    QString tipoDoc;         // a person, by document type
    QString numeroDoc;       // and number (without dots)
    QString obra;            // a work id
    std::optional<CLSLicitacion> licitacion;
    QList<QVariantMap> equipo; // rows of missing equipment, by column name
};

// Shows the draft and returns when the preview has closed. Without an installed preview the user is told
// that the preview is not available.
void PedirVistaPrevia(const SolicitudVistaPrevia& solicitud, QWidget* padre = nullptr);

using ManejadorVistaPrevia = std::function<void(const SolicitudVistaPrevia& solicitud, QWidget* padre)>;
// Installs the preview (or a test's recorder). Returns the previous one.
ManejadorVistaPrevia EstablecerManejadorVistaPrevia(ManejadorVistaPrevia manejador);
