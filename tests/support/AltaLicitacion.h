#pragma once

#include "common/base/Conexion.h"

#include <QMap>
#include <QString>
#include <QStringList>

// A tender and the request of its certificate to bid, entered as a contractor does, for the end-to-end
// scenario. The tender is the fixture's public tender of the legal person (client, year, kind, work,
// term, budget, opening, joint venture with its partner and the shares, specialities, technical
// representative) under a number of its own. Use:
//
//     Alta::CertificadoParaLicitar(Fixture::kJuridica, pdf);
//     QCOMPARE(Alta::FilasLicitacion(conexion, Fixture::kJuridica, Alta::kNumeroLicitacion),
//              Alta::FilasLicitacion(referencia, Fixture::kJuridica, Fixture::kLicitacionJuridicaNumero));
namespace Alta {

inline constexpr int kNumeroLicitacion = 16;

// Through the main window's "Certificado para Licitar" on the company `empresa`: the new tender named in
// the picker, its data, partner, specialities and technical representative entered in the tender window,
// then its "Presentación": the request filed today by the legal representative, chosen in the persons
// picker, written on the diskette and its forms printed into `pdf`. Every window is closed on return.
void CertificadoParaLicitar(qint64 empresa, const QString& pdf);

// The rows of the company's tender `numero`, by table (OBRALICITACION with its way of bidding,
// EMPLICITACION, ESPECOBRALIC, REPTECOBRALIC): no tender number, no generated ids; the client and the
// partners by name, the company itself told by a mark.
QMap<QString, QStringList> FilasLicitacion(Conexion& conexion, qint64 empresa, int numero);

} // namespace Alta
