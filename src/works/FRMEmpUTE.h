#pragma once

#include "common/ventanas/DialogoRegistro.h"
#include "works/CLSUte.h"
#include "works/UteRepo.h"

#include <functional>
#include <optional>

class FRMUte;
class Paso;
class QPushButton;
class QTableWidget;

// The partners of a joint-venture work and their shares ("Unión de Empresa..."). Every change is written
// at once on the caller's connection, inside its transaction, a partner's by the partner dialog's
// "Aceptar" (which stays open with the edit when it can't be written); the dialog neither commits nor rolls
// back the caller's work.
// The company itself is always a partner: its share is added, with the share handed in, whenever the work
// has none; what that opening wrote is undone when the dialog is left unaccepted with the shares as it
// listed them (no partner added, no share changed), so that the caller's "Aceptar" makes no joint venture
// the user never asked for; left unaccepted after changes that leave no partner but the company, its own
// share goes too. "Aceptar" closes only when the shares total 100. Use:
//
//     FRMEmpUTE d(this);
//     d.EstablecerCodigo(empresa, idObra, QString(), porcentajeEmpresa);
//     d.EstablecerConexion(&conexion);
//     d.Mostrar();                                   // loads, asks for partners, shows modally
//     if (d.ModalResult()) ...
class FRMEmpUTE : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMEmpUTE(QWidget* padre = nullptr);

    // The company, the work, the designation of a work to copy partners from (none: empty) and the
    // company's own share.
    void EstablecerCodigo(qint64 empresa, const QString& obra, const QString& copiarDe,
                          const Decimal& porcentaje);
    // Loads the partners afresh and shows the dialog modally. Returns the dialog's result.
    int Mostrar();

    Decimal Asignado() const { return asignado_; }

    QTableWidget* DGRDUte;
    QPushButton* CBAgregar;
    QPushButton* CMDModificar;
    QPushButton* CBEliminar;

protected:
    bool Validar() override; // the shares total 100

private:
    // Ensures the company's own share and reads the list and totals afresh. apertura, on opening: the step
    // begun before the first write, when there is one.
    void Refrescar(std::optional<Paso>* apertura = nullptr);
    // Whether the work's shares or their partners' names differ from those listed when the dialog opened.
    bool cambiadas(const QList<UteRepo::Participacion>& abiertas);
    // The opening's step kept, or undone (and with it the transaction it began, when it began one).
    void cerrarApertura(std::optional<Paso>& apertura, bool conservar, bool enCurso);
    // After a change left unaccepted: deletes the company's own share when no other partner's is left.
    void quitarPropiaSinSocios();
    // Shows the partner's dialog, whose "Aceptar" writes the partner (escribir) unless its share goes past
    // what remains (supera): then the dialog closes with nothing stored and excede is told. After a write
    // the list is read afresh.
    void editarSocio(FRMUte& d, const std::function<bool(const CLSUte&)>& supera, const QString& excede,
                     const std::function<void(const CLSUte&)>& escribir, const QString& mensajeFallo);
    void agregar();
    void modificar();
    void eliminar();
    int filaActual() const;

    qint64 empresa_ = 0;
    QString obra_;
    QString copiarDe_;
    QString propia_; // the company's business name, as its own share's partner bears it
    bool copiado_ = false;
    bool aperturaEscribe_ = false; // the opening began a write
    Decimal porcentaje_ = 0;
    Decimal asignado_ = 0;
    QString rechazo_; // the message of the first share refused, while one is
    QList<UteRepo::Participacion> filas_;
};
