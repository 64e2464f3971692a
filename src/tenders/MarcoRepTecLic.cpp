#include "tenders/MarcoRepTecLic.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/registros/CLSList.h"
#include "common/ventanas/GrillaConsulta.h"
#include "tenders/FRMSelecRepTecLic.h"
#include "tenders/RepTecLicRepo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MarcoRepTecLic::MarcoRepTecLic(Entradas entradas, QWidget* padre)
    : QGroupBox(u" Representante Técnico de la Obra "_s, padre), DGRDRepTec(new GrillaConsulta),
      CMDSeleccionar(new QPushButton(u"Seleccionar"_s)), entradas_(std::move(entradas))
{
    DGRDRepTec->setObjectName(u"DGRDRepTec"_s);
    CMDSeleccionar->setObjectName(u"CMDSeleccionar"_s);
    CMDSeleccionar->setAutoDefault(false);
    DGRDRepTec->EstablecerColumnas({{u"TIPODOC"_s, u"TIPO DOC."_s, 885},
                                    {u"NUMERODOC"_s, u"NUMERO DOC."_s, 1305},
                                    {u"APELLIDO"_s, u"APELLIDO"_s, 2520},
                                    {u"NOMBRE"_s, u"NOMBRE"_s, 3000}});
    DGRDRepTec->setMinimumHeight(70);
    auto* botones = new QVBoxLayout;
    botones->addWidget(CMDSeleccionar);
    botones->addStretch();
    auto* h = new QHBoxLayout(this);
    h->addWidget(DGRDRepTec, 1);
    h->addLayout(botones);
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
    FRMSelecRepTecLic picker(this);
    picker.EstablecerDatosLicitacion(entradas_.licitacion(), entradas_.conexion(),
                                     entradas_.especialidades());
    picker.MostrarFormulario();
    if (!picker.ModalResult())
        return;
    if (!ReemplazarRepTecnicos(picker.RepTec))
        return;
    try {
        Cargar();
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

bool MarcoRepTecLic::ReemplazarRepTecnicos(const CLSList& elegidos)
{
    QList<RepTecLicRepo::Representante> lista;
    for (int i = 1; i <= elegidos.CantidadElementos(); ++i) {
        const auto r = elegidos.Item<CLSInfoReptec>(i);
        lista.append({r->TipoDoc, r->NumeroDoc});
    }
    try {
        RepTecLicRepo::Reemplazar(entradas_.conexion(), entradas_.licitacion(), entradas_.empresa(), lista);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e, u"No se pudo modificar el representante técnico correspondiente a la obra."_s);
        return false;
    }
    return true;
}
