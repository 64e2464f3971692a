#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

// What each box of a record dialog showed when the record was loaded, by the column it writes. A record
// accepted with a box as it was loaded keeps that column as stored: a Null stays Null, '' stays '', a
// year 0 stays 0 and a quantity keeps every digit it was stored with. Use:
//
//     cargadas_.Agregar(u"MARCA"_s, TXTMarca);   // once, in the constructor
//     cargadas_.Tomar();                        // after the record's values were shown
//     for (const QString& columna : cargadas_.Cambiadas()) registro.Guardados.remove(columna);
class CajasCargadas
{
public:
    void Agregar(const QString& columna, const QLineEdit* caja);
    void Agregar(const QString& columna, const QComboBox* caja);
    void Agregar(const QString& columna, const QCheckBox* caja);

    // Notes what every box shows now.
    void Tomar();
    // The columns whose box shows something else than when noted (all of them before Tomar).
    QStringList Cambiadas() const;

private:
    struct Caja
    {
        QString columna;
        std::function<QString()> estado;
        QString cargado;
        bool tomado = false;
    };
    QList<Caja> cajas_;
};
