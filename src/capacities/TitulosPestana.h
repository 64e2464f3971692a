#pragma once

#include <QString>

class PestanaRepTecnico;
class QWidget;

// The title list of a tab of the technical representatives' window, filled from the titles file
// (ArchivoTitulos) and sorted. A stored representative's title missing from the file is added to it,
// unless a representative may not hold it (a master builder, a technician: the user is told, with the
// tab's number, and nothing is selected). Use:
//
//     TitulosPestana::CargarTitulos(pestana, MDLTipos::ExtraerMayusculas(titulo));  // empty: list only
//     TitulosPestana::AgregarTitulo(pestana, ventana);                              // "Nuevo Título"
namespace TitulosPestana {

void CargarTitulos(PestanaRepTecnico& p, const QString& titulo);

// "Nuevo Título": the dialog, then the title written to the file and chosen in the tab's list.
void AgregarTitulo(PestanaRepTecnico& p, QWidget* padre);

} // namespace TitulosPestana
