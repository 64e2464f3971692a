#include "common/personas/PersonasRepo.h"

#include "common/base/Conexion.h"

#include <QSqlError>

using namespace Qt::StringLiterals;

namespace PersonasRepo {

QStringList TiposDocumento()
{
    return {u"DNI"_s, u"CI"_s, u"LE"_s};
}

std::optional<Persona> Buscar(Conexion& conexion, const Documento& documento)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT NOMBRE, APELLIDO, DOMICILIO, CUIL FROM PERSONA WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
        {documento.tipo, documento.numero});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    return Persona{q.value(u"NOMBRE"_s).toString(), q.value(u"APELLIDO"_s).toString(),
                   q.value(u"DOMICILIO"_s), q.value(u"CUIL"_s)};
}

bool Existe(Conexion& conexion, const Documento& documento)
{
    return conexion
        .Valor(u"SELECT 1 FROM PERSONA WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
               {documento.tipo, documento.numero})
        .isValid();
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
    if (Existe(conexion, d.documento)) {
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
    if (!mismo && Existe(conexion, d.documento)) {
        if (otraPersona == Existente::Renombrar) {
            renombrar(conexion, d.documento, d.nombre, d.apellido);
            escribirDomicilio(conexion, d);
        }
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

int MoverDocumento(Conexion& conexion, const QString& tabla, const Documento& anterior,
                   const Documento& nuevo)
{
    if (anterior == nuevo)
        return 0;
    return conexion.Ejecutar(
        u"UPDATE %1 SET TIPODOC = ?, NUMERODOC = ? WHERE TIPODOC = ? AND NUMERODOC = ?"_s.arg(tabla),
        {nuevo.tipo, nuevo.numero, anterior.tipo, anterior.numero});
}

void CorregirDocumento(Conexion& conexion, const Documento& anterior, const Documento& nuevo)
{
    if (anterior == nuevo)
        return;
    struct Columnas
    {
        const char16_t* tabla;
        const char16_t* tipo;
        const char16_t* numero;
    };
    // The persons' own rows first: a document another person holds there stops the step before any link
    // moves. Then every table that names a person by document, in every company.
    static constexpr Columnas kTablas[] = {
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
    Paso paso(conexion);
    for (const Columnas& c : kTablas) {
        const QString tipo = QString::fromUtf16(c.tipo);
        const QString numero = QString::fromUtf16(c.numero);
        conexion.Ejecutar(u"UPDATE %1 SET \"%2\" = ?, \"%3\" = ? WHERE \"%2\" = ? AND \"%3\" = ?"_s.arg(
                              QString::fromUtf16(c.tabla), tipo, numero),
                          {nuevo.tipo, nuevo.numero, anterior.tipo, anterior.numero});
    }
    paso.Confirmar();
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
