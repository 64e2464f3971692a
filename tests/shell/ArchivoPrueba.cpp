/*
 * Builds the file in memory as records of 255 bytes: a two-byte length, low byte first, then up to
 * 253 bytes of cp1252 text padded with zeros. Bloque puts the scrambled table name and rows
 * between plain markers, and all of these end up in Plano.
 */
#include "ArchivoPrueba.h"

#include "common/base/MDLTipos.h"
#include "common/base/cp1252.h"

#include <QFile>

using namespace Qt::StringLiterals;

void ArchivoPrueba::Plano(const QString& texto)
{
    const QByteArray bytes = cp1252::encode(texto).value();
    Q_ASSERT(bytes.size() <= 253);
    QByteArray registro(255, '\0');
    registro[0] = char(bytes.size() & 0xFF);
    registro[1] = char(bytes.size() >> 8);
    registro.replace(2, bytes.size(), bytes);
    contenido_ += registro;
}

void ArchivoPrueba::Codificado(const QString& texto)
{
    Plano(MDLTipos::CodificarTexto(texto));
}

void ArchivoPrueba::Fila(const QString& fila)
{
    QString resto = fila;
    if (resto.size() > 253) {
        // The mark takes 9 characters, so a piece fills the 253 exactly: a row of 500 goes out as
        // 244, 244 and 12.
        while (resto.size() > 244) {
            Codificado(resto.left(244) + u"//SIGUE//"_s);
            resto = resto.mid(244);
        }
    }
    Codificado(resto);
}

void ArchivoPrueba::Bloque(const QString& tabla, const QList<QStringList>& filas, bool conFin)
{
    Plano(u"<START>"_s);
    Codificado(tabla);
    for (const QStringList& f : filas)
        Fila(Unir(f));
    if (conFin)
        Plano(u"<FIN>"_s);
}

bool ArchivoPrueba::Guardar(const QString& ruta) const
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenido_) == contenido_.size();
}

QString Unir(const QStringList& campos)
{
    return campos.join(u"/*/"_s);
}
