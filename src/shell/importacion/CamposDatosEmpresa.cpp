#include "shell/importacion/CamposDatosEmpresa.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/LargosColumnas.h"
#include "common/base/RangosColumnas.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVarLengthArray>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace CamposDatosEmpresa {
namespace {

constexpr QLatin1StringView kSeparador = "/*/"_L1;

// What a column of whole numbers stores: an integer of 64 bits.
constexpr Formato::Rango kEntero64{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};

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

// The longest text a column takes: what the window's box takes (LargosColumnas, and otherwise what any
// one-line box takes), the length of a work's id, and more for the free texts written in boxes of many
// lines.
qsizetype LargoMaximo(const QString& tabla, const QString& columna)
{
    if (const auto largo = LargosColumnas::Buscar(tabla, columna))
        return *largo;
    const QString c = columna.toUpper();
    // A work's id: the company code, "_", a 7-digit number and the contract date.
    if ((tabla == "OBRA"_L1 && c == "ID"_L1) || c == "OBRA"_L1 || c == "IDOBRA"_L1)
        return 50;
    if (c == "OBJETOSOCIAL"_L1 || c == "OBSERVACIONES"_L1 || c == "DESCRIPCION"_L1)
        return 65535;
    return LargosColumnas::kCaja;
}

// The numbers a column takes and the decimals an amount is rounded to: those of the box that enters it
// (or every figure, in a column the program works out); any amount a form prints whole in a column of
// amounts that no box enters (figures only the registry writes); any whole number in a column of codes
// and keys. A column of whole numbers holds no more than 64 bits, whatever its range.
void Acotar(Columna& c, const QString& tabla)
{
    if (const RangosColumnas::Columna* acotada = RangosColumnas::Buscar(tabla, c.nombre)) {
        c.rango = acotada->rango;
        c.decimales = acotada->decimales;
        // A column declared for whole numbers whose box takes a part as well (the years a society's term
        // was extended by) keeps the figure as that box stores it.
        if (c.tipo == Tipo::Entero && !c.rango.entero)
            c.tipo = Tipo::Real;
    } else {
        c.rango = c.tipo == Tipo::Real ? kMontoSinCaja : kEntero64;
    }
    if (c.tipo == Tipo::Entero) {
        c.rango.minimo = std::max(c.rango.minimo, kEntero64.minimo);
        c.rango.maximo = std::min(c.rango.maximo, kEntero64.maximo);
    }
}

// "yyyy-MM-dd", as QDate::toString(Qt::ISODate) writes a date of years 0 to 9999, without its cost.
QString FechaIso(const QDate& d)
{
    char16_t t[10];
    const auto cifras = [&](int valor, int desde, int cantidad) {
        for (int i = desde + cantidad - 1; i >= desde; --i, valor /= 10)
            t[i] = char16_t(u'0' + valor % 10);
    };
    int anio = 0, mes = 0, dia = 0;
    d.getDate(&anio, &mes, &dia); // one conversion of the day number, not one per part
    if (anio < 0 || anio > 9999)
        return d.toString(Qt::ISODate);
    cifras(anio, 0, 4);
    t[4] = u'-';
    cifras(mes, 5, 2);
    t[7] = u'-';
    cifras(dia, 8, 2);
    return QString::fromUtf16(t, 10);
}

// A date of a year that the date boxes do not take.
QString FueraDeAnios(const QDate& fecha, const Columna& columna)
{
    if (fecha.year() >= kPrimerAnio && fecha.year() <= kUltimoAnio)
        return QString();
    return u"no es una fecha entre los años %1 y %2 para la columna %3"_s.arg(kPrimerAnio)
        .arg(kUltimoAnio)
        .arg(columna.nombre);
}

QString FueraDeRango(const Columna& columna)
{
    return u"no está entre %1 y %2, lo que admite la columna %3"_s.arg(
        Formato::NumeroPlano(columna.rango.minimo), Formato::NumeroPlano(columna.rango.maximo),
        columna.nombre);
}

QString Inexacto(const Columna& columna)
{
    return u"tiene más cifras de las que la columna %1 guarda exactamente"_s.arg(columna.nombre);
}

// Why a field that the reader does not take is refused: a number whose whole part no figure of the
// program holds is out of any range, one with more digits than a figure holds is not kept exactly; any
// other text is no number (nothing).
std::optional<Convertido> NumeroDesmedido(const QString& campo, const Columna& columna)
{
    const auto leido = Decimal::Leer(campo);
    if (!leido || leido->Valido())
        return std::nullopt;
    const qsizetype coma = campo.indexOf(u',');
    const auto entero = Decimal::Leer(QStringView(campo).left(coma < 0 ? campo.size() : coma));
    if (entero && !entero->Valido())
        return Convertido{{}, FueraDeRango(columna)};
    if (columna.tipo == Tipo::Entero)
        return std::nullopt; // digits past the decimal comma: no whole number
    return Convertido{{}, Inexacto(columna)};
}

std::optional<QDate> LeerFecha(const QString& texto)
{
    const QDate d = Formato::LeerFecha(texto);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

qsizetype Separador(QStringView fila, qsizetype desde)
{
    const char16_t* const t = fila.utf16();
    for (qsizetype i = desde, fin = fila.size() - 2; i < fin; ++i) {
        if (t[i] == u'/' && t[i + 1] == u'*' && t[i + 2] == u'/')
            return i;
    }
    return -1;
}

QString Resto(const QString& fila, int desde)
{
    qsizetype inicio = 0;
    for (int i = 0; i < desde; ++i) {
        const qsizetype p = Separador(fila, inicio);
        if (p < 0)
            return QString();
        inicio = p + kSeparador.size();
    }
    return QString::fromRawData(fila.constData() + inicio, fila.size() - inicio);
}

QString Identificador(const QString& nombre)
{
    return u'"' + nombre + u'"';
}

QStringView Recortado(QStringView texto)
{
    qsizetype a = 0;
    qsizetype b = texto.size();
    while (a < b && texto.at(a) == u' ')
        ++a;
    while (b > a && texto.at(b - 1) == u' ')
        --b;
    return texto.sliced(a, b - a);
}

QVariant Propio(const QVariant& valor)
{
    if (valor.typeId() != QMetaType::QString)
        return valor;
    const QString& texto = *static_cast<const QString*>(valor.constData());
    return QVariant(QString(texto.constData(), texto.size()));
}

QString Recortar(const QString& texto)
{
    const QStringView recortado = Recortado(texto);
    return recortado.size() == texto.size() ? texto : recortado.toString();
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
    while (q.next()) {
        const QString nombre = q.value(1).toString();
        const Tipo tipo = TipoDeclarado(q.value(2).toString());
        Columna c{nombre, tipo, LargoMaximo(tabla, nombre)};
        Acotar(c, tabla);
        columnas_.append(std::move(c));
    }
    Conexion::ComprobarLectura(q);
    if (columnas_.isEmpty())
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"La tabla %1 no existe en la base de datos."_s.arg(tabla));
}

qsizetype Esquema::Indice(const QString& nombre) const
{
    // The program names its columns as the schema spells them; letter case aside only when not.
    for (qsizetype i = 0; i < columnas_.size(); ++i) {
        if (columnas_.at(i).nombre == nombre)
            return i;
    }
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

std::optional<Convertido> Convertir(const QString& campo, const Columna& columna)
{
    if (campo.isEmpty())
        return Convertido{}; // a Null fits any column: an empty box, whatever its range
    switch (columna.tipo) {
    case Tipo::Texto: {
        if (campo.size() > columna.largo)
            return Convertido{campo, u"tiene %1 caracteres y la columna %2 admite %3"_s.arg(campo.size())
                                         .arg(columna.nombre)
                                         .arg(columna.largo)};
        return Convertido{campo, {}};
    }
    case Tipo::Entero:
    case Tipo::Real: {
        const auto cifra =
            Formato::LeerCifra(campo, Formato::kFinito,
                               columna.decimales >= 0 ? std::optional<int>(columna.decimales) : std::nullopt);
        if (!cifra)
            return NumeroDesmedido(campo, columna);
        if (columna.tipo == Tipo::Entero && !cifra->EsEntero())
            return std::nullopt;
        if (!columna.rango.Contiene(*cifra))
            return Convertido{{}, FueraDeRango(columna)};
        if (columna.tipo == Tipo::Entero)
            return Convertido{QVariant(qlonglong(*cifra->Unidades())), {}}; // within 64 bits (Acotar)
        // The value bound into the column: a double, which must stand for the very figure read, as the
        // program reads it back, or the column would keep another number.
        const double guardado = cifra->ADouble();
        if (Decimal::DeDouble(guardado) != *cifra)
            return Convertido{{}, Inexacto(columna)};
        return Convertido{QVariant(guardado), {}};
    }
    case Tipo::Fecha: {
        const auto d = LeerFecha(campo);
        if (!d)
            return std::nullopt;
        return Convertido{FechaIso(*d), FueraDeAnios(*d, columna)};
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
        return Convertido{QDateTime(*d, hora).toString(u"yyyy-MM-dd HH:mm:ss"_s), FueraDeAnios(*d, columna)};
    }
    }
    return std::nullopt;
}

void AgregarTexto(TextoPila& destino, const QVariant& valor)
{
    if (valor.typeId() == QMetaType::QString) {
        const QString& texto = *static_cast<const QString*>(valor.constData());
        destino.append(reinterpret_cast<const char16_t*>(texto.constData()), texto.size());
    } else if (valor.typeId() == QMetaType::LongLong) {
        // Digits written by hand: the general conversion is the slow part of a key.
        char16_t cifras[24];
        qsizetype n = 0;
        const qlonglong x = valor.toLongLong();
        quint64 resto = x < 0 ? quint64(0) - quint64(x) : quint64(x);
        do {
            cifras[n++] = char16_t(u'0' + resto % 10);
            resto /= 10;
        } while (resto != 0);
        if (x < 0)
            destino.append(u'-');
        while (n > 0)
            destino.append(cifras[--n]);
    } else {
        const QString texto = valor.toString();
        destino.append(reinterpret_cast<const char16_t*>(texto.constData()), texto.size());
    }
}

void AgregarHuella(TextoPila& destino, const QVariant& valor)
{
    if (valor.isNull()) {
        destino.append(u'\x1e');
        return;
    }
    AgregarTexto(destino, valor);
    destino.append(u'\x1f');
}

void AgregarHuella(TextoPila& destino, const QVariantList& valores)
{
    for (const QVariant& v : valores)
        AgregarHuella(destino, v);
}

QString Huella(const QVariantList& valores)
{
    // Built on the stack, then copied once into a text of its exact length.
    TextoPila r;
    AgregarHuella(r, valores);
    return QString(reinterpret_cast<const QChar*>(r.constData()), r.size());
}

Clave TextosClaves::Guardar(const Clave& clave)
{
    const QString& texto = clave.texto;
    constexpr qsizetype kPieza = 16384;
    if (libre_ < texto.size()) {
        piezas_.append(QString(std::max(kPieza, texto.size()), Qt::Uninitialized));
        libre_ = piezas_.last().size();
    }
    QString& pieza = piezas_.last();
    QChar* const destino = pieza.data() + (pieza.size() - libre_);
    std::copy_n(texto.data(), texto.size(), destino);
    libre_ -= texto.size();
    Clave guardada = clave;
    guardada.texto = QString::fromRawData(destino, texto.size());
    return guardada;
}

QString TextoClave(const QStringList& columnas, const QVariantList& valores)
{
    QStringList partes;
    for (qsizetype i = 0; i < columnas.size(); ++i)
        partes.append(u"%1 = %2"_s.arg(
            columnas.at(i), valores.at(i).isNull() ? u"(vacío)"_s : Citar(valores.at(i).toString())));
    return partes.join(u", "_s);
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
