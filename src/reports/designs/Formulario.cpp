#include "reports/designs/Formulario.h"

#include "common/base/Aplicacion.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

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
    EstablecerOrientacion(orientacion);
    if (marco_ != TipoMarco::Ninguno)
        construirPie();
}

void Formulario::construirPie()
{
    Seccion& pie = PiePagina(kAltoPie);
    const double ancho = AnchoUtil();
    const bool folio = marco_ != TipoMarco::SoloBorrador;
    const bool codigo = marco_ == TipoMarco::Completo || marco_ == TipoMarco::Form10;
    const bool marca = marco_ != TipoMarco::DeclaracionSinMarca;

    pie.Linea(u"LineaPie"_s, {0, 2}, {ancho, 2}, 0.5);
    if (marca) {
        pie.Texto(nombre(ObjetosMarco::kMarcaBorrador), {0, 10, 170, 24}, u"BORRADOR"_s,
                  Estilo{}.Puntos(18).Negrita())
            .Ocultar();
    }
    if (codigo) {
        auto& texto = pie.Texto(nombre(ObjetosMarco::kCodigoControl), {ancho / 2 - 140, 8, 280, 38}, {},
                                Estilo{}.Puntos(8).Centrado());
        texto.EstablecerFuente(QString::fromUtf16(kFuenteCode39));
        pie.Texto(nombre(ObjetosMarco::kVersion), {0, 36, 150, 10}, {}, Estilo{}.Puntos(7));
    }
    if (folio) {
        pie.Caja(nombre(ObjetosMarco::kGraficoFolio), {ancho - 84, 8, 84, 34}, 0.8);
        pie.Texto(nombre(ObjetosMarco::kEtiquetaFolio), {ancho - 80, 10, 76, 10}, u"Folio"_s,
                  Estilo{}.Puntos(7));
        pie.Texto(nombre(ObjetosMarco::kNumeroPagina), {ancho - 80, 22, 76, 16}, {},
                  Estilo{}.Puntos(12).Negrita().Centrado());
    }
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
    Texto(nombre(ObjetosMarco::kNumeroPagina)).EstablecerTexto(QString::number(numero));
    ++numero;
}

void Formulario::EscribirCodigo()
{
    Texto(nombre(ObjetosMarco::kCodigoControl)).EstablecerTexto(codigo_);
}

void Formulario::EscribirVersion()
{
    Texto(nombre(ObjetosMarco::kVersion)).EstablecerTexto(u"Versión "_s + QString::fromUtf16(kVersion));
}

void Formulario::EstablecerCodigo(const QString& codigo)
{
    codigo_ = codigo;
    if (marco_ == TipoMarco::Form10)
        EscribirCodigo();
}

void Formulario::OcultarFolio()
{
    for (const char16_t* n :
         {ObjetosMarco::kNumeroPagina, ObjetosMarco::kEtiquetaFolio, ObjetosMarco::kGraficoFolio}) {
        if (Objeto* o = BuscarObjeto(nombre(n)))
            o->Ocultar();
    }
}

void Formulario::MostrarBorrador()
{
    if (Objeto* o = BuscarObjeto(nombre(ObjetosMarco::kMarcaBorrador)))
        o->Mostrar();
}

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

ObjetoTexto& Formulario::AgregarEncabezadoAutoridad(Seccion& seccion, const QRectF& caja)
{
    const QRectF donde = caja.isNull() ? QRectF(0, 0, AnchoUtil(), 14) : caja;
    return seccion.Texto(nombre(ObjetosMarco::kEncabezadoAutoridad), donde, {},
                         Estilo{}.Puntos(10).Negrita().Centrado());
}

void Formulario::EscribirEncabezadoAutoridad()
{
    Texto(nombre(ObjetosMarco::kEncabezadoAutoridad)).EstablecerTexto(TextoEncabezadoAutoridad());
}
