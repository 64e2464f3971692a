#pragma once

#include <QGroupBox>

class Conexion;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The frame " Datos de la Inscripción en el  Consejo Profesional de Valdora " of the registrations
// window: the council inscription number (a box the window ties to the company's row; "E/T" while the
// company is not inscribed) and the specialities in force, ticked where the council enables the company.
// Ticking adds the company's row of the speciality and unticking deletes it, at once in the window's
// transaction; loading ticks without writing. Use:
//
//     consejo_ = new MarcoConsejo(this);
//     connect(consejo_, &MarcoConsejo::modificado, ...);
//     consejo_->Cargar(conexion(), empresa);          // may throw ErrorBaseDatos
class MarcoConsejo : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoConsejo(QWidget* padre = nullptr);

    void Cargar(Conexion& conexion, qint64 empresa);

    QLineEdit* TXTNroInscConsejo;
    QListWidget* LSTEspecialidades;

signals:
    // A speciality was ticked or unticked.
    void modificado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void marcada(QListWidgetItem* entrada);

    Conexion* conexion_ = nullptr;
    qint64 empresa_ = 0;
    bool cargando_ = false;
};
