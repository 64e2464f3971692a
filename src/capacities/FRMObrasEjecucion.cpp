/*
 * Shows a company's works in execution, with the certification and the extensions of the selected
 * one, and lets the user add, change and delete each of them. Selecting a row in the works grid
 * refills both lower panels through obraSeleccionada, and the buttons follow what was found there.
 * Certifications and extensions are written on the window's connection, either from inside their
 * dialog or by Escribir, and the panels are refreshed only after the write went through. An
 * extension is written together with the recalculated remainder. Printing saves first and then
 * generates the declaration from the identity data kept by MostrarFormulario.
 */
#include "capacities/FRMObrasEjecucion.h"

#include "capacities/FRMNuevaCertificacion.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "works/AmpliacionesRepo.h"
#include "works/EdicionObra.h"
#include "works/EliminacionObra.h"
#include "works/FRMNuevaAmpl.h"
#include "works/RestanteEjecucion.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Auto-default is off so that Enter does not press a button just because it has the focus.
QPushButton* boton(const QString& texto, const QString& nombre, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

// Read only: the certification figures are changed through FRMNuevaCertificacion, never typed
// here.
QLineEdit* caja(const QString& nombre, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignRight);
    return c;
}

// For showing amounts only. The certification dialog gets its remainder from Formato::NumeroPlano
// instead, which keeps every decimal.
QString monto(const Decimal& valor)
{
    return Formato::ConPatron(valor, u"###,##0.#0");
}

// The delete questions; "Cancelar" is the default, so a stray Enter deletes nothing.
Dialogos::Respuesta preguntar(const QString& texto, const QString& titulo)
{
    return dialogos().Mostrar({texto, titulo, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                               Dialogos::Respuesta::Cancelar});
}

} // namespace

// LBLProgreso and PBProgreso take FRMProgreso as parent, so it must stay declared before them in
// the class: members are built in the order of declaration, whatever the order of this list.
FRMObrasEjecucion::FRMObrasEjecucion(QWidget* padre)
    : VentanaDatos(padre), DGRDObras(new GrillaConsulta(this)), DGRDAmpliaciones(new GrillaConsulta(this)),
      TXTMontoCert(caja(u"TXTMontoCert"_s, this)), TXTTiempo(caja(u"TXTTiempo"_s, this)),
      TXTMontoRestante(caja(u"TXTMontoRestante"_s, this)),
      TXTPlazoRestante(caja(u"TXTPlazoRestante"_s, this)),
      CMDIngresarCert(boton(u"Ingresar Datos Certificación"_s, u"CMDIngresarCert"_s, this)),
      CMDModificarCert(boton(u"Modificar Certificacion"_s, u"CMDModificarCert"_s, this)),
      CMDEliminarCert(boton(u"Eliminar Certificación"_s, u"CMDEliminarCert"_s, this)),
      CMDNuevaAmpl(boton(u"Nueva"_s, u"CMDNuevaAmpl"_s, this)),
      CMDModificarAmpl(boton(u"Modificar"_s, u"CMDModificarAmpl"_s, this)),
      CMDEliminarAmpl(boton(u"Eliminar"_s, u"CMDEliminarAmpl"_s, this)),
      CMDNuevaObra(boton(u"Cargar Nuevas Obras"_s, u"CMDNuevaObra"_s, this)),
      CMDModificarObra(boton(u"Modificar Datos Obra"_s, u"CMDModificarObra"_s, this)),
      CMDEliminarObra(boton(u"Eliminar Obra"_s, u"CMDEliminarObra"_s, this)),
      CMDImprimir(boton(u"Imprimir"_s, u"CMDImprimir"_s, this)), FRMProgreso(new QWidget(this)),
      LBLProgreso(new QLabel(FRMProgreso)), PBProgreso(new QProgressBar(FRMProgreso))
{
    setWindowTitle(u"Obras en Ejecución..."_s);
    DGRDObras->setObjectName(u"DGRDObras"_s);
    // Each column gives the query's field, its caption and its width. The handlers also read
    // fields by name through Valor, among them ID, which is not shown as a column, so the query
    // must keep returning it.
    DGRDObras->EstablecerColumnas({{u"ESPECIALIDAD"_s, u"ESPECIALIDAD"_s, 2270},
                                   {u"DESIGNACION"_s, u"NOMBRE"_s, 5200},
                                   // Wide enough for their bold captions and whole dates.
                                   {u"FECHALICITACION"_s, u"FECHA LIC."_s, 1500},
                                   {u"FECHAINICIO"_s, u"FECHA INICIO"_s, 1700},
                                   {u"MONTOCONTRACTUALORIGN"_s, u"MONTO CONT. ORIG."_s, 2500},
                                   {u"PLAZOSCONTRATO"_s, u"PLAZO TOTAL"_s, 1700}});
    DGRDObras->PermitirOrdenar(true);
    DGRDAmpliaciones->setObjectName(u"DGRDAmpliaciones"_s);
    DGRDAmpliaciones->EstablecerColumnas({{u"FECHAAMPL"_s, u"FECHA"_s, 1200},
                                          {u"MONTOAMPL"_s, u"MONTO"_s, 1800},
                                          {u"PLAZOAMPL"_s, u"PLAZO"_s, 1005}});
    CMDImprimir->setToolTip(u"Generar Presentación"_s);
    // Hidden until MostrarFormulario knows which kind of declaration the window was opened for.
    CMDImprimir->setVisible(false);

    auto* obras = new QGroupBox(u" Obras por especialidad "_s, this);
    auto* botonesObras = new QHBoxLayout;
    for (QPushButton* b : {CMDNuevaObra, CMDModificarObra, CMDEliminarObra})
        botonesObras->addWidget(b);
    botonesObras->addStretch();
    auto* capaObras = new QVBoxLayout(obras);
    capaObras->addLayout(botonesObras);
    capaObras->addWidget(DGRDObras, 1);

    auto* certificacion = new QGroupBox(u" Certificación Total de la Obra Seleccionada "_s, this);
    auto* grilla = new QGridLayout(certificacion);
    grilla->addWidget(new QLabel(u"Total Monto Certificado: "_s, certificacion), 0, 0);
    grilla->addWidget(TXTMontoCert, 0, 1);
    grilla->addWidget(new QLabel(u"Total Tiempo Trans.:"_s, certificacion), 1, 0);
    grilla->addWidget(TXTTiempo, 1, 1);
    grilla->addWidget(new QLabel(u"Monto Restante:"_s, certificacion), 2, 0);
    grilla->addWidget(TXTMontoRestante, 2, 1);
    grilla->addWidget(new QLabel(u"Tiempo Restante:"_s, certificacion), 3, 0);
    grilla->addWidget(TXTPlazoRestante, 3, 1);
    auto* botonesCert = new QVBoxLayout;
    for (QPushButton* b : {CMDIngresarCert, CMDModificarCert, CMDEliminarCert})
        botonesCert->addWidget(b);
    botonesCert->addStretch();
    // The buttons take the third column and span the four rows of figures.
    grilla->addLayout(botonesCert, 0, 2, 4, 1);

    auto* ampliaciones = new QGroupBox(u" Ampliaciones de la Obra Seleccionada "_s, this);
    auto* capaAmpl = new QHBoxLayout(ampliaciones);
    capaAmpl->addWidget(DGRDAmpliaciones, 1);
    auto* botonesAmpl = new QVBoxLayout;
    for (QPushButton* b : {CMDNuevaAmpl, CMDModificarAmpl, CMDEliminarAmpl})
        botonesAmpl->addWidget(b);
    botonesAmpl->addStretch();
    capaAmpl->addLayout(botonesAmpl);

    auto* capaProgreso = new QVBoxLayout(FRMProgreso);
    LBLProgreso->setAlignment(Qt::AlignCenter);
    capaProgreso->addWidget(LBLProgreso);
    capaProgreso->addWidget(PBProgreso);
    // Shown only while imprimir is generating.
    FRMProgreso->setVisible(false);

    auto* inferior = new QHBoxLayout;
    inferior->addWidget(certificacion, 1);
    inferior->addWidget(ampliaciones, 1);
    auto* pie = BotonesVentana();
    // Position 0 puts it before the buttons that the base window supplies.
    pie->insertWidget(0, CMDImprimir);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(obras, 1);
    raiz->addLayout(inferior);
    raiz->addWidget(FRMProgreso);
    raiz->addLayout(pie);
    // The works' buttons above their grid; the certification's frame before the extensions' to its right.
    OrdenTabulacion(
        {CMDNuevaObra, CMDModificarObra, CMDEliminarObra, DGRDObras, certificacion, ampliaciones});

    // The selection reads the database, so it runs within Intentar like the other reads started by
    // the user.
    connect(DGRDObras, &GrillaConsulta::FilaCambiada, this,
            [this] { Intentar([this] { obraSeleccionada(); }); });
    connect(CMDIngresarCert, &QPushButton::clicked, this, &FRMObrasEjecucion::ingresarCertificacion);
    connect(CMDModificarCert, &QPushButton::clicked, this, &FRMObrasEjecucion::modificarCertificacion);
    connect(CMDEliminarCert, &QPushButton::clicked, this, &FRMObrasEjecucion::eliminarCertificacion);
    connect(CMDNuevaAmpl, &QPushButton::clicked, this, &FRMObrasEjecucion::nuevaAmpliacion);
    connect(CMDModificarAmpl, &QPushButton::clicked, this, &FRMObrasEjecucion::modificarAmpliacion);
    connect(CMDEliminarAmpl, &QPushButton::clicked, this, &FRMObrasEjecucion::eliminarAmpliacion);
    connect(CMDNuevaObra, &QPushButton::clicked, this, &FRMObrasEjecucion::nuevaObra);
    connect(CMDModificarObra, &QPushButton::clicked, this, &FRMObrasEjecucion::modificarObra);
    connect(CMDEliminarObra, &QPushButton::clicked, this, &FRMObrasEjecucion::eliminarObra);
    connect(CMDImprimir, &QPushButton::clicked, this, &FRMObrasEjecucion::imprimir);

    EstablecerFormularioBorrador(u"9"_s);
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntarAlSalir(false);
    resize(1160, 640);
}

// The identity data is kept for imprimir and must be in place before the window is shown. An M of
// 0 is taken as mode 1, and any other value passes unchanged. If Abrir fails, no window appears.
void FRMObrasEjecucion::MostrarFormulario(const QString& codigo, const QString& razonSocial,
                                          const QString& nroCuit, const QString& codQern, int modo, int M)
{
    razonSocial_ = razonSocial;
    cuit_ = nroCuit;
    codigoQern_ = codQern;
    declaracion_ = modo;
    EstablecerModo(M == 0 ? 1 : M);
    CMDImprimir->setVisible(modo == DeclaracionObras::kParaLicitacion || modo == DeclaracionObras::kSola);
    if (Abrir(codigo))
        MostrarModal();
}

// The widths are applied once the base class has handled the showing, and again each time the
// window is shown.
void FRMObrasEjecucion::showEvent(QShowEvent* evento)
{
    VentanaDatos::showEvent(evento);
    DGRDObras->AplicarAnchos();
    DGRDAmpliaciones->AplicarAnchos();
}

void FRMObrasEjecucion::Cargar()
{
    // No work is named, so the first row becomes the selected one.
    cargarObras(QString());
}

// The key of the selected work, as text. The handlers check that there is a current row before
// calling it.
QString FRMObrasEjecucion::obraActual() const
{
    return DGRDObras->Valor(u"ID"_s).toString();
}

// Refills the grid and leaves a row selected whenever there is one: the work named, or the first
// row when none is named or it is no longer listed. Everything below the grid is then brought into
// line with that row.
void FRMObrasEjecucion::cargarObras(const QString& obra)
{
    ObrasEjecucionRepo::ComprobarObras(conexion(), CodigoEmpresa());
    DGRDObras->Consultar(conexion(), ObrasEjecucionRepo::Lista(CodigoEmpresa()));
    if (!DGRDObras->HayFilas()) {
        DGRDAmpliaciones->Vaciar();
        mostrarCertificacion(std::nullopt);
        // This must follow mostrarCertificacion: with no certification it enables CMDIngresarCert,
        // which makes no sense without a work.
        for (QPushButton* b : {CMDNuevaAmpl, CMDIngresarCert, CMDModificarAmpl, CMDEliminarAmpl,
                               CMDModificarCert, CMDEliminarCert})
            b->setEnabled(false);
        return;
    }
    // IrA moves to the row when it finds it, so the first row is chosen only when that fails or
    // there is nothing to look for.
    if (obra.isEmpty() || !DGRDObras->IrA(u"ID"_s, obra))
        DGRDObras->EstablecerFilaActual(0);
    // Called directly, so the panels are filled whether or not the move made the grid emit
    // FilaCambiada.
    obraSeleccionada();
    // Undoes the disabling done for an empty list. The other extension and certification buttons
    // have just been set by obraSeleccionada.
    CMDNuevaAmpl->setEnabled(true);
}

void FRMObrasEjecucion::obraSeleccionada()
{
    // Without a current row there is no key to query with, so the panels stay as they are.
    if (DGRDObras->FilaActual() < 0)
        return;
    const QString obra = obraActual();
    DGRDAmpliaciones->Consultar(conexion(), ObrasEjecucionRepo::Ampliaciones(obra));
    // Changing and deleting need an extension to act on; adding needs only the work.
    CMDModificarAmpl->setEnabled(DGRDAmpliaciones->HayFilas());
    CMDEliminarAmpl->setEnabled(DGRDAmpliaciones->HayFilas());
    mostrarCertificacion(
        ObrasEjecucionRepo::Certificacion(conexion(), obra, CifraGuardada::Lectura::ParaEditar));
}

// Shows the row given, or clears the four boxes when there is none, and sets the buttons to match.
// It reads nothing, so callers can pass the row they have just written.
void FRMObrasEjecucion::mostrarCertificacion(const std::optional<ObrasEjecucionRepo::FilaCertificacion>& fila)
{
    if (!fila) {
        for (QLineEdit* c : {TXTMontoCert, TXTTiempo, TXTMontoRestante, TXTPlazoRestante})
            c->clear();
    } else {
        // A certified figure refused shows as stored, to be corrected through "Modificar Certificacion".
        TXTMontoCert->setText(fila->montoCertificadoLeido.Rechazado() ? fila->montoCertificadoLeido.guardado
                                                                      : monto(fila->montoCertificado));
        TXTTiempo->setText(fila->plazoCertificadoLeido.Rechazado()
                               ? fila->plazoCertificadoLeido.guardado
                               : Formato::NumeroPlano(fila->plazoCertificado));
        // A stored text that is not empty wins over the number. A row whose figures were replaced
        // must therefore have these texts cleared, as modificarCertificacion does.
        TXTMontoRestante->setText(fila->montoRestanteGuardado.isEmpty() ? monto(fila->montoRestante)
                                                                        : fila->montoRestanteGuardado);
        TXTPlazoRestante->setText(fila->tiempoRestanteGuardado.isEmpty()
                                      ? Formato::NumeroPlano(fila->tiempoRestante)
                                      : fila->tiempoRestanteGuardado);
    }
    habilitarCertificacion(fila.has_value());
}

// A work has one certification at most here: entering is offered only while there is none,
// changing and deleting only once it exists.
void FRMObrasEjecucion::habilitarCertificacion(bool hay)
{
    CMDIngresarCert->setEnabled(!hay);
    CMDModificarCert->setEnabled(hay);
    CMDEliminarCert->setEnabled(hay);
}

// The dialog runs the write itself, and the code after it tells apart three endings: cancelled,
// accepted but refused for lack of a start date, and written.
void FRMObrasEjecucion::ingresarCertificacion()
{
    if (DGRDObras->FilaActual() < 0)
        return;
    ReglasEjecucion::Cifras actual;
    // The current amount and term are read before the dialog opens, because its checks depend on
    // them. If the read fails, there is no dialog.
    if (!Intentar([&] { actual = RestanteEjecucion::Actuales(conexion(), obraActual()); }))
        return;
    FRMNuevaCertificacion d(this);
    d.CargarDatosObra(actual.monto, actual.plazo);
    // A work that has not started may only carry an empty certification.
    const auto sinInicio = [&] {
        // The figures are rounded to whole numbers before the test, so 0.40 counts as nothing
        // while 1 is refused. A work with a start date never gets that far.
        return DGRDObras->Valor(u"FECHAINICIO"_s).isNull() &&
               (d.MontoCertificado().Redondeado(0).Signo() != 0 ||
                d.TiempoTranscurrido().Redondeado(0).Signo() != 0);
    };
    const QString obra = obraActual();
    const QString designacion = DGRDObras->Valor(u"DESIGNACION"_s).toString();
    // Stays empty when the write is skipped for lack of a start date; that is how the code after
    // the dialog knows.
    std::optional<ObrasEjecucionRepo::FilaCertificacion> escrita;
    // The lambda captures local variables by reference, which holds because the dialog is run to
    // its end within this method.
    d.EstablecerEscritura(
        conexion(),
        [&] {
            if (sinInicio())
                return;
            ObrasEjecucionRepo::FilaCertificacion fila;
            fila.montoCertificado = d.MontoCertificado();
            fila.plazoCertificado = d.TiempoTranscurrido();
            fila.montoRestante = d.MontoRestante();
            // Only the remaining term is taken from this result. The amount goes in as 0 because
            // the remaining amount comes from the dialog's own box.
            fila.tiempoRestante = ReglasEjecucion::Restante(actual, 0, d.TiempoTranscurrido()).plazo;
            // Checked before inserting, so a remainder that is refused never reaches the table.
            ReglasEjecucion::ComprobarRestante({fila.montoRestante, fila.tiempoRestante}, designacion);
            escrita = ObrasEjecucionRepo::InsertarCertificacion(conexion(), obra, fila);
        },
        u"No se pudo cargar la certificación de la obra."_s);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    // The dialog was accepted but its write returned early: the user is told why, and the window
    // is not marked as modified.
    if (!escrita) {
        dialogos().Mostrar({u"No puede cargar la certificación de la obra porque \r"
                            u"no ha ingresado la fecha de inicio de la misma."_s,
                            Dialogos::TituloAplicacion()});
        return;
    }
    MarcarModificado();
    // The row handed back by the insertion is shown as it is, without another query.
    mostrarCertificacion(escrita);
}

// Loads the stored certification into the dialog and writes it back from the boxes. The same row
// serves for loading, writing and showing.
void FRMObrasEjecucion::modificarCertificacion()
{
    if (DGRDObras->FilaActual() < 0)
        return;
    ReglasEjecucion::Cifras actual;
    std::optional<ObrasEjecucionRepo::FilaCertificacion> fila;
    const QString obra = obraActual();
    // Both reads must succeed and a certification must exist; otherwise the method ends without
    // opening the dialog.
    if (!Intentar([&] {
            actual = RestanteEjecucion::Actuales(conexion(), obraActual());
            fila = ObrasEjecucionRepo::Certificacion(conexion(), obra, CifraGuardada::Lectura::ParaEditar);
        }) ||
        !fila)
        return;
    const QString designacion = DGRDObras->Valor(u"DESIGNACION"_s).toString();
    FRMNuevaCertificacion d(this);
    d.CargarDatosObra(actual.monto, actual.plazo);
    // The stored figures with every decimal: the boxes show the amounts to the cent.
    d.CargarDatosCertificacionActual(fila->montoCertificadoLeido,
                                     fila->montoRestanteGuardado.isEmpty()
                                         ? Formato::NumeroPlano(fila->montoRestante)
                                         : fila->montoRestanteGuardado,
                                     fila->plazoCertificadoLeido);
    d.EstablecerEscritura(
        conexion(),
        [&] {
            // The row is changed in place. If the write fails and the user tries again, each of
            // these figures is taken anew from the boxes, so nothing of the failed try remains.
            fila->montoCertificado = d.MontoCertificado();
            fila->plazoCertificado = d.TiempoTranscurrido();
            fila->montoRestante = d.MontoRestante();
            fila->tiempoRestante = ReglasEjecucion::Restante(actual, 0, d.TiempoTranscurrido()).plazo;
            ReglasEjecucion::ComprobarRestante({fila->montoRestante, fila->tiempoRestante}, designacion);
            // The figures now come from accepted boxes, so the record of how they were read is
            // replaced by one with no refused text. Otherwise mostrarCertificacion could go on
            // showing the old stored text.
            fila->montoCertificadoLeido = {fila->montoCertificado, {}, {}};
            fila->plazoCertificadoLeido = {fila->plazoCertificado, {}, {}};
            // Cleared for the same reason: while they hold text, mostrarCertificacion prefers them
            // to the new remainders.
            fila->montoRestanteGuardado.clear();
            fila->tiempoRestanteGuardado.clear();
            ObrasEjecucionRepo::ModificarCertificacion(conexion(), obra, *fila);
        },
        u"No se pudo actualizar la certificación de la obra."_s);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    MarcarModificado();
    // Reached only after an accepted write, so a cancelled dialog leaves the panel with its former
    // figures.
    mostrarCertificacion(fila);
}

// The certification is read again inside the write to get its id. If there is none by then,
// nothing is deleted and the panel is cleared all the same.
void FRMObrasEjecucion::eliminarCertificacion()
{
    if (DGRDObras->FilaActual() < 0)
        return;
    if (preguntar(u"¿Está seguro de la eliminación de la certificación indicada?"_s, u"Confirmación!"_s) !=
        Dialogos::Respuesta::Aceptar)
        return;
    const QString obra = obraActual();
    if (Escribir([&] {
            if (const auto fila =
                    ObrasEjecucionRepo::Certificacion(conexion(), obra, CifraGuardada::Lectura::ParaEditar))
                ObrasEjecucionRepo::EliminarCertificacion(conexion(), obra, fila->id);
        }))
        mostrarCertificacion(std::nullopt);
}

// An extension written with the remainder it gives: a remainder refused leaves both as they were. With
// the extension's dialog, its "Aceptar" writes them, and a failure keeps it open with the user's edit.
bool FRMObrasEjecucion::escribirAmpliacion(const std::function<void()>& escritura, FRMNuevaAmpl* dialogo)
{
    const QString obra = obraActual();
    std::optional<ObrasEjecucionRepo::FilaCertificacion> fila;
    // The order matters: the remainder is recalculated from the stored extensions, so the
    // extension has to be written first. Both run as one step, given whole to the dialog or to
    // Escribir.
    const auto paso = [&] {
        escritura();
        fila = RestanteEjecucion::Recalcular(conexion(), obra);
    };
    // With a dialog, the write happens while it is still open and ModalResult tells how it ended.
    // Without one, as when deleting, Escribir runs the step at once and its result decides.
    if (dialogo) {
        EscribirAlAceptar(*dialogo, paso, u"No se pudo guardar la ampliación."_s);
        EjecutarModal(*dialogo);
        if (!dialogo->ModalResult())
            return false;
    } else if (!Escribir(paso)) {
        return false;
    }
    // No row means that the recalculation had no certification to bring up to date, so the panel
    // stays as it is.
    if (fila)
        mostrarCertificacion(fila);
    return true;
}

void FRMObrasEjecucion::nuevaAmpliacion()
{
    if (DGRDObras->FilaActual() < 0)
        return;
    FRMNuevaAmpl d(this);
    const QString obra = obraActual();
    // Filled by the lambda when the insertion runs, then used to find the new row in the reloaded
    // grid.
    qint32 id = 0;
    if (!escribirAmpliacion([&] { id = AmpliacionesRepo::Insertar(conexion(), obra, d.Devolverdatos()); },
                            &d))
        return;
    // A failed reload does not undo the extension, which is already written by now.
    Intentar([&] { DGRDAmpliaciones->Recargar(u"IDAMPL"_s, id); });
    // The grid now has at least the extension just added.
    CMDModificarAmpl->setEnabled(true);
    CMDEliminarAmpl->setEnabled(true);
}

// The extension is read again from the repository and not from the grid, because the dialog needs
// its figures as they were read for editing.
void FRMObrasEjecucion::modificarAmpliacion()
{
    if (DGRDAmpliaciones->FilaActual() < 0)
        return;
    // Taken before the dialog opens, so the write and the reload both refer to the row that was
    // selected at the start.
    const qint32 id = DGRDAmpliaciones->Valor(u"IDAMPL"_s).toInt();
    CLSAmpliacion actual;
    if (!Intentar([&] {
            // The repository is asked for all the extensions of the work, and the one with the
            // selected id is picked out.
            for (const AmpliacionesRepo::Fila& f :
                 AmpliacionesRepo::DeLaObra(conexion(), obraActual(), CifraGuardada::Lectura::ParaEditar))
                if (f.id == id)
                    actual = f.ampliacion;
        }))
        return;
    FRMNuevaAmpl d(this);
    d.EstablecerModo(1);
    d.CargarDatos(actual);
    if (!escribirAmpliacion([&] { AmpliacionesRepo::Modificar(conexion(), id, d.Devolverdatos()); }, &d))
        return;
    Intentar([&] { DGRDAmpliaciones->Recargar(u"IDAMPL"_s, id); });
}

// No dialog is passed, so escribirAmpliacion deletes and recalculates through Escribir after the
// question is accepted.
void FRMObrasEjecucion::eliminarAmpliacion()
{
    if (DGRDAmpliaciones->FilaActual() < 0)
        return;
    if (preguntar(u"¿Está seguro de la eliminación de la ampliación seleccionada?"_s, u"Confirmación!"_s) !=
        Dialogos::Respuesta::Aceptar)
        return;
    const qint32 id = DGRDAmpliaciones->Valor(u"IDAMPL"_s).toInt();
    if (!escribirAmpliacion([&] { AmpliacionesRepo::Eliminar(conexion(), id); }))
        return;
    // Reloaded without a key, since the row that was selected no longer exists.
    Intentar([&] { DGRDAmpliaciones->Recargar(); });
    // Deleting the last extension leaves nothing to change or delete, so both buttons go off.
    CMDModificarAmpl->setEnabled(DGRDAmpliaciones->HayFilas());
    CMDEliminarAmpl->setEnabled(DGRDAmpliaciones->HayFilas());
}

// The editor returns the key of the new work, or nothing when none was added. The key goes to
// cargarObras so that the new work ends up selected.
void FRMObrasEjecucion::nuevaObra()
{
    const std::optional<QString> nueva = EdicionObra::Nueva(this, conexion(), CodigoEmpresa(), true);
    if (!nueva)
        return;
    MarcarModificado();
    Intentar([&] { cargarObras(*nueva); });
}

void FRMObrasEjecucion::modificarObra()
{
    if (DGRDObras->FilaActual() < 0) {
        dialogos().Informar(u"No existe obra para modificar"_s, QString());
        return;
    }
    const QString id = obraActual();
    // Tells acceptance apart from cancelling, while Intentar's own result tells only whether the
    // editor ran without failing.
    bool aceptada = false;
    // The editor writes the work, and each extension, with the remainder they give.
    if (!Intentar([&] { aceptada = EdicionObra::Modificar(this, conexion(), CodigoEmpresa(), id); }))
        return;
    // Cancelled too: the extensions the editor wrote are gone with it.
    Intentar([&] { cargarObras(id); });
    // The reload happens in both cases, but only an accepted edit marks the window as modified.
    if (aceptada)
        MarcarModificado();
}

// The deletion runs in a Paso of its own with its own message, instead of going through Escribir
// as the certification's does.
void FRMObrasEjecucion::eliminarObra()
{
    if (DGRDObras->FilaActual() < 0) {
        dialogos().Informar(u"No existe ninguna obra para eliminar"_s, QString());
        return;
    }
    if (preguntar(u"¿Está seguro de la eliminación de la obra seleccionada?"_s, u"Advertencia!"_s) ==
        Dialogos::Respuesta::Aceptar) {
        const QString id = obraActual();
        try {
            // Confirmar is reached only if EliminarObra returned normally. A database error jumps
            // to the catch, past both the confirmation and the modified mark.
            Paso paso(conexion());
            EliminarObra(conexion(), id);
            paso.Confirmar();
            MarcarModificado();
        } catch (const ErrorBaseDatos&) {
            dialogos().Error(u"No es posible eliminar la obra por el momento."_s, QString());
        }
    }
    // Runs after a deletion, after a reported error and also when the question was cancelled. No
    // work is named, so the selection goes back to the first row.
    Intentar([&] { cargarObras(QString()); });
}

// Does nothing more if saving fails, because the declaration would then not match what the window
// shows.
void FRMObrasEjecucion::imprimir()
{
    // The file and the printed form are both read from saved data, so that they agree.
    if (!Guardar())
        return;
    const DeclaracionObras::Datos datos{CodigoEmpresa(), razonSocial_, cuit_, codigoQern_, declaracion_};
    // Three callbacks drive the progress panel: one starts a stage with its text and maximum, one
    // advances it and one hides it. The advance is held at the maximum: with a maximum of 10 and a
    // value of 8, 5 more steps give 10.
    const DeclaracionObras::Panel panel{
        [this](const QString& texto, int maximo) {
            LBLProgreso->setText(texto);
            PBProgreso->setRange(0, maximo);
            PBProgreso->setValue(0);
            FRMProgreso->setVisible(true);
        },
        [this](int pasos) { PBProgreso->setValue(qMin(PBProgreso->maximum(), PBProgreso->value() + pasos)); },
        [this] { FRMProgreso->setVisible(false); }};
    Intentar([&] { DeclaracionObras::Generar(conexion(), datos, selector_, panel); });
    // Repeated here because a failure inside Generar may end it before it calls the callback that
    // hides the panel.
    FRMProgreso->setVisible(false);
}
