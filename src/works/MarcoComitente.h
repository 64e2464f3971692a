#pragma once

#include "common/registros/CLSList.h"
#include "works/CLSComitente.h"

#include <QGroupBox>
#include <QList>
#include <optional>

class Conexion;
class QComboBox;
class QLineEdit;
class QPushButton;

// The work editor's frame "Comitente": the work's client chosen among every client, each entry carrying
// its client's id (two clients may share a name), with "Nuevo" and "Modificar" through the client dialog.
// The frame gives the dialog's "Aceptar" the write of the client row, on the editor's connection (inside
// its caller's transaction), and shows the chosen client's address and phone.
class MarcoComitente : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoComitente(QWidget* padre = nullptr);

    // The editor's connection.
    void EstablecerConexion(Conexion* conexion);
    // Loads the clients, none chosen. May throw ErrorBaseDatos.
    void Cargar();
    // Chooses the client of that id (none when it is not listed).
    void ElegirPorId(qint32 id);
    // The chosen client's id; nothing when none.
    std::optional<qint32> IdElegido() const;

    QComboBox* DCComitente;
    QPushButton* CMDNuevoCom;
    QPushButton* CMDModificarCom;
    QLineEdit* TXTDomCom;
    QLineEdit* TXTTelefono;

private:
    std::optional<CLSComitente> elegido() const;
    void mostrarElegido();
    void nuevo();
    void modificar();
    void recargarEligiendo(qint32 id);

    Conexion* conexion_ = nullptr;
    QList<CLSComitente> comitentes_;
    CLSList lista_;
};
