#include "capacities/DeclaracionObras.h"

#include "capacities/ArchivoDeclaracionObras.h"
#include "capacities/ReglasDeclaracion.h"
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
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace DeclaracionObras {
namespace {

const QString kMascaraFecha = u"dd/mm/yyyy"_s;

// OK, no icon, the application's title.
void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

bool guardarEnDisco(const QString& texto)
{
    return dialogos().Mostrar({texto + u"\r¿Guarda el archivo en el disco rígido?"_s, u"Información..."_s,
                               Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar}) ==
           Dialogos::Respuesta::Aceptar;
}

// The name's file on the drive, when one is there: it belonged to a statement that this one replaces.
void borrarEnUnidad(QChar unidad, const QString& nombre)
{
    const QString raiz = unidades().Consultar(unidad).raiz;
    if (!raiz.isEmpty())
        QFile::remove(QDir(raiz).filePath(nombre));
}

void avisarDanado(const QString& detalle)
{
    dialogos().Informar(u"El diskette que ha ingresado está dañado. Intente con uno nuevo "_s + detalle,
                        Dialogos::TituloAplicacion(), Dialogos::Icono::Critico);
}

// Writes the file where it goes; false when it was refused or failed (told), nothing then left under its
// name.
bool escribir(Conexion& conexion, const GeneradorArchivo::Archivo& archivo, const Destino& destino,
              const QString& nombre, const Panel& panel)
{
    panel.mostrar(u"Generando el archivo..."_s, 80);
    panel.avanzar(10); // the header
    const auto avanzar = [&](int pasos) { panel.avanzar(pasos); };
    QString detalle;
    try {
        if (destino.unidad.isNull()) {
            QDir().mkpath(destino.carpeta);
            return GeneradorArchivo::Generar(conexion, archivo, QDir(destino.carpeta).filePath(nombre),
                                             avanzar);
        }
        // Written whole on the disk first, then copied to the diskette under a temporary name.
        QTemporaryDir temporal;
        const QString ruta = QDir(temporal.path()).filePath(nombre);
        if (!temporal.isValid())
            throw ErrorContenedor(u"No se pudo crear una carpeta temporal."_s);
        if (!GeneradorArchivo::Generar(conexion, archivo, ruta, avanzar)) {
            borrarEnUnidad(destino.unidad, nombre);
            return false;
        }
        try {
            unidades().Copiar(ruta, destino.unidad);
        } catch (const Unidades::Error& e) {
            borrarEnUnidad(destino.unidad, nombre);
            if (e.falla() == Unidades::Falla::Otra)
                avisarDanado(e.detalle());
            else
                Unidades::InformarFalla(e);
            return false;
        }
        return true;
    } catch (const ErrorContenedor& e) {
        detalle = e.Mensaje();
    } catch (const ErrorBaseDatos& e) {
        detalle = e.Mensaje();
    }
    if (!destino.unidad.isNull())
        borrarEnUnidad(destino.unidad, nombre);
    avisarDanado(detalle);
    return false;
}

void imprimir(const Datos& datos, const QDate& fecha, const QString& codigo,
              const std::optional<CLSLicitacion>& licitacion, const Panel& panel)
{
    panel.mostrar(u"Imprimiendo los formularios..."_s, 10);
    QPrinter impresora;
    if (!dialogos().ElegirImpresora(impresora, Dialogos::OpcionesImpresora::SoloImpresora)) {
        avisar(u"Impresión cancelada por el usuario."_s);
        panel.ocultar();
        return;
    }
    if (!impresora.isValid()) {
        avisar(u"No hay ninguna impresora predeterminada. Impresión cancelada."_s);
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
    } catch (const ErrorBaseDatos&) {
        // A failed print ends the operation; the file stays written.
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
    dialogos().Informar(u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. "
                        u"En caso de tener más de una disketera, el sistema explorará la unidad A: "
                        u"y luego la unidad B:. En la primera unidad disponible se hará la copia."_s,
                        QString(), Dialogos::Icono::Informacion);
    const auto lista = [](QChar letra) -> std::optional<Destino> {
        if (unidades().Consultar(letra).libre <= 0) {
            avisar(u"No hay espacio disponible en la unidad %1:"_s.arg(letra));
            return std::nullopt;
        }
        return Destino{letra, QString()};
    };
    const Unidades::Estado a = unidades().Consultar(u'A');
    if (a.existe && a.extraible && a.lista)
        return lista(u'A');
    const Unidades::Estado b = unidades().Consultar(u'B');
    bool aceptado = false;
    if (b.existe && b.extraible) {
        if (b.lista)
            return lista(u'B');
        aceptado = guardarEnDisco(u"Aún no ha ingresado el diskette en la unidad A: o B:. "_s);
    } else {
        aceptado = guardarEnDisco(u"Aún no ha ingresado el diskette en la unidad A:. "_s);
    }
    if (!aceptado)
        return std::nullopt;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    avisar(u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(
        nombreArchivo, QDir::toNativeSeparators(carpeta)));
    return Destino{QChar(), carpeta};
}

void Generar(Conexion& conexion, const Datos& datos, const SelectorLicitacion& elegirLicitacion,
             const Panel& panel)
{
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
    const qint64 numero = ReglasDeclaracion::NumeroControl(
        CodigoControlRepo::SumaObrasTecnicas(conexion, datos.empresa), double(CodigoControl::Fraccion()));
    const QString codigo = CodigoControl::Codigo(datos.cuit, *fecha, QString::number(numero));

    const QString nombre = ReglasDeclaracion::NombreArchivo(datos.cuit, *fecha);
    const std::optional<Destino> destino = ElegirDestino(nombre);
    if (!destino)
        return;
    const auto archivo =
        ArchivoDeclaracionObras::Definicion(datos.empresa, codigo, datos.codigoQern, datos.razonSocial);
    if (!escribir(conexion, archivo, *destino, nombre, panel)) {
        panel.ocultar();
        return;
    }
    imprimir(datos, *fecha, codigo, licitacion, panel);
}

} // namespace DeclaracionObras
