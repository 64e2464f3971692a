#include "shell/importacion/ImportarDatosEmpresa.h"

#include "common/base/ArchivoComun.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Unidades.h"
#include "presentation/LectorContenedor.h"
#include "shell/importacion/ErrorImportacion.h"

#include <QDir>
#include <exception>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kNombreArchivo = u"DatosEmpresa.txt"_s;
constexpr qint64 kLimiteArchivo = kRegistrosMaximosDatosEmpresa * 255;
const QString kNadaImportado = u"No se importó ningún dato: la base de datos quedó como estaba."_s;

Dialogos::Respuesta Pedir(const QString& texto, Dialogos::Botones botones)
{
    return dialogos().Mostrar({texto, QString(), Dialogos::Icono::Informacion, botones});
}

} // namespace

ResumenImportacion ImportarArchivoDatosEmpresa(Conexion& conexion, const QByteArray& contenido)
{
    try {
        LectorContenedor lector(contenido);
        return ImportarArchivoDatosEmpresa(conexion, lector);
    } catch (const ErrorContenedor& e) {
        throw ErrorImportacion(e.Mensaje());
    }
}

ResumenImportacion ImportarArchivoDatosEmpresa(Conexion& conexion, LectorContenedor& lector)
{
    // Whatever the import began is undone: the transaction when it is the import's own (no savepoint
    // then), the import's step of it when the window held one before.
    const bool transaccionPropia = !conexion.EnTransaccion();
    bool comenzada = false;
    try {
        std::optional<Paso> paso;
        if (transaccionPropia)
            conexion.IniciarEscritura();
        else
            paso.emplace(conexion);
        comenzada = true;
        ImportacionDatosEmpresa importacion(conexion, lector);
        importacion.Importar();
        const ResumenImportacion resumen = importacion.Resumen();
        if (paso)
            paso->Confirmar();
        conexion.Confirmar();
        return resumen;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (transaccionPropia) {
            conexion.DeshacerLoQueQuede();
        }
        // The file is judged whole before the faults of its rows, as when it was read whole first: an
        // unreadable file, or one whose end is damaged, is told before whatever stopped the import on the
        // way (a database busy as the import began still comes before a damaged end).
        try {
            lector.UltimoRegistro();
        } catch (const ErrorContenedor& e) {
            if (comenzada)
                throw ErrorImportacion(e.Mensaje());
        }
        try {
            std::rethrow_exception(error);
        } catch (const ErrorContenedor& e) {
            throw ErrorImportacion(e.Mensaje());
        }
    }
}

QString TextoResumenImportacion(const ResumenImportacion& r)
{
    QString texto =
        u"Se importaron los datos de la empresa %1 (código QERN %2)."_s.arg(r.razonSocial, r.codigoQern);
    QStringList lineas;
    for (const auto& t : r.tablas) {
        if (t.filas > 0)
            lineas.append(
                u"%1: %2 %3"_s.arg(t.nombre).arg(t.filas).arg(t.filas == 1 ? u"fila"_s : u"filas"_s));
    }
    if (!lineas.isEmpty())
        texto += u"\n\n"_s + lineas.join(u'\n');
    if (!r.antesDeEmpresa.isEmpty())
        texto += u"\n\nNo se importaron, por estar en el archivo antes de los datos de la empresa: %1."_s.arg(
            r.antesDeEmpresa.join(u", "_s));
    return texto;
}

bool ImportarDatosEmpresa(Conexion& conexion, qint64& codigoEmpresaImportada)
{
    QChar unidad = u'A';
    if (Pedir(u"Ingrese un diskette en la unidad A:"_s, Dialogos::Botones::AceptarCancelar) !=
        Dialogos::Respuesta::Aceptar) {
        unidad = u'B';
        if (Pedir(u"Ingrese un diskette en la unidad B:"_s, Dialogos::Botones::AceptarCancelar) !=
            Dialogos::Respuesta::Aceptar) {
            Pedir(u"Debe ingresar el diskette para leer el archivo"_s, Dialogos::Botones::Aceptar);
            return false;
        }
    }

    const QString raiz = unidades().CarpetaParaLeer(unidad);
    // A pipe, a device or a folder under the file's name is a file that cannot be read.
    ArchivoComun archivo(raiz.isEmpty() ? QString() : QDir(raiz).filePath(kNombreArchivo));
    // Once the import has begun, the user is also told that it was undone.
    const auto ilegible = [&](bool comenzada) {
        const Unidades::Estado estado = unidades().Consultar(unidad);
        QString texto = u"No se encuentra el archivo en el diskette o no es posible leerlo."_s;
        if (!estado.raiz.isEmpty())
            texto += u"\n\nSe buscó \"%1\" en la carpeta \"%2\"."_s.arg(
                kNombreArchivo, QDir::toNativeSeparators(estado.raiz));
        if (comenzada)
            texto += u"\n\n"_s + kNadaImportado;
        Pedir(texto, Dialogos::Botones::Aceptar);
        return false;
    };
    // The file is read record by record as the import reaches them, through a buffer of the import's
    // own, never mapped: a medium taken out half-way is then an unreadable file, told as such with the
    // import undone, and never a fault. Its first piece is read before the import starts.
    std::unique_ptr<LectorContenedor> lector;
    if (!raiz.isEmpty() && archivo.open(QIODevice::ReadOnly)) {
        // A file past the format's records is not the registry's: refused before anything is read.
        if (archivo.size() > kLimiteArchivo) {
            Pedir(u"El archivo \"%1\" no es un archivo de datos de la empresa: supera los 32.767 registros "
                  u"que admite el formato."_s.arg(QDir::toNativeSeparators(archivo.fileName())),
                  Dialogos::Botones::Aceptar);
            return false;
        }
        if (archivo.size() > 0) {
            try {
                lector = std::make_unique<LectorContenedor>(archivo, archivo.size());
            } catch (const ArchivoIlegible&) {
            } catch (const ErrorContenedor&) {
            }
        }
    }
    if (!lector)
        return ilegible(false);

    const QString titulo = Dialogos::TituloAplicacion();
    try {
        const ResumenImportacion resumen = ImportarArchivoDatosEmpresa(conexion, *lector);
        codigoEmpresaImportada = resumen.codigoEmpresa;
        dialogos().Informar(TextoResumenImportacion(resumen), titulo);
        return true;
    } catch (const RechazoImportacion& e) {
        dialogos().Mostrar({e.Mensaje(), titulo, Dialogos::Icono::Ninguno, Dialogos::Botones::Aceptar});
        dialogos().Informar(kNadaImportado, titulo);
    } catch (const ErrorImportacion& e) {
        dialogos().Error(e.Mensaje() + u"\n\n"_s + kNadaImportado, titulo);
    } catch (const ErrorBaseDatos& e) {
        dialogos().Error(e.Mensaje() + u"\n\n"_s + kNadaImportado, titulo);
    } catch (const ArchivoIlegible&) {
        return ilegible(true);
    }
    return false;
}
