#include "company/DatosEmpresaRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace DatosEmpresaRepo {

qint64 CrearEmpresa(Conexion& conexion)
{
    Paso paso(conexion);
    // Associated companies ('U') share the numbering.
    const qint64 codigo = conexion.SiguienteClave(u"EMPRESAS"_s, u"CODIGO"_s);
    conexion.Ejecutar(u"INSERT INTO EMPRESAS(CODIGO, TIPO) VALUES(?, 'I')"_s, {codigo});
    conexion.Ejecutar(
        u"INSERT INTO EMPRESAIND(CODIGO, RAZONSOCIAL, SOCIEDAD, TIPOLOC) VALUES(?, '', 'S', 'S')"_s,
        {codigo});
    paso.Confirmar();
    return codigo;
}

std::optional<FilaEmpresa> CargarFila(Conexion& conexion, qint64 codigo)
{
    QSqlQuery q = conexion.Consulta(u"SELECT CODIGO, RAZONSOCIAL, PRORROGAVENCSOC, CIERREEJER, FECHACONSSOC, "
                                    u"FECHAVENCSOC, SOCIEDAD, OBJETOSOCIAL, TIPOLOC FROM EMPRESAIND "
                                    u"WHERE CODIGO = ?"_s,
                                    {codigo});
    if (!q.next())
        return std::nullopt;
    FilaEmpresa f;
    f.codigo = q.value(0).toLongLong();
    f.razonSocial = q.value(1);
    f.prorroga = q.value(2);
    f.cierreEjer = q.value(3);
    f.fechaConsSoc = q.value(4);
    f.fechaVencSoc = q.value(5);
    f.sociedad = q.value(6).toString();
    f.objetoSocial = q.value(7);
    f.tipoLoc = q.value(8).toString();
    return f;
}

void EscribirFila(Conexion& conexion, const FilaEmpresa& f)
{
    conexion.Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = ?, PRORROGAVENCSOC = ?, CIERREEJER = ?, "
                      u"FECHACONSSOC = ?, FECHAVENCSOC = ?, SOCIEDAD = ?, OBJETOSOCIAL = ?, TIPOLOC = ? "
                      u"WHERE CODIGO = ?"_s,
                      {f.razonSocial, f.prorroga, f.cierreEjer, f.fechaConsSoc, f.fechaVencSoc, f.sociedad,
                       f.objetoSocial, f.tipoLoc, f.codigo});
}

void MarcarModificado(Conexion& conexion, qint64 codigo)
{
    // The certificate-to-bid row ('L') belongs to the tenders and is not a presentation of the company.
    conexion.Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'S' WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s,
                      {codigo});
}

} // namespace DatosEmpresaRepo
