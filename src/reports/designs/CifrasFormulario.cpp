/*
 * Turns figures stored in a row into printable text. The public formatters differ only in the
 * writing function they hand to texto, which reads the figure through Leer, so the range check and
 * the treatment of NULL are the same for each format. A figure out of range raises an error
 * instead of printing.
 */
#include "reports/designs/CifrasFormulario.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace CifrasFormulario {
namespace {

// The figure of the row as text; NULL as the empty text.
ObjetoCampo::Formula texto(Cifra cifra, std::function<QString(const Decimal&)> escribir)
{
    // Both parts are captured by value because the formula outlives this call.
    return [cifra = std::move(cifra), escribir = std::move(escribir)](const Fila& f) -> QVariant {
        const std::optional<Decimal> valor = Leer(f, cifra);
        return valor ? escribir(*valor) : QString();
    };
}

} // namespace

Registro Nombrado(const QString& prefijo, const QString& columna, const QString& alternativa)
{
    return [prefijo, columna, alternativa](const Fila& f) -> QString {
        // A name made only of blanks counts as empty and gives way to the alternative column.
        QString nombre = f.Texto(columna).trimmed();
        if (nombre.isEmpty() && !alternativa.isEmpty())
            nombre = f.Texto(alternativa).trimmed();
        return prefijo + nombre;
    };
}

QString Obra(const Fila& fila)
{
    // Rows whose query doesn't select DESIGNACION are named by ID, so a row with ID 12 gives "la
    // obra 12".
    return Nombrado(u"la obra "_s, fila.TieneColumna(u"DESIGNACION"_s) ? u"DESIGNACION"_s : u"ID"_s,
                    u"ID"_s)(fila);
}

Cifra MontoObra()
{
    return {u"MONTOCONTRACTUALORIGN"_s, u"el monto contractual"_s, Obra, RangosColumnas::kMontoObra.rango};
}

Cifra PlazoObra()
{
    return {u"PLAZOSCONTRATO"_s, u"el plazo contractual"_s, Obra, RangosColumnas::kPlazoObra.rango};
}

std::optional<Decimal> Leer(const Fila& fila, const Cifra& cifra)
{
    const QVariant valor = fila.Valor(cifra.columna);
    if (valor.isNull())
        return std::nullopt;
    // The first reading passes no name, which spares building the record's text for good figures.
    // When it fails, the same reading is repeated with the names, so that the error that leaves
    // this function carries them.
    try {
        return CifraGuardada::Leer(valor, {}, cifra.rango);
    } catch (const ErrorBaseDatos&) {
        // Whose figure it is is worked out only for the message.
        return CifraGuardada::Leer(valor, {cifra.nombre, cifra.registro ? cifra.registro(fila) : QString()},
                                   cifra.rango);
    }
}

ObjetoCampo::Formula ConDecimales(Cifra cifra, int decimales)
{
    return texto(std::move(cifra), [decimales](const Decimal& d) { return Formato::Numero(d, decimales); });
}

ObjetoCampo::Formula EnteroODosDecimales(Cifra cifra)
{
    return texto(std::move(cifra), [](const Decimal& d) { return Formato::EnteroODosDecimales(d); });
}

ObjetoCampo::Formula Plano(Cifra cifra)
{
    return texto(std::move(cifra), [](const Decimal& d) { return Formato::NumeroPlano(d); });
}

ObjetoCampo::Formula SegunPatron(Cifra cifra, QString patron)
{
    return texto(std::move(cifra),
                 [patron = std::move(patron)](const Decimal& d) { return Formato::SegunPatron(d, patron); });
}

} // namespace CifrasFormulario
