/*
 * Lets the user pick a tax from a grid, or add one, and give its registration date. Opening the
 * window, typing in the search box and adding a tax all refill the same grid, and its current row
 * is the choice that accepting reads. Added taxes sit in two levels of steps: an outer one, opened
 * by the first addition and held in agregados_, and an inner one for each insertion. Accepting
 * confirms the outer step and cancelling drops it; the connection's own transaction is ended here
 * only if the first addition found none open.
 */
#include "company/FRMInscrImpuestoAfip.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/EntradaEscrita.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "company/ImpuestosAfipRepo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FRMInscrImpuestoAfip::FRMInscrImpuestoAfip(QWidget* padre)
    : DialogoRegistro(u"Impuestos AFIP..."_s, u"Impuestos AFIP..."_s, padre),
      DGRDImpuestos(new GrillaConsulta(Contenido())), TXTTextoBuscar(new QLineEdit(Contenido())),
      CMDTodas(new QPushButton(u"Mostrar Todos los Impuestos"_s, Contenido())),
      CMDAgregarNuevoImpuesto(new QPushButton(u"Agregar Nuevo Impuesto"_s, Contenido())),
      TXTFechaInsc(new CajaFecha(Contenido()))
{
    DGRDImpuestos->setObjectName(u"DGRDImpuestos"_s);
    TXTTextoBuscar->setObjectName(u"TXTTextoBuscar"_s);
    CMDTodas->setObjectName(u"CMDTodas"_s);
    CMDAgregarNuevoImpuesto->setObjectName(u"CMDAgregarNuevoImpuesto"_s);
    TXTFechaInsc->setObjectName(u"TXTFechaInsc"_s);
    BotonAceptar()->setObjectName(u"CMDAceptar"_s);
    BotonCancelar()->setObjectName(u"CMDCancelar"_s);
    // Push buttons in a Qt dialog are auto-default, so Enter could press one of these while the
    // user is searching or typing the date.
    for (QPushButton* b : {CMDTodas, CMDAgregarNuevoImpuesto})
        b->setAutoDefault(false);

    DGRDImpuestos->EstablecerColumnas(
        {{u"CODIGO"_s, u"CODIGO"_s, 945}, {u"IMPUESTO"_s, u"IMPUESTO/REGIMEN"_s, 5025}});
    // The column widths are in twips: at 15 twips a pixel, 945 + 5025 = 5970 gives 398 pixels, and
    // the 40 added make a minimum width of 438.
    DGRDImpuestos->setMinimumSize(GrillaConsulta::TwipsAPixeles(945 + 5025) + 40, 260);

    // Only an empty box is let through: the placeholder left untouched is cleaned to "//" and refused.
    ReglaFecha::Opciones opciones;
    opciones.orden = ReglaFecha::Orden::LongitudPrimero;
    opciones.mascaraVacia = false;
    TXTFechaInsc->EstablecerOpciones(opciones);
    TXTFechaInsc->EstablecerMensajes(u"La fecha de inscripción no es válida."_s);
    TXTFechaInsc->MostrarMascara();
    TXTFechaInsc->SeleccionarAlEntrar(true);

    auto* guia = new QGroupBox(Contenido());
    auto* lg = new QVBoxLayout(guia);
    lg->addWidget(new QLabel(u"Usted está siendo guiado por nuestro asistente..."_s, guia));

    auto* v = new QVBoxLayout(Contenido());
    v->addWidget(guia);
    v->addWidget(DGRDImpuestos);
    v->addWidget(new QLabel(u"Ingrese el código o la descripción del impuesto/régimen"_s, Contenido()));
    v->addWidget(TXTTextoBuscar);
    auto* botones = new QHBoxLayout;
    botones->addWidget(CMDTodas);
    botones->addWidget(CMDAgregarNuevoImpuesto);
    botones->addStretch();
    v->addLayout(botones);
    auto* fecha = new QHBoxLayout;
    fecha->addWidget(new QLabel(u"Fecha Inscr.:"_s, Contenido()));
    fecha->addWidget(TXTFechaInsc);
    fecha->addStretch();
    v->addLayout(fecha);

    // textChanged comes with every change of the text, so each keystroke runs a new query.
    connect(TXTTextoBuscar, &QLineEdit::textChanged, this, &FRMInscrImpuestoAfip::buscar);
    connect(CMDTodas, &QPushButton::clicked, this, &FRMInscrImpuestoAfip::mostrarTodos);
    connect(CMDAgregarNuevoImpuesto, &QPushButton::clicked, this, &FRMInscrImpuestoAfip::agregarImpuesto);
}

FRMInscrImpuestoAfip::~FRMInscrImpuestoAfip() = default;

void FRMInscrImpuestoAfip::showEvent(QShowEvent* evento)
{
    DialogoRegistro::showEvent(evento);
    // Qt can send a show event more than once. The flag is set before the query, so a failed first
    // load is not repeated by itself; the button for all taxes runs it again.
    if (cargado_)
        return;
    cargado_ = true;
    mostrarTodos();
}

// Asks for the full list with an empty search and leaves the search box as it is, so the grid may
// show more than the typed text would.
void FRMInscrImpuestoAfip::mostrarTodos()
{
    try {
        DGRDImpuestos->Consultar(conexion(), ImpuestosAfipRepo::Buscar(QString()));
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

void FRMInscrImpuestoAfip::buscar()
{
    try {
        DGRDImpuestos->Consultar(conexion(), ImpuestosAfipRepo::Buscar(TXTTextoBuscar->text()));
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

void FRMInscrImpuestoAfip::agregarImpuesto()
{
    qint64 nuevo = 0;
    const auto nombre = EntradaEscrita::Preguntar(
        this, {u"Impuesto/Régimen"_s, u"Nombre del Impuesto o Régimen..."_s, QString()},
        [&](const QString& n) {
            // An empty name ends here, before any step is opened or anything written.
            if (n.isEmpty())
                return EntradaEscrita::Resultado::Descartada;
            try {
                // Every tax added while the picker is open stays pending in one step until "Aceptar".
                if (!agregados_) {
                    // Must be read before the step is created: a step may itself begin the
                    // transaction, and then the answer would no longer tell who began it.
                    transaccionPropia_ = !conexion().EnTransaccion();
                    agregados_ = std::make_unique<Paso>(conexion());
                }
                // The inner step limits a failure to this one insertion: if a third tax fails, the
                // two added before stay pending. It is already undone when the catch block shows
                // the message.
                Paso paso(conexion());
                nuevo = ImpuestosAfipRepo::Agregar(conexion(), n.toUpper());
                paso.Confirmar();
            } catch (const ErrorBaseDatos& e) {
                AvisarFalla(this, conexion(), e, u"No se pudo agregar el nuevo impuesto."_s);
                return EntradaEscrita::Resultado::Fallida;
            }
            return EntradaEscrita::Resultado::Escrita;
        });
    if (!nombre)
        return;
    try {
        // The typed filter stays in force, but the new name need not match it, so the new code is
        // passed along. IrA then moves to that row, ready to be accepted.
        DGRDImpuestos->Consultar(conexion(), ImpuestosAfipRepo::Buscar(TXTTextoBuscar->text(), nuevo));
        DGRDImpuestos->IrA(u"CODIGO"_s, nuevo);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, conexion(), e);
        return;
    }
    DGRDImpuestos->setFocus();
}

// Checks the date first and the row last, stopping at the first failure, so the user gets one
// message at a time.
bool FRMInscrImpuestoAfip::Validar()
{
    if (TXTFechaInsc->Vacia()) {
        dialogos().Informar(u"Debe ingresar la fecha de inscripción en el impuesto o régimen"_s, QString(),
                            Dialogos::Icono::Informacion);
        return false;
    }
    // The box's own check, in case its text was never left.
    if (!TXTFechaInsc->Comprobar()) {
        TXTFechaInsc->setFocus();
        return false;
    }
    // There is no current row when, for example, the search matched nothing.
    if (DGRDImpuestos->FilaActual() < 0) {
        dialogos().Informar(u"No existe un impuesto o régimen con el código ingresado."_s,
                            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        return false;
    }
    return true;
}

void FRMInscrImpuestoAfip::Aceptado()
{
    // Set before the early return, because the caller's write needs the code whether or not taxes
    // were added.
    codigo = DGRDImpuestos->Valor(u"CODIGO"_s).toString();
    if (!agregados_)
        return;
    agregados_->Confirmar();
    // Emptied so that a later cancel does not touch the taxes just kept, and a further addition in
    // a picker still open starts a new step.
    agregados_.reset();
    // In a caller's transaction the taxes stay pending until the caller commits.
    if (transaccionPropia_)
        conexion().Confirmar();
}

void FRMInscrImpuestoAfip::reject()
{
    if (agregados_) {
        agregados_.reset(); // back to before the first added tax
        // The step is dropped first, while the transaction around it is still open. In a caller's
        // transaction that is all that is undone, and the caller's earlier writes remain.
        if (transaccionPropia_) {
            conexion().DeshacerLoQueQuede();
        }
    }
    DialogoRegistro::reject();
}
