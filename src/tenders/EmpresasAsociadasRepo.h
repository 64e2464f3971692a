#pragma once

#include <QString>
#include <optional>

class Conexion;

// The associated companies (EMPRESAS of TIPO 'U'): companies the system knows only as partners of a joint
// venture, with their name and person kind. Use:
//
//     const qint64 codigo = EmpresasAsociadasRepo::Crear(conexion, {u"VIAL NORTE S.A."_s, true});
//     EmpresasAsociadasRepo::Modificar(conexion, codigo, datos);
namespace EmpresasAsociadasRepo {

struct Datos
{
    QString razonSocial;
    bool juridica = true; // SOCIEDAD 'S'; 'N' a natural person
};

// Creates the company under the largest code plus 1 (1 on an empty table), as one step. Returns the code.
qint64 Crear(Conexion& conexion, const Datos& datos);
// The company's name and kind; nothing when it is not recorded.
std::optional<Datos> Leer(Conexion& conexion, qint64 codigo);
void Modificar(Conexion& conexion, qint64 codigo, const Datos& datos);

} // namespace EmpresasAsociadasRepo
