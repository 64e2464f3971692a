#include "DatosEmpresaPrueba.h"

#include "common/Conexion.h"
#include "shell/TablasDatosEmpresa.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

// The declared type of the first of the tables that has the column.
QString TipoColumna(Conexion& c, const QStringList& tablas, const QString& columna)
{
    for (const QString& tabla : tablas) {
        QSqlQuery q = c.Consulta(u"SELECT type FROM pragma_table_info(?) WHERE name = ?"_s, {tabla, columna});
        if (q.next())
            return q.value(0).toString();
    }
    return QString();
}

} // namespace

QString TextoValor(const QVariant& valor, const QString& tipo)
{
    if (valor.isNull())
        return QString();
    const QString t = tipo.toUpper();
    if (t.contains("DATE"_L1)) {
        const QDate d = QDate::fromString(valor.toString().left(10), Qt::ISODate);
        return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : valor.toString();
    }
    if (t.contains("REAL"_L1)) {
        QString s = QString::number(valor.toDouble(), 'f', 6);
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
        return s.replace(u'.', u',');
    }
    return valor.toString();
}

QList<QStringList> FilasConsulta(Conexion& conexion, const QStringList& tablas, const QString& sql,
                                 const QVariantList& valores)
{
    QList<QStringList> filas;
    QSqlQuery q = conexion.Consulta(sql, valores);
    const QSqlRecord r = q.record();
    QStringList tipos;
    for (int i = 0; i < r.count(); ++i)
        tipos.append(TipoColumna(conexion, tablas, r.fieldName(i)));
    while (q.next()) {
        QStringList f;
        for (int i = 0; i < r.count(); ++i)
            f.append(TextoValor(q.value(i), tipos.at(i)));
        filas.append(f);
    }
    return filas;
}

QVariantList ValoresEmpresa(const QString& sql, qint64 empresa)
{
    return QVariantList(sql.count(u'?'), empresa);
}

QString CondicionPersonasEmpresa()
{
    return u"EXISTS (SELECT 1 FROM (SELECT TIPODOC, NUMERODOC FROM INTEGRANTEEMP WHERE EMPRESA = ? "
           "UNION SELECT TIPODOC, NUMERODOC FROM APODERADOS WHERE EMPRESA = ? "
           "UNION SELECT TIPODOC, NUMERODOC FROM REPLEGALEMP WHERE EMPRESA = ? "
           "UNION SELECT TIPODOC, NUMERODOC FROM CONTADORESEMP WHERE EMPRESA = ? "
           "UNION SELECT TIPODOC, NUMERODOC FROM EMPUNIPERSONAL WHERE EMPRESA = ? "
           "UNION SELECT \"TIPODOCDUEÑO\", \"NUMERODOCDUEÑO\" FROM EMPUNIPERSONAL WHERE EMPRESA = ?) R "
           "WHERE R.TIPODOC = PERSONA.TIPODOC AND R.NUMERODOC = PERSONA.NUMERODOC)"_s;
}

void EscribirDatosEmpresa(Conexion& c, qint64 empresa, ArchivoPrueba& archivo)
{
    const QString qern = c.Valor(u"SELECT CODIGOQERN FROM EMPRESAS WHERE CODIGO = ?"_s, {empresa}).toString();
    const QVariant cuenta = c.Valor(u"SELECT IDCUENTA FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
    for (const TablaDatosEmpresa* t : TablasDatosEmpresa()) {
        const QString tabla = t->nombre;
        QList<QStringList> filas;
        switch (t->importador) {
        case Importador::Empresas:
            filas = FilasConsulta(c, {tabla},
                                  u"SELECT CODIGOQERN, TIPO, CODIGOQERN FROM EMPRESAS WHERE CODIGO = ?"_s,
                                  {empresa});
            break;
        case Importador::EmpresaInd:
            filas = FilasConsulta(
                c, {tabla, u"BIENESRAICESEMP"_s},
                u"SELECT CODIGO, SOCIEDAD, RAZONSOCIAL, FECHAINSQERN, FECHACONSSOC, FECHAVENCSOC, "
                "REGPUBCOMERCIO, FECHAINSRPCOM, NUMINSRPCOM, NUMFOLIORPCOM, NUMLIBRORPCOM, TIPOLOC, "
                "FECHAVENCCAP, CUIT, INGBRUTOS, IERIC, FECHAINSCIB, NROINSCCONSEJO, FECHAINSCIERIC, "
                "NULL, NULL, AGENCIAAFIP, CODACTPCPALAFIP, CIERREEJER, OBJETOSOCIAL "
                "FROM EMPRESAIND WHERE CODIGO = ?"_s,
                {empresa});
            break;
        case Importador::EmpUnipersonal:
            filas = FilasConsulta(
                c, {tabla, u"BIENESRAICESEMP"_s},
                u"SELECT EMPRESA, TIPODOC, NUMERODOC, \"TIPODOCDUEÑO\", \"NUMERODOCDUEÑO\", CASADO "
                "FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s,
                {empresa});
            break;
        case Importador::Balance:
        case Importador::EstPatrimonial:
        case Importador::EstResultado:
            filas = FilasConsulta(
                c, {tabla}, u"SELECT * FROM %1 WHERE EMPRESA = ? ORDER BY rowid"_s.arg(tabla), {empresa});
            break;
        case Importador::Apoderados:
            filas =
                FilasConsulta(c, {tabla, u"BIENESRAICESEMP"_s},
                              u"SELECT TIPODOC, NUMERODOC, EMPRESA, TIPOPODER, REPRESENTA, NULL, FECHAVENC "
                              "FROM APODERADOS WHERE EMPRESA = ?"_s,
                              {empresa});
            break;
        case Importador::BienesRaices:
            filas = FilasConsulta(
                c, {tabla, u"BIENESRAICESEMP"_s},
                u"SELECT B.ID, B.PROVINCIA, B.DESTINO, B.VALORCOSTO, B.AFECTADOACT, "
                "B.NUMEROINSCREGPROP, B.ANIOADQ, B.ANIOCONST, B.SUPERFICIE, B.SUPCUBIERTA, B.COSTOADQ, "
                "B.NOMENCLATURA, NULL, NULL, BE.OBSERVACIONES, NULL, BE.FECHACIERREBAL, "
                "BE.VALORNETOAMORT, BE.PRENDADO, B.ID FROM BIENESRAICES B "
                "JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID WHERE BE.EMPRESA = ? ORDER BY B.ID"_s,
                {empresa});
            break;
        case Importador::CuentaBancaria:
            filas = FilasConsulta(c, {tabla}, u"SELECT * FROM CUENTABANCARIA WHERE ID = ?"_s, {cuenta});
            break;
        case Importador::Titulares:
            filas = FilasConsulta(c, {tabla}, u"SELECT * FROM TITULAR WHERE IDCUENTA = ? ORDER BY rowid"_s,
                                  {cuenta});
            break;
        case Importador::Personas:
            filas = FilasConsulta(c, {tabla}, u"SELECT * FROM PERSONA WHERE "_s + CondicionPersonasEmpresa(),
                                  ValoresEmpresa(CondicionPersonasEmpresa(), empresa));
            break;
        case Importador::Instalacion:
            filas = FilasConsulta(c, {tabla}, u"SELECT * FROM %1 ORDER BY rowid"_s.arg(tabla), {});
            break;
        case Importador::Filas:
            filas = FilasConsulta(c, {tabla},
                                  u"SELECT * FROM %1 WHERE %2 ORDER BY rowid"_s.arg(tabla, t->condicion),
                                  ValoresEmpresa(t->condicion, empresa));
            break;
        }
        if (t->importador == Importador::Empresas && !filas.isEmpty())
            filas[0][0] = qern;
        archivo.Bloque(tabla, filas);
    }
}
