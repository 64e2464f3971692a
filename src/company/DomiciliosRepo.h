#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

class Conexion;

// The company's three addresses (legal 'L', real 'R', in the province 'N'), each with its phones:
// DOMICILIO rows linked to the company by DOMICILIOSEMP, phones in TELEFONODOMICILIO.

// A phone of an address's list; idtel is -1 while the phone is not stored.
struct TelefonoDomicilio
{
    QString telefono; // a null text only for a stored phone NULL, left as it was
    qint64 idtel = -1;
};

// One address tab: the stored row it holds, if any, and what the user typed and chose.
struct Domicilio
{
    QChar tipo;            // 'L', 'R' or 'N'
    bool guardado = false; // the company has a stored address of this kind and this is its row
    qint64 id = 0;         // the stored row's ID
    QString direccion;
    QString cp; // a null text only for a NULL stored and left as shown (cpComoGuardado)
    bool cpComoGuardado = false;
    // The place chosen on the legal and real tabs (the in-province address is always province 1,
    // locality 1). The codes keep their last value when a choice is emptied; lugarElegido says that
    // both choices show a value.
    bool lugarElegido = false;
    int provincia = 0;
    int localidad = 0;
    QList<TelefonoDomicilio> telefonos;

    // An address is written only when it has a street and, on the legal and real tabs, a place.
    bool completo() const { return !direccion.isEmpty() && (tipo == u'N' || lugarElegido); }
};

namespace DomiciliosRepo {

// The company's stored address of that kind (the first one when there are several), with its phones
// in their stored order; nothing when there is none.
std::optional<Domicilio> Cargar(Conexion& conexion, qint64 empresa, QChar tipo);

// Writes an address and its phones as one step: an incomplete address is skipped (false); a stored one
// is updated, with its new phones added and its other phones rewritten (a stored phone NULL left as it
// was stays NULL); a new one is inserted with its phones and linked to the company. The caller reloads the
// tab afterwards, so that each phone carries its key.
bool Guardar(Conexion& conexion, qint64 empresa, const Domicilio& domicilio);

// Removes a stored phone at once, inside the window's transaction.
void EliminarTelefono(Conexion& conexion, qint64 domicilio, qint64 idtel);

// Removes an address with its phones and its links to companies, so that nothing is left to attach to
// a later address that receives the same ID.
void EliminarDomicilio(Conexion& conexion, qint64 domicilio);

} // namespace DomiciliosRepo
