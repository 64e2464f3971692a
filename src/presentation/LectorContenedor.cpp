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

ContenidoContenedor LeerContenedor(QByteArrayView datos, quint32 encabezados)
{
    const LectorRegistros lector(datos);
    ContenidoContenedor contenido;
    for (quint32 r = 1; r <= encabezados && r != 0; ++r)
        contenido.Encabezados.append(lector.Texto(r));

    const quint32 ultimo = lector.Cantidad();
    // The next non-empty record after r, or 0 at the end of the file.
    const auto siguiente = [&](quint32 r) -> quint32 {
        while (r < ultimo) {
            ++r;
            if (!lector.Vacio(r))
                return r;
        }
        return 0;
    };

    quint32 r = encabezados < ultimo ? siguiente(encabezados) : 0;
    for (; r != 0; r = siguiente(r)) {
        if (!lector.EsInicio(r))
            continue; // records between blocks are passed over
        BloqueLeido bloque;
        bloque.Registro = r;
        const quint32 nombre = siguiente(r);
        if (nombre == 0)
            bloqueSinFin(bloque.Registro, 0, true);
        if (lector.EsInicio(nombre) || lector.EsFin(nombre)) {
            throw ErrorContenedor(u"El archivo está dañado: el bloque que empieza en el registro %1 no "
                                  u"tiene nombre."_s.arg(bloque.Registro),
                                  bloque.Registro);
        }
        bloque.Nombre = lector.Texto(nombre).trimmed();

        r = siguiente(nombre);
        for (; r != 0 && !lector.EsFin(r); r = siguiente(r)) {
            if (lector.EsInicio(r))
                bloqueSinFin(bloque.Registro, r, false);
            FilaLeida fila;
            fila.Registro = r;
            QString texto;
            QByteArrayView pieza = lector.Bytes(r);
            while (esPieza(pieza)) {
                TextoRegistro::AgregarDecodificado(pieza.first(kLargoPieza), texto);
                const quint32 anterior = r;
                r = siguiente(r);
                if (r == 0) {
                    throw ErrorContenedor(u"El archivo está dañado: la fila del registro %1 continúa más "
                                          u"allá del final del archivo."_s.arg(anterior),
                                          anterior);
                }
                if (lector.EsInicio(r) || lector.EsFin(r)) {
                    throw ErrorContenedor(
                        u"El archivo está dañado: la fila del registro %1 continúa en el "
                        u"siguiente, pero el registro %2 es una marca de bloque."_s.arg(anterior)
                            .arg(r),
                        r);
                }
                pieza = lector.Bytes(r);
            }
            TextoRegistro::AgregarDecodificado(pieza, texto);
            fila.Campos = FilaContenedor::Separar(texto);
            bloque.Filas.append(std::move(fila));
        }
        if (r == 0)
            bloqueSinFin(bloque.Registro, 0, true);
        bloque.RegistroFin = r;
        contenido.Bloques.append(std::move(bloque));
    }
    return contenido;
}

ContenidoContenedor LeerArchivoContenedor(const QString& ruta, quint32 encabezados)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        throw ErrorContenedor(u"No se puede leer el archivo \"%1\"."_s.arg(QDir::toNativeSeparators(ruta)));
    }
    const qint64 tamano = archivo.size();
    if (tamano == 0)
        return LeerContenedor({}, encabezados);
    if (const uchar* mapa = archivo.map(0, tamano))
        return LeerContenedor(QByteArrayView(mapa, tamano), encabezados);
    const QByteArray datos = archivo.readAll();
    if (datos.size() != tamano) {
        throw ErrorContenedor(u"No se puede leer el archivo \"%1\"."_s.arg(QDir::toNativeSeparators(ruta)));
    }
    return LeerContenedor(datos, encabezados);
}
