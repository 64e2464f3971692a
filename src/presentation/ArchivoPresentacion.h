#pragma once

#include "presentation/ContenedorPresentacion.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <vector>

// The writer of one container file. It writes to a temporary file in the target folder, which
// Terminar() renames to the final name; a writing that is not finished (an error, an early return)
// leaves nothing under the final name. It starts from an empty file, so an older file of the same
// name is replaced whole. Records are written by number, in any order; records left unwritten read
// back empty. Throws ErrorContenedor, naming the record, on a text it cannot write or a failed disk.
class ArchivoPresentacion
{
public:
    explicit ArchivoPresentacion(const QString& ruta);
    // In memory: every record is built and checked as it would be written, and kept (Piezas).
    ArchivoPresentacion();
    ~ArchivoPresentacion(); // discards an unfinished writing
    ArchivoPresentacion(const ArchivoPresentacion&) = delete;
    ArchivoPresentacion& operator=(const ArchivoPresentacion&) = delete;

    // A header record, a block name: the text scrambled, whole. A text over 253 characters or with a
    // character that Windows-1252 cannot hold is refused before anything of it is written.
    void GrabarRegistro(quint32 registro, const QString& texto);

    // The plain markers "<START>" and "<FIN>".
    void GrabarInicio(quint32 registro);
    void GrabarFin(quint32 registro);

    // A row from the given record on, continued in pieces of 244 characters and "//SIGUE//" when it
    // passes 253 characters. Returns the record after its last piece.
    quint32 GrabarFila(quint32 registro, const QString& fila);

    // "<START>" at ultimo + 1 and the block name at ultimo + 2; returns ultimo + 3, the first row's.
    quint32 IniciarBloque(quint32 ultimo, const QString& nombre);

    // Records built before, whole (255 bytes each, as Piezas gives them), from the given record on.
    void GrabarRegistros(quint32 desde, QByteArrayView registros);

    // Writes what is pending and gives the file its final name.
    void Terminar();

    // Abandons the writing: the temporary file is removed; an older file of the final name stays as it
    // was, the one complete file there is. Also done by the destructor when not finished.
    void Descartar() noexcept;

    const QString& Ruta() const { return ruta_; }

    // In memory, once finished: the file's bytes in consecutive pieces of whole records, the unwritten
    // records zeros.
    const QList<QByteArray>& Piezas() const { return piezas_; }

private:
    void ponerRegistro(quint32 registro, const char* texto, qsizetype largo, bool conMarca = false);
    char* ranura(quint32 registro);
    char* enMemoria(quint32 registro);
    void volcar();
    void escribirEnDisco(quint32 registro, const char* datos, quint32 registros);
    void comprobarNumero(quint32 registro, quint32 cantidad = 1) const;
    void codificarRegistro(quint32 registro, const QString& texto);

    QString ruta_;
    QSaveFile archivo_;
    bool sinArchivo_ = false;
    enum class Estado
    {
        Abierto,
        Terminado,
        Descartado
    };
    Estado estado_ = Estado::Abierto;

    // Consecutive records not yet on disk, from bufInicio_ on; the file holds enArchivo_ records.
    std::vector<char> buffer_;
    quint32 bufInicio_ = 0;
    quint32 bufRegistros_ = 0;
    quint64 enArchivo_ = 0;

    QByteArray codificado_;    // reused for every text, to spare an allocation per row
    QList<QByteArray> piezas_; // the file, when in memory: its records are written there at once
};
