/*
 * Shows a work's extensions one at a time and writes each change through the connection given to
 * EstablecerObra, which must be called before loading or changing anything. The records live in
 * filas_ and the combo box holds only dates and ids, so the two are joined by id. Choosing a date
 * calls mostrar through a signal; methods that alter the combo box block that signal and call
 * mostrar themselves once both sides agree. Memory and screen change only after the write has
 * succeeded.
 */
#include "works/MarcoAmpliacion.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "common/ventanas/Preguntas.h"
#include "works/FRMNuevaAmpl.h"
#include "works/RestanteEjecucion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kFallo = u"No se pudo guardar la ampliación."_s;

// The figure, or the value refused as stored.
QString numero(const Decimal& valor, const CifraGuardada::ParaEditar& leida)
{
    return leida.Rechazado() ? leida.guardado : Formato::NumeroPlano(valor);
}

} // namespace

MarcoAmpliacion::MarcoAmpliacion(QWidget* padre)
    : QGroupBox(u"Ampliaciones / Deducciones de la Obra:"_s, padre)
{
    CBFechas = new QComboBox(this);
    CBFechas->setObjectName(u"CBFechas"_s);
    // Wide enough for a whole date from the start: the list is empty when a new work opens.
    CBFechas->setMinimumContentsLength(10);
    // The width follows the length set above and not the items, so loading dates does not resize
    // the box.
    CBFechas->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    TXTDatoAmpl = new QLineEdit(this);
    LBLTipoAmpl = new QLabel(u"Plazo:"_s, this);
    LBLAdicionalAmpl = new QLabel(u"(meses)"_s, this);
    TXTFechaBaseAmpl = new QLineEdit(this);
    LBLPlazo = new QLabel(u"Plazo:"_s, this);
    TXTPlazoAmpl = new QLineEdit(this);
    LBLMeses = new QLabel(u"(meses)"_s, this);
    CMDNuevaAmpl = new QPushButton(u"Nueva"_s, this);
    CMDModificarAmpl = new QPushButton(u"Modificar"_s, this);
    CMDEliminarAmpl = new QPushButton(u"Eliminar"_s, this);
    for (QLineEdit* e : {TXTDatoAmpl, TXTFechaBaseAmpl, TXTPlazoAmpl})
        e->setReadOnly(true);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(u"Fechas:"_s, this), 0, 0);
    g->addWidget(CBFechas, 0, 1);
    g->addWidget(LBLTipoAmpl, 0, 2);
    g->addWidget(TXTDatoAmpl, 0, 3);
    g->addWidget(LBLAdicionalAmpl, 0, 4);
    g->addWidget(TXTFechaBaseAmpl, 0, 5);
    g->addWidget(LBLPlazo, 1, 2);
    g->addWidget(TXTPlazoAmpl, 1, 3);
    g->addWidget(LBLMeses, 1, 4);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {CMDNuevaAmpl, CMDModificarAmpl, CMDEliminarAmpl})
        botones->addWidget(b);
    g->addLayout(botones, 0, 6, 2, 1);

    // The frame opens in the state habilitar(false) gives, since no extension is loaded yet.
    CBFechas->setEnabled(false);
    TXTDatoAmpl->setEnabled(false);
    // The frame keeps one size whatever kind of extension it shows: the work editor does not grow.
    for (QWidget* w : std::initializer_list<QWidget*>{TXTFechaBaseAmpl, LBLPlazo, TXTPlazoAmpl, LBLMeses}) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
        w->hide();
    }
    // Tries each text on the label, keeps the widest hint and puts the original text back. With
    // hints of 38 and 44 pixels the minimum becomes 44, so swapping the texts in mostrar does not
    // shift the columns.
    const auto anchoDe = [](QLabel* etiqueta, const QStringList& textos) {
        const QString actual = etiqueta->text();
        int ancho = 0;
        for (const QString& t : textos) {
            etiqueta->setText(t);
            ancho = std::max(ancho, etiqueta->sizeHint().width());
        }
        etiqueta->setText(actual);
        etiqueta->setMinimumWidth(ancho);
    };
    anchoDe(LBLTipoAmpl, {u"Plazo:"_s, u"Monto:"_s});
    anchoDe(LBLAdicionalAmpl, {u"(meses)"_s, u"Fecha Base"_s});
    CMDModificarAmpl->setEnabled(false);
    CMDEliminarAmpl->setEnabled(false);

    // This fires on changes made by code too, which is why the methods below block it while they
    // rebuild the list.
    connect(CBFechas, &QComboBox::currentIndexChanged, this, &MarcoAmpliacion::mostrar);
    connect(CMDNuevaAmpl, &QPushButton::clicked, this, &MarcoAmpliacion::nueva);
    connect(CMDModificarAmpl, &QPushButton::clicked, this, &MarcoAmpliacion::modificar);
    connect(CMDEliminarAmpl, &QPushButton::clicked, this, &MarcoAmpliacion::eliminar);
}

void MarcoAmpliacion::EstablecerObra(Conexion* conexion, const QString& obra)
{
    conexion_ = conexion;
    obra_ = obra;
}

void MarcoAmpliacion::CargarAmpliaciones()
{
    filas_ = AmpliacionesRepo::DeLaObra(*conexion_, obra_, CifraGuardada::Lectura::ParaEditar);
    // Clearing the list and adding its first item both change the current index, and each would
    // call mostrar in the middle of the loading.
    const QSignalBlocker bloqueo(CBFechas);
    CBFechas->clear();
    for (const AmpliacionesRepo::Fila& f : filas_)
        CBFechas->addItem(f.ampliacion.Fecha, f.id);
    CBFechas->setEnabled(!filas_.isEmpty());
    TXTDatoAmpl->setEnabled(!filas_.isEmpty());
    if (filas_.isEmpty())
        return;
    CBFechas->setCurrentIndex(0);
    // Called by hand because the blocker is still in force.
    mostrar();
    CMDModificarAmpl->setEnabled(true);
    CMDEliminarAmpl->setEnabled(true);
}

// The pointer leads into filas_ and is good only until that list changes, so callers that go on to
// change it copy the id first.
const AmpliacionesRepo::Fila* MarcoAmpliacion::actual() const
{
    const QVariant id = CBFechas->currentData();
    // With no current entry the combo box gives an invalid value; testing it avoids searching for
    // id 0.
    if (!id.isValid())
        return nullptr;
    // The search goes by id because positions can differ: with ids 4 and 7, editing 4 moves its
    // entry last in the combo box, giving 7, 4, while filas_ still holds 4, 7.
    for (const AmpliacionesRepo::Fila& f : filas_)
        if (f.id == id.toInt())
            return &f;
    return nullptr;
}

void MarcoAmpliacion::mostrar()
{
    const AmpliacionesRepo::Fila* f = actual();
    if (!f) {
        TXTDatoAmpl->clear();
        return;
    }
    const CLSAmpliacion& a = f->ampliacion;
    // P shows a term in months, M an amount with its base date, and A an amount with its base date
    // plus the term on the second line.
    const bool plazo = a.Tipo == u"P";
    if (!plazo && a.Tipo != u"M" && a.Tipo != u"A")
        return;
    LBLTipoAmpl->setText(plazo ? u"Plazo:"_s : u"Monto:"_s);
    // The main box is shared: it holds the term for P and the amount for M and A, so its labels
    // have to change with it.
    TXTDatoAmpl->setText(plazo ? numero(a.plazo, a.plazoLeido) : numero(a.Monto, a.montoLeido));
    LBLAdicionalAmpl->setText(plazo ? u"(meses)"_s : u"Fecha Base"_s);
    if (!plazo && !a.FechaBase.isEmpty())
        TXTFechaBaseAmpl->setText(a.FechaBase);
    TXTFechaBaseAmpl->setVisible(!plazo);
    const bool ambos = a.Tipo == u"A";
    for (QWidget* w : std::initializer_list<QWidget*>{LBLPlazo, TXTPlazoAmpl, LBLMeses})
        w->setVisible(ambos);
    if (ambos)
        TXTPlazoAmpl->setText(numero(a.plazo, a.plazoLeido));
}

// Switches together the controls that make sense only with at least one extension; the button for
// a new one stays out of it.
void MarcoAmpliacion::habilitar(bool hay)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{CBFechas, TXTDatoAmpl, CMDModificarAmpl, CMDEliminarAmpl})
        w->setEnabled(hay);
}

void MarcoAmpliacion::nueva()
{
    FRMNuevaAmpl d(this);
    // Declared outside the writing function, which captures it by reference, because the id is
    // needed after the dialog has closed. If a first attempt fails and the user tries again, the
    // later insertion overwrites it.
    qint32 id = 0;
    d.EstablecerEscritura(
        *conexion_,
        [&] {
            id = AmpliacionesRepo::Insertar(*conexion_, obra_, d.Devolverdatos());
            // The recalculation comes after the insertion so that it reads the work with the new
            // extension in place.
            RestanteEjecucion::Recalcular(*conexion_, obra_);
        },
        kFallo);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    const CLSAmpliacion a = d.Devolverdatos();
    // The record goes in before mostrar runs, as actual would otherwise find no match for the new
    // entry.
    filas_.append({id, a});
    {
        // The inner block ends the blocking as soon as the new entry is current; the single
        // refresh is the explicit call below.
        const QSignalBlocker bloqueo(CBFechas);
        CBFechas->addItem(a.Fecha, id);
        CBFechas->setCurrentIndex(CBFechas->count() - 1);
    }
    // Needed for the first extension of a work, when these controls are still disabled.
    habilitar(true);
    mostrar();
}

void MarcoAmpliacion::modificar()
{
    const AmpliacionesRepo::Fila* f = actual();
    if (!f)
        return;
    // Copied because the writing function and the update below need the id and should not depend
    // on a pointer into filas_.
    const qint32 id = f->id;
    FRMNuevaAmpl d(this);
    d.EstablecerModo(1);
    d.CargarDatos(f->ampliacion);
    d.EstablecerEscritura(
        *conexion_,
        [&] {
            AmpliacionesRepo::Modificar(*conexion_, id, d.Devolverdatos());
            RestanteEjecucion::Recalcular(*conexion_, obra_);
        },
        kFallo);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    const CLSAmpliacion a = d.Devolverdatos();
    // The record shown, and stored at its next showing, is the one just written (its date as written); the
    // row keeps the columns of its former kind that the write left as they were.
    for (AmpliacionesRepo::Fila& fila : filas_)
        if (fila.id == id) {
            CLSAmpliacion nueva = a;
            // Changing a row of kind A with amount 500 and term 3 to kind M with amount 600 leaves
            // 600 and 3 in memory. mostrar hides the 3, but it is handed to the dialog at the next
            // edit. Kind A itself takes every value from the dialog.
            if (a.Tipo == u"M") {
                nueva.plazo = fila.ampliacion.plazo;
                nueva.plazoLeido = fila.ampliacion.plazoLeido;
            }
            if (a.Tipo == u"P") {
                nueva.Monto = fila.ampliacion.Monto;
                nueva.montoLeido = fila.ampliacion.montoLeido;
                nueva.FechaBase = fila.ampliacion.FechaBase;
            }
            fila.ampliacion = nueva;
        }
    const QSignalBlocker bloqueo(CBFechas);
    // The entry is replaced to carry the new date and ends up last, while its record keeps its
    // place in filas_.
    CBFechas->removeItem(CBFechas->currentIndex());
    CBFechas->addItem(a.Fecha, id);
    CBFechas->setCurrentIndex(CBFechas->count() - 1);
    mostrar();
}

void MarcoAmpliacion::eliminar()
{
    const AmpliacionesRepo::Fila* f = actual();
    if (!f)
        return;
    if (!Preguntas::Afirmativa(
            Preguntas::Eliminacion(u"¿Está seguro de la eliminación de la ampliación seleccionada?"_s,
                                   Preguntas::Forma::Confirmacion)))
        return;
    const qint32 id = f->id;
    try {
        // Deletion and recalculation share one step, confirmed only after both. If either throws,
        // the method leaves before touching filas_ or the combo box, so the extension stays on
        // view.
        Paso paso(*conexion_);
        AmpliacionesRepo::Eliminar(*conexion_, id);
        RestanteEjecucion::Recalcular(*conexion_, obra_);
        paso.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e, u"No se pudo eliminar la ampliación."_s);
        return;
    }
    // From here on the pointer obtained from actual is no longer valid, so the copied id does the
    // matching.
    filas_.removeIf([id](const AmpliacionesRepo::Fila& fila) { return fila.id == id; });
    const QSignalBlocker bloqueo(CBFechas);
    CBFechas->removeItem(CBFechas->currentIndex());
    // With the last extension gone the three boxes are emptied here, because mostrar without a
    // current record clears only the main one.
    if (CBFechas->count() == 0) {
        habilitar(false);
        TXTDatoAmpl->clear();
        TXTPlazoAmpl->clear();
        TXTFechaBaseAmpl->clear();
        return;
    }
    // The first entry is chosen whatever position the deleted one had, and mostrar is called by
    // hand since the signal is blocked.
    CBFechas->setCurrentIndex(0);
    mostrar();
}
