#include "capacities/PestanaRepTecnico.h"

#include "common/base/RangosColumnas.h"
#include "common/personas/DocumentoPersona.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "works/SelectorLugar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PestanaRepTecnico::PestanaRepTecnico(int numero, QWidget* padre) : QWidget(padre), numero_(numero)
{
    documento = new DocumentoPersona(u"CBTipoDoc"_s, u"TXTNroDocumento"_s, this);
    CBTipoDoc = documento->Tipo();
    CBTipoDoc->addItem(u"LC"_s); // technical representatives also carry the civic booklet
    CBTipoDoc->setCurrentIndex(-1);
    TXTNroDocumento = documento->Numero();
    TXTApellido = new CajaMayusculas(this);
    TXTNombre = new CajaMayusculas(this);
    TXTMatricula = new QLineEdit(this);
    TXTFechaInicioActa = new CajaFecha(this);
    TXTPlazoActa = new CajaDecimal(this);
    TXTPlazoActa->EstablecerRango(RangosColumnas::kPlazoRepTecnico.rango);
    CMDGenerarActa = new QPushButton(u"Generar Acta Acuerdo"_s, this);
    CMDGenerarDecJurada = new QPushButton(u"Generar Dec. Jurada"_s, this);
    CBTitulos = new QComboBox(this);
    CBTitulos->setEditable(numero >= 4);
    CBTitulos->setInsertPolicy(QComboBox::NoInsert);
    CMDNuevoTitulo = new QPushButton(u"Nuevo Título"_s, this);
    TXTUniversidad = new CajaMayusculas(this);
    CHKRepresenta = new QCheckBox(u"Tiene representatividad ante el QERN"_s, this);
    lugar = new SelectorLugar({}, this);
    TXTDireccion = new QLineEdit(this);
    TXTTelefono = new QLineEdit(this);
    LSTEspecialidades = new QListWidget(this);

    const QList<QPair<QWidget*, QString>> nombres{{TXTApellido, u"TXTApellido"_s},
                                                  {TXTNombre, u"TXTNombre"_s},
                                                  {TXTMatricula, u"TXTMatricula"_s},
                                                  {TXTFechaInicioActa, u"TXTFechaInicioActa"_s},
                                                  {TXTPlazoActa, u"TXTPlazoActa"_s},
                                                  {CMDGenerarActa, u"CMDGenerarActa"_s},
                                                  {CMDGenerarDecJurada, u"CMDGenerarDecJurada"_s},
                                                  {CBTitulos, u"CBTitulos"_s},
                                                  {CMDNuevoTitulo, u"CMDNuevoTitulo"_s},
                                                  {TXTUniversidad, u"TXTUniversidad"_s},
                                                  {CHKRepresenta, u"CHKRepresenta"_s},
                                                  {TXTDireccion, u"TXTDireccion"_s},
                                                  {TXTTelefono, u"TXTTelefono"_s},
                                                  {LSTEspecialidades, u"LSTEspecialidades"_s}};
    for (const auto& [w, n] : nombres)
        w->setObjectName(n);
    for (QPushButton* b : {CMDGenerarActa, CMDGenerarDecJurada, CMDNuevoTitulo})
        b->setAutoDefault(false);
    TXTFechaInicioActa->MostrarMascara();
    TXTPlazoActa->setToolTip(u"Plazo de vigencia del Acta Acuerdo"_s);
    CBTitulos->setMinimumWidth(320);
    CMDGenerarActa->setEnabled(false);
    LSTEspecialidades->setEnabled(false);

    const auto etiqueta = [this](const QString& texto) { return new QLabel(texto, this); };
    auto* g = new QGridLayout;
    g->addWidget(etiqueta(u"Tipo Doc."_s), 0, 0);
    g->addWidget(CBTipoDoc, 0, 1);
    g->addWidget(etiqueta(u"Nº Doc."_s), 0, 2);
    g->addWidget(TXTNroDocumento, 0, 3);
    g->addWidget(etiqueta(u"Apellido:"_s), 1, 0);
    g->addWidget(TXTApellido, 1, 1, 1, 3);
    g->addWidget(etiqueta(u"Nombre:"_s), 2, 0);
    g->addWidget(TXTNombre, 2, 1, 1, 3);
    g->addWidget(etiqueta(u"Título:"_s), 3, 0);
    g->addWidget(CBTitulos, 3, 1, 1, 3);
    g->addWidget(CMDNuevoTitulo, 3, 4);
    g->addWidget(etiqueta(u"Expedido por la Universidad:"_s), 4, 0);
    g->addWidget(TXTUniversidad, 4, 1, 1, 3);
    g->addWidget(etiqueta(u"Nº Matrícula Prov. VLD.:"_s), 5, 0);
    g->addWidget(TXTMatricula, 5, 1);
    g->addWidget(CHKRepresenta, 5, 2, 1, 3);

    auto* acta = new QGridLayout;
    acta->addWidget(etiqueta(u"Fecha Acta Acuerdo"_s), 0, 0);
    acta->addWidget(TXTFechaInicioActa, 0, 1);
    acta->addWidget(etiqueta(u"Plazo (en meses)"_s), 0, 2);
    acta->addWidget(TXTPlazoActa, 0, 3);
    acta->addWidget(CMDGenerarActa, 0, 4);
    acta->addWidget(CMDGenerarDecJurada, 0, 5);

    auto* Frame2 = new QGroupBox(u"Domicilio"_s, this);
    Frame2->setObjectName(u"Frame2"_s);
    auto* d = new QGridLayout(Frame2);
    d->addWidget(lugar, 0, 0, 1, 4);
    d->addWidget(etiqueta(u"Dirección:"_s), 1, 0);
    d->addWidget(TXTDireccion, 1, 1);
    d->addWidget(etiqueta(u"Teléfono:"_s), 1, 2);
    d->addWidget(TXTTelefono, 1, 3);
    d->setColumnStretch(1, 1);

    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(acta);
    v->addWidget(Frame2);
    v->addWidget(etiqueta(u"Especialidades en las que se habilita al representante técnico"_s));
    v->addWidget(LSTEspecialidades, 1);
    OrdenTabulacion({CBTipoDoc, TXTNroDocumento, TXTApellido, TXTNombre, CBTitulos, CMDNuevoTitulo,
                     TXTUniversidad, TXTMatricula, CHKRepresenta, TXTFechaInicioActa, TXTPlazoActa,
                     CMDGenerarActa, CMDGenerarDecJurada, lugar, TXTDireccion, TXTTelefono,
                     LSTEspecialidades});
}

bool PestanaRepTecnico::ConNombres() const
{
    // A name of blanks is no name.
    return !TXTApellido->text().trimmed().isEmpty() && !TXTNombre->text().trimmed().isEmpty();
}

bool PestanaRepTecnico::Llena() const
{
    return ConNombres() && !CBTipoDoc->currentText().isEmpty() && !TXTNroDocumento->text().isEmpty();
}

PersonasRepo::Documento PestanaRepTecnico::DocumentoMostrado() const
{
    return documento->Documento();
}

void PestanaRepTecnico::HabilitarActa(bool habilitar)
{
    TXTFechaInicioActa->setEnabled(habilitar);
    TXTPlazoActa->setEnabled(habilitar);
    CMDGenerarActa->setEnabled(habilitar);
}

bool PestanaRepTecnico::ActaHabilitada() const
{
    return TXTFechaInicioActa->isEnabled();
}

void PestanaRepTecnico::Vaciar()
{
    guardado = {};
    cargado.reset();
    tecnico.reset();
    documentoTecnico = {};
    tituloMostrado.clear();
    domicilioCargado.reset();
    documentoDomicilio = {};
    documentoBuscado = {};
    marcaEspecialidad = false;
    for (QLineEdit* c :
         {static_cast<QLineEdit*>(TXTApellido), static_cast<QLineEdit*>(TXTNombre), TXTMatricula,
          static_cast<QLineEdit*>(TXTFechaInicioActa), static_cast<QLineEdit*>(TXTPlazoActa),
          static_cast<QLineEdit*>(TXTUniversidad), TXTNroDocumento, TXTDireccion, TXTTelefono})
        c->clear();
    CBTitulos->setCurrentIndex(-1);
    if (CBTitulos->isEditable())
        CBTitulos->clearEditText();
    documento->Vaciar();
    CHKRepresenta->setChecked(false);
    lugar->MostrarNombres({}, {}, {});
    const QSignalBlocker bloqueo(LSTEspecialidades);
    for (int i = 0; i < LSTEspecialidades->count(); ++i)
        LSTEspecialidades->item(i)->setCheckState(Qt::Unchecked);
    LSTEspecialidades->setEnabled(false);
}
