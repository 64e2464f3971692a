/*
 * Builds the page footer that the forms share and fills it in while the pages are printed. The
 * constructor places the objects that the frame kind calls for, and the footer's handler later
 * writes folio, code and version into them by name. The preview's switches only hide or show those
 * objects. Separately, Recibe records which values of a request a design takes and into which
 * parameter fields they go.
 */
#include "reports/designs/Formulario.h"

#include "common/base/Aplicacion.h"
#include "reports/designs/PiezasFormulario.h"
#include "reports/engine/CodigoBarras.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {
constexpr double kAnchoCodigo = 280; // the control code's box at the least
constexpr double kAnchoFolio = 84;
} // namespace

namespace {

QString nombre(const char16_t* n)
{
    return QString::fromUtf16(n);
}

constexpr double kAltoPie = 50.0;

} // namespace

Formulario::Formulario(QString nombreDiseno, TipoMarco marco, QPageLayout::Orientation orientacion)
    : Diseno(std::move(nombreDiseno)), marco_(marco)
{
    // Comes before construirPie, which spreads the footer's objects over AnchoUtil().
    EstablecerOrientacion(orientacion);
    if (marco_ != TipoMarco::Ninguno)
        construirPie();
}

void Formulario::construirPie()
{
    Seccion& pie = PiePagina(kAltoPie);
    const double ancho = AnchoUtil();
    // The constructor does not call this method for Ninguno, so SoloBorrador is the one kind left
    // without a folio.
    const bool folio = marco_ != TipoMarco::SoloBorrador;
    const bool codigo = marco_ == TipoMarco::Completo || marco_ == TipoMarco::Form10;
    const bool marca = marco_ != TipoMarco::DeclaracionSinMarca;

    pie.Linea(u"LineaPie"_s, {0, 2}, {ancho, 2}, 0.5);
    // Created hidden: a print-out shows no draft mark unless MostrarBorrador is called.
    if (marca) {
        pie.Texto(nombre(ObjetosMarco::kMarcaBorrador), {0, 10, 170, 24}, u"BORRADOR"_s,
                  Estilo{}.Puntos(18).Negrita())
            .Ocultar();
    }
    if (codigo) {
        auto& texto =
            pie.Texto(nombre(ObjetosMarco::kCodigoControl),
                      {ancho / 2 - kAnchoCodigo / 2, 8, kAnchoCodigo, 38}, {}, Estilo{}.Puntos(8).Centrado());
        texto.EstablecerFuente(QString::fromUtf16(kFuenteCode39));
        pie.Texto(nombre(ObjetosMarco::kVersion), {0, 36, 150, 10}, {}, Estilo{}.Puntos(7));
    }
    if (folio) {
        pie.Caja(nombre(ObjetosMarco::kGraficoFolio), {ancho - kAnchoFolio, 8, kAnchoFolio, 34}, 0.8);
        pie.Texto(nombre(ObjetosMarco::kEtiquetaFolio), {ancho - 80, 10, 76, 10}, u"Folio"_s,
                  Estilo{}.Puntos(7));
        pie.Texto(nombre(ObjetosMarco::kNumeroPagina), {ancho - 80, 22, 76, 16}, {},
                  Estilo{}.Puntos(12).Negrita().Centrado());
    }
    // The handler is registered during construction but runs when a footer is formatted, when the
    // object is complete, so the virtual call reaches a derived design's override.
    if (marco_ != TipoMarco::SoloBorrador)
        pie.AlFormatear([this] { PageFooterSection1_Format(); });
}

void Formulario::PageFooterSection1_Format()
{
    switch (marco_) {
    case TipoMarco::Completo:
        EscribirFolio();
        EscribirCodigo();
        EscribirVersion();
        break;
    // The code is not written here, because EstablecerCodigo has already put it into the text for
    // this kind.
    case TipoMarco::Form10:
        EscribirVersion();
        EscribirFolio();
        break;
    case TipoMarco::Declaracion:
    case TipoMarco::DeclaracionSinMarca:
        EscribirFolio();
        break;
    case TipoMarco::SoloBorrador:
    case TipoMarco::Ninguno:
        break;
    }
}

void Formulario::EscribirFolio()
{
    // Written before the increment: with numero at 5 the page shows 5 and 6 is left for the next
    // footer. An override of the footer's handler has to call this once per page, or the count
    // that passes to the next form is off.
    Texto(nombre(ObjetosMarco::kNumeroPagina)).EstablecerTexto(QString::number(numero));
    ++numero;
}

// Writes the code and sizes its box for the bars, from scratch on each call, so a shorter code
// gets a narrower box again. With a usable width of 540, centro is 270, derecha 452 and maximo
// 364: the centred box measures between 280 and 364, and at 364 it runs from 88 to 452.
void Formulario::EscribirCodigo()
{
    ObjetoTexto& texto = Texto(nombre(ObjetosMarco::kCodigoControl));
    texto.EstablecerTexto(codigo_);
    // The box widens, centred, as far as the folio box allows, for bars up to the widest module. A code
    // whose bars would still be narrower than a reader needs (the longest corrections' codes) takes the
    // room at the left as well, up to the margin.
    const QString valor = ValorDeCodigoControl(codigo_);
    const double modulos = ModulosConMargen(BarrasDe(SimbologiaPara(valor), valor));
    const double centro = AnchoUtil() / 2;
    const double derecha = AnchoUtil() - kAnchoFolio - 4;
    const double maximo = 2 * (derecha - centro);
    // The inner max keeps the upper bound from falling below the lower one on a narrow page, a
    // case in which std::clamp has undefined behaviour.
    double ancho = std::clamp(modulos * kModuloMaximo, kAnchoCodigo, std::max(kAnchoCodigo, maximo));
    double izquierda = centro - ancho / 2;
    // The right edge stays at derecha, clear of the folio box, and the box grows to the left. The
    // min stops it at the left margin, where izquierda is 0.
    if (ancho < modulos * kModuloMinimo) {
        ancho = std::min(modulos * kModuloMinimo, derecha);
        izquierda = derecha - ancho;
    }
    // The order matters: setLeft keeps the right edge and so changes the width, which setWidth
    // then puts right.
    texto.caja.setLeft(izquierda);
    texto.caja.setWidth(ancho);
}

void Formulario::EscribirVersion()
{
    Texto(nombre(ObjetosMarco::kVersion)).EstablecerTexto(u"Versión "_s + QString::fromUtf16(kVersion));
}

void Formulario::EstablecerCodigo(const QString& codigo)
{
    codigo_ = codigo;
    // The other kinds only store the code: Completo writes it in its footer, and the remaining
    // frames have no text object for it.
    if (marco_ == TipoMarco::Form10)
        EscribirCodigo();
}

void Formulario::OcultarFolio()
{
    for (const char16_t* n :
         {ObjetosMarco::kNumeroPagina, ObjetosMarco::kEtiquetaFolio, ObjetosMarco::kGraficoFolio}) {
        // The search tolerates a frame that was built without folio objects.
        if (Objeto* o = BuscarObjeto(nombre(n)))
            o->Ocultar();
    }
}

void Formulario::MostrarBorrador()
{
    if (Objeto* o = BuscarObjeto(nombre(ObjetosMarco::kMarcaBorrador)))
        o->Mostrar();
}

// Hides objects but does not stop the footer's handler, so numero goes on counting the pages of a
// draft.
void Formulario::NoMostrarFolio()
{
    switch (marco_) {
    case TipoMarco::Completo:
    case TipoMarco::Form10:
    case TipoMarco::Declaracion:
        OcultarFolio();
        MostrarBorrador();
        break;
    case TipoMarco::DeclaracionSinMarca:
        OcultarFolio();
        break;
    case TipoMarco::SoloBorrador:
        MostrarBorrador();
        break;
    case TipoMarco::Ninguno:
        break;
    }
}

QVariant Formulario::FechaAImprimir(const QVariant& guardada) const
{
    // An invalid date in the presentation made falls back to the stored one.
    return hecha_ && hecha_->fecha.isValid() ? QVariant(hecha_->fecha) : guardada;
}

QString Formulario::TramiteAImprimir(const Fila& fila, const QString& columna) const
{
    // Unlike the date, an empty kind in the presentation made is printed as it is, without falling
    // back to the row. A column other than TIPOACT gets tipoTramite.
    if (!hecha_)
        return fila.Texto(columna);
    return columna == u"TIPOACT"_s ? hecha_->tipoAct : hecha_->tipoTramite;
}

void Formulario::NoMostrarFechaPres()
{
    if (marco_ == TipoMarco::Ninguno)
        return;
    if (Objeto* o = BuscarObjeto(nombre(ObjetosMarco::kFechaPresentacion)))
        o->Ocultar();
}

void Formulario::NoMostrarCodigo()
{
    if (marco_ != TipoMarco::Form10)
        return;
    Texto(nombre(ObjetosMarco::kCodigoControl)).Ocultar();
    MostrarBorrador();
}

// Called after NoMostrarFolio, it takes back the draft mark which that switch has just shown.
void Formulario::NoMostrarBorradorYFolio()
{
    if (marco_ == TipoMarco::Ninguno)
        return;
    OcultarFolio();
    if (Objeto* o = BuscarObjeto(nombre(ObjetosMarco::kMarcaBorrador)))
        o->Ocultar();
}

QString Formulario::TextoEncabezadoAutoridad()
{
    return u"QERN - Registro de Contratistas de Obras Públicas"_s;
}

ObjetoTexto& Formulario::AgregarEncabezadoAutoridad(Seccion& seccion, const QRectF& caja,
                                                    const QString& prefijo)
{
    // A QRectF is null when its width and height are both 0, which is what the default argument
    // gives.
    const QRectF donde = caja.isNull() ? QRectF(0, 0, AnchoUtil(), 14) : caja;
    return seccion.Texto(prefijo + nombre(ObjetosMarco::kEncabezadoAutoridad), donde,
                         TextoEncabezadoAutoridad(), Estilo{}.Puntos(10).Negrita().Centrado());
}

double Formulario::CabeceraFormulario(Seccion& seccion, const QString& numeroFormulario,
                                      const QString& titulo)
{
    AgregarEncabezadoAutoridad(seccion);
    return kAltoEncabezadoAutoridad + Piezas::EncabezadoFormulario(seccion, kAltoEncabezadoAutoridad,
                                                                   AnchoUtil(), numeroFormulario, titulo);
}

Seccion& Formulario::CabeceraContinuacion(const QString& numeroFormulario, const QString& titulo)
{
    // The prefix keeps these objects' names apart from those of the first page's heading, since
    // objects are looked up by name.
    const QString prefijo = u"Continuacion"_s;
    auto& seccion = EncabezadoContinuacion(98);
    AgregarEncabezadoAutoridad(seccion, {}, prefijo);
    Piezas::EncabezadoFormulario(seccion, kAltoEncabezadoAutoridad, AnchoUtil(), numeroFormulario, titulo,
                                 prefijo);
    Piezas::CeldasEmpresa(seccion, 68, AnchoUtil());
    return seccion;
}

void Formulario::Recibe(Dato dato, QList<CampoDestino> campos)
{
    // An empty list stands for the usual parameters of the main report. Modo and Equipo fill no
    // parameter and are recorded with an empty list. Each call appends, so a design may declare
    // the same kind several times with different destinations.
    if (campos.isEmpty()) {
        switch (dato) {
        case Dato::Empresa:
            campos = {{{}, u"Empresa"_s}};
            break;
        case Dato::Fecha:
            campos = {{{}, u"FECHAPRES"_s}};
            break;
        case Dato::Persona:
            campos = {{{}, u"TipoDoc"_s}, {{}, u"NroDoc"_s}};
            break;
        case Dato::Obra:
            campos = {{{}, u"IDObra"_s}};
            break;
        case Dato::Licitacion:
            campos = {{{}, u"NroLic"_s}, {{}, u"AnioLic"_s}, {{}, u"Comitente"_s}, {{}, u"TipoLic"_s}};
            break;
        case Dato::FechaBalance:
            campos = {{{}, u"FechaBalance"_s}};
            break;
        case Dato::Modo:
        case Dato::Equipo:
            break;
        }
    }
    recibidos_.append({dato, std::move(campos)});
}

bool Formulario::Lee(Dato dato) const
{
    for (const Recibido& r : recibidos_) {
        if (r.dato == dato)
            return true;
    }
    return false;
}
