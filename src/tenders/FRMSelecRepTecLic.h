#pragma once

#include "common/registros/CLSLicitacion.h"
#include "common/registros/CLSList.h"
#include "common/ventanas/DialogoRegistro.h"

class GrillaConsulta;
class QLineEdit;
class QListWidget;
class QPushButton;

// Chooses the technical representatives of a tender ("Datos de la Empresa...") among those of the
// companies that bid in it: one when the tender has exactly one speciality, one or more otherwise. It
// reads on the caller's connection (partners not yet saved count); the caller writes RepTec on its
// "Aceptar" (EstablecerEscritura). Use:
//
//     FRMSelecRepTecLic d(this);
//     d.EstablecerDatosLicitacion(licitacion, conexion(), cantidadEspecialidades);
//     d.EstablecerEscritura(conexion(), [&] { reemplazar(d.RepTec); }, u"No se pudo..."_s);
//     d.MostrarFormulario();
//     if (d.ModalResult()) ... written ...
class FRMSelecRepTecLic : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMSelecRepTecLic(QWidget* padre = nullptr);

    void EstablecerDatosLicitacion(const CLSLicitacion& Licitacion, Conexion& conexionLlamador,
                                   int CantEspec);
    // Loads the candidates and shows the picker modally; without candidates tells the user and shows
    // nothing.
    void MostrarFormulario();

    CLSList RepTec; // kind 11, in the order of choosing
    GrillaConsulta* DGRDRepTec;
    QPushButton* CMDSelecRep;
    QPushButton* CMDQuitarDir;
    QLineEdit* TXTDirTecnico;
    QListWidget* LSTDirTecnicos;

protected:
    bool Validar() override;

private:
    void seleccionar();
    void quitar();
    bool unaSola() const { return cantEspec_ == 1; }

    CLSLicitacion licitacion_;
    int cantEspec_ = 0;
};
