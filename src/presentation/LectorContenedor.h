#pragma once

#include "presentation/ContenedorPresentacion.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// Record access to a container held in memory. A record beyond the end reads as empty; a record
// whose length passes 253, or whose text the end of the data cuts, throws ErrorContenedor naming it.
class LectorRegistros
{
public:
    explicit LectorRegistros(QByteArrayView datos);

    quint32 Cantidad() const { return cantidad_; } // records, the last one possibly cut short

    // The bytes of the record's text as stored.
    QByteArrayView Bytes(quint32 registro) const;
    bool Vacio(quint32 registro) const { return Bytes(registro).isEmpty(); }

    // The stored text is a marker: "<START>" (blanks around it allowed) or exactly "<FIN>".
    bool EsInicio(quint32 registro) const;
    bool EsFin(quint32 registro) const;

    // The plain text: a marker as it stands, any other record unscrambled.
    QString Texto(quint32 registro) const;

private:
    QByteArrayView datos_;
    quint32 cantidad_ = 0;
};

struct FilaLeida
{
    quint32 Registro = 0; // the record of the row, or of its first piece
    QStringList Campos;
};

struct BloqueLeido
{
    quint32 Registro = 0; // the record of "<START>"
    QString Nombre;
    QList<FilaLeida> Filas;
    quint32 RegistroFin = 0; // the record of "<FIN>"
};

struct ContenidoContenedor
{
    QStringList Encabezados; // records 1 to n, plain; an empty record gives an empty text
    QList<BloqueLeido> Bloques;

    // The first block of that name, or null.
    const BloqueLeido* Bloque(const QString& nombre) const;
};

// Reads a container: `encabezados` header records by number, then, from the record after them to the
// end, the blocks found by their markers, skipping empty records anywhere and records between blocks;
// continued pieces are joined and rows split into fields. A malformed container (a block that does
// not end with "<FIN>", a block without a name, a row that continues into nothing, a damaged record)
// throws ErrorContenedor naming the record.
ContenidoContenedor LeerContenedor(QByteArrayView datos, quint32 encabezados = 0);

// The same from a file; a file that cannot be read throws ErrorContenedor.
ContenidoContenedor LeerArchivoContenedor(const QString& ruta, quint32 encabezados = 0);
