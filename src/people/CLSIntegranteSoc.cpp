/*
 * Turns the current row of the members' list into a member ready for editing. Texts are copied
 * directly, while the start date and the term each keep what was read beside the value to use.
 */
#include "people/CLSIntegranteSoc.h"

#include "common/base/CifraGuardada.h"
#include "common/base/FechaGuardada.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/ModeloConsulta.h"

using namespace Qt::StringLiterals;

void CLSIntegranteSoc::CargarDatos(const GrillaConsulta& datos)
{
    NroDoc = datos.Valor(u"NUMERODOC"_s).toString();
    TipoDoc = datos.Valor(u"TIPODOC"_s).toString();
    Nombre = datos.Valor(u"NOMBRE"_s).toString();
    Apellido = datos.Valor(u"APELLIDO"_s).toString();
    Nacionalidad = datos.Valor(u"NACIONALIDAD"_s).toString();
    Caracter = datos.Valor(u"CARACTER"_s).toString();
    fechaGuardada = datos.Valor(u"FECHAINICIO"_s);
    // A date shows as one whatever shape it was stored in ('2026-12-31T00:00:00.000' as 31/12/2026).
    const QDate inicio = LeerFechaGuardada(fechaGuardada);
    fechainicio = inicio.isValid() ? Formato::FechaCorta(inicio) : ModeloConsulta::TextoValor(fechaGuardada);
    // The description handed over names the member, so the names and the document must be read
    // before this call. The four-argument arg() replaces all markers in one pass, so a "%3" inside
    // a name is left alone.
    plazoLeido = CifraGuardada::LeerParaEditar(
        datos.Valor(u"PLAZO"_s),
        {u"el plazo"_s, u"el integrante %1 %2 (%3 %4)"_s.arg(Apellido, Nombre, TipoDoc, NroDoc)},
        RangosColumnas::kPlazoIntegrante.rango);
    // Taken from the same reading, so both fields agree after a load.
    plazo = plazoLeido.cifra;
    Representa = datos.Valor(u"REPRESENTA"_s).toString();
    Domicilio = datos.Valor(u"DOMICILIO"_s).toString();
}
