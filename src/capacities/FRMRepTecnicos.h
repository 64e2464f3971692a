#pragma once

#include "capacities/ActaRepTecnico.h"
#include "capacities/RepTecnicosRepo.h"
#include "common/personas/PersonasRepo.h"
#include "common/ventanas/VentanaDatos.h"

#include <QDate>
#include <QList>

class PestanaRepTecnico;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

// "Representantes Técnicos...": the company's technical representatives, one per tab (five at most),
// with their titles, specialities, agreement and address. The window opens only when the company's data
// give the validity end of its capacities, with which every agreement is compared. Specialities ticked
// or unticked for a stored representative are written at once into the window's transaction; "Guardar"
// saves every filled tab, marks the presentation data as modified and commits; "Salir" discards
// everything without asking. Use:
//
//     FRMRepTecnicos().MostrarFormulario(codigoEmpresa);
class FRMRepTecnicos : public VentanaDatos
{
    Q_OBJECT

public:
    static constexpr int kPestanas = 5;

    explicit FRMRepTecnicos(QWidget* padre = nullptr);
    ~FRMRepTecnicos() override;

    void MostrarFormulario(const QString& codigo);

    // The validity end of the capacities computed when the window opened.
    QDate FinValidez() const { return empresaActa_.finValidez; }

    QTabWidget* SSTab1;
    QPushButton* ABTNEliminar;
    PestanaRepTecnico* Pestana(int indice) const { return pestanas_.at(indice); }

protected:
    void Cargar() override;
    bool GuardarDatos() override;

private:
    void CargarRepresentantes();
    void CargarEspecialidades(PestanaRepTecnico& p);
    void MarcarEspecialidades(PestanaRepTecnico& p);
    void CargarDomicilio(PestanaRepTecnico& p);
    // Shows the person's stored address on the tab, noted as loaded; false when it has none.
    bool mostrarDomicilio(PestanaRepTecnico& p, const PersonasRepo::Documento& documento);
    // Empties the address boxes and forgets the address the tab pointed at.
    void vaciarDomicilio(PestanaRepTecnico& p);
    // What a look-up of another document shows of the address: `persona`, someone is stored under it.
    void domicilioBuscado(PestanaRepTecnico& p, const PersonasRepo::Documento& documento, bool persona);
    // The title stored, shown in the tab's list as loading shows it.
    void mostrarTitulo(PestanaRepTecnico& p, const QString& titulo);
    // Shows the person's DIRTECNICO values (the names too, when asked; else the names stay as shown,
    // standing for no stored value), noted as loaded.
    void mostrarTecnico(PestanaRepTecnico& p, const PersonasRepo::Documento& documento,
                        const RepTecnicosRepo::Tecnico& t, bool nombres);
    // What a look-up of another document shows of the DIRTECNICO values: `tecnico`, the row stored under
    // it; `persona`, someone is stored under it.
    void tecnicoBuscado(PestanaRepTecnico& p, const PersonasRepo::Documento& documento,
                        const std::optional<RepTecnicosRepo::Tecnico>& tecnico, bool persona);
    void CargarDetalleRepresentante(PestanaRepTecnico& p);
    void CargarProvincias(PestanaRepTecnico& p);

    void conectar(PestanaRepTecnico& p);
    void cambioPestana(int indice);
    void especialidadMarcada(PestanaRepTecnico& p, QListWidgetItem* item);
    void documentoBuscado(PestanaRepTecnico& p, bool encontrada);
    void eliminar();

    QList<PestanaRepTecnico*> pestanas_;
    ActaRepTecnico::Empresa empresaActa_; // what the agreements of the tabs need of the company
    QString parada_;                      // the message that keeps the window from opening
    Dialogos::Mensaje mensajeParada_;
    bool cargando_ = false; // the speciality checks are being filled from the database
    bool enCodigo_ = false; // a check set by the window, not by the user
};
