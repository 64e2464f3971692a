#pragma once

#include "capacities/RepTecnicosRepo.h"
#include "common/personas/PersonasRepo.h"

#include <QWidget>

class CajaDecimal;
class CajaFecha;
class CajaMayusculas;
class Conexion;
class DocumentoPersona;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class SelectorLugar;

// One tab of the technical representatives' window: the boxes of one representative (document, names,
// title, registration, agreement, address, specialities) and what the window keeps of it between
// operations. The tab holds no logic of its own beyond clearing and enabling its boxes; the window
// (FRMRepTecnicos) drives it.
class PestanaRepTecnico : public QWidget
{
    Q_OBJECT

public:
    // numero: 1 to 5; tabs 4 and 5 take a title typed in their list.
    explicit PestanaRepTecnico(int numero, QWidget* padre = nullptr);

    int Numero() const { return numero_; }

    // Surname and first name filled: the specialities may be chosen.
    bool ConNombres() const;
    // Surname, first name, document type and number filled: the tab is saved.
    bool Llena() const;
    PersonasRepo::Documento DocumentoMostrado() const;

    // The agreement boxes and their button.
    void HabilitarActa(bool habilitar);
    bool ActaHabilitada() const;

    // Empties every box and forgets the stored representative ("Eliminar Rep. Tec.").
    void Vaciar();

    // What the window keeps of the tab.
    PersonasRepo::Documento guardado; // the stored representative's document; empty for none
    QString dueno;                    // 'S', 'N' or empty: the owner of the company or a member
    bool marcaEspecialidad = false;   // some speciality is ticked
    qint64 idDomicilio = -1;          // the address's DOMICILIO.ID
    bool domicilioGuardado = false;   // the representative has its address row
    // The person whose stored address the address boxes show (CargarDomicilio, a document looked up);
    // empty while they show none.
    PersonasRepo::Documento documentoDomicilio;
    // The stored representative and address as last shown, for "Guardar" to write back what the user did
    // not edit (ValorIntacto); nothing for a new one. tituloMostrado: the title list's text shown then.
    std::optional<RepTecnicosRepo::Representante> cargado;
    std::optional<RepTecnicosRepo::Domicilio> domicilioCargado;
    QString tituloMostrado;
    bool Guardada() const { return guardado.Completo(); }

    DocumentoPersona* documento;
    QComboBox* CBTipoDoc;
    QLineEdit* TXTNroDocumento;
    CajaMayusculas* TXTApellido;
    CajaMayusculas* TXTNombre;
    QLineEdit* TXTMatricula;
    CajaFecha* TXTFechaInicioActa;
    CajaDecimal* TXTPlazoActa;
    QPushButton* CMDGenerarActa;
    QPushButton* CMDGenerarDecJurada;
    QComboBox* CBTitulos;
    QPushButton* CMDNuevoTitulo;
    CajaMayusculas* TXTUniversidad;
    QCheckBox* CHKRepresenta;
    SelectorLugar* lugar;
    QLineEdit* TXTDireccion;
    QLineEdit* TXTTelefono;
    QListWidget* LSTEspecialidades;

private:
    int numero_;
};
