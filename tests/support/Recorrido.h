#pragma once

#include "common/base/Conexion.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class FRMDatosSociales;
class QAbstractButton;

// What the end-to-end scenario needs to go through the program as a user: the main window's items on
// the selected company, the company window and its toolbar keys, and the comparison of what the windows
// stored with the fixture's description of the same society.
namespace Recorrido {

// A main window on the program's database, its list on the company (0: the first row), the item
// `menu` (its name, e.g. "MNUBalance") triggered. The windows it opens are driven by the caller's
// VentanasGuion and DialogosGuion; the main window closes when the item's windows have.
void AbrirMenu(const QString& menu, qint64 empresa = 0);
// The same for a toolbar button or a drop-down entry of the toolbars (its key, e.g. "MNUNotas").
void AbrirBarra(const QString& clave, qint64 empresa);

// The company window of the company, opened with the main window's "Modificación"; `accion` drives it
// (PulsarBarra for its toolbar keys), then "Guardar" and "Salir" close it.
void EnVentanaEmpresa(qint64 empresa, const std::function<void(FRMDatosSociales&)>& accion);

// Triggers the company window's toolbar key (e.g. "MNUIntegrantes", "MNUDatosBancarios").
void PulsarBarra(FRMDatosSociales& ventana, const QString& clave);

// The person who files a presentation, picked by document number in the persons window that the
// presentation window's "Seleccionar" opens.
void ElegirPresentador(QAbstractButton* seleccionar, const QString& numeroDoc);

// The rows of one table that tell a society's data, without generated ids or the company code: the
// query is bound to the company code and orders its rows by every column it gives.
struct TablaComparada
{
    QString tabla;
    QString filas;
};

// Every row each query gives, each row as its values joined by '|', by table.
QMap<QString, QStringList> Filas(Conexion& conexion, qint64 empresa, const QList<TablaComparada>& tablas);

// The same for the fixture's legal person (Fixture::kJuridica of a BaseDePrueba with Empresas), read on a
// base of its own that is gone when this returns.
QMap<QString, QStringList> FilasDeReferencia(const QList<TablaComparada>& tablas);

} // namespace Recorrido
