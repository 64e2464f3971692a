#include "printing/ClavesFormularios.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

std::vector<ClaveFormulario>& tabla()
{
    // clang-format off
    static std::vector<ClaveFormulario> claves{
        {u"1"_s, u"CRForm1"_s, {}, u"Solicitud..."_s, {},
         {u"DirReal"_s, u"DirLegal"_s, u"DirVLD"_s, u"Especialidades"_s, u"TelReal"_s, u"TelLegal"_s, u"TelVLD"_s},
         {}},
        {u"2"_s, u"CRForm2ASoc"_s, u"CRForm2AUnip"_s, u"Datos Sociales y Fiscales de la Empresa..."_s, {},
         {u"DirReal"_s, u"DirLegal"_s, u"DirVld"_s, u"TelReal"_s, u"TelLegal"_s, u"TelVLD"_s, u"ModifRegistro"_s, u"ImpAFIP"_s, u"ActSecAfip"_s, u"OtrasInsc"_s, u"CuentaBancaria"_s, u"Titulares"_s, u"Correos"_s},
         {u"DirReal"_s, u"DirLegal"_s, u"DirVld"_s, u"TelReal"_s, u"TelLegal"_s, u"TelVLD"_s, u"Dueño"_s, u"Conyuge"_s, u"ModifRegistro"_s, u"ImpAFIP"_s, u"ActSecAfip"_s, u"OtrasInsc"_s, u"CuentaBancaria"_s, u"Titulares"_s, u"Correos"_s}},
        {u"2B"_s, u"CRForm2BSoc"_s, u"CRForm2BUnip"_s, u"Datos Sociales y Fiscales de la Empresa..."_s, {},
         {u"RepLegal"_s, u"Integrantes"_s, u"RepTecnico"_s, u"Apoderados"_s},
         {u"RepLegal"_s, u"RepTecnico"_s, u"Apoderados"_s}},
        {u"3"_s, u"CRForm3"_s, {}, u"Referencias de la Empresa..."_s, {},
         {u"Referencias"_s},
         {}},
        {u"4A"_s, u"CRForm4A"_s, {}, u"Estado de Situación Patrimonial..."_s, {},
         {u"ActivoCte"_s, u"ActivoNCte"_s, u"PasivoCte"_s, u"PasivoNoCte"_s, u"TotalActivo"_s, u"TotalPasivo"_s},
         {}},
        {u"4AReimp"_s, u"CRForm4AReimp"_s, {}, u"Estado de Situación Patrimonial..."_s, {},
         {u"ActivoCte"_s, u"ActivoNCte"_s, u"PasivoCte"_s, u"PasivoNoCte"_s, u"TotalActivo"_s, u"TotalPasivo"_s},
         {}},
        {u"4B"_s, u"CRForm4B"_s, {}, u"Estado de Resultados..."_s, {},
         {u"Ingresos"_s, u"Egresos"_s},
         {}},
        {u"4BReimp"_s, u"CRForm4BReimp"_s, {}, u"Estado de Resultados..."_s, {},
         {u"Ingresos"_s, u"Egresos"_s},
         {}},
        {u"5"_s, u"CRForm5"_s, {}, u"Equipos de la Empresa..."_s, {},
         {},
         {}},
        {u"5Reimp"_s, u"CRForm5Reimp"_s, {}, u"Equipos de la Empresa..."_s, {},
         {},
         {}},
        {u"EquipoNoBalance"_s, u"EquipoNoBalance"_s, {}, u"Equipos de la Empresa fuera de Balance..."_s, {},
         {},
         {}},
        {u"EquipoNoBalanceReimp"_s, u"EquipoNoBalanceReimp"_s, {}, u"Equipos de la Empresa fuera de Balance..."_s, {},
         {},
         {}},
        {u"6"_s, u"CRForm6"_s, {}, u"Bienes Raíces de la Empresa..."_s, {},
         {},
         {}},
        {u"6Reimp"_s, u"CRForm6Reimp"_s, {}, u"Bienes Raíces de la Empresa..."_s, {},
         {},
         {}},
        {u"7"_s, u"CRForm7"_s, {}, u"Datos para determinar la Capacidad Técnica..."_s, {},
         {},
         {}},
        {u"7Reimp"_s, u"CRForm7Reimp"_s, {}, u"Datos para determinar la Capacidad Técnica..."_s, {},
         {},
         {}},
        {u"8A"_s, u"CRForm8A"_s, {}, u"Antecedente de Producción..."_s, {},
         {},
         {}},
        {u"8AReimp"_s, u"CRForm8AReimp"_s, {}, u"Antecedente de Producción..."_s, {},
         {},
         {}},
        {u"9"_s, u"CRForm9"_s, {}, u"Declaración Jurada de Obras en Ejecución..."_s, {},
         {u"ObrasEjec"_s},
         {}},
        {u"9Reimp"_s, u"CRForm9Reimp"_s, {}, u"Declaración Jurada de Obras en Ejecución..."_s, {},
         {u"ObrasEjec"_s},
         {}},
        {u"10"_s, u"CRForm10"_s, {}, u"Pedido de Certificado para licitar..."_s, {},
         {u"Licitacion"_s, u"EspecLic"_s, u"CapTecnica"_s, u"CapLibre"_s, u"CantidadEmpresas"_s, u"OtrasEmpLic"_s, u"RepTec"_s},
         {}},
        {u"10Ute"_s, u"CRForm10Ute"_s, {}, u"Pedido de Certificado para licitar..."_s, {},
         {u"Licitacion"_s, u"EspecLic"_s, u"CapTecnica"_s, u"CapLibre"_s, u"CantidadEmpresas"_s, u"OtrasEmpLic"_s, u"RepTec"_s},
         {}},
        {u"10UteVLD"_s, u"CRForm10UteVLD"_s, {}, u"Pedido de Certificado para licitar..."_s, {},
         {u"Licitacion"_s, u"EspecLic"_s, u"CapTecnica"_s, u"CapLibre"_s, u"CantidadEmpresas"_s, u"OtrasEmpLic"_s, u"RepTec"_s},
         {}},
        {u"11"_s, u"CRForm11"_s, {}, u"Comunicación de Cuenta Bancaria..."_s, {},
         {u"Cuenta"_s, u"Titulares"_s},
         {}},
        {u"12"_s, u"CRActaAcuerdoRepTec"_s, {}, u"Acta Acuerdo con el Representante Técnico..."_s, {},
         {},
         {}},
        {u"DecJuradaInteg"_s, u"CRDecJuradaInteg"_s, u"CRDecJuradaDueño"_s, u"Declaración Jurada de los Integrantes de la Sociedad..."_s, u"Declaración Jurada del Dueño de la Empresa..."_s,
         {},
         {}},
        {u"DecJuradaRepTecInd"_s, u"CRDecJuradaRepTecInd"_s, {}, u"Declaración Jurada del Representante Técnico de la Empresa..."_s, {},
         {},
         {}},
        {u"EquipoFaltante"_s, u"CREquipoEspec"_s, {}, u"Equipo Faltante para la Inscripción en la Especialidad..."_s, {},
         {},
         {}},
        {u"EquipoMinimo"_s, u"CREquipoMin"_s, {}, u"Equipo Mínimo por Especialidad..."_s, {},
         {},
         {}},
        {u"Holdings"_s, u"CRFormHoldings"_s, {}, u"Participación en Grupos de Empresas..."_s, {},
         {u"GruposControlados"_s, u"OtrosGrupos"_s},
         {}},
        {u"Documentacion"_s, u"CRDocAPresentar"_s, {}, u"Documentación a presentar..."_s, {},
         {},
         {}},
        {u"Condiciones"_s, u"CRCondicionesGrales"_s, {}, u"Condiciones Generales..."_s, {},
         {},
         {}},
        {u"Calificacion"_s, u"CRCalificacionObra"_s, {}, u"Calificación de la empresa..."_s, {},
         {u"Obra"_s},
         {}},
    };
    // clang-format on
    return claves;
}

} // namespace

const ClaveFormulario* BuscarClave(const QString& clave)
{
    for (const ClaveFormulario& c : tabla()) {
        if (c.clave == clave)
            return &c;
    }
    return nullptr;
}

void RegistrarClave(const ClaveFormulario& clave)
{
    for (ClaveFormulario& c : tabla()) {
        if (c.clave == clave.clave) {
            c = clave;
            return;
        }
    }
    tabla().push_back(clave);
}

namespace {

bool fisica(const ClaveFormulario& clave, const QString& tipoEmpresa)
{
    return !clave.disenoFisica.isEmpty() && tipoEmpresa != u"S"_s;
}

} // namespace

QString DisenoDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa)
{
    return fisica(clave, tipoEmpresa) ? clave.disenoFisica : clave.diseno;
}

QString TituloDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa)
{
    return fisica(clave, tipoEmpresa) && !clave.tituloFisica.isEmpty() ? clave.tituloFisica : clave.titulo;
}

QStringList SubinformesDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa)
{
    return fisica(clave, tipoEmpresa) && !clave.subinformesFisica.isEmpty() ? clave.subinformesFisica
                                                                            : clave.subinformes;
}
