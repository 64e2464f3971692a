#include "requests/CaminoCorrecciones.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/DeshacerPendiente.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/ArchivoOrdinario.h"
#include "presentation/CaminoPresentacionRepo.h"
#include "presentation/CodigoControl.h"
#include "presentation/CodigoControlRepo.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/DestinoArchivo.h"
#include "presentation/EntregaArchivo.h"
#include "presentation/PresentacionRepo.h"
#include "presentation/ReglasCamino.h"
#include "printing/PresentacionHechaRepo.h"
#include "printing/ReglasVistaPrevia.h"
#include "reports/engine/Salida.h"
#include "requests/ArchivoCorrecciones.h"
#include "requests/CorreccionesRepo.h"
#include "requests/ImpresionCorrecciones.h"
#include "requests/ReglasCorrecciones.h"
#include "requests/ValidacionCapacidades.h"

#include <QPrinter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace CaminoCorrecciones {
namespace {

// OK, no icon, the application's title.
void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

void informar(const QString& texto)
{
    dialogos().Informar(texto, QString(), Dialogos::Icono::Informacion);
}

bool soloDigitos(const QString& texto)
{
    return !texto.isEmpty() &&
           std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Steps 4 to 8: the registry code, the works and the control code. Nothing when the road stops.
bool codigos(Conexion& conexion, const DatosCorrecciones& datos,
             const PresentacionRepo::FilaPresentacion& fila, const QDate& fecha, EstadoCorrecciones& estado)
{
    using namespace CodigoControl;
    if (fila.tipoTramite != u"I") {
        const QVariant codigo = CorreccionesRepo::CodigoQern(conexion, datos.empresa);
        if (codigo.isNull()) {
            informar(u"Debe ingresar en la pantalla de inicio el código de la empresa asignado por QERN."_s);
            return false;
        }
        estado.codigoQern = codigo.toString();
    } else {
        estado.codigoQern.clear();
    }

    const bool tieneObras = CorreccionesRepo::TieneObras(conexion, datos.empresa);
    const SeleccionCorrecciones& s = datos.seleccion;
    if (s.Capacidades()) {
        if (!ValidarCapacidades(conexion, datos.empresa, datos.fechaPresentacion, s.produccion,
                                s.capacidadTecnica))
            return false;
        if (!tieneObras && dialogos().Mostrar({u"No se han registrado obras. ¿Continúa?"_s,
                                               u"Advertencia..."_s, Dialogos::Icono::Ninguno,
                                               Dialogos::Botones::SiNo}) != Dialogos::Respuesta::Si)
            return false;
    }

    Decimal total = Termino(CodigoControlRepo::ObrasTecnicas(conexion, datos.empresa));
    if (tieneObras && total == 0) {
        informar(u"No se han seleccionado las obras para el Cálculo de la Capacidad Técnica"_s);
        return false;
    }
    const std::optional<Decimal> produccion = CodigoControlRepo::ObrasProduccion(conexion, datos.empresa);
    if (produccion) {
        total += Termino(produccion);
        if (tieneObras && *produccion == 0) {
            informar(u"No se ha seleccionado el período de producción"_s);
            return false;
        }
    }
    // The corrections' code is not stored: the call cannot fail.
    estado.codigoControl =
        CalcularCodigoControl(conexion, {Variante::Correcciones, datos.empresa, total, datos.cuit, fecha})
            .value_or(QString());
    return true;
}

// The file, whole on the hard disk or the diskette under a temporary name, then the commit of what the
// road wrote, the file's name, and the print run. False when the road stopped before its commit (nothing
// stored, no file left); errors are the caller's.
bool archivoEImpresion(Conexion& conexion, const DatosCorrecciones& datos,
                       const PresentacionRepo::FilaPresentacion& fila, const QDate& fecha,
                       const EstadoCorrecciones& estado, const PanelProgreso& panel)
{
    const QString nombre = ReglasCorrecciones::NombreArchivo(datos.cuit, fila.fechaPres, fila.tipoTramite);
    const auto lugar = DestinoArchivo::Elegir(nombre, {.crearCarpeta = true});
    if (!lugar)
        return false;
    panel.mostrar(u"Generando el archivo..."_s, 500);
    const DatosArchivoCorrecciones archivo{datos.empresa,     estado.codigoControl, estado.codigoQern,
                                           datos.razonSocial, datos.cuit,           datos.seleccion};
    EntregaArchivo entrega(nombre, lugar->EsDiscoRigido() ? lugar->carpeta : QString(), lugar->unidad);
    if (!entrega.Preparar([&](const QString& ruta) {
            return ArchivoCorrecciones::EscribirArchivo(conexion, archivo, ruta, panel.avanzar);
        })) {
        panel.ocultar();
        return false;
    }
    // The request is made: what the works rules changed is stored, and its file takes its name, or stays
    // where the user is told.
    conexion.Confirmar();
    if (const QString aviso = entrega.Nombrar().aviso; !aviso.isEmpty()) {
        panel.ocultar();
        avisar(aviso);
        entrega.Avisado();
    }

    // The barcode is drawn by the program itself: there is no font to look for before printing.
    panel.mostrar(u"Imprimiendo los formularios..."_s, 90);
    QPrinter impresora;
    if (const EleccionImpresora eleccion = ElegirImpresoraCorrida(impresora, Rutas::PdfPresentacion(nombre));
        eleccion != EleccionImpresora::Elegida) {
        avisar(AvisoEleccion(eleccion));
        panel.ocultar();
        return false;
    }
    DestinoImpresora destino(impresora);
    ImpresionCorrecciones::Imprimir(destino,
                                    {estado.codigoControl, qint32(datos.empresa), fecha, datos.seleccion},
                                    conexion, panel.avanzar);
    destino.Terminar();
    panel.ocultar();
    return true;
}

} // namespace

bool ComprobarBienesDeUso(Conexion& conexion, qint64 empresa)
{
    const std::optional<Decimal> equipos = CaminoPresentacionRepo::SumaEquiposEnBalance(conexion, empresa);
    if (!equipos) {
        dialogos().Error(u"Imposible continuar. Aún no ha cargado el equipo de la empresa."_s, QString());
        return false;
    }
    const Decimal suma = ReglasCamino::SumaCortada(equipos) +
                         ReglasCamino::SumaCortada(CaminoPresentacionRepo::SumaInmuebles(conexion, empresa));

    const auto fila = PresentacionRepo::LeerFila(conexion, empresa);
    const std::optional<Decimal> cuenta =
        CorreccionesRepo::CuentaBienesDeUso(conexion, empresa, fila ? fila->fechaCierreEjer : QDate());
    if (!cuenta) {
        avisar(
            u"Imposible continuar. Aún no ha ingresado el valor de la cuenta Bienes de Uso en el Balance."_s);
        return false;
    }
    if (ReglasCamino::BienesDeUsoCoinciden(*cuenta, suma))
        return true;
    dialogos().Error(u"Imposible continuar. El valor cargado en la cuenta Bienes de Uso en el Balance \n"
                     u"no coincide con la suma del Valor Neto de Amortización de los equipos e inmuebles "
                     u"declarados."_s,
                     QString());
    return false;
}

bool Presentar(Conexion& conexion, const DatosCorrecciones& datos, EstadoCorrecciones& estado,
               const PanelProgreso& panel)
{
    const QDate fecha = Formato::LeerFecha(datos.fechaPresentacion);
    if (!fecha.isValid()) {
        avisar(u"Debe ingresar la fecha en la que va a realizar la presentación de los datos."_s);
        return false;
    }
    if (!datos.seleccion.Alguna()) {
        avisar(u"Debe seleccionar los datos corregidos que va a imprimir."_s);
        return false;
    }
    // The CUIT names the file: digits only.
    if (!soloDigitos(datos.cuit)) {
        avisar(u"La CUIT de la empresa debe tener sólo números."_s);
        return false;
    }

    // What the works rules change is undone wherever the road stops before its commit, there and then:
    // the next run computes again from the stored data and the date then typed.
    const DeshacerPendiente deshacer(conexion);
    std::optional<PresentacionRepo::FilaPresentacion> fila;
    try {
        // A stored figure of the file that is no number stops the request before the rules of the works
        // change anything.
        ComprobarCifrasArchivo(conexion, datos.empresa, ArchivoCorrecciones::Bloques(datos.seleccion));
        if (datos.seleccion.BienesDeUso() && !ComprobarBienesDeUso(conexion, datos.empresa))
            return false;
        fila = PresentacionRepo::LeerFila(conexion, datos.empresa);
        if (!fila) {
            avisar(
                u"No es posible reimprimir los datos porque nunca realizó una presentación desde el sistema"_s);
            return false;
        }
        // The corrections are of the presentation made: the file is named after its date and kind, and a
        // registration's asks for no registry code. The row may hold those of a presentation saved since and
        // not made, or the corrections' own date; it stands for the one made only in a company that made
        // none through the program, or for the date of one kept without it (from an older version).
        if (const auto hecha = PresentacionHechaRepo::Leer(conexion, datos.empresa)) {
            fila->tipoTramite = hecha->presentacion.tipoTramite;
            fila->fechaPres = PresentacionHechaRepo::Fecha(hecha->presentacion, fila->fechaPres);
        }
        if (!fila->fechaPres.isValid()) {
            avisar(
                u"La presentación que se corrige no tiene fecha: ingrésela y presione \"Guardar\" antes de "
                u"generar el archivo."_s);
            return false;
        }
        if (!codigos(conexion, datos, *fila, fecha, estado))
            return false;
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
        return false;
    }

    QString falla;
    Dialogos::Icono icono = Dialogos::Icono::Ninguno;
    try {
        return archivoEImpresion(conexion, datos, *fila, fecha, estado, panel);
    } catch (const Unidades::Error& e) {
        panel.ocultar();
        DestinoArchivo::InformarFallaCopia(e, Dialogos::Icono::Ninguno);
        return false;
    } catch (const ErrorContenedor& e) {
        falla = e.Mensaje();
        icono = Dialogos::Icono::Critico;
    } catch (const ErrorBaseDatos& e) {
        falla = e.Mensaje();
    } catch (const ReglasVistaPrevia::ErrorDatos& e) {
        falla = u"No se pudieron imprimir los formularios.\n"_s + e.Mensaje();
    } catch (const Reporte::ErrorSalida& e) {
        falla = u"No se pudieron imprimir los formularios.\n"_s + e.Mensaje();
    }
    panel.ocultar();
    dialogos().Informar(falla, Dialogos::TituloAplicacion(), icono);
    return false;
}

} // namespace CaminoCorrecciones
