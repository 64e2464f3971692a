#include "presentation/CaminoPresentacion.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/DeshacerPendiente.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/CaminoPresentacionRepo.h"
#include "presentation/CodigoControl.h"
#include "presentation/CodigoControlRepo.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/DestinoArchivo.h"
#include "presentation/EntregaArchivo.h"
#include "presentation/PanelMensaje.h"
#include "presentation/ReglasCamino.h"
#include "presentation/ReglasObras.h"
#include "printing/DestinoImpresion.h"
#include "printing/FRMReimpPresentacion.h"
#include "printing/PresentacionHechaRepo.h"
#include "printing/ReglasVistaPrevia.h"
#include "reports/engine/Salida.h"

#include <QDir>
#include <QPrinter>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A step on the presentations folder that failed, in words for the user.
class ErrorCarpeta : public std::runtime_error
{
public:
    explicit ErrorCarpeta(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
    {
    }
    const QString& Mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// OK, no icon, the application's title.
void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

// Information icon, OK, empty title.
void informar(const QString& texto)
{
    dialogos().Informar(texto, QString(), Dialogos::Icono::Informacion);
}

bool continuar(const QString& pregunta)
{
    return dialogos().Mostrar({pregunta, u"Advertencia..."_s, Dialogos::Icono::Ninguno,
                               Dialogos::Botones::SiNo}) == Dialogos::Respuesta::Si;
}

const QString kSinObras = u"No se han registrado obras. ¿Continúa?"_s;
const QString kSinTecnicas =
    u"No se han seleccionado las obras para el Cálculo de la Capacidad Técnica. ¿Continúa?"_s;
const QString kSinProduccion =
    u"No se han seleccionado las obras para el Cálculo de la Capacidad de Producción. ¿Continúa?"_s;
const QString kSinPeriodo = u"No se ha seleccionado el período de producción. ¿Continúa?"_s;

// The questions about works and the control total. Nothing when the user stopped or a check did.
std::optional<Decimal> totalDeControl(Conexion& cx, qint64 empresa, VarianteCamino::Comprobaciones modo,
                                      const Decimal& bienesDeUso)
{
    using CodigoControl::Termino;
    namespace R = CodigoControlRepo;
    const bool obras = CaminoPresentacionRepo::TieneObras(cx, empresa);
    if (!obras && !continuar(kSinObras))
        return std::nullopt;

    if (modo == VarianteCamino::Comprobaciones::Extraordinarias) {
        const Decimal t1 = Termino(R::ObrasTecnicas(cx, empresa));
        if (obras && t1 == 0 && !continuar(kSinTecnicas))
            return std::nullopt;
        const std::optional<Decimal> produccion = R::ObrasProduccion(cx, empresa);
        if (obras && produccion && *produccion == 0 && !continuar(kSinPeriodo))
            return std::nullopt;
        return t1 + Termino(produccion) + Termino(R::Balance(cx, empresa)) +
               Termino(R::Resultados(cx, empresa));
    }

    const bool tecnicas = CaminoPresentacionRepo::TieneObrasTecnicas(cx, empresa);
    if (!tecnicas && !continuar(kSinTecnicas))
        return std::nullopt;
    const Decimal t1 = Termino(R::ObrasTecnicas(cx, empresa));
    if (tecnicas && t1 == 0) {
        if (!continuar(kSinTecnicas))
            return std::nullopt;
    } else if (bienesDeUso == 0 && t1 == 0) {
        avisar(u"ERROR. No es posible continuar. La falta de declaración de equipo en el balance "
               u"y la inexistencia de obras finalizadas para el cálculo de la Capacidad Técnica "
               u"no le permite inscribirse en el Registro de Constructores"_s);
        return std::nullopt;
    }
    const Decimal t2 = Termino(R::AmpliacionesTecnicas(cx, empresa));
    const bool conProduccion = CaminoPresentacionRepo::TieneObrasProduccion(cx, empresa);
    if (!conProduccion && !continuar(kSinProduccion))
        return std::nullopt;
    const std::optional<Decimal> produccion = R::ObrasProduccion(cx, empresa);
    if (conProduccion && produccion && *produccion == 0 && !continuar(kSinPeriodo))
        return std::nullopt;
    return t1 + t2 + Termino(produccion) + Termino(R::CertificacionesProduccion(cx, empresa)) +
           Termino(R::Balance(cx, empresa)) + Termino(R::Resultados(cx, empresa));
}

// Reads, asking nothing and writing nothing, every stored figure that the works rules and the control
// total read after the rules have written: the invoices of the months to rebuild, the works' amounts and
// the balance's lines (the certifications rebuilt are read after the rebuild: a refusal there undoes the
// rules), and the closing month that Form 2A prints. ErrorBaseDatos names the first that is refused.
void comprobarCifrasCodigo(Conexion& cx, qint64 empresa, const QDate& fecha, const VarianteCamino& variante)
{
    namespace R = CodigoControlRepo;
    CaminoPresentacionRepo::MesCierre(cx, empresa);
    if (variante.obras && variante.obras->produccion)
        ReglasObras(cx, empresa, fecha, ReglasObras::MesFallido::Detiene).MesesDeFacturas();
    R::ObrasTecnicas(cx, empresa);
    R::ObrasProduccion(cx, empresa);
    R::Balance(cx, empresa);
    R::Resultados(cx, empresa);
    if (variante.comprobaciones == VarianteCamino::Comprobaciones::Ordinarias)
        R::AmpliacionesTecnicas(cx, empresa);
}

// The works rules, the questions about works, the control code and the presentation made, pending on the
// window's connection with its "Guardar". Nothing when a rule or the user stopped the way.
std::optional<QString> reglasYCodigo(VentanaCamino& v, const VarianteCamino& variante, const QDate& fecha,
                                     const QString& cuit, const Decimal& bienesDeUso)
{
    Conexion& cx = v.ConexionCamino();
    const qint64 empresa = v.EmpresaCamino();
    if (variante.obras && !ValidarObras(cx, empresa, v.TextoFechaPres(), *variante.obras))
        return std::nullopt;
    const auto total = totalDeControl(cx, empresa, variante.comprobaciones, bienesDeUso);
    if (!total)
        return std::nullopt;
    const auto codigo =
        CalcularCodigoControl(cx, {CodigoControl::Variante::Presentacion, empresa, *total, cuit, fecha});
    // The presentation made is stored with its code, and committed or undone with it.
    if (codigo)
        PresentacionHechaRepo::Guardar(cx, empresa,
                                       {ReglasCamino::Hecha(variante.tipoArchivo, fecha), *codigo});
    return codigo;
}

void crearCarpeta(const QString& carpeta)
{
    if (!QDir().mkpath(carpeta))
        throw ErrorCarpeta(u"No se pudo crear la carpeta \"%1\"."_s.arg(QDir::toNativeSeparators(carpeta)));
}

// Commits the page records of the forms printed, also when the run stopped half-way: those forms are on
// paper and the reprint window needs their folios.
void confirmarRegistros(Conexion& cx)
{
    try {
        cx.Confirmar();
    } catch (const ErrorBaseDatos&) {
        cx.DeshacerLoQueQuede();
    }
}

// The first print run, the closing question and, on No, the reprint window. nombre: the presentation
// file's name, after which a PDF of the forms is named.
void imprimirPresentacion(VentanaCamino& v, const VarianteCamino& variante, const QString& codigo,
                          const QString& nombre)
{
    PanelMensaje& panel = v.PanelCamino();
    panel.Preparar(u"Imprimiendo los formularios..."_s, variante.maximoCorrida);
    QPrinter impresora;
    if (const EleccionImpresora eleccion = ElegirImpresoraCorrida(impresora, Rutas::PdfPresentacion(nombre));
        eleccion != EleccionImpresora::Elegida) {
        panel.hide();
        avisar(AvisoEleccion(eleccion));
        return;
    }
    Conexion& cx = v.ConexionCamino();
    const QString empresa = QString::number(v.EmpresaCamino());
    const CorridaPresentacion::DatosCorrida datos{codigo, empresa, v.TextoFechaPres(), v.TipoDocCamino(),
                                                  v.NumeroDocCamino()};
    {
        DestinoImpresora destino(impresora);
        try {
            CorridaPresentacion::CorrerFormularios(destino, cx, datos, variante.corrida,
                                                   [&panel](int n) { panel.Avanzar(n); });
            destino.Terminar();
        } catch (...) {
            confirmarRegistros(cx);
            throw;
        }
    }
    cx.Confirmar();
    panel.hide();

    if (dialogos().Mostrar({u"¿Se ha realizado correctamente la impresión de los formularios?"_s,
                            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno,
                            Dialogos::Botones::SiNo}) == Dialogos::Respuesta::Si)
        return;
    FRMReimpPresentacion reimpresion(v.WidgetCamino());
    reimpresion.CargarDatos(empresa, v.TextoFechaPres(), codigo);
    reimpresion.cargarDatosPersona(v.TipoDocCamino(), v.NumeroDocCamino());
    reimpresion.EstablecerConexion(cx);
    reimpresion.EstablecerArchivoPresentacion(nombre);
    EjecutarModal(reimpresion);
}

void recorrer(VentanaCamino& v, const VarianteCamino& variante)
{
    if (!v.DatosCompletos()) {
        informar(u"Falta completar los datos señalados en amarillo"_s);
        return;
    }
    // A box that holds no date is answered by "Guardar".
    const QDate fecha = Formato::LeerFecha(v.TextoFechaPres());
    if (fecha.isValid() && fecha < Reloj::Hoy()) {
        avisar(u"La fecha de presentación no es válida. Debe ser igual o posterior a la fecha actual."_s);
        return;
    }
    Conexion& cx = v.ConexionCamino();
    // What the way writes before the presentation is made ("Guardar", the works rules, the control code)
    // is undone when it leaves before committing it.
    const DeshacerPendiente deshacer(cx);
    if (!v.GuardarCamino() || !fecha.isValid())
        return;
    // Every check runs before the control code: a stored figure that is no number stops the way, not
    // halfway through the file or the forms.
    v.ComprobarCifrasCamino();
    const qint64 empresa = v.EmpresaCamino();
    comprobarCifrasCodigo(cx, empresa, fecha, variante);

    Decimal bienesDeUso(0);
    if (variante.bienesDeUso) {
        const auto total = VerificarBienesDeUso(cx, empresa);
        if (!total)
            return;
        bienesDeUso = *total;
    }

    const QVariant cuitLeido = CaminoPresentacionRepo::Cuit(cx, empresa);
    if (cuitLeido.isNull()) {
        informar(u"Debe ingresar el Nº de Cuit de la empresa."_s);
        return;
    }
    // The CUIT names the file and selects the older files to delete.
    const QString cuit = cuitLeido.toString();
    if (!ReglasCamino::CuitValido(cuit)) {
        informar(u"El Nº de Cuit de la empresa debe tener 11 dígitos, sin guiones ni espacios."_s);
        return;
    }

    if (variante.tipoArchivo != u"I"_s) {
        const QVariant codigoQern = CaminoPresentacionRepo::CodigoQern(cx, empresa);
        if (codigoQern.isNull()) {
            informar(u"Debe ingresar en la pantalla de inicio el código de la empresa asignado por QERN."_s);
            return;
        }
        v.EstablecerCodigoQern(codigoQern.toString());
    } else {
        v.EstablecerCodigoQern(QString());
    }
    const std::optional<GeneradorArchivo::Comprobado> comprobado = v.ComprobarArchivoCamino();
    if (!comprobado)
        return;

    const auto codigo = reglasYCodigo(v, variante, fecha, cuit, bienesDeUso);
    if (!codigo)
        return;

    // The file built once, in memory, with the data the rules left: a text that it cannot hold stops the
    // way before the diskette is asked for.
    PanelMensaje& panel = v.PanelCamino();
    panel.Preparar(u"Generando el archivo..."_s, 500);
    const std::optional<GeneradorArchivo::Construido> construido =
        v.ConstruirArchivoCamino(*comprobado, [&panel](int n) { panel.Avanzar(n); });
    if (!construido) {
        panel.hide();
        return;
    }

    const QString nombre = ReglasCamino::NombreArchivo(cuit, fecha, variante.tipoArchivo);
    const auto destino = DestinoArchivo::ElegirDestinoArchivo(nombre);
    if (!destino) {
        panel.hide();
        return;
    }
    const QString carpeta = Rutas::CarpetaPresentaciones();
    crearCarpeta(Rutas::RaizDocumentos());
    crearCarpeta(carpeta);

    // The file, whole on the hard disk and on the diskette under temporary names, before anything is
    // stored: a name that cannot be taken, a file that cannot be written or copied leave the presentation
    // not made.
    EntregaArchivo entrega(nombre, carpeta, *destino == DestinoArchivo::kDiscoRigido ? QChar() : *destino,
                           true);
    if (!entrega.Preparar(
            [&](const QString& ruta) { return v.GenerarArchivoCamino(ruta, *codigo, *construido); })) {
        panel.hide();
        return;
    }
    // The presentation is made: the window's data, the works rules' changes and the control code are
    // stored as one. Then the file that carries the code takes its name and replaces the older ones, so
    // that one file of each kind stays; a name it cannot take leaves it where the user is told.
    cx.Confirmar();
    const EntregaArchivo::Nombrado nombrado = entrega.Nombrar();
    v.GuardadoCamino();
    if (!nombrado.aviso.isEmpty()) {
        panel.hide();
        avisar(nombrado.aviso);
        entrega.Avisado();
    }
    if (nombrado.enCarpeta) {
        const QStringList fallidos =
            DestinoArchivo::BorrarArchivosAnteriores(carpeta, cuit, variante.tiposReemplazados, nombre);
        if (!fallidos.isEmpty())
            throw ErrorCarpeta(u"No se pudo borrar el archivo anterior \"%1\"."_s.arg(
                QDir::toNativeSeparators(QDir(carpeta).filePath(fallidos.first()))));
    }

    imprimirPresentacion(v, variante, *codigo, nombre);
}

} // namespace

VarianteCamino VarianteCamino::Ordinaria(const QString& tipoTramite, const QString& tipoAct)
{
    VarianteCamino v;
    v.tipoArchivo = ReglasCamino::TipoArchivo(tipoTramite, tipoAct);
    v.tiposReemplazados = tipoTramite == u"A"_s ? QStringList{u"AO"_s, u"AE"_s} : QStringList{tipoTramite};
    return v;
}

std::optional<Decimal> TotalDeControl(Conexion& conexion, qint64 empresa, VarianteCamino::Comprobaciones modo,
                                      const Decimal& bienesDeUso)
{
    return totalDeControl(conexion, empresa, modo, bienesDeUso);
}

std::optional<Decimal> VerificarBienesDeUso(Conexion& conexion, qint64 empresa)
{
    const Decimal total =
        ReglasCamino::SumaCortada(CaminoPresentacionRepo::SumaEquiposEnBalance(conexion, empresa)) +
        ReglasCamino::SumaCortada(CaminoPresentacionRepo::SumaInmuebles(conexion, empresa));
    const auto cuenta = CaminoPresentacionRepo::CuentaBienesDeUso(conexion, empresa);
    if (!cuenta) {
        if (total == 0)
            return total;
        avisar(
            u"Imposible continuar. Aún no ha ingresado el valor de la cuenta Bienes de Uso en el Balance."_s);
        return std::nullopt;
    }
    if (ReglasCamino::BienesDeUsoCoinciden(cuenta->value_or(Decimal(0)), total))
        return total;
    dialogos().Error(u"Imposible continuar. El valor cargado en la cuenta Bienes de Uso en el Balance \n"
                     u"no coincide con la suma del Valor Neto de Amortización de los equipos e inmuebles "
                     u"declarados."_s,
                     QString());
    return std::nullopt;
}

void RecorrerCamino(VentanaCamino& ventana, const VarianteCamino& variante)
{
    // Every failure ends the way with one message and the panel hidden; files are closed by their owners.
    const auto terminar = [&ventana](const std::function<void()>& informarFalla) {
        ventana.PanelCamino().hide();
        informarFalla();
    };
    try {
        recorrer(ventana, variante);
    } catch (const Unidades::Error& e) {
        terminar([&e] { DestinoArchivo::InformarFallaCopia(e, Dialogos::Icono::Ninguno); });
    } catch (const ErrorBaseDatos& e) {
        terminar([&e] { AvisarError(e); });
    } catch (const ErrorContenedor& e) {
        terminar([&e] { avisar(e.Mensaje()); });
    } catch (const ErrorCarpeta& e) {
        terminar([&e] { avisar(e.Mensaje()); });
    } catch (const Reporte::ErrorSalida& e) {
        terminar([&e] { avisar(e.Mensaje()); });
    } catch (const ReglasVistaPrevia::ErrorDatos& e) {
        terminar([&e] { avisar(e.Mensaje()); });
    }
}
