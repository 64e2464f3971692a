#include "tenders/EntregaCertLicitar.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/CodigoControl.h"
#include "presentation/CodigoControlRepo.h"
#include "presentation/ContenedorPresentacion.h"
#include "printing/ReglasVistaPrevia.h"
#include "reports/engine/Salida.h"
#include "tenders/ImpresionCertLicitar.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// OK, no icon, the application's title.
void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

void imposibleArchivo(const QString& causa)
{
    dialogos().Error(u"Imposible generar el archivo. "_s + causa, u"Error!"_s);
}

// Hides the progress panel however the run ends.
class FinProgreso
{
public:
    explicit FinProgreso(const ProgresoEntrega& progreso) : progreso_(progreso) {}
    ~FinProgreso()
    {
        if (progreso_.terminar)
            progreso_.terminar();
    }
    FinProgreso(const FinProgreso&) = delete;
    FinProgreso& operator=(const FinProgreso&) = delete;

private:
    const ProgresoEntrega& progreso_;
};

// Writes the file in ruta; false after telling the user why not.
bool generar(Conexion& conexion, const DatosArchivoLicitacion& datos, const QString& codigo,
             const QString& ruta, const ProgresoEntrega& progreso)
{
    try {
        return GenerarArchivoLicitacion(conexion, datos, codigo, ruta, progreso.avanzar);
    } catch (const ErrorContenedor& e) {
        imposibleArchivo(e.Mensaje());
    } catch (const ErrorBaseDatos& e) {
        imposibleArchivo(u"No se pudieron leer los datos de la presentación: "_s + e.Mensaje());
    }
    return false;
}

// A diskette: the file is written aside and then placed on the medium, so that only a complete file ever
// carries its name there and a failure of the medium is told apart from one of the data.
bool escribirEnDisquete(Conexion& conexion, const DatosArchivoLicitacion& datos, const QString& codigo,
                        QChar unidad, const ProgresoEntrega& progreso)
{
    QTemporaryDir aparte;
    if (!aparte.isValid()) {
        imposibleArchivo(u"No se pudo crear una carpeta temporal para preparar el archivo."_s);
        return false;
    }
    const QString ruta = aparte.filePath(NombreArchivoLicitacion(datos.cuit, datos.fecha));
    if (!generar(conexion, datos, codigo, ruta, progreso))
        return false;
    try {
        unidades().Copiar(ruta, unidad);
    } catch (const Unidades::Error& e) {
        if (e.falla() == Unidades::Falla::Otra)
            avisar(u"El diskette que ha ingresado está dañado. Intente con uno nuevo "_s + e.detalle());
        else
            Unidades::InformarFalla(e);
        return false;
    }
    return true;
}

bool imprimir(const DatosArchivoLicitacion& datos, const QString& codigo, const ProgresoEntrega& progreso)
{
    QPrinter impresora;
    if (!dialogos().ElegirImpresora(impresora, Dialogos::OpcionesImpresora::SoloImpresora)) {
        avisar(u"Impresión cancelada por el usuario."_s);
        return false;
    }
    const auto empresa = static_cast<qint32>(datos.empresa);
    QString formulario = u"10"_s;
    try {
        DestinoImpresora destino(impresora);
        const qint16 pagina = ImprimirFormulario10(destino, datos.licitacion, datos.fecha, empresa, codigo);
        if (progreso.avanzar)
            progreso.avanzar(10);
        formulario = u"9"_s;
        ImprimirFormulario9(destino, pagina, datos.licitacion, datos.fecha, empresa, codigo);
        if (progreso.avanzar)
            progreso.avanzar(10);
        destino.Terminar();
        return true;
    } catch (const Reporte::ErrorSalida& e) {
        formulario += u". "_s + e.Mensaje();
    } catch (const ReglasVistaPrevia::ErrorDatos& e) {
        formulario += u". "_s + e.Mensaje();
    } catch (const ErrorBaseDatos& e) {
        formulario += u". "_s + e.Mensaje();
    }
    dialogos().Error(u"No se pudo imprimir el Formulario Nº "_s + formulario, Dialogos::TituloAplicacion());
    return false;
}

} // namespace

std::optional<DestinoArchivo> ElegirDestinoArchivo(const QString& nombreArchivo)
{
    dialogos().Informar(u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. "
                        u"En caso de tener más de una disketera, el sistema explorará la unidad A: "
                        u"y luego la unidad B:. En la primera unidad disponible se hará la copia."_s,
                        QString(), Dialogos::Icono::Informacion);
    Unidades::Estado b;
    for (const QChar letra : {QChar(u'A'), QChar(u'B')}) {
        const Unidades::Estado estado = unidades().Consultar(letra);
        if (letra == u'B')
            b = estado;
        if (!estado.existe || !estado.extraible || !estado.lista)
            continue;
        if (estado.libre <= 0) {
            avisar(u"No hay espacio disponible en la unidad %1:"_s.arg(letra));
            return std::nullopt;
        }
        return DestinoArchivo{letra, {}};
    }
    const QString unidadesNombradas = b.existe && b.extraible ? u"A: o B:"_s : u"A:"_s;
    const auto respuesta = dialogos().Mostrar(
        {u"Aún no ha ingresado el diskette en la unidad %1. \r¿Guarda el archivo en el disco "
         u"rígido?"_s.arg(unidadesNombradas),
         u"Información..."_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar});
    if (respuesta != Dialogos::Respuesta::Aceptar)
        return std::nullopt;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    avisar(u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(
        nombreArchivo, QDir::toNativeSeparators(carpeta)));
    if (!QDir().mkpath(carpeta)) {
        imposibleArchivo(u"No se pudo crear la carpeta \"%1\"."_s.arg(QDir::toNativeSeparators(carpeta)));
        return std::nullopt;
    }
    return DestinoArchivo{QChar(), carpeta};
}

bool EntregarCertLicitar(Conexion& conexion, const DatosArchivoLicitacion& datos,
                         const ProgresoEntrega& progreso)
{
    double total = 0;
    try {
        total = CodigoControlRepo::TotalLicitacion(conexion, datos.empresa);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e, u"No se pudo calcular el código de control de la presentación: "_s + e.Mensaje());
        return false;
    }
    const std::optional<QString> codigo = CalcularCodigoControl(
        conexion, {CodigoControl::Variante::Licitacion, datos.empresa, total, datos.cuit, datos.fecha});
    if (!codigo)
        return false;

    const QString nombre = NombreArchivoLicitacion(datos.cuit, datos.fecha);
    const std::optional<DestinoArchivo> destino = ElegirDestinoArchivo(nombre);
    if (!destino)
        return false;

    FinProgreso fin(progreso);
    if (progreso.etapa)
        progreso.etapa(u"Generando el archivo..."_s, 130);
    const bool escrito =
        destino->unidad.isNull()
            ? generar(conexion, datos, *codigo, QDir(destino->carpeta).filePath(nombre), progreso)
            : escribirEnDisquete(conexion, datos, *codigo, destino->unidad, progreso);
    if (!escrito)
        return false;
    if (progreso.etapa)
        progreso.etapa(u"Imprimiendo los formularios..."_s, 20);
    return imprimir(datos, *codigo, progreso);
}
