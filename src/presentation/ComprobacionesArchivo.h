#pragma once

#include <QSqlQuery>

namespace GeneradorArchivo {
class Generacion;
}

// The checks that the registration and update files run on their blocks (GeneradorArchivo::Comprobacion)
// before writing them. Each shows its own message and answers false to stop the file.
namespace ComprobacionesArchivo {

// The company's record (EMPRESAIND): every datum the registry requires, a society's own among them. All
// missing data in one message, one line each. Also tells the generation whether the company is a society
// (SOCIEDAD "S"). A company without its record stops too.
bool DatosEmpresa(GeneradorArchivo::Generacion& generacion, QSqlQuery& consulta);

// A sole proprietorship (EMPUNIPERSONAL): a married owner needs the spouse's document type and number.
bool Conyuge(GeneradorArchivo::Generacion& generacion, QSqlQuery& consulta);

// The presentation row (DATOSEMP) names the balance presented.
bool FechaBalance(GeneradorArchivo::Generacion& generacion, QSqlQuery& consulta);

// The company's addresses (DOMICILIO) hold a legal one ("L") and a real one ("R").
bool Domicilios(GeneradorArchivo::Generacion& generacion, QSqlQuery& consulta);

// Works in execution (OBRAEJECUCION): with rows, no unfinished work may lack its total certification;
// without, no work may be begun and unfinished, and the user confirms that there is none in execution
// (OK goes on, Cancel stops).
bool ObrasEnEjecucion(GeneradorArchivo::Generacion& generacion, QSqlQuery& consulta);

// A society (INTEGRANTEEMP) has at least two members.
bool Integrantes(GeneradorArchivo::Generacion& generacion, QSqlQuery& consulta);

} // namespace ComprobacionesArchivo
