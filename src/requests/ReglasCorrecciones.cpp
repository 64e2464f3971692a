#include "requests/ReglasCorrecciones.h"

#include "common/base/Formato.h"
#include "presentation/FilaContenedor.h"

using namespace Qt::StringLiterals;

namespace ReglasCorrecciones {

double SinCuartoDecimal(double valor)
{
    const QString texto = FilaContenedor::TextoNumero(valor);
    const qsizetype coma = texto.indexOf(Formato::kDecimal);
    if (coma < 0)
        return valor;
    return Formato::LeerNumero(texto.left(coma + 4));
}

QString NombreArchivo(const QString& cuit, const QDate& fechaPresentacion, const QString& tipoTramite)
{
    return cuit + u'_' + fechaPresentacion.toString(u"ddMMyyyy"_s) + u'_' + tipoTramite + u"_Reimp.txt"_s;
}

} // namespace ReglasCorrecciones
