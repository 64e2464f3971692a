/*
 * Builds the reprint window and carries out a reprint from it. The constructor offers two
 * exclusive choices, a form from the list or typed page numbers, and imprimir turns the ticked one
 * into a call to Reimpresion on the printer chosen for that click. The form ids kept as item data
 * in the combo decide both which controls elegirFormulario shows and what is reprinted. The caller
 * sets the presentation's data and the connection before the user can print, because imprimir uses
 * conexion_ directly.
 */
#include "printing/FRMReimpPresentacion.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "printing/DestinoImpresion.h"
#include "printing/PaginasRepo.h"
#include "printing/ReglasVistaPrevia.h"
#include "printing/Reimpresion.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace PaginasRepo;

namespace {

// One row of the forms list. An id does not identify a row: kForm2A and kDecJuradaIntegrantes each
// stand behind two texts, so code that needs the exact row has to use the index.
struct ItemFormulario
{
    const char16_t* texto;
    int id;
};

// The list's forms and the id that each reprints. The bank account item reprints Forms 2A and 2B, which
// carry the account and its holders.
const ItemFormulario kFormularios[] = {
    {u"Solicitud de Inscripción / Actualización", kForm1},
    {u"Datos Sociales y Fiscales de la Empresa", kForm2A},
    {u"Referencias de la Empresa", kForm3},
    {u"Estado de Situación Patrimonial", kForm4A},
    {u"Estado de Resultados", kForm4B},
    {u"Equipos de Propiedad de la Empresa (En Balance)", kForm5},
    {u"Equipos de Propiedad de la Empresa (Fuera de Balance)", kEquipoNoBalance},
    {u"Bienes Raíces de Propiedad de la Empresa", kForm6},
    {u"Datos para determinar la Capacidad Técnica", kForm7},
    {u"Antecedentes de Producción", kForm8A},
    {u"Declaración jurada de obras en ejecución", kForm9},
    {u"Comunicación de Cuenta Bancaria a la vista", kForm2A},
    {u"Declaración Jurada del Representante Técnico", kDecJuradaRepTec},
    {u"Declaración Jurada de los Integrantes de la Sociedad.", kDecJuradaIntegrantes},
    {u"Declaración Jurada del dueño de la empresa.", kDecJuradaIntegrantes},
    {u"Declaración Jurada del Cónyuge del dueño de la empresa.", kDecJuradaConyuge},
    {u"Declaración Jurada del Contador de la empresa.", kDecJuradaContador},
    {u"Participación en Grupos de Empresas", kHoldings},
    {u"Carátulas de las obras", Reimpresion::kCaratulas},
};

// Shows the window's notices, failures of a reprint included, without an icon.
void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

// The font is changed on a copy and set back, so the style's family and size stay and only the
// weight differs.
QPushButton* boton(const QString& texto, QStyle::StandardPixmap imagen, QWidget* padre)
{
    auto* b = new QPushButton(padre->style()->standardIcon(imagen), texto, padre);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

} // namespace

FRMReimpPresentacion::FRMReimpPresentacion(QWidget* padre) : QDialog(padre)
{
    setWindowTitle(u"Imprimir..."_s);
    Aspecto::Aplicar(this);

    Frame2 = new QGroupBox(u" Intervalo de Impresión "_s, this);
    OPPorForm = new QRadioButton(u"Formularios:"_s, Frame2);
    CBFormularios = new QComboBox(Frame2);
    for (const ItemFormulario& item : kFormularios)
        CBFormularios->addItem(QString::fromUtf16(item.texto), item.id);
    // A combo selects its first item by itself when it is filled. Going back to -1 leaves it
    // without a choice, which imprimir recognises by an index below 0.
    CBFormularios->setCurrentIndex(-1);

    // The page controls share one container so that the stacked layout can swap them for the
    // covers frame as a single widget.
    paginas_ = new QWidget(Frame2);
    OPPorPagina = new QRadioButton(u"Páginas:"_s, paginas_);
    TXTPaginas = new QLineEdit(paginas_);
    // Leaving the box with characters that are no page numbers keeps the focus in it.
    ComprobarAlSalir(TXTPaginas, [this] { return paginasValidas(); });
    Label8 = new QLabel(u"Escriba números de página e intervalos separados por comas. Ejemplo: 1,3,5-12,14"_s,
                        paginas_);
    Label8->setWordWrap(true);
    auto* filaPaginas = new QGridLayout(paginas_);
    filaPaginas->setContentsMargins(0, 0, 0, 0);
    filaPaginas->addWidget(OPPorPagina, 0, 0);
    filaPaginas->addWidget(TXTPaginas, 0, 1);
    filaPaginas->addWidget(Label8, 1, 0, 1, 2);

    FRMCaratulas = new QGroupBox(u" Seleccione las carátulas a imprimir "_s, Frame2);
    OPTodasCaratulas = new QRadioButton(u"Todas"_s, FRMCaratulas);
    OPNumerosCaratulas = new QRadioButton(u"Obra Nº:"_s, FRMCaratulas);
    TXTObras = new QLineEdit(FRMCaratulas);
    Label1 = new QLabel(u"Escriba números de obra e intervalos separados por comas. Ejemplo: 1,3,5-12,14"_s,
                        FRMCaratulas);
    Label1->setWordWrap(true);
    auto* caratulas = new QGridLayout(FRMCaratulas);
    caratulas->addWidget(OPTodasCaratulas, 0, 0);
    caratulas->addWidget(OPNumerosCaratulas, 1, 0);
    caratulas->addWidget(TXTObras, 1, 1);
    caratulas->addWidget(Label1, 2, 0, 1, 2);

    // The covers frame lies over the page controls and hides them while it is shown.
    auto* encima = new QWidget(Frame2);
    // elegirFormulario finds this layout again through the parent of FRMCaratulas, so the frame
    // has to stay directly inside encima and encima has to keep this layout.
    auto* pila = new QStackedLayout(encima);
    pila->addWidget(paginas_);
    pila->addWidget(FRMCaratulas);
    pila->setCurrentWidget(paginas_);
    FRMCaratulas->hide();

    auto* marco = new QGridLayout(Frame2);
    marco->addWidget(OPPorForm, 0, 0);
    marco->addWidget(CBFormularios, 0, 1);
    marco->addWidget(encima, 1, 0, 1, 2);

    ABTNImprimir = boton(u"Imprimir"_s, QStyle::SP_DialogApplyButton, this);
    ABTNImprimir->setToolTip(u"Generar Presentación"_s);
    BTNSalir = boton(u"Salir"_s, QStyle::SP_DialogCloseButton, this);
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in a text box would
    // then press one. With this off, Enter does not start a print or close the window.
    ABTNImprimir->setAutoDefault(false);
    BTNSalir->setAutoDefault(false);
    SinComprobarSalida(BTNSalir);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ABTNImprimir);
    botones->addWidget(BTNSalir);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Frame2);
    todo->addLayout(botones);
    setMinimumWidth(520);

    // The two options sit in different widgets (the page controls lie under the covers frame), so they
    // are made one exclusive choice here: "Imprimir" then prints by what is ticked, never by a stale one.
    auto* intervalo = new QButtonGroup(this);
    intervalo->addButton(OPPorForm);
    intervalo->addButton(OPPorPagina);

    // clicked comes from the user's click and not from setChecked, so code that ticks an option
    // must also enable and disable these controls itself.
    connect(OPPorForm, &QRadioButton::clicked, this, [this] {
        CBFormularios->setEnabled(true);
        TXTPaginas->setEnabled(false);
    });
    connect(OPPorPagina, &QRadioButton::clicked, this, [this] {
        CBFormularios->setEnabled(false);
        TXTPaginas->setEnabled(true);
    });
    // activated is emitted when the user picks an item, so setting the index from code does not
    // switch the frames.
    connect(CBFormularios, &QComboBox::activated, this, &FRMReimpPresentacion::elegirFormulario);
    connect(ABTNImprimir, &QPushButton::clicked, this, &FRMReimpPresentacion::imprimir);
    connect(BTNSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FRMReimpPresentacion::CargarDatos(const QString& empresa, const QString& fechaPres,
                                       const QString& codigoControl)
{
    empresa_ = empresa;
    fechaPres_ = fechaPres;
    codigoControl_ = codigoControl;
}

void FRMReimpPresentacion::cargarDatosPersona(const QString& tipoDoc, const QString& numeroDoc)
{
    tipoDoc_ = tipoDoc;
    numeroDoc_ = numeroDoc;
}

// Swaps the page controls for the covers frame when the item picked carries kCaratulas, and back
// for the other items. While the covers are shown OPPorPagina is out of reach until another form
// is picked.
void FRMReimpPresentacion::elegirFormulario(int indice)
{
    const bool caratulas = CBFormularios->itemData(indice).toInt() == Reimpresion::kCaratulas;
    // The cast is unchecked and relies on the constructor having placed the frame in a
    // QStackedLayout.
    auto* pila = static_cast<QStackedLayout*>(FRMCaratulas->parentWidget()->layout());
    pila->setCurrentWidget(caratulas ? static_cast<QWidget*>(FRMCaratulas) : paginas_);
}

// Serves both the check on leaving the box and the one in imprimir. It reports a bad list itself,
// so its callers add no message of their own.
bool FRMReimpPresentacion::paginasValidas()
{
    if (Reimpresion::ListaValida(TXTPaginas->text()))
        return true;
    avisar(u"Ha ingresado caracteres no válidos como números de páginas."_s);
    return false;
}

void FRMReimpPresentacion::imprimir()
{
    if (!ComprobarSalidaPendiente())
        return;
    // With neither option ticked this is false, and the reprint goes by form.
    const bool porPaginas = OPPorPagina->isChecked();
    if (porPaginas && !paginasValidas()) {
        TXTPaginas->setFocus();
        return;
    }
    if (!porPaginas && CBFormularios->currentIndex() < 0) {
        avisar(u"Seleccione el formulario que desea reimprimir."_s);
        return;
    }

    // Declared before destino, which keeps a reference to it: locals are destroyed in reverse
    // order, so the printer outlives the destination.
    QPrinter impresora;
    const QString pdf =
        archivoPresentacion_.isEmpty() ? QString() : Rutas::PdfPresentacion(archivoPresentacion_);
    if (const EleccionImpresora eleccion = ElegirImpresoraCorrida(impresora, pdf);
        eleccion != EleccionImpresora::Elegida) {
        // Both a cancelled dialog and a missing printer end here, before a destination exists or
        // the cursor changes.
        avisar(AvisoEleccion(eleccion));
        return;
    }

    // The order is control code, company, date, unlike that of CargarDatos. All three are strings
    // here, so the compiler may not notice a swap.
    const DatosReimpresion datos{codigoControl_, empresa_, fechaPres_};
    DestinoImpresora destino(impresora);
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (porPaginas)
            Reimpresion::PorPaginas(destino, *conexion_, datos, TXTPaginas->text());
        else
            Reimpresion::PorFormulario(destino, *conexion_, datos, CBFormularios->currentData().toInt(),
                                       OPTodasCaratulas->isChecked(), TXTObras->text());
        // Stays inside the try because closing the output can fail too. A run into a PDF gets its
        // file name only here, and an exception above skips this call, leaving an earlier file of
        // that name untouched.
        destino.Terminar();
    } catch (const ErrorBaseDatos& e) {
        error = e.Mensaje();
    } catch (const ReglasVistaPrevia::ErrorDatos& e) {
        error = e.Mensaje();
    } catch (const Reporte::ErrorSalida& e) {
        error = e.Mensaje();
    }
    // Restored before the message, so that the notice does not open under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty())
        avisar(u"No se pudo completar la reimpresión.\n"_s + error);
}
