/*
 * Tests the window that keeps a company's technical representatives, one per tab, from opening and
 * loading to looking up a document, saving, deleting and previewing. A test prepares the fixture
 * database and commits it, queues the expected dialogs and window handlers, and opens the window
 * through abrir; the handlers do the typing and clicking. Results are then read through fresh
 * connections, which see only committed rows. Many tests turn on one distinction: a person has one
 * DIRTECNICO row and address shared by all companies, while the links and specialities belong to a
 * company.
 */
#include "capacities/ArchivoTitulos.h"
#include "capacities/FRMNuevoTitulo.h"
#include "capacities/FRMRepTecnicos.h"
#include "capacities/Impresora.h"
#include "capacities/PestanaRepTecnico.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/personas/DocumentoPersona.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/Preguntas.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"
#include "works/SelectorLugar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;

namespace {

// The company codes are kept as text because MostrarFormulario takes the company that way. The
// engineer's number is the one without dots, which is how the window is expected to show and store
// it.
const QString kJuridica = QString::number(Fixture::kJuridica);
const QString kFisica = QString::number(Fixture::kFisica);
const QString kIngeniero = Fixture::kIngenieroJuridica.numero;

// The title is the application's own and the icon is left at its default. Messages with an empty
// title or another icon are built by hand in the tests.
Dialogos::Mensaje sinTitulo(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

// Adds a technical representative of the company, with one speciality.
void agregarRepresentante(BaseDePrueba& base, int empresa, const QString& numero, const QString& apellido,
                          const QString& nombre, const QString& titulo = u"INGENIERO CIVIL"_s)
{
    base.Insertar(u"DIRTECNICO"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                    {u"NUMERODOC"_s, numero},
                                    {u"NOMBRE"_s, nombre},
                                    {u"APELLIDO"_s, apellido},
                                    {u"TITULO"_s, titulo},
                                    {u"NUMEROMATRICULA"_s, u"900"_s},
                                    {u"UNIVERSIDAD"_s, u"UTN"_s}});
    // The link ties the person to one company, with no membership, no ownership and an agreement
    // of 24 months from 01/01/2024. No address is written here; domicilioReptec adds one where a
    // test needs it.
    base.Insertar(u"DIRTECNICOEMP"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                       {u"NUMERODOC"_s, numero},
                                       {u"EMPRESA"_s, empresa},
                                       {u"PERTENECEEMP"_s, u"N"_s},
                                       {u"REPRESENTA"_s, u"N"_s},
                                       {u"DUEÑO"_s, u"N"_s},
                                       {u"FECHAINICIO"_s, QDate(2024, 1, 1)},
                                       {u"PLAZO"_s, 24.0}});
}

// A representative's address row (province 1, locality 1) with its phone.
void domicilioReptec(BaseDePrueba& base, int id, const Fixture::Documento& documento,
                     const QString& direccion, const QVariant& telefono)
{
    base.Insertar(u"DOMICILIO"_s, {{u"ID"_s, id},
                                   {u"DIRECCION"_s, direccion},
                                   {u"TIPO"_s, u"R"_s},
                                   {u"LOCALIDAD"_s, 1},
                                   {u"PROVINCIA"_s, 1},
                                   {u"CP"_s, QVariant()}});
    // The street and place are kept in DOMICILIO, and this second row ties them to the person and
    // holds the phone. A null phone is stored as NULL, which some tests need to tell apart from an
    // empty text. The caller picks the identifier, which must not be one the fixture already uses.
    base.Insertar(u"DOMICILIOREPTEC"_s, {{u"TIPODOC"_s, documento.tipo},
                                         {u"NUMERODOC"_s, documento.numero},
                                         {u"IDDOMICILIO"_s, id},
                                         {u"TELEFONO"_s, telefono}});
}

// The architect of the legal person gets an address, so that every tab of that company can be saved.
void domicilioArquitecta(BaseDePrueba& base)
{
    domicilioReptec(base, 50, Fixture::kArquitectaJuridica, u"RIVADAVIA 77"_s, QVariant());
}

// Gives one entry for each tab, in tab order, so a position found in the list is also the index of
// the tab. A tab without a representative gives a single blank, the separator between two empty
// names.
QStringList apellidos(const FRMRepTecnicos& v)
{
    QStringList r;
    for (int i = 0; i < FRMRepTecnicos::kPestanas; ++i)
        r.append(v.Pestana(i)->TXTApellido->text() + u' ' + v.Pestana(i)->TXTNombre->text());
    return r;
}

// "TIPODOC|NUMERODOC" of the rows of a table, in key order, read as another window.
QStringList documentos(const QString& tabla, const QString& filtro = {})
{
    // Opens its own connection, so rows that a window has changed but not committed do not show.
    // Repeated rows are kept: in the speciality table a person appears once for each speciality.
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT TIPODOC, NUMERODOC FROM %1 %2 ORDER BY 1, 2"_s.arg(tabla, filtro));
    QStringList r;
    while (q.next())
        r.append(q.value(0).toString() + u'|' + q.value(1).toString());
    return r;
}

// The connection lasts for one query and sees only what is committed. That makes it fit for
// checking that a save reached the database, or that "Salir" dropped what was pending.
QVariant valor(const QString& sql, const QVariantList& valores = {})
{
    Conexion otra;
    return otra.Valor(sql, valores);
}

void salir(FRMRepTecnicos& v)
{
    QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
}

// Control comes back once the window has closed or has refused to open. The handler that will
// close it must be queued beforehand, and it ends with salir for that reason.
void abrir(const QString& empresa)
{
    FRMRepTecnicos v;
    v.MostrarFormulario(empresa);
}

// Leaves a box as a user would: the focus moves on and the box's check runs.
void dejar(QWidget* caja, QWidget* siguiente)
{
    caja->setFocus();
    siguiente->setFocus();
    ComprobarSalidaPendiente();
}

// The name has to match the list's text exactly. The tick is set on the item itself, and the tab
// may answer by undoing it, as it does for a speciality the company is not enabled in, so a caller
// that depends on the tick should check it.
void marcar(PestanaRepTecnico* p, const QString& especialidad, bool marcada = true)
{
    const auto items = p->LSTEspecialidades->findItems(especialidad, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    items.first()->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
}

// The name is trimmed because marcar looks for an exact match, which trailing blanks in the stored
// name would prevent.
QString nombreEspecialidad(int id)
{
    return valor(u"SELECT TRIM(NOMBRE) FROM ESPECIALIDAD WHERE ID = ?"_s, {id}).toString();
}

// A click on the tab's caption.
void irAPestana(FRMRepTecnicos& v, int indice)
{
    QTabBar* barra = v.SSTab1->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    QCOMPARE(v.SSTab1->currentIndex(), indice);
}

// Chooses the type, types the number and leaves the box: the person is looked up.
void buscarDocumento(PestanaRepTecnico* p, const Fixture::Documento& documento)
{
    // Choosing a type can look a person up by itself when a number is already typed, so the type
    // is touched only where it differs. Leaving the number box for the surname is what starts the
    // look-up by number.
    if (p->CBTipoDoc->currentText() != documento.tipo)
        ElegirConRaton(p->CBTipoDoc, documento.tipo);
    Escribir(p->TXTNroDocumento, documento.numero);
    PasarA(p->TXTApellido);
}

// What a new tab needs besides the document, the names and the address, where a look-up left it empty.
void completarPestanaNueva(PestanaRepTecnico* p)
{
    // Title, university and registration are filled only where they are empty, so what a look-up
    // brought in is kept and later checks can still see it. The agreement is written in every
    // case: 16 months from 01/03/2024 cover the fixture's end of validity, 30/06/2025, and so no
    // warning has to be scripted.
    if (p->CBTitulos->currentIndex() < 0)
        ElegirConRaton(p->CBTitulos, u"INGENIERO CIVIL"_s);
    if (p->TXTUniversidad->text().isEmpty())
        Teclear(p->TXTUniversidad, u"UTN"_s);
    if (p->TXTMatricula->text().isEmpty())
        Teclear(p->TXTMatricula, u"900"_s);
    p->TXTFechaInicioActa->setText(u"01/03/2024"_s);
    Teclear(p->TXTPlazoActa, u"16"_s);
    dejar(p->TXTPlazoActa, p->TXTUniversidad);
    marcar(p, nombreEspecialidad(1));
}

// The place of the fixture's addresses and a direction, where the tab shows none.
void completarDomicilio(PestanaRepTecnico* p, const QString& direccion)
{
    // The province goes first, as a locality belongs to a province. The capital has the same name
    // as its province, so both choices use the same text.
    ElegirConRaton(p->lugar->DCProvincia, u"VALDORA"_s);
    ElegirConRaton(p->lugar->DCLocalidad, u"VALDORA"_s);
    Escribir(p->TXTDireccion, direccion);
}

// What the tab shows of the address: direction, phone, province and locality.
QStringList domicilioMostrado(const PestanaRepTecnico* p)
{
    return {p->TXTDireccion->text(), p->TXTTelefono->text(), p->lugar->DCProvincia->currentText(),
            p->lugar->DCLocalidad->currentText()};
}

// What a tab tells when it shows the owner of the natural-person company, whose title it refuses.
Dialogos::Mensaje tituloDelDuenoRechazado(int pestana)
{
    // The message counts the tabs from 1 while the code counts from 0, so index 1 gives "N° 2".
    return sinTitulo(
        u"El representante Técnico N° %1 no puede ser Maestro Mayor de Obras"_s.arg(pestana + 1));
}

// The person's DIRTECNICO row, "APELLIDO|NOMBRE|TITULO|NUMEROMATRICULA|UNIVERSIDAD" (NULL spelled out).
QString tecnicoGuardado(const Fixture::Documento& d)
{
    // Title, registration and university are spelled out as NULL, so a NULL can be told from an
    // empty text. A missing row gives an empty string, and so would a NULL surname or first name,
    // since joining with NULL gives NULL in SQL.
    return valor(u"SELECT APELLIDO || '|' || NOMBRE || '|' || IFNULL(TITULO, 'NULL') || '|' || "
                 u"IFNULL(NUMEROMATRICULA, 'NULL') || '|' || IFNULL(UNIVERSIDAD, 'NULL') FROM DIRTECNICO "
                 u"WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                 {d.tipo, d.numero})
        .toString();
}

// What the tab shows of the person's DIRTECNICO row: names, title, university, registration.
QStringList tecnicoMostrado(const PestanaRepTecnico* p)
{
    return {p->TXTApellido->text() + u' ' + p->TXTNombre->text(), p->CBTitulos->currentText(),
            p->TXTUniversidad->text(), p->TXTMatricula->text()};
}

// The place of the fixture's addresses: province 1 and its locality 1, the capital of the same name.
const QStringList kLugarGuardado{u"VALDORA"_s, u"VALDORA"_s};

// The person's address rows, "IDDOMICILIO|DIRECCION|TELEFONO" (NULL spelled out), by row.
QString domiciliosDe(const Fixture::Documento& d)
{
    // All the person's address rows are joined with commas, so a second row left behind by a save
    // would show in the comparison. The left join keeps a link whose DOMICILIO row is gone, with
    // NULL as its street. A person with no address gives an empty string.
    return valor(u"SELECT GROUP_CONCAT(R.IDDOMICILIO || '|' || IFNULL(D.DIRECCION, 'NULL') || '|' || "
                 u"IFNULL(R.TELEFONO, 'NULL'), ',') FROM (SELECT * FROM DOMICILIOREPTEC WHERE TIPODOC = ? "
                 u"AND NUMERODOC = ? ORDER BY ROWID) R LEFT JOIN DOMICILIO D ON R.IDDOMICILIO = D.ID"_s,
                 {d.tipo, d.numero})
        .toString();
}

} // namespace

class TstFRMRepTecnicos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aperturaDetenida_data();
    void aperturaDetenida();
    void plazoDelActaQueNoEsNumeroSeCorrige();
    void finDeValidez_data();
    void finDeValidez();
    void pestanasPorApellidoYNombreConSusDatos();
    void tabulacionEnOrdenDeLectura();
    void masDeCincoSeAvisanYSeCarganCinco();
    void numeroConPuntosSeReescribeEnTodasLasTablas();
    void tituloNoUniversitarioSeRechazaConElNumeroDePestana();
    void nuevoTituloSeAgregaYSeElige();
    void archivoDeTitulosAjenoSeAvisaYNoSeEscribe();
    void nuevoRepresentanteSeGuardaEntero();
    void faltanDatosNoSeEscribeNada_data();
    void faltanDatosNoSeEscribeNada();
    void especialidadesDeUnGuardadoSeEscribenAlMarcar();
    void documentoDelDuenoDeshabilitaElActa();
    void avisoDelActaAlSalirDeLosCuadros_data();
    void avisoDelActaAlSalirDeLosCuadros();
    void cambioDeDocumentoArrastraLosVinculos();
    void cambioADocumentoDeOtroSeRechaza();
    void baseOcupadaSeAvisaUnaVez();
    void eliminarQuitaLosVinculosDeEstaEmpresa_data();
    void eliminarQuitaLosVinculosDeEstaEmpresa();
    void nuevaLocalidadNoGuardaLoPendiente();
    void vistasPrevias();
    void abreDesdeLaVentanaPrincipal();
    void guardarSinEditarNoCambiaNada();
    void documentoDeOtraPersonaGuardaLosNombresMostrados_data();
    void documentoDeOtraPersonaGuardaLosNombresMostrados();
    void documentoDeOtraPersonaGuardaLaDireccionTecleada();
    void representanteDeOtraEmpresaConservaUnDomicilio();
    void documentoBuscadoMuestraElDomicilioDeLaPersona_data();
    void documentoBuscadoMuestraElDomicilioDeLaPersona();
    void documentoSinDomicilioNoSigueConElAnterior_data();
    void documentoSinDomicilioNoSigueConElAnterior();
    void cambioADocumentoConDomicilioDejaUnaFila_data();
    void cambioADocumentoConDomicilioDejaUnaFila();
    void cambioADocumentoDeOtroRepresentanteLoReemplaza();
    void otraPersonaReemplazaAlRepresentanteSoloEnLaEmpresa();
    void documentoSinCambiarConservaLaDireccionTecleada();
    void documentoSinCambiarConservaLosNombresTecleados_data();
    void documentoSinCambiarConservaLosNombresTecleados();
    void documentoReescritoNoEscribeEnOtraPersona_data();
    void documentoReescritoNoEscribeEnOtraPersona();
    void tipoElegidoDespuesDelNumeroMuestraYConservaLaPersona_data();
    void tipoElegidoDespuesDelNumeroMuestraYConservaLaPersona();
    void documentoPropioVuelveAMostrarAlRepresentante_data();
    void documentoPropioVuelveAMostrarAlRepresentante();
    void documentoAnteriorDeVueltaRestauraAAmbos_data();
    void documentoAnteriorDeVueltaRestauraAAmbos();
};

// The date is pinned because the end of validity depends on the current year. The printer is
// declared as installed so that previews do not stop at the question about a missing one; the
// preview test switches this off for itself.
void TstFRMRepTecnicos::init()
{
    Reloj::FijarAhora(QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
    FijarImpresoraInstalada(true);
}

// Qt Test runs this after every data row, also after a failed one, so neither the pinned date nor
// a printer state set in the middle of a test reaches the next.
void TstFRMRepTecnicos::cleanup()
{
    Reloj::FijarAhora({});
    FijarImpresoraInstalada(std::nullopt);
}

// Each row spoils one stored value of company 1 and gives the message that must stop the opening.
// The title column also decides the icon in the test: an empty title goes with the information
// icon, the application's title with none.
void TstFRMRepTecnicos::aperturaDetenida_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("titulo");
    const QString app = Dialogos::TituloAplicacion();
    QTest::newRow("sin fila de presentación")
        << u"DELETE FROM DATOSEMP WHERE EMPRESA = 1"_s
        << u"Aún no se ha ingresado la fecha de cierre del presente ejercicio económico."_s << app;
    QTest::newRow("sin cierre del ejercicio")
        << u"UPDATE DATOSEMP SET FECHACIERREEJER = NULL WHERE EMPRESA = 1"_s
        << u"Aún no ha ingresado la fecha de cierre del presente ejercicio económico."_s << app;
    QTest::newRow("sin inscripción")
        << u"UPDATE EMPRESAIND SET FECHAINSRPCOM = NULL WHERE CODIGO = 1"_s
        << u"Aún no ha ingresado la fecha de inscripción en el Registro Público de Comercio."_s << app;
    QTest::newRow("sin mes de cierre") << u"UPDATE EMPRESAIND SET CIERREEJER = NULL WHERE CODIGO = 1"_s
                                       << u"Aún no ha ingresado el mes de cierre de ejercicio."_s << app;
    QTest::newRow("sociedad sin vencimiento")
        << u"UPDATE EMPRESAIND SET FECHAVENCSOC = NULL WHERE CODIGO = 1"_s
        << u"Debe cargar la fecha de vencimiento de la sociedad."_s << QString();
    // A stored figure that is no number is never taken for none; the company is named as the windows
    // show it.
    const QString empresa = u"la empresa "_s + Fixture::kRazonSocialJuridica;
    QTest::newRow("prórroga que no es un número")
        << u"UPDATE EMPRESAIND SET PRORROGAVENCSOC = 'abc' WHERE CODIGO = 1"_s
        << u"El valor de la prórroga de la sociedad guardado para %1 no es un número válido: «abc». "
           u"Corríjalo antes de continuar."_s.arg(empresa)
        << app;
    // Nor is a closing month that is no month taken for January.
    const QString fueraDeRango = u"está fuera de rango: «%1». Debe ser un número entero de 1 a 12."_s;
    // The reasons hold a %1 of their own for the offending value. It is filled first, and the
    // finished sentence then goes into the full message as its second argument.
    const QString noEsNumero = u"no es un número válido: «%1»."_s;
    const QString fraccion = u"no es un número entero: «%1». Debe ser un número entero de 1 a 12."_s;
    // A number outside 1 to 12, a fraction and a text that is no number get different reasons.
    // "+3" counts as no number because of its sign, although it could be read as 3.
    for (const auto& [mes, motivo] : {std::pair{u"13"_s, fueraDeRango}, std::pair{u"3,5"_s, fraccion},
                                      std::pair{u"+3"_s, noEsNumero}, std::pair{u"marzo"_s, noEsNumero}})
        QTest::addRow("mes de cierre %s", qPrintable(mes))
            << u"UPDATE EMPRESAIND SET CIERREEJER = '%1' WHERE CODIGO = 1"_s.arg(mes)
            << u"El valor del mes de cierre del ejercicio guardado para %1 %2 "
               "Corríjalo antes de continuar."_s.arg(empresa, motivo.arg(mes))
            << app;
}

// The engineer's number is first stored with dots, and loading the window would rewrite it without
// them. Finding "24.123.456" at the end therefore shows that the opening stopped before any
// representative was loaded or changed.
void TstFRMRepTecnicos::aperturaDetenida()
{
    QFETCH(QString, sql);
    QFETCH(QString, mensaje);
    QFETCH(QString, titulo);
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DIRTECNICO SET NUMERODOC = '24.123.456' WHERE NUMERODOC = ?"_s,
                             {kIngeniero});
    base.conexion().Ejecutar(sql);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(
        {mensaje, titulo, titulo.isEmpty() ? Dialogos::Icono::Informacion : Dialogos::Icono::Ninguno});
    VentanasGuion ventanas; // no window is shown
    abrir(kJuridica);
    QCOMPARE(guion.Pendientes(), 0);
    // Nothing was loaded: the stored number keeps its dots.
    QCOMPARE(documentos(u"DIRTECNICO"_s, u"WHERE NUMERODOC LIKE '24%'"_s), QStringList{u"DNI|24.123.456"_s});
}

// An agreement's term that is no number opens the window all the same: its box shows it as stored, and
// "Guardar" refuses it until a number is typed, which is stored.
void TstFRMRepTecnicos::plazoDelActaQueNoEsNumeroSeCorrige()
{
    // The architect is given an address first, since her tab is saved in full here and nothing but
    // the term should stand in the way.
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.conexion().Ejecutar(u"UPDATE DIRTECNICOEMP SET PLAZO = 'inf' WHERE EMPRESA = 1 AND NUMERODOC = ?"_s,
                             {Fixture::kArquitectaJuridica.numero});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje({u"El valor del plazo del acta acuerdo guardado para el representante técnico MARÍA INÉS "
                   u"OLIVERA no es un número válido: «inf». Corríjalo antes de continuar."_s,
                   Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([&guion](FRMRepTecnicos& v) {
        PestanaRepTecnico* olivera = v.Pestana(0);
        QCOMPARE(olivera->TXTPlazoActa->text(), u"inf"_s);
        Clic(v.BotonGuardar());
        // The message must have come up by the end of the first save. The second one, after 36 is
        // typed, has no message queued and is expected to go through quietly.
        QCOMPARE(guion.Pendientes(), 0);
        Escribir(olivera->TXTPlazoActa, u"36"_s);
        Clic(v.BotonGuardar());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(valor(u"SELECT PLAZO FROM DIRTECNICOEMP WHERE EMPRESA = 1 AND NUMERODOC = ?"_s,
                   {Fixture::kArquitectaJuridica.numero})
                 .toDouble(),
             36.0);
}

// The validity normally ends on 30/06/2025 for a balance closed on 31/12/2023. A company that
// expires sooner, its extension included, brings the date forward. The extension is counted in
// years of 365 days with the fraction of a day dropped: 0.5 gives 182 days, from 31/12/2023 to
// 30/06/2024, and 1.4 gives 511 days, to 25/05/2025. A natural person has no such limit, even with
// an expiry date stored.
void TstFRMRepTecnicos::finDeValidez_data()
{
    QTest::addColumn<QString>("empresa");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QDate>("esperado");
    QTest::newRow("vence la sociedad después: V de cierre 31/12/2023")
        << kJuridica << QString() << QDate(2025, 6, 30);
    QTest::newRow("vence 31/12/2024 sin prórroga")
        << kJuridica << u"UPDATE EMPRESAIND SET FECHAVENCSOC = '2024-12-31', PRORROGAVENCSOC = NULL"_s
        << QDate(2024, 12, 31);
    QTest::newRow("vence 31/12/2024 con prórroga 0")
        << kJuridica << u"UPDATE EMPRESAIND SET FECHAVENCSOC = '2024-12-31', PRORROGAVENCSOC = 0"_s
        << QDate(2024, 12, 31);
    QTest::newRow("vence 31/12/2024 con un año")
        << kJuridica << u"UPDATE EMPRESAIND SET FECHAVENCSOC = '2024-12-31', PRORROGAVENCSOC = 1"_s
        << QDate(2025, 6, 30);
    QTest::newRow("vence 31/12/2023 con un año")
        << kJuridica << u"UPDATE EMPRESAIND SET FECHAVENCSOC = '2023-12-31', PRORROGAVENCSOC = 1"_s
        << QDate(2024, 12, 30);
    QTest::newRow("vence 31/12/2023 con medio año: 182 días")
        << kJuridica << u"UPDATE EMPRESAIND SET FECHAVENCSOC = '2023-12-31', PRORROGAVENCSOC = 0.5"_s
        << QDate(2024, 6, 30);
    QTest::newRow("vence 31/12/2023 con 1,4 años: 511 días")
        << kJuridica << u"UPDATE EMPRESAIND SET FECHAVENCSOC = '2023-12-31', PRORROGAVENCSOC = 1.4"_s
        << QDate(2025, 5, 25);
    QTest::newRow("vence 31/12/2023 con más años de los que se escriben")
        << kJuridica
        << u"UPDATE EMPRESAIND SET FECHAVENCSOC = '2023-12-31', PRORROGAVENCSOC = 999999999999999"_s
        << QDate(2025, 6, 30);
    QTest::newRow("persona física sin tope")
        << kFisica << u"UPDATE EMPRESAIND SET FECHAVENCSOC = '2020-01-01' WHERE CODIGO = 2"_s
        << QDate(2025, 6, 30);
    QTest::newRow("inscripta este año, cierre en diciembre")
        << kJuridica << u"UPDATE EMPRESAIND SET FECHAINSRPCOM = '2024-02-01'"_s << QDate(2025, 6, 30);
    QTest::newRow("inscripta este año, diciembre guardado por un build anterior")
        << kJuridica << u"UPDATE EMPRESAIND SET FECHAINSRPCOM = '2024-02-01', CIERREEJER = '12,0'"_s
        << QDate(2025, 6, 30);
}

// An empty statement leaves the fixture as it is. The natural-person company always brings up the
// refusal of its owner's title while loading, so that message is queued for it and for no other
// row.
void TstFRMRepTecnicos::finDeValidez()
{
    QFETCH(QString, empresa);
    QFETCH(QString, sql);
    QFETCH(QDate, esperado);
    BaseDePrueba base;
    if (!sql.isEmpty())
        base.conexion().Ejecutar(sql);
    base.Confirmar();
    DialogosGuion guion;
    if (empresa == kFisica) // the owner's stored title
        guion.Mensaje(sinTitulo(u"El representante Técnico N° 1 no puede ser Maestro Mayor de Obras"_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([esperado](FRMRepTecnicos& v) {
        QCOMPARE(v.FinValidez(), esperado);
        salir(v);
    });
    abrir(empresa);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Three representatives are added to the fixture's two, which fills the five tabs. Two of them
// share a surname, so the first name has to decide their order: ABEL comes before ANA although he
// was inserted later.
void TstFRMRepTecnicos::pestanasPorApellidoYNombreConSusDatos()
{
    BaseDePrueba base;
    agregarRepresentante(base, Fixture::kJuridica, u"30000001"_s, u"PEREZ"_s, u"ANA"_s);
    agregarRepresentante(base, Fixture::kJuridica, u"30000002"_s, u"DIAZ"_s, u"LUIS"_s);
    agregarRepresentante(base, Fixture::kJuridica, u"30000003"_s, u"PEREZ"_s, u"ABEL"_s,
                         u"ING. EN CONSTRUCCIONES"_s);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        QCOMPARE(v.windowTitle(), u"Representantes Técnicos..."_s);
        QCOMPARE(v.SSTab1->tabText(4), u"Rep. Técnico 5"_s);
        QCOMPARE(apellidos(v), (QStringList{u"DIAZ LUIS"_s, u"OLIVERA MARÍA INÉS"_s, u"PEREZ ABEL"_s,
                                            u"PEREZ ANA"_s, u"ROMERO CARLOS EDUARDO"_s}));
        PestanaRepTecnico* olivera = v.Pestana(1);
        QCOMPARE(olivera->CBTipoDoc->currentText(), u"LC"_s);
        QCOMPARE(olivera->CBTitulos->currentText(), u"ARQUITECTA"_s);
        QCOMPARE(olivera->TXTMatricula->text(), u"E/T"_s);
        QCOMPARE(olivera->TXTFechaInicioActa->text(), u"01/03/2023"_s);
        QCOMPARE(olivera->TXTPlazoActa->text(), u"24"_s);
        QVERIFY(olivera->ActaHabilitada());
        QVERIFY(!olivera->CHKRepresenta->isChecked());
        // A title new to the file is appended and selected.
        QCOMPARE(v.Pestana(2)->CBTitulos->currentText(), u"ING. EN CONSTRUCCIONES"_s);
        QCOMPARE(v.Pestana(3)->CBTitulos->currentText(), u"INGENIERO CIVIL"_s);
        // Loading fills every box and may add titles to the lists, yet none of it may count as an
        // edit by the user.
        QVERIFY(!v.Modificado());
        PestanaRepTecnico* romero = v.Pestana(4);
        // The tab is brought to the front before its address is read. The tests in general enter a
        // tab before they look at its address.
        v.SSTab1->setCurrentIndex(4);
        QCOMPARE(romero->TXTDireccion->text(), u"JOAQUÍN V. GONZÁLEZ 312"_s);
        QCOMPARE(romero->TXTTelefono->text(), u"0380-154778899"_s);
        QVERIFY(!romero->lugar->DCLocalidad->currentText().isEmpty());
        QVERIFY(romero->CHKRepresenta->isChecked());
        QStringList marcadas;
        for (int i = 0; i < romero->LSTEspecialidades->count(); ++i)
            if (romero->LSTEspecialidades->item(i)->checkState() == Qt::Checked)
                marcadas.append(romero->LSTEspecialidades->item(i)->text());
        QCOMPARE(marcadas.size(), 3);
        QVERIFY(romero->LSTEspecialidades->isEnabled());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Each title found once in the file; the empty record before each appended one.
    QCOMPARE(ArchivoTitulos::Leer(Rutas::RutaTitulos()),
             (QStringList{u"INGENIERO CIVIL"_s, QString(), u"ARQUITECTA"_s, QString(),
                          u"ING. EN CONSTRUCCIONES"_s}));
    // Opening again appends nothing.
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) { salir(v); });
    // On this second opening every stored title is already in the file, so it stays at five
    // records: three titles and the two empty records between them.
    abrir(kJuridica);
    QCOMPARE(ArchivoTitulos::Leer(Rutas::RutaTitulos()).size(), 5);
}

// Tab goes down the boxes of a representative as they read: the degree and its university before the
// registration number.
void TstFRMRepTecnicos::tabulacionEnOrdenDeLectura()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        PestanaRepTecnico* p = v.Pestana(0);
        // The walk starts from the surname box, which is not part of the result: RecorridoTab
        // lists the six boxes reached afterwards.
        p->TXTApellido->setFocus();
        QCOMPARE(RecorridoTab(6), (QStringList{u"TXTNombre"_s, u"CBTitulos"_s, u"CMDNuevoTitulo"_s,
                                               u"TXTUniversidad"_s, u"TXTMatricula"_s, u"CHKRepresenta"_s}));
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Four added representatives and the fixture's two make six. By surname and first name the two of
// the fixture come first, then ZAPATA A, B and C; ZAPATA D is the one left out, which the name on
// the last tab shows.
void TstFRMRepTecnicos::masDeCincoSeAvisanYSeCarganCinco()
{
    BaseDePrueba base;
    for (int i = 0; i < 4; ++i)
        agregarRepresentante(base, Fixture::kJuridica, u"3000000%1"_s.arg(i), u"ZAPATA"_s,
                             QString(QChar(u'A' + i)));
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(sinTitulo(u"La empresa tiene 6 representantes técnicos y la ventana muestra cinco: se "
                            u"cargan los cinco primeros por apellido y nombre."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        QCOMPARE(apellidos(v).last(), u"ZAPATA C"_s);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The dotted number is put into all four tables that hold it, so the rows still belong together.
// Opening the window must rewrite every one of them: a table left out would cut the person off
// from the address or the specialities.
void TstFRMRepTecnicos::numeroConPuntosSeReescribeEnTodasLasTablas()
{
    BaseDePrueba base;
    for (const QString& tabla :
         {u"DIRTECNICO"_s, u"DIRTECNICOEMP"_s, u"DIRTECNICOEMPESPEC"_s, u"DOMICILIOREPTEC"_s})
        base.conexion().Ejecutar(u"UPDATE %1 SET NUMERODOC = '24.123.456' WHERE NUMERODOC = ?"_s.arg(tabla),
                                 {kIngeniero});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        PestanaRepTecnico* romero = v.Pestana(1);
        QCOMPARE(romero->TXTNroDocumento->text(), kIngeniero);
        v.SSTab1->setCurrentIndex(1);
        QCOMPARE(romero->TXTTelefono->text(), u"0380-154778899"_s); // the address follows the person
        salir(v);                                                   // does not undo the rewrite
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Each table must have lost the dotted number and hold the plain one. The table's name is
    // given to QVERIFY2, because the line alone would not tell which of the four failed.
    for (const QString& tabla :
         {u"DIRTECNICO"_s, u"DIRTECNICOEMP"_s, u"DIRTECNICOEMPESPEC"_s, u"DOMICILIOREPTEC"_s})
        QVERIFY2(!documentos(tabla).join(u',').contains(u"24.123.456"_s) &&
                     documentos(tabla).contains(u"DNI|"_s + kIngeniero),
                 qPrintable(tabla));
    QCOMPARE(base.Contar(u"DIRTECNICOEMPESPEC"_s, u"NUMERODOC = ?"_s, {kIngeniero}), 3);
}

// A representative whose surname sorts before the owner's pushes the owner to the second tab. The
// message must then say "N° 2", which shows that it follows the tab and is not a fixed text. The
// refused title leaves the box without a choice and must not get into the titles file.
void TstFRMRepTecnicos::tituloNoUniversitarioSeRechazaConElNumeroDePestana()
{
    BaseDePrueba base;
    agregarRepresentante(base, Fixture::kFisica, u"30000009"_s, u"ALVAREZ"_s, u"JUAN"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(sinTitulo(u"El representante Técnico N° 2 no puede ser Maestro Mayor de Obras"_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        PestanaRepTecnico* dueno = v.Pestana(1);
        QCOMPARE(dueno->TXTApellido->text(), u"PEREYRA"_s);
        QCOMPARE(dueno->CBTitulos->currentIndex(), -1);
        // The owner of a natural-person company has no agreement.
        QVERIFY(!dueno->ActaHabilitada());
        QVERIFY(v.Pestana(0)->ActaHabilitada());
        salir(v);
    });
    abrir(kFisica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QVERIFY(!ArchivoTitulos::Leer(Rutas::RutaTitulos()).contains(u"MAESTRO MAYOR DE OBRAS"_s));
}

// The two handlers for FRMNuevoTitulo serve the two clicks in the order in which they were queued:
// the first leaves without a title, the second types one in small letters and saves it. The list
// shows it in capitals and in alphabetical order, while the file keeps it where it was appended,
// at the end.
void TstFRMRepTecnicos::nuevoTituloSeAgregaYSeElige()
{
    BaseDePrueba base;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        v.SSTab1->setCurrentIndex(2);
        QTest::mouseClick(v.Pestana(2)->CMDNuevoTitulo, Qt::LeftButton); // "Salir"
        QTest::mouseClick(v.Pestana(2)->CMDNuevoTitulo, Qt::LeftButton);
        QCOMPARE(v.Pestana(2)->CBTitulos->currentText(), u"AGRIMENSOR"_s);
        QCOMPARE(v.Pestana(2)->CBTitulos->itemText(2), u"ARQUITECTA"_s); // in alphabetical order
        salir(v);
    });
    ventanas.Esperar<FRMNuevoTitulo>(
        [](FRMNuevoTitulo& d) { QTest::mouseClick(d.BTNSalir, Qt::LeftButton); });
    ventanas.Esperar<FRMNuevoTitulo>([](FRMNuevoTitulo& d) {
        Teclear(d.TXTTitulo, u"agrimensor"_s);
        QTest::mouseClick(d.ABTNGuardar, Qt::LeftButton);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // After the two titles of the stored representatives, each behind an empty record.
    QCOMPARE(ArchivoTitulos::Leer(Rutas::RutaTitulos()),
             (QStringList{u"ARQUITECTA"_s, QString(), u"INGENIERO CIVIL"_s, QString(), u"AGRIMENSOR"_s}));
}

// A file of another kind in the titles file's place: each list that reads it tells the user, the stored
// titles are still offered and chosen, and neither they nor a new title are written into it.
void TstFRMRepTecnicos::archivoDeTitulosAjenoSeAvisaYNoSeEscribe()
{
    BaseDePrueba base;
    const QByteArray ajeno = "INGENIERO CIVIL\r\nARQUITECTA\r\n";
    {
        // The braces around these lines close the file before the window opens, so its content is
        // written out by the time the titles are read.
        QFile f(Rutas::RutaTitulos());
        QVERIFY(QDir().mkpath(QFileInfo(f).absolutePath()) && f.open(QIODevice::WriteOnly));
        f.write(ajeno);
    }
    // The same text is expected three times, once for each reading of the file: the tabs of the
    // two stored representatives and the button for a new title.
    const Dialogos::Mensaje rechazo =
        sinTitulo(u"El archivo %1 no es un archivo de títulos: el registro 1 no guarda un título."_s.arg(
            QDir::toNativeSeparators(Rutas::RutaTitulos())));
    DialogosGuion guion;
    guion.Mensaje(rechazo).Mensaje(rechazo); // the two stored representatives
    guion.Mensaje(rechazo);                  // "Nuevo Título"
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        QCOMPARE(v.Pestana(0)->CBTitulos->currentText(), u"ARQUITECTA"_s);
        QCOMPARE(v.Pestana(1)->CBTitulos->currentText(), u"INGENIERO CIVIL"_s);
        QTest::mouseClick(v.Pestana(0)->CMDNuevoTitulo, Qt::LeftButton);
        // The new title could not be kept, so the choice made before the click must still stand.
        QCOMPARE(v.Pestana(0)->CBTitulos->currentText(), u"ARQUITECTA"_s);
        salir(v);
    });
    ventanas.Esperar<FRMNuevoTitulo>([](FRMNuevoTitulo& d) {
        Teclear(d.TXTTitulo, u"agrimensor"_s);
        QTest::mouseClick(d.ABTNGuardar, Qt::LeftButton);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QFile f(Rutas::RutaTitulos());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The bytes are compared, not the titles read from them, so that even a single appended record
    // would be noticed.
    QCOMPARE(f.readAll(), ajeno);
}

// Follows a new representative from an empty tab to the stored rows. Each step unlocks or checks
// the next: the look-up settles whether an agreement is due, leaving the name box enables the
// specialities, and the first save turns the tab into a stored one. The second save must then
// update the same rows and not add others.
void TstFRMRepTecnicos::nuevoRepresentanteSeGuardaEntero()
{
    BaseDePrueba base;
    domicilioArquitecta(base);
    // The mark is cleared so that the "S" checked at the end can only have been set by the save.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    // The new address is expected under the next free identifier. It has to be worked out before
    // the window opens, as the save itself moves the maximum.
    const qint64 domicilio = base.Valor(u"SELECT MAX(ID) + 1 FROM DOMICILIO"_s).toLongLong();
    DialogosGuion guion;
    guion.Mensaje({u"La empresa no se encuentra habilitada por el Consejo Profesional en la especialidad "
                   u"seleccionada."_s,
                   Dialogos::TituloAplicacion(), Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        v.SSTab1->setCurrentIndex(2);
        PestanaRepTecnico* p = v.Pestana(2);
        QVERIFY(!p->LSTEspecialidades->isEnabled());
        QCOMPARE(p->CBTitulos->currentIndex(), -1);
        p->CBTipoDoc->setCurrentIndex(p->CBTipoDoc->findText(u"DNI"_s));
        Teclear(p->TXTNroDocumento, u"30.111.222"_s);
        // The look-up is called directly here instead of by leaving the box. It also takes the
        // dots out of the number: "30.111.222" becomes "30111222".
        p->documento->Buscar();
        QCOMPARE(p->TXTNroDocumento->text(), u"30111222"_s);
        QVERIFY(p->ActaHabilitada()); // nobody of the company: an agreement is due
        Teclear(p->TXTApellido, u"gómez"_s);
        Teclear(p->TXTNombre, u"lucía"_s);
        dejar(p->TXTNombre, p->TXTUniversidad);
        QVERIFY(p->LSTEspecialidades->isEnabled());
        p->CBTitulos->setCurrentIndex(p->CBTitulos->findText(u"INGENIERO CIVIL"_s));
        Teclear(p->TXTUniversidad, u"utn"_s);
        Teclear(p->TXTMatricula, u"E/T"_s);
        p->TXTFechaInicioActa->setText(u"01/03/2024"_s);
        Teclear(p->TXTPlazoActa, u"16"_s);
        dejar(p->TXTPlazoActa, p->TXTDireccion); // covers V: no warning
        p->lugar->DCProvincia->setCurrentIndex(0);
        p->lugar->DCLocalidad->setCurrentIndex(0);
        Teclear(p->TXTDireccion, u"SAN MARTÍN 10"_s);
        Teclear(p->TXTTelefono, u"0380-4420000"_s);
        marcar(p, nombreEspecialidad(4)); // not enabled by the council
        marcar(p, nombreEspecialidad(1));
        // The tick on speciality 4 must have been taken back after the message. Speciality 1,
        // ticked afterwards, is then the only one stored.
        QCOMPARE(v.Pestana(2)
                     ->LSTEspecialidades->findItems(nombreEspecialidad(4), Qt::MatchExactly)
                     .first()
                     ->checkState(),
                 Qt::Unchecked);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QVERIFY(p->Guardada());
        // A second save updates the same rows.
        p->TXTTelefono->setText(u"0380-4429999"_s);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    Conexion otra;
    // Reads the person and the link to the company in one row. The names and the university typed
    // in small letters are expected in capitals.
    QSqlQuery q = otra.Consulta(
        u"SELECT D.NOMBRE, D.APELLIDO, D.TITULO, D.NUMEROMATRICULA, D.UNIVERSIDAD, E.PERTENECEEMP, "
        u"E.REPRESENTA, E.\"DUEÑO\", E.FECHAINICIO, E.PLAZO FROM DIRTECNICO D JOIN DIRTECNICOEMP E "
        u"ON D.TIPODOC = E.TIPODOC AND D.NUMERODOC = E.NUMERODOC WHERE E.EMPRESA = 1 AND D.NUMERODOC = '30111222'"_s);
    QVERIFY(q.next());
    QStringList fila;
    for (int i = 0; i < 10; ++i)
        fila.append(q.value(i).toString());
    QCOMPARE(fila, (QStringList{u"LUCÍA"_s, u"GÓMEZ"_s, u"INGENIERO CIVIL"_s, u"E/T"_s, u"UTN"_s, u"N"_s,
                                u"N"_s, u"N"_s, u"2024-03-01"_s, u"16"_s}));
    QCOMPARE(
        valor(u"SELECT GROUP_CONCAT(ESPECIALIDAD) FROM DIRTECNICOEMPESPEC WHERE NUMERODOC = '30111222'"_s)
            .toString(),
        u"1"_s);
    QCOMPARE(
        valor(u"SELECT IDDOMICILIO || '|' || TELEFONO FROM DOMICILIOREPTEC WHERE NUMERODOC = '30111222'"_s)
            .toString(),
        u"%1|0380-4429999"_s.arg(domicilio));
    QCOMPARE(valor(u"SELECT DIRECCION || '|' || TIPO FROM DOMICILIO WHERE ID = ?"_s, {domicilio}).toString(),
             u"SAN MARTÍN 10|R"_s);
    QCOMPARE(valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE = 'A'"_s).toString(),
             u"S"_s);
}

// The first row leaves the document out, which has a message of its own that names the tab. The
// second gives a document but leaves other required boxes empty, which gets the general message
// about the yellow boxes.
void TstFRMRepTecnicos::faltanDatosNoSeEscribeNada_data()
{
    QTest::addColumn<bool>("conDocumento");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("nombres sin documento")
        << false << u"Debe ingresar el número de documento del representante técnico nº 3"_s;
    QTest::newRow("cuadros sin completar")
        << true << u"Para guardar los datos debe completar todos los cuadros en amarillo."_s;
}

// The first tab is edited as well, and its new university must not be stored either. A tab with
// missing data stops the save for the whole window, unlike a document that clashes with another
// representative's, where the other tabs are still saved.
void TstFRMRepTecnicos::faltanDatosNoSeEscribeNada()
{
    QFETCH(bool, conDocumento);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(sinTitulo(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([conDocumento](FRMRepTecnicos& v) {
        v.Pestana(0)->TXTUniversidad->setText(u"OTRA UNIVERSIDAD"_s);
        PestanaRepTecnico* p = v.Pestana(2);
        p->TXTApellido->setText(u"SOSA"_s);
        p->TXTNombre->setText(u"PEDRO"_s);
        if (conDocumento) {
            p->CBTipoDoc->setCurrentIndex(0);
            p->TXTNroDocumento->setText(u"31222333"_s);
            // The document is set without a look-up, so the field that the look-up would fill is
            // set by hand. With "N" the person is no owner, and the agreement's boxes are among
            // those required.
            p->dueno = u"N"_s;
        }
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        if (conDocumento) {
            QCOMPARE(Aspecto::FondoDe(p->TXTFechaInicioActa), Aspecto::kRequerido);
            QCOMPARE(Aspecto::FondoDe(p->LSTEspecialidades), Aspecto::kRequerido);
        }
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Three is the number of people the fixture starts with, so the half-filled tab added nobody.
    QCOMPARE(base.Contar(u"DIRTECNICO"_s), 3);
    QCOMPARE(valor(u"SELECT COUNT(*) FROM DIRTECNICO WHERE UNIVERSIDAD = 'OTRA UNIVERSIDAD'"_s).toInt(), 0);
}

// The architect starts with speciality 1. A second one is ticked and saved; after that, 1 and 2
// are unticked and 3 is ticked, without a save. "Salir" must drop those last changes, and the
// stored list is therefore "1,2".
void TstFRMRepTecnicos::especialidadesDeUnGuardadoSeEscribenAlMarcar()
{
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        PestanaRepTecnico* olivera = v.Pestana(0);
        // The save of a stored representative writes no speciality: the tick did.
        marcar(olivera, nombreEspecialidad(2));
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        marcar(olivera, nombreEspecialidad(1), false);
        // The flag follows the ticks, not the database: it holds while at least one speciality is
        // still ticked and goes off with the last one.
        QVERIFY(olivera->marcaEspecialidad);
        marcar(olivera, nombreEspecialidad(2), false);
        QVERIFY(!olivera->marcaEspecialidad); // the last one: "Guardar" would ask for one
        marcar(olivera, nombreEspecialidad(3));
        QVERIFY(v.Modificado());
        salir(v); // discards what was not saved
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(valor(u"SELECT GROUP_CONCAT(ESPECIALIDAD) FROM (SELECT ESPECIALIDAD FROM DIRTECNICOEMPESPEC "
                   u"WHERE NUMERODOC = ? ORDER BY 1)"_s,
                   {Fixture::kArquitectaJuridica.numero})
                 .toString(),
             u"1,2"_s);
}

// Looks up two people in the second tab of the natural-person company. The owner is recognised, so
// his agreement is disabled while the specialities stay open to him. A person outside the company
// then turns the flag back to "N" and enables the agreement, so nothing of the first look-up may
// stick.
void TstFRMRepTecnicos::documentoDelDuenoDeshabilitaElActa()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(tituloDelDuenoRechazado(0));
    guion.Mensaje(tituloDelDuenoRechazado(1)); // the owner looked up shows the title stored
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        PestanaRepTecnico* p = v.Pestana(1);
        v.SSTab1->setCurrentIndex(1);
        p->CBTipoDoc->setCurrentIndex(p->CBTipoDoc->findText(Fixture::kDueno.tipo));
        p->TXTNroDocumento->setText(Fixture::kDueno.numero);
        p->documento->Buscar();
        QCOMPARE(p->TXTApellido->text(), u"PEREYRA"_s);
        QCOMPARE(p->dueno, u"S"_s);
        QVERIFY(!p->ActaHabilitada());
        QVERIFY(p->LSTEspecialidades->isEnabled());
        // The spouse is no owner nor member: a stranger to the company.
        p->TXTNroDocumento->setText(Fixture::kConyuge.numero);
        p->documento->Buscar();
        QCOMPARE(p->dueno, u"N"_s);
        QVERIFY(p->ActaHabilitada());
        salir(v);
    });
    abrir(kFisica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// An empty message means that leaving the box must bring up nothing. With a balance closed on
// 31/12/2023, 12 months from 01/03/2024 fall short of the end of validity and 16 cover it. The
// comparison needs both values, so a missing term or a date box still on its mark stays silent.
// The same pair is tried from both boxes, since either may be filled last.
void TstFRMRepTecnicos::avisoDelActaAlSalirDeLosCuadros_data()
{
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("plazo");
    QTest::addColumn<bool>("salePlazo"); // the box left: the term, or the start
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("cierre"); // the balance's closing date, when not that of V 30/06/2025
    const QString aviso =
        u"Con la duración del acta acuerdo no se cubre el período de validez de las capacidades."_s;
    QTest::newRow("12 meses no cubren V, desde el plazo")
        << u"01/03/2024"_s << u"12"_s << true << aviso << QString();
    QTest::newRow("12 meses no cubren V, desde la fecha")
        << u"01/03/2024"_s << u"12"_s << false << aviso << QString();
    QTest::newRow("16 meses cubren V") << u"01/03/2024"_s << u"16"_s << true << QString() << QString();
    QTest::newRow("sin plazo no se compara")
        << u"01/03/2024"_s << QString() << false << QString() << QString();
    QTest::newRow("sin fecha no se compara") << u"dd/mm/yyyy"_s << u"12"_s << true << QString() << QString();
    QTest::newRow("fecha de 8 caracteres")
        << u"1/3/2024"_s << u"16"_s << false
        << u"La fecha de inicio del acta acuerdo del representante técnico nº 3 no es válida."_s << QString();
    QTest::newRow("plazo no numérico")
        << u"01/03/2024"_s << u"doce"_s << true
        << u"El plazo de vigencia del acta acuerdo no es un número válido."_s << QString();
    QTest::newRow("plazo negativo")
        << u"01/03/2024"_s << u"-3"_s << true
        << u"El plazo de vigencia del acta acuerdo debe ser un número de 0 a 99.999."_s << QString();
    // V 30/06/2021. 4,1 months are 123 days: from 31/08/2020 the agreement ends 31/12/2021; 4 months
    // (120 days) keep it in 2020.
    QTest::newRow("4,1 meses desde 31/08/2020 cubren V 30/06/2021")
        << u"31/08/2020"_s << u"4,1"_s << true << QString() << u"2019-12-31"_s;
    QTest::newRow("4,1 meses, desde la fecha")
        << u"31/08/2020"_s << u"4,1"_s << false << QString() << u"2019-12-31"_s;
    QTest::newRow("4 meses desde 31/08/2020 no cubren V 30/06/2021")
        << u"31/08/2020"_s << u"4"_s << true << aviso << u"2019-12-31"_s;
}

void TstFRMRepTecnicos::avisoDelActaAlSalirDeLosCuadros()
{
    QFETCH(QString, inicio);
    QFETCH(QString, plazo);
    QFETCH(bool, salePlazo);
    QFETCH(QString, mensaje);
    QFETCH(QString, cierre);
    BaseDePrueba base;
    if (!cierre.isEmpty()) {
        // An earlier closing date moves the end of validity back to 30/06/2021, the date the rows
        // with 4 and 4.1 months are worked out for.
        base.conexion().Ejecutar(u"UPDATE DATOSEMP SET FECHACIERREEJER = ? WHERE EMPRESA = 1"_s, {cierre});
        base.Confirmar();
    }
    DialogosGuion guion;
    // The start of the text tells the two kinds of message apart. The warning about the period
    // comes with the title "Error!" and the critical icon and lets the focus go on; the refusal of
    // a value comes with the application's title and keeps the focus in the box.
    if (mensaje.startsWith(u"Con la"_s))
        guion.Mensaje({mensaje, u"Error!"_s, Dialogos::Icono::Critico});
    else if (!mensaje.isEmpty())
        guion.Mensaje(sinTitulo(mensaje));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([=](FRMRepTecnicos& v) {
        v.SSTab1->setCurrentIndex(2);
        PestanaRepTecnico* p = v.Pestana(2);
        p->TXTFechaInicioActa->setText(inicio);
        p->TXTPlazoActa->setText(plazo);
        // The two boxes are of different classes, so one branch is cast to QWidget to give the
        // expression a common type.
        QWidget* caja = salePlazo ? static_cast<QWidget*>(p->TXTPlazoActa) : p->TXTFechaInicioActa;
        dejar(caja, p->TXTDireccion);
        // A refused value keeps the focus in its box.
        QCOMPARE(caja->hasFocus(), !mensaje.isEmpty() && !mensaje.startsWith(u"Con la"_s));
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

// Corrects the engineer's number to one that belongs to nobody. The person, the link, the three
// specialities and the address must all move to the new number, or the representative would lose
// them.
void TstFRMRepTecnicos::cambioDeDocumentoArrastraLosVinculos()
{
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        v.SSTab1->setCurrentIndex(1);
        PestanaRepTecnico* romero = v.Pestana(1);
        romero->TXTNroDocumento->setText(u"24123457"_s);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        // The tab must now hold the new number as its stored document. The second save finds its
        // rows through it, and would miss them under the former number.
        QCOMPARE(romero->guardado.numero, u"24123457"_s);
        Escribir(romero->TXTTelefono, u"0380-1"_s);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    for (const QString& tabla : {u"DIRTECNICO"_s, u"DIRTECNICOEMP"_s, u"DOMICILIOREPTEC"_s})
        QCOMPARE(documentos(tabla, u"WHERE NUMERODOC LIKE '2412%'"_s), QStringList{u"DNI|24123457"_s});
    QCOMPARE(base.Contar(u"DIRTECNICOEMPESPEC"_s, u"NUMERODOC = '24123457'"_s), 3);
    QCOMPARE(valor(u"SELECT TELEFONO FROM DOMICILIOREPTEC WHERE NUMERODOC = '24123457'"_s).toString(),
             u"0380-1"_s);
    // The representative still opens in its tab.
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        QCOMPARE(v.Pestana(1)->TXTNroDocumento->text(), u"24123457"_s);
        salir(v);
    });
    abrir(kJuridica);
}

// OLIVERA's tab retyped to ROMERO's document while ROMERO's own tab is retyped to nobody's: ROMERO still
// represents the company when OLIVERA's tab is saved, so that tab is refused and writes nothing, its edits
// included; ROMERO's tab is saved all the same.
void TstFRMRepTecnicos::cambioADocumentoDeOtroSeRechaza()
{
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    // Taken before the window opens, so the refused tab can be compared with its rows exactly as
    // they were.
    const QString tecnicoOlivera = tecnicoGuardado(Fixture::kArquitectaJuridica);
    const QString domicilioOlivera = domiciliosDe(Fixture::kArquitectaJuridica);
    DialogosGuion guion;
    guion.Mensaje({u"No es posible modificar el número de documento del representante técnico. Existe otro "
                   u"con iguales datos"_s,
                   QString(), Dialogos::Icono::Informacion});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        PestanaRepTecnico* olivera = v.Pestana(0);
        PestanaRepTecnico* romero = v.Pestana(1);
        irAPestana(v, 1);
        Escribir(romero->TXTNroDocumento, u"31000111"_s);
        PasarA(romero->TXTApellido);
        Escribir(romero->TXTUniversidad, u"UNC"_s);
        irAPestana(v, 0);
        buscarDocumento(olivera, Fixture::kIngenieroJuridica);
        QCOMPARE(olivera->TXTTelefono->text(), u"0380-154778899"_s);
        Escribir(olivera->TXTUniversidad, u"UNT"_s);
        Escribir(olivera->TXTDireccion, u"SAN MARTÍN 10"_s);
        Clic(v.BotonGuardar());
        // The stored document of each tab tells how its save ended: the architect's still has the
        // old number, while the engineer's has moved to the new one in the same click.
        QCOMPARE(olivera->guardado.numero, Fixture::kArquitectaJuridica.numero);
        QCOMPARE(romero->guardado.numero, u"31000111"_s);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Nothing of the refused tab was written, in OLIVERA's rows nor in ROMERO's.
    QCOMPARE(tecnicoGuardado(Fixture::kArquitectaJuridica), tecnicoOlivera);
    QCOMPARE(domiciliosDe(Fixture::kArquitectaJuridica), domicilioOlivera);
    QCOMPARE(base.Contar(u"DIRTECNICOEMPESPEC"_s, u"TIPODOC = 'LC'"_s), 1);
    const Fixture::Documento corregido{u"DNI"_s, u"31000111"_s};
    QCOMPARE(tecnicoGuardado(corregido), u"ROMERO|CARLOS EDUARDO|INGENIERO CIVIL|1187|UNC"_s);
    QCOMPARE(domiciliosDe(corregido), u"6|JOAQUÍN V. GONZÁLEZ 312|0380-154778899"_s);
    QCOMPARE(base.Contar(u"DIRTECNICOEMPESPEC"_s, u"NUMERODOC = '31000111'"_s), 3);
    QCOMPARE(base.Contar(u"DIRTECNICOEMP"_s, u"NUMERODOC = ?"_s, {kIngeniero}), 0);
}

// Another program holds the database: "Guardar" tells it once, for all the tabs, and keeps what was
// typed; once the database is free "Guardar" writes it.
void TstFRMRepTecnicos::baseOcupadaSeAvisaUnaVez()
{
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    // An optional lets the handler open the second connection at the right moment and close it
    // again. reset destroys the connection, and with it the write lock that makes the first save
    // fail.
    std::optional<Conexion> otroPrograma;
    DialogosGuion guion;
    guion.Mensaje(sinTitulo(
        u"La base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente nuevamente."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        PestanaRepTecnico* romero = v.Pestana(1);
        v.SSTab1->setCurrentIndex(1);
        QTest::mouseClick(romero->TXTTelefono, Qt::LeftButton);
        QTest::keyClick(romero->TXTTelefono, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(romero->TXTTelefono, u"0380-1"_s);
        otroPrograma.emplace();
        otroPrograma->IniciarEscritura();
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        // The single queued message must be used up by now. The window has two tabs with data, and
        // a message for each would ask for more than the script holds.
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(romero->TXTTelefono->text(), u"0380-1"_s);
        otroPrograma.reset();
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(valor(u"SELECT TELEFONO FROM DOMICILIOREPTEC WHERE NUMERODOC = ?"_s, {kIngeniero}).toString(),
             u"0380-1"_s);
}

// The person and the address are shared between companies, so whether they go depends on whether
// another company still uses them. The two rows cover both answers.
void TstFRMRepTecnicos::eliminarQuitaLosVinculosDeEstaEmpresa_data()
{
    QTest::addColumn<bool>("tambienEnOtra");
    QTest::newRow("también representa a otra empresa") << true;
    QTest::newRow("solo de esta empresa") << false;
}

// Deletes the engineer from company 1, once cancelled and once confirmed. The link and the
// specialities go in both cases; the person, the address link and the address itself go only when
// no other company is left that names him.
void TstFRMRepTecnicos::eliminarQuitaLosVinculosDeEstaEmpresa()
{
    QFETCH(bool, tambienEnOtra);
    BaseDePrueba base;
    domicilioArquitecta(base);
    const QVariantList doc{Fixture::kIngenieroJuridica.tipo, kIngeniero};
    // Makes the engineer the presenter in every company's presentation rows. The test can then
    // tell that the deletion clears those of company 1 and leaves the others.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET TIPODOC = ?, NUMERODOC = ?"_s, doc);
    if (tambienEnOtra)
        base.conexion().Ejecutar(u"INSERT INTO DIRTECNICOEMP(TIPODOC, NUMERODOC, EMPRESA, \"DUEÑO\") "
                                 u"VALUES(?, ?, 2, 'N')"_s,
                                 doc);
    base.Confirmar();
    DialogosGuion guion;
    const auto pregunta =
        Preguntas::Eliminacion(u"¿Está seguro de la eliminación del representante técnico seleccionado?"_s,
                               Preguntas::Forma::Confirmacion);
    // The same question is asked twice and answered differently: the first click must leave the
    // tab as it was, and the second must empty it.
    guion.Mensaje(pregunta, Respuesta::Cancelar).Mensaje(pregunta, Respuesta::Aceptar);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        v.SSTab1->setCurrentIndex(1);
        QTest::mouseClick(v.ABTNEliminar, Qt::LeftButton); // cancelled
        QVERIFY(v.Pestana(1)->Guardada());
        QTest::mouseClick(v.ABTNEliminar, Qt::LeftButton);
        PestanaRepTecnico* p = v.Pestana(1);
        QVERIFY(!p->Guardada());
        QVERIFY(p->TXTApellido->text().isEmpty());
        QVERIFY(p->TXTFechaInicioActa->text().isEmpty());
        QVERIFY(!p->LSTEspecialidades->isEnabled());
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(base.Contar(u"DIRTECNICOEMP"_s, u"NUMERODOC = ? AND EMPRESA = 1"_s, {kIngeniero}), 0);
    QCOMPARE(base.Contar(u"DIRTECNICOEMPESPEC"_s, u"NUMERODOC = ?"_s, {kIngeniero}), 0);
    QCOMPARE(base.Contar(u"DIRTECNICO"_s, u"NUMERODOC = ?"_s, {kIngeniero}), tambienEnOtra ? 1 : 0);
    QCOMPARE(base.Contar(u"DOMICILIOREPTEC"_s, u"NUMERODOC = ?"_s, {kIngeniero}), tambienEnOtra ? 1 : 0);
    QCOMPARE(base.Contar(u"DOMICILIO"_s, u"ID = ?"_s, {Fixture::kDomicilioIngenieroJuridica}),
             tambienEnOtra ? 1 : 0);
    // Only this company's presenter goes.
    QCOMPARE(base.Contar(u"DATOSEMP"_s, u"NUMERODOC IS NULL AND EMPRESA = 1"_s), 2);
    // Compares with the count of all rows of the other companies instead of a fixed number, so it
    // means that every one of them still has its presenter.
    QCOMPARE(base.Contar(u"DATOSEMP"_s, u"NUMERODOC = ? AND EMPRESA <> 1"_s, {kIngeniero}),
             base.Contar(u"DATOSEMP"_s, u"EMPRESA <> 1"_s));
}

// A new locality is for everyone at once and is committed on its own: a representative deleted before
// comes back with "Salir".
void TstFRMRepTecnicos::nuevaLocalidadNoGuardaLoPendiente()
{
    // Deletes a representative without saving and then adds a locality from another tab. If the
    // locality's commit took the whole window along, the deletion would become final with it.
    BaseDePrueba base;
    const QString provincia = valor(u"SELECT NOMBRE FROM PROVINCIA WHERE CODIGOPROV = 1"_s).toString();
    DialogosGuion guion;
    guion
        .Mensaje(Preguntas::Eliminacion(
                     u"¿Está seguro de la eliminación del representante técnico seleccionado?"_s,
                     Preguntas::Forma::Confirmacion),
                 Respuesta::Aceptar)
        .Mensaje({u"Ingresa una nueva localidad para la provincia "_s + provincia, u"Información..."_s,
                  Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo},
                 Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        v.SSTab1->setCurrentIndex(1);
        Pulsar(v.ABTNEliminar);
        QVERIFY(!v.Pestana(1)->Guardada());
        v.SSTab1->setCurrentIndex(0);
        SelectorLugar* lugar = v.Pestana(0)->lugar;
        ElegirConRaton(lugar->DCProvincia, provincia);
        Pulsar(lugar->CMDNuevaLoc);
        QCOMPARE(lugar->DCLocalidad->currentText(), u"TANDIL"_s);
        salir(v);
    });
    ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& d) {
        QCOMPARE(d.windowTitle(), u"Datos de la Localidad..."_s);
        Teclear(d.TXTNombre, u"tandil"_s);
        Pulsar(d.BotonAceptar());
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The two counts belong together: the locality is stored although the window was left without
    // saving, and the engineer's link is still there because the deletion was not saved.
    QCOMPARE(valor(u"SELECT COUNT(*) FROM LOCALIDAD WHERE PROVINCIA = 1 AND NOMBRE = 'TANDIL'"_s).toInt(), 1);
    QCOMPARE(base.Contar(u"DIRTECNICOEMP"_s, u"NUMERODOC = ? AND EMPRESA = 1"_s, {kIngeniero}), 1);
}

// Covers the two previews a tab can ask for. The owner is refused the agreement but gets the sworn
// statement, and a missing printer only brings up a question. A legal person's representative gets
// the agreement under a key of its own.
void TstFRMRepTecnicos::vistasPrevias()
{
    BaseDePrueba base;
    const Dialogos::Mensaje sinImpresora{
        u"No hay ninguna impresora instalada. Puede tener problemas de visualización. ¿Continúa?"_s,
        Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};
    VentanasGuion ventanas;
    {
        // The dialogs and the recorder of this part end with the braces, before the second part
        // creates its own. The summaries of the two companies are thus kept apart.
        DialogosGuion guion;
        guion.Mensaje(sinTitulo(u"El representante Técnico N° 1 no puede ser Maestro Mayor de Obras"_s))
            .Mensaje(sinTitulo(
                u"No es posible generar el acta acuerdo porque el representante técnico es el dueño"_s))
            .Mensaje(sinImpresora, Respuesta::No)
            .Mensaje(sinImpresora, Respuesta::Si);
        GrabadorVistaPrevia grabador;
        ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
            PestanaRepTecnico* dueno = v.Pestana(0);
            dueno->CMDGenerarActa->setEnabled(true); // were it reached: the owner has no agreement
            QTest::mouseClick(dueno->CMDGenerarActa, Qt::LeftButton);
            QTest::mouseClick(dueno->CMDGenerarDecJurada, Qt::LeftButton);
            FijarImpresoraInstalada(false);
            QTest::mouseClick(dueno->CMDGenerarDecJurada, Qt::LeftButton); // No
            QTest::mouseClick(dueno->CMDGenerarDecJurada, Qt::LeftButton); // Yes
            salir(v);
        });
        abrir(kFisica);
        QCOMPARE(ventanas.Pendientes(), 0);
        // Three clicks on the statement give two previews: the first with a printer, without a
        // question, and the last after the answer Si. The one answered No must leave no trace.
        QCOMPARE(grabador.Resumen(), (QStringList{u"DecJuradaRepTecInd|2|N"_s, u"DecJuradaRepTecInd|2|N"_s}));
        QCOMPARE(grabador.Pedidas().first().tipoDoc, Fixture::kDueno.tipo);
        QCOMPARE(grabador.Pedidas().first().numeroDoc, Fixture::kDueno.numero);
    }
    // A legal person's representative gets the agreement form.
    FijarImpresoraInstalada(true);
    DialogosGuion guion;
    GrabadorVistaPrevia grabador;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        QTest::mouseClick(v.Pestana(1)->CMDGenerarActa, Qt::LeftButton);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(grabador.Resumen(), QStringList{u"12|1|S"_s});
    QCOMPARE(grabador.Pedidas().first().numeroDoc, kIngeniero);
}

// Checks only the program's table of windows, so no database or script is needed. The two actions
// must be marked as available there.
void TstFRMRepTecnicos::abreDesdeLaVentanaPrincipal()
{
    const VentanasRegistradas v = VentanasDelPrograma();
    QVERIFY(v.Disponible(Accion::RepTecnicos));
    QVERIFY(v.Disponible(Accion::Capacidades));
}

// "Guardar" right after opening writes every representative back as stored: a NULL phone (the import's
// empty field) stays NULL, an agreement date stored with its time keeps it, a term its figure.
void TstFRMRepTecnicos::guardarSinEditarNoCambiaNada()
{
    // The fixture is given the values most easily damaged by a save that nobody asked for: a NULL
    // phone, which a box shows as empty, and a date with a time, which a box shows without it.
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.conexion().Ejecutar(u"UPDATE DOMICILIOREPTEC SET TELEFONO = NULL WHERE NUMERODOC = ?"_s,
                             {kIngeniero});
    base.conexion().Ejecutar(u"UPDATE DIRTECNICOEMP SET FECHAINICIO = '2022-01-01T00:00:00.000' "
                             u"WHERE NUMERODOC = ?"_s,
                             {kIngeniero});
    base.Confirmar();
    // All the cells are copied after the commit and before the window opens. Comparing them at the
    // end finds any change in the five tables a save can write, not just in the values prepared
    // above.
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        QCOMPARE(apellidos(v).mid(0, 2), (QStringList{u"OLIVERA MARÍA INÉS"_s, u"ROMERO CARLOS EDUARDO"_s}));
        QCOMPARE(v.Pestana(1)->TXTFechaInicioActa->text(), u"01/01/2022"_s);
        Clic(v.BotonGuardar());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(),
                             {u"DIRTECNICO"_s, u"DIRTECNICOEMP"_s, u"DIRTECNICOEMPESPEC"_s,
                              u"DOMICILIOREPTEC"_s, u"DOMICILIO"_s}),
             QStringList());
}

// The second row types a surname before the document. The look-up must replace it, so both rows
// end with the same names.
void TstFRMRepTecnicos::documentoDeOtraPersonaGuardaLosNombresMostrados_data()
{
    QTest::addColumn<QString>("apellidoAntes"); // typed before the document is retyped
    QTest::newRow("solo el documento") << QString();
    QTest::newRow("apellido tecleado antes") << u"ROMERA"_s;
}

// A stored representative's document retyped to a known person: the look-up fills the names (and shows no
// title, registration or address, which the person has not stored), and the row under the new document
// holds the names shown, not the former representative's nor the ones typed.
void TstFRMRepTecnicos::documentoDeOtraPersonaGuardaLosNombresMostrados()
{
    QFETCH(QString, apellidoAntes);
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    const Fixture::Documento persona = Fixture::kVicepresidente;
    DialogosGuion guion;
    VentanasGuion ventanas;
    // Declared outside the handler because the names are compared after the window has closed,
    // with both the expected text and the stored row.
    QStringList mostrados;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        v.SSTab1->setCurrentIndex(1);
        PestanaRepTecnico* p = v.Pestana(1);
        if (!apellidoAntes.isEmpty()) {
            Escribir(p->TXTApellido, apellidoAntes);
            PasarA(p->TXTNombre);
        }
        Escribir(p->TXTNroDocumento, persona.numero);
        PasarA(p->TXTApellido);
        mostrados = {p->TXTApellido->text(), p->TXTNombre->text()};
        // mid(1) drops the names, which the look-up did fill. Title, university and registration,
        // and the four parts of the address, make the seven empty texts.
        QCOMPARE(tecnicoMostrado(p).mid(1) + domicilioMostrado(p), QStringList(7, QString()));
        completarPestanaNueva(p);
        completarDomicilio(p, u"BELGRANO 455"_s);
        Clic(v.BotonGuardar());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(mostrados, (QStringList{u"GÓMEZ"_s, u"SILVIA BEATRIZ"_s}));
    QCOMPARE(valor(u"SELECT APELLIDO || '|' || NOMBRE FROM DIRTECNICO WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                   {persona.tipo, persona.numero})
                 .toString(),
             mostrados.join(u'|'));
    // ROMERO keeps his own row, though no company's link names him.
    QCOMPARE(tecnicoGuardado(Fixture::kIngenieroJuridica),
             u"ROMERO|CARLOS EDUARDO|INGENIERO CIVIL|1187|UNIVERSIDAD NACIONAL DE CÓRDOBA"_s);
}

// A stored representative's document retyped to a known person with no address, then the tabs switched
// away and back: the tab still shows no address, and the address typed then is the one stored, in the
// person's only address row, and shown again; the former representative keeps his own.
void TstFRMRepTecnicos::documentoDeOtraPersonaGuardaLaDireccionTecleada()
{
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    // The person has no address yet, so the save is expected to create one under this identifier.
    // It is read before the window can add any.
    const qint64 nuevo = base.Valor(u"SELECT MAX(ID) + 1 FROM DOMICILIO"_s).toLongLong();
    const Fixture::Documento persona = Fixture::kVicepresidente;
    DialogosGuion guion;
    VentanasGuion ventanas;
    QString direccionVuelta;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        irAPestana(v, 1);
        PestanaRepTecnico* p = v.Pestana(1);
        Escribir(p->TXTNroDocumento, persona.numero);
        PasarA(p->TXTApellido);
        // Going to another tab and back makes the tab show its address again. It must then follow
        // the document on the screen and not the stored representative, whose address would
        // otherwise come back under the other person's name.
        irAPestana(v, 0);
        irAPestana(v, 1);
        direccionVuelta = p->TXTDireccion->text();
        completarPestanaNueva(p);
        completarDomicilio(p, u"BELGRANO 455"_s);
        Escribir(p->TXTTelefono, u"0380-4"_s);
        Clic(v.BotonGuardar());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(direccionVuelta, QString());
    QCOMPARE(
        valor(u"SELECT GROUP_CONCAT(D.ID || '|' || D.DIRECCION || '|' || R.TELEFONO) FROM DOMICILIOREPTEC R "
              u"JOIN DOMICILIO D ON R.IDDOMICILIO = D.ID WHERE R.TIPODOC = ? AND R.NUMERODOC = ?"_s,
              {persona.tipo, persona.numero})
            .toString(),
        u"%1|BELGRANO 455|0380-4"_s.arg(nuevo));
    // The engineer's row 6 must be untouched: the address typed was meant for the person now in
    // the tab.
    QCOMPARE(domiciliosDe(Fixture::kIngenieroJuridica), u"6|JOAQUÍN V. GONZÁLEZ 312|0380-154778899"_s);
    // Reopened, the person comes first by surname.
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        // The tab is left and entered again, so the address seen is one the window has just shown
        // from what is stored.
        irAPestana(v, 1);
        irAPestana(v, 0);
        QCOMPARE(v.Pestana(0)->TXTNroDocumento->text(), persona.numero);
        QCOMPARE(v.Pestana(0)->TXTDireccion->text(), u"BELGRANO 455"_s);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// A person who already represents another company, with its address, taken on in a new tab: the address
// typed goes into the person's one address row, the one every company's window shows.
void TstFRMRepTecnicos::representanteDeOtraEmpresaConservaUnDomicilio()
{
    BaseDePrueba base;
    domicilioArquitecta(base);
    // The person is linked to company 2 and has address 60 before company 1 takes her on. The save
    // must therefore add a link and nothing else that already exists.
    agregarRepresentante(base, Fixture::kFisica, u"99999999"_s, u"LUNA"_s, u"EVA"_s);
    domicilioReptec(base, 60, {u"DNI"_s, u"99999999"_s}, u"MITRE 5"_s, u"0380-1"_s);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        v.SSTab1->setCurrentIndex(2);
        PestanaRepTecnico* p = v.Pestana(2);
        p->CBTipoDoc->setCurrentIndex(p->CBTipoDoc->findText(u"DNI"_s));
        Teclear(p->TXTNroDocumento, u"99999999"_s);
        p->documento->Buscar();
        Teclear(p->TXTApellido, u"LUNA"_s);
        Teclear(p->TXTNombre, u"EVA"_s);
        dejar(p->TXTNombre, p->TXTUniversidad);
        p->CBTitulos->setCurrentIndex(p->CBTitulos->findText(u"INGENIERO CIVIL"_s));
        Teclear(p->TXTUniversidad, u"UTN"_s);
        Teclear(p->TXTMatricula, u"900"_s);
        p->TXTFechaInicioActa->setText(u"01/03/2024"_s);
        Teclear(p->TXTPlazoActa, u"16"_s);
        dejar(p->TXTPlazoActa, p->TXTDireccion);
        // Province and locality are chosen again although the look-up may already show them, so
        // the test depends only on the street reaching the stored row.
        ElegirConRaton(p->lugar->DCProvincia, p->lugar->DCProvincia->itemText(0));
        ElegirConRaton(p->lugar->DCLocalidad, p->lugar->DCLocalidad->itemText(0));
        Escribir(p->TXTDireccion, u"SAN MARTÍN 10"_s);
        marcar(p, nombreEspecialidad(1));
        Clic(v.BotonGuardar());
        QVERIFY(p->Guardada());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Contar(u"DIRTECNICOEMP"_s, u"NUMERODOC = '99999999'"_s), 2);
    // Joining all the rows would show a second address. "60" at the start means that the existing
    // row was rewritten and no new one took its place.
    QCOMPARE(valor(u"SELECT GROUP_CONCAT(D.ID || '|' || D.DIRECCION) FROM DOMICILIOREPTEC R "
                   u"JOIN DOMICILIO D ON R.IDDOMICILIO = D.ID WHERE R.NUMERODOC = '99999999'"_s)
                 .toString(),
             u"60|SAN MARTÍN 10"_s);
}

// Two of the three rows leave the phone as shown, and one stores it as NULL. That one must still
// read NULL after the save: an untouched empty box must not turn it into an empty text.
void TstFRMRepTecnicos::documentoBuscadoMuestraElDomicilioDeLaPersona_data()
{
    QTest::addColumn<QVariant>("telefono");  // stored
    QTest::addColumn<QString>("direccion");  // typed over the one shown; empty: left as shown
    QTest::addColumn<QString>("domicilios"); // the person's rows afterwards
    const QVariant telefono = u"0380-154123987"_s;
    QTest::newRow("teléfono sin tocar")
        << telefono << QString() << u"7|BARRIO LOS OLIVARES, MZ. B CASA 7|0380-154123987"_s;
    QTest::newRow("teléfono nulo sin tocar")
        << QVariant() << QString() << u"7|BARRIO LOS OLIVARES, MZ. B CASA 7|NULL"_s;
    QTest::newRow("dirección editada")
        << telefono << u"SAN MARTÍN 10"_s << u"7|SAN MARTÍN 10|0380-154123987"_s;
}

// Another company's representative taken on in a new tab: the look-up shows the person's one address, and
// what the tab then shows is what is stored in it and what both companies show.
void TstFRMRepTecnicos::documentoBuscadoMuestraElDomicilioDeLaPersona()
{
    QFETCH(QVariant, telefono);
    QFETCH(QString, direccion);
    QFETCH(QString, domicilios);
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.conexion().Ejecutar(u"UPDATE DOMICILIOREPTEC SET TELEFONO = ? WHERE NUMERODOC = ?"_s,
                             {telefono, Fixture::kDueno.numero});
    base.Confirmar();
    // What the tab has to show after the look-up. A null phone gives an empty text here, as it
    // does in the box.
    const QStringList cargado =
        QStringList{u"BARRIO LOS OLIVARES, MZ. B CASA 7"_s, telefono.toString()} + kLugarGuardado;
    DialogosGuion guion;
    // The owner's title is refused in this window too, with the number of the tab that looks him
    // up. His title box is left empty, and completarPestanaNueva then fills it.
    guion.Mensaje(tituloDelDuenoRechazado(2));
    VentanasGuion ventanas;
    QStringList mostrado;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        irAPestana(v, 2);
        PestanaRepTecnico* p = v.Pestana(2);
        buscarDocumento(p, Fixture::kDueno);
        mostrado = QStringList{p->TXTApellido->text(), p->TXTNombre->text()} + domicilioMostrado(p);
        completarPestanaNueva(p);
        if (!direccion.isEmpty())
            Escribir(p->TXTDireccion, direccion);
        Clic(v.BotonGuardar());
        QVERIFY(p->Guardada());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(mostrado, QStringList({u"PEREYRA"_s, u"RAÚL ALBERTO"_s}) + cargado);
    QCOMPARE(domiciliosDe(Fixture::kDueno), domicilios);
    QCOMPARE(valor(u"SELECT PROVINCIA || '|' || LOCALIDAD FROM DOMICILIO WHERE ID = 7"_s).toString(),
             u"1|1"_s);

    // Each company's window shows it on the person's tab.
    QStringList esperado = cargado;
    if (!direccion.isEmpty())
        esperado[0] = direccion;
    // No message is queued for these openings, not even for the owner's own company: the save put
    // the title chosen in company 1 into the person's one row, so the refused title is no longer
    // there.
    for (const QString& empresa : {kFisica, kJuridica}) {
        ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
            const int i = apellidos(v).indexOf(u"PEREYRA RAÚL ALBERTO"_s);
            QVERIFY(i >= 0);
            irAPestana(v, i);
            QCOMPARE(domicilioMostrado(v.Pestana(i)), esperado);
            salir(v);
        });
        abrir(empresa);
        QCOMPARE(ventanas.Pendientes(), 0);
    }
}

// Both an empty tab and a stored representative's tab are tried, as the second also has an address
// of its own to fall back on. The expected phone after the last bar is empty and not NULL, because
// this address row is new and was saved with an empty box.
void TstFRMRepTecnicos::documentoSinDomicilioNoSigueConElAnterior_data()
{
    QTest::addColumn<int>("pestana");
    QTest::addColumn<QStringList>("mostrado"); // once the second person is looked up
    QTest::addColumn<QString>("domicilios");   // the second person's rows afterwards; %1 a new row
    QTest::newRow("pestaña nueva: se vacía")
        << 2 << QStringList{QString(), QString(), QString(), QString()} << u"%1|SAN MARTÍN 10|"_s;
    QTest::newRow("representante guardado: se vacía")
        << 1 << QStringList{QString(), QString(), QString(), QString()} << u"%1|SAN MARTÍN 10|"_s;
}

// A document with no address, looked up after one that showed another person's: the tab no longer points
// at that person's row, and the save leaves it as it was.
void TstFRMRepTecnicos::documentoSinDomicilioNoSigueConElAnterior()
{
    QFETCH(int, pestana);
    QFETCH(QStringList, mostrado);
    QFETCH(QString, domicilios);
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    const qint64 nuevo = base.Valor(u"SELECT MAX(ID) + 1 FROM DOMICILIO"_s).toLongLong();
    DialogosGuion guion;
    guion.Mensaje(tituloDelDuenoRechazado(pestana));
    VentanasGuion ventanas;
    QStringList despues;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        irAPestana(v, pestana);
        PestanaRepTecnico* p = v.Pestana(pestana);
        // Two look-ups in a row: the first person has an address, the second has none. If the tab
        // kept pointing at the first one's row, the street typed next would overwrite it, which
        // the last check would show.
        buscarDocumento(p, Fixture::kDueno);
        QCOMPARE(p->TXTTelefono->text(), u"0380-154123987"_s);
        buscarDocumento(p, Fixture::kVicepresidente);
        despues = domicilioMostrado(p);
        completarPestanaNueva(p);
        completarDomicilio(p, u"SAN MARTÍN 10"_s);
        Clic(v.BotonGuardar());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(despues, mostrado);
    // The %1 in the expected text stands for the identifier of the new address, known only once
    // the database has been set up.
    QCOMPARE(domiciliosDe(Fixture::kVicepresidente),
             domicilios.contains(u"%1"_s) ? domicilios.arg(nuevo) : domicilios);
    QCOMPARE(domiciliosDe(Fixture::kDueno), u"7|BARRIO LOS OLIVARES, MZ. B CASA 7|0380-154123987"_s);
}

// The first row saves the address as the look-up shows it. The second goes through a tab switch
// and an edit, which must end in the same row 70 with the new street.
void TstFRMRepTecnicos::cambioADocumentoConDomicilioDejaUnaFila_data()
{
    QTest::addColumn<bool>("vuelta");        // the tabs switched away and back, then an address typed
    QTest::addColumn<QString>("domicilios"); // the person's rows afterwards
    QTest::newRow("el domicilio de la persona buscada") << false << u"70|MITRE 5|NULL"_s;
    QTest::newRow("de vuelta en la pestaña, la dirección tecleada") << true << u"70|SAN MARTÍN 10|NULL"_s;
}

// A stored representative retyped to a person with an address row of its own (no representative any
// more): the tab shows that row, also again after a tab switch, and the person keeps it, written; the
// representative keeps his own. Leaving the number box unchanged keeps an address typed after the switch.
void TstFRMRepTecnicos::cambioADocumentoConDomicilioDejaUnaFila()
{
    QFETCH(bool, vuelta);
    QFETCH(QString, domicilios);
    BaseDePrueba base;
    domicilioArquitecta(base);
    domicilioReptec(base, 70, Fixture::kVicepresidente, u"MITRE 5"_s, QVariant());
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    QStringList buscada;
    QStringList tecleada;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        irAPestana(v, 1);
        PestanaRepTecnico* p = v.Pestana(1);
        buscarDocumento(p, Fixture::kVicepresidente);
        buscada = domicilioMostrado(p);
        // Three things are tried in turn. A street typed before the switch is lost, because the
        // tab shows the stored address again; one typed after it stays; and passing through the
        // unchanged number box does not count as a new look-up.
        if (vuelta) {
            Escribir(p->TXTDireccion, u"BELGRANO 455"_s); // replaced by the switch
            irAPestana(v, 0);
            irAPestana(v, 1);
            buscada = domicilioMostrado(p);
            Escribir(p->TXTDireccion, u"SAN MARTÍN 10"_s);
            PasarA(p->TXTNroDocumento);
            PasarA(p->TXTApellido);
            tecleada = domicilioMostrado(p);
        }
        completarPestanaNueva(p); // the person has no title, registration or university stored
        Clic(v.BotonGuardar());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(buscada, QStringList({u"MITRE 5"_s, QString()}) + kLugarGuardado);
    if (vuelta)
        QCOMPARE(tecleada, QStringList({u"SAN MARTÍN 10"_s, QString()}) + kLugarGuardado);
    QCOMPARE(domiciliosDe(Fixture::kVicepresidente), domicilios);
    QCOMPARE(domiciliosDe(Fixture::kIngenieroJuridica), u"6|JOAQUÍN V. GONZÁLEZ 312|0380-154778899"_s);
}

// A stored representative retyped to another company's representative, who is also its owner: the tab
// shows that person's rows, and the save replaces ROMERO in this company only. The person's one DIRTECNICO
// row and address row take what the tab shows, edits included (the title refused for the owner is chosen
// again); the person keeps the other company's rows, and ROMERO his own.
void TstFRMRepTecnicos::cambioADocumentoDeOtroRepresentanteLoReemplaza()
{
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    // Copies of the engineer's rows, as he loses his link to company 1 here but must keep
    // everything that is his own.
    const QString romero = tecnicoGuardado(Fixture::kIngenieroJuridica);
    const QString domicilioRomero = domiciliosDe(Fixture::kIngenieroJuridica);
    DialogosGuion guion;
    guion.Mensaje(tituloDelDuenoRechazado(1));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        irAPestana(v, 1);
        PestanaRepTecnico* p = v.Pestana(1);
        buscarDocumento(p, Fixture::kDueno);
        QCOMPARE(p->TXTTelefono->text(), u"0380-154123987"_s);
        ElegirConRaton(p->CBTitulos, u"INGENIERO CIVIL"_s); // the one shown is refused
        Escribir(p->TXTDireccion, u"SAN MARTÍN 10"_s);
        Clic(v.BotonGuardar());
        QCOMPARE(p->guardado.numero, Fixture::kDueno.numero);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Only the surname, first name and title are compared, the title being the value chosen again
    // in the tab.
    QCOMPARE(tecnicoGuardado(Fixture::kDueno).section(u'|', 0, 2), u"PEREYRA|RAÚL ALBERTO|INGENIERO CIVIL"_s);
    QCOMPARE(domiciliosDe(Fixture::kDueno), u"7|SAN MARTÍN 10|0380-154123987"_s);
    // The person is now linked to both companies. The engineer's link is gone, as the last check
    // shows, so company 1 replaced one representative by another.
    QCOMPARE(
        valor(u"SELECT GROUP_CONCAT(EMPRESA) FROM (SELECT EMPRESA FROM DIRTECNICOEMP WHERE NUMERODOC = ? "
              u"ORDER BY EMPRESA)"_s,
              {Fixture::kDueno.numero})
            .toString(),
        u"1,2"_s);
    QCOMPARE(tecnicoGuardado(Fixture::kIngenieroJuridica), romero);
    QCOMPARE(domiciliosDe(Fixture::kIngenieroJuridica), domicilioRomero);
    QCOMPARE(base.Contar(u"DIRTECNICOEMP"_s, u"NUMERODOC = ?"_s, {kIngeniero}), 0);
}

// The focus passing through the document box, the document unchanged: the address typed is not replaced
// by the one stored, and it is the one saved.
void TstFRMRepTecnicos::documentoSinCambiarConservaLaDireccionTecleada()
{
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([](FRMRepTecnicos& v) {
        irAPestana(v, 1);
        PestanaRepTecnico* romero = v.Pestana(1);
        Escribir(romero->TXTDireccion, u"BELGRANO 455"_s);
        // The number box is entered and left without a change. A look-up at this point would bring
        // back the stored street and undo what was typed just before.
        PasarA(romero->TXTNroDocumento);
        PasarA(romero->TXTApellido);
        QCOMPARE(romero->TXTDireccion->text(), u"BELGRANO 455"_s);
        Clic(v.BotonGuardar());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(domiciliosDe(Fixture::kIngenieroJuridica), u"6|BELGRANO 455|0380-154778899"_s);
}

// ROMERO's surname typed, then his number box entered and left as it is: nobody is looked up, the surname
// stays as typed and "Guardar" stores it; a surname of blanks is no name, and nothing of the tab is written.
void TstFRMRepTecnicos::documentoSinCambiarConservaLosNombresTecleados_data()
{
    // Two blanks are not taken as a surname, so the stored one must survive the save. The box
    // itself still shows the blanks, as nothing has corrected it.
    QTest::addColumn<QString>("apellido");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("apellido tecleado") << u"ROMERO DÍAZ"_s << u"ROMERO DÍAZ|CARLOS EDUARDO"_s;
    QTest::newRow("apellido en blanco") << u"  "_s << u"ROMERO|CARLOS EDUARDO"_s;
}

void TstFRMRepTecnicos::documentoSinCambiarConservaLosNombresTecleados()
{
    QFETCH(QString, apellido);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([apellido](FRMRepTecnicos& v) {
        irAPestana(v, 1);
        PestanaRepTecnico* romero = v.Pestana(1);
        Escribir(romero->TXTApellido, apellido);
        PasarA(romero->TXTNroDocumento);
        // The focus goes on to the first name and not back to the surname, so the surname box is
        // not entered again before it is checked.
        PasarA(romero->TXTNombre);
        QCOMPARE(romero->TXTApellido->text(), apellido);
        Clic(v.BotonGuardar());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(tecnicoGuardado(Fixture::kIngenieroJuridica).section(u'|', 0, 1), guardado);
}

// One row edits the address after the type has been changed, the other leaves it as shown. Both
// must end in row 6, the representative's own, and never in the other person's row 7.
void TstFRMRepTecnicos::documentoReescritoNoEscribeEnOtraPersona_data()
{
    QTest::addColumn<QString>("direccion"); // typed after the type is changed; empty: left as shown
    QTest::addColumn<QString>("telefono");
    QTest::addColumn<QString>("domicilios"); // LE 17844563's rows afterwards
    QTest::newRow("dirección y teléfono tecleados")
        << u"SAN MARTÍN 10"_s << u"0380-111"_s << u"6|SAN MARTÍN 10|0380-111"_s;
    QTest::newRow("sin tocar") << QString() << QString() << u"6|JOAQUÍN V. GONZÁLEZ 312|0380-154778899"_s;
}

// A stored representative's number retyped to another company's representative, then a type under which
// nobody is stored: the tab gives back its own title and address, and the save corrects the
// representative's document, its rows with it; the other person's rows stay as they were.
void TstFRMRepTecnicos::documentoReescritoNoEscribeEnOtraPersona()
{
    QFETCH(QString, direccion);
    QFETCH(QString, telefono);
    QFETCH(QString, domicilios);
    BaseDePrueba base;
    domicilioArquitecta(base);
    base.Confirmar();
    const QString pereyra = tecnicoGuardado(Fixture::kDueno);
    // The owner's number under another type, a document that nobody has. A number by itself does
    // not identify a person here; type and number do so together.
    const Fixture::Documento libreta{u"LE"_s, Fixture::kDueno.numero};
    DialogosGuion guion;
    guion.Mensaje(tituloDelDuenoRechazado(1));
    VentanasGuion ventanas;
    QStringList buscado;
    QStringList otroTipo;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        irAPestana(v, 1);
        PestanaRepTecnico* p = v.Pestana(1);
        Escribir(p->TXTNroDocumento, Fixture::kDueno.numero);
        PasarA(p->TXTApellido);
        buscado = tecnicoMostrado(p) + domicilioMostrado(p);
        // Choosing the type runs a second look-up, which finds nobody. The tab then has no other
        // person's values to show and goes back to those of its stored representative.
        ElegirConRaton(p->CBTipoDoc, libreta.tipo);
        otroTipo = tecnicoMostrado(p) + domicilioMostrado(p);
        if (!direccion.isEmpty()) {
            Escribir(p->TXTDireccion, direccion);
            Escribir(p->TXTTelefono, telefono);
        }
        Clic(v.BotonGuardar());
        QCOMPARE(p->guardado.tipo + p->guardado.numero, libreta.tipo + libreta.numero);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(buscado, QStringList({u"PEREYRA RAÚL ALBERTO"_s, QString(), u"ESCUELA INDUSTRIAL Nº 1"_s,
                                   u"402"_s, u"BARRIO LOS OLIVARES, MZ. B CASA 7"_s, u"0380-154123987"_s}) +
                          kLugarGuardado);
    // The names are still those of the person looked up before, whereas title, university,
    // registration and address are the engineer's again. That mixture is what the save writes
    // under the new document, as the checks below confirm.
    QCOMPARE(otroTipo, QStringList({u"PEREYRA RAÚL ALBERTO"_s, u"INGENIERO CIVIL"_s,
                                    u"UNIVERSIDAD NACIONAL DE CÓRDOBA"_s, u"1187"_s,
                                    u"JOAQUÍN V. GONZÁLEZ 312"_s, u"0380-154778899"_s}) +
                           kLugarGuardado);

    // The other person is as it was; the representative, its own rows included, is under the new document.
    QCOMPARE(tecnicoGuardado(Fixture::kDueno), pereyra);
    QCOMPARE(domiciliosDe(Fixture::kDueno), u"7|BARRIO LOS OLIVARES, MZ. B CASA 7|0380-154123987"_s);
    // Both documents share the number: the DNI is the owner's link to company 2, the LE the
    // corrected link of company 1.
    QCOMPARE(documentos(u"DIRTECNICOEMP"_s, u"WHERE NUMERODOC = '17844563'"_s),
             (QStringList{u"DNI|17844563"_s, u"LE|17844563"_s}));
    QCOMPARE(tecnicoGuardado(libreta),
             u"PEREYRA|RAÚL ALBERTO|INGENIERO CIVIL|1187|UNIVERSIDAD NACIONAL DE CÓRDOBA"_s);
    QCOMPARE(domiciliosDe(libreta), domicilios);
    QCOMPARE(domiciliosDe(Fixture::kIngenieroJuridica), QString());

    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        PestanaRepTecnico* p = v.Pestana(1);
        QCOMPARE(p->CBTipoDoc->currentText() + p->TXTNroDocumento->text(), libreta.tipo + libreta.numero);
        irAPestana(v, 1);
        // The first part of the expected text is the address identifier, which the tab does not
        // show, so mid(1) leaves it out.
        QCOMPARE(domicilioMostrado(p), QStringList(domicilios.split(u'|').mid(1)) + kLugarGuardado);
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Without edits everything must stay as stored, the NULL phone included. With edits the
// registration and the street change in the same rows, and the phone stays NULL because its box
// was not touched.
void TstFRMRepTecnicos::tipoElegidoDespuesDelNumeroMuestraYConservaLaPersona_data()
{
    QTest::addColumn<QString>("matricula"); // typed over the one shown; empty: left as shown
    QTest::addColumn<QString>("direccion");
    QTest::addColumn<QString>("tecnico"); // the person's one DIRTECNICO row afterwards
    QTest::addColumn<QString>("domicilios");
    QTest::newRow("sin tocar") << QString() << QString() << u"LUNA|EVA|INGENIERO CIVIL|900|UTN"_s
                               << u"60|MITRE 5|NULL"_s;
    QTest::newRow("matrícula y dirección editadas")
        << u"901"_s << u"SAN MARTÍN 10"_s << u"LUNA|EVA|INGENIERO CIVIL|901|UTN"_s
        << u"60|SAN MARTÍN 10|NULL"_s;
}

// Another company's representative taken on in a new tab, its number typed before the type: choosing the
// type looks the person up and shows all that the save writes, its DIRTECNICO values too. Left as shown,
// they stay as stored (a NULL phone stays NULL); edited, they go into the person's one row, which both
// companies show.
void TstFRMRepTecnicos::tipoElegidoDespuesDelNumeroMuestraYConservaLaPersona()
{
    QFETCH(QString, matricula);
    QFETCH(QString, direccion);
    QFETCH(QString, tecnico);
    QFETCH(QString, domicilios);
    BaseDePrueba base;
    domicilioArquitecta(base);
    const Fixture::Documento luna{u"DNI"_s, u"99999999"_s};
    agregarRepresentante(base, Fixture::kFisica, luna.numero, u"LUNA"_s, u"EVA"_s);
    domicilioReptec(base, 60, luna, u"MITRE 5"_s, QVariant());
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    QStringList sinTipo;
    QStringList buscado;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        irAPestana(v, 2);
        PestanaRepTecnico* p = v.Pestana(2);
        // The number goes in while no type is chosen, so leaving the box finds nobody and the tab
        // stays empty. The order is the opposite of the one in buscarDocumento.
        Escribir(p->TXTNroDocumento, luna.numero);
        PasarA(p->TXTApellido);
        sinTipo = tecnicoMostrado(p) + domicilioMostrado(p);
        ElegirConRaton(p->CBTipoDoc, luna.tipo);
        buscado = tecnicoMostrado(p) + domicilioMostrado(p);
        if (!matricula.isEmpty())
            Escribir(p->TXTMatricula, matricula);
        if (!direccion.isEmpty())
            Escribir(p->TXTDireccion, direccion);
        completarPestanaNueva(p);
        Clic(v.BotonGuardar());
        QVERIFY(p->Guardada());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The single blank is the separator between two empty names. The other seven texts are the
    // title, the university, the registration and the four parts of the address.
    QCOMPARE(sinTipo, QStringList({u" "_s, QString(), QString(), QString(), QString(), QString(), QString(),
                                   QString()}));
    QCOMPARE(buscado,
             QStringList({u"LUNA EVA"_s, u"INGENIERO CIVIL"_s, u"UTN"_s, u"900"_s, u"MITRE 5"_s, QString()}) +
                 kLugarGuardado);
    QCOMPARE(tecnicoGuardado(luna), tecnico);
    QCOMPARE(domiciliosDe(luna), domicilios);
    QCOMPARE(base.Contar(u"DIRTECNICOEMP"_s, u"NUMERODOC = ?"_s, {luna.numero}), 2);

    // Each company's window shows the one row on the person's tab.
    const QStringList esperado{tecnico.section(u'|', 3, 3), domicilios.section(u'|', 1, 1)};
    for (const QString& empresa : {kFisica, kJuridica}) {
        // In company 2 the owner's refused title is still stored, so its window brings up the
        // message. The added representative sorts before him, which puts him in the second tab.
        if (empresa == kFisica)
            guion.Mensaje(tituloDelDuenoRechazado(1)); // the owner's tab, after LUNA's
        ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
            const int i = apellidos(v).indexOf(u"LUNA EVA"_s);
            QVERIFY(i >= 0);
            irAPestana(v, i);
            QCOMPARE(QStringList({v.Pestana(i)->TXTMatricula->text(), v.Pestana(i)->TXTDireccion->text()}),
                     esperado);
            salir(v);
        });
        abrir(empresa);
        QCOMPARE(ventanas.Pendientes(), 0);
        QCOMPARE(guion.Pendientes(), 0);
    }
}

// ROMERO also represents company 3. Company 1's tab retyped to a member's document: the member takes company
// 1's representation and specialities; ROMERO keeps his row, his address and company 3.
void TstFRMRepTecnicos::otraPersonaReemplazaAlRepresentanteSoloEnLaEmpresa()
{
    BaseDePrueba base;
    domicilioArquitecta(base);
    // The second company is what sets this test apart: a replacement that renamed the engineer
    // everywhere, or deleted him, would take company 3 along.
    base.conexion().Ejecutar(
        u"INSERT INTO DIRTECNICOEMP(TIPODOC, NUMERODOC, EMPRESA, PERTENECEEMP, REPRESENTA, "
        u"\"DUEÑO\") VALUES('DNI', ?, ?, 'N', 'S', 'N')"_s,
        {kIngeniero, Fixture::kAsociada});
    base.Confirmar();
    const QString romero = tecnicoGuardado(Fixture::kIngenieroJuridica);
    const QString domicilio = domiciliosDe(Fixture::kIngenieroJuridica);
    // Read before the window opens, because the expected result is built from the specialities
    // company 1 has now.
    const QStringList especialidades = documentos(u"DIRTECNICOEMPESPEC"_s, u"WHERE EMPRESA = 1"_s);
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        irAPestana(v, 1);
        PestanaRepTecnico* p = v.Pestana(1);
        buscarDocumento(p, Fixture::kVicepresidente);
        ElegirConRaton(p->CBTitulos, u"INGENIERO CIVIL"_s);
        Teclear(p->TXTUniversidad, u"UTN"_s);
        Teclear(p->TXTMatricula, u"900"_s);
        completarDomicilio(p, u"BELGRANO 455"_s);
        Clic(v.BotonGuardar());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(tecnicoGuardado(Fixture::kIngenieroJuridica), romero);
    QCOMPARE(domiciliosDe(Fixture::kIngenieroJuridica), domicilio);
    QCOMPARE(documentos(u"DIRTECNICOEMP"_s, u"WHERE NUMERODOC = '%1'"_s.arg(kIngeniero)),
             QStringList{u"DNI|"_s + kIngeniero});
    QCOMPARE(valor(u"SELECT EMPRESA FROM DIRTECNICOEMP WHERE NUMERODOC = ?"_s, {kIngeniero}).toInt(),
             Fixture::kAsociada);
    QCOMPARE(tecnicoGuardado(Fixture::kVicepresidente), u"GÓMEZ|SILVIA BEATRIZ|INGENIERO CIVIL|900|UTN"_s);
    QCOMPARE(base.Contar(u"DIRTECNICOEMP"_s, u"EMPRESA = 1 AND NUMERODOC = ?"_s,
                         {Fixture::kVicepresidente.numero}),
             1);
    // The expected rows are the former ones with the number exchanged, since both documents have
    // the same type. They are sorted again because documentos orders by number, and the new number
    // may change the order.
    QStringList movidas = especialidades;
    movidas.replaceInStrings(kIngeniero, Fixture::kVicepresidente.numero);
    movidas.sort();
    QCOMPARE(documentos(u"DIRTECNICOEMPESPEC"_s, u"WHERE EMPRESA = 1"_s), movidas);
}

// Each row takes the tab through one or two other documents first. They cover another
// representative, a member of the company, a document nobody has, and the engineer's own number
// under a different type.
void TstFRMRepTecnicos::documentoPropioVuelveAMostrarAlRepresentante_data()
{
    QTest::addColumn<QStringList>("buscados"); // "TIPO NUMERO" looked up in turn before ROMERO's own
    QTest::newRow("otro representante, luego un documento de nadie")
        << QStringList{u"LC 6543210"_s, u"DNI 31000111"_s};
    QTest::newRow("otro representante") << QStringList{u"LC 6543210"_s};
    QTest::newRow("el mismo número bajo otro tipo, de otra persona") << QStringList{u"LE 24123456"_s};
    QTest::newRow("un integrante, luego un documento de nadie")
        << QStringList{u"DNI 20111222"_s, u"DNI 31000111"_s};
}

// ROMERO's tab looks up other documents, then his own again: every box shows him as stored once more, and
// "Guardar" untouched writes back what is stored, renaming nobody.
void TstFRMRepTecnicos::documentoPropioVuelveAMostrarAlRepresentante()
{
    QFETCH(QStringList, buscados);
    BaseDePrueba base;
    domicilioArquitecta(base);
    // Another company's attorney under ROMERO's number with another type.
    base.Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, u"LE"_s},
                                 {u"NUMERODOC"_s, kIngeniero},
                                 {u"NOMBRE"_s, u"HUGO"_s},
                                 {u"APELLIDO"_s, u"SOSA"_s}});
    // The PERSONA row alone gives only a name; this row makes him an attorney of company 2. He
    // shares the engineer's number, so a look-up that ignored the type would mix the two up.
    base.Insertar(u"APODERADOS"_s, {{u"TIPODOC"_s, u"LE"_s},
                                    {u"NUMERODOC"_s, kIngeniero},
                                    {u"EMPRESA"_s, Fixture::kFisica},
                                    {u"TIPOPODER"_s, u"GENERAL"_s},
                                    {u"REPRESENTA"_s, u"N"_s}});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    VentanasGuion ventanas;
    QStringList cargado;
    QStringList otros;
    QStringList devuelto;
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        irAPestana(v, 1);
        PestanaRepTecnico* romero = v.Pestana(1);
        cargado = tecnicoMostrado(romero) + domicilioMostrado(romero);
        for (const QString& b : buscados) {
            // Each text is split at the blank into type and number before it is looked up.
            buscarDocumento(romero, {b.section(u' ', 0, 0), b.section(u' ', 1, 1)});
            otros.append(romero->TXTApellido->text());
        }
        buscarDocumento(romero, Fixture::kIngenieroJuridica);
        devuelto = tecnicoMostrado(romero) + domicilioMostrado(romero);
        Clic(v.BotonGuardar());
        salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(!otros.contains(u"ROMERO"_s)); // each look-up showed another person, or kept one
    QCOMPARE(cargado, QStringList({u"ROMERO CARLOS EDUARDO"_s, u"INGENIERO CIVIL"_s,
                                   u"UNIVERSIDAD NACIONAL DE CÓRDOBA"_s, u"1187"_s,
                                   u"JOAQUÍN V. GONZÁLEZ 312"_s, u"0380-154778899"_s}) +
                          kLugarGuardado);
    QCOMPARE(devuelto, cargado);
    // PERSONA and APODERADOS are compared too, since the people looked up on the way are stored
    // there and must not have been renamed.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(),
                             {u"DIRTECNICO"_s, u"DIRTECNICOEMP"_s, u"DIRTECNICOEMPESPEC"_s,
                              u"DOMICILIOREPTEC"_s, u"DOMICILIO"_s, u"PERSONA"_s, u"APODERADOS"_s}),
             QStringList());
}

namespace {

// When the document typed over a representative's is typed back.
enum class Vuelta
{
    SinGuardar, // before any "Guardar"
    Guardado,   // after "Guardar", in the same window
    Reabierta   // after "Guardar" and "Salir", in the window opened again
};

// The tab that shows the document, or -1.
int pestanaDe(const FRMRepTecnicos& v, const Fixture::Documento& documento)
{
    // Type and number must both match, as two people may share a number under different types. The
    // search is needed because tabs are ordered by surname, so another person in a tab may move it
    // after reopening.
    for (int i = 0; i < FRMRepTecnicos::kPestanas; ++i)
        if (const auto d = v.Pestana(i)->DocumentoMostrado();
            d.tipo == documento.tipo && d.numero == documento.numero)
            return i;
    return -1;
}

// The cells of the rows the query gives ("TABLA rowid"), taken out of a list of CeldasDeLaBase.
QStringList sinFilas(QStringList celdas, const QString& tabla, const QString& rowids,
                     const QVariantList& valores)
{
    Conexion otra;
    QSqlQuery q = otra.Consulta(rowids, valores);
    while (q.next()) {
        // The blank after the row number matters: without it, taking out row 6 would also take out
        // rows 60 and 61.
        const QString fila = u"%1 %2 "_s.arg(tabla, q.value(0).toString());
        celdas.removeIf([&](const QString& c) { return c.startsWith(fila); });
    }
    return celdas;
}

} // namespace

// Combines three kinds of document, three moments for typing the old one back, and whether the
// engineer also represents company 3: eighteen rows in all. The moment is passed as an int and
// compared with the enum's values in the test.
void TstFRMRepTecnicos::documentoAnteriorDeVueltaRestauraAAmbos_data()
{
    QTest::addColumn<QString>("documento"); // "TIPO NUMERO" typed over ROMERO's
    QTest::addColumn<int>("vuelta");
    QTest::addColumn<bool>("enOtraEmpresa"); // ROMERO also represents company 3
    const QList<std::pair<const char*, QString>> documentos{
        {"el presidente", u"DNI 20111222"_s},
        {"representante de otra empresa", u"DNI 99999999"_s},
        {"de nadie", u"DNI 31000111"_s}};
    const QList<std::pair<const char*, Vuelta>> vueltas{{"sin guardar", Vuelta::SinGuardar},
                                                        {"guardado", Vuelta::Guardado},
                                                        {"reabierta", Vuelta::Reabierta}};
    for (const auto& [nombre, documento] : documentos)
        for (const auto& [momento, vuelta] : vueltas)
            for (bool otra : {false, true})
                QTest::addRow("%s, %s%s", nombre, momento, otra ? ", también en otra empresa" : "")
                    << documento << static_cast<int>(vuelta) << otra;
}

// ROMERO's document typed over with a member's (the president, who presents the company as such), another
// company's representative's, or nobody's, then typed back: every table is as it was, but for the rows a
// replacement gave the member as a representative of his own (his DIRTECNICO row and its address), which
// stay his while no company's link, speciality, tender or presentation row names him.
void TstFRMRepTecnicos::documentoAnteriorDeVueltaRestauraAAmbos()
{
    QFETCH(QString, documento);
    QFETCH(int, vuelta);
    QFETCH(bool, enOtraEmpresa);
    const Fixture::Documento otro{documento.section(u' ', 0, 0), documento.section(u' ', 1, 1)};
    const Fixture::Documento romero = Fixture::kIngenieroJuridica;
    BaseDePrueba base;
    domicilioArquitecta(base);
    // ROMERO presents company 1's certificate to bid as its representative; the president its update.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET TIPODOC = ?, NUMERODOC = ?, CARACTER = ? "
                             u"WHERE EMPRESA = ? AND TIPOTRAMITE = 'L'"_s,
                             {romero.tipo, romero.numero, u"REPRESENTANTE TÉCNICO"_s, Fixture::kJuridica});
    // Every presentation is marked as modified from the start. The saves set this mark, and here
    // that must not show up as a difference between before and after.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'S'"_s);
    agregarRepresentante(base, Fixture::kFisica, u"99999999"_s, u"LUNA"_s, u"EVA"_s);
    domicilioReptec(base, 60, {u"DNI"_s, u"99999999"_s}, u"MITRE 5"_s, u"0380-1"_s);
    // Gives company 3 a link, a speciality and a presentation row for the engineer. None of them
    // may follow company 1's change, and typing his document back must not touch them either.
    if (enOtraEmpresa) {
        base.Insertar(u"DIRTECNICOEMP"_s, {{u"TIPODOC"_s, romero.tipo},
                                           {u"NUMERODOC"_s, romero.numero},
                                           {u"EMPRESA"_s, Fixture::kAsociada},
                                           {u"PERTENECEEMP"_s, u"N"_s},
                                           {u"REPRESENTA"_s, u"S"_s},
                                           {u"DUEÑO"_s, u"N"_s}});
        base.Insertar(u"DIRTECNICOEMPESPEC"_s, {{u"ESPECIALIDAD"_s, 2},
                                                {u"EMPRESA"_s, Fixture::kAsociada},
                                                {u"TIPODOC"_s, romero.tipo},
                                                {u"NUMERODOC"_s, romero.numero}});
        base.Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"A"_s},
                                      {u"EMPRESA"_s, Fixture::kAsociada},
                                      {u"TIPODOC"_s, romero.tipo},
                                      {u"NUMERODOC"_s, romero.numero},
                                      {u"CARACTER"_s, u"REPRESENTANTE TÉCNICO"_s},
                                      {u"MODIFICADO"_s, u"S"_s}});
    }
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    VentanasGuion ventanas;
    // The last part common to all three moments: look the engineer up again, save, and check that
    // the tab's stored document is his. It also closes the window, so nothing may follow it in a
    // handler.
    const auto volver = [&](FRMRepTecnicos& v, PestanaRepTecnico* p) {
        buscarDocumento(p, romero);
        QCOMPARE(tecnicoMostrado(p).first(), u"ROMERO CARLOS EDUARDO"_s);
        Clic(v.BotonGuardar());
        QCOMPARE(p->guardado.tipo + u' ' + p->guardado.numero, romero.tipo + u' ' + romero.numero);
        salir(v);
    };
    ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
        irAPestana(v, 1);
        PestanaRepTecnico* p = v.Pestana(1);
        buscarDocumento(p, otro);
        // Here the other document was only looked up. Typing the old one back before any save must
        // leave every table untouched, without exceptions.
        if (vuelta == static_cast<int>(Vuelta::SinGuardar)) {
            volver(v, p);
            return;
        }
        // What the yellow boxes ask of a person who has no representative's rows.
        if (p->CBTitulos->currentIndex() < 0)
            ElegirConRaton(p->CBTitulos, u"INGENIERO CIVIL"_s);
        if (p->TXTUniversidad->text().isEmpty())
            Teclear(p->TXTUniversidad, u"UTN"_s);
        if (p->TXTMatricula->text().isEmpty())
            Teclear(p->TXTMatricula, u"900"_s);
        if (p->TXTDireccion->text().isEmpty())
            completarDomicilio(p, u"BELGRANO 455"_s);
        // This save makes the replacement real. The representative of another company arrives with
        // her boxes filled, so nothing was typed for her; the others needed a title and further
        // data first.
        Clic(v.BotonGuardar());
        QCOMPARE(p->guardado.tipo + u' ' + p->guardado.numero, documento);
        if (vuelta == static_cast<int>(Vuelta::Guardado))
            volver(v, p);
        else
            salir(v);
    });
    abrir(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    // The window is opened a second time, so the tab has to find its way back from what is stored
    // alone and not from anything the first window remembered.
    if (vuelta == static_cast<int>(Vuelta::Reabierta)) {
        ventanas.Esperar<FRMRepTecnicos>([&](FRMRepTecnicos& v) {
            const int i = pestanaDe(v, otro);
            QVERIFY(i >= 0);
            irAPestana(v, i);
            volver(v, v.Pestana(i));
        });
        abrir(kJuridica);
        QCOMPARE(ventanas.Pendientes(), 0);
    }
    QCOMPARE(guion.Pendientes(), 0);

    QStringList despues = CeldasDeLaBase();
    const bool presidente = otro.numero == Fixture::kPresidente.numero;
    // Only the president keeps something: the replacement gave him a DIRTECNICO row and an address
    // that he did not have. The other company's representative had hers already, and the document
    // of nobody was a correction that is undone.
    if (presidente && vuelta != static_cast<int>(Vuelta::SinGuardar)) {
        // The member keeps the representative's rows the replacement gave him, with what the tab wrote.
        QCOMPARE(tecnicoGuardado(otro), u"MARTÍNEZ|JORGE ALBERTO|INGENIERO CIVIL|900|UTN"_s);
        QCOMPARE(domiciliosDe(otro).section(u'|', 1), u"BELGRANO 455|"_s);
        const QVariantList doc{otro.tipo, otro.numero};
        // The three queries read the database as it is now, to learn which rows the president
        // keeps, and sinFilas only takes their cells out of the copy. Nothing is deleted, so the
        // address link can still be read for the second query.
        despues =
            sinFilas(despues, u"DOMICILIO"_s,
                     u"SELECT IDDOMICILIO FROM DOMICILIOREPTEC WHERE TIPODOC = ? AND NUMERODOC = ?"_s, doc);
        despues = sinFilas(despues, u"DOMICILIOREPTEC"_s,
                           u"SELECT rowid FROM DOMICILIOREPTEC WHERE TIPODOC = ? AND NUMERODOC = ?"_s, doc);
        despues = sinFilas(despues, u"DIRTECNICO"_s,
                           u"SELECT rowid FROM DIRTECNICO WHERE TIPODOC = ? AND NUMERODOC = ?"_s, doc);
    }
    // No table is named, so the comparison covers the whole database. Apart from the president's
    // rows taken out above, going there and back must leave no trace.
    QCOMPARE(CeldasCambiadas(antes, despues), QStringList());
}

QTEST_MAIN(TstFRMRepTecnicos)
#include "tst_frmreptecnicos.moc"
