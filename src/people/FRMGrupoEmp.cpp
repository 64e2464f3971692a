/*
 * Asks for a new group's name and the company's share in it, and hands them back as one
 * HoldingsRepo::NuevoGrupo. Nothing is written here: Validar refuses empty boxes, and the caller
 * reads Devolverdatos after the dialog was accepted.
 */
#include "people/FRMGrupoEmp.h"

#include "common/base/Dialogos.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaMayusculas.h"
#include "people/MarcoParticipacion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// The closing space separates the company name that CargarEmpresa appends.
const QString kTituloParticipacion = u" Participación de la Empresa "_s;

} // namespace

FRMGrupoEmp::FRMGrupoEmp(QWidget* padre)
    : DialogoRegistro(u"Datos del grupo..."_s, u"Datos del grupo..."_s, padre),
      TXTNombre(new CajaMayusculas(Contenido())),
      FRMParticipacion(new MarcoParticipacion(kTituloParticipacion, Contenido()))
{
    TXTNombre->setObjectName(u"TXTNombre"_s);
    TXTNombre->setMinimumWidth(320);
    auto* g = new QGridLayout(Contenido());
    g->addWidget(new QLabel(u"Nombre del Grupo:"_s, Contenido()), 0, 0);
    g->addWidget(TXTNombre, 0, 1);
    g->addWidget(FRMParticipacion, 1, 0, 1, 2);
}

void FRMGrupoEmp::CargarEmpresa(const QString& nombre)
{
    // Built from the constant rather than from the present title, so a second call replaces the
    // name instead of adding to it.
    FRMParticipacion->setTitle(kTituloParticipacion + nombre + u' ');
}

HoldingsRepo::NuevoGrupo FRMGrupoEmp::Devolverdatos() const
{
    // Filled by position: name, percentage, capital, control.
    return {TXTNombre->text(), FRMParticipacion->TXTPorcentaje->Cifra(),
            FRMParticipacion->TXTCapital->Cifra(), FRMParticipacion->CHKControla->isChecked()};
}

bool FRMGrupoEmp::Validar()
{
    const auto falta = [](const QString& mensaje) {
        dialogos().Informar(mensaje, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        return false;
    };
    // The first empty box ends the check, so one message shows at a time.
    if (TXTNombre->text().isEmpty())
        return falta(u"Debe ingresar el nombre del grupo."_s);
    if (FRMParticipacion->TXTCapital->text().isEmpty())
        return falta(u"Debe ingresar el capital aportado al grupo."_s);
    if (FRMParticipacion->TXTPorcentaje->text().isEmpty())
        return falta(u"Debe ingresar el porcentaje de partipación de la empresa en el grupo."_s);
    return true;
}
