/*
 * Reads the imported company file out of memory, record by record. The constructor only counts
 * records; Largo checks each one when it is read, and the other readers go through it before
 * touching the bytes. Markers are compared as stored, while rows pass through a decoding table.
 * SiguienteFila builds on these to deliver whole rows, moving the caller's record number forward.
 */
#include "shell/ArchivoDatosEmpresa.h"

#include "common/MDLTipos.h"
#include "common/cp1252.h"
#include "shell/ErrorImportacion.h"

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kSigue = "//SIGUE//"_L1;

// Plain character of each stored byte: unscrambled, then read as Windows-1252.
const std::array<QChar, 256>& TablaPlano()
{
    // Built once, on the first call, so that decoding a record is one lookup per byte.
    static const std::array<QChar, 256> tabla = [] {
        std::array<QChar, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = cp1252::charOf(MDLTipos::DecodificarByte(static_cast<unsigned char>(b)));
        return t;
    }();
    return tabla;
}

} // namespace

ArchivoDatosEmpresa::ArchivoDatosEmpresa(QByteArray contenido) : contenido_(std::move(contenido))
{
    // Rounds up so that a short last record counts: 600 bytes give (600 + 254) / 255 = 3 records.
    const qint64 registros = (contenido_.size() + kLargoRegistro - 1) / kLargoRegistro;
    if (registros > std::numeric_limits<qint32>::max())
        throw ErrorImportacion(
            u"El archivo es demasiado grande para ser un archivo de datos de la empresa."_s);
    registros_ = static_cast<qint32>(registros);
}

int ArchivoDatosEmpresa::Largo(qint32 n) const
{
    if (n < 1 || n > registros_)
        return 0;
    // The product is worked out in 64 bits, since a 32-bit record number times 255 can overflow.
    const qint64 inicio = (qint64(n) - 1) * kLargoRegistro;
    const qint64 disponibles = contenido_.size() - inicio;
    // Only a cut last record can lack its two length bytes: in a file of 511 bytes, record 3 has
    // one byte left.
    if (disponibles < 2)
        throw ErrorImportacion(u"El registro %1 del archivo está dañado."_s.arg(n));
    const auto* p = reinterpret_cast<const unsigned char*>(contenido_.constData() + inicio);
    // Low byte first: 44 and 1 make 44 + 256 = 300, which is refused for passing 253.
    const int largo = p[0] | (p[1] << 8);
    if (largo > kLargoMaximo || largo > disponibles - 2)
        throw ErrorImportacion(u"El registro %1 del archivo está dañado."_s.arg(n));
    return largo;
}

bool ArchivoDatosEmpresa::Es(qint32 n, QLatin1StringView marcador) const
{
    const int largo = Largo(n);
    return QLatin1StringView(Texto(n), largo) == marcador;
}

bool ArchivoDatosEmpresa::EsInicio(qint32 n) const
{
    const int largo = Largo(n);
    QLatin1StringView texto(Texto(n), largo);
    while (texto.startsWith(u' '))
        texto = texto.sliced(1);
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto == "<START>"_L1;
}

bool ArchivoDatosEmpresa::EsFin(qint32 n) const
{
    return Es(n, "<FIN>"_L1);
}

QString ArchivoDatosEmpresa::Plano(qint32 n) const
{
    const int largo = Largo(n);
    const auto& tabla = TablaPlano();
    QString r(largo, Qt::Uninitialized);
    // Read as unsigned, because a byte above 127 taken as a signed char would index before the
    // table.
    const auto* p = reinterpret_cast<const unsigned char*>(Texto(n));
    QChar* d = r.data();
    for (int i = 0; i < largo; ++i)
        d[i] = tabla[p[i]];
    return r;
}

bool ArchivoDatosEmpresa::SiguienteFila(qint32& n, const QString& tabla, QString& texto,
                                        qint32& registro) const
{
    const auto saltarVacios = [&] {
        while (n <= registros_ && Vacio(n))
            ++n;
    };
    const auto incompleto = [&] {
        return ErrorImportacion(
            u"El archivo está incompleto: la tabla %1 no termina (falta su marca de fin después del registro %2)."_s
                .arg(tabla)
                .arg(registros_));
    };
    saltarVacios();
    // Past the end every record reads as empty, so without this test a cut file would go on
    // yielding empty rows.
    if (n > registros_)
        throw incompleto();
    if (EsFin(n))
        return false;
    // Kept from the first piece, so the caller can name where the row starts however many records
    // it spans.
    registro = n;
    QString pieza = Plano(n);
    ++n;
    texto = pieza;
    // A piece of 253 characters ending in the marker goes on in the next non-empty record.
    while (pieza.size() == kLargoMaximo && pieza.endsWith(kSigue)) {
        // The 9 characters of the marker go, leaving 244 of a full piece; a next piece of 100
        // makes a row of 344. A shorter piece that ends in the marker is plain text and stops the
        // loop.
        texto.chop(kSigue.size());
        saltarVacios();
        // A row that announced another piece can't end at the block's end or the file's: that is a
        // cut file, not a finished row.
        if (n > registros_ || EsFin(n))
            throw incompleto();
        pieza = Plano(n);
        ++n;
        texto += pieza;
    }
    return true;
}
