/*
 * Runs the window that ties a company's twelve-month production period to the works counted in it.
 * Cargar fills the upper grid with the works of the last five years and, from the stored period,
 * the boxes and the lower grid. guardado_ decides what the lower grid holds: the stored works when
 * true, the candidates for the typed period when false. A save goes through GuardarDatos and
 * clasificarYGuardar, the base window's button handler commits, and guardado then reloads the
 * lower grid as the stored list. A period already stored has to be changed through
 * modificarPeriodo before a save is accepted.
 */
#include "capacities/FRMObrasProduccion.h"

#include "capacities/ProduccionRepo.h"
#include "capacities/ReglasProduccion.h"
#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Modal.h"
#include "common/base/Reloj.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/LargoTecleado.h"
#include "common/ventanas/ModeloConsulta.h"
#include "works/EdicionObra.h"
#include "works/EliminacionObra.h"
#include "works/FRMObrasSinCert.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The marks are real text in the start boxes, not Qt placeholders, so code that reads a box has to
// tell them from typed input.
const QString kMm = u"mm"_s;
const QString kYyyy = u"yyyy"_s;

// True while a box has not been filled in, whether it still shows its mark or was cleared.
bool vacioOMarca(const QString& texto, const QString& marca)
{
    return texto.isEmpty() || texto == marca;
}

QPushButton* boton(const QString& texto, const QString& nombre, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    // In a QDialog, Enter can press an auto-default button; with this off, Enter in a period box
    // does not set off one of these actions.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* caja(const QString& texto, int largo, const QString& nombre, QWidget* padre)
{
    auto* c = new QLineEdit(texto, padre);
    c->setObjectName(nombre);
    LimitarTecleo(c, largo);
    // The width follows the permitted length: 2 characters give 44 pixels, 4 give 72.
    c->setFixedWidth(largo * 14 + 16);
    return c;
}

// Both grids show the same fields under the same captions, so a column added here appears in the
// two of them; just the widths differ.
QList<ColumnaGrilla> columnas(int nombre, int monto, int inicio, int fin)
{
    return {{u"DESIGNACION"_s, u"NOMBRE"_s, nombre},
            {u"MONTOCONTRACTUALORIGN"_s, u"MONTO CONTRACTUAL"_s, monto},
            {u"FECHAINICIO"_s, u"FECHA INICIO"_s, inicio},
            {u"FECHAFINALIZACION"_s, u"FECHA FIN"_s, fin}};
}

Dialogos::Mensaje simple(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

} // namespace

// Members are initialised in the header's declaration order, which puts Frame2 and Frame1 ahead of
// the widgets that take them as parent. Reordering the declarations would hand an uninitialised
// pointer to those children.
FRMObrasProduccion::FRMObrasProduccion(QWidget* padre)
    : VentanaDatos(padre), Frame2(new QGroupBox(u" Obras realizadas en los últimos cinco años "_s, this)),
      DGRDObras(new GrillaConsulta(Frame2)), CMDNuevaObra(boton(u"Nueva Obra"_s, u"CMDNuevaObra"_s, Frame2)),
      CMDModificarObra(boton(u"Modificar Obra"_s, u"CMDModificarObra"_s, Frame2)),
      CMDEliminarObra(boton(u"Eliminar Obra"_s, u"CMDEliminarObra"_s, Frame2)),
      TXTMesInicio(caja(kMm, 2, u"TXTMesInicio"_s, this)),
      TXTAnioInicio(caja(kYyyy, 4, u"TXTAnioInicio"_s, this)),
      TXTMesFin(caja(QString(), 2, u"TXTMesFin"_s, this)),
      TXTAnioFin(caja(QString(), 4, u"TXTAnioFin"_s, this)),
      CMDMostrarObras(boton(u"Mostrar Obras Periodo"_s, u"CMDMostrarObras"_s, this)),
      CMDModificarPeriodo(boton(u"Modificar Período Producción"_s, u"CMDModificarPeriodo"_s, this)),
      CMDAgregarObra(boton(u"Agregar Obra al Periodo"_s, u"CMDAgregarObra"_s, this)),
      Frame1(new QGroupBox(u" Obras del período de producción seleccionado "_s, this)),
      DGRDObrasPeriodo(new GrillaConsulta(Frame1))
{
    setWindowTitle(u"Antecedentes de Producción..."_s);
    DGRDObras->setObjectName(u"DGRDObras"_s);
    DGRDObrasPeriodo->setObjectName(u"DGRDObrasPeriodo"_s);
    // Amount and dates a little wider than the classic widths, so that their bold captions fit.
    DGRDObras->EstablecerColumnas(columnas(4870, 2600, 1500, 1500));
    DGRDObrasPeriodo->EstablecerColumnas(columnas(5850, 2600, 1500, 1500));
    DGRDObras->PermitirOrdenar(true);
    DGRDObrasPeriodo->PermitirOrdenar(true);
    // The end of the period is derived from its start by cambioMes and cambioAnio, so the user
    // cannot type it.
    TXTMesFin->setReadOnly(true);
    TXTAnioFin->setReadOnly(true);

    auto* arriba = new QVBoxLayout(Frame2);
    arriba->addWidget(DGRDObras, 1);
    auto* botonesObra = new QHBoxLayout;
    botonesObra->addStretch();
    for (QPushButton* b : {CMDNuevaObra, CMDModificarObra, CMDEliminarObra})
        botonesObra->addWidget(b);
    arriba->addLayout(botonesObra);

    auto* periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(u"Período de Producción Seleccionado:"_s, this));
    periodo->addWidget(new QLabel(u"Desde:"_s, this));
    periodo->addWidget(TXTMesInicio);
    periodo->addWidget(TXTAnioInicio);
    periodo->addWidget(new QLabel(u"Hasta:"_s, this));
    periodo->addWidget(TXTMesFin);
    periodo->addWidget(TXTAnioFin);
    periodo->addStretch();
    periodo->addWidget(CMDMostrarObras);
    periodo->addWidget(CMDModificarPeriodo);
    periodo->addWidget(CMDAgregarObra);

    auto* abajo = new QVBoxLayout(Frame1);
    abajo->addWidget(DGRDObrasPeriodo);

    auto* aviso =
        new QLabel(u"El período de producción seleccionado debe estar comprendido en los cinco años "
                   "anteriores a la fecha en que se va a realizar la presentación."_s,
                   this);
    aviso->setObjectName(u"Label5"_s);
    aviso->setWordWrap(true);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Frame2, 1);
    raiz->addLayout(periodo);
    raiz->addWidget(Frame1, 1);
    raiz->addWidget(aviso);
    raiz->addLayout(BotonesVentana());

    // The start boxes are watched at two moments: textChanged follows half-typed values silently
    // to keep the end boxes in step, while the checks on leaving report what cannot be accepted.
    connect(TXTMesInicio, &QLineEdit::textChanged, this, [this] { cambioMes(); });
    connect(TXTAnioInicio, &QLineEdit::textChanged, this, [this] { cambioAnio(); });
    TXTMesInicio->installEventFilter(this);
    TXTAnioInicio->installEventFilter(this);
    ComprobarAlSalir(TXTMesInicio, [this] { return salidaMes(); });
    ComprobarAlSalir(TXTAnioInicio, [this] { return salidaAnio(); });
    connect(CMDMostrarObras, &QPushButton::clicked, this, &FRMObrasProduccion::mostrarObras);
    connect(CMDModificarPeriodo, &QPushButton::clicked, this, &FRMObrasProduccion::modificarPeriodo);
    connect(CMDAgregarObra, &QPushButton::clicked, this, &FRMObrasProduccion::agregarObra);
    connect(CMDNuevaObra, &QPushButton::clicked, this, &FRMObrasProduccion::nuevaObra);
    connect(CMDModificarObra, &QPushButton::clicked, this, &FRMObrasProduccion::modificarObra);
    connect(CMDEliminarObra, &QPushButton::clicked, this, &FRMObrasProduccion::eliminarObra);
    // A row chosen in the lower grid is looked up in the upper one, whose current row is what the
    // edit, delete and add buttons work on.
    connect(DGRDObrasPeriodo, &GrillaConsulta::FilaCambiada, this, [this] { seguirObra(); });
    // After the window's own handlers of these buttons, which commit.
    connect(BotonGuardar(), &QPushButton::clicked, this, [this] { guardado(); });
    connect(BotonBorrador(), &QPushButton::clicked, this, [this] { guardado(); });

    EstablecerFormularioBorrador(u"8A"_s);
    EstablecerGuardadoBorrador(GuardadoBorrador::Intentado);
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntarAlSalir(false);
    resize(860, 640);
}

void FRMObrasProduccion::MostrarFormulario(const QString& codigo, const QString& razonSocial, int modo)
{
    Q_UNUSED(razonSocial);
    // A caller that gives no mode (0) opens the ordinary window.
    EstablecerModo(modo == 0 ? 1 : modo);
    if (Abrir(codigo)) {
        // Set once opening has succeeded: until then seguirObra ignores the row changes that
        // loading causes.
        listo_ = true;
        MostrarModal();
    }
}

// Loads the window in one of three states: a stored period that cannot be read as numbers, no
// period yet, or a valid stored period with its works. The state shows in guardado_ and in which
// of the period buttons are visible. Database errors other than an invalid figure are passed on to
// the caller.
void FRMObrasProduccion::Cargar()
{
    listo_ = false;
    cargarObrasCincoAnios(QString());
    std::optional<ReglasCertificacion::Periodo> periodo;
    try {
        periodo = ProduccionRepo::LeerPeriodo(conexion(), CodigoEmpresa());
    } catch (const ErrorBaseDatos& e) {
        if (e.tipo() != ErrorBaseDatos::Tipo::CifraInvalida)
            throw;
        // The window still opens to mend it: the boxes show what is stored and refuse it until a
        // month and a year are typed.
        AvisarError(e);
        // The stored texts come as start month, start year, end month, end year, which is not the
        // order that cuadros uses.
        const QStringList textos = ProduccionRepo::TextosPeriodo(conexion(), CodigoEmpresa());
        MostrarTexto(TXTMesInicio, textos.at(0));
        MostrarTexto(TXTAnioInicio, textos.at(1));
        MostrarTexto(TXTMesFin, textos.at(2));
        MostrarTexto(TXTAnioFin, textos.at(3));
        copia_ = cuadros();
        // A period does exist, even if unreadable, so the way forward is modificarPeriodo, which
        // overwrites it. The lower grid is not loaded because its works depend on a valid period.
        guardado_ = true;
        CMDMostrarObras->setVisible(false);
        CMDModificarPeriodo->setVisible(true);
        CMDAgregarObra->setVisible(false);
        return;
    }
    if (!periodo) {
        // The start boxes keep their marks, and GuardarDatos takes them as nothing to save.
        guardado_ = false;
        CMDMostrarObras->setVisible(true);
        CMDModificarPeriodo->setVisible(false);
        CMDAgregarObra->setVisible(false);
        return;
    }
    MostrarTexto(TXTMesInicio, QString::number(periodo->minic));
    MostrarTexto(TXTAnioInicio, QString::number(periodo->ainic));
    MostrarTexto(TXTMesFin, QString::number(periodo->mfin));
    MostrarTexto(TXTAnioFin, QString::number(periodo->afin));
    // Taken after the four boxes are filled: GuardarDatos compares against this copy to detect a
    // period retyped but not yet modified through its button.
    copia_ = cuadros();
    guardado_ = true;
    // Has to follow the assignment of guardado_, which selects between the stored works and the
    // candidates.
    cargarObrasPeriodo();
    CMDMostrarObras->setVisible(false);
    CMDModificarPeriodo->setVisible(true);
    CMDAgregarObra->setVisible(true);
}

// Months first, then years: indexes 0 and 1 are the start and end month, 2 and 3 the start and end
// year. GuardarDatos relies on these positions.
QStringList FRMObrasProduccion::cuadros() const
{
    return {TXTMesInicio->text(), TXTMesFin->text(), TXTAnioInicio->text(), TXTAnioFin->text()};
}

// Builds the period from the two start boxes and computes its end instead of reading the end
// boxes. Start 5/2020 gives an end of 4/2021; start 1/2020 ends in 12/2020, within the same year.
// An empty or refused month or year gives no period, and callers must test for that.
std::optional<ReglasCertificacion::Periodo> FRMObrasProduccion::periodoDeCuadros() const
{
    const auto mes = ReglasProduccion::LeerMes(TXTMesInicio->text());
    const auto leido = ReglasProduccion::LeerAnio(TXTAnioInicio->text());
    if (mes.vacio || !mes.error.isEmpty() || leido.vacio || !leido.error.isEmpty())
        return std::nullopt;
    const int anio = leido.anio;
    ReglasCertificacion::Periodo p;
    p.minic = mes.mes;
    p.ainic = anio;
    p.mfin = ReglasProduccion::MesFin(mes.mes);
    p.afin = ReglasProduccion::AnioFin(mes.mes, anio);
    return p;
}

// Runs at each change of the month text, so it shows no message for a value that is still being
// typed. An accepted month updates the end month; the end year follows if the year box already
// holds a number.
void FRMObrasProduccion::cambioMes()
{
    const QString texto = TXTMesInicio->text();
    if (vacioOMarca(texto, kMm))
        return;
    const auto leido = ReglasProduccion::LeerMes(texto);
    const bool numero = leido.error.isEmpty();
    const int mes = leido.mes;
    if (numero) {
        MostrarTexto(TXTMesFin, QString::number(ReglasProduccion::MesFin(mes)));
        MarcarModificado();
    }
    const QString anio = TXTAnioInicio->text();
    bool anioNumero = false;
    // The year is tested as a plain integer, so the end year is also refreshed while the year is
    // incomplete.
    const int a = anio.toInt(&anioNumero);
    if (!vacioOMarca(anio, kYyyy) && anioNumero)
        MostrarTexto(TXTAnioFin, QString::number(ReglasProduccion::AnioFin(mes, a)));
    // An edited month brings back the button that fits the state: a stored period has to be
    // modified, a new one can be shown.
    CMDModificarPeriodo->setVisible(guardado_);
    CMDMostrarObras->setVisible(!guardado_);
}

// Keeps the end year in step with the start year. With start month 1 the twelve months end in the
// same year, so the text is copied as it stands; with another month 2020 gives 2021.
void FRMObrasProduccion::cambioAnio()
{
    const QString anio = TXTAnioInicio->text();
    const QString mes = TXTMesInicio->text();
    if (mes == u"1"_s || mes == u"01"_s) {
        MostrarTexto(TXTAnioFin, anio);
        return;
    }
    bool numero = false;
    const int a = anio.toInt(&numero);
    if (!vacioOMarca(anio, kYyyy) && numero)
        MostrarTexto(TXTAnioFin, QString::number(a + 1));
    MarcarModificado();
}

bool FRMObrasProduccion::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn && (objeto == TXTMesInicio || objeto == TXTAnioInicio)) {
        auto* c = static_cast<QLineEdit*>(objeto);
        // Deferred to the next pass of the event loop because the mouse press that gives the focus
        // is handled after FocusIn and would clear the selection. The box is the timer's context,
        // so nothing runs if it has been destroyed.
        QTimer::singleShot(0, c, [c] { c->selectAll(); });
    }
    // The event goes on to the base class, so the box still receives its focus normally.
    return VentanaDatos::eventFilter(objeto, evento);
}

// Check made on leaving the month box: the result is false when LeerMes reports an error, after
// showing its text.
bool FRMObrasProduccion::salidaMes()
{
    const auto mes = ReglasProduccion::LeerMes(TXTMesInicio->text());
    if (!mes.error.isEmpty())
        dialogos().Mostrar(simple(mes.error));
    recordatorio();
    return mes.error.isEmpty();
}

bool FRMObrasProduccion::salidaAnio()
{
    const auto anio = ReglasProduccion::LeerAnio(TXTAnioInicio->text());
    if (!anio.error.isEmpty()) {
        dialogos().Mostrar(simple(anio.error));
        return false;
    }
    return true;
}

// A reminder and not a check: it appears once both start boxes are filled, and the dates are not
// compared with today here.
void FRMObrasProduccion::recordatorio()
{
    if (!vacioOMarca(TXTMesInicio->text(), kMm) && !vacioOMarca(TXTAnioInicio->text(), kYyyy))
        dialogos().Mostrar(simple(
            u"El período de producción seleccionado debe estar comprendido en los últimos cinco años."_s));
}

// Refills the upper grid, counting the five years back from today. A non-empty id asks for that
// work to be current again after the query.
void FRMObrasProduccion::cargarObrasCincoAnios(const QString& id)
{
    DGRDObras->Consultar(conexion(), ProduccionRepo::ObrasCincoAnios(
                                         CodigoEmpresa(), ReglasProduccion::InicioCincoAnios(Reloj::Hoy())));
    // The work may have left the list, for instance after its dates were edited. Having no current
    // row then keeps the buttons from acting on some other work.
    if (!id.isEmpty() && !DGRDObras->IrA(u"ID"_s, id))
        DGRDObras->EstablecerFilaActual(-1);
}

// Refills the lower grid from the source that matches the state: stored works, candidates for the
// typed period, or nothing when the boxes give no valid period. Adding single works is offered
// just for a stored period.
void FRMObrasProduccion::cargarObrasPeriodo()
{
    // Filling the grid changes its current row, which would drag the upper grid along through
    // seguirObra. The earlier value is put back because Cargar calls this while listo_ is still
    // false.
    const bool antes = listo_;
    listo_ = false;
    if (guardado_) {
        DGRDObrasPeriodo->Consultar(conexion(), ProduccionRepo::ObrasGuardadas(CodigoEmpresa()));
        CMDAgregarObra->setVisible(true);
    } else if (const auto p = periodoDeCuadros()) {
        DGRDObrasPeriodo->Consultar(conexion(), ProduccionRepo::ObrasCandidatas(CodigoEmpresa(), *p));
        CMDAgregarObra->setVisible(false);
    } else {
        DGRDObrasPeriodo->Vaciar();
        CMDAgregarObra->setVisible(false);
    }
    // Set even when the grid was emptied, which is why GuardarDatos also asks whether it has rows.
    listaPeriodo_ = true;
    listo_ = antes;
}

// Stores a new period and lists its candidate works. guardado_ stays false, so cargarObrasPeriodo
// queries candidates; the period counts as stored once a save has been committed.
void FRMObrasProduccion::mostrarObras()
{
    for (QLineEdit* c : {TXTMesInicio, TXTAnioInicio, TXTMesFin, TXTAnioFin})
        if (c->text().isEmpty()) {
            dialogos().Informar(u"Debe ingresar el período de producción a mostrar"_s, QString());
            return;
        }
    // The marks pass the test for empty boxes above, but not this one.
    const auto p = periodoDeCuadros();
    if (!p) {
        dialogos().Informar(u"Debe ingresar el período de producción a mostrar"_s, QString());
        return;
    }
    // Writing the period marks nothing: the works kept by "Guardar" are the change.
    const bool antes = Modificado();
    if (!guardado_ && !Escribir([&] { ProduccionRepo::GuardarPeriodo(conexion(), CodigoEmpresa(), *p); }))
        return;
    MarcarModificado(antes);
    if (!Intentar([this] { cargarObrasPeriodo(); }))
        return;
    if (!DGRDObrasPeriodo->HayFilas())
        dialogos().Informar(u"No se encontraron obras en el período de producción indicado."_s, QString());
    else
        CMDAgregarObra->setVisible(false);
}

// Replaces the stored period with the typed one and returns the window to the state of a new
// period, from which the candidates can be listed again.
void FRMObrasProduccion::modificarPeriodo()
{
    const auto p = periodoDeCuadros();
    if (!p) {
        dialogos().Informar(u"Debe ingresar el período de producción a mostrar"_s, QString());
        return;
    }
    const bool antes = Modificado();
    // The works were kept for the former period, so they are dropped together with the change of
    // dates. If the write fails, the grid and the flags stay as they were.
    if (!Escribir([&] {
            ProduccionRepo::GuardarPeriodo(conexion(), CodigoEmpresa(), *p);
            ProduccionRepo::QuitarObras(conexion(), CodigoEmpresa());
        }))
        return;
    MarcarModificado(antes);
    DGRDObrasPeriodo->Vaciar();
    // Until the candidates are shown again, this makes GuardarDatos refuse to save.
    listaPeriodo_ = false;
    guardado_ = false;
    CMDMostrarObras->setVisible(true);
    CMDModificarPeriodo->setVisible(false);
}

// Decides whether the window can be saved and, if so, hands over to clasificarYGuardar. Cleared
// boxes are refused, whereas untouched marks with no stored period count as nothing to save and
// succeed.
bool FRMObrasProduccion::GuardarDatos()
{
    // Cleared first so that a refused save cannot leave guardado with the result of an earlier
    // one.
    recargarTrasGuardar_ = false;
    if (TXTMesInicio->text().isEmpty()) {
        dialogos().Informar(u"Debe ingresar el mes de inicio del período de producción a seleccionar"_s,
                            QString());
        return false;
    }
    if (TXTAnioInicio->text().isEmpty()) {
        dialogos().Informar(u"Debe ingresar el año de inicio del período de producción a seleccionar."_s,
                            QString());
        return false;
    }
    if (guardado_) {
        const QStringList ahora = cuadros();
        // Months are compared as numbers, so "05" matches a stored "5"; years are compared as
        // text.
        const auto mes = [](const QString& t) { return ReglasProduccion::LeerMes(t).mes; };
        const bool distinto = mes(ahora[0]) != mes(copia_[0]) || mes(ahora[1]) != mes(copia_[1]) ||
                              ahora[2] != copia_[2] || ahora[3] != copia_[3];
        if (distinto) {
            dialogos().Informar(u"Primero debe modificar el período de producción."_s, QString());
            return false;
        }
    } else if (vacioOMarca(TXTAnioInicio->text(), kYyyy) || vacioOMarca(TXTMesInicio->text(), kMm)) {
        // The reload flag is still false here, so guardado will not treat the period as stored.
        return true;
    }

    if (!listaPeriodo_ || !DGRDObrasPeriodo->HayFilas()) {
        dialogos().Informar(u"No se encontraron obras en el período de producción indicado."_s, QString());
        return false;
    }
    // The same result serves as the answer to the base window and as the signal for guardado,
    // which runs after the commit.
    recargarTrasGuardar_ = clasificarYGuardar();
    return recargarTrasGuardar_;
}

// Sorts the listed works by whether they have a certification in the period, lets the user deal
// with those that have none, and then writes which ones are kept. With A certified and B not, B is
// offered in the second window: if it comes back certified both are kept, otherwise B is removed.
bool FRMObrasProduccion::clasificarYGuardar()
{
    const auto periodo = periodoDeCuadros();
    if (!periodo)
        return false;
    // Row changes in the lower grid must not move the upper one while the save is under way.
    listo_ = false;
    QList<CLSTexto> sinCertificar;
    QList<CLSTexto> obras;
    QStringList ids;
    for (int f = 0; f < DGRDObrasPeriodo->CantidadFilas(); ++f) {
        const ModeloConsulta* m = DGRDObrasPeriodo->Modelo();
        CLSTexto t;
        t.id = m->Valor(f, u"ID"_s).toString();
        t.Text = m->Valor(f, u"DESIGNACION"_s).toString();
        t.Tipo = m->Valor(f, u"TIPOOBRA"_s).toString();
        t.Cert = ProduccionRepo::TieneCertificacion(conexion(), t.id, *periodo);
        if (!t.Cert)
            sinCertificar.append(t);
        obras.append(t);
        // The ids are kept apart from the collection handed to the second window, so a work no
        // longer found in it can still be removed below.
        ids.append(t.id);
    }
    if (!sinCertificar.isEmpty()) {
        FRMObrasSinCert v(this);
        v.CargarObras(sinCertificar, obras, *periodo, conexion());
        EjecutarModal(v);
        // The window's unsaved work could not come back after the certifications were committed: it closed.
        if (VentanaCerrada(this))
            return false;
    }
    // Keeps exactly the works that the collection still holds as certified.
    Paso paso(conexion());
    for (const QString& id : ids) {
        const auto it =
            std::find_if(obras.cbegin(), obras.cend(), [&](const CLSTexto& t) { return t.id == id; });
        if (it != obras.cend() && it->Cert)
            ProduccionRepo::AgregarObra(conexion(), CodigoEmpresa(), id);
        else
            ProduccionRepo::QuitarObra(conexion(), CodigoEmpresa(), id);
    }
    // Confirmed after the last work, so an exception part-way leaves the step unconfirmed instead
    // of accepting half the list.
    paso.Confirmar();
    listo_ = true;
    return true;
}

// Follows a click on save or draft, once the base window's handler is done. After a successful
// save it makes the typed period the stored one and replaces the candidates with the works that
// were kept.
void FRMObrasProduccion::guardado()
{
    // The flag is consumed here, so a later click reloads again only if GuardarDatos succeeds
    // anew.
    const bool recargar = recargarTrasGuardar_;
    recargarTrasGuardar_ = false;
    // A refused or failed save leaves the transaction open.
    if (!recargar || !Abierta() || conexion().EnTransaccion())
        return;
    if (vacioOMarca(TXTMesInicio->text(), kMm) || vacioOMarca(TXTAnioInicio->text(), kYyyy))
        return;
    guardado_ = true;
    // The new reference for GuardarDatos; with the former copy, the next save would be refused as
    // a changed period.
    copia_ = cuadros();
    listo_ = false;
    Intentar([this] { cargarObrasPeriodo(); });
    listo_ = true;
}

// Adds the upper grid's current work to the period, provided that it has a certification within
// it, the same condition that clasificarYGuardar applies.
void FRMObrasProduccion::agregarObra()
{
    if (DGRDObras->FilaActual() < 0)
        return;
    const auto periodo = periodoDeCuadros();
    if (!periodo)
        return;
    const QString id = DGRDObras->Valor(u"ID"_s).toString();
    bool certificada = false;
    if (!Intentar([&] { certificada = ProduccionRepo::TieneCertificacion(conexion(), id, *periodo); }))
        return;
    if (!certificada) {
        dialogos().Informar(u"No se ha cargado las certificaciones de la obra en el período de producción"_s,
                            QString(), Dialogos::Icono::Critico);
        return;
    }
    const Dialogos::Mensaje pregunta{u"Se va a agregar la obra: \n"_s +
                                         DGRDObras->Valor(u"DESIGNACION"_s).toString() +
                                         u"\nal período de producción. Continúa?"_s,
                                     u"Confirmación!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};
    if (dialogos().Mostrar(pregunta) != Dialogos::Respuesta::Si)
        return;
    // The write must not alter the window's modified state, so the earlier value is put back below
    // whether or not it succeeds.
    const bool antes = Modificado();
    if (Escribir([&] { ProduccionRepo::AgregarObra(conexion(), CodigoEmpresa(), id); }))
        Intentar([this] { cargarObrasPeriodo(); });
    MarcarModificado(antes);
}

// Opens the work editor and, if it returns an id, reloads the upper grid on the new work. A work
// outside the five years is not in that list, and no row is then current.
void FRMObrasProduccion::nuevaObra()
{
    const std::optional<QString> nueva = EdicionObra::Nueva(this, conexion(), CodigoEmpresa(), false);
    if (!nueva)
        return;
    MarcarModificado();
    Intentar([&] { cargarObrasCincoAnios(*nueva); });
    // Single works can be added once the period is stored; before that they come in as candidates.
    CMDAgregarObra->setVisible(guardado_);
}

void FRMObrasProduccion::modificarObra()
{
    if (DGRDObras->FilaActual() < 0) {
        dialogos().Informar(u"No existe obra para modificar"_s, QString());
        return;
    }
    const QString id = DGRDObras->Valor(u"ID"_s).toString();
    bool aceptada = false;
    // Both a database error and a cancelled editor end here, leaving the grid and the modified
    // state untouched.
    if (!Intentar([&] { aceptada = EdicionObra::Modificar(this, conexion(), CodigoEmpresa(), id); }) ||
        !aceptada)
        return;
    Intentar([&] { cargarObrasCincoAnios(id); });
    CMDAgregarObra->setVisible(guardado_);
    MarcarModificado();
}

// Deletes the upper grid's current work after confirmation and reloads the grid next to where it
// was. The reload also happens when the user cancels, without a position to return to.
void FRMObrasProduccion::eliminarObra()
{
    if (DGRDObras->FilaActual() < 0) {
        dialogos().Informar(u"No existe ninguna obra para eliminar"_s, QString());
        return;
    }
    const Dialogos::Mensaje pregunta{u"¿Está seguro de la eliminación de la obra seleccionada?"_s, QString(),
                                     Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                                     Dialogos::Respuesta::Cancelar};
    QString posicion;
    if (dialogos().Mostrar(pregunta) == Dialogos::Respuesta::Aceptar) {
        const QString id = DGRDObras->Valor(u"ID"_s).toString();
        const int fila = DGRDObras->FilaActual();
        // The next row is preferred, the previous one if the last is being deleted: of 5 rows, row
        // 1 gives 2 and row 4 gives 3. A single row gives -1, so there is no neighbour.
        const int otra = fila + 1 < DGRDObras->CantidadFilas() ? fila + 1 : fila - 1;
        if (otra >= 0) {
            // Valor reads the current row, so the grid moves to the neighbour for its id and back
            // again. This must precede the deletion and the reload, since row numbers change with
            // them.
            DGRDObras->EstablecerFilaActual(otra);
            posicion = DGRDObras->Valor(u"ID"_s).toString();
            DGRDObras->EstablecerFilaActual(fila);
        }
        if (!Escribir([&] { EliminarObra(conexion(), id); }))
            posicion.clear();
    }
    Intentar([&] { cargarObrasCincoAnios(posicion); });
}

// Makes the lower grid's current work current in the upper one too, except while the window is
// loading or saving.
void FRMObrasProduccion::seguirObra()
{
    if (!listo_ || DGRDObrasPeriodo->FilaActual() < 0)
        return;
    const QVariant id = DGRDObrasPeriodo->Valor(u"ID"_s);
    // A work of the period can be missing from the five-year list; clearing the row avoids leaving
    // an unrelated work ready to be edited or deleted.
    if (!DGRDObras->IrA(u"ID"_s, id))
        DGRDObras->EstablecerFilaActual(-1);
}
