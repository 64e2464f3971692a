#include "balance/CLSEquipos.h"

#include "balance/ReglasBienes.h"
#include "common/ventanas/GrillaConsulta.h"

using namespace Qt::StringLiterals;

void CLSEquipos::CargarDatos(const GrillaConsulta& datos)
{
    const auto texto = [&datos](const QString& campo) { return datos.Valor(campo).toString(); };
    const auto numero = [&datos](const QString& campo) {
        return ReglasBienes::TextoRegional(datos.Valor(campo));
    };
    Designacion = texto(u"DESIGNACION"_s);
    PotenciaHP = texto(u"POTENCIA"_s);
    capacidad = texto(u"CAPACIDAD"_s);
    IDTipoequipo = datos.Valor(u"ID"_s).toLongLong();
    Marca = texto(u"MARCA"_s);
    Modelo = numero(u"MODELO"_s);
    AnioAdq = datos.Valor(u"ANIOADQUISICION"_s).toInt();
    Afectado = texto(u"AFECTADOACT"_s);
    Estadouso = texto(u"ESTADOUSO"_s);
    Ubicacion = texto(u"UBICACION"_s);
    CostoBal = numero(u"COSTOADQUISICION"_s);
    Tipo = texto(u"TIPO"_s);
    Cantidad = numero(u"CANTIDAD"_s);
    Valorneto = numero(u"VALORNETOAMORT"_s);
    Prendado = texto(u"PRENDADO"_s);
    Nuevo = false;
    EnBalance = texto(u"ENBALANCE"_s);
    codigo = texto(u"CODIGO"_s);
}
