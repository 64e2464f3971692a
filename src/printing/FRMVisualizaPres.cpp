/*
 * Lists the forms of a presentation and requests a preview of the one selected. cargarLista adds
 * one row for each entry of kItems, in order, and visualizar uses the row number as an index into
 * that table, so the list must not be sorted or filtered on its own. Each entry also says which
 * stored values go into the request. CargarDatos refills the list because one text depends on the
 * company type.
 */
#include "printing/FRMVisualizaPres.h"

#include "common/ventanas/Aspecto.h"
#include "common/ventanas/SolicitudVistaPrevia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// What each item hands the preview besides the company.
enum Entrega
{
    // The values are bits, so an item can ask for several: kFecha | kPersona is 1 + 4 = 5, in
    // which visualizar finds the date and the person but not the type.
    kNada = 0,
    kFecha = 1,
    kTipo = 2,
    kPersona = 4
};

struct ItemVista
{
    // Null where cargarLista has to choose the text by company type.
    const char16_t* texto;
    const char16_t* clave;
    // An int because combining two Entrega values with | yields an int.
    int entrega;
};

// Item 13's text depends on the kind of company; item 12 shows the statement of every representative.
const ItemVista kItems[] = {
    {u"Solicitud de Inscripción / Actualización", u"1", kFecha},
    {u"Datos Sociales y Fiscales de la Empresa", u"2", kTipo},
    {u"Referencias de la Empresa", u"3", kNada},
    {u"Estado de Situación Patrimonial", u"4A", kNada},
    {u"Estado de Resultados", u"4B", kNada},
    {u"Equipos de Propiedad de la Empresa", u"5", kNada},
    {u"Bienes Raíces de Propiedad de la Empresa", u"6", kNada},
    {u"Datos para determinar la Capacidad Técnica", u"7", kNada},
    {u"Antecedentes de Producción", u"8A", kNada},
    {u"Declaración jurada de obras en ejecución", u"9", kFecha},
    {u"Comunicación de Cuenta Bancaria a la vista", u"11", kFecha | kPersona},
    {u"Declaración Jurada del Representante Técnico", u"DecJuradaRepTecTodas", kNada},
    {nullptr, u"DecJuradaInteg", kTipo},
    {u"Participación en Grupos de Empresas", u"Holdings", kNada},
};

// Auto-default is turned off so that Enter elsewhere in the dialog does not press the button.
QPushButton* boton(const QString& texto, QStyle::StandardPixmap imagen, QWidget* padre)
{
    auto* b = new QPushButton(padre->style()->standardIcon(imagen), texto, padre);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->setAutoDefault(false);
    return b;
}

} // namespace

FRMVisualizaPres::FRMVisualizaPres(QWidget* padre) : QDialog(padre)
{
    setWindowTitle(u"Formularios a visualizar..."_s);
    Aspecto::Aplicar(this);

    Label1 = new QLabel(u"Seleccione el formulario que desea visualizar:"_s, this);
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    LSTFormularios = new QListWidget(this);
    QPalette rojo = LSTFormularios->palette();
    rojo.setColor(QPalette::Text, Aspecto::kTextoCuadro);
    LSTFormularios->setPalette(rojo);
    ABTNVisualizar = boton(u"Visualizar "_s, QStyle::SP_FileDialogContentsView, this);
    BTNSalir = boton(u"Salir"_s, QStyle::SP_DialogCloseButton, this);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ABTNVisualizar);
    botones->addWidget(BTNSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Label1);
    todo->addWidget(LSTFormularios);
    todo->addLayout(botones);
    resize(440, 360);

    connect(ABTNVisualizar, &QPushButton::clicked, this, &FRMVisualizaPres::visualizar);
    // The double click has already made its row current, so visualizar reads the row from the list
    // and ignores the signal's item.
    connect(LSTFormularios, &QListWidget::itemDoubleClicked, this, &FRMVisualizaPres::visualizar);
    connect(BTNSalir, &QPushButton::clicked, this, &QDialog::reject);
    // No company type is known yet, so item 13 carries the owner's text until CargarDatos runs.
    cargarLista();
}

void FRMVisualizaPres::CargarDatos(const QString& empresa, const QString& fechaPres,
                                   const QString& tipoEmpresa)
{
    empresa_ = empresa;
    fechaPres_ = fechaPres;
    tipoEmpresa_ = tipoEmpresa;
    cargarLista();
}

void FRMVisualizaPres::cargarDatosPersona(const QString& tipoDoc, const QString& numeroDoc)
{
    tipoDoc_ = tipoDoc;
    numeroDoc_ = numeroDoc;
}

// Clearing first lets it run again without doubling the rows; the user's selection is lost.
void FRMVisualizaPres::cargarLista()
{
    LSTFormularios->clear();
    for (const ItemVista& item : kItems) {
        // Only "S" gives the members' text; any other type, or none, gives the owner's.
        QString texto = item.texto               ? QString::fromUtf16(item.texto)
                        : tipoEmpresa_ == u"S"_s ? u"Declaración Jurada de los Integrantes de la Sociedad."_s
                                                 : u"Declaración Jurada del dueño de la empresa."_s;
        LSTFormularios->addItem(texto);
    }
}

void FRMVisualizaPres::visualizar()
{
    const int fila = LSTFormularios->currentRow();
    // A row can stay current after it is deselected, so both conditions are tested.
    if (fila < 0 || !LSTFormularios->currentItem()->isSelected())
        return;
    const ItemVista& item = kItems[fila];
    // A company code that is not a number becomes 0 here.
    SolicitudVistaPrevia s{QString::fromUtf16(item.clave), empresa_.toLongLong()};
    // "14/03/2006" is read as 14 March; text in another format gives an invalid date. Values an
    // item does not ask for are left unset in the request.
    if (item.entrega & kFecha)
        s.fechaPresentacion = QDate::fromString(fechaPres_, u"dd/MM/yyyy"_s);
    if (item.entrega & kTipo)
        s.tipoEmpresa = tipoEmpresa_;
    if (item.entrega & kPersona) {
        s.tipoDoc = tipoDoc_;
        s.numeroDoc = numeroDoc_;
    }
    PedirVistaPrevia(s, this);
}
