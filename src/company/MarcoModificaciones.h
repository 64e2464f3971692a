#pragma once

#include "company/InscripcionesRepo.h"

#include <QGroupBox>

class Conexion;
class QComboBox;
class QLineEdit;
class QPushButton;

// The frame " Datos de otras inscripciones en el Registro Público de Comercio " of the registrations
// window: the later modifications of the company's inscription, chosen by date, with "Nueva",
// "Modificar" and "Eliminar" through the modification dialog. Each entry of the date list carries its
// row, so two modifications of the same date stay apart. Every change is written at once in the
// window's transaction. Use (the registrations window):
//
//     modificaciones_ = new MarcoModificaciones(this);
//     connect(modificaciones_, &MarcoModificaciones::modificado, ...);   // the modified flag
//     modificaciones_->Cargar(conexion(), empresa, constitucion);        // may throw ErrorBaseDatos
class MarcoModificaciones : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoModificaciones(QWidget* padre = nullptr);

    // Keeps the connection, the company and its constitution date ("dd/mm/yyyy", empty for a sole
    // owner), lists the modifications newest first and shows the first.
    void Cargar(Conexion& conexion, qint64 empresa, const QString& constitucion);

    QComboBox* CBFechasRegPub;
    QPushButton* CMDNuevaModif;
    QPushButton* CMDModificarRegPub;
    QPushButton* CMDEliminarModif;
    QLineEdit* TXTProvRegistro;
    QLineEdit* TXTMotivo;
    QLineEdit* TXTNroInscREgistro;
    QLineEdit* TXTFolio;
    QLineEdit* TXTLibro;

signals:
    // A modification was added, changed or deleted, or the text of a box changed.
    void modificado();

private:
    void mostrar();
    void vaciar();
    void habilitar(bool hay);
    void nueva();
    void modificar();
    void eliminar();
    // The modification shown, or nullptr.
    InscripcionesRepo::Modificacion* actual();

    Conexion* conexion_ = nullptr;
    qint64 empresa_ = 0;
    QString constitucion_;
    QList<InscripcionesRepo::Modificacion> filas_;
};
