/*
 * Edits a company's registrations: one database row held in fila_, and the lists kept by the
 * frames for changes, AFIP, council and other registrations. Loading fills fila_ and the frames,
 * and mostrarFila copies the row into the boxes. From then on each box writes its value back to
 * fila_ when it is left and its check passes, and saving writes fila_, not the boxes. A new box
 * for a column therefore needs both a line in mostrarFila and a binding. After a failed save the
 * row is read again and shown.
 */
#include "company/FRMInscripciones.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/MarcaPresentacion.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/ListaCombo.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "company/InscripcionesRepo.h"
#include "company/LugaresRepo.h"
#include "company/MarcoAfip.h"
#include "company/MarcoConsejo.h"
#include "company/MarcoModificaciones.h"
#include "company/MarcoOtrasInscripciones.h"
#include "company/ReglasEmpresa.h"
#include "company/ReglasInscripciones.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit* caja(const QString& nombre, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    return c;
}

// The mask appears when the box is entered, which is why vincularFecha removes a mask left
// untouched.
CajaFecha* cajaFecha(const QString& nombre, QWidget* padre)
{
    auto* c = new CajaFecha(padre);
    c->setObjectName(nombre);
    c->MascaraAlEntrar(true);
    return c;
}

} // namespace

FRMInscripciones::FRMInscripciones(QWidget* padre) : VentanaDatos(padre)
{
    setWindowTitle(u"Inscripciones de la empresa..."_s);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"ABTNSalir"_s);
    EstablecerPreguntarAlSalir(false);
    EstablecerMensajeFalloGuardar(u"No pudieron actualizarse los datos guardados."_s);

    Modificaciones = new MarcoModificaciones(this);
    // The AFIP frame gets the window's save as a callback, so it can have the pending data saved
    // itself and learn from the result whether that worked.
    Afip = new MarcoAfip([this] { return Guardar(); }, this);
    Consejo = new MarcoConsejo(this);
    Otras = new MarcoOtrasInscripciones(this);
    // A change in any frame marks the whole window as modified, and GuardarDatos relies on that
    // mark to decide on the presentation mark.
    const auto marcar = [this] { MarcarModificado(); };
    connect(Modificaciones, &MarcoModificaciones::modificado, this, marcar);
    connect(Afip, &MarcoAfip::modificado, this, marcar);
    connect(Consejo, &MarcoConsejo::modificado, this, marcar);
    connect(Otras, &MarcoOtrasInscripciones::modificado, this, marcar);

    QGroupBox* primera = construirPrimeraInscripcion();
    auto* g = new QGridLayout;
    g->addWidget(primera, 0, 0);
    g->addWidget(Modificaciones, 0, 1);
    g->addWidget(Afip, 1, 0, 1, 2);
    g->addWidget(Consejo, 2, 0);
    g->addWidget(Otras, 2, 1);
    g->setColumnStretch(1, 1);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(g);
    principal->addLayout(BotonesVentana());
    // The frames as they lie: the first inscription, built last, before the changes to its right.
    OrdenTabulacion({primera, Modificaciones, Afip, Consejo, Otras});

    // The boxes bound here belong to the frames, so the frames must exist by now. Those of the
    // first inscription are bound where they are built.
    vincularFecha(Otras->TXTFechaInscIB, &FilaInscripciones::fechaInscIb,
                  QString::fromUtf16(ReglasInscripciones::kFechaIb));
    vincularFecha(Otras->TXTFechaInscIERIC, &FilaInscripciones::fechaInscIeric,
                  QString::fromUtf16(ReglasInscripciones::kFechaIeric));
    vincular(Otras->TXTNroInscIB, &FilaInscripciones::ingBrutos);
    vincular(Otras->TXTNroInscIERIC, &FilaInscripciones::ieric);
    vincular(Consejo->TXTNroInscConsejo, &FilaInscripciones::nroInscConsejo);
    vincular(Afip->TXTAgenciaAfip, &FilaInscripciones::agenciaAfip);
    vincular(Afip->TXTCodActPcpalAfip, &FilaInscripciones::codActPcpal);
    // The CUIT has a binding of its own because, unlike the plain texts, it can be refused.
    ComprobarAlSalir(Afip->TXTNroInscAFIP, [this] { return comprobarCuit(); });

    // The editable boxes and the specialities in the info-background colour.
    const QList<QWidget*> editables{
        TXTFechaInscRegistro,  TXTNroInscrRegistro,  TXTFolioInscrRegistro,    TXTLibroInsRegistro,
        Afip->TXTAgenciaAfip,  Afip->TXTNroInscAFIP, Afip->TXTCodActPcpalAfip, Consejo->TXTNroInscConsejo,
        Otras->TXTFechaInscIB, Otras->TXTNroInscIB,  Otras->TXTFechaInscIERIC, Otras->TXTNroInscIERIC};
    for (QWidget* w : editables)
        Aspecto::PintarFondo(w, Aspecto::kRequerido);
    Aspecto::PintarFondo(Consejo->LSTEspecialidades, Aspecto::kRequerido);
    // The province combo is not among these boxes; provinciaElegida marks the window for it.
    MarcarAlEditar(editables);
}

QGroupBox* FRMInscripciones::construirPrimeraInscripcion()
{
    auto* marco = new QGroupBox(u" Datos 1º Inscripción en Registro Público de Comercio "_s, this);
    marco->setObjectName(u"FRMPrimeraInscripcion"_s);
    DCProvincia = new QComboBox(marco);
    DCProvincia->setObjectName(u"DCProvincia"_s);
    TXTFechaInscRegistro = cajaFecha(u"TXTFechaInscRegistro"_s, marco);
    // Comes on top of the box's own date check, so a well-formed date can still be refused for
    // lying before the constitution.
    TXTFechaInscRegistro->EstablecerComprobacionAdicional([this] { return comprobarConstitucion(); });
    TXTNroInscrRegistro = caja(u"TXTNroInscrRegistro"_s, marco);
    TXTFolioInscrRegistro = caja(u"TXTFolioInscrRegistro"_s, marco);
    TXTLibroInsRegistro = caja(u"TXTLibroInsRegistro"_s, marco);

    auto* g = new QGridLayout(marco);
    const auto etiqueta = [marco](const QString& texto) { return new QLabel(texto, marco); };
    g->addWidget(etiqueta(u"Provincia: "_s), 0, 0);
    g->addWidget(DCProvincia, 0, 1, 1, 3);
    g->addWidget(etiqueta(u"Fecha Insc.:"_s), 1, 0);
    g->addWidget(TXTFechaInscRegistro, 1, 1);
    g->addWidget(etiqueta(u"Nº Insc.:"_s), 1, 2);
    g->addWidget(TXTNroInscrRegistro, 1, 3);
    g->addWidget(etiqueta(u"Folio:"_s), 2, 0);
    g->addWidget(TXTFolioInscrRegistro, 2, 1);
    g->addWidget(etiqueta(u"Libro:"_s), 2, 2);
    g->addWidget(TXTLibroInsRegistro, 2, 3);
    g->setRowStretch(3, 1);

    vincularFecha(TXTFechaInscRegistro, &FilaInscripciones::fechaInsRpCom,
                  QString::fromUtf16(ReglasInscripciones::kFechaRegistro));
    vincular(TXTNroInscrRegistro, &FilaInscripciones::numInsRpCom);
    vincular(TXTFolioInscrRegistro, &FilaInscripciones::numFolioRpCom);
    vincular(TXTLibroInsRegistro, &FilaInscripciones::numLibroRpCom);
    // activated is sent only for a choice by the user, not for setCurrentIndex, so showing a
    // loaded row neither changes fila_ nor marks the window as modified.
    connect(DCProvincia, &QComboBox::activated, this, &FRMInscripciones::provinciaElegida);
    return marco;
}

// Ties a text box to one column of fila_ through a pointer to member. Any text is taken, the empty
// one included, and the check always passes.
void FRMInscripciones::vincular(QLineEdit* c, QVariant FilaInscripciones::*columna)
{
    ComprobarAlSalir(c, [this, c, columna] {
        fila_.*columna = c->text();
        return true;
    });
}

// Ties a date box to its column. The date is converted to its stored form only once the box
// accepts it; a refused date leaves the column with its former value.
void FRMInscripciones::vincularFecha(CajaFecha* c, QVariant FilaInscripciones::*columna,
                                     const QString& mensaje)
{
    c->EstablecerMensajes(mensaje);
    ComprobarAlSalir(c, [this, c, columna] {
        const bool aceptada = c->Comprobar();
        // A stored date is not cleared through the box.
        if (aceptada && !c->Vacia())
            fila_.*columna = ReglasEmpresa::FechaAlmacenada(c->text());
        // Done after the check, so that Comprobar still sees the text as the user left it. Without
        // it the bare mask would stay in a box that was only passed through.
        if (c->text() == QStringView(ReglaFecha::kMascara))
            c->clear();
        return aceptada;
    });
}

// Compares the registry date with the constitution date handed to MostrarFormulario. Returning
// false after the notice makes the date box refuse the value.
bool FRMInscripciones::comprobarConstitucion()
{
    if (!ReglasInscripciones::AntesDeConstitucion(constitucion_, TXTFechaInscRegistro->Fecha()))
        return true;
    dialogos().Informar(QString::fromUtf16(ReglasInscripciones::kAntesDeConstitucion), QString(),
                        Dialogos::Icono::Informacion);
    return false;
}

bool FRMInscripciones::comprobarCuit()
{
    const QString cuit = Afip->TXTNroInscAFIP->text();
    if (!ReglasInscripciones::CuitAceptable(cuit)) {
        dialogos().Informar(QString::fromUtf16(ReglasInscripciones::kCuit), QString(),
                            Dialogos::Icono::Critico);
        return false;
    }
    // Reached only by an accepted number, so a refused one never gets into the row that is saved.
    fila_.cuit = cuit;
    return true;
}

void FRMInscripciones::provinciaElegida()
{
    // A name that is not in the list leaves the code as it was.
    if (const auto codigo = IdSeleccionado(DCProvincia)) {
        // This code also decides whether mostrarFila shows the first inscription at all.
        fila_.regPubComercio = *codigo;
        MarcarModificado();
    }
}

void FRMInscripciones::MostrarFormulario(const QString& empresa, const QString& constitucion)
{
    // Must be set before the window opens: Cargar passes it to the changes frame, and the registry
    // date is checked against it.
    constitucion_ = constitucion;
    if (Abrir(empresa))
        MostrarModal();
}

void FRMInscripciones::Cargar()
{
    const qint64 empresa = CodigoEmpresa();
    provincias_ = LugaresRepo::Provincias(conexion());
    // The combo is filled before mostrarFila runs, which can select a province only among entries
    // already there.
    LlenarCombo(DCProvincia, provincias_);
    const auto fila = InscripcionesRepo::CargarFila(conexion(), empresa);
    // Without a row there is nothing to edit: the load stops before fila_ and the frames are
    // touched.
    if (!fila)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General, u"La empresa no existe."_s);
    fila_ = *fila;
    Consejo->Cargar(conexion(), empresa);
    Modificaciones->Cargar(conexion(), empresa, constitucion_);
    Afip->Cargar(conexion(), empresa);
    Otras->Cargar(conexion(), empresa);
    // Comes last because it needs fila_ and also fills boxes that belong to the frames just
    // loaded.
    mostrarFila();
}

// Copies fila_ into the boxes, after loading and after a failed save. It does not change fila_, so
// values it leaves unshown are still held there.
void FRMInscripciones::mostrarFila()
{
    DCProvincia->setCurrentIndex(-1);
    // The cast gives the braced list a single pointer type; with CajaFecha* and QLineEdit* mixed
    // the loop would not compile.
    for (QLineEdit* c : {static_cast<QLineEdit*>(TXTFechaInscRegistro), TXTNroInscrRegistro,
                         TXTFolioInscrRegistro, TXTLibroInsRegistro})
        c->clear();
    // The first inscription is shown only for a registry chosen: a row without one shows the boxes empty
    // whatever it holds.
    if (!fila_.regPubComercio.isNull()) {
        // Zero is not null: with a null code the boxes stay empty, with 0 they are filled but no
        // province is selected, and with 5 they are filled and the province whose code is 5 is
        // selected.
        if (fila_.regPubComercio.toLongLong() != 0)
            SeleccionarPorId(DCProvincia, fila_.regPubComercio.toLongLong());
        TXTFechaInscRegistro->setText(ReglasEmpresa::FechaMostrada(fila_.fechaInsRpCom));
        TXTNroInscrRegistro->setText(fila_.numInsRpCom.toString());
        TXTFolioInscrRegistro->setText(fila_.numFolioRpCom.toString());
        TXTLibroInsRegistro->setText(fila_.numLibroRpCom.toString());
    }
    // The columns from here on do not depend on the registry and are shown in any case.
    Afip->TXTAgenciaAfip->setText(fila_.agenciaAfip.toString());
    Afip->TXTNroInscAFIP->setText(fila_.cuit.toString());
    Afip->TXTCodActPcpalAfip->setText(fila_.codActPcpal.toString());
    Consejo->TXTNroInscConsejo->setText(fila_.nroInscConsejo.toString());
    Otras->TXTFechaInscIB->setText(ReglasEmpresa::FechaMostrada(fila_.fechaInscIb));
    Otras->TXTNroInscIB->setText(fila_.ingBrutos.toString());
    Otras->TXTFechaInscIERIC->setText(ReglasEmpresa::FechaMostrada(fila_.fechaInscIeric));
    Otras->TXTNroInscIERIC->setText(fila_.ieric.toString());
}

bool FRMInscripciones::GuardarDatos()
{
    // The row and the presentation mark as one step: a failure leaves neither.
    Paso paso(conexion());
    InscripcionesRepo::EscribirFila(conexion(), CodigoEmpresa(), fila_);
    // The row is written even when nothing was changed, but the presentation mark is set only for
    // a real modification.
    if (Modificado())
        MarcarDatosModificados(conexion(), Empresa());
    // If either write throws, this line is not reached and the step is undone as it goes out of
    // scope. Failure is reported by the exception, never by returning false.
    paso.Confirmar();
    return true;
}

// Replaces what was typed with what the database holds, so the screen does not show values that
// were not saved.
void FRMInscripciones::GuardadoFallido()
{
    // The boxes go back to the stored row; the lists keep their pending changes.
    try {
        if (const auto fila = InscripcionesRepo::CargarFila(conexion(), CodigoEmpresa()))
            fila_ = *fila;
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
    // Runs even if the row could not be read again; fila_ then still holds the edited values, and
    // those are shown.
    mostrarFila();
}
