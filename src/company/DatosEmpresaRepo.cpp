#include "company/DatosEmpresaRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

#include <limits>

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
    f.codigo = q.value(u"CODIGO"_s).toLongLong();
    f.razonSocial = q.value(u"RAZONSOCIAL"_s);
    f.prorrogaLeida = CifraGuardada::LeerParaEditar(
        q.value(u"PRORROGAVENCSOC"_s),
        {u"la prórroga de la sociedad"_s, CifraGuardada::Empresa(f.razonSocial, f.codigo)},
        RangosColumnas::kProrrogaSociedad.rango);
    f.prorroga = f.prorrogaLeida.cifra;
    f.cierreEjer = q.value(u"CIERREEJER"_s);
    f.fechaConsSoc = q.value(u"FECHACONSSOC"_s);
    f.fechaVencSoc = q.value(u"FECHAVENCSOC"_s);
    f.sociedad = q.value(u"SOCIEDAD"_s).toString();
    f.objetoSocial = q.value(u"OBJETOSOCIAL"_s);
    f.tipoLoc = q.value(u"TIPOLOC"_s).toString();
    return f;
}

namespace {

// Joint ventures find the company's own share by its name (EMPRESAUTE): its partner row follows a change of
// the name. It is left as it is when another company bears the former name too, or a partner of some work
// bears the new one already: which of them a row stands for is not told by its name. A partner row that no
// work uses holds no share, and does not keep the company's row from following.
void renombrarSocioUte(Conexion& conexion, qint64 codigo, const QString& anterior, const QString& nueva)
{
    if (anterior.isEmpty() || nueva.isEmpty() || anterior == nueva)
        return;
    if (conexion
            .Valor(u"SELECT 1 FROM EMPRESAIND WHERE RAZONSOCIAL = ? AND CODIGO <> ? LIMIT 1"_s,
                   {anterior, codigo})
            .isValid() ||
        conexion
            .Valor(u"SELECT 1 FROM EMPRESAUTE E INNER JOIN OBRAUTE O ON O.EMPRESA = E.ID "
                   u"WHERE E.RAZONSOCIAL = ? LIMIT 1"_s,
                   {nueva})
            .isValid())
        return;
    conexion.Ejecutar(u"UPDATE EMPRESAUTE SET RAZONSOCIAL = ? WHERE RAZONSOCIAL = ?"_s, {nueva, anterior});
}

} // namespace

void EscribirFila(Conexion& conexion, const FilaEmpresa& f)
{
    const QString anterior =
        conexion.Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {f.codigo}).toString();
    // Whole years are kept as an integer, a part of a year as the figure typed.
    QVariant prorroga;
    if (f.prorroga) {
        const auto entero = Formato::Entero(*f.prorroga, std::numeric_limits<qint64>::min(),
                                            std::numeric_limits<qint64>::max());
        prorroga = entero ? QVariant(qlonglong(*entero)) : QVariant(f.prorroga->ADouble());
    }
    conexion.Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = ?, PRORROGAVENCSOC = ?, CIERREEJER = ?, "
                      u"FECHACONSSOC = ?, FECHAVENCSOC = ?, SOCIEDAD = ?, OBJETOSOCIAL = ?, TIPOLOC = ? "
                      u"WHERE CODIGO = ?"_s,
                      {f.razonSocial, prorroga, f.cierreEjer, f.fechaConsSoc, f.fechaVencSoc, f.sociedad,
                       f.objetoSocial, f.tipoLoc, f.codigo});
    renombrarSocioUte(conexion, f.codigo, anterior, f.razonSocial.toString());
}

} // namespace DatosEmpresaRepo
