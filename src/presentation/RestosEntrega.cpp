#include "presentation/RestosEntrega.h"

#include "common/base/ArchivoAparte.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/ArchivosAvisados.h"
#include "presentation/DestinoArchivo.h"
#include "presentation/EntregaArchivo.h"
#include "presentation/RestosEntregaRepo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>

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
    QString codigo; // the control code it opens with, read for a complete one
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
    if (t.completo)
        t.codigo = ArchivosAvisados::CodigoDelArchivo(t.ruta);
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

// The company whose stored presentation the temporary carries; nothing when it carries none. The code is
// "*" + CUIT + date as ddmmyyyy + number + "*": the CUIT is the name's, and so is the date but for the
// corrections, whose name carries the date of the presentation corrected.
std::optional<RestosEntregaRepo::Duena> duena(Conexion& conexion, const Temporal& t)
{
    if (!t.completo || !t.fecha.isValid())
        return std::nullopt;
    const QString& codigo = t.codigo;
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
// are removed, but for one the user was told of, which stays where the user was told.
struct Elegido
{
    Temporal temporal;
    RestosEntregaRepo::Duena duena;
    bool avisado = false; // the user was told where it is (ArchivosAvisados)
};

QMap<QString, Elegido> elegir(Conexion& conexion, const QString& carpeta, int& borrados)
{
    QList<Temporal> lista = temporales(carpeta);
    std::sort(lista.begin(), lista.end(), [](const Temporal& a, const Temporal& b) {
        return QFileInfo(a.ruta).lastModified() > QFileInfo(b.ruta).lastModified();
    });
    QMap<QString, Elegido> elegidos;
    for (const Temporal& t : std::as_const(lista)) {
        const bool avisado = t.completo && ArchivosAvisados::Avisado(t.nombre, t.codigo);
        std::optional<RestosEntregaRepo::Duena> d;
        if (!elegidos.contains(t.nombre))
            d = duena(conexion, t);
        if (d)
            elegidos.insert(t.nombre, {t, *d, avisado});
        else if (!avisado && QFile::remove(t.ruta))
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

// The kinds of the company's older files that a file of this kind replaces, as its road does: an
// ordinary update replaces the updates of both kinds; an extraordinary update (its window's road) and a
// registration, their own kind.
QStringList tiposReemplazados(const QString& tipo)
{
    return tipo == u"AO"_s ? QStringList{u"AO"_s, u"AE"_s} : QStringList{tipo};
}

// What became of one presentation's file at the start-up.
struct Asentado
{
    Elegido elegido;
    QString enDisco; // where the file of the hard disk is now; empty when the hard disk keeps none
    int falla = 0;   // why it could not take its name there (errno); 0 when it did
    QString unidad;  // the drive whose copy took its name ("A:"); empty for none
};

// How to finish a presentation or request whose forms were never printed, on a day the program accepts:
// the same date while it is not past (the same file name, replaced), a date from today on afterwards
// (another name: its file is the one handed in). The code of a corrections request or a certificate is
// drawn anew at each run, so the forms are those of a new request and its file, on the medium wanted.
QString comoTerminar(const Temporal& t)
{
    const bool mismaFecha = t.fecha >= Reloj::Hoy();
    QString texto = u"imprima los formularios, que no llegaron a imprimirse: "_s;
    switch (t.clase) {
    case Clase::Presentacion:
        return texto + (mismaFecha ? u"realice otra vez la presentación con la misma fecha; su archivo "
                                     u"reemplazará a este."_s
                                   : u"realice otra vez la presentación, con la fecha de hoy o una "
                                     u"posterior, y entregue su archivo en lugar de este."_s);
    case Clase::Correccion:
        return texto + u"genere otra vez la solicitud en el medio en que la entregará; su archivo "
                       u"reemplazará a este."_s;
    case Clase::Licitacion:
        return texto + (mismaFecha
                            ? u"genere otra vez la solicitud con la misma fecha, en el medio en que "
                              u"la entregará; su archivo reemplazará a este."_s
                            : u"genere otra vez la solicitud, con la fecha de hoy o una posterior, en "
                              u"el medio en que la entregará, y entregue su archivo en lugar de este."_s);
    }
    return texto;
}

// What the user is told of a file completed after a stop.
QString avisoDetenido(const Asentado& a, const QString& carpeta)
{
    const Temporal& t = a.elegido.temporal;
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
                    u"su archivo tomara su nombre"_s.arg(que, a.elegido.duena.razonSocial, t.nombre);
    if (a.falla != 0)
        texto += u", y ahora no pudo tomar el nombre \"%1\". %2"_s.arg(
            nativa(QDir(carpeta).filePath(t.nombre)), EntregaArchivo::CausaEnCarpeta(a.falla));
    else
        texto += u'.';
    if (!a.enDisco.isEmpty() && !a.unidad.isEmpty())
        texto += u" El archivo completo quedó en \"%1\" y en el diskette de la unidad %2."_s.arg(
            nativa(a.enDisco), a.unidad);
    else if (!a.enDisco.isEmpty())
        texto += u" El archivo completo quedó en \"%1\"."_s.arg(nativa(a.enDisco));
    else
        texto += u" El archivo completo quedó en el diskette de la unidad %1."_s.arg(a.unidad);
    texto += u" Para terminar, "_s;
    if (a.falla != 0)
        texto += EntregaArchivo::ComoDarNombre(a.falla, t.nombre) + u" Después, "_s;
    return texto + comoTerminar(t);
}

// What the user is told of a file the road or an earlier start-up told of: where it took its name.
QString avisoNombrado(const Asentado& a)
{
    QStringList partes;
    if (a.falla == 0 && !a.enDisco.isEmpty())
        partes << u"El archivo \"%1\" tomó su nombre."_s.arg(nativa(a.enDisco));
    if (!a.unidad.isEmpty())
        partes << u"El archivo \"%1\" tomó su nombre en el diskette de la unidad %2."_s.arg(
            a.elegido.temporal.nombre, a.unidad);
    return partes.join(u' ');
}

} // namespace

Resultado Resolver(Conexion& conexion)
{
    Resultado r;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    QMap<QString, Elegido> enCarpeta;
    QMap<QString, Asentado> asentados; // by the file's name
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
                // The copies told of, older, that stayed until a file took the name.
                r.borrados += ArchivoAparte::BorrarRestos(ruta);
                if (const auto d = enCarpeta.constFind(e.temporal.nombre); d != enCarpeta.cend()) {
                    // A diskette-only hand-in keeps its file on the diskette alone, as on the road.
                    if (d->temporal.clase != Clase::Presentacion &&
                        contenido(d->temporal.ruta) == contenido(ruta) && QFile::remove(d->temporal.ruta)) {
                        enCarpeta.remove(e.temporal.nombre);
                        r.borrados += ArchivoAparte::BorrarRestos(QDir(carpeta).filePath(e.temporal.nombre));
                        ArchivosAvisados::Olvidar(e.temporal.nombre, e.temporal.codigo);
                    }
                }
                Asentado& a = asentados[e.temporal.nombre];
                if (a.unidad.isEmpty()) {
                    a.elegido = e;
                    a.unidad = QString(letra) + u':';
                }
            }
        }
    } catch (const ErrorBaseDatos&) {
        return r; // nothing can be told apart: everything waits for the next start-up
    }

    for (const Elegido& e : std::as_const(enCarpeta)) {
        const QString ruta = QDir(carpeta).filePath(e.temporal.nombre);
        Asentado& a = asentados[e.temporal.nombre];
        const bool avisadoEnUnidad = !a.unidad.isEmpty() && a.elegido.avisado;
        a.elegido = e;
        a.elegido.avisado = e.avisado || avisadoEnUnidad;
        if (ArchivoAparte::DarNombre(e.temporal.ruta, ruta)) {
            ++r.completados;
            a.enDisco = ruta;
            // The copies told of, older, that stayed until a file took the name; what was told of the one
            // named stays for its copies found later.
            r.borrados += ArchivoAparte::BorrarRestos(ruta);
            ArchivosAvisados::Olvidar(e.temporal.nombre, e.temporal.codigo);
            // The older files go as on the road, which replaces them once the file has its name.
            if (e.temporal.clase == Clase::Presentacion)
                DestinoArchivo::BorrarArchivosAnteriores(
                    carpeta, e.temporal.cuit, tiposReemplazados(e.temporal.tipo), e.temporal.nombre);
            continue;
        }
        a.falla = errno;
        // One the user was told of stays where the user was told; the next start-up names it.
        if (!a.elegido.avisado)
            a.enDisco = ArchivoAparte::Conservar(e.temporal.ruta);
    }

    QStringList avisos;
    for (const Asentado& a : std::as_const(asentados)) {
        if (a.elegido.avisado) {
            if (const QString texto = avisoNombrado(a); !texto.isEmpty())
                avisos.append(texto);
            continue;
        }
        avisos.append(avisoDetenido(a, carpeta));
        // Told once: a copy of it found later (a diskette out now) only takes its name.
        ArchivosAvisados::Anotar(a.elegido.temporal.nombre, a.elegido.temporal.codigo);
    }
    r.borrados += borrarEnTemporales();
    r.aviso = avisos.join(u"\n\n"_s);
    return r;
}

} // namespace RestosEntrega
