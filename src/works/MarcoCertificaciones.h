#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QWidget>

class Conexion;
class GrillaEditable;
class GrillaFacturas;
class QGroupBox;
class QPushButton;

// What the work editor records of a work's progress: the monthly certified amounts of an own-account
// work ('C'), or the invoices of any other, in two grids that share one place; the work's type shows
// one. Deletions are written at once on the editor's connection (inside its caller's transaction) and
// follow the type the work is stored with, not the one shown: an invoice goes at once, on an invoiced work
// with the month it made, so that a place committed before Guardar keeps the two together; a month row
// takes its stored month (the one it was loaded with) at once only on an own-account work, and on an
// invoiced one waits for Guardar. Guardar stores the grid of the type shown and, for invoices, makes each
// month they fall in their sum; a month no invoice makes keeps its amount, unless the invoices that made it
// were removed or moved (it goes with the last of them). A row the user did not touch is left as stored.
// Before a type is chosen the grids may be typed into, and deleting only clears the grid. Every row, and
// every monthly sum the invoices would give, is checked before anything is written, so that the invoices
// stored and the months made from them never disagree. Use:
//
//     auto* m = new MarcoCertificaciones(this);
//     m->EstablecerObra(&conexion, idObra);
//     m->MostrarTipo(u"R"_s);                          // shows and fills the invoices
//     if (!m->Comprobar(fechaContrato, designacion)) return false;  // before the caller writes
//     if (!m->Guardar(fechaContrato)) return false;    // a failure told the user; nothing committed
class MarcoCertificaciones : public QWidget
{
    Q_OBJECT

public:
    explicit MarcoCertificaciones(QWidget* padre = nullptr);

    void EstablecerObra(Conexion* conexion, const QString& obra);
    // The frame of the type letter, filled from the database. Throws ErrorBaseDatos.
    void MostrarTipo(const QString& tipo);
    // Checks the rows of the grid shown and, for invoices, the monthly amounts they would give with the
    // work's other stored invoices (a month refused names the work by `obra`, its designation); writes
    // nothing. False at the first refusal, its message shown.
    bool Comprobar(const QDate& contrato, const QString& obra);
    // Stores the rows of the grid shown and, for invoices, the monthly amounts; the caller ran Comprobar
    // first, before it wrote anything. False when a row is refused or on a database failure (told), with
    // what was written left in the caller's transaction.
    bool Guardar(const QDate& contrato);

    QGroupBox* FRMMontosCertificados;
    GrillaEditable* FG2;
    QPushButton* CMDNuevaCert;
    QPushButton* CMDEliminarCert;
    QGroupBox* FRMFacturas;
    GrillaFacturas* MSHFacturas;
    QPushButton* CMDNuevaFactura;
    QPushButton* CMDEliminarFactura;

private:
    void cargarCertificaciones();
    void cargarFacturas();
    bool guardarCertificacion(int fila, const QDate& contrato);
    bool guardarFactura(int fila, const QDate& contrato);
    bool reconstruir(const QDate& contrato);
    void nuevaFila(GrillaEditable* grilla, QPushButton* eliminar);
    void eliminarCertificacion();
    void eliminarFactura();
    void quitarFila(GrillaEditable* grilla, int fila);

    Conexion* conexion_ = nullptr;
    QString obra_;
    bool propia_ = false;
    bool certificacionesLeidas_ = false; // the grids stand for stored rows only once read
    bool facturasLeidas_ = false;
    // The months the invoices deleted in this showing were stored in: made again when "Aceptar" stores the
    // work as invoiced (on a work stored as own account the deletion left them).
    QList<QPair<int, int>> mesesSinFactura_;
};
