#include "shell/copias/ArchivoBaseDatos.h"

#include "common/base/ArchivoAparte.h"
#include "common/base/ArchivoComun.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/ManejadorSqlite.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ArchivoBaseDatos {
namespace {

const QString kPrefijo = u".vorane-tmp-"_s;
// Files of ours older than this belong to a run that ended without removing them.
const QDateTime kInicioProceso = QDateTime::currentDateTimeUtc();

ErrorBaseDatos errorArchivo(const QString& mensaje, const QString& detalle)
{
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::General, mensaje, detalle);
}

QString textoErrno()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// An empty file with a unique name in the folder of destino: VACUUM INTO accepts an empty target.
QString temporalJunto(const QString& destino)
{
    const QFileInfo info(destino);
    QTemporaryFile temporal(info.absolutePath() + u'/' + kPrefijo + info.fileName() + u".XXXXXX"_s);
    if (!temporal.open())
        throw errorArchivo(u"No se pudo escribir en la carpeta \"%1\"."_s.arg(info.absolutePath()),
                           temporal.errorString());
    temporal.setAutoRemove(false);
    return temporal.fileName();
}

// Writes the snapshot of origen into the empty file temporal. A read-only connection to a file in WAL mode
// makes its -wal and -shm files and cannot remove them when it closes: those it made, the log empty, go.
void volcar(const QString& origen, const QString& temporal)
{
    const QString wal = origen + u"-wal"_s;
    const QString shm = origen + u"-shm"_s;
    const bool habiaDiarios = QFileInfo::exists(wal) || QFileInfo::exists(shm);
    {
        Conexion conexion(origen, Conexion::Modo::SoloLectura);
        QSqlQuery consulta(conexion.db());
        if (!consulta.prepare(u"VACUUM INTO ?"_s))
            throw Conexion::Traducir(consulta.lastError());
        consulta.addBindValue(temporal);
        if (!consulta.exec())
            throw Conexion::Traducir(consulta.lastError());
    }
    if (!habiaDiarios && QFileInfo(wal).size() == 0) {
        QFile::remove(wal);
        QFile::remove(shm);
    }
}

// The complete file de, flushed to the disk, in place of a; the rename reaches the disk too, or a crash
// could bring the old file back.
void renombrar(const QString& de, const QString& a)
{
    if (!ArchivoAparte::DarNombre(de, a))
        throw errorArchivo(u"No se pudo reemplazar el archivo \"%1\"."_s.arg(a), textoErrno());
}

// Whether two snapshots hold the same database: the same bytes, but for the header's counters of changes
// and the library that wrote them (bytes 24 to 27 and 92 to 99).
bool mismaInstantanea(const QString& a, const QString& b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    for (bool cabecera = true;; cabecera = false) {
        QByteArray ba = fa.read(1 << 20);
        QByteArray bb = fb.read(1 << 20);
        if (ba.size() != bb.size() || fa.error() != QFileDevice::NoError ||
            fb.error() != QFileDevice::NoError)
            return false;
        if (ba.isEmpty())
            return true;
        if (cabecera && ba.size() >= 100) {
            for (QByteArray* bloque : {&ba, &bb}) {
                bloque->replace(24, 4, QByteArray(4, '\0'));
                bloque->replace(92, 8, QByteArray(8, '\0'));
            }
        }
        if (ba != bb)
            return false;
    }
}

bool mismoArchivo(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

ErrorBaseDatos enUso()
{
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::Ocupada,
                          u"La base de datos está siendo usada por otro programa (otra copia "
                          u"del sistema o una herramienta de bases de datos). Ciérrelo e intente "
                          u"nuevamente. La base de datos no se ha modificado."_s);
}

// The database held by this connection alone from its opening to its end, left as it is. The exclusive
// locking mode takes the file's lock at the first transaction and keeps it until the connection closes: a
// file in WAL mode is then read with its log, whose index the connection keeps in memory, and the lock is
// refused while any other connection is open on the file. The connection never folds the log into the file
// as it closes, so that a restore that fails leaves the file and its log as they were; a log that it made,
// empty, goes with it. Only the undo of a "-journal" that a writer killed half-way left is done as the file
// is taken: SQLite does it on any opening that may write. A file too damaged for SQLite to read is held as
// it is: nobody can be reading it.
class Exclusivo
{
public:
    explicit Exclusivo(const QString& ruta)
        : nombre_(u"vorane-exclusivo-%1"_s.arg(++contador_)), ruta_(ruta),
          habiaDiario_(QFileInfo::exists(ruta + u"-wal"_s))
    {
        db_ = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre_);
        db_.setDatabaseName(ruta);
        db_.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=500"_s);
        if (!db_.open()) {
            const QString detalle = db_.lastError().text();
            cerrar();
            throw errorArchivo(u"No se pudo abrir la base de datos \"%1\"."_s.arg(ruta), detalle);
        }
        try {
            int sinPlegar = 0;
            sqlite3* manejador = ManejadorSqlite(db_);
            if (!manejador ||
                sqlite3_db_config(manejador, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, &sinPlegar) != SQLITE_OK ||
                sinPlegar != 1)
                throw errorArchivo(u"No se pudo abrir la base de datos \"%1\"."_s.arg(ruta),
                                   u"SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE"_s);
            // Before the first read: a file in WAL mode is opened without the shared index.
            ejecutar(u"PRAGMA locking_mode=EXCLUSIVE"_s);
            ejecutar(u"BEGIN EXCLUSIVE"_s);
            ejecutar(u"COMMIT"_s);
        } catch (...) {
            cerrar();
            throw;
        }
    }
    ~Exclusivo() { cerrar(); }
    Exclusivo(const Exclusivo&) = delete;
    Exclusivo& operator=(const Exclusivo&) = delete;

    // A snapshot into the empty file temporal; false when the database cannot be read whole. A disk without
    // room for the snapshot is no damage of the database: thrown.
    bool Instantanea(const QString& temporal)
    {
        QSqlQuery q(db_);
        if (!q.prepare(u"VACUUM INTO ?"_s))
            return false;
        q.addBindValue(temporal);
        if (q.exec())
            return true;
        const ErrorBaseDatos error = Conexion::Traducir(q.lastError());
        if (error.tipo() == ErrorBaseDatos::Tipo::DiscoLleno)
            throw error;
        return false;
    }

private:
    // The statement's first value; a busy database is in use, other failures mean a damaged file.
    QVariant ejecutar(const QString& sql)
    {
        QSqlQuery q(db_);
        if (!q.exec(sql)) {
            const ErrorBaseDatos error = Conexion::Traducir(q.lastError(), sql);
            if (error.Ocupada())
                throw enUso();
            return {};
        }
        return q.next() ? q.value(0) : QVariant();
    }

    void cerrar()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nombre_);
        const QString diario = ruta_ + u"-wal"_s;
        if (!habiaDiario_ && QFileInfo(diario).size() == 0)
            QFile::remove(diario);
    }

    static inline int contador_ = 0;
    QString nombre_;
    QString ruta_;
    bool habiaDiario_;
    QSqlDatabase db_;
};

// A write to the file destino that failed with the system's error numero: a disk without room or one that
// fails is told as such (what SQLite's own failures become, Conexion::Traducir), whatever wrote.
ErrorBaseDatos errorEscritura(const QString& destino, int numero)
{
    const QString carpeta = QDir::toNativeSeparators(QFileInfo(destino).absolutePath());
    const QString detalle = QString::fromLocal8Bit(std::strerror(numero));
    switch (numero) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrorBaseDatos(ErrorBaseDatos::Tipo::DiscoLleno,
                              u"El disco de la carpeta \"%1\" está lleno."_s.arg(carpeta), detalle);
    case EIO:
        return ErrorBaseDatos(ErrorBaseDatos::Tipo::FalloDisco,
                              u"No se pudo escribir en el disco de la carpeta \"%1\"."_s.arg(carpeta),
                              detalle);
    default:
        return errorArchivo(u"No se pudo escribir en la carpeta \"%1\"."_s.arg(carpeta), detalle);
    }
}

// The bytes of the regular file origen into the file destino, made anew (nuevo) or already there and empty.
// Throws NoAbre when the user may not read origen, Tipo::Invalida when it cannot be read otherwise;
// errorEscritura when destino cannot be written.
void copiarArchivo(const QString& origen, const QString& destino, bool nuevo)
{
    ArchivoComun de(origen);
    if (!de.open(QIODevice::ReadOnly)) {
        if (de.SinPermiso())
            throw ErrorBaseDatos(
                ErrorBaseDatos::Tipo::NoAbre,
                u"No tiene permiso para leer el archivo \"%1\". La base de datos no se ha "
                u"modificado: pida a quien administra el equipo que le dé permiso de lectura "
                u"sobre ese archivo."_s.arg(QDir::toNativeSeparators(origen)),
                de.errorString());
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::Invalida,
                             u"No se pudo leer el archivo \"%1\"."_s.arg(QDir::toNativeSeparators(origen)),
                             de.errorString());
    }
    const int fd = ::open(QFile::encodeName(destino).constData(),
                          O_WRONLY | O_CLOEXEC | (nuevo ? O_CREAT | O_EXCL : O_TRUNC), 0600);
    if (fd < 0)
        throw errorEscritura(destino, errno);
    const auto fallar = [&](int numero) {
        ::close(fd);
        throw errorEscritura(destino, numero);
    };
    QByteArray bloque;
    while (!(bloque = de.read(1 << 20)).isEmpty()) {
        for (qsizetype escritos = 0; escritos < bloque.size();) {
            const ssize_t n =
                ::write(fd, bloque.constData() + escritos, std::size_t(bloque.size() - escritos));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                fallar(n < 0 ? errno : EIO);
            escritos += n;
        }
    }
    if (de.error() != QFileDevice::NoError) {
        ::close(fd);
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::Invalida,
                             u"No se pudo leer el archivo \"%1\"."_s.arg(QDir::toNativeSeparators(origen)),
                             de.errorString());
    }
    if (::close(fd) != 0)
        throw errorEscritura(destino, errno);
}

// The logs that SQLite reads with a file: the committed transactions of a "-wal", the undo of a "-journal".
const QStringList kDiariosLeidos{u"-wal"_s, u"-journal"_s};

// The bytes of the file origen as they are into the empty file destino, and those of its logs beside it; an
// empty log holds nothing.
void copiarConDiarios(const QString& origen, const QString& destino)
{
    copiarArchivo(origen, destino, false);
    for (const QString& sufijo : kDiariosLeidos) {
        if (ArchivoComun::EsComun(origen + sufijo) && QFileInfo(origen + sufijo).size() > 0)
            copiarArchivo(origen + sufijo, destino + sufijo, true);
    }
}

// The undo of the "-journal" beside the copy at ruta, which a writer that stopped half-way left: the checks
// read the copy read-only, and a reader cannot undo it. A file that is no database is left for them to tell.
void deshacerDiario(const QString& ruta)
{
    const QString nombre = u"vorane-diario"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre);
        db.setDatabaseName(ruta);
        if (db.open())
            QSqlQuery(db).exec(u"SELECT COUNT(*) FROM sqlite_master"_s);
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}

// The snapshot at temporal whole in its file before it takes the database's place: what preparar committed
// stays in the log when its connection could not fold it back as it closed (a full disk), and the file alone
// would lack it. Folded now, or the restore stops.
void asentar(const QString& temporal)
{
    const QString wal = temporal + u"-wal"_s;
    if (QFileInfo(wal).size() == 0)
        return;
    {
        Conexion conexion(temporal);
        conexion.Valor(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    }
    if (QFileInfo(wal).size() > 0)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::FalloDisco,
                             u"No se pudo escribir en el disco la copia de seguridad."_s);
}

// A work file of ours and the logs that SQLite made beside it.
void borrarConDiarios(const QString& archivo)
{
    for (const QString& sufijo : {QString(), u"-wal"_s, u"-shm"_s, u"-journal"_s})
        QFile::remove(archivo + sufijo);
}

void retirarDiarios(const QString& destino)
{
    for (const QString& sufijo : {u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        const QString ruta = destino + sufijo;
        if (QFileInfo::exists(ruta) && !QFile::remove(ruta))
            throw errorArchivo(u"No se pudo eliminar el archivo \"%1\"."_s.arg(ruta),
                               QFile(ruta).errorString());
    }
}

// A work file of ours, or a log that SQLite made beside one: ".vorane-tmp-<name>.XXXXXX" and "-wal",
// "-shm" or "-journal" for a log.
bool esTemporal(const QString& nombre)
{
    if (!nombre.startsWith(kPrefijo))
        return false;
    QStringView resto = QStringView(nombre).sliced(kPrefijo.size());
    for (const QString& diario : {u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        if (resto.endsWith(diario)) {
            resto.chop(diario.size());
            break;
        }
    }
    // A name, a dot and the six letters or digits that QTemporaryFile and mkostemp put in place of XXXXXX.
    if (resto.size() < 8 || resto.at(resto.size() - 7) != u'.')
        return false;
    for (const QChar c : resto.last(6)) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

} // namespace

void CopiarInstantanea(const QString& origen, const QString& destino)
{
    CopiarInstantaneaSalvoIgual(origen, destino, {});
}

QString CopiarInstantaneaSalvoIgual(const QString& origen, const QString& destino, const QStringList& iguales)
{
    if (mismoArchivo(origen, destino))
        throw errorArchivo(u"La copia no puede reemplazar la base de datos en uso."_s, destino);
    const QString temporal = temporalJunto(destino);
    try {
        volcar(origen, temporal);
        for (const QString& igual : iguales) {
            if (mismaInstantanea(temporal, igual)) {
                QFile::remove(temporal);
                return igual;
            }
        }
        renombrar(temporal, destino);
        return destino;
    } catch (...) {
        borrarConDiarios(temporal);
        throw;
    }
}

QString NombreDanado(const QString& resguardo)
{
    QString nombre = resguardo;
    const QString anterior = u"_anterior.db"_s;
    if (nombre.endsWith(anterior))
        nombre.chop(anterior.size());
    else if (nombre.endsWith(u".db"_s))
        nombre.chop(3);
    return nombre + u"_dañado.db"_s;
}

Restauracion Restaurar(const QString& origen, const QString& destino, const QString& resguardo,
                       const std::function<void(const QString& instantanea)>& preparar)
{
    const QString temporal = temporalJunto(destino);
    try {
        volcar(origen, temporal);
        BaseDatos::Verificar(temporal);
        if (preparar) {
            preparar(temporal);
            asentar(temporal);
        }

        Restauracion r{resguardo};
        Exclusivo exclusivo(destino);
        const QString copia = temporalJunto(resguardo);
        try {
            if (!exclusivo.Instantanea(copia)) {
                // Too damaged to be read whole: its bytes are kept as they are, its logs beside them.
                r.danada = true;
                r.resguardo = NombreDanado(resguardo);
                copiarConDiarios(destino, copia);
                for (const QString& sufijo : kDiariosLeidos) {
                    if (QFileInfo::exists(copia + sufijo))
                        renombrar(copia + sufijo, r.resguardo + sufijo);
                }
            }
            renombrar(copia, r.resguardo);
        } catch (...) {
            borrarConDiarios(copia);
            if (r.danada) {
                for (const QString& sufijo : kDiariosLeidos)
                    QFile::remove(r.resguardo + sufijo);
            }
            throw;
        }
        retirarDiarios(destino);
        renombrar(temporal, destino);
        return r;
    } catch (...) {
        // What preparar left beside the snapshot goes with it.
        borrarConDiarios(temporal);
        throw;
    }
}

CopiaDeLectura::CopiaDeLectura(const QString& archivo, const QString& carpeta)
    : ruta_(temporalJunto(QDir(carpeta).filePath(QFileInfo(archivo).fileName())))
{
    try {
        copiarConDiarios(archivo, ruta_);
        if (QFileInfo::exists(ruta_ + u"-journal"_s))
            deshacerDiario(ruta_);
    } catch (...) {
        borrarConDiarios(ruta_);
        throw;
    }
}

CopiaDeLectura::~CopiaDeLectura()
{
    borrarConDiarios(ruta_);
}

QDateTime InicioProceso()
{
    return kInicioProceso;
}

QString PrefijoTemporal()
{
    return kPrefijo;
}

int BorrarTemporalesHuerfanos(const QString& carpeta, const QDateTime& antesDe)
{
    int borrados = 0;
    // The names are compared by hand: a name filter would build a regular expression at every start.
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (esTemporal(info.fileName()) && info.lastModified() < antesDe &&
            QFile::remove(info.absoluteFilePath()))
            ++borrados;
    }
    return borrados;
}

} // namespace ArchivoBaseDatos
