#pragma once

#include "reports/engine/Objetos.h"

#include <QString>
#include <QStringBuilder>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Reporte {

enum class TipoSeccion
{
    EncabezadoInforme, // ReportHeaderSectionN
    EncabezadoPagina,  // PageHeaderSection1
    EncabezadoGrupo,   // GroupHeaderSectionN
    Detalle,           // DetailSectionN
    PieGrupo,          // GroupFooterSectionN
    PieInforme,        // ReportFooterSectionN
    PiePagina          // PageFooterSection1
};

// A band of the layout: its objects and its Format handler. The handler runs once per formatted instance,
// before the objects are placed; hiding the section in it drops that instance (and the later ones, until
// the section is shown again).
class Seccion
{
public:
    Seccion(Informe& informe, TipoSeccion tipo, QString nombre, double alto);
    Seccion(const Seccion&) = delete;
    Seccion& operator=(const Seccion&) = delete;

    const QString& Nombre() const { return nombre_; }
    TipoSeccion Tipo() const { return tipo_; }
    Informe& informe() { return informe_; }

    bool Oculta() const { return oculta_; }
    void Ocultar(bool si = true) { oculta_ = si; }
    void Mostrar() { oculta_ = false; }

    double alto;                       // design height, points
    bool nuevaPaginaAntes = false;     // starts a new page unless it already stands at the top of one
    bool nuevaPaginaDespues = false;   // what follows goes on a new page
    bool mantenerConSiguiente = false; // never left alone at a page's foot (group headers: true)
    // Never stands alone at a page's top: when it does not fit, the end of what precedes it (the last
    // band of a subreport, or the whole section before) moves to the new page with it. Signature blocks.
    bool mantenerConAnterior = false;
    // Never split between two pages, with all the bands of its subreports: an address with its phones.
    // One taller than a page's body is split all the same, as a section that is not kept whole.
    bool mantenerEntera = false;
    // A header of a subreport (report or group header) that prints again at the top of each page on
    // which its report continues, below the repeated headers of the reports around it: a table's band
    // and column titles. Such a header keeps with what follows it.
    bool repetirAlContinuar = false;

    // Declaration of the objects. Names are unique within the report.
    ObjetoTexto& Texto(const QString& nombre, const QRectF& caja, const QString& texto,
                       const Estilo& estilo = {});
    ObjetoCampo& Campo(const QString& nombre, const QRectF& caja, const QString& columna,
                       const Estilo& estilo = {});
    // A field computed from the row; the function may return a QVariant, any text or a plain value.
    template <class F>
    ObjetoCampo& Formula(const QString& nombre, const QRectF& caja, F formula, const Estilo& estilo = {})
    {
        static_assert(
            !EsConstructorDeTexto<std::invoke_result_t<F, const Fila&>>::value,
            "the formula returns a QStringBuilder, which refers to its temporaries: return QString(...)");
        return agregarFormula(
            nombre, caja, [formula](const Fila& f) { return ComoVariante(formula(f)); }, estilo);
    }
    ObjetoGrafico& Linea(const QString& nombre, QPointF desde, QPointF hasta, double grosor = 0.5);
    ObjetoGrafico& Caja(const QString& nombre, const QRectF& caja, double grosor = 0.5);
    // A subreport named nombre (compared without regard to letter case by AbrirSubinforme); its sections
    // are named with its name first ("DirLegal_DetailSection1").
    Informe& Subinforme(const QString& nombre, const QRectF& caja);

    // The Format handler: one per section; a second call replaces the first.
    void AlFormatear(std::function<void()> manejador) { manejador_ = std::move(manejador); }
    template <class T> void AlFormatear(T* diseno, void (T::*metodo)())
    {
        manejador_ = [diseno, metodo] { (diseno->*metodo)(); };
    }

    const std::vector<std::unique_ptr<Objeto>>& Objetos() const { return objetos_; }
    void EjecutarManejador()
    {
        if (manejador_)
            manejador_();
    }

private:
    template <class T> struct EsConstructorDeTexto : std::false_type
    {
    };
    template <class A, class B> struct EsConstructorDeTexto<QStringBuilder<A, B>> : std::true_type
    {
    };
    template <class T> static QVariant ComoVariante(const T& valor)
    {
        if constexpr (std::is_same_v<T, QVariant>)
            return valor;
        else if constexpr (std::is_convertible_v<T, QString>)
            return QVariant(QString(valor));
        else
            return QVariant::fromValue(valor);
    }
    ObjetoCampo& agregarFormula(const QString& nombre, const QRectF& caja, ObjetoCampo::Formula formula,
                                const Estilo& estilo);
    template <class T> T& agregar(std::unique_ptr<T> objeto);

    Informe& informe_;
    TipoSeccion tipo_;
    QString nombre_;
    bool oculta_ = false;
    std::function<void()> manejador_;
    std::vector<std::unique_ptr<Objeto>> objetos_;
};

} // namespace Reporte
