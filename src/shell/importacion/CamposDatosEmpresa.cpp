#include "shell/importacion/CamposDatosEmpresa.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

using namespace Qt::StringLiterals;

namespace CamposDatosEmpresa {
namespace {

constexpr QLatin1StringView kSeparador = "/*/"_L1;

Tipo TipoDeclarado(const QString& declarado)
{
    const QString t = declarado.toUpper();
    if (t.contains("INT"_L1))
        return Tipo::Entero;
    if (t.contains("DATETIME"_L1))
        return Tipo::FechaHora;
    if (t.contains("DATE"_L1))
        return Tipo::Fecha;
    if (t.contains("REAL"_L1) || t.contains("FLOA"_L1) || t.contains("DOUB"_L1) || t.contains("NUM"_L1) ||
        t.contains("DEC"_L1))
        return Tipo::Real;
    return Tipo::Texto;
}

std::optional<QDate> LeerFecha(const QString& texto)
{
    const QDate d = Formato::LeerFecha(texto);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

QString Resto(const QString& fila, int desde)
{
    qsizetype inicio = 0;
    for (int i = 0; i < desde; ++i) {
        const qsizetype p = fila.indexOf(kSeparador, inicio);
        if (p < 0)
            return QString();
        inicio = p + kSeparador.size();
    }
    return fila.mid(inicio);
}

QString Identificador(const QString& nombre)
{
    return u'"' + nombre + u'"';
}

QString Recortar(const QString& texto)
{
    qsizetype a = 0;
    qsizetype b = texto.size();
    while (a < b && texto.at(a) == u' ')
        ++a;
    while (b > a && texto.at(b - 1) == u' ')
        --b;
    return (a == 0 && b == texto.size()) ? texto : texto.mid(a, b - a);
}

QString Citar(const QString& campo)
{
    constexpr qsizetype kLargo = 80;
    return campo.size() <= kLargo ? campo : campo.left(kLargo) + u'…';
}

Esquema::Esquema(QSqlDatabase& db, const QString& tabla) : tabla_(tabla)
{
    QSqlQuery q(db);
    // table_info takes no bound parameter; the name is one of the program's own table names.
    const QString sql = u"PRAGMA table_info(\"%1\")"_s.arg(tabla);
    if (!q.exec(sql))
        throw Conexion::Traducir(q.lastError(), sql);
    while (q.next())
        columnas_.append({q.value(1).toString(), TipoDeclarado(q.value(2).toString())});
    Conexion::ComprobarLectura(q);
    if (columnas_.isEmpty())
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"La tabla %1 no existe en la base de datos."_s.arg(tabla));
}

qsizetype Esquema::Indice(const QString& nombre) const
{
    for (qsizetype i = 0; i < columnas_.size(); ++i) {
        if (columnas_.at(i).nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const Columna& Esquema::operator[](const QString& nombre) const
{
    const qsizetype i = Indice(nombre);
    if (i < 0)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"La tabla %1 no tiene la columna %2."_s.arg(tabla_, nombre));
    return columnas_.at(i);
}

std::optional<QVariant> Convertir(const QString& campo, Tipo tipo)
{
    if (campo.isEmpty())
        return QVariant();
    switch (tipo) {
    case Tipo::Texto:
        return QVariant(campo);
    case Tipo::Entero: {
        bool ok = false;
        const qlonglong v = Recortar(campo).toLongLong(&ok, 10);
        if (!ok)
            return std::nullopt;
        return QVariant(v);
    }
    case Tipo::Real: {
        bool ok = false;
        const double v = Formato::LeerNumero(campo, &ok);
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        return QVariant(v);
    }
    case Tipo::Fecha: {
        const auto d = LeerFecha(campo);
        if (!d)
            return std::nullopt;
        return QVariant(d->toString(Qt::ISODate));
    }
    case Tipo::FechaHora: {
        const QString t = Recortar(campo);
        const qsizetype blanco = t.indexOf(u' ');
        const auto d = LeerFecha(blanco < 0 ? t : t.left(blanco));
        if (!d)
            return std::nullopt;
        QTime hora(0, 0);
        if (blanco >= 0) {
            hora = QTime::fromString(t.mid(blanco + 1), u"H:mm:ss"_s);
            if (!hora.isValid())
                return std::nullopt;
        }
        return QVariant(QDateTime(*d, hora).toString(u"yyyy-MM-dd HH:mm:ss"_s));
    }
    }
    return std::nullopt;
}

QString Esperado(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Entero:
        return u"un número entero"_s;
    case Tipo::Real:
        return u"un número"_s;
    case Tipo::Fecha:
        return u"una fecha (dd/mm/aaaa)"_s;
    case Tipo::FechaHora:
        return u"una fecha (dd/mm/aaaa hh:mm:ss)"_s;
    case Tipo::Texto:
        break;
    }
    return u"un texto"_s;
}

} // namespace CamposDatosEmpresa
