#include "presentation/ArchivoPresentacion.h"

#include "common/base/ArchivoAparte.h"
#include "presentation/TextoRegistro.h"

#include <QDir>
#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace Contenedor;

namespace {

// Pending records are written in slices of about a megabyte.
constexpr std::size_t kBuffer = std::size_t(1) << 20;
// A piece of a file in memory: whole records, about as many bytes as a slice.
constexpr quint32 kRegistrosPieza = quint32(kBuffer / kLargoRegistro);
// A gap of up to this many records after the pending ones joins them as zeros; a longer one is left
// to the file system, which extends the file with zeros.
constexpr quint32 kHuecoMaximo = 64;

const QByteArray& sigueCodificado()
{
    static const QByteArray marca = [] {
        QByteArray b;
        TextoRegistro::Codificar(kSigue, b);
        return b;
    }();
    return marca;
}

QString nativo(const QString& ruta)
{
    return QDir::toNativeSeparators(ruta);
}

ErrorContenedor caracterInvalido(quint32 registro, const QString& texto, qsizetype posicion)
{
    return ErrorContenedor(
        u"El texto del registro %1 contiene el carácter \"%2\", que el archivo de "
        u"presentación no puede guardar: \"%3\". Corríjalo y vuelva a generar el archivo."_s.arg(registro)
            .arg(texto.at(posicion))
            .arg(Abreviado(texto)),
        registro);
}

} // namespace

ArchivoPresentacion::ArchivoPresentacion(const QString& ruta) : ruta_(ruta), archivo_(ruta)
{
    // The writer keeps its own buffer; the device's would only copy the bytes once more.
    if (!archivo_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw ErrorContenedor(ArchivoAparte::NoSePuedeCrear(ruta_));
    }
    buffer_.reserve(kBuffer + std::size_t(kHuecoMaximo + 1) * kLargoRegistro);
}

ArchivoPresentacion::ArchivoPresentacion() : sinArchivo_(true) {}

ArchivoPresentacion::~ArchivoPresentacion()
{
    if (estado_ == Estado::Abierto)
        Descartar();
}

void ArchivoPresentacion::comprobarNumero(quint32 registro, quint32 cantidad) const
{
    if (registro < kPrimerRegistro || quint64(registro) + cantidad - 1 > kUltimoRegistro) {
        throw ErrorContenedor(u"No se puede grabar el registro %1 del archivo \"%2\": los registros van "
                              u"del 1 al %3."_s.arg(registro)
                                  .arg(nativo(ruta_))
                                  .arg(kUltimoRegistro),
                              registro);
    }
}

void ArchivoPresentacion::codificarRegistro(quint32 registro, const QString& texto)
{
    if (texto.size() > kMaximoTexto) {
        throw ErrorContenedor(u"El texto del registro %1 tiene %2 caracteres y un registro del archivo de "
                              u"presentación admite %3 como máximo: \"%4\"."_s.arg(registro)
                                  .arg(texto.size())
                                  .arg(kMaximoTexto)
                                  .arg(Abreviado(texto)),
                              registro);
    }
    const qsizetype malo = TextoRegistro::Codificar(texto, codificado_);
    if (malo >= 0)
        throw caracterInvalido(registro, texto, malo);
}

void ArchivoPresentacion::GrabarRegistro(quint32 registro, const QString& texto)
{
    comprobarNumero(registro);
    codificarRegistro(registro, texto);
    ponerRegistro(registro, codificado_.constData(), codificado_.size());
}

void ArchivoPresentacion::GrabarInicio(quint32 registro)
{
    comprobarNumero(registro);
    ponerRegistro(registro, "<START>", 7);
}

void ArchivoPresentacion::GrabarFin(quint32 registro)
{
    comprobarNumero(registro);
    ponerRegistro(registro, "<FIN>", 5);
}

quint32 ArchivoPresentacion::IniciarBloque(quint32 ultimo, const QString& nombre)
{
    comprobarNumero(quint32(std::min<quint64>(quint64(ultimo) + 1, 0xFFFFFFFFu)), 2);
    codificarRegistro(ultimo + 2, nombre); // a name that cannot be written leaves no "<START>" either
    ponerRegistro(ultimo + 1, "<START>", 7);
    ponerRegistro(ultimo + 2, codificado_.constData(), codificado_.size());
    return ultimo + 3;
}

quint32 ArchivoPresentacion::GrabarFila(quint32 registro, const QString& fila)
{
    const qsizetype malo = TextoRegistro::Codificar(fila, codificado_);
    if (malo >= 0)
        throw caracterInvalido(registro, fila, malo);
    const char* texto = codificado_.constData();
    const qsizetype largo = codificado_.size();

    // A row of exactly 253 characters that ends with the marker itself would read back joined to the
    // next row; written as two pieces it reads back whole.
    const bool pareceContinuada = largo == kMaximoTexto && codificado_.endsWith(sigueCodificado());
    const qsizetype piezas =
        (largo <= kMaximoTexto && !pareceContinuada) ? 1 : (largo + kLargoPieza - 1) / kLargoPieza;
    comprobarNumero(registro, quint32(std::min<qsizetype>(piezas, 0xFFFFFFFF)));

    qsizetype desde = 0;
    if (piezas > 1) {
        while (largo - desde > kLargoPieza) {
            ponerRegistro(registro++, texto + desde, kLargoPieza, true);
            desde += kLargoPieza;
        }
    }
    ponerRegistro(registro, texto + desde, largo - desde);
    return registro + 1;
}

void ArchivoPresentacion::ponerRegistro(quint32 registro, const char* texto, qsizetype largo, bool conMarca)
{
    char* r = ranura(registro);
    const qsizetype total = largo + (conMarca ? kSigue.size() : 0);
    r[0] = static_cast<char>(total & 0xFF);
    r[1] = static_cast<char>(total >> 8);
    std::memcpy(r + 2, texto, std::size_t(largo));
    if (conMarca)
        std::memcpy(r + 2 + largo, sigueCodificado().constData(), std::size_t(kSigue.size()));
}

// The 255 bytes of a record, zeroed, in the buffer of pending records (in memory, in its piece).
char* ArchivoPresentacion::ranura(quint32 registro)
{
    if (sinArchivo_) {
        // Records skipped over get their zeros as the file's end passes them.
        for (quint64 hueco = enArchivo_ + 1; hueco < registro; ++hueco)
            std::memset(enMemoria(quint32(hueco)), 0, kLargoRegistro);
        enArchivo_ = std::max<quint64>(enArchivo_, registro);
        char* r = enMemoria(registro);
        std::memset(r, 0, kLargoRegistro);
        return r;
    }
    const quint64 fin = quint64(bufInicio_) + bufRegistros_; // the record after the pending ones
    if (bufRegistros_ > 0 && registro >= bufInicio_ && registro < fin) {
        char* r = buffer_.data() + std::size_t(registro - bufInicio_) * kLargoRegistro;
        std::memset(r, 0, kLargoRegistro);
        return r;
    }
    // The zeros of a gap may stand for records only past the end of the file, never over written ones.
    if (bufRegistros_ > 0 && registro >= fin && fin > enArchivo_ && registro - fin < kHuecoMaximo &&
        buffer_.size() < kBuffer) {
        bufRegistros_ = registro - bufInicio_ + 1;
        buffer_.resize(std::size_t(bufRegistros_) * kLargoRegistro);
        return buffer_.data() + buffer_.size() - kLargoRegistro;
    }
    volcar();
    bufInicio_ = registro;
    bufRegistros_ = 1;
    buffer_.assign(kLargoRegistro, 0);
    return buffer_.data();
}

// A record's bytes in its piece, the pieces up to it made.
char* ArchivoPresentacion::enMemoria(quint32 registro)
{
    const auto pieza = qsizetype((registro - 1) / kRegistrosPieza);
    while (piezas_.size() <= pieza)
        piezas_.append(QByteArray(qsizetype(kRegistrosPieza) * kLargoRegistro, Qt::Uninitialized));
    return piezas_[pieza].data() + qsizetype((registro - 1) % kRegistrosPieza) * kLargoRegistro;
}

void ArchivoPresentacion::GrabarRegistros(quint32 desde, QByteArrayView registros)
{
    auto cantidad = quint32(registros.size() / kLargoRegistro);
    if (cantidad == 0)
        return;
    comprobarNumero(desde, cantidad);
    const char* datos = registros.data();
    if (sinArchivo_) {
        for (quint32 i = 0; i < cantidad; ++i)
            std::memcpy(ranura(desde + i), datos + std::size_t(i) * kLargoRegistro, kLargoRegistro);
        return;
    }
    // Those that follow the pending records join them, as far as a slice goes; the rest are written
    // from where they are, a slice at a time.
    if (bufRegistros_ > 0 && quint64(bufInicio_) + bufRegistros_ == desde && buffer_.size() < kBuffer) {
        const auto juntos = std::min(cantidad, quint32((kBuffer - buffer_.size()) / kLargoRegistro));
        buffer_.insert(buffer_.end(), datos, datos + std::size_t(juntos) * kLargoRegistro);
        bufRegistros_ += juntos;
        desde += juntos;
        datos += std::size_t(juntos) * kLargoRegistro;
        cantidad -= juntos;
    }
    volcar();
    while (cantidad > 0) {
        const quint32 tramo = std::min(cantidad, kRegistrosPieza);
        escribirEnDisco(desde, datos, tramo);
        desde += tramo;
        datos += std::size_t(tramo) * kLargoRegistro;
        cantidad -= tramo;
    }
}

void ArchivoPresentacion::volcar()
{
    if (bufRegistros_ == 0)
        return;
    escribirEnDisco(bufInicio_, buffer_.data(), bufRegistros_);
    bufRegistros_ = 0;
    buffer_.clear();
}

void ArchivoPresentacion::escribirEnDisco(quint32 registro, const char* datos, quint32 registros)
{
    const qint64 posicion = qint64(registro - 1) * kLargoRegistro;
    const qint64 tamano = qint64(registros) * kLargoRegistro;
    // Extending the file first gives the unwritten records before these their zeros.
    const bool extendido = registro - 1 <= enArchivo_ || archivo_.resize(posicion);
    if (!extendido || !archivo_.seek(posicion) || archivo_.write(datos, tamano) != tamano) {
        throw ErrorContenedor(u"No se pudo escribir el registro %1 del archivo \"%2\". Compruebe que haya "
                              u"espacio en el disco y que no se haya retirado."_s.arg(registro)
                                  .arg(nativo(ruta_)),
                              registro);
    }
    enArchivo_ = std::max<quint64>(enArchivo_, quint64(registro) + registros - 1);
}

void ArchivoPresentacion::Terminar()
{
    if (estado_ != Estado::Abierto) {
        throw ErrorContenedor(u"El archivo \"%1\" ya fue cerrado."_s.arg(nativo(ruta_)));
    }
    volcar();
    // The last piece in memory ends with the last record written.
    if (sinArchivo_ && !piezas_.isEmpty())
        piezas_.last().resize(qsizetype(enArchivo_ - quint64(piezas_.size() - 1) * kRegistrosPieza) *
                              kLargoRegistro);
    if (!sinArchivo_ && !archivo_.commit()) { // the device removes its temporary file
        throw ErrorContenedor(ArchivoAparte::NoSePudoGuardar(ruta_));
    }
    estado_ = Estado::Terminado;
}

void ArchivoPresentacion::Descartar() noexcept
{
    if (estado_ != Estado::Abierto)
        return;
    if (archivo_.isOpen()) {
        archivo_.cancelWriting();
        archivo_.commit(); // with the writing cancelled, this removes the temporary file
    }
    estado_ = Estado::Descartado;
}
