#include "requests/ReglasCorrecciones.h"

#include "common/base/Formato.h"
#include "presentation/FilaContenedor.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ReglasCorrecciones {
namespace {

// Below this a difference would be written with an exponent by the general number format.
constexpr double kUmbralExponente = 1e-4;

} // namespace

double SinCuartoDecimal(double valor)
{
    const QString texto = FilaContenedor::TextoNumero(valor);
    const qsizetype coma = texto.indexOf(Formato::kDecimal);
    if (coma < 0)
        return valor;
    return Formato::LeerNumero(texto.left(coma + 4));
}

bool BienesDeUsoCoinciden(double cuentaBienesDeUso, double sumaValoresNetos)
{
    if (Formato::RedondearPar(cuentaBienesDeUso, 2) == Formato::RedondearPar(sumaValoresNetos, 2))
        return true;
    if (!FilaContenedor::TextoNumero(cuentaBienesDeUso).contains(Formato::kDecimal))
        return false;
    return std::fabs(cuentaBienesDeUso - sumaValoresNetos) < kUmbralExponente;
}

QString NombreArchivo(const QString& cuit, const QDate& fechaPresentacion, const QString& tipoTramite)
{
    return cuit + u'_' + fechaPresentacion.toString(u"ddMMyyyy"_s) + u'_' + tipoTramite + u"_Reimp.txt"_s;
}

} // namespace ReglasCorrecciones
