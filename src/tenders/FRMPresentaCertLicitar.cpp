/*
 * Runs the window where a company's request for a certificate to bid is filled in, saved,
 * previewed and handed in. Mostrar_Formulario keeps the caller's data in fields, and loading reads
 * or creates the company's row. From then on fila_ and presentador_ hold the working state, which
 * Seleccionar changes and GuardarDatos writes. Imprimir saves in a step left open and passes the
 * delivery a function that commits it; if that commit does not happen, both fila_ and the step are
 * put back.
 */
#include "tenders/FRMPresentaCertLicitar.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/base/Reloj.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "presentation/CodigoControlRepo.h"
#include "presentation/EncabezadoPresentacion.h"
#include "presentation/MarcoPresentador.h"
#include "reports/designs/Formulario10.h"
#include "tenders/ArchivoLicitacion.h"
#include "tenders/CertLicitarRepo.h"
#include "tenders/EntregaCertLicitar.h"

#include <QApplication>
#include <QFrame>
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

FRMPresentaCertLicitar::FRMPresentaCertLicitar(QWidget* padre)
    : VentanaPresentacion(u"Datos Referentes a la Solicitud de la Empresa:"_s, padre)
{
    setWindowTitle(u"Presentación de la Solicitud del Certificado para Licitar..."_s);
    EstablecerGuardarConservaModificado(true);
    construir();
}

FRMPresentaCertLicitar::~FRMPresentaCertLicitar() = default;

void FRMPresentaCertLicitar::construir()
{
    Encabezado()->DestacarNombre();
    // The frame comes from the base class; Seleccionar and mostrarPresentador work through this
    // pointer.
    Frame3 = Marco();

    // The progress of "Imprimir", shown only while it writes and prints.
    PNLMensaje = new QFrame(this);
    PNLMensaje->setFrameShape(QFrame::StyledPanel);
    LBLMensaje = new QLabel(u"Imprimiendo el Formulario Nº 1"_s, PNLMensaje);
    PGBRMensaje = new QProgressBar(PNLMensaje);
    PGBRMensaje->setTextVisible(false);
    auto* panel = new QVBoxLayout(PNLMensaje);
    panel->addWidget(LBLMensaje);
    panel->addWidget(PGBRMensaje);
    PNLMensaje->hide();

    ABTNVisualizar = Boton(u"Ver Borrador"_s, QStyle::SP_FileDialogContentsView);
    ABTNImprimir = Boton(u"Imprimir"_s, QStyle::SP_DialogApplyButton);
    Disponer({ABTNVisualizar, ABTNImprimir},
             [this](QVBoxLayout& principal) { principal.addWidget(PNLMensaje); });

    connect(CMDSeleccionar, &QPushButton::clicked, this, &FRMPresentaCertLicitar::Seleccionar);
    connect(ABTNVisualizar, &QPushButton::clicked, this, &FRMPresentaCertLicitar::Visualizar);
    connect(ABTNImprimir, &QPushButton::clicked, this, &FRMPresentaCertLicitar::Imprimir);
}

// The fields are filled before Abrir because loading takes the company's name from razonSocial_.
// When Abrir returns false the window is not shown.
void FRMPresentaCertLicitar::Mostrar_Formulario(const QString& empresa, const QString& razonSocial,
                                                const QString& codigoQern, const QString& cuit,
                                                const CLSLicitacion& Licitacion)
{
    razonSocial_ = razonSocial;
    codigoQern_ = codigoQern;
    cuit_ = cuit;
    licitacion_ = Licitacion;
    if (Abrir(empresa))
        MostrarModal();
}

void FRMPresentaCertLicitar::Cargar()
{
    LBLNombreEmpresa->setText(razonSocial_);
    CargarDatosEmp();
}

void FRMPresentaCertLicitar::CargarDatosEmp()
{
    Conexion& cx = conexion();
    // Cleared first, so that a new row, or one without a person, does not keep the person loaded
    // earlier.
    presentador_.reset();
    const auto fila = CertLicitarRepo::LeerFila(cx, CodigoEmpresa());
    if (!fila) {
        // Inside the window's transaction: "Salir" without "Guardar" leaves no row.
        fila_ = CertLicitarRepo::CrearFila(cx, CodigoEmpresa());
        mostrarPresentador();
        return;
    }
    fila_ = *fila;
    if (fila_.fechaPres.isValid())
        TXTFechaPres->EstablecerFecha(fila_.fechaPres);
    const QString tipoDoc = fila_.tipoDoc.toString();
    const QString numeroDoc = fila_.numeroDoc.toString();
    // The person is looked up only when the row holds both document type and number; otherwise
    // presentador_ stays empty.
    if (!tipoDoc.isEmpty() && !numeroDoc.isEmpty())
        presentador_ = PresentacionRepo::LeerPresentador(cx, CodigoEmpresa(), tipoDoc, numeroDoc,
                                                         fila_.caracter.toString());
    mostrarPresentador();
}

// Passes the row's own document and role beside the person, so the frame still receives what is
// stored when no person was found.
void FRMPresentaCertLicitar::mostrarPresentador()
{
    Frame3->MostrarDeFila(presentador_, fila_.tipoDoc, fila_.numeroDoc, fila_.caracter);
}

void FRMPresentaCertLicitar::Seleccionar()
{
    std::optional<PresentacionRepo::Presentador> elegido;
    // Leaves on a failure or when nobody was chosen, in both cases before fila_ or presentador_ is
    // touched.
    if (!Intentar([&] { elegido = Frame3->Elegir(conexion(), Empresa()); }) || !elegido)
        return;
    // The row's three fields and presentador_ change together, so the document that GuardarDatos
    // stores belongs to the person shown. Nothing is written to the database yet.
    fila_.tipoDoc = elegido->tipoDoc;
    fila_.numeroDoc = elegido->numeroDoc;
    fila_.caracter = elegido->caracter;
    presentador_ = elegido;
    mostrarPresentador();
    MarcarModificado();
}

// Returns false only for a date that is not valid. Database errors leave as exceptions, so a
// direct caller has to catch them, as Imprimir does with Intentar.
bool FRMPresentaCertLicitar::GuardarDatos()
{
    const QDate fecha = FechaValida();
    if (!fecha.isValid())
        return false;
    // The changes go to a copy that replaces fila_ only after the step is confirmed, so a write
    // that throws leaves fila_ as it was.
    CertLicitarRepo::FilaCertificado fila = fila_;
    fila.fechaPres = fecha;
    if (presentador_)
        fila.caracter = TXTCaracterInsc->text();
    Conexion& cx = conexion();
    // Groups the row and the person's data in one step, confirmed only after both writes.
    Paso paso(cx);
    CertLicitarRepo::GuardarFila(cx, fila);
    if (!TXTTipoDoc->text().isEmpty() && !TXTDNIInsc->text().isEmpty())
        PresentacionRepo::ActualizarPresentador(cx, presentador_ ? presentador_->tabla : QString(),
                                                TXTTipoDoc->text(), TXTDNIInsc->text(), TXTNombreInsc->text(),
                                                TXTApellidoInsc->text());
    paso.Confirmar();
    fila_ = fila;
    return true;
}

bool FRMPresentaCertLicitar::cifrasEnOrden()
{
    return Intentar([&] { CertLicitarRepo::ComprobarCifras(conexion(), licitacion_); });
}

bool FRMPresentaCertLicitar::cifrasDelPedidoEnOrden()
{
    // Every stored figure that the control code and the file read, before anything is saved or asked.
    return cifrasEnOrden() && Intentar([&] {
               // Called for the error it may raise; the total itself is not used here.
               CodigoControlRepo::TotalLicitacion(conexion(), CodigoEmpresa());
               ComprobarCifrasLicitacion(conexion(), datosArchivo());
           });
}

void FRMPresentaCertLicitar::Visualizar()
{
    if (!cifrasEnOrden())
        return;
    Guardar();
    // Saving can end with the window closed, so that is tested before the date box is read. The
    // preview also needs a valid date.
    if (VentanaCerrada(this) || TXTFechaPres->Vacia() || !TXTFechaPres->Fecha().isValid())
        return;
    SolicitudVistaPrevia s{ClaveForm10(licitacion_.TipoPres), CodigoEmpresa()};
    s.fechaPresentacion = TXTFechaPres->Fecha();
    s.licitacion = licitacion_;
    PedirVistaPrevia(s, this);
}

// Reads the boxes, not fila_, so it reflects what is on screen. Imprimir uses it twice: for the
// check before saving and for the delivery after it.
DatosArchivoLicitacion FRMPresentaCertLicitar::datosArchivo() const
{
    // Values are matched by position. The surname goes before the name here, the reverse of the
    // call to ActualizarPresentador.
    return {CodigoEmpresa(),
            razonSocial_,
            codigoQern_,
            cuit_,
            licitacion_,
            TXTFechaPres->Fecha(),
            {TXTTipoDoc->text(), TXTDNIInsc->text(), presentador_ ? presentador_->tabla : QString(),
             TXTApellidoInsc->text(), TXTNombreInsc->text()}};
}

void FRMPresentaCertLicitar::Imprimir()
{
    if (!ComprobarSalidaPendiente())
        return;
    if (TXTDNIInsc->text().isEmpty()) {
        avisar(u"Debe seleccionar la persona que realiza el trámite."_s);
        return;
    }
    if (TXTFechaPres->Vacia()) {
        AvisarSinFecha();
        return;
    }
    // Today passes and yesterday is refused, because the comparison is strict.
    if (TXTFechaPres->Fecha() < Reloj::Hoy()) {
        avisar(u"La fecha de presentación no es válida. Debe ser igual o posterior a la fecha actual."_s);
        return;
    }
    if (!cifrasDelPedidoEnOrden() || !ComprobarSalidaPendiente())
        return;
    // "Guardar" without its commit: the hand-in commits it before the file, else it is undone.
    Conexion& cx = conexion();
    // GuardarDatos overwrites fila_ when it succeeds, so the earlier row is kept to restore it if
    // the hand-in is not committed.
    const CertLicitarRepo::FilaCertificado anterior = fila_;
    // Read before the step is opened, to tell a transaction the window already held from one begun
    // for this attempt.
    const bool yaPendiente = cx.EnTransaccion(); // a new row, kept until "Salir"
    // Optional so that the step can be opened inside Intentar, confirmed by the delivery through
    // confirmar, or dropped at the end.
    std::optional<Paso> pendiente;
    // Intentar reports only failures; this flag also catches GuardarDatos returning false.
    bool escrito = false;
    bool confirmado = false;
    if (Intentar([&] {
            pendiente.emplace(cx);
            escrito = GuardarDatos();
        }) &&
        escrito) {
        const auto confirmar = [&] {
            try {
                // The inner step is confirmed before the transaction that contains it. If either
                // throws, confirmado stays false and the cleanup at the end runs.
                pendiente->Confirmar();
                cx.Confirmar();
            } catch (const ErrorBaseDatos& e) {
                AvisarFalla(this, cx, e, u"No se pudieron guardar los datos de la solicitud."_s);
                return false;
            }
            confirmado = true;
            EstablecerModalResult(-1);
            return true;
        };
        const ProgresoEntrega progreso{
            .etapa =
                [this](const QString& texto, int maximo) {
                    LBLMensaje->setText(texto);
                    PGBRMensaje->setRange(0, maximo);
                    PGBRMensaje->setValue(0);
                    PNLMensaje->show();
                    // Paints at once, since the work continues without returning to the event
                    // loop.
                    PNLMensaje->repaint();
                },
            .avanzar = [this](int pasos) { PGBRMensaje->setValue(PGBRMensaje->value() + pasos); },
            .terminar = [this] { PNLMensaje->hide(); }};
        EntregarCertLicitar(cx, datosArchivo(), progreso, confirmar);
    }
    // Only the commit decides: once it is made, the save stands whatever the delivery does
    // afterwards.
    if (confirmado)
        return;
    // Undoes the attempt from the inside out: the row in memory, then the step, then the
    // transaction. If the window had already created its row in an open transaction, that
    // transaction stays open with the row in it.
    fila_ = anterior;
    pendiente.reset();
    if (!yaPendiente)
        cx.DeshacerLoQueQuede(); // no write transaction left open for nothing
}
