/*
 * Carries one property between the list and its dialog. CargarDatos copies the current row twice:
 * into typed fields, and as stored values in Guardados. Valor prefers the stored value while its
 * key remains, so code that changes a field must also remove its column from Guardados, or the
 * change is not written.
 */
#include "balance/CLSBienes.h"

#include "balance/ReglasBienes.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/GrillaConsulta.h"

using namespace Qt::StringLiterals;

namespace {

// ID and FECHACIERREBAL are read but not listed here, so after loading Valor returns the caller's
// value for them.
const QStringList kColumnas{u"PROVINCIA"_s,    u"NUMEROINSCREGPROP"_s, u"DESTINO"_s,        u"VALORCOSTO"_s,
                            u"AFECTADOACT"_s,  u"ANIOADQ"_s,           u"ANIOCONST"_s,      u"SUPERFICIE"_s,
                            u"SUPCUBIERTA"_s,  u"NOMENCLATURA"_s,      u"VALORNETOAMORT"_s, u"PRENDADO"_s,
                            u"OBSERVACIONES"_s};

} // namespace

void CLSBienes::CargarDatos(const GrillaConsulta& datos)
{
    const auto texto = [&datos](const QString& campo) { return datos.Valor(campo).toString(); };
    const QString registro = u"el inmueble "_s + texto(u"NOMENCLATURA"_s);
    // Cleared before the figures are read, because reading them fills it; messages from a row
    // loaded earlier would otherwise remain.
    Rechazadas.clear();
    const auto cifra = [this, &datos, &registro](const QString& campo, const QString& nombre,
                                                 const RangosColumnas::Columna& columna) {
        return ReglasBienes::LeerParaEditar(datos.Valor(campo), {nombre, registro}, columna.rango, campo,
                                            Rechazadas);
    };
    id = datos.Valor(u"ID"_s).toLongLong();
    Provincia = datos.Valor(u"PROVINCIA"_s).toLongLong();
    nroInsc = texto(u"NUMEROINSCREGPROP"_s);
    Destino = texto(u"DESTINO"_s);
    ValorCosto = cifra(u"VALORCOSTO"_s, u"el valor de costo"_s, RangosColumnas::kCostoInmueble);
    Afectado = texto(u"AFECTADOACT"_s);
    AnioAdq = cifra(u"ANIOADQ"_s, u"el año de adquisición"_s, RangosColumnas::kAnioAdqInmueble);
    AnioConst = cifra(u"ANIOCONST"_s, u"el año de construcción"_s, RangosColumnas::kAnioConstInmueble);
    Superficie = cifra(u"SUPERFICIE"_s, u"la superficie del terreno"_s, RangosColumnas::kSuperficieInmueble);
    SuperCub = cifra(u"SUPCUBIERTA"_s, u"la superficie cubierta"_s, RangosColumnas::kCubiertaInmueble);
    Nomenclatura = texto(u"NOMENCLATURA"_s);
    FechaBAl = datos.Valor(u"FECHACIERREBAL"_s).toDate();
    ValorAmort =
        cifra(u"VALORNETOAMORT"_s, u"el valor neto de amortización"_s, RangosColumnas::kNetoInmueble);
    Gravamen = texto(u"PRENDADO"_s);
    observacion = texto(u"OBSERVACIONES"_s);
    Guardados.clear();
    for (const QString& columna : kColumnas)
        Guardados.insert(columna, datos.Valor(columna));
}

QVariant CLSBienes::Valor(const QString& columna, const QVariant& nuevo) const
{
    const auto guardado = Guardados.constFind(columna);
    // The test is whether the key exists, not whether the value is null: a stored NULL is given
    // back as NULL, not replaced by nuevo.
    return guardado == Guardados.cend() ? nuevo : *guardado;
}
