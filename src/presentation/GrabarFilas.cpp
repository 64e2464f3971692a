/*
 * Turns the rows of a query into rows of the presentation file, and stops with an exception when a
 * name that a row needs is not there. GrabarFilas puts the query on its first row through
 * IrAPrimeraFila, then has the caller's function fill one reused ArmadoFila per query row and
 * passes the result to the file. The Agregar functions look up a place name and add it to such a
 * row. What they throw inside that function leaves the loop at once, with `registro` already moved
 * past the rows written before.
 */
#include "presentation/GrabarFilas.h"

#include "common/base/Conexion.h"
#include "presentation/ArchivoPresentacion.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/FilaContenedor.h"

#include <QSqlError>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace MDLGenArchivoPres {
namespace {

// next() answers false both at the end of the rows and on a failed read, and lastError() tells the
// two apart.
void comprobarLectura(const QSqlQuery& consulta)
{
    if (consulta.lastError().isValid())
        throw Conexion::Traducir(consulta.lastError(), consulta.lastQuery());
}

const QString kCorregir = u" Corrija los datos y vuelva a generar el archivo."_s;

QString mayuscula(const QString& texto)
{
    return texto.isEmpty() ? texto : texto.front().toUpper() + texto.sliced(1);
}

// "de la obra ...", "del domicilio ...".
QString de(const QString& fila)
{
    // The blank is part of the test: "el domicilio" gives "del domicilio", but a text that starts
    // with "ella" only gets "de " before it.
    return fila.startsWith(u"el ") ? u"del "_s + fila.sliced(3) : u"de "_s + fila;
}

} // namespace

QString TextoCodigo(const QVariant& codigo)
{
    return u"código "_s + FilaContenedor::TextoValor(codigo);
}

bool IrAPrimeraFila(QSqlQuery& consulta)
{
    if (!consulta.isActive())
        throw Conexion::Traducir(consulta.lastError(), consulta.lastQuery());
    bool hayFila;
    if (consulta.at() == QSql::AfterLastRow) {
        hayFila = false;
    } else if (consulta.at() == QSql::BeforeFirstRow) {
        hayFila = consulta.next();
    } else if (consulta.at() == 0) {
        hayFila = true;
    } else {
        if (consulta.isForwardOnly())
            throw std::logic_error(
                "presentation writer: a forward-only query past its first row cannot go back");
        hayFila = consulta.first();
    }
    // Having no row can also mean that the read failed, which must not pass for an empty result.
    if (!hayFila)
        comprobarLectura(consulta);
    return hayFila;
}

quint32 GrabarFilas(QSqlQuery& consulta, ArchivoPresentacion& archivo, quint32& registro,
                    const std::function<bool(ArmadoFila&)>& armar)
{
    if (!IrAPrimeraFila(consulta))
        return registro;
    ArmadoFila fila(consulta);
    // The query already stands on its first row, so calling next() before the body would lose that
    // row.
    do {
        fila.Iniciar();
        if (armar(fila))
            registro = archivo.GrabarFila(registro, fila.Fila());
    } while (consulta.next());
    // Without this check, a read that fails half-way would leave a short file that looks complete.
    comprobarLectura(consulta);
    return registro;
}

void FaltaClave(const QString& que, const QString& fila)
{
    // Both texts go into a single arg() call, so a "%1" inside a name is not taken for a
    // placeholder.
    throw ErrorContenedor(u"Falta %1 %2."_s.arg(que, de(fila)) + kCorregir);
}

void NoEncontrado(const QString& que, const QString& clave, const QString& fila)
{
    throw ErrorContenedor(u"No se encuentra %1 (%2) %3."_s.arg(que, clave, de(fila)) + kCorregir);
}

void SinNombre(const QString& que, const QString& clave, const QString& fila)
{
    throw ErrorContenedor(u"%1 (%2) %3 no tiene nombre."_s.arg(mayuscula(que), clave, de(fila)) + kCorregir);
}

QVariant NombreRequerido(const std::optional<QVariant>& encontrado, const QString& que, const QString& clave,
                         const QString& fila)
{
    if (!encontrado)
        NoEncontrado(que, clave, fila);
    if (encontrado->isNull())
        SinNombre(que, clave, fila);
    return *encontrado;
}

namespace {

// A required name of a place: an empty field for a Null code when the look-up is conditional.
template <class Buscar>
void agregarLugar(ArmadoFila& armado, const QVariant& codigo, Busqueda cuando, const QString& que,
                  const QString& clave, const QString& dato, const QString& fila, Buscar buscar)
{
    // Tested before buscar() runs, so a Null code is never looked up.
    if (codigo.isNull()) {
        if (cuando == Busqueda::Siempre)
            FaltaClave(que, fila);
        armado.Vacio();
        return;
    }
    armado.Agregar(NombreRequerido(buscar(), que, clave, fila), dato);
}

} // namespace

void AgregarLocalidad(ArmadoFila& armado, NombresRepo::Busquedas& buscar, const QVariant& codigo,
                      const QVariant& provincia, Busqueda cuando, const QString& fila)
{
    // A Null province does not prevent the look-up; the message then reads "código 12, sin
    // provincia" instead of "código 12, provincia 3".
    const QString clave =
        TextoCodigo(codigo) + u", "_s +
        (provincia.isNull() ? u"sin provincia"_s : u"provincia "_s + FilaContenedor::TextoValor(provincia));
    agregarLugar(armado, codigo, cuando, u"la localidad"_s, clave, u"LOCALIDAD.NOMBRE"_s, fila,
                 [&] { return buscar.Localidad(codigo, provincia); });
}

void AgregarProvincia(ArmadoFila& armado, NombresRepo::Busquedas& buscar, const QVariant& codigo,
                      Busqueda cuando, const QString& fila)
{
    agregarLugar(armado, codigo, cuando, u"la provincia"_s, TextoCodigo(codigo), u"PROVINCIA.NOMBRE"_s, fila,
                 [&] { return buscar.Provincia(codigo); });
}

void AgregarPais(ArmadoFila& armado, NombresRepo::Busquedas& buscar, const QVariant& codigo, Busqueda cuando,
                 const QString& fila)
{
    agregarLugar(armado, codigo, cuando, u"el país"_s, TextoCodigo(codigo), u"PAIS.NOMBRE"_s, fila,
                 [&] { return buscar.Pais(codigo); });
}

} // namespace MDLGenArchivoPres
