#include "presentation/FilaContenedor.h"

#include "common/Formato.h"
#include "common/cp1252.h"
#include "presentation/ContenedorPresentacion.h"

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace FilaContenedor {

QString TextoNumero(double valor)
{
    if (!std::isfinite(valor))
        return QString::number(valor);
    if (valor == 0)
        return u"0"_s;
    // d.dddddddddddddde±x: the 15 significant digits that a double holds for sure, and the exponent.
    char cientifico[32];
    const auto res =
        std::to_chars(cientifico, cientifico + sizeof cientifico, valor, std::chars_format::scientific, 14);
    const std::string_view s(cientifico, std::size_t(res.ptr - cientifico));
    const bool negativo = s.front() == '-';
    const std::size_t e = s.find('e');
    std::string digitos;
    for (std::size_t i = negativo ? 1 : 0; i < e; ++i) {
        if (s[i] != '.')
            digitos += s[i];
    }
    int exponente = 0;
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponente);
    while (digitos.size() > 1 && digitos.back() == '0')
        digitos.pop_back();

    // The decimal point stands after digit number exponente + 1.
    const int punto = exponente + 1;
    const QLatin1StringView todos(digitos.data(), qsizetype(digitos.size()));
    QString r;
    if (negativo)
        r += u'-';
    if (punto <= 0) {
        r += u"0,"_s + QString(-punto, u'0') + todos;
    } else if (std::size_t(punto) >= digitos.size()) {
        r += todos + QString(punto - todos.size(), u'0');
    } else {
        r += todos.left(punto) + Formato::kDecimal + todos.mid(punto);
    }
    return r;
}

namespace {

QString fechaHora(const QDate& fecha, const QTime& hora)
{
    if (hora.hour() == 0 && hora.minute() == 0 && hora.second() == 0)
        return Formato::FechaCorta(fecha);
    return Formato::FechaCorta(fecha) + u' ' + Formato::Hora(hora);
}

} // namespace

std::optional<QString> TextoFecha(const QString& iso)
{
    if (iso.size() < 10)
        return std::nullopt;
    const QDate fecha = QDate::fromString(QStringView(iso).left(10), u"yyyy-MM-dd");
    if (!fecha.isValid())
        return std::nullopt;
    if (iso.size() == 10)
        return Formato::FechaCorta(fecha);
    if (iso.at(10) != u' ' && iso.at(10) != u'T')
        return std::nullopt;
    const QTime hora = QTime::fromString(QStringView(iso).mid(11), Qt::ISODateWithMs);
    if (!hora.isValid())
        return std::nullopt;
    return fechaHora(fecha, hora);
}

QString TextoValor(const QVariant& valor, bool esFecha)
{
    if (valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::QString: {
        QString texto = valor.toString();
        if (esFecha) {
            if (auto fecha = TextoFecha(texto))
                return *fecha;
        }
        return texto;
    }
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::Short:
        return QString::number(valor.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort:
        return QString::number(valor.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return TextoNumero(valor.toDouble());
    case QMetaType::QDate:
        return Formato::FechaCorta(valor.toDate());
    case QMetaType::QDateTime: {
        const QDateTime momento = valor.toDateTime();
        return fechaHora(momento.date(), momento.time());
    }
    default:
        return valor.toString();
    }
}

void ComprobarDato(const QString& valor, const QString& dato)
{
    if (valor.contains(Contenedor::kSeparador)) {
        throw ErrorContenedor(u"El dato \"%1\" (%2) contiene \"/*/\", que en el archivo de presentación "
                              u"separa los datos. Corríjalo y vuelva a generar el archivo."_s.arg(
                                  Contenedor::Abreviado(valor), dato));
    }
    if (const auto c = cp1252::firstUnencodable(valor)) {
        throw ErrorContenedor(
            u"El dato \"%1\" (%2) contiene el carácter \"%3\", que el archivo de "
            u"presentación no puede guardar. Corríjalo y vuelva a generar el archivo."_s.arg(
                Contenedor::Abreviado(valor), dato, QString(*c)));
    }
}

QString Unir(const QStringList& valores, const QStringList& datos)
{
    qsizetype largo = 0;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        ComprobarDato(valores.at(i), i < datos.size() ? datos.at(i) : u"campo %1"_s.arg(i + 1));
        largo += valores.at(i).size() + Contenedor::kSeparador.size();
    }
    QString fila;
    fila.reserve(largo);
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (i > 0)
            fila += Contenedor::kSeparador;
        fila += valores.at(i);
    }
    return fila;
}

QStringList Separar(const QString& fila)
{
    static const QString separador = Contenedor::kSeparador.toString();
    return fila.split(separador, Qt::KeepEmptyParts);
}

} // namespace FilaContenedor
