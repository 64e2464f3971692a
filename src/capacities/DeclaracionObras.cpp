#include "capacities/DeclaracionObras.h"

#include "capacities/ArchivoDeclaracionObras.h"
#include "capacities/ReglasDeclaracion.h"
#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/CodigoControl.h"
#include "presentation/CodigoControlRepo.h"
#include "presentation/ContenedorPresentacion.h"
#include "printing/CorridaFormulario.h"
#include "printing/ReglasVistaPrevia.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace DeclaracionObras {
namespace {

const QString kMascaraFecha = u"dd/mm/yyyy"_s;

// OK, no icon, the application's title.
void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

// The name's file on the drive, when one is there: it belonged to a statement that this one replaces.
void borrarEnUnidad(QChar unidad, const QString& nombre)
{
    const QString raiz = unidades().Consultar(unidad).raiz;
    if (!raiz.isEmpty())
        QFile::remove(QDir(raiz).filePath(nombre));
}

// Writes the file where it goes; false when it was refused or failed (told), nothing then left under its
// name.
bool escribir(const GeneradorArchivo::Archivo& archivo, const GeneradorArchivo::Construido& construido,
              const Destino& destino, const QString& nombre, const Panel& panel)
{
    panel.mostrar(u"Generando el archivo..."_s, 80);
    panel.avanzar(10); // the header
    const auto avanzar = [&](int pasos) { panel.avanzar(pasos); };
    QString detalle;
    try {
        if (destino.unidad.isNull()) {
            QDir().mkpath(destino.carpeta);
            DestinoArchivo::ComprobarNombre(QDir(destino.carpeta).filePath(nombre));
            GeneradorArchivo::Generar(archivo, construido, QDir(destino.carpeta).filePath(nombre), avanzar);
            return true;
        }
        // Written whole on the disk first, then copied to the diskette under a temporary name.
        const bool escrito = DestinoArchivo::EscribirEnUnidad(
            destino.unidad, nombre,
            [&](const QString& ruta) {
                GeneradorArchivo::Generar(archivo, construido, ruta, avanzar);
                return true;
            },
            u"No se pudo crear una carpeta temporal."_s);
        if (!escrito)
            borrarEnUnidad(destino.unidad, nombre);
        return escrito;
    } catch (const DestinoArchivo::NombreOcupado& e) {
        // Its cause alone: the medium is sound and nothing was written.
        dialogos().Informar(e.Mensaje(), Dialogos::TituloAplicacion(), Dialogos::Icono::Critico);
        return false;
    } catch (const Unidades::Error& e) {
        borrarEnUnidad(destino.unidad, nombre);
        DestinoArchivo::InformarFallaCopia(e, Dialogos::Icono::Critico);
        return false;
    } catch (const ErrorContenedor& e) {
        detalle = e.Mensaje();
    }
    if (!destino.unidad.isNull())
        borrarEnUnidad(destino.unidad, nombre);
    DestinoArchivo::AvisarDisketteDanado(detalle, Dialogos::Icono::Critico);
    return false;
}

void imprimir(const Datos& datos, const QDate& fecha, const QString& codigo,
              const std::optional<CLSLicitacion>& licitacion, const QString& nombre, const Panel& panel)
{
    panel.mostrar(u"Imprimiendo los formularios..."_s, 10);
    QPrinter impresora;
    if (const EleccionImpresora eleccion = ElegirImpresoraCorrida(impresora, Rutas::PdfPresentacion(nombre));
        eleccion != EleccionImpresora::Elegida) {
        avisar(AvisoEleccion(eleccion));
        panel.ocultar();
        return;
    }
    try {
        DestinoImpresora destino(impresora);
        std::unique_ptr<Formulario> diseno = Corrida::Diseno(u"CRForm9"_s);
        Corrida::Parametro(*diseno, 1, fecha);
        Corrida::Parametro(*diseno, 2, qint32(datos.empresa));
        diseno->EstablecerCodigo(codigo);
        if (datos.modo == kParaLicitacion && licitacion) {
            diseno->modo = u"SoloDecObra"_s;
            diseno->EstablecerDatosLicitacion(*licitacion);
        } else {
            diseno->modo = QString();
        }
        Corrida::Imprimir(*diseno, destino, qint16(1));
        destino.Terminar();
    } catch (const ErrorBaseDatos& e) {
        // A failed print ends the operation; the file stays written. A stored figure that is no number
        // is told.
        if (e.tipo() == ErrorBaseDatos::Tipo::CifraInvalida)
            AvisarError(e);
    } catch (const ReglasVistaPrevia::ErrorDatos&) {
    } catch (const Reporte::ErrorSalida&) {
    }
    panel.avanzar(10);
    panel.ocultar();
}

} // namespace

std::optional<QDate> PedirFecha()
{
    for (;;) {
        const std::optional<QString> texto =
            dialogos().Entrada(u"Fecha:"_s, u"Fecha de presentación de la declaración..."_s, kMascaraFecha);
        if (!texto || texto->isEmpty() || *texto == kMascaraFecha)
            return std::nullopt;
        const QDate fecha = Formato::LeerFecha(*texto);
        if (!fecha.isValid()) {
            avisar(u"La fecha ingresada no es válida."_s);
            continue;
        }
        if (fecha < Reloj::Hoy()) {
            avisar(u"La fecha de presentación no es válida. Debe ser igual o posterior a la fecha actual."_s);
            return std::nullopt;
        }
        return fecha;
    }
}

std::optional<Destino> ElegirDestino(const QString& nombreArchivo)
{
    return DestinoArchivo::Elegir(nombreArchivo, {.saltoPregunta = u'\r'});
}

void Generar(Conexion& conexion, const Datos& datos, const SelectorLicitacion& elegirLicitacion,
             const Panel& panel)
{
    // Every stored figure that the code, the file and Form 9 read, and then the file's own checks, run
    // before anything is asked: an amount that is no number stops the statement naming its work. The code
    // goes into the file's header only, which holds no figure and no check.
    const std::optional<Decimal> obrasTecnicas = CodigoControlRepo::ObrasTecnicas(conexion, datos.empresa);
    const auto sinCodigo =
        ArchivoDeclaracionObras::Definicion(datos.empresa, QString(), datos.codigoQern, datos.razonSocial);
    GeneradorArchivo::ComprobarCifras(conexion, sinCodigo);
    std::optional<GeneradorArchivo::Construido> construido;
    try {
        construido = GeneradorArchivo::Construir(conexion, sinCodigo);
    } catch (const ErrorContenedor& e) {
        // A text that the file cannot hold: the data are at fault, and nothing has been asked yet.
        GeneradorArchivo::Falta(e.Mensaje());
        return;
    }
    if (!construido)
        return;

    const std::optional<QDate> fecha = PedirFecha();
    if (!fecha)
        return;
    std::optional<CLSLicitacion> licitacion;
    if (datos.modo == kParaLicitacion) {
        if (elegirLicitacion)
            licitacion = elegirLicitacion();
        if (!licitacion) {
            avisar(u"Debe indicar la licitación para la cual se le solicita la declaración."_s);
            return;
        }
    }
    const qint64 numero = ReglasDeclaracion::NumeroControl(obrasTecnicas, double(CodigoControl::Fraccion()));
    const QString codigo = CodigoControl::Codigo(datos.cuit, *fecha, QString::number(numero));
    const auto archivo =
        ArchivoDeclaracionObras::Definicion(datos.empresa, codigo, datos.codigoQern, datos.razonSocial);

    const QString nombre = ReglasDeclaracion::NombreArchivo(datos.cuit, *fecha);
    const std::optional<Destino> destino = ElegirDestino(nombre);
    if (!destino)
        return;
    if (!escribir(archivo, *construido, *destino, nombre, panel)) {
        panel.ocultar();
        return;
    }
    imprimir(datos, *fecha, codigo, licitacion, nombre, panel);
}

} // namespace DeclaracionObras
