#include "balance/CajasCargadas.h"

#include "common/base/CifraGuardada.h"
#include "common/ventanas/CifraRechazada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void CajasCargadas::Agregar(const QString& columna, QLineEdit* caja)
{
    cajas_.append({columna, [caja] { return caja->text(); }, {}, false, caja});
}

void CajasCargadas::Agregar(const QString& columna, const QComboBox* caja)
{
    cajas_.append({columna, [caja] { return QString::number(caja->currentIndex()); }, {}});
}

void CajasCargadas::Agregar(const QString& columna, const QCheckBox* caja)
{
    cajas_.append({columna, [caja] { return caja->isChecked() ? u"S"_s : u"N"_s; }, {}});
}

void CajasCargadas::Tomar()
{
    for (Caja& c : cajas_) {
        c.cargado = c.estado();
        c.tomado = true;
    }
}

QStringList CajasCargadas::Cambiadas() const
{
    QStringList columnas;
    // A box of text counts as changed once the user edited it (QLineEdit::isModified), a list or a check
    // box when it shows another choice.
    for (const Caja& c : cajas_)
        if (!c.tomado || (c.texto ? c.texto->isModified() : c.estado() != c.cargado))
            columnas.append(c.columna);
    return columnas;
}

void CajasCargadas::Rechazar(const QMap<QString, QString>& rechazadas, const QVariantMap& guardados)
{
    for (Caja& c : cajas_) {
        if (!c.texto)
            continue;
        // A box of a value read is shown as loaded, and no longer refused if it was for an earlier record.
        const QString rechazo = rechazadas.value(c.columna);
        CifraRechazada::Mostrar(
            c.texto, rechazo.isEmpty() ? c.texto->text() : CifraGuardada::EnCaja(guardados.value(c.columna)),
            rechazo, CifraRechazada::Vacia::Rechazada);
        c.cargado = c.estado();
    }
}

bool CajasCargadas::ComprobarRechazadas() const
{
    for (const Caja& c : cajas_)
        if (c.texto && !CifraRechazada::Comprobar(c.texto))
            return false;
    return true;
}
