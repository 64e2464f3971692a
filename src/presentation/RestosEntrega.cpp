#include "presentation/RestosEntrega.h"

#include "common/base/ArchivoAparte.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/DestinoArchivo.h"
#include "presentation/LectorContenedor.h"
#include "presentation/RestosEntregaRepo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace RestosEntrega {
namespace {

enum class Clase
{
    Presentacion,
    Correccion,
    Licitacion,
};

struct Temporal
{
    QString ruta;
    QString nombre; // the name it was to take
    QString cuit;
    QDate fecha; // the name's date
    QString tipo;
    Clase clase = Clase::Presentacion;
    bool completo = false;
};

std::optional<Temporal> leerNombre(const QDir& carpeta, const QString& archivo)
{
    static const QRegularExpression forma(
        u"^\\.((\\d+)_(\\d{8})_([A-Za-z]+)(_Reimp)?\\.txt)\\.[A-Za-z0-9]{6}("_s +
        QRegularExpression::escape(ArchivoAparte::kMarcaCompleto.toString()) + u")?$"_s);
    const QRegularExpressionMatch m = forma.match(archivo);
    if (!m.hasMatch())
        return std::nullopt;
    Temporal t;
    t.ruta = carpeta.filePath(archivo);
    t.nombre = m.captured(1);
    t.cuit = m.captured(2);
    t.fecha = QDate::fromString(m.captured(3), u"ddMMyyyy"_s);
    t.tipo = m.captured(4);
    t.clase = !m.captured(5).isEmpty() ? Clase::Correccion
              : t.tipo == u"L"         ? Clase::Licitacion
                                       : Clase::Presentacion;
    t.completo = !m.captured(6).isEmpty();
    return t;
}

QList<Temporal> temporales(const QString& carpeta)
{
    const QDir dir(carpeta);
    QList<Temporal> lista;
    for (const QString& archivo : dir.entryList({u".*"_s}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (auto t = leerNombre(dir, archivo))
            lista.append(*t);
    return lista;
}

// The control code the file opens with, plain; empty when it cannot be read.
QString codigoDelArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return QString();
    try {
        return LectorRegistros(archivo, archivo.size()).Texto(Contenedor::kPrimerRegistro);
    } catch (const ErrorContenedor&) {
    } catch (const ArchivoIlegible&) {
    }
    return QString();
}

// The company whose stored presentation the temporary carries; nothing when it carries none. The code is
// "*" + CUIT + date as ddmmyyyy + number + "*": the CUIT is the name's, and so is the date but for the
// corrections, whose name carries the date of the presentation corrected.
std::optional<RestosEntregaRepo::Duena> duena(Conexion& conexion, const Temporal& t)
{
    if (!t.completo || !t.fecha.isValid())
        return std::nullopt;
    const QString codigo = codigoDelArchivo(t.ruta);
    const QString inicio = u'*' + t.cuit;
    if (!codigo.startsWith(inicio) || !codigo.endsWith(u'*') || codigo.size() <= inicio.size() + 9)
        return std::nullopt;
    const QDate fechaCodigo = QDate::fromString(codigo.mid(inicio.size(), 8), u"ddMMyyyy"_s);
    switch (t.clase) {
    case Clase::Presentacion:
        if (fechaCodigo != t.fecha)
            return std::nullopt;
        return RestosEntregaRepo::PresentacionConCodigo(conexion, t.cuit, codigo);
    case Clase::Correccion:
        if (!fechaCodigo.isValid())
            return std::nullopt;
        return RestosEntregaRepo::CorreccionDe(conexion, t.cuit, t.fecha, t.tipo);
    case Clase::Licitacion:
        if (fechaCodigo != t.fecha)
            return std::nullopt;
        return RestosEntregaRepo::CertificadoConFecha(conexion, t.cuit, t.fecha);
    }
    return std::nullopt;
}

QByteArray contenido(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// The temporaries of one folder that carry a stored presentation, one a name (the newest); the others
// are removed.
struct Elegido
{
    Temporal temporal;
    RestosEntregaRepo::Duena duena;
};

QMap<QString, Elegido> elegir(Conexion& conexion, const QString& carpeta, int& borrados)
{
    QList<Temporal> lista = temporales(carpeta);
    std::sort(lista.begin(), lista.end(), [](const Temporal& a, const Temporal& b) {
        return QFileInfo(a.ruta).lastModified() > QFileInfo(b.ruta).lastModified();
    });
    QMap<QString, Elegido> elegidos;
    for (const Temporal& t : std::as_const(lista)) {
        std::optional<RestosEntregaRepo::Duena> d;
        if (!elegidos.contains(t.nombre))
            d = duena(conexion, t);
        if (d)
            elegidos.insert(t.nombre, {t, *d});
        else if (QFile::remove(t.ruta))
            ++borrados;
    }
    return elegidos;
}

// The folders QTemporaryDir made for the program ("<name>-XXXXXX"), where an earlier build wrote the
// file: their hand-in temporaries go, and the folder with them when nothing else is left in it.
int borrarEnTemporales()
{
    const QDir sistema(QDir::tempPath());
    const QString aplicacion = QCoreApplication::applicationName();
    const QString nombre = aplicacion.isEmpty() ? u"qt_temp"_s : aplicacion;
    int borrados = 0;
    for (const QString& carpeta : sistema.entryList({nombre + u"-??????"_s}, QDir::Dirs | QDir::Hidden)) {
        int aqui = 0;
        for (const Temporal& t : temporales(sistema.filePath(carpeta)))
            aqui += QFile::remove(t.ruta) ? 1 : 0;
        if (aqui > 0)
            sistema.rmdir(carpeta); // only when empty
        borrados += aqui;
    }
    return borrados;
}

QString nativa(const QString& ruta)
{
    return QDir::toNativeSeparators(ruta);
}

// What the user is told of one file completed.
QString aviso(const Elegido& e, const QString& enDisco, const QString& unidad)
{
    const Temporal& t = e.temporal;
    QString que;
    switch (t.clase) {
    case Clase::Presentacion:
        que = u"La presentación"_s;
        break;
    case Clase::Correccion:
        que = u"La solicitud de correcciones"_s;
        break;
    case Clase::Licitacion:
        que = u"La solicitud del certificado para licitar"_s;
        break;
    }
    QString texto = u"%1 de \"%2\" (archivo \"%3\") quedó guardada, pero el programa se detuvo antes de que "
                    u"su archivo tomara su nombre. "_s.arg(que, e.duena.razonSocial, t.nombre);
    if (!enDisco.isEmpty() && !unidad.isEmpty())
        texto += u"El archivo completo quedó en \"%1\" y en el diskette de la unidad %2."_s.arg(
            nativa(enDisco), unidad);
    else if (!enDisco.isEmpty())
        texto += u"El archivo completo quedó en \"%1\"."_s.arg(nativa(enDisco));
    else
        texto += u"El archivo completo quedó en el diskette de la unidad %1."_s.arg(unidad);
    texto += u" Para terminar, "_s;
    if (unidad.isEmpty())
        texto += t.clase == Clase::Presentacion
                     ? u"cópielo en el diskette con \"Copiar último archivo Inscripción/Actualización\" del "
                       u"menú Herramientas de la ventana principal e "_s
                     : u"cópielo en el diskette e "_s;
    texto += u"imprima los formularios, que no llegaron a imprimirse: "_s;
    texto += t.clase == Clase::Presentacion ? u"realice otra vez la presentación con la misma fecha."_s
                                            : u"genere otra vez la solicitud con la misma fecha."_s;
    return texto;
}

} // namespace

Resultado Resolver(Conexion& conexion)
{
    Resultado r;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    QMap<QString, Elegido> enCarpeta;
    QMap<QString, QString> enUnidad; // name → drive ("A:") whose copy took the name
    QMap<QString, Elegido> soloUnidad;
    try {
        enCarpeta = elegir(conexion, carpeta, r.borrados);
        for (const QChar letra : {QChar(u'A'), QChar(u'B')}) {
            const Unidades::Estado estado = unidades().Consultar(letra);
            if (!estado.lista)
                continue;
            const QMap<QString, Elegido> copias = elegir(conexion, estado.raiz, r.borrados);
            for (const Elegido& e : copias) {
                const QString ruta = QDir(estado.raiz).filePath(e.temporal.nombre);
                if (!ArchivoAparte::DarNombre(e.temporal.ruta, ruta)) {
                    // A copy that cannot be named would be a second file on the diskette handed in.
                    if (QFile::remove(e.temporal.ruta))
                        ++r.borrados;
                    continue;
                }
                ++r.completados;
                const QString unidad = QString(letra) + u':';
                if (enCarpeta.contains(e.temporal.nombre)) {
                    const Elegido& d = enCarpeta[e.temporal.nombre];
                    // A diskette-only hand-in keeps its file on the diskette alone, as on the road.
                    if (d.temporal.clase != Clase::Presentacion &&
                        contenido(d.temporal.ruta) == contenido(ruta) && QFile::remove(d.temporal.ruta)) {
                        enCarpeta.remove(e.temporal.nombre);
                        soloUnidad.insert(e.temporal.nombre, e);
                    }
                } else {
                    soloUnidad.insert(e.temporal.nombre, e);
                }
                enUnidad.insert(e.temporal.nombre, unidad);
            }
        }
    } catch (const ErrorBaseDatos&) {
        return r; // nothing can be told apart: everything waits for the next start-up
    }

    QStringList avisos;
    for (const Elegido& e : std::as_const(enCarpeta)) {
        const QString ruta = QDir(carpeta).filePath(e.temporal.nombre);
        QString enDisco = ruta;
        if (ArchivoAparte::DarNombre(e.temporal.ruta, ruta)) {
            if (e.temporal.clase == Clase::Presentacion)
                DestinoArchivo::BorrarArchivosAnteriores(carpeta, e.temporal.cuit, {e.temporal.tipo},
                                                         e.temporal.nombre);
        } else {
            enDisco = ArchivoAparte::Conservar(e.temporal.ruta);
        }
        ++r.completados;
        avisos.append(aviso(e, enDisco, enUnidad.value(e.temporal.nombre)));
    }
    for (const Elegido& e : std::as_const(soloUnidad))
        avisos.append(aviso(e, QString(), enUnidad.value(e.temporal.nombre)));
    r.borrados += borrarEnTemporales();
    r.aviso = avisos.join(u"\n\n"_s);
    return r;
}

} // namespace RestosEntrega
