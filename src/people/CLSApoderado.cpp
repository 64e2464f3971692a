/*
 * Fills an attorney from the list's current row, holding the expiry date twice: as text to show
 * and as the stored value that ApoderadosRepo::Campos writes back.
 */
#include "people/CLSApoderado.h"

#include "common/base/FechaGuardada.h"
#include "common/base/Formato.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/ModeloConsulta.h"

using namespace Qt::StringLiterals;

void CLSApoderado::CargarDatos(const GrillaConsulta& datos)
{
    NroDoc = datos.Valor(u"NUMERODOC"_s).toString();
    TipoDoc = datos.Valor(u"TIPODOC"_s).toString();
    Nombre = datos.Valor(u"NOMBRE"_s).toString();
    Apellido = datos.Valor(u"APELLIDO"_s).toString();
    TipoPoder = datos.Valor(u"TIPOPODER"_s).toString();
    Representa = datos.Valor(u"REPRESENTA"_s).toString();
    FechaGuardada = datos.Valor(u"FECHAVENC"_s);
    const QDate vencimiento = LeerFechaGuardada(FechaGuardada);
    // A value that reads as no date is shown through TextoValor, not blanked.
    FechaVenc =
        vencimiento.isValid() ? Formato::FechaCorta(vencimiento) : ModeloConsulta::TextoValor(FechaGuardada);
}
