#include "balance/CajasCargadas.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Dialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void CajasCargadas::Agregar(const QString& columna, QLineEdit* caja)
{
    cajas_.append({columna, [caja] { return caja->text(); }, {}, false, caja, {}});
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
        c.rechazo = c.texto ? rechazadas.value(c.columna) : QString();
        if (c.rechazo.isEmpty())
            continue;
        c.texto->setText(CifraGuardada::EnCaja(guardados.value(c.columna)));
        c.cargado = c.estado();
    }
}

const CajasCargadas::Caja* CajasCargadas::rechazada(const Caja& c) const
{
    if (c.rechazo.isEmpty())
        return nullptr;
    const QString ahora = c.estado();
    return ahora.isEmpty() || ahora == c.cargado ? &c : nullptr;
}

QString CajasCargadas::Rechazo(const QLineEdit* caja) const
{
    for (const Caja& c : cajas_)
        if (c.texto == caja && rechazada(c))
            return c.rechazo;
    return {};
}

bool CajasCargadas::ComprobarRechazadas() const
{
    for (const Caja& c : cajas_) {
        if (rechazada(c)) {
            dialogos().Mostrar({c.rechazo, Dialogos::TituloAplicacion()});
            c.texto->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}
