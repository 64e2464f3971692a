/*
 * Holds a query's result in memory and serves it to a grid as a table model. Loading packs the
 * rows into fixed-size cells plus one byte buffer; a cell becomes a QVariant only when a caller or
 * the view asks for it. Shown columns go through columnas_, which maps a grid column to a field
 * index, or to -1 for a field the query lacks, and is rebuilt whenever the query or the chosen
 * columns change. Sorting reorders the cells themselves, so a row number means the same to the
 * view and to the lookups by field name.
 */
#include "common/ventanas/ModeloConsulta.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/OrdenEspanol.h"
#include "common/base/SentenciaSqlite.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <charconv>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

using Clase = SentenciaSqlite::Clase;

namespace {

// Negative, zero or positive as a sorts before, with or after b. With only a Null the result is 0
// - 1 = -1, so Nulls come first; two Nulls are equal. Two numbers compare by value, so a whole 5
// equals a real 5.0; any other pair compares as text without regard to case.
int comparar(const QVariant& a, const QVariant& b)
{
    const bool nulaA = a.isNull(), nulaB = b.isNull();
    if (nulaA || nulaB)
        return int(nulaB) - int(nulaA);
    const auto esNumero = [](const QVariant& v) {
        const int t = v.typeId();
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double ||
               t == QMetaType::UInt || t == QMetaType::ULongLong;
    };
    if (esNumero(a) && esNumero(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

} // namespace

void ModeloConsulta::Cargar(Conexion& conexion, const QString& sql, const QVariantList& valores)
{
    // Read on the connection's own handle, each cell kept as stored. A damaged page halfway through
    // ends the load with its error: the grid never shows part of the rows as all.
    SentenciaSqlite consulta(conexion, sql);
    consulta.Abrir(valores);
    QStringList campos = consulta.Columnas();
    const int n = int(campos.size());
    QList<Celda> celdas;
    QByteArray textos;
    qsizetype filas = 0;
    while (consulta.Siguiente()) {
        for (int i = 0; i < n; ++i) {
            Celda c;
            const auto clase = consulta.ClaseDe(i);
            c.clase = quint8(clase);
            if (clase == Clase::Entera) {
                c.valor = consulta.Entero(i);
            } else if (clase == Clase::Real) {
                // The real's 64 bits are kept unchanged in the integer field; valor() casts them
                // back, so no precision is lost.
                c.valor = std::bit_cast<qint64>(consulta.Real(i));
            } else if (clase != Clase::Nula) {
                const QByteArrayView bytes = consulta.Bytes(i);
                // The offset is taken before appending, so it marks where these bytes will start.
                // An offset stays good when the buffer grows and moves, as a pointer would not.
                c.valor = textos.size();
                c.largo = qint32(bytes.size());
                textos.append(bytes);
            }
            celdas.append(c);
        }
        ++filas;
    }
    // All reading is done by now. An error thrown above leaves the members and the view untouched,
    // and from here the rows are swapped in as one step.
    beginResetModel();
    campos_ = std::move(campos);
    celdas_ = std::move(celdas);
    textos_ = std::move(textos);
    filas_ = filas;
    // Field indexes may differ in the new query, so the column map is rebuilt before the view asks
    // again.
    rehacerColumnas();
    endResetModel();
}

// Drops the rows but keeps the fields and the column map, so the grid still has its headers.
void ModeloConsulta::Vaciar()
{
    beginResetModel();
    celdas_.clear();
    textos_.clear();
    filas_ = 0;
    endResetModel();
}

QVariant ModeloConsulta::valor(qsizetype fila, int campo) const
{
    const Celda& c = celda(fila, campo);
    switch (Clase(c.clase)) {
    case Clase::Nula:
        // Null, yet typed as text: isNull() is true while typeId() still says QString.
        return QVariant(QMetaType::fromType<QString>());
    case Clase::Entera:
        return QVariant(qlonglong(c.valor));
    case Clase::Real:
        return QVariant(std::bit_cast<double>(c.valor));
    case Clase::Texto:
        return QString::fromUtf8(textos_.constData() + c.valor, c.largo);
    case Clase::Bytes:
        break;
    }
    return QByteArray(textos_.constData() + c.valor, c.largo);
}

void ModeloConsulta::EstablecerColumnas(const QStringList& campos, const QStringList& titulos)
{
    beginResetModel();
    camposVisibles_ = campos;
    titulos_ = titulos;
    rehacerColumnas();
    endResetModel();
}

void ModeloConsulta::rehacerColumnas()
{
    columnas_.clear();
    if (camposVisibles_.isEmpty()) {
        for (int i = 0; i < campos_.size(); ++i)
            columnas_.append(i);
        return;
    }
    // A shown field that the query lacks stays as an empty column, so the window's layout holds.
    for (const QString& c : std::as_const(camposVisibles_))
        columnas_.append(IndiceCampo(c));
}

int ModeloConsulta::IndiceCampo(const QString& campo) const
{
    // When two fields share a name, as in a join, the first one is found.
    for (int i = 0; i < campos_.size(); ++i) {
        if (campos_[i].compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant ModeloConsulta::Valor(int fila, const QString& campo) const
{
    const int i = IndiceCampo(campo);
    if (fila < 0 || fila >= filas_ || i < 0)
        return {};
    return valor(fila, i);
}

// Linear search in the current row order, so after a sort another of several matching rows may be
// the first. A Null value finds the first Null cell.
int ModeloConsulta::BuscarFila(const QString& campo, const QVariant& valor) const
{
    const int i = IndiceCampo(campo);
    if (i < 0)
        return -1;
    for (int f = 0; f < filas_; ++f) {
        const QVariant v = this->valor(f, i);
        if (comparar(v, valor) == 0 && v.isNull() == valor.isNull())
            return f;
    }
    return -1;
}

QString ModeloConsulta::CampoDeColumna(int columna) const
{
    if (columna < 0 || columna >= columnas_.size() || columnas_[columna] < 0)
        return {};
    return campos_[columnas_[columna]];
}

void ModeloConsulta::sort(int columna, Qt::SortOrder orden)
{
    OrdenarPorCampo(CampoDeColumna(columna), orden);
}

void ModeloConsulta::OrdenarPorCampo(const QString& campo, Qt::SortOrder orden)
{
    const int i = IndiceCampo(campo);
    if (i < 0)
        return;
    // These two read the packed cells directly, so comparing numbers makes no QVariant.
    const auto esNumero = [](const Celda& c) {
        return Clase(c.clase) == Clase::Entera || Clase(c.clase) == Clase::Real;
    };
    const auto numero = [](const Celda& c) {
        return Clase(c.clase) == Clase::Entera ? double(c.valor) : std::bit_cast<double>(c.valor);
    };
    // Each text's key is made once for the whole sort (a list of names at 10,000 rows).
    QList<std::optional<QByteArray>> claves(filas_);
    for (qsizetype f = 0; f < filas_; ++f) {
        const Celda& c = celda(f, i);
        // Numbers and Nulls get no key; a missing key is how the comparison below recognises a
        // number beside a text.
        if (Clase(c.clase) != Clase::Nula && !esNumero(c))
            claves[f] = ClaveEspanol(valor(f, i).toString());
    }
    const auto compararFilas = [&](qsizetype a, qsizetype b) {
        const Celda& x = celda(a, i);
        const Celda& y = celda(b, i);
        const bool nulaX = Clase(x.clase) == Clase::Nula, nulaY = Clase(y.clase) == Clase::Nula;
        if (nulaX || nulaY)
            return int(nulaY) - int(nulaX);
        if (esNumero(x) && esNumero(y)) {
            const double p = numero(x), q = numero(y);
            return p < q ? -1 : (p > q ? 1 : 0);
        }
        if (!claves[a] || !claves[b]) // a number among texts
            return CompararEspanol(valor(a, i).toString(), valor(b, i).toString());
        return claves[a]->compare(*claves[b]);
    };
    // Row numbers are sorted first and the cells copied once afterwards, so the sort never moves
    // whole rows.
    QList<qsizetype> posiciones(filas_);
    std::iota(posiciones.begin(), posiciones.end(), qsizetype(0));
    std::stable_sort(posiciones.begin(), posiciones.end(), [&](qsizetype a, qsizetype b) {
        const int c = compararFilas(a, b);
        // Descending tests c > 0 rather than negating the ascending test: equal rows must give
        // false both ways, as stable_sort requires, and so keep their previous order. Nulls end up
        // last.
        return orden == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    emit layoutAboutToBeChanged();
    QList<Celda> ordenadas;
    ordenadas.reserve(celdas_.size());
    // Row f takes the cells from f * n up to (f + 1) * n, n being the number of fields: with 3
    // fields, row 2 is cells 6 to 8.
    for (qsizetype f : std::as_const(posiciones))
        ordenadas.append(celdas_.constBegin() + f * campos_.size(),
                         celdas_.constBegin() + (f + 1) * campos_.size());
    // Text cells hold offsets into textos_, which the sort leaves as it is, so they stay valid in
    // their new places.
    celdas_ = std::move(ordenadas);
    emit layoutChanged();
}

// A valid parent is a cell, and cells of a table have no children.
int ModeloConsulta::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(filas_);
}

int ModeloConsulta::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(columnas_.size());
}

QVariant ModeloConsulta::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= filas_ || indice.column() >= columnas_.size())
        return {};
    const int i = columnas_[indice.column()];
    if (i < 0 || (rol != Qt::DisplayRole && rol != Qt::EditRole))
        return {};
    const QVariant v = valor(indice.row(), i);
    // The display role gives formatted text, the edit role the typed value.
    return rol == Qt::DisplayRole ? QVariant(TextoValor(v)) : v;
}

QVariant ModeloConsulta::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (orientacion == Qt::Vertical)
        return seccion + 1;
    // Captions count only while columns are chosen; a column past the last caption falls through
    // to its field name.
    if (seccion < titulos_.size() && !camposVisibles_.isEmpty())
        return titulos_[seccion];
    if (seccion < columnas_.size() && columnas_[seccion] >= 0)
        return campos_[columnas_[seccion]];
    return {};
}

int ModeloConsulta::FilaRealMasLargo(int columna) const
{
    const int campo = columna >= 0 && columna < columnas_.size() ? columnas_[columna] : -1;
    if (campo < 0)
        return -1;
    // The lengths of the texts TextoValor writes, without a text of their own: a list of works is long.
    qsizetype masLargo = -1;
    std::size_t largo = 0;
    for (qsizetype fila = 0; fila < filas_; ++fila) {
        const Celda& c = celda(fila, campo);
        if (Clase(c.clase) != Clase::Real)
            continue;
        // Enough for 15 digits: sign, point and an exponent such as e-308 bring the longest text
        // to 22 characters.
        char texto[32];
        const auto fin = std::to_chars(texto, texto + sizeof texto, std::bit_cast<double>(c.valor),
                                       std::chars_format::general, 15);
        // Strictly longer, so the first of equally long rows wins: 1234.5 (6 characters) beats
        // 99999 (5).
        if (std::size_t(fin.ptr - texto) > largo) {
            largo = std::size_t(fin.ptr - texto);
            masLargo = fila;
        }
    }
    return int(masLargo);
}

QString ModeloConsulta::TextoValor(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::Double) {
        // A value no figure stands for (not finite, past 38 digits) shows as stored, never blank.
        const Decimal cifra = Decimal::DeDouble(valor.toDouble());
        // Rounding to 15 figures drops binary noise such as the tail of 0.30000000000000004.
        return cifra.Valido() ? Formato::NumeroPlano(cifra.RedondeadoCifras(15))
                              : CifraGuardada::ComoSeGuardo(valor);
    }
    const QString texto = valor.toString();
    static const QRegularExpression iso(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    // The length test spares most texts the regular expression, and rejects a date followed by a
    // line break, which $ alone would accept.
    if (texto.size() == 10 && iso.match(texto).hasMatch()) {
        const QDate d = QDate::fromString(texto, Qt::ISODate);
        // A text with the right shape but no such day, like 2006-02-30, is shown as stored.
        if (d.isValid())
            return d.toString(u"dd/MM/yyyy"_s);
    }
    return texto;
}
