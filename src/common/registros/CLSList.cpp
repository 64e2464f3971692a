/*
 * Keeps a singly linked list in which each node owns the next, with a raw pointer to the tail for
 * appending without a walk. The kind chosen by EstablecerTipo decides which node class nuevoNodo
 * builds, and that node's Poner rejects records of another class. Head, tail and count must change
 * together: an empty list has a null head, a null tail and a count of zero.
 */
#include "common/registros/CLSList.h"

#include <stdexcept>

CLSList::~CLSList()
{
    vaciar();
}

CLSList::CLSList(CLSList&& otra) noexcept
    : cabeza_(std::move(otra.cabeza_)), cola_(otra.cola_), cantidad_(otra.cantidad_), tipo_(otra.tipo_)
{
    // The nodes stay where they are in memory, so the copied tail pointer remains valid here; the
    // source must drop its own, and is left empty with its kind kept.
    otra.cola_ = nullptr;
    otra.cantidad_ = 0;
}

CLSList& CLSList::operator=(CLSList&& otra) noexcept
{
    if (this != &otra) {
        vaciar();
        cabeza_ = std::move(otra.cabeza_);
        cola_ = otra.cola_;
        cantidad_ = otra.cantidad_;
        tipo_ = otra.tipo_;
        otra.cola_ = nullptr;
        otra.cantidad_ = 0;
    }
    return *this;
}

void CLSList::vaciar()
{
    // Unlinked one by one: a long list must not unwind through a chain of destructors.
    while (cabeza_)
        cabeza_ = std::move(cabeza_->siguiente);
    cola_ = nullptr;
    cantidad_ = 0;
}

std::unique_ptr<NodoLista> CLSList::nuevoNodo() const
{
    switch (tipo_) {
    case Localidades:
        return std::make_unique<ClsDatolistLoc>();
    case Provincias:
        return std::make_unique<CLsDatosListProv>();
    case Especialidades:
        return std::make_unique<ClsDatosListEspec>();
    case Comitentes:
        return std::make_unique<CLSDatosListCom>();
    case Paises:
        return std::make_unique<CLSDatosListPais>();
    case RepresentantesTecnicos:
        return std::make_unique<CLSDatosListReptec>();
    default:
        return nullptr;
    }
}

void CLSList::EstablecerTipo(qint32 tipo)
{
    // nuevoNodo reads tipo_, so the new kind is set first and tried out by building a node. An
    // unknown kind restores the old one and leaves the records untouched.
    const qint32 anterior = tipo_;
    tipo_ = tipo;
    if (!nuevoNodo()) {
        tipo_ = anterior;
        throw std::invalid_argument("CLSList: tipo de lista sin clase de nodo");
    }
    vaciar();
}

void CLSList::AgregarDato(const std::shared_ptr<DatoLista>& dato)
{
    std::unique_ptr<NodoLista> nodo = nuevoNodo();
    // Checked before linking, so a refused record leaves the list as it was and the unused node is
    // freed.
    if (!nodo || !dato || !nodo->Poner(dato))
        throw std::invalid_argument("CLSList: el dato no corresponde al tipo de la lista");
    // Kept as a raw pointer because the move below empties nodo.
    NodoLista* nuevo = nodo.get();
    if (cantidad_ == 0)
        cabeza_ = std::move(nodo);
    else
        cola_->siguiente = std::move(nodo);
    cola_ = nuevo;
    ++cantidad_;
}

std::shared_ptr<DatoLista> CLSList::item(int pos) const
{
    if (pos < 1 || pos > cantidad_)
        return nullptr;
    NodoLista* n = cabeza_.get();
    for (int i = 1; i < pos; ++i)
        n = n->siguiente.get();
    return n->Dato();
}

std::shared_ptr<DatoLista> CLSList::encontrarDato(const QString& descripcion) const
{
    for (NodoLista* n = cabeza_.get(); n; n = n->siguiente.get()) {
        if (n->Dato()->DescripcionDato() == descripcion)
            return n->Dato();
    }
    return nullptr;
}

std::shared_ptr<DatoLista> CLSList::encontrarDatoPorID(qint64 id) const
{
    // A list of RepresentantesTecnicos, or one without a kind, finds nothing by id even when it
    // holds records.
    switch (tipo_) {
    case Localidades:
    case Provincias:
    case Especialidades:
    case Comitentes:
    case Paises:
        break;
    default:
        return nullptr;
    }
    for (NodoLista* n = cabeza_.get(); n; n = n->siguiente.get()) {
        if (n->Dato()->IdDato() == id)
            return n->Dato();
    }
    return nullptr;
}

void CLSList::Remove(int pos)
{
    if (pos < 1 || pos > cantidad_)
        return;
    if (pos == 1) {
        std::unique_ptr<NodoLista> quitado = std::move(cabeza_);
        cabeza_ = std::move(quitado->siguiente);
        if (!cabeza_)
            cola_ = nullptr;
    } else {
        // Stops at the node before the one removed. For Remove(3) on three records the loop steps
        // once, to node 2; node 3 is unlinked, and node 2, now without a next, becomes the tail.
        NodoLista* anterior = cabeza_.get();
        for (int i = 1; i < pos - 1; ++i)
            anterior = anterior->siguiente.get();
        std::unique_ptr<NodoLista> quitado = std::move(anterior->siguiente);
        anterior->siguiente = std::move(quitado->siguiente);
        if (!anterior->siguiente)
            cola_ = anterior;
    }
    --cantidad_;
}
