/*
 * Builds a fixed-size window of ticked rows with a folio box each, and turns the ticked rows into
 * an index. The rows come from ReglasDocumentacion::Filas, and casillas_ and folios_ hold their
 * widgets in that same order, so one position serves all three. Ticking a row unlocks its folio
 * box; the generate button validates the folios, gathers captions and folios, and passes them to
 * CLSGenIndice. CargarDatos has to run before that, as its two values go along with the index.
 */
#include "presentation/FRMDocumentacion.h"

#include "common/base/Dialogos.h"
#include "common/ventanas/Aspecto.h"
#include "presentation/CLSGenIndice.h"
#include "presentation/ReglasDocumentacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;
using ReglasDocumentacion::Filas;

FRMDocumentacion::FRMDocumentacion(QWidget* padre) : QDialog(padre)
{
    setWindowTitle(u"Documentación a presentar..."_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Aspecto::Aplicar(this);

    auto* grilla = new QGridLayout;
    grilla->setVerticalSpacing(2);
    grilla->addWidget(new QLabel(u"Folio Inicial"_s, this), 0, 1, Qt::AlignCenter);
    for (int i = 0; i < kFilas; ++i) {
        const auto& fila = Filas().at(i);
        auto* casilla = new QCheckBox(fila.titulo, this);
        casilla->setObjectName(fila.casilla);
        auto* folio = new QLineEdit(this);
        folio->setObjectName(fila.cuadro);
        folio->setReadOnly(true);
        folio->setFixedWidth(70);
        folio->setAlignment(Qt::AlignRight);
        // Marcar counts rows from 1 while i counts from 0: the first row, i = 0, calls Marcar(1),
        // and Folio(1) reads folios_.at(0).
        connect(casilla, &QCheckBox::toggled, this, [this, i](bool marcada) { Marcar(i + 1, marcada); });
        grilla->addWidget(casilla, i + 1, 0);
        grilla->addWidget(folio, i + 1, 1);
        casillas_ << casilla;
        folios_ << folio;
        // An unticked row passes whatever its box holds, so text left over from an earlier tick
        // cannot block the index.
        requeridos_.Agregar(folio, [casilla, folio] {
            return !casilla->isChecked() || ReglasDocumentacion::LeerFolio(folio->text()).has_value();
        });
    }
    hasta_ = new QLabel(u"hasta"_s, this);
    hasta_->hide();
    grilla->addWidget(hasta_, 15, 2);
    // Runs after the loop because it takes its font from the first check box and rewrites the
    // caption of those already made.
    ComponerRotulos();

    CMDGenerarIndice = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                       u"Generar Índice de la Carpeta de Documentación"_s, this);
    CMDGenerarIndice->setObjectName(u"CMDGenerarIndice"_s);
    BTNSalir =
        new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton), u"Salir"_s, this);
    BTNSalir->setObjectName(u"BTNSalir"_s);
    // Without auto-default buttons, Enter typed in a folio box does not press one of them.
    for (QPushButton* boton : {CMDGenerarIndice, BTNSalir})
        boton->setAutoDefault(false);
    connect(CMDGenerarIndice, &QPushButton::clicked, this, &FRMDocumentacion::GenerarIndice);
    connect(BTNSalir, &QPushButton::clicked, this, &QDialog::reject);

    auto* botones = new QHBoxLayout;
    botones->addWidget(CMDGenerarIndice);
    botones->addStretch();
    botones->addWidget(BTNSalir);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grilla);
    principal->addSpacing(8);
    principal->addLayout(botones);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FRMDocumentacion::CargarDatos(const QString& qern, const QString& cuit)
{
    qern_ = qern;
    cuit_ = cuit;
}

// Each caption runs in dots up to the folio column (but the one without dots): the index line of most
// rows is the caption up to its dots.
void FRMDocumentacion::ComponerRotulos()
{
    // All captions are measured in the font of the first box. The common width is that of the
    // longest caption, counting a space and five dots where the row takes dots.
    const QFontMetrics metricas(casillas_.first()->font());
    const QString minimo = u" ....."_s;
    int ancho = 0;
    for (const auto& fila : Filas())
        ancho = std::max(ancho, metricas.horizontalAdvance(fila.titulo + (fila.puntos ? minimo : QString())));
    // At least 1, since it divides the free width below.
    const int punto = std::max(1, metricas.horizontalAdvance(u'.'));
    for (int i = 0; i < kFilas; ++i) {
        const auto& fila = Filas().at(i);
        if (!fila.puntos)
            continue;
        // With a common width of 300, a caption that takes 240 with its space and dots 4 wide, 60
        // is left and 15 dots are added. The minimum of five covers rounding in the widest row.
        const int libre = ancho - metricas.horizontalAdvance(fila.titulo + u' ');
        casillas_.at(i)->setText(fila.titulo + u' ' + QString(std::max(5, libre / punto), u'.'));
    }
}

// Unticking locks the folio box and keeps its text, which counts again if the row is ticked again.
void FRMDocumentacion::Marcar(int fila, bool marcada)
{
    Folio(fila)->setReadOnly(!marcada);
}

bool FRMDocumentacion::ValidarFolios()
{
    return requeridos_.Pintar();
}

void FRMDocumentacion::GenerarIndice()
{
    const QString titulo = Dialogos::TituloAplicacion();
    // Folios are checked first, which also repaints the boxes; nothing is gathered while a ticked
    // row lacks a valid one.
    if (!ValidarFolios()) {
        dialogos().Mostrar(
            {u"Falta el número de folio en los cuadros amarillos o el número ingresado no es válido."_s,
             titulo});
        return;
    }
    QList<ReglasDocumentacion::Marcada> marcadas;
    for (int i = 0; i < kFilas; ++i) {
        if (casillas_.at(i)->isChecked())
            marcadas.append({ReglasDocumentacion::TextoLinea(Filas().at(i), casillas_.at(i)->text()),
                             folios_.at(i)->text()});
    }
    // With no row ticked the folio check passes, so the empty choice has to be caught here.
    if (marcadas.isEmpty()) {
        dialogos().Mostrar({u"No ha seleccionado la documentación que va a presentar."_s, titulo});
        return;
    }
    CLSGenIndice indice;
    indice.CargarDatos(ReglasDocumentacion::ArmarIndice(marcadas), qern_, cuit_);
    indice.GenerarIndice();
}
