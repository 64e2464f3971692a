#pragma once

#include "works/AmpliacionesRepo.h"

#include <QGroupBox>

class Conexion;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The work editor's frame of extensions ("Ampliaciones / Deducciones de la Obra:"): the work's
// extension dates, the chosen one's value, and "Nueva", "Modificar" and "Eliminar" through FRMNuevaAmpl.
// Each change is written at once on the editor's connection, a new or changed extension by the dialog's
// "Aceptar" (which stays open with the edit when it can't be written). Every date entry carries its
// extension's id, so two extensions of the same date are told apart. The remainder of the work's total
// certification (RestanteEjecucion.h) is written in the same step as each change: a change whose remainder
// is refused is not written, told, and the dialog stays open. Use:
//
//     marco->EstablecerObra(&conexion, idObra);
//     marco->CargarAmpliaciones();
class MarcoAmpliacion : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoAmpliacion(QWidget* padre = nullptr);

    void EstablecerObra(Conexion* conexion, const QString& obra);
    void CargarAmpliaciones();

    QComboBox* CBFechas;
    QLineEdit* TXTDatoAmpl;
    QLabel* LBLTipoAmpl;
    QLabel* LBLAdicionalAmpl;
    QLineEdit* TXTFechaBaseAmpl;
    QLabel* LBLPlazo;
    QLineEdit* TXTPlazoAmpl;
    QLabel* LBLMeses;
    QPushButton* CMDNuevaAmpl;
    QPushButton* CMDModificarAmpl;
    QPushButton* CMDEliminarAmpl;

private:
    void mostrar();
    const AmpliacionesRepo::Fila* actual() const;
    void habilitar(bool hay);
    void nueva();
    void modificar();
    void eliminar();

    Conexion* conexion_ = nullptr;
    QString obra_;
    QList<AmpliacionesRepo::Fila> filas_;
};
