/*
 * Copies a company data file into the database block by block, each block holding rows for one
 * table. Importar walks the blocks and ImportarBloque picks the importer for the block's table;
 * importers pull rows through SiguienteFila, convert each field by its column's declared type and
 * bind it to a cached statement. The EMPRESAS block must come first, since it sets
 * resumen_.codigoEmpresa, which decides the rows that may be written; blocks before it are only
 * listed. registroFila_ follows the reader so that an error can name the record at fault.
 */
#include "shell/importacion/ImportacionDatosEmpresa.h"

#include "common/base/Conexion.h"
#include "presentation/LectorContenedor.h"
#include "shell/importacion/ErrorImportacion.h"

#include <QSqlError>

using namespace Qt::StringLiterals;
using CamposDatosEmpresa::Citar;
using CamposDatosEmpresa::Identificador;
using CamposDatosEmpresa::Recortar;

namespace {

// Builds the marks of a VALUES list: 3 gives "?, ?, ?". Zero would still give one mark, so
// ImportarFilas uses DEFAULT VALUES when it has no columns.
QString Marcas(qsizetype cantidad)
{
    QString r = u"?"_s;
    for (qsizetype i = 1; i < cantidad; ++i)
        r += u", ?"_s;
    return r;
}

} // namespace

ImportacionDatosEmpresa::ImportacionDatosEmpresa(Conexion& conexion, LectorContenedor& lector)
    : conexion_(conexion), lector_(lector)
{
}

void ImportacionDatosEmpresa::Importar()
{
    conexion_.IniciarEscritura();
    QString tabla;
    try {
        quint32 fin = 0;
        while (lector_.SiguienteBloque()) {
            tabla = lector_.NombreBloque();
            // Set before any row is read, so a failure on the block's first statement names this
            // block's record and not the last row of the previous one.
            registroFila_ = lector_.RegistroBloque();
            ImportarBloque(tabla);
            // PasarBloque reads no row at all, and other importers may stop early. The block has
            // to be drained before RegistroFin is asked for its closing record.
            while (lector_.SiguienteFila()) {
            } // what an importer left of its block
            fin = lector_.RegistroFin();
        }
        // A file cut short between blocks still reads as whole blocks: only its end tells.
        const quint32 ultimo = lector_.UltimoRegistro();
        // A zero fin means that no block was read; the missing company is then reported below
        // instead. With the last "<FIN>" at record 120 and the file ending at record 125, the
        // import stops here.
        if (fin != 0 && ultimo != fin)
            throw ErrorImportacion(
                u"El archivo está incompleto o dañado: no termina con el \"<FIN>\" de su último bloque "
                u"(registro %1), sino con el registro %2."_s.arg(fin)
                    .arg(ultimo));
        // Links wait for the end because a row may point at another that a later block brings.
        ComprobarVinculos();
    } catch (const ErrorContenedor& e) {
        throw ErrorImportacion(e.Mensaje());
    } catch (const ErrorBaseDatos& e) {
        // A busy database says nothing about the file, so the error keeps its type and the caller
        // can tell it from a bad record.
        if (e.Ocupada())
            throw;
        throw ErrorImportacion(
            u"No se pudo grabar el registro %1 del archivo en la tabla %2. %3"_s.arg(registroFila_)
                .arg(tabla, e.Mensaje()));
    }
    // Zero stands for "not identified yet". It is still zero here when the file has no EMPRESAS
    // block or only an empty one.
    if (resumen_.codigoEmpresa == 0)
        throw ErrorImportacion(u"El archivo no contiene los datos de la empresa (tabla EMPRESAS)."_s);
    // Read after the blocks, so the summary shows the name as the import left it.
    resumen_.razonSocial =
        conexion_.Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {resumen_.codigoEmpresa})
            .toString();
}

void ImportacionDatosEmpresa::ImportarBloque(const QString& tabla)
{
    const TablaDatosEmpresa* t = BuscarTablaDatosEmpresa(tabla);
    if (!t)
        throw ErrorImportacion(
            u"El archivo contiene la tabla «%1» (bloque del registro %2), que el sistema no importa."_s
                .arg(Citar(tabla))
                .arg(lector_.RegistroBloque()));
    // Tested before the company check, because this is the importer that identifies the company.
    // Its case in the switch below is therefore never reached.
    if (t->importador == Importador::Empresas)
        return ImportarEmpresas();
    if (resumen_.codigoEmpresa == 0)
        return PasarBloque(tabla, resumen_.antesDeEmpresa);

    switch (t->importador) {
    case Importador::Empresas:
        break;
    case Importador::EmpresaInd:
        return ImportarEmpresaInd();
    case Importador::EmpUnipersonal:
        return ImportarEmpUnipersonal();
    case Importador::Balance:
        return ImportarBalance();
    case Importador::EstPatrimonial:
        return ImportarEstadoContable(u"P"_s);
    case Importador::EstResultado:
        return ImportarEstadoContable(u"R"_s);
    case Importador::Apoderados:
        // The block replaces the stored attorneys as a whole, so a block without rows leaves the
        // company with none.
        Ejecutar(u"DELETE FROM APODERADOS WHERE EMPRESA = ?"_s, {resumen_.codigoEmpresa});
        return ImportarApoderados();
    case Importador::BienesRaices:
        return ImportarBienesRaices();
    case Importador::CuentaBancaria:
        return ImportarCuentaBancaria();
    case Importador::Titulares:
        return ImportarTitulares();
    case Importador::Personas:
        return ImportarPersonas();
    case Importador::Catalogo:
        return ImportarCatalogo(*t);
    case Importador::Filas:
        return ImportarPorClave(*t);
    }
}

// The first row is read here to find the company, then handed on to ImportarFilas as already read.
// An empty block changes nothing and leaves the company unidentified.
void ImportacionDatosEmpresa::ImportarEmpresas()
{
    const QString tabla = u"EMPRESAS"_s;
    QStringList campos;
    if (!SiguienteFila(campos))
        return;
    // The registry code is the first field read as a whole number: "000123" is the company "123".
    const QString campo = Recortar(campos.value(0));
    bool ok = false;
    const qlonglong numero = campo.toLongLong(&ok, 10);
    if (!ok)
        throw ErrorImportacion(
            u"El código QERN del archivo («%1», registro %2) no es un número."_s.arg(Citar(campo))
                .arg(registroFila_));
    // For company "0" the query's ltrim reduces the code to an empty text, just as it does with a
    // stored "000". The test against blank codes keeps companies without a code from matching it.
    const QString codigoQern = QString::number(numero);

    // Only a company that still has its record: "Borrar" keeps the EMPRESAS row of a deleted company,
    // and its code may since have been given to the new one. The company that the installation
    // registers comes before an associated one of the same code. Stored codes are compared by their
    // number too: "000123" is the company "123", and "000" the company "0".
    const QVariant codigo =
        conexion_.Valor(u"SELECT E.CODIGO FROM EMPRESAS E JOIN EMPRESAIND I ON I.CODIGO = E.CODIGO "
                        u"WHERE trim(E.CODIGOQERN) <> '' AND ltrim(trim(E.CODIGOQERN), '0') = ltrim(?, '0') "
                        u"ORDER BY (E.TIPO = 'I') DESC, E.CODIGO LIMIT 1"_s,
                        {codigoQern});
    if (!codigo.isValid())
        throw RechazoImportacion(u"Debe ingresar el código asignado por el QERN a la empresa."_s);
    const qint64 empresa = codigo.toLongLong();
    // EMPRESAS may appear again in the file, but only for the same company.
    if (resumen_.codigoEmpresa != 0 && resumen_.codigoEmpresa != empresa)
        throw ErrorImportacion(
            u"El archivo contiene datos de más de una empresa (registro %1)."_s.arg(registroFila_));
    if (resumen_.codigoEmpresa == 0) {
        resumen_.codigoEmpresa = empresa;
        resumen_.codigoQern = codigoQern;
        // The company's pending presentations no longer match its data.
        Ejecutar(u"DELETE FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE IN ('A', 'I')"_s, {empresa});
        // Done once and before the file's rows are written: taken later, the record of the
        // company's own rows would also include rows that this import had added.
        RecordarPropias();
    }
    // CODIGO is protected because it identifies the row, and CODIGOQERN because the file may carry
    // it with leading zeros; the next statement stores it normalised.
    ImportarFilas({tabla, u"CODIGO = ?"_s, {u"CODIGO"_s, u"CODIGOQERN"_s}, {}, true}, true);
    // The code is kept by its number, so the next import of the same file finds the company.
    Ejecutar(u"UPDATE EMPRESAS SET CODIGOQERN = ? WHERE CODIGO = ?"_s, {codigoQern, empresa});
    // A company whose EMPRESAIND row holds no code keeps its Null.
    Ejecutar(u"UPDATE EMPRESAIND SET CODIGOQERN = ? WHERE CODIGO = ? AND CODIGOQERN IS NOT NULL"_s,
             {codigoQern, empresa});
}

// The join makes an IDCUENTA that points at no existing account count as having none. The new
// account holds only its ID; the caller's block fills in the rest.
QVariant ImportacionDatosEmpresa::CuentaEmpresa()
{
    const qint64 empresa = resumen_.codigoEmpresa;
    const QVariant cuenta = conexion_.Valor(
        u"SELECT C.ID FROM EMPRESAIND E JOIN CUENTABANCARIA C ON C.ID = E.IDCUENTA WHERE E.CODIGO = ?"_s,
        {empresa});
    if (cuenta.isValid())
        return cuenta;
    // A company without an account gets one of its own, so the file never writes over another's.
    const qint64 id = conexion_.SiguienteClave(u"CUENTABANCARIA"_s, u"ID"_s);
    Ejecutar(u"INSERT INTO CUENTABANCARIA (ID) VALUES (?)"_s, {id});
    Ejecutar(u"UPDATE EMPRESAIND SET IDCUENTA = ? WHERE CODIGO = ?"_s, {id, empresa});
    return id;
}

void ImportacionDatosEmpresa::ImportarCuentaBancaria()
{
    QStringList campos;
    if (!SiguienteFila(campos))
        return;
    // Asked for only once a row is known to exist, so an empty block does not create an account.
    const QVariant cuenta = CuentaEmpresa();
    ImportarFilas({u"CUENTABANCARIA"_s, u"ID = ?"_s, {u"ID"_s}, {}, true, {cuenta}}, true);
}

void ImportacionDatosEmpresa::ImportarTitulares()
{
    QStringList campos;
    if (!SiguienteFila(campos))
        return;
    // The holders of the company's own account, whatever account the file names.
    static const TablaDatosEmpresa kTitulares{"TITULAR"_L1, Importador::Filas, "IDCUENTA = ?"_L1,
                                              "IDCUENTA"_L1, "IDCUENTA,ID"_L1};
    const QVariant cuenta = CuentaEmpresa();
    ImportarPorClave(kTitulares, cuenta, true);
}

// Matches by position: field i goes to column i, and the block's row k overwrites the k-th
// selected row. With 2 stored rows and 3 in the file, two are updated and one is added; with 3
// stored and 2 in the file, the third stays as it was.
void ImportacionDatosEmpresa::ImportarFilas(const Seleccion& s, bool filaLeida)
{
    const auto& esquema = Esquema(s.tabla);
    const qint64 empresa = resumen_.codigoEmpresa;

    // The rows to overwrite, in the table's order; rows beyond them are added.
    QVariantList filtro = s.valores;
    // The company code is bound once for each "?" of the condition, so a condition with two marks
    // gets it twice.
    if (filtro.isEmpty())
        filtro = QVariantList(s.condicion.count(u'?'), empresa);
    QList<qint64> filas;
    {
        // The rowids are collected before any write, so rows added below cannot join the list
        // being matched.
        QSqlQuery q = conexion_.Consulta(
            u"SELECT rowid FROM %1 WHERE %2 ORDER BY rowid"_s.arg(Identificador(s.tabla), s.condicion),
            filtro);
        while (q.next())
            filas.append(q.value(0).toLongLong());
        // next() also returns false on an error. Unchecked, a broken read would look like fewer
        // stored rows, and the file's rows would be added beside them.
        Conexion::ComprobarLectura(q);
    }

    QList<bool> escribible(esquema.Cantidad(), true);
    for (const QString& c : s.protegidas)
        escribible[esquema.Indice(esquema[c].nombre)] = false;
    const qsizetype columnaEmpresa =
        s.columnaEmpresa.isEmpty() ? -1 : esquema.Indice(esquema[s.columnaEmpresa].nombre);
    // The file's value for this column is ignored: updated rows keep theirs, and added rows get it
    // below.
    if (columnaEmpresa >= 0)
        escribible[columnaEmpresa] = false;

    QStringList campos;
    // The caller has already moved the reader onto this row. Calling SiguienteFila now would lose
    // it, so the row is only split again and the loop skips one read.
    if (filaLeida)
        Separar(campos);
    qsizetype k = 0;
    QStringList columnas;
    QVariantList valores;
    while (filaLeida || SiguienteFila(campos)) {
        filaLeida = false;
        // Must precede the field loop, which uses the field number as a column index. Shorter rows
        // are accepted, and the columns they do not reach are left alone.
        LimiteCampos(s.tabla, campos, esquema.Cantidad());
        columnas.clear();
        valores.clear();
        const qsizetype ultimo = campos.size() - 1;
        for (qsizetype i = 0; i <= ultimo; ++i) {
            // Fields are written as they stand, blanks included, but for the last one; an empty field
            // leaves its column as it was.
            const QString campo = i == ultimo ? Recortar(campos.at(i)) : campos.at(i);
            if (campo.isEmpty() || !escribible.at(i))
                continue;
            const auto& columna = esquema.Columnas().at(i);
            valores.append(ValorColumna(s.tabla, columna, campo, int(i)));
            columnas.append(Identificador(columna.nombre));
        }
        // Each row of the company's one row overwrites it: none is added for another company.
        const qsizetype destino = s.unaFila ? 0 : k;
        if (destino < filas.size()) {
            // A row with nothing to write still uses up its position and is counted.
            if (!columnas.isEmpty()) {
                // The rowid goes last because its mark comes after those of the columns, as in "A
                // = ?, B = ? WHERE rowid = ?".
                valores.append(filas.at(destino));
                Ejecutar(u"UPDATE %1 SET %2 = ? WHERE rowid = ?"_s.arg(Identificador(s.tabla),
                                                                       columnas.join(u" = ?, "_s)),
                         valores);
            }
        } else {
            if (columnaEmpresa >= 0) {
                columnas.append(Identificador(esquema.Columnas().at(columnaEmpresa).nombre));
                valores.append(s.valorEmpresa.isValid() ? s.valorEmpresa : QVariant(empresa));
            }
            QSqlQuery& insertada =
                columnas.isEmpty()
                    ? Ejecutar(u"INSERT INTO %1 DEFAULT VALUES"_s.arg(Identificador(s.tabla)), {})
                    : Ejecutar(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
                                   Identificador(s.tabla), columnas.join(u", "_s), Marcas(columnas.size())),
                               valores);
            // Remembers the added row, so the block's next row updates it instead of adding a
            // second one.
            if (s.unaFila)
                filas.append(insertada.lastInsertId().toLongLong());
        }
        ++k;
    }
    Contar(s.tabla, int(k));
}

// Only notes the table's name, once; Importar's loop passes over the rows.
void ImportacionDatosEmpresa::PasarBloque(const QString& tabla, QStringList& lista)
{
    if (!lista.contains(tabla))
        lista.append(tabla);
}

bool ImportacionDatosEmpresa::SiguienteFila(QStringList& campos)
{
    if (!lector_.SiguienteFila())
        return false;
    registroFila_ = lector_.RegistroFila();
    Separar(campos);
    return true;
}

void ImportacionDatosEmpresa::Separar(QStringList& campos) const
{
    // Split at each "/*/" as the container splits a row, into the caller's list so that its room is
    // used again row after row.
    const QString& fila = lector_.Fila();
    qsizetype n = 0;
    const auto campo = [&](qsizetype inicio, qsizetype largo) {
        // Borrows the reader's text without copying it, so the field is valid only while that row
        // is the current one.
        QString texto = QString::fromRawData(fila.constData() + inicio, largo);
        if (n < campos.size())
            campos[n] = std::move(texto);
        else
            campos.append(std::move(texto));
        ++n;
    };
    qsizetype inicio = 0;
    for (qsizetype p; (p = CamposDatosEmpresa::Separador(fila, inicio)) >= 0; inicio = p + 3)
        campo(inicio, p - inicio);
    campo(inicio, fila.size() - inicio);
    // Drops fields left over from a longer earlier row.
    campos.resize(n);
}

// The reference is good until a table not yet cached is asked for, since adding to the QHash can
// move its entries. ImportarFilas can hold its own through the loop because ValorColumna receives
// the column and looks up no schema.
const CamposDatosEmpresa::Esquema& ImportacionDatosEmpresa::Esquema(const QString& tabla)
{
    // A block asks for its own table's columns value after value.
    if (ultimoEsquema_ && ultimoEsquema_->Tabla() == tabla)
        return *ultimoEsquema_;
    auto it = esquemas_.find(tabla);
    if (it == esquemas_.end())
        it = esquemas_.insert(tabla, CamposDatosEmpresa::Esquema(conexion_.db(), tabla));
    ultimoEsquema_ = &*it; // no other table is added before the next look-up
    return *it;
}

QVariant ImportacionDatosEmpresa::ValorTexto(const QString& tabla, const QString& columna,
                                             const QString& campo, int i)
{
    return ValorColumna(tabla, Esquema(tabla)[columna], campo, i);
}

// A text returned directly still borrows the row's buffer, so it has to be used before the next
// row is read. Longer texts and other types go through Convertir and its checks.
QVariant ImportacionDatosEmpresa::ValorColumna(const QString& tabla, const CamposDatosEmpresa::Columna& c,
                                               const QString& campo, int i)
{
    // A text that fits its column is the field itself, as Convertir would give it.
    if (c.tipo == CamposDatosEmpresa::Tipo::Texto && campo.size() <= c.largo)
        return campo.isEmpty() ? QVariant() : QVariant(campo);
    return Admitido(tabla, c, campo, i, CamposDatosEmpresa::Convertir(campo, c));
}

QVariant ImportacionDatosEmpresa::Admitido(const QString& tabla, const CamposDatosEmpresa::Columna& c,
                                           const QString& campo, int i,
                                           std::optional<CamposDatosEmpresa::Convertido> valor)
{
    // No value means the field could not be read as the column's type. A filled "fuera" means it
    // was read but is not accepted, and its text completes the sentence of the message.
    if (!valor)
        throw ErrorImportacion(
            u"El registro %1 del archivo (tabla %2): el campo %3 («%4») no es %5 para la columna %6."_s
                .arg(registroFila_)
                .arg(tabla)
                .arg(i + 1)
                .arg(Citar(campo), CamposDatosEmpresa::Esperado(c.tipo), c.nombre));
    // A value that the program's windows could never hold is not the registry's.
    if (!valor->fuera.isEmpty())
        throw ErrorImportacion(
            u"El registro %1 del archivo (tabla %2): el campo %3 («%4») %5."_s.arg(registroFila_)
                .arg(tabla)
                .arg(i + 1)
                .arg(Citar(campo), valor->fuera));
    return std::move(valor->valor);
}

QVariant ImportacionDatosEmpresa::Valor(const QString& tabla, const QString& columna,
                                        const QStringList& campos, int i)
{
    return ValorTexto(tabla, columna, campos.value(i), i);
}

// Field numbers count from 0 in the code and from 1 in the message: a missing field 0 is reported
// as "campo 1".
QVariant ImportacionDatosEmpresa::Requerido(const QString& tabla, const QString& columna,
                                            const QStringList& campos, int i)
{
    const QVariant v = Valor(tabla, columna, campos, i);
    if (v.isNull())
        throw ErrorImportacion(
            u"El registro %1 del archivo (tabla %2) no tiene el dato de la columna %3 (campo %4)."_s
                .arg(registroFila_)
                .arg(tabla, columna)
                .arg(i + 1));
    return v;
}

void ImportacionDatosEmpresa::LimiteCampos(const QString& tabla, const QStringList& campos,
                                           qsizetype maximo) const
{
    if (campos.size() > maximo)
        throw ErrorImportacion(
            u"El registro %1 del archivo (tabla %2) tiene %3 campos y la tabla admite %4."_s
                .arg(registroFila_)
                .arg(tabla)
                .arg(campos.size())
                .arg(maximo));
}

// Statements are prepared once per SQL text, so rows that fill the same columns share one. Use the
// reference before asking for another statement, which may move the stored entries.
QSqlQuery& ImportacionDatosEmpresa::Sentencia(const QString& sql)
{
    auto it = sentencias_.find(sql);
    if (it == sentencias_.end()) {
        QSqlQuery q(conexion_.db());
        if (!q.prepare(sql))
            throw Conexion::Traducir(q.lastError(), sql);
        it = sentencias_.insert(sql, q);
    }
    return *it;
}

// Values are bound by position and must follow the order of the marks in the SQL.
QSqlQuery& ImportacionDatosEmpresa::Ejecutar(const QString& sql, const QVariantList& valores)
{
    QSqlQuery& q = Sentencia(sql);
    for (qsizetype i = 0; i < valores.size(); ++i)
        q.bindValue(int(i), valores.at(i));
    if (!q.exec())
        throw Conexion::Traducir(q.lastError(), sql);
    return q;
}

// The shared_ptr keeps each statement at a fixed address while the hash grows, which lets
// ImportarEstadoContable hold its reading and inserting statements together.
SentenciaSqlite& ImportacionDatosEmpresa::Directa(const QString& sql)
{
    auto it = directas_.find(sql);
    if (it == directas_.end())
        it = directas_.insert(sql, std::make_shared<SentenciaSqlite>(conexion_, sql));
    return **it;
}

void ImportacionDatosEmpresa::Insertar(const QString& tabla, const QStringList& columnas,
                                       const QVariantList& valores)
{
    QStringList citadas;
    for (const QString& c : columnas)
        citadas.append(Identificador(c));
    Directo(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(Identificador(tabla), citadas.join(u", "_s),
                                                     Marcas(columnas.size())),
            valores);
}

// Counts are of rows read, not of rows stored: ImportarApoderados also counts a repeated attorney
// it does not insert. A table's later blocks add to its first entry, which keeps the file's order.
void ImportacionDatosEmpresa::Contar(const QString& tabla, int filas)
{
    resumen_.filas += filas;
    for (auto& t : resumen_.tablas) {
        if (t.nombre == tabla) {
            t.filas += filas;
            return;
        }
    }
    resumen_.tablas.append({tabla, filas});
}
