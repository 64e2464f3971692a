/*
 * Enters a company's people, references, bank account and group through the company window, as a
 * user would, and keeps the queries that read those rows back. Personas opens the window once and
 * runs six steps on it. A step queues handlers for the windows it expects, in opening order, then
 * presses a key of the window's bar and checks that no handler is left over. The person lists and
 * the references share altasEnLista and supply just the filling of their dialogs; the account and
 * the group have scripts of their own, as their entries come from input boxes or from two
 * different dialogs.
 */
#include "support/AltaPersonas.h"

#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "company/FRMDatosSociales.h"
#include "people/FRMApoderados.h"
#include "people/FRMContadoresEmpresa.h"
#include "people/FRMDatosBancarios.h"
#include "people/FRMDatosEmpHolding.h"
#include "people/FRMGrupoEmp.h"
#include "people/FRMHoldings.h"
#include "people/FRMIntegrantesSoc.h"
#include "people/FRMNuevaReferencia.h"
#include "people/FRMNuevoApoderado.h"
#include "people/FRMNuevoContador.h"
#include "people/FRMNuevoIntegrante.h"
#include "people/FRMReferencias.h"
#include "people/MarcoParticipacion.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace Alta {

namespace {

// The society's people, relations and group as the fixture holds them.
struct Integrante
{
    Fixture::Documento documento;
    QString apellido;
    QString nombre;
    QString domicilio;
    QString cargo;
    // True ticks CHKRepresenta in the member's dialog; false leaves the box as the dialog opened
    // it.
    bool representa;
};
// The order here is the order of entry, one press of "Nuevo" for each element. One member
// represents the company and the other does not, so both states of that box get stored.
const QList<Integrante> kIntegrantes{{Fixture::kPresidente, u"MARTÍNEZ"_s, u"JORGE ALBERTO"_s,
                                      u"SAN NICOLÁS DE BARI 120, VALDORA"_s, u"PRESIDENTE"_s, true},
                                     {Fixture::kVicepresidente, u"GÓMEZ"_s, u"SILVIA BEATRIZ"_s,
                                      u"PELAGIO LUNA 455, VALDORA"_s, u"VICEPRESIDENTE"_s, false}};
// Nationality, start date and term are typed alike for both members, which is why they are not
// fields of Integrante.
const QString kNacionalidad = u"ARGENTINA"_s;
const QString kInicioEnElCargo = u"01/05/2021"_s;
const QString kPlazoEnAnios = u"3"_s;

const QString kApellidoApoderado = u"D'ANGELO"_s;
const QString kNombreApoderado = u"MARCELO"_s;
const QString kAlcancePoder = u"GENERAL DE ADMINISTRACIÓN"_s;
const QString kCaducidadPoder = u"31/12/2026"_s;

const QString kApellidoContador = u"FERNÁNDEZ"_s;
const QString kNombreContador = u"LUIS"_s;

// One reference as typed. The phone or the email may be empty and is still passed to its box.
struct Referencia
{
    QString tipo;
    QString nombre;
    QString domicilio;
    QString telefono;
    QString email;
};
// The first entry has no email and the second no phone, so each of those boxes is left blank once.
// The kind must match an entry of CBTipoReferencia exactly, or elegir fails the test.
const QList<Referencia> kReferencias{
    {u"BANCARIA"_s, u"BANCO DE LA NACIÓN ARGENTINA"_s, u"PELAGIO LUNA 699"_s, u"0380-4429000"_s, QString()},
    {u"COMERCIAL"_s, u"CORRALÓN EL SOL S.R.L."_s, u"AV. ORTIZ DE OCAMPO 2100"_s, QString(),
     u"ventas@corralonelsol.com.ar"_s}};
// Both references, like the company, are in the registry's own province and its capital.
const QString kProvinciaPropia = u"VALDORA"_s;
// The same text as the province, but picked in a different list.
const QString kLocalidadPropia = u"VALDORA"_s;
const QString kCodigoPostal = u"5300"_s;

const QString kNumeroCuenta = u"4520-0012345/6"_s;
const QString kCbu = u"0110452020045200123456"_s;
const QString kSucursal = u"VALDORA CENTRO"_s;
// The size of this list sets both the number of input boxes scripted and the number of presses of
// "Nuevo" in cuentaBancaria, so a name can be added here alone.
const QStringList kTitulares{u"MARTÍNEZ JORGE ALBERTO"_s, u"GÓMEZ SILVIA BEATRIZ"_s};

const QString kGrupo = u"GRUPO DEL VALLE"_s;
// The society controls its group; the associated company is a member in Catamarca's capital.
struct Participacion
{
    QString porcentaje;
    QString capital;
};
// The two participations complement each other: 70 + 30 makes 100 percent, and 700000 is 70
// percent of the 1000000 that both capitals add up to. Change them together.
const Participacion kParticipacionPropia{u"70"_s, u"700000"_s};
const Participacion kParticipacionAsociada{u"30"_s, u"300000"_s};
const QString kCuitAsociada = u"30698765432"_s;
const QString kActividadAsociada = u"FABRICACIÓN DE ARTÍCULOS DE HORMIGÓN, CEMENTO Y YESO"_s;
const QString kProvinciaAsociada = u"CATAMARCA"_s;
const QString kLocalidadAsociada = u"SAN FERNANDO DEL VALLE DE CATAMARCA"_s;
const QString kDireccionAsociada = u"RUTA PROVINCIAL 7 KM 12"_s;
const QString kTelefonoAsociada = u"0383-4421100"_s;

// Picks an entry by its exact text, case included. It sets the index without emitting activated,
// which Qt reserves for a user's own pick, so just the slots on index or text changes run.
void elegir(QComboBox* lista, const QString& texto)
{
    const int i = lista->findText(texto);
    // findText gives -1 for a missing text, and setting that index would clear the selection. The
    // failure leaves this function alone: the caller goes on filling its dialog, and Personas
    // stops after the step.
    QVERIFY2(i >= 0, qPrintable(texto));
    lista->setCurrentIndex(i);
}

// The person's document, left for the surname: the look-up of a person never stored leaves the boxes.
void documento(DialogoPersona& d, const Fixture::Documento& documento)
{
    // Type and number together identify the person, so both are set before the focus moves on and
    // the look-up can run.
    elegir(d.CBTipoDoc, documento.tipo);
    Escribir(d.TXTNroDocumento, documento.numero);
    PasarA(d.TXTApellido);
}

// A check box ticked from the keyboard (a click in the middle of a wide box misses its short caption).
void marcar(QCheckBox* casilla)
{
    PasarA(casilla);
    QTest::keyClick(casilla, Qt::Key_Space);
    // Space toggles, so a box that was already ticked would end up clear and fail here.
    QVERIFY2(casilla->isChecked(), qPrintable(casilla->text()));
}

// Fills the part that the member, proxy and accountant dialogs share through DialogoPersona. It
// does not accept the dialog: the caller adds its own boxes and altasEnLista presses "Aceptar".
void persona(DialogoPersona& d, const Fixture::Documento& doc, const QString& apellido, const QString& nombre)
{
    // The document goes first, so that the look-up is done before the names are typed and cannot
    // replace them.
    documento(d, doc);
    Escribir(d.TXTApellido, apellido);
    Escribir(d.TXTNombre, nombre);
}

// A list window opened by the company window's key: "Nuevo" for each dialog's entry, "Guardar", "Salir".
template <class Ventana, class Dialogo>
void altasEnLista(FRMDatosSociales& empresa, const QString& clave,
                  const QList<std::function<void(Dialogo&)>>& altas)
{
    VentanasGuion ventanas;
    // The list window's handler is queued first because that window opens first. It presses
    // "Nuevo" once for each entry, so presses and queued dialogs match in number.
    ventanas.Esperar<Ventana>([cantidad = altas.size()](Ventana& v) {
        for (qsizetype i = 0; i < cantidad; ++i)
            Pulsar(v.BotonNuevo());
        // Saved before leaving: no answer is scripted here for a question about unsaved changes.
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    // With the two members the queue is FRMIntegrantesSoc, FRMNuevoIntegrante, FRMNuevoIntegrante:
    // the first "Nuevo" meets the president's entry and the second the vicepresident's.
    for (const auto& alta : altas)
        ventanas.Esperar<Dialogo>([alta](Dialogo& d) {
            alta(d);
            // Accepting is done here for all the lists, so an entry function must leave its dialog
            // open.
            Pulsar(d.BotonAceptar());
        });
    // The key that sets everything off, pressed last because the handlers have to be waiting by
    // then.
    Recorrido::PulsarBarra(empresa, clave);
    // A dialog that did not open leaves its handler pending, and the test fails at this step
    // rather than later, when rows are compared.
    QCOMPARE(ventanas.Pendientes(), 0);
}

void integrantes(FRMDatosSociales& empresa)
{
    QList<std::function<void(FRMNuevoIntegrante&)>> altas;
    // The entries are just collected here and run later, from inside altasEnLista, so each lambda
    // keeps its own copy of the member.
    for (const Integrante& i : kIntegrantes)
        altas << [i](FRMNuevoIntegrante& d) {
            persona(d, i.documento, i.apellido, i.nombre);
            Escribir(d.TXTDomicilio, i.domicilio);
            Escribir(d.TXTNacionalidad, kNacionalidad);
            Escribir(d.TXTCaracter, i.cargo);
            Escribir(d.TXTFechaInicio, kInicioEnElCargo);
            Escribir(d.TXTPlazo, kPlazoEnAnios);
            if (i.representa)
                marcar(d.CHKRepresenta);
        };
    // Only the list window's type is given; the dialog's type is deduced from the std::function in
    // `altas`.
    altasEnLista<FRMIntegrantesSoc>(empresa, u"MNUIntegrantes"_s, altas);
}

void apoderado(FRMDatosSociales& empresa)
{
    const auto alta = [](FRMNuevoApoderado& d) {
        persona(d, Fixture::kApoderadoJuridica, kApellidoApoderado, kNombreApoderado);
        Escribir(d.TXTTipoPoder, kAlcancePoder);
        Escribir(d.TXTFechaVenc, kCaducidadPoder);
        marcar(d.CHKRepresenta);
    };
    // Both types are named because a braced list gives the compiler nothing to deduce the dialog's
    // type from.
    altasEnLista<FRMApoderados, FRMNuevoApoderado>(empresa, u"MNUApoderados"_s, {alta});
}

void contador(FRMDatosSociales& empresa)
{
    const auto alta = [](FRMNuevoContador& d) {
        persona(d, Fixture::kContadorJuridica, kApellidoContador, kNombreContador);
        marcar(d.CHKFirmaBalance);
        marcar(d.CHKFirmaFormularios);
    };
    altasEnLista<FRMContadoresEmpresa, FRMNuevoContador>(empresa, u"MNUContador"_s, {alta});
}

void referencias(FRMDatosSociales& empresa)
{
    QList<std::function<void(FRMNuevaReferencia&)>> altas;
    for (const Referencia& r : kReferencias)
        altas << [r](FRMNuevaReferencia& d) {
            elegir(d.CBTipoReferencia, r.tipo);
            Escribir(d.TXTNombre, r.nombre);
            Escribir(d.TXTDomicilio, r.domicilio);
            // Province before locality: elegir needs the locality to be in its list at the moment
            // of the pick.
            elegir(d.DCProvincia, kProvinciaPropia);
            elegir(d.DCLocalidad, kLocalidadPropia);
            Escribir(d.TXTCP, kCodigoPostal);
            Escribir(d.TXTTelefono, r.telefono);
            Escribir(d.TXTEmail, r.email);
        };
    altasEnLista<FRMReferencias>(empresa, u"MNUReferencias"_s, altas);
}

// The account's boxes, then each holder through "Nuevo Titular" and its input box.
void cuentaBancaria(FRMDatosSociales& empresa)
{
    DialogosGuion guion;
    // Both input boxes carry the same prompt and title, so the order of the queue alone decides
    // which name goes in first.
    for (const QString& titular : kTitulares)
        guion.Ingreso(u"Nombre:"_s, u"Nombre del titular..."_s, titular);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosBancarios>([](FRMDatosBancarios& v) {
        Pulsar(v.OPCtaCTe);
        Escribir(v.TXTNroCuenta, kNumeroCuenta);
        Escribir(v.TXTCBU, kCbu);
        Escribir(v.TXTSucursal, kSucursal);
        Escribir(v.TXTDenominacion, Fixture::kRazonSocialJuridica);
        // Each press is answered by the next scripted input: the first by MARTÍNEZ, the second by
        // GÓMEZ.
        for (qsizetype i = 0; i < kTitulares.size(); ++i)
            Pulsar(v.BotonNuevo());
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    Recorrido::PulsarBarra(empresa, u"MNUDatosBancarios"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Checked apart from the windows: the account window may have opened and closed while a
    // holder's input box did not appear.
    QCOMPARE(guion.Pendientes(), 0);
}

// Both group dialogs embed the same frame, so this serves the society and the associated company.
// The control box is left to the caller, as the society alone ticks it.
void participacion(MarcoParticipacion& marco, const Participacion& p)
{
    Escribir(marco.TXTPorcentaje, p.porcentaje);
    Escribir(marco.TXTCapital, p.capital);
}

// "Nuevo Grupo" with the society's share, then the associated company through "Agregar".
void grupo(FRMDatosSociales& empresa)
{
    VentanasGuion ventanas;
    ventanas
        .Esperar<FRMHoldings>([](FRMHoldings& v) {
            // These two presses follow the queue below: "Nuevo Grupo" meets FRMGrupoEmp and
            // "Agregar" meets FRMDatosEmpHolding. The group has to exist before a company is added
            // to it.
            Pulsar(v.CMDNuevoGrupo);
            Pulsar(v.CMDAgregarEmpresa);
            Pulsar(v.BotonGuardar());
            Pulsar(v.BotonSalir());
        })
        .Esperar<FRMGrupoEmp>([](FRMGrupoEmp& d) {
            Escribir(d.TXTNombre, kGrupo);
            participacion(*d.FRMParticipacion, kParticipacionPropia);
            // The HOLDING query reads this back as CONTROLA, by comparing the group's controlling
            // company with the society.
            marcar(d.FRMParticipacion->CHKControla);
            Pulsar(d.BotonAceptar());
        })
        .Esperar<FRMDatosEmpHolding>([](FRMDatosEmpHolding& d) {
            Escribir(d.TXTRazonSocial, Fixture::kRazonSocialAsociada);
            Escribir(d.TXTCuit, kCuitAsociada);
            Escribir(d.TXTActPrincipal, kActividadAsociada);
            elegir(d.DCProvincia, kProvinciaAsociada);
            elegir(d.DCLocalidad, kLocalidadAsociada);
            Escribir(d.TXTDireccion, kDireccionAsociada);
            Escribir(d.TXTTelefono, kTelefonoAsociada);
            participacion(*d.FRMParticipacion, kParticipacionAsociada);
            Pulsar(d.BotonAceptar());
        });
    Recorrido::PulsarBarra(empresa, u"MNUHolding"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
}

} // namespace

// `empresa` decides just which company's window is opened; the data typed is that of the fixture's
// society whatever the code. The people must not be stored beforehand, as documento counts on a
// look-up that finds nobody.
void Personas(qint64 empresa)
{
    Recorrido::EnVentanaEmpresa(empresa, [](FRMDatosSociales& w) {
        // The functions share one signature, which lets the braced list deduce its type; a new
        // step has to take the company window in the same way.
        for (const auto& paso : {integrantes, apoderado, contador, referencias, cuentaBancaria, grupo}) {
            paso(w);
            // A failed check returns from its own function or handler and not from this loop, so
            // the flag is read after each step to keep the next ones from running on a window in
            // an unexpected state.
            if (QTest::currentTestFailed())
                return;
        }
    });
}

// Each list under a name of its own, the tables shared with other areas (PERSONA, EMPRESAS) told apart.
// The persons' rows are those of anyone holding a role in the company; only a member's window keeps the
// address. The group's rows are those of every member of the company's groups, the company's own among
// them (PROPIA), the associated companies by their data.
const QList<Recorrido::TablaComparada> kTablasPersonas{
    {u"INTEGRANTEEMP"_s, u"SELECT TIPODOC, NUMERODOC, CARACTER, NACIONALIDAD, FECHAINICIO, REPRESENTA, PLAZO "
                         u"FROM INTEGRANTEEMP WHERE EMPRESA = ? ORDER BY 1, 2, 3, 4, 5, 6, 7"_s},
    {u"APODERADOS"_s, u"SELECT TIPODOC, NUMERODOC, TIPOPODER, REPRESENTA, FECHAVENC FROM APODERADOS "
                      u"WHERE EMPRESA = ? ORDER BY 1, 2, 3, 4, 5"_s},
    {u"CONTADORESEMP"_s, u"SELECT TIPODOC, NUMERODOC, FIRMABALANCE, FIRMAFORMULARIOS FROM CONTADORESEMP "
                         u"WHERE EMPRESA = ? ORDER BY 1, 2, 3, 4"_s},
    {u"PERSONA (integrantes, apoderado y contador)"_s,
     u"WITH E(CODIGO) AS (SELECT ?), ROLES(TIPODOC, NUMERODOC, INTEGRANTE) AS ("
     u"SELECT TIPODOC, NUMERODOC, 1 FROM INTEGRANTEEMP WHERE EMPRESA = (SELECT CODIGO FROM E) "
     u"UNION SELECT TIPODOC, NUMERODOC, 0 FROM APODERADOS WHERE EMPRESA = (SELECT CODIGO FROM E) "
     u"UNION SELECT TIPODOC, NUMERODOC, 0 FROM CONTADORESEMP WHERE EMPRESA = (SELECT CODIGO FROM E)) "
     u"SELECT P.TIPODOC, P.NUMERODOC, P.APELLIDO, P.NOMBRE, P.INSCRIBESOC, "
     u"CASE WHEN MAX(R.INTEGRANTE) = 1 THEN P.DOMICILIO END FROM PERSONA P "
     u"JOIN ROLES R ON R.TIPODOC = P.TIPODOC AND R.NUMERODOC = P.NUMERODOC "
     u"GROUP BY P.TIPODOC, P.NUMERODOC ORDER BY 1, 2, 3, 4, 5, 6"_s},
    {u"REFERENCIAS"_s,
     u"SELECT R.TIPO, R.NOMBRE, R.DOMICILIO, R.LOCALIDAD, R.PROVINCIA, R.CODPOSTAL, R.TELEFONO, R.EMAIL "
     u"FROM REFERENCIAS R JOIN REFERENCIASEMP RE ON RE.IDREFERENCIA = R.ID WHERE RE.EMPRESA = ? "
     u"ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"_s},
    {u"CUENTABANCARIA"_s, u"SELECT C.TIPOCUENTA, C.NUMERO, C.CBU, C.SUCURSAL, C.DENOMINACION "
                          u"FROM CUENTABANCARIA C JOIN EMPRESAIND E ON E.IDCUENTA = C.ID WHERE E.CODIGO = ? "
                          u"ORDER BY 1, 2, 3, 4, 5"_s},
    {u"TITULAR"_s, u"SELECT T.NOMBRE FROM TITULAR T JOIN EMPRESAIND E ON E.IDCUENTA = T.IDCUENTA "
                   u"WHERE E.CODIGO = ? ORDER BY 1"_s},
    {u"HOLDING"_s, u"SELECT H.NOMBRE, COALESCE(H.EMPCONTROLANTE = EH.EMPRESA, 0) AS CONTROLA "
                   u"FROM HOLDING H JOIN EMPRESASHOLDING EH ON EH.HOLDING = H.ID WHERE EH.EMPRESA = ? "
                   u"ORDER BY 1, 2"_s},
    {u"EMPRESASHOLDING"_s, u"SELECT H.NOMBRE, M.EMPRESA = EH.EMPRESA AS PROPIA, M.PARTICIPACION, M.CAPITAL "
                           u"FROM EMPRESASHOLDING EH JOIN HOLDING H ON H.ID = EH.HOLDING JOIN "
                           u"EMPRESASHOLDING M ON M.HOLDING = H.ID "
                           u"WHERE EH.EMPRESA = ? ORDER BY 1, 2, 3, 4"_s},
    {u"DATOSEMPHOLDING"_s,
     u"SELECT DISTINCT D.ID = EH.EMPRESA AS PROPIA, D.RAZONSOCIAL, D.ACTPCPAL, D.CUIT, D.PAIS, D.DIRECCION, "
     u"D.TELEFONO, D.PROVINCIA, D.LOCALIDAD FROM EMPRESASHOLDING EH "
     u"JOIN EMPRESASHOLDING M ON M.HOLDING = EH.HOLDING JOIN DATOSEMPHOLDING D ON D.ID = M.EMPRESA "
     u"WHERE EH.EMPRESA = ? ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9"_s},
    // The associated companies are companies of their own, of kind 'U'.
    {u"EMPRESAS (asociadas)"_s,
     u"SELECT DISTINCT E.TIPO, E.CODIGOQERN, I.RAZONSOCIAL, I.CUIT, I.SOCIEDAD, I.TIPOLOC "
     u"FROM EMPRESASHOLDING EH JOIN EMPRESASHOLDING M ON M.HOLDING = EH.HOLDING AND M.EMPRESA <> EH.EMPRESA "
     u"JOIN EMPRESAS E ON E.CODIGO = M.EMPRESA JOIN EMPRESAIND I ON I.CODIGO = M.EMPRESA "
     u"WHERE EH.EMPRESA = ? ORDER BY 1, 2, 3, 4, 5, 6"_s},
};

} // namespace Alta
