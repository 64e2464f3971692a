#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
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
//     cargadas_.Rechazar(registro.Rechazadas, registro.Guardados);
//     if (!cargadas_.ComprobarRechazadas()) return false;   // in Validar
//     for (const QString& columna : cargadas_.Cambiadas()) registro.Guardados.remove(columna);
class CajasCargadas
{
public:
    void Agregar(const QString& columna, QLineEdit* caja);
    void Agregar(const QString& columna, const QComboBox* caja);
    void Agregar(const QString& columna, const QCheckBox* caja);

    // Notes what every box shows now.
    void Tomar();
    // The columns whose box the user edited, or whose list or check box shows another choice than when
    // noted (all of them before Tomar).
    QStringList Cambiadas() const;

    // After Tomar: the columns whose stored value is no figure, with its message. Their boxes show the
    // value as stored and are refused while they show it untyped or nothing (CifraRechazada, an emptied
    // box refused too): a number must be typed in them.
    void Rechazar(const QMap<QString, QString>& rechazadas, const QVariantMap& guardados);
    // Shows the first pending refusal (CifraRechazada::Comprobar): false when there is one.
    bool ComprobarRechazadas() const;

private:
    struct Caja
    {
        QString columna;
        std::function<QString()> estado;
        QString cargado;
        bool tomado = false;
        QLineEdit* texto = nullptr; // a box of text, which a refusal applies to
    };
    QList<Caja> cajas_;
};
