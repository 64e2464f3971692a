#pragma once

#include "common/registros/CLSLicitacion.h"
#include "printing/DestinoImpresion.h"

#include <QDate>
#include <QtGlobal>

// The printed forms of a request of a certificate to bid: Form 10 in the variant of the way of bidding
// (CRForm10 alone, CRForm10Ute in a joint venture, CRForm10UteVLD otherwise) from page 1, then Form 9
// in its tender mode from the page after. Neither keeps a page record. Use:
//
//     const qint16 p = ImprimirFormulario10(destino, licitacion, fecha, empresa, codigo);
//     ImprimirFormulario9(destino, p, licitacion, fecha, empresa, codigo);
//
// Failures of the database, of a value or of the printer reach the caller.
qint16 ImprimirFormulario10(DestinoImpresion& destino, const CLSLicitacion& licitacion, const QDate& fecha,
                            qint32 empresa, const QString& codigo);
qint16 ImprimirFormulario9(DestinoImpresion& destino, qint16 pagina, const CLSLicitacion& licitacion,
                           const QDate& fecha, qint32 empresa, const QString& codigo);
