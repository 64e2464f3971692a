#include "presentation/CodigoControl.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/RangoNumerico.h"
#include "common/base/Reloj.h"
#include "presentation/CodigoControlRepo.h"
#include "presentation/FilaContenedor.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace CodigoControl {
namespace {

constexpr int kDigitosFraccion = 24; // a single-precision fraction has 24 significant bits
constexpr qsizetype kLargoParte = 7;
constexpr qsizetype kLargoPrefijo = 20; // "*", the 11 characters of the CUIT, ddmmyyyy

// Numbers are written as the presentation file writes a figure: decimal comma, no thousands
// separator, 15 significant digits.
QString texto(const Decimal& valor)
{
    return FilaContenedor::TextoNumero(valor);
}

} // namespace

Decimal Termino(const std::optional<Decimal>& suma)
{
    return suma.value_or(Decimal(0)).Redondeado(0);
}

float Fraccion()
{
    const int limite = 1 << kDigitosFraccion;
    return static_cast<float>(Reloj::Aleatorio(limite)) / static_cast<float>(limite);
}

namespace {

// 10^(L - 1) * r: the random part before each code adds 1 to it.
Decimal escalada(const Decimal& total, double r)
{
    const auto largo = texto(total).size();
    Decimal potencia(1);
    for (qsizetype i = 1; i < largo; ++i)
        potencia = potencia * 10;
    return potencia * Decimal::DeDouble(r);
}

} // namespace

Decimal ParteAleatoria(const Decimal& total, double r)
{
    return escalada(total, r) + 1;
}

Decimal ParteAleatoriaEntera(const Decimal& total, double r)
{
    return escalada(total, r).Redondeado(0) + 1;
}

Decimal CortarParteAleatoria(const Decimal& r0)
{
    // A text cut right after its comma reads as the whole number before it.
    return Formato::LeerCifra(texto(r0).left(kLargoParte)).value_or(Decimal::Invalido());
}

QString Numero(const Decimal& total, const Decimal& parte, Variante variante)
{
    const QString suma = texto(total + parte);
    if (variante == Variante::Correcciones)
        return suma;
    return suma.section(Formato::kDecimal, 0, 0);
}

QString Codigo(const QString& cuit, const QDate& fecha, const QString& numero)
{
    return u'*' + cuit + fecha.toString(u"ddMMyyyy"_s) + numero + u'*';
}

std::optional<Decimal> ParteReutilizable(const QString& codigoGuardado, const QString& parteGuardada,
                                         const Decimal& total)
{
    static const QRegularExpression numeroEntero(u"^-?\\d+$"_s);
    if (codigoGuardado.size() < kLargoPrefijo + 2 || !codigoGuardado.endsWith(u'*'))
        return std::nullopt;
    const QString numero = codigoGuardado.mid(kLargoPrefijo, codigoGuardado.size() - kLargoPrefijo - 1);
    if (!numeroEntero.match(numero).hasMatch())
        return std::nullopt;
    const std::optional<Decimal> parte = Formato::LeerCifra(parteGuardada);
    if (!parte)
        return std::nullopt;
    if (Numero(total, *parte, Variante::Presentacion) != numero)
        return std::nullopt;
    return parte;
}

} // namespace CodigoControl

namespace {

// Registration and update: the code is stored, and the stored random part is kept while the data
// give the same number again, so that the same data always give the same code.
QString guardarCodigo(Conexion& conexion, const DatosCodigoControl& datos, Decimal parte)
{
    using namespace CodigoControl;
    Paso paso(conexion);
    const auto guardado = CodigoControlRepo::LeerCodigo(conexion, datos.empresa);
    if (!guardado) {
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"No se encontraron los datos de la presentación de la empresa."_s);
    }
    if (!guardado->codigoB.isNull() && !guardado->validez.toString().isEmpty()) {
        if (const auto reutilizable =
                ParteReutilizable(MDLTipos::DecodificarTexto(guardado->codigoB.toString()),
                                  guardado->validez.toString(), datos.total))
            parte = *reutilizable;
    }
    const QString codigo =
        Codigo(datos.cuit, datos.fechaPresentacion, Numero(datos.total, parte, datos.variante));
    CodigoControlRepo::GuardarCodigo(conexion, guardado->fila, MDLTipos::CodificarTexto(codigo),
                                     FilaContenedor::TextoNumero(parte));
    const QString leido = MDLTipos::DecodificarTexto(
        CodigoControlRepo::LeerCodigo(conexion, datos.empresa)->codigoB.toString());
    paso.Confirmar();
    return leido;
}

} // namespace

std::optional<QString> CalcularCodigoControl(Conexion& conexion, const DatosCodigoControl& datos)
{
    using namespace CodigoControl;
    const Decimal r0 = ParteAleatoria(datos.total, Fraccion());
    if (datos.variante != Variante::Presentacion)
        return Codigo(datos.cuit, datos.fechaPresentacion, Numero(datos.total, r0, datos.variante));
    try {
        return guardarCodigo(conexion, datos, CortarParteAleatoria(r0));
    } catch (const ErrorBaseDatos& e) {
        conexion.DeshacerLoQueQuede(); // the presentation stops: nothing of it stays pending
        AvisarError(e, u"No se pudo guardar el código de control de la presentación.\n"_s + e.Mensaje());
        return std::nullopt;
    }
}
