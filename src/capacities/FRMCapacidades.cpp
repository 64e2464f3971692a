/*
 * Shows a company's capacities by speciality in a modal window that offers no saving. The
 * constructor lays out the grid and buttons, and Cargar fills the grid with the query for the
 * company that was opened.
 */
#include "capacities/FRMCapacidades.h"

#include "capacities/CapacidadesRepo.h"
#include "common/ventanas/GrillaConsulta.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FRMCapacidades::FRMCapacidades(QWidget* padre)
    : VentanaDatos(padre), DGRDCapacidades(new GrillaConsulta(this))
{
    setWindowTitle(u"Capacidades de la empresa..."_s);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    DGRDCapacidades->setObjectName(u"DGRDCapacidades"_s);
    // The first text of each entry must match a column alias of CapacidadesRepo::Lista; its ID
    // column is not listed here.
    DGRDCapacidades->EstablecerColumnas({{u"ESPECIALIDAD"_s, u"ESPECIALIDAD"_s, 4500},
                                         {u"CAPTECNICA"_s, u"CAP. TECNICA"_s, 2000},
                                         {u"CAPEJECUCION"_s, u"CAP. EJECUCION"_s, 2000}});
    BotonGuardar()->hide();
    BotonSalir()->setObjectName(u"ABTNSalir"_s);
    EstablecerPreguntarAlSalir(false);

    auto* Label1 = new QLabel(u"Capacidades Por Especialidad"_s, this);
    Label1->setObjectName(u"Label1"_s);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addWidget(DGRDCapacidades, 1);
    v->addLayout(BotonesVentana());
    resize(640, 360);
}

void FRMCapacidades::MostrarFormulario(const QString& codigo)
{
    // When opening the company fails, the window is not shown at all.
    if (Abrir(codigo))
        MostrarModal();
}

void FRMCapacidades::Cargar()
{
    DGRDCapacidades->Consultar(conexion(), CapacidadesRepo::Lista(CodigoEmpresa()));
}
