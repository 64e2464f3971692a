#pragma once

#include "printing/ReglasVistaPrevia.h"
#include "reports/designs/Formulario.h"

#include <QDialog>
#include <memory>

namespace Reporte {
class VisorInforme;
}

// The preview window: shows one form of a company as a draft. The caller stores what the form needs with
// the setters, names the form by its key with EstablecerFormulario, then runs the window modally; closing
// it after Form 2A, Form 8A (when it lists works) or Form 10 shows Form 2B, 8B or 9 first.
// A key outside the table, or a form that cannot be prepared, is reported and the window is not shown.
class FRMViewForm : public QDialog
{
    Q_OBJECT

public:
    explicit FRMViewForm(QWidget* padre = nullptr);
    ~FRMViewForm() override;

    void CargarFecha(const QString& fecha); // "dd/mm/yyyy", kept as "mm/dd/yyyy"
    void CargarIdentificadorObra(const QString& obra);
    void CargarFechaBalance(const QString& fecha);
    void cargarDatosPersona(const QString& tipoDoc, const QString& numeroDoc);
    void EstablecerTipoEmpresa(const QString& tipo);
    void CargarEquipo(const Reporte::Filas& filas);
    void EstablecerFormulario(const QString& clave);
    void CargarDatos(const QString& empresa);
    void CargarLicitacion(const CLSLicitacion& licitacion);

    // The design shown (nullptr when there is none) and the viewer.
    Formulario* diseno() const { return diseno_.get(); }
    Reporte::VisorInforme* visor() const { return visor_; }
    const ReglasVistaPrevia::Datos& datos() const { return datos_; }

    int exec() override;
    void setVisible(bool visible) override;
    void done(int resultado) override;

private:
    bool mostrar(std::unique_ptr<Formulario> diseno, const QString& titulo, const QStringList& subinformes,
                 bool licitacion = false);
    bool encadenar(const ReglasVistaPrevia::Siguiente& siguiente);
    void fallo(const QString& mensaje);

    ReglasVistaPrevia::Datos datos_;
    std::unique_ptr<Formulario> diseno_;
    Reporte::VisorInforme* visor_;
};
