// The blocks of the extraordinary update's file, taken from the full file's by name: the same query,
// writer, place and check, the works filtered to those chosen for either capacity.

#include "presentation/ArchivoExtraordinario.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using GeneradorArchivo::Bloque;

namespace {

// "Datos Sociales y Fiscales de la Empresa".
const char16_t* const kSociales[]{
    u"EMPRESAS",
    u"EMPRESAIND",
    u"PERSONA",
    u"EMPUNIPERSONAL",
    u"APODERADOS",
    u"ACTIVIDADESEMP",
    u"CORREO",
    u"CUENTABANCARIA",
    u"DIRTECNICO",
    u"DIRTECNICOEMP",
    u"DOMICILIOREPTEC",
    u"DIRTECNICOEMPESPEC",
    u"DOMICILIO",
    u"INSC_AFIP",
    u"INSCREMP",
    u"MODIFREGPUBCOM",
    u"INTEGRANTEEMP",
    u"REPLEGAL",
    u"TELEFONODOMICILIO",
    u"TITULAR",
};
// In every file.
const char16_t* const kSiempre[]{u"DATOSEMP", u"ESPECEMPRESA", u"ESPECHABILITADASEMP"};

class Ordinarios
{
public:
    // The first block of that name (the balance, written twice there, is not taken here).
    Bloque Tomar(const char16_t* nombre) const
    {
        for (const Bloque& b : bloques_) {
            if (b.nombre == QStringView(nombre))
                return b;
        }
        throw std::logic_error("extraordinary file: a block the full file does not have");
    }

private:
    QList<Bloque> bloques_ = BloquesOrdinarios(false);
};

// Only the works chosen for the technical capacity or the production period.
Bloque elegidas(Bloque b, const QString& obra)
{
    b.consulta +=
        u" AND (%1 IN (SELECT IDOBRA FROM OBRATECNICA) OR %1 IN (SELECT OBRA FROM OBRAPERPRODUCCION))"_s.arg(
            obra);
    return b;
}

// Only the works of the production period.
Bloque deProduccion(Bloque b, const QString& obra)
{
    b.consulta += u" AND %1 IN (SELECT OBRA FROM OBRAPERPRODUCCION)"_s.arg(obra);
    return b;
}

} // namespace

QList<Bloque> BloquesExtraordinarios(const DatosCorregidos& corregidos)
{
    const Ordinarios ordinarios;
    QList<Bloque> bloques;
    if (corregidos.datosSociales) {
        for (const char16_t* nombre : kSociales) {
            Bloque b = ordinarios.Tomar(nombre);
            // The members take one step here, whether the company is a society or not.
            if (b.avanzaSiNoCorre)
                b.avances = 1;
            bloques.append(b);
        }
    }
    for (const char16_t* nombre : kSiempre)
        bloques.append(ordinarios.Tomar(nombre));
    if (corregidos.Obras()) {
        bloques.append(elegidas(ordinarios.Tomar(u"OBRA"), u"O.ID"_s));
        bloques.append(elegidas(ordinarios.Tomar(u"AMPLIACION"), u"A.OBRA"_s));
        // The specialities of all the company's works.
        bloques.append(ordinarios.Tomar(u"ESPECOBRA"));
        bloques.append(elegidas(ordinarios.Tomar(u"OBRAUTE"), u"E.IDOBRA"_s));
        if (corregidos.capacidadTecnica)
            bloques.append(ordinarios.Tomar(u"OBRATECNICA"));
    }
    if (corregidos.produccion) {
        bloques.append(deProduccion(ordinarios.Tomar(u"FACTURASOBRA"), u"F.OBRA"_s));
        bloques.append(deProduccion(ordinarios.Tomar(u"CERTIFICACIONOBRA"), u"C.OBRA"_s));
        bloques.append(ordinarios.Tomar(u"PERIODOPRODUCCION"));
        bloques.append(ordinarios.Tomar(u"OBRAPERPRODUCCION"));
    }
    // All the company's equipment, whatever its date.
    if (corregidos.equipos)
        bloques.append(ordinarios.Tomar(u"EQUIPOEMP"));
    return bloques;
}
