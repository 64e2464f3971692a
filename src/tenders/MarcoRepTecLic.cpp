/*
 * Shows a tender's technical representatives in a grid and replaces the whole list through a
 * picker. The functions in entradas_ are called again at each use, so the connection and tender
 * are the ones the window holds at that moment. seleccionar gives the picker a write callback that
 * runs reemplazar, and once the picker closes accepted, Cargar queries the grid again. No commit
 * is issued here.
 */
#include "tenders/MarcoRepTecLic.h"

#include "common/base/Conexion.h"
#include "common/registros/CLSList.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "tenders/FRMSelecRepTecLic.h"
#include "tenders/RepTecLicRepo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MarcoRepTecLic::MarcoRepTecLic(Entradas entradas, QWidget* padre)
    : QGroupBox(u" Representante Técnico de la Obra "_s, padre), DGRDRepTec(new GrillaConsulta),
      CMDSeleccionar(new QPushButton(u"Seleccionar"_s)), entradas_(std::move(entradas))
{
    DGRDRepTec->setObjectName(u"DGRDRepTec"_s);
    CMDSeleccionar->setObjectName(u"CMDSeleccionar"_s);
    // In a dialog a push button is auto-default, so Enter could press it; turning that off keeps
    // Enter from opening the picker.
    CMDSeleccionar->setAutoDefault(false);
    // The documents at their original widths, wider for the headings' font; the names share the rest.
    DGRDRepTec->EstablecerColumnas({{u"TIPODOC"_s, u"TIPO DOC."_s, 1200},
                                    {u"NUMERODOC"_s, u"NUMERO DOC."_s, 1560},
                                    {u"APELLIDO"_s, u"APELLIDO"_s, 2520},
                                    {u"NOMBRE"_s, u"NOMBRE"_s, 3000}});
    for (int columna : {2, 3})
        DGRDRepTec->horizontalHeader()->setSectionResizeMode(columna, QHeaderView::Stretch);
    // The four column widths add up to 8280 twips, converted to pixels with 24 more to spare.
    DGRDRepTec->setMinimumSize(GrillaConsulta::TwipsAPixeles(1200 + 1560 + 2520 + 3000) + 24, 70);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDSeleccionar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(DGRDRepTec, 1);
    v->addLayout(botones);
    connect(CMDSeleccionar, &QPushButton::clicked, this, &MarcoRepTecLic::seleccionar);
}

void MarcoRepTecLic::Cargar()
{
    DGRDRepTec->Consultar(entradas_.conexion(), RepTecLicRepo::Lista(entradas_.licitacion()));
}

int MarcoRepTecLic::Filas() const
{
    return DGRDRepTec->CantidadFilas();
}

void MarcoRepTecLic::seleccionar()
{
    // The box just left is checked before the picker covers its refusal.
    if (!ComprobarSalidaPendiente())
        return;
    // The write callback below captures this local picker by reference, so it must not run after
    // this function returns.
    FRMSelecRepTecLic picker(this);
    picker.EstablecerDatosLicitacion(entradas_.licitacion(), entradas_.conexion(),
                                     entradas_.especialidades());
    // Written on the picker's "Aceptar": a failure keeps it open with the representatives chosen.
    picker.EstablecerEscritura(
        entradas_.conexion(), [&] { reemplazar(picker.RepTec); },
        u"No se pudo modificar el representante técnico correspondiente a la obra."_s);
    picker.MostrarFormulario();
    if (!picker.ModalResult())
        return;
    // Only the rereading is guarded: the replacement is already written, so a failure here is told
    // and undoes nothing.
    try {
        Cargar();
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, entradas_.conexion(), e);
    }
}

void MarcoRepTecLic::reemplazar(const CLSList& elegidos)
{
    QList<RepTecLicRepo::Representante> lista;
    // CLSList counts from 1, hence the inclusive bound.
    for (int i = 1; i <= elegidos.CantidadElementos(); ++i) {
        const auto r = elegidos.Item<CLSInfoReptec>(i);
        lista.append({r->TipoDoc, r->NumeroDoc});
    }
    // An ErrorBaseDatos is not caught here, so it passes out through the write callback.
    RepTecLicRepo::Reemplazar(entradas_.conexion(), entradas_.licitacion(), entradas_.empresa(), lista);
}
