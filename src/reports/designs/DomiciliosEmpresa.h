#pragma once

#include "reports/engine/Informe.h"

#include <QString>

class Conexion;

// The company's three addresses as Forms 1 and 2A print them: the legal one ('L'), the real one ('R')
// and the one in the province ('N'), each with its phones. A company may have recorded more than one
// address of a kind: the first recorded is the one that counts.
namespace DomiciliosEmpresa {

inline constexpr char16_t kLegal[] = u"L";
inline constexpr char16_t kReal[] = u"R";
inline constexpr char16_t kProvincia[] = u"N";

// The text (DIRECCION) of each kind of address; empty when the company has none.
struct Domicilios
{
    QString legal;
    QString real;
    QString provincia;
};

// Reads the company's three address texts (the in-province one and the real one compare with the
// legal one to decide what a form shows).
Domicilios Leer(Conexion& conexion, qint64 empresa);

// Which address sections Form 1 shows. Texts compare exactly, letter case and blanks included.
// The real address repeats nothing and is not empty.
bool MostrarReal(const Domicilios& d);
// The in-province address is not empty and repeats neither the legal nor the real one.
bool MostrarProvincia(const Domicilios& d);
// The legal address stands alone (no real and no in-province address recorded).
bool LegalUnico(const Domicilios& d);

// Gives a subreport the rows of one kind of the company's address (the first recorded): DIRECCION,
// LOCALIDAD and PROVINCIA (names), CP. The company is the parameter Empresa of the main report.
void ConsultaDomicilio(Reporte::Informe& subinforme, const QString& tipo);
// Lays one address in a row of cells (street and number, locality, province, postcode) at y; the
// fields are named prefijo + "Direccion", "Localidad", "Provincia", "CP". Returns the row's height.
double CeldasDomicilio(Reporte::Seccion& seccion, const QString& prefijo, double y, double ancho);

// A subreport named nombre placed in the section at y: the phones of the company's address of that
// kind, joined by " / " in one cell; its field is named nombre + "Numeros". An address without phones
// prints no cell, and the subreport takes no room (its box is 1 point tall). The section that holds the
// address and its phones keeps whole (Seccion::mantenerEntera), however many lines a long address takes.
Reporte::Informe& SubinformeTelefonos(Reporte::Seccion& seccion, const QString& nombre, double y,
                                      double ancho, const QString& tipo);

} // namespace DomiciliosEmpresa
