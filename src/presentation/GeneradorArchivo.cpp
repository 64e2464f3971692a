/*
 * Runs a presentation file described as data: a header and an ordered list of blocks, each with
 * its query, rule, check and row writer. Comprobar goes through the rules and checks without
 * writing and learns the kind of company; Construir then runs the queries again and builds the
 * records in memory through escribir; Generar writes those records to disk under a fresh header.
 * The order matters, because blocks that depend on the kind of company cannot be judged before the
 * company's check has set it. Generacion carries that answer and the parameters through one run,
 * and Comprobado hands the answer to the next.
 */
#include "presentation/GeneradorArchivo.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "presentation/ArchivoPresentacion.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/MDLGenArchivoPres.h"

#include <QSqlError>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace GeneradorArchivo {
namespace {

// Each step of the progress bar.
constexpr int kPaso = 10;

// Whether the SQL holds the placeholder as a whole name (":empresa" is not in ":empresas").
bool tieneParametro(const QString& sql, const QString& nombre)
{
    // A hit inside a longer name does not end the search: with ":empresas" first and ":empresa"
    // later, the first is rejected for the "s" after it and the second is found.
    for (qsizetype i = sql.indexOf(nombre); i >= 0; i = sql.indexOf(nombre, i + 1)) {
        const qsizetype despues = i + nombre.size();
        if (despues == sql.size() || !(sql.at(despues).isLetterOrNumber() || sql.at(despues) == u'_'))
            return true;
    }
    return false;
}

void ejecutar(QSqlQuery& consulta)
{
    if (!consulta.exec())
        throw Conexion::Traducir(consulta.lastError(), consulta.lastQuery());
}

bool corre(const Bloque& bloque, const Generacion& generacion)
{
    if (bloque.cuando == Cuando::Siempre)
        return true;
    // The kind is set by an earlier block's check, so a block that depends on it must stand after
    // that one in the list. A wrong order is a programming error, hence the logic_error.
    const std::optional<bool> sociedad = generacion.Sociedad();
    if (!sociedad)
        throw std::logic_error("presentation file: a block by the kind of company comes before the company's "
                               "record was checked");
    // With sociedad false, a Unipersonal block compares false with false and runs, while a
    // Sociedad block does not.
    return *sociedad == (bloque.cuando == Cuando::Sociedad);
}

// Stands the query on its first row; false when it has none. A read that failed is thrown.
bool primera(QSqlQuery& consulta)
{
    // next() returns false both at the end of the rows and on a failed read; only lastError tells
    // them apart. Without this test a broken read would pass for an empty block.
    const bool hayFilas = consulta.next();
    if (!hayFilas && consulta.lastError().isValid())
        throw Conexion::Traducir(consulta.lastError(), consulta.lastQuery());
    return hayFilas;
}

// The header's records, from record 1 on.
quint32 registrosEncabezado(const Archivo& archivo)
{
    // Must match what escribirEncabezado writes: five texts take 5 records, or 7 with the marks
    // around them.
    return quint32(archivo.encabezados.size()) + (archivo.encabezadoEnBloque ? 2 : 0);
}

quint32 escribirEncabezado(ArchivoPresentacion& salida, const Archivo& archivo)
{
    quint32 registro = 1;
    if (archivo.encabezadoEnBloque)
        salida.GrabarInicio(registro++);
    for (const QString& texto : archivo.encabezados)
        salida.GrabarRegistro(registro++, texto);
    if (archivo.encabezadoEnBloque)
        salida.GrabarFin(registro++);
    // registro is already one past the last record written; the caller needs the last one as its
    // counter.
    return registro - 1;
}

// The file's records and rows written to salida after the checks, and salida finished; false when a
// required block has no rows (its message shown). `avanzar` gets each block's steps as reached.
bool escribir(Conexion& conexion, const Archivo& archivo, const Comprobado& comprobado,
              ArchivoPresentacion& salida, const std::function<void(int)>& avanzar)
{
    const auto avance = [&](int pasos) {
        if (avanzar && pasos > 0)
            avanzar(pasos * kPaso);
    };

    Generacion generacion(conexion, archivo);
    // The checks are not run again here, so the kind of company has to be handed over; otherwise
    // corre would throw at the first block that depends on it.
    if (comprobado.sociedad)
        generacion.EstablecerSociedad(*comprobado.sociedad);
    quint32 contador = escribirEncabezado(salida, archivo);

    for (const Bloque& bloque : archivo.bloques) {
        if (!corre(bloque, generacion)) {
            if (bloque.avanzaSiNoCorre)
                avance(bloque.avances);
            continue;
        }
        QSqlQuery consulta = generacion.Consultar(bloque.consulta);
        const bool hayFilas = primera(consulta);
        // The query runs anew after Comprobar and the data may have changed since, so the required
        // rule is tested a second time.
        if (!hayFilas && bloque.regla == Regla::Requerida) {
            Detener(bloque.falta);
            return false;
        }
        if (hayFilas || bloque.regla == Regla::Siempre) {
            // After a header of 5 records and with inicio 1, IniciarBloque is given 5 and the
            // start mark goes in record 6.
            quint32 registro =
                salida.IniciarBloque(contador + quint32(bloque.ubicacion.inicio) - 1, bloque.nombre);
            // The query already stands on its first row, so a writer must use that row before it
            // calls next().
            if (hayFilas)
                bloque.escritor(consulta, conexion, salida, registro);
            const quint32 fin = registro + quint32(bloque.ubicacion.fin);
            salida.GrabarFin(fin);
            // With rows ending before record 20 and fin 1, the end mark goes in 21. TrasFilas then
            // leaves 20, so the next block needs inicio 2 or more to clear that mark; TrasFin
            // leaves 21, and inicio 1 is enough.
            contador = archivo.contador == Contador::TrasFilas ? registro : fin;
        }
        // Reached also by an optional block that had no rows, so the bar moves on all the same.
        avance(bloque.avances);
    }
    salida.Terminar();
    return true;
}

} // namespace

// The connection is unused; it is there so that the function fits the Escritor pointer type.
quint32 EscribirTabla(QSqlQuery& consulta, Conexion&, ArchivoPresentacion& archivo, quint32& registro)
{
    return MDLGenArchivoPres::GrabarTabla(consulta, archivo, registro);
}

quint32 EscribirBienesRaices(QSqlQuery& consulta, Conexion&, ArchivoPresentacion& archivo, quint32& registro)
{
    return MDLGenArchivoPres::GrabarBienesRaices(consulta, archivo, registro);
}

quint32 EscribirEquipos(QSqlQuery& consulta, Conexion&, ArchivoPresentacion& archivo, quint32& registro)
{
    return MDLGenArchivoPres::GrabarEquipos(consulta, archivo, registro);
}

QVariant Generacion::Parametro(const QString& nombre) const
{
    // The first match wins if a name is listed twice.
    for (const auto& [clave, valor] : archivo_.parametros) {
        if (clave == nombre)
            return valor;
    }
    return {};
}

QSqlQuery Generacion::Consultar(const QString& sql)
{
    QSqlQuery consulta(conexion_.db());
    // Has to be set before the query is executed. Rows can then only be walked forward, so a check
    // that has read on cannot go back to the first one.
    consulta.setForwardOnly(true);
    if (!consulta.prepare(sql))
        throw Conexion::Traducir(consulta.lastError(), sql);
    // The file has one parameter list for all its queries, so each binds only the names its SQL
    // contains.
    for (const auto& [nombre, valor] : archivo_.parametros) {
        if (tieneParametro(sql, nombre))
            consulta.bindValue(nombre, valor);
    }
    ejecutar(consulta);
    return consulta;
}

void Detener(const QString& texto)
{
    dialogos().Error(texto, u"Error!"_s);
}

QString TextoFalta(const QString& texto)
{
    return u"Imposible generar el archivo. \r"_s + texto;
}

void Falta(const QString& texto)
{
    Detener(TextoFalta(texto));
}

void ComprobarCifras(Conexion& conexion, const Archivo& archivo)
{
    Generacion generacion(conexion, archivo);
    for (const Bloque& bloque : archivo.bloques) {
        // corre is not consulted, so this can run before the kind of company is known, and blocks
        // that would be skipped are read too.
        QSqlQuery consulta = generacion.Consultar(bloque.consulta);
        MDLGenArchivoPres::ComprobarCifras(consulta);
    }
}

std::optional<Comprobado> Comprobar(Conexion& conexion, const Archivo& archivo)
{
    Generacion generacion(conexion, archivo);
    for (const Bloque& bloque : archivo.bloques) {
        if (!corre(bloque, generacion))
            continue;
        QSqlQuery consulta = generacion.Consultar(bloque.consulta);
        const bool hayFilas = primera(consulta);
        if (!hayFilas && bloque.regla == Regla::Requerida) {
            Detener(bloque.falta);
            return std::nullopt;
        }
        // A check may set the kind of company on generacion, and later turns of this loop read it
        // through corre. It also runs for an empty result that the rule allows.
        if (bloque.comprobar && !bloque.comprobar(generacion, consulta))
            return std::nullopt;
    }
    return Comprobado{generacion.Sociedad()};
}

std::optional<Construido> Construir(Conexion& conexion, const Archivo& archivo, const Comprobado& comprobado,
                                    const std::function<void(int)>& avanzar)
{
    Construido construido;
    const auto contar = [&](int pasos) {
        // The steps arrive already multiplied by kPaso: three blocks of one step each add up to
        // 30. The total is kept so that Generar can report it again when it writes.
        construido.pasos += pasos;
        if (avanzar)
            avanzar(pasos);
    };
    ArchivoPresentacion memoria;
    if (!escribir(conexion, archivo, comprobado, memoria, contar))
        return std::nullopt;
    construido.piezas = memoria.Piezas();
    construido.encabezado = registrosEncabezado(archivo);
    return construido;
}

std::optional<Construido> Construir(Conexion& conexion, const Archivo& archivo)
{
    const std::optional<Comprobado> comprobado = Comprobar(conexion, archivo);
    if (!comprobado)
        return std::nullopt;
    return Construir(conexion, archivo, *comprobado);
}

void Generar(const Archivo& archivo, const Construido& construido, const QString& ruta,
             const std::function<void(int)>& avanzar)
{
    // The built blocks sit at fixed record numbers after the header, so a header of another length
    // would overwrite the first block or leave a gap.
    if (registrosEncabezado(archivo) != construido.encabezado)
        throw std::logic_error(
            "presentation file: the header written is not the one the file was built with");
    ArchivoPresentacion salida(ruta); // discarded unless finished
    escribirEncabezado(salida, archivo);
    quint32 registro = 1;
    for (const QByteArray& pieza : construido.piezas) {
        QByteArrayView registros(pieza);
        const auto cantidad = quint32(pieza.size() / Contenedor::kLargoRegistro);
        // The header's records are written from `archivo`.
        const quint32 encabezado =
            registro <= construido.encabezado ? std::min(cantidad, construido.encabezado + 1 - registro) : 0;
        // Header records in the piece are skipped, as fresh ones are already written. With 5 of
        // them and a first piece of 100, the first 5 are dropped and 95 go in from record 6. With
        // pieces of 3, the first is dropped whole and the second loses min(3, 5 + 1 - 4) = 2.
        salida.GrabarRegistros(registro + encabezado,
                               registros.sliced(qsizetype(encabezado) * Contenedor::kLargoRegistro));
        registro += cantidad;
    }
    if (avanzar && construido.pasos > 0)
        avanzar(construido.pasos);
    // Comes last because an exception before it leaves the output unfinished, and an unfinished
    // output is discarded.
    salida.Terminar();
}

bool Generar(Conexion& conexion, const Archivo& archivo, const QString& ruta,
             const std::function<void(int)>& avanzar)
{
    const std::optional<Comprobado> comprobado = Comprobar(conexion, archivo);
    if (!comprobado)
        return false;
    const std::optional<Construido> construido = Construir(conexion, archivo, *comprobado, avanzar);
    if (!construido)
        return false;
    // No callback is passed here: Construir has already reported the steps, and a second report
    // would count them twice.
    Generar(archivo, *construido, ruta);
    return true;
}

} // namespace GeneradorArchivo
