/*
 * Builds the form for one property, fills it from a record and turns its boxes back into a record.
 * The constructor lays out the boxes, hangs a number check on each numeric one and registers each
 * box in cargadas_ under the name of its column. CargarDatos keeps the record in bien_ and shows
 * it. On acceptance Validar runs the checks and calls construir, which rebuilds bien_, and the
 * function given to EstablecerEscritura then receives that bien_. The connection must be set
 * before CargarProvincias, and the provinces loaded before CargarDatos can select one.
 */
#include "balance/FRMNuevoInmueble.h"

#include "balance/InmueblesRepo.h"
#include "balance/NumeroAlSalir.h"
#include "balance/ReglasBienes.h"
#include "common/base/Centavos.h"
#include "common/base/Dialogos.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/LargoTecleado.h"
#include "common/ventanas/ListaCombo.h"
#include "common/ventanas/OrdenTabulacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

// The base class is built before the members, so Contenido() can already serve as parent of the
// boxes in the initializer list. That parent also owns them, which is why nothing here deletes
// them.
FRMNuevoInmueble::FRMNuevoInmueble(QWidget* padre)
    : DialogoRegistro(u"Nuevo Inmueble..."_s, u"Editar Inmueble..."_s, padre),
      DCProvincia(new QComboBox(Contenido())), TXTDestino(new QLineEdit(Contenido())),
      TXTNroInscr(new QLineEdit(Contenido())), TXTNomenclatura(new QLineEdit(Contenido())),
      CBXAfectadoAct(new QComboBox(Contenido())), TXTAnioAdq(new QLineEdit(Contenido())),
      TXTAnioConst(new QLineEdit(Contenido())), TXTSupTerreno(new CajaDecimal(Contenido())),
      TXTSupCubierta(new CajaDecimal(Contenido())), TXTCtoSBal(new CajaDecimal(Contenido())),
      TXTValorAmort(new CajaDecimal(Contenido())), CHKPrendado(new QCheckBox(u"Prendado"_s, Contenido())),
      TXTObservacion(new QLineEdit(Contenido()))
{
    // Qt looks widgets up by object name, in findChild and in style sheets, so each box carries
    // the name of its member.
    const QList<QPair<QWidget*, QString>> nombres{
        {DCProvincia, u"DCProvincia"_s},       {TXTDestino, u"TXTDestino"_s},
        {TXTNroInscr, u"TXTNroInscr"_s},       {TXTNomenclatura, u"TXTNomenclatura"_s},
        {CBXAfectadoAct, u"CBXAfectadoAct"_s}, {TXTAnioAdq, u"TXTAnioAdq"_s},
        {TXTAnioConst, u"TXTAnioConst"_s},     {TXTSupTerreno, u"TXTSupTerreno"_s},
        {TXTSupCubierta, u"TXTSupCubierta"_s}, {TXTCtoSBal, u"TXTCtoSBal"_s},
        {TXTValorAmort, u"TXTValorAmort"_s},   {CHKPrendado, u"CHKPrendado"_s},
        {TXTObservacion, u"TXTObservacion"_s}};
    for (const auto& [control, nombre] : nombres)
        control->setObjectName(nombre);
    CBXAfectadoAct->addItems({u"SI"_s, u"NO"_s});
    // Adding items to an empty combo selects the first one. Index -1 undoes that, so a new
    // property starts with no answer and Validar can tell that the user has not chosen.
    CBXAfectadoAct->setCurrentIndex(-1);
    LimitarTecleo(TXTAnioAdq, 4);
    LimitarTecleo(TXTAnioConst, 4);
    // The boxes painted as required are the same five that Validar refuses to leave empty; a
    // change to one list needs the same change in the other.
    for (QWidget* c : {static_cast<QWidget*>(DCProvincia), static_cast<QWidget*>(TXTNomenclatura),
                       static_cast<QWidget*>(CBXAfectadoAct), static_cast<QWidget*>(TXTCtoSBal),
                       static_cast<QWidget*>(TXTValorAmort)})
        Aspecto::PintarFondo(c, Aspecto::kRequerido);
    TXTNomenclatura->setMinimumWidth(280);

    auto* g = new QGridLayout(Contenido());
    // Puts a label in column c and its box in column c + 1, so c is 0 for the left pair of a row
    // and 2 for the right one.
    const auto fila = [this, g](int f, int c, const QString& etiqueta, QWidget* cuadro) {
        g->addWidget(new QLabel(etiqueta, Contenido()), f, c);
        g->addWidget(cuadro, f, c + 1);
    };
    fila(0, 0, u"Provincia:"_s, DCProvincia);
    fila(0, 2, u"Afectado a la Actividad:"_s, CBXAfectadoAct);
    fila(1, 0, u"Nomenclatura Catastral:"_s, TXTNomenclatura);
    fila(1, 2, u"Nº Insc. Reg. Prop.:"_s, TXTNroInscr);
    fila(2, 0, u"Destino:"_s, TXTDestino);
    fila(2, 2, u"Año Adquisición:"_s, TXTAnioAdq);
    fila(3, 0, u"Superficie Terreno:"_s, TXTSupTerreno);
    fila(3, 2, u"Año Construcción:"_s, TXTAnioConst);
    fila(4, 0, u"Superficie Cubierta:"_s, TXTSupCubierta);
    fila(4, 2, u"Valor Costo S/Balance:"_s, TXTCtoSBal);
    g->addWidget(CHKPrendado, 5, 1);
    fila(5, 2, u"Valor Neto de Amort.:"_s, TXTValorAmort);
    fila(6, 0, u"Observaciones"_s, TXTObservacion);
    // fila has put the box in a single cell; adding it again moves it, now spanning columns 1 to 3
    // under both pairs.
    g->addWidget(TXTObservacion, 6, 1, 1, 3);
    // Follows the rows from left to right; without it the focus would go in the order in which the
    // boxes were created.
    OrdenTabulacion({DCProvincia, CBXAfectadoAct, TXTNomenclatura, TXTNroInscr, TXTDestino, TXTAnioAdq,
                     TXTSupTerreno, TXTAnioConst, TXTSupCubierta, TXTCtoSBal, CHKPrendado, TXTValorAmort,
                     TXTObservacion});

    // Each check takes the range of its own column, the same constant with which construir reads
    // the box later. Years allow 0 decimals and amounts those of Centavos, while the two areas
    // pass no limit of decimals.
    ComprobarNumeroAlSalir(TXTAnioAdq, u"El año de adquisición no es un número válido."_s,
                           RangosColumnas::kAnioAdqInmueble.rango, 0);
    ComprobarNumeroAlSalir(TXTAnioConst, u"El año de construcción no es un número válido."_s,
                           RangosColumnas::kAnioConstInmueble.rango, 0);
    ComprobarNumeroAlSalir(TXTCtoSBal, u"El valor de costo según el balance no es un número válido."_s,
                           RangosColumnas::kCostoInmueble.rango, Centavos::kDecimales);
    ComprobarNumeroAlSalir(
        TXTSupCubierta,
        u"El valor correspondiente a la superficie cubierta del terreno no es un número válido."_s,
        RangosColumnas::kCubiertaInmueble.rango);
    ComprobarNumeroAlSalir(TXTSupTerreno,
                           u"El valor correspondiente a la superficie del terreno no es un número válido."_s,
                           RangosColumnas::kSuperficieInmueble.rango);
    ComprobarNumeroAlSalir(TXTValorAmort, u"El valor neto de amortización no es un número válido."_s,
                           RangosColumnas::kNetoInmueble.rango, Centavos::kDecimales);
    for (CajaDecimal* importe : {TXTCtoSBal, TXTValorAmort})
        importe->EstablecerDecimales(Centavos::kDecimales);

    // These names must match, letter by letter, those that InmueblesRepo::Modificar gives to
    // bien.Valor, because construir uses them to drop the stored values of the changed boxes from
    // Guardados.
    cargadas_.Agregar(u"PROVINCIA"_s, DCProvincia);
    cargadas_.Agregar(u"AFECTADOACT"_s, CBXAfectadoAct);
    const QList<QPair<QString, QLineEdit*>> cajas{
        {u"NUMEROINSCREGPROP"_s, TXTNroInscr}, {u"DESTINO"_s, TXTDestino},
        {u"VALORCOSTO"_s, TXTCtoSBal},         {u"ANIOADQ"_s, TXTAnioAdq},
        {u"ANIOCONST"_s, TXTAnioConst},        {u"SUPERFICIE"_s, TXTSupTerreno},
        {u"SUPCUBIERTA"_s, TXTSupCubierta},    {u"NOMENCLATURA"_s, TXTNomenclatura},
        {u"VALORNETOAMORT"_s, TXTValorAmort},  {u"OBSERVACIONES"_s, TXTObservacion}};
    for (const auto& [columna, caja] : cajas)
        cargadas_.Agregar(columna, caja);
    cargadas_.Agregar(u"PRENDADO"_s, CHKPrendado);
}

// Needs the connection set by the caller, and has to run before CargarDatos, which selects the
// province among the items loaded here.
void FRMNuevoInmueble::CargarProvincias()
{
    provincias_ = InmueblesRepo::Provincias(conexion());
    LlenarCombo(DCProvincia, provincias_);
}

void FRMNuevoInmueble::CargarDatos(const CLSBienes& datos)
{
    // Kept whole because construir later takes the stored column values, Guardados, from it.
    bien_ = datos;
    SeleccionarPorId(DCProvincia, datos.Provincia);
    TXTNroInscr->setText(datos.nroInsc);
    TXTDestino->setText(datos.Destino);
    // Whatever is not "S", an empty value included, is shown as "NO".
    CBXAfectadoAct->setCurrentText(datos.Afectado == u"S"_s ? u"SI"_s : u"NO"_s);
    TXTSupTerreno->setText(ReglasBienes::TextoRegional(datos.Superficie));
    TXTSupCubierta->setText(ReglasBienes::TextoRegional(datos.SuperCub));
    MostrarTexto(TXTAnioAdq, ReglasBienes::TextoRegional(datos.AnioAdq));
    MostrarTexto(TXTAnioConst, ReglasBienes::TextoRegional(datos.AnioConst));
    TXTCtoSBal->setText(ReglasBienes::TextoRegional(datos.ValorCosto));
    TXTValorAmort->setText(ReglasBienes::TextoRegional(datos.ValorAmort));
    CHKPrendado->setChecked(datos.Gravamen == u"S"_s);
    TXTObservacion->setText(datos.observacion);
    TXTNomenclatura->setText(datos.Nomenclatura);
    // Comes after all the boxes are filled, so that cargadas_ finds them as the user will first
    // see them.
    cargadas_.Tomar(datos.Guardados, datos.Rechazadas);
}

// Stops at the first failure, so the user gets one message at a time, in the order of the list.
// Only when nothing is missing does it rebuild bien_, which makes the record ready for the write
// that follows.
bool FRMNuevoInmueble::Validar()
{
    // A stored value that is no figure is corrected before anything else is checked.
    if (!cargadas_.ComprobarRechazadas())
        return false;
    const QList<QPair<bool, QString>> faltas{
        {TXTCtoSBal->text().isEmpty(), u"Debe ingresar el Valor de Costo del inmueble"_s},
        {!IdSeleccionado(DCProvincia), u"Debe seleccionar la provincia en la que se encuentra el inmueble"_s},
        {TXTValorAmort->text().isEmpty(), u"Debe ingresar el Valor Neto de Amortización"_s},
        {TXTNomenclatura->text().isEmpty(), u"Debe ingresar la nomenclatura catastral del inmueble"_s},
        {CBXAfectadoAct->currentIndex() < 0,
         u"Debe indicar si el inmueble está o no afectado a la actividad."_s}};
    for (const auto& [falta, mensaje] : faltas) {
        if (falta) {
            dialogos().Informar(mensaje, QString());
            return false;
        }
    }
    construir();
    return true;
}

// The lambda reads bien_ when it runs, not when it is set, so the caller can register the write
// before the user has typed anything. The connection, in contrast, is taken now and must already
// be established.
void FRMNuevoInmueble::EstablecerEscritura(std::function<void(CLSBienes&)> escribir,
                                           const QString& mensajeFallo)
{
    DialogoRegistro::EstablecerEscritura(
        conexion(), [this, escribir = std::move(escribir)] { escribir(bien_); }, mensajeFallo);
}

// Starts from an empty record so that nothing is left over from the load or from an earlier
// attempt, and carries over only Guardados. If the user changed just the destination, DESTINO
// leaves that map and the other columns stay in it. After a failed write the next attempt begins
// with the map already reduced.
void FRMNuevoInmueble::construir()
{
    const QVariantMap guardados = bien_.Guardados;
    bien_ = CLSBienes();
    bien_.Guardados = guardados;
    for (const QString& columna : cargadas_.Cambiadas())
        bien_.Guardados.remove(columna);
    // Validar has already refused a missing province, so the 0 is only a formal fallback.
    bien_.Provincia = IdSeleccionado(DCProvincia).value_or(0);
    bien_.nroInsc = TXTNroInscr->text();
    bien_.Destino = TXTDestino->text();
    bien_.Nomenclatura = TXTNomenclatura->text();
    bien_.Superficie = Formato::LeerCifra(TXTSupTerreno->text(), RangosColumnas::kSuperficieInmueble.rango);
    bien_.SuperCub = Formato::LeerCifra(TXTSupCubierta->text(), RangosColumnas::kCubiertaInmueble.rango);
    bien_.ValorCosto = ReglasBienes::LeerImporte(TXTCtoSBal->text(), RangosColumnas::kCostoInmueble.rango);
    bien_.ValorAmort = ReglasBienes::LeerImporte(TXTValorAmort->text(), RangosColumnas::kNetoInmueble.rango);
    bien_.observacion = TXTObservacion->text();
    // The first letter of "SI" or "NO" gives the "S" or "N" that CargarDatos compares with.
    bien_.Afectado = CBXAfectadoAct->currentText().left(1);
    bien_.AnioAdq = ReglasBienes::LeerAnio(TXTAnioAdq->text(), RangosColumnas::kAnioAdqInmueble.rango);
    bien_.AnioConst = ReglasBienes::LeerAnio(TXTAnioConst->text(), RangosColumnas::kAnioConstInmueble.rango);
    bien_.Gravamen = CHKPrendado->isChecked() ? u"S"_s : u"N"_s;
}
