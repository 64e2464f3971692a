#pragma once

#include <QGroupBox>

class CajaFecha;
class Conexion;
class GrillaConsulta;
class QLineEdit;
class QPushButton;

// The frame " Datos de Inscripción en Rentas/IERIC/Otras " of the registrations window: the dates and
// numbers of the gross-income and IERIC registrations (boxes the window ties to the company's row) and
// the company's registrations with other bodies, entered in the other-registration dialog. Each
// registration added, changed or deleted is written at once in the window's transaction and found again
// by its row id. Use:
//
//     otras_ = new MarcoOtrasInscripciones(this);
//     connect(otras_, &MarcoOtrasInscripciones::modificado, ...);
//     otras_->Cargar(conexion(), empresa);             // may throw ErrorBaseDatos
class MarcoOtrasInscripciones : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoOtrasInscripciones(QWidget* padre = nullptr);

    void Cargar(Conexion& conexion, qint64 empresa);

    CajaFecha* TXTFechaInscIB;
    QLineEdit* TXTNroInscIB;
    CajaFecha* TXTFechaInscIERIC;
    QLineEdit* TXTNroInscIERIC;
    GrillaConsulta* DGRDOtrasInscripciones;
    QPushButton* CMDNuevaOtraInsc;
    QPushButton* CMDEliminarOtraInsc;
    QPushButton* CMDModificarOtraInsc;

signals:
    // A registration was added, changed or deleted.
    void modificado();

private:
    void nueva();
    void modificar();
    void eliminar();
    void recargar(const QVariant& fila = {});

    Conexion* conexion_ = nullptr;
    qint64 empresa_ = 0;
};
