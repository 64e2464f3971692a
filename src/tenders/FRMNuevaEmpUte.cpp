/*
 * Shows one company's code and name read-only, beside an editable capital share and a technical
 * capacity tick. The caller sets the tick's visibility and fills the boxes before opening the
 * dialog, and the boxes themselves carry the result back. Validar refuses a share that is missing
 * or that the share box does not accept.
 */
#include "tenders/FRMNuevaEmpUte.h"

#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/ventanas/CifraRechazada.h"
#include "tenders/CajaPorcentajeUte.h"

#include <QCheckBox>
#include <QFormLayout>

using namespace Qt::StringLiterals;

FRMNuevaEmpUte::FRMNuevaEmpUte(QWidget* padre)
    : DialogoRegistro(u"Datos de la Empresa..."_s, u"Datos de la Empresa..."_s, padre),
      TXTCodigo(new QLineEdit), TXTRazonSocial(new QLineEdit), TXTPorcentaje(new CajaPorcentajeUte),
      CHKAportaTecnica(new QCheckBox(u"Aporta Capacidad Técnica"_s))
{
    TXTCodigo->setObjectName(u"TXTCodigo"_s);
    TXTRazonSocial->setObjectName(u"TXTRazonSocial"_s);
    CHKAportaTecnica->setObjectName(u"CHKAportaTecnica"_s);
    TXTCodigo->setReadOnly(true);
    TXTRazonSocial->setReadOnly(true);
    TXTCodigo->setMaximumWidth(80);
    TXTRazonSocial->setMinimumWidth(360);
    TXTPorcentaje->setMaximumWidth(100);
    auto* f = new QFormLayout(Contenido());
    f->addRow(u"Código:"_s, TXTCodigo);
    f->addRow(u"Razón Social:"_s, TXTRazonSocial);
    f->addRow(u"Porc. Capital:"_s, TXTPorcentaje);
    f->addRow(QString(), CHKAportaTecnica);
}

void FRMNuevaEmpUte::EstablecerDatosEdicion(bool valdorina)
{
    // Only the visibility changes: CargarDatos sets the tick even while it is hidden, so a caller
    // reading it then gets back the value it passed in.
    CHKAportaTecnica->setVisible(valdorina);
}

void FRMNuevaEmpUte::CargarDatos(const QString& Empresa, const CifraGuardada::ParaEditar& porcCapital,
                                 const QString& NombreEmp, bool Aporta)
{
    EstablecerModo(1);
    TXTCodigo->setText(Empresa);
    CifraRechazada::Mostrar(TXTPorcentaje, porcCapital);
    TXTRazonSocial->setText(NombreEmp);
    CHKAportaTecnica->setChecked(Aporta);
}

bool FRMNuevaEmpUte::Validar()
{
    if (TXTPorcentaje->text().isEmpty()) {
        dialogos().Mostrar({.texto = u"Debe ingresar el porcentaje que aporta la empresa."_s,
                            .titulo = Dialogos::TituloAplicacion()});
        return false;
    }
    // An empty box was answered above with its own message; other text is judged by the share box,
    // and no value back means refusal.
    return TXTPorcentaje->PorcentajeValido().has_value();
}
