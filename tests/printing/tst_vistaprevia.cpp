// The preview window: keys, captions, the load step's parameters and switches, the close chain, and the
// messages of what cannot be shown.
#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "printing/ClavesFormularios.h"
#include "printing/FRMViewForm.h"
#include "printing/ReglasVistaPrevia.h"
#include "printing/VistaPrevia.h"
#include "reports/designs/Catalogo.h"
#include "reports/visor/VisorInforme.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QAction>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// A stand-in for a design not built yet: its name, parameter fields, subreports and what it reads of a
// request, the full frame.
class Sustituto : public Formulario
{
public:
    using Declarar = std::function<void(Sustituto&)>;
    // Parameters take their positions from the order of the list, counted from 1: in Form 10,
    // NroLic is 1 and TipoLic is 5. Reordering a list in initTestCase therefore moves the values
    // that are sent by position. declarar runs last, when the parameters and subreports it aims at
    // already exist.
    Sustituto(const QString& nombre, const QStringList& parametros, const QStringList& subinformes,
              const Declarar& declarar)
        : Formulario(nombre, TipoMarco::Completo)
    {
        for (const QString& p : parametros)
            Parametro(p);
        auto& d = Detalle(20);
        d.Texto(u"Nombre"_s, {0, 0, 200, 12}, nombre);
        for (int i = 0; i < subinformes.size(); ++i) {
            Informe& s = d.Subinforme(subinformes[i], {0, 14, 100, 4});
            // Four parameters are enough because the highest position any declaration below aims
            // at inside a subreport is 4, in OtrasEmpLic and RepTec. Their names do not matter,
            // since the tests reach them by position.
            for (int k = 1; k <= 4; ++k)
                s.Parametro(u"P%1"_s.arg(k));
        }
        // Puts a real date object on the page, so that borradorEnLaVentana finds it hidden and not
        // merely absent.
        EncabezadoPagina(14).Texto(QString::fromUtf16(ObjetosMarco::kFechaPresentacion), {0, 0, 100, 12},
                                   u"15/03/2026"_s);
        if (declarar)
            declarar(*this);
    }
    // Without campos the datum goes to the parameters known by name, such as Empresa or FECHAPRES;
    // with them it goes to the listed destinations instead. The same datum may be declared more
    // than once, as Form 10 does with the company.
    void Lee(Dato dato, QList<CampoDestino> campos = {}) { Recibe(dato, std::move(campos)); }
    // The base class keeps the next form and this class keeps only the condition; Siguiente puts
    // the two together.
    void Luego(FormularioSiguiente siguiente, bool soloConObras = false)
    {
        Sigue(std::move(siguiente));
        soloConObras_ = soloConObras;
    }
    // Decided when the window closes, not when the design is built, because ExistenObras may be
    // set in between. With soloConObras_ true and no works the result is nullopt, and the window
    // closes without a second form.
    std::optional<FormularioSiguiente> Siguiente() const override
    {
        return soloConObras_ && !ExistenObras ? std::nullopt : Formulario::Siguiente();
    }

private:
    bool soloConObras_ = false;
};

// The factory captures everything by value, since it runs long after the caller's lists and
// lambdas are gone, and it builds a new design on each call. clave adds a key row along with the
// design; "3" and "2" are opened by tests without one being given here.
void sustituir(const QString& nombre, const QStringList& parametros, const QStringList& subinformes,
               const Sustituto::Declarar& declarar, std::optional<ClaveDiseno> clave = {})
{
    RegistrarFormulario(
        nombre, [=] { return std::make_unique<Sustituto>(nombre, parametros, subinformes, declarar); },
        clave);
}

// Leaves the name blank so that the parameter is found by its position alone. Without subinforme
// the destination is the design itself: posicion(5) is its fifth parameter, while posicion(3,
// "CantidadEmpresas") is P3 of that subreport.
CampoDestino posicion(int n, const QString& subinforme = {})
{
    return {subinforme, {}, n};
}

// Counts the page objects in the raw bytes of the file. A file that cannot be opened gives -1,
// which no real page count equals, so the comparison fails instead of passing by chance.
int paginasPdf(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead leaves out "/Type /Pages", the node of the page tree, which would otherwise
    // add to the count. Latin-1 maps each byte to one character, so binary streams in the file do
    // not upset the search.
    static const QRegularExpression pagina(u"/Type\\s*/Page(?![s\\w])"_s);
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(pagina));
}

// Compares as text, for parameters where the test cares about the value and not about the type
// held in the variant.
QString parametro(Formulario& d, const QString& nombre)
{
    return d.ParametroPorNombre(nombre).ValorActual().toString();
}

} // namespace

// The tests work at three levels: the key table alone, then ReglasVistaPrevia::Preparar on a
// design with no window, and last the whole FRMViewForm. They share the database and the designs
// registered in initTestCase; each test builds its own designs, windows and dialog script, so the
// order of the tests does not matter.
class TstVistaPrevia : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The registrations last for the whole program, so a design must
    // be registered here before any test asks CrearFormulario or a window for it.
    void initTestCase()
    {
        base_ = std::make_unique<Fixture::BaseDePrueba>(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
        // Used twice for Form 10, as the subreports the design holds and as those its key row
        // names, so that both lists stay equal.
        const QStringList form10{u"Licitacion"_s,       u"EspecLic"_s,    u"CapTecnica"_s, u"CapLibre"_s,
                                 u"CantidadEmpresas"_s, u"OtrasEmpLic"_s, u"RepTec"_s};
        const auto empresa = [](Sustituto& d) { d.Lee(Dato::Empresa); };
        sustituir(u"CRForm1"_s, {u"Empresa"_s, u"FECHAPRES"_s},
                  {u"DirReal"_s, u"DirLegal"_s, u"DirVLD"_s, u"Especialidades"_s, u"TelReal"_s, u"TelLegal"_s,
                   u"TelVLD"_s},
                  [](Sustituto& d) {
                      d.Lee(Dato::Empresa);
                      d.Lee(Dato::Fecha);
                  });
        // Form 2B follows without a condition, so closing this form leads to it whatever the
        // company has.
        sustituir(u"CRForm2ASoc"_s, {u"Empresa"_s},
                  {u"DirReal"_s, u"DirLegal"_s, u"DirVld"_s, u"TelReal"_s, u"TelLegal"_s, u"TelVLD"_s,
                   u"ModifRegistro"_s, u"ImpAFIP"_s, u"ActSecAfip"_s, u"OtrasInsc"_s, u"CuentaBancaria"_s,
                   u"Titulares"_s, u"Correos"_s},
                  [](Sustituto& d) {
                      d.Lee(Dato::Empresa);
                      d.Luego({u"CRForm2BSoc"_s});
                  });
        sustituir(u"CRForm2BSoc"_s, {u"Empresa"_s},
                  {u"RepLegal"_s, u"Integrantes"_s, u"RepTecnico"_s, u"Apoderados"_s}, empresa);
        sustituir(u"CRForm3"_s, {u"Empresa"_s}, {u"Referencias"_s}, empresa);
        // The true passed to Luego makes Form 8B depend on ExistenObras; both outcomes are checked
        // in cierreDelFormulario8A.
        sustituir(
            u"CRForm8A"_s, {u"Empresa"_s}, {},
            [](Sustituto& d) {
                d.Lee(Dato::Empresa);
                d.Luego({u"CRForm8B"_s}, true);
            },
            ClaveDiseno{u"8A"_s, u"Antecedente de Producción..."_s});
        sustituir(u"CRForm8B"_s, {u"Empresa"_s}, {u"Certificacion"_s}, empresa,
                  ClaveDiseno{{}, u"Antecedente de Producción..."_s, {u"Certificacion"_s}});
        // Besides company and date this form reads the mode, which cierreDelFormulario10SigueCon9
        // finds set to "Licitacion" when the form follows Form 10.
        sustituir(
            u"CRForm9"_s, {u"FECHAPRES"_s, u"Empresa"_s}, {u"ObrasEjec"_s},
            [](Sustituto& d) {
                d.Lee(Dato::Empresa);
                d.Lee(Dato::Fecha);
                d.Lee(Dato::Modo);
            },
            ClaveDiseno{u"9"_s, u"Declaración Jurada de Obras en Ejecución..."_s, {u"ObrasEjec"_s}});
        sustituir(
            u"CRForm10UteVLD"_s,
            {u"NroLic"_s, u"AnioLic"_s, u"Comitente"_s, u"FECHAPRES"_s, u"TipoLic"_s, u"Empresa"_s}, form10,
            [](Sustituto& d) {
                d.Lee(Dato::Empresa);
                // The company is sent three times: to the Empresa parameter, to P3 of one
                // subreport and to P4 of another. parametrosPorGrupo uses the two different
                // positions to check that each subreport is filled at its own.
                d.Lee(Dato::Empresa, {posicion(3, u"CantidadEmpresas"_s)});
                d.Lee(Dato::Empresa, {posicion(4, u"OtrasEmpLic"_s)});
                d.Lee(Dato::Fecha);
                // The tender gives four values in a fixed order: number, year, client and kind.
                // The fourth goes to position 5 because position 4 of this design is FECHAPRES;
                // with posicion(4) the kind would land on the date. RepTec has no date among its
                // parameters, so there the four go to 1, 2, 3 and 4.
                d.Lee(Dato::Licitacion, {posicion(1), posicion(2), posicion(3), posicion(5)});
                d.Lee(Dato::Licitacion, {posicion(1, u"RepTec"_s), posicion(2, u"RepTec"_s),
                                         posicion(3, u"RepTec"_s), posicion(4, u"RepTec"_s)});
                d.Luego({u"CRForm9"_s, true});
            },
            ClaveDiseno{u"10UteVLD"_s, u"Pedido de Certificado para licitar..."_s, form10});
        sustituir(u"CRForm11"_s, {u"Empresa"_s, u"FECHAPRES"_s, u"NroDoc"_s, u"TipoDoc"_s},
                  {u"Cuenta"_s, u"Titulares"_s}, [](Sustituto& d) {
                      d.Lee(Dato::Empresa);
                      d.Lee(Dato::Fecha);
                      d.Lee(Dato::Persona);
                  });
        sustituir(u"CRDecJuradaRepTecInd"_s, {u"Empresa"_s, u"NroDoc"_s, u"TipoDoc"_s}, {}, [](Sustituto& d) {
            d.Lee(Dato::Empresa);
            d.Lee(Dato::Persona);
        });
        // The work is needed in two places, the IDObra parameter found by name and the first
        // parameter of the Obra subreport.
        sustituir(
            u"CRCalificacionObra"_s, {u"Empresa"_s, u"IDObra"_s}, {u"Obra"_s},
            [](Sustituto& d) {
                d.Lee(Dato::Empresa);
                d.Lee(Dato::Obra);
                d.Lee(Dato::Obra, {posicion(1, u"Obra"_s)});
            },
            ClaveDiseno{u"Calificacion"_s, u"Calificación de la empresa..."_s, {u"Obra"_s}});
    }

    void cleanupTestCase() { base_.reset(); }
    // The viewer opens without a page to show: nothing may complain about its size.
    void init() { QTest::failOnWarning(QRegularExpression(u"Negative sizes"_s)); }

    // An empty diseno marks a key that must not be found; the other rows give the design and title
    // expected for a key together with a company type.
    void claves_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("2 física") << u"2"_s << u"U"_s << u"CRForm2AUnip"_s
                                  << u"Datos Sociales y Fiscales de la Empresa..."_s;
        // Type N must give the same design as U; only S leads to the company version of Form 2.
        QTest::newRow("2 con N") << u"2"_s << u"N"_s << u"CRForm2AUnip"_s
                                 << u"Datos Sociales y Fiscales de la Empresa..."_s;
        QTest::newRow("2 sociedad") << u"2"_s << u"S"_s << u"CRForm2ASoc"_s
                                    << u"Datos Sociales y Fiscales de la Empresa..."_s;
        QTest::newRow("integrantes") << u"DecJuradaInteg"_s << u"S"_s << u"CRDecJuradaInteg"_s
                                     << u"Declaración Jurada de los Integrantes de la Sociedad..."_s;
        // With no type set, this key falls to the owner's declaration, and its title changes along
        // with the design.
        QTest::newRow("dueño sin tipo") << u"DecJuradaInteg"_s << QString() << u"CRDecJuradaDueño"_s
                                        << u"Declaración Jurada del Dueño de la Empresa..."_s;
        QTest::newRow("12") << u"12"_s << QString() << u"CRActaAcuerdoRepTec"_s
                            << u"Acta Acuerdo con el Representante Técnico..."_s;
        QTest::newRow("equipo mínimo")
            << u"EquipoMinimo"_s << QString() << u"CREquipoMin"_s << u"Equipo Mínimo por Especialidad..."_s;
        // Both spellings are tried, so that neither finds a row by a difference in letter case.
        QTest::newRow("10ute") << u"10ute"_s << QString() << QString() << QString();
        QTest::newRow("10UTE") << u"10UTE"_s << QString() << QString() << QString();
        QTest::newRow("4areimp") << u"4areimp"_s << QString() << QString() << QString();
    }

    void claves()
    {
        QFETCH(QString, clave);
        QFETCH(QString, tipo);
        QFETCH(QString, diseno);
        QFETCH(QString, titulo);
        const ClaveFormulario* fila = BuscarClave(clave);
        // Checks both directions at once: a known key must have a row and an unknown one must not.
        // The guard below then keeps the null pointer of an unknown key from being used.
        QCOMPARE(fila != nullptr, !diseno.isEmpty());
        if (fila) {
            QCOMPARE(DisenoDeClave(*fila, tipo), diseno);
            QCOMPARE(TituloDeClave(*fila, tipo), titulo);
        }
    }

    // One key row serves both kinds of company, so its subreports have to be filtered by type: the
    // owner belongs to type U and must not be asked for with S.
    void subinformesDelDuenoYElConyuge()
    {
        const ClaveFormulario* fila = BuscarClave(u"2"_s);
        QVERIFY(SubinformesDeClave(*fila, u"U"_s).contains(u"Dueño"_s));
        QVERIFY(SubinformesDeClave(*fila, u"U"_s).contains(u"Conyuge"_s));
        QVERIFY(!SubinformesDeClave(*fila, u"S"_s).contains(u"Dueño"_s));
    }

    // The draft switches each built design declares.
    void interruptores_data()
    {
        // Each bool says whether the design declares that switch, not whether the object is hidden
        // at the moment.
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<bool>("folio");
        QTest::addColumn<bool>("borradorYFolio");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("holdings") << u"CRFormHoldings"_s << true << false << true;
        QTest::newRow("form 2A física") << u"CRForm2AUnip"_s << true << false << true;
        QTest::newRow("declaración del dueño") << u"CRDecJuradaDueño"_s << true << false << false;
        QTest::newRow("acta acuerdo") << u"CRActaAcuerdoRepTec"_s << true << false << false;
        QTest::newRow("condiciones") << u"CRCondicionesGrales"_s << true << false << false;
        QTest::newRow("documentación") << u"CRDocAPresentar"_s << true << false << false;
        // The two equipment designs declare no switch at all, the case where a draft has nothing
        // to turn off.
        QTest::newRow("equipo mínimo") << u"CREquipoMin"_s << false << false << false;
        QTest::newRow("equipo faltante") << u"CREquipoEspec"_s << false << false << false;
    }

    void interruptores()
    {
        QFETCH(QString, diseno);
        QFETCH(bool, folio);
        QFETCH(bool, borradorYFolio);
        QFETCH(bool, fecha);
        const auto d = CrearFormulario(diseno);
        // Stops the test if the design is not registered, before the pointer is used.
        QVERIFY(d);
        QCOMPARE(d->Interruptores().noMostrarFolio, folio);
        QCOMPARE(d->Interruptores().noMostrarBorradorYFolio, borradorYFolio);
        QCOMPARE(d->Interruptores().noMostrarFechaPres, fecha);
    }

    // Day and month change places on the way to storage: 05/03/2026, the fifth of March, is kept
    // as 03/05/2026. Text that is empty or not a date passes through unchanged, without an error.
    void fechaGuardada_data()
    {
        QTest::addColumn<QString>("tipeada");
        QTest::addColumn<QString>("guardada");
        QTest::newRow("5 de marzo") << u"05/03/2026"_s << u"03/05/2026"_s;
        QTest::newRow("vacía") << QString() << QString();
        QTest::newRow("no es fecha") << u"dd/mm/yyyy"_s << u"dd/mm/yyyy"_s;
    }

    void fechaGuardada()
    {
        QFETCH(QString, tipeada);
        QFETCH(QString, guardada);
        QCOMPARE(ReglasVistaPrevia::FechaGuardada(tipeada), guardada);
    }

    // One set of data goes to every design, and each takes only what it declared with Lee. The
    // calls need no window and no stored company, as Preparar works on the design and the data
    // alone.
    void parametrosPorGrupo()
    {
        ReglasVistaPrevia::Datos datos;
        datos.empresa = u"27"_s;
        // Stored as 03/05/2026 and expected back as QDate(2026, 3, 5). Day and month are both
        // below 13 on purpose of the check: swapping them would still give a valid date, 3 May,
        // and the comparison would catch it.
        datos.fecha = ReglasVistaPrevia::FechaGuardada(u"05/03/2026"_s);
        datos.tipoDoc = u"DNI"_s;
        datos.numeroDoc = u"20111222"_s;
        datos.obra = u"OB-9"_s;

        auto form1 = CrearFormulario(u"CRForm1"_s);
        ReglasVistaPrevia::Preparar(*form1, datos);
        // The code arrives as the text "27" and must reach the parameter as a number.
        QCOMPARE(form1->ParametroPorNombre(u"Empresa"_s).ValorActual(), QVariant(27));
        QCOMPARE(form1->ParametroPorNombre(u"FECHAPRES"_s).ValorActual(), QVariant(QDate(2026, 3, 5)));

        auto form9 = CrearFormulario(u"CRForm9"_s);
        ReglasVistaPrevia::Preparar(*form9, datos);
        QCOMPARE(form9->ParametroPorNombre(u"FECHAPRES"_s).ValorActual(), QVariant(QDate(2026, 3, 5)));

        auto form11 = CrearFormulario(u"CRForm11"_s);
        ReglasVistaPrevia::Preparar(*form11, datos);
        QCOMPARE(parametro(*form11, u"NroDoc"_s), u"20111222"_s);
        QCOMPARE(parametro(*form11, u"TipoDoc"_s), u"DNI"_s);

        auto declaracion = CrearFormulario(u"CRDecJuradaRepTecInd"_s);
        ReglasVistaPrevia::Preparar(*declaracion, datos);
        QCOMPARE(parametro(*declaracion, u"NroDoc"_s), u"20111222"_s);

        auto calificacion = CrearFormulario(u"CRCalificacionObra"_s);
        ReglasVistaPrevia::Preparar(*calificacion, datos);
        QCOMPARE(parametro(*calificacion, u"IDObra"_s), u"OB-9"_s);
        QCOMPARE(calificacion->AbrirSubinforme(u"Obra"_s).ParametroPorPosicion(1).ValorActual().toString(),
                 u"OB-9"_s);

        auto form10 = CrearFormulario(u"CRForm10UteVLD"_s);
        // From here on there is no date, which must not keep the company from reaching the
        // subreports.
        datos.fecha.clear();
        ReglasVistaPrevia::Preparar(*form10, datos);
        QCOMPARE(form10->AbrirSubinforme(u"CantidadEmpresas"_s).ParametroPorPosicion(3).ValorActual(),
                 QVariant(27));
        QCOMPARE(form10->AbrirSubinforme(u"OtrasEmpLic"_s).ParametroPorPosicion(4).ValorActual(),
                 QVariant(27));
    }

    // Without a date the parameter has to stay unset; an empty or invalid value would count as a
    // current value and fail here.
    void sinFechaNoSeDaFechaPres()
    {
        ReglasVistaPrevia::Datos datos;
        datos.empresa = u"3"_s;
        auto form9 = CrearFormulario(u"CRForm9"_s);
        ReglasVistaPrevia::Preparar(*form9, datos);
        QVERIFY(!form9->ParametroPorNombre(u"FECHAPRES"_s).TieneValorActual());
    }

    // A code that only begins with digits is refused whole: "12a" must not be read as 12. The
    // message quotes the code as it was typed.
    void codigoDeEmpresaQueNoEsNumero()
    {
        ReglasVistaPrevia::Datos datos;
        datos.empresa = u"12a"_s;
        auto form3 = CrearFormulario(u"CRForm3"_s);
        try {
            ReglasVistaPrevia::Preparar(*form3, datos);
            // Reached only if Preparar returns normally; without it a missing exception would let
            // the test pass.
            QFAIL("sin error");
        } catch (const ReglasVistaPrevia::ErrorDatos& e) {
            QCOMPARE(e.Mensaje(), u"El código de empresa \"12a\" no es un número."_s);
        }
    }

    // The one form opened with its key alone: no company, date or rows are given. The first title
    // is the one the window has before any key is set.
    void equipoMinimoSinSetters()
    {
        DialogosGuion guion;
        FRMViewForm ventana;
        QCOMPARE(ventana.windowTitle(), u"Balance de la Empresa..."_s);
        ventana.EstablecerFormulario(u"EquipoMinimo"_s);
        QVERIFY(ventana.diseno());
        QCOMPARE(ventana.diseno()->Nombre(), u"CREquipoMin"_s);
        QCOMPARE(ventana.windowTitle(), u"Equipo Mínimo por Especialidad..."_s);
        // The document is ready as soon as EstablecerFormulario returns, without showing the
        // window.
        QVERIFY(ventana.visor()->documento());
        QCOMPARE(ventana.visor()->documento()->paginas[0].TextoDe(u"Titulo"_s),
                 u"Equipo Mínimo por Especialidad"_s);
        QCOMPARE(ventana.diseno()->Papel(), QPageSize::A4);
    }

    void equipoFaltanteLeeLasFilasDadas()
    {
        DialogosGuion guion;
        FRMViewForm ventana;
        Filas filas({u"ID"_s, u"DESIGNACION"_s});
        filas.Agregar({3, u"RETROEXCAVADORA"_s});
        // The rows go in before the key, since EstablecerFormulario prepares the design and lays
        // out its pages at once.
        ventana.CargarEquipo(filas);
        ventana.EstablecerFormulario(u"EquipoFaltante"_s);
        QCOMPARE(ventana.windowTitle(), u"Equipo Faltante para la Inscripción en la Especialidad..."_s);
        QCOMPARE(ventana.visor()->documento()->paginas[0].TextosDe(u"Designacion"_s),
                 QStringList{u"RETROEXCAVADORA"_s});
    }

    // A date is given and the form still must not show it: the window turns every preview into a
    // draft, with the mark on and the folio, date and control code off.
    void borradorEnLaVentana()
    {
        DialogosGuion guion;
        FRMViewForm ventana;
        ventana.CargarDatos(u"5"_s);
        ventana.CargarFecha(u"05/03/2026"_s);
        ventana.EstablecerFormulario(u"3"_s);
        QCOMPARE(ventana.diseno()->Nombre(), u"CRForm3"_s);
        QCOMPARE(ventana.windowTitle(), u"Referencias de la Empresa..."_s);
        const Pagina& p = ventana.visor()->documento()->paginas[0];
        QVERIFY(p.Muestra(QString::fromUtf16(ObjetosMarco::kMarcaBorrador)));
        QVERIFY(!p.Muestra(QString::fromUtf16(ObjetosMarco::kNumeroPagina)));
        QVERIFY(!p.Muestra(QString::fromUtf16(ObjetosMarco::kFechaPresentacion)));
        QVERIFY(!p.Muestra(QString::fromUtf16(ObjetosMarco::kCodigoControl)));
    }

    void claveDesconocidaNoAbreVentana()
    {
        DialogosGuion guion;
        // The script lists the messages in the order they must come, the first for the window
        // built here and the second for the one MostrarVistaPrevia opens itself.
        guion.Mensaje({u"No existe el formulario \"10ute\"."_s, u"VORANE"_s, Dialogos::Icono::Exclamacion})
            .Mensaje({u"No existe el formulario \"4areimp\"."_s, u"VORANE"_s, Dialogos::Icono::Exclamacion});
        FRMViewForm ventana;
        ventana.EstablecerFormulario(u"10ute"_s);
        QVERIFY(!ventana.diseno());
        QCOMPARE(ventana.windowTitle(), u"Balance de la Empresa..."_s);
        // With no design, exec must return Rejected without waiting for the user; if it opened the
        // dialog, nothing here would close it. The title also stays as it was before the key.
        QCOMPARE(ventana.exec(), int(QDialog::Rejected));
        QVERIFY(!ventana.isVisible());

        MostrarVistaPrevia(SolicitudVistaPrevia{u"4areimp"_s, 1});
        QCOMPARE(guion.Pendientes(), 0);
    }

    void verBorradorDeLasVentanasDeDatos()
    {
        DialogosGuion guion;
        guion.Mensaje(
            {u"No existe el formulario \"Inexistente\"."_s, u"VORANE"_s, Dialogos::Icono::Exclamacion});
        // Has to come before PedirVistaPrevia, which passes the request to what was installed. The
        // message about the unknown key shows that the request got through.
        InstalarVistaPrevia();
        PedirVistaPrevia(SolicitudVistaPrevia{u"Inexistente"_s, 1});
        QCOMPARE(guion.Pendientes(), 0);
    }

    // The text of ErrorDatos becomes the second line of the message, under a fixed first line. The
    // icon is Critico here, while an unknown key gives Exclamacion.
    void formularioQueNoSePuedePreparar()
    {
        DialogosGuion guion;
        guion.Mensaje({u"No se pudo preparar el formulario.\nEl código de empresa \"x\" no es un número."_s,
                       u"VORANE"_s, Dialogos::Icono::Critico});
        FRMViewForm ventana;
        ventana.CargarDatos(u"x"_s);
        ventana.EstablecerFormulario(u"3"_s);
        QCOMPARE(ventana.exec(), int(QDialog::Rejected));
    }

    void cierreDelFormulario2ASigueCon2B()
    {
        DialogosGuion guion;
        FRMViewForm ventana;
        // The type must be set before the key, because it decides which design "2" stands for.
        ventana.EstablecerTipoEmpresa(u"S"_s);
        ventana.CargarDatos(u"5"_s);
        ventana.EstablecerFormulario(u"2"_s);
        QCOMPARE(ventana.diseno()->Nombre(), u"CRForm2ASoc"_s);
        // Uses show and not exec, so that control stays in the test and reject can be called step
        // by step.
        ventana.show();
        ventana.reject();
        // Closing loads the next design into the same window, which stays open; only the second
        // reject, with no form left to follow, hides it. The new design must also come out as a
        // draft.
        QVERIFY(ventana.isVisible());
        QCOMPARE(ventana.diseno()->Nombre(), u"CRForm2BSoc"_s);
        QCOMPARE(ventana.windowTitle(), u"Datos Sociales y Fiscales de la Empresa..."_s);
        QVERIFY(ventana.visor()->documento()->paginas[0].Muestra(
            QString::fromUtf16(ObjetosMarco::kMarcaBorrador)));
        ventana.reject();
        QVERIFY(!ventana.isVisible());
    }

    void cierreDelFormulario8A()
    {
        DialogosGuion guion;
        {
            FRMViewForm ventana;
            ventana.CargarDatos(u"5"_s);
            ventana.EstablecerFormulario(u"8A"_s);
            ventana.show();
            ventana.reject();
            QVERIFY(!ventana.isVisible()); // no works: closes at once
        }
        FRMViewForm ventana;
        ventana.CargarDatos(u"5"_s);
        ventana.EstablecerFormulario(u"8A"_s);
        // Set on the loaded design, so it has to come after EstablecerFormulario and before
        // reject, when Siguiente reads it.
        ventana.diseno()->ExistenObras = true;
        ventana.show();
        ventana.reject();
        QVERIFY(ventana.isVisible());
        QCOMPARE(ventana.diseno()->Nombre(), u"CRForm8B"_s);
        QCOMPARE(ventana.windowTitle(), u"Antecedente de Producción..."_s);
        ventana.reject();
        QVERIFY(!ventana.isVisible());
    }

    void cierreDelFormulario10SigueCon9()
    {
        DialogosGuion guion;
        CLSLicitacion licitacion;
        licitacion.TipoLic = u"P"_s;
        licitacion.NroLic = 15;
        licitacion.AnioLic = 2024;
        // The client is kept as text, yet position 3 of the design must receive the number 1, as
        // checked below.
        licitacion.Comitente = u"1"_s;
        licitacion.NombreComitente = u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s;
        FRMViewForm ventana;
        ventana.CargarDatos(u"5"_s);
        ventana.CargarFecha(u"05/03/2026"_s);
        ventana.CargarLicitacion(licitacion);
        ventana.EstablecerFormulario(u"10UteVLD"_s);
        // Valid only while Form 10 is in the window; after reject the design has to be asked for
        // again, as done for form9.
        Formulario* form10 = ventana.diseno();
        QCOMPARE(form10->ParametroPorNombre(u"FECHAPRES"_s).ValorActual(), QVariant(QDate(2026, 3, 5)));
        // The tender by position: number, year, client, and kind fifth; and the representatives' subreport.
        QCOMPARE(form10->ParametroPorPosicion(1).ValorActual(), QVariant(15));
        QCOMPARE(form10->ParametroPorPosicion(2).ValorActual(), QVariant(2024));
        QCOMPARE(form10->ParametroPorPosicion(3).ValorActual(), QVariant(1));
        QCOMPARE(form10->ParametroPorPosicion(5).ValorActual(), QVariant(u"P"_s));
        QCOMPARE(form10->AbrirSubinforme(u"RepTec"_s).ParametroPorPosicion(4).ValorActual(),
                 QVariant(u"P"_s));
        QCOMPARE(form10->AbrirSubinforme(u"CantidadEmpresas"_s).ParametroPorPosicion(3).ValorActual(),
                 QVariant(5));
        ventana.show();
        ventana.reject();
        Formulario* form9 = ventana.diseno();
        QCOMPARE(form9->Nombre(), u"CRForm9"_s);
        QCOMPARE(ventana.windowTitle(), u"Declaración Jurada de Obras en Ejecución..."_s);
        // Date, tender and mode must survive the change of design, though the test sets nothing
        // again after the first form.
        QCOMPARE(form9->ParametroPorNombre(u"FECHAPRES"_s).ValorActual(), QVariant(QDate(2026, 3, 5)));
        QCOMPARE(form9->modo, u"Licitacion"_s);
        QCOMPARE(form9->DatosLicitacion().NombreComitente, u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s);
        ventana.reject();
        QVERIFY(!ventana.isVisible());
    }

    void visorPasaPaginasImprimeYGuarda()
    {
        // Declared first and so destroyed last, after the window and the dialog script; its files
        // are removed with it.
        QTemporaryDir carpeta;
        const QString impreso = carpeta.filePath(u"impreso.pdf"_s);
        const QString guardado = carpeta.filePath(u"guardado"_s);
        DialogosGuion guion;
        // Answers are used in order, a cancelled and an accepted one for each dialog. The steps
        // below must ask in the same order: print, print, save, save.
        guion.Impresora(false).Impresora(true, impreso).Guardar(std::nullopt).Guardar(guardado);
        FRMViewForm ventana;
        Filas filas({u"ID"_s, u"DESIGNACION"_s});
        // Enough rows for at least three pages, which the two calls to Siguiente and the later
        // step back need.
        for (int i = 0; i < 150; ++i)
            filas.Agregar({i, u"EQUIPO %1"_s.arg(i)});
        ventana.CargarEquipo(filas);
        ventana.EstablecerFormulario(u"EquipoFaltante"_s);
        ventana.show();
        VisorInforme* visor = ventana.visor();
        const int total = visor->documento()->CantidadPaginas();
        QVERIFY(total >= 3);
        QCOMPARE(visor->PaginaActual(), 0);
        visor->Siguiente();
        visor->Siguiente();
        QCOMPARE(visor->PaginaActual(), 2);
        visor->Ultima();
        visor->Siguiente();
        // Pages count from 0, so the last is total - 1, and Siguiente must stay there instead of
        // running past it.
        QCOMPARE(visor->PaginaActual(), total - 1);
        visor->Anterior();
        QCOMPARE(visor->PaginaActual(), total - 2);
        visor->EstablecerZoom(2.0);
        QCOMPARE(visor->Zoom(), 2.0);

        // Printing to a PDF and saving as PDF propose one file: the form's name in the documents folder.
        const QString propuesto =
            QDir(Rutas::RaizDocumentos())
                .filePath(u"Equipo Faltante para la Inscripción en la Especialidad.pdf"_s);
        auto* barra = visor->findChild<QToolBar*>();
        QVERIFY(barra);
        // Finds the toolbar button by the text of its action, so that the click goes through the
        // same path as the user's.
        const auto tecla = [barra](const QString& texto) {
            for (QAction* accion : barra->actions())
                if (accion->text() == texto)
                    return barra->widgetForAction(accion);
            // The cast gives this return the same type as the one above; a lambda with two
            // different return types would not compile.
            return static_cast<QWidget*>(nullptr);
        };
        QTest::mouseClick(tecla(u"Imprimir..."_s), Qt::LeftButton); // cancelled
        QCOMPARE(guion.pdfPropuesto, propuesto);
        QVERIFY(!QFile::exists(impreso));
        visor->Imprimir();
        QCOMPARE(paginasPdf(impreso), total);
        QTest::mouseClick(tecla(u"Guardar como PDF..."_s), Qt::LeftButton); // cancelled
        QCOMPARE(QDir(guion.Archivos().last().carpeta).filePath(guion.Archivos().last().nombre), propuesto);
        // The chosen name has no extension, so "guardado" must be written as "guardado.pdf".
        visor->GuardarPdf();
        QCOMPARE(paginasPdf(guardado + u".pdf"_s), total);
        // All four answers were used, which proves that each step did open its dialog.
        QCOMPARE(guion.Pendientes(), 0);
        ventana.reject();
    }

private:
    std::unique_ptr<Fixture::BaseDePrueba> base_;
};

QTEST_MAIN(TstVistaPrevia)
#include "tst_vistaprevia.moc"
