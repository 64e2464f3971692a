/*
 * Offers the technical representatives found for a tender in a grid and gathers the user's choice
 * in two places at once: a widget that shows the names, and RepTec, which holds the document type
 * and number of each. EstablecerDatosLicitacion has to come before MostrarFormulario, because the
 * query, the connection and the choice between one and several all rest on it. From then on
 * seleccionar and quitar change widget and RepTec together, and Validar judges by the widget
 * alone.
 */
#include "tenders/FRMSelecRepTecLic.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/Preguntas.h"
#include "tenders/RepTecLicRepo.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

FRMSelecRepTecLic::FRMSelecRepTecLic(QWidget* padre)
    : DialogoRegistro(u"Datos de la Empresa..."_s, u"Datos de la Empresa..."_s, padre),
      DGRDRepTec(new GrillaConsulta), CMDSelecRep(new QPushButton(u"Seleccionar Rep. Técnico"_s)),
      CMDQuitarDir(new QPushButton(u"Quitar Rep. Técnico"_s)), TXTDirTecnico(new QLineEdit),
      LSTDirTecnicos(new QListWidget)
{
    DGRDRepTec->setObjectName(u"DGRDRepTec"_s);
    CMDSelecRep->setObjectName(u"CMDSelecRep"_s);
    CMDQuitarDir->setObjectName(u"CMDQuitarDir"_s);
    TXTDirTecnico->setObjectName(u"TXTDirTecnico"_s);
    LSTDirTecnicos->setObjectName(u"LSTDirTecnicos"_s);
    RepTec.EstablecerTipo(CLSList::RepresentantesTecnicos);
    DGRDRepTec->EstablecerColumnas({{u"NOMBRE"_s, u"NOMBRE"_s, 5400}});
    DGRDRepTec->setMinimumSize(GrillaConsulta::TwipsAPixeles(5400) + 24, 150);
    DGRDRepTec->horizontalHeader()->setStretchLastSection(true);
    TXTDirTecnico->setReadOnly(true);
    LSTDirTecnicos->setMaximumHeight(80);
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter could press one of
    // these two.
    for (QPushButton* b : {CMDSelecRep, CMDQuitarDir})
        b->setAutoDefault(false);
    auto* g = new QGridLayout(Contenido());
    g->addWidget(new QLabel(u"Representantes Técnicos de la Empresa"_s), 0, 0, 1, 2);
    g->addWidget(DGRDRepTec, 1, 0, 1, 2);
    g->addWidget(CMDSelecRep, 2, 0);
    g->addWidget(CMDQuitarDir, 2, 1);
    g->addWidget(new QLabel(u"Representante Técnico Seleccionado:"_s), 3, 0, 1, 2);
    // Both in the same place: the layout shows one of them.
    g->addWidget(TXTDirTecnico, 4, 0, 1, 2);
    g->addWidget(LSTDirTecnicos, 4, 0, 1, 2);
    connect(CMDSelecRep, &QPushButton::clicked, this, &FRMSelecRepTecLic::seleccionar);
    connect(CMDQuitarDir, &QPushButton::clicked, this, &FRMSelecRepTecLic::quitar);
}

void FRMSelecRepTecLic::EstablecerDatosLicitacion(const CLSLicitacion& Licitacion, Conexion& conexionLlamador,
                                                  int CantEspec)
{
    // The tender is copied, but the connection is passed on by address, so it has to outlive the
    // work of the dialog.
    licitacion_ = Licitacion;
    EstablecerConexion(&conexionLlamador);
    cantEspec_ = CantEspec;
}

void FRMSelecRepTecLic::MostrarFormulario()
{
    RepTec.EstablecerTipo(CLSList::RepresentantesTecnicos);
    TXTDirTecnico->clear();
    LSTDirTecnicos->clear();
    try {
        DGRDRepTec->Consultar(conexion(), RepTecLicRepo::Candidatos(licitacion_));
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
        return;
    }
    if (!DGRDRepTec->HayFilas()) {
        dialogos().Mostrar({.texto = u"Aún no se han registrado los representantes técnicos de la empresa."_s,
                            .titulo = Dialogos::TituloAplicacion()});
        return;
    }
    // Exactly one speciality gives the text box and no remove button, as a new choice replaces the
    // old one. Any other count, 0 included, gives the list and the button.
    TXTDirTecnico->setVisible(unaSola());
    LSTDirTecnicos->setVisible(!unaSola());
    CMDQuitarDir->setVisible(!unaSola());
    EjecutarModal(*this);
}

void FRMSelecRepTecLic::seleccionar()
{
    if (DGRDRepTec->FilaActual() < 0)
        return;
    // A new record for each click, since RepTec receives a shared pointer. The name goes to the
    // widget only.
    auto r = std::make_shared<CLSInfoReptec>();
    r->TipoDoc = DGRDRepTec->Valor(u"TIPODOC"_s).toString();
    r->NumeroDoc = DGRDRepTec->Valor(u"NUMERODOC"_s).toString();
    const QString nombre = DGRDRepTec->Valor(u"NOMBRE"_s).toString();
    if (unaSola()) {
        TXTDirTecnico->setText(nombre);
        RepTec.EstablecerTipo(CLSList::RepresentantesTecnicos);
    } else {
        LSTDirTecnicos->addItem(nombre);
    }
    RepTec.AgregarDato(r);
}

void FRMSelecRepTecLic::quitar()
{
    // A list can keep a current row with nothing selected, so both are checked before asking.
    const int fila = LSTDirTecnicos->currentRow();
    if (fila < 0 || LSTDirTecnicos->selectedItems().isEmpty())
        return;
    if (!Preguntas::Afirmativa(Preguntas::Eliminacion(
            u"¿Está seguro de la eliminación del representante técnico seleccionado?"_s,
            Preguntas::Forma::Confirmacion)))
        return;
    // RepTec counts from 1 and the list from 0: row 0 of the list is item 1 here. Both removals
    // must go together or later rows would point at another representative. takeItem hands the
    // item over, hence the delete.
    RepTec.Remove(fila + 1);
    delete LSTDirTecnicos->takeItem(fila);
}

bool FRMSelecRepTecLic::Validar()
{
    const bool elegido = unaSola() ? !TXTDirTecnico->text().isEmpty() : LSTDirTecnicos->count() > 0;
    if (!elegido)
        dialogos().Mostrar({.texto = u"Debe seleccionar un representante técnico."_s,
                            .titulo = Dialogos::TituloAplicacion()});
    return elegido;
}
