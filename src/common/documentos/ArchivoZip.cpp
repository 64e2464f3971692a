/*
 * Reads a ZIP archive held in memory into a list of entries and builds one from such a list,
 * calling libzip through pointers resolved at run time. Leer and Escribir both begin with
 * libzip(), which tries the library once for the whole process and gives null if it cannot be
 * used; Falta then supplies the message. Both are all or nothing: one entry that fails discards
 * the whole result. Most of the care goes into who owns each libzip source when a step fails.
 */
#include "common/documentos/ArchivoZip.h"

#include "common/base/BibliotecaOpcional.h"

#include <optional>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace ArchivoZip {
namespace {

// A part larger than this is not a template of ours: refused instead of filling the memory.
constexpr zip_uint64_t kMaximoParte = 64u * 1024u * 1024u;

// libzip is opened when a document is first read or written, not linked: it brings in libcrypto and
// libbz2, whose loading and relocation every start-up of the program would otherwise pay for.
#define VORANE_FUNCIONES_ZIP(X)                                                                              \
    X(zip_error_init)                                                                                        \
    X(zip_error_fini)                                                                                        \
    X(zip_source_buffer_create)                                                                              \
    X(zip_source_buffer)                                                                                     \
    X(zip_source_free)                                                                                       \
    X(zip_source_keep)                                                                                       \
    X(zip_source_open)                                                                                       \
    X(zip_source_stat)                                                                                       \
    X(zip_source_read)                                                                                       \
    X(zip_source_close)                                                                                      \
    X(zip_open_from_source)                                                                                  \
    X(zip_get_num_entries)                                                                                   \
    X(zip_stat_index)                                                                                        \
    X(zip_fopen_index)                                                                                       \
    X(zip_fread)                                                                                             \
    X(zip_fclose)                                                                                            \
    X(zip_dir_add)                                                                                           \
    X(zip_file_add)                                                                                          \
    X(zip_set_file_compression)                                                                              \
    X(zip_close)                                                                                             \
    X(zip_discard)

struct Libzip
{
// Each member takes its type from the declaration in zip.h and has the function's own name, so
// calls read z->zip_close(...). A function used below has to be in the list above first, or it has
// no member here.
#define VORANE_DECLARAR(nombre) decltype(&::nombre) nombre = nullptr;
    VORANE_FUNCIONES_ZIP(VORANE_DECLARAR)
#undef VORANE_DECLARAR
};

BibliotecaOpcional& biblioteca()
{
    // One shared object, so that the message Falta asks for comes from the same object that
    // libzip() tried to resolve with.
    static BibliotecaOpcional libzip(u"VORANE_BIBLIOTECA_ZIP"_s, QStringLiteral(VORANE_LIBZIP),
                                     u"lee y escribe los documentos"_s);
    return libzip;
}

// Every function resolved, or nothing when the library or one of them is missing.
const Libzip* libzip()
{
    // The lambda runs on the first call only, and its outcome is kept either way: a library that
    // failed to load is not tried again until the program restarts.
    static const std::optional<Libzip> cargada = []() -> std::optional<Libzip> {
        Libzip l;
// The first function that cannot be resolved ends the lambda with nothing, so no caller sees a
// half-filled table.
#define VORANE_RESOLVER(nombre)                                                                              \
    if (!biblioteca().Resolver(l.nombre, #nombre))                                                           \
        return std::nullopt;
        VORANE_FUNCIONES_ZIP(VORANE_RESOLVER)
#undef VORANE_RESOLVER
        return l;
    }();
    return cargada ? &*cargada : nullptr;
}

#undef VORANE_FUNCIONES_ZIP

} // namespace

QString Falta()
{
    // libzip() goes first because it makes the attempt to load; only after it has failed does the
    // library object have a failure to describe.
    return libzip() ? QString() : biblioteca().Falta();
}

std::optional<QList<Entrada>> Leer(const QByteArray& archivo)
{
    const Libzip* z = libzip();
    if (!z)
        return std::nullopt;
    zip_error_t error;
    z->zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. The source points into archivo, which therefore
    // has to stay alive until zip_discard below.
    zip_source_t* fuente =
        z->zip_source_buffer_create(archivo.constData(), zip_uint64_t(archivo.size()), 0, &error);
    if (!fuente) {
        z->zip_error_fini(&error);
        return std::nullopt;
    }
    // ZIP_CHECKCONS adds consistency checks between the archive's headers, so a damaged file is
    // refused here and not read in part.
    zip_t* zip = z->zip_open_from_source(fuente, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    z->zip_error_fini(&error);
    if (!zip) {
        // The archive takes over the source only when opening succeeds; after a failure it is
        // still ours to free.
        z->zip_source_free(fuente);
        return std::nullopt;
    }
    QList<Entrada> entradas;
    bool bien = true;
    const zip_int64_t total = z->zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; bien && i < total; ++i) {
        // The size is needed before reading, to reserve the buffer and apply the limit. An entry
        // whose size is unknown or above kMaximoParte makes the whole archive fail, as a document
        // without one of its parts would be of no use.
        zip_stat_t estado;
        if (z->zip_stat_index(zip, zip_uint64_t(i), 0, &estado) != 0 || !(estado.valid & ZIP_STAT_SIZE) ||
            estado.size > kMaximoParte) {
            bien = false;
            break;
        }
        Entrada entrada{QString::fromUtf8(estado.name),
                        QByteArray(qsizetype(estado.size), Qt::Uninitialized)};
        // Folders and empty files have nothing to read and are added with empty data. For the rest
        // the read must give exactly the declared size: the buffer starts uninitialized, and a
        // short read would leave garbage at its end.
        if (estado.size > 0) {
            zip_file_t* parte = z->zip_fopen_index(zip, zip_uint64_t(i), 0);
            bien =
                parte && z->zip_fread(parte, entrada.datos.data(), estado.size) == zip_int64_t(estado.size);
            if (parte)
                z->zip_fclose(parte);
        }
        entradas.append(std::move(entrada));
    }
    // Discard closes without writing and also releases the source the archive took over.
    z->zip_discard(zip);
    if (!bien)
        return std::nullopt;
    return entradas;
}

QByteArray Escribir(const QList<Entrada>& entradas)
{
    const Libzip* z = libzip();
    if (!z)
        return {};
    zip_error_t error;
    z->zip_error_init(&error);
    zip_source_t* destino = z->zip_source_buffer_create(nullptr, 0, 0, &error);
    // ZIP_TRUNCATE starts an empty archive whatever the source holds; without it libzip would look
    // for an existing archive in the empty buffer.
    zip_t* zip = destino ? z->zip_open_from_source(destino, ZIP_TRUNCATE, &error) : nullptr;
    z->zip_error_fini(&error);
    if (!zip) {
        if (destino)
            z->zip_source_free(destino);
        return {};
    }
    z->zip_source_keep(destino); // the written archive is read from it after zip_close

    bool bien = true;
    for (const Entrada& entrada : entradas) {
        const QByteArray nombre = entrada.nombre.toUtf8();
        if (entrada.nombre.endsWith(u'/')) {
            bien = z->zip_dir_add(zip, nombre.constData(), ZIP_FL_ENC_UTF_8) >= 0;
        } else {
            // libzip keeps a pointer to the data, not a copy, and reads it in zip_close, so the
            // entries must not change or go away before that call.
            zip_source_t* datos =
                z->zip_source_buffer(zip, entrada.datos.constData(), zip_uint64_t(entrada.datos.size()), 0);
            const zip_int64_t indice =
                datos ? z->zip_file_add(zip, nombre.constData(), datos, ZIP_FL_ENC_UTF_8) : -1;
            // A successful zip_file_add hands the source to the archive; only after a failure is
            // it freed here, since freeing it in both cases would release it twice.
            if (indice < 0) {
                if (datos)
                    z->zip_source_free(datos);
                bien = false;
            } else {
                // The final 0 chooses the default deflate level, not an absence of compression.
                z->zip_set_file_compression(zip, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0);
            }
        }
        if (!bien)
            break;
    }
    // A failed zip_close leaves the archive open, so it needs zip_discard just as an entry that
    // failed does. The reference taken with zip_source_keep is separate and is released after it.
    if (!bien || z->zip_close(zip) != 0) {
        z->zip_discard(zip);
        z->zip_source_free(destino);
        return {};
    }

    QByteArray resultado;
    zip_stat_t estado;
    // After zip_close the source holds the finished archive. Its size comes from stat, and a read
    // that falls short clears the result, so the caller gets either the complete package or empty
    // bytes.
    if (z->zip_source_open(destino) == 0) {
        if (z->zip_source_stat(destino, &estado) == 0 && (estado.valid & ZIP_STAT_SIZE)) {
            resultado.resize(qsizetype(estado.size));
            if (z->zip_source_read(destino, resultado.data(), estado.size) != zip_int64_t(estado.size))
                resultado.clear();
        }
        z->zip_source_close(destino);
    }
    z->zip_source_free(destino);
    return resultado;
}

} // namespace ArchivoZip
