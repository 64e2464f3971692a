/*
 * Lets the user pick one speciality and type its percentage, and checks both before accepting.
 * MostrarFormulario is the way in: it reads the list, fills the combo and runs the modal loop,
 * during which showEvent sets the starting state and Validar stores the chosen id in especialidad.
 * The percentage is tested with Admite both on leaving the box and on acceptance.
 */
#include "tenders/FRMNuevaSelecEspec.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "tenders/EspecialidadesLicRepo.h"

#include <QComboBox>
#include <QFormLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kPorcentajeInvalido = u"El porcentaje ingresado no es un número válido."_s;

} // namespace

FRMNuevaSelecEspec::FRMNuevaSelecEspec(QWidget* padre)
    : DialogoRegistro(u"Especialidad de la Obra..."_s, u"Especialidad de la Obra..."_s, padre),
      DCEspecialidad(new QComboBox), TXTPorcentaje(new CajaDecimal)
{
    DCEspecialidad->setObjectName(u"DCEspecialidad"_s);
    TXTPorcentaje->setObjectName(u"TXTPorcentaje"_s);
    TXTPorcentaje->EstablecerRango(RangosColumnas::kPorcentajeEspecialidadLic.rango);
    DCEspecialidad->setMinimumWidth(320);
    auto* f = new QFormLayout(Contenido());
    f->addRow(u"Especialidad:"_s, DCEspecialidad);
    f->addRow(u"Porcentaje:"_s, TXTPorcentaje);
    ComprobarAlSalir(TXTPorcentaje, [this] {
        if (TXTPorcentaje->Admite())
            return true;
        dialogos().Mostrar({.texto = TXTPorcentaje->MensajeCifra(kPorcentajeInvalido),
                            .titulo = Dialogos::TituloAplicacion()});
        return false;
    });
}

// True means that the dialog was shown, not that it was accepted, so the caller must also look at
// ModalResult.
bool FRMNuevaSelecEspec::MostrarFormulario(const QString& NombreEspec)
{
    try {
        lista_ = EspecialidadesLicRepo::Vigentes(conexion());
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
        return false;
    }
    if (lista_.isEmpty()) {
        dialogos().Informar(u"Aún no se han registrado especialidades"_s, QString());
        return false;
    }
    for (const auto& [id, nombre] : lista_)
        DCEspecialidad->addItem(nombre, id);
    // Qt selects the first item added to an empty combo, so the selection is set after filling. A
    // name not in the list gives -1 from findText, the same as no name: nothing is selected.
    DCEspecialidad->setCurrentIndex(NombreEspec.isEmpty() ? -1 : DCEspecialidad->findText(NombreEspec));
    EjecutarModal(*this);
    return true;
}

void FRMNuevaSelecEspec::showEvent(QShowEvent* evento)
{
    DialogoRegistro::showEvent(evento);
    // Applied on each show, so UnaEspec has to be set before MostrarFormulario.
    if (UnaEspec)
        TXTPorcentaje->setText(u"100"_s);
    DCEspecialidad->setFocus();
}

bool FRMNuevaSelecEspec::Validar()
{
    if (DCEspecialidad->currentIndex() < 0) {
        dialogos().Informar(u"Debe seleccionar una especialidad."_s, QString());
        return false;
    }
    // Stored before the percentage is checked, so it counts only after acceptance: picking id 7
    // with an empty percentage leaves 7 here although the result is false.
    especialidad = DCEspecialidad->currentData().toInt();
    if (TXTPorcentaje->text().isEmpty()) {
        dialogos().Informar(u"Debe ingresar el porcentaje correspondiente a la especialidad."_s, QString());
        return false;
    }
    if (!TXTPorcentaje->Admite()) {
        dialogos().Mostrar({.texto = TXTPorcentaje->MensajeCifra(kPorcentajeInvalido),
                            .titulo = Dialogos::TituloAplicacion()});
        return false;
    }
    return true;
}
