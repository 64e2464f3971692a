/*
 * Builds the single line that describes the person filing a presentation, or shows why it cannot
 * and returns nothing. The five values from the window come first, then the columns of the detail
 * query for the person's role, when the letter has one. A parallel list of names travels with the
 * values up to the join. The length is measured last, on the joined line, because it must fit in
 * one record.
 */
#include "presentation/LineaPresentador.h"

#include "common/base/Conexion.h"
#include "presentation/ArchivoPresentacionRepo.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/FilaContenedor.h"
#include "presentation/GeneradorArchivo.h"
#include "presentation/MDLGenArchivoPres.h"

#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

const QString kImposible = u"Imposible generar el archivo. "_s;

// Letters other than the three tested fall to the last return, so a new letter with a detail query
// needs its own case here, or the message would call that person a representante legal.
QString rol(const QString& tabla)
{
    if (tabla == u"I")
        return u"integrante"_s;
    if (tabla == u"A")
        return u"apoderado"_s;
    if (tabla == u"T")
        return u"representante técnico"_s;
    return u"representante legal"_s;
}

} // namespace

std::optional<QString> LineaPresentador(Conexion& conexion, qint64 empresa, const Presentador& p)
{
    // valores and datos run in parallel, entry i of one naming entry i of the other, so a value
    // added to one list needs its name at the same place in the other.
    QStringList valores{p.tipoDoc, p.numeroDoc, p.tabla, p.apellido, p.nombre};
    QStringList datos{u"tipo de documento"_s, u"número de documento"_s, u"PRESENTADORES.TABLA"_s,
                      u"apellido"_s, u"nombre"_s};

    if (const auto detalle =
            ArchivoPresentacionRepo::DetallePresentador(p.tabla, empresa, p.tipoDoc, p.numeroDoc)) {
        QSqlQuery consulta = conexion.Consulta(detalle->sql, detalle->valores);
        if (!consulta.next()) {
            GeneradorArchivo::Detener(kImposible +
                                      u"No se encuentran los datos de %1 %2 como %3 de la empresa. "
                                      u"Elija nuevamente la persona que realiza la presentación."_s.arg(
                                          p.tipoDoc, p.numeroDoc, rol(p.tabla)));
            return std::nullopt;
        }
        const QSqlRecord columnas = consulta.record();
        const QList<bool> fechas = MDLGenArchivoPres::ColumnasFecha(consulta);
        for (int i = 0; i < columnas.count(); ++i) {
            valores << FilaContenedor::TextoValor(consulta.value(i), fechas.at(i));
            datos << columnas.fieldName(i);
        }
    }

    QString linea;
    try {
        linea = FilaContenedor::Unir(valores, datos);
    } catch (const ErrorContenedor& e) {
        GeneradorArchivo::Detener(kImposible + e.Mensaje());
        return std::nullopt;
    }
    // The limit itself is allowed: with 253, a line of 253 characters passes and one of 254 is
    // refused.
    if (linea.size() > Contenedor::kMaximoTexto) {
        GeneradorArchivo::Detener(
            kImposible + u"Los datos de la persona que realiza la presentación ocupan %1 caracteres y el "
                         u"archivo admite %2 en ese registro. Abrevie su apellido, su nombre o los datos de "
                         u"su cargo."_s.arg(linea.size())
                             .arg(Contenedor::kMaximoTexto));
        return std::nullopt;
    }
    return linea;
}
