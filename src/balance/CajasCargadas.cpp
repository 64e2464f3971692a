/*
 * Tells which boxes of a dialog differ from the record loaded, so that the others can keep their
 * stored values. Agregar sets exactly one of the three pointers of a Caja, and the other methods
 * choose their test by the pointer that is not null. Boxes must be registered before Tomar, which
 * visits only those already in the list.
 */
#include "balance/CajasCargadas.h"

#include "common/base/CifraGuardada.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ValorIntacto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void CajasCargadas::Agregar(const QString& columna, QLineEdit* caja)
{
    cajas_.append({.columna = columna, .texto = caja});
}

void CajasCargadas::Agregar(const QString& columna, const QComboBox* caja)
{
    cajas_.append({.columna = columna, .lista = caja});
}

void CajasCargadas::Agregar(const QString& columna, const QCheckBox* caja)
{
    cajas_.append({.columna = columna, .marca = caja});
}

void CajasCargadas::Tomar(const QVariantMap& guardados, const QMap<QString, QString>& rechazadas)
{
    guardados_ = guardados;
    for (Caja& c : cajas_) {
        // Only the position is noted: a user who picks another entry and then returns to this one
        // leaves the column unchanged.
        if (c.lista)
            c.entrada = c.lista->currentIndex();
        if (!c.texto)
            continue;
        // A box of a value read is shown as loaded, and no longer refused if it was for an earlier record.
        const QString rechazo = rechazadas.value(c.columna);
        CifraRechazada::Mostrar(
            c.texto, rechazo.isEmpty() ? c.texto->text() : CifraGuardada::EnCaja(guardados.value(c.columna)),
            rechazo, CifraRechazada::Vacia::Rechazada);
    }
}

QStringList CajasCargadas::Cambiadas() const
{
    QStringList columnas;
    for (const Caja& c : cajas_) {
        // Without a starting point, as for a new record, each column counts as changed. An empty
        // map given to Tomar is still a starting point.
        bool cambiada = !guardados_;
        if (guardados_ && c.texto)
            cambiada = ValorIntacto::Editado(c.texto);
        else if (guardados_ && c.marca) {
            const QString guardada = guardados_->value(c.columna).toString();
            cambiada = ValorIntacto::Marca(c.marca, guardada) != guardada;
        } else if (guardados_)
            cambiada = c.lista->currentIndex() != c.entrada;
        if (cambiada)
            columnas.append(c.columna);
    }
    return columnas;
}

bool CajasCargadas::ComprobarRechazadas() const
{
    for (const Caja& c : cajas_)
        if (c.texto && !CifraRechazada::Comprobar(c.texto))
            return false;
    return true;
}
