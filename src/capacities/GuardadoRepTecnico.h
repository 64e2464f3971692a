#pragma once

#include <QList>
#include <QtGlobal>

class Conexion;
class PestanaRepTecnico;

// "Guardar" of the technical representatives' window, tab by tab. A tab is saved when its surname, first
// name, document type and number are filled; its required boxes are checked first for every tab, and
// nothing is written while one is missing. Each tab is written whole or not at all: a new document that
// belongs to another representative is refused and the other tabs are saved. Use:
//
//     if (!GuardadoRepTecnico::Comprobar(pestanas)) return false;
//     for (PestanaRepTecnico* p : pestanas) if (p->Llena()) GuardadoRepTecnico::Guardar(conexion, empresa,
//     *p);
namespace GuardadoRepTecnico {

// Paints the required boxes of the filled tabs and tells the user what is missing. False: save nothing.
bool Comprobar(const QList<PestanaRepTecnico*>& pestanas);

// Inserts or updates the tab's representative, its link, address and (when new) specialities; the tab
// then holds the stored document and address. A failure is told to the user and writes nothing; a
// database busy with another program is thrown, for "Guardar" to end there and tell it once.
void Guardar(Conexion& conexion, qint64 empresa, PestanaRepTecnico& p);

} // namespace GuardadoRepTecnico
