#pragma once

#include <QByteArray>
#include <QString>

// The company data file as the import reads it: records of 255 bytes numbered from 1, each a 16-bit
// little-endian length (at most 253) and that many Windows-1252 characters. The markers "<START>" and
// "<FIN>" are stored plain; every other record is scrambled by itself. Record numbers are 32-bit.
class ArchivoDatosEmpresa
{
public:
    static constexpr qint64 kLargoRegistro = 255;
    static constexpr int kLargoMaximo = 253;

    explicit ArchivoDatosEmpresa(QByteArray contenido);

    // How many records the file holds, a short last record included.
    qint32 Registros() const { return registros_; }

    // A record beyond the end of the file is empty. A record whose length does not fit throws
    // ErrorImportacion naming it.
    bool Vacio(qint32 n) const { return Largo(n) == 0; }
    bool EsInicio(qint32 n) const; // "<START>", blanks around it allowed
    bool EsFin(qint32 n) const;    // exactly "<FIN>"
    QString Plano(qint32 n) const; // the record unscrambled

    // Reads the row that starts at the first non-empty record from n on, joining the pieces that end
    // in "//SIGUE//". Returns false when that record is the block's "<FIN>" (n then stands on it);
    // otherwise fills texto and registro (where the row starts) and leaves n after its last piece.
    // A block that reaches the end of the file throws ErrorImportacion naming the table.
    bool SiguienteFila(qint32& n, const QString& tabla, QString& texto, qint32& registro) const;

private:
    int Largo(qint32 n) const;
    const char* Texto(qint32 n) const { return contenido_.constData() + (n - 1) * kLargoRegistro + 2; }
    bool Es(qint32 n, QLatin1StringView marcador) const;

    QByteArray contenido_;
    qint32 registros_ = 0;
};
