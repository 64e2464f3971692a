#include "company/ImpuestosAfipRepo.h"

#include "common/base/Conexion.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ImpuestosAfipRepo {
namespace {

bool soloDigitos(const QString& texto)
{
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

// The text as a LIKE pattern's literal part.
QString literal(QString texto)
{
    texto.replace(u"\\"_s, u"\\\\"_s);
    texto.replace(u"%"_s, u"\\%"_s);
    texto.replace(u"_"_s, u"\\_"_s);
    return texto;
}

} // namespace

Consulta Buscar(const QString& texto, std::optional<qint64> ademas)
{
    QString condicion;
    QVariantList valores;
    if (soloDigitos(texto)) {
        condicion = u"CAST(CODIGO AS TEXT) LIKE ? ESCAPE '\\'"_s;
        valores.append(QString(literal(texto) + u'%'));
    } else if (!texto.isEmpty()) {
        // Names are stored in capitals; LIKE itself folds only the unaccented letters.
        condicion = u"IMPUESTO LIKE ? ESCAPE '\\'"_s;
        valores.append(QString(u'%' + literal(texto.toUpper()) + u'%'));
    }
    if (ademas && !condicion.isEmpty()) {
        condicion = u"("_s + condicion + u") OR CODIGO = ?"_s;
        valores.append(*ademas);
    }
    return {u"SELECT CODIGO, IMPUESTO FROM IMPUESTOSAFIP "_s +
                (condicion.isEmpty() ? QString() : u"WHERE "_s + condicion + u' ') +
                u"ORDER BY IMPUESTO ASC"_s,
            valores};
}

qint64 Agregar(Conexion& conexion, const QString& impuesto)
{
    conexion.IniciarEscritura(); // the maximum is read where no other writer can take it
    const qint64 codigo =
        conexion.Valor(u"SELECT COALESCE(MAX(CAST(CODIGO AS INTEGER)), 0) + 1 FROM IMPUESTOSAFIP"_s)
            .toLongLong();
    conexion.Ejecutar(u"INSERT INTO IMPUESTOSAFIP(CODIGO, IMPUESTO) VALUES(?, ?)"_s, {codigo, impuesto});
    return codigo;
}

} // namespace ImpuestosAfipRepo
