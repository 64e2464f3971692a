#include "reports/designs/Catalogo.h"

#include <functional>
#include <utility>
#include <vector>

// Each block compiles its design in when the design's header exists.
#define VORANE_FABRICA(Clase)                                                                                \
    {QStringLiteral(#Clase), [] { return std::unique_ptr<Formulario>(new Clase()); }},

#if __has_include("reports/designs/CRForm1.h")
#include "reports/designs/CRForm1.h"
#define VORANE_DISENO_CRForm1 VORANE_FABRICA(CRForm1)
#else
#define VORANE_DISENO_CRForm1
#endif
#if __has_include("reports/designs/CRForm2ASoc.h")
#include "reports/designs/CRForm2ASoc.h"
#define VORANE_DISENO_CRForm2ASoc VORANE_FABRICA(CRForm2ASoc)
#else
#define VORANE_DISENO_CRForm2ASoc
#endif
#if __has_include("reports/designs/CRForm2AUnip.h")
#include "reports/designs/CRForm2AUnip.h"
#define VORANE_DISENO_CRForm2AUnip VORANE_FABRICA(CRForm2AUnip)
#else
#define VORANE_DISENO_CRForm2AUnip
#endif
#if __has_include("reports/designs/CRForm2BSoc.h")
#include "reports/designs/CRForm2BSoc.h"
#define VORANE_DISENO_CRForm2BSoc VORANE_FABRICA(CRForm2BSoc)
#else
#define VORANE_DISENO_CRForm2BSoc
#endif
#if __has_include("reports/designs/CRForm2BUnip.h")
#include "reports/designs/CRForm2BUnip.h"
#define VORANE_DISENO_CRForm2BUnip VORANE_FABRICA(CRForm2BUnip)
#else
#define VORANE_DISENO_CRForm2BUnip
#endif
#if __has_include("reports/designs/CRForm3.h")
#include "reports/designs/CRForm3.h"
#define VORANE_DISENO_CRForm3 VORANE_FABRICA(CRForm3)
#else
#define VORANE_DISENO_CRForm3
#endif
#if __has_include("reports/designs/CRFormHoldings.h")
#include "reports/designs/CRFormHoldings.h"
#define VORANE_DISENO_CRFormHoldings VORANE_FABRICA(CRFormHoldings)
#else
#define VORANE_DISENO_CRFormHoldings
#endif
#if __has_include("reports/designs/CRForm4A.h")
#include "reports/designs/CRForm4A.h"
#define VORANE_DISENO_CRForm4A VORANE_FABRICA(CRForm4A)
#else
#define VORANE_DISENO_CRForm4A
#endif
#if __has_include("reports/designs/CRForm4AReimp.h")
#include "reports/designs/CRForm4AReimp.h"
#define VORANE_DISENO_CRForm4AReimp VORANE_FABRICA(CRForm4AReimp)
#else
#define VORANE_DISENO_CRForm4AReimp
#endif
#if __has_include("reports/designs/CRForm4B.h")
#include "reports/designs/CRForm4B.h"
#define VORANE_DISENO_CRForm4B VORANE_FABRICA(CRForm4B)
#else
#define VORANE_DISENO_CRForm4B
#endif
#if __has_include("reports/designs/CRForm4BReimp.h")
#include "reports/designs/CRForm4BReimp.h"
#define VORANE_DISENO_CRForm4BReimp VORANE_FABRICA(CRForm4BReimp)
#else
#define VORANE_DISENO_CRForm4BReimp
#endif
#if __has_include("reports/designs/CRForm5.h")
#include "reports/designs/CRForm5.h"
#define VORANE_DISENO_CRForm5 VORANE_FABRICA(CRForm5)
#else
#define VORANE_DISENO_CRForm5
#endif
#if __has_include("reports/designs/CRForm5Reimp.h")
#include "reports/designs/CRForm5Reimp.h"
#define VORANE_DISENO_CRForm5Reimp VORANE_FABRICA(CRForm5Reimp)
#else
#define VORANE_DISENO_CRForm5Reimp
#endif
#if __has_include("reports/designs/EquipoNoBalance.h")
#include "reports/designs/EquipoNoBalance.h"
#define VORANE_DISENO_EquipoNoBalance VORANE_FABRICA(EquipoNoBalance)
#else
#define VORANE_DISENO_EquipoNoBalance
#endif
#if __has_include("reports/designs/EquipoNoBalanceReimp.h")
#include "reports/designs/EquipoNoBalanceReimp.h"
#define VORANE_DISENO_EquipoNoBalanceReimp VORANE_FABRICA(EquipoNoBalanceReimp)
#else
#define VORANE_DISENO_EquipoNoBalanceReimp
#endif
#if __has_include("reports/designs/CRForm6.h")
#include "reports/designs/CRForm6.h"
#define VORANE_DISENO_CRForm6 VORANE_FABRICA(CRForm6)
#else
#define VORANE_DISENO_CRForm6
#endif
#if __has_include("reports/designs/CRForm6Reimp.h")
#include "reports/designs/CRForm6Reimp.h"
#define VORANE_DISENO_CRForm6Reimp VORANE_FABRICA(CRForm6Reimp)
#else
#define VORANE_DISENO_CRForm6Reimp
#endif
#if __has_include("reports/designs/CRForm7.h")
#include "reports/designs/CRForm7.h"
#define VORANE_DISENO_CRForm7 VORANE_FABRICA(CRForm7)
#else
#define VORANE_DISENO_CRForm7
#endif
#if __has_include("reports/designs/CRForm7Reimp.h")
#include "reports/designs/CRForm7Reimp.h"
#define VORANE_DISENO_CRForm7Reimp VORANE_FABRICA(CRForm7Reimp)
#else
#define VORANE_DISENO_CRForm7Reimp
#endif
#if __has_include("reports/designs/CRForm8A.h")
#include "reports/designs/CRForm8A.h"
#define VORANE_DISENO_CRForm8A VORANE_FABRICA(CRForm8A)
#else
#define VORANE_DISENO_CRForm8A
#endif
#if __has_include("reports/designs/CRForm8AReimp.h")
#include "reports/designs/CRForm8AReimp.h"
#define VORANE_DISENO_CRForm8AReimp VORANE_FABRICA(CRForm8AReimp)
#else
#define VORANE_DISENO_CRForm8AReimp
#endif
#if __has_include("reports/designs/CRForm8B.h")
#include "reports/designs/CRForm8B.h"
#define VORANE_DISENO_CRForm8B VORANE_FABRICA(CRForm8B)
#else
#define VORANE_DISENO_CRForm8B
#endif
#if __has_include("reports/designs/CRForm8BReimp.h")
#include "reports/designs/CRForm8BReimp.h"
#define VORANE_DISENO_CRForm8BReimp VORANE_FABRICA(CRForm8BReimp)
#else
#define VORANE_DISENO_CRForm8BReimp
#endif
#if __has_include("reports/designs/CRForm9.h")
#include "reports/designs/CRForm9.h"
#define VORANE_DISENO_CRForm9 VORANE_FABRICA(CRForm9)
#else
#define VORANE_DISENO_CRForm9
#endif
#if __has_include("reports/designs/CRForm9Reimp.h")
#include "reports/designs/CRForm9Reimp.h"
#define VORANE_DISENO_CRForm9Reimp VORANE_FABRICA(CRForm9Reimp)
#else
#define VORANE_DISENO_CRForm9Reimp
#endif
#if __has_include("reports/designs/CRForm10.h")
#include "reports/designs/CRForm10.h"
#define VORANE_DISENO_CRForm10 VORANE_FABRICA(CRForm10)
#else
#define VORANE_DISENO_CRForm10
#endif
#if __has_include("reports/designs/CRForm10Ute.h")
#include "reports/designs/CRForm10Ute.h"
#define VORANE_DISENO_CRForm10Ute VORANE_FABRICA(CRForm10Ute)
#else
#define VORANE_DISENO_CRForm10Ute
#endif
#if __has_include("reports/designs/CRForm10UteVLD.h")
#include "reports/designs/CRForm10UteVLD.h"
#define VORANE_DISENO_CRForm10UteVLD VORANE_FABRICA(CRForm10UteVLD)
#else
#define VORANE_DISENO_CRForm10UteVLD
#endif
#if __has_include("reports/designs/CRForm11.h")
#include "reports/designs/CRForm11.h"
#define VORANE_DISENO_CRForm11 VORANE_FABRICA(CRForm11)
#else
#define VORANE_DISENO_CRForm11
#endif
#if __has_include("reports/designs/CRDecJurada.h")
#include "reports/designs/CRDecJurada.h"
#define VORANE_DISENO_CRDecJurada VORANE_FABRICA(CRDecJurada)
#else
#define VORANE_DISENO_CRDecJurada
#endif
#if __has_include("reports/designs/CRDecJuradaDueño.h")
#include "reports/designs/CRDecJuradaDueño.h"
#define VORANE_DISENO_CRDecJuradaDueno VORANE_FABRICA(CRDecJuradaDueño)
#else
#define VORANE_DISENO_CRDecJuradaDueno
#endif
#if __has_include("reports/designs/CRDecJuradaConyuge.h")
#include "reports/designs/CRDecJuradaConyuge.h"
#define VORANE_DISENO_CRDecJuradaConyuge VORANE_FABRICA(CRDecJuradaConyuge)
#else
#define VORANE_DISENO_CRDecJuradaConyuge
#endif
#if __has_include("reports/designs/CRDecJuradaInteg.h")
#include "reports/designs/CRDecJuradaInteg.h"
#define VORANE_DISENO_CRDecJuradaInteg VORANE_FABRICA(CRDecJuradaInteg)
#else
#define VORANE_DISENO_CRDecJuradaInteg
#endif
#if __has_include("reports/designs/CRDecJuradaContador.h")
#include "reports/designs/CRDecJuradaContador.h"
#define VORANE_DISENO_CRDecJuradaContador VORANE_FABRICA(CRDecJuradaContador)
#else
#define VORANE_DISENO_CRDecJuradaContador
#endif
#if __has_include("reports/designs/CRDecJuradaRepTecTodas.h")
#include "reports/designs/CRDecJuradaRepTecTodas.h"
#define VORANE_DISENO_CRDecJuradaRepTecTodas VORANE_FABRICA(CRDecJuradaRepTecTodas)
#else
#define VORANE_DISENO_CRDecJuradaRepTecTodas
#endif
#if __has_include("reports/designs/CRDecJuradaRepTecInd.h")
#include "reports/designs/CRDecJuradaRepTecInd.h"
#define VORANE_DISENO_CRDecJuradaRepTecInd VORANE_FABRICA(CRDecJuradaRepTecInd)
#else
#define VORANE_DISENO_CRDecJuradaRepTecInd
#endif
#if __has_include("reports/designs/CRActaAcuerdoRepTec.h")
#include "reports/designs/CRActaAcuerdoRepTec.h"
#define VORANE_DISENO_CRActaAcuerdoRepTec VORANE_FABRICA(CRActaAcuerdoRepTec)
#else
#define VORANE_DISENO_CRActaAcuerdoRepTec
#endif
#if __has_include("reports/designs/CRCondicionesGrales.h")
#include "reports/designs/CRCondicionesGrales.h"
#define VORANE_DISENO_CRCondicionesGrales VORANE_FABRICA(CRCondicionesGrales)
#else
#define VORANE_DISENO_CRCondicionesGrales
#endif
#if __has_include("reports/designs/CRDocAPresentar.h")
#include "reports/designs/CRDocAPresentar.h"
#define VORANE_DISENO_CRDocAPresentar VORANE_FABRICA(CRDocAPresentar)
#else
#define VORANE_DISENO_CRDocAPresentar
#endif
#if __has_include("reports/designs/CRSolCorrecciones.h")
#include "reports/designs/CRSolCorrecciones.h"
#define VORANE_DISENO_CRSolCorrecciones VORANE_FABRICA(CRSolCorrecciones)
#else
#define VORANE_DISENO_CRSolCorrecciones
#endif
#if __has_include("reports/designs/CRCaratulasObrasTecnica.h")
#include "reports/designs/CRCaratulasObrasTecnica.h"
#define VORANE_DISENO_CRCaratulasObrasTecnica VORANE_FABRICA(CRCaratulasObrasTecnica)
#else
#define VORANE_DISENO_CRCaratulasObrasTecnica
#endif
#if __has_include("reports/designs/CRFacturas.h")
#include "reports/designs/CRFacturas.h"
#define VORANE_DISENO_CRFacturas VORANE_FABRICA(CRFacturas)
#else
#define VORANE_DISENO_CRFacturas
#endif
#if __has_include("reports/designs/CRCalificacionObra.h")
#include "reports/designs/CRCalificacionObra.h"
#define VORANE_DISENO_CRCalificacionObra VORANE_FABRICA(CRCalificacionObra)
#else
#define VORANE_DISENO_CRCalificacionObra
#endif
#if __has_include("reports/designs/CREquipoMin.h")
#include "reports/designs/CREquipoMin.h"
#define VORANE_DISENO_CREquipoMin VORANE_FABRICA(CREquipoMin)
#else
#define VORANE_DISENO_CREquipoMin
#endif
#if __has_include("reports/designs/CREquipoEspec.h")
#include "reports/designs/CREquipoEspec.h"
#define VORANE_DISENO_CREquipoEspec VORANE_FABRICA(CREquipoEspec)
#else
#define VORANE_DISENO_CREquipoEspec
#endif

namespace {

using Fabrica = std::function<std::unique_ptr<Formulario>()>;

std::vector<std::pair<QString, Fabrica>>& registradas()
{
    static std::vector<std::pair<QString, Fabrica>> lista;
    return lista;
}

const std::vector<std::pair<QString, Fabrica>>& fabricas()
{
    static const std::vector<std::pair<QString, Fabrica>> lista{
        VORANE_DISENO_CRForm1 VORANE_DISENO_CRForm2ASoc VORANE_DISENO_CRForm2AUnip VORANE_DISENO_CRForm2BSoc
            VORANE_DISENO_CRForm2BUnip VORANE_DISENO_CRForm3 VORANE_DISENO_CRFormHoldings VORANE_DISENO_CRForm4A
                VORANE_DISENO_CRForm4AReimp VORANE_DISENO_CRForm4B VORANE_DISENO_CRForm4BReimp VORANE_DISENO_CRForm5
                    VORANE_DISENO_CRForm5Reimp VORANE_DISENO_EquipoNoBalance VORANE_DISENO_EquipoNoBalanceReimp
                        VORANE_DISENO_CRForm6 VORANE_DISENO_CRForm6Reimp VORANE_DISENO_CRForm7
                            VORANE_DISENO_CRForm7Reimp VORANE_DISENO_CRForm8A VORANE_DISENO_CRForm8AReimp
                                VORANE_DISENO_CRForm8B VORANE_DISENO_CRForm8BReimp VORANE_DISENO_CRForm9
                                    VORANE_DISENO_CRForm9Reimp VORANE_DISENO_CRForm10 VORANE_DISENO_CRForm10Ute
                                        VORANE_DISENO_CRForm10UteVLD VORANE_DISENO_CRForm11 VORANE_DISENO_CRDecJurada
                                            VORANE_DISENO_CRDecJuradaDueno VORANE_DISENO_CRDecJuradaConyuge
                                                VORANE_DISENO_CRDecJuradaInteg VORANE_DISENO_CRDecJuradaContador
                                                    VORANE_DISENO_CRDecJuradaRepTecTodas VORANE_DISENO_CRDecJuradaRepTecInd
                                                        VORANE_DISENO_CRActaAcuerdoRepTec
                                                            VORANE_DISENO_CRCondicionesGrales VORANE_DISENO_CRDocAPresentar
                                                                VORANE_DISENO_CRSolCorrecciones
                                                                    VORANE_DISENO_CRCaratulasObrasTecnica
                                                                        VORANE_DISENO_CRFacturas
                                                                            VORANE_DISENO_CRCalificacionObra
                                                                                VORANE_DISENO_CREquipoMin
                                                                                    VORANE_DISENO_CREquipoEspec};
    return lista;
}

} // namespace

std::unique_ptr<Formulario> CrearFormulario(const QString& nombre)
{
    for (const auto& [n, fabrica] : registradas()) {
        if (n == nombre)
            return fabrica();
    }
    for (const auto& [n, fabrica] : fabricas()) {
        if (n == nombre)
            return fabrica();
    }
    return nullptr;
}

void RegistrarFormulario(const QString& nombre, std::function<std::unique_ptr<Formulario>()> fabrica)
{
    auto& lista = registradas();
    for (auto& [n, f] : lista) {
        if (n == nombre) {
            f = std::move(fabrica);
            return;
        }
    }
    lista.emplace_back(nombre, std::move(fabrica));
}

QStringList NombresFormularios()
{
    return {
        QStringLiteral("CRForm1"),
        QStringLiteral("CRForm2ASoc"),
        QStringLiteral("CRForm2AUnip"),
        QStringLiteral("CRForm2BSoc"),
        QStringLiteral("CRForm2BUnip"),
        QStringLiteral("CRForm3"),
        QStringLiteral("CRFormHoldings"),
        QStringLiteral("CRForm4A"),
        QStringLiteral("CRForm4AReimp"),
        QStringLiteral("CRForm4B"),
        QStringLiteral("CRForm4BReimp"),
        QStringLiteral("CRForm5"),
        QStringLiteral("CRForm5Reimp"),
        QStringLiteral("EquipoNoBalance"),
        QStringLiteral("EquipoNoBalanceReimp"),
        QStringLiteral("CRForm6"),
        QStringLiteral("CRForm6Reimp"),
        QStringLiteral("CRForm7"),
        QStringLiteral("CRForm7Reimp"),
        QStringLiteral("CRForm8A"),
        QStringLiteral("CRForm8AReimp"),
        QStringLiteral("CRForm8B"),
        QStringLiteral("CRForm8BReimp"),
        QStringLiteral("CRForm9"),
        QStringLiteral("CRForm9Reimp"),
        QStringLiteral("CRForm10"),
        QStringLiteral("CRForm10Ute"),
        QStringLiteral("CRForm10UteVLD"),
        QStringLiteral("CRForm11"),
        QStringLiteral("CRDecJurada"),
        QStringLiteral("CRDecJuradaDueño"),
        QStringLiteral("CRDecJuradaConyuge"),
        QStringLiteral("CRDecJuradaInteg"),
        QStringLiteral("CRDecJuradaContador"),
        QStringLiteral("CRDecJuradaRepTecTodas"),
        QStringLiteral("CRDecJuradaRepTecInd"),
        QStringLiteral("CRActaAcuerdoRepTec"),
        QStringLiteral("CRCondicionesGrales"),
        QStringLiteral("CRDocAPresentar"),
        QStringLiteral("CRSolCorrecciones"),
        QStringLiteral("CRCaratulasObrasTecnica"),
        QStringLiteral("CRFacturas"),
        QStringLiteral("CRCalificacionObra"),
        QStringLiteral("CREquipoMin"),
        QStringLiteral("CREquipoEspec"),
    };
}
