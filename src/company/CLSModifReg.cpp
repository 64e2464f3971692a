/*
 * Fills a modification from the current row of a grid or of a query. Each overload wraps its
 * source in a lambda and hands it to one shared template, so the column names are written once for
 * both.
 */
#include "company/CLSModifReg.h"

#include "common/base/FechaGuardada.h"
#include "common/ventanas/GrillaConsulta.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

template <class Valor> void CLSModifReg::cargar(const Valor& valor)
{
    NroInscr = valor(u"NUMINSRPCOM"_s).toString();
    FechaGuardada = valor(u"FECHAINSRPCOM"_s);
    // Reads the raw value kept by the line above, so that line must run first.
    FechaInsc = LeerFechaGuardada(FechaGuardada);
    Registro = valor(u"REGPUBCOMERCIO"_s).toString();
    Folio = valor(u"NUMFOLIORPCOM"_s).toString();
    Libro = valor(u"NUMLIBRORPCOM"_s).toString();
    Motivo = valor(u"MOTIVO"_s).toString();
}

void CLSModifReg::CargarDatos(const GrillaConsulta& datos)
{
    cargar([&](const QString& campo) { return datos.Valor(campo); });
}

void CLSModifReg::CargarDatos(const QSqlQuery& datos)
{
    cargar([&](const QString& campo) { return datos.value(campo); });
}
