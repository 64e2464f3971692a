#pragma once

#include "presentation/ArmadoFila.h"
#include "presentation/NombresRepo.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class ArchivoPresentacion;

// What the block writers of a presentation file share: the walk over the caller's query and the
// failures of a looked-up name that a row must carry.
namespace MDLGenArchivoPres {

// Positions a writer's input on its first row: a query before or on its first row starts there, one
// further on goes back to it, one at its end (empty, or read to its end) has none. False: nothing to
// write. A failed query throws ErrorBaseDatos.
bool IrAPrimeraFila(QSqlQuery& consulta);

// The loop of the block writers: from the first row of the query to its end, `armar` builds the row
// (or answers false to leave it out), which is written from `registro` on with the continuation rule.
// `registro` ends at the record after the last one written and is returned.
quint32 GrabarFilas(QSqlQuery& consulta, ArchivoPresentacion& archivo, quint32& registro,
                    const std::function<bool(ArmadoFila&)>& armar);

// The failures of a name that a row must carry, told to the user (ErrorContenedor). `que` is what is
// looked up ("el comitente", "la localidad"), `clave` its code as the message shows it, `fila` the row
// ("la obra \"ESCUELA Nº 45\"").
[[noreturn]] void FaltaClave(const QString& que, const QString& fila);
[[noreturn]] void NoEncontrado(const QString& que, const QString& clave, const QString& fila);
[[noreturn]] void SinNombre(const QString& que, const QString& clave, const QString& fila);

// A code as the messages show it: "código 12".
QString TextoCodigo(const QVariant& codigo);

// The name found, which the row must carry: a row not found or a Null name throws as above.
QVariant NombreRequerido(const std::optional<QVariant>& encontrado, const QString& que, const QString& clave,
                         const QString& fila);

// When a name is looked up: only for a row whose code is there (a Null code gives an empty field), or
// always (a Null code is a failure).
enum class Busqueda
{
    SiHayCodigo,
    Siempre
};

// The names of a place as the next field of the row. The name is required once it is looked up.
void AgregarLocalidad(ArmadoFila& armado, NombresRepo::Busquedas& buscar, const QVariant& codigo,
                      const QVariant& provincia, Busqueda cuando, const QString& fila);
void AgregarProvincia(ArmadoFila& armado, NombresRepo::Busquedas& buscar, const QVariant& codigo,
                      Busqueda cuando, const QString& fila);
void AgregarPais(ArmadoFila& armado, NombresRepo::Busquedas& buscar, const QVariant& codigo, Busqueda cuando,
                 const QString& fila);

} // namespace MDLGenArchivoPres
