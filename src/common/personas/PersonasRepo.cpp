#include "common/personas/PersonasRepo.h"

#include "common/base/Conexion.h"
#include "common/base/MDLTipos.h"

#include <QSqlError>

using namespace Qt::StringLiterals;

namespace PersonasRepo {

QStringList TiposDocumento()
{
    return {u"DNI"_s, u"CI"_s, u"LE"_s};
}

namespace {

struct Columnas
{
    const char16_t* tabla;
    const char16_t* tipo;
    const char16_t* numero;
};

// Every table that names a person by document, the persons' own rows first.
constexpr Columnas kTablas[] = {
    {u"PERSONA", u"TIPODOC", u"NUMERODOC"},
    {u"DIRTECNICO", u"TIPODOC", u"NUMERODOC"},
    {u"REPLEGAL", u"TIPODOC", u"NUMERODOC"},
    {u"REPLEGALEMP", u"TIPODOC", u"NUMERODOC"},
    {u"INTEGRANTEEMP", u"TIPODOC", u"NUMERODOC"},
    {u"APODERADOS", u"TIPODOC", u"NUMERODOC"},
    {u"CONTADORESEMP", u"TIPODOC", u"NUMERODOC"},
    {u"EMPUNIPERSONAL", u"TIPODOCDUEÑO", u"NUMERODOCDUEÑO"}, // the owner
    {u"EMPUNIPERSONAL", u"TIPODOC", u"NUMERODOC"},           // the spouse
    {u"DATOSEMP", u"TIPODOC", u"NUMERODOC"},                 // who presents
    {u"PRESENTACUENTABANCARIA", u"TIPODOC", u"NUMERODOC"},   // who presents the account
    {u"CARGOPUBL", u"TIPODOC", u"NUMERODOC"},
    {u"DIRTECNICOEMP", u"TIPODOC", u"NUMERODOC"},
    {u"DIRTECNICOEMPESPEC", u"TIPODOC", u"NUMERODOC"},
    {u"DOMICILIOREPTEC", u"TIPODOC", u"NUMERODOC"},
    {u"REPTECOBRALIC", u"TIPODOC", u"NUMERODOC"}, // the tenders' technical representatives
};

QString condicion(const Columnas& c)
{
    return u"\"%1\" = ? AND \"%2\" = ?"_s.arg(QString::fromUtf16(c.tipo), QString::fromUtf16(c.numero));
}

bool hayPersona(Conexion& conexion, const Documento& documento)
{
    return conexion
        .Valor(u"SELECT 1 FROM PERSONA WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
               {documento.tipo, documento.numero})
        .isValid();
}

} // namespace

std::optional<Persona> Buscar(Conexion& conexion, const Documento& documento)
{
    if (documento.tipo.isEmpty() || documento.numero.isEmpty())
        return std::nullopt;
    QSqlQuery q = conexion.Consulta(
        u"SELECT NOMBRE, APELLIDO, DOMICILIO, CUIL FROM PERSONA WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
        {documento.tipo, documento.numero});
    if (q.next())
        return Persona{q.value(u"NOMBRE"_s).toString(), q.value(u"APELLIDO"_s).toString(),
                       q.value(u"DOMICILIO"_s), q.value(u"CUIL"_s)};
    Conexion::ComprobarLectura(q);
    // A technical representative keeps its names in its own row.
    q = conexion.Consulta(u"SELECT NOMBRE, APELLIDO FROM DIRTECNICO WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                          {documento.tipo, documento.numero});
    if (q.next())
        return Persona{q.value(u"NOMBRE"_s).toString(), q.value(u"APELLIDO"_s).toString(), {}, {}};
    Conexion::ComprobarLectura(q);
    // Any other row that names the document is that person's, though no names are stored for it.
    QStringList consultas;
    QVariantList valores;
    for (const Columnas& c : kTablas) {
        consultas.append(u"SELECT 1 FROM %1 WHERE %2"_s.arg(QString::fromUtf16(c.tabla), condicion(c)));
        valores << documento.tipo << documento.numero;
    }
    if (conexion.Valor(consultas.join(u" UNION ALL "_s) + u" LIMIT 1"_s, valores).isValid())
        return Persona{{}, {}, {}, {}, false};
    return std::nullopt;
}

bool Existe(Conexion& conexion, const Documento& documento)
{
    return Buscar(conexion, documento).has_value();
}

bool DeOtraPersona(Conexion& conexion, const Documento& anterior, const Documento& nuevo)
{
    // The same number stored with dots is the same person's.
    if (anterior.tipo == nuevo.tipo && MDLTipos::QuitarPuntosDocumento(anterior.numero) == nuevo.numero)
        return false;
    return Existe(conexion, nuevo);
}

namespace {

void renombrar(Conexion& conexion, const Documento& documento, const QString& nombre, const QString& apellido)
{
    conexion.Ejecutar(u"UPDATE PERSONA SET NOMBRE = ?, APELLIDO = ? WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                      {nombre, apellido, documento.tipo, documento.numero});
}

// An address typed for a stored person is the person's address: PERSONA is its only home.
void escribirDomicilio(Conexion& conexion, const DatosPersona& d)
{
    if (d.domicilio)
        conexion.Ejecutar(u"UPDATE PERSONA SET DOMICILIO = ? WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                          {*d.domicilio, d.documento.tipo, d.documento.numero});
}

} // namespace

bool Agregar(Conexion& conexion, const DatosPersona& d, Existente existente)
{
    if (hayPersona(conexion, d.documento)) {
        if (existente == Existente::Renombrar)
            renombrar(conexion, d.documento, d.nombre, d.apellido);
        escribirDomicilio(conexion, d);
        return false;
    }
    // A column the role does not write keeps the table's default (INSCRIBESOC 'N', DOMICILIO Null).
    QString columnas = u"TIPODOC, NUMERODOC, NOMBRE, APELLIDO"_s;
    QString marcas = u"?, ?, ?, ?"_s;
    QVariantList valores{d.documento.tipo, d.documento.numero, d.nombre, d.apellido};
    if (d.domicilio) {
        columnas += u", DOMICILIO"_s;
        marcas += u", ?"_s;
        valores.append(*d.domicilio);
    }
    if (d.inscribeSoc) {
        columnas += u", INSCRIBESOC"_s;
        marcas += u", 'N'"_s;
    }
    conexion.Ejecutar(u"INSERT INTO PERSONA(%1) VALUES(%2)"_s.arg(columnas, marcas), valores);
    return true;
}

void EscribirDomicilioYCuil(Conexion& conexion, const Documento& documento, const QString& domicilio,
                            const QString& cuil)
{
    conexion.Ejecutar(u"UPDATE PERSONA SET DOMICILIO = ?, CUIL = ? WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                      {domicilio, cuil, documento.tipo, documento.numero});
}

Cambio CambiarDocumento(Conexion& conexion, const Documento& anterior, const DatosPersona& d,
                        Existente otraPersona)
{
    const bool mismo = anterior == d.documento;
    if (!mismo && DeOtraPersona(conexion, anterior, d.documento)) {
        // A person held only in other tables (a technical representative) takes its PERSONA row here.
        if (otraPersona == Existente::Renombrar)
            Agregar(conexion, d, Existente::Renombrar);
        return Cambio::OtraPersona;
    }
    Paso paso(conexion);
    if (!mismo)
        CorregirDocumento(conexion, anterior, d.documento);
    renombrar(conexion, d.documento, d.nombre, d.apellido);
    escribirDomicilio(conexion, d);
    paso.Confirmar();
    return mismo ? Cambio::MismoDocumento : Cambio::DocumentoNuevo;
}

void CorregirDocumento(Conexion& conexion, const Documento& anterior, const Documento& nuevo)
{
    if (anterior == nuevo)
        return;
    // A document someone holds is that person's: a correction never merges two persons' rows.
    if (DeOtraPersona(conexion, anterior, nuevo))
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::ClaveDuplicada, u"El dato ya existe."_s,
                             u"%1 %2"_s.arg(nuevo.tipo, nuevo.numero));
    Paso paso(conexion);
    for (const Columnas& c : kTablas) {
        conexion.Ejecutar(u"UPDATE %1 SET \"%2\" = ?, \"%3\" = ? WHERE %4"_s.arg(
                              QString::fromUtf16(c.tabla), QString::fromUtf16(c.tipo),
                              QString::fromUtf16(c.numero), condicion(c)),
                          {nuevo.tipo, nuevo.numero, anterior.tipo, anterior.numero});
    }
    paso.Confirmar();
}

void ReemplazarPresentador(Conexion& conexion, qint64 empresa, const QString& caracter,
                           const Documento& anterior, const Documento& nuevo)
{
    if (caracter.isEmpty() || anterior == nuevo)
        return;
    conexion.Ejecutar(u"UPDATE DATOSEMP SET TIPODOC = ?, NUMERODOC = ? "
                      u"WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ? AND CARACTER = ?"_s,
                      {nuevo.tipo, nuevo.numero, anterior.tipo, anterior.numero, empresa, caracter});
}

Importacion::Importacion(Conexion& conexion)
    // One statement a person: a new one is added whole; a stored datum is replaced by the file's, one
    // that was never stored stays so, and an empty field of the file never blanks a stored datum (a
    // person may be another company's too).
    : escribir_(conexion,
                u"INSERT INTO PERSONA (TIPODOC, NUMERODOC, NOMBRE, APELLIDO, DOMICILIO, INSCRIBESOC, "
                u"CUIL) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (TIPODOC, NUMERODOC) DO UPDATE SET "
                u"NOMBRE = CASE WHEN NOMBRE IS NULL OR excluded.NOMBRE IS NULL THEN NOMBRE ELSE "
                u"excluded.NOMBRE END, "
                u"APELLIDO = CASE WHEN APELLIDO IS NULL OR excluded.APELLIDO IS NULL THEN APELLIDO ELSE "
                u"excluded.APELLIDO END, "
                u"DOMICILIO = CASE WHEN DOMICILIO IS NULL OR excluded.DOMICILIO IS NULL THEN DOMICILIO ELSE "
                u"excluded.DOMICILIO END, "
                u"INSCRIBESOC = CASE WHEN INSCRIBESOC IS NULL OR excluded.INSCRIBESOC IS NULL THEN "
                u"INSCRIBESOC ELSE excluded.INSCRIBESOC END, "
                u"CUIL = coalesce(excluded.CUIL, CUIL)"_s)
{
}

void Importacion::Escribir(const Fila& f)
{
    escribir_.Ejecutar({f.tipo, f.numero, f.nombre, f.apellido, f.domicilio, f.inscribeSoc, f.cuil});
}

} // namespace PersonasRepo
