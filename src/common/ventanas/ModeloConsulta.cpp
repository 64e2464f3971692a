#include "common/ventanas/ModeloConsulta.h"

#include "common/base/Conexion.h"
#include "common/base/OrdenEspanol.h"

#include <QCollatorSortKey>
#include <QDate>
#include <QRegularExpression>
#include <QSqlRecord>
#include <algorithm>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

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
    QSqlQuery q = conexion.Consulta(sql, valores);
    const QSqlRecord registro = q.record();
    QStringList campos;
    for (int i = 0; i < registro.count(); ++i)
        campos.append(registro.fieldName(i));
    QList<QVariantList> filas;
    while (q.next()) {
        QVariantList fila;
        fila.reserve(campos.size());
        for (int i = 0; i < campos.size(); ++i)
            fila.append(q.value(i));
        filas.append(std::move(fila));
    }
    // A damaged page halfway through ends the load: the grid never shows part of the rows as all.
    Conexion::ComprobarLectura(q);
    beginResetModel();
    campos_ = std::move(campos);
    filas_ = std::move(filas);
    rehacerColumnas();
    endResetModel();
}

void ModeloConsulta::Vaciar()
{
    beginResetModel();
    filas_.clear();
    endResetModel();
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
    for (int i = 0; i < campos_.size(); ++i) {
        if (campos_[i].compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant ModeloConsulta::Valor(int fila, const QString& campo) const
{
    const int i = IndiceCampo(campo);
    if (fila < 0 || fila >= filas_.size() || i < 0)
        return {};
    return filas_[fila][i];
}

int ModeloConsulta::BuscarFila(const QString& campo, const QVariant& valor) const
{
    const int i = IndiceCampo(campo);
    if (i < 0)
        return -1;
    for (int f = 0; f < filas_.size(); ++f) {
        if (comparar(filas_[f][i], valor) == 0 && filas_[f][i].isNull() == valor.isNull())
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
    const auto esNumero = [](const QVariant& v) {
        const int t = v.typeId();
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double ||
               t == QMetaType::UInt || t == QMetaType::ULongLong;
    };
    // Each text's key is made once for the whole sort (a list of names at 10,000 rows).
    const qsizetype n = filas_.size();
    QList<QString> textos(n);
    QList<std::optional<QCollatorSortKey>> claves(n);
    for (qsizetype f = 0; f < n; ++f) {
        const QVariant& v = filas_[f][i];
        if (!v.isNull() && !esNumero(v)) {
            textos[f] = v.toString();
            claves[f] = ClaveEspanol(textos[f]);
        }
    }
    const auto compararFilas = [&](qsizetype a, qsizetype b) {
        const QVariant& x = filas_[a][i];
        const QVariant& y = filas_[b][i];
        const bool nulaX = x.isNull(), nulaY = y.isNull();
        if (nulaX || nulaY)
            return int(nulaY) - int(nulaX);
        if (esNumero(x) && esNumero(y)) {
            const double p = x.toDouble(), q = y.toDouble();
            return p < q ? -1 : (p > q ? 1 : 0);
        }
        if (!claves[a] || !claves[b]) // a number among texts
            return CompararEspanol(x.toString(), y.toString());
        const int c = claves[a]->compare(*claves[b]);
        return c != 0 ? c : QString::compare(textos[a], textos[b]);
    };
    QList<qsizetype> posiciones(n);
    std::iota(posiciones.begin(), posiciones.end(), qsizetype(0));
    std::stable_sort(posiciones.begin(), posiciones.end(), [&](qsizetype a, qsizetype b) {
        const int c = compararFilas(a, b);
        return orden == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    emit layoutAboutToBeChanged();
    QList<QVariantList> ordenadas;
    ordenadas.reserve(n);
    for (qsizetype f : std::as_const(posiciones))
        ordenadas.append(std::move(filas_[f]));
    filas_ = std::move(ordenadas);
    emit layoutChanged();
}

int ModeloConsulta::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(filas_.size());
}

int ModeloConsulta::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(columnas_.size());
}

QVariant ModeloConsulta::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= filas_.size() || indice.column() >= columnas_.size())
        return {};
    const int i = columnas_[indice.column()];
    if (i < 0)
        return {};
    const QVariant& v = filas_[indice.row()][i];
    if (rol == Qt::DisplayRole)
        return TextoValor(v);
    if (rol == Qt::EditRole)
        return v;
    return {};
}

QVariant ModeloConsulta::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (orientacion == Qt::Vertical)
        return seccion + 1;
    if (seccion < titulos_.size() && !camposVisibles_.isEmpty())
        return titulos_[seccion];
    if (seccion < columnas_.size() && columnas_[seccion] >= 0)
        return campos_[columnas_[seccion]];
    return {};
}

QString ModeloConsulta::TextoValor(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::Double) {
        QString t = QString::number(valor.toDouble(), 'g', 15);
        return t.replace(u'.', u',');
    }
    const QString texto = valor.toString();
    static const QRegularExpression iso(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    if (texto.size() == 10 && iso.match(texto).hasMatch()) {
        const QDate d = QDate::fromString(texto, Qt::ISODate);
        if (d.isValid())
            return d.toString(u"dd/MM/yyyy"_s);
    }
    return texto;
}
