#pragma once

#include "common/base/Decimal.h"
#include "common/registros/CLSLicitacion.h"

#include <QWidget>
#include <functional>

class Conexion;
class GrillaConsulta;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

// How the company bids in a tender: "Individual", "En UTE" or "En UTE Valdorina", and the frame
// " Empresas que conforman la UTE " with the bidding companies, their shares and "Nueva", "Modificar"
// and "Eliminar". The rows of the companies and the way of bidding change together, on the tender
// window's connection, inside its transaction. Use:
//
//     marco = new MarcoEmpresasLic({.conexion = ..., .licitacion = ..., ...});
//     marco->Cargar();                                    // after the tender row is read
//     if (!ReglasLicitacion::SinRestante(marco->PorcentajeRestante())) ...
class MarcoEmpresasLic : public QWidget
{
    Q_OBJECT

public:
    // What the frame needs of the tender window, read when it works.
    struct Entradas
    {
        std::function<Conexion&()> conexion;
        std::function<const CLSLicitacion&()> licitacion;
        std::function<qint64()> empresa;      // the window's company
        std::function<QString()> razonSocial; // its name
        std::function<QString()> tipoPresEmp; // the way of bidding in the tender row
        // The way of bidding once stored with the rows: the window keeps it as saved.
        std::function<void(const QString&)> tipoPresEmpGuardado;
        std::function<bool()> guardar; // the window's "Guardar"
    };

    explicit MarcoEmpresasLic(Entradas entradas, QWidget* padre = nullptr);

    // Selects the way of the tender row and, in a joint venture, shows its companies. May throw
    // ErrorBaseDatos.
    void Cargar();
    // 100 minus the shares of the rows, as of the last load of the companies (0 before any).
    Decimal PorcentajeRestante() const { return restante_; }

    QRadioButton* OpIndividual;
    QRadioButton* OpUte;
    QRadioButton* OPUteVLD;
    QGroupBox* FRMUte;
    GrillaConsulta* DGRDEmpUte;
    QPushButton* CMDNuevaEmp;
    QPushButton* CMDModificar;
    QPushButton* CMDEliminarEmp;

private:
    void individual();
    void enUte(const QString& tipo);
    // Replaces the rows of the present way by the company's own row and stores the new way, as one step.
    // False (the user told, nothing changed) when the database refuses.
    bool cambiarForma(const QString& tipo, const Decimal& porcentaje, bool aporta);
    void nueva();
    void modificar();
    void eliminar();
    // Shows the way of bidding the row holds, with its companies in a joint venture.
    void mostrar(const QString& tipo);
    void mostrarOAvisar(const QString& tipo); // a database failure is told, not thrown
    void cargarEmpresas();
    void vaciarEmpresas();
    bool valdorina() const;
    Conexion& conexion() const { return entradas_.conexion(); }
    const CLSLicitacion& licitacion() const { return entradas_.licitacion(); }

    Entradas entradas_;
    QButtonGroup* formas_;
    Decimal restante_;
    QString rechazo_; // the message of a stored share that is no figure, while the list shows one
};
