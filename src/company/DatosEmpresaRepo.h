#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// The company record that the company window edits: the columns of EMPRESAIND it reads when it opens
// and writes back on "Guardar". A NULL column is an invalid QVariant.
struct FilaEmpresa
{
    qint64 codigo = 0;
    QVariant razonSocial;
    QVariant prorroga;     // PRORROGAVENCSOC, years
    QVariant cierreEjer;   // CIERREEJER, the month as typed
    QVariant fechaConsSoc; // FECHACONSSOC, ISO text
    QVariant fechaVencSoc; // FECHAVENCSOC, ISO text
    QString sociedad;      // 'S' legal person, 'N' sole owner
    QVariant objetoSocial;
    QString tipoLoc; // 'Q' provincial company, 'S' otherwise

    bool esSociedad() const { return sociedad == u'S'; }
};

// The SQL of the company tables EMPRESAS and EMPRESAIND, on the window's connection.
namespace DatosEmpresaRepo {

// Inserts the own company ('I') under the largest code plus 1 and its record as a legal person that is
// not a provincial company; returns the code. Inside the window's transaction.
qint64 CrearEmpresa(Conexion& conexion);

// The company record, or nothing when the company does not exist.
std::optional<FilaEmpresa> CargarFila(Conexion& conexion, qint64 codigo);

// Writes the record back.
void EscribirFila(Conexion& conexion, const FilaEmpresa& fila);

// Marks the company's presentation data as changed since they were presented.
void MarcarModificado(Conexion& conexion, qint64 codigo);

} // namespace DatosEmpresaRepo
