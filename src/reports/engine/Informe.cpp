/*
 * Builds a report's parts (sections, groups, named objects, parameters, subreports) and loads the
 * rows it prints. Sections are owned by one list, while the lists by kind and the groups hold
 * plain pointers into it. The data comes from a query or from rows handed in, and setting one
 * source clears the other. Nothing is read until CargarFilas, so the parameters a query names must
 * be resolvable by then, from this report or its parent. A subreport reaches the database
 * connection by climbing to its topmost report.
 */
#include "reports/engine/Informe.h"

#include "common/base/Conexion.h"
#include "reports/engine/Diseno.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Reporte {
namespace {

// Being noreturn, it lets the lookups below end in this call without a return value.
[[noreturn]] void faltante(const QString& que, const QString& nombre, const QString& informe)
{
    throw std::out_of_range(u"El informe %1 no tiene %2 \"%3\"."_s.arg(informe, que, nombre).toStdString());
}

} // namespace

Informe::Informe(QString nombre, Informe* padre) : nombre_(std::move(nombre)), padre_(padre) {}

Informe::~Informe() = default;

Seccion& Informe::nuevaSeccion(TipoSeccion tipo, const QString& base, const QString& nombre, double alto)
{
    // The count rises for named sections too: a named detail followed by an unnamed one gives
    // DetailSection2.
    const int n = ++cuentas_[base];
    QString completo = nombre.isEmpty() ? base + QString::number(n) : nombre;
    // Lookups by name need this prefix as well: the first unnamed detail of subreport Sub is found
    // as Sub_DetailSection1.
    if (padre_)
        completo = nombre_ + u'_' + completo;
    for (const auto& s : secciones_) {
        if (s->Nombre().compare(completo, Qt::CaseInsensitive) == 0)
            throw std::logic_error(u"Sección repetida: %1"_s.arg(completo).toStdString());
    }
    // Each section has its own allocation, so the references and pointers given out stay valid as
    // the list grows.
    secciones_.push_back(std::make_unique<Seccion>(*this, tipo, completo, alto));
    return *secciones_.back();
}

Seccion& Informe::EncabezadoInforme(double alto, const QString& nombre)
{
    Seccion& s = nuevaSeccion(TipoSeccion::EncabezadoInforme, u"ReportHeaderSection"_s, nombre, alto);
    encabezados_.push_back(&s);
    return s;
}

Seccion& Informe::Detalle(double alto, const QString& nombre)
{
    Seccion& s = nuevaSeccion(TipoSeccion::Detalle, u"DetailSection"_s, nombre, alto);
    detalles_.push_back(&s);
    return s;
}

Grupo& Informe::AgregarGrupo(const QString& columna, double altoEncabezado, double altoPie)
{
    return AgregarGrupo([columna](const Fila& f) { return f.Valor(columna); }, altoEncabezado, altoPie);
}

Grupo& Informe::AgregarGrupo(std::function<QVariant(const Fila&)> clave, double altoEncabezado,
                             double altoPie)
{
    auto g = std::make_unique<Grupo>();
    g->encabezado = &nuevaSeccion(TipoSeccion::EncabezadoGrupo, u"GroupHeaderSection"_s, {}, altoEncabezado);
    g->pie = &nuevaSeccion(TipoSeccion::PieGrupo, u"GroupFooterSection"_s, {}, altoPie);
    g->clave = std::move(clave);
    grupos_.push_back(std::move(g));
    return *grupos_.back();
}

Seccion& Informe::PieInforme(double alto, const QString& nombre)
{
    Seccion& s = nuevaSeccion(TipoSeccion::PieInforme, u"ReportFooterSection"_s, nombre, alto);
    pies_.push_back(&s);
    return s;
}

void Informe::Consulta(const QString& sql)
{
    sql_ = sql;
    // Dropping an earlier value function matters: CargarFilas would prefer it to binding the
    // markers by name.
    valores_ = nullptr;
    origen_.reset();
}

// The function is called at each load, not here, and its list must follow the order of the
// placeholders in the query.
void Informe::Consulta(const QString& sql, std::function<QVariantList()> valores)
{
    sql_ = sql;
    valores_ = std::move(valores);
    origen_.reset();
}

void Informe::EstablecerOrigenDatos(const Filas& filas)
{
    origen_ = filas;
    sql_.reset();
}

Diseno& Informe::raiz()
{
    Informe* r = this;
    while (r->padre_)
        r = r->padre_;
    // The cast is unchecked, so a report without a parent must be a Diseno.
    return static_cast<Diseno&>(*r);
}

Conexion& Informe::conexion()
{
    return raiz().conexionDiseno();
}

CampoParametro& Informe::Parametro(const QString& nombre, TipoParametro tipo)
{
    return parametros_.Agregar(nombre, tipo);
}

// An own parameter counts first only if it has a value or is linked; otherwise the parent's is
// used when it declares the same name. With an unset own parameter and 5 in the parent, the result
// is 5; if the parent lacks it, the own unset one answers.
QVariant Informe::ValorParametro(const QString& nombre) const
{
    const CampoParametro* p = parametros_.Buscar(nombre);
    if (p && (p->TieneValorActual() || p->Vinculado()))
        return p->ValorActual();
    if (padre_ && padre_->parametros_.Buscar(nombre))
        return padre_->ValorParametro(nombre);
    if (!p)
        faltante(u"el parámetro"_s, nombre, nombre_);
    return p->ValorActual();
}

Informe& Informe::AbrirSubinforme(const QString& nombre)
{
    for (Informe* s : subinformes_) {
        if (s->Nombre().compare(nombre, Qt::CaseInsensitive) == 0)
            return *s;
    }
    faltante(u"el subinforme"_s, nombre, nombre_);
}

Objeto* Informe::BuscarObjeto(const QString& nombre) const
{
    return objetos_.value(nombre.toLower(), nullptr);
}

ObjetoTexto& Informe::Texto(const QString& nombre)
{
    // A missing name gives a null pointer and the cast keeps it null, so an unknown object and one
    // of another type end in the same exception.
    if (auto* t = dynamic_cast<ObjetoTexto*>(BuscarObjeto(nombre)))
        return *t;
    faltante(u"el texto"_s, nombre, nombre_);
}

ObjetoCampo& Informe::Campo(const QString& nombre)
{
    if (auto* c = dynamic_cast<ObjetoCampo*>(BuscarObjeto(nombre)))
        return *c;
    faltante(u"el campo"_s, nombre, nombre_);
}

ObjetoGrafico& Informe::Grafico(const QString& nombre)
{
    if (auto* g = dynamic_cast<ObjetoGrafico*>(BuscarObjeto(nombre)))
        return *g;
    faltante(u"el gráfico"_s, nombre, nombre_);
}

Seccion& Informe::SeccionPorNombre(const QString& nombre)
{
    for (const auto& s : secciones_) {
        if (s->Nombre().compare(nombre, Qt::CaseInsensitive) == 0)
            return *s;
    }
    faltante(u"la sección"_s, nombre, nombre_);
}

// Keys are lower case to match BuscarObjeto, so names differing only in case collide. Only the
// address is kept: the object must outlive its use here.
void Informe::registrar(Objeto& objeto)
{
    const QString clave = objeto.Nombre().toLower();
    if (objetos_.contains(clave))
        throw std::logic_error(u"Objeto repetido: %1"_s.arg(objeto.Nombre()).toStdString());
    objetos_.insert(clave, &objeto);
}

void Informe::registrarSubinforme(Informe& sub)
{
    subinformes_.append(&sub);
}

// A failed prepare, binding or exec throws before filas_ is assigned, leaving the earlier rows in
// place.
void Informe::CargarFilas()
{
    if (origen_) {
        filas_ = *origen_;
    } else if (sql_) {
        QSqlQuery q(conexion().db());
        // Must precede exec; the result is then read once from start to end, without caching it
        // for moving back.
        q.setForwardOnly(true);
        if (!q.prepare(*sql_))
            throw Conexion::Traducir(q.lastError(), *sql_);
        if (valores_) {
            for (const QVariant& v : valores_())
                q.addBindValue(v);
        } else {
            // A marker starts with a letter or underscore, so the :30 in 10:30 is not taken for
            // one.
            static const QRegularExpression marcador(u":([A-Za-z_][A-Za-z0-9_]*)"_s);
            QSet<QString> vistos;
            for (auto it = marcador.globalMatch(*sql_); it.hasNext();) {
                const QString nombre = it.next().captured(1);
                // Binding by name covers every use of a marker, so :desde written twice is bound
                // once.
                if (vistos.contains(nombre))
                    continue;
                vistos.insert(nombre);
                q.bindValue(u':' + nombre, ValorParametro(nombre));
            }
        }
        if (!q.exec())
            throw Conexion::Traducir(q.lastError(), *sql_);
        filas_ = Filas::DeConsulta(q);
    } else {
        // A report without data prints its details once.
        filas_ = Filas();
        filas_.Agregar({});
    }
    // Set after the rows are in place, since it points into filas_; index -1 stands for no current
    // row when the query returned none.
    fila_ = Fila(&filas_, filas_.Cantidad() > 0 ? 0 : -1);
    if (alCargarFilas_)
        alCargarFilas_(filas_);
}

} // namespace Reporte
