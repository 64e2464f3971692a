#pragma once

// What a printed PDF holds, read back as a person at the counter would: the text of each page
// (pdftotext) and the Code 39 symbols a barcode reader finds on a page (pdftoppm, then libzbar). Header
// only: a test that includes it links libzbar. Use:
//
//     const QStringList paginas = TextoPaginasPdf(pdf);
//     QCOMPARE(CodigosBarrasPdf(pdf, 1), QStringList{codigo});

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <zbar.h>

using namespace Qt::StringLiterals;

// The text of each page, in order; empty when the file cannot be read.
inline QStringList TextoPaginasPdf(const QString& pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast(); // the form feed that closes the last page
    return paginas;
}

// The text of a Full ASCII Code 39 symbol: each pair that stands for a character outside Code 39 ("/L"
// for ",", "+A" for "a"...) read as that character.
inline QString TextoAsciiCompleto(const QString& simbolos)
{
    QString texto;
    for (qsizetype i = 0; i < simbolos.size(); ++i) {
        const QChar c = simbolos[i];
        const QChar s = i + 1 < simbolos.size() ? simbolos[i + 1] : QChar();
        const bool letra = s >= u'A' && s <= u'Z';
        const int n = letra ? s.unicode() - u'A' : 0;
        if (c == u'$' && letra)
            texto += QChar(1 + n);
        else if (c == u'+' && letra)
            texto += QChar(u'a' + n);
        else if (c == u'/' && letra && (n <= 14 || s == u'Z'))
            texto += s == u'Z' ? QChar(u':') : QChar(u'!' + n);
        else if (c == u'%' && letra) {
            static const char16_t kPorciento[] = u"\x1b\x1c\x1d\x1e\x1f;<=>?[\\]^_{|}~\x7f\0@`\x7f\x7f\x7f";
            texto += QChar(kPorciento[n]);
        } else {
            texto += c;
            continue;
        }
        ++i;
    }
    return texto;
}

// The Code 39 symbols found on the page, read as Full ASCII (from 1), rendered in grey levels at 200 dots per
// inch.
inline QStringList CodigosBarrasPdf(const QString& pdf, int pagina)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(u"pagina"_s);
    const QString numero = QString::number(pagina);
    if (QProcess::execute(u"pdftoppm"_s, {u"-gray"_s, u"-png"_s, u"-r"_s, u"200"_s, u"-singlefile"_s, u"-f"_s,
                                          numero, u"-l"_s, numero, pdf, base}) != 0)
        return {};
    QImage imagen(base + u".png"_s);
    if (imagen.isNull())
        return {};
    // zbar reads rows without padding: a width that is a multiple of 4.
    imagen =
        imagen.convertToFormat(QImage::Format_Grayscale8).copy(0, 0, imagen.width() / 4 * 4, imagen.height());
    QStringList leidos;
    zbar::zbar_image_scanner_t* lector = zbar::zbar_image_scanner_create();
    zbar::zbar_image_scanner_set_config(lector, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(lector, zbar::ZBAR_CODE39, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::zbar_image_t* z = zbar::zbar_image_create();
    zbar::zbar_image_set_format(z, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(z, static_cast<unsigned>(imagen.width()),
                              static_cast<unsigned>(imagen.height()));
    zbar::zbar_image_set_data(z, imagen.constBits(), static_cast<unsigned long>(imagen.sizeInBytes()),
                              nullptr);
    zbar::zbar_scan_image(lector, z);
    for (const zbar::zbar_symbol_t* s = zbar::zbar_image_first_symbol(z); s; s = zbar::zbar_symbol_next(s))
        if (zbar::zbar_symbol_get_type(s) == zbar::ZBAR_CODE39)
            leidos << TextoAsciiCompleto(QString::fromLatin1(zbar::zbar_symbol_get_data(s)));
    zbar::zbar_image_destroy(z);
    zbar::zbar_image_scanner_destroy(lector);
    return leidos;
}
