/*
 * Prepares the design of a form from stored values and shows its pages in the viewer, one design
 * at a time. The setters fill datos_, and EstablecerFormulario then turns a key into a design that
 * mostrar prepares, paginates and puts on screen. The setters therefore come first, the company
 * type above all, since it takes part in choosing the design, title and subreports. On closing,
 * done may send a following form down the same path instead. While diseno_ is empty the window
 * refuses to appear.
 */
#include "printing/FRMViewForm.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "printing/ClavesFormularios.h"
#include "reports/designs/Catalogo.h"
#include "reports/engine/Salida.h"
#include "reports/visor/VisorInforme.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FRMViewForm::FRMViewForm(QWidget* padre) : QDialog(padre), visor_(new Reporte::VisorInforme(this))
{
    setWindowTitle(u"Balance de la Empresa..."_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowState(Qt::WindowMaximized);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(visor_);
}

FRMViewForm::~FRMViewForm() = default;

void FRMViewForm::CargarFecha(const QString& fecha)
{
    datos_.fecha = ReglasVistaPrevia::FechaGuardada(fecha);
}

void FRMViewForm::CargarIdentificadorObra(const QString& obra)
{
    datos_.obra = obra;
}

// Kept as given, whereas CargarFecha converts its date.
void FRMViewForm::CargarFechaBalance(const QString& fecha)
{
    datos_.fechaBalance = fecha;
}

void FRMViewForm::cargarDatosPersona(const QString& tipoDoc, const QString& numeroDoc)
{
    datos_.tipoDoc = tipoDoc;
    datos_.numeroDoc = numeroDoc;
}

void FRMViewForm::EstablecerTipoEmpresa(const QString& tipo)
{
    datos_.tipoEmpresa = tipo;
}

void FRMViewForm::CargarEquipo(const Reporte::Filas& filas)
{
    datos_.equipo = filas;
}

void FRMViewForm::CargarDatos(const QString& empresa)
{
    datos_.empresa = empresa;
}

void FRMViewForm::CargarLicitacion(const CLSLicitacion& licitacion)
{
    datos_.licitacion = licitacion;
}

void FRMViewForm::fallo(const QString& mensaje)
{
    dialogos().Informar(mensaje, Dialogos::TituloAplicacion(), Dialogos::Icono::Critico);
}

// An unknown key and a key whose design cannot be created are reported apart. Either way the
// design already shown, if there is one, stays.
void FRMViewForm::EstablecerFormulario(const QString& clave)
{
    const ClaveFormulario* fila = BuscarClave(clave);
    if (!fila) {
        dialogos().Informar(u"No existe el formulario \"%1\"."_s.arg(clave), Dialogos::TituloAplicacion(),
                            Dialogos::Icono::Exclamacion);
        return;
    }
    const QString nombre = DisenoDeClave(*fila, datos_.tipoEmpresa);
    std::unique_ptr<Formulario> diseno = CrearFormulario(nombre);
    if (!diseno) {
        dialogos().Informar(u"El formulario \"%1\" todavía no está disponible."_s.arg(clave),
                            Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion);
        return;
    }
    mostrar(std::move(diseno), TituloDeClave(*fila, datos_.tipoEmpresa),
            SubinformesDeClave(*fila, datos_.tipoEmpresa));
}

// Returns false after reporting a failure, with the previous design, its pages and the title
// unchanged, because the new design replaces them only once it is ready.
bool FRMViewForm::mostrar(std::unique_ptr<Formulario> diseno, const QString& titulo,
                          const QStringList& subinformes, bool licitacion)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    try {
        ReglasVistaPrevia::AbrirSubinformes(*diseno, subinformes);
        if (licitacion)
            ReglasVistaPrevia::PrepararModoLicitacion(*diseno, datos_);
        ReglasVistaPrevia::Preparar(*diseno, datos_);
        // Paginated inside the try, so that an error while the pages are built is reported like
        // one of preparation.
        diseno->Paginar();
    } catch (const ReglasVistaPrevia::ErrorDatos& e) {
        error = e.Mensaje();
    } catch (const ErrorBaseDatos& e) {
        error = e.Mensaje();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        fallo(u"No se pudo preparar el formulario.\n"_s + error);
        return false;
    }
    // The viewer lets go of the old design's pages before the design goes.
    visor_->EstablecerDocumento(&diseno->Paginar(), titulo.chopped(titulo.endsWith(u"..."_s) ? 3 : 0));
    diseno_ = std::move(diseno);
    // The window keeps the whole title, while the viewer's copy loses a final "...": "Balance de
    // la Empresa..." becomes "Balance de la Empresa" there.
    setWindowTitle(titulo);
    return true;
}

// A false result tells done to go on closing the window.
bool FRMViewForm::encadenar(const ReglasVistaPrevia::Siguiente& siguiente)
{
    std::unique_ptr<Formulario> diseno = CrearFormulario(siguiente.diseno);
    if (!diseno)
        return false;
    return mostrar(std::move(diseno), siguiente.titulo, siguiente.subinformes, siguiente.licitacion);
}

int FRMViewForm::exec()
{
    // Nothing to show: the reason has been reported already.
    if (!diseno_)
        return QDialog::Rejected;
    return QDialog::exec();
}

// show() arrives here as well, so it cannot open an empty window either. Hiding is passed on in
// every case.
void FRMViewForm::setVisible(bool visible)
{
    if (visible && !diseno_)
        return;
    QDialog::setVisible(visible);
}

// Accepting and rejecting the dialog both come through here. Returning without QDialog::done keeps
// the modal loop running with the next form on screen, and the next close asks AlCerrar about that
// form. If none follows or it cannot be shown, the window closes.
void FRMViewForm::done(int resultado)
{
    if (diseno_) {
        if (auto siguiente = ReglasVistaPrevia::AlCerrar(*diseno_)) {
            if (encadenar(*siguiente))
                return;
        }
    }
    QDialog::done(resultado);
}
