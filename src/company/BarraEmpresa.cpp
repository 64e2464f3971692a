#include "company/BarraEmpresa.h"

#include <QHash>

using namespace Qt::StringLiterals;

const QList<BotonBarraEmpresa>& BotonesBarraEmpresa()
{
    // The members', attorneys' and accountants' windows read the company as committed, so they are
    // always preceded by "Guardar".
    static const QList<BotonBarraEmpresa> botones{
        {u"MNUIntegrantes"_s, u"Integrantes Soc."_s, u"Integrantes de la Sociedad"_s, true, true},
        {u"MNUApoderados"_s, u"Apoderados"_s, QString(), true, false},
        {u"MNUContador"_s, u"Contador"_s, QString(), true, false},
        {u"MNUInscripciones"_s, u"Inscripciones"_s, QString(), false, false},
        {u"MNUReferencias"_s, u"Referencias"_s, QString(), false, false},
        {u"MNUDatosBancarios"_s, u"Cuenta Bancaria"_s, QString(), false, false},
        {u"MNUEmail"_s, u"Emails"_s, QString(), false, false},
        {u"MNUHolding"_s, u"Holdings o Grupos"_s, u"Grupos o Asociaciones con otras Empresas"_s, false,
         false},
    };
    return botones;
}

namespace {

QHash<QString, AbrirVentanaEmpresa>& registro()
{
    static QHash<QString, AbrirVentanaEmpresa> ventanas;
    return ventanas;
}

} // namespace

void RegistrarVentanaEmpresa(const QString& clave, AbrirVentanaEmpresa abrir)
{
    if (abrir)
        registro().insert(clave, std::move(abrir));
    else
        registro().remove(clave);
}

AbrirVentanaEmpresa VentanaEmpresaRegistrada(const QString& clave)
{
    return registro().value(clave);
}
