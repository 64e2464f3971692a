#include "company/FRMDatosSociales.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/LargosColumnas.h"
#include "common/base/Modal.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/LargoTecleado.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "common/ventanas/Pantalla.h"
#include "common/ventanas/SolicitudVistaPrevia.h"
#include "common/ventanas/ValorIntacto.h"
#include "company/DatosEmpresaRepo.h"
#include "company/DuenoConyugeRepo.h"
#include "company/LugaresRepo.h"
#include "company/MarcoDueno.h"
#include "company/MarcoRepresentantes.h"
#include "company/PestanaDomicilio.h"
#include "company/ReglasEmpresa.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void rechazar(const QString& mensaje)
{
    dialogos().Informar(mensaje, QString(), Dialogos::Icono::Informacion);
}

void avisar(const QString& mensaje)
{
    dialogos().Informar(mensaje, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

QLineEdit* caja(const QString& nombre, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    return c;
}

CajaFecha* cajaFecha(const QString& nombre, ReglasEmpresa::FechaSociedad cual, QWidget* padre)
{
    auto* c = new CajaFecha(padre);
    c->setObjectName(nombre);
    c->EstablecerOpciones(ReglasEmpresa::OpcionesFecha());
    c->EstablecerMensajes(
        {ReglasEmpresa::MensajeFechaNoValida(cual), QString(), Dialogos::Icono::Informacion},
        {ReglasEmpresa::MensajeFechaFormato(cual), QString(), Dialogos::Icono::Informacion});
    return c;
}

} // namespace

FRMDatosSociales::FRMDatosSociales(VentanasEmpresa ventanas, QWidget* padre)
    : VentanaDatos(padre), ventanas_(std::move(ventanas))
{
    setWindowTitle(u"Datos Sociales y Fiscales de la Empresa..."_s);
    construir();
}

FRMDatosSociales::~FRMDatosSociales() = default;

void FRMDatosSociales::construir()
{
    // The company's data scroll on a low screen; the toolbar and the buttons stay in view under them.
    auto* cuerpo = new QWidget(this);
    auto* datos = new QVBoxLayout(cuerpo);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(construirRegistro());

    dueno_ = new MarcoDueno(cuerpo);
    dueno_->hide();
    datos->addWidget(dueno_);
    connect(dueno_, &MarcoDueno::modificado, this, [this] { MarcarModificado(); });

    representantes_ = new MarcoRepresentantes(cuerpo);
    datos->addWidget(representantes_);
    connect(representantes_, &MarcoRepresentantes::modificado, this, [this] { MarcarModificado(); });
    connect(representantes_, &MarcoRepresentantes::representanteAEscribir, this, [this] {
        personasAntes_ = {};
        Intentar([this] { personasAntes_ = dueno_->Personas(); });
    });
    connect(representantes_, &MarcoRepresentantes::representanteEscrito, this,
            &FRMDatosSociales::representanteEscrito);

    domicilios_ = new QTabWidget(cuerpo);
    domicilios_->setObjectName(u"SSTDomicilios"_s);
    const std::array<std::pair<QChar, QString>, 3> pestanas{
        {{u'L', u"Domicilio Legal"_s}, {u'R', u"Domicilio Real"_s}, {u'N', u"Domicilio en Valdora"_s}}};
    for (std::size_t i = 0; i < pestanas.size(); ++i) {
        pestanas_[i] = new PestanaDomicilio(pestanas[i].first, domicilios_);
        domicilios_->addTab(pestanas_[i], pestanas[i].second);
        connect(pestanas_[i], &PestanaDomicilio::modificado, this, [this] { MarcarModificado(); });
    }
    datos->addWidget(domicilios_);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(new CuerpoDesplazable(cuerpo, this), 1);

    auto* otros = new QHBoxLayout;
    otros->addWidget(new QLabel(u"Otros Datos de la Empresa:"_s, this));
    otros->addWidget(construirBarra(), 1);
    principal->addLayout(otros);

    EstablecerFormularioBorrador(u"2"_s);
    BotonBorrador()->setToolTip(u"Visualizar Datos Sociales"_s);
    // The preview opens whatever the outcome of the save that precedes it.
    EstablecerGuardadoBorrador(GuardadoBorrador::Intentado);
    EstablecerMarcaPresentacion(true);
    principal->addLayout(BotonesVentana());
    fijarTamano();
}

void FRMDatosSociales::fijarTamano()
{
    // One opening size for both kinds of person: the sole owner's frame is the tallest content,
    // and a legal person gives that room to the purpose and the addresses. The toolbar shows every
    // button.
    barra_->setMinimumWidth(barra_->sizeHint().width());
    dueno_->show();
    Pantalla::Ajustar(this);
    dueno_->hide();
}

QWidget* FRMDatosSociales::construirRegistro()
{
    auto* registro = new QWidget(this);
    auto* g = new QGridLayout(registro);

    fisica_ = new QRadioButton(u"Física"_s, registro);
    fisica_->setObjectName(u"OPFisica"_s);
    juridica_ = new QRadioButton(u"Jurídica"_s, registro);
    juridica_->setObjectName(u"OPJuridica"_s);
    valdorina_ = new QCheckBox(u"Empresa Valdorina"_s, registro);
    valdorina_->setObjectName(u"CHKEmpresaValdorina"_s);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(new QLabel(u"Persona:"_s, registro));
    tipo->addWidget(fisica_);
    tipo->addWidget(juridica_);
    tipo->addStretch();
    tipo->addWidget(valdorina_);
    g->addLayout(tipo, 0, 0, 1, 8);

    razonSocial_ = new CajaMayusculas(registro);
    razonSocial_->setObjectName(u"TXTRazonSocial"_s);
    LimitarTecleo(razonSocial_, LargosColumnas::kRazonSocial.largo);
    QFont negrita = razonSocial_->font();
    negrita.setBold(true);
    razonSocial_->setFont(negrita);
    g->addWidget(new QLabel(u"Razón Social:"_s, registro), 1, 0);
    g->addWidget(razonSocial_, 1, 1, 1, 7);

    fechaConsSoc_ = cajaFecha(u"TXTFechaConsSoc"_s, ReglasEmpresa::FechaSociedad::Constitucion, registro);
    fechaVencSoc_ = cajaFecha(u"TXTFechaVencSoc"_s, ReglasEmpresa::FechaSociedad::Vencimiento, registro);
    anios_ = caja(u"TXTAños"_s, registro);
    anios_->setToolTip(u"Ingrese un número"_s);
    mesCierre_ = caja(u"TXTFechaCierreEjer"_s, registro);
    LimitarTecleo(mesCierre_, LargosColumnas::kMesCierre.largo);
    auto* etiquetaCons = new QLabel(u"Fecha Const. de Soc.:"_s, registro);
    auto* etiquetaVenc = new QLabel(u"Fecha Venc. Soc.:"_s, registro);
    auto* etiquetaAnios = new QLabel(u"Prorr. años:"_s, registro);
    etiquetaMes_ = new QLabel(u"Mes de Cierre del Ejer. Comercial:"_s, registro);
    etiquetasSociedad_ = {etiquetaCons, etiquetaVenc, etiquetaAnios};
    g->addWidget(etiquetaCons, 2, 0);
    g->addWidget(fechaConsSoc_, 2, 1);
    g->addWidget(etiquetaVenc, 2, 2);
    g->addWidget(fechaVencSoc_, 2, 3);
    g->addWidget(etiquetaAnios, 2, 4);
    g->addWidget(anios_, 2, 5);
    g->addWidget(etiquetaMes_, 2, 6);
    g->addWidget(mesCierre_, 2, 7);

    objetoSocial_ = new QPlainTextEdit(registro);
    objetoSocial_->setObjectName(u"TXTObjetoSocial"_s);
    objetoSocial_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    objetoSocial_->setTabChangesFocus(true);
    g->addWidget(new QLabel(u"Objeto Social:"_s, registro), 3, 0);
    g->addWidget(objetoSocial_, 3, 1, 1, 5);
    auto* sugerencia = new QLabel(
        u"Copie  textualmente la parte del objeto social que le permite ejecutar obras"_s, registro);
    sugerencia->setWordWrap(true);
    g->addWidget(sugerencia, 3, 6, 1, 2);

    // Shown in the required colour from the start; nothing is refused for being empty but the name.
    for (QWidget* requerido : std::initializer_list<QWidget*>{razonSocial_, fechaConsSoc_, fechaVencSoc_,
                                                              anios_, mesCierre_, objetoSocial_})
        requeridos_.Agregar(requerido);
    requeridos_.PintarTodos();
    MarcarAlEditar({razonSocial_, fechaConsSoc_, fechaVencSoc_, anios_, mesCierre_, objetoSocial_});

    ComprobarAlSalir(mesCierre_, [this] { return comprobarMesCierre(); });
    ComprobarAlSalir(anios_, [this] { return comprobarProrroga(); });

    connect(juridica_, &QRadioButton::clicked, this, &FRMDatosSociales::elegirJuridica);
    connect(fisica_, &QRadioButton::clicked, this, &FRMDatosSociales::elegirFisica);
    connect(valdorina_, &QCheckBox::clicked, this,
            [this](bool marcada) { fila_.tipoLoc = marcada ? u"Q"_s : u"S"_s; });
    valdorina_->installEventFilter(this);
    return registro;
}

QToolBar* FRMDatosSociales::construirBarra()
{
    barra_ = new QToolBar(this);
    barra_->setObjectName(u"Barra"_s);
    barra_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const BotonBarraEmpresa& boton : BotonesBarraEmpresa()) {
        QAction* accion = barra_->addAction(boton.titulo);
        accion->setObjectName(boton.clave);
        if (!boton.tip.isEmpty())
            accion->setToolTip(boton.tip);
        // A window not built yet leaves its button disabled.
        accion->setEnabled(static_cast<bool>(ventanas_.*boton.ventana));
        connect(accion, &QAction::triggered, this, [this, boton] { accionBarra(boton); });
        if (boton.soloSociedad)
            integrantes_ = accion;
    }
    TeclasDeBarraEnTabulacion(barra_);
    return barra_;
}

void FRMDatosSociales::EstablecerModoNueva()
{
    modoNueva_ = true;
}

void FRMDatosSociales::EditarDatosEmpresa(const QString& codigo)
{
    EstablecerEmpresa(codigo);
    modoNueva_ = false;
}

void FRMDatosSociales::MostrarFormulario()
{
    if (Abrir(modoNueva_ ? QString() : Empresa()))
        MostrarModal();
}

void FRMDatosSociales::Cargar()
{
    if (modoNueva_) {
        EstablecerEmpresa(QString::number(DatosEmpresaRepo::CrearEmpresa(conexion())));
        EstablecerModalResult(-1);
    }
    const qint64 codigo = CodigoEmpresa();
    const auto fila = DatosEmpresaRepo::CargarFila(conexion(), codigo);
    if (!fila)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General, u"La empresa no existe."_s);
    fila_ = *fila;
    dueno_->EstablecerConexion(&conexion());

    valdorina_->setChecked(fila_.tipoLoc == u"Q"_s);
    if (fila_.esSociedad()) {
        juridica_->setChecked(true);
        elegirJuridica();
    } else {
        fisica_->setChecked(true);
        elegirFisica();
        fila_.cierreEjer = u"12"_s; // a sole owner is loaded closing in December
        dueno_->Mostrar(DuenoConyugeRepo::Cargar(conexion(), codigo));
    }
    MostrarTexto(razonSocial_, fila_.razonSocial.toString());
    razonSocial_->setCursorPosition(0); // a long name opens at its beginning
    fechaConsSoc_->setText(ReglasEmpresa::FechaMostrada(fila_.fechaConsSoc));
    fechaVencSoc_->setText(ReglasEmpresa::FechaMostrada(fila_.fechaVencSoc));
    objetoSocial_->setPlainText(fila_.objetoSocial.toString());
    // A whole number of years shows whole, a refused extension as stored.
    CifraRechazada::Mostrar(anios_,
                            fila_.prorrogaLeida.cifra ? ReglasEmpresa::ProrrogaMostrada(fila_.prorroga)
                                                      : fila_.prorrogaLeida.guardado,
                            fila_.prorrogaLeida.mensaje);
    MostrarTexto(mesCierre_, fila_.cierreEjer.toString());

    provincias_ = LugaresRepo::Provincias(conexion());
    for (PestanaDomicilio* pestana : pestanas_) {
        pestana->EstablecerConexion(&conexion(), codigo);
        pestana->CargarProvincias(provincias_);
    }
    // Legal, in the province, real.
    for (int i : {0, 2, 1})
        pestanas_[i]->CargarDomicilio();
    domicilios_->setCurrentIndex(0);
    representantes_->Cargar(conexion(), codigo);
}

bool FRMDatosSociales::GuardarDatos()
{
    const ReglasEmpresa::CajasEmpresa cajas{razonSocial_->text(),  objetoSocial_->toPlainText(),
                                            mesCierre_->text(),    fechaConsSoc_->text(),
                                            fechaVencSoc_->text(), anios_->text()};
    if (!CifraRechazada::Comprobar(anios_))
        return false;
    FilaEmpresa fila = fila_;
    const auto rechazo = ReglasEmpresa::PasarCajasAFila(cajas, fila);
    if (rechazo.caja != ReglasEmpresa::Caja::Ninguna) {
        rechazar(rechazo.mensaje);
        switch (rechazo.caja) {
        case ReglasEmpresa::Caja::FechaConsSoc:
            fechaConsSoc_->setFocus();
            break;
        case ReglasEmpresa::Caja::FechaVencSoc:
            fechaVencSoc_->setFocus();
            break;
        case ReglasEmpresa::Caja::Prorroga:
            anios_->setFocus();
            break;
        default:
            mesCierre_->setFocus();
        }
        return false;
    }
    // A stored company keeps, in a box the user did not edit, its column as stored: NULL, '' or a date in
    // any shape, a closing month as its text ("12,0", " 3"). A new one writes what its boxes show.
    const auto valor = [nueva = modoNueva_](const auto* caja, const QVariant& leido,
                                            const QVariant& guardado) {
        return nueva ? ValorIntacto::ValorNuevo(caja, leido) : ValorIntacto::Valor(caja, leido, guardado);
    };
    fila.cierreEjer = valor(mesCierre_, fila.cierreEjer, fila_.cierreEjer);
    fila.razonSocial = valor(razonSocial_, fila.razonSocial, fila_.razonSocial);
    fila.objetoSocial = valor(objetoSocial_, fila.objetoSocial, fila_.objetoSocial);
    fila.fechaConsSoc = valor(fechaConsSoc_, fila.fechaConsSoc, fila_.fechaConsSoc);
    fila.fechaVencSoc = valor(fechaVencSoc_, fila.fechaVencSoc, fila_.fechaVencSoc);
    fila_ = fila;

    edicion_.modoNueva = modoNueva_;
    edicion_.fila = fila_;
    edicion_.dueno = dueno_->Datos();
    for (std::size_t i = 0; i < pestanas_.size(); ++i)
        edicion_.domicilios[i] = pestanas_[i]->Datos();
    const bool escrito = EscribirEmpresa(conexion(), edicion_);
    // Tabs written before a failure stay written in the transaction: they must know it too.
    for (std::size_t i = 0; i < pestanas_.size(); ++i)
        pestanas_[i]->MostrarGuardado(edicion_.domicilios[i]);
    if (!escrito)
        return false;
    // A month typed shows as it was stored: "12,0" as "12".
    if (ValorIntacto::Editado(mesCierre_))
        ValorIntacto::Reescribir(mesCierre_, fila_.cierreEjer.toString());
    modoNueva_ = false;
    return true;
}

bool FRMDatosSociales::esJuridica() const
{
    return !fisica_->isChecked();
}

void FRMDatosSociales::mostrarFechasSociedad(bool mostrar)
{
    for (QWidget* w : etiquetasSociedad_)
        w->setVisible(mostrar);
    for (QLineEdit* c : std::initializer_list<QLineEdit*>{fechaConsSoc_, fechaVencSoc_, anios_}) {
        c->setVisible(mostrar);
        c->setEnabled(mostrar);
    }
    if (mostrar)
        requeridos_.PintarTodos(); // disabled while hidden, they come back in the required colour
}

void FRMDatosSociales::elegirJuridica()
{
    etiquetaMes_->show();
    mesCierre_->show();
    mostrarFechasSociedad(true);
    if (integrantes_)
        integrantes_->setVisible(true);
    dueno_->hide();
    if (fila_.sociedad == u"N"_s) {
        fila_.sociedad = u"S"_s;
        MarcarModificado();
    }
}

void FRMDatosSociales::elegirFisica()
{
    // A sole owner closes its commercial year in December and has no term of society.
    etiquetaMes_->hide();
    mesCierre_->hide();
    mesCierre_->setText(u"12"_s); // a box set by the window: it writes what it shows
    dueno_->show();
    dueno_->MarcarCasado();
    mostrarFechasSociedad(false);
    fechaConsSoc_->clear();
    fechaVencSoc_->clear();
    anios_->clear();
    if (integrantes_)
        integrantes_->setVisible(false);
    if (fila_.sociedad == u"S"_s) {
        MarcarModificado();
        fila_.sociedad = u"N"_s;
    }
}

bool FRMDatosSociales::comprobarMesCierre()
{
    const auto r = ReglasEmpresa::MesCierre(mesCierre_->text());
    if (!r.acepta)
        rechazar(r.mensaje);
    return r.acepta;
}

bool FRMDatosSociales::comprobarProrroga()
{
    if (!CifraRechazada::Comprobar(anios_))
        return false;
    const auto r = ReglasEmpresa::Prorroga(anios_->text(), fechaVencSoc_->text());
    if (!r.acepta)
        rechazar(r.mensaje);
    return r.acepta;
}

bool FRMDatosSociales::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == valdorina_ && evento->type() == QEvent::FocusOut && valdorina_->isChecked()) {
        // Only a move to another control of the window, not a message box or another window.
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            avisar(u"Consulte la documentación que debe presentar por la condición de Empresa Valdorina."_s);
    }
    return VentanaDatos::eventFilter(objeto, evento);
}

void FRMDatosSociales::accionBarra(const BotonBarraEmpresa& boton)
{
    if (!ComprobarSalidaPendiente())
        return;
    if (modoNueva_) {
        avisar(u"Primero debe guardar los datos."_s);
        return;
    }
    // One window writes at a time: a window that writes opens only when this one holds no pending
    // writes, so what it holds is saved first.
    if (boton.guardarPrimero || Modificado() || conexion().EnTransaccion()) {
        const bool guardado = Guardar();
        if (VentanaCerrada(this) || conexion().EnTransaccion() || (!guardado && !boton.guardarPrimero))
            return;
    }
    if (boton.clave == u"MNUInscripciones"_s && esJuridica() && fechaConsSoc_->text().isEmpty()) {
        avisar(u"Primero debe carga la fecha de constitución de la sociedad"_s);
        return;
    }
    const AbrirVentanaEmpresa& abrir = ventanas_.*boton.ventana;
    if (!abrir)
        return;
    // A person's document corrected, or a person edited, in a role's window reaches every role: the
    // representatives are listed again, and the owner and spouse follow what was stored of them.
    const bool corrige = boton.clave == u"MNUIntegrantes"_s || boton.clave == u"MNUApoderados"_s ||
                         boton.clave == u"MNUContador"_s;
    std::optional<ReglasEmpresa::DuenoConyuge> antes;
    MarcoDueno::Guardados personas;
    if (corrige && !esJuridica())
        Intentar([&] {
            antes = DuenoConyugeRepo::Cargar(conexion(), CodigoEmpresa());
            personas = dueno_->Personas();
        });
    abrir({Empresa(), esJuridica() ? fechaConsSoc_->text() : QString(), this});
    if (corrige)
        representantes_->CargarRepresentantesLegales();
    if (antes)
        Intentar([&] {
            const ReglasEmpresa::DuenoConyuge despues = DuenoConyugeRepo::Cargar(conexion(), CodigoEmpresa());
            dueno_->SeguirDocumento({antes->tipoDueno, antes->numeroDueno},
                                    {despues.tipoDueno, despues.numeroDueno});
            dueno_->SeguirDocumento({antes->tipoConyuge, antes->numeroConyuge},
                                    {despues.tipoConyuge, despues.numeroConyuge});
            dueno_->Seguir(personas);
        });
}

void FRMDatosSociales::representanteEscrito(const PersonasRepo::Documento& anterior,
                                            const PersonasRepo::Documento& documento, bool nuevo)
{
    // A new representative matters only to a sole owner; a changed one whatever the kind. A corrected
    // document has moved the person in every role: the owner or spouse shown under the old one follows
    // it. Then, as after a role's window, a box that showed the person as stored shows it as stored now;
    // an edited box keeps its edit.
    if (nuevo && esJuridica())
        return;
    dueno_->SeguirDocumento(anterior, documento);
    Intentar([this] { dueno_->Seguir(personasAntes_); });
}

SolicitudVistaPrevia FRMDatosSociales::SolicitudBorrador() const
{
    SolicitudVistaPrevia solicitud = VentanaDatos::SolicitudBorrador();
    solicitud.tipoEmpresa = esJuridica() ? u"S"_s : u"U"_s;
    return solicitud;
}
