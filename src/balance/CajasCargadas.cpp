#include "balance/CajasCargadas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void CajasCargadas::Agregar(const QString& columna, const QLineEdit* caja)
{
    cajas_.append({columna, [caja] { return caja->text(); }, {}});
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
    for (const Caja& c : cajas_)
        if (!c.tomado || c.estado() != c.cargado)
            columnas.append(c.columna);
    return columnas;
}
