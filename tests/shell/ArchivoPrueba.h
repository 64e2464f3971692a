#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Builds a company data file record by record, as the registry's program would, including the
// malformed shapes the import must refuse (a block without its end, a damaged record).
class ArchivoPrueba
{
public:
    void Plano(const QString& texto);      // a record stored as it is (the markers)
    void Codificado(const QString& texto); // a scrambled record
    void Vacio() { Plano(QString()); }
    void Fila(const QString& fila); // a row, in pieces of 244 + "//SIGUE//" when long
    void Bloque(const QString& tabla, const QList<QStringList>& filas, bool conFin = true);
    void Bytes(const QByteArray& crudos) { contenido_ += crudos; } // raw bytes at the end

    const QByteArray& Contenido() const { return contenido_; }
    int Registros() const { return int(contenido_.size() / 255); }
    bool Guardar(const QString& ruta) const;

private:
    QByteArray contenido_;
};

// A row's fields joined as the file joins them.
QString Unir(const QStringList& campos);
