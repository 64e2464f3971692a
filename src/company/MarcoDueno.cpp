/*
 * Lays out the boxes of the owner and the spouse and moves their contents to and from a
 * ReglasEmpresa::DuenoConyuge: Mostrar writes it into the boxes and Datos reads it back. Each
 * person's document is held by a DocumentoPersona, which is also given the boxes of that person's
 * names and, for the spouse, of the CUIL and address. EstablecerConexion must come before any
 * lookup, because the function handed to those objects dereferences conexion_. Changes of text
 * leave the frame as modificado, except while Seguir and SeguirDocumento block it to refresh the
 * boxes. "Casado" governs the inner frame, which is emptied when the user unticks it.
 */
#include "company/MarcoDueno.h"

#include "common/base/Teclado.h"
#include "common/personas/DocumentoPersona.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/ValorIntacto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

// The box belongs to padre, which deletes it. Of the boxes made here, the CUIL's alone goes
// without the upper-case keyboard.
QLineEdit* caja(const QString& nombre, bool mayusculas, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    if (mayusculas)
        TecladoMayusculas(c);
    return c;
}

} // namespace

MarcoDueno::MarcoDueno(QWidget* padre) : QGroupBox(u" Datos del Dueño "_s, padre)
{
    setObjectName(u"FRMPersonaFisica"_s);
    documentoDueno_ = new DocumentoPersona(u"CBTipoDocDueño"_s, u"TXTNroDocDueño"_s, this);
    apellidoDueno_ = caja(u"TXTApellidoDueño"_s, true, this);
    nombreDueno_ = caja(u"TXTNombreDueño"_s, true, this);
    casado_ = new QCheckBox(u"Casado"_s, this);
    casado_->setObjectName(u"CHKCasado"_s);
    // Agrees with the spouse's frame, which is created enabled. Whoever changes one by code must
    // change the other too, as Mostrar and MarcarCasado do.
    casado_->setChecked(true);

    // The spouse's boxes are children of this inner frame and not of the outer one, so a single
    // setEnabled on it reaches them all.
    conyuge_ = new QGroupBox(u" Datos del Cónyuge "_s, this);
    conyuge_->setObjectName(u"FRMConyuge"_s);
    documentoConyuge_ = new DocumentoPersona(u"CBTipoDoc"_s, u"TXTNroDocumento"_s, conyuge_);
    apellidoConyuge_ = caja(u"TXTApellido"_s, true, conyuge_);
    nombreConyuge_ = caja(u"TXTNombre"_s, true, conyuge_);
    cuilConyuge_ = caja(u"TXTcuitConyuge"_s, false, conyuge_);
    domicilioConyuge_ = caja(u"TXTDomicilio"_s, true, conyuge_);
    // An unknown document empties the names (a type changed on the stored number keeps them: it corrects
    // the document). The spouse's CUIL and address are the person's, shared by every role: a stored
    // person's show, and are kept unless edited.
    documentoDueno_->EstablecerNombres(nombreDueno_, apellidoDueno_, DocumentoPersona::SinPersona::Vaciar);
    documentoConyuge_->EstablecerNombres(nombreConyuge_, apellidoConyuge_,
                                         DocumentoPersona::SinPersona::Vaciar);
    // The box itself is the key to its datum from here on: Mostrar passes it to MostrarDato, and
    // Datos asks Guardado for the stored value with the same pointer.
    documentoConyuge_->AgregarDato(cuilConyuge_, DocumentoPersona::DatoPersona(&PersonasRepo::Persona::cuil));
    documentoConyuge_->AgregarDato(domicilioConyuge_,
                                   DocumentoPersona::DatoPersona(&PersonasRepo::Persona::domicilio));

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(u"Tipo Doc.:"_s, this), 0, 0);
    g->addWidget(documentoDueno_->Tipo(), 0, 1);
    g->addWidget(new QLabel(u"Nº Documento:"_s, this), 0, 2);
    g->addWidget(documentoDueno_->Numero(), 0, 3);
    g->addWidget(new QLabel(u"Apellido:"_s, this), 1, 0);
    g->addWidget(apellidoDueno_, 1, 1);
    g->addWidget(new QLabel(u"Nombre:"_s, this), 1, 2);
    g->addWidget(nombreDueno_, 1, 3);
    g->addWidget(casado_, 2, 0);
    g->addWidget(conyuge_, 3, 0, 1, 4);

    auto* gc = new QGridLayout(conyuge_);
    gc->addWidget(new QLabel(u"Tipo Doc.:"_s, conyuge_), 0, 0);
    gc->addWidget(documentoConyuge_->Tipo(), 0, 1);
    gc->addWidget(new QLabel(u"Nº Documento:"_s, conyuge_), 0, 2);
    gc->addWidget(documentoConyuge_->Numero(), 0, 3);
    gc->addWidget(new QLabel(u"Apellido:"_s, conyuge_), 1, 0);
    gc->addWidget(apellidoConyuge_, 1, 1);
    gc->addWidget(new QLabel(u"Nombre:"_s, conyuge_), 1, 2);
    gc->addWidget(nombreConyuge_, 1, 3);
    gc->addWidget(new QLabel(u"Cuil o Cuit:"_s, conyuge_), 2, 0);
    gc->addWidget(cuilConyuge_, 2, 1);
    gc->addWidget(new QLabel(u"Domicilio:"_s, conyuge_), 2, 2);
    gc->addWidget(domicilioConyuge_, 2, 3);

    // Combo boxes and line edits share one list here, so each pointer is cast to QWidget* to give
    // the list a single type.
    for (QWidget* requerido :
         {static_cast<QWidget*>(documentoDueno_->Tipo()), static_cast<QWidget*>(documentoDueno_->Numero()),
          static_cast<QWidget*>(apellidoDueno_), static_cast<QWidget*>(nombreDueno_),
          static_cast<QWidget*>(documentoConyuge_->Tipo()),
          static_cast<QWidget*>(documentoConyuge_->Numero()), static_cast<QWidget*>(apellidoConyuge_),
          static_cast<QWidget*>(nombreConyuge_), static_cast<QWidget*>(cuilConyuge_),
          static_cast<QWidget*>(domicilioConyuge_)})
        Aspecto::PintarFondo(requerido, Aspecto::kRequerido);

    // textChanged also fires on setText, not only on typing. Mostrar therefore emits modificado
    // whenever it changes a name, and the methods that must stay quiet block the frame's signals.
    for (QLineEdit* c : {documentoDueno_->Numero(), apellidoDueno_, nombreDueno_, documentoConyuge_->Numero(),
                         apellidoConyuge_, nombreConyuge_, cuilConyuge_, domicilioConyuge_})
        connect(c, &QLineEdit::textChanged, this, &MarcoDueno::modificado);
    // Connected to clicked and not to toggled: setChecked does not emit clicked, so Mostrar and
    // MarcarCasado can set the tick without running cambioCasado, which would empty the spouse on
    // an untick.
    connect(casado_, &QCheckBox::clicked, this, &MarcoDueno::cambioCasado);
}

void MarcoDueno::Mostrar(const ReglasEmpresa::DuenoConyuge& d)
{
    documentoDueno_->Mostrar({d.tipoDueno, d.numeroDueno});
    apellidoDueno_->setText(d.apellidoDueno);
    nombreDueno_->setText(d.nombreDueno);
    casado_->setChecked(d.casado);
    // setChecked does not reach cambioCasado, so the inner frame is enabled or disabled by hand to
    // match the tick.
    conyuge_->setEnabled(d.casado);
    documentoConyuge_->Mostrar({d.tipoConyuge, d.numeroConyuge});
    apellidoConyuge_->setText(d.apellidoConyuge);
    nombreConyuge_->setText(d.nombreConyuge);
    documentoConyuge_->MostrarDato(cuilConyuge_, d.cuilConyuge);
    documentoConyuge_->MostrarDato(domicilioConyuge_, d.domicilioConyuge);
}

MarcoDueno::Guardados MarcoDueno::Personas() const
{
    return {documentoDueno_->Guardada(), documentoConyuge_->Guardada()};
}

void MarcoDueno::SeguirDocumento(const PersonasRepo::Documento& anterior,
                                 const PersonasRepo::Documento& nuevo)
{
    // An incomplete old document identifies nobody. Without this test it could match a person
    // whose document is still blank, and the new one would be written there.
    if (anterior == nuevo || !anterior.Completo())
        return;
    const QSignalBlocker callado(this); // the stored person under its stored document: nothing to save
    // Both persons are compared, with no stop at the first match, since each may show the old
    // document. With anterior DNI 20111222 and nuevo DNI 20111223, whichever shows the first
    // number gets the second and the other is left as it is.
    for (DocumentoPersona* documento : {documentoDueno_, documentoConyuge_})
        if (documento->Documento() == anterior)
            documento->Mostrar(nuevo);
}

void MarcoDueno::Seguir(const Guardados& antes)
{
    // Silences this frame's modificado but not the boxes' own signals, which still reach other
    // listeners. The blocker lifts at the end of the scope, also when Seguir throws.
    const QSignalBlocker callado(this);
    documentoDueno_->Seguir(antes.dueno);
    documentoConyuge_->Seguir(antes.conyuge);
}

ReglasEmpresa::DuenoConyuge MarcoDueno::Datos() const
{
    ReglasEmpresa::DuenoConyuge d;
    const PersonasRepo::Documento dueno = documentoDueno_->Documento();
    d.tipoDueno = dueno.tipo;
    d.numeroDueno = dueno.numero;
    d.apellidoDueno = apellidoDueno_->text();
    d.nombreDueno = nombreDueno_->text();
    d.casado = casado_->isChecked();
    // The spouse's fields are filled in whether or not "Casado" is ticked; a caller that cares
    // must look at d.casado.
    const PersonasRepo::Documento conyuge = documentoConyuge_->Documento();
    d.tipoConyuge = conyuge.tipo;
    d.numeroConyuge = conyuge.numero;
    d.apellidoConyuge = apellidoConyuge_->text();
    d.nombreConyuge = nombreConyuge_->text();
    // The spouse's CUIL and address left as loaded or looked up keep the person's columns as stored (NULL
    // included).
    for (auto [caja, dato] :
         {std::pair{cuilConyuge_, &d.cuilConyuge}, std::pair{domicilioConyuge_, &d.domicilioConyuge}})
        *dato =
            ValorIntacto::Valor(caja, caja->text(), documentoConyuge_->Guardado(caja).value_or(QString()));
    return d;
}

void MarcoDueno::MarcarCasado()
{
    casado_->setChecked(true);
    conyuge_->setEnabled(true);
}

bool MarcoDueno::Casado() const
{
    return casado_->isChecked();
}

// The lambda captures this and reads conexion_ at each call, so it follows whatever connection was
// set last. The frame keeps only the address: the connection must outlive its use here.
void MarcoDueno::EstablecerConexion(Conexion* conexion)
{
    conexion_ = conexion;
    for (DocumentoPersona* documento : {documentoDueno_, documentoConyuge_})
        documento->EstablecerConexion([this]() -> Conexion& { return *conexion_; });
}

void MarcoDueno::cambioCasado(bool casado)
{
    conyuge_->setEnabled(casado);
    if (casado)
        return;
    // Unticking discards the spouse's entries, and ticking again brings back an enabled but blank
    // frame. Each box that held text emits modificado as it is cleared.
    documentoConyuge_->Vaciar();
    for (QLineEdit* c : {apellidoConyuge_, nombreConyuge_, cuilConyuge_, domicilioConyuge_})
        c->clear();
}

PersonasRepo::Documento MarcoDueno::DocumentoDueno() const
{
    return documentoDueno_->Documento();
}

PersonasRepo::Documento MarcoDueno::DocumentoConyuge() const
{
    return documentoConyuge_->Documento();
}
