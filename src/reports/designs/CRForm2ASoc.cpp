/*
 * Takes the shared 2A layout and attaches handlers that drop the real and in-province address
 * sections when empty. The handler of DetailSection1 loads domicilios_, which the other two read,
 * so it has to run first.
 */
#include "reports/designs/CRForm2ASoc.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm2ASoc::CRForm2ASoc() : Formulario2A(u"CRForm2ASoc"_s, true)
{
    // The sections are found by name, so the base constructor must already have created them.
    SeccionPorNombre(u"DetailSection1"_s).AlFormatear(this, &CRForm2ASoc::DetailSection1_Format);
    SeccionPorNombre(u"DetailSection8"_s).AlFormatear(this, &CRForm2ASoc::DetailSection8_Format);
    SeccionPorNombre(u"DetailSection11"_s).AlFormatear(this, &CRForm2ASoc::DetailSection11_Format);
}

void CRForm2ASoc::DetailSection1_Format()
{
    // Only the real and in-province addresses decide anything here.
    domicilios_ = DomiciliosEmpresa::Leer(conexion(), ValorParametro(u"Empresa"_s).toLongLong());
    MarcarEmpresaProvincia();
}

void CRForm2ASoc::DetailSection8_Format()
{
    const bool vacio = domicilios_.real.isEmpty();
    SeccionPorNombre(u"DetailSection8"_s).Ocultar(vacio);
    // The companion text is a separate element and must be hidden along with its section, or it
    // would print without an address.
    Texto(QString::fromUtf16(kCompaneroReal)).Ocultar(vacio);
}

void CRForm2ASoc::DetailSection11_Format()
{
    // Same rule as for the real address, tested on its own: either section can be missing while
    // the other prints.
    const bool vacio = domicilios_.provincia.isEmpty();
    SeccionPorNombre(u"DetailSection11"_s).Ocultar(vacio);
    Texto(QString::fromUtf16(kCompaneroProvincia)).Ocultar(vacio);
}

REGISTRAR_DISENO(CRForm2ASoc, u"CRForm2ASoc"_s,
                 {u"2"_s,
                  u"Datos Sociales y Fiscales de la Empresa..."_s,
                  {u"DirReal"_s, u"DirLegal"_s, u"DirVld"_s, u"TelReal"_s, u"TelLegal"_s, u"TelVLD"_s,
                   u"ModifRegistro"_s, u"ImpAFIP"_s, u"ActSecAfip"_s, u"OtrasInsc"_s, u"CuentaBancaria"_s,
                   u"Titulares"_s, u"Correos"_s},
                  PersonaClave::Juridica});
