#pragma once

#include "presentation/ContenedorPresentacion.h"

#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

class QIODevice;

// A file that could not be read to its end: a read that failed (a medium taken out half-way), or a
// file whose length changed while it was read.
class ArchivoIlegible : public std::runtime_error
{
public:
    ArchivoIlegible() : std::runtime_error("archivo ilegible") {}
};

// Record access to a container held in memory, or read from a file as its records are reached. A
// record beyond the end reads as empty; a record whose length passes 253, or whose text the end of the
// data cuts, throws ErrorContenedor naming it.
class LectorRegistros
{
public:
    explicit LectorRegistros(QByteArrayView datos);
    // Over an open file of that size, read forward into a buffer of its own, piece by piece (never
    // mapped: a medium taken out half-way is then an unreadable file, not a fault). Its records are
    // asked for in order: one before the piece in the buffer is no longer there. The first piece is
    // read at once. Throws ArchivoIlegible when a read fails or the file does not end at that size.
    LectorRegistros(QIODevice& archivo, qint64 tamano);

    quint32 Cantidad() const { return cantidad_; } // records, the last one possibly cut short

    // The bytes of the record's text as stored; read from a file, good until a later record is asked
    // for.
    QByteArrayView Bytes(quint32 registro) const;
    // The last record that is not empty, 0 when there is none; a damaged one throws as Bytes, and so does
    // a file that ends inside a record (cut short). Read from a file, the rest of the file is read first,
    // after which no record can be asked for.
    quint32 UltimoNoVacio() const;
    bool Vacio(quint32 registro) const { return Bytes(registro).isEmpty(); }

    // The stored text is a marker: "<START>" (blanks around it allowed) or exactly "<FIN>".
    bool EsInicio(quint32 registro) const;
    bool EsFin(quint32 registro) const;

    // The plain text: a marker as it stands, any other record unscrambled.
    QString Texto(quint32 registro) const;

private:
    struct Flujo;

    QByteArrayView datos_;
    quint32 cantidad_ = 0;
    std::shared_ptr<Flujo> flujo_; // reading from a file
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

// Reads a container block by block and row by row, holding one row at a time: the header records by
// number, then, from the record after them to the end, the blocks found by their markers, skipping
// empty records anywhere and records between blocks; continued pieces are joined into one row. A
// malformed container (a block that does not end with "<FIN>", a block without a name, a row that
// continues into nothing, a damaged record) throws ErrorContenedor naming the record.
//
//     LectorContenedor lector(ruta, 5);
//     while (lector.SiguienteBloque())
//         while (lector.SiguienteFila())
//             usar(lector.NombreBloque(), lector.Campos());
class LectorContenedor
{
public:
    // Over data that outlive the reader.
    explicit LectorContenedor(QByteArrayView datos, quint32 encabezados = 0);
    explicit LectorContenedor(const QByteArray& datos, quint32 encabezados = 0)
        : LectorContenedor(QByteArrayView(datos), encabezados)
    {
    }
    LectorContenedor(QByteArray&&, quint32 = 0) = delete; // the data would not outlive the reader
    // Over a file, read whole or mapped; a file that cannot be read (a pipe, a device or a folder among
    // them) throws ErrorContenedor.
    explicit LectorContenedor(const QString& ruta, quint32 encabezados = 0);
    // Over an open file of that size, read forward piece by piece as LectorRegistros reads one; a read
    // that fails throws ArchivoIlegible (UltimoRegistro() reads the rest of the file).
    LectorContenedor(QIODevice& archivo, qint64 tamano, quint32 encabezados = 0);
    ~LectorContenedor();
    LectorContenedor(const LectorContenedor&) = delete;
    LectorContenedor& operator=(const LectorContenedor&) = delete;

    const QStringList& Encabezados() const { return encabezados_; } // plain; an empty record gives ""

    // Goes to the next block, passing over what is left of the current one; false at the end.
    bool SiguienteBloque();
    const QString& NombreBloque() const { return nombre_; } // trimmed
    quint32 RegistroBloque() const { return inicio_; }      // the record of "<START>"

    // Goes to the next row of the current block; false at its "<FIN>".
    bool SiguienteFila();
    const QString& Fila() const { return fila_; }          // the row's plain text, pieces joined
    quint32 RegistroFila() const { return registroFila_; } // its record, or its first piece's
    QStringList Campos() const;                            // the row split at each "/*/"
    quint32 RegistroFin() const { return fin_; }           // the block's "<FIN>", once its rows are read
    // The last record that is not empty, 0 when there is none: a whole file ends with a block's "<FIN>".
    // A file that ends inside a record, or is damaged after the records read, throws ErrorContenedor.
    quint32 UltimoRegistro() const;

private:
    void iniciar(LectorRegistros registros, quint32 encabezados);
    quint32 siguiente(quint32 registro) const; // the next non-empty record, 0 at the end

    std::unique_ptr<QFile> archivo_;
    QByteArray copia_;
    LectorRegistros lector_{QByteArrayView()};
    QStringList encabezados_;
    quint32 posicion_ = 0; // the last record consumed
    bool enBloque_ = false;
    quint32 inicio_ = 0;
    quint32 fin_ = 0;
    quint32 registroFila_ = 0;
    QString nombre_;
    QString fila_;
};

// A whole container at once (for files of a known, modest size, and for tests).
ContenidoContenedor LeerContenedor(QByteArrayView datos, quint32 encabezados = 0);
ContenidoContenedor LeerArchivoContenedor(const QString& ruta, quint32 encabezados = 0);
