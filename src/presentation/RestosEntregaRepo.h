#pragma once

#include <QDate>
#include <QString>
#include <optional>

class Conexion;

// What the start-up asks of the database about a presentation file found under a temporary name: whether
// the presentation it carries is the one stored, and whose it is. A registration or update is known by its
// control code (PRESENTACIONHECHA), a certificate to bid by the date of its row (DATOSEMP), and a request
// of corrections, which keeps no code of its own, by the presentation made that it corrects (its kind and
// date, as the corrections road names the file); each of the company with the file's CUIT.
namespace RestosEntregaRepo {

struct Duena
{
    qint64 empresa = 0;
    QString razonSocial;
};

// The company whose presentation made carries the control code `codigo` (plain).
std::optional<Duena> PresentacionConCodigo(Conexion& conexion, const QString& cuit, const QString& codigo);
// The company whose presentation made is of kind `tipoTramite` ('I', 'A') and date `fecha`: the one made
// through the program, else its presentation row's, and the row's date for one kept without it.
std::optional<Duena> CorreccionDe(Conexion& conexion, const QString& cuit, const QDate& fecha,
                                  const QString& tipoTramite);
// The company whose certificate to bid row holds the date `fecha`.
std::optional<Duena> CertificadoConFecha(Conexion& conexion, const QString& cuit, const QDate& fecha);

} // namespace RestosEntregaRepo
