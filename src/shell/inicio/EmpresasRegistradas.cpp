/*
 * Turns rows of the company query into EmpresaLista values and holds the two writes on a company.
 * Reading keeps Null apart from empty text, because the checks of the entries test the optionals
 * for presence. Both writes hand their statements to EscribirYConfirmar as one block.
 */
#include "shell/inicio/EmpresasRegistradas.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/ventanas/ModeloConsulta.h"
#include "printing/PresentacionHechaRepo.h"
#include "shell/inicio/EscrituraInmediata.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace EmpresasRegistradas {
namespace {

std::optional<QString> texto(const QVariant& valor)
{
    if (valor.isNull())
        return std::nullopt;
    return valor.toString();
}

} // namespace

std::optional<QString> TextoFecha(const QVariant& valor)
{
    if (valor.isNull())
        return std::nullopt;
    // The first ten characters are the date part of an ISO text: "2020-03-05 00:00:00" is cut to
    // "2020-03-05" and comes out as "05/03/2020". A text that does not parse is returned as
    // stored, so it still counts as present.
    const QDate d = QDate::fromString(valor.toString().left(10), Qt::ISODate);
    return d.isValid() ? Formato::FechaCorta(d) : valor.toString();
}

QString ConsultaEmpresas()
{
    // Both tables have CODIGO and CODIGOQERN, so these need the ei prefix. The inner join drops a
    // company whose EMPRESAIND row Borrar has deleted, although its EMPRESAS row stays.
    return u"select ei.codigo, razonsocial, cuit, ei.CodigoQERN, CierreEjer, FechaInsRPCom, TipoLOc "
           "from empresaind ei inner join empresas e on e.codigo = ei.codigo "
           "where e.tipo = 'I' order by ESPANOL(razonsocial)"_s;
}

EmpresaLista Fila(const ModeloConsulta& lista, int fila)
{
    EmpresaLista e;
    e.codigo = lista.Valor(fila, u"codigo"_s).toLongLong();
    e.RazonSocial = lista.Valor(fila, u"RazonSocial"_s).toString();
    e.Cuit = texto(lista.Valor(fila, u"Cuit"_s));
    e.CodigoQERN = texto(lista.Valor(fila, u"CodigoQERN"_s));
    e.CierreEjer = texto(lista.Valor(fila, u"CierreEjer"_s));
    e.FechaInsRPCom = TextoFecha(lista.Valor(fila, u"FechaInsRPCom"_s));
    e.TipoLoc = texto(lista.Valor(fila, u"TipoLoc"_s));
    return e;
}

void Borrar(Conexion& conexion, qint64 codigo)
{
    EscribirYConfirmar(conexion, [&] {
        conexion.Ejecutar(u"DELETE FROM EMPRESAIND WHERE CODIGO = ?"_s, {codigo});
        PresentacionHechaRepo::Borrar(conexion, codigo);
    });
}

void GuardarCodigoQern(Conexion& conexion, qint64 codigo, const QString& codigoQern)
{
    EscribirYConfirmar(conexion, [&] {
        conexion.Ejecutar(u"UPDATE EMPRESAIND SET CODIGOQERN = ? WHERE CODIGO = ?"_s, {codigoQern, codigo});
        conexion.Ejecutar(u"UPDATE EMPRESAS SET CODIGOQERN = ? WHERE CODIGO = ?"_s, {codigoQern, codigo});
    });
}

} // namespace EmpresasRegistradas
