#include "common/base/Conexion.h"

#include "common/base/Centavos.h"
#include "common/base/ManejadorSqlite.h"
#include "common/base/OrdenEspanol.h"
#include "common/base/Rutas.h"
#include "common/base/SumaDecimal.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>
#include <atomic>
#include <sqlite3.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// SQLite's primary result codes (low byte of the extended code).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteConstraint = 19;
// Extended codes of a unique or primary-key violation.
constexpr int kConstraintPrimaryKey = 1555;
constexpr int kConstraintUnique = 2067;
constexpr int kEsperaMs = 3000;

QString siguienteNombre()
{
    static std::atomic<int> contador{0};
    return u"vorane-%1"_s.arg(++contador);
}

const QString kMensajeOcupada =
    u"La base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente nuevamente."_s;
const QString kMensajeDiscoLleno =
    u"El disco donde está la base de datos está lleno. Libere espacio en ese disco e intente nuevamente."_s;
const QString kMensajeFalloDisco =
    u"No se pudo leer o escribir la base de datos en el disco. Revise el disco e intente nuevamente."_s;
const QString kMensajePerdida =
    u"Una falla anterior de la base de datos descartó los cambios que no se habían "
    u"guardado. No se ha guardado nada."_s;

} // namespace

ErrorBaseDatos::ErrorBaseDatos(Tipo tipo, const QString& mensaje, const QString& detalle)
    : std::runtime_error(QString(mensaje + u' ' + detalle).toStdString()), tipo_(tipo), mensaje_(mensaje),
      detalle_(detalle)
{
}

Conexion::Conexion(Modo modo) : Conexion(Rutas::RutaBaseDatos(), modo) {}

Conexion::Conexion(const QString& ruta, Modo modo) : nombre_(siguienteNombre()), ruta_(ruta)
{
    if (!QFileInfo::exists(ruta)) {
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::NoAbre,
                             u"No se encuentra la base de datos \"%1\"."_s.arg(ruta));
    }
    db_ = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre_);
    db_.setDatabaseName(ruta);
    QString opciones = u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(kEsperaMs);
    if (modo == Modo::SoloLectura)
        opciones += u";QSQLITE_OPEN_READONLY"_s;
    db_.setConnectOptions(opciones);
    if (!db_.open()) {
        const QString detalle = db_.lastError().text();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nombre_);
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::NoAbre,
                             u"No se pudo abrir la base de datos \"%1\"."_s.arg(ruta), detalle);
    }
    RegistrarOrdenEspanol(db_);
    if (sqlite3* sqlite = ManejadorSqlite(db_))
        sqlite3_trace_v2(sqlite, SQLITE_TRACE_STMT, &Conexion::sentenciaIniciada, this);
    Centavos::RegistrarFuncion(db_);
    SumaDecimal::RegistrarFuncion(db_);
    try {
        if (modo == Modo::LecturaEscritura)
            ejecutarSimple(u"PRAGMA journal_mode=WAL"_s);
        ejecutarSimple(u"PRAGMA synchronous=FULL"_s);
    } catch (...) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nombre_);
        throw;
    }
}

Conexion::~Conexion()
{
    if (enTransaccion_) {
        QSqlQuery q(db_);
        q.exec(u"ROLLBACK"_s);
        enTransaccion_ = false;
    }
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombre_);
}

ErrorBaseDatos Conexion::Traducir(const QSqlError& error, const QString& sql)
{
    const int codigo = error.nativeErrorCode().toInt();
    const int primario = codigo & 0xFF;
    const QString detalle = error.text() + (sql.isEmpty() ? QString() : u" ["_s + sql + u']');
    if (codigo == kConstraintPrimaryKey || codigo == kConstraintUnique)
        return ErrorBaseDatos(ErrorBaseDatos::Tipo::ClaveDuplicada, u"El dato ya existe."_s, detalle);
    if (primario == kSqliteBusy || primario == kSqliteLocked)
        return ErrorBaseDatos(ErrorBaseDatos::Tipo::Ocupada, kMensajeOcupada, detalle);
    // The shared-memory index grows by writing to the disk: failing to is a disk without room.
    if (primario == SQLITE_FULL || codigo == SQLITE_IOERR_SHMSIZE)
        return ErrorBaseDatos(ErrorBaseDatos::Tipo::DiscoLleno, kMensajeDiscoLleno, detalle);
    if (primario == SQLITE_IOERR)
        return ErrorBaseDatos(ErrorBaseDatos::Tipo::FalloDisco, kMensajeFalloDisco, detalle);
    // The program's SQL functions refuse a stored figure that is no number with their own message.
    if (primario == SQLITE_MISMATCH)
        return ErrorBaseDatos(ErrorBaseDatos::Tipo::CifraInvalida, error.databaseText(), detalle);
    Q_UNUSED(kSqliteConstraint);
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                          u"Error en la base de datos: %1"_s.arg(error.databaseText()), detalle);
}

void Conexion::ComprobarLectura(const QSqlQuery& consulta)
{
    if (consulta.lastError().isValid())
        throw Traducir(consulta.lastError(), consulta.lastQuery());
}

bool Conexion::enAutocommit()
{
    sqlite3* sqlite = ManejadorSqlite(db_);
    return sqlite ? sqlite3_get_autocommit(sqlite) != 0 : !enTransaccion_;
}

void Conexion::comprobarTransaccion()
{
    if (enTransaccion_ && enAutocommit()) {
        enTransaccion_ = false;
        perdida_ = true;
    }
}

int Conexion::sentenciaIniciada(unsigned tipo, void* conexion, void* sentencia, void* texto)
{
    Q_UNUSED(tipo);
    Q_UNUSED(texto);
    auto* c = static_cast<Conexion*>(conexion);
    if (sqlite3_stmt_readonly(static_cast<sqlite3_stmt*>(sentencia)))
        return 0;
    if (c->ejecutando_)
        c->escribio_ = true;
    else if (c->enTransaccion_)
        c->escritasCompletas_ = false; // not among the statements CederEscritura writes again
    return 0;
}

bool Conexion::ejecutar(QSqlQuery& consulta, const QString& sql)
{
    escribio_ = false;
    ejecutando_ = true;
    const bool ok = sql.isEmpty() ? consulta.exec() : consulta.exec(sql);
    ejecutando_ = false;
    return ok;
}

void Conexion::ejecutarSimple(const QString& sql)
{
    QSqlQuery q(db_);
    if (!ejecutar(q, sql)) {
        const ErrorBaseDatos error = Traducir(q.lastError(), sql);
        q.finish();
        comprobarTransaccion();
        throw error;
    }
}

QSqlQuery Conexion::Consulta(const QString& sql, const QVariantList& valores)
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw Traducir(q.lastError(), sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!ejecutar(q)) {
        const ErrorBaseDatos error = Traducir(q.lastError(), sql);
        q.finish();
        comprobarTransaccion();
        throw error;
    }
    // A write that gives rows (RETURNING) is recorded too.
    if (enTransaccion_ && (escribio_ || !q.isSelect()))
        escritas_.push_back({sql, valores, apartes_ > 0});
    return q;
}

QVariant Conexion::Valor(const QString& sql, const QVariantList& valores)
{
    QSqlQuery q = Consulta(sql, valores);
    return q.next() ? q.value(0) : QVariant();
}

void Conexion::IniciarEscritura()
{
    if (enTransaccion_) {
        if (!enAutocommit())
            return;
        // Lost by a failure that was read elsewhere: what follows must not be written on its own.
        enTransaccion_ = false;
        perdida_ = true;
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General, kMensajePerdida);
    }
    ejecutarSimple(u"BEGIN IMMEDIATE"_s);
    enTransaccion_ = true;
    escritas_.clear();
    escritasCompletas_ = true;
}

int Conexion::Ejecutar(const QString& sql, const QVariantList& valores)
{
    IniciarEscritura();
    QSqlQuery q = Consulta(sql, valores);
    return q.numRowsAffected();
}

qint64 Conexion::SiguienteClave(const QString& tabla, const QString& columna, const QString& filtro,
                                const QVariantList& valores)
{
    IniciarEscritura();
    QString sql = u"SELECT MAX(%1) FROM %2"_s.arg(columna, tabla);
    if (!filtro.isEmpty())
        sql += u" WHERE "_s + filtro;
    const QVariant maximo = Valor(sql, valores);
    return maximo.isNull() ? 1 : maximo.toLongLong() + 1;
}

void Conexion::Confirmar()
{
    if (perdida_) {
        Deshacer();
        perdida_ = true; // still lost until the window itself undoes
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General, kMensajePerdida);
    }
    if (!enTransaccion_)
        return;
    QSqlQuery q(db_);
    if (q.exec(u"COMMIT"_s)) {
        enTransaccion_ = false;
        return;
    }
    const ErrorBaseDatos error = Traducir(q.lastError(), u"COMMIT"_s);
    q.finish();
    // A COMMIT that fails may leave the transaction open (a check deferred to the commit) or find that
    // SQLite rolled it back (a full disk): either way none of it stays.
    if (!enAutocommit()) {
        QSqlQuery deshacer(db_);
        deshacer.exec(u"ROLLBACK"_s);
    }
    enTransaccion_ = false;
    perdida_ = true;
    throw error;
}

void Conexion::Deshacer()
{
    perdida_ = false;
    if (enTransaccion_) {
        enTransaccion_ = false;
        if (!enAutocommit())
            ejecutarSimple(u"ROLLBACK"_s);
    }
}

void Conexion::DeshacerLoQueQuede() noexcept
{
    try {
        Deshacer();
    } catch (const ErrorBaseDatos&) {
        // Closing the connection discards what is left of the transaction all the same.
    }
}

void Conexion::CederEscritura(const std::function<void()>& escritura)
{
    if (enTransaccion_ && enAutocommit()) {
        // SQLite already rolled it back: nothing is held, and the next write here reports the loss.
        enTransaccion_ = false;
        perdida_ = true;
    }
    if (!enTransaccion_) {
        escritura();
        return;
    }
    Q_ASSERT(!EnPaso());
    if (!escritasCompletas_)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::Ocupada, kMensajeOcupada);
    const std::vector<Escrita> escritas = std::exchange(escritas_, {});
    try {
        Deshacer();
    } catch (...) {
        perdida_ = true;
        throw;
    }
    std::exception_ptr fallo;
    try {
        escritura();
    } catch (...) {
        fallo = std::current_exception();
    }
    try {
        reescribir(escritas);
    } catch (...) {
        // The other write's failure, when there was one, is the cause to tell; the loss stands either way.
        if (!fallo)
            throw;
    }
    if (fallo)
        std::rethrow_exception(fallo);
}

void Conexion::reescribir(const std::vector<Escrita>& escritas, const std::vector<std::size_t>& inicios)
{
    if (escritas.empty() && inicios.empty())
        return;
    try {
        IniciarEscritura();
        std::size_t paso = 0;
        const auto abrirPasos = [&](std::size_t indice) {
            for (; paso < inicios.size() && inicios[paso] <= indice; ++paso) {
                ejecutarSimple(u"SAVEPOINT "_s + pasos_[paso]->nombre_);
                pasos_[paso]->inicio_ = escritas_.size();
            }
        };
        for (std::size_t i = 0; i < escritas.size(); ++i) {
            abrirPasos(i);
            const Escrita& e = escritas[i];
            const std::size_t antes = escritas_.size();
            Consulta(e.sql, e.valores);
            // Written again, they stay set apart or not as they were.
            for (std::size_t j = antes; j < escritas_.size(); ++j)
                escritas_[j].aparte = e.aparte;
        }
        abrirPasos(escritas.size());
    } catch (...) {
        terminarFallida();
        perdida_ = true;
        throw;
    }
}

void Conexion::terminarFallida() noexcept
{
    if (!enTransaccion_)
        return;
    enTransaccion_ = false;
    if (!enAutocommit()) {
        QSqlQuery deshacer(db_);
        deshacer.exec(u"ROLLBACK"_s);
    }
}

void Conexion::ConfirmarAparte()
{
    if (enTransaccion_ && enAutocommit()) {
        // SQLite already rolled it back: the commit reports the loss.
        enTransaccion_ = false;
        perdida_ = true;
    }
    if (perdida_ || !enTransaccion_) {
        Confirmar();
        return;
    }
    std::vector<Escrita> aparte;
    std::vector<Escrita> resto;
    for (const Escrita& e : escritas_)
        (e.aparte ? aparte : resto).push_back(e);
    if (aparte.empty())
        return;
    if (!escritasCompletas_)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::Ocupada, kMensajeOcupada);
    if (resto.empty() && pasos_.empty()) {
        try {
            Confirmar();
        } catch (...) {
            // Nothing else was pending: nothing of the window's is lost.
            perdida_ = false;
            throw;
        }
        return;
    }
    // Where each open step begins among the writes that stay.
    std::vector<std::size_t> inicios;
    for (const Paso* paso : pasos_)
        inicios.push_back(static_cast<std::size_t>(
            std::count_if(escritas_.cbegin(), escritas_.cbegin() + static_cast<std::ptrdiff_t>(paso->inicio_),
                          [](const Escrita& e) { return !e.aparte; })));
    escritas_.clear();
    try {
        Deshacer();
    } catch (...) {
        perdida_ = true;
        throw;
    }
    try {
        reescribir(aparte);
        Confirmar();
    } catch (...) {
        // Nothing was committed: the set-apart writes are dropped, the others go back as they were.
        const std::exception_ptr fallo = std::current_exception();
        terminarFallida();
        perdida_ = false;
        try {
            reescribir(resto, inicios);
        } catch (...) {
            // Lost: the first failure is the cause to tell.
        }
        std::rethrow_exception(fallo);
    }
    try {
        reescribir(resto, inicios);
    } catch (ErrorBaseDatos& e) {
        e.aparteGuardado_ = true;
        throw;
    }
}

EscrituraAparte::EscrituraAparte(Conexion& conexion) : conexion_(conexion)
{
    if (conexion_.enTransaccion_ && !conexion_.escritasCompletas_)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::Ocupada, kMensajeOcupada);
    ++conexion_.apartes_;
}

Paso::Paso(Conexion& conexion) : conexion_(conexion), nombre_(u"paso%1"_s.arg(conexion.pasos_.size() + 1))
{
    // A step that could not start (the database busy with another program) is not counted: the
    // destructor of a constructor that threw never runs to take it back.
    conexion_.IniciarEscritura();
    conexion_.ejecutarSimple(u"SAVEPOINT "_s + nombre_);
    inicio_ = conexion_.escritas_.size();
    conexion_.pasos_.push_back(this);
}

Paso::~Paso()
{
    if (terminado_)
        return;
    if (!conexion_.enTransaccion_) {
        // The whole transaction went with the failure: there is no step left to undo.
        std::erase(conexion_.pasos_, this);
        return;
    }
    try {
        conexion_.ejecutarSimple(u"ROLLBACK TO "_s + nombre_);
        conexion_.ejecutarSimple(u"RELEASE "_s + nombre_);
    } catch (...) {
        // The transaction itself was lost; the window's next write reports it.
    }
    // What the step wrote is gone: a write made again must not bring it back.
    if (conexion_.escritas_.size() > inicio_)
        conexion_.escritas_.resize(inicio_);
    std::erase(conexion_.pasos_, this);
}

void Paso::Confirmar()
{
    conexion_.ejecutarSimple(u"RELEASE "_s + nombre_);
    terminado_ = true;
    std::erase(conexion_.pasos_, this);
}
