#include "shell/copias/CopiaSeguridad.h"

#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "shell/copias/ActualizacionBaseDatos.h"
#include "shell/copias/ArchivoBaseDatos.h"
#include "shell/copias/CopiasEnCurso.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

using namespace Qt::StringLiterals;

namespace CopiaSeguridad {
namespace {

const QString kCopiaCancelada = u"Copia de seguridad cancelada."_s;
const QString kRestauracionCancelada = u"Restauración de copia de seguridad cancelada."_s;

void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

bool reabrir(const Principal& principal)
{
    if (!principal.abrir)
        return true;
    try {
        principal.abrir();
        if (principal.recargar)
            principal.recargar();
        return true;
    } catch (const ErrorBaseDatos& error) {
        dialogos().Error(error.Mensaje(), Dialogos::TituloAplicacion());
        return false;
    }
}

// A file that is not a whole database of ours is never put in place of the database.
QString motivoRechazo(const QString& ruta)
{
    return u"El archivo \"%1\" no es una copia de seguridad de la base de datos de %2 o está "
           u"dañado. La base de datos no se ha modificado."_s.arg(QDir::toNativeSeparators(ruta),
                                                                  Dialogos::TituloAplicacion());
}

// A database of ours whose tables, columns, mark or version are not those of this program: the
// program would stop on it at the next start.
QString motivoEsquema(const QString& ruta, const QString& diferencias)
{
    return u"El archivo \"%1\" no es una copia de seguridad que esta versión de %2 pueda usar: %3. La base "
           u"de datos no se ha modificado."_s.arg(QDir::toNativeSeparators(ruta),
                                                  Dialogos::TituloAplicacion(), diferencias);
}

// A disk that has no room for the restore's copies, or that fails, is not the backup's fault.
QString motivoDisco(const ErrorBaseDatos& error)
{
    return error.tipo() == ErrorBaseDatos::Tipo::DiscoLleno
               ? u"No se pudo restaurar la copia de seguridad porque el disco está lleno. Libere espacio en "
                 u"el "
                 u"disco e intente nuevamente. La base de datos no se ha modificado."_s
               : u"No se pudo restaurar la copia de seguridad porque no se pudo leer o escribir en el disco. "
                 u"Revise el disco e intente nuevamente. La base de datos no se ha modificado."_s;
}

QStringList carpetasPropias()
{
    return {QDir::cleanPath(Rutas::CarpetaBaseDatos()), QDir::cleanPath(Rutas::CarpetaBackups())};
}

// A folder where a backup or a restore writes its work files is recorded while it runs, the program's own
// folders too: another copy of the program that starts meanwhile leaves them alone.
class CopiaEnCurso
{
public:
    explicit CopiaEnCurso(const QString& carpeta) : carpeta_(QDir::cleanPath(carpeta))
    {
        CopiasEnCurso::Anotar(carpeta_);
    }
    ~CopiaEnCurso() { CopiasEnCurso::Quitar(carpeta_); }
    CopiaEnCurso(const CopiaEnCurso&) = delete;
    CopiaEnCurso& operator=(const CopiaEnCurso&) = delete;

private:
    QString carpeta_;
};

} // namespace

Principal Sobre(std::unique_ptr<Conexion>& conexion, std::function<void()> recargar)
{
    return {[&conexion] {
                if (!conexion)
                    return;
                conexion->DeshacerLoQueQuede();
                conexion.reset();
            },
            [&conexion] { conexion = std::make_unique<Conexion>(); }, std::move(recargar)};
}

QString NombrePropuesto(const QDate& fecha)
{
    return u"Registro_"_s + fecha.toString(u"yyyy_MM_dd"_s) + u".db"_s;
}

QString NombreResguardo(const QDateTime& momento)
{
    return u"Registro_"_s + momento.toString(u"yyyy_MM_dd_HHmmss"_s) + u"_anterior.db"_s;
}

QString Filtro()
{
    return u"Base de datos (*.db);;Todos los archivos (*)"_s;
}

bool Realizar(const Principal& principal)
{
    const QString carpeta = Rutas::CarpetaBackups();
    // A folder that cannot be created shows up as a failed copy below.
    QDir().mkpath(carpeta);
    const std::optional<QString> destino = dialogos().GuardarArchivo(
        {u"Guardar copia de seguridad como..."_s, carpeta, NombrePropuesto(Reloj::Hoy()), Filtro()});
    if (!destino) {
        avisar(kCopiaCancelada);
        return false;
    }

    principal.cerrar();
    bool copiada = false;
    try {
        const QString carpetaDestino = QFileInfo(*destino).absolutePath();
        LimpiarTemporales(carpetaDestino);
        const CopiaEnCurso enCurso(carpetaDestino);
        ArchivoBaseDatos::CopiarInstantanea(Rutas::RutaBaseDatos(), *destino);
        copiada = true;
    } catch (const ErrorBaseDatos&) {
    }
    const bool abierta = reabrir(principal);
    // The copy is on disk even when the database could not be opened again: say so.
    avisar(copiada ? u"Se ha realizado exitosamente la copia de seguridad"_s : kCopiaCancelada);
    return copiada && abierta;
}

bool Restaurar(const Principal& principal)
{
    const QString carpeta = Rutas::CarpetaBackups();
    const std::optional<QString> elegida =
        dialogos().AbrirArchivo({u"Seleccionar copia de seguridad..."_s, carpeta, QString(), Filtro()});
    if (!elegida) {
        avisar(kRestauracionCancelada);
        return false;
    }

    // Its work files, beside the database and in the backups folder, are left alone by another copy of the
    // program that starts meanwhile, also while the question waits.
    const CopiaEnCurso enLaBase(Rutas::CarpetaBaseDatos());
    const CopiaEnCurso enBackups(carpeta);
    // The chosen file is only read: the checks and the restore work on a copy of it, which SQLite may change.
    std::optional<ArchivoBaseDatos::CopiaDeLectura> lectura;
    QString rechazo;
    try {
        lectura.emplace(*elegida, Rutas::CarpetaBaseDatos());
        BaseDatos::Verificar(lectura->Ruta());
        const QString diferencias = BaseDatos::DiferenciasEsquema(lectura->Ruta());
        if (!diferencias.isEmpty())
            rechazo = motivoEsquema(*elegida, diferencias);
    } catch (const ErrorBaseDatos& error) {
        if (error.tipo() == ErrorBaseDatos::Tipo::Invalida || error.tipo() == ErrorBaseDatos::Tipo::Danada)
            rechazo = motivoRechazo(*elegida);
        else if (error.DelDisco())
            rechazo = motivoDisco(error);
        else
            rechazo = error.Mensaje();
    }
    if (!rechazo.isEmpty()) {
        dialogos().Error(rechazo, Dialogos::TituloAplicacion());
        return false;
    }

    const QString resguardo = QDir(carpeta).filePath(NombreResguardo(Reloj::Ahora()));
    const QString pregunta = u"La base de datos actual será reemplazada por la copia \"%1\".\n"
                             u"Antes se guardará la base de datos actual en \"%2\".\n¿Desea continuar?"_s.arg(
                                 QDir::toNativeSeparators(*elegida), QDir::toNativeSeparators(resguardo));
    if (!dialogos().Preguntar(pregunta, Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion,
                              Dialogos::Respuesta::No)) {
        avisar(kRestauracionCancelada);
        return false;
    }

    principal.cerrar();
    bool restaurada = false;
    ArchivoBaseDatos::Restauracion hecha;
    try {
        if (!QDir().mkpath(carpeta))
            throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                                 u"No se pudo crear la carpeta \"%1\"."_s.arg(carpeta));
        // A copy made by an earlier version of the program is brought to this one before it takes the
        // database's place: one that cannot be leaves the database as it was.
        hecha = ArchivoBaseDatos::Restaurar(
            lectura->Ruta(), Rutas::RutaBaseDatos(), resguardo,
            [&](const QString& instantanea) { ActualizarCopia(instantanea, *elegida); });
        restaurada = true;
    } catch (const ErrorBaseDatos& error) {
        if (error.DelDisco())
            dialogos().Error(motivoDisco(error), Dialogos::TituloAplicacion());
        else if (error.Ocupada() || error.tipo() == ErrorBaseDatos::Tipo::NoAbre)
            dialogos().Error(error.Mensaje(), Dialogos::TituloAplicacion());
    }
    const bool abierta = reabrir(principal);
    if (hecha.danada)
        avisar(u"La base de datos reemplazada estaba dañada: se guardó tal como estaba en \"%1\"."_s.arg(
            QDir::toNativeSeparators(hecha.resguardo)));
    avisar(restaurada ? u"Se ha restaurado la copia de seguridad exitosamente"_s : kCopiaCancelada);
    return restaurada && abierta;
}

void LimpiarTemporales(const QString& otraCarpeta)
{
    QStringList carpetas = carpetasPropias();
    if (!otraCarpeta.isEmpty())
        carpetas.append(QDir::cleanPath(otraCarpeta));
    // Those of killed backups.
    QStringList abandonadas = CopiasEnCurso::Abandonadas();
    carpetas.append(abandonadas);
    carpetas.removeDuplicates();
    // A folder where another copy of the program is writing a backup or a restore is left alone, the
    // program's own folders too, and any killed one's entry for it waits for a later start.
    for (const QString& c : std::as_const(carpetas)) {
        if (CopiasEnCurso::EnCurso(c))
            abandonadas.removeAll(c);
        else
            ArchivoBaseDatos::BorrarTemporalesHuerfanos(c);
    }
    CopiasEnCurso::Olvidar(abandonadas);
}

} // namespace CopiaSeguridad
