/*
 * Builds the objects of a section. Each public method makes one kind of object and hands it to
 * agregar, which registers it with the report and then stores it in the section, so the returned
 * references stay valid as long as the section lives.
 */
#include "reports/engine/Seccion.h"

#include "reports/engine/Informe.h"

namespace Reporte {

Seccion::Seccion(Informe& informe, TipoSeccion tipo, QString nombre, double alto_)
    : alto(alto_), informe_(informe), tipo_(tipo), nombre_(std::move(nombre))
{
    // Only group headers start out kept with what follows; the design may change it afterwards.
    mantenerConSiguiente = tipo == TipoSeccion::EncabezadoGrupo;
}

template <class T> T& Seccion::agregar(std::unique_ptr<T> objeto)
{
    T& ref = *objeto;
    // Registered before it is stored: if registrar throws, the object is destroyed and the section
    // stays as it was.
    informe_.registrar(ref);
    objetos_.push_back(std::move(objeto));
    return ref;
}

ObjetoTexto& Seccion::Texto(const QString& nombre, const QRectF& caja, const QString& texto,
                            const Estilo& estilo)
{
    return agregar(std::make_unique<ObjetoTexto>(informe_, nombre, caja, texto, estilo));
}

ObjetoCampo& Seccion::Campo(const QString& nombre, const QRectF& caja, const QString& columna,
                            const Estilo& estilo)
{
    // A column field passes a null formula; a computed one passes an empty column instead.
    return agregar(std::make_unique<ObjetoCampo>(informe_, nombre, caja, columna, nullptr, estilo));
}

ObjetoCampo& Seccion::agregarFormula(const QString& nombre, const QRectF& caja, ObjetoCampo::Formula formula,
                                     const Estilo& estilo)
{
    return agregar(
        std::make_unique<ObjetoCampo>(informe_, nombre, caja, QString(), std::move(formula), estilo));
}

ObjetoGrafico& Seccion::Linea(const QString& nombre, QPointF desde, QPointF hasta, double grosor)
{
    // The rectangle's corners are the line's ends, so its width or height may be zero or negative.
    return agregar(std::make_unique<ObjetoGrafico>(informe_, nombre, QRectF(desde, hasta),
                                                   ObjetoGrafico::Forma::Linea, grosor));
}

ObjetoGrafico& Seccion::Caja(const QString& nombre, const QRectF& caja, double grosor)
{
    return agregar(
        std::make_unique<ObjetoGrafico>(informe_, nombre, caja, ObjetoGrafico::Forma::Caja, grosor));
}

Informe& Seccion::Subinforme(const QString& nombre, const QRectF& caja)
{
    auto& objeto = agregar(std::make_unique<ObjetoSubinforme>(informe_, nombre, caja));
    // The subreport is registered besides its object, and the caller gets the inner report to fill
    // with sections.
    informe_.registrarSubinforme(objeto.subinforme());
    return objeto.subinforme();
}

} // namespace Reporte
