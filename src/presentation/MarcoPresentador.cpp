/*
 * Shows the presenter of a presentation in a group of boxes and obtains one from the picker.
 * Choosing and showing are separate steps: Elegir returns a presenter without touching the boxes,
 * and the window passes it to Mostrar. The lock on capacity, surname and names follows what is
 * shown: clearing locks them and showing a presenter unlocks them, while Escribir leaves the lock
 * alone.
 */
#include "presentation/MarcoPresentador.h"

#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "presentation/FRMPersonasTramitan.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MarcoPresentador::MarcoPresentador(QWidget* padre)
    : QGroupBox(u" Datos de la persona que realiza el trámite "_s, padre),
      CMDSeleccionar(new QPushButton(u"Seleccionar"_s, this)), TXTTipoDoc(new QLineEdit(this)),
      TXTDNIInsc(new QLineEdit(this)), TXTCaracterInsc(new CajaMayusculas(this)),
      TXTApellidoInsc(new CajaMayusculas(this)), TXTNombreInsc(new CajaMayusculas(this))
{
    // Inside a dialog Qt makes push buttons auto-default, and Enter in a box could then press this
    // one and open the picker.
    CMDSeleccionar->setAutoDefault(false);
    // Set once here and not changed by Bloquear, so the document can only change from code: it is
    // the key by which the person is found.
    for (QLineEdit* c : {TXTTipoDoc, TXTDNIInsc})
        c->setReadOnly(true);
    TXTTipoDoc->setFixedWidth(50);
    TXTDNIInsc->setFixedWidth(90);
    // Room for the longest capacity, "REPRESENTANTE TÉCNICO".
    TXTCaracterInsc->setMinimumWidth(
        TXTCaracterInsc->fontMetrics().horizontalAdvance(u"REPRESENTANTE TÉCNICO  "_s) + 12);
    // Object names let findChild and style sheets reach the boxes, so a renamed box must be
    // changed there too.
    TXTTipoDoc->setObjectName(u"TXTTipoDoc"_s);
    TXTDNIInsc->setObjectName(u"TXTDNIInsc"_s);
    TXTCaracterInsc->setObjectName(u"TXTCaracterInsc"_s);
    TXTApellidoInsc->setObjectName(u"TXTApellidoInsc"_s);
    TXTNombreInsc->setObjectName(u"TXTNombreInsc"_s);

    auto* fila1 = new QHBoxLayout;
    fila1->addWidget(CMDSeleccionar);
    fila1->addSpacing(12);
    fila1->addWidget(new QLabel(u"Tipo Doc.:"_s, this));
    fila1->addWidget(TXTTipoDoc);
    fila1->addWidget(new QLabel(u"Nº Doc.:"_s, this));
    fila1->addWidget(TXTDNIInsc);
    fila1->addWidget(new QLabel(u"Caracter en la empresa:"_s, this));
    fila1->addWidget(TXTCaracterInsc, 1);
    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(new QLabel(u"Apellido:"_s, this));
    fila2->addWidget(TXTApellidoInsc, 3);
    fila2->addWidget(new QLabel(u"Nombre:"_s, this));
    fila2->addWidget(TXTNombreInsc, 5);
    // Built on this, the layout becomes the group's own, and the two rows added to it belong to it
    // and need no delete.
    auto* v = new QVBoxLayout(this);
    v->addLayout(fila1);
    v->addLayout(fila2);
}

void MarcoPresentador::Bloquear(bool bloquear)
{
    for (QLineEdit* c : {static_cast<QLineEdit*>(TXTCaracterInsc), static_cast<QLineEdit*>(TXTApellidoInsc),
                         static_cast<QLineEdit*>(TXTNombreInsc)})
        c->setReadOnly(bloquear);
}

void MarcoPresentador::Limpiar()
{
    // The casts give the braced list a single pointer type, which a mix of QLineEdit and
    // CajaMayusculas pointers could not deduce. Clearing from code works on read-only boxes too.
    for (QLineEdit* c : {TXTTipoDoc, TXTDNIInsc, static_cast<QLineEdit*>(TXTCaracterInsc),
                         static_cast<QLineEdit*>(TXTApellidoInsc), static_cast<QLineEdit*>(TXTNombreInsc)})
        c->clear();
    Bloquear(true);
}

void MarcoPresentador::Mostrar(const PresentacionRepo::Presentador& presentador)
{
    Escribir(presentador);
    Bloquear(false);
}

void MarcoPresentador::MostrarDeFila(const std::optional<PresentacionRepo::Presentador>& presentador,
                                     const QVariant& tipoDoc, const QVariant& numeroDoc,
                                     const QVariant& caracter)
{
    if (!presentador)
        return Limpiar();
    // Works on a copy so that the row's document and capacity replace those of the presenter
    // found, while surname, names and table stay as found. A Null in the row becomes an empty box.
    PresentacionRepo::Presentador p = *presentador;
    p.tipoDoc = tipoDoc.toString();
    p.numeroDoc = numeroDoc.toString();
    p.caracter = caracter.toString();
    Mostrar(p);
}

// The table letter has no box. A window that needs it later must keep it from the presenter it was
// given.
void MarcoPresentador::Escribir(const PresentacionRepo::Presentador& presentador)
{
    TXTTipoDoc->setText(presentador.tipoDoc);
    TXTDNIInsc->setText(presentador.numeroDoc);
    TXTCaracterInsc->setText(presentador.caracter);
    TXTApellidoInsc->setText(presentador.apellido);
    TXTNombreInsc->setText(presentador.nombre);
}

PresentacionRepo::Presentador MarcoPresentador::Buscar(Conexion& conexion, qint64 empresa,
                                                       const QString& tipoDoc, const QString& numeroDoc,
                                                       const QString& caracter)
{
    const auto leido = PresentacionRepo::LeerPresentador(conexion, empresa, tipoDoc, numeroDoc, caracter);
    // The capacity asked for, whatever other capacities the person has.
    PresentacionRepo::Presentador p = leido.value_or(PresentacionRepo::Presentador{});
    // Document and capacity are set even when nobody was found, so the caller gets back the key it
    // asked for, with empty names.
    p.tipoDoc = tipoDoc;
    p.numeroDoc = numeroDoc;
    p.caracter = caracter;
    return p;
}

std::optional<PresentacionRepo::Presentador> MarcoPresentador::Elegir(Conexion& conexion,
                                                                      const QString& empresa)
{
    // The box just left (the presentation date) is checked before the picker covers its refusal.
    if (!ComprobarSalidaPendiente())
        return std::nullopt;
    // The top-level window is the picker's parent, so the modal picker blocks the whole window and
    // not just this group.
    FRMPersonasTramitan picker(window());
    picker.MostrarFormulario(empresa);
    if (!picker.ModalResult())
        return std::nullopt;
    PresentacionRepo::Presentador p =
        Buscar(conexion, empresa.toLongLong(), picker.TipoDoc(), picker.NroDoc(), picker.Caracter());
    // The row Buscar read may be one with another capacity, so the table of the row actually
    // picked replaces its table.
    p.tabla = picker.Tabla();
    return p;
}
