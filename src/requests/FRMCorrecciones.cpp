/*
 * Drives the window that reprints corrected data of an earlier presentation. Mostrar_Formulario
 * keeps the company's texts and opens the window; Cargar either finds the presentation row, whose
 * rowid GuardarDatos needs later, or marks the opening as refused. The upper buttons call the
 * functions received in the constructor, while the check boxes only become flags in Seleccion.
 * Presentacion joins those flags with the company and the date and hands them to
 * CaminoCorrecciones, along with estado_, which is kept between runs, and the progress callbacks
 * of Panel.
 */
#include "requests/FRMCorrecciones.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "presentation/EncabezadoPresentacion.h"
#include "presentation/PresentacionRepo.h"
#include "requests/CorreccionesRepo.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A message of this window: OK, no icon, the application's title.
void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

} // namespace

FRMCorrecciones::FRMCorrecciones(VentanasCorreccion ventanas, QWidget* padre)
    : VentanaDatos(padre), ventanas_(std::move(ventanas))
{
    setWindowTitle(u"Datos a reimprimir..."_s);
    EstablecerGuardarConservaModificado(true);
    construir();
}

FRMCorrecciones::~FRMCorrecciones() = default;

QPushButton* FRMCorrecciones::botonVentana(const QString& texto, bool disponible,
                                           const std::function<void()>& abrir)
{
    auto* b = new QPushButton(texto, this);
    // Keeps Enter in a dialog from pressing this button while the user is in another field.
    b->setAutoDefault(false);
    // Disabling the button keeps an empty std::function from being called, which would throw
    // std::bad_function_call.
    b->setEnabled(disponible);
    // The data window writes on its own connection: this one holds nothing pending meanwhile ("Guardar"
    // commits, and a "Presentación" that stops undoes what it wrote).
    connect(b, &QPushButton::clicked, this, [abrir] { abrir(); });
    return b;
}

void FRMCorrecciones::construir()
{
    auto* superior = new EncabezadoPresentacion(u"Datos Referentes a la Presentación de la Empresa:"_s, this);
    LBLEncabezado = superior->LBLEncabezado;
    LBLNombreEmpresa = superior->LBLNombreEmpresa;
    TXTFechaPres = superior->TXTFechaPres;

    // v only decides which buttons are enabled. The lambdas read ventanas_, Empresa() and nombre_
    // at the click, because the buttons are built in the constructor, before Mostrar_Formulario
    // has received a company.
    const VentanasCorreccion& v = ventanas_;
    ABTNBalance = botonVentana(u"Balance"_s, bool(v.BalancesExistentes),
                               [this] { ventanas_.BalancesExistentes(Empresa(), 2); });
    ABTNEquipos =
        botonVentana(u"Equipos"_s, bool(v.EquiposEmp), [this] { ventanas_.EquiposEmp(Empresa(), 2); });
    ABTNInmuebles =
        botonVentana(u"Inmuebles"_s, bool(v.Inmuebles), [this] { ventanas_.Inmuebles(Empresa(), 2); });
    ABTNObrasTecnica = botonVentana(u"Datos para Capacidad Técnica"_s, bool(v.ObrasTecnica),
                                    [this] { ventanas_.ObrasTecnica(Empresa(), nombre_, 2); });
    ABTNObrasProduccion = botonVentana(u"Antecedentes de Producción"_s, bool(v.ObrasProduccion),
                                       [this] { ventanas_.ObrasProduccion(Empresa(), nombre_, 2); });
    // No CUIT, no registry code and no declaration: the window's print button stays hidden.
    ABTNObrasEjecucion = botonVentana(u"Declaración Obras en Ejecución"_s, bool(v.ObrasEjecucion), [this] {
        ventanas_.ObrasEjecucion(Empresa(), nombre_, QString(), QString(), 0, 2);
    });
    auto* ventanas = new QGroupBox(u" Seleccione los datos que debe corregir "_s, this);
    auto* rejillaVentanas = new QGridLayout(ventanas);
    QPushButton* const botones[] = {ABTNBalance,      ABTNEquipos,         ABTNInmuebles,
                                    ABTNObrasTecnica, ABTNObrasProduccion, ABTNObrasEjecucion};
    // Fills row by row, three to a row: button 3 (ABTNObrasTecnica) lands in row 1, column 0.
    for (int i = 0; i < 6; ++i)
        rejillaVentanas->addWidget(botones[i], i / 3, i % 3);

    auto* corregidos = new QGroupBox(u" Seleccione los datos corregidos que va a imprimir "_s, this);
    const auto casilla = [corregidos](const QString& texto) { return new QCheckBox(texto, corregidos); };
    CHKEstadoPatrimonial = casilla(u"Estado de Situación Patrimonial"_s);
    CHKEstadoResultado = casilla(u"Estado de Resultados"_s);
    CHKEquipos = casilla(u"Equipos afectados y no afectados a la actividad"_s);
    CHKInmuebles = casilla(u"Inmuebles afectados y no afectados a la actividad"_s);
    CHKCapacidadTecnica = casilla(u"Datos para determinar la capacidad técnica"_s);
    CHKProduccion = casilla(u"Antecedentes de Producción"_s);
    CHKObrasEjecucion = casilla(u"Declaración de Obras en Ejecución"_s);
    auto* rejillaCasillas = new QGridLayout(corregidos);
    QCheckBox* const casillas[] = {CHKEstadoPatrimonial, CHKEstadoResultado, CHKEquipos,       CHKInmuebles,
                                   CHKCapacidadTecnica,  CHKProduccion,      CHKObrasEjecucion};
    // Fills column by column, four to a column: box 4 (CHKCapacidadTecnica) lands in row 0, column
    // 1.
    for (int i = 0; i < 7; ++i)
        rejillaCasillas->addWidget(casillas[i], i % 4, i / 4);

    PNLMensaje = new QFrame(this);
    PNLMensaje->setFrameShape(QFrame::StyledPanel);
    LBLMensaje = new QLabel(u"Imprimiendo el Formulario Nº 1"_s, PNLMensaje);
    PGBRMensaje = new QProgressBar(PNLMensaje);
    auto* panel = new QVBoxLayout(PNLMensaje);
    panel->addWidget(LBLMensaje);
    panel->addWidget(PGBRMensaje);
    // Stays hidden until the first callback of Panel shows it.
    PNLMensaje->hide();

    ABTNGuardar = BotonGuardar();
    BTNSalir = BotonSalir();
    ABTNImprimir = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton),
                                   u"Presentación"_s, this);
    ABTNImprimir->setAutoDefault(false);
    ABTNImprimir->setToolTip(u"Generar Presentación"_s);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    for (QPushButton* b : {ABTNGuardar, ABTNImprimir, BTNSalir})
        pie->addWidget(b);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(superior);
    principal->addWidget(ventanas);
    principal->addWidget(corregidos);
    principal->addWidget(PNLMensaje);
    principal->addLayout(pie);
    // The window follows its size hint and cannot be resized by hand, so it grows when the
    // progress panel appears and shrinks when it is hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    MarcarAlEditar({TXTFechaPres});
    connect(ABTNImprimir, &QPushButton::clicked, this, &FRMCorrecciones::Presentacion);
}

// The texts must be set before Abrir, since Cargar shows nombre_. rechazada_ is cleared first
// because a refusal in Cargar is reported only through that flag: Abrir alone does not tell it, so
// both are tested before the window is shown.
void FRMCorrecciones::Mostrar_Formulario(const QString& codigo, const QString& codigoQern,
                                         const QString& cuit, const QString& nombre)
{
    estado_.codigoQern = codigoQern;
    cuit_ = cuit;
    nombre_ = nombre;
    rechazada_ = false;
    if (!Abrir(codigo) || rechazada_)
        return;
    MostrarModal();
}

void FRMCorrecciones::Cargar()
{
    LBLNombreEmpresa->setText(nombre_);
    Conexion& cx = conexion();
    if (!PresentacionRepo::TieneEquipo(cx, CodigoEmpresa())) {
        dialogos().Informar(u"Primero debe cargar el equipo que posee la empresa."_s, QString());
        rechazada_ = true;
        return;
    }
    // Without an earlier presentation there is no row to hold the date, so the window is refused
    // here and fila_ is set only on the accepted path.
    const auto fila = PresentacionRepo::LeerFila(cx, CodigoEmpresa());
    if (!fila) {
        avisar(
            u"No es posible reimprimir los datos porque nunca realizó una presentación desde el sistema"_s);
        rechazada_ = true;
        return;
    }
    fila_ = fila->fila;
}

// Writes only the date. An empty box refuses the save and sets sinFecha_, which
// SalirTrasGuardadoRechazado returns; the flag is reset on each attempt so that an old refusal
// does not affect a later one.
bool FRMCorrecciones::GuardarDatos()
{
    sinFecha_ = false;
    if (TXTFechaPres->Vacia()) {
        avisar(u"Debe ingresar la fecha en la que va a realizar la presentación de los datos."_s);
        sinFecha_ = true;
        return false;
    }
    // fila_ is dereferenced without a test: it holds a value because Mostrar_Formulario shows the
    // window only after Cargar has found the row.
    CorreccionesRepo::GuardarFechaPresentacion(conexion(), *fila_, TXTFechaPres->Fecha());
    return true;
}

SeleccionCorrecciones FRMCorrecciones::Seleccion() const
{
    // The values are matched to the fields of SeleccionCorrecciones by position, so a new or moved
    // field there needs the same change here; all are bool and a swap would compile.
    return {CHKEstadoPatrimonial->isChecked(), CHKEstadoResultado->isChecked(),  CHKEquipos->isChecked(),
            CHKInmuebles->isChecked(),         CHKCapacidadTecnica->isChecked(), CHKProduccion->isChecked(),
            CHKObrasEjecucion->isChecked()};
}

// Returns three callbacks: start a stage with its text and maximum, advance by some steps, and
// hide the panel. They capture this, so they must not be used after the window is gone.
PanelProgreso FRMCorrecciones::Panel()
{
    return {[this](const QString& texto, int maximo) {
                LBLMensaje->setText(texto);
                PGBRMensaje->setRange(0, maximo);
                PGBRMensaje->setValue(0);
                PNLMensaje->show();
                // Paints at once, without waiting for the event loop, which may not run while the
                // work goes on.
                PNLMensaje->repaint();
            },
            [this](int pasos) {
                // QProgressBar ignores a value beyond its maximum. With a maximum of 10 and a
                // value of 8, five more steps are cut to 10; uncut, 13 would leave the bar at 8.
                PGBRMensaje->setValue(std::min(PGBRMensaje->maximum(), PGBRMensaje->value() + pasos));
            },
            [this] { PNLMensaje->hide(); }};
}

void FRMCorrecciones::Presentacion()
{
    if (!ComprobarSalidaPendiente())
        return;
    // An empty date box travels as an empty text, not as the text the box displays.
    const DatosCorrecciones datos{CodigoEmpresa(), cuit_, nombre_,
                                  TXTFechaPres->Vacia() ? QString() : TXTFechaPres->text(), Seleccion()};
    CaminoCorrecciones::Presentar(conexion(), datos, estado_, Panel());
}
