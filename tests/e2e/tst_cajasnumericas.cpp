// The number boxes of every window, driven as a user does: the largest and the smallest value that the
// box's column holds and the program shows exactly are let through (negatives and shares past 100
// included); one just outside, 1e17 and 1e308 are refused with the box's own message, keep the focus
// and store nothing. Those ends
// are the ones the import of the company data file keeps to for the column, and every column that the
// import bounds is tried in the box or grid cell that enters it. Enter from a record dialog's box refuses
// what a click on "Aceptar" refuses.
#include "balance/FRMBalance.h"
#include "balance/FRMEquiposEmp.h"
#include "balance/FRMInmuebles.h"
#include "balance/FRMNuevoEquipo.h"
#include "balance/FRMNuevoInmueble.h"
#include "balance/PestanaEquipos.h"
#include "capacities/FRMNuevaCertificacion.h"
#include "capacities/FRMRepTecnicos.h"
#include "capacities/PestanaRepTecnico.h"
#include "common/base/Conexion.h"
#include "common/base/Modal.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/DialogoRegistro.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/GrillaEditable.h"
#include "company/FRMDatosSociales.h"
#include "people/FRMGrupoEmp.h"
#include "people/FRMIntegrantesSoc.h"
#include "people/FRMNuevoIntegrante.h"
#include "people/MarcoParticipacion.h"
#include "shell/importacion/CamposDatosEmpresa.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"
#include "tenders/CajaPorcentajeUte.h"
#include "tenders/FRMDatosLicitacion.h"
#include "tenders/FRMNuevaEmpUte.h"
#include "tenders/FRMNuevaSelecEspec.h"
#include "tenders/MarcoEmpresasLic.h"
#include "tenders/MarcoEspecialidadesLic.h"
#include "works/CLSObra.h"
#include "works/FRMEmpUTE.h"
#include "works/FRMInfoNuevaObra.h"
#include "works/FRMNuevaAmpl.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMObrasEmp.h"
#include "works/FRMUte.h"
#include "works/MarcoAmpliacion.h"
#include "works/ObrasRepo.h"
#include "works/ReglasCertificacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

const QString kJuridica = QString::number(Fixture::kJuridica);

// Types the text in the box and leaves it for `siguiente`; the box's check runs. With no `siguiente` the
// box is only typed in, for a window that reads it when it saves.
using Tecleo = std::function<void(QLineEdit* caja, QWidget* siguiente)>;

// Whether the last window that reads a box only when it saves did save.
std::optional<bool> guardado;

// One number box: how its window is reached and the box handed to the typing, the shape of its
// refusal (no icon and the application's title, or the information icon and no title) and the tables
// its window writes.
struct Caja
{
    QString mensaje;
    bool informacion;
    QStringList tablas;
    std::function<void(BaseDePrueba&, VentanasGuion&, const Tecleo&)> abrir;
    std::function<void(BaseDePrueba&)> preparar = {}; // rows the window needs, before anything is typed
};

// A dialog opened by its window: the box is typed in and left, then the dialog is cancelled.
template <class D>
void enDialogo(VentanasGuion& ventanas, const Tecleo& tecleo, std::function<QLineEdit*(D&)> caja,
               std::function<void(D&)> antes = {})
{
    ventanas.Esperar<D>([=](D& d) {
        if (antes)
            antes(d);
        tecleo(caja(d), d.BotonAceptar());
        Pulsar(d.BotonCancelar());
    });
}

CLSLicitacion licitacion(int numero, int comitente, const QString& tipo)
{
    return {.TipoLic = tipo,
            .NroLic = numero,
            .AnioLic = Fixture::kLicitacionAnio,
            .Comitente = QString::number(comitente)};
}

// The tender window of the legal person's joint tender (two specialities, a budget and a term).
void abrirLicitacion(VentanasGuion& ventanas, std::function<void(FRMDatosLicitacion&)> accion,
                     const std::function<void()>& dialogos = {})
{
    ventanas.Esperar<FRMDatosLicitacion>([=](FRMDatosLicitacion& v) {
        accion(v);
        Pulsar(v.BotonSalir());
    });
    if (dialogos)
        dialogos();
    FRMDatosLicitacion v;
    CLSLicitacion l = licitacion(Fixture::kLicitacionJuridicaNumero, Fixture::kComitenteVialidad, u"P"_s);
    v.MostrarFormulario(kJuridica, Fixture::kRazonSocialJuridica, QString(), l);
}

Caja licitacionCaja(const QString& mensaje, CajaDecimal* FRMDatosLicitacion::*caja)
{
    return {mensaje,
            false,
            {u"OBRALICITACION"_s, u"ESPECOBRALIC"_s},
            [caja](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
                abrirLicitacion(ventanas, [=](FRMDatosLicitacion& v) { tecleo(v.*caja, v.TXTDenominacion); });
            }};
}

// The works editor on the legal person's finished work.
void abrirObra(VentanasGuion& ventanas, const Tecleo& tecleo, bool plazo)
{
    ventanas.Esperar<FRMNuevaObra>([=](FRMNuevaObra& e) {
        tecleo(plazo ? e.TXTPlazo : e.TXTMonto, e.TXTFechaMonto);
        Pulsar(e.BotonCancelar());
    });
    Conexion llamador;
    FRMNuevaObra editor;
    CLSObra obra;
    obra.CargarDatos(ObrasRepo::LeerObra(llamador, Fixture::kObraTerminadaJuridica));
    editor.EstablecerModo(1, true, 0);
    editor.CargarDatos(obra);
    editor.CargarFecha(obra.FechaCont, Fixture::kJuridica);
    editor.MostrarFormulario(llamador, false);
}

// The extensions of the work in execution; the new extension's dialog set to its kind first.
Caja ampliacion(const QString& mensaje, QRadioButton* FRMNuevaAmpl::*tipo, CajaDecimal* FRMNuevaAmpl::*caja)
{
    return {mensaje,
            false,
            {u"AMPLIACION"_s},
            [=](BaseDePrueba& base, VentanasGuion& ventanas, const Tecleo& tecleo) {
                enDialogo<FRMNuevaAmpl>(
                    ventanas, tecleo, [=](FRMNuevaAmpl& d) -> QLineEdit* { return d.*caja; },
                    [=](FRMNuevaAmpl& d) { QTest::mouseClick(d.*tipo, Qt::LeftButton); });
                MarcoAmpliacion marco;
                marco.EstablecerObra(&base.conexion(), Fixture::kObraEnEjecucionJuridica);
                marco.CargarAmpliaciones();
                Pulsar(marco.CMDNuevaAmpl);
            }};
}

Caja equipo(const QString& mensaje, std::function<QLineEdit*(FRMNuevoEquipo&)> caja)
{
    return {mensaje,
            false,
            {u"TIPOEQUIPOEMP"_s, u"EQUIPOEMP"_s},
            [=](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
                ventanas.Esperar<FRMEquiposEmp>([](FRMEquiposEmp& v) {
                    Pulsar(v.PestanaBalance->CMDNuevoEquipo);
                    Pulsar(v.BotonSalir());
                });
                enDialogo<FRMNuevoEquipo>(ventanas, tecleo, caja);
                FRMEquiposEmp v;
                v.MostrarFormulario(kJuridica, 1);
            }};
}

Caja inmueble(const QString& mensaje, std::function<QLineEdit*(FRMNuevoInmueble&)> caja)
{
    return {mensaje,
            false,
            {u"BIENESRAICES"_s},
            [=](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
                ventanas.Esperar<FRMInmuebles>([](FRMInmuebles& v) {
                    Pulsar(v.BotonNuevo());
                    Pulsar(v.BotonSalir());
                });
                enDialogo<FRMNuevoInmueble>(ventanas, tecleo, caja);
                FRMInmuebles v;
                v.MostrarFormulario(kJuridica, 1);
            }};
}

Caja certificacion(const QString& mensaje, CajaDecimal* FRMNuevaCertificacion::*caja)
{
    return {mensaje, true, {}, [=](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
                enDialogo<FRMNuevaCertificacion>(
                    ventanas, tecleo, [=](FRMNuevaCertificacion& d) -> QLineEdit* { return d.*caja; });
                FRMNuevaCertificacion d;
                d.CargarDatosObra(Decimal::DeCentavos(999999999999999), Decimal::DeCentavos(999999999999999));
                EjecutarModal(d);
                QCOMPARE(d.ModalResult(), 0);
            }};
}

Caja grupo(const QString& mensaje, CajaDecimal* MarcoParticipacion::*caja)
{
    return {mensaje,
            false,
            {u"HOLDING"_s, u"EMPRESASHOLDING"_s},
            [=](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
                enDialogo<FRMGrupoEmp>(ventanas, tecleo, [=](FRMGrupoEmp& d) -> QLineEdit* {
                    return d.FRMParticipacion->*caja;
                });
                FRMGrupoEmp d;
                EjecutarModal(d);
                QCOMPARE(d.ModalResult(), 0);
            }};
}

const QString kPorcentaje = u"El porcentaje ingresado no es un número válido."_s;
const QString kPlazoIngresado = u"El plazo ingresado no es un número válido."_s;
const QString kAnioAdq = u"El año de adquisición no es un número válido."_s;
const QString kCosto = u"El valor de costo según el balance no es un número válido."_s;
const QString kNeto = u"El valor neto de amortización no es un número válido."_s;

const QMap<QString, Caja>& cajas()
{
    static const QMap<QString, Caja> todas{
        {u"empresa: prórroga"_s,
         {u"Debe expresar la prórroga en cantidad de años. Ingrese un número válido."_s,
          true,
          {u"EMPRESAIND"_s},
          [](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
              ventanas.Esperar<FRMDatosSociales>([=](FRMDatosSociales& v) {
                  tecleo(v.findChild<QLineEdit*>(u"TXTAños"_s), v.findChild<QLineEdit*>(u"TXTRazonSocial"_s));
                  v.done(QDialog::Rejected); // left without saving: its transaction is undone
              });
              FRMDatosSociales v;
              v.EditarDatosEmpresa(kJuridica);
              v.MostrarFormulario();
          },
          // With no expiry date the extension's ends are its column's (an expiry limits how far back).
          [](BaseDePrueba& base) {
              base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET FECHAVENCSOC = NULL WHERE CODIGO = ?"_s,
                                       {Fixture::kJuridica});
              base.Confirmar();
          }}},
        {u"UTE de la obra: porcentaje del socio"_s,
         {kPorcentaje,
          false,
          {u"OBRAUTE"_s, u"EMPRESAUTE"_s},
          [](BaseDePrueba& base, VentanasGuion& ventanas, const Tecleo& tecleo) {
              ventanas.Esperar<FRMEmpUTE>([](FRMEmpUTE& d) {
                  d.DGRDUte->setCurrentCell(1, 0);
                  Pulsar(d.CMDModificar);
                  Pulsar(d.BotonAceptar());
              });
              enDialogo<FRMUte>(ventanas, tecleo, [](FRMUte& d) -> QLineEdit* { return d.TXTporcentaje; });
              FRMEmpUTE d;
              d.EstablecerCodigo(Fixture::kJuridica, Fixture::kObraTerminadaJuridica, QString(), 0);
              d.EstablecerConexion(&base.conexion());
              d.Mostrar();
          }}},
        {u"obra: plazo"_s,
         {u"El plazo indicado no es un número válido."_s,
          true,
          {u"OBRA"_s},
          [](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
              abrirObra(ventanas, tecleo, true);
          }}},
        {u"obra: monto contractual"_s,
         {u"El monto contractual ingresado no es un número válido."_s,
          false,
          {u"OBRA"_s},
          [](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
              abrirObra(ventanas, tecleo, false);
          }}},
        {u"obra nueva: porcentaje en la UTE"_s,
         {kPorcentaje,
          false,
          {u"OBRA"_s, u"OBRAUTE"_s},
          [](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
              ventanas.Esperar<FRMObrasEmp>([](FRMObrasEmp& v) {
                  Pulsar(v.BotonNuevo());
                  Pulsar(v.BotonSalir());
              });
              enDialogo<FRMInfoNuevaObra>(
                  ventanas, tecleo, [](FRMInfoNuevaObra& d) -> QLineEdit* { return d.TXTPorcentaje; },
                  [](FRMInfoNuevaObra& d) { d.CHKObraUte->setChecked(true); });
              FRMObrasEmp v;
              v.MostrarFormulario(kJuridica);
          }}},
        {u"ampliación: plazo"_s,
         ampliacion(kPlazoIngresado, &FRMNuevaAmpl::OPPlazo, &FRMNuevaAmpl::TXTDatoAmpl)},
        {u"ampliación: monto"_s, ampliacion(u"El monto ingresado no es un número válido."_s,
                                            &FRMNuevaAmpl::OPMonto, &FRMNuevaAmpl::TXTDatoAmpl)},
        {u"ampliación: plazo con el monto"_s,
         ampliacion(kPlazoIngresado, &FRMNuevaAmpl::OPAmbos, &FRMNuevaAmpl::TXTPlazo)},
        {u"licitación: plazo"_s, licitacionCaja(kPlazoIngresado, &FRMDatosLicitacion::TXTPlazo)},
        {u"licitación: monto presupuestado"_s,
         {u"El Monto del Presupuesto no es un número válido."_s,
          false,
          {u"OBRALICITACION"_s, u"ESPECOBRALIC"_s},
          [](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
              abrirLicitacion(ventanas,
                              [=](FRMDatosLicitacion& v) { tecleo(v.TXTMontoPres, v.TXTDenominacion); });
          }}},
        {u"licitación: porcentaje de la especialidad"_s,
         {kPorcentaje,
          false,
          {u"ESPECOBRALIC"_s},
          [](BaseDePrueba& base, VentanasGuion& ventanas, const Tecleo& tecleo) {
              base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, Fixture::kLicitacionAnio},
                                                  {u"NUMERO"_s, 40},
                                                  {u"COMITENTE"_s, Fixture::kComitentePrivado},
                                                  {u"TIPOLIC"_s, u"C"_s},
                                                  {u"PLAZO"_s, 18},
                                                  {u"MONTOPRES"_s, 1000}});
              base.Confirmar();
              ventanas.Esperar<FRMDatosLicitacion>([](FRMDatosLicitacion& v) {
                  Pulsar(v.Especialidades->CMDNuevaEspec);
                  Pulsar(v.BotonSalir());
              });
              enDialogo<FRMNuevaSelecEspec>(
                  ventanas, tecleo, [](FRMNuevaSelecEspec& d) -> QLineEdit* { return d.TXTPorcentaje; });
              FRMDatosLicitacion v;
              CLSLicitacion l = licitacion(40, Fixture::kComitentePrivado, u"C"_s);
              v.MostrarFormulario(QString::number(Fixture::kFisica), Fixture::kRazonSocialFisica, QString(),
                                  l);
          }}},
        {u"licitación: porcentaje de la empresa en la UTE"_s,
         {kPorcentaje,
          false,
          {u"EMPLICITACION"_s},
          [](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
              abrirLicitacion(
                  ventanas,
                  [](FRMDatosLicitacion& v) {
                      QVERIFY(v.Empresas->DGRDEmpUte->IrA(u"CODIGO"_s, Fixture::kJuridica));
                      Pulsar(v.Empresas->CMDModificar);
                  },
                  [&] {
                      enDialogo<FRMNuevaEmpUte>(
                          ventanas, tecleo, [](FRMNuevaEmpUte& d) -> QLineEdit* { return d.TXTPorcentaje; });
                  });
          }}},
        {u"equipo: año de adquisición"_s,
         equipo(kAnioAdq, [](FRMNuevoEquipo& d) -> QLineEdit* { return d.TXTAnioAdq; })},
        {u"equipo: modelo"_s, equipo(u"El valor del modelo no es un número válido."_s,
                                     [](FRMNuevoEquipo& d) -> QLineEdit* { return d.TXTModelo; })},
        {u"equipo: cantidad"_s, equipo(u"La cantidad ingresada no es un número válido."_s,
                                       [](FRMNuevoEquipo& d) -> QLineEdit* { return d.TXTCantidad; })},
        {u"equipo: costo"_s, equipo(kCosto, [](FRMNuevoEquipo& d) -> QLineEdit* { return d.TXTCtoBalance; })},
        {u"equipo: valor neto"_s,
         equipo(kNeto, [](FRMNuevoEquipo& d) -> QLineEdit* { return d.TXTValorNetoAmort; })},
        {u"inmueble: año de adquisición"_s,
         inmueble(kAnioAdq, [](FRMNuevoInmueble& d) -> QLineEdit* { return d.TXTAnioAdq; })},
        {u"inmueble: año de construcción"_s,
         inmueble(u"El año de construcción no es un número válido."_s,
                  [](FRMNuevoInmueble& d) -> QLineEdit* { return d.TXTAnioConst; })},
        {u"inmueble: superficie"_s,
         inmueble(u"El valor correspondiente a la superficie del terreno no es un número válido."_s,
                  [](FRMNuevoInmueble& d) -> QLineEdit* { return d.TXTSupTerreno; })},
        {u"inmueble: superficie cubierta"_s,
         inmueble(u"El valor correspondiente a la superficie cubierta del terreno no es un número válido."_s,
                  [](FRMNuevoInmueble& d) -> QLineEdit* { return d.TXTSupCubierta; })},
        {u"inmueble: costo"_s,
         inmueble(kCosto, [](FRMNuevoInmueble& d) -> QLineEdit* { return d.TXTCtoSBal; })},
        {u"inmueble: valor neto"_s,
         inmueble(kNeto, [](FRMNuevoInmueble& d) -> QLineEdit* { return d.TXTValorAmort; })},
        {u"certificación: monto certificado"_s,
         certificacion(u"El monto certificado no es un número válido."_s,
                       &FRMNuevaCertificacion::TXTMontoCert)},
        {u"certificación: tiempo transcurrido"_s,
         certificacion(u"El tiempo transcurrido no es un número válido."_s,
                       &FRMNuevaCertificacion::TXTTiempo)},
        {u"representante técnico: plazo del acta"_s,
         {u"El plazo de vigencia del acta acuerdo no es un número válido."_s,
          false,
          {u"DIRTECNICOEMP"_s},
          [](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
              ventanas.Esperar<FRMRepTecnicos>([=](FRMRepTecnicos& v) {
                  v.SSTab1->setCurrentIndex(2);
                  PestanaRepTecnico* p = v.Pestana(2);
                  tecleo(p->TXTPlazoActa, p->TXTDireccion);
                  Pulsar(v.BotonSalir());
              });
              FRMRepTecnicos().MostrarFormulario(kJuridica);
          }}},
        {u"grupo: porcentaje"_s, grupo(kPorcentaje, &MarcoParticipacion::TXTPorcentaje)},
        {u"grupo: capital aportado"_s,
         grupo(u"El valor correspondiente al Capital Aportado no es un número válido."_s,
               &MarcoParticipacion::TXTCapital)},
        {u"integrante: plazo"_s,
         {kPlazoIngresado,
          false,
          {u"INTEGRANTEEMP"_s},
          [](BaseDePrueba&, VentanasGuion& ventanas, const Tecleo& tecleo) {
              ventanas.Esperar<FRMIntegrantesSoc>([](FRMIntegrantesSoc& v) {
                  Pulsar(v.BotonNuevo());
                  Pulsar(v.BotonSalir());
              });
              enDialogo<FRMNuevoIntegrante>(ventanas, tecleo,
                                            [](FRMNuevoIntegrante& d) -> QLineEdit* { return d.TXTPlazo; });
              FRMIntegrantesSoc().MostrarFormulario(kJuridica);
          }}},
        {u"balance: capital social"_s,
         {u"El capital social ingresado no es un número válido."_s,
          true,
          {u"BALANCEEMP"_s},
          [](BaseDePrueba& base, VentanasGuion&, const Tecleo& tecleo) {
              FRMBalance v;
              v.EstablecerFechaBalance(u"31/12/2021"_s);
              QVERIFY(v.Abrir(kJuridica, 1));
              // The window is not shown: the box is read when the balance is saved.
              tecleo(v.TXTCapitalSocial(), nullptr);
              guardado = v.Guardar();
              // The figure typed is the one stored.
              if (*guardado)
                  QCOMPARE(
                      Decimal::DeDouble(
                          base.Valor(
                                  u"SELECT CAPITALSOCIAL FROM BALANCEEMP WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s,
                                  {Fixture::kJuridica, QDate(2021, 12, 31)})
                              .toDouble()),
                      Decimal::Leer(v.TXTCapitalSocial()->text()));
          },
          [](BaseDePrueba& base) {
              base.Insertar(u"BALANCEEMP"_s, {{u"EMPRESA"_s, Fixture::kJuridica},
                                              {u"FECHACIERREEJER"_s, QDate(2021, 12, 31)}});
              base.Confirmar();
          }}},
    };
    return todas;
}

// Every committed row of the tables, as text.
QStringList volcado(const QStringList& tablas)
{
    Conexion otra;
    QStringList filas;
    for (const QString& tabla : tablas) {
        QSqlQuery q = otra.Consulta(u"SELECT * FROM "_s + tabla + u" ORDER BY 1, 2"_s);
        while (q.next()) {
            QStringList celdas{tabla};
            for (int i = 0; i < q.record().count(); ++i)
                celdas << q.value(i).toString();
            filas << celdas.join(u'|');
        }
    }
    return filas;
}

// The ends of a box: its largest value and the next one past it, its smallest value and the one before it
// (none where the box's own length keeps it out); and the column it enters when the import of the
// company data file carries it, whose ends are the box's unless the box's length keeps it within them.
struct Bordes
{
    QString caja, mayor, pasadoMayor, menor, antesMenor;
    QString tabla = {}, columna = {};
    bool extremosDeLaColumna = true;
    // What the box's message asks of a number past its ends ("debe ser un número de 1 a 12"), or the whole
    // message where the box's words for a text that is no number are not "… no es un número válido." (a
    // sentence of its own, ending in a full stop); none where the box says only that the text is no valid
    // number.
    QString debeSer = {};
};

const QList<Bordes>& bordesDeCajas()
{
    // Figures of either sign below 10^13; whole numbers of 16 bits, of 15 digits; the
    // agreement of a technical representative, which runs forward only.
    const QString cifra[] = {u"9999999999999,99"_s, u"10000000000000"_s, u"-9999999999999,99"_s,
                             u"-10000000000000"_s};
    const QString entero16[] = {u"32767"_s, u"32768"_s, u"-32768"_s, u"-32769"_s};
    const QString cantidad[] = {u"999999999999999"_s, u"1000000000000000"_s, u"-999999999999999"_s,
                                u"-1000000000000000"_s};
    const QString acta[] = {u"99999"_s, u"100000"_s, u"0"_s, u"-1"_s};
    // A tender's term: at least one day or month, at most what an int counts.
    const QString plazoLicitacion[] = {u"2147483647"_s, u"2147483648"_s, u"1"_s, u"0"_s};
    // The boxes take four characters.
    const QString anio[] = {u"9999"_s, u"1e05"_s, u"-999"_s, QString()};
    const auto bordes = [](const QString& caja, const QString(&b)[4], const QString& tabla = {},
                           const QString& columna = {}) {
        return Bordes{caja, b[0], b[1], b[2], b[3], tabla, columna};
    };
    // The ends as the messages write them.
    const QString debeSerCifra = u"debe ser un número de -9.999.999.999.999,99 a 9.999.999.999.999,99"_s;
    const QString debeSerEntero16 = u"debe ser un número entero de -32.768 a 32.767"_s;
    const QString debeSerCantidad = u"debe ser un número de -999.999.999.999.999 a 999.999.999.999.999"_s;
    const auto conRango = [](Bordes b, const QString& debeSer) {
        b.debeSer = debeSer;
        return b;
    };
    const auto cuatroCifras = [&](const QString& caja, const QString& tabla, const QString& columna) {
        Bordes b = bordes(caja, anio, tabla, columna);
        b.extremosDeLaColumna = false;
        return b;
    };
    static const QList<Bordes> todas{
        conRango(
            bordes(u"empresa: prórroga"_s, cantidad, u"EMPRESAIND"_s, u"PRORROGAVENCSOC"_s),
            u"La prórroga ingresada debe ser un número de -999.999.999.999.999 a 999.999.999.999.999."_s),
        conRango(bordes(u"UTE de la obra: porcentaje del socio"_s, cifra, u"OBRAUTE"_s, u"PORCENTAJE"_s),
                 debeSerCifra),
        conRango(bordes(u"obra: plazo"_s, cifra, u"OBRA"_s, u"PLAZOSCONTRATO"_s), debeSerCifra),
        conRango(bordes(u"obra: monto contractual"_s, cifra, u"OBRA"_s, u"MONTOCONTRACTUALORIGN"_s),
                 debeSerCifra),
        conRango(bordes(u"obra nueva: porcentaje en la UTE"_s, cifra, u"OBRAUTE"_s, u"PORCENTAJE"_s),
                 debeSerCifra),
        conRango(bordes(u"ampliación: plazo"_s, cifra, u"AMPLIACION"_s, u"PLAZOAMPL"_s), debeSerCifra),
        conRango(bordes(u"ampliación: monto"_s, cifra, u"AMPLIACION"_s, u"MONTOAMPL"_s), debeSerCifra),
        conRango(bordes(u"ampliación: plazo con el monto"_s, cifra, u"AMPLIACION"_s, u"PLAZOAMPL"_s),
                 debeSerCifra),
        conRango(bordes(u"licitación: plazo"_s, plazoLicitacion, u"OBRALICITACION"_s, u"PLAZO"_s),
                 u"debe ser un número de 1 a 2.147.483.647"_s),
        conRango(bordes(u"licitación: monto presupuestado"_s, cifra, u"OBRALICITACION"_s, u"MONTOPRES"_s),
                 debeSerCifra),
        conRango(
            bordes(u"licitación: porcentaje de la especialidad"_s, cifra, u"ESPECOBRALIC"_s, u"PORCENTAJE"_s),
            debeSerCifra),
        conRango(bordes(u"licitación: porcentaje de la empresa en la UTE"_s, cifra, u"EMPLICITACION"_s,
                        u"PORCENTAJE"_s),
                 debeSerCifra),
        conRango(bordes(u"equipo: año de adquisición"_s, entero16, u"TIPOEQUIPOEMP"_s, u"ANIOADQUISICION"_s),
                 debeSerEntero16),
        conRango(bordes(u"equipo: modelo"_s, cantidad, u"TIPOEQUIPOEMP"_s, u"MODELO"_s), debeSerCantidad),
        conRango(bordes(u"equipo: cantidad"_s, cantidad, u"EQUIPOEMP"_s, u"CANTIDAD"_s), debeSerCantidad),
        conRango(bordes(u"equipo: costo"_s, cifra, u"TIPOEQUIPOEMP"_s, u"COSTOADQUISICION"_s), debeSerCifra),
        conRango(bordes(u"equipo: valor neto"_s, cifra, u"EQUIPOEMP"_s, u"VALORNETOAMORT"_s), debeSerCifra),
        cuatroCifras(u"inmueble: año de adquisición"_s, u"BIENESRAICES"_s, u"ANIOADQ"_s),
        cuatroCifras(u"inmueble: año de construcción"_s, u"BIENESRAICES"_s, u"ANIOCONST"_s),
        conRango(bordes(u"inmueble: superficie"_s, cifra, u"BIENESRAICES"_s, u"SUPERFICIE"_s), debeSerCifra),
        conRango(bordes(u"inmueble: superficie cubierta"_s, cifra, u"BIENESRAICES"_s, u"SUPCUBIERTA"_s),
                 debeSerCifra),
        conRango(bordes(u"inmueble: costo"_s, cifra, u"BIENESRAICES"_s, u"VALORCOSTO"_s), debeSerCifra),
        conRango(bordes(u"inmueble: valor neto"_s, cifra, u"BIENESRAICESEMP"_s, u"VALORNETOAMORT"_s),
                 debeSerCifra),
        conRango(
            bordes(u"certificación: monto certificado"_s, cifra, u"OBRAEJECUCION"_s, u"MONTOCERTIFICADO"_s),
            debeSerCifra),
        conRango(
            bordes(u"certificación: tiempo transcurrido"_s, cifra, u"OBRAEJECUCION"_s, u"PLAZOCERTIFICADO"_s),
            debeSerCifra),
        conRango(bordes(u"representante técnico: plazo del acta"_s, acta, u"DIRTECNICOEMP"_s, u"PLAZO"_s),
                 u"debe ser un número de 0 a 99.999"_s),
        conRango(bordes(u"grupo: porcentaje"_s, cifra, u"EMPRESASHOLDING"_s, u"PARTICIPACION"_s),
                 debeSerCifra),
        conRango(bordes(u"grupo: capital aportado"_s, cifra, u"EMPRESASHOLDING"_s, u"CAPITAL"_s),
                 debeSerCifra),
        conRango(bordes(u"integrante: plazo"_s, cifra, u"INTEGRANTEEMP"_s, u"PLAZO"_s), debeSerCifra),
        conRango(bordes(u"balance: capital social"_s, cifra, u"BALANCEEMP"_s, u"CAPITALSOCIAL"_s),
                 debeSerCifra),
    };
    return todas;
}

// The range the import of the company data file keeps to for a column.
Formato::Rango rangoImportado(const QString& tabla, const QString& columna)
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    return CamposDatosEmpresa::Esquema(base.conexion().db(), tabla)[columna].rango;
}

// A grid cell that enters a column the import bounds: the value typed as a user does, the grid's
// refusal asserted when it is not admitted.
struct Celda
{
    QString nombre, tabla, columna;
    std::function<void(const QString& texto, bool admitido)> probar;
};

// A line of the balance typed in its group's grid and entered with Enter.
void lineaDelBalance(EdicionBalance::Grupo grupo, const QString& texto, bool admitido)
{
    BaseDePrueba base;
    base.Insertar(u"BALANCEEMP"_s,
                  {{u"EMPRESA"_s, Fixture::kJuridica}, {u"FECHACIERREEJER"_s, QDate(2021, 12, 31)}});
    base.Confirmar();
    DialogosGuion guion;
    if (!admitido)
        guion.Mensaje(
            {u"El valor ingresado no es un número válido"_s, QString(), Dialogos::Icono::Informacion});
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2021"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    GrillaEditable* g = v.Grilla(grupo);
    g->IrACelda(0, 1);
    QTest::keyClicks(g, texto);
    QCOMPARE(g->Texto(0, 1), texto);
    QTest::keyClick(g, Qt::Key_Return);
    QCOMPARE(g->currentRow(), admitido ? 1 : 0);
    QCOMPARE(guion.Pendientes(), 0);
}

// A month of a work of its own certified in the work editor's grid, as its save checks it.
void mesCertificado(const QString& anio, const QString& mes, const QString& monto, bool admitido,
                    const QString& mensaje)
{
    const auto error = ReglasCertificacion::ComprobarCertificacion(anio, mes, monto, QDate());
    QCOMPARE(error.has_value(), !admitido);
    if (error)
        QCOMPARE(error->texto, mensaje);
}

const QList<Celda>& celdas()
{
    static const QList<Celda> todas{
        {u"balance: cuenta patrimonial"_s, u"ESTPATRIMONIAL"_s, u"SALDOHISTORICO"_s,
         [](const QString& texto, bool admitido) {
             lineaDelBalance(EdicionBalance::ActivoCte, texto, admitido);
         }},
        {u"balance: cuenta de resultados"_s, u"ESTRESULTADO"_s, u"SALDOHISTORICO"_s,
         [](const QString& texto, bool admitido) {
             lineaDelBalance(EdicionBalance::Perdidas, texto, admitido);
         }},
        {u"certificación mensual: monto"_s, u"CERTIFICACIONOBRA"_s, u"MONTOCERT"_s,
         [](const QString& texto, bool admitido) {
             mesCertificado(u"2021"_s, u"3"_s, texto, admitido,
                            u"El monto correspondiente a la certificación del 3/2021 no es válido"_s);
         }},
        {u"certificación mensual: mes"_s, u"CERTIFICACIONOBRA"_s, u"MES"_s,
         [](const QString& texto, bool admitido) {
             mesCertificado(
                 u"2021"_s, texto, u"10"_s, admitido,
                 u"El mes correspondiente a la certificación del año 2021 con monto 10 no es válido"_s);
         }},
        {u"certificación mensual: año"_s, u"CERTIFICACIONOBRA"_s, u"ANIO"_s,
         [](const QString& texto, bool admitido) {
             mesCertificado(
                 texto, u"7"_s, u"10"_s, admitido,
                 u"El año correspondiente a la certificación del mes 7 con monto 10 no es válido"_s);
         }},
    };
    return todas;
}

} // namespace

class TstCajasNumericas : public QObject
{
    Q_OBJECT

private slots:
    void cifrasFueraDeLoQueCabe_data();
    void cifrasFueraDeLoQueCabe();
    void enterComoClicEnAceptar_data();
    void enterComoClicEnAceptar();
    // The grid cells at the ends of what the import keeps to for their columns.
    void celdasEnLosBordesDeLaImportacion_data();
    void celdasEnLosBordesDeLaImportacion();
    // Every column that the import bounds is tried in the window that enters it.
    void cadaColumnaAcotadaTieneSuPrueba();
};

void TstCajasNumericas::cifrasFueraDeLoQueCabe_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("admitido");
    QTest::addColumn<QString>("mensaje");
    QCOMPARE(bordesDeCajas().size(), cajas().size());
    for (const Bordes& b : bordesDeCajas()) {
        QVERIFY2(cajas().contains(b.caja), qPrintable(b.caja));
        if (!b.columna.isEmpty()) {
            // The box's ends are the import's: its largest and smallest values, the next ones past them.
            const Formato::Rango r = rangoImportado(b.tabla, b.columna);
            // A text that is no number ("1e05" in a box of four characters) lies past every end.
            const auto cifra = [](const QString& t) { return Decimal::Leer(t).value_or(Decimal::Maximo()); };
            const Decimal mayor = cifra(b.mayor), menor = cifra(b.menor), pasado = cifra(b.pasadoMayor);
            QVERIFY2(mayor <= r.maximo && pasado > r.maximo && menor >= r.minimo, qPrintable(b.caja));
            if (b.extremosDeLaColumna) {
                const Decimal antes = cifra(b.antesMenor);
                QVERIFY2(mayor == r.maximo && pasado - r.maximo <= 1, qPrintable(b.caja));
                QVERIFY2(menor == r.minimo && antes < r.minimo && r.minimo - antes <= 1, qPrintable(b.caja));
            }
        }
        // A number past an end is said to be so, with the ends, by a box that names them; a text that is
        // no number, by the box's own message.
        const QString noValido = cajas()[b.caja].mensaje;
        const QString fueraDeRango =
            b.debeSer.isEmpty() || b.debeSer.endsWith(u'.')
                ? (b.debeSer.isEmpty() ? noValido : b.debeSer)
                : noValido.first(noValido.indexOf(u" no es un número válido"_s)) + u' ' + b.debeSer + u'.';
        const auto fila = [&](const char* nombre, const QString& texto, bool admitido,
                              const QString& mensaje) {
            QTest::addRow("%s, %s", qPrintable(b.caja), nombre) << b.caja << texto << admitido << mensaje;
        };
        fila("el mayor", b.mayor, true, QString());
        fila("pasado el mayor", b.pasadoMayor, false, Decimal::Leer(b.pasadoMayor) ? fueraDeRango : noValido);
        fila("el menor", b.menor, true, QString());
        if (!b.antesMenor.isEmpty())
            fila("antes del menor", b.antesMenor, false, fueraDeRango);
        fila("1e17", u"1e17"_s, false, noValido);
        fila("1e308", u"1e308"_s, false, noValido);
    }
}

void TstCajasNumericas::cifrasFueraDeLoQueCabe()
{
    QFETCH(QString, caja);
    QFETCH(QString, texto);
    QFETCH(bool, admitido);
    QFETCH(QString, mensaje);
    const Caja& c = cajas()[caja];
    BaseDePrueba base;
    if (c.preparar)
        c.preparar(base);
    const QStringList antes = volcado(c.tablas);
    DialogosGuion guion;
    const Dialogos::Mensaje rechazo =
        c.informacion ? Dialogos::Mensaje{mensaje, QString(), Dialogos::Icono::Informacion}
                      : Dialogos::Mensaje{mensaje, Dialogos::TituloAplicacion()};
    if (!admitido)
        guion.Mensaje(rechazo);
    VentanasGuion ventanas;
    bool tecleada = false;
    guardado.reset();
    c.abrir(base, ventanas, [&](QLineEdit* cuadro, QWidget* siguiente) {
        tecleada = true;
        if (!siguiente) {
            Escribir(cuadro, texto);
            return;
        }
        Escribir(cuadro, texto);
        PasarA(siguiente);
        // Told on leaving the box; a refused value keeps the focus in its box.
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(QApplication::focusWidget() == cuadro, !admitido);
        // A key that accepts reads the typed text through the box's check again: refused once more.
        if (!admitido)
            guion.Mensaje(rechazo);
        QCOMPARE(ComprobarSalidaPendiente(), admitido);
        QCOMPARE(QApplication::focusWidget() == cuadro, !admitido);
    });
    QVERIFY(tecleada);
    if (guardado)
        QCOMPARE(*guardado, admitido);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    if (!admitido)
        QCOMPARE(volcado(c.tablas), antes);
}

void TstCajasNumericas::enterComoClicEnAceptar_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("enter");
    const QList<QPair<QString, QString>> rechazos{
        {u"obra: monto contractual"_s, u"1e17"_s}, {u"equipo: costo"_s, u"1e17"_s},
        {u"equipo: modelo"_s, u"L90"_s},           {u"inmueble: costo"_s, u"1.500.000"_s},
        {u"inmueble: costo"_s, u"1e17"_s},         {u"obra nueva: porcentaje en la UTE"_s, u"1e17"_s},
    };
    for (const auto& [caja, texto] : rechazos) {
        QVERIFY2(cajas().contains(caja), qPrintable(caja));
        QTest::addRow("%s, %s, Enter", qPrintable(caja), qPrintable(texto)) << caja << texto << true;
        QTest::addRow("%s, %s, clic", qPrintable(caja), qPrintable(texto)) << caja << texto << false;
    }
}

// The value is typed in the record dialog's box, then Enter is pressed in the box or "Aceptar" clicked:
// the box's own message, the dialog still open with the focus in the box, nothing stored.
void TstCajasNumericas::enterComoClicEnAceptar()
{
    QFETCH(QString, caja);
    QFETCH(QString, texto);
    QFETCH(bool, enter);
    const Caja& c = cajas()[caja];
    BaseDePrueba base;
    const QStringList antes = volcado(c.tablas);
    DialogosGuion guion;
    guion.Mensaje(c.informacion ? Dialogos::Mensaje{c.mensaje, QString(), Dialogos::Icono::Informacion}
                                : Dialogos::Mensaje{c.mensaje, Dialogos::TituloAplicacion()});
    VentanasGuion ventanas;
    bool tecleada = false;
    c.abrir(base, ventanas, [&](QLineEdit* cuadro, QWidget*) {
        tecleada = true;
        auto* dialogo = qobject_cast<DialogoRegistro*>(cuadro->window());
        QVERIFY(dialogo);
        Escribir(cuadro, texto);
        if (enter)
            QTest::keyClick(cuadro, Qt::Key_Return);
        else
            Pulsar(dialogo->BotonAceptar());
        QCoreApplication::processEvents();
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(dialogo->isVisible());
        QCOMPARE(QApplication::focusWidget(), cuadro);
    });
    QVERIFY(tecleada);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(volcado(c.tablas), antes);
}

void TstCajasNumericas::celdasEnLosBordesDeLaImportacion_data()
{
    QTest::addColumn<int>("celda");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("admitido");
    for (int i = 0; i < celdas().size(); ++i) {
        const Celda& c = celdas().at(i);
        const Formato::Rango r = rangoImportado(c.tabla, c.columna);
        // The next value past an end: a cent for amounts with cents, one for whole figures.
        const Decimal paso = r.maximo.EsEntero() ? Decimal(1) : Decimal::DeCentavos(1);
        const auto fila = [&](const char* nombre, const Decimal& valor, bool admitido) {
            QTest::addRow("%s, %s", qPrintable(c.nombre), nombre)
                << i << Formato::NumeroPlano(valor) << admitido;
        };
        fila("el mayor", r.maximo, true);
        fila("pasado el mayor", r.maximo + paso, false);
        fila("el menor", r.minimo, true);
        fila("antes del menor", r.minimo - paso, false);
    }
}

void TstCajasNumericas::celdasEnLosBordesDeLaImportacion()
{
    QFETCH(int, celda);
    QFETCH(QString, texto);
    QFETCH(bool, admitido);
    celdas().at(celda).probar(texto, admitido);
}

void TstCajasNumericas::cadaColumnaAcotadaTieneSuPrueba()
{
    QSet<QString> probadas;
    for (const Bordes& b : bordesDeCajas())
        probadas.insert(b.tabla + u'.' + b.columna);
    for (const Celda& c : celdas())
        probadas.insert(c.tabla + u'.' + c.columna);
    // The remainder of a certification is worked out by its dialog, not typed: its box's range.
    FRMNuevaCertificacion certificacion;
    QCOMPARE(certificacion.TXTMontoRestante->Rango().minimo,
             rangoImportado(u"OBRAEJECUCION"_s, u"MONTORESTANTE"_s).minimo);
    QCOMPARE(certificacion.TXTMontoRestante->Rango().maximo,
             rangoImportado(u"OBRAEJECUCION"_s, u"MONTORESTANTE"_s).maximo);
    probadas.insert(u"OBRAEJECUCION.MONTORESTANTE"_s);
    // The time that remains is worked out, not typed: the works in execution refuse to store one past its
    // range (tst_frmobrasejecucion).
    probadas.insert(u"OBRAEJECUCION.TIEMPORESTANTE"_s);
    // A specialty's share of a work: no window enters it, the forms print it as a percentage.
    probadas.insert(u"ESPECOBRA.PORCENTAJE"_s);
    // A tendered speciality's capacities are worked out, not typed: the tender window refuses to store
    // one past its range (tst_frmdatoslicitacion).
    probadas.insert(u"ESPECOBRALIC.CAPTECNICA"_s);
    probadas.insert(u"ESPECOBRALIC.CAPLIBRE"_s);
    // The production period is typed as months and years that the production window checks as dates
    // (tst_frmobrasproduccion); these ranges are its stored figures' readers'.
    for (const QString& c : {u"MESINICIO"_s, u"ANIOINICIO"_s, u"MESFIN"_s, u"ANIOFIN"_s})
        probadas.insert(u"PERIODOPRODUCCION."_s + c);
    // The sums of the goods in use are worked out by the balance, which refuses to store one past its
    // range (tst_frmbalance).
    for (const QString& c : {u"COSTOADQEQUIPOAFEC"_s, u"COSTOADQEQUIPONAFECT"_s, u"COSTOADQINMAFEC"_s,
                             u"COSTOADQINMNAFEC"_s, u"NETOAMORTEQUIPOAFEC"_s, u"NETOAMORTEQUIPONAFECT"_s,
                             u"NETOAMORTINMAFEC"_s, u"NETOAMORTINMNAFEC"_s})
        probadas.insert(u"BALANCEEMP."_s + c);
    for (const RangosColumnas::Columna& c : RangosColumnas::Todas()) {
        const QString nombre = QString::fromLatin1(c.tabla) + u'.' + QString::fromLatin1(c.columna);
        QVERIFY2(probadas.contains(nombre), qPrintable(nombre));
    }
}

QTEST_MAIN(TstCajasNumericas)
#include "tst_cajasnumericas.moc"
