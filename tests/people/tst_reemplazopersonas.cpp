// A person's document typed over in a role's dialog, then typed back: another stored person's document
// replaces the person in that role of the company only, a document no one holds corrects the person, and
// typing the former document back leaves every person holding what they held.

#include "common/base/Conexion.h"
#include "common/personas/DialogoPersona.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/VentanaLista.h"
#include "company/FRMDatosSociales.h"
#include "company/FRMNuevoRepLegal.h"
#include "people/FRMApoderados.h"
#include "people/FRMContadoresEmpresa.h"
#include "people/FRMIntegrantesSoc.h"
#include "people/FRMNuevoApoderado.h"
#include "people/FRMNuevoContador.h"
#include "people/FRMNuevoIntegrante.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

enum class Dialogo
{
    Integrante,
    Apoderado,
    Contador,
    RepresentanteLegal,
    Dueno,
    Conyuge
};

using Doc = Fixture::Documento;

// The tables that hold a person's roles and rows; DATOSEMP's presentation mark aside (a save sets it).
const QStringList kTablas{u"PERSONA"_s,        u"INTEGRANTEEMP"_s,   u"APODERADOS"_s,
                          u"CONTADORESEMP"_s,  u"REPLEGAL"_s,        u"REPLEGALEMP"_s,
                          u"EMPUNIPERSONAL"_s, u"DATOSEMP"_s,        u"DIRTECNICO"_s,
                          u"DIRTECNICOEMP"_s,  u"DOMICILIOREPTEC"_s, u"PRESENTACUENTABANCARIA"_s};

QStringList cambiadas(const QStringList& antes)
{
    QStringList r;
    for (const QString& celda : CeldasCambiadas(antes, CeldasDeLaBase(), kTablas))
        if (!celda.startsWith(u"DATOSEMP "_s) || celda.section(u' ', 2, 2) != u"MODIFICADO:"_s)
            r.append(celda);
    return r;
}

// Chooses the type and types the number, then leaves the number for `siguiente`: the person is looked up.
void teclearDocumento(QComboBox* tipo, QLineEdit* numero, QWidget* siguiente, const Doc& d)
{
    tipo->setCurrentIndex(tipo->findText(d.tipo));
    QCoreApplication::processEvents();
    if (numero->text() != d.numero)
        Escribir(numero, d.numero);
    siguiente->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

template <class T> T* hijo(QWidget& ventana, const QString& nombre)
{
    T* h = ventana.findChild<T*>(nombre);
    if (!h)
        qFatal("No existe el control %s", qPrintable(nombre));
    return h;
}

bool irA(GrillaConsulta* grilla, const Doc& d)
{
    for (int fila = 0; fila < grilla->CantidadFilas(); ++fila)
        if (grilla->Modelo()->Valor(fila, u"TIPODOC"_s).toString() == d.tipo &&
            grilla->Modelo()->Valor(fila, u"NUMERODOC"_s).toString() == d.numero) {
            grilla->EstablecerFilaActual(fila);
            return true;
        }
    return false;
}

// The role's row of `desde`, its document typed `hacia` in the role's dialog and accepted.
template <class Dialogo_> void esperarDialogo(VentanasGuion& ventanas, const Doc& hacia)
{
    ventanas.Esperar<Dialogo_>([hacia](Dialogo_& d) {
        teclearDocumento(d.CBTipoDoc, d.TXTNroDocumento, d.TXTApellido, hacia);
        Clic(d.BotonAceptar());
        QVERIFY2(!d.isVisible(), "the dialog refused the document");
    });
}

// One opening of a role's list window: each step a row's document typed over, then "Guardar".
template <class Ventana, class Dialogo_> void enLista(int empresa, const QList<std::pair<Doc, Doc>>& pasos)
{
    VentanasGuion ventanas;
    ventanas.Esperar<Ventana>([&](Ventana& v) {
        for (const auto& paso : pasos) {
            QVERIFY(irA(v.Grilla(), paso.first));
            Clic(v.BotonModificar());
        }
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    for (const auto& paso : pasos)
        esperarDialogo<Dialogo_>(ventanas, paso.second);
    Ventana().MostrarFormulario(QString::number(empresa));
    QCOMPARE(ventanas.Pendientes(), 0);
}

// One opening of the company window.
void enEmpresa(int empresa, const std::function<void(FRMDatosSociales&)>& accion,
               const std::function<void(VentanasGuion&)>& dialogos = {})
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>([&](FRMDatosSociales& w) {
        accion(w);
        QVERIFY(!w.Modificado());
        w.Salir();
    });
    if (dialogos)
        dialogos(ventanas);
    FRMDatosSociales ventana;
    ventana.EditarDatosEmpresa(QString::number(empresa));
    ventana.MostrarFormulario();
    QCOMPARE(ventanas.Pendientes(), 0);
}

void guardar(FRMDatosSociales& w)
{
    Clic(w.BotonGuardar());
}

// The legal representatives' frame: each step a representative's document typed over; then "Guardar".
void enRepresentantes(const QList<std::pair<Doc, Doc>>& pasos)
{
    enEmpresa(
        Fixture::kJuridica,
        [&](FRMDatosSociales& w) {
            for (const auto& paso : pasos) {
                QVERIFY(irA(hijo<GrillaConsulta>(w, u"DGRDRepLegal"_s), paso.first));
                Clic(hijo<QPushButton>(w, u"CMDModificarRepLegal"_s));
            }
            guardar(w);
        },
        [&](VentanasGuion& ventanas) {
            for (const auto& paso : pasos)
                esperarDialogo<FRMNuevoRepLegal>(ventanas, paso.second);
        });
}

// The owner frame: each step the owner's (or the spouse's) document typed, then "Guardar".
void enDueno(bool conyuge, const QList<Doc>& pasos)
{
    enEmpresa(Fixture::kFisica, [&](FRMDatosSociales& w) {
        QWidget* marco = hijo<QWidget>(w, conyuge ? u"FRMConyuge"_s : u"FRMPersonaFisica"_s);
        for (const Doc& d : pasos) {
            if (conyuge)
                teclearDocumento(hijo<QComboBox>(*marco, u"CBTipoDoc"_s),
                                 hijo<QLineEdit>(*marco, u"TXTNroDocumento"_s),
                                 hijo<QLineEdit>(*marco, u"TXTApellido"_s), d);
            else
                teclearDocumento(hijo<QComboBox>(*marco, u"CBTipoDocDueño"_s),
                                 hijo<QLineEdit>(*marco, u"TXTNroDocDueño"_s),
                                 hijo<QLineEdit>(*marco, u"TXTApellidoDueño"_s), d);
            guardar(w);
        }
    });
}

// `desde` typed `hacia` in the dialog's role, step by step: in one opening, or each in an opening of its
// own saved before the next.
void teclear(Dialogo dialogo, const QList<std::pair<Doc, Doc>>& pasos)
{
    switch (dialogo) {
    case Dialogo::Integrante:
        return enLista<FRMIntegrantesSoc, FRMNuevoIntegrante>(Fixture::kJuridica, pasos);
    case Dialogo::Apoderado:
        return enLista<FRMApoderados, FRMNuevoApoderado>(Fixture::kJuridica, pasos);
    case Dialogo::Contador:
        return enLista<FRMContadoresEmpresa, FRMNuevoContador>(Fixture::kJuridica, pasos);
    case Dialogo::RepresentanteLegal:
        return enRepresentantes(pasos);
    case Dialogo::Dueno:
    case Dialogo::Conyuge:
        break;
    }
    QList<Doc> documentos;
    for (const auto& paso : pasos)
        documentos.append(paso.second);
    enDueno(dialogo == Dialogo::Conyuge, documentos);
}

} // namespace

Q_DECLARE_METATYPE(Dialogo)

class TstReemplazoPersonas : public QObject
{
    Q_OBJECT

private slots:
    void documentoYVuelta_data();
    void documentoYVuelta();
    void representanteDeLaEmpresaRechazado();
    void nombreEnBlancoEsNombreVacio_data();
    void nombreEnBlancoEsNombreVacio();
    void nombreEnBlancoEnLosDialogos();
};

void TstReemplazoPersonas::documentoYVuelta_data()
{
    QTest::addColumn<Dialogo>("dialogo");
    QTest::addColumn<bool>("otraPersona");   // false: a document no one holds (the type changed)
    QTest::addColumn<bool>("guardadoEntre"); // each step saved and the window opened again
    QTest::addColumn<bool>("otraEmpresa");   // the former also represents company 3
    // The tables another person's document changes in the company, besides that person's names.
    QTest::addColumn<QStringList>("reemplazo");

    const struct
    {
        const char* nombre;
        Dialogo dialogo;
        QStringList reemplazo;
    } dialogos[] = {
        {"integrante", Dialogo::Integrante, {u"INTEGRANTEEMP"_s, u"DATOSEMP"_s}},
        {"apoderado", Dialogo::Apoderado, {u"APODERADOS"_s, u"DATOSEMP"_s}},
        {"contador", Dialogo::Contador, {u"CONTADORESEMP"_s}},
        {"representante legal",
         Dialogo::RepresentanteLegal,
         {u"REPLEGAL"_s, u"REPLEGALEMP"_s, u"DATOSEMP"_s}},
        {"dueño", Dialogo::Dueno, {u"EMPUNIPERSONAL"_s}},
        {"cónyuge", Dialogo::Conyuge, {u"EMPUNIPERSONAL"_s}},
    };
    for (const auto& d : dialogos)
        for (bool otra : {true, false})
            for (bool guardado : {false, true})
                for (bool empresa : {false, true})
                    QTest::addRow("%s, %s, %s%s", d.nombre, otra ? "otra persona" : "nadie",
                                  guardado ? "guardado entre medio" : "una sesión",
                                  empresa ? ", también en otra empresa" : "")
                        << d.dialogo << otra << guardado << empresa << d.reemplazo;
}

void TstReemplazoPersonas::documentoYVuelta()
{
    QFETCH(Dialogo, dialogo);
    QFETCH(bool, otraPersona);
    QFETCH(bool, guardadoEntre);
    QFETCH(bool, otraEmpresa);
    QFETCH(QStringList, reemplazo);
    BaseDePrueba base;
    Conexion& c = base.conexion();
    const Doc anterior = dialogo == Dialogo::Integrante           ? Fixture::kPresidente
                         : dialogo == Dialogo::Apoderado          ? Fixture::kApoderadoJuridica
                         : dialogo == Dialogo::Contador           ? Fixture::kContadorJuridica
                         : dialogo == Dialogo::RepresentanteLegal ? Fixture::kRepLegalJuridica
                         : dialogo == Dialogo::Dueno              ? Fixture::kDueno
                                                                  : Fixture::kConyuge;
    // Another stored person who does not hold the role in the company: for the representatives one
    // without a representative's row, else one with a phone of its own.
    const Doc otra =
        dialogo == Dialogo::RepresentanteLegal ? Fixture::kApoderadoFisica : Fixture::kRepLegalFisica;
    const Doc nuevo = otraPersona ? otra : Doc{u"LE"_s, anterior.numero};
    // The attorney and the legal representative present company 1 in the certificates' row, and a
    // member's character presents it in its update row.
    const QString caracter = dialogo == Dialogo::Apoderado ? u"APODERADO"_s : u"REPRESENTANTE LEGAL"_s;
    if (dialogo == Dialogo::Apoderado || dialogo == Dialogo::RepresentanteLegal)
        c.Ejecutar(u"UPDATE DATOSEMP SET TIPODOC = ?, NUMERODOC = ?, CARACTER = ? "
                   u"WHERE EMPRESA = 1 AND TIPOTRAMITE = 'L'"_s,
                   {anterior.tipo, anterior.numero, caracter});
    // The member is also the company's legal representative, which a replacement leaves his.
    if (dialogo == Dialogo::Integrante) {
        c.Ejecutar(u"INSERT INTO REPLEGAL(TIPODOC, NUMERODOC, TELEFONO) VALUES(?, ?, '0380-4555555')"_s,
                   {anterior.tipo, anterior.numero});
        c.Ejecutar(u"INSERT INTO REPLEGALEMP(TIPODOC, NUMERODOC, EMPRESA) VALUES(?, ?, 1)"_s,
                   {anterior.tipo, anterior.numero});
    }
    if (otraEmpresa) {
        c.Ejecutar(u"INSERT OR IGNORE INTO REPLEGAL(TIPODOC, NUMERODOC, TELEFONO) VALUES(?, ?, '4221100')"_s,
                   {anterior.tipo, anterior.numero});
        c.Ejecutar(u"INSERT INTO REPLEGALEMP(TIPODOC, NUMERODOC, EMPRESA) VALUES(?, ?, 3)"_s,
                   {anterior.tipo, anterior.numero});
    }
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;

    if (guardadoEntre) {
        teclear(dialogo, {{anterior, nuevo}});
        const QStringList medio = cambiadas(antes);
        QVERIFY(!medio.isEmpty());
        if (otraPersona) {
            // Only the role's rows of this company: the other person's names stay as stored.
            for (const QString& celda : medio)
                QVERIFY2(reemplazo.contains(celda.section(u' ', 0, 0)), qPrintable(celda));
            // The former's representation of company 3 stays his.
            if (otraEmpresa)
                QCOMPARE(base.Contar(u"REPLEGALEMP"_s, u"EMPRESA = 3 AND TIPODOC = ? AND NUMERODOC = ?"_s,
                                     {anterior.tipo, anterior.numero}),
                         1);
        }
        teclear(dialogo, {{nuevo, anterior}});
    } else {
        teclear(dialogo, {{anterior, nuevo}, {nuevo, anterior}});
    }
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(cambiadas(antes), QStringList());
}

// A legal representative's document typed as another representative's of the same company: refused,
// the user told, nothing written.
void TstReemplazoPersonas::representanteDeLaEmpresaRechazado()
{
    BaseDePrueba base;
    const Doc otro = Fixture::kPresidente;
    base.conexion().Ejecutar(u"INSERT INTO REPLEGAL(TIPODOC, NUMERODOC, TELEFONO) VALUES(?, ?, '1')"_s,
                             {otro.tipo, otro.numero});
    base.conexion().Ejecutar(u"INSERT INTO REPLEGALEMP(TIPODOC, NUMERODOC, EMPRESA) VALUES(?, ?, 1)"_s,
                             {otro.tipo, otro.numero});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje({u"Ya existe una persona con el tipo y número de documento ingresados: el representante "
                   u"legal no fue modificado."_s,
                   Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    enEmpresa(
        Fixture::kJuridica,
        [&](FRMDatosSociales& w) {
            QVERIFY(irA(hijo<GrillaConsulta>(w, u"DGRDRepLegal"_s), Fixture::kRepLegalJuridica));
            Clic(hijo<QPushButton>(w, u"CMDModificarRepLegal"_s));
            guardar(w);
        },
        [&](VentanasGuion& ventanas) { esperarDialogo<FRMNuevoRepLegal>(ventanas, otro); });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(cambiadas(antes), QStringList());
}

void TstReemplazoPersonas::nombreEnBlancoEsNombreVacio_data()
{
    QTest::addColumn<bool>("conyuge");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("dueño") << false << u"Debe ingresar el nombre y apellido del dueño"_s;
    QTest::newRow("cónyuge") << true << u"Debe ingresar el nombre y apellido del cónyuge"_s;
}

// The owner's or spouse's surname typed as two blanks: "Guardar" refuses it as an empty one, nothing
// written.
void TstReemplazoPersonas::nombreEnBlancoEsNombreVacio()
{
    QFETCH(bool, conyuge);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje({mensaje, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>([&](FRMDatosSociales& w) {
        Escribir(hijo<QLineEdit>(w, conyuge ? u"TXTApellido"_s : u"TXTApellidoDueño"_s), u"  "_s);
        guardar(w);
        QVERIFY(w.Modificado());
        w.MarcarModificado(false);
        w.Salir();
    });
    FRMDatosSociales ventana;
    ventana.EditarDatosEmpresa(QString::number(Fixture::kFisica));
    ventana.MostrarFormulario();
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

// A surname of blanks in a role's dialog is refused as an empty one: the dialog stays open, painted,
// with its message.
void TstReemplazoPersonas::nombreEnBlancoEnLosDialogos()
{
    BaseDePrueba base;
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje(
        {u"Ingrese todos los datos señalados con amarillo."_s, QString(), Dialogos::Icono::Informacion});
    guion.Mensaje({u"Para guardar los datos debe completar todos los cuadros en amarillo."_s,
                   Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    const auto blanco = [](auto& d) {
        Escribir(d.TXTApellido, u"  "_s);
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        Clic(d.BotonCancelar());
    };
    {
        VentanasGuion ventanas;
        ventanas.Esperar<FRMApoderados>([](FRMApoderados& v) {
            Clic(v.BotonModificar());
            Clic(v.BotonSalir());
        });
        ventanas.Esperar<FRMNuevoApoderado>(blanco);
        FRMApoderados().MostrarFormulario(QString::number(Fixture::kJuridica));
        QCOMPARE(ventanas.Pendientes(), 0);
    }
    enEmpresa(
        Fixture::kJuridica,
        [](FRMDatosSociales& w) { Clic(hijo<QPushButton>(w, u"CMDModificarRepLegal"_s)); },
        [&](VentanasGuion& ventanas) { ventanas.Esperar<FRMNuevoRepLegal>(blanco); });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

QTEST_MAIN(TstReemplazoPersonas)
#include "tst_reemplazopersonas.moc"
