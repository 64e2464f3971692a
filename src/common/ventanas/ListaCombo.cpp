/*
 * Loads a query's rows into a CLSList and mirrors the list in a combo box whose items carry the
 * row's id as data. Each row becomes the entry type of the list's kind, in the query's order. The
 * combo then works by id both ways, so it must be filled before a stored code can be selected in
 * it.
 */
#include "common/ventanas/ListaCombo.h"

#include "common/base/Conexion.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <stdexcept>

namespace {

std::shared_ptr<DatoLista> dato(qint32 tipo, qint64 id, const QString& nombre, const QVariant& tercera)
{
    switch (tipo) {
    case CLSList::Localidades: {
        auto d = std::make_shared<ClsInfoLoc>();
        d->id = id;
        d->Descripcion = nombre;
        // toLongLong would turn a Null province into 0; the field keeps its initial value instead.
        if (tercera.isValid() && !tercera.isNull())
            d->Provincia = tercera.toLongLong();
        return d;
    }
    case CLSList::Provincias: {
        auto d = std::make_shared<ClsInfoprov>();
        d->id = id;
        d->Descripcion = nombre;
        return d;
    }
    case CLSList::Especialidades: {
        auto d = std::make_shared<CLsInfoEspec>();
        d->id = id;
        d->Descripcion = nombre;
        return d;
    }
    case CLSList::Comitentes: {
        auto d = std::make_shared<CLSInfoCom>();
        d->id = id;
        d->Descripcion = nombre;
        return d;
    }
    case CLSList::Paises: {
        auto d = std::make_shared<CLSPais>();
        d->id = id;
        d->Descripcion = nombre;
        return d;
    }
    // Reached only when a row is built: a query without rows gives an empty list even for a kind
    // not handled above.
    default:
        throw std::invalid_argument("ListaDesdeConsulta: tipo de lista sin código");
    }
}

} // namespace

CLSList ListaDesdeConsulta(Conexion& conexion, qint32 tipo, const QString& sql, const QVariantList& valores)
{
    CLSList lista;
    lista.EstablecerTipo(tipo);
    QSqlQuery q = conexion.Consulta(sql, valores);
    const bool hayTercera = q.record().count() > 2;
    while (q.next())
        lista.AgregarDato(
            dato(tipo, q.value(0).toLongLong(), q.value(1).toString(), hayTercera ? q.value(2) : QVariant()));
    // next() returns false after the last row and on a read error alike, so the two are told apart
    // here.
    Conexion::ComprobarLectura(q);
    return lista;
}

void LlenarCombo(QComboBox* combo, const CLSList& lista)
{
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    for (int i = 1; i <= lista.CantidadElementos(); ++i) {
        const auto d = lista.Item(i);
        const auto id = d->IdDato();
        combo->addItem(d->DescripcionDato(), id ? QVariant(*id) : QVariant());
    }
    // Qt makes the first item added to an empty combo current, so the selection is cleared last.
    combo->setCurrentIndex(-1);
}

bool SeleccionarPorId(QComboBox* combo, qint64 id)
{
    const int i = combo->findData(QVariant(id));
    combo->setCurrentIndex(i);
    return i >= 0;
}

std::optional<qint64> IdSeleccionado(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return std::nullopt;
    // An item added without an id reads as no choice, not as id 0.
    const QVariant d = combo->currentData();
    if (!d.isValid() || d.isNull())
        return std::nullopt;
    return d.toLongLong();
}
