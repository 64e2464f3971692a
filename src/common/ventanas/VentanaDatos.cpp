/*
 * Takes a modal data window from opening through editing to commit or rollback, on one connection
 * that the window owns. Abrir creates that connection and must succeed before the write helpers
 * can be used. Three pieces of state steer the rest: the connection, null before opening and after
 * a normal close; the modified flag, which decides whether Salir asks; and the lost flag, which
 * makes Guardar, Escribir and Intentar return false at once. Those three also turn ErrorBaseDatos
 * into a message and a false result, after trasPerdida has checked whether the whole transaction
 * is gone.
 */
#include "common/ventanas/VentanaDatos.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/MarcaPresentacion.h"
#include "common/base/Modal.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/DialogoRegistro.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "common/ventanas/Pantalla.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "common/ventanas/Preguntas.h"
#include "common/ventanas/SolicitudVistaPrevia.h"
#include "common/ventanas/ValorIntacto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

// The row of layout that holds w, searched down from capa.
QLayout* filaDe(QLayout* capa, const QWidget* w)
{
    // Depth first, so the result is the innermost layout that holds w directly. Spacers and nested
    // layouts have a null widget(), so w must not be null or one of them would match.
    for (int i = 0; i < capa->count(); ++i) {
        QLayoutItem* item = capa->itemAt(i);
        if (item->widget() == w)
            return capa;
        if (QLayout* anidada = item->layout())
            if (QLayout* fila = filaDe(anidada, w))
                return fila;
    }
    return nullptr;
}

} // namespace

VentanaDatos::VentanaDatos(QWidget* padre) : QDialog(padre)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Aspecto::Aplicar(this);

    const auto boton = [this](const QString& texto, QStyle::StandardPixmap imagen) {
        auto* b = new QPushButton(QApplication::style()->standardIcon(imagen), texto, this);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could press
        // one.
        b->setAutoDefault(false);
        return b;
    };
    guardar_ = boton(u"Guardar"_s, QStyle::SP_DialogSaveButton);
    salir_ = boton(u"Salir"_s, QStyle::SP_DialogCloseButton);
    borrador_ = boton(u"Ver Borrador"_s, QStyle::SP_FileDialogContentsView);
    borrador_->hide();
    SinComprobarSalida(salir_);
    connect(guardar_, &QPushButton::clicked, this, &VentanaDatos::Guardar);
    connect(salir_, &QPushButton::clicked, this, &VentanaDatos::Salir);
    connect(borrador_, &QPushButton::clicked, this, &VentanaDatos::VerBorrador);
}

VentanaDatos::~VentanaDatos() = default;

bool VentanaDatos::Abrir(const QString& empresa)
{
    empresa_ = empresa;
    try {
        conexion_ = std::make_unique<Conexion>();
        Cargar();
        // Must follow Cargar, which fills the boxes whose contents are noted here.
        ValorIntacto::Tomar(this);
    } catch (const ErrorBaseDatos& e) {
        // Without a connection Abierta() is false and Salir closes without a question or a
        // rollback.
        conexion_.reset();
        AvisarError(e);
        return false;
    }
    // Cleared last because filling a box during Cargar may already have set it through
    // MarcarAlEditar.
    modificado_ = false;
    return true;
}

int VentanaDatos::MostrarModal()
{
    return EjecutarModal(*this);
}

Conexion& VentanaDatos::conexion() const
{
    Q_ASSERT(conexion_);
    return *conexion_;
}

void VentanaDatos::EstablecerFormularioBorrador(const QString& clave)
{
    formularioBorrador_ = clave;
    borrador_->setVisible(!clave.isEmpty());
}

QBoxLayout* VentanaDatos::BotonesVentana()
{
    // Created without a parent: the caller must add the row to a layout, which then owns it.
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(borrador_);
    fila->addWidget(guardar_);
    fila->addWidget(salir_);
    return fila;
}

void VentanaDatos::MarcarAlEditar(const QList<QWidget*>& cuadros)
{
    // textEdited and activated fire only on the user's action, so filling those boxes from code
    // leaves the flag alone. QPlainTextEdit::textChanged also fires on changes made by code, so
    // refilling such a box after Abrir marks the window modified. Widgets of other types are
    // skipped.
    const auto marcar = [this] { modificado_ = true; };
    for (QWidget* c : cuadros) {
        if (auto* linea = qobject_cast<QLineEdit*>(c))
            connect(linea, &QLineEdit::textEdited, this, marcar);
        else if (auto* combo = qobject_cast<QComboBox*>(c)) {
            connect(combo, &QComboBox::activated, this, marcar);
            // Only an editable combo has a line edit; text typed there is not reported by
            // activated as it is typed.
            if (combo->lineEdit())
                connect(combo->lineEdit(), &QLineEdit::textEdited, this, marcar);
        } else if (auto* texto = qobject_cast<QPlainTextEdit*>(c))
            connect(texto, &QPlainTextEdit::textChanged, this, marcar);
        else if (auto* boton = qobject_cast<QAbstractButton*>(c))
            connect(boton, &QAbstractButton::clicked, this, marcar);
    }
}

// Once a loss is recorded this answers true without calling Terminar again, so it is not handled
// twice.
bool VentanaDatos::trasPerdida(const ErrorBaseDatos* error, const QString& mensaje)
{
    // Nothing of the window's work is left to save; the connection stays for the window's code that
    // is still running, and goes with the window.
    return perdida_ || (conexion_ && PerdidaTransaccion::Terminar(this, *conexion_, error, mensaje));
}

PerdidaTransaccion::Relacion VentanaDatos::relacionCon(const Conexion& conexion) const
{
    // Compares addresses: Propia means the very object this window owns. Without a connection
    // every answer is Ajena.
    return conexion_.get() == &conexion ? PerdidaTransaccion::Relacion::Propia
                                        : PerdidaTransaccion::Relacion::Ajena;
}

void VentanaDatos::cerrarTrasPerdida()
{
    perdida_ = true;
    modificado_ = false;
    // done() and not reject(), which is overridden to run Salir.
    done(QDialog::Rejected);
}

bool VentanaDatos::Guardar()
{
    if (!conexion_ || perdida_ || !ComprobarSalidaPendiente())
        return false;
    if (trasPerdida(nullptr))
        return false;
    // What the boxes give to this save becomes what they stand for only once it is committed.
    ValorIntacto::Descartar(this);
    try {
        if (!GuardarDatos()) {
            // A refusal may hide a database failure that GuardarDatos caught itself, so the
            // transaction is checked here too.
            trasPerdida(nullptr);
            return false;
        }
        // Written before Confirmar so that the mark and the data are committed together or not at
        // all.
        if (modificado_ && marcaPresentacion_)
            MarcarDatosModificados(*conexion_, empresa_);
        conexion_->Confirmar();
    } catch (const ErrorBaseDatos& e) {
        // When the transaction is lost the window is already closing, so the ordinary message and
        // GuardadoFallido are skipped.
        if (trasPerdida(&e, mensajeFalloGuardar_))
            return false;
        AvisarError(e, mensajeFalloGuardar_);
        GuardadoFallido();
        return false;
    }
    ValorIntacto::Confirmar(this);
    if (!guardarConservaModificado_)
        modificado_ = false;
    modalResult_ = -1;
    return true;
}

bool VentanaDatos::Salir()
{
    if (!conexion_) {
        done(QDialog::Rejected);
        return true;
    }
    if (!perdida_ && modificado_ && preguntarAlSalir_ &&
        dialogos().Mostrar(Preguntas::GuardarAntesDeSalir()) == Dialogos::Respuesta::Si) {
        // After a failed save the window stays open, with two exceptions: the transaction was
        // lost, or the window accepts leaving after a refusal. Both go on to cerrar(), as does any
        // answer other than Yes.
        if (!Guardar() && !perdida_ && !SalirTrasGuardadoRechazado())
            return false;
    }
    cerrar();
    return true;
}

SolicitudVistaPrevia VentanaDatos::SolicitudBorrador() const
{
    return SolicitudVistaPrevia{modo_ != 1 ? formularioBorrador_ + u"Reimp"_s : formularioBorrador_,
                                CodigoEmpresa()};
}

bool VentanaDatos::VerBorrador()
{
    switch (guardadoBorrador_) {
    case GuardadoBorrador::Exigido:
        if (!Guardar())
            return false;
        break;
    case GuardadoBorrador::Intentado:
        // The result is ignored on purpose, but a lost transaction still stops the preview because
        // the window is closing.
        Guardar();
        if (perdida_)
            return false;
        break;
    case GuardadoBorrador::Ninguno:
        break;
    }
    PedirVistaPrevia(SolicitudBorrador(), this);
    return true;
}

bool VentanaDatos::EditarEnDialogo(DialogoRegistro& dialogo, int modo, bool conexionDelLlamador)
{
    if (!ComprobarSalidaPendiente())
        return false;
    // Mode and connection must be set before the dialog runs. The connection is only lent; the
    // window keeps ownership.
    dialogo.EstablecerModo(modo);
    if (conexionDelLlamador)
        dialogo.EstablecerConexion(conexion_.get());
    EjecutarModal(dialogo);
    return dialogo.ModalResult() != 0;
}

bool VentanaDatos::Escribir(const std::function<void()>& paso, const QString& mensajeFallo)
{
    if (perdida_)
        return false;
    try {
        // If paso throws, entero.Confirmar() is not reached and the step is not kept. Confirming
        // it does not commit the window's transaction; that is left to Guardar.
        Paso entero(*conexion_);
        paso();
        entero.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        if (!trasPerdida(&e, mensajeFallo))
            AvisarError(e, mensajeFallo);
        return false;
    }
    modificado_ = true;
    return true;
}

void VentanaDatos::EscribirAlAceptar(DialogoRegistro& dialogo, std::function<void()> paso,
                                     const QString& mensajeFallo)
{
    // Nothing is written yet: the dialog runs this step when it is accepted. The lambda captures
    // this, so the window must outlive it, and the flag stays unset if paso throws.
    dialogo.EstablecerEscritura(
        *conexion_,
        [this, paso = std::move(paso)] {
            paso();
            modificado_ = true;
        },
        mensajeFallo);
}

bool VentanaDatos::Intentar(const std::function<void()>& paso)
{
    if (perdida_)
        return false;
    // Unlike Escribir, this opens no Paso and leaves the modified flag alone, so a write of
    // several statements that must stand or fall together belongs there.
    try {
        paso();
    } catch (const ErrorBaseDatos& e) {
        if (!trasPerdida(&e))
            AvisarError(e);
        return false;
    }
    return true;
}

void VentanaDatos::cerrar()
{
    // Needs a connection, which both callers check first. The rollback comes before the reset, and
    // the null pointer then makes a later Salir take its short path.
    conexion_->DeshacerLoQueQuede();
    conexion_.reset();
    done(QDialog::Rejected);
}

void VentanaDatos::closeEvent(QCloseEvent* evento)
{
    // Ignored in every case: the window is closed by done(), so if Salir decides to stay, nothing
    // has to be undone.
    evento->ignore();
    if (!preguntarAlCerrar_ && conexion_) {
        cerrar();
        return;
    }
    Salir();
}

void VentanaDatos::keyPressEvent(QKeyEvent* evento)
{
    // QDialog would turn Escape into reject() and Enter into a click on the default button. The
    // focused child sees the key first, so a multi-line box can still take Enter.
    switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        evento->accept();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

void VentanaDatos::showEvent(QShowEvent* evento)
{
    Pantalla::Acotar(this);
    // The keys of the bottom row are read last, as they lie. "Guardar", built with the window before its
    // boxes, opens the window's Tab round: the keys before it in the row (a window adds its own there)
    // close the round, those after it follow it.
    if (QLayout* fila = layout() ? filaDe(layout(), guardar_) : nullptr) {
        QList<QWidget*> teclas;
        for (int i = 0; i < fila->count(); ++i)
            if (QWidget* tecla = fila->itemAt(i)->widget(); tecla && !tecla->isHidden())
                teclas << tecla;
        // With "Ver Borrador", "Guardar" and "Salir" showing, the index is 1: the first group is
        // "Ver Borrador" and the second is "Guardar", "Salir". If "Guardar" is hidden the index is
        // -1 and the order is left as it was.
        const qsizetype guardar = teclas.indexOf(guardar_);
        if (guardar >= 0) {
            TabulacionAlFinal(teclas.mid(0, guardar));
            OrdenTabulacion(teclas.mid(guardar));
        }
    }
    QDialog::showEvent(evento);
}

void VentanaDatos::reject()
{
    Salir();
}
