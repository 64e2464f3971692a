#pragma once

#include "common/registros/CLSList.h"
#include "common/ventanas/VentanaDatos.h"
#include "company/FilaInscripciones.h"

class CajaFecha;
class MarcoAfip;
class MarcoConsejo;
class MarcoModificaciones;
class MarcoOtrasInscripciones;
class QComboBox;
class QGroupBox;
class QLineEdit;

// The company's registrations with public bodies ("Inscripciones de la empresa..."), opened from the
// company window's toolbar: the first inscription in the public commerce registry and its later
// modifications, AFIP (CUIT, agency, activities, taxes), gross income, IERIC, the professional council
// with the enabled specialities, and other registrations. It works in a connection and transaction of its
// own: the boxes edit the company's row until "Guardar" writes it and commits with every list change made
// meanwhile; "Salir" asks nothing and undoes everything since the last "Guardar". Use (the company
// window):
//
//     FRMInscripciones ventana(this);
//     ventana.MostrarFormulario(codigo, fechaConstitucion);   // "dd/mm/yyyy", empty for a sole owner
class FRMInscripciones : public VentanaDatos
{
    Q_OBJECT

public:
    explicit FRMInscripciones(QWidget* padre = nullptr);

    // Opens the connection, loads everything and shows the window modally; returns when it has closed.
    void MostrarFormulario(const QString& empresa, const QString& constitucion);

    QComboBox* DCProvincia = nullptr;
    CajaFecha* TXTFechaInscRegistro = nullptr;
    QLineEdit* TXTNroInscrRegistro = nullptr;
    QLineEdit* TXTFolioInscrRegistro = nullptr;
    QLineEdit* TXTLibroInsRegistro = nullptr;
    MarcoModificaciones* Modificaciones = nullptr;
    MarcoAfip* Afip = nullptr;
    MarcoConsejo* Consejo = nullptr;
    MarcoOtrasInscripciones* Otras = nullptr;

protected:
    void Cargar() override;
    bool GuardarDatos() override;
    void GuardadoFallido() override;

private:
    QGroupBox* construirPrimeraInscripcion();
    // The box writes its text into the row's column when the user leaves it.
    void vincular(QLineEdit* caja, QVariant FilaInscripciones::*columna);
    // A date box: an accepted date goes into the column; an empty box or the placeholder writes nothing.
    void vincularFecha(CajaFecha* caja, QVariant FilaInscripciones::*columna, const QString& mensaje);
    bool comprobarConstitucion();
    bool comprobarCuit();
    void provinciaElegida();
    // Shows the row in the boxes.
    void mostrarFila();

    QString constitucion_;
    FilaInscripciones fila_;
    CLSList provincias_;
};
