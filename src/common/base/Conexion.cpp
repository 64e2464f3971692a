#include "common/base/Conexion.h"

#include "common/base/OrdenEspanol.h"
#include "common/base/Rutas.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <atomic>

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
    return QStringLiteral("vorane-%1").arg(++contador);
}

const QString kMensajeOcupada = QStringLiteral(
    "La base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente nuevamente.");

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
                             QStringLiteral("No se encuentra la base de datos \"%1\".").arg(ruta));
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
    db_.setDatabaseName(ruta);
    QString opciones = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kEsperaMs);
    if (modo == Modo::SoloLectura)
        opciones += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db_.setConnectOptions(opciones);
    if (!db_.open()) {
        const QString detalle = db_.lastError().text();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nombre_);
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::NoAbre,
                             QStringLiteral("No se pudo abrir la base de datos \"%1\".").arg(ruta), detalle);
    }
    RegistrarOrdenEspanol(db_);
    try {
        if (modo == Modo::LecturaEscritura)
            ejecutarSimple(QStringLiteral("PRAGMA journal_mode=WAL"));
        ejecutarSimple(QStringLiteral("PRAGMA synchronous=FULL"));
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
        q.exec(QStringLiteral("ROLLBACK"));
    }
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombre_);
}

ErrorBaseDatos Conexion::Traducir(const QSqlError& error, const QString& sql)
{
    const int codigo = error.nativeErrorCode().toInt();
    const int primario = codigo & 0xFF;
    const QString detalle = error.text() + (sql.isEmpty() ? QString() : QStringLiteral(" [") + sql + u']');
    if (codigo == kConstraintPrimaryKey || codigo == kConstraintUnique)
        return ErrorBaseDatos(ErrorBaseDatos::Tipo::ClaveDuplicada, QStringLiteral("El dato ya existe."),
                              detalle);
    if (primario == kSqliteBusy || primario == kSqliteLocked)
        return ErrorBaseDatos(ErrorBaseDatos::Tipo::Ocupada, kMensajeOcupada, detalle);
    Q_UNUSED(kSqliteConstraint);
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                          QStringLiteral("Error en la base de datos: %1").arg(error.databaseText()), detalle);
}

void Conexion::ComprobarLectura(const QSqlQuery& consulta)
{
    if (consulta.lastError().isValid())
        throw Traducir(consulta.lastError(), consulta.lastQuery());
}

void Conexion::ejecutarSimple(const QString& sql)
{
    QSqlQuery q(db_);
    if (!q.exec(sql))
        throw Traducir(q.lastError(), sql);
}

QSqlQuery Conexion::Consulta(const QString& sql, const QVariantList& valores)
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw Traducir(q.lastError(), sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw Traducir(q.lastError(), sql);
    return q;
}

QVariant Conexion::Valor(const QString& sql, const QVariantList& valores)
{
    QSqlQuery q = Consulta(sql, valores);
    return q.next() ? q.value(0) : QVariant();
}

void Conexion::IniciarEscritura()
{
    if (enTransaccion_)
        return;
    ejecutarSimple(QStringLiteral("BEGIN IMMEDIATE"));
    enTransaccion_ = true;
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
    QString sql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(columna, tabla);
    if (!filtro.isEmpty())
        sql += QStringLiteral(" WHERE ") + filtro;
    const QVariant maximo = Valor(sql, valores);
    return maximo.isNull() ? 1 : maximo.toLongLong() + 1;
}

void Conexion::Confirmar()
{
    if (!enTransaccion_)
        return;
    ejecutarSimple(QStringLiteral("COMMIT"));
    enTransaccion_ = false;
}

void Conexion::Deshacer()
{
    if (!enTransaccion_)
        return;
    enTransaccion_ = false;
    ejecutarSimple(QStringLiteral("ROLLBACK"));
}

Paso::Paso(Conexion& conexion) : conexion_(conexion), nombre_(QStringLiteral("paso%1").arg(++conexion.pasos_))
{
    conexion_.IniciarEscritura();
    conexion_.ejecutarSimple(QStringLiteral("SAVEPOINT ") + nombre_);
}

Paso::~Paso()
{
    if (terminado_)
        return;
    try {
        conexion_.ejecutarSimple(QStringLiteral("ROLLBACK TO ") + nombre_);
        conexion_.ejecutarSimple(QStringLiteral("RELEASE ") + nombre_);
    } catch (...) {
        // The transaction itself was lost; the window's next write reports it.
    }
    --conexion_.pasos_;
}

void Paso::Confirmar()
{
    conexion_.ejecutarSimple(QStringLiteral("RELEASE ") + nombre_);
    terminado_ = true;
    --conexion_.pasos_;
}
