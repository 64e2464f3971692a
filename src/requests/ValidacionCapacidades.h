#pragma once

#include <QString>

class Conexion;

// The registry's rules on the works that feed the capacity figures, applied again when a request of
// corrections is presented, as of the presentation date typed in the corrections window (not today):
// - "Antecedentes de Producción": the production period may not start before the first day of the
//   presentation month five years earlier;
// - "Datos para determinar la capacidad técnica": the chosen works finished before the first day of the
//   presentation month ten years earlier are taken out of the selection (the user decides whether to go
//   on), at most four chosen works per speciality, and every chosen work has its end date;
// - either: the monthly certifications of the production works are rebuilt from their invoices, each month
//   they fall in (own-account works, type "C", keep their typed months: they have no invoices; a month no
//   invoice makes keeps its amount).
//
//     if (!ValidarCapacidades(conexion, empresa, TXTFechaPres->text(), produccion, capacidadTecnica))
//         return; // the user has been told why (nothing for an empty date)
//
// The changes are written on the connection, uncommitted: the corrections road commits them with its file,
// and undoes them wherever it stops before (DeshacerPendiente).
// A late period does not stop the run by itself: the other rules and the rebuild still run, and the
// answer is false.
bool ValidarCapacidades(Conexion& conexion, qint64 empresa, const QString& fechaPresentacion, bool produccion,
                        bool capacidadTecnica);
