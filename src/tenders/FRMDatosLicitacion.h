#pragma once

#include "common/registros/CLSLicitacion.h"
#include "common/ventanas/VentanaDatos.h"
#include "tenders/LicitacionesRepo.h"
#include "tenders/ReglasLicitacion.h"

class CajaDecimal;
class ErrorBaseDatos;
class CajaFecha;
class CajaMayusculas;
class MarcoEmpresasLic;
class MarcoEspecialidadesLic;
class MarcoRepTecLic;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The tendered work of a request of a certificate to bid ("Pedido de Certificado para Licitación..."):
// name, term and its unit, official budget, opening date, time and place, and the specialities with
// their capacity figures, the way the company bids with its partners, and the technical representatives.
// "Guardar" writes the columns of the tender row that were edited (with no edit it changes nothing); the
// specialities commit each change at once, and so does a change of budget that recomputes their figures,
// each with the figures of a term left meanwhile and nothing else of the window's unsaved work (the
// companies, the way of bidding, the representatives); "Salir" discards the rest without asking. A save
// refused by a database held by another program says so and keeps the edit, to be saved once the database is
// free. A change of budget or term recomputes the figures and is stored together with them, and a speciality
// added or changed stores the budget and term its figures come from, with the other specialities' figures
// worked out again from them when they are not the stored ones (a budget or term whose commit failed stays
// in its box): the stored figures are always those of the stored budget and term. A change of the way of
// bidding is stored together with the rows of the bidding companies. "Presentación" saves, checks that the
// request is complete and opens the request of the certificate to bid (FRMPresentaCertLicitar); "Obras
// Ejecución" opens the company's works in execution, saving first what the window holds unsaved (the works
// window writes on its own connection). Use:
//
//     FRMDatosLicitacion w(this);
//     w.MostrarFormulario(empresa, razonSocial, codigoQern, licitacion);   // modal
class FRMDatosLicitacion : public VentanaDatos
{
    Q_OBJECT

public:
    explicit FRMDatosLicitacion(QWidget* padre = nullptr);

    void MostrarFormulario(const QString& Empresa, const QString& RazonSoc, const QString& CodQERN,
                           CLSLicitacion& Licitacion);

    CajaMayusculas* TXTComitente;
    QLineEdit* TXTNroLic;
    QLineEdit* TXTAnioLic;
    QComboBox* CBTipoObra;
    CajaMayusculas* TXTDenominacion;
    CajaDecimal* TXTPlazo;
    QRadioButton* OPDias;
    QRadioButton* OPMeses;
    CajaDecimal* TXTMontoPres;
    CajaFecha* TXTFechaApertura;
    QLineEdit* TXTHoraApertura;
    QLineEdit* TXTMinutoApertura;
    CajaMayusculas* TXTLugarApertura;
    MarcoEspecialidadesLic* Especialidades = nullptr;
    MarcoEmpresasLic* Empresas = nullptr;
    MarcoRepTecLic* RepTecnicos = nullptr;

    QPushButton* ABTNObrasEjec; // "Obras Ejecución"
    QPushButton* ABTNImprimir;  // "Presentación"

public slots:
    void ObrasEjecucion();
    void Presentacion();

protected:
    void Cargar() override;
    bool GuardarDatos() override;
    void GuardadoFallido() override;

private:
    void mostrarFila();
    void mostrarUnidad(); // the stored unit of the term; none chosen for a Null
    bool alSalirMonto();
    bool alSalirPlazo();
    // The term typed into the row, with every speciality's figures recomputed and stored (throws
    // ErrorBaseDatos, the row and the figures then as they were).
    void aplicarPlazo(const Decimal& plazo);
    // The same for a budget typed.
    void aplicarMonto(const Decimal& monto);
    void plazoRechazado(const ErrorBaseDatos& e);
    bool horaValida(QLineEdit* caja);
    ReglasLicitacion::UnidadPlazo unidad() const;
    // The term the figures divide by: the row's, else the box's; nothing without one.
    std::optional<Decimal> plazoActual() const;
    // The budget and term just stored with the figures, with the unit in force: the row as edited and
    // as last written hold them.
    void presupuestoYPlazoGuardados(const Decimal& monto, const Decimal& plazo);
    // A commit of the specialities or of the budget that failed stored nothing, not even the figures of a
    // term left before: the row as edited and as last written take back the budget, term and unit the
    // row holds; the boxes keep what they show, a figure other than the row's to be stored with its
    // figures by the next leave of its box or by "Guardar". May throw ErrorBaseDatos.
    void presupuestoYPlazoNoGuardados();

    CLSLicitacion vacia_;
    CLSLicitacion* licitacion_ = &vacia_;
    QString razonSocial_;
    QString codigoQern_;
    LicitacionesRepo::Fila fila_;     // the row as edited
    LicitacionesRepo::Fila guardada_; // the row as last read or written
    // The opening time's boxes as last shown: left as they were, they keep the stored time.
    std::pair<QString, QString> horaMostrada_;
    // A term left in the unit shown, other than the stored one, had the figures worked out in that unit,
    // and a commit that failed dropped them: "Guardar" works them out again before it stores the unit.
    bool unidadSinFiguras_ = false;
    // The save that failed found the database held by another program: the edit stays to be saved again.
    bool ocupada_ = false;
};
