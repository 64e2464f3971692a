#pragma once

#include "common/registros/DatosLista.h"

#include <memory>

// A node of a CLSList: its payload (`inicio`) and the next node (`siguiente`, nothing at the end).
class NodoLista
{
public:
    virtual ~NodoLista() = default;
    virtual std::shared_ptr<DatoLista> Dato() const = 0;
    // Takes the record when it is of the node's payload class.
    virtual bool Poner(const std::shared_ptr<DatoLista>& dato) = 0;

    std::unique_ptr<NodoLista> siguiente;
};

template <class T> class NodoDe : public NodoLista
{
public:
    std::shared_ptr<T> inicio = std::make_shared<T>();

    std::shared_ptr<DatoLista> Dato() const override { return inicio; }
    bool Poner(const std::shared_ptr<DatoLista>& dato) override
    {
        auto propio = std::dynamic_pointer_cast<T>(dato);
        if (!propio)
            return false;
        inicio = std::move(propio);
        return true;
    }
};

// The node class of each kind.
using ClsDatolistLoc = NodoDe<ClsInfoLoc>;        // 1
using CLsDatosListProv = NodoDe<ClsInfoprov>;     // 2
using ClsDatosListEspec = NodoDe<CLsInfoEspec>;   // 6
using CLSDatosListCom = NodoDe<CLSInfoCom>;       // 7
using CLSDatosListPais = NodoDe<CLSPais>;         // 10
using CLSDatosListReptec = NodoDe<CLSInfoReptec>; // 11

// The singly linked list of small records kept beside a combo box: it turns the name the user picked
// back into its code (EncontrarDato) and a stored code into the name to show (EncontrarDatoPorID).
// Also the technical representatives chosen for a tender (kind 11). Positions are 1-based. Records are
// shared: Item and the searches return the record itself (nullptr for "Null"). Use:
//
//     CLSList provincias;
//     provincias.EstablecerTipo(CLSList::Provincias);
//     auto p = std::make_shared<ClsInfoprov>(); p->id = 1; p->Descripcion = u"VALDORA"_s;
//     provincias.AgregarDato(p);
//     if (auto q = provincias.EncontrarDato<ClsInfoprov>(combo->currentText())) codigo = q->id;
class CLSList
{
public:
    enum Tipo : qint32
    {
        Localidades = 1,
        Provincias = 2,
        Especialidades = 6,
        Comitentes = 7,
        Paises = 10,
        RepresentantesTecnicos = 11
    };

    CLSList() = default;
    ~CLSList();
    CLSList(CLSList&& otra) noexcept;
    CLSList& operator=(CLSList&& otra) noexcept;
    CLSList(const CLSList&) = delete;
    CLSList& operator=(const CLSList&) = delete;

    // The first call: the kind decides the payload class; empties the list. A kind without a node class
    // is a programming error (std::invalid_argument).
    void EstablecerTipo(qint32 tipo);
    qint32 TipoLista() const { return tipo_; }

    // Appends at the tail. A record of another class than the kind's is a programming error
    // (std::invalid_argument), as is a list without a kind.
    void AgregarDato(const std::shared_ptr<DatoLista>& dato);

    int CantidadElementos() const { return cantidad_; }

    // The record at position pos (1 to the count); nullptr past the count.
    template <class T = DatoLista> std::shared_ptr<T> Item(int pos) const
    {
        return std::dynamic_pointer_cast<T>(item(pos));
    }

    // The first record whose Descripcion equals the text exactly (case and accents count).
    template <class T = DatoLista> std::shared_ptr<T> EncontrarDato(const QString& descripcion) const
    {
        return std::dynamic_pointer_cast<T>(encontrarDato(descripcion));
    }

    // The first record whose id equals the number, for the kinds 1, 2, 6, 7 and 10; nullptr otherwise.
    template <class T = DatoLista> std::shared_ptr<T> EncontrarDatoPorID(qint64 id) const
    {
        return std::dynamic_pointer_cast<T>(encontrarDatoPorID(id));
    }

    // Unlinks the record at position pos; a position past the count changes nothing.
    void Remove(int pos);
    void EliminarItem(int pos) { Remove(pos); }

private:
    std::shared_ptr<DatoLista> item(int pos) const;
    std::shared_ptr<DatoLista> encontrarDato(const QString& descripcion) const;
    std::shared_ptr<DatoLista> encontrarDatoPorID(qint64 id) const;
    std::unique_ptr<NodoLista> nuevoNodo() const;
    void vaciar();

    std::unique_ptr<NodoLista> cabeza_;
    NodoLista* cola_ = nullptr;
    int cantidad_ = 0;
    qint32 tipo_ = 0;
};
