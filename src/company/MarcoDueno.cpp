#include "company/MarcoDueno.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/MDLTipos.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/Teclado.h"
#include "company/DuenoConyugeRepo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QStringList kTiposDocumento{u"DNI"_s, u"CI"_s, u"LE"_s};

QComboBox* tipoDocumento(const QString& nombre, QWidget* padre)
{
    auto* combo = new QComboBox(padre);
    combo->setObjectName(nombre);
    combo->addItems(kTiposDocumento);
    combo->setCurrentIndex(-1);
    return combo;
}

QLineEdit* caja(const QString& nombre, bool mayusculas, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    if (mayusculas)
        TecladoMayusculas(c);
    return c;
}

void elegir(QComboBox* combo, const QString& texto)
{
    combo->setCurrentIndex(combo->findText(texto));
}

} // namespace

MarcoDueno::MarcoDueno(QWidget* padre) : QGroupBox(u" Datos del Dueño "_s, padre)
{
    setObjectName(u"FRMPersonaFisica"_s);
    tipoDueno_ = tipoDocumento(u"CBTipoDocDueño"_s, this);
    numeroDueno_ = caja(u"TXTNroDocDueño"_s, false, this);
    apellidoDueno_ = caja(u"TXTApellidoDueño"_s, true, this);
    nombreDueno_ = caja(u"TXTNombreDueño"_s, true, this);
    casado_ = new QCheckBox(u"Casado"_s, this);
    casado_->setObjectName(u"CHKCasado"_s);
    casado_->setChecked(true);

    conyuge_ = new QGroupBox(u" Datos del Cónyuge "_s, this);
    conyuge_->setObjectName(u"FRMConyuge"_s);
    tipoConyuge_ = tipoDocumento(u"CBTipoDoc"_s, conyuge_);
    numeroConyuge_ = caja(u"TXTNroDocumento"_s, false, conyuge_);
    apellidoConyuge_ = caja(u"TXTApellido"_s, true, conyuge_);
    nombreConyuge_ = caja(u"TXTNombre"_s, true, conyuge_);
    cuilConyuge_ = caja(u"TXTcuitConyuge"_s, false, conyuge_);
    domicilioConyuge_ = caja(u"TXTDomicilio"_s, true, conyuge_);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(u"Tipo Doc.:"_s, this), 0, 0);
    g->addWidget(tipoDueno_, 0, 1);
    g->addWidget(new QLabel(u"Nº Documento:"_s, this), 0, 2);
    g->addWidget(numeroDueno_, 0, 3);
    g->addWidget(new QLabel(u"Apellido:"_s, this), 1, 0);
    g->addWidget(apellidoDueno_, 1, 1);
    g->addWidget(new QLabel(u"Nombre:"_s, this), 1, 2);
    g->addWidget(nombreDueno_, 1, 3);
    g->addWidget(casado_, 2, 0);
    g->addWidget(conyuge_, 3, 0, 1, 4);

    auto* gc = new QGridLayout(conyuge_);
    gc->addWidget(new QLabel(u"Tipo Doc.:"_s, conyuge_), 0, 0);
    gc->addWidget(tipoConyuge_, 0, 1);
    gc->addWidget(new QLabel(u"Nº Documento:"_s, conyuge_), 0, 2);
    gc->addWidget(numeroConyuge_, 0, 3);
    gc->addWidget(new QLabel(u"Apellido:"_s, conyuge_), 1, 0);
    gc->addWidget(apellidoConyuge_, 1, 1);
    gc->addWidget(new QLabel(u"Nombre:"_s, conyuge_), 1, 2);
    gc->addWidget(nombreConyuge_, 1, 3);
    gc->addWidget(new QLabel(u"Cuil o Cuit:"_s, conyuge_), 2, 0);
    gc->addWidget(cuilConyuge_, 2, 1);
    gc->addWidget(new QLabel(u"Domicilio:"_s, conyuge_), 2, 2);
    gc->addWidget(domicilioConyuge_, 2, 3);

    for (QWidget* requerido : {static_cast<QWidget*>(tipoDueno_), static_cast<QWidget*>(numeroDueno_),
                               static_cast<QWidget*>(apellidoDueno_), static_cast<QWidget*>(nombreDueno_),
                               static_cast<QWidget*>(tipoConyuge_), static_cast<QWidget*>(numeroConyuge_),
                               static_cast<QWidget*>(apellidoConyuge_), static_cast<QWidget*>(nombreConyuge_),
                               static_cast<QWidget*>(cuilConyuge_), static_cast<QWidget*>(domicilioConyuge_)})
        Aspecto::PintarFondo(requerido, Aspecto::kRequerido);

    for (QLineEdit* c : {numeroDueno_, apellidoDueno_, nombreDueno_, numeroConyuge_, apellidoConyuge_,
                         nombreConyuge_, cuilConyuge_, domicilioConyuge_})
        connect(c, &QLineEdit::textChanged, this, &MarcoDueno::modificado);
    connect(casado_, &QCheckBox::clicked, this, &MarcoDueno::cambioCasado);
    // The look-ups never refuse: the check only runs them when the number is left.
    ComprobarAlSalir(numeroDueno_, [this] {
        BuscarDueno();
        return true;
    });
    ComprobarAlSalir(numeroConyuge_, [this] {
        BuscarConyuge();
        return true;
    });
}

void MarcoDueno::Mostrar(const ReglasEmpresa::DuenoConyuge& d)
{
    elegir(tipoDueno_, d.tipoDueno);
    numeroDueno_->setText(d.numeroDueno);
    apellidoDueno_->setText(d.apellidoDueno);
    nombreDueno_->setText(d.nombreDueno);
    casado_->setChecked(d.casado);
    conyuge_->setEnabled(d.casado);
    elegir(tipoConyuge_, d.tipoConyuge);
    numeroConyuge_->setText(d.numeroConyuge);
    apellidoConyuge_->setText(d.apellidoConyuge);
    nombreConyuge_->setText(d.nombreConyuge);
    cuilConyuge_->setText(d.cuilConyuge);
    domicilioConyuge_->setText(d.domicilioConyuge);
}

ReglasEmpresa::DuenoConyuge MarcoDueno::Datos() const
{
    ReglasEmpresa::DuenoConyuge d;
    d.tipoDueno = tipoDueno_->currentText();
    d.numeroDueno = MDLTipos::QuitarPuntosDocumento(numeroDueno_->text());
    d.apellidoDueno = apellidoDueno_->text();
    d.nombreDueno = nombreDueno_->text();
    d.casado = casado_->isChecked();
    d.tipoConyuge = tipoConyuge_->currentText();
    d.numeroConyuge = MDLTipos::QuitarPuntosDocumento(numeroConyuge_->text());
    d.apellidoConyuge = apellidoConyuge_->text();
    d.nombreConyuge = nombreConyuge_->text();
    d.cuilConyuge = cuilConyuge_->text();
    d.domicilioConyuge = domicilioConyuge_->text();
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

void MarcoDueno::BuscarDueno()
{
    if (!numeroDueno_->text().isEmpty())
        numeroDueno_->setText(MDLTipos::QuitarPuntosDocumento(numeroDueno_->text()));
    if (tipoDueno_->currentIndex() < 0 || !conexion_)
        return;
    try {
        const auto persona =
            DuenoConyugeRepo::BuscarPersona(*conexion_, tipoDueno_->currentText(), numeroDueno_->text());
        nombreDueno_->setText(persona ? persona->nombre : QString());
        apellidoDueno_->setText(persona ? persona->apellido : QString());
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

void MarcoDueno::BuscarConyuge()
{
    if (!numeroConyuge_->text().isEmpty())
        numeroConyuge_->setText(MDLTipos::QuitarPuntosDocumento(numeroConyuge_->text()));
    if (tipoConyuge_->currentIndex() < 0 || !conexion_)
        return;
    try {
        const auto persona =
            DuenoConyugeRepo::BuscarPersona(*conexion_, tipoConyuge_->currentText(), numeroConyuge_->text());
        nombreConyuge_->setText(persona ? persona->nombre : QString());
        apellidoConyuge_->setText(persona ? persona->apellido : QString());
        if (persona && !persona->cuil.isNull())
            cuilConyuge_->setText(persona->cuil.toString());
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

void MarcoDueno::cambioCasado(bool casado)
{
    conyuge_->setEnabled(casado);
    if (casado)
        return;
    tipoConyuge_->setCurrentIndex(-1);
    for (QLineEdit* c : {numeroConyuge_, apellidoConyuge_, nombreConyuge_, cuilConyuge_, domicilioConyuge_})
        c->clear();
}
