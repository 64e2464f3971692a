#pragma once

#include "presentation/DatosCorregidos.h"
#include "presentation/FRMPresentacion.h"

class QCheckBox;
class QGroupBox;

// "Presentación..." of an extraordinary update opened from the main window's toolbar: the presentation
// window with, below the capacity's expiry date, the frame in which the user ticks the groups of
// corrected data to print and send. The main window opens it:
//
//     FRMPresentacionExtr f;
//     f.TipoTramite = u"A"_s;
//     f.TipoAct = u"E"_s;
//     f.Mostrar_Formulario(empresa, razonSocial, fechaInsRPCom, codigoQern, cuit);   // modal
//
// While it opens, a stored speciality whose required equipment the company lacks (no item of a required
// class assigned to the activity) is deleted from ESPECEMPRESA at once, committed, and shown unticked;
// "Salir" does not bring it back. A speciality not in force is left alone. The boxes start unticked at
// every opening and nothing stores them.
//
// "Presentación" asks for at least one group ticked, then runs the road of an extraordinary update
// (CaminoExtraordinario.h): its file holds the blocks of the ticked groups (ArchivoExtraordinario.h) and
// its print run Form 1 and the forms of the ticked groups.
class FRMPresentacionExtr : public FRMPresentacion
{
    Q_OBJECT

public:
    explicit FRMPresentacionExtr(QWidget* padre = nullptr);

    // The groups ticked now.
    DatosCorregidos Corregidos() const;

    // "Presentación".
    void Presentar() override;

    QGroupBox* Frame4;
    QCheckBox* CHKDatosSociales;
    QCheckBox* CHKDecJuradaRepTec;
    QCheckBox* CHKEquipos;
    QCheckBox* CHKCapacidadTecnica;
    QCheckBox* CHKProduccion;

protected:
    void DepurarEspecialidades(ReglasPresentacion::Especialidades& guardadas) override;
    QList<GeneradorArchivo::Bloque> BloquesArchivo() const override;

private:
    void construirMarco();
};
