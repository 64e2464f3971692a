#include "printing/IntervaloPaginas.h"

using namespace Qt::StringLiterals;

namespace {

// Leading and trailing blanks only: a tab or a line break is part of the item.
QString sinBlancos(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto[inicio] == u' ')
        ++inicio;
    while (fin > inicio && texto[fin - 1] == u' ')
        --fin;
    return texto.mid(inicio, fin - inicio);
}

// The parser on texts: the last number's text is kept for conversion (and for a message). ultimo is
// empty for a single number; hayRango says whether the item had a dash.
void separar(QString& lista, QString& primero, QString& ultimo, bool& hayRango)
{
    const qsizetype c = lista.indexOf(u',');
    const qsizetype d = lista.indexOf(u'-');
    primero.clear();
    ultimo.clear();
    hayRango = false;
    QString resto;
    if (c < 0 && d < 0) {
        primero = lista;
    } else if (d < 0) {
        primero = lista.left(c);
        resto = sinBlancos(lista.mid(c + 1));
    } else if (c >= 0 && c < d) {
        primero = lista.left(c);
        resto = lista.mid(c + 1);
    } else if (c >= 0) {
        // A range followed by more items: it ends at the nearer of the next comma and the next dash.
        hayRango = true;
        primero = lista.left(d);
        const QString r = lista.mid(d + 1);
        const qsizetype coma = r.indexOf(u',');
        const qsizetype guion = r.indexOf(u'-');
        const qsizetype corte = guion >= 0 && guion < coma ? guion : coma;
        ultimo = r.left(corte);
        resto = r.mid(corte + 1);
    } else {
        // A range that is the last item: a blank may still separate one more number.
        hayRango = true;
        primero = lista.left(d);
        const QString r = sinBlancos(lista.mid(d + 1));
        const qsizetype blanco = r.indexOf(u' ');
        if (blanco >= 0) {
            ultimo = r.left(blanco);
            resto = sinBlancos(r.mid(blanco + 1));
        } else {
            ultimo = r;
        }
    }
    lista = resto;
}

} // namespace

std::optional<qint16> NumeroDeLista(const QString& texto)
{
    bool ok = false;
    const qint16 n = sinBlancos(texto).toShort(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

bool ObtenerIntervaloPaginas(QString& lista, QString& primero, qint16& ultimo)
{
    QString textoUltimo;
    bool hayRango = false;
    separar(lista, primero, textoUltimo, hayRango);
    ultimo = -1;
    if (!hayRango)
        return true;
    const std::optional<qint16> n = NumeroDeLista(textoUltimo);
    if (!n)
        return false;
    ultimo = *n;
    return true;
}

ItemLista SiguienteItem(QString& lista)
{
    ItemLista item;
    QString primero;
    QString ultimo;
    bool hayRango = false;
    separar(lista, primero, ultimo, hayRango);
    if (primero.isEmpty()) {
        item.fin = true;
        return item;
    }
    item.primero = primero;
    item.texto = sinBlancos(primero);
    if (hayRango)
        item.texto += u'-' + sinBlancos(ultimo);
    const std::optional<qint16> desde = NumeroDeLista(primero);
    const std::optional<qint16> hasta = hayRango ? NumeroDeLista(ultimo) : std::optional<qint16>(-1);
    item.valido = desde.has_value() && hasta.has_value();
    if (item.valido) {
        item.desde = *desde;
        item.hasta = *hasta;
    }
    return item;
}

std::optional<Reporte::RangoPaginas> RangoReimpresion(qint16 f, qint16 a, qint16 b)
{
    const int desde = a - f + 1;
    if (b == -1)
        return Reporte::RangoPaginas{desde, 0};
    const int hasta = b - f + 1;
    // A stop page of 0 or less would read as "to the end": before the form's first page nothing prints.
    if (b < a || hasta < 1)
        return std::nullopt;
    return Reporte::RangoPaginas{desde, hasta};
}

QDate InicioDeMes(int mes, int anio)
{
    return QDate(anio, mes, 1);
}

QDate FinDeMes(int mes, int anio)
{
    for (int dia : {31, 30, 29, 28}) {
        const QDate fecha(anio, mes, dia);
        if (fecha.isValid())
            return fecha;
    }
    return {};
}
