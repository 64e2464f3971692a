/*
 * Edits one item of equipment, new or existing. The connection has to be set first, then
 * EstablecerEstado called and, for an existing item, CargarDatos after it. Validar checks the
 * answers and, if none is missing, builds the record in equipo_, which the write given to
 * EstablecerEscritura receives. That record starts from the copy kept as loaded, and the columns
 * the user changed lose their entry in Guardados, while the untouched ones keep theirs.
 */
#include "balance/FRMNuevoEquipo.h"

#include "balance/EquiposRepo.h"
#include "balance/NumeroAlSalir.h"
#include "balance/ReglasBienes.h"
#include "common/base/Centavos.h"
#include "common/base/Dialogos.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/OrdenTabulacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString kSi = u"SI"_s;
const QString kNo = u"NO"_s;

void avisar(const QString& texto)
{
    dialogos().Mostrar({texto, Dialogos::TituloAplicacion()});
}

} // namespace

FRMNuevoEquipo::FRMNuevoEquipo(QWidget* padre)
    : DialogoRegistro(u"Nuevo Equipo..."_s, u"Editar Equipo..."_s, padre),
      CBDesignacion(new QComboBox(Contenido())), TXTDesignacionEdit(new QLineEdit(Contenido())),
      CMDNuevaEspecificacion(new QPushButton(u"Agregar especificación al listado"_s, Contenido())),
      TXTPotencia(new QLineEdit(Contenido())), TXTCapacidad(new QLineEdit(Contenido())),
      TXTMarca(new QLineEdit(Contenido())), TXTModelo(new QLineEdit(Contenido())),
      TXTAnioAdq(new QLineEdit(Contenido())), TXTCtoBalance(new CajaDecimal(Contenido())),
      CBEstadoUso(new QComboBox(Contenido())), TXTCantidad(new CajaDecimal(Contenido())),
      TXTUbicacion(new QLineEdit(Contenido())), TXTValorNetoAmort(new CajaDecimal(Contenido())),
      TXTTipo(new QLineEdit(Contenido())), CBXAfectadoAct(new QComboBox(Contenido())),
      CBXEnBalance(new QComboBox(Contenido())),
      LBLCodigoAutorizacion(new QLabel(
          u"Deberá presentar informe del contador certificado por el Consejo Profesional"_s, Contenido())),
      CHKPrendado(new QCheckBox(u"Prendado:"_s, Contenido()))
{
    const QList<QPair<QWidget*, QString>> nombres{{CBDesignacion, u"CBDesignacion"_s},
                                                  {TXTDesignacionEdit, u"TXTDesignacionEdit"_s},
                                                  {CMDNuevaEspecificacion, u"CMDNuevaEspecificacion"_s},
                                                  {TXTPotencia, u"TXTPotencia"_s},
                                                  {TXTCapacidad, u"TXTCapacidad"_s},
                                                  {TXTMarca, u"TXTMarca"_s},
                                                  {TXTModelo, u"TXTModelo"_s},
                                                  {TXTAnioAdq, u"TXTAnioAdq"_s},
                                                  {TXTCtoBalance, u"TXTCtoBalance"_s},
                                                  {CBEstadoUso, u"CBEstadoUso"_s},
                                                  {TXTCantidad, u"TXTCantidad"_s},
                                                  {TXTUbicacion, u"TXTUbicacion"_s},
                                                  {TXTValorNetoAmort, u"TXTValorNetoAmort"_s},
                                                  {TXTTipo, u"TXTTipo"_s},
                                                  {CBXAfectadoAct, u"CBXAfectadoAct"_s},
                                                  {CBXEnBalance, u"CBXEnBalance"_s},
                                                  {LBLCodigoAutorizacion, u"LBLCodigoAutorizacion"_s},
                                                  {CHKPrendado, u"CHKPrendado"_s}};
    for (const auto& [control, nombre] : nombres)
        control->setObjectName(nombre);
    // Keeps Enter, pressed in some field, from opening the question for a new designation.
    CMDNuevaEspecificacion->setAutoDefault(false);
    TXTDesignacionEdit->setReadOnly(true);
    TXTDesignacionEdit->hide();
    CBXAfectadoAct->addItems({kSi, kNo});
    // A combo box chooses its first item by itself when it is filled, so the choice is taken back.
    // Validar recognises an unanswered question by the index -1; without this line "SI" would pass
    // as an answer the user never gave.
    CBXAfectadoAct->setCurrentIndex(-1);
    CBXEnBalance->addItems({kSi, kNo});
    CBXEnBalance->setCurrentIndex(-1);
    LBLCodigoAutorizacion->setWordWrap(true);
    LBLCodigoAutorizacion->hide();
    // These are the fields Validar insists on in both modes. One made compulsory there belongs in
    // this list too, or the user gets no hint of it.
    for (QWidget* c : {static_cast<QWidget*>(TXTCtoBalance), static_cast<QWidget*>(CBEstadoUso),
                       static_cast<QWidget*>(TXTValorNetoAmort), static_cast<QWidget*>(CBXAfectadoAct),
                       static_cast<QWidget*>(CBXEnBalance)})
        Aspecto::PintarFondo(c, Aspecto::kRequerido);

    auto* especificacion = new QGroupBox(u" Especificación Equipo: "_s, Contenido());
    auto* e = new QGridLayout(especificacion);
    e->addWidget(new QLabel(u"Especificación:"_s, especificacion), 0, 0);
    // The combo box and the read-only text share this cell, and only one is visible at a time: the
    // combo box for a new item, the text for an existing one, whose designation cannot be changed
    // here.
    e->addWidget(CBDesignacion, 0, 1);
    e->addWidget(TXTDesignacionEdit, 0, 1);
    e->addWidget(CMDNuevaEspecificacion, 1, 1);
    CBDesignacion->setMinimumWidth(320);

    auto* adicionales = new QGroupBox(u" Datos Adicionales "_s, Contenido());
    auto* a = new QGridLayout(adicionales);
    // Each call fills two columns, the label at c and its box at c + 1, so the next pair on the
    // same row starts at c + 2.
    const auto fila = [adicionales, a](int f, int c, const QString& etiqueta, QWidget* cuadro) {
        a->addWidget(new QLabel(etiqueta, adicionales), f, c);
        a->addWidget(cuadro, f, c + 1);
    };
    fila(0, 0, u"Marca:"_s, TXTMarca);
    fila(0, 2, u"Modelo:"_s, TXTModelo);
    fila(1, 0, u"Tipo:"_s, TXTTipo);
    fila(1, 2, u"Año de adquisición:"_s, TXTAnioAdq);
    fila(2, 0, u"Potencia HP:"_s, TXTPotencia);
    fila(2, 2, u"Capacidad:"_s, TXTCapacidad);
    fila(3, 0, u"Cantidad:"_s, TXTCantidad);
    fila(3, 2, u"Ubicación:"_s, TXTUbicacion);

    auto* valores = new QGridLayout;
    int f = 0;
    // The row number is captured by reference and advances with each call: the order of the calls
    // is the order on screen, and the note and check box added afterwards continue the same count.
    const auto valor = [this, valores, &f](const QString& etiqueta, QWidget* cuadro) {
        valores->addWidget(new QLabel(etiqueta, Contenido()), f, 0);
        valores->addWidget(cuadro, f++, 1);
    };
    valor(u"Costo según balance:"_s, TXTCtoBalance);
    valor(u"Valor Neto de Amort.:"_s, TXTValorNetoAmort);
    valor(u"Estado de Uso:"_s, CBEstadoUso);
    valor(u"Afectado a la Actividad:"_s, CBXAfectadoAct);
    // The question is the reverse of the field it fills. It asks whether the item came after the
    // closing, so "SI" is stored as EnBalance "N" and "NO" as "S". EstablecerEstado, CargarDatos
    // and construir each make this turn, and all three have to agree.
    valor(u"Incorporado después del cierre del Balance que presenta:"_s, CBXEnBalance);
    valores->addWidget(LBLCodigoAutorizacion, f++, 0, 1, 2);
    valores->addWidget(CHKPrendado, f++, 0);

    auto* todo = new QVBoxLayout(Contenido());
    todo->addWidget(especificacion);
    todo->addWidget(adicionales);
    todo->addLayout(valores);
    OrdenTabulacion({CBDesignacion, TXTDesignacionEdit, CMDNuevaEspecificacion, TXTMarca, TXTModelo, TXTTipo,
                     TXTAnioAdq, TXTPotencia, TXTCapacidad, TXTCantidad, TXTUbicacion, TXTCtoBalance,
                     TXTValorNetoAmort, CBEstadoUso, CBXAfectadoAct, CBXEnBalance, CHKPrendado});

    // The ranges used in these checks are the same ones construir passes when it reads the texts.
    // A range changed in one place only would let the field accept a figure that the reading
    // treats differently.
    ComprobarNumeroAlSalir(TXTAnioAdq, u"El año de adquisición no es un número válido."_s,
                           RangosColumnas::kAnioEquipo.rango, 0);
    ComprobarNumeroAlSalir(TXTCantidad, u"La cantidad ingresada no es un número válido."_s,
                           RangosColumnas::kCantidadEquipo.rango);
    ComprobarNumeroAlSalir(TXTCtoBalance, u"El valor de costo según el balance no es un número válido."_s,
                           RangosColumnas::kCostoEquipo.rango, Centavos::kDecimales);
    ComprobarNumeroAlSalir(TXTModelo, u"El valor del modelo no es un número válido."_s,
                           RangosColumnas::kModeloEquipo.rango);
    ComprobarNumeroAlSalir(TXTValorNetoAmort, u"El valor neto de amortización no es un número válido."_s,
                           RangosColumnas::kNetoEquipo.rango, Centavos::kDecimales);
    for (CajaDecimal* importe : {TXTCtoBalance, TXTValorNetoAmort})
        importe->EstablecerDecimales(Centavos::kDecimales);

    // The names have to match the keys of Guardados, because construir removes entries by the
    // names that cargadas_ returns. The designation is not registered, as an existing item's
    // cannot be edited.
    const QList<QPair<QString, QLineEdit*>> cajas{{u"POTENCIA"_s, TXTPotencia},
                                                  {u"CAPACIDAD"_s, TXTCapacidad},
                                                  {u"MARCA"_s, TXTMarca},
                                                  {u"MODELO"_s, TXTModelo},
                                                  {u"ANIOADQUISICION"_s, TXTAnioAdq},
                                                  {u"UBICACION"_s, TXTUbicacion},
                                                  {u"COSTOADQUISICION"_s, TXTCtoBalance},
                                                  {u"TIPO"_s, TXTTipo},
                                                  {u"CANTIDAD"_s, TXTCantidad},
                                                  {u"VALORNETOAMORT"_s, TXTValorNetoAmort}};
    for (const auto& [columna, caja] : cajas)
        cargadas_.Agregar(columna, caja);
    cargadas_.Agregar(u"AFECTADOACT"_s, CBXAfectadoAct);
    cargadas_.Agregar(u"ESTADOUSO"_s, CBEstadoUso);
    cargadas_.Agregar(u"ENBALANCE"_s, CBXEnBalance);
    cargadas_.Agregar(u"PRENDADO"_s, CHKPrendado);

    connect(CMDNuevaEspecificacion, &QPushButton::clicked, this, &FRMNuevoEquipo::nuevaEspecificacion);
    connect(CBXEnBalance, &QComboBox::currentIndexChanged, this, &FRMNuevoEquipo::mostrarNota);
}

// Everything up to the early return serves both modes. The rest prepares a new item and reads the
// catalogue, which needs the connection; an existing item gets its designation and flag from
// CargarDatos instead.
void FRMNuevoEquipo::EstablecerEstado(int modo, qint64 codigo, bool enBalance)
{
    EstablecerModo(modo);
    codigo_ = codigo;
    CBEstadoUso->clear();
    // The position in this list is what PosicionEstadoUso and CodigoEstadoUso translate to and
    // from the stored code. Moving or inserting a text here would shift the meaning of the codes
    // unless both are changed with it.
    CBEstadoUso->addItems({u"Excelente"_s, u"Muy Bueno"_s, u"Bueno"_s, u"Regular"_s});
    CBEstadoUso->setCurrentIndex(-1);
    if (modo != 0)
        return;
    cargado_ = CLSEquipos();
    equipo_ = CLSEquipos();
    CBDesignacion->clear();
    // The id travels as the item's data, so construir need not look the name up again. The value
    // -1 is reserved for names typed in this dialog.
    for (const auto& d : EquiposRepo::Designaciones(conexion()))
        CBDesignacion->addItem(d.nombre, d.id);
    // With an empty catalogue nothing is chosen, and Validar then asks for a designation.
    CBDesignacion->setCurrentIndex(CBDesignacion->count() > 0 ? 0 : -1);
    // From the balance's tab the item is proposed as in the balance; from the other tab it is always
    // one incorporated later.
    CBXEnBalance->setCurrentText(enBalance ? kNo : kSi);
    CBXEnBalance->setEnabled(enBalance);
    mostrarNota();
}

void FRMNuevoEquipo::CargarDatos(const CLSEquipos& datos)
{
    // Two copies with different uses: cargado_ stays as loaded, while equipo_ is rebuilt from it
    // at each validation. A second attempt therefore starts from the loaded record and not from
    // the leftovers of the first.
    cargado_ = datos;
    equipo_ = datos;
    CBDesignacion->hide();
    CMDNuevaEspecificacion->hide();
    TXTDesignacionEdit->show();
    TXTDesignacionEdit->setText(datos.Designacion);
    TXTPotencia->setText(datos.PotenciaHP);
    TXTCapacidad->setText(datos.capacidad);
    TXTMarca->setText(datos.Marca);
    // The model is treated as a figure, like the year and the quantity, and not as free text like
    // the make.
    TXTModelo->setText(ReglasBienes::TextoRegional(datos.Modelo));
    TXTAnioAdq->setText(ReglasBienes::TextoRegional(datos.AnioAdq));
    TXTCantidad->setText(ReglasBienes::TextoRegional(datos.Cantidad));
    TXTUbicacion->setText(datos.Ubicacion);
    TXTCtoBalance->setText(ReglasBienes::TextoRegional(datos.CostoBal));
    TXTValorNetoAmort->setText(ReglasBienes::TextoRegional(datos.Valorneto));
    TXTTipo->setText(datos.Tipo);
    // Whatever is not "S", an empty value included, shows as "NO". The pledge below follows the
    // same rule, and so does EnBalance, where the reversed question makes it show as "SI".
    CBXAfectadoAct->setCurrentText(datos.Afectado == u"S"_s ? kSi : kNo);
    CBEstadoUso->setCurrentIndex(ReglasBienes::PosicionEstadoUso(datos.Estadouso));
    CHKPrendado->setChecked(datos.Prendado == u"S"_s);
    // Editing is how an item moves between the two tabs: the flag stays changeable.
    CBXEnBalance->setEnabled(true);
    CBXEnBalance->setCurrentText(datos.EnBalance == u"S"_s ? kNo : kSi);
    // Called by hand because currentIndexChanged is not emitted when the choice set is the one
    // already showing.
    mostrarNota();
    // Kept last, when the controls already hold the loaded values, since cargadas_ is later asked
    // which columns changed from them.
    cargadas_.Tomar(datos.Guardados, datos.Rechazadas);
}

// The note goes with items incorporated after the closing. With no answer chosen the current text
// is empty, so it stays hidden.
void FRMNuevoEquipo::mostrarNota()
{
    LBLCodigoAutorizacion->setVisible(CBXEnBalance->currentText() == kSi);
}

void FRMNuevoEquipo::nuevaEspecificacion()
{
    const auto respuesta = dialogos().Entrada(u"Nombre:"_s, u"Nuevo equipo..."_s);
    // A cancelled question gives no value and becomes the same empty text as a blank answer, so
    // the test below ends both cases.
    const QString nombre = respuesta.value_or(QString()).toUpper();
    if (nombre.isEmpty())
        return;
    // Both sides are compared in capitals: typing "torno" when "Torno" is listed selects the
    // existing entry, with its id, and adds no second one.
    for (int i = 0; i < CBDesignacion->count(); ++i) {
        if (CBDesignacion->itemText(i).toUpper() == nombre) {
            CBDesignacion->setCurrentIndex(i);
            return;
        }
    }
    // Nothing is written to the database here. The name lives only in this list, marked with -1,
    // until the item itself is saved, so cancelling the dialog leaves the catalogue as it was.
    CBDesignacion->addItem(nombre, -1);
    CBDesignacion->setCurrentIndex(CBDesignacion->count() - 1);
}

// Reports one fault at a time, in the order of the list, and builds the record only when none is
// left; a refused attempt does not touch equipo_.
bool FRMNuevoEquipo::Validar()
{
    // A stored value that is no figure is corrected before anything else is checked.
    if (!cargadas_.ComprobarRechazadas())
        return false;
    // Only presence is tested here. Whether a text is a number within its range is checked when
    // the user leaves the field.
    const QList<QPair<bool, QString>> faltas{
        {TXTCtoBalance->text().isEmpty(), u"Debe ingresar el costo de adquisición del equipo."_s},
        {TXTValorNetoAmort->text().isEmpty(), u"Debe ingresar el valor neto amortizable del equipo."_s},
        {CBXAfectadoAct->currentIndex() < 0,
         u"Debe indicar si el equipo está o no afectado a la actividad."_s},
        {CBEstadoUso->currentIndex() < 0, u"Debe seleccionar el estado de uso del equipo."_s},
        {CBXEnBalance->currentIndex() < 0, u"Debe indicar si el equipo consta en el balance."_s},
        // An empty catalogue with no designation added leaves the item without one.
        {Modo() == 0 && CBDesignacion->currentIndex() < 0,
         u"Debe seleccionar la especificación del equipo."_s}};
    for (const auto& [falta, mensaje] : faltas) {
        if (falta) {
            avisar(mensaje);
            return false;
        }
    }
    construir();
    return true;
}

void FRMNuevoEquipo::EstablecerEscritura(std::function<void(CLSEquipos&)> escribir,
                                         const QString& mensajeFallo)
{
    // The base takes a write without arguments, so the caller's is wrapped in one that supplies
    // the record. It reads equipo_ when it runs and not now, which is how it gets what Validar
    // built. The connection, in contrast, is taken at this moment and has to be set already.
    DialogoRegistro::EstablecerEscritura(
        conexion(), [this, escribir = std::move(escribir)] { escribir(equipo_); }, mensajeFallo);
}

void FRMNuevoEquipo::construir()
{
    // Starting from the loaded record carries over what has no control of its own, such as the
    // type's id of an existing item.
    equipo_ = cargado_;
    // The first letter is the stored form: "SI" gives "S" and "NO" gives "N", the letters
    // CargarDatos looks for.
    equipo_.Afectado = CBXAfectadoAct->currentText().left(1);
    equipo_.EnBalance = CBXEnBalance->currentText() == kSi ? u"N"_s : u"S"_s;
    equipo_.AnioAdq = ReglasBienes::LeerAnio(TXTAnioAdq->text(), RangosColumnas::kAnioEquipo.rango);
    // An emptied quantity leaves the record's as it was: none for a new item, the stored one otherwise.
    QStringList cambiadas = cargadas_.Cambiadas();
    // The column also has to leave the list of changes. With 12 stored and the box emptied,
    // Cantidad stays 12; if "CANTIDAD" stayed in the list, the loop at the end would still drop
    // its entry from Guardados, as if a new figure had been given.
    if (TXTCantidad->text().isEmpty())
        cambiadas.removeAll(u"CANTIDAD"_s);
    else
        equipo_.Cantidad = Formato::LeerCifra(TXTCantidad->text(), RangosColumnas::kCantidadEquipo.rango);
    // Neither amount can be empty at this point, nor can the state of use be unchosen, because
    // Validar returns before calling this method in those cases.
    equipo_.CostoBal = ReglasBienes::LeerImporte(TXTCtoBalance->text(), RangosColumnas::kCostoEquipo.rango);
    equipo_.Valorneto =
        ReglasBienes::LeerImporte(TXTValorNetoAmort->text(), RangosColumnas::kNetoEquipo.rango);
    equipo_.Estadouso = ReglasBienes::CodigoEstadoUso(CBEstadoUso->currentIndex());
    equipo_.Marca = TXTMarca->text();
    equipo_.Modelo = Formato::LeerCifra(TXTModelo->text(), RangosColumnas::kModeloEquipo.rango);
    equipo_.Tipo = TXTTipo->text();
    equipo_.capacidad = TXTCapacidad->text();
    equipo_.PotenciaHP = TXTPotencia->text();
    equipo_.Ubicacion = TXTUbicacion->text();
    equipo_.codigo = u""_s; // the company's own code is always written as the empty text
    if (Modo() == 0) {
        const qint64 id = CBDesignacion->currentData().toLongLong();
        // An entry with -1 was typed in this dialog: Nuevo is set and the type's id stays as in a
        // blank record, leaving the name to identify it. An entry from the catalogue carries its
        // id as well.
        equipo_.Nuevo = id == -1;
        if (equipo_.Nuevo)
            equipo_.Designacion = CBDesignacion->currentText();
        else {
            equipo_.IDTipoequipo = id;
            equipo_.Designacion = CBDesignacion->currentText();
        }
    } else {
        // The designation and its type's id stay as loaded, since only a new item can choose them.
        equipo_.Nuevo = false;
    }
    equipo_.Prendado = CHKPrendado->isChecked() ? u"S"_s : u"N"_s;
    // What remains in Guardados covers only untouched columns. If the user changes the cost from
    // 100 to 150 and nothing else, "COSTOADQUISICION" is removed and "MARCA" keeps its entry.
    for (const QString& columna : cambiadas)
        equipo_.Guardados.remove(columna);
}
