#pragma once

#include "shell/inicio/EmpresaLista.h"

#include <QString>
#include <QVariant>

class Conexion;
class ModeloConsulta;

// The statements of the main window's company list and company commands. Each write is committed at
// once; a failure undoes it whole and throws ErrorBaseDatos.
namespace EmpresasRegistradas {

// The query of the company list: the companies registered by this installation (TIPO 'I'), by name.
QString ConsultaEmpresas();

// A stored date (ISO text) as the windows receive it, "dd/MM/yyyy"; nothing for Null.
std::optional<QString> TextoFecha(const QVariant& valor);

// A row of that query as the entries read it.
EmpresaLista Fila(const ModeloConsulta& lista, int fila);

// Deletes the company record (EMPRESAIND) and its presentation made, which only the company reprints. The
// EMPRESAS row stays, so its code is never given to a later company that would inherit the rest of this
// one's rows.
void Borrar(Conexion& conexion, qint64 codigo);

// Stores the registry code exactly as typed in EMPRESAIND and EMPRESAS, both or neither.
void GuardarCodigoQern(Conexion& conexion, qint64 codigo, const QString& codigoQern);

} // namespace EmpresasRegistradas
