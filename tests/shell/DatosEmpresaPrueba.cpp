/*
 * Exports one company's rows from a database to a container file and returns the bytes written.
 * EscribirDatosEmpresa walks the table list in its own order: Consulta picks the SELECT by the
 * table's importer, ValoresEmpresa supplies the company code for its placeholders, and
 * GrabarBloque writes the result as a block. The order of the selected columns is part of the
 * format, so a change there has to agree with the importer.
 */
#include "DatosEmpresaPrueba.h"

#include "common/base/Conexion.h"
#include "presentation/ArchivoPresentacion.h"
#include "presentation/MDLGenArchivoPres.h"
#include "shell/importacion/TablasDatosEmpresa.h"

#include <QFile>

using namespace Qt::StringLiterals;

QVariantList ValoresEmpresa(const QString& sql, qint64 empresa)
{
    // Counts every "?" in the text, so a statement must not hold one inside a literal. The persons
    // condition gets six values; a catalogue query gets an empty list.
    return QVariantList(sql.count(u'?'), empresa);
}

QString CondicionPersonasEmpresa()
{
    // The condition refers to PERSONA by name, so it only works inside a query over that table.
    // EMPUNIPERSONAL is read twice because it holds two document pairs.
    return u"EXISTS (SELECT 1 FROM (SELECT TIPODOC, NUMERODOC FROM INTEGRANTEEMP WHERE EMPRESA = ? "
           "UNION SELECT TIPODOC, NUMERODOC FROM APODERADOS WHERE EMPRESA = ? "
           "UNION SELECT TIPODOC, NUMERODOC FROM REPLEGALEMP WHERE EMPRESA = ? "
           "UNION SELECT TIPODOC, NUMERODOC FROM CONTADORESEMP WHERE EMPRESA = ? "
           "UNION SELECT TIPODOC, NUMERODOC FROM EMPUNIPERSONAL WHERE EMPRESA = ? "
           "UNION SELECT \"TIPODOCDUEÑO\", \"NUMERODOCDUEÑO\" FROM EMPUNIPERSONAL WHERE EMPRESA = ?) R "
           "WHERE R.TIPODOC = PERSONA.TIPODOC AND R.NUMERODOC = PERSONA.NUMERODOC)"_s;
}

namespace {

// The query whose rows make the block of that table, in the field layout its importer reads.
QString Consulta(const TablaDatosEmpresa& t)
{
    switch (t.importador) {
    case Importador::Empresas:
        return u"SELECT CODIGOQERN, TIPO, CODIGOQERN FROM EMPRESAS WHERE CODIGO = ?"_s;
    case Importador::EmpresaInd:
        // The NULLs hold the places of fields that are not exported: without the two after
        // FECHAINSCIERIC, AGENCIAAFIP would move from field 22 to field 20.
        return u"SELECT CODIGO, SOCIEDAD, RAZONSOCIAL, FECHAINSQERN, FECHACONSSOC, FECHAVENCSOC, "
               u"REGPUBCOMERCIO, "
               "FECHAINSRPCOM, NUMINSRPCOM, NUMFOLIORPCOM, NUMLIBRORPCOM, TIPOLOC, FECHAVENCCAP, CUIT, "
               "INGBRUTOS, "
               "IERIC, FECHAINSCIB, NROINSCCONSEJO, FECHAINSCIERIC, NULL, NULL, AGENCIAAFIP, "
               "CODACTPCPALAFIP, "
               "CIERREEJER, OBJETOSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s;
    case Importador::EmpUnipersonal:
        return u"SELECT EMPRESA, TIPODOC, NUMERODOC, \"TIPODOCDUEÑO\", \"NUMERODOCDUEÑO\", CASADO "
               "FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s;
    case Importador::Balance:
    case Importador::EstPatrimonial:
    case Importador::EstResultado:
        return u"SELECT * FROM %1 WHERE EMPRESA = ? ORDER BY rowid"_s.arg(t.nombre);
    case Importador::Apoderados:
        return u"SELECT TIPODOC, NUMERODOC, EMPRESA, TIPOPODER, REPRESENTA, NULL, FECHAVENC "
               "FROM APODERADOS WHERE EMPRESA = ?"_s;
    case Importador::BienesRaices:
        return u"SELECT B.ID, B.PROVINCIA, B.DESTINO, B.VALORCOSTO, B.AFECTADOACT, B.NUMEROINSCREGPROP, "
               u"B.ANIOADQ, "
               "B.ANIOCONST, B.SUPERFICIE, B.SUPCUBIERTA, B.COSTOADQ, B.NOMENCLATURA, NULL, NULL, "
               "BE.OBSERVACIONES, "
               "NULL, BE.FECHACIERREBAL, BE.VALORNETOAMORT, BE.PRENDADO, B.ID FROM BIENESRAICES B "
               "JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID WHERE BE.EMPRESA = ? ORDER BY B.ID"_s;
    case Importador::CuentaBancaria:
        // A company without an account makes the comparison NULL, so the block simply has no rows.
        return u"SELECT * FROM CUENTABANCARIA WHERE ID = (SELECT IDCUENTA FROM EMPRESAIND WHERE CODIGO = ?)"_s;
    case Importador::Titulares:
        return u"SELECT * FROM TITULAR WHERE IDCUENTA = (SELECT IDCUENTA FROM EMPRESAIND WHERE CODIGO = ?) "
               "ORDER BY rowid"_s;
    case Importador::Personas:
        return u"SELECT * FROM PERSONA WHERE "_s + CondicionPersonasEmpresa();
    case Importador::Catalogo:
        return u"SELECT * FROM %1 ORDER BY rowid"_s.arg(t.nombre);
    case Importador::Filas:
        return u"SELECT * FROM %1 WHERE %2 ORDER BY rowid"_s.arg(t.nombre, t.condicion);
    }
    return {};
}

} // namespace

QByteArray EscribirDatosEmpresa(Conexion& conexion, qint64 empresa, const QString& ruta)
{
    ArchivoPresentacion archivo(ruta);
    quint32 ultimo = 0;
    for (const TablaDatosEmpresa* t : TablasDatosEmpresa()) {
        const QString sql = Consulta(*t);
        QSqlQuery consulta = conexion.Consulta(sql, ValoresEmpresa(sql, empresa));
        MDLGenArchivoPres::GrabarBloque(consulta, t->nombre, archivo, ultimo);
    }
    // The file has to be finished before it is read back below.
    archivo.Terminar();
    QFile f(ruta);
    // A file that cannot be opened gives an empty array, not an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
