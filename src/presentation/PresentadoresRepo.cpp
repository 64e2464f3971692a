#include "presentation/PresentadoresRepo.h"

using namespace Qt::StringLiterals;

namespace PresentadoresRepo {

QString ConsultaPresentadores()
{
    return u"SELECT DISTINCT * FROM PRESENTADORES P WHERE P.EMPRESA = ?"_s;
}

QVariantList ValoresPresentadores(const QString& empresa)
{
    // The code arrives as text; a text that is no number matches no company.
    bool numero = false;
    const qint64 codigo = empresa.trimmed().toLongLong(&numero);
    return {numero ? QVariant(codigo) : QVariant(empresa)};
}

} // namespace PresentadoresRepo
