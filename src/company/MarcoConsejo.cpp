/*
 * Shows the council registration number and a list of specialities with check boxes, where each
 * tick or untick is written immediately. Cargar builds the list and ticks what the company already
 * has; after that, marcada turns each change of an item into an insert or a delete. Both set
 * cargando_ while they alter items themselves, because QListWidget reports those changes just like
 * the user's. The number box is not saved here: the frame only watches its focus to show a
 * reminder.
 */
#include "company/MarcoConsejo.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "company/AccionesMarco.h"
#include "company/InscripcionesRepo.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MarcoConsejo::MarcoConsejo(QWidget* padre)
    : QGroupBox(u" Datos de la Inscripción en el  Consejo Profesional de Valdora "_s, padre),
      TXTNroInscConsejo(new QLineEdit(this)), LSTEspecialidades(new QListWidget(this))
{
    setObjectName(u"FRMConsejo"_s);
    TXTNroInscConsejo->setObjectName(u"TXTNroInscConsejo"_s);
    LSTEspecialidades->setObjectName(u"LSTEspecialidades"_s);
    QFont pequena = LSTEspecialidades->font();
    pequena.setPointSizeF(6.75);
    LSTEspecialidades->setFont(pequena);
    // The focus event goes to the box, not to the frame, so the frame sees it only through this
    // filter.
    TXTNroInscConsejo->installEventFilter(this);

    auto* v = new QVBoxLayout(this);
    auto* numero = new QHBoxLayout;
    numero->addWidget(new QLabel(u"Nº Inscripción:"_s, this));
    numero->addWidget(TXTNroInscConsejo);
    v->addLayout(numero);
    v->addWidget(new QLabel(u"Especialidades en las que se habilita a la empresa "_s, this));
    v->addWidget(LSTEspecialidades, 1);

    connect(LSTEspecialidades, &QListWidget::itemChanged, this, &MarcoConsejo::marcada);
}

void MarcoConsejo::Cargar(Conexion& conexion, qint64 empresa)
{
    conexion_ = &conexion;
    empresa_ = empresa;
    // Without this flag, ticking the stored specialities below would reach marcada and insert each
    // of them a second time.
    cargando_ = true;
    LSTEspecialidades->clear();
    const Consulta especialidades = InscripcionesRepo::Especialidades();
    QSqlQuery q = conexion.Consulta(especialidades.sql, especialidades.valores);
    while (q.next()) {
        // Giving the list as parent inserts the item at once, so the settings that follow already
        // emit itemChanged.
        auto* entrada = new QListWidgetItem(q.value(u"NOMBRE"_s).toString().trimmed(), LSTEspecialidades);
        // The id travels with the item, since neither its trimmed name nor its position identifies
        // the speciality.
        entrada->setData(Qt::UserRole, q.value(u"ID"_s).toLongLong());
        entrada->setFlags(entrada->flags() | Qt::ItemIsUserCheckable);
        // An explicit state is needed even for an unticked entry: Qt draws no check box for an
        // item that has none.
        entrada->setCheckState(Qt::Unchecked);
    }
    Conexion::ComprobarLectura(q);
    // A speciality no longer in force keeps its row and is shown nowhere.
    for (qint64 id : InscripcionesRepo::EspecialidadesHabilitadas(conexion, empresa)) {
        for (int i = 0; i < LSTEspecialidades->count(); ++i) {
            QListWidgetItem* entrada = LSTEspecialidades->item(i);
            if (entrada->data(Qt::UserRole).toLongLong() == id)
                entrada->setCheckState(Qt::Checked);
        }
    }
    cargando_ = false;
}

void MarcoConsejo::marcada(QListWidgetItem* entrada)
{
    if (cargando_ || !conexion_)
        return;
    const qint64 id = entrada->data(Qt::UserRole).toLongLong();
    // The signal arrives after the change, so this is the new state: ticked means insert, unticked
    // means delete.
    const bool tildada = entrada->checkState() == Qt::Checked;
    bool borrada = false;
    const bool escrito = EscribirEnMarco(
        this, *conexion_,
        [&] {
            if (tildada)
                InscripcionesRepo::HabilitarEspecialidad(*conexion_, empresa_, id);
            else
                borrada = InscripcionesRepo::DeshabilitarEspecialidad(*conexion_, empresa_, id);
        },
        tildada ? u"No pudo habilitarse la especialidad."_s : u"No pudo quitarse la especialidad."_s);
    if (!escrito) {
        // The tick goes back to what the database holds.
        cargando_ = true;
        // The opposite of the new state is the one before the click. The flag keeps this
        // correction from being written as another change.
        entrada->setCheckState(tildada ? Qt::Unchecked : Qt::Checked);
        cargando_ = false;
        return;
    }
    // An untick that found no row to delete changed nothing, so the window is not told of a
    // modification.
    if (tildada || borrada)
        emit modificado();
}

bool MarcoConsejo::eventFilter(QObject* objeto, QEvent* evento)
{
    // Each time the user enters the empty box, not when the focus comes back from a message or
    // another window.
    if (objeto == TXTNroInscConsejo && evento->type() == QEvent::FocusIn &&
        TXTNroInscConsejo->text().isEmpty()) {
        // Reaching the box by Tab or by mouse passes the test below; returning from another window
        // or a popup does not.
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // Shown once the focus has settled, not from inside the focus change.
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason &&
            razon != Qt::OtherFocusReason)
            QMetaObject::invokeMethod(
                this,
                [] {
                    // Queued with the frame as context, so Qt drops the call if the frame is
                    // destroyed first.
                    dialogos().Informar(u"Si la empresa aún no está inscripta coloque E/T en el Número de "
                                        u"Inscripción en el Consejo Profesional"_s,
                                        Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
                },
                Qt::QueuedConnection);
    }
    // The event is passed on in every case, so the box still receives its focus normally.
    return QGroupBox::eventFilter(objeto, evento);
}
