/*
 * Keeps one bank-account communication in memory and ties it to the date box, the person's boxes
 * and its stored row. Cargar finds the account and shows the stored communication or, failing
 * that, the presentation's date and person. Accepting a date or choosing a person changes actual_,
 * which GuardarDatos then writes. tabla_ follows the person shown and decides whether names are
 * written back, while agregada_ tells whether a change of date removes the current row. Visualizar
 * and Imprimir check the boxes and the date first, and Imprimir saves pending changes before it
 * prints.
 */
#include "requests/FRMPresentaCuenta.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Reloj.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "presentation/EncabezadoPresentacion.h"
#include "presentation/MarcoPresentador.h"
#include "presentation/PresentacionRepo.h"
#include "printing/DestinoImpresion.h"
#include "printing/MDLImpresiones.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <exception>

using namespace Qt::StringLiterals;
using ComunicacionCuentaRepo::Comunicacion;

namespace {

// A message of this window: OK, no icon, the application's title.
void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

} // namespace

FRMPresentaCuenta::FRMPresentaCuenta(QWidget* padre)
    : VentanaPresentacion(u"Datos Referentes a la Comunicación de la Cuenta Bancaria de la Empresa:"_s, padre)
{
    setWindowTitle(u"Comunicación de Cuenta Bancaria a la Vista..."_s);
    EstablecerGuardarConservaModificado(true);
    construir();
}

FRMPresentaCuenta::~FRMPresentaCuenta() = default;

void FRMPresentaCuenta::construir()
{
    // Ties the date box to aceptarFecha, whose false answer rejects the date.
    TXTFechaPres->EstablecerComprobacionAdicional([this] { return aceptarFecha(); });

    ABTNVisualizar = Boton(u"Visualizar "_s, QStyle::SP_FileDialogContentsView);
    ABTNImprimir = Boton(u"Imprimir"_s, QStyle::SP_DialogApplyButton);
    Disponer({ABTNVisualizar, ABTNImprimir});

    RequerirPresentador(requeridos_); // "Imprimir" checks the date itself

    connect(CMDSeleccionar, &QPushButton::clicked, this, &FRMPresentaCuenta::Seleccionar);
    connect(ABTNVisualizar, &QPushButton::clicked, this, &FRMPresentaCuenta::Visualizar);
    connect(ABTNImprimir, &QPushButton::clicked, this, &FRMPresentaCuenta::Imprimir);
    // Typing in this box changes only the text on screen, so the value is copied to actual_ when
    // editing ends.
    connect(TXTCaracterInsc, &QLineEdit::editingFinished, this, [this] {
        if (actual_)
            actual_->caracter = TXTCaracterInsc->text();
    });
}

// Both flags are cleared before Abrir: a leftover agregada_ could make the next change of date
// delete a row that this opening did not add.
void FRMPresentaCuenta::Mostrar_Formulario(const QString& codigo, const QString& nombre)
{
    nombre_ = nombre;
    agregada_ = false;
    rechazada_ = false;
    if (!Abrir(codigo) || rechazada_)
        return;
    MostrarModal();
}

void FRMPresentaCuenta::Cargar()
{
    LBLNombreEmpresa->setText(nombre_);
    const QVariant cuenta = PresentacionRepo::CuentaActual(conexion(), CodigoEmpresa());
    // -1 stands for a company without a linked account; it refuses the opening, so the later
    // queries receive a real account.
    cuenta_ = cuenta.isNull() ? -1 : cuenta.toLongLong();
    if (cuenta_ == -1) {
        avisar(u"No es posible continuar. Aún no ha registrado la información de la cuenta bancaria."_s);
        rechazada_ = true;
        return;
    }
    Marco()->Bloquear(true);
    CargarDatosCuenta();
}

// Shows what is already known without marking anything as added: agregada_ stays false, so a row
// loaded here is not deleted when the date changes. With no stored communication, actual_ stays
// empty until a date is accepted.
void FRMPresentaCuenta::CargarDatosCuenta()
{
    Conexion& cx = conexion();
    actual_ = ComunicacionCuentaRepo::Actual(cx, CodigoEmpresa());
    if (actual_) {
        TXTFechaPres->EstablecerFecha(actual_->fecha);
        if (!actual_->tipoDoc.isEmpty())
            mostrarPersona(actual_->tipoDoc, actual_->numeroDoc, actual_->caracter);
        return;
    }
    // No communication yet: the presentation's date and person are shown, not stored.
    const auto fila = PresentacionRepo::LeerFila(cx, CodigoEmpresa());
    if (!fila)
        return;
    if (fila->fechaPres.isValid())
        TXTFechaPres->EstablecerFecha(fila->fechaPres);
    // Type and number together identify the person, so a row lacking either shows nobody.
    if (fila->tipoDoc.isNull() || fila->numeroDoc.isNull() || fila->tipoDoc.toString().isEmpty())
        return;
    mostrarPersona(fila->tipoDoc.toString(), fila->numeroDoc.toString(), fila->caracter.toString());
    // A person no longer among the presenters is not offered for a new communication.
    if (tabla_.isEmpty())
        Marco()->Limpiar();
}

void FRMPresentaCuenta::mostrarPersona(const QString& tipoDoc, const QString& numeroDoc,
                                       const QString& caracter)
{
    // A person no longer among the company's presenters shows no names (the required boxes say so) until
    // another is chosen.
    const auto p = MarcoPresentador::Buscar(conexion(), CodigoEmpresa(), tipoDoc, numeroDoc, caracter);
    // An empty table name means that no presenter matched; the callers and GuardarDatos rely on
    // it.
    tabla_ = p.tabla;
    Marco()->Escribir(p);
}

// Makes the communication of the accepted date current. For example, a row added here for the 10th
// and saved as rowid 5 is deleted when the date moves to the 12th, and the 12th is then looked up.
// If nothing is stored for it, actual_ becomes a new row with fila 0. A new row that was not saved
// has fila 0 already and needs no deletion.
bool FRMPresentaCuenta::aceptarFecha()
{
    const QDate fecha = TXTFechaPres->Fecha();
    return Intentar([&] {
        Conexion& cx = conexion();
        if (agregada_ && actual_ && actual_->fila != 0)
            ComunicacionCuentaRepo::Borrar(cx, actual_->fila);
        // Cleared before the lookup, so that a stored row found for the new date does not count as
        // added by this window and survives the next change.
        agregada_ = false;
        actual_ = ComunicacionCuentaRepo::DeFecha(cx, CodigoEmpresa(), cuenta_, fecha);
        if (!actual_) {
            Comunicacion nueva;
            nueva.fecha = fecha;
            // A person is copied only when type and number are both present; otherwise the three
            // texts stay empty and are stored as Null.
            if (!TXTTipoDoc->text().isEmpty() && !TXTDNIInsc->text().isEmpty()) {
                nueva.tipoDoc = TXTTipoDoc->text();
                nueva.numeroDoc = TXTDNIInsc->text();
                nueva.caracter = TXTCaracterInsc->text();
            }
            actual_ = nueva;
            agregada_ = true;
            // Leaves the boxes untouched, so the person on screen carries over to the new date.
            return;
        }
        mostrarPersona(actual_->tipoDoc, actual_->numeroDoc, actual_->caracter);
        Marco()->Bloquear(tabla_.isEmpty());
    });
}

// Chooses the person who files the communication. A failure inside Intentar and a cancelled choice
// both return before anything changes, so the previous person stays.
void FRMPresentaCuenta::Seleccionar()
{
    if (TXTFechaPres->Vacia()) {
        avisar(u"Ingrese la fecha en la que se va a realizar la presentación."_s);
        return;
    }
    std::optional<PresentacionRepo::Presentador> elegido;
    if (!Intentar([&] { elegido = Marco()->Elegir(conexion(), Empresa()); }) || !elegido)
        return;
    // With no accepted date there is no communication to update. The person then goes only to the
    // boxes, and aceptarFecha takes it from there when the save accepts the date.
    if (actual_) {
        actual_->tipoDoc = elegido->tipoDoc;
        actual_->numeroDoc = elegido->numeroDoc;
        actual_->caracter = elegido->caracter;
    }
    tabla_ = elegido->tabla;
    Marco()->Mostrar(*elegido);
    // The chosen person fills the boxes: a change like typing, saved by "Imprimir" and asked by "Salir".
    MarcarModificado();
}

// Accepts the date if that is still pending, then writes the presenter's names and the
// communication. Returning false means that nothing was written by this method.
bool FRMPresentaCuenta::GuardarDatos()
{
    if (!FechaIngresada())
        return false;
    // A date shown but never accepted (the presentation's date) is accepted now.
    if (!actual_ || actual_->fecha != TXTFechaPres->Fecha()) {
        if (!TXTFechaPres->Comprobar()) {
            TXTFechaPres->setFocus();
            return false;
        }
    }
    // Guards the dereference below in case the check has passed but left no communication.
    if (!actual_)
        return false;
    // Works on a copy: if a write throws, actual_ keeps its old rowid, and a row that was not
    // stored is still inserted by the next save.
    Comunicacion c = *actual_;
    if (!c.tipoDoc.isEmpty())
        c.caracter = TXTCaracterInsc->text();
    Conexion& cx = conexion();
    // Groups both writes, so Confirmar is reached only when the names and the communication have
    // gone through.
    Paso paso(cx);
    // Only a presenter's names are shown, so only they are written back.
    if (!tabla_.isEmpty() && !TXTTipoDoc->text().isEmpty() && !TXTDNIInsc->text().isEmpty())
        PresentacionRepo::ActualizarPresentador(cx, tabla_, TXTTipoDoc->text(), TXTDNIInsc->text(),
                                                TXTNombreInsc->text(), TXTApellidoInsc->text());
    // fila 0 marks a row not yet stored. The new rowid turns the next save into an update and lets
    // aceptarFecha delete the row if the date moves, since agregada_ stays true after the save.
    if (c.fila == 0)
        c.fila = ComunicacionCuentaRepo::Insertar(cx, CodigoEmpresa(), cuenta_, c);
    else
        ComunicacionCuentaRepo::Actualizar(cx, c);
    paso.Confirmar();
    actual_ = c;
    return true;
}

bool FRMPresentaCuenta::DatosCompletos()
{
    return requeridos_.Pintar();
}

// Previews from the boxes without saving; the request carries the company, the date and the
// person's document.
void FRMPresentaCuenta::Visualizar()
{
    if (!DatosCompletos()) {
        dialogos().Informar(u"Falta completar los datos señalados en amarillo"_s, QString());
        return;
    }
    // The form needs a date: the placeholder is refused as by "Imprimir".
    if (TXTFechaPres->Vacia() || !TXTFechaPres->Fecha().isValid()) {
        AvisarSinFecha();
        return;
    }
    SolicitudVistaPrevia s{u"11"_s, CodigoEmpresa()};
    s.fechaPresentacion = TXTFechaPres->Fecha();
    s.tipoDoc = TXTTipoDoc->text();
    s.numeroDoc = TXTDNIInsc->text();
    PedirVistaPrevia(s, this);
}

void FRMPresentaCuenta::Imprimir()
{
    if (!DatosCompletos()) {
        dialogos().Informar(u"Falta completar los datos señalados en amarillo"_s, QString());
        return;
    }
    if (TXTFechaPres->Vacia()) {
        AvisarSinFecha();
        return;
    }
    // The form is printed only after pending changes are stored; a refused save stops here.
    if (Modificado() && !Guardar())
        return;
    const QDate fecha = TXTFechaPres->Fecha();
    if (!fecha.isValid())
        return;
    // Today is accepted: on the 10th, a date of the 9th is refused and the 10th passes.
    if (fecha < Reloj::Hoy()) {
        avisar(u"La fecha de presentación no es válida. Debe ser igual o posterior a la fecha actual."_s);
        return;
    }
    QPrinter impresora;
    // The presentation roads' choice: the printers or a PDF file, no page range, no selection.
    if (!dialogos().ElegirImpresora(impresora, Dialogos::OpcionesImpresora::ImpresoraOPdf)) {
        avisar(u"Impresión cancelada por el usuario."_s);
        return;
    }
    try {
        DestinoImpresora destino(impresora);
        MDLImpresiones::ImprimirFormulario11(destino, 0, Empresa(), TXTFechaPres->text(), TXTTipoDoc->text(),
                                             TXTDNIInsc->text());
        // Finishing the output belongs inside the try, so an error raised at this point reaches
        // the same handlers as one raised while drawing the form.
        destino.Terminar();
    } catch (const Reporte::ErrorSalida& e) {
        // A failed print ends the operation without a word; a PDF the user named and did not get is told.
        if (ImprimeEnArchivo(impresora))
            dialogos().Error(e.Mensaje(), Dialogos::TituloAplicacion());
    } catch (const std::exception&) {
        // A failed print ends the operation; nothing was stored by it.
    }
}
