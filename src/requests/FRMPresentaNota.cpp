#include "requests/FRMPresentaNota.h"

#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/documentos/Escritorio.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "presentation/FRMPersonasTramitan.h"
#include "presentation/PresentacionRepo.h"
#include "requests/CLSGenNota.h"
#include "requests/NotaRepo.h"
#include "requests/TextoNota.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

} // namespace

FRMPresentaNota::FRMPresentaNota(QWidget* padre) : VentanaDatos(padre)
{
    setWindowTitle(u"Nota a presentar..."_s);
    EstablecerPreguntarAlSalir(false);
    construir();
}

FRMPresentaNota::~FRMPresentaNota() = default;

void FRMPresentaNota::construir()
{
    LBLEncabezado = new QLabel(u"Datos de la Nota a presentar por la empresa:"_s, this);
    QFont titulo = LBLEncabezado->font();
    titulo.setBold(true);
    LBLEncabezado->setFont(titulo);
    LBLNombreEmpresa = new QLabel(this);
    LBLNombreEmpresa->setFont(titulo);

    TXTFechaPres = new CajaFecha(this);
    const QString noValida = u"La fecha de presentación ingresada no es válida."_s;
    TXTFechaPres->EstablecerMensajes(
        {noValida, Dialogos::TituloAplicacion()},
        {noValida + u" Formato válido: dd/mm/yyyy"_s, Dialogos::TituloAplicacion()});
    TXTFechaPres->MostrarMascara();
    TXTFechaPres->SeleccionarAlEntrar(true);
    TXTFechaPres->setFixedWidth(90);

    auto* superior = new QGridLayout;
    superior->addWidget(LBLEncabezado, 0, 0, 1, 3);
    superior->addWidget(LBLNombreEmpresa, 1, 0);
    superior->addWidget(new QLabel(u"Fecha de la presentación:"_s, this), 1, 1, Qt::AlignRight);
    superior->addWidget(TXTFechaPres, 1, 2);
    superior->setColumnStretch(0, 1);

    auto* marco = new QGroupBox(u" Datos de la persona que presenta la nota "_s, this);
    CMDSeleccionar = new QPushButton(u"Seleccionar"_s, marco);
    CMDSeleccionar->setAutoDefault(false);
    TXTTipoDoc = new QLineEdit(marco);
    TXTTipoDoc->setFixedWidth(50);
    TXTDNIInsc = new QLineEdit(marco);
    TXTDNIInsc->setFixedWidth(90);
    TXTCaracterInsc = new CajaMayusculas(marco);
    TXTApellidoInsc = new CajaMayusculas(marco);
    TXTNombreInsc = new CajaMayusculas(marco);
    TXTCaracterInsc->setMinimumWidth(
        TXTCaracterInsc->fontMetrics().horizontalAdvance(u"REPRESENTANTE TÉCNICO  "_s) + 12);
    auto* fila1 = new QHBoxLayout;
    fila1->addWidget(CMDSeleccionar);
    fila1->addSpacing(12);
    fila1->addWidget(new QLabel(u"Tipo Doc.:"_s, marco));
    fila1->addWidget(TXTTipoDoc);
    fila1->addWidget(new QLabel(u"Nº Doc.:"_s, marco));
    fila1->addWidget(TXTDNIInsc);
    fila1->addWidget(new QLabel(u"Caracter en la empresa:"_s, marco));
    fila1->addWidget(TXTCaracterInsc, 1);
    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(new QLabel(u"Apellido:"_s, marco));
    fila2->addWidget(TXTApellidoInsc, 3);
    fila2->addWidget(new QLabel(u"Nombre:"_s, marco));
    fila2->addWidget(TXTNombreInsc, 5);
    auto* persona = new QVBoxLayout(marco);
    persona->addLayout(fila1);
    persona->addLayout(fila2);

    TXTReferencia = new QLineEdit(this);
    TXTReferencia->setMaxLength(50);
    auto* referencia = new QHBoxLayout;
    referencia->addWidget(new QLabel(u"Referencia:"_s, this));
    referencia->addWidget(TXTReferencia, 1);

    auto* marcoSolicitud = new QGroupBox(u"Tiene el agrado de dirigirse a usted a fin de "_s, this);
    TXTSolicitud = new QPlainTextEdit(marcoSolicitud);
    TXTSolicitud->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TXTSolicitud->setFixedHeight(120);
    (new QVBoxLayout(marcoSolicitud))->addWidget(TXTSolicitud);

    const auto boton = [this](const QString& texto, QStyle::StandardPixmap imagen) {
        auto* b = new QPushButton(QApplication::style()->standardIcon(imagen), texto, this);
        b->setAutoDefault(false);
        return b;
    };
    BotonGuardar()->hide(); // the window writes nothing
    BTNSalir = BotonSalir();
    ABTNGenerar = boton(u"Generar Nota"_s, QStyle::SP_FileIcon);
    ABTNVisualizar = boton(u"Visualizar Notas"_s, QStyle::SP_DialogOpenButton);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {ABTNGenerar, ABTNVisualizar, BTNSalir})
        botones->addWidget(b);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(superior);
    principal->addWidget(marco);
    principal->addLayout(referencia);
    principal->addWidget(marcoSolicitud);
    principal->addLayout(botones);
    setMinimumWidth(690);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(CMDSeleccionar, &QPushButton::clicked, this, &FRMPresentaNota::Seleccionar);
    connect(TXTDNIInsc, &QLineEdit::editingFinished, this, &FRMPresentaNota::BuscarPersona);
    connect(ABTNGenerar, &QPushButton::clicked, this, &FRMPresentaNota::GenerarNota);
    connect(ABTNVisualizar, &QPushButton::clicked, this, &FRMPresentaNota::VisualizarNotas);
}

void FRMPresentaNota::Mostrar_Formulario(const QString& codigo, const QString& nombre,
                                         const QString& codigoQern, const QString& cuit)
{
    nombre_ = nombre;
    codigoQern_ = codigoQern;
    cuit_ = cuit;
    if (Abrir(codigo))
        MostrarModal();
}

void FRMPresentaNota::Cargar()
{
    LBLNombreEmpresa->setText(nombre_);
    habilitado_ = false;
}

void FRMPresentaNota::Seleccionar()
{
    FRMPersonasTramitan picker(this);
    picker.MostrarFormulario(Empresa());
    if (!picker.ModalResult())
        return;
    habilitado_ = true;
    TXTTipoDoc->setText(picker.TipoDoc());
    TXTDNIInsc->setText(picker.NroDoc());
    TXTCaracterInsc->setText(picker.Caracter());
    Intentar([&] {
        const auto p = PresentacionRepo::LeerPresentador(conexion(), CodigoEmpresa(), picker.TipoDoc(),
                                                         picker.NroDoc(), picker.Caracter());
        TXTNombreInsc->setText(p ? p->nombre : QString());
        TXTApellidoInsc->setText(p ? p->apellido : QString());
    });
}

void FRMPresentaNota::BuscarPersona()
{
    Intentar([&] {
        // Only the persons entitled to act for this company.
        const auto p = PresentacionRepo::LeerPresentador(conexion(), CodigoEmpresa(), TXTTipoDoc->text(),
                                                         TXTDNIInsc->text(), QString());
        habilitado_ = p.has_value();
        TXTNombreInsc->setText(p ? p->nombre : QString());
        TXTApellidoInsc->setText(p ? p->apellido : QString());
        TXTCaracterInsc->setText(p ? p->caracter : QString());
    });
}

void FRMPresentaNota::GenerarNota()
{
    if (!habilitado_)
        avisar(u"Debe presentar ante el QERN la documentación que avale la representación aludida."_s);
    if (TXTFechaPres->Vacia()) {
        avisar(u"Debe ingresar la fecha en la que va a realizar la presentación."_s);
        return;
    }
    if (!TXTFechaPres->Fecha().isValid()) {
        TXTFechaPres->Comprobar();
        TXTFechaPres->setFocus();
        return;
    }
    QString domicilio;
    if (!Intentar([&] { domicilio = NotaRepo::DomicilioLegal(conexion(), CodigoEmpresa()); }))
        return;
    CLSGenNota nota;
    nota.CargarDatos(TXTFechaPres->text(), TXTApellidoInsc->text() + u' ' + TXTNombreInsc->text(),
                     TXTTipoDoc->text(), TXTDNIInsc->text(), TXTCaracterInsc->text(),
                     LBLNombreEmpresa->text(), domicilio, TXTReferencia->text(), TXTSolicitud->toPlainText(),
                     codigoQern_, cuit_);
    nota.GenerarNota();
}

void FRMPresentaNota::VisualizarNotas()
{
    const std::optional<QString> ruta =
        dialogos().AbrirArchivo({QString(), Rutas::CarpetaNotas(), QString(),
                                 u"Documentos de Word (%1*.docx)"_s.arg(TextoNota::ParteDeNombre(cuit_))});
    if (!ruta || ruta->isEmpty())
        return;
    if (!QFileInfo(*ruta).isFile()) {
        avisar(u"El archivo indicado no existe."_s);
        return;
    }
    Escritorio::Abrir(*ruta);
}
