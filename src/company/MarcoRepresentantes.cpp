/*
 * Shows a company's legal representatives in a grid and adds, changes or removes them, telling the
 * rest of the window through signals. Cargar sets the connection, the company and the query; the
 * other methods do nothing before it. Adding and changing share a dialog: representanteAEscribir
 * goes out before it opens, the grid is reloaded after a write, and representanteEscrito then
 * carries the old and the new document. Deleting needs only a confirmation and ends in modificado
 * alone. Rows are identified by document type and number, not by a row id.
 */
#include "company/MarcoRepresentantes.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/ventanas/BotonesFila.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/Preguntas.h"
#include "company/FRMNuevoRepLegal.h"
#include "company/RepresentantesRepo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void avisar(const QString& mensaje)
{
    dialogos().Informar(mensaje, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

} // namespace

MarcoRepresentantes::MarcoRepresentantes(QWidget* padre)
    : QGroupBox(u" Representantes legales de la empresa "_s, padre), grilla_(new GrillaConsulta(this)),
      nuevo_(new QPushButton(u"Nuevo"_s, this)), modificar_(new QPushButton(u"Modificar"_s, this)),
      eliminar_(new QPushButton(u"Eliminar"_s, this))
{
    setObjectName(u"FRMRepLegal"_s);
    // The frame does not stretch in height, because the grid inside has a fixed one. With a header
    // of 25 pixels, rows of 30 and a border of 1, that is 25 + 5 * 30 + 2 * 1 = 177.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grilla_->setObjectName(u"DGRDRepLegal"_s);
    // The type's column as wide as its caption; the phone takes what the frame leaves.
    grilla_->EstablecerColumnas({{u"TIPODOC"_s, u"TIPO DOC"_s, 1140},
                                 {u"NUMERODOC"_s, u"Nº DOC."_s, 1515},
                                 {u"APELLIDO"_s, u"APELLIDO"_s, 2880},
                                 {u"NOMBRE"_s, u"NOMBRE"_s, 2880},
                                 {u"TELEFONO"_s, u"TELEFONO"_s, 1515}});
    grilla_->horizontalHeader()->setStretchLastSection(true);
    // Five representatives in sight: the window keeps room for its addresses.
    grilla_->setFixedHeight(grilla_->horizontalHeader()->sizeHint().height() +
                            5 * grilla_->verticalHeader()->defaultSectionSize() + 2 * grilla_->frameWidth());
    nuevo_->setObjectName(u"CMDNuevoRepLegal"_s);
    modificar_->setObjectName(u"CMDModificarRepLegal"_s);
    eliminar_->setObjectName(u"CMDEliminarRepLegal"_s);
    HabilitarConFilas(grilla_->Modelo(), {modificar_, eliminar_});

    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {nuevo_, modificar_, eliminar_}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    // Takes the spare height below the buttons and keeps them together at the top, beside the
    // grid.
    botones->addStretch();
    auto* h = new QHBoxLayout(this);
    h->addWidget(grilla_, 1);
    h->addLayout(botones);

    connect(nuevo_, &QPushButton::clicked, this, &MarcoRepresentantes::nuevo);
    connect(modificar_, &QPushButton::clicked, this, &MarcoRepresentantes::modificar);
    connect(eliminar_, &QPushButton::clicked, this, &MarcoRepresentantes::eliminar);
}

// An error of the first query goes up to the caller, while the later reloads show theirs
// themselves.
void MarcoRepresentantes::Cargar(Conexion& conexion, qint64 empresa)
{
    conexion_ = &conexion;
    empresa_ = empresa;
    grilla_->Consultar(conexion, RepresentantesRepo::Lista(empresa));
}

// Repeats the query given in Cargar, so before it there is nothing to run. Errors are shown and
// not thrown: nuevo, modificar and eliminar call it after a write that already took place, and
// their signals must still go out.
void MarcoRepresentantes::CargarRepresentantesLegales()
{
    if (!conexion_)
        return;
    try {
        grilla_->Recargar();
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

// Makes the row of that document current; if it is not found, the current row stays and the result
// is false. Type and number must both match, as two types may share a number. The comparison is
// exact: "20.111.222" does not find "20111222".
bool MarcoRepresentantes::irA(const PersonasRepo::Documento& d)
{
    for (int fila = 0; fila < grilla_->CantidadFilas(); ++fila) {
        if (grilla_->Modelo()->Valor(fila, u"NUMERODOC"_s).toString() == d.numero &&
            grilla_->Modelo()->Valor(fila, u"TIPODOC"_s).toString() == d.tipo) {
            grilla_->EstablecerFilaActual(fila);
            return true;
        }
    }
    return false;
}

void MarcoRepresentantes::nuevo()
{
    if (!conexion_ || !ComprobarSalidaPendiente())
        return;
    // Sent before the dialog exists, so that receivers can act while the stored data is still the
    // old one. It goes out even if the user then cancels, so it does not promise a write.
    emit representanteAEscribir();
    FRMNuevoRepLegal d(this);
    d.EstablecerConexion(conexion_);
    d.EstablecerEscritura(
        *conexion_,
        [&] { RepresentantesRepo::Agregar(*conexion_, empresa_, d.RetornarRepresentanteLegal()); },
        u"No se pudo cargar el representante legal."_s);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    // Asked for again after the dialog closes, because the value used for the write stayed inside
    // the function.
    const CLSRepLegal r = d.RetornarRepresentanteLegal();
    CargarRepresentantesLegales();
    emit modificado();
    // The new representative is announced only if the reloaded grid contains it. Both documents
    // are the same, as there was no earlier one, and true sets an addition apart from the false
    // sent by modificar.
    if (irA(r.Documento()))
        emit representanteEscrito(r.Documento(), r.Documento(), true);
}

void MarcoRepresentantes::modificar()
{
    if (!conexion_ || !grilla_->HayFilas() || grilla_->FilaActual() < 0 || !ComprobarSalidaPendiente())
        return;
    // Copied from the current row before the dialog opens. Its document tells Modificar which
    // representative to change, even when the user types another document.
    CLSRepLegal actual;
    actual.CargarDatos(*grilla_);
    emit representanteAEscribir();
    FRMNuevoRepLegal d(this);
    d.EstablecerConexion(conexion_);
    d.CargarDatosRepresentanteLegal(actual);
    // A person who already represents the company is no failure of the write: the dialog closes and the
    // user is told.
    std::optional<PersonasRepo::Cambio> cambio;
    d.EstablecerEscritura(
        *conexion_,
        [&] {
            cambio = RepresentantesRepo::Modificar(*conexion_, empresa_, actual.Documento(),
                                                   d.RetornarRepresentanteLegal());
        },
        u"No se pudo modificar el representante legal."_s);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    // The dialog was accepted and nothing threw, but Modificar returned no value: nothing has
    // changed, so there is neither a reload nor a modificado.
    if (!cambio) {
        avisar(u"Ya existe una persona con el tipo y número de documento ingresados: el representante "
               u"legal no fue modificado."_s);
        return;
    }
    const CLSRepLegal r = d.RetornarRepresentanteLegal();
    CargarRepresentantesLegales();
    emit modificado();
    // The result is not looked at, unlike in nuevo: representanteEscrito goes out whether or not
    // the row is found. For DNI 20111222 corrected to 20111223 it carries both numbers; for
    // another person it carries 20111223 twice, which MarcoDueno::SeguirDocumento, for one, takes
    // as nothing to follow.
    irA(r.Documento());
    // A corrected document moved the person's other roles with this one, wherever they are shown; another
    // person took this company's representation only, and the former's other roles stay his.
    emit representanteEscrito(*cambio == PersonasRepo::Cambio::OtraPersona ? r.Documento()
                                                                           : actual.Documento(),
                              r.Documento(), false);
}

void MarcoRepresentantes::eliminar()
{
    if (!conexion_ || grilla_->FilaActual() < 0 || !ComprobarSalidaPendiente())
        return;
    if (!Preguntas::Afirmativa(
            Preguntas::Eliminacion(u"¿Está seguro de la eliminación del representante legal seleccionado?"_s,
                                   Preguntas::Forma::Confirmacion)))
        return;
    // Read after the confirmation and before the deletion, while the row is still in the grid.
    CLSRepLegal actual;
    actual.CargarDatos(*grilla_);
    // There is no dialog here to run the write and report its failure, so the method does it
    // itself. After an error it returns with the grid untouched and without modificado.
    try {
        RepresentantesRepo::Eliminar(*conexion_, empresa_, actual.Documento());
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e, u"No se pudo eliminar el representante legal."_s);
        return;
    }
    CargarRepresentantesLegales();
    emit modificado();
}
