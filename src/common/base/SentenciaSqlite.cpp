#include "common/base/SentenciaSqlite.h"

#include "common/base/Conexion.h"
#include "common/base/ManejadorSqlite.h"

#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

SentenciaSqlite::SentenciaSqlite(Conexion& conexion, const QString& sql)
    : conexion_(conexion), db_(ManejadorSqlite(conexion.db())), sql_(sql)
{
    if (!db_)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General, u"La conexión no es de SQLite."_s);
    if (sqlite3_prepare16_v2(db_, sql.utf16(), int(sql.size() * 2), &sentencia_, nullptr) != SQLITE_OK)
        Fallo();
    parametros_ = sqlite3_bind_parameter_count(sentencia_);
}

SentenciaSqlite::~SentenciaSqlite()
{
    sqlite3_finalize(sentencia_);
}

void SentenciaSqlite::Fallo() const
{
    const QString texto = QString::fromUtf8(sqlite3_errmsg(db_));
    const QSqlError error(texto, texto, QSqlError::StatementError,
                          QString::number(sqlite3_extended_errcode(db_)));
    if (sentencia_)
        sqlite3_reset(sentencia_);
    // A failure that SQLite answered by rolling the whole transaction back is the connection's loss.
    conexion_.comprobarTransaccion();
    throw Conexion::Traducir(error, sql_);
}

bool SentenciaSqlite::Ejecutar(const QVariantList& valores)
{
    Abrir(valores);
    const bool fila = Siguiente();
    Cerrar();
    return fila;
}

bool SentenciaSqlite::Siguiente()
{
    const int rc = sqlite3_step(sentencia_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Fallo();
    return rc == SQLITE_ROW;
}

QVariant SentenciaSqlite::Valor(int columna) const
{
    switch (sqlite3_column_type(sentencia_, columna)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(sentencia_, columna)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(sentencia_, columna));
    case SQLITE_NULL:
        return QVariant();
    default:
        break;
    }
    // Read in the database's own encoding, UTF-8: as UTF-16 SQLite would convert it into memory of its
    // own first.
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(sentencia_, columna));
    return QVariant(QString::fromUtf8(texto, sqlite3_column_bytes(sentencia_, columna)));
}

SentenciaSqlite::Clase SentenciaSqlite::ClaseDe(int columna) const
{
    switch (sqlite3_column_type(sentencia_, columna)) {
    case SQLITE_NULL:
        return Clase::Nula;
    case SQLITE_INTEGER:
        return Clase::Entera;
    case SQLITE_FLOAT:
        return Clase::Real;
    case SQLITE_BLOB:
        return Clase::Bytes;
    default:
        return Clase::Texto;
    }
}

qint64 SentenciaSqlite::Entero(int columna) const
{
    return sqlite3_column_int64(sentencia_, columna);
}

double SentenciaSqlite::Real(int columna) const
{
    return sqlite3_column_double(sentencia_, columna);
}

QByteArrayView SentenciaSqlite::Bytes(int columna) const
{
    // A blob's bytes or a text's UTF-8; the size is asked after the pointer, as SQLite wants.
    const void* datos = ClaseDe(columna) == Clase::Bytes ? sqlite3_column_blob(sentencia_, columna)
                                                         : sqlite3_column_text(sentencia_, columna);
    return {static_cast<const char*>(datos), sqlite3_column_bytes(sentencia_, columna)};
}

QStringList SentenciaSqlite::Columnas() const
{
    QStringList nombres;
    const int n = sqlite3_column_count(sentencia_);
    nombres.reserve(n);
    for (int i = 0; i < n; ++i)
        nombres.append(QString::fromUtf8(sqlite3_column_name(sentencia_, i)).remove(u'"'));
    return nombres;
}

void SentenciaSqlite::Cerrar()
{
    sqlite3_reset(sentencia_);
}

char* SentenciaSqlite::Utf8(char* destino, const QString& texto)
{
    // Most texts are ASCII: copied byte by byte, the encoder only for the rest.
    const char16_t* const t = reinterpret_cast<const char16_t*>(texto.constData());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (t[i] >= 0x80)
            return utf8_.appendToBuffer(destino, texto);
        destino[i] = char(t[i]);
    }
    return destino + n;
}

void SentenciaSqlite::Abrir(const QVariantList& valores)
{
    // Texts are bound as UTF-8, the database's own encoding, written into one buffer kept from run to
    // run: bound as UTF-16, each would cost SQLite a conversion into memory of its own. The buffer never
    // moves while its texts are bound: when a text does not fit, it takes the longest encoding of them
    // all and every value is bound again.
    // Parameters that these values leave unbound are Null, not what an earlier run bound.
    if (valores.size() < parametros_)
        sqlite3_clear_bindings(sentencia_);
    for (;;) {
        char* libre = textos_.data();
        char* const final = libre + textos_.size();
        bool cabe = true;
        for (int i = 0; cabe && i < valores.size(); ++i) {
            const QVariant& v = valores.at(i);
            int rc = SQLITE_OK;
            if (v.isNull()) {
                rc = sqlite3_bind_null(sentencia_, i + 1);
            } else {
                switch (v.typeId()) {
                case QMetaType::LongLong:
                case QMetaType::Int:
                case QMetaType::Bool:
                    rc = sqlite3_bind_int64(sentencia_, i + 1, v.toLongLong());
                    break;
                case QMetaType::Double:
                    rc = sqlite3_bind_double(sentencia_, i + 1, v.toDouble());
                    break;
                case QMetaType::QString: {
                    const QString& texto = *static_cast<const QString*>(v.constData());
                    cabe = final - libre >= utf8_.requiredSpace(texto.size());
                    if (!cabe)
                        break;
                    char* const fin = Utf8(libre, texto);
                    rc = sqlite3_bind_text(sentencia_, i + 1, libre, int(fin - libre), SQLITE_STATIC);
                    libre = fin;
                    break;
                }
                default: {
                    const QString t = v.toString();
                    rc = sqlite3_bind_text16(sentencia_, i + 1, t.utf16(), int(t.size() * 2),
                                             SQLITE_TRANSIENT);
                    break;
                }
                }
            }
            if (rc != SQLITE_OK)
                Fallo();
        }
        if (cabe)
            return;
        qsizetype espacio = 0;
        for (const QVariant& v : valores) {
            if (v.typeId() == QMetaType::QString)
                espacio += utf8_.requiredSpace(static_cast<const QString*>(v.constData())->size());
        }
        textos_.resize(espacio);
    }
}

qint64 SentenciaSqlite::UltimaClave() const
{
    return sqlite3_last_insert_rowid(db_);
}
