/*
 * Walks the data file block by block and writes each known table's rows over the connection,
 * matching stored rows by position. Importar finds a block's start and table name, and
 * ImportarBloque picks the importer, which reads rows through SiguienteFila up to the closing
 * record and hands that record's number back. The EMPRESAS block must come first, because it sets
 * the company code in resumen_ that the other importers filter by. registroFila_ follows the row
 * being read, so error messages can name it.
 */
#include "shell/ImportacionDatosEmpresa.h"

#include "common/Conexion.h"
#include "shell/ErrorImportacion.h"

#include <QSqlError>

using namespace Qt::StringLiterals;
using CamposDatosEmpresa::Recortar;
using CamposDatosEmpresa::Separar;

namespace {

// Table and column names cannot be bound to a "?", so they enter the SQL text quoted.
QString Comillas(const QString& nombre)
{
    return u'"' + nombre + u'"';
}

// Blanks around the table name, stored or plain (a stored blank reads as a no-break space).
QString RecortarNombre(const QString& nombre)
{
    // The kept text is the half-open range a to b. For " TITULAR " (9 characters) a ends at 1 and
    // b at 8, so 7 characters remain; a name of blanks alone gives an empty string.
    qsizetype a = 0;
    qsizetype b = nombre.size();
    const auto blanco = [&](qsizetype i) { return nombre.at(i) == u' ' || nombre.at(i) == QChar(0xA0); };
    while (a < b && blanco(a))
        ++a;
    while (b > a && blanco(b - 1))
        --b;
    return nombre.mid(a, b - a);
}

} // namespace

// Both arguments are kept as references and must outlive this object. Use one object for each
// import: resumen_ is never reset, so a second run would start with the first one's company and
// counts.
ImportacionDatosEmpresa::ImportacionDatosEmpresa(Conexion& conexion, const ArchivoDatosEmpresa& archivo)
    : conexion_(conexion), archivo_(archivo)
{
}

void ImportacionDatosEmpresa::Importar()
{
    // Begun before the first read, so that the rows looked up are still the same when they are
    // overwritten.
    conexion_.IniciarEscritura();
    QString tabla;
    try {
        qint32 n = 1;
        while (n <= archivo_.Registros()) {
            // Records outside a block are stepped over one at a time; numbering starts at 1.
            if (!archivo_.EsInicio(n)) {
                ++n;
                continue;
            }
            const qint32 inicio = n;
            qint32 m = n + 1;
            // Empty records may stand between the block's start and its table name.
            while (m <= archivo_.Registros() && archivo_.Vacio(m))
                ++m;
            if (m > archivo_.Registros() || archivo_.EsFin(m))
                throw ErrorImportacion(
                    u"El archivo está incompleto: al bloque del registro %1 le falta el nombre de la tabla."_s
                        .arg(inicio));
            tabla = RecortarNombre(archivo_.Plano(m));
            // A database error raised before the block's first row is read, such as by a DELETE,
            // is then reported at the record of the table name.
            registroFila_ = m;
            // The importer returns the number of the closing record, so the search for the next
            // block goes on one past it.
            n = ImportarBloque(m + 1, tabla) + 1;
        }
    } catch (const ErrorBaseDatos& e) {
        // A busy database passes unchanged, so the caller can still tell it from bad data; other
        // database errors gain the record and the table.
        if (e.Ocupada())
            throw;
        throw ErrorImportacion(
            u"No se pudo grabar el registro %1 del archivo en la tabla %2. %3"_s.arg(registroFila_)
                .arg(tabla, e.Mensaje()));
    }
    // Zero means that no EMPRESAS row identified a company, so the blocks read until now were only
    // passed over.
    if (resumen_.codigoEmpresa == 0)
        throw ErrorImportacion(u"El archivo no contiene los datos de la empresa (tabla EMPRESAS)."_s);
    // Read after all the blocks, so it shows the name as the import left it.
    resumen_.razonSocial =
        conexion_.Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {resumen_.codigoEmpresa})
            .toString();
}

qint32 ImportacionDatosEmpresa::ImportarBloque(qint32 registro, const QString& tabla)
{
    const TablaDatosEmpresa* t = BuscarTablaDatosEmpresa(tabla);
    if (!t)
        throw ErrorImportacion(
            u"El archivo contiene la tabla «%1» (registro %2), que el sistema no importa."_s.arg(tabla).arg(
                registro - 1));
    // Dispatched ahead of the check on the company code, since this is the block that sets it.
    if (t->importador == Importador::Empresas)
        return ImportarEmpresas(registro);
    if (resumen_.codigoEmpresa == 0)
        return PasarBloque(registro, tabla, &resumen_.antesDeEmpresa);

    const qint64 empresa = resumen_.codigoEmpresa;
    switch (t->importador) {
    case Importador::Empresas:
        break;
    case Importador::EmpresaInd:
        return ImportarEmpresaInd(registro);
    case Importador::EmpUnipersonal:
        return ImportarEmpUnipersonal(registro);
    case Importador::Balance:
        return ImportarBalance(registro);
    case Importador::EstPatrimonial:
        return ImportarEstadoContable(u"P"_s, registro);
    case Importador::EstResultado:
        return ImportarEstadoContable(u"R"_s, registro);
    case Importador::Apoderados:
        // Runs before the rows are read, so even a block without rows removes the company's stored
        // ones.
        Ejecutar(u"DELETE FROM APODERADOS WHERE EMPRESA = ?"_s, {empresa});
        return ImportarApoderados(registro);
    case Importador::BienesRaices:
        return ImportarBienesRaices(registro);
    case Importador::CuentaBancaria:
        return ImportarCuentaBancaria(registro);
    case Importador::Titulares:
        return ImportarTitulares(registro);
    case Importador::Personas:
        return ImportarPersonas(registro);
    case Importador::Instalacion:
        return PasarBloque(registro, tabla, &resumen_.deInstalacion);
    case Importador::Filas:
        return ImportarFilas({t->nombre, t->condicion, {}, t->columnaEmpresa, false}, registro);
    }
    return PasarBloque(registro, tabla, &resumen_.deInstalacion);
}

qint32 ImportacionDatosEmpresa::ImportarEmpresas(qint32 registro)
{
    const QString tabla = u"EMPRESAS"_s;
    // Only the copy n moves on; registro stays at the first row, which ImportarFilas reads again
    // to write it.
    qint32 n = registro;
    QStringList campos;
    if (!SiguienteFila(n, tabla, &campos))
        return n;
    // The registry code is the first field read as a whole number: "000123" is the company "123".
    const QString campo = Recortar(campos.value(0));
    bool ok = false;
    // An empty field fails here as well as one with letters.
    const qlonglong numero = campo.toLongLong(&ok, 10);
    if (!ok)
        throw ErrorImportacion(
            u"El código QERN del archivo («%1», registro %2) no es un número."_s.arg(campo).arg(
                registroFila_));
    const QString codigoQern = QString::number(numero);

    // The company that the installation registers comes before an associated one of the same code.
    const QVariant codigo = conexion_.Valor(
        u"SELECT CODIGO FROM EMPRESAS WHERE CODIGOQERN = ? ORDER BY (TIPO = 'I') DESC, CODIGO LIMIT 1"_s,
        {codigoQern});
    if (!codigo.isValid())
        throw RechazoImportacion(u"Debe ingresar el código asignado por el QERN a la empresa."_s);
    const qint64 empresa = codigo.toLongLong();
    // A further EMPRESAS block is accepted when it resolves to the same company, and stops the
    // import otherwise.
    if (resumen_.codigoEmpresa != 0 && resumen_.codigoEmpresa != empresa)
        throw ErrorImportacion(
            u"El archivo contiene datos de más de una empresa (registro %1)."_s.arg(registroFila_));
    if (resumen_.codigoEmpresa == 0) {
        resumen_.codigoEmpresa = empresa;
        resumen_.codigoQern = codigoQern;
        // The company's pending presentations no longer match its data.
        Ejecutar(u"DELETE FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE IN ('A', 'I')"_s, {empresa});
    }
    // CODIGO is protected, so the file cannot change the key that the other blocks depend on, and
    // a second row in the block is an error.
    return ImportarFilas({tabla, u"CODIGO = ?"_s, {u"CODIGO"_s}, {}, true}, registro);
}

// The join makes an IDCUENTA that is null or matches no account count as having none. The result
// is then invalid, unless crear asks for a new account.
QVariant ImportacionDatosEmpresa::CuentaEmpresa(bool crear)
{
    const qint64 empresa = resumen_.codigoEmpresa;
    const QVariant cuenta = conexion_.Valor(
        u"SELECT C.ID FROM EMPRESAIND E JOIN CUENTABANCARIA C ON C.ID = E.IDCUENTA WHERE E.CODIGO = ?"_s,
        {empresa});
    if (cuenta.isValid() || !crear)
        return cuenta;
    // A company without an account gets one of its own, so the file never writes over another's.
    const qint64 id = conexion_.SiguienteClave(u"CUENTABANCARIA"_s, u"ID"_s);
    // The account is inserted before the company is linked to it, so the link points at an
    // existing row.
    Ejecutar(u"INSERT INTO CUENTABANCARIA (ID) VALUES (?)"_s, {id});
    Ejecutar(u"UPDATE EMPRESAIND SET IDCUENTA = ? WHERE CODIGO = ?"_s, {id, empresa});
    return id;
}

qint32 ImportacionDatosEmpresa::ImportarCuentaBancaria(qint32 registro)
{
    const QString tabla = u"CUENTABANCARIA"_s;
    // An account is created only when the block has a row to put in it. With neither rows nor
    // account, the block is passed over and left out of the summary.
    const QVariant cuenta = CuentaEmpresa(HayFilas(registro, tabla));
    if (!cuenta.isValid())
        return PasarBloque(registro, tabla, nullptr);
    return ImportarFilas({tabla, u"ID = ?"_s, {u"ID"_s}, {}, true, {cuenta}}, registro);
}

qint32 ImportacionDatosEmpresa::ImportarTitulares(qint32 registro)
{
    const QString tabla = u"TITULAR"_s;
    const QVariant cuenta = CuentaEmpresa(HayFilas(registro, tabla));
    if (!cuenta.isValid())
        return PasarBloque(registro, tabla, nullptr);
    // The account's ID serves twice: it selects the holders to overwrite and fills IDCUENTA in
    // added rows, in both places instead of the company code.
    return ImportarFilas({tabla, u"IDCUENTA = ?"_s, {}, u"IDCUENTA"_s, false, {cuenta}, cuenta}, registro);
}

// Pairs the block's rows with the stored ones by position. With stored rowids 5 and 9 and three
// rows in the file, the first updates 5, the second updates 9 and the third is inserted. Stored
// rows beyond the file's last one stay as they are.
qint32 ImportacionDatosEmpresa::ImportarFilas(const Seleccion& s, qint32 registro)
{
    const auto& esquema = Esquema(s.tabla);
    const qint64 empresa = resumen_.codigoEmpresa;

    // The rows to overwrite, in the table's order; rows beyond them are added.
    QVariantList filtro = s.valores;
    // Without values of its own, the condition gets the company code once for each "?" it holds.
    if (filtro.isEmpty()) {
        for (qsizetype i = s.condicion.count(u'?'); i > 0; --i)
            filtro.append(empresa);
    }
    // The rowids are collected in full before anything is written, so rows added below do not
    // become targets of later ones.
    QList<qint64> filas;
    {
        QSqlQuery q = conexion_.Consulta(
            u"SELECT rowid FROM %1 WHERE %2 ORDER BY rowid"_s.arg(Comillas(s.tabla), s.condicion), filtro);
        while (q.next())
            filas.append(q.value(0).toLongLong());
    }

    // One flag for each table column, in schema order, the same order as the file's fields.
    QList<bool> escribible(esquema.Cantidad(), true);
    for (const QString& c : s.protegidas)
        escribible[esquema.Indice(esquema[c].nombre)] = false;
    const qsizetype columnaEmpresa =
        s.columnaEmpresa.isEmpty() ? -1 : esquema.Indice(esquema[s.columnaEmpresa].nombre);
    // The file's value for this column is ignored; added rows get theirs from the code below, and
    // updated rows keep what they have.
    if (columnaEmpresa >= 0)
        escribible[columnaEmpresa] = false;

    qint32 n = registro;
    QStringList campos;
    qsizetype k = 0;
    QStringList columnas;
    QVariantList valores;
    while (SiguienteFila(n, s.tabla, &campos)) {
        if (s.unaFila && k > 0)
            throw ErrorImportacion(
                u"El registro %1 del archivo (tabla %2) sobra: la empresa tiene una sola fila en esa tabla."_s
                    .arg(registroFila_)
                    .arg(s.tabla));
        // Must come before the loop, which uses the field's position as an index into escribible
        // and the schema's columns.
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
            valores.append(ValorTexto(s.tabla, columna.nombre, campo, int(i)));
            columnas.append(Comillas(columna.nombre));
        }
        if (k < filas.size()) {
            // A row with nothing to write leaves its stored row untouched but still uses up that
            // position.
            if (!columnas.isEmpty()) {
                valores.append(filas.at(k));
                // The join puts " = ?" between names and the template adds the last one: columns A
                // and B give SET "A" = ?, "B" = ?. The rowid, appended last, binds to the final
                // "?".
                Ejecutar(u"UPDATE %1 SET %2 = ? WHERE rowid = ?"_s.arg(Comillas(s.tabla),
                                                                       columnas.join(u" = ?, "_s)),
                         valores);
            }
        } else {
            if (columnaEmpresa >= 0) {
                columnas.append(Comillas(esquema.Columnas().at(columnaEmpresa).nombre));
                valores.append(s.valorEmpresa.isValid() ? s.valorEmpresa : QVariant(empresa));
            }
            // An INSERT with an empty column list is not valid SQL, so a wholly empty row takes
            // this form.
            if (columnas.isEmpty()) {
                Ejecutar(u"INSERT INTO %1 DEFAULT VALUES"_s.arg(Comillas(s.tabla)), {});
            } else {
                QString marcas = u"?"_s;
                for (qsizetype i = 1; i < columnas.size(); ++i)
                    marcas += u", ?"_s;
                Ejecutar(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(Comillas(s.tabla), columnas.join(u", "_s),
                                                                  marcas),
                         valores);
            }
        }
        ++k;
    }
    // Counts the rows read, including those that changed nothing; a block without rows is listed
    // with zero.
    Contar(s.tabla, int(k));
    return n;
}

// Reads the rows only to reach the closing record. A table passed over twice appears once in
// lista, and a null lista means it is not reported.
qint32 ImportacionDatosEmpresa::PasarBloque(qint32 registro, const QString& tabla, QStringList* lista)
{
    qint32 n = registro;
    while (SiguienteFila(n, tabla))
        ;
    if (lista && !lista->contains(tabla))
        lista->append(tabla);
    return n;
}

// Each call replaces fila_ and registroFila_, so error messages must be built before the next row
// is read. At the block's end campos keeps its earlier content.
bool ImportacionDatosEmpresa::SiguienteFila(qint32& registro, const QString& tabla, QStringList* campos)
{
    if (!archivo_.SiguienteFila(registro, tabla, fila_, registroFila_))
        return false;
    if (campos)
        *campos = Separar(fila_);
    return true;
}

// Looks ahead with local variables only, so neither the caller's position nor the record named in
// errors moves.
bool ImportacionDatosEmpresa::HayFilas(qint32 registro, const QString& tabla) const
{
    QString texto;
    qint32 inicio = 0;
    return archivo_.SiguienteFila(registro, tabla, texto, inicio);
}

const CamposDatosEmpresa::Esquema& ImportacionDatosEmpresa::Esquema(const QString& tabla)
{
    // Each table's schema is read once. The reference points into the hash, and adding another
    // table may move it; ImportarFilas can hold its own through the loop because ValorTexto asks
    // for the same table.
    auto it = esquemas_.find(tabla);
    if (it == esquemas_.end())
        it = esquemas_.insert(tabla, CamposDatosEmpresa::Esquema(conexion_.db(), tabla));
    return *it;
}

QVariant ImportacionDatosEmpresa::ValorTexto(const QString& tabla, const QString& columna,
                                             const QString& campo, int i)
{
    const auto tipo = Esquema(tabla)[columna].tipo;
    const auto valor = CamposDatosEmpresa::Convertir(campo, tipo);
    if (!valor)
        throw ErrorImportacion(
            u"El registro %1 del archivo (tabla %2): el campo %3 («%4») no es %5 para la columna %6."_s
                .arg(registroFila_)
                .arg(tabla)
                .arg(i + 1)
                .arg(campo, CamposDatosEmpresa::Esperado(tipo), columna));
    // An empty optional was the failure; a null value inside it is a valid result, which Requerido
    // turns down where data is needed.
    return *valor;
}

QVariant ImportacionDatosEmpresa::Valor(const QString& tabla, const QString& columna,
                                        const QStringList& campos, int i)
{
    return ValorTexto(tabla, columna, campos.value(i), i);
}

QVariant ImportacionDatosEmpresa::Requerido(const QString& tabla, const QString& columna,
                                            const QStringList& campos, int i)
{
    // The test is on the converted value, so malformed text has already failed in ValorTexto with
    // its own message.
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
    // Only an excess is an error: with five columns, five fields or fewer pass and six throw.
    if (campos.size() > maximo)
        throw ErrorImportacion(
            u"El registro %1 del archivo (tabla %2) tiene %3 campos y la tabla admite %4."_s
                .arg(registroFila_)
                .arg(tabla)
                .arg(campos.size())
                .arg(maximo));
}

QSqlQuery& ImportacionDatosEmpresa::Sentencia(const QString& sql)
{
    // Statements are reused by their exact SQL text, so rows that fill the same columns share one.
    // A statement that fails to prepare is not stored.
    auto it = sentencias_.find(sql);
    if (it == sentencias_.end()) {
        QSqlQuery q(conexion_.db());
        if (!q.prepare(sql))
            throw Conexion::Traducir(q.lastError(), sql);
        it = sentencias_.insert(sql, q);
    }
    return *it;
}

QSqlQuery& ImportacionDatosEmpresa::Ejecutar(const QString& sql, const QVariantList& valores)
{
    QSqlQuery& q = Sentencia(sql);
    // Binding is by position, so valores needs one value for each "?" in the same order. The
    // returned query is the stored one, and running the same SQL again replaces its results.
    for (qsizetype i = 0; i < valores.size(); ++i)
        q.bindValue(int(i), valores.at(i));
    if (!q.exec())
        throw Conexion::Traducir(q.lastError(), sql);
    return q;
}

// columnas and valores go in pairs and must have the same length and order; two columns give the
// markers "?, ?".
void ImportacionDatosEmpresa::Insertar(const QString& tabla, const QStringList& columnas,
                                       const QVariantList& valores)
{
    QStringList citadas;
    QString marcas;
    for (const QString& c : columnas) {
        citadas.append(Comillas(c));
        marcas += marcas.isEmpty() ? u"?"_s : u", ?"_s;
    }
    Ejecutar(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(Comillas(tabla), citadas.join(u", "_s), marcas),
             valores);
}

void ImportacionDatosEmpresa::Contar(const QString& tabla, int filas)
{
    resumen_.filas += filas;
    // A table met in several blocks keeps one entry: 3 rows and later 2 more show as 5.
    for (auto& t : resumen_.tablas) {
        if (t.nombre == tabla) {
            t.filas += filas;
            return;
        }
    }
    resumen_.tablas.append({tabla, filas});
}
