#include "common/base/BaseDatos.h"

#include "common/base/ArchivoAparte.h"
#include "common/base/ArchivoComun.h"
#include "common/base/Centavos.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/OrdenEspanol.h"
#include "common/base/Rutas.h"
#include "common/base/SumaDecimal.h"
#include "common/base/VersionesEsquema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace BaseDatos {
namespace {

const QString kRecursoEsquema = u":/db/schema.sql"_s;
const QString kCarpetaDatosIniciales = u":/db/lookup"_s;

// No restore is offered for it: the program makes a new database once the file is out of the way.
ErrorBaseDatos noEsNuestra(const QString& ruta, const QString& detalle = {})
{
    return ErrorBaseDatos(
        ErrorBaseDatos::Tipo::Invalida,
        u"El archivo \"%1\" no es una base de datos del sistema o está dañado. No se ha modificado: "
        u"muévalo a otra carpeta y vuelva a abrir el programa, que creará una base de datos nueva."_s.arg(
            QDir::toNativeSeparators(ruta)),
        detalle);
}

// A folder, a device or a pipe under the database's name is no damaged file.
ErrorBaseDatos noEsArchivo(const QString& ruta)
{
    const QString texto =
        QFileInfo(ruta).isDir()
            ? u"En lugar de la base de datos \"%1\" hay una carpeta. No se ha modificado: muévala a otra "
              u"carpeta y vuelva a abrir el programa, que creará una base de datos nueva."_s
            : u"En lugar de la base de datos \"%1\" hay algo que no es un archivo común (un dispositivo o "
              u"una tubería). No se ha modificado: muévalo a otra carpeta y vuelva a abrir el programa, que "
              u"creará una base de datos nueva."_s;
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::Invalida, texto.arg(QDir::toNativeSeparators(ruta)),
                          ArchivoComun::NoEsComun());
}

ErrorBaseDatos danada(const QString& ruta, const QString& detalle)
{
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::Danada,
                          u"La base de datos \"%1\" está dañada. No se ha modificado: restaure una copia de "
                          u"seguridad."_s.arg(QDir::toNativeSeparators(ruta)),
                          detalle);
}

// causa: why, a sentence that names what the user can do about it.
ErrorBaseDatos noSeCrea(const QString& ruta, const QString& causa, const QString& detalle = {})
{
    return ErrorBaseDatos(
        ErrorBaseDatos::Tipo::NoAbre,
        u"No se pudo crear la base de datos \"%1\": %2"_s.arg(QDir::toNativeSeparators(ruta), causa),
        detalle);
}

// Why a file or a folder could not be written in carpeta, from the system's error, in the words of the
// later starts' messages.
QString causaEscritura(const QString& carpeta, int numero)
{
    const QString nativa = QDir::toNativeSeparators(carpeta);
    switch (numero) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return u"el disco está lleno. Libere espacio en ese disco y vuelva a abrir el programa."_s;
    case EACCES:
    case EPERM:
        return u"no tiene permiso para escribir en la carpeta \"%1\". Pida a quien administra el equipo que "
               u"le dé permiso de escritura sobre esa carpeta."_s.arg(nativa);
    case EROFS:
        return u"la carpeta \"%1\" está en un medio de solo lectura. Habilite la escritura en esa carpeta."_s
            .arg(nativa);
    case EIO:
        return u"no se pudo escribir en el disco. Revise el disco y vuelva a abrir el programa."_s;
    default:
        return u"no se pudo escribir en la carpeta \"%1\" (%2)."_s.arg(
            nativa, QString::fromLocal8Bit(std::strerror(numero)));
    }
}

// Makes carpeta and the folders above it that are missing. 0 when it is there; else the system's error
// for the first one that could not be made, with arriba set to the folder that was to hold it.
int crearCarpeta(const QString& carpeta, QString& arriba)
{
    if (QFileInfo(carpeta).isDir())
        return 0;
    const QString padre = QFileInfo(carpeta).absolutePath();
    if (padre != carpeta) {
        if (const int numero = crearCarpeta(padre, arriba))
            return numero;
    }
    if (::mkdir(QFile::encodeName(carpeta).constData(), 0777) == 0)
        return 0;
    const int numero = errno;
    if (numero == EEXIST && QFileInfo(carpeta).isDir())
        return 0;
    arriba = padre;
    return numero;
}

QSqlQuery consultar(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        throw Conexion::Traducir(q.lastError(), sql);
    return q;
}

// A bare connection for the check: unlike Conexion it sets no journal mode, and it is read-only, so a file
// that is refused stays as it was, its log too (a connection that writes folds the log into the file as it
// closes). A reader of a file in WAL mode makes its "-wal" and "-shm" and leaves them: those it made go with
// it, the index always (the next opening builds it again from the log), the log when it is empty.
class ConexionVerificacion
{
public:
    explicit ConexionVerificacion(const QString& ruta)
        : nombre_(u"vorane-verificacion-%1"_s.arg(++contador_)), ruta_(ruta)
    {
        for (const QString& sufijo : kDiariosWal)
            habia_ << QFileInfo::exists(ruta + sufijo);
        db_ = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre_);
        db_.setDatabaseName(ruta);
        db_.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=3000;QSQLITE_OPEN_READONLY"_s);
        if (!db_.open()) {
            const QString detalle = db_.lastError().text();
            cerrar();
            throw noEsNuestra(ruta, detalle);
        }
    }
    ~ConexionVerificacion() { cerrar(); }
    ConexionVerificacion(const ConexionVerificacion&) = delete;
    ConexionVerificacion& operator=(const ConexionVerificacion&) = delete;

    QSqlQuery Consulta(const QString& sql) { return consultar(db_, sql); }
    QSqlDatabase& db() { return db_; }

private:
    void cerrar()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nombre_);
        if (!habia_[1])
            QFile::remove(ruta_ + kDiariosWal[1]);
        if (!habia_[0] && QFileInfo(ruta_ + kDiariosWal[0]).size() == 0)
            QFile::remove(ruta_ + kDiariosWal[0]);
    }

    // The log, then its index.
    static inline const QStringList kDiariosWal{u"-wal"_s, u"-shm"_s};
    static inline int contador_ = 0;
    QString nombre_;
    QString ruta_;
    QList<bool> habia_;
    QSqlDatabase db_;
};

// The columns of every table and view ("TABLA.COLUMNA", upper case, in schema order) and the triggers.
struct Forma
{
    QStringList columnas;
    QStringList disparadores;
};

const QString kSqlColumnas = u"SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
                             u"WHERE m.type IN ('table', 'view') ORDER BY m.rowid, p.cid"_s;
const QString kSqlDisparadores = u"SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name"_s;

template <typename Consultar> Forma leerForma(Consultar leer)
{
    Forma forma;
    QSqlQuery q = leer(kSqlColumnas);
    while (q.next())
        forma.columnas << q.value(0).toString().toUpper() + u'.' + q.value(1).toString().toUpper();
    Conexion::ComprobarLectura(q);
    q = leer(kSqlDisparadores);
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
        Centavos::RegistrarFuncion(db);
        SumaDecimal::RegistrarFuncion(db);
        const auto enMemoria = [&db](const QString& sql) { return consultar(db, sql); };
        try {
            for (const QString& sentencia : DividirSentencias(TextoEsquema()))
                enMemoria(sentencia);
            forma = leerForma(enMemoria);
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

// The tables that a version of the schema added: a database of an earlier version (PRAGMA user_version) is
// whole without them until VersionesEsquema brings it to the program's.
bool agregadaDespues(const QString& tabla, int version)
{
    struct Agregada
    {
        int version;
        const char16_t* tabla;
    };
    static constexpr Agregada kAgregadas[] = {{3, u"PRESENTACIONHECHA"}};
    for (const Agregada& a : kAgregadas) {
        if (version < a.version && tabla.compare(QString::fromUtf16(a.tabla), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The tables and views of the schema that the database lacks: the one place that says whether a database
// has every table of the program (of its version).
QStringList tablasQueFaltan(QSqlDatabase& db)
{
    QSqlQuery v = consultar(db, u"PRAGMA user_version"_s);
    const int version = v.next() ? v.value(0).toInt() : 0;
    QSet<QString> presentes;
    QSqlQuery q = consultar(db, u"SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"_s);
    while (q.next())
        presentes.insert(q.value(0).toString().toUpper());
    Conexion::ComprobarLectura(q);
    QStringList faltan;
    for (const QString& tabla : TablasEsperadas()) {
        if (!presentes.contains(tabla.toUpper()) && !agregadaDespues(tabla, version))
            faltan << tabla;
    }
    return faltan;
}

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

// The built-in new database written into the open, empty file fd. 0 when it was written; the system's
// error when it could not be; -1 when the program has none.
int copiarBaseNueva(int fd)
{
    QFile origen(kRecursoBaseNueva);
    if (!origen.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = origen.readAll();
    for (qsizetype escritos = 0; escritos < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + escritos, std::size_t(bytes.size() - escritos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        escritos += n;
    }
    return 0;
}

void crear(const QString& ruta, bool copia)
{
    const QFileInfo info(ruta);
    if (info.exists() || info.isSymLink())
        throw noSeCrea(ruta, u"ya hay un archivo con ese nombre."_s);
    const QString carpeta = info.absolutePath();
    QString arriba;
    if (const int numero = crearCarpeta(carpeta, arriba))
        throw noSeCrea(ruta, causaEscritura(arriba, numero));

    // The prefix of the program's work files: one a killed run leaves is removed at the next start.
    QByteArray nombre = QFile::encodeName(carpeta + u"/.vorane-tmp-"_s + info.fileName() + u".XXXXXX"_s);
    const int fd = ::mkostemp(nombre.data(), O_CLOEXEC);
    if (fd < 0)
        throw noSeCrea(ruta, causaEscritura(carpeta, errno));
    const QString temporal = QFile::decodeName(nombre);
    int numero = copia ? copiarBaseNueva(fd) : -1;
    if (::close(fd) != 0 && numero <= 0)
        numero = errno;
    if (numero < 0) {
        try {
            escribirEsquema(temporal);
            numero = 0;
        } catch (const ErrorBaseDatos& e) {
            borrarRestos(temporal);
            if (!e.DelDisco())
                throw noSeCrea(ruta, e.Mensaje(), e.Detalle());
            numero = e.tipo() == ErrorBaseDatos::Tipo::DiscoLleno ? ENOSPC : EIO;
        }
    }
    // On the medium before it takes its name.
    if (numero == 0 && !ArchivoAparte::DarNombre(temporal, ruta))
        numero = errno;
    if (numero != 0) {
        borrarRestos(temporal);
        throw noSeCrea(ruta, causaEscritura(carpeta, numero), QString::fromLocal8Bit(std::strerror(numero)));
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
        throw noEsArchivo(ruta);

    ConexionVerificacion conexion(ruta);
    QStringList faltan;
    try {
        faltan = tablasQueFaltan(conexion.db());
    } catch (const ErrorBaseDatos& e) {
        if (e.Ocupada() || e.DelDisco())
            throw;
        throw noEsNuestra(ruta, e.Detalle());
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
    Identidad identidad;
    try {
        forma = leerForma([&conexion](const QString& sql) { return conexion.Consulta(sql); });
        identidad = LeerIdentidad(conexion.db());
    } catch (const ErrorBaseDatos& e) {
        // A table or view that cannot even be described (a view on a missing column) is not ours.
        if (e.Ocupada() || e.DelDisco())
            throw;
        throw noEsNuestra(ruta, e.Detalle());
    }

    QStringList diferencias;
    if (const QString marca = DiferenciasIdentidad(identidad); !marca.isEmpty())
        diferencias << marca;
    if (!identidad.faltan.isEmpty())
        diferencias << u"le faltan las tablas %1"_s.arg(identidad.faltan.join(u", "_s));
    QStringList tablas;
    for (const QString& tabla : std::as_const(identidad.faltan))
        tablas << tabla.toUpper();
    QStringList columnas;
    for (const QString& columna : esperada.columnas) {
        const QString tabla = columna.section(u'.', 0, 0);
        if (!tablas.contains(tabla) && !forma.columnas.contains(columna) &&
            !agregadaDespues(tabla, identidad.version))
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

bool Identidad::DeLosPrimeros() const
{
    return marca == 0 && faltan.isEmpty() && (version == 0 || version == 1);
}

int Identidad::VersionEsquema() const
{
    if (marca == kIdAplicacion)
        return version;
    // A file with another program's mark, or with none and a later version, is not the program's.
    return DeLosPrimeros() ? 1 : 0;
}

Identidad LeerIdentidad(QSqlDatabase& db)
{
    Identidad identidad;
    QSqlQuery q = consultar(db, u"PRAGMA application_id"_s);
    identidad.marca = q.next() ? q.value(0).toInt() : 0;
    q = consultar(db, u"PRAGMA user_version"_s);
    identidad.version = q.next() ? q.value(0).toInt() : 0;
    identidad.faltan = tablasQueFaltan(db);
    return identidad;
}

Identidad Identificar(const QString& ruta)
{
    // SQLite would wait on a pipe for ever.
    if (!ArchivoComun::EsComun(ruta))
        throw noEsArchivo(ruta);
    ConexionVerificacion conexion(ruta);
    try {
        return LeerIdentidad(conexion.db());
    } catch (const ErrorBaseDatos& e) {
        if (e.Ocupada() || e.DelDisco())
            throw;
        throw noEsNuestra(ruta, e.Detalle());
    }
}

QString DiferenciasIdentidad(const Identidad& identidad)
{
    QStringList diferencias;
    int version = identidad.version;
    // A file of the first builds is brought to the program's version like one of version 1.
    if (identidad.DeLosPrimeros())
        version = 1;
    else if (identidad.marca != kIdAplicacion)
        diferencias << u"no lleva la marca de las bases de datos del sistema"_s;
    // An earlier version is brought to the program's when it is opened (VersionesEsquema).
    if (version != kVersionEsquema && !VersionesEsquema::PorActualizar(version))
        diferencias << u"es de la versión %1 de la base de datos y el programa usa la versión %2"_s.arg(
            QString::number(version), QString::number(kVersionEsquema));
    return diferencias.join(u"; "_s);
}

ErrorBaseDatos NoUsable(const QString& ruta, const QString& diferencias)
{
    return ErrorBaseDatos(
        ErrorBaseDatos::Tipo::Invalida,
        u"El archivo \"%1\" no es una base de datos que esta versión de %2 pueda usar: %3. No "
        u"se ha modificado: restaure una copia de seguridad o mueva el archivo a otra "
        u"carpeta."_s.arg(QDir::toNativeSeparators(ruta), Dialogos::TituloAplicacion(), diferencias));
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
