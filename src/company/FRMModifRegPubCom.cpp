/*
 * Moves one registry modification between a CLSModifReg and the boxes of a dialog. The province is
 * kept as a code in provincia_ while the combo works with names, so loading selects by code and a
 * choice is looked up by name. EstablecerEstado must come before CargarDatos, because the list is
 * filled once and the preselection belongs to that pass. The loaded record stays in guardada_,
 * from which Aceptado takes the values of untouched boxes.
 */
#include "company/FRMModifRegPubCom.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ListaCombo.h"
#include "common/ventanas/ValorIntacto.h"
#include "company/LugaresRepo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString kFechaNoValida = u"La fecha de inscripción no es válida."_s;

// Returns false after the message, so that Validar can report a missing value and refuse in one
// statement.
bool falta(const QString& mensaje)
{
    dialogos().Informar(mensaje, QString(), Dialogos::Icono::Informacion);
    return false;
}

} // namespace

FRMModifRegPubCom::FRMModifRegPubCom(QWidget* padre)
    : DialogoRegistro(u"Datos de la Modificación en el Reg. Pub. Comercio..."_s,
                      u"Datos de la Modificación en el Reg. Pub. Comercio..."_s, padre),
      TXTFechaInsc(new CajaFecha(Contenido())), TXTNroInsc(new QLineEdit(Contenido())),
      TXTFolio(new CajaMayusculas(Contenido())), TXTLibro(new CajaMayusculas(Contenido())),
      DCProvincia(new QComboBox(Contenido())), TXTMotivo(new QLineEdit(Contenido()))
{
    TXTFechaInsc->setObjectName(u"TXTFechaInsc"_s);
    TXTNroInsc->setObjectName(u"TXTNroInsc"_s);
    TXTFolio->setObjectName(u"TXTFolio"_s);
    TXTLibro->setObjectName(u"TXTLibro"_s);
    DCProvincia->setObjectName(u"DCProvincia"_s);
    TXTMotivo->setObjectName(u"TXTMotivo"_s);
    BotonAceptar()->setObjectName(u"ABTNGuardar"_s);
    BotonAceptar()->setText(u"Guardar"_s);
    BotonCancelar()->setObjectName(u"ABTNSalir"_s);
    BotonCancelar()->setText(u"Salir"_s);

    TXTFechaInsc->EstablecerMensajes(kFechaNoValida);
    TXTFechaInsc->MostrarMascara();
    TXTFechaInsc->SeleccionarAlEntrar(true);

    auto* g = new QGridLayout(Contenido());
    const auto etiqueta = [this](const QString& texto) { return new QLabel(texto, Contenido()); };
    g->addWidget(etiqueta(u"Fecha Insc.:"_s), 0, 0);
    g->addWidget(TXTFechaInsc, 0, 1);
    g->addWidget(etiqueta(u"Nº Insc.:"_s), 0, 2);
    g->addWidget(TXTNroInsc, 0, 3);
    g->addWidget(etiqueta(u"Folio: "_s), 1, 0);
    g->addWidget(TXTFolio, 1, 1);
    g->addWidget(etiqueta(u"Libro:"_s), 1, 2);
    g->addWidget(TXTLibro, 1, 3);
    g->addWidget(etiqueta(u"Registro Público de Comercio de la provincia de:"_s), 2, 0, 1, 4);
    g->addWidget(DCProvincia, 3, 0, 1, 4);
    g->addWidget(etiqueta(u"Motivo: "_s), 4, 0);
    g->addWidget(TXTMotivo, 4, 1, 1, 3);
    TXTMotivo->setMinimumWidth(360);

    connect(DCProvincia, &QComboBox::currentTextChanged, this, &FRMModifRegPubCom::provinciaElegida);
}

void FRMModifRegPubCom::EstablecerEstado(int estado)
{
    estado_ = estado;
    // Any state but 0 gives mode 1, yet cargarProvincias preselects the province only when the
    // state is exactly 1.
    EstablecerModo(estado == 0 ? 0 : 1);
}

void FRMModifRegPubCom::cargarProvincias()
{
    if (cargada_)
        return;
    // Set before the query, so a failed read is told once and not repeated when showEvent follows
    // CargarDatos.
    cargada_ = true;
    try {
        provincias_ = LugaresRepo::Provincias(conexion());
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
        provincias_ = CLSList();
        provincias_.EstablecerTipo(CLSList::Provincias);
    }
    // Filling the combo can change its current text, which runs provinciaElegida and would
    // overwrite the loaded code. The code is put back before the selection below uses it.
    const qint16 elegida = provincia_;
    LlenarCombo(DCProvincia, provincias_);
    provincia_ = elegida;
    // An edit opens on its province; a code not in the list leaves no choice.
    if (estado_ == 1)
        SeleccionarPorId(DCProvincia, provincia_);
}

void FRMModifRegPubCom::CargarDatos(const CLSModifReg& datos)
{
    guardada_ = datos;
    // Has to precede cargarProvincias, which selects by this code. Text that is not a number gives
    // 0.
    provincia_ = static_cast<qint16>(datos.Registro.toInt());
    cargarProvincias();
    if (datos.FechaInsc.isValid())
        TXTFechaInsc->EstablecerFecha(datos.FechaInsc);
    TXTNroInsc->setText(datos.NroInscr);
    TXTFolio->setText(datos.Folio);
    TXTLibro->setText(datos.Libro);
    TXTMotivo->setText(datos.Motivo);
}

void FRMModifRegPubCom::showEvent(QShowEvent* evento)
{
    // Serves a new record, which has no CargarDatos call; otherwise the list is already loaded and
    // this returns at once.
    cargarProvincias();
    DialogoRegistro::showEvent(evento);
}

void FRMModifRegPubCom::provinciaElegida()
{
    const QString nombre = DCProvincia->currentText();
    // With nothing selected the code stays as it was. Validar refuses that state because it looks
    // at the combo's text, not at the code.
    if (nombre.isEmpty())
        return;
    // A name that is not in the list keeps the code.
    if (const auto provincia = provincias_.EncontrarDato<ClsInfoprov>(nombre))
        provincia_ = static_cast<qint16>(provincia->id);
}

// Stops at the first failure, in the order date, number, province. Folio, book and reason may stay
// empty.
bool FRMModifRegPubCom::Validar()
{
    if (TXTFechaInsc->Vacia())
        return falta(u"Debe ingresar la fecha de inscripción"_s);
    // The box's own check, in case its text was never left.
    if (!TXTFechaInsc->Comprobar()) {
        TXTFechaInsc->setFocus();
        return false;
    }
    if (TXTNroInsc->text().isEmpty())
        return falta(u"Debe ingresar el número de Inscripción"_s);
    if (DCProvincia->currentText().isEmpty())
        return falta(u"Debe seleccionar la provincia"_s);
    return true;
}

void FRMModifRegPubCom::Aceptado()
{
    // Editing, a box left untouched keeps the stored value: a NULL stays NULL, a date its stored text.
    CLSModifReg m;
    if (guardada_ && !ValorIntacto::Editado(TXTFechaInsc)) {
        m.FechaInsc = guardada_->FechaInsc;
        // The stored text goes only with an untouched date; an edited date leaves FechaGuardada at
        // its default.
        m.FechaGuardada = guardada_->FechaGuardada;
    } else
        m.FechaInsc = TXTFechaInsc->Fecha();
    m.NroInscr = ValorIntacto::Texto(TXTNroInsc, guardada_, &CLSModifReg::NroInscr);
    m.Folio = ValorIntacto::Texto(TXTFolio, guardada_, &CLSModifReg::Folio);
    m.Libro = ValorIntacto::Texto(TXTLibro, guardada_, &CLSModifReg::Libro);
    m.Motivo = ValorIntacto::Texto(TXTMotivo, guardada_, &CLSModifReg::Motivo);
    // The code returns as decimal text, reversing the toInt in CargarDatos: 7 becomes "7".
    m.Registro = QString::number(provincia_);
    modificacion_ = m;
}
