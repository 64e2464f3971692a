#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The boxes of a record dialog, by the column each writes, and which of them the user changed since the
// record was loaded. A record accepted with a box as it was loaded keeps that column as stored: a Null
// stays Null, '' stays '', a year 0 stays 0 and a quantity keeps every digit it was stored with. Use:
//
//     cargadas_.Agregar(u"MARCA"_s, TXTMarca);   // once, in the constructor
//     cargadas_.Tomar(registro.Guardados, registro.Rechazadas);   // after the record's values were shown
//     if (!cargadas_.ComprobarRechazadas()) return false;          // in Validar
//     for (const QString& columna : cargadas_.Cambiadas()) registro.Guardados.remove(columna);
class CajasCargadas
{
public:
    void Agregar(const QString& columna, QLineEdit* caja);
    void Agregar(const QString& columna, const QComboBox* caja);
    void Agregar(const QString& columna, const QCheckBox* caja);

    // Notes the values stored, by column, and the choice every list shows now. The columns of
    // `rechazadas`, whose stored value is no figure, with its message: their boxes show the value as
    // stored and are refused while they show it untyped or nothing (CifraRechazada, an emptied box refused
    // too): a number must be typed in them.
    void Tomar(const QVariantMap& guardados, const QMap<QString, QString>& rechazadas = {});
    // The columns changed (all of them before Tomar), as ValorIntacto tells them: a box of text the user
    // edited (QLineEdit::isModified), a check box that shows another choice than the value stored, a list
    // that shows another entry than when noted.
    QStringList Cambiadas() const;

    // Shows the first pending refusal (CifraRechazada::Comprobar): false when there is one.
    bool ComprobarRechazadas() const;

private:
    struct Caja
    {
        QString columna;
        QLineEdit* texto = nullptr;
        const QComboBox* lista = nullptr;
        const QCheckBox* marca = nullptr;
        int entrada = -1; // the list's entry when noted
    };
    QList<Caja> cajas_;
    std::optional<QVariantMap> guardados_;
};
