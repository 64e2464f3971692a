#include "presentation/LectorContenedor.h"

#include "presentation/FilaContenedor.h"
#include "presentation/TextoRegistro.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using namespace Contenedor;

namespace {

const QByteArray& sigueCodificado()
{
    static const QByteArray marca = [] {
        QByteArray b;
        TextoRegistro::Codificar(kSigue, b);
        return b;
    }();
    return marca;
}

bool esPieza(QByteArrayView texto)
{
    return texto.size() == kMaximoTexto && texto.endsWith(sigueCodificado());
}

[[noreturn]] void bloqueSinFin(quint32 inicio, quint32 registro, bool finDelArchivo)
{
    if (finDelArchivo) {
        throw ErrorContenedor(u"El archivo está dañado: el bloque que empieza en el registro %1 no termina "
                              u"con \"<FIN>\" antes del final del archivo."_s.arg(inicio),
                              inicio);
    }
    throw ErrorContenedor(u"El archivo está dañado: el bloque que empieza en el registro %1 no termina "
                          u"con \"<FIN>\" antes del registro %2, que empieza otro bloque."_s.arg(inicio)
                              .arg(registro),
                          registro);
}

} // namespace

LectorRegistros::LectorRegistros(QByteArrayView datos) : datos_(datos)
{
    const qint64 registros = (qint64(datos.size()) + kLargoRegistro - 1) / kLargoRegistro;
    if (registros > qint64(0xFFFFFFFFu)) {
        throw ErrorContenedor(
            u"El archivo es demasiado grande: tiene más de %1 registros."_s.arg(0xFFFFFFFFu));
    }
    cantidad_ = quint32(registros);
}

QByteArrayView LectorRegistros::Bytes(quint32 registro) const
{
    if (registro < kPrimerRegistro || registro > cantidad_)
        return {};
    const qsizetype inicio = qsizetype(registro - 1) * kLargoRegistro;
    const qsizetype disponible = std::min<qsizetype>(kLargoRegistro, datos_.size() - inicio);
    const auto byte = [&](qsizetype i) { return i < disponible ? quint8(datos_[inicio + i]) : quint8(0); };
    const int largo = byte(0) | (byte(1) << 8);
    if (largo > kMaximoTexto) {
        throw ErrorContenedor(u"El archivo está dañado: el registro %1 indica %2 caracteres y un registro "
                              u"admite %3 como máximo."_s.arg(registro)
                                  .arg(largo)
                                  .arg(kMaximoTexto),
                              registro);
    }
    if (2 + largo > disponible) {
        throw ErrorContenedor(u"El archivo está dañado: el registro %1 está incompleto, el archivo termina "
                              u"antes del final de su texto."_s.arg(registro),
                              registro);
    }
    return datos_.sliced(inicio + 2, largo);
}

bool LectorRegistros::EsInicio(quint32 registro) const
{
    QByteArrayView texto = Bytes(registro);
    while (!texto.isEmpty() && texto.front() == ' ')
        texto = texto.sliced(1);
    while (!texto.isEmpty() && texto.back() == ' ')
        texto.chop(1);
    return texto == "<START>";
}

bool LectorRegistros::EsFin(quint32 registro) const
{
    return Bytes(registro) == "<FIN>";
}

QString LectorRegistros::Texto(quint32 registro) const
{
    const QByteArrayView texto = Bytes(registro);
    if (EsInicio(registro) || EsFin(registro))
        return TextoRegistro::Plano(texto);
    return TextoRegistro::Decodificado(texto);
}

const BloqueLeido* ContenidoContenedor::Bloque(const QString& nombre) const
{
    for (const BloqueLeido& b : Bloques) {
        if (b.Nombre == nombre)
            return &b;
    }
    return nullptr;
}

LectorContenedor::LectorContenedor(QByteArrayView datos, quint32 encabezados)
{
    iniciar(datos, encabezados);
}

LectorContenedor::LectorContenedor(const QString& ruta, quint32 encabezados)
    : archivo_(std::make_unique<QFile>(ruta))
{
    const auto ilegible = [&] {
        return ErrorContenedor(u"No se puede leer el archivo \"%1\"."_s.arg(QDir::toNativeSeparators(ruta)));
    };
    if (!archivo_->open(QIODevice::ReadOnly))
        throw ilegible();
    const qint64 tamano = archivo_->size();
    if (tamano == 0) {
        iniciar({}, encabezados);
    } else if (const uchar* mapa = archivo_->map(0, tamano)) {
        iniciar(QByteArrayView(mapa, tamano), encabezados);
    } else {
        copia_ = archivo_->readAll();
        if (copia_.size() != tamano)
            throw ilegible();
        iniciar(copia_, encabezados);
    }
}

LectorContenedor::~LectorContenedor() = default;

void LectorContenedor::iniciar(QByteArrayView datos, quint32 encabezados)
{
    lector_ = LectorRegistros(datos);
    for (quint32 r = 1; r <= encabezados && r != 0; ++r)
        encabezados_.append(lector_.Texto(r));
    posicion_ = std::min(encabezados, lector_.Cantidad());
}

quint32 LectorContenedor::siguiente(quint32 registro) const
{
    while (registro < lector_.Cantidad()) {
        ++registro;
        if (!lector_.Vacio(registro))
            return registro;
    }
    return 0;
}

bool LectorContenedor::SiguienteBloque()
{
    while (enBloque_ && SiguienteFila()) {
    }
    for (quint32 r = siguiente(posicion_); r != 0; r = siguiente(r)) {
        if (!lector_.EsInicio(r))
            continue; // records between blocks are passed over
        inicio_ = r;
        fin_ = 0;
        const quint32 nombre = siguiente(r);
        if (nombre == 0)
            bloqueSinFin(inicio_, 0, true);
        if (lector_.EsInicio(nombre) || lector_.EsFin(nombre)) {
            throw ErrorContenedor(u"El archivo está dañado: el bloque que empieza en el registro %1 no "
                                  u"tiene nombre."_s.arg(inicio_),
                                  inicio_);
        }
        nombre_ = lector_.Texto(nombre).trimmed();
        posicion_ = nombre;
        enBloque_ = true;
        return true;
    }
    posicion_ = lector_.Cantidad();
    return false;
}

bool LectorContenedor::SiguienteFila()
{
    if (!enBloque_)
        return false;
    quint32 r = siguiente(posicion_);
    if (r == 0)
        bloqueSinFin(inicio_, 0, true);
    if (lector_.EsFin(r)) {
        fin_ = r;
        posicion_ = r;
        enBloque_ = false;
        return false;
    }
    if (lector_.EsInicio(r))
        bloqueSinFin(inicio_, r, false);

    registroFila_ = r;
    fila_.resize(0);
    QByteArrayView pieza = lector_.Bytes(r);
    while (esPieza(pieza)) {
        TextoRegistro::AgregarDecodificado(pieza.first(kLargoPieza), fila_);
        const quint32 anterior = r;
        r = siguiente(r);
        if (r == 0) {
            throw ErrorContenedor(u"El archivo está dañado: la fila del registro %1 continúa más allá del "
                                  u"final del archivo."_s.arg(anterior),
                                  anterior);
        }
        if (lector_.EsInicio(r) || lector_.EsFin(r)) {
            throw ErrorContenedor(
                u"El archivo está dañado: la fila del registro %1 continúa en el siguiente, "
                u"pero el registro %2 es una marca de bloque."_s.arg(anterior)
                    .arg(r),
                r);
        }
        pieza = lector_.Bytes(r);
    }
    TextoRegistro::AgregarDecodificado(pieza, fila_);
    posicion_ = r;
    return true;
}

quint32 LectorContenedor::UltimoRegistro() const
{
    quint32 r = lector_.Cantidad();
    while (r != 0 && lector_.Vacio(r))
        --r;
    return r;
}

QStringList LectorContenedor::Campos() const
{
    return FilaContenedor::Separar(fila_);
}

namespace {

ContenidoContenedor recoger(LectorContenedor& lector)
{
    ContenidoContenedor contenido;
    contenido.Encabezados = lector.Encabezados();
    while (lector.SiguienteBloque()) {
        BloqueLeido bloque;
        bloque.Registro = lector.RegistroBloque();
        bloque.Nombre = lector.NombreBloque();
        while (lector.SiguienteFila())
            bloque.Filas.append({lector.RegistroFila(), lector.Campos()});
        bloque.RegistroFin = lector.RegistroFin();
        contenido.Bloques.append(std::move(bloque));
    }
    return contenido;
}

} // namespace

ContenidoContenedor LeerContenedor(QByteArrayView datos, quint32 encabezados)
{
    LectorContenedor lector(datos, encabezados);
    return recoger(lector);
}

ContenidoContenedor LeerArchivoContenedor(const QString& ruta, quint32 encabezados)
{
    LectorContenedor lector(ruta, encabezados);
    return recoger(lector);
}
