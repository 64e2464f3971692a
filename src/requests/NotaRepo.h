#pragma once

#include <QString>

class Conexion;

// The SQL of the note window: it only reads.
namespace NotaRepo {

// The company's legal address in one line (see TextoNota::Domicilio); empty when it has none.
QString DomicilioLegal(Conexion& conexion, qint64 empresa);

} // namespace NotaRepo
