/*
 * Walks the user through works that lack certifications, working on two lists owned by the caller.
 * CargarObras has to come before the window is shown, because leaving it dereferences the pointers
 * stored there. Loading certifications sets the flag of a work in both lists, while taking a work
 * out shortens only the period's list, so positions in the first list stay fixed for the whole
 * visit. Leaving asks for consent when some work in the first list is still unmarked.
 */
#include "works/FRMObrasSinCert.h"

#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "works/FRMCertificaciones.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FRMObrasSinCert::FRMObrasSinCert(QWidget* padre) : QDialog(padre)
{
    setWindowTitle(u"Obras sin certificaciones en el período de producción..."_s);
    auto* etiqueta = new QLabel(
        u"Para las siguientes obras no se han registrado certificaciones en el período de producción"_s,
        this);
    etiqueta->setWordWrap(true);
    LSTObras = new QListWidget(this);
    LSTObras->setMinimumSize(520, 200);
    CMDQuitar = new QPushButton(u"Quitar del período de producción"_s, this);
    CMDCargarCertificacion = new QPushButton(u"Cargar Certificaciones / Facturas"_s, this);
    CMDSalir = new QPushButton(u"Salir"_s, this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(CMDQuitar);
    botones->addWidget(CMDCargarCertificacion);
    botones->addStretch();
    botones->addWidget(CMDSalir);
    auto* v = new QVBoxLayout(this);
    v->addWidget(etiqueta);
    v->addWidget(LSTObras);
    v->addLayout(botones);
    connect(CMDQuitar, &QPushButton::clicked, this, &FRMObrasSinCert::quitar);
    connect(CMDCargarCertificacion, &QPushButton::clicked, this, &FRMObrasSinCert::cargarCertificacion);
    connect(CMDSalir, &QPushButton::clicked, this, &FRMObrasSinCert::salir);
}

void FRMObrasSinCert::CargarObras(QList<CLSTexto>& obras, QList<CLSTexto>& idobras,
                                  const ReglasCertificacion::Periodo& periodo, Conexion& conexion)
{
    // Only the addresses are kept, so both lists and the connection must outlive the window.
    obras_ = &obras;
    idobras_ = &idobras;
    periodo_ = periodo;
    conexion_ = &conexion;
    LSTObras->clear();
    // Each row keeps the position of its record, which never leaves the list collection.
    for (int i = 0; i < obras.size(); ++i) {
        auto* fila = new QListWidgetItem(obras[i].Text, LSTObras);
        fila->setData(Qt::UserRole, i);
    }
    // Starting with no current row makes the user choose a work before either button acts on one.
    LSTObras->setCurrentRow(-1);
}

// Gives the position in obras_, or -1 when nothing is chosen. It is not the row number: with
// records 0, 1 and 2 listed, taking out the first row leaves record 1 on row 0, and choosing that
// row still gives 1.
int FRMObrasSinCert::registroElegido() const
{
    const QListWidgetItem* fila = LSTObras->currentItem();
    // A list can have a current item that is not selected, so both are tested.
    return fila && fila->isSelected() ? fila->data(Qt::UserRole).toInt() : -1;
}

void FRMObrasSinCert::cargarCertificacion()
{
    const int i = registroElegido();
    if (i < 0) {
        dialogos().Informar(u"Seleccione una obra del listado"_s, QString());
        return;
    }
    CLSTexto& obra = (*obras_)[i];
    FRMCertificaciones v(this);
    v.MostrarDatos(*conexion_, LSTObras->currentItem()->text(), obra.id, obra.Tipo, periodo_);
    if (VentanaCerrada(this) || !v.ModalResult())
        return;
    // Accepting with nothing loaded leaves the flag as it was, so the work still counts as pending
    // in salir.
    if (!v.TieneCert()) {
        dialogos().Error(
            u"Debe cargar las certificaciones de la obra o quitarla del período de producción."_s, QString());
        return;
    }
    obra.Cert = true;
    // The two lists hold separate copies of a work, so the flag is set again here, matched by id
    // because the positions of the lists differ once quitar has run.
    for (CLSTexto& o : *idobras_)
        if (o.id == obra.id) {
            o.Cert = true;
            break;
        }
}

void FRMObrasSinCert::quitar()
{
    const int i = registroElegido();
    if (i < 0) {
        dialogos().Informar(u"Selecciona la obra que desea quitar del período de producción."_s,
                            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        return;
    }
    const QString id = (*obras_)[i].id;
    for (qsizetype k = 0; k < idobras_->size(); ++k)
        if ((*idobras_)[k].id == id) {
            idobras_->removeAt(k);
            // The loop stops at once, since the removal shifts the later positions; an id that is
            // absent changes nothing.
            break;
        }
    // takeItem gives up ownership of the row, hence the delete. The record stays in obras_, which
    // keeps the positions stored in the other rows right.
    delete LSTObras->takeItem(LSTObras->currentRow());
    // Qt moves the current row to a neighbour after a removal; dropping it keeps a second click
    // from taking out a work nobody chose.
    LSTObras->setCurrentRow(-1);
    LSTObras->clearSelection();
}

void FRMObrasSinCert::salir()
{
    QString texto = u"Las siguientes obras serán eliminadas como antecedente de producción:"_s;
    bool alguna = false;
    for (const CLSTexto& o : *obras_)
        if (!o.Cert) {
            texto += u'\r' + o.Text;
            alguna = true;
        }
    // The question is put only if some work is unmarked; a refusal keeps the window open with both
    // lists untouched.
    if (alguna && !dialogos().Preguntar(texto + u"\r¿Continúa?"_s, Dialogos::TituloAplicacion(),
                                        Dialogos::Icono::Ninguno, Dialogos::Respuesta::No))
        return;
    accept();
}
