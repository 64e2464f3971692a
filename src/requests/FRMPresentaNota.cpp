/*
 * Runs the window in which a company's note to the registry is filled in and made.
 * Mostrar_Formulario stores the company's data and opens the window; the person who files is then
 * picked through Seleccionar or looked up by document number in BuscarPersona. Both routes set
 * habilitado_, which GenerarNota reads before it gathers the boxes, the legal address and the
 * stored data into a CLSGenNota. VisualizarNotas stands apart: it needs only the CUIT, to filter
 * the notes folder.
 */
#include "requests/FRMPresentaNota.h"

#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/documentos/Escritorio.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/LargoTecleado.h"
#include "presentation/EncabezadoPresentacion.h"
#include "presentation/MarcoPresentador.h"
#include "presentation/PresentacionRepo.h"
#include "requests/CLSGenNota.h"
#include "requests/NotaRepo.h"
#include "requests/TextoNota.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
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

FRMPresentaNota::FRMPresentaNota(QWidget* padre)
    : VentanaPresentacion(u"Datos de la Nota a presentar por la empresa:"_s, padre)
{
    setWindowTitle(u"Nota a presentar..."_s);
    // Nothing typed here is saved, so closing the window raises no question.
    EstablecerPreguntarAlSalir(false);
    construir();
}

FRMPresentaNota::~FRMPresentaNota() = default;

void FRMPresentaNota::construir()
{
    Marco()->setTitle(u" Datos de la persona que presenta la nota "_s);
    // The document may be typed: leaving the number looks the person up.
    for (QLineEdit* c : {TXTTipoDoc, TXTDNIInsc})
        c->setReadOnly(false);

    TXTReferencia = new QLineEdit(this);
    LimitarTecleo(TXTReferencia, 50);
    auto* referencia = new QHBoxLayout;
    referencia->addWidget(new QLabel(u"Referencia:"_s, this));
    referencia->addWidget(TXTReferencia, 1);

    auto* marcoSolicitud = new QGroupBox(u"Tiene el agrado de dirigirse a usted a fin de "_s, this);
    TXTSolicitud = new QPlainTextEdit(marcoSolicitud);
    TXTSolicitud->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TXTSolicitud->setFixedHeight(120);
    // Tab goes on to the keys below; the text takes none.
    TXTSolicitud->setTabChangesFocus(true);
    (new QVBoxLayout(marcoSolicitud))->addWidget(TXTSolicitud);

    ABTNGuardar->hide(); // the window writes nothing
    ABTNGenerar = Boton(u"Generar Nota"_s, QStyle::SP_FileIcon);
    ABTNVisualizar = Boton(u"Visualizar Notas"_s, QStyle::SP_DialogOpenButton);
    Disponer({ABTNGenerar, ABTNVisualizar}, [&](QVBoxLayout& principal) {
        principal.addLayout(referencia);
        principal.addWidget(marcoSolicitud);
    });

    connect(CMDSeleccionar, &QPushButton::clicked, this, &FRMPresentaNota::Seleccionar);
    // editingFinished comes on Enter as well as on losing the focus, so one typed number may be
    // looked up more than once.
    connect(TXTDNIInsc, &QLineEdit::editingFinished, this, &FRMPresentaNota::BuscarPersona);
    connect(ABTNGenerar, &QPushButton::clicked, this, &FRMPresentaNota::GenerarNota);
    connect(ABTNVisualizar, &QPushButton::clicked, this, &FRMPresentaNota::VisualizarNotas);
}

void FRMPresentaNota::Mostrar_Formulario(const QString& codigo, const QString& nombre,
                                         const QString& codigoQern, const QString& cuit)
{
    // Cargar reads nombre_, so these values have to be stored before the window is opened.
    nombre_ = nombre;
    codigoQern_ = codigoQern;
    cuit_ = cuit;
    // When Abrir answers false the window is not shown at all.
    if (Abrir(codigo))
        MostrarModal();
}

void FRMPresentaNota::Cargar()
{
    LBLNombreEmpresa->setText(nombre_);
    // Each load starts with nobody accepted: the person has to be chosen or found again, even if
    // an earlier use of the window had one.
    habilitado_ = false;
}

void FRMPresentaNota::Seleccionar()
{
    std::optional<PresentacionRepo::Presentador> elegido;
    // A failed read and a closed choice end alike: the person on screen and habilitado_ stay as
    // they were.
    if (!Intentar([&] { elegido = Marco()->Elegir(conexion(), Empresa()); }) || !elegido)
        return;
    habilitado_ = true;
    Marco()->Mostrar(*elegido);
}

void FRMPresentaNota::BuscarPersona()
{
    // The read comes first and the assignments after it, so the flag and the three boxes change
    // together or, if the read throws, not at all.
    Intentar([&] {
        // Only the persons entitled to act for this company.
        const auto p = PresentacionRepo::LeerPresentador(conexion(), CodigoEmpresa(), TXTTipoDoc->text(),
                                                         TXTDNIInsc->text(), QString());
        // A number that finds nobody empties the name, surname and capacity, while the typed
        // document stays for correction.
        habilitado_ = p.has_value();
        TXTNombreInsc->setText(p ? p->nombre : QString());
        TXTApellidoInsc->setText(p ? p->apellido : QString());
        TXTCaracterInsc->setText(p ? p->caracter : QString());
    });
}

void FRMPresentaNota::GenerarNota()
{
    // This is a reminder and not a stop: after it the run goes on, and the note can still be made
    // for a person who was not found.
    if (!habilitado_)
        avisar(u"Debe presentar ante el QERN la documentación que avale la representación aludida."_s);
    if (TXTFechaPres->Vacia()) {
        avisar(u"Debe ingresar la fecha en la que va a realizar la presentación."_s);
        return;
    }
    // A date that is typed but not valid is handled apart from an empty one: the box runs its own
    // check and takes the focus back.
    if (!TXTFechaPres->Fecha().isValid()) {
        TXTFechaPres->Comprobar();
        TXTFechaPres->setFocus();
        return;
    }
    QString domicilio;
    // Only a failed read stops here. A company without a legal address gives an empty text and the
    // note goes on.
    if (!Intentar([&] { domicilio = NotaRepo::DomicilioLegal(conexion(), CodigoEmpresa()); }))
        return;
    CLSGenNota nota;
    // Most of these arguments are plain texts, so the compiler won't notice two of them swapped;
    // keep the order of CargarDatos. The person goes as surname, blank, name.
    nota.CargarDatos(TXTFechaPres->text(), TXTApellidoInsc->text() + u' ' + TXTNombreInsc->text(),
                     TXTTipoDoc->text(), TXTDNIInsc->text(), TXTCaracterInsc->text(),
                     LBLNombreEmpresa->text(), domicilio, TXTReferencia->text(), TXTSolicitud->toPlainText(),
                     codigoQern_, cuit_);
    nota.GenerarNota();
}

void FRMPresentaNota::VisualizarNotas()
{
    // The CUIT passes through the same replacement that TextoNota::RutaNota applies, so the
    // pattern matches the names built there: "30/1" filters by "30_1*.docx".
    const std::optional<QString> ruta =
        dialogos().AbrirArchivo({QString(), Rutas::CarpetaNotas(), QString(),
                                 u"Documentos de Word (%1*.docx)"_s.arg(TextoNota::ParteDeNombre(cuit_))});
    if (!ruta || ruta->isEmpty())
        return;
    // isFile also refuses a folder, and a name typed in the dialog that matches nothing.
    if (!QFileInfo(*ruta).isFile()) {
        avisar(u"El archivo indicado no existe."_s);
        return;
    }
    Escritorio::Abrir(*ruta);
}
