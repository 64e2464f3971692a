/*
 * Holds what a form adds to a report: page header and footer, paper, database and the finished
 * pages. Paginar() joins a new document, its measurer and the formatter, lets Paginador run the
 * design through them and keeps the result.
 */
#include "reports/engine/Diseno.h"

#include "common/base/Conexion.h"
#include "common/base/Rutas.h"
#include "reports/engine/Formateador.h"
#include "reports/engine/Medidor.h"
#include "reports/engine/Paginador.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Reporte {

Diseno::Diseno(QString nombre) : Informe(std::move(nombre)) {}

Diseno::~Diseno() = default;

Seccion& Diseno::EncabezadoPagina(double alto)
{
    if (encabezadoPagina_)
        throw std::logic_error("El diseño ya tiene encabezado de página.");
    encabezadoPagina_ = &nuevaSeccion(TipoSeccion::EncabezadoPagina, u"PageHeaderSection"_s, {}, alto);
    return *encabezadoPagina_;
}

// It takes the same place as EncabezadoPagina, so a design has one or the other.
Seccion& Diseno::EncabezadoContinuacion(double alto)
{
    Seccion& seccion = EncabezadoPagina(alto);
    soloContinuacion_ = true;
    return seccion;
}

Seccion& Diseno::PiePagina(double alto)
{
    if (piePagina_)
        throw std::logic_error("El diseño ya tiene pie de página.");
    piePagina_ = &nuevaSeccion(TipoSeccion::PiePagina, u"PageFooterSection"_s, {}, alto);
    return *piePagina_;
}

QSizeF Diseno::TamanoPapel() const
{
    // fullRect leaves margins out and follows the orientation: A4 gives 595 x 842 points upright
    // and 842 x 595 in landscape.
    return QPageLayout(QPageSize(papel_), orientacion_, QMarginsF()).fullRect(QPageLayout::Point).size();
}

double Diseno::AnchoUtil() const
{
    return TamanoPapel().width() - margenes.left() - margenes.right();
}

Conexion& Diseno::conexionDiseno()
{
    // Opened at first use and then kept, so the database must be set before anything asks for the
    // connection.
    if (!conexion_) {
        const QString ruta = rutaBaseDatos_.isEmpty() ? Rutas::RutaBaseDatos() : rutaBaseDatos_;
        conexion_ = std::make_unique<Conexion>(ruta, Conexion::Modo::SoloLectura);
    }
    return *conexion_;
}

const Documento& Diseno::Paginar()
{
    if (documento_)
        return *documento_;
    Documento documento;
    documento.nombre = Nombre();
    documento.papel = papel_;
    documento.orientacion = orientacion_;
    Medidor medidor;
    Formateador formateador(documento, medidor);
    Paginador(*this, documento, formateador).Ejecutar();
    // Stored only once the run has ended: after a throw, documento_ stays empty.
    documento_ = std::move(documento);
    return *documento_;
}

} // namespace Reporte
