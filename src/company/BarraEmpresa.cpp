/*
 * Holds the fixed table behind the company window's toolbar, joining each button's key and texts
 * to the VentanasEmpresa slot it opens. The window builds its actions from this list and compares
 * some of the keys by text, so renaming one here changes what its button does.
 */
#include "company/BarraEmpresa.h"

using namespace Qt::StringLiterals;

const QList<BotonBarraEmpresa>& BotonesBarraEmpresa()
{
    // The members', attorneys' and accountants' windows read the company as committed, so they are
    // always preceded by "Guardar".
    using V = VentanasEmpresa;
    // Pointers to members are stored instead of functions, so one shared table serves whichever
    // VentanasEmpresa a window was given.
    static const QList<BotonBarraEmpresa> botones{
        {u"MNUIntegrantes"_s, u"Integrantes Soc."_s, u"Integrantes de la Sociedad"_s, true, true,
         &V::Integrantes},
        {u"MNUApoderados"_s, u"Apoderados"_s, QString(), true, false, &V::Apoderados},
        {u"MNUContador"_s, u"Contador"_s, QString(), true, false, &V::Contador},
        {u"MNUInscripciones"_s, u"Inscripciones"_s, QString(), false, false, &V::Inscripciones},
        {u"MNUReferencias"_s, u"Referencias"_s, QString(), false, false, &V::Referencias},
        {u"MNUDatosBancarios"_s, u"Cuenta Bancaria"_s, QString(), false, false, &V::DatosBancarios},
        {u"MNUEmail"_s, u"Emails"_s, QString(), false, false, &V::Correos},
        {u"MNUHolding"_s, u"Holdings o Grupos"_s, u"Grupos o Asociaciones con otras Empresas"_s, false, false,
         &V::Holdings},
    };
    return botones;
}
