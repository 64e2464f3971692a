#pragma once

#include "common/registros/CLSList.h"
#include "common/ventanas/DialogoRegistro.h"
#include "works/CLSObra.h"

#include <QDate>
#include <memory>
#include <optional>

class CajaDecimal;
class CajaFecha;
class CajaMayusculas;
class Conexion;
class MarcoAmpliacion;
class MarcoCertificaciones;
class MarcoComitente;
class Paso;
class QComboBox;
class QLineEdit;
class QPushButton;
class SelectorLugar;

// The work editor ("Nueva Obra..." / "Editar Obra..."), the one place where a work is created and
// changed. It works inside its caller's transaction: a new work's OBRA and OBRAEMP rows exist from the
// moment it opens; "Aceptar" writes the work and commits the caller's whole transaction; "Cancelar" (also
// Esc, the close box and Cancel to the same-amount question) rolls back to where the editor opened, so
// the caller's earlier pending rows stay pending. Opened with nothing pending, an existing work's editor
// takes the database at its first write only: a database held by another program is told on "Aceptar"
// (its cause with it) and the editor stays open with the user's edit. A country or locality added inside
// (also from a client's dialog) commits at once, alone: the caller's pending rows and the editor's writes
// stay unsaved, and "Cancelar" still rolls back to where the editor opened. The remainder of the work's
// total certification follows its contract and its extensions: worked out again on every "Aceptar",
// edited or not, and with each extension, in the same step (RestanteEjecucion.h). The caller begins
// nothing after it. New work:
//
//     FRMNuevaObra editor(this);
//     editor.CargarFecha(info.FechaContrato(), CodigoEmpresa());
//     editor.EstablecerModo(0, info.ObraEnUte(), info.Porcentaje());
//     editor.MostrarFormulario(conexion(), false);
//     if (editor.ModalResult()) Grilla()->Recargar(u"ID"_s, editor.RetornarIdObra());
//
// Existing work: EstablecerModo(1, ObrasRepo::EnUte(...), 0), CargarDatos(obra), CargarFecha(...), then
// MostrarFormulario.
class FRMNuevaObra : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevaObra(QWidget* padre = nullptr);
    ~FRMNuevaObra() override;

    // 0 new, 1 existing; the joint-venture flag and, for a new work, the company's share.
    void EstablecerModo(int modo, bool ute, const Decimal& porcentaje);
    void CargarFecha(const QDate& fechaContrato, qint64 empresa);
    // An existing work as read by ObrasRepo::LeerObra (names of its places).
    void CargarDatos(const CLSObra& obra);
    // Prepares the editor on the caller's connection and shows it modally. obraEjecucion: a new work in
    // execution, whose end date cannot be given.
    void MostrarFormulario(Conexion& conexion, bool obraEjecucion);
    QString RetornarIdObra() const { return id_; }

    bool EnUte() const { return ute_; }
    Decimal PorcentajeUte() const { return porcentajeUte_; }

    CajaMayusculas* TXTNombreObra;
    CajaFecha* TXTFechaLicitacion;
    CajaFecha* TXTFechaContrato;
    QComboBox* CBTipoObra;
    CajaDecimal* TXTPlazo;
    CajaDecimal* TXTMonto;
    QLineEdit* TXTFechaMonto;
    CajaFecha* TXTFechaInicio;
    CajaFecha* TXTFechaFinal;
    QComboBox* DCEspecialidad;
    SelectorLugar* Lugar;
    MarcoComitente* Comitente;
    MarcoAmpliacion* Ampliaciones;
    MarcoCertificaciones* Certificaciones; // monthly amounts or invoices, by the work's type
    QPushButton* CMDUte;                   // "Porcentajes UTE", only for an existing work

public slots:
    void reject() override; // "Cancelar"

protected:
    bool Validar() override;  // ValidarDatos and the writes
    void Aceptado() override; // commits the caller's transaction

private:
    void construir();
    void reglas();
    bool preparar(bool obraEjecucion);
    bool ValidarDatos();
    CLSObra registro() const;
    void volver(); // "Cancelar": back to where the editor opened
    void tipoElegido();
    void porcentajesUte();
    bool pedirPorcentajesUte();

    bool cifrasAdmitidas();
    bool comprobarPlazo();
    bool comprobarMonto();
    bool comprobarFechaMonto();
    bool comprobarInicio();
    bool comprobarFinal();

    int modo_ = 0;
    bool ute_ = false;
    Decimal porcentajeUte_ = 0;
    qint64 empresa_ = 0;
    QDate fechaContrato_;
    QString id_;
    CLSObra obra_;
    std::optional<qint64> paisMostrado_; // the country an existing work opened with
    CLSList especialidades_;
    Conexion* conexion_ = nullptr;
    // Where "Cancelar" rolls back to, when the caller had writes pending; without them it rolls back the
    // editor's whole transaction.
    std::unique_ptr<Paso> inicio_;
    bool abierto_ = false;
};
