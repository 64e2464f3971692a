/*
 * Plays a user who registers a company by typing into the program's real windows, and holds the
 * queries that read back the stored rows. Answers are queued before the key that needs them: a
 * VentanasGuion holds a handler for each window about to open, a DialogosGuion the replies to
 * messages and input boxes. The handler of one window may queue and open further windows, so the
 * steps nest. After the press, Pendientes() must be 0, which shows that what was queued was used.
 * The data typed stands in constants at the top.
 */
#include "support/AltaSociedad.h"

#include "common/base/Dialogos.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "company/FRMDatosSociales.h"
#include "company/FRMInscrImpuestoAfip.h"
#include "company/FRMInscripciones.h"
#include "company/FRMModifRegPubCom.h"
#include "company/FRMNuevoRepLegal.h"
#include "company/FRMOtrasInscripciones.h"
#include "company/MarcoAfip.h"
#include "company/MarcoConsejo.h"
#include "company/MarcoModificaciones.h"
#include "company/MarcoOtrasInscripciones.h"
#include "people/FRMCorreos.h"
#include "people/FRMNuevoCorreo.h"
#include "shell/inicio/FRMInicio.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace Alta {

// Each query takes the company code as its one placeholder. Those that can return several rows
// sort by every selected column, so the comparison doesn't depend on the order of entry; a column
// added to a SELECT belongs in its ORDER BY too. Generated ids serve only in the joins and are not
// selected, since they may differ between two databases that hold the same data.
const QList<Recorrido::TablaComparada> kTablasSociedad{
    {u"EMPRESAS"_s, u"SELECT TIPO, CODIGOQERN FROM EMPRESAS WHERE CODIGO = ?"_s},
    // FECHAINSQERN and FECHAVENCCAP come only from the registry's file; IDCUENTA is the bank account's.
    {u"EMPRESAIND"_s,
     u"SELECT SOCIEDAD, RAZONSOCIAL, TIPOLOC, FECHACONSSOC, FECHAVENCSOC, PRORROGAVENCSOC, CIERREEJER, "
     u"OBJETOSOCIAL, REGPUBCOMERCIO, FECHAINSRPCOM, NUMINSRPCOM, NUMFOLIORPCOM, NUMLIBRORPCOM, CUIT, "
     u"AGENCIAAFIP, CODACTPCPALAFIP, INGBRUTOS, FECHAINSCIB, IERIC, FECHAINSCIERIC, NROINSCCONSEJO, "
     u"CODIGOQERN FROM EMPRESAIND WHERE CODIGO = ?"_s},
    {u"DOMICILIO"_s,
     u"SELECT D.TIPO, D.DIRECCION, D.LOCALIDAD, D.PROVINCIA, D.CP FROM DOMICILIOSEMP DE "
     u"JOIN DOMICILIO D ON D.ID = DE.IDDOMICILIO WHERE DE.EMPRESA = ? ORDER BY 1, 2, 3, 4, 5"_s},
    {u"TELEFONODOMICILIO"_s,
     u"SELECT D.TIPO, T.TELEFONO FROM DOMICILIOSEMP DE JOIN DOMICILIO D ON D.ID = DE.IDDOMICILIO "
     u"JOIN TELEFONODOMICILIO T ON T.DOMICILIO = D.ID WHERE DE.EMPRESA = ? ORDER BY 1, 2"_s},
    {u"REPLEGAL"_s, u"SELECT R.TIPODOC, R.NUMERODOC, R.TELEFONO FROM REPLEGALEMP E JOIN REPLEGAL R "
                    u"ON R.TIPODOC = E.TIPODOC AND R.NUMERODOC = E.NUMERODOC WHERE E.EMPRESA = ? "
                    u"ORDER BY 1, 2, 3"_s},
    // The representative's dialog gives the document and the names: no window enters the address and
    // CUIL of a person who only represents the company.
    {u"PERSONA"_s, u"SELECT P.TIPODOC, P.NUMERODOC, P.APELLIDO, P.NOMBRE, P.INSCRIBESOC FROM REPLEGALEMP E "
                   u"JOIN PERSONA P ON P.TIPODOC = E.TIPODOC AND P.NUMERODOC = E.NUMERODOC "
                   u"WHERE E.EMPRESA = ? ORDER BY 1, 2, 3, 4, 5"_s},
    {u"MODIFREGPUBCOM"_s,
     u"SELECT FECHAINSRPCOM, MOTIVO, NUMINSRPCOM, NUMFOLIORPCOM, NUMLIBRORPCOM, "
     u"REGPUBCOMERCIO FROM MODIFREGPUBCOM WHERE EMPRESA = ? ORDER BY 1, 2, 3, 4, 5, 6"_s},
    {u"ACTIVIDADESEMP"_s, u"SELECT ACTIVIDAD FROM ACTIVIDADESEMP WHERE EMPRESA = ? ORDER BY 1"_s},
    {u"INSC_AFIP"_s, u"SELECT CODIGOAFIP, FECHAINSC FROM INSC_AFIP WHERE EMPRESA = ? ORDER BY 1, 2"_s},
    {u"INSCREMP"_s, u"SELECT ORGANISMO, FECHAINS, NOMBREIMP, NROINSC FROM INSCREMP WHERE EMPRESA = ? "
                    u"ORDER BY 1, 2, 3, 4"_s},
    {u"ESPECHABILITADASEMP"_s,
     u"SELECT ESPECIALIDAD FROM ESPECHABILITADASEMP WHERE EMPRESA = ? ORDER BY 1"_s},
    {u"CORREO"_s, u"SELECT EMAIL, NOMBRE, NOTIFICADOVENC FROM CORREO WHERE CODEMP = ? ORDER BY 1, 2, 3"_s},
};

namespace {

// The province of the registry, where the society has its seat and its registrations.
const QString kValdora = u"VALDORA"_s;
const QString kConstitucion = u"15/03/2005"_s;

// What is typed in one address tab. Each phone means one press of the tab's new-phone button, so
// an empty list presses nothing.
struct DomicilioSociedad
{
    // Index of the tab in SSTDomicilios, counted from 0.
    int pestana;
    QString direccion;
    QString cp;
    bool conLugar; // the address in the province takes no province nor locality
    QStringList telefonos;
};

// Three phones in all: two in tab 0, one in tab 1 and none in tab 2. Each one uses an input answer
// in domicilios().
const QList<DomicilioSociedad> kDomicilios{
    {0, u"AV. BELGRANO 845"_s, u"5300"_s, true, {u"0380-4427788"_s, u"0380-4427789"_s}},
    {1, u"RUTA NACIONAL 38 KM 3,5"_s, u"5300"_s, true, {u"0380-154556677"_s}},
    {2, u"AV. BELGRANO 845"_s, u"5300"_s, false, {}},
};

// One later change in the registry, as typed in its dialog. The province isn't here because
// registroPublico() picks the same one for each change.
struct Modificacion
{
    QString fecha;
    QString numero;
    QString folio;
    QString libro;
    QString motivo;
};

const QList<Modificacion> kModificaciones{
    {u"03/08/2012"_s, u"3310"_s, u"112"_s, u"20"_s, u"AUMENTO DE CAPITAL"_s},
    {u"22/11/2018"_s, u"5027"_s, u"88"_s, u"31"_s, u"CAMBIO DE DOMICILIO LEGAL"_s},
};

// AFIP taxes and regimes: code and registration date.
const QList<std::pair<int, QString>> kImpuestos{
    {10, u"15/04/2005"_s}, {30, u"15/04/2005"_s}, {301, u"02/05/2005"_s}};

// These texts must equal the entries of the council's list letter for letter, accents included,
// because consejo() looks them up with an exact match.
const QStringList kEspecialidades{u"ARQUITECTURA"_s, u"INGENIERÍA VIAL"_s, u"INGENIERÍA HIDRÁULICA"_s,
                                  u"PUENTES Y ESTRUCTURAS ESPECIALES"_s};

// E-mail addresses: address and the name of whom it reaches.
const QList<std::pair<QString, QString>> kCorreos{
    {u"administracion@constructoradelvalle.com.ar"_s, u"MARTÍNEZ JORGE ALBERTO"_s},
    {u"obras@constructoradelvalle.com.ar"_s, QString()},
};

// The message a script expects: this text under the application's title, with no icon.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

// Finds a control at any depth below the window, by type and object name. The result is never
// null: a missing name ends the program through qFatal. QVERIFY can't be used here, because on
// failure it does a plain return and this function has a value to give back.
template <class T> T* hijo(QWidget* ventana, const QString& nombre)
{
    T* h = ventana->findChild<T*>(nombre);
    if (!h)
        qFatal("No existe el control %s", qPrintable(nombre));
    return h;
}

// The user picks an entry of a drop-down list.
void Elegir(QComboBox* lista, const QString& texto)
{
    // findText gives -1 when the list lacks the text; the check then leaves before focus or
    // selection change.
    const int i = lista->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    // Taking the focus makes the control used before lose it, as when the user tabs on.
    lista->setFocus(Qt::TabFocusReason);
    lista->setCurrentIndex(i);
    // setCurrentIndex doesn't emit activated, which Qt reserves for a choice by the user, so it is
    // emitted by hand for the slots that listen to it.
    emit lista->activated(i);
    // Lets events already posted run before the caller's next step.
    QCoreApplication::processEvents();
}

// Company record: kind, name, society dates, closing month and purpose, a company of the province.
void registro(FRMDatosSociales& w, DialogosGuion& guion)
{
    // The company window must come up with the legal person already chosen; this is checked, not
    // set.
    QVERIFY(hijo<QAbstractButton>(&w, u"OPJuridica"_s)->isChecked());
    Escribir(hijo<QLineEdit>(&w, u"TXTRazonSocial"_s), Fixture::kRazonSocialJuridica);
    // Queued before the press, since ticking the box is what brings up this message.
    guion.Mensaje(
        aviso(u"Consulte la documentación que debe presentar por la condición de Empresa Valdorina."_s));
    Pulsar(hijo<QCheckBox>(&w, u"CHKEmpresaValdorina"_s));
    Escribir(hijo<QLineEdit>(&w, u"TXTFechaConsSoc"_s), kConstitucion);
    Escribir(hijo<QLineEdit>(&w, u"TXTFechaVencSoc"_s), u"15/03/2104"_s);
    Escribir(hijo<QLineEdit>(&w, u"TXTAños"_s), u"0"_s);
    Escribir(hijo<QLineEdit>(&w, u"TXTFechaCierreEjer"_s), u"12"_s);
    auto* objeto = hijo<QPlainTextEdit>(&w, u"TXTObjetoSocial"_s);
    // The purpose is a QPlainTextEdit, unlike the line edits filled above: it gets the focus first
    // and the keys after.
    PasarA(objeto);
    Teclear(objeto, u"LA SOCIEDAD TIENE POR OBJETO LA EJECUCIÓN DE OBRAS PÚBLICAS Y PRIVADAS DE ARQUITECTURA "
                    u"E INGENIERÍA, VIALES, HIDRÁULICAS Y SANITARIAS."_s);
}

// A control of an address tab, by the start of its name: each tab ends the names with its own suffix.
template <class T> T* dePestana(QWidget* pestana, const QString& prefijo)
{
    // Returns the first control of type T whose name begins with the prefix, so type and prefix
    // together must single out one control in the tab. With no match qFatal ends the program,
    // which is why no return follows the loop.
    for (T* c : pestana->findChildren<T*>()) {
        if (c->objectName().startsWith(prefijo))
            return c;
    }
    qFatal("No existe el control %s", qPrintable(prefijo));
}

// The legal, real and in-province addresses, each in its tab, with their phones.
void domicilios(FRMDatosSociales& w, DialogosGuion& guion)
{
    auto* pestanas = hijo<QTabWidget>(&w, u"SSTDomicilios"_s);
    for (const DomicilioSociedad& d : kDomicilios) {
        // The tab is made current first, because currentWidget() then limits the searches below to
        // its own controls.
        pestanas->setCurrentIndex(d.pestana);
        QWidget* pestana = pestanas->currentWidget();
        Escribir(dePestana<QLineEdit>(pestana, u"TXTDir"_s), d.direccion);
        Escribir(dePestana<QLineEdit>(pestana, u"TXTCP"_s), d.cp);
        if (d.conLugar) {
            // The same text serves twice: the province and the locality are both called VALDORA.
            Elegir(dePestana<QComboBox>(pestana, u"DCProvincia"_s), kValdora);
            Elegir(dePestana<QComboBox>(pestana, u"DCLocalidad"_s), kValdora);
        }
        for (const QString& telefono : d.telefonos) {
            // One answer is queued for each press. The first address goes round twice, so each of
            // its two numbers meets its own input box.
            guion.Ingreso(u"Número"_s, u"Número de teléfono..."_s, telefono);
            Pulsar(dePestana<QPushButton>(pestana, u"CMDNuevoTel"_s));
        }
    }
    pestanas->setCurrentIndex(0);
}

// Queues the dialog's handler, then presses the key that opens it. The document goes in before the
// names because leaving the number starts a lookup.
void representante(FRMDatosSociales& w)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevoRepLegal>([](FRMNuevoRepLegal& d) {
        Elegir(d.CBTipoDoc, Fixture::kRepLegalJuridica.tipo);
        Escribir(d.TXTNroDocumento, Fixture::kRepLegalJuridica.numero);
        // Leaving the number looks the person up: nobody has that document yet.
        Escribir(d.TXTApellido, u"QUIROGA"_s);
        Escribir(d.TXTNombre, u"ANA MARÍA"_s);
        Escribir(d.TXTTelefono, u"0380-154001122"_s);
        Pulsar(d.BotonAceptar());
    });
    Pulsar(hijo<QPushButton>(&w, u"CMDNuevoRepLegal"_s));
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The first inscription in the public commerce registry and its later modifications.
void registroPublico(FRMInscripciones& w)
{
    Elegir(w.DCProvincia, kValdora);
    Escribir(w.TXTFechaInscRegistro, u"20/04/2005"_s);
    Escribir(w.TXTNroInscrRegistro, u"1520"_s);
    Escribir(w.TXTFolioInscrRegistro, u"45"_s);
    Escribir(w.TXTLibroInsRegistro, u"12"_s);
    // Takes the focus out of the book box, so that its entry is finished before the modifications
    // begin.
    PasarA(w.DCProvincia);

    VentanasGuion ventanas;
    // One handler for each modification, matched by one press for each in the loop below. The
    // handler keeps its own copy of m, since it runs after this loop has ended.
    for (const Modificacion& m : kModificaciones)
        ventanas.Esperar<FRMModifRegPubCom>([m](FRMModifRegPubCom& d) {
            Escribir(d.TXTFechaInsc, m.fecha);
            Escribir(d.TXTNroInsc, m.numero);
            Escribir(d.TXTFolio, m.folio);
            Escribir(d.TXTLibro, m.libro);
            Elegir(d.DCProvincia, kValdora);
            Escribir(d.TXTMotivo, m.motivo);
            Pulsar(d.BotonAceptar());
        });
    for (int i = 0; i < kModificaciones.size(); ++i)
        Pulsar(w.Modificaciones->CMDNuevaModif);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// AFIP: agency, CUIT, main and secondary activities, and the taxes found in the picker.
void afip(FRMInscripciones& w, DialogosGuion& guion)
{
    MarcoAfip* a = w.Afip;
    Escribir(a->TXTAgenciaAfip, u"AGENCIA SEDE VALDORA"_s);
    Escribir(a->TXTNroInscAFIP, Fixture::kCuitJuridica);
    Escribir(a->TXTCodActPcpalAfip, u"421000"_s);
    // Leaves the main activity's box before the secondary ones are added.
    PasarA(a->LSTCodActSecunAfip);
    for (const QString& actividad : {u"410021"_s, u"429010"_s}) {
        // The input box opens within the press, so its answer has to be waiting.
        guion.Ingreso(u"Código:"_s, u"Código de la actividad secundaria..."_s, actividad);
        Pulsar(a->CMDNuevoActSec);
    }

    VentanasGuion ventanas;
    for (const auto& [codigo, fecha] : kImpuestos)
        ventanas.Esperar<FRMInscrImpuestoAfip>([codigo, fecha](FRMInscrImpuestoAfip& d) {
            Escribir(d.TXTTextoBuscar, QString::number(codigo));
            // The search text alone may not single out a tax, as 30 is also the beginning of 301.
            // The row is therefore chosen by its code, and the handler stops here if IrA doesn't
            // find it.
            QVERIFY(d.DGRDImpuestos->IrA(u"CODIGO"_s, codigo));
            Escribir(d.TXTFechaInsc, fecha);
            Pulsar(d.BotonAceptar());
        });
    for (int i = 0; i < kImpuestos.size(); ++i)
        Pulsar(a->CMDNuevoAfip);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The grid must hold just the three taxes entered, so it has to start empty.
    QCOMPARE(a->DGRDAfip->CantidadFilas(), int(kImpuestos.size()));
}

// The professional council and the specialities it enables the company in.
void consejo(FRMInscripciones& w, DialogosGuion& guion)
{
    // Entering the empty box shows the hint.
    guion.Mensaje(aviso(u"Si la empresa aún no está inscripta coloque E/T en el Número de Inscripción en el "
                        u"Consejo Profesional"_s));
    Escribir(w.Consejo->TXTNroInscConsejo, u"E-2345"_s);
    PasarA(w.Consejo->LSTEspecialidades);
    for (const QString& nombre : kEspecialidades) {
        const auto entradas = w.Consejo->LSTEspecialidades->findItems(nombre, Qt::MatchExactly);
        // Exactly one entry must match. This check also guards first() below, which needs a list
        // that isn't empty.
        QVERIFY2(entradas.size() == 1, qPrintable(nombre));
        entradas.first()->setCheckState(Qt::Checked);
    }
}

// Gross income, IERIC and the registration with the municipality.
void otras(FRMInscripciones& w)
{
    MarcoOtrasInscripciones* o = w.Otras;
    Escribir(o->TXTFechaInscIB, u"10/05/2005"_s);
    Escribir(o->TXTNroInscIB, u"901-123456-7"_s);
    Escribir(o->TXTFechaInscIERIC, u"01/06/2005"_s);
    Escribir(o->TXTNroInscIERIC, u"45678"_s);
    // Leaves the IERIC number's box before the dialog for the municipality is opened.
    PasarA(o->DGRDOtrasInscripciones);

    VentanasGuion ventanas;
    ventanas.Esperar<FRMOtrasInscripciones>([](FRMOtrasInscripciones& d) {
        Escribir(d.TXTOrganismo, u"MUNICIPALIDAD DE VALDORA"_s);
        Escribir(d.TXTFechaInscr, u"10/06/2005"_s);
        Escribir(d.TXTImpuesto, u"TASA DE SEGURIDAD E HIGIENE"_s);
        Escribir(d.TXTNroInscr, u"SH-004512"_s);
        Pulsar(d.BotonAceptar());
    });
    Pulsar(o->CMDNuevaOtraInsc);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The company-window key "Inscripciones".
void inscripciones(FRMDatosSociales& w)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMInscripciones>([](FRMInscripciones& v) {
        // The replies for this window have their own script, used by afip() and consejo() and
        // checked once the window has been saved and left.
        DialogosGuion guion;
        registroPublico(v);
        afip(v, guion);
        consejo(v, guion);
        otras(v);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
        QCOMPARE(guion.Pendientes(), 0);
    });
    Recorrido::PulsarBarra(w, u"MNUInscripciones"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The company-window key "Emails".
void correos(FRMDatosSociales& w)
{
    // Two kinds of window are queued in one script. The list's handler only presses keys; each
    // press of BotonNuevo opens a FRMNuevoCorreo, which the handlers queued below fill in. They
    // must all be queued before PulsarBarra, because the whole exchange takes place within that
    // call.
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCorreos>([](FRMCorreos& v) {
        for (int i = 0; i < kCorreos.size(); ++i)
            Pulsar(v.BotonNuevo());
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    for (const auto& [direccion, nombre] : kCorreos)
        ventanas.Esperar<FRMNuevoCorreo>([direccion, nombre](FRMNuevoCorreo& d) {
            Escribir(d.CajaNombre(), nombre);
            Escribir(d.CajaDireccion(), direccion);
            Pulsar(d.BotonAceptar());
        });
    Recorrido::PulsarBarra(w, u"MNUEmail"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
}

} // namespace

void Sociedad(qint64 empresa)
{
    DialogosGuion guion;
    VentanasGuion ventanas;
    // The handler uses guion by reference, which holds because guion outlives the press of
    // CMDNueva. The record, addresses and representative are saved first; the registrations and
    // e-mails, which have windows of their own, come after.
    ventanas.Esperar<FRMDatosSociales>([&guion](FRMDatosSociales& w) {
        registro(w, guion);
        domicilios(w, guion);
        representante(w);
        Pulsar(w.BotonGuardar());
        inscripciones(w);
        correos(w);
        Pulsar(w.BotonSalir());
    });
    FRMInicio inicio;
    QVERIFY(inicio.Iniciar());
    // The database must start without companies, or the count of 1 and the code checked below
    // would not hold.
    QCOMPARE(inicio.CantidadEmpresas(), 0);
    Pulsar(inicio.Boton(u"CMDNueva"_s));
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(inicio.CantidadEmpresas(), 1);
    QCOMPARE(inicio.EmpresaActual()->codigo, empresa);

    // The registry's code, once it gave one.
    guion.Ingreso(u"Código:"_s, u"Código QERN..."_s, Fixture::kCodigoQernJuridica);
    Pulsar(inicio.Boton(u"CMDCargarCodigo"_s));
    QCOMPARE(inicio.EmpresaActual()->CodigoQernOVacio(), Fixture::kCodigoQernJuridica);
    // Five replies in all went through this script: the notice in registro(), three phone numbers
    // and the registry's code.
    QCOMPARE(guion.Pendientes(), 0);
}

} // namespace Alta
