#include "balance/CLSBienes.h"

#include "balance/ReglasBienes.h"
#include "common/ventanas/GrillaConsulta.h"

using namespace Qt::StringLiterals;

void CLSBienes::CargarDatos(const GrillaConsulta& datos)
{
    const auto texto = [&datos](const QString& campo) { return datos.Valor(campo).toString(); };
    const auto numero = [&datos](const QString& campo) {
        return ReglasBienes::TextoRegional(datos.Valor(campo));
    };
    id = datos.Valor(u"ID"_s).toLongLong();
    Provincia = datos.Valor(u"PROVINCIA"_s).toLongLong();
    nroInsc = texto(u"NUMEROINSCREGPROP"_s);
    Destino = texto(u"DESTINO"_s);
    ValorCosto = numero(u"VALORCOSTO"_s);
    Afectado = texto(u"AFECTADOACT"_s);
    AnioAdq = datos.Valor(u"ANIOADQ"_s).toInt();
    AnioConst = datos.Valor(u"ANIOCONST"_s).toInt();
    Superficie = numero(u"SUPERFICIE"_s);
    SuperCub = numero(u"SUPCUBIERTA"_s);
    CostoAdq = numero(u"COSTOADQ"_s);
    Nomenclatura = texto(u"NOMENCLATURA"_s);
    FechaBAl = datos.Valor(u"FECHACIERREBAL"_s).toDate();
    ValorAmort = numero(u"VALORNETOAMORT"_s);
    Gravamen = texto(u"PRENDADO"_s);
    observacion = texto(u"OBSERVACIONES"_s);
}
