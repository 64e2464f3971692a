#include "tenders/EntregaCertLicitar.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/CodigoControl.h"
#include "presentation/CodigoControlRepo.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/DestinoArchivo.h"
#include "presentation/EntregaArchivo.h"
#include "printing/ReglasVistaPrevia.h"
#include "reports/engine/Salida.h"
#include "tenders/ImpresionCertLicitar.h"

#include <QPrinter>
#include <optional>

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

// Writes the file in ruta; false after telling the user why not. What the file refuses (ErrorContenedor)
// goes up through EntregaArchivo, which names the file as the user knows it in place of the temporary.
bool generar(Conexion& conexion, const DatosArchivoLicitacion& datos, const QString& codigo,
             const GeneradorArchivo::Construido& construido, const QString& ruta,
             const ProgresoEntrega& progreso)
{
    try {
        return GenerarArchivoLicitacion(conexion, datos, codigo, construido, ruta, progreso.avanzar);
    } catch (const ErrorBaseDatos& e) {
        imposibleArchivo(u"No se pudieron leer los datos de la presentación: "_s + e.Mensaje());
    }
    return false;
}

// The file written whole and copied to the diskette, under temporary names; false after telling the user
// why not, nothing of it left.
bool preparar(EntregaArchivo& entrega, Conexion& conexion, const DatosArchivoLicitacion& datos,
              const QString& codigo, const GeneradorArchivo::Construido& construido,
              const ProgresoEntrega& progreso)
{
    try {
        return entrega.Preparar([&](const QString& ruta) {
            return generar(conexion, datos, codigo, construido, ruta, progreso);
        });
    } catch (const ErrorContenedor& e) {
        imposibleArchivo(e.Mensaje());
    } catch (const Unidades::Error& e) {
        DestinoArchivo::InformarFallaCopia(e, Dialogos::Icono::Ninguno);
    }
    return false;
}

bool imprimir(const DatosArchivoLicitacion& datos, const QString& codigo, const ProgresoEntrega& progreso)
{
    QPrinter impresora;
    if (const EleccionImpresora eleccion = ElegirImpresoraCorrida(
            impresora, Rutas::PdfPresentacion(NombreArchivoLicitacion(datos.cuit, datos.fecha)));
        eleccion != EleccionImpresora::Elegida) {
        avisar(AvisoEleccion(eleccion));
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

// The hard disk's folder is made when chosen; failing that, nothing is written.
std::optional<DestinoArchivo::Destino> elegirDestino(const QString& nombreArchivo)
{
    try {
        return DestinoArchivo::Elegir(nombreArchivo, {.saltoPregunta = u'\r', .crearCarpeta = true});
    } catch (const ErrorContenedor& e) {
        imposibleArchivo(e.Mensaje());
    }
    return std::nullopt;
}

} // namespace

bool EntregarCertLicitar(Conexion& conexion, const DatosArchivoLicitacion& datos,
                         const ProgresoEntrega& progreso, const std::function<bool()>& confirmar)
{
    Decimal total;
    try {
        total = CodigoControlRepo::TotalLicitacion(conexion, datos.empresa);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e, u"No se pudo calcular el código de control de la presentación: "_s + e.Mensaje());
        return false;
    }
    // The file's own checks, and the file built, before the diskette is asked for.
    std::optional<GeneradorArchivo::Construido> construido;
    try {
        construido = ConstruirArchivoLicitacion(conexion, datos);
    } catch (const ErrorContenedor& e) {
        imposibleArchivo(e.Mensaje());
    } catch (const ErrorBaseDatos& e) {
        imposibleArchivo(u"No se pudieron leer los datos de la presentación: "_s + e.Mensaje());
    }
    if (!construido)
        return false;
    const std::optional<QString> codigo = CalcularCodigoControl(
        conexion, {CodigoControl::Variante::Licitacion, datos.empresa, total, datos.cuit, datos.fecha});
    if (!codigo)
        return false;

    const QString nombre = NombreArchivoLicitacion(datos.cuit, datos.fecha);
    const auto destino = elegirDestino(nombre);
    if (!destino)
        return false;

    FinProgreso fin(progreso);
    if (progreso.etapa)
        progreso.etapa(u"Generando el archivo..."_s, 130);
    // The hard disk keeps the file in its folder; a diskette alone keeps it.
    EntregaArchivo entrega(nombre, destino->EsDiscoRigido() ? destino->carpeta : QString(), destino->unidad);
    if (!preparar(entrega, conexion, datos, *codigo, *construido, progreso) || !confirmar())
        return false;
    // The request is stored: its file takes its name, or stays where the user is told.
    if (const QString aviso = entrega.Nombrar().aviso; !aviso.isEmpty()) {
        if (progreso.terminar)
            progreso.terminar();
        avisar(aviso);
        entrega.Avisado();
    }
    if (progreso.etapa)
        progreso.etapa(u"Imprimiendo los formularios..."_s, 20);
    return imprimir(datos, *codigo, progreso);
}
