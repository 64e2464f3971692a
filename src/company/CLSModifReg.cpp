#include "company/CLSModifReg.h"

#include "common/base/Formato.h"
#include "common/ventanas/GrillaConsulta.h"

using namespace Qt::StringLiterals;

void CLSModifReg::CargarDatos(const GrillaConsulta& datos)
{
    NroInscr = datos.Valor(u"NUMINSRPCOM"_s).toString();
    const QVariant fecha = datos.Valor(u"FECHAINSRPCOM"_s);
    FechaInsc = fecha.typeId() == QMetaType::QDate ? fecha.toDate()
                                                   : QDate::fromString(fecha.toString(), Qt::ISODate);
    if (!FechaInsc.isValid() && !fecha.isNull())
        FechaInsc = Formato::LeerFecha(fecha.toString());
    Registro = datos.Valor(u"REGPUBCOMERCIO"_s).toString();
    Folio = datos.Valor(u"NUMFOLIORPCOM"_s).toString();
    Libro = datos.Valor(u"NUMLIBRORPCOM"_s).toString();
    Motivo = datos.Valor(u"MOTIVO"_s).toString();
}
