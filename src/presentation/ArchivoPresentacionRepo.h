#pragma once

#include "common/base/Consulta.h"

#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// The SQL that the presentation files run besides their blocks: the details of the person who files the
// presentation, the balance presented and the works in execution. Every value bound.
namespace ArchivoPresentacionRepo {

// The detail row of the presenter by the letter of its table in PRESENTADORES, for this company: "I" a
// member (INTEGRANTEEMP), "A" an attorney (APODERADOS), "T" a technical representative (DIRTECNICO with
// DIRTECNICOEMP), "R" a legal representative (REPLEGAL through REPLEGALEMP). Nothing for another letter.
std::optional<Consulta> DetallePresentador(const QString& tabla, qint64 empresa, const QString& tipoDoc,
                                           const QString& numeroDoc);

// FECHACIERREEJER of the company's presentation row as stored (date part), Null without one.
QVariant FechaBalance(Conexion& conexion, qint64 empresa);

// Whether the company has an unfinished work with a designation whose total certification (amount and
// term) is not loaded, a work without OBRAEJECUCION row among them.
bool HayObrasSinCertificacionTotal(Conexion& conexion, qint64 empresa);
// Whether the company has a work begun and not finished.
bool HayObrasIniciadasSinTerminar(Conexion& conexion, qint64 empresa);

} // namespace ArchivoPresentacionRepo
