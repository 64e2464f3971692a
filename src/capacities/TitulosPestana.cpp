/*
 * Fills and extends a tab's title combo from the titles file, which is read and written through
 * ArchivoTitulos. CargarTitulos rebuilds the list and selects the given title, while AgregarTitulo
 * inserts one taken from a modal dialog into the list as it stands. Both order by CompararEspanol,
 * and the insertion relies on the combo already being in that order. An ArchivoTitulos::Error is
 * shown to the user here and goes no further.
 */
#include "capacities/TitulosPestana.h"

#include "capacities/ArchivoTitulos.h"
#include "capacities/FRMNuevoTitulo.h"
#include "capacities/PestanaRepTecnico.h"
#include "capacities/ReglasCapacidades.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/base/OrdenEspanol.h"
#include "common/base/Rutas.h"
#include "common/ventanas/CajaMayusculas.h"

#include <QComboBox>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace TitulosPestana {

namespace {

void avisar(const QString& texto)
{
    dialogos().Mostrar(Dialogos::Mensaje{texto, Dialogos::TituloAplicacion()});
}

} // namespace

void CargarTitulos(PestanaRepTecnico& p, const QString& titulo)
{
    p.CBTitulos->clear();
    QStringList titulos;
    // After a failed read titulos stays empty, so the combo can offer at most the tab's own title.
    bool legible = true;
    try {
        titulos = ArchivoTitulos::Leer(Rutas::RutaTitulos());
    } catch (const ArchivoTitulos::Error& e) {
        avisar(e.Mensaje());
        legible = false;
    }
    const bool encontrado = !titulo.isEmpty() && titulos.contains(titulo);
    if (!titulo.isEmpty() && !encontrado) {
        // A refused title never enters titulos, so the lookup after the sort finds nothing and no
        // entry is selected.
        if (const auto rechazo = ReglasCapacidades::RechazoTitulo(titulo, p.Numero())) {
            avisar(*rechazo);
        } else {
            // A title that a record cannot hold, or a file that was refused, offers it without storing it.
            if (legible && ArchivoTitulos::Cabe(titulo)) {
                try {
                    ArchivoTitulos::Agregar(Rutas::RutaTitulos(), titulo);
                } catch (const ArchivoTitulos::Error& e) {
                    avisar(e.Mensaje());
                }
            }
            titulos.append(titulo);
        }
    }
    std::stable_sort(titulos.begin(), titulos.end(),
                     [](const QString& a, const QString& b) { return CompararEspanol(a, b) < 0; });
    p.CBTitulos->addItems(titulos);
    // Looked up only after the sort, which may move the appended title.
    p.CBTitulos->setCurrentIndex(titulo.isEmpty() ? -1 : int(titulos.indexOf(titulo)));
    if (p.CBTitulos->currentIndex() < 0 && p.CBTitulos->isEditable())
        p.CBTitulos->clearEditText();
}

void AgregarTitulo(PestanaRepTecnico& p, QWidget* padre)
{
    FRMNuevoTitulo d(padre);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    const QString titulo = d.TXTTitulo->text();
    try {
        // The file comes first: if it cannot take the title, the combo stays as it was.
        ArchivoTitulos::Agregar(Rutas::RutaTitulos(), titulo);
    } catch (const ArchivoTitulos::Error& e) {
        avisar(e.Mensaje());
        return;
    }
    // Sorted like the rest of the list.
    int i = 0;
    // A title that compares equal goes after the one present: B into A, B, C stops at 2.
    while (i < p.CBTitulos->count() && CompararEspanol(p.CBTitulos->itemText(i), titulo) <= 0)
        ++i;
    p.CBTitulos->insertItem(i, titulo);
    p.CBTitulos->setCurrentIndex(i);
}

} // namespace TitulosPestana
