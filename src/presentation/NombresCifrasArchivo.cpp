/*
 * Gives the user's words for a stored figure and for the record that holds it, for use in
 * messages. Two constant tables drive it: one names each figure column, the other holds a sentence
 * per table with the key columns that fill it. The caller supplies one function that reads a key
 * from its current row and another that turns a key into a name. Whatever is not found falls back
 * to plainer words, so a message can still be formed.
 */
#include "presentation/NombresCifrasArchivo.h"

#include <QStringList>
#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace NombresCifrasArchivo {
namespace {

// Plain pointers to literals let the whole table be constexpr, with no QString built until a name
// is asked for.
struct NombreCifra
{
    const char16_t* tabla;
    const char16_t* columna;
    const char16_t* nombre;
};

// Every figure column of the company's data that a file for the registry writes.
constexpr NombreCifra kCifras[]{
    {u"EMPRESAIND", u"PRORROGAVENCSOC", u"la prórroga de la sociedad"},
    {u"INTEGRANTEEMP", u"PLAZO", u"el plazo"},
    {u"DIRTECNICOEMP", u"PLAZO", u"el plazo del acta acuerdo"},
    {u"EMPRESASHOLDING", u"PARTICIPACION", u"el porcentaje de participación"},
    {u"EMPRESASHOLDING", u"CAPITAL", u"el capital aportado"},
    {u"BALANCEEMP", u"CAPITALSOCIAL", u"el capital social"},
    {u"BALANCEEMP", u"COSTOADQEQUIPOAFEC", u"el costo de adquisición de los equipos afectados"},
    {u"BALANCEEMP", u"COSTOADQEQUIPONAFECT", u"el costo de adquisición de los equipos no afectados"},
    {u"BALANCEEMP", u"COSTOADQINMAFEC", u"el costo de adquisición de los inmuebles afectados"},
    {u"BALANCEEMP", u"COSTOADQINMNAFEC", u"el costo de adquisición de los inmuebles no afectados"},
    {u"BALANCEEMP", u"NETOAMORTEQUIPOAFEC", u"el valor neto de amortización de los equipos afectados"},
    {u"BALANCEEMP", u"NETOAMORTEQUIPONAFECT", u"el valor neto de amortización de los equipos no afectados"},
    {u"BALANCEEMP", u"NETOAMORTINMAFEC", u"el valor neto de amortización de los inmuebles afectados"},
    {u"BALANCEEMP", u"NETOAMORTINMNAFEC", u"el valor neto de amortización de los inmuebles no afectados"},
    {u"ESTPATRIMONIAL", u"SALDOHISTORICO", u"el saldo histórico"},
    {u"ESTRESULTADO", u"SALDOHISTORICO", u"el saldo histórico"},
    {u"TIPOEQUIPOEMP", u"COSTOADQUISICION", u"el costo de adquisición"},
    {u"TIPOEQUIPOEMP", u"ANIOADQUISICION", u"el año de adquisición"},
    {u"TIPOEQUIPOEMP", u"MODELO", u"el modelo"},
    {u"EQUIPOEMP", u"VALORNETOAMORT", u"el valor neto de amortización"},
    {u"EQUIPOEMP", u"CANTIDAD", u"la cantidad"},
    {u"BIENESRAICES", u"VALORCOSTO", u"el valor de costo"},
    {u"BIENESRAICES", u"ANIOADQ", u"el año de adquisición"},
    {u"BIENESRAICES", u"ANIOCONST", u"el año de construcción"},
    {u"BIENESRAICES", u"SUPERFICIE", u"la superficie"},
    {u"BIENESRAICES", u"SUPCUBIERTA", u"la superficie cubierta"},
    {u"BIENESRAICES", u"COSTOADQ", u"el costo de adquisición"},
    {u"BIENESRAICESEMP", u"VALORNETOAMORT", u"el valor neto de amortización"},
    {u"OBRA", u"MONTOCONTRACTUALORIGN", u"el monto contractual"},
    {u"OBRA", u"PLAZOSCONTRATO", u"el plazo del contrato"},
    {u"OBRA", u"CALIFICACION", u"la calificación"},
    {u"ESPECOBRA", u"PORCENTAJE", u"el porcentaje"},
    {u"AMPLIACION", u"PLAZOAMPL", u"el plazo de la ampliación"},
    {u"AMPLIACION", u"MONTOAMPL", u"el monto de la ampliación"},
    {u"OBRAUTE", u"PORCENTAJE", u"el porcentaje de participación en la U.T.E."},
    {u"CERTIFICACIONOBRA", u"MONTOCERT", u"el monto certificado"},
    {u"CERTIFICACIONOBRA", u"MONTO", u"el monto"},
    {u"CERTIFICACIONOBRA", u"MES", u"el mes"},
    {u"CERTIFICACIONOBRA", u"ANIO", u"el año"},
    {u"FACTURASOBRA", u"MONTO", u"el importe"},
    {u"OBRAEJECUCION", u"MONTOCERTIFICADO", u"el monto certificado"},
    {u"OBRAEJECUCION", u"PLAZOCERTIFICADO", u"el tiempo transcurrido"},
    {u"OBRAEJECUCION", u"MONTORESTANTE", u"el monto restante"},
    {u"OBRAEJECUCION", u"TIEMPORESTANTE", u"el tiempo restante"},
    {u"OBRALICITACION", u"PLAZO", u"el plazo"},
    {u"OBRALICITACION", u"MONTOPRES", u"el monto del presupuesto"},
    {u"ESPECOBRALIC", u"PORCENTAJE", u"el porcentaje"},
    {u"ESPECOBRALIC", u"CAPTECNICA", u"la capacidad técnica"},
    {u"ESPECOBRALIC", u"CAPLIBRE", u"la capacidad libre"},
    {u"EMPLICITACION", u"PORCENTAJE", u"la participación"},
    {u"PERIODOPRODUCCION", u"MESINICIO", u"el mes de inicio"},
    {u"PERIODOPRODUCCION", u"ANIOINICIO", u"el año de inicio"},
    {u"PERIODOPRODUCCION", u"MESFIN", u"el mes de finalización"},
    {u"PERIODOPRODUCCION", u"ANIOFIN", u"el año de finalización"},
};

// A key column of a record's words, and what it names (nothing: the key's own text), with the key's
// second column when it has one (a person's document).
struct Clave
{
    // Read from the row by this name, so the caller's query must select the column. One that is
    // absent leaves its place in the sentence empty when the caller's reader returns an empty
    // string.
    const char16_t* columna;
    std::optional<Nombrado> nombrado = std::nullopt;
    // When set, its value follows the first one, both in the look-up and in the text shown if no
    // name is found.
    const char16_t* segunda = nullptr;
};

// A record's words: the text with %1, %2... replaced by the row's keys, in order.
struct NombreRegistro
{
    const char16_t* tabla;
    const char16_t* texto;
    // An initializer_list only refers to its elements and does not own them. The rows of
    // kRegistros keep theirs because they are static; a row assembled in a function and returned
    // would not.
    std::initializer_list<Clave> claves;
};

constexpr auto kObra = Nombrado::Obra;

// The n-th key of a row fills %n, so keys and placeholders must be changed together. Each table
// named in kCifras has a row here, and a table added there needs one too, or its messages fall
// back to the generic "el registro". Keys without a Nombrado show their own text: a certification
// with MES 3, ANIO 2020 and a work 12 whose name is not found reads "la certificación 3/2020 de la
// obra 12".
const NombreRegistro kRegistros[]{
    {u"EMPRESAIND", u"la empresa %1", {{u"CODIGO", Nombrado::Empresa}}},
    {u"INTEGRANTEEMP", u"el integrante %1", {{u"TIPODOC", Nombrado::Integrante, u"NUMERODOC"}}},
    {u"DIRTECNICOEMP", u"el representante técnico %1", {{u"TIPODOC", Nombrado::RepTecnico, u"NUMERODOC"}}},
    {u"EMPRESASHOLDING", u"la empresa del grupo %1", {{u"RAZONSOCIAL"}}},
    {u"BALANCEEMP", u"el balance al %1", {{u"FECHACIERREEJER"}}},
    {u"ESTPATRIMONIAL", u"la cuenta %1 del estado patrimonial", {{u"CUENTA", Nombrado::Cuenta}}},
    {u"ESTRESULTADO", u"la cuenta %1 del estado de resultados", {{u"CUENTA", Nombrado::Cuenta}}},
    {u"TIPOEQUIPOEMP", u"el equipo %1", {{u"ID", Nombrado::Equipo}}},
    {u"EQUIPOEMP", u"el equipo %1", {{u"EQUIPO", Nombrado::Equipo}}},
    {u"BIENESRAICES", u"el inmueble %1", {{u"ID", Nombrado::Inmueble}}},
    {u"BIENESRAICESEMP", u"el inmueble %1", {{u"IDBIEN", Nombrado::Inmueble}}},
    {u"OBRA", u"la obra %1", {{u"ID", kObra}}},
    {u"ESPECOBRA",
     u"la especialidad %1 de la obra %2",
     {{u"ESPECIALIDAD", Nombrado::Especialidad}, {u"OBRA", kObra}}},
    {u"AMPLIACION", u"la ampliación %1 de la obra %2", {{u"IDAMPL", Nombrado::Ampliacion}, {u"OBRA", kObra}}},
    {u"OBRAUTE",
     u"la empresa %1 en la U.T.E. de la obra %2",
     {{u"EMPRESA", Nombrado::EmpresaUte}, {u"IDOBRA", kObra}}},
    {u"CERTIFICACIONOBRA", u"la certificación %1/%2 de la obra %3", {{u"MES"}, {u"ANIO"}, {u"OBRA", kObra}}},
    {u"FACTURASOBRA", u"la factura N° %1 de la obra %2", {{u"NUMERO"}, {u"OBRA", kObra}}},
    {u"OBRAEJECUCION", u"la obra en ejecución %1", {{u"OBRA", kObra}}},
    {u"PERIODOPRODUCCION", u"el período de producción", {}},
    {u"OBRALICITACION", u"la licitación %1/%2", {{u"NUMERO"}, {u"AÑO"}}},
    {u"ESPECOBRALIC",
     u"la especialidad %1 de la licitación %2/%3",
     {{u"ESPECIALIDAD", Nombrado::Especialidad}, {u"NROLIC"}, {u"AÑOLIC"}}},
    {u"EMPLICITACION",
     u"la empresa %1 en la licitación %2/%3",
     {{u"EMPRESA", Nombrado::Empresa}, {u"NUMERO"}, {u"AÑO"}}},
};

// The text with each %n replaced by the n-th value in one pass, so that a name holding "%1" stays as it is.
QString conValores(const QString& texto, const QStringList& valores)
{
    // Values go to the result and are not scanned again: "la obra %1" with the value "Tramo %2"
    // gives "la obra Tramo %2". Chained calls of QString::arg would take that %2 for a
    // placeholder.
    QString r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // One digit is read, so a sentence can hold %1 to %9; "%10" would be the first value
        // followed by a 0. A percent sign with no digit after it, or at the very end, is copied as
        // it is.
        if (c == u'%' && i + 1 < texto.size() && texto.at(i + 1).isDigit()) {
            // value() returns an empty string for an index outside the list, so a placeholder
            // without its key disappears instead of failing.
            r += valores.value(texto.at(i + 1).digitValue() - 1);
            ++i;
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace

// The comparison is exact, case included. A column that is not listed, or comes spelled in another
// case, gets the generic words with its own name, such as "el valor SALDO" for a column SALDO.
QString Cifra(QStringView tabla, QStringView columna)
{
    for (const NombreCifra& c : kCifras) {
        if (tabla == QStringView(c.tabla) && columna == QStringView(c.columna))
            return QString::fromUtf16(c.nombre);
    }
    return u"el valor "_s + columna.toString();
}

// The first row for the table decides the sentence. The function reads through lector, so it
// describes whatever row the caller's query stands on at that moment.
QString Registro(QStringView tabla, const Lector& lector, QStringView primera, const Buscador& buscar)
{
    for (const NombreRegistro& r : kRegistros) {
        if (tabla != QStringView(r.tabla))
            continue;
        QStringList valores;
        for (const Clave& clave : r.claves) {
            // Holds one text, or two for a document: type and number travel together because
            // neither identifies the person alone.
            QStringList valor{lector(QStringView(clave.columna))};
            if (clave.segunda)
                valor.append(lector(QStringView(clave.segunda)));
            // A look-up is made only for a key that has a Nombrado, when the caller gave a
            // function for it and the first part is not empty. The test of buscar matters because
            // calling an empty std::function throws.
            const QString nombre = clave.nombrado && buscar && !valor.first().isEmpty()
                                       ? buscar(*clave.nombrado, valor).trimmed()
                                       : QString();
            // A blank name counts as none, which is why it is trimmed first. The key's parts then
            // stand in for it, joined by a space: type DNI and number 123 give "el integrante DNI
            // 123".
            valores.append(nombre.isEmpty() ? valor.join(u' ') : nombre);
        }
        return conValores(QString::fromUtf16(r.texto), valores);
    }
    // A table without a sentence is described by the column the caller passed as primera: with the
    // value 7 there, "el registro 7".
    return u"el registro "_s + lector(primera);
}

} // namespace NombresCifrasArchivo
