/*
 * Reads a container of fixed-size records, each a two-byte length followed by its text, and
 * rebuilds from them the headers, blocks and rows. LectorRegistros gives the text of a record by
 * number, either from bytes in memory or through Flujo, which reads a device forward in pieces.
 * LectorContenedor walks over it with `posicion_`, the last record consumed: SiguienteBloque finds
 * a start marker and the name after it, and SiguienteFila joins the pieces of a row until the end
 * marker. The walk only moves forward, which is what lets the same code serve a device that cannot
 * go back. The functions at the end run that walk to its end and collect everything.
 */
#include "presentation/LectorContenedor.h"

#include "common/base/ArchivoComun.h"
#include "presentation/FilaContenedor.h"
#include "presentation/TextoRegistro.h"

#include <QDir>
#include <QFile>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace Contenedor;

namespace {

// Encoded once and kept, so that pieces are recognised on the stored bytes without decoding each
// record. This relies on the mark having the same encoded bytes at the end of a text as on its
// own.
const QByteArray& sigueCodificado()
{
    static const QByteArray marca = [] {
        QByteArray b;
        TextoRegistro::Codificar(kSigue, b);
        return b;
    }();
    return marca;
}

// Both conditions are needed: a shorter record that happens to end with the mark is a complete
// row, not a piece.
bool esPieza(QByteArrayView texto)
{
    return texto.size() == kMaximoTexto && texto.endsWith(sigueCodificado());
}

// With `finDelArchivo` set, `registro` is not used and the error carries the block's first record;
// otherwise it carries the record where the other block starts.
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

namespace {

// A record's length checked against the bytes of it that the data hold (up to 255).
void comprobarLargo(quint32 registro, int largo, qsizetype disponible)
{
    if (largo > kMaximoTexto) {
        throw ErrorContenedor(u"El archivo está dañado: el registro %1 indica %2 caracteres y un registro "
                              u"admite %3 como máximo."_s.arg(registro)
                                  .arg(largo)
                                  .arg(kMaximoTexto),
                              registro);
    }
    // The two length bytes count as well: with 10 bytes left, a length of 8 fits and 9 throws. A
    // single leftover byte throws even with length 0.
    if (2 + largo > disponible) {
        throw ErrorContenedor(u"El archivo está dañado: el registro %1 está incompleto, el archivo termina "
                              u"antes del final de su texto."_s.arg(registro),
                              registro);
    }
}

// A file that ends inside a record was cut short: a whole file ends with a whole record.
void comprobarFinal(quint32 cantidad, qint64 bytes)
{
    if (bytes % kLargoRegistro != 0) {
        throw ErrorContenedor(u"El archivo está dañado: el registro %1 está incompleto, el archivo termina "
                              u"antes de su final."_s.arg(cantidad),
                              cantidad);
    }
}

// The length a record's first two bytes tell (a byte past the end of the data reads as 0).
int largoRegistro(const char* bytes, qsizetype disponible)
{
    // The low byte comes first: bytes 5 and 1 give 5 + 256 = 261, which comprobarLargo then
    // rejects. The conversion to quint8 keeps bytes above 127 from turning negative where char is
    // signed.
    const auto byte = [&](qsizetype i) { return i < disponible ? quint8(bytes[i]) : quint8(0); };
    return byte(0) | (byte(1) << 8);
}

quint32 cantidadRegistros(qint64 bytes)
{
    // Rounds up so that a cut last record is counted too: 255 bytes give 1 record, 256 give 2 and
    // 0 give none.
    const qint64 registros = (bytes + kLargoRegistro - 1) / kLargoRegistro;
    if (registros > qint64(0xFFFFFFFFu)) {
        throw ErrorContenedor(
            u"El archivo es demasiado grande: tiene más de %1 registros."_s.arg(0xFFFFFFFFu));
    }
    return quint32(registros);
}

// Records read from a file at a time: 255 KB.
constexpr qsizetype kRegistrosPorPieza = 1024;

} // namespace

// A file read forward into one buffer, reused piece after piece. The records are looked at as they
// are read, so that the last one that is not empty is known once the file has been read.
struct LectorRegistros::Flujo
{
    // The device is held by reference, so it must stay open and in place for as long as records
    // are asked for.
    Flujo(QIODevice& a, qint64 t, quint32 c) : archivo(a), tamano(t), cantidad(c)
    {
        pieza.resize(kRegistrosPorPieza * kLargoRegistro);
        Leer();
    }

    // The stored bytes of the record (disponible: how many, up to 255), read when not in the buffer.
    const char* Registro(quint32 registro, qsizetype& disponible)
    {
        if (registro < primero)
            throw std::logic_error("LectorRegistros: un registro anterior a la pieza leída");
        // Computed in 64 bits, since a record number times the record size can pass the range of
        // quint32.
        const qint64 inicio = qint64(registro - 1) * kLargoRegistro;
        const qint64 fin = std::min(inicio + kLargoRegistro, tamano);
        for (;;) {
            const qint64 desde = qint64(primero - 1) * kLargoRegistro;
            // `fin` stops at the end of the file, so a cut last record counts as loaded once its
            // existing bytes are in.
            if (fin <= desde + cargados) {
                disponible = qsizetype(fin - inicio);
                return pieza.constData() + (inicio - desde);
            }
            // The buffer keeps the record on; the records before it are dropped.
            if (inicio < desde + cargados) {
                const qsizetype quedan = qsizetype(desde + cargados - inicio);
                std::memmove(pieza.data(), pieza.constData() + (inicio - desde), size_t(quedan));
                cargados = quedan;
                primero = registro;
            } else {
                // The record lies beyond the buffer, so all of it is dropped and the next piece is
                // read. With records 1 to 1024 loaded, asking for 1025 moves `primero` to 1025. A
                // farther record takes several turns, since nothing is skipped unread and Leer
                // must see each length.
                primero += quint32(cargados / kLargoRegistro);
                cargados = 0;
            }
            Leer();
        }
    }

    // Fills the buffer from the file, up to its room or the file's end.
    void Leer()
    {
        // A failure is final: after a partial read the device's position can no longer be trusted
        // to match `leidos`.
        if (roto)
            throw ArchivoIlegible();
        // Never asks for bytes past `tamano`, so a file that has grown is noticed by the check at
        // the end and not read as records.
        qint64 quiero = std::min<qint64>(pieza.size() - cargados, tamano - leidos);
        while (quiero > 0) {
            const qint64 n = archivo.read(pieza.data() + cargados, quiero);
            if (n <= 0) {
                roto = true; // a read that failed, or a file shorter than it was
                throw ArchivoIlegible();
            }
            cargados += qsizetype(n);
            leidos += n;
            quiero -= n;
        }
        const qint64 desde = qint64(primero - 1) * kLargoRegistro;
        // Looks at each record once, as soon as its last byte is in, because its bytes are gone
        // when the buffer moves on. Nothing is thrown here: damage is only noted, so that it is
        // reported when that record is asked for or turns out to be the last one.
        for (quint32 r = vistos + 1; r <= cantidad; ++r) {
            const qint64 inicio = qint64(r - 1) * kLargoRegistro;
            const qint64 fin = std::min(inicio + kLargoRegistro, tamano);
            if (fin > leidos)
                break;
            const qsizetype disponible = qsizetype(fin - inicio);
            const int largo = largoRegistro(pieza.constData() + (inicio - desde), disponible);
            if (largo != 0 || disponible < 2) { // a text, or a damaged record
                ultimo = r;
                largoUltimo = largo;
                disponibleUltimo = disponible;
            }
            vistos = r;
        }
        if (leidos == tamano && !alFinal) {
            alFinal = true;
            char mas;
            // At the true end this read gives 0; one more byte or an error means that the size
            // given no longer holds. `alFinal` keeps the check from being repeated.
            if (archivo.read(&mas, 1) != 0) {
                roto = true; // a file longer than it was, or a read that failed
                throw ArchivoIlegible();
            }
        }
    }

    QIODevice& archivo;
    const qint64 tamano;
    const quint32 cantidad;
    QByteArray pieza;
    quint32 primero = 1;    // the record at the buffer's start
    qsizetype cargados = 0; // bytes of the file in the buffer
    qint64 leidos = 0;      // bytes of the file read
    bool alFinal = false;   // the file's end was checked
    bool roto = false;      // a read failed: the file is not read any further
    quint32 vistos = 0;     // records whose length was looked at
    quint32 ultimo = 0;     // the last of them that is not empty, its length and bytes
    int largoUltimo = 0;
    qsizetype disponibleUltimo = 0;
};

LectorRegistros::LectorRegistros(QByteArrayView datos)
    : datos_(datos), cantidad_(cantidadRegistros(datos.size()))
{
}

LectorRegistros::LectorRegistros(QIODevice& archivo, qint64 tamano)
    : cantidad_(cantidadRegistros(tamano)), flujo_(std::make_shared<Flujo>(archivo, tamano, cantidad_))
{
}

QByteArrayView LectorRegistros::Bytes(quint32 registro) const
{
    // Out-of-range numbers give an empty view, so callers can ask for more headers than the file
    // has.
    if (registro < kPrimerRegistro || registro > cantidad_)
        return {};
    const char* bytes;
    qsizetype disponible;
    if (flujo_) {
        bytes = flujo_->Registro(registro, disponible);
    } else {
        const qsizetype inicio = qsizetype(registro - 1) * kLargoRegistro;
        bytes = datos_.data() + inicio;
        disponible = std::min<qsizetype>(kLargoRegistro, datos_.size() - inicio);
    }
    const int largo = largoRegistro(bytes, disponible);
    comprobarLargo(registro, largo, disponible);
    return QByteArrayView(bytes + 2, largo);
}

quint32 LectorRegistros::UltimoNoVacio() const
{
    if (!flujo_) {
        // Walks back from the end, and Vacio checks each length on the way, so a damaged record
        // found there throws instead of being passed over.
        quint32 r = cantidad_;
        while (r != 0 && Vacio(r))
            --r;
        comprobarFinal(cantidad_, datos_.size());
        return r;
    }
    if (flujo_->roto)
        throw ArchivoIlegible();
    if (cantidad_ != 0) {
        qsizetype disponible;
        // Called for its effect: reaching the last record makes Leer go through all those before
        // it, which leaves `ultimo` final. The pointer returned is not needed.
        flujo_->Registro(cantidad_, disponible); // the rest of the file
    }
    if (flujo_->ultimo != 0)
        comprobarLargo(flujo_->ultimo, flujo_->largoUltimo, flujo_->disponibleUltimo);
    comprobarFinal(cantidad_, flujo_->tamano);
    return flujo_->ultimo;
}

namespace {

// Only the blank character is trimmed; a tab or a line break next to the marker makes it ordinary
// text.
bool esInicio(QByteArrayView texto)
{
    while (!texto.isEmpty() && texto.front() == ' ')
        texto = texto.sliced(1);
    while (!texto.isEmpty() && texto.back() == ' ')
        texto.chop(1);
    return texto == "<START>";
}

bool esFin(QByteArrayView texto)
{
    return texto == "<FIN>";
}

} // namespace

bool LectorRegistros::EsInicio(quint32 registro) const
{
    return esInicio(Bytes(registro));
}

bool LectorRegistros::EsFin(quint32 registro) const
{
    return esFin(Bytes(registro));
}

QString LectorRegistros::Texto(quint32 registro) const
{
    const QByteArrayView texto = Bytes(registro);
    // Markers are stored unencoded, so they must be recognised on the raw bytes; decoding them
    // would garble them.
    if (EsInicio(registro) || EsFin(registro))
        return TextoRegistro::Plano(texto);
    return TextoRegistro::Decodificado(texto);
}

// The pointer goes into `Bloques`, so it is good only while that list is not changed.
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
    iniciar(LectorRegistros(datos), encabezados);
}

LectorContenedor::LectorContenedor(const QString& ruta, quint32 encabezados)
    : archivo_(std::make_unique<ArchivoComun>(ruta))
{
    const auto ilegible = [&] {
        return ErrorContenedor(u"No se puede leer el archivo \"%1\"."_s.arg(QDir::toNativeSeparators(ruta)));
    };
    if (!archivo_->open(QIODevice::ReadOnly))
        throw ilegible();
    const qint64 tamano = archivo_->size();
    // An empty file cannot be mapped, so it is read as a container without records.
    if (tamano == 0) {
        iniciar(LectorRegistros(QByteArrayView()), encabezados);
    } else if (const uchar* mapa = archivo_->map(0, tamano)) {
        // The view points into the mapping, which lasts as long as `archivo_`; that is why the
        // file is kept as a member.
        iniciar(LectorRegistros(QByteArrayView(mapa, tamano)), encabezados);
    } else {
        // Mapping is not possible for every file. The reader then looks into `copia_`, which must
        // not change afterwards.
        copia_ = archivo_->readAll();
        if (copia_.size() != tamano)
            throw ilegible();
        iniciar(LectorRegistros(copia_), encabezados);
    }
}

LectorContenedor::LectorContenedor(QIODevice& archivo, qint64 tamano, quint32 encabezados)
{
    iniciar(LectorRegistros(archivo, tamano), encabezados);
}

LectorContenedor::~LectorContenedor() = default;

void LectorContenedor::iniciar(LectorRegistros registros, quint32 encabezados)
{
    lector_ = std::move(registros);
    // The test for 0 ends the loop if `r` wraps round after the highest quint32.
    for (quint32 r = 1; r <= encabezados && r != 0; ++r)
        encabezados_.append(lector_.Texto(r));
    // With 5 headers asked of a file of 3 records, `encabezados_` gets 5 entries and the position
    // stays at 3.
    posicion_ = std::min(encabezados, lector_.Cantidad());
}

// Record numbers start at 1, which leaves 0 free to mean that none is left.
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
    // Rows not yet read are still read and checked, so an unfinished block throws here instead of
    // being skipped.
    while (enBloque_ && SiguienteFila()) {
    }
    for (quint32 r = siguiente(posicion_); r != 0; r = siguiente(r)) {
        if (!lector_.EsInicio(r))
            continue; // records between blocks are passed over
        inicio_ = r;
        // Cleared so that RegistroFin() does not give the end of the block before.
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
    // Further calls then answer false at once, without searching again.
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
    QByteArrayView pieza = lector_.Bytes(r);
    if (esFin(pieza)) {
        fin_ = r;
        posicion_ = r;
        enBloque_ = false;
        return false;
    }
    // A start marker before the end marker means that the current block was never closed.
    if (esInicio(pieza))
        bloqueSinFin(inicio_, r, false);

    registroFila_ = r;
    // Emptied first, because each AgregarDecodificado call adds to what is there.
    fila_.resize(0);
    while (esPieza(pieza)) {
        // Decoded before the next record is asked for, since a reader over a device may move its
        // buffer and leave `pieza` pointing at other bytes. With a row in records 8 and 9, the
        // first kLargoPieza bytes of 8 go in without the mark, then all of 9; RegistroFila() gives
        // 8 and `posicion_` ends at 9.
        TextoRegistro::AgregarDecodificado(pieza.first(kLargoPieza), fila_);
        const quint32 anterior = r;
        r = siguiente(r);
        if (r == 0) {
            throw ErrorContenedor(u"El archivo está dañado: la fila del registro %1 continúa más allá del "
                                  u"final del archivo."_s.arg(anterior),
                                  anterior);
        }
        pieza = lector_.Bytes(r);
        if (esInicio(pieza) || esFin(pieza)) {
            throw ErrorContenedor(
                u"El archivo está dañado: la fila del registro %1 continúa en el siguiente, "
                u"pero el registro %2 es una marca de bloque."_s.arg(anterior)
                    .arg(r),
                r);
        }
    }
    TextoRegistro::AgregarDecodificado(pieza, fila_);
    posicion_ = r;
    return true;
}

quint32 LectorContenedor::UltimoRegistro() const
{
    return lector_.UltimoNoVacio();
}

// Splits the row again on each call, so a caller that needs several fields should keep the list.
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
        // Must come after the row loop, because `fin_` stays 0 until the end marker is reached.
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
