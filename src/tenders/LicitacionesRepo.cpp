#include "tenders/LicitacionesRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace LicitacionesRepo {

bool Existe(Conexion& conexion, const CLSLicitacion& licitacion)
{
    return conexion
        .Valor(u"SELECT 1 FROM OBRALICITACION WHERE \"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? "
               "AND TIPOLIC = ?"_s,
               {licitacion.AnioLic, licitacion.NroLic, licitacion.Comitente.toInt(), licitacion.TipoLic})
        .isValid();
}

void InsertarClave(Conexion& conexion, const CLSLicitacion& licitacion)
{
    conexion.Ejecutar(
        u"INSERT INTO OBRALICITACION (COMITENTE, \"AÑO\", NUMERO, TIPOLIC) VALUES (?, ?, ?, ?)"_s,
        {licitacion.Comitente.toInt(), licitacion.AnioLic, licitacion.NroLic, licitacion.TipoLic});
}

namespace {

const QString kClave = u"\"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? AND TIPOLIC = ?"_s;

QVariantList clave(const CLSLicitacion& l)
{
    return {l.AnioLic, l.NroLic, l.Comitente.toInt(), l.TipoLic};
}

QVariant nulo(const std::optional<Decimal>& v)
{
    return v ? QVariant(v->ADouble()) : QVariant(QMetaType::fromType<double>());
}

QVariant textoONulo(const QString& v)
{
    return v.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(v);
}

} // namespace

std::optional<Fila> Leer(Conexion& conexion, const CLSLicitacion& licitacion)
{
    QSqlQuery q = conexion.Consulta(u"SELECT PLAZO, MEDIDAPLAZO, FECHAAPERTURA, HORAAPERTURA, LUGARAPERTURA, "
                                    "DENOMINACION, MONTOPRES, TIPOPRESEMP FROM OBRALICITACION WHERE "_s +
                                        kClave,
                                    clave(licitacion));
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    const QString registro = u"la licitación %1/%2"_s.arg(licitacion.NroLic).arg(licitacion.AnioLic);
    Fila f;
    f.plazo = CifraGuardada::Leer(q.value(u"PLAZO"_s), {u"el plazo"_s, registro});
    f.medidaPlazo = q.value(u"MEDIDAPLAZO"_s).toString();
    f.fechaApertura = q.value(u"FECHAAPERTURA"_s).toDate();
    f.horaApertura = q.value(u"HORAAPERTURA"_s).toString();
    f.lugarApertura = q.value(u"LUGARAPERTURA"_s).toString();
    f.denominacion = q.value(u"DENOMINACION"_s).toString();
    f.montoPres = CifraGuardada::Leer(q.value(u"MONTOPRES"_s), {u"el monto del presupuesto"_s, registro},
                                      Formato::kImporte);
    f.tipoPresEmp = q.value(u"TIPOPRESEMP"_s).toString();
    return f;
}

void Guardar(Conexion& conexion, const CLSLicitacion& licitacion, const Fila& fila)
{
    conexion.Ejecutar(u"UPDATE OBRALICITACION SET PLAZO = ?, MEDIDAPLAZO = ?, FECHAAPERTURA = ?, "
                      "HORAAPERTURA = ?, LUGARAPERTURA = ?, DENOMINACION = ?, MONTOPRES = ? WHERE "_s +
                          kClave,
                      QVariantList{nulo(fila.plazo), textoONulo(fila.medidaPlazo),
                                   fila.fechaApertura.isValid() ? QVariant(fila.fechaApertura)
                                                                : QVariant(QMetaType::fromType<QDate>()),
                                   textoONulo(fila.horaApertura), textoONulo(fila.lugarApertura),
                                   textoONulo(fila.denominacion), nulo(fila.montoPres)} +
                          clave(licitacion));
}

void GuardarTipoPresEmp(Conexion& conexion, const CLSLicitacion& licitacion, const QString& tipo)
{
    conexion.Ejecutar(u"UPDATE OBRALICITACION SET TIPOPRESEMP = ? WHERE "_s + kClave,
                      QVariantList{tipo} + clave(licitacion));
}

QString NombreComitente(Conexion& conexion, int comitente)
{
    return conexion.Valor(u"SELECT NOMBRE FROM COMITENTE WHERE ID = ?"_s, {comitente}).toString();
}

} // namespace LicitacionesRepo
