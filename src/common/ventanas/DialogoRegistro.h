#pragma once

#include "common/ventanas/EscrituraAlAceptar.h"
#include "common/ventanas/PerdidaTransaccion.h"

#include <QDialog>
#include <QString>
#include <memory>

class Conexion;
class QPushButton;

// The base of every record dialog (one record, "Aceptar" and "Cancelar"), driven by its caller, most often
// through VentanaDatos::EditarEnDialogo:
//
//     FRMNuevoCorreo d(this);                       // captions "Nuevo Correo..." / "Editar Correo..."
//     d.EstablecerModo(1);                          // 0 new, 1 edit (sets the caption)
//     d.CargarDatos(correo);                        // the subclass's own, in edit mode
//     d.EstablecerConexion(&conexion());            // only when it must see the caller's rows
//     EjecutarModal(d);
//     if (d.ModalResult()) ... d.Devolvercorreo() ...
//
// A caller that writes the record gives the write to the dialog (EstablecerEscritura): "Aceptar" runs it
// once the record is built, so that a failure (the database busy with another program) keeps the dialog
// open with the user's edit.
// A subclass lays out its boxes in Contenido() and overrides Validar() (check the required inputs, with
// CuadrosRequeridos or one box after another, and tell the user; false keeps the dialog open) and
// Aceptado() (build the record from the boxes). A dialog that reads lookups does it through the `<Tema>Repo`
// of its area on conexion(), never with SQL of its own.
// "Aceptar" (and Enter from a box, TeclasRegistro) → ModalResult -1, "Cancelar" and Esc → 0. A dialog that
// opened its own connection (by calling conexion() without one given) commits it on "Aceptar" and rolls it
// back on "Cancelar". A failure of "Aceptar" that loses the transaction of the dialog's connection, its own
// or its caller's, closes the dialog, and with a lent connection the caller too (PerdidaTransaccion); the
// dialog's other steps tell their failures with AvisarFalla.
// Tab goes through the boxes of Contenido() (OrdenTabulacion sets their reading order) and then to
// "Aceptar" and "Cancelar"; the dialog opens with the focus in its first box that takes typing, unless the
// subclass gave it to another box.
// When first shown, the dialog notes what its boxes show as loaded (ValorIntacto): a box that shows
// anything else when "Aceptar" is pressed counts as edited. An "Aceptar" refused (a check, the write) leaves
// every box standing for the value it was loaded with, whatever the subclass did with its own copy.
// Fixed border, no minimize or maximize button; "Aceptar" and "Cancelar" in bold with a picture.
class DialogoRegistro : public QDialog
{
    Q_OBJECT

public:
    DialogoRegistro(const QString& tituloNuevo, const QString& tituloEdicion, QWidget* padre = nullptr);
    ~DialogoRegistro() override;

    void EstablecerModo(int modo);
    int Modo() const { return modo_; }
    // Hands over the caller's connection (not owned).
    void EstablecerConexion(Conexion* conexion) { conexionLlamador_ = conexion; }
    // What "Aceptar" writes on conexion, after Aceptado() and before the dialog closes, whole or not at
    // all; a failure is told with mensajeFallo and the cause (or with mensajeDuplicado, when given, for an
    // equal key refused), and the dialog stays open with the edit.
    void EstablecerEscritura(Conexion& conexion, std::function<void()> escribir, const QString& mensajeFallo,
                             const QString& mensajeDuplicado = {});
    int ModalResult() const { return modalResult_; }

    QWidget* Contenido() const { return contenido_; }
    QPushButton* BotonAceptar() const { return aceptar_; }
    QPushButton* BotonCancelar() const { return cancelar_; }

public slots:
    void Aceptar();
    void reject() override; // "Cancelar"

protected:
    virtual bool Validar() { return true; }
    virtual void Aceptado() {}

    // The caller's connection when given, else the dialog's own (opened on first use).
    Conexion& conexion();

    void showEvent(QShowEvent* evento) override;

private:
    friend bool PerdidaTransaccion::Terminar(QWidget*, const Conexion&, const ErrorBaseDatos*,
                                             const QString&);

    void cerrarConexionPropia(bool confirmar);
    PerdidaTransaccion::Relacion relacionCon(const Conexion& conexion) const;
    void cerrarTrasPerdida();
    void ordenarTabulacion();

    QString tituloNuevo_;
    QString tituloEdicion_;
    int modo_ = 0;
    int modalResult_ = 0;
    bool perdida_ = false;
    bool cargado_ = false; // what the boxes show as loaded is noted (ValorIntacto::Tomar)
    Conexion* conexionLlamador_ = nullptr;
    EscrituraAlAceptar escritura_;
    std::unique_ptr<Conexion> propia_;
    QWidget* contenido_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
};
