#include "common/documentos/ArchivoZip.h"

#include <zip.h>

namespace ArchivoZip {
namespace {

// A part larger than this is not a template of ours: refused instead of filling the memory.
constexpr zip_uint64_t kMaximoParte = 64u * 1024u * 1024u;

} // namespace

std::optional<QList<Entrada>> Leer(const QByteArray& archivo)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* fuente =
        zip_source_buffer_create(archivo.constData(), zip_uint64_t(archivo.size()), 0, &error);
    if (!fuente) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_t* zip = zip_open_from_source(fuente, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(fuente);
        return std::nullopt;
    }
    QList<Entrada> entradas;
    bool bien = true;
    const zip_int64_t total = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; bien && i < total; ++i) {
        zip_stat_t estado;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &estado) != 0 || !(estado.valid & ZIP_STAT_SIZE) ||
            estado.size > kMaximoParte) {
            bien = false;
            break;
        }
        Entrada entrada{QString::fromUtf8(estado.name),
                        QByteArray(qsizetype(estado.size), Qt::Uninitialized)};
        if (estado.size > 0) {
            zip_file_t* parte = zip_fopen_index(zip, zip_uint64_t(i), 0);
            bien = parte && zip_fread(parte, entrada.datos.data(), estado.size) == zip_int64_t(estado.size);
            if (parte)
                zip_fclose(parte);
        }
        entradas.append(std::move(entrada));
    }
    zip_discard(zip);
    if (!bien)
        return std::nullopt;
    return entradas;
}

QByteArray Escribir(const QList<Entrada>& entradas)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* destino = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = destino ? zip_open_from_source(destino, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        if (destino)
            zip_source_free(destino);
        return {};
    }
    zip_source_keep(destino); // the written archive is read from it after zip_close

    bool bien = true;
    for (const Entrada& entrada : entradas) {
        const QByteArray nombre = entrada.nombre.toUtf8();
        if (entrada.nombre.endsWith(u'/')) {
            bien = zip_dir_add(zip, nombre.constData(), ZIP_FL_ENC_UTF_8) >= 0;
        } else {
            zip_source_t* datos =
                zip_source_buffer(zip, entrada.datos.constData(), zip_uint64_t(entrada.datos.size()), 0);
            const zip_int64_t indice =
                datos ? zip_file_add(zip, nombre.constData(), datos, ZIP_FL_ENC_UTF_8) : -1;
            if (indice < 0) {
                if (datos)
                    zip_source_free(datos);
                bien = false;
            } else {
                zip_set_file_compression(zip, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0);
            }
        }
        if (!bien)
            break;
    }
    if (!bien || zip_close(zip) != 0) {
        zip_discard(zip);
        zip_source_free(destino);
        return {};
    }

    QByteArray resultado;
    zip_stat_t estado;
    if (zip_source_open(destino) == 0) {
        if (zip_source_stat(destino, &estado) == 0 && (estado.valid & ZIP_STAT_SIZE)) {
            resultado.resize(qsizetype(estado.size));
            if (zip_source_read(destino, resultado.data(), estado.size) != zip_int64_t(estado.size))
                resultado.clear();
        }
        zip_source_close(destino);
    }
    zip_source_free(destino);
    return resultado;
}

} // namespace ArchivoZip
