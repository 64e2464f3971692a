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
    CBXAfectadoAct->setCurrentIndex(-1);
    LimitarTecleo(TXTAnioAdq, 4);
    LimitarTecleo(TXTAnioConst, 4);
    for (QWidget* c : {static_cast<QWidget*>(DCProvincia), static_cast<QWidget*>(TXTNomenclatura),
                       static_cast<QWidget*>(CBXAfectadoAct), static_cast<QWidget*>(TXTCtoSBal),
                       static_cast<QWidget*>(TXTValorAmort)})
        Aspecto::PintarFondo(c, Aspecto::kRequerido);
    TXTNomenclatura->setMinimumWidth(280);

    auto* g = new QGridLayout(Contenido());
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
    g->addWidget(TXTObservacion, 6, 1, 1, 3);
    OrdenTabulacion({DCProvincia, CBXAfectadoAct, TXTNomenclatura, TXTNroInscr, TXTDestino, TXTAnioAdq,
                     TXTSupTerreno, TXTAnioConst, TXTSupCubierta, TXTCtoSBal, CHKPrendado, TXTValorAmort,
                     TXTObservacion});

    ComprobarNumeroAlSalir(TXTAnioAdq, u"El año de adquisición no es un número válido."_s,
                           RangosColumnas::kAnioAdqInmueble.rango);
    ComprobarNumeroAlSalir(TXTAnioConst, u"El año de construcción no es un número válido."_s,
                           RangosColumnas::kAnioConstInmueble.rango);
    ComprobarNumeroAlSalir(TXTCtoSBal, u"El valor de costo según el balance no es un número válido."_s,
                           RangosColumnas::kCostoInmueble.rango);
    ComprobarNumeroAlSalir(
        TXTSupCubierta,
        u"El valor correspondiente a la superficie cubierta del terreno no es un número válido."_s,
        RangosColumnas::kCubiertaInmueble.rango);
    ComprobarNumeroAlSalir(TXTSupTerreno,
                           u"El valor correspondiente a la superficie del terreno no es un número válido."_s,
                           RangosColumnas::kSuperficieInmueble.rango);
    ComprobarNumeroAlSalir(TXTValorAmort, u"El valor neto de amortización no es un número válido."_s,
                           RangosColumnas::kNetoInmueble.rango);
    for (CajaDecimal* importe : {TXTCtoSBal, TXTValorAmort})
        importe->EstablecerDecimales(Centavos::kDecimales);
}

void FRMNuevoInmueble::CargarProvincias()
{
    provincias_ = InmueblesRepo::Provincias(conexion());
    LlenarCombo(DCProvincia, provincias_);
}

void FRMNuevoInmueble::CargarDatos(const CLSBienes& datos)
{
    SeleccionarPorId(DCProvincia, datos.Provincia);
    TXTNroInscr->setText(datos.nroInsc);
    TXTDestino->setText(datos.Destino);
    CBXAfectadoAct->setCurrentText(datos.Afectado == u"S"_s ? u"SI"_s : u"NO"_s);
    TXTSupTerreno->setText(datos.Superficie);
    TXTSupCubierta->setText(datos.SuperCub);
    MostrarTexto(TXTAnioAdq, QString::number(datos.AnioAdq));
    MostrarTexto(TXTAnioConst, QString::number(datos.AnioConst));
    TXTCtoSBal->setText(datos.ValorCosto);
    TXTValorAmort->setText(datos.ValorAmort);
    CHKPrendado->setChecked(datos.Gravamen == u"S"_s);
    TXTObservacion->setText(datos.observacion);
    TXTNomenclatura->setText(datos.Nomenclatura);
}

bool FRMNuevoInmueble::Validar()
{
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
    return true;
}

void FRMNuevoInmueble::Aceptado()
{
    const auto anio = [](const QLineEdit* cuadro, Formato::Rango rango) {
        const auto numero = ReglasBienes::LeerNumero(cuadro->text(), rango);
        return numero ? qRound(*numero) : 0;
    };
    bien_ = CLSBienes();
    bien_.Provincia = IdSeleccionado(DCProvincia).value_or(0);
    bien_.nroInsc = TXTNroInscr->text();
    bien_.Destino = TXTDestino->text();
    bien_.Nomenclatura = TXTNomenclatura->text();
    bien_.Superficie = TXTSupTerreno->text();
    bien_.SuperCub = TXTSupCubierta->text();
    bien_.ValorCosto = TXTCtoSBal->TextoRedondeado();
    bien_.ValorAmort = TXTValorAmort->TextoRedondeado();
    bien_.observacion = TXTObservacion->text();
    bien_.Afectado = CBXAfectadoAct->currentText().left(1);
    bien_.AnioAdq = anio(TXTAnioAdq, RangosColumnas::kAnioAdqInmueble.rango);
    bien_.AnioConst = anio(TXTAnioConst, RangosColumnas::kAnioConstInmueble.rango);
    bien_.Gravamen = CHKPrendado->isChecked() ? u"S"_s : u"N"_s;
}
