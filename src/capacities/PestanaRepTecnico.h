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
    // What the boxes show of stored rows, for "Guardar" to write back what the user did not edit
    // (ValorIntacto) and for a look-up to know what it replaces; never where a save writes, which it finds
    // from the document it saves. `cargado`: the stored representative's link with the company as loaded
    // (nothing for a new one). `tecnico`: the stored DIRTECNICO values the names, title, registration and
    // university boxes stand for, of `documentoTecnico` (the stored representative's or a looked-up
    // person's), tituloMostrado the title list's text shown then. `domicilioCargado`: the stored address
    // the address boxes show, of `documentoDomicilio`. Empty documents while they show none.
    std::optional<RepTecnicosRepo::Representante> cargado;
    std::optional<RepTecnicosRepo::Tecnico> tecnico;
    PersonasRepo::Documento documentoTecnico;
    QString tituloMostrado;
    std::optional<RepTecnicosRepo::Domicilio> domicilioCargado;
    PersonasRepo::Documento documentoDomicilio;
    // The document the boxes were shown for: the stored representative's once loaded or saved, then each
    // look-up's.
    PersonasRepo::Documento documentoBuscado;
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
