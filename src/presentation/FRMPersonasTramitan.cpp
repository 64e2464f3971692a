/*
 * Lists the persons who may hand in a company's presentation and keeps the one the user picks.
 * MostrarFormulario opens the window for a company, and Cargar fills the grid from the
 * PresentadoresRepo query. The button, a double click and Enter in the grid all lead to Continuar,
 * which copies the current row into the members and closes the window. The modal result tells the
 * outcome: 0 until a person is chosen, -1 afterwards.
 */
#include "presentation/FRMPersonasTramitan.h"

#include "common/ventanas/GrillaConsulta.h"
#include "presentation/PresentadoresRepo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FRMPersonasTramitan::FRMPersonasTramitan(QWidget* padre) : VentanaDatos(padre)
{
    setWindowTitle(u"Personas que pueden realizar la presentación..."_s);
    EstablecerPreguntarAlSalir(false); // nothing is ever written here

    Label1 = new QLabel(u"Seleccione una de las personas listadas a continuación:"_s, this);
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);

    DGRDPersonas = new GrillaConsulta(this);
    DGRDPersonas->setObjectName(u"DGRDPersonas"_s);
    // Widths so that the longest capacity, "REPRESENTANTE TÉCNICO", shows whole.
    DGRDPersonas->EstablecerColumnas({{u"TIPODOC"_s, u"TIPO DOC"_s, 1050},
                                      {u"NUMERODOC"_s, u"Nº DOC."_s, 1350},
                                      {u"APELLIDO"_s, u"APELLIDO"_s, 2100},
                                      {u"NOMBRE"_s, u"NOMBRE"_s, 2250},
                                      {u"CARACTER"_s, u"CARACTER"_s, 2850}});
    // Two persons of the same family differ only at the end of their names.
    DGRDPersonas->MostrarEnteros({u"APELLIDO"_s, u"NOMBRE"_s});

    ABTNGuardar =
        new QPushButton(QApplication::style()->standardIcon(QStyle::SP_ArrowForward), u"Continuar"_s, this);
    ABTNGuardar->setAutoDefault(false);
    // Hidden until Cargar finds rows to choose from.
    ABTNGuardar->hide();
    connect(ABTNGuardar, &QPushButton::clicked, this, &FRMPersonasTramitan::Continuar);
    connect(DGRDPersonas, &QAbstractItemView::doubleClicked, this, &FRMPersonasTramitan::Continuar);
    BTNSalir = BotonSalir();
    BotonGuardar()->hide(); // "Continuar" stands in its place

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ABTNGuardar);
    botones->addWidget(BTNSalir);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Label1);
    principal->addWidget(DGRDPersonas, 1);
    principal->addLayout(botones);
    resize(GrillaConsulta::TwipsAPixeles(10305), GrillaConsulta::TwipsAPixeles(5460));
}

void FRMPersonasTramitan::MostrarFormulario(const QString& empresa)
{
    // Reset on each showing, so that a -1 from an earlier choice does not pass for a new one when
    // the user leaves without choosing.
    EstablecerModalResult(0);
    if (Abrir(empresa))
        MostrarModal();
}

void FRMPersonasTramitan::Cargar()
{
    DGRDPersonas->Consultar(conexion(), PresentadoresRepo::ConsultaPresentadores(),
                            PresentadoresRepo::ValoresPresentadores(Empresa()));
    ABTNGuardar->setVisible(DGRDPersonas->HayFilas());
    // Enter chooses a row only while the grid has the focus, so the focus goes there as soon as
    // the rows are loaded.
    DGRDPersonas->setFocus(Qt::OtherFocusReason);
}

void FRMPersonasTramitan::keyPressEvent(QKeyEvent* evento)
{
    // The grid leaves Enter to its window: there it chooses the current row.
    if ((evento->key() == Qt::Key_Enter || evento->key() == Qt::Key_Return) && DGRDPersonas->hasFocus()) {
        // The key ends here; passing it on as well would let the base class act on the same Enter.
        evento->accept();
        Continuar();
        return;
    }
    VentanaDatos::keyPressEvent(evento);
}

void FRMPersonasTramitan::Continuar()
{
    // Hiding the button is not enough: Enter and a double click reach this method without it, and
    // an empty grid has no row to read.
    if (!DGRDPersonas->HayFilas())
        return;
    // With rows but none current, the first one, row 0, is taken.
    if (DGRDPersonas->FilaActual() < 0)
        DGRDPersonas->EstablecerFilaActual(0);
    tipoDoc_ = DGRDPersonas->Valor(u"TIPODOC"_s).toString();
    nroDoc_ = DGRDPersonas->Valor(u"NUMERODOC"_s).toString();
    caracter_ = DGRDPersonas->Valor(u"CARACTER"_s).toString();
    // TABLA is not among the columns set up for display, yet it is read by name here, so the query
    // has to keep returning it.
    tabla_ = DGRDPersonas->Valor(u"TABLA"_s).toString();
    // Set before accept closes the window, once the four values are in place.
    EstablecerModalResult(-1);
    accept();
}
