/*
 * Converts texts between what is typed, shown and stored, with no state kept between calls. The
 * date functions all read through Formato::LeerFecha and differ in how they write the result and
 * in what they give for a text that is no date. The word functions share one rule of separators.
 * The scrambler is built up from bytes to characters to whole texts, each level calling the one
 * below.
 */
#include "common/base/MDLTipos.h"

#include "common/base/Formato.h"
#include "common/base/cp1252.h"

using namespace Qt::StringLiterals;

namespace MDLTipos {
namespace {

// Any odd factor is a bijection on the 256 byte values; its inverse modulo 256 undoes it.
constexpr unsigned kFactor = 37;
// 37 * 173 = 6401 = 25 * 256 + 1. Changing either factor alone breaks the build; changing both
// makes texts already scrambled unreadable.
constexpr unsigned kInverso = 173;
static_assert((kFactor * kInverso) % 256 == 1);

bool esSeparador(QChar c)
{
    return c == u' ' || c == u'.';
}

// Position just after a separator and the blanks that directly follow it.
qsizetype saltarBlancos(const QString& t, qsizetype i)
{
    while (i < t.size() && t.at(i) == u' ')
        ++i;
    return i;
}

QString recortar(const QString& t)
{
    qsizetype a = 0;
    qsizetype b = t.size();
    while (a < b && t.at(a) == u' ')
        ++a;
    while (b > a && t.at(b - 1) == u' ')
        --b;
    return t.mid(a, b - a);
}

} // namespace

QString EscaparComillas(const QString& texto)
{
    if (!texto.contains(u'\''))
        return texto;
    QString r = texto;
    r.replace(u'\'', u"''"_s);
    return r;
}

// Each character is decided once, in a single pass, so the point written for a comma is not
// dropped as a thousands mark: "1.234,56" gives "1234.56".
QString NumeroASql(const QString& numero)
{
    QString r;
    r.reserve(numero.size());
    for (const QChar c : numero) {
        if (c == u'.')
            continue;
        r.append(c == u',' ? QChar(u'.') : c);
    }
    return r;
}

QString QuitarPuntos(const QString& texto)
{
    QString r = texto;
    r.remove(u'.');
    return r;
}

QString QuitarPuntosDocumento(const QString& documento)
{
    return QuitarPuntos(documento);
}

QString PuntoAComa(const QString& texto)
{
    QString r = texto;
    r.replace(u'.', u',');
    return r;
}

// Keeps digits and the first two slashes; digits after a third slash stay and join the year:
// "1/2/3/4" gives "1/2/34".
QString LimpiarFecha(const QString& fecha)
{
    QString r;
    int barras = 0;
    for (const QChar c : fecha) {
        if (c >= u'0' && c <= u'9') {
            r.append(c);
        } else if (c == u'/' && barras < 2) {
            ++barras;
            r.append(c);
        }
    }
    return r;
}

QString ExtraerMayusculas(const QString& texto)
{
    QString r;
    for (const QChar c : texto) {
        // Only plain A to Z pass: lower case is dropped, not raised, and so are "Ñ" and accented
        // capitals.
        if (c == u' ' || c == u'.' || (c >= u'A' && c <= u'Z'))
            r.append(c);
    }
    return r;
}

QString FormatearFecha(const QString& fecha)
{
    const QDate d = Formato::LeerFecha(fecha);
    return d.isValid() ? Formato::FechaCorta(d) : QString();
}

// Writes the month first: "05/03/2006" becomes "03/05/2006". A text that is no date comes back as
// it was, not empty, so the caller cannot tell failure from the result alone.
QString FechaSql(const QString& fecha)
{
    const QDate d = Formato::LeerFecha(fecha);
    if (!d.isValid())
        return fecha;
    return d.toString(u"MM/dd/yyyy"_s);
}

QString FechaAAAAMMDD(const QString& fecha)
{
    const QDate d = Formato::LeerFecha(fecha);
    if (!d.isValid())
        return QString();
    // Adding 100 and keeping the last two digits pads with a zero: month 3 gives 103, then "03".
    return u"%1/%2/%3"_s.arg(d.year()).arg(QString::number(100 + d.month()).right(2),
                                           QString::number(100 + d.day()).right(2));
}

QDate FechaDesdeDDMMAAAA(const QString& texto)
{
    if (texto.size() < 8)
        return QDate();
    // Characters beyond the eighth are ignored.
    return Formato::LeerFecha(texto.mid(0, 2) + u'/' + texto.mid(2, 2) + u'/' + texto.mid(4, 4));
}

// Counts separators plus one, and gives -1, not 0, for a blank text. Blanks after a separator
// belong to it, so "A. B" has two words, but a closing dot still counts: "S.A." gives three.
int ContarPalabras(QString& texto)
{
    texto = recortar(texto);
    if (texto.isEmpty())
        return -1;
    int separadores = 0;
    qsizetype i = 0;
    while (i < texto.size()) {
        if (esSeparador(texto.at(i))) {
            ++separadores;
            i = saltarBlancos(texto, i + 1);
        } else {
            ++i;
        }
    }
    return separadores + 1;
}

QString ObtenerPalabra(QString& texto, int n)
{
    texto = recortar(texto);
    if (texto.isEmpty() || n <= 0)
        return QString();
    QString copia = texto;
    // The last word is cut at the last blank only, so its dots stay: in "OBRA S.A." word 4 is
    // "S.A.", while words 2 and 3 are "S" and "A". Without a blank the whole text is returned.
    if (n >= 2 && n == ContarPalabras(copia)) {
        const qsizetype ultimo = texto.lastIndexOf(u' ');
        return ultimo < 0 ? texto : texto.mid(ultimo + 1);
    }
    // Walk to the end of the (n-1)-th separator, then up to the n-th.
    int separadores = 0;
    qsizetype inicio = 0;
    qsizetype i = 0;
    while (i < texto.size()) {
        if (esSeparador(texto.at(i))) {
            ++separadores;
            if (separadores == n)
                return texto.mid(inicio, i - inicio);
            i = saltarBlancos(texto, i + 1);
            // For word 2 of "OBRA VIAL NORTE" the first blank sets inicio to 5 and the second, at
            // 9, ends the word "VIAL".
            if (separadores == n - 1)
                inicio = i;
        } else {
            ++i;
        }
    }
    return QString();
}

// The list must already be in ascending folio order, since the walk stops at the first folio that
// is not smaller. Folio 5 goes into 3, 5, 8 at position 1.
void InsertarPorFolio(const CLSElementoIndice& elemento, QList<CLSElementoIndice>& coleccion)
{
    qsizetype i = 0;
    while (i < coleccion.size() && elemento.Folio > coleccion.at(i).Folio)
        ++i;
    coleccion.insert(i, elemento);
}

// 65 gives 2405, which is 101 modulo 256; DecodificarByte takes 101 to 17473, which is 65 again.
// Zero maps to itself.
unsigned char CodificarByte(unsigned char b)
{
    return static_cast<unsigned char>((b * kFactor) % 256);
}

unsigned char DecodificarByte(unsigned char b)
{
    return static_cast<unsigned char>((b * kInverso) % 256);
}

QChar CodificarCaracter(QChar c)
{
    const auto b = cp1252::byteOf(c);
    return b ? cp1252::charOf(CodificarByte(*b)) : c;
}

QChar DecodificarCaracter(QChar c)
{
    const auto b = cp1252::byteOf(c);
    return b ? cp1252::charOf(DecodificarByte(*b)) : c;
}

// Works character by character, so the text keeps its length.
QString CodificarTexto(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        r.append(CodificarCaracter(c));
    return r;
}

QString DecodificarTexto(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        r.append(DecodificarCaracter(c));
    return r;
}

} // namespace MDLTipos
