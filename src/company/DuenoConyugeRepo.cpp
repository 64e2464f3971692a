/*
 * Loads and saves a sole owner and spouse, whose names live in shared person rows while the
 * company's row holds their documents and the married flag. Cargar joins the two. Guardar works in
 * a fixed order: it corrects changed documents, rereads the company's row or inserts it, writes
 * the persons and last points the row at them, all within one Paso.
 */
#include "company/DuenoConyugeRepo.h"

#include "common/base/Conexion.h"
#include "common/base/MDLTipos.h"
#include "common/personas/PersonasRepo.h"

using namespace Qt::StringLiterals;

namespace DuenoConyugeRepo {
namespace {

// Adds the person when its document is new; the names typed here replace the stored ones.
void escribirPersona(Conexion& conexion, const QString& tipo, const QString& numero, const QString& apellido,
                     const QString& nombre)
{
    PersonasRepo::Agregar(conexion, {{tipo, numero}, nombre, apellido, std::nullopt, false},
                          PersonasRepo::Existente::Renombrar);
}

// The stored owner or spouse shows only with the names stored for the person.
std::optional<PersonasRepo::Persona> buscar(Conexion& conexion, const QString& tipo, const QString& numero)
{
    // A person without stored names counts as not found, so Cargar shows no owner or spouse for it
    // and corregir leaves its document alone.
    auto persona = PersonasRepo::Buscar(conexion, {tipo, numero});
    return persona && persona->conNombres ? persona : std::nullopt;
}

// The owner or spouse shown under the stored document and typed under another: a document no one holds
// is the person's corrected one, and every row of the person takes it, in every role and company. Another
// person's takes the company's owner or spouse only (the owner row written after).
void corregir(Conexion& conexion, const QVariant& tipo, const QVariant& numero,
              const PersonasRepo::Documento& nuevo)
{
    // For example, with 100 stored and 101 typed, the person is re-keyed to 101 when no one holds
    // it. When 101 is another person's, nothing happens here and Guardar's last UPDATE merely
    // points this company at that person.
    const PersonasRepo::Documento guardado{tipo.toString(), numero.toString()};
    if (!guardado.Completo() || !nuevo.Completo() || guardado == nuevo ||
        !buscar(conexion, guardado.tipo, guardado.numero) ||
        PersonasRepo::DeOtraPersona(conexion, guardado, nuevo))
        return;
    PersonasRepo::CorregirDocumento(conexion, guardado, nuevo);
}

} // namespace

ReglasEmpresa::DuenoConyuge Cargar(Conexion& conexion, qint64 empresa)
{
    ReglasEmpresa::DuenoConyuge d;
    QSqlQuery fila = conexion.Consulta(
        u"SELECT \"TIPODOCDUEÑO\", \"NUMERODOCDUEÑO\", CASADO, TIPODOC, NUMERODOC FROM EMPUNIPERSONAL "
        u"WHERE EMPRESA = ?"_s,
        {empresa});
    if (!fila.next())
        return d;
    const QString tipoDueno = fila.value(0).toString();
    const QString numeroDueno = fila.value(1).toString();
    const auto dueno = buscar(conexion, tipoDueno, numeroDueno);
    if (!dueno)
        return d;
    d.tipoDueno = tipoDueno;
    d.numeroDueno = numeroDueno;
    d.apellidoDueno = dueno->apellido;
    d.nombreDueno = dueno->nombre;
    const QVariant casado = fila.value(2);
    if (casado.isNull())
        return d;
    // Any stored text other than "S" counts as not married, and the spouse columns are then not
    // read.
    d.casado = casado.toString() == u"S"_s;
    if (!d.casado)
        return d;
    const QString tipoConyuge = fila.value(3).toString();
    const QString numeroConyuge = fila.value(4).toString();
    // A spouse whose person is not found leaves the spouse boxes empty, while the married mark
    // stays.
    if (const auto conyuge = buscar(conexion, tipoConyuge, numeroConyuge)) {
        d.tipoConyuge = tipoConyuge;
        d.numeroConyuge = numeroConyuge;
        d.apellidoConyuge = conyuge->apellido;
        d.nombreConyuge = conyuge->nombre;
        d.domicilioConyuge = conyuge->domicilio.toString();
        if (!conyuge->cuil.isNull())
            d.cuilConyuge = conyuge->cuil.toString();
    }
    return d;
}

void Guardar(Conexion& conexion, qint64 empresa, const ReglasEmpresa::DuenoConyuge& datos)
{
    if (!datos.seGuarda())
        return;
    // Dots go before any comparison: 12.345.678 is handled as 12345678. Left in, they would make
    // an unchanged document look like a new one to corregir.
    const QString numeroDueno = MDLTipos::QuitarPuntosDocumento(datos.numeroDueno);
    const QString numeroConyuge = MDLTipos::QuitarPuntosDocumento(datos.numeroConyuge);

    Paso paso(conexion);
    {
        QSqlQuery guardada = conexion.Consulta(u"SELECT \"TIPODOCDUEÑO\", \"NUMERODOCDUEÑO\", CASADO, "
                                               u"TIPODOC, NUMERODOC FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s,
                                               {empresa});
        if (guardada.next()) {
            // Read whole before a correction re-keys the row itself.
            const QVariant tipoDueno = guardada.value(u"TIPODOCDUEÑO"_s);
            const QVariant numDueno = guardada.value(u"NUMERODOCDUEÑO"_s);
            const QVariant casado = guardada.value(u"CASADO"_s);
            const QVariant tipoConyuge = guardada.value(u"TIPODOC"_s);
            const QVariant numConyuge = guardada.value(u"NUMERODOC"_s);
            guardada.finish();
            corregir(conexion, tipoDueno, numDueno, {datos.tipoDueno, numeroDueno});
            // A spouse document is a correction only if the row was already married, since
            // otherwise Cargar showed no spouse and the one typed now is new.
            if (datos.casado && datos.conyugeCompleto() && casado.toString() == u"S"_s)
                corregir(conexion, tipoConyuge, numConyuge, {datos.tipoConyuge, numeroConyuge});
        }
    }
    // Read again because a correction may have re-keyed this very row, and whatever is not
    // replaced below goes back through the final UPDATE.
    QSqlQuery fila = conexion.Consulta(
        u"SELECT CASADO, TIPODOC, NUMERODOC FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s, {empresa});
    QVariant casado;
    QVariant tipoConyuge;
    QVariant nroConyuge;
    if (fila.next()) {
        casado = fila.value(0);
        tipoConyuge = fila.value(1);
        nroConyuge = fila.value(2);
    } else {
        // The key alone is enough, as the UPDATE at the end fills the other columns. The spouse
        // values stay Null unless a complete spouse is given.
        conexion.Ejecutar(u"INSERT INTO EMPUNIPERSONAL(EMPRESA) VALUES(?)"_s, {empresa});
    }
    fila.finish();

    escribirPersona(conexion, datos.tipoDueno, numeroDueno, datos.apellidoDueno, datos.nombreDueno);

    if (datos.casado) {
        if (datos.conyugeCompleto()) {
            escribirPersona(conexion, datos.tipoConyuge, numeroConyuge, datos.apellidoConyuge,
                            datos.nombreConyuge);
            // Runs after escribirPersona, which has made sure that a person exists under this
            // document.
            PersonasRepo::EscribirDomicilioYCuil(conexion, {datos.tipoConyuge, numeroConyuge},
                                                 datos.domicilioConyuge, datos.cuilConyuge);
            tipoConyuge = datos.tipoConyuge;
            nroConyuge = numeroConyuge;
        }
        casado = u"S"_s;
    } else {
        // Going from married to not married replaces the spouse link with empty texts. A row that
        // was not "S" keeps its spouse columns as read, NULL included.
        if (casado.toString() == u"S"_s) {
            tipoConyuge = QString(u""_s);
            nroConyuge = QString(u""_s);
        }
        casado = u"N"_s;
    }
    conexion.Ejecutar(u"UPDATE EMPUNIPERSONAL SET \"TIPODOCDUEÑO\" = ?, \"NUMERODOCDUEÑO\" = ?, CASADO = ?, "
                      u"TIPODOC = ?, NUMERODOC = ? WHERE EMPRESA = ?"_s,
                      {datos.tipoDueno, numeroDueno, casado, tipoConyuge, nroConyuge, empresa});
    paso.Confirmar();
}

} // namespace DuenoConyugeRepo
