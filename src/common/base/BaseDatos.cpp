#include "common/base/BaseDatos.h"

#include "common/base/ArchivoAparte.h"
#include "common/base/ArchivoComun.h"
#include "common/base/Conexion.h"
#include "common/base/OrdenEspanol.h"
#include "common/base/Rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace BaseDatos {
namespace {

const QString kRecursoEsquema = u":/db/schema.sql"_s;
const QString kCarpetaDatosIniciales = u":/db/lookup"_s;

ErrorBaseDatos noEsNuestra(const QString& ruta, const QString& detalle = {})
{
    return ErrorBaseDatos(
        ErrorBaseDatos::Tipo::Invalida,
        u"El archivo \"%1\" no es una base de datos del sistema o está dañado. No se ha modificado: "
        u"restaure una copia de seguridad o mueva el archivo a otra carpeta."_s.arg(
            QDir::toNativeSeparators(ruta)),
        detalle);
}

ErrorBaseDatos danada(const QString& ruta, const QString& detalle)
{
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::Danada,
                          u"La base de datos \"%1\" está dañada. No se ha modificado: restaure una copia de "
                          u"seguridad."_s.arg(QDir::toNativeSeparators(ruta)),
                          detalle);
}

ErrorBaseDatos noSeCrea(const QString& ruta, const QString& detalle)
{
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::NoAbre,
                          u"No se pudo crear la base de datos \"%1\"."_s.arg(QDir::toNativeSeparators(ruta)),
                          detalle);
}

// A bare connection for the check: unlike Conexion it sets no journal mode, so a foreign database is
// not changed; and it is not read-only, so closing it folds back and removes the log files of ours.
class ConexionVerificacion
{
public:
    explicit ConexionVerificacion(const QString& ruta) : nombre_(u"vorane-verificacion-%1"_s.arg(++contador_))
    {
        db_ = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre_);
        db_.setDatabaseName(ruta);
        db_.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=3000"_s);
        if (!db_.open()) {
            const QString detalle = db_.lastError().text();
            db_ = QSqlDatabase();
            QSqlDatabase::removeDatabase(nombre_);
            throw noEsNuestra(ruta, detalle);
        }
    }
    ~ConexionVerificacion()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nombre_);
    }
    ConexionVerificacion(const ConexionVerificacion&) = delete;
    ConexionVerificacion& operator=(const ConexionVerificacion&) = delete;

    QSqlQuery Consulta(const QString& sql)
    {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        if (!q.exec(sql))
            throw Conexion::Traducir(q.lastError(), sql);
        return q;
    }

private:
    static inline int contador_ = 0;
    QString nombre_;
    QSqlDatabase db_;
};

// The columns of every table and view ("TABLA.COLUMNA", upper case, in schema order) and the triggers.
struct Forma
{
    QStringList tablas;
    QStringList columnas;
    QStringList disparadores;
};

const QString kSqlColumnas = u"SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
                             u"WHERE m.type IN ('table', 'view') ORDER BY m.rowid, p.cid"_s;
const QString kSqlDisparadores = u"SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name"_s;

template <typename Consultar> Forma leerForma(Consultar consultar)
{
    Forma forma;
    QSqlQuery q = consultar(kSqlColumnas);
    while (q.next()) {
        const QString tabla = q.value(0).toString().toUpper();
        if (!forma.tablas.contains(tabla))
            forma.tablas << tabla;
        forma.columnas << tabla + u'.' + q.value(1).toString().toUpper();
    }
    Conexion::ComprobarLectura(q);
    q = consultar(kSqlDisparadores);
    while (q.next())
        forma.disparadores << q.value(0).toString().toUpper();
    Conexion::ComprobarLectura(q);
    return forma;
}

// The schema's own shape, from db/schema.sql run on a database in memory.
Forma formaEsquema()
{
    const QString nombre = u"vorane-esquema"_s;
    Forma forma;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre);
        db.setDatabaseName(u":memory:"_s);
        if (!db.open())
            throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                                 u"No se pudo leer el esquema de la base de datos del programa."_s,
                                 db.lastError().text());
        RegistrarOrdenEspanol(db);
        const auto consultar = [&db](const QString& sql) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.exec(sql))
                throw Conexion::Traducir(q.lastError(), sql);
            return q;
        };
        try {
            for (const QString& sentencia : DividirSentencias(TextoEsquema()))
                consultar(sentencia);
            forma = leerForma(consultar);
        } catch (...) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(nombre);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return forma;
}

void borrarRestos(const QString& archivo)
{
    for (const QString& sufijo : {QString(), u"-journal"_s, u"-wal"_s, u"-shm"_s})
        QFile::remove(archivo + sufijo);
}

} // namespace

QString TextoArchivo(const QString& recurso)
{
    QFile archivo(recurso);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"Falta el archivo \"%1\" del programa. Reinstale el sistema."_s.arg(recurso));
    return QString::fromUtf8(archivo.readAll());
}

QString TextoEsquema()
{
    return TextoArchivo(kRecursoEsquema);
}

QStringList ArchivosDatosIniciales()
{
    const QDir carpeta(kCarpetaDatosIniciales);
    QStringList archivos;
    for (const QString& nombre : carpeta.entryList({u"*.sql"_s}, QDir::Files, QDir::Name))
        archivos << carpeta.filePath(nombre);
    return archivos;
}

QStringList DividirSentencias(const QString& script)
{
    QStringList sentencias;
    QString actual;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        const QChar siguiente = i + 1 < n ? script.at(i + 1) : QChar();
        if (c == u'-' && siguiente == u'-') {
            while (i < n && script.at(i) != u'\n')
                ++i;
            actual += u' ';
        } else if (c == u'/' && siguiente == u'*') {
            const qsizetype fin = script.indexOf(u"*/"_s, i + 2);
            i = fin < 0 ? n : fin + 1;
            actual += u' ';
        } else if (c == u'\'' || c == u'"') {
            // A doubled quote inside a literal closes and reopens it, which keeps the text whole.
            const qsizetype fin = script.indexOf(c, i + 1);
            const qsizetype hasta = fin < 0 ? n : fin + 1;
            actual += script.mid(i, hasta - i);
            i = hasta - 1;
        } else if (c == u';') {
            const QString sentencia = actual.trimmed();
            if (!sentencia.isEmpty())
                sentencias << sentencia;
            actual.clear();
        } else {
            actual += c;
        }
    }
    const QString resto = actual.trimmed();
    if (!resto.isEmpty())
        sentencias << resto;
    return sentencias;
}

QStringList TablasEsperadas()
{
    static const QRegularExpression creacion(uR"re(^\s*CREATE\s+(?:TABLE|VIEW)\s+"?([^\s"(]+)"?)re"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList tablas;
    for (const QString& sentencia : DividirSentencias(TextoEsquema())) {
        const QRegularExpressionMatch m = creacion.match(sentencia);
        if (m.hasMatch())
            tablas << m.captured(1);
    }
    return tablas;
}

namespace {

const QString kRecursoBaseNueva = u":/db/nueva.db"_s;

// The schema and its shipped rows written into the new file at temporal, in one transaction.
void escribirEsquema(const QString& temporal)
{
    Conexion conexion(temporal);
    conexion.IniciarEscritura();
    for (const QString& sentencia : DividirSentencias(TextoEsquema()))
        conexion.Ejecutar(sentencia);
    for (const QString& archivo : ArchivosDatosIniciales()) {
        for (const QString& sentencia : DividirSentencias(TextoArchivo(archivo)))
            conexion.Ejecutar(sentencia);
    }
    conexion.Ejecutar(u"PRAGMA application_id = %1"_s.arg(kIdAplicacion));
    conexion.Ejecutar(u"PRAGMA user_version = %1"_s.arg(kVersionEsquema));
    conexion.Confirmar();
    // The connection is closed here: its write-ahead log is folded back into the file.
}

// The built-in new database copied into temporal, on the medium before it takes its name; false when
// the program has none.
bool copiarBaseNueva(const QString& temporal)
{
    QFile origen(kRecursoBaseNueva);
    if (!origen.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = origen.readAll();
    QFile destino(temporal);
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate) || destino.write(bytes) != bytes.size() ||
        !destino.flush() || ::fsync(destino.handle()) != 0)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General, destino.errorString());
    return true;
}

void crear(const QString& ruta, bool copia)
{
    const QFileInfo info(ruta);
    if (info.exists() || info.isSymLink())
        throw noSeCrea(ruta, u"el archivo ya existe"_s);
    if (!QDir().mkpath(info.absolutePath()))
        throw noSeCrea(ruta, u"no se pudo crear la carpeta %1"_s.arg(info.absolutePath()));

    QString temporal;
    {
        // The prefix of the program's work files: one a killed run leaves is removed at the next start.
        QTemporaryFile reserva(info.absolutePath() + u"/.vorane-tmp-"_s + info.fileName() + u".XXXXXX"_s);
        reserva.setAutoRemove(false);
        if (!reserva.open())
            throw noSeCrea(ruta, reserva.errorString());
        temporal = reserva.fileName();
    }
    try {
        if (!copia || !copiarBaseNueva(temporal))
            escribirEsquema(temporal);
    } catch (const ErrorBaseDatos& e) {
        borrarRestos(temporal);
        throw noSeCrea(ruta, e.Mensaje() + u' ' + e.Detalle());
    }
    if (!QFile::rename(temporal, ruta)) {
        borrarRestos(temporal);
        throw noSeCrea(ruta, u"no se pudo dar su nombre al archivo"_s);
    }
}

} // namespace

void Crear(const QString& ruta)
{
    crear(ruta, true);
}

void CrearDesdeEsquema(const QString& ruta)
{
    crear(ruta, false);
}

ErrorBaseDatos Danada(const QString& ruta, const QString& detalle)
{
    return danada(ruta, detalle);
}

void Verificar(const QString& ruta)
{
    // SQLite would wait on a pipe for ever.
    if (!ArchivoComun::EsComun(ruta))
        throw noEsNuestra(ruta, ArchivoComun::NoEsComun());

    ConexionVerificacion conexion(ruta);
    QSet<QString> presentes;
    try {
        QSqlQuery q = conexion.Consulta(u"SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"_s);
        while (q.next())
            presentes.insert(q.value(0).toString().toUpper());
        Conexion::ComprobarLectura(q);
    } catch (const ErrorBaseDatos& e) {
        if (e.Ocupada() || e.DelDisco())
            throw;
        throw noEsNuestra(ruta, e.Detalle());
    }
    QStringList faltan;
    for (const QString& tabla : TablasEsperadas()) {
        if (!presentes.contains(tabla.toUpper()))
            faltan << tabla;
    }
    if (!faltan.isEmpty())
        throw noEsNuestra(ruta, u"faltan las tablas "_s + faltan.join(u", "_s));

    QStringList problemas;
    try {
        QSqlQuery q = conexion.Consulta(u"PRAGMA integrity_check"_s);
        while (q.next())
            problemas << q.value(0).toString();
        Conexion::ComprobarLectura(q);
    } catch (const ErrorBaseDatos& e) {
        if (e.Ocupada() || e.DelDisco())
            throw;
        throw danada(ruta, e.Detalle());
    }
    if (problemas != QStringList{u"ok"_s})
        throw danada(ruta, problemas.join(u"; "_s));
}

QString DiferenciasEsquema(const QString& ruta)
{
    const Forma esperada = formaEsquema();
    ConexionVerificacion conexion(ruta);
    Forma forma;
    int idAplicacion = 0;
    int version = 0;
    try {
        forma = leerForma([&conexion](const QString& sql) { return conexion.Consulta(sql); });
        QSqlQuery q = conexion.Consulta(u"PRAGMA application_id"_s);
        idAplicacion = q.next() ? q.value(0).toInt() : 0;
        q = conexion.Consulta(u"PRAGMA user_version"_s);
        version = q.next() ? q.value(0).toInt() : 0;
    } catch (const ErrorBaseDatos& e) {
        // A table or view that cannot even be described (a view on a missing column) is not ours.
        if (e.Ocupada() || e.DelDisco())
            throw;
        throw noEsNuestra(ruta, e.Detalle());
    }

    QStringList diferencias;
    if (idAplicacion != kIdAplicacion)
        diferencias << u"no lleva la marca de las bases de datos del sistema"_s;
    if (version != kVersionEsquema)
        diferencias << u"es de la versión %1 de la base de datos y el programa usa la versión %2"_s.arg(
            QString::number(version), QString::number(kVersionEsquema));
    QStringList tablas;
    for (const QString& tabla : esperada.tablas) {
        if (!forma.tablas.contains(tabla))
            tablas << tabla;
    }
    if (!tablas.isEmpty())
        diferencias << u"le faltan las tablas %1"_s.arg(tablas.join(u", "_s));
    QStringList columnas;
    for (const QString& columna : esperada.columnas) {
        if (!tablas.contains(columna.section(u'.', 0, 0)) && !forma.columnas.contains(columna))
            columnas << columna;
    }
    if (!columnas.isEmpty())
        diferencias << u"le faltan las columnas %1"_s.arg(columnas.join(u", "_s));
    QStringList disparadores;
    for (const QString& disparador : forma.disparadores) {
        if (!esperada.disparadores.contains(disparador))
            disparadores << disparador;
    }
    if (!disparadores.isEmpty())
        diferencias << u"tiene disparadores (triggers) que el sistema no define: %1"_s.arg(
            disparadores.join(u", "_s));
    return diferencias.join(u"; "_s);
}

bool EsBaseDeDatosPropia(const QString& ruta, QString* motivo)
{
    try {
        Verificar(ruta);
        return true;
    } catch (const ErrorBaseDatos& e) {
        if (motivo)
            *motivo = e.Mensaje();
        return false;
    }
}

void PrepararBaseDatos()
{
    const QString ruta = Rutas::RutaBaseDatos();
    const QFileInfo info(ruta);
    if (!info.exists() && !info.isSymLink())
        Crear(ruta);
    else
        Verificar(ruta);
}

} // namespace BaseDatos
