/*
 * Edits one work on the caller's connection, either created here when the editor opens or loaded
 * beforehand. The caller sets the mode, then the contract date or the stored record, and last
 * calls MostrarFormulario, which fills what needs the database and shows the dialog. Validar does
 * the writing as well as the checking, Aceptado commits, and reject undoes everything done since
 * the editor opened. Two members carry that state: inicio_, the step begun inside a caller's
 * transaction, and abierto_, which tells whether there is work of the editor's to undo. The loaded
 * record stays in obra_, so that values left untouched are written back as stored.
 */
#include "works/FRMNuevaObra.h"

#include "common/base/AvisoError.h"
#include "common/base/Centavos.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/LargosColumnas.h"
#include "common/base/Modal.h"
#include "common/base/RangosColumnas.h"
#include "common/base/Reloj.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/LargoTecleado.h"
#include "common/ventanas/ListaCombo.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "common/ventanas/ValorIntacto.h"
#include "works/FRMEmpUTE.h"
#include "works/MarcoAmpliacion.h"
#include "works/MarcoCertificaciones.h"
#include "works/MarcoComitente.h"
#include "works/ObrasRepo.h"
#include "works/ReglasObra.h"
#include "works/RestanteEjecucion.h"
#include "works/SelectorLugar.h"
#include "works/UteRepo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

void montoNoValido(const CajaDecimal& monto)
{
    dialogos().Informar(monto.MensajeCifra(u"El monto contractual ingresado no es un número válido."_s),
                        Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

} // namespace

FRMNuevaObra::FRMNuevaObra(QWidget* padre) : DialogoRegistro(u"Nueva Obra..."_s, u"Editar Obra..."_s, padre)
{
    // construir goes first: reglas sets messages and checks on the boxes it creates.
    construir();
    reglas();
}

FRMNuevaObra::~FRMNuevaObra() = default;

void FRMNuevaObra::construir()
{
    QWidget* c = Contenido();
    TXTNombreObra = new CajaMayusculas(c);
    TXTFechaLicitacion = new CajaFecha(c);
    TXTFechaContrato = new CajaFecha(c);
    CBTipoObra = new QComboBox(c);
    TXTPlazo = new CajaDecimal(c);
    TXTMonto = new CajaDecimal(c);
    TXTFechaMonto = new QLineEdit(c);
    TXTFechaInicio = new CajaFecha(c);
    TXTFechaFinal = new CajaFecha(c);
    DCEspecialidad = new QComboBox(c);
    Lugar = new SelectorLugar({.conPais = true}, c);
    Comitente = new MarcoComitente(c);
    Ampliaciones = new MarcoAmpliacion(c);
    Certificaciones = new MarcoCertificaciones(c);
    CMDUte = new QPushButton(u"Porcentajes UTE"_s, c);
    // EstablecerModo shows it for mode 1 only; a new joint venture is asked for its shares on
    // "Aceptar" instead.
    CMDUte->hide();
    connect(CMDUte, &QPushButton::clicked, this, &FRMNuevaObra::porcentajesUte);

    TXTNombreObra->setObjectName(u"TXTNombreObra"_s);
    TXTFechaLicitacion->setObjectName(u"TXTFechaLicitacion"_s);
    TXTFechaContrato->setObjectName(u"TXTFechaContrato"_s);
    CBTipoObra->setObjectName(u"CBTipoObra"_s);
    TXTPlazo->setObjectName(u"TXTPlazo"_s);
    TXTPlazo->EstablecerRango(RangosColumnas::kPlazoObra.rango);
    TXTMonto->setObjectName(u"TXTMonto"_s);
    TXTMonto->EstablecerRango(RangosColumnas::kMontoObra.rango);
    TXTMonto->EstablecerDecimales(Centavos::kDecimales);
    TXTFechaMonto->setObjectName(u"TXTFechaMonto"_s);
    TXTFechaInicio->setObjectName(u"TXTFechaInicio"_s);
    TXTFechaFinal->setObjectName(u"TXTFechaFinal"_s);
    DCEspecialidad->setObjectName(u"DCEspecialidad"_s);

    LimitarTecleo(TXTNombreObra, LargosColumnas::kNombreObra.largo);
    CBTipoObra->addItems({u"Pública"_s, u"Privada"_s, u"Subcontratada"_s, u"Cuenta Propia"_s});
    // No type is assumed: without a choice ValidarDatos passes an empty type to the rules, and
    // tipoElegido ignores the negative index.
    CBTipoObra->setCurrentIndex(-1);
    // The contract date is left out because it gets a real date, from preparar for a new work or
    // from CargarDatos for a stored one.
    for (CajaFecha* f : {TXTFechaLicitacion, TXTFechaInicio, TXTFechaFinal}) {
        f->MostrarMascara();
        f->SeleccionarAlEntrar(true);
    }
    TXTFechaMonto->setText(QString::fromUtf16(ReglasObra::kMascaraMonto));
    for (QWidget* w : std::initializer_list<QWidget*>{TXTNombreObra, TXTFechaContrato, CBTipoObra, TXTPlazo,
                                                      TXTMonto, TXTFechaMonto})
        Aspecto::PintarFondo(w, Aspecto::kRequerido);

    auto* g = new QGridLayout(c);
    const auto etiqueta = [c](const QString& texto) { return new QLabel(texto, c); };
    g->addWidget(etiqueta(u"Nombre:"_s), 0, 0);
    g->addWidget(TXTNombreObra, 0, 1, 1, 5);
    g->addWidget(etiqueta(u"Fecha de licitación:"_s), 1, 0);
    g->addWidget(TXTFechaLicitacion, 1, 1);
    g->addWidget(etiqueta(u"Fecha de contrato:"_s), 1, 2);
    g->addWidget(TXTFechaContrato, 1, 3);
    g->addWidget(etiqueta(u"Tipo de Obra:"_s), 1, 4);
    g->addWidget(CBTipoObra, 1, 5);
    g->addWidget(etiqueta(u"Plazo en meses:"_s), 2, 0);
    g->addWidget(TXTPlazo, 2, 1);
    g->addWidget(etiqueta(u"Monto s/Contrato:"_s), 2, 2);
    g->addWidget(TXTMonto, 2, 3);
    g->addWidget(etiqueta(u"Fecha Base:"_s), 2, 4);
    g->addWidget(TXTFechaMonto, 2, 5);
    g->addWidget(etiqueta(u"Fecha inicio:"_s), 3, 0);
    g->addWidget(TXTFechaInicio, 3, 1);
    g->addWidget(etiqueta(u"Fecha fin.:"_s), 3, 2);
    g->addWidget(TXTFechaFinal, 3, 3);
    g->addWidget(etiqueta(u"Especialidad:"_s), 4, 0);
    g->addWidget(DCEspecialidad, 4, 1, 1, 5);
    g->addWidget(Lugar, 5, 0, 1, 6);
    g->addWidget(Comitente, 6, 0, 1, 6);
    g->addWidget(Ampliaciones, 7, 0, 1, 6);
    g->addWidget(Certificaciones, 5, 6, 4, 1);
    g->addWidget(CMDUte, 8, 0);
    const QList<QWidget*> orden{TXTNombreObra, TXTFechaLicitacion, TXTFechaContrato, CBTipoObra,
                                TXTPlazo,      TXTMonto,           TXTFechaMonto,    TXTFechaInicio,
                                TXTFechaFinal, DCEspecialidad};
    // Links each box to the one before it, hence the start at 1: ten boxes make nine links. A box
    // added to the form takes its place in the tab order from its place in the list.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

void FRMNuevaObra::reglas()
{
    const auto simple = [](const QString& texto) {
        return Dialogos::Mensaje{texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
    };
    // The contract date is neither cleaned nor left empty.
    TXTFechaContrato->EstablecerOpciones({.limpiar = false, .vaciaPermitida = false});
    TXTFechaContrato->EstablecerMensajes(
        simple(u"La fecha de contrato ingresada no es válida."_s),
        {u"La fecha de contrato ingresada no es válida. Formato válido: dd/mm/yyyy"_s, QString(),
         Dialogos::Icono::Informacion});
    TXTFechaInicio->EstablecerMensajes(u"La fecha de inicio de obra no es válida."_s);
    TXTFechaFinal->EstablecerMensajes(u"La fecha de finalización de obra no es válida."_s);
    // These two checks read each other's box, so a date that was acceptable when typed can still
    // be refused from the other side later.
    TXTFechaInicio->EstablecerComprobacionAdicional([this] { return comprobarInicio(); });
    TXTFechaFinal->EstablecerComprobacionAdicional([this] { return comprobarFinal(); });
    ComprobarAlSalir(TXTPlazo, [this] { return comprobarPlazo(); });
    ComprobarAlSalir(TXTMonto, [this] { return comprobarMonto(); });
    ComprobarAlSalir(TXTFechaMonto, [this] { return comprobarFechaMonto(); });
    connect(CBTipoObra, &QComboBox::currentIndexChanged, this, &FRMNuevaObra::tipoElegido);
}

void FRMNuevaObra::tipoElegido()
{
    // Before MostrarFormulario sets the connection there is nothing to read from, and a cleared
    // combo has no type to show.
    if (!conexion_ || CBTipoObra->currentIndex() < 0)
        return;
    try {
        Certificaciones->MostrarTipo(ReglasObra::LetraTipo(CBTipoObra->currentText()));
    } catch (const ErrorBaseDatos& e) {
        // The error is handled here because this runs as a slot: when preparar selects the stored
        // type, a failure to read the invoices is told and does not stop the editor from opening.
        AvisarFalla(this, *conexion_, e, u"No se pudo leer las certificaciones de la obra."_s);
    }
}

// Mode 0 is a new work and the others edit a stored one. The share is taken only for a new joint
// venture and is handed to the shares dialog later as the company's own.
void FRMNuevaObra::EstablecerModo(int modo, bool ute, const Decimal& porcentaje)
{
    DialogoRegistro::EstablecerModo(modo);
    modo_ = modo;
    ute_ = ute;
    CMDUte->setVisible(modo == 1);
    if (modo == 0 && ute)
        porcentajeUte_ = porcentaje;
}

// Must come before MostrarFormulario for a new work, which is created with both values. The
// company is also what the shares dialog is opened with, in either mode.
void FRMNuevaObra::CargarFecha(const QDate& fechaContrato, qint64 empresa)
{
    fechaContrato_ = fechaContrato;
    empresa_ = empresa;
}

// Fills only the boxes that need no connection. The type, specialty, place and client depend on
// lists read from the database, so preparar sets them from obra_; this call therefore has to come
// before MostrarFormulario.
void FRMNuevaObra::CargarDatos(const CLSObra& obra)
{
    obra_ = obra;
    id_ = obra.Identificador;
    MostrarTexto(TXTNombreObra, obra.Nombre);
    TXTFechaContrato->EstablecerFecha(obra.FechaCont);
    // A box shows its figure as stored; until it is typed in, "Aceptar" keeps the stored figure.
    // A figure refused shows as stored and counts as typed: it is read from the box, which refuses it
    // until a number is typed.
    const auto mostrar = [](CajaDecimal* caja, const std::optional<Decimal>& cifra,
                            const std::optional<CLSObra::Rechazo>& rechazo) {
        caja->setText(rechazo ? rechazo->texto : cifra ? Formato::NumeroPlano(*cifra) : QString());
        // Marked after the text is set, because setText clears the modified mark. The mark is what
        // later separates a stored figure from a typed one.
        caja->setModified(rechazo.has_value());
    };
    mostrar(TXTPlazo, obra.plazo, obra.plazoRechazado);
    mostrar(TXTMonto, obra.Monto, obra.montoRechazado);
    TXTFechaMonto->setText(obra.FechaMonto);
    const auto fecha = [](CajaFecha* caja, const QDate& valor) {
        // A date that is not stored shows the mask, as in a new form.
        if (valor.isValid())
            caja->EstablecerFecha(valor);
        else
            caja->MostrarMascara();
    };
    fecha(TXTFechaLicitacion, obra.FechaLic);
    fecha(TXTFechaInicio, obra.fechainicio);
    fecha(TXTFechaFinal, obra.fechafin);
}

// The connection is kept by pointer and used until the dialog closes, so it must outlive the
// editor. When the preparation fails the user has been told already and no dialog is shown.
void FRMNuevaObra::MostrarFormulario(Conexion& conexion, bool obraEjecucion)
{
    conexion_ = &conexion;
    EstablecerConexion(&conexion);
    if (!preparar(obraEjecucion))
        return;
    EjecutarModal(*this);
}

bool FRMNuevaObra::preparar(bool obraEjecucion)
{
    try {
        // Without the caller's pending writes there is nothing to keep on "Cancelar": the editor takes the
        // database only when it first writes, so that one held by another program lets it open, and its
        // edits wait in it until the database is free.
        if (conexion_->EnTransaccion())
            inicio_ = std::make_unique<Paso>(*conexion_);
        // Set before the first write, so that a failure in any step below is rolled back by volver
        // even when no step was begun.
        abierto_ = true;
        if (modo_ == 0) {
            // The row is created before the user types anything, because the certification and
            // extension frames are tied to the work's id. "Cancelar" removes it through volver.
            id_ = ObrasRepo::CrearObra(*conexion_, empresa_, fechaContrato_);
            Certificaciones->EstablecerObra(conexion_, id_);
            TXTFechaContrato->EstablecerFecha(fechaContrato_);
            // The base month starts as the month of the contract: 15/03/2024 gives "03/2024". The
            // user may type another.
            TXTFechaMonto->setText(fechaContrato_.toString(u"MM/yyyy"_s));
            // Only a new work is restricted this way; when a stored one is edited, obraEjecucion
            // changes nothing.
            TXTFechaFinal->setEnabled(!obraEjecucion);
            if (ute_) {
                // The company is entered among the joint-venture partners under its business name,
                // unless it is there already. Opening the editor a second time therefore adds no
                // duplicate.
                const QString propia = UteRepo::RazonSocialEmpresa(*conexion_, empresa_);
                if (UteRepo::BuscarEmpresaUte(*conexion_, propia) == 0)
                    UteRepo::InsertarEmpresaUte(*conexion_, propia);
            }
        } else {
            // Goes before the type is selected: the change of index runs tipoElegido at once, and
            // that asks the certification frame to show this work's type.
            Certificaciones->EstablecerObra(conexion_, id_);
            // findText gives -1 for a text that is not in the list, which leaves the combo without
            // a choice.
            CBTipoObra->setCurrentIndex(CBTipoObra->findText(ReglasObra::TextoTipo(obra_.TipoObras)));
        }
        especialidades_ = ObrasRepo::Especialidades(*conexion_);
        LlenarCombo(DCEspecialidad, especialidades_);
        // A place added in the editor or in a client's dialog commits alone: the caller's and the
        // editor's writes stay unsaved, and "Cancelar" still rolls back to where the editor opened.
        Lugar->EstablecerConexion(conexion_);
        Lugar->Cargar();
        Comitente->EstablecerConexion(conexion_);
        Comitente->Cargar();
        Ampliaciones->EstablecerObra(conexion_, id_);
        Ampliaciones->CargarAmpliaciones();
        if (const auto e = ObrasRepo::EspecialidadObra(*conexion_, id_))
            SeleccionarPorId(DCEspecialidad, *e);
        // Placed after Cargar, since the names and codes are looked up in the lists it has just
        // read.
        if (modo_ == 0) {
            Lugar->MostrarNombres(u"ARGENTINA"_s, QString(), QString());
        } else {
            // By their codes: a name that two places or two clients share shows the stored one.
            Lugar->MostrarCodigos(obra_.CodigoPais, obra_.CodigoProvincia.value_or(0),
                                  obra_.CodigoLocalidad.value_or(0));
            // Read back from the selector and not taken from obra_, as the country shown can
            // differ from the one stored. registro compares with this value to tell whether the
            // user changed it.
            paisMostrado_ = Lugar->CodigoPais();
            // -1 means the work has no client; registro writes the same value when none is chosen.
            if (obra_.Comitente != -1)
                Comitente->ElegirPorId(obra_.Comitente);
        }
    } catch (const ErrorBaseDatos& e) {
        volver();
        // Cleared only after volver, which reads it to decide whether to roll back.
        abierto_ = false;
        AvisarFalla(this, *conexion_, e, u"No se pudo abrir la obra."_s);
        return false;
    }
    return true;
}

// Undoes the editor's writes in one of two ways. Opened inside a caller's transaction, it drops
// the unconfirmed step and the caller's earlier writes remain; otherwise the whole transaction is
// the editor's and is rolled back, unless it is already lost. Callers must clear abierto_ right
// afterwards: with inicio_ gone, a second call would take the other branch and roll back the
// caller's writes too.
void FRMNuevaObra::volver()
{
    if (inicio_)
        inicio_.reset();
    else if (abierto_ && !conexion_->TransaccionPerdida())
        conexion_->Deshacer(); // all of it is the editor's
}

bool FRMNuevaObra::comprobarPlazo()
{
    if (TXTPlazo->Admite())
        return true;
    dialogos().Informar(TXTPlazo->MensajeCifra(u"El plazo indicado no es un número válido."_s), QString());
    return false;
}

bool FRMNuevaObra::cifrasAdmitidas()
{
    // A box left with a stored value it refuses is not left by focus: "Aceptar" asks the same.
    if (!comprobarPlazo())
        return false;
    if (TXTMonto->Admite())
        return true;
    montoNoValido(*TXTMonto);
    return false;
}

bool FRMNuevaObra::comprobarMonto()
{
    const QString texto = TXTMonto->text();
    // An amount may be left empty while moving about the form; ValidarDatos passes the empty text
    // to the rules on "Aceptar".
    if (texto.isEmpty())
        return true;
    if (!TXTMonto->Admite()) {
        montoNoValido(*TXTMonto);
        return false;
    }
    // Only a new work is compared with the others by amount; it is a warning against loading the
    // same work twice, and the user may go on.
    if (modo_ != 0)
        return true;
    const auto otra = ObrasRepo::ObraConMonto(*conexion_, TXTMonto->Cifra().value_or(Decimal(0)), id_);
    if (!otra)
        return true;
    const Dialogos::Mensaje pregunta{
        u"Existe la siguiente obra con el mismo monto "_s + *otra +
            u"\nPresione el botón CANCELAR si desea cancelar la carga de la obra actual."_s,
        Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::ReintentarCancelar};
    // "Cancelar" here gives up the whole editor, not just the figure. reject has then undone the
    // work and closed the dialog, so the check answers true and raises no further objection to the
    // amount.
    if (dialogos().Mostrar(pregunta) == Dialogos::Respuesta::Cancelar)
        reject();
    return true;
}

bool FRMNuevaObra::comprobarFechaMonto()
{
    const ReglasObra::FechaMonto r = ReglasObra::ComprobarFechaMonto(TXTFechaMonto->text());
    // The normalised month replaces the typed one because registro stores the box's text as it
    // stands.
    if (r.texto != TXTFechaMonto->text())
        TXTFechaMonto->setText(r.texto);
    if (!r.error)
        return true;
    dialogos().Mostrar(*r.error);
    return false;
}

bool FRMNuevaObra::comprobarInicio()
{
    const QDate inicio = TXTFechaInicio->Fecha();
    const auto simple = [](const QString& texto) {
        dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        return false;
    };
    // The same day is allowed, and a contract date that can't be read is not compared: with a
    // contract of 01/03/2024, a start on 28/02/2024 is refused and one on 01/03/2024 passes.
    if (TXTFechaContrato->Fecha().isValid() && TXTFechaContrato->Fecha() > inicio)
        return simple(u"La fecha de inicio de la obra no puede ser anterior a la fecha de contrato."_s);
    if (!TXTFechaFinal->Vacia() && TXTFechaFinal->Fecha().isValid() && TXTFechaFinal->Fecha() < inicio) {
        // The end date gives way to the start just typed. This attempt is still refused, so the
        // user sees what happened, but the same start date passes the next time because the end
        // box is now empty.
        TXTFechaFinal->clear();
        // clear also resets the modified mark; without setting it again, registro would take the
        // box as untouched and write the stored end date back.
        TXTFechaFinal->setModified(true); // emptied by the start date typed
        return simple(u"La fecha de finalización es anterior a la fecha de inicio."_s);
    }
    return true;
}

bool FRMNuevaObra::comprobarFinal()
{
    const QDate fin = TXTFechaFinal->Fecha();
    const auto simple = [](const QString& texto) {
        dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
    };
    // Today itself is accepted: an end date records a work that is finished, not a forecast.
    if (fin > Reloj::Hoy()) {
        simple(u"La fecha de finalización no puede ser posterior a la fecha actual.\n"
               "Debe cargarla cuando la obra esté realmente finalizada"_s);
        return false;
    }
    // Without a start date there is nothing to compare with. The end date is accepted and the
    // focus goes to the start box, whose own check compares the two once it is filled in.
    if (TXTFechaInicio->Vacia()) {
        simple(u"Debe ingresar la fecha de inicio de la obra."_s);
        TXTFechaInicio->setFocus();
        return true;
    }
    if (fin < TXTFechaInicio->Fecha()) {
        simple(u"La fecha de finalización es anterior a la fecha de inicio."_s);
        return false;
    }
    return true;
}

// Only gathers what the form shows; the rules live in ReglasObra, which returns the message of a
// refusal or nothing. The amount goes in rounded, not as typed.
bool FRMNuevaObra::ValidarDatos()
{
    const ReglasObra::DatosEditor datos{
        .nombre = TXTNombreObra->text(),
        .tipo = CBTipoObra->currentIndex() >= 0 ? CBTipoObra->currentText() : QString(),
        .plazo = TXTPlazo->text(),
        .monto = TXTMonto->TextoRedondeado(),
        .fechaMonto = TXTFechaMonto->text(),
        .especialidad = DCEspecialidad->currentText(),
        .pais = Lugar->DCPais->currentText(),
        .provincia = Lugar->DCProvincia->currentText(),
        .localidad = Lugar->DCLocalidad->currentText(),
        .comitente = Comitente->DCComitente->currentText(),
    };
    if (const auto mensaje = ReglasObra::ValidarDatos(datos)) {
        dialogos().Mostrar(*mensaje);
        return false;
    }
    return true;
}

// Builds the record to write, without touching the database. For a stored work each figure and
// date comes from the box if it was edited and from obra_ if not, so that opening and accepting
// does not rewrite values the form can't show exactly.
CLSObra FRMNuevaObra::registro() const
{
    // A place not chosen is written as "-1", the number that also marks a missing client.
    const auto codigo = [](std::optional<qint64> c) { return QString::number(c.value_or(-1)); };
    CLSObra o;
    o.Identificador = id_;
    o.Nombre = TXTNombreObra->text();
    o.FechaLic = TXTFechaLicitacion->Fecha();
    o.FechaCont = TXTFechaContrato->Fecha();
    o.fechainicio = TXTFechaInicio->Fecha();
    o.fechafin = TXTFechaFinal->Fecha();
    // A box the user did not edit writes back what was stored; a date typed is written from the box.
    const auto cifra = [this](const CajaDecimal* caja, const std::optional<Decimal>& guardada) {
        // A new work has no stored figure to fall back on, so its boxes are read without one.
        return modo_ == 0 ? ValorIntacto::ValorNuevo(caja, caja->Cifra())
                          : ValorIntacto::Valor(caja, caja->Cifra(), guardada);
    };
    o.plazo = cifra(TXTPlazo, obra_.plazo);
    o.Monto = cifra(TXTMonto, obra_.Monto);
    // Carries the dates as they were stored, by column. The typed value is passed as nothing, so
    // an edited box adds no entry and the date read from it above stands; an untouched one adds
    // its stored value.
    if (modo_ != 0) {
        const QList<QPair<QString, const CajaFecha*>> fechas{{u"FECHALICITACION"_s, TXTFechaLicitacion},
                                                             {u"FECHACONTRATO"_s, TXTFechaContrato},
                                                             {u"FECHAINICIO"_s, TXTFechaInicio},
                                                             {u"FECHAFINALIZACION"_s, TXTFechaFinal}};
        for (const auto& [columna, caja] : fechas) {
            // A column absent from the loaded record is told apart from one present with a null
            // value: the first adds no entry.
            const auto guardada = obra_.FechasGuardadas.contains(columna)
                                      ? std::optional(obra_.FechasGuardadas.value(columna))
                                      : std::nullopt;
            if (const auto escrita = ValorIntacto::Valor(caja, std::optional<QVariant>(), guardada))
                o.FechasGuardadas.insert(columna, *escrita);
        }
    }
    o.IdDirTecnico = -1;
    o.Pais = codigo(Lugar->CodigoPais());
    // The country left as shown writes back what is stored, also a code no country has (shown as
    // ARGENTINA) or NULL.
    if (modo_ != 0 && Lugar->CodigoPais() == paisMostrado_)
        o.PaisGuardado = obra_.PaisLeido;
    o.Provincia = codigo(Lugar->CodigoProvincia());
    o.Localidad = codigo(Lugar->CodigoLocalidad());
    o.Comitente = Comitente->IdElegido().value_or(-1);
    // The form has no box for it, so the stored value is carried over; dropping it here would hand
    // ActualizarObra a record without it.
    o.calificacion = modo_ == 0 ? std::nullopt : obra_.calificacion;
    o.FechaMonto = TXTFechaMonto->text();
    o.TipoObras = ReglasObra::LetraTipo(CBTipoObra->currentText());
    return o;
}

// Stores the work as well as checking it, all in the open transaction, and leaves only the commit
// to Aceptado. A false after some writes keeps the editor open with those writes pending: another
// "Aceptar" updates the same row by its id, and "Cancelar" undoes them. Once reject has cleared
// abierto_, nothing is written.
bool FRMNuevaObra::Validar()
{
    // The invoices and the months made from them are checked with the rest, before anything is written.
    if (!abierto_ || !ValidarDatos() || !cifrasAdmitidas() ||
        !Certificaciones->Comprobar(TXTFechaContrato->Fecha(), TXTNombreObra->text()))
        return false;
    const CLSObra obra = registro();
    const auto especialidad = IdSeleccionado(DCEspecialidad);
    // The work is kept only with the remainder its stored contract and extensions give its certification,
    // edited or not: a remainder left stale is brought to agree, and one out of range refuses the work.
    std::optional<Paso> conLaObra;
    try {
        // Begun inside the try because it uses the database itself, but declared outside so that
        // it spans both blocks: a return from either one leaves it unconfirmed and undoes the
        // work, its specialty and the remainder together.
        conLaObra.emplace(*conexion_);
        ObrasRepo::ActualizarObra(*conexion_, obra);
        if (especialidad)
            ObrasRepo::GuardarEspecialidadObra(*conexion_, id_, *especialidad);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e,
                    u"No se pudo cargar los datos de la obra. Verifique la información."_s);
        return false;
    }
    try {
        // Runs after ActualizarObra because it works from the contract as stored, not from the
        // boxes.
        RestanteEjecucion::Recalcular(*conexion_, id_);
        // Confirmed before the certification is saved, so that a refused invoice does not take the
        // work's own data back with it.
        conLaObra->Confirmar();
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e, QString());
        return false;
    }
    // The invoices and months stored before one refused stay stored, as the grid now shows them.
    if (!Certificaciones->Guardar(TXTFechaContrato->Fecha()))
        return false;
    obra_ = obra;
    // The shares come last, when the work and its certification are already written on the
    // connection the shares dialog uses. Editing a stored work skips them, as the button opens
    // that dialog at will.
    return modo_ != 0 || !ute_ || pedirPorcentajesUte();
}

// The result is not looked at: the dialog writes each change itself on this connection, so the
// changes are committed or undone with the rest of the editor's.
void FRMNuevaObra::porcentajesUte()
{
    FRMEmpUTE d(this);
    d.EstablecerCodigo(empresa_, id_, QString(), porcentajeUte_);
    d.EstablecerConexion(conexion_);
    d.Mostrar();
}

bool FRMNuevaObra::pedirPorcentajesUte()
{
    // A new joint venture is not saved without its shares; declining them goes back to the editor, which
    // the user may still cancel.
    FRMEmpUTE d(this);
    // id_ names a work already written in this transaction, so the dialog can attach shares to it
    // although nothing is committed yet.
    d.EstablecerCodigo(empresa_, id_, QString(), porcentajeUte_);
    d.EstablecerConexion(conexion_);
    if (d.Mostrar())
        return true;
    if (!conexion_->TransaccionPerdida()) // else the editor is closing, the user told
        dialogos().Informar(u"Debe ingresar los porcentajes de la ute"_s, QString());
    return false;
}

void FRMNuevaObra::Aceptado()
{
    // A failed commit loses the caller's whole transaction: the editor and its caller close.
    if (inicio_) {
        // The inner step is closed before the transaction that contains it is committed. Releasing
        // it unconfirmed would undo everything the editor wrote.
        inicio_->Confirmar();
        inicio_.reset();
    }
    // Cleared before the commit, so that whatever its outcome a later reject finds nothing of the
    // editor's to roll back.
    abierto_ = false;
    // Commits the whole transaction, including what the caller had pending when it opened the
    // editor.
    conexion_->Confirmar();
}

// Undoes the writes before the dialog closes, so the caller finds the database as it was when
// MostrarFormulario returns. Called again, it undoes nothing, since inicio_ is empty and abierto_
// is false by then.
void FRMNuevaObra::reject()
{
    volver();
    abierto_ = false;
    DialogoRegistro::reject();
}
