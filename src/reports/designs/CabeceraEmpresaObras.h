#pragma once

#include <QString>
#include <optional>

class Formulario;
namespace Reporte {
class Seccion;
} // namespace Reporte

// The company header of Forms 7 and 8A, written on every page by the design itself: the company's name,
// its code in the registry and its CUIT in three cells, and the place and date of its presentation
// ("VALDORÁ, 05 de marzo de 2004"), from the company of the parameter field Empresa and its presentation
// row (never a certificate to bid's).
//
//     CabeceraEmpresaObras::Agregar(cabecera, 68, AnchoUtil());              // in the constructor
//     if (auto nombre = CabeceraEmpresaObras::Escribir(*this, true))         // in the page header's handler
//         razonSocial_ = *nombre;
namespace CabeceraEmpresaObras {

// The cells and the presentation-date text (ObjetosMarco::kFechaPresentacion) from y. Returns the height.
double Agregar(Reporte::Seccion& seccion, double y, double ancho);

// Writes each value the company's row holds into its text (a null one leaves its text as it was; the
// date only with conFecha: a reprint's presentation made, else the row's). Returns the company's name
// when the row has one.
std::optional<QString> Escribir(Formulario& diseno, bool conFecha);

// The presentation-date text for a date: "VALDORÁ, " and the date in words; empty for no date.
QString LugarYFecha(const QVariant& fecha);

} // namespace CabeceraEmpresaObras
