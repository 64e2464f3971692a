/*
 * Fills an equipment record from the current row of a list and later decides, column by column,
 * what is written back. CargarDatos reads a column both into its field, for the dialog to edit,
 * and unconverted into Guardados. Valor prefers the Guardados entry, so a changed field reaches
 * the database only once its column has been removed from there.
 */
#include "balance/CLSEquipos.h"

#include "balance/ReglasBienes.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/GrillaConsulta.h"

using namespace Qt::StringLiterals;

namespace {

// The columns kept as stored. ID, DESIGNACION and CODIGO are read by CargarDatos but are absent
// here, so Valor returns the value it is given for them.
const QStringList kColumnas{u"POTENCIA"_s,         u"CAPACIDAD"_s,   u"MARCA"_s,     u"MODELO"_s,
                            u"ANIOADQUISICION"_s,  u"AFECTADOACT"_s, u"ESTADOUSO"_s, u"UBICACION"_s,
                            u"COSTOADQUISICION"_s, u"TIPO"_s,        u"CANTIDAD"_s,  u"VALORNETOAMORT"_s,
                            u"PRENDADO"_s,         u"ENBALANCE"_s};

} // namespace

void CLSEquipos::CargarDatos(const GrillaConsulta& datos)
{
    const auto texto = [&datos](const QString& campo) { return datos.Valor(campo).toString(); };
    const QString registro = u"el equipo "_s + texto(u"DESIGNACION"_s);
    Rechazadas.clear();
    const auto cifra = [this, &datos, &registro](const QString& campo, const QString& nombre,
                                                 const RangosColumnas::Columna& columna) {
        return ReglasBienes::LeerParaEditar(datos.Valor(campo), {nombre, registro}, columna.rango, campo,
                                            Rechazadas);
    };
    Designacion = texto(u"DESIGNACION"_s);
    PotenciaHP = texto(u"POTENCIA"_s);
    capacidad = texto(u"CAPACIDAD"_s);
    IDTipoequipo = datos.Valor(u"ID"_s).toLongLong();
    Marca = texto(u"MARCA"_s);
    Modelo = cifra(u"MODELO"_s, u"el modelo"_s, RangosColumnas::kModeloEquipo);
    AnioAdq = cifra(u"ANIOADQUISICION"_s, u"el año de adquisición"_s, RangosColumnas::kAnioEquipo);
    Afectado = texto(u"AFECTADOACT"_s);
    Estadouso = texto(u"ESTADOUSO"_s);
    Ubicacion = texto(u"UBICACION"_s);
    CostoBal = cifra(u"COSTOADQUISICION"_s, u"el costo de adquisición"_s, RangosColumnas::kCostoEquipo);
    Tipo = texto(u"TIPO"_s);
    Cantidad = cifra(u"CANTIDAD"_s, u"la cantidad"_s, RangosColumnas::kCantidadEquipo);
    Valorneto = cifra(u"VALORNETOAMORT"_s, u"el valor neto de amortización"_s, RangosColumnas::kNetoEquipo);
    Prendado = texto(u"PRENDADO"_s);
    Nuevo = false;
    EnBalance = texto(u"ENBALANCE"_s);
    codigo = texto(u"CODIGO"_s);
    Guardados.clear();
    for (const QString& columna : kColumnas)
        Guardados.insert(columna, datos.Valor(columna));
}

QVariant CLSEquipos::Valor(const QString& columna, const QVariant& nuevo) const
{
    // The presence of the key decides, not its value: a stored NULL is kept as a null QVariant and
    // returned as such, where a test for null would replace it with the field's value.
    const auto guardado = Guardados.constFind(columna);
    return guardado == Guardados.cend() ? nuevo : *guardado;
}
