/*
 * Reads and writes the rows of OBRALICITACION with parameterized SQL on the connection it is
 * given, without opening or ending a transaction. A row starts with its key from InsertarClave, is
 * read by Leer into a Fila, and comes back to Guardar beside the Fila last stored, so that only
 * the differences are written. The way of bidding has its own write, GuardarTipoPresEmp, and
 * Guardar leaves it out.
 */
#include "tenders/LicitacionesRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace LicitacionesRepo {

// A row found yields the value 1 and no row an invalid value. A client text that is not a number
// becomes 0 in toInt.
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

// The order of these marks and that of clave() must match, because the values are bound by
// position. Change both together.
const QString kClave = u"\"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? AND TIPOLIC = ?"_s;

QVariantList clave(const CLSLicitacion& l)
{
    return {l.AnioLic, l.NroLic, l.Comitente.toInt(), l.TipoLic};
}

// Nothing becomes a Null that still carries the type double, so the binding knows the kind of the
// column.
QVariant nulo(const std::optional<Decimal>& v)
{
    return v ? QVariant(v->ADouble()) : QVariant(QMetaType::fromType<double>());
}

// Null reads back as an empty text, so a field left empty compares equal on the next save.
QVariant textoONulo(const QString& v)
{
    return v.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(v);
}

} // namespace

namespace {

// The strict way leaves the whole decision to CifraGuardada::Leer. The other way writes
// `rechazado` only when the stored value is refused, so it stays empty for a good figure or a
// Null.
std::optional<Decimal> leerCifra(const QVariant& valor, const CifraGuardada::Nombre& nombre,
                                 const Formato::Rango& rango, Lectura lectura, QString& rechazado)
{
    if (lectura == Lectura::Estricta)
        return CifraGuardada::Leer(valor, nombre, rango);
    const auto leida = CifraGuardada::LeerParaEditar(valor, nombre, rango);
    if (leida.Rechazado())
        rechazado = CifraGuardada::EnCaja(valor);
    return leida.cifra;
}

} // namespace

std::optional<Fila> Leer(Conexion& conexion, const CLSLicitacion& licitacion, Lectura lectura)
{
    QSqlQuery q = conexion.Consulta(u"SELECT PLAZO, MEDIDAPLAZO, FECHAAPERTURA, HORAAPERTURA, LUGARAPERTURA, "
                                    "DENOMINACION, MONTOPRES, TIPOPRESEMP FROM OBRALICITACION WHERE "_s +
                                        kClave,
                                    clave(licitacion));
    // next() is false both at the end of the rows and on a failed read. The check tells them
    // apart, so that a failure is not taken for a tender that is not recorded.
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    const QString registro = u"la licitación %1/%2"_s.arg(licitacion.NroLic).arg(licitacion.AnioLic);
    Fila f;
    f.plazo = leerCifra(q.value(u"PLAZO"_s), {u"el plazo"_s, registro},
                        RangosColumnas::kPlazoLicitacion.rango, lectura, f.plazoRechazado);
    f.medidaPlazo = q.value(u"MEDIDAPLAZO"_s).toString();
    f.fechaApertura = q.value(u"FECHAAPERTURA"_s).toDate();
    f.horaApertura = q.value(u"HORAAPERTURA"_s).toString();
    f.lugarApertura = q.value(u"LUGARAPERTURA"_s).toString();
    f.denominacion = q.value(u"DENOMINACION"_s).toString();
    f.montoPres = leerCifra(q.value(u"MONTOPRES"_s), {u"el monto del presupuesto"_s, registro},
                            RangosColumnas::kMontoLicitacion.rango, lectura, f.montoRechazado);
    f.tipoPresEmp = q.value(u"TIPOPRESEMP"_s).toString();
    return f;
}

void Guardar(Conexion& conexion, const CLSLicitacion& licitacion, const Fila& fila, const Fila& guardada)
{
    // Both lists grow in step, so each mark meets its value. With only the term and the name
    // changed, the text is SET PLAZO = ?, DENOMINACION = ? and the two values are followed by the
    // four of the key.
    QStringList columnas;
    QVariantList valores;
    const auto cambio = [&](const QString& columna, bool cambiada, const QVariant& valor) {
        if (!cambiada)
            return;
        columnas << columna + u" = ?"_s;
        valores << valor;
    };
    // A stored term that was refused is nothing in both rows, so unless a number is typed they
    // compare equal and the stored value is left as it is. The budget below works the same way.
    cambio(u"PLAZO"_s, fila.plazo != guardada.plazo, nulo(fila.plazo));
    cambio(u"MEDIDAPLAZO"_s, fila.medidaPlazo != guardada.medidaPlazo, textoONulo(fila.medidaPlazo));
    cambio(u"FECHAAPERTURA"_s, fila.fechaApertura != guardada.fechaApertura,
           fila.fechaApertura.isValid() ? QVariant(fila.fechaApertura)
                                        : QVariant(QMetaType::fromType<QDate>()));
    cambio(u"HORAAPERTURA"_s, fila.horaApertura != guardada.horaApertura, textoONulo(fila.horaApertura));
    cambio(u"LUGARAPERTURA"_s, fila.lugarApertura != guardada.lugarApertura, textoONulo(fila.lugarApertura));
    cambio(u"DENOMINACION"_s, fila.denominacion != guardada.denominacion, textoONulo(fila.denominacion));
    cambio(u"MONTOPRES"_s, fila.montoPres != guardada.montoPres, nulo(fila.montoPres));
    // With no column to set the UPDATE would not be valid SQL.
    if (columnas.isEmpty())
        return;
    conexion.Ejecutar(u"UPDATE OBRALICITACION SET "_s + columnas.join(u", "_s) + u" WHERE "_s + kClave,
                      valores + clave(licitacion));
}

// Written without comparing, and an empty text would go as it is, not as Null.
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
