#pragma once

#include "common/base/Decimal.h"
#include "presentation/ReglasObrasRepo.h"

#include <QDate>
#include <QString>
#include <optional>

class Conexion;

// The registry's rules on the works of a presentation, applied before it is generated:
// - the production period may not begin before the first day of the presentation month five years
//   earlier;
// - works chosen for the technical capacity that ended before the first day of the presentation month
//   ten years earlier are taken out of the selection (the user then decides whether to go on);
// - at most four chosen works per speciality;
// - every chosen work has its end date recorded;
// and the monthly certifications of the production works (all but own-account works, type "C") are
// rebuilt from their invoices: each month they fall in holds their sum; a month no invoice makes, such as
// one the company data file brought, keeps its amount.
//
// The registration/ordinary-update window and the extraordinary-update window run the same rules in a
// different order, the latter switched by its two check boxes:
//
//     if (!ValidarObras(conexion, empresa, fechaPresentacion, PasosObras::Ordinaria()))
//         return; // the user has been told why
//
// Messages and questions go through Dialogos. Changes are left pending in the connection's transaction
// (it must hold no other pending writes), each work's certifications rebuilt whole or not at all: the
// presentation commits them with its control code, so that a presentation that stops leaves the selection
// and the months as they were.
struct PasosObras
{
    bool extraordinaria = false;
    bool produccion = true;       // "Antecedentes de Producción": period rule and rebuild
    bool capacidadTecnica = true; // "Datos para determinar la capacidad técnica": the chosen works' rules

    static PasosObras Ordinaria() { return {}; }
    static PasosObras Extraordinaria(bool produccion, bool capacidadTecnica)
    {
        return {true, produccion, capacidadTecnica};
    }
};

// True when the presentation may go on: what the rules changed (works taken out of the selection, months
// rebuilt) is pending in the connection's transaction, for the caller to commit with what it writes next
// or to undo when it stops before. False when it must stop: nothing the rules changed stays, and a message
// has been shown, except for a presentation date that is empty, the placeholder "dd/mm/yyyy" or not a date.
bool ValidarObras(Conexion& conexion, qint64 empresa, const QString& fechaPresentacion,
                  const PasosObras& pasos);

// The rules one by one, as of a presentation date, for the presentation windows (ValidarObras) and the
// request of corrections, which runs them in its own order. Each rule that fails shows its message. Throws
// ErrorBaseDatos; what a failed step began is undone with that step. Every change is left pending in the
// connection's transaction, for the caller to commit or undo.
class ReglasObras
{
public:
    // What a month that cannot be stored does to the rebuild.
    enum class MesFallido
    {
        Detiene, // it stops the rebuild, its work left as it was
        SeSalta  // it is told and skipped
    };

    ReglasObras(Conexion& conexion, qint64 empresa, const QDate& fecha, MesFallido mesFallido);

    // False when the production period starts before the first day of the presentation month five years
    // earlier.
    bool PeriodoProduccion();
    // Takes out of the selection the chosen works that ended before the ten-year limit, then asks whether
    // to go on. False when the user answers No.
    bool ObrasAntiguas();
    bool CuatroObrasPorEspecialidad();
    bool FechasDeFinalizacion();
    // Sets each month of each production work not of type "C" that its invoices fall in to their sum,
    // one work at a time; the work's other months stay as they are. False when a month stopped it
    // (MesFallido::Detiene); the works rebuilt before stay pending. Throws ErrorBaseDatos, before any work is
    // rebuilt, for an invoice's amount that is no number or a month whose sum no certified month can hold.
    bool RehacerCertificaciones();
    // The monthly sums of the invoices of each work that RehacerCertificaciones rebuilds, writing nothing:
    // ErrorBaseDatos for an invoice's amount that is no number or a month whose sum no certified month can
    // hold. A presentation reads them before the rules write anything.
    QList<QPair<QString, QList<ReglasObrasRepo::MontoMensual>>> MesesDeFacturas();

private:
    bool rehacerObra(const QString& obra, const QList<ReglasObrasRepo::MontoMensual>& meses);

    Conexion& conexion_;
    qint64 empresa_;
    QDate fecha_;
    MesFallido mesFallido_;
};

// Stores one monthly certified amount of a work. On failure it says "No se pudo cargar el monto
// certificado mensual de la obra correspondiente a <mes>/<año>" and returns false; nothing of the row
// stays.
bool AgregarCertificacionMensual(Conexion& conexion, const QString& obra, std::optional<int> anio,
                                 std::optional<int> mes, const Decimal& monto);
