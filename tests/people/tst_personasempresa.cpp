#include "common/base/Conexion.h"
#include "common/personas/RolesRepo.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/Preguntas.h"
#include "company/FRMDatosSociales.h"
#include "people/ApoderadosRepo.h"
#include "people/ContadoresRepo.h"
#include "people/FRMApoderados.h"
#include "people/FRMContadoresEmpresa.h"
#include "people/FRMIntegrantesSoc.h"
#include "people/FRMNuevoApoderado.h"
#include "people/FRMNuevoContador.h"
#include "people/FRMNuevoIntegrante.h"
#include "people/IntegrantesRepo.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/BaseOcupada.h"
#include "support/CeldasDeLaBase.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;
using Respuesta = Dialogos::Respuesta;
using Fixture::BaseDePrueba;

namespace {

const QString kJuridica = QString::number(Fixture::kJuridica);
const PersonasRepo::Documento kNadie{u"DNI"_s, u"99000111"_s}; // a document no person has

PersonasRepo::Documento doc(const Fixture::Documento& d)
{
    return {d.tipo, d.numero};
}

void clic(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void escribir(QLineEdit* cuadro, const QString& texto)
{
    cuadro->setFocus(Qt::TabFocusReason);
    cuadro->selectAll();
    QTest::keyClick(cuadro, Qt::Key_Delete);
    Teclear(cuadro, texto);
}

// Types the document and leaves the box for `siguiente`, which runs the person look-up.
void documento(DialogoPersona& d, const PersonasRepo::Documento& documento, QWidget* siguiente)
{
    d.CBTipoDoc->setCurrentIndex(d.CBTipoDoc->findText(documento.tipo));
    escribir(d.TXTNroDocumento, documento.numero);
    siguiente->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

Dialogos::Mensaje informacion(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

QString valor(BaseDePrueba& base, const QString& sql, const QVariantList& valores = {})
{
    return base.Valor(sql, valores).toString();
}

qint64 filas(BaseDePrueba& base, const QString& tabla, const PersonasRepo::Documento& d)
{
    return base.Contar(tabla, u"TIPODOC = ? AND NUMERODOC = ?"_s, {d.tipo, d.numero});
}

QString marca(BaseDePrueba& base)
{
    return valor(base, u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s);
}

void llenarIntegrante(FRMNuevoIntegrante& d, const PersonasRepo::Documento& documento_,
                      const QString& apellido, const QString& nombre)
{
    documento(d, documento_, d.TXTApellido);
    escribir(d.TXTApellido, apellido);
    escribir(d.TXTNombre, nombre);
    escribir(d.TXTDomicilio, u"calle 1"_s);
    escribir(d.TXTNacionalidad, u"argentina"_s);
    escribir(d.TXTCaracter, u"síndico"_s);
    escribir(d.TXTFechaInicio, u"01/03/2024"_s);
    escribir(d.TXTPlazo, u"2"_s);
    clic(d.BotonAceptar());
}

// Each role's window and dialog, driven alike.
enum class Rol
{
    Integrantes,
    Apoderados,
    Contadores
};

RolesRepo::Rol rolRepo(Rol rol)
{
    switch (rol) {
    case Rol::Integrantes:
        return IntegrantesRepo::Rol();
    case Rol::Apoderados:
        return ApoderadosRepo::Rol();
    case Rol::Contadores:
        break;
    }
    return ContadoresRepo::Rol();
}

RolesRepo::Campos camposRol(Rol rol)
{
    switch (rol) {
    case Rol::Integrantes:
        return {{u"CARACTER"_s, u"DIRECTOR"_s},
                {u"NACIONALIDAD"_s, u"ARGENTINA"_s},
                {u"FECHAINICIO"_s, QDate(2024, 1, 1)},
                {u"REPRESENTA"_s, u"N"_s},
                {u"PLAZO"_s, 2.0}};
    case Rol::Apoderados:
        return {{u"TIPOPODER"_s, u"ESPECIAL"_s}, {u"REPRESENTA"_s, u"N"_s}, {u"FECHAVENC"_s, QVariant()}};
    case Rol::Contadores:
        break;
    }
    return {{u"FIRMABALANCE"_s, u"S"_s}, {u"FIRMAFORMULARIOS"_s, u"N"_s}};
}

// A dialog whose "Aceptar" the database refused: it stays open with the person, and is cancelled.
void rechazado(DialogoPersona& d)
{
    QVERIFY(d.isVisible());
    QCOMPARE(d.TXTApellido->text(), u"ROJAS"_s);
    clic(d.BotonCancelar());
}

// Opens the role's window on the legal person; its dialog, when it opens, is filled with a new person
// that the database refuses.
void abrirYAgregar(Rol rol, VentanasGuion& ventanas)
{
    const PersonasRepo::Documento nuevo{u"DNI"_s, u"41222333"_s};
    switch (rol) {
    case Rol::Integrantes:
        ventanas.Esperar<FRMIntegrantesSoc>([](FRMIntegrantesSoc& v) {
            clic(v.BotonNuevo());
            clic(v.BotonSalir());
        });
        ventanas.Esperar<FRMNuevoIntegrante>([nuevo](FRMNuevoIntegrante& d) {
            llenarIntegrante(d, nuevo, u"ROJAS"_s, u"ANA"_s);
            rechazado(d);
        });
        FRMIntegrantesSoc().MostrarFormulario(kJuridica);
        return;
    case Rol::Apoderados:
        ventanas.Esperar<FRMApoderados>([](FRMApoderados& v) {
            clic(v.BotonNuevo());
            clic(v.BotonSalir());
        });
        ventanas.Esperar<FRMNuevoApoderado>([nuevo](FRMNuevoApoderado& d) {
            documento(d, nuevo, d.TXTApellido);
            escribir(d.TXTApellido, u"ROJAS"_s);
            escribir(d.TXTNombre, u"ANA"_s);
            escribir(d.TXTTipoPoder, u"judicial"_s);
            clic(d.BotonAceptar());
            rechazado(d);
        });
        FRMApoderados().MostrarFormulario(kJuridica);
        return;
    case Rol::Contadores:
        break;
    }
    ventanas.Esperar<FRMContadoresEmpresa>([](FRMContadoresEmpresa& v) {
        clic(v.BotonNuevo());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoContador>([nuevo](FRMNuevoContador& d) {
        documento(d, nuevo, d.TXTApellido);
        escribir(d.TXTApellido, u"ROJAS"_s);
        escribir(d.TXTNombre, u"ANA"_s);
        d.CHKFirmaBalance->click();
        clic(d.BotonAceptar());
        rechazado(d);
    });
    FRMContadoresEmpresa().MostrarFormulario(kJuridica);
}

// Opens the role's window on the legal person, modifies its first person and presses Enter in the
// dialog, which opens in the document type.
template <typename Ventana, typename Dialogo> void modificarConEnter(VentanasGuion& ventanas)
{
    ventanas.Esperar<Ventana>([](Ventana& v) {
        clic(v.BotonModificar());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<Dialogo>([](Dialogo& d) {
        QCOMPARE(QApplication::focusWidget(), d.CBTipoDoc);
        QTest::keyClick(d.CBTipoDoc, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.ModalResult(), -1);
    });
    Ventana().MostrarFormulario(kJuridica);
}

} // namespace

Q_DECLARE_METATYPE(Rol)

class TstPersonasEmpresa : public QObject
{
    Q_OBJECT

private slots:
    void documentoCorregido_data();
    void documentoCorregido();
    void eliminarSoloEnLaEmpresa_data();
    void eliminarSoloEnLaEmpresa();
    void personaQueNoPuedeCargarse_data();
    void personaQueNoPuedeCargarse();
    void integrantesAltaDuplicadoYMarcas();
    void fechasRechazadas_data();
    void fechasRechazadas();
    void apoderadoSinFechaEsNulo();
    void busquedasAlSalirDelDocumento();
    void contadorSinFirmaPrimero();
    void contadoresNoMarcanLaPresentacion();
    void integrantesReleenRepresentantes();
    void integranteSinEditarQuedaComoGuardado_data();
    void integranteSinEditarQuedaComoGuardado();
    void integranteConPlazoQueNoEsNumero();
    void marcaNulaQuedaNula_data();
    void marcaNulaQuedaNula();
    void fechaGuardadaConHoraSeMuestraComoFecha_data();
    void fechaGuardadaConHoraSeMuestraComoFecha();
    void documentoDeOtroIntegranteGuardaLaNacionalidadMostrada_data();
    void documentoDeOtroIntegranteGuardaLaNacionalidadMostrada();
    void enterAceptaElDialogo_data();
    void enterAceptaElDialogo();
    void baseOcupadaConservaLaEdicion_data();
    void baseOcupadaConservaLaEdicion();
    void rechazadoYVueltoAtrasQuedaComoGuardado_data();
    void rechazadoYVueltoAtrasQuedaComoGuardado();
    void tipoElegidoDespuesMuestraALaOtraPersona_data();
    void tipoElegidoDespuesMuestraALaOtraPersona();
    void integranteBuscadoMuestraSuDomicilio_data();
    void integranteBuscadoMuestraSuDomicilio();
    void documentoCorregidoSigueEnTodosLosRoles_data();
    void documentoCorregidoSigueEnTodosLosRoles();
    void documentoDeUnRepresentanteTecnicoEsSuyo();
    void otraPersonaReemplazaSoloEnLaEmpresa();
};

// A corrected document, by what the new document is and by role: how many rows of each table hold the
// old and the new document ("old/new"). The person holds the role in both companies, presents company 1
// (both its DATOSEMP rows) and represents it.
void TstPersonasEmpresa::documentoCorregido_data()
{
    QTest::addColumn<Rol>("rol");
    QTest::addColumn<int>("caso"); // 0 same document, 1 a document no person has, 2 another person's
    QTest::addColumn<QStringList>("cuentas"); // PERSONA, role table, DATOSEMP, REPLEGAL, REPLEGALEMP

    const QList<std::pair<const char*, Rol>> roles{
        {"integrante", Rol::Integrantes}, {"apoderado", Rol::Apoderados}, {"contador", Rol::Contadores}};
    for (const auto& [nombre, rol] : roles) {
        QTest::addRow("%s mismo documento", nombre)
            << rol << 0 << QStringList{u"1/1"_s, u"2/2"_s, u"2/2"_s, u"1/1"_s, u"1/1"_s};
    }
    // The person's row takes the new document, and with it its rows of every role and company.
    QTest::newRow("integrante documento nuevo")
        << Rol::Integrantes << 1 << QStringList{u"0/1"_s, u"0/2"_s, u"0/2"_s, u"0/1"_s, u"0/1"_s};
    QTest::newRow("apoderado documento nuevo")
        << Rol::Apoderados << 1 << QStringList{u"0/1"_s, u"0/2"_s, u"0/2"_s, u"0/1"_s, u"0/1"_s};
    QTest::newRow("contador documento nuevo")
        << Rol::Contadores << 1 << QStringList{u"0/1"_s, u"0/2"_s, u"0/2"_s, u"0/1"_s, u"0/1"_s};
    // Another stored person: only this company's role row moves; the old person stays with its others,
    // the presentation rows where it presents the company in another capacity (a president's) included.
    QTest::newRow("integrante otra persona")
        << Rol::Integrantes << 2 << QStringList{u"1/1"_s, u"1/1"_s, u"2/0"_s, u"1/0"_s, u"1/0"_s};
    QTest::newRow("apoderado otra persona")
        << Rol::Apoderados << 2 << QStringList{u"1/1"_s, u"1/1"_s, u"2/0"_s, u"1/0"_s, u"1/0"_s};
    QTest::newRow("contador otra persona")
        << Rol::Contadores << 2 << QStringList{u"1/1"_s, u"1/1"_s, u"2/0"_s, u"1/0"_s, u"1/0"_s};
}

void TstPersonasEmpresa::documentoCorregido()
{
    QFETCH(Rol, rol);
    QFETCH(int, caso);
    QFETCH(QStringList, cuentas);
    BaseDePrueba base;
    const RolesRepo::Rol r = rolRepo(rol);
    const PersonasRepo::Documento viejo{u"DNI"_s, u"41000001"_s};
    const PersonasRepo::Documento otra{u"DNI"_s, u"41000002"_s};
    Conexion& c = base.conexion();
    for (const auto& [d, apellido] : {std::pair{viejo, u"VIEJO"_s}, std::pair{otra, u"OTRA"_s}})
        base.Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, d.tipo},
                                     {u"NUMERODOC"_s, d.numero},
                                     {u"NOMBRE"_s, u"X"_s},
                                     {u"APELLIDO"_s, apellido},
                                     {u"DOMICILIO"_s, QString(u"CASA DE "_s + apellido)}});
    for (int empresa : {Fixture::kJuridica, Fixture::kFisica}) {
        BaseDePrueba::Fila fila{
            {u"TIPODOC"_s, viejo.tipo}, {u"NUMERODOC"_s, viejo.numero}, {u"EMPRESA"_s, empresa}};
        fila.append(camposRol(rol));
        base.Insertar(r.tabla, fila);
    }
    c.Ejecutar(u"UPDATE DATOSEMP SET TIPODOC = ?, NUMERODOC = ? WHERE EMPRESA = 1"_s,
               {viejo.tipo, viejo.numero});
    base.Insertar(u"REPLEGAL"_s, {{u"TIPODOC"_s, viejo.tipo}, {u"NUMERODOC"_s, viejo.numero}});
    base.Insertar(
        u"REPLEGALEMP"_s,
        {{u"TIPODOC"_s, viejo.tipo}, {u"NUMERODOC"_s, viejo.numero}, {u"EMPRESA"_s, Fixture::kJuridica}});
    base.Confirmar();

    const PersonasRepo::Documento nuevo = caso == 0 ? viejo : caso == 1 ? kNadie : otra;
    PersonasRepo::DatosPersona persona{nuevo, u"O'NEILL"_s, u"NUEVO"_s, std::nullopt, true};
    if (rol == Rol::Integrantes)
        persona.domicilio = u"DOMICILIO NUEVO"_s;
    const auto cambio = RolesRepo::Modificar(c, r, Fixture::kJuridica, viejo, persona, camposRol(rol));
    QCOMPARE(int(cambio), caso);

    QStringList obtenidas;
    for (const QString& tabla : {u"PERSONA"_s, r.tabla, u"DATOSEMP"_s, u"REPLEGAL"_s, u"REPLEGALEMP"_s})
        obtenidas.append(u"%1/%2"_s.arg(filas(base, tabla, viejo)).arg(filas(base, tabla, nuevo)));
    QCOMPARE(obtenidas, cuentas);
    // The person of the new document carries the typed names (an apostrophe stored once) and the member's
    // address; the other roles ask no address, so the stored one stays.
    const QVariantList clave{nuevo.tipo, nuevo.numero};
    QCOMPARE(valor(base, u"SELECT NOMBRE FROM PERSONA WHERE TIPODOC = ? AND NUMERODOC = ?"_s, clave),
             u"O'NEILL"_s);
    const QString domicilio =
        valor(base, u"SELECT DOMICILIO FROM PERSONA WHERE TIPODOC = ? AND NUMERODOC = ?"_s, clave);
    QCOMPARE(domicilio, rol == Rol::Integrantes ? u"DOMICILIO NUEVO"_s
                        : caso == 2             ? u"CASA DE OTRA"_s
                                                : u"CASA DE VIEJO"_s);
    // The other company's row keeps its own data.
    QCOMPARE(base.Contar(r.tabla, u"EMPRESA = 2 AND TIPODOC = ? AND NUMERODOC = ?"_s,
                         {caso == 2 ? viejo.tipo : nuevo.tipo, caso == 2 ? viejo.numero : nuevo.numero}),
             1);
}

void TstPersonasEmpresa::eliminarSoloEnLaEmpresa_data()
{
    QTest::addColumn<Rol>("rol");
    QTest::newRow("integrante") << Rol::Integrantes;
    QTest::newRow("apoderado") << Rol::Apoderados;
    QTest::newRow("contador") << Rol::Contadores;
}

// Deleting a role row leaves the person's row of the other company and the person.
void TstPersonasEmpresa::eliminarSoloEnLaEmpresa()
{
    QFETCH(Rol, rol);
    BaseDePrueba base;
    const RolesRepo::Rol r = rolRepo(rol);
    const PersonasRepo::Documento d = doc(Fixture::kPresidente);
    for (int empresa : {Fixture::kJuridica, Fixture::kFisica}) {
        base.conexion().Ejecutar(u"DELETE FROM %1 WHERE EMPRESA = ?"_s.arg(r.tabla), {empresa});
        BaseDePrueba::Fila fila{{u"TIPODOC"_s, d.tipo}, {u"NUMERODOC"_s, d.numero}, {u"EMPRESA"_s, empresa}};
        fila.append(camposRol(rol));
        base.Insertar(r.tabla, fila);
    }
    base.Confirmar();
    DialogosGuion guion;
    const QString pregunta =
        rol == Rol::Integrantes  ? u"¿Confirma la eliminación del integrante seleccionado?"_s
        : rol == Rol::Apoderados ? u"¿Confirma la eliminación del apoderado seleccionado?"_s
                                 : u"¿Confirma la eliminación del contador MARTÍNEZ JORGE ALBERTO?"_s;
    guion.Mensaje(Preguntas::Eliminacion(pregunta, Preguntas::Forma::Advertencia), Respuesta::Si);
    VentanasGuion ventanas;
    auto eliminar = [](VentanaLista& v) {
        QCOMPARE(v.Grilla()->CantidadFilas(), 1);
        clic(v.BotonEliminar());
        QCOMPARE(v.Grilla()->CantidadFilas(), 0);
        QVERIFY(!v.BotonModificar()->isEnabled() && !v.BotonEliminar()->isEnabled() &&
                v.BotonNuevo()->isEnabled());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    };
    if (rol == Rol::Integrantes) {
        ventanas.Esperar<FRMIntegrantesSoc>(eliminar);
        FRMIntegrantesSoc().MostrarFormulario(kJuridica);
    } else if (rol == Rol::Apoderados) {
        ventanas.Esperar<FRMApoderados>(eliminar);
        FRMApoderados().MostrarFormulario(kJuridica);
    } else {
        ventanas.Esperar<FRMContadoresEmpresa>(eliminar);
        FRMContadoresEmpresa().MostrarFormulario(kJuridica);
    }
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(base.Contar(r.tabla, u"TIPODOC = ? AND NUMERODOC = ?"_s, {d.tipo, d.numero}), 1);
    QCOMPARE(base.Contar(r.tabla, u"EMPRESA = 2 AND NUMERODOC = ?"_s, {d.numero}), 1);
    QCOMPARE(filas(base, u"PERSONA"_s, d), 1);
}

void TstPersonasEmpresa::personaQueNoPuedeCargarse_data()
{
    QTest::addColumn<Rol>("rol");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("integrante") << Rol::Integrantes << u"El integrante no pudo ser cargado."_s;
    QTest::newRow("apoderado") << Rol::Apoderados
                               << u"El apoderado no pudo ser cargado. Verifique los datos."_s;
    QTest::newRow("contador") << Rol::Contadores << u"El contador no pudo ser cargado."_s;
}

// A person that cannot be stored stops the add: no role row is left without its person, and the dialog
// keeps what was typed.
void TstPersonasEmpresa::personaQueNoPuedeCargarse()
{
    QFETCH(Rol, rol);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    base.conexion().Ejecutar(u"CREATE TRIGGER RECHAZO BEFORE INSERT ON PERSONA BEGIN "
                             u"SELECT RAISE(ABORT, 'rechazada'); END"_s);
    base.Confirmar();
    const QString tabla = rolRepo(rol).tabla;
    const qint64 antes = base.Contar(tabla);
    DialogosGuion guion;
    guion.Mensaje(aviso(mensaje));
    VentanasGuion ventanas;
    abrirYAgregar(rol, ventanas);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(base.Contar(tabla), antes);
}

// Adding members: a stored person keeps its names and takes the typed address (the one Form 2B prints);
// the same person twice is told and kept
// once; a technical representative of the company becomes one that belongs to it and owns it, also on
// the second try. "Guardar" marks the presentation data.
void TstPersonasEmpresa::integrantesAltaDuplicadoYMarcas()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    // The technical representative is also a stored person.
    const PersonasRepo::Documento ingeniero = doc(Fixture::kIngenieroJuridica);
    base.Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, ingeniero.tipo},
                                 {u"NUMERODOC"_s, ingeniero.numero},
                                 {u"NOMBRE"_s, u"PABLO"_s},
                                 {u"APELLIDO"_s, u"LUNA"_s},
                                 {u"DOMICILIO"_s, u"GUARDADO 1"_s}});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(aviso(u"El integrante ya fue cargado."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMIntegrantesSoc>([&base](FRMIntegrantesSoc& v) {
        QCOMPARE(v.windowTitle(), u"Integrantes de la Sociedad..."_s);
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        clic(v.BotonNuevo());
        QCOMPARE(v.Grilla()->CantidadFilas(), 3);
        QCOMPARE(v.Grilla()->Valor(u"NUMERODOC"_s).toString(), u"24123456"_s);
        // Undo the flags so that the duplicate's turn shows them set again.
        v.Grilla()->EstablecerFilaActual(0);
        clic(v.BotonGuardar());
        QCOMPARE(marca(base), u"S"_s);
        base.conexion().Ejecutar(u"UPDATE DIRTECNICOEMP SET PERTENECEEMP = 'N', \"DUEÑO\" = 'N'"_s);
        base.Confirmar();
        clic(v.BotonNuevo());
        QCOMPARE(v.Grilla()->CantidadFilas(), 3);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    auto alta = [ingeniero](FRMNuevoIntegrante& d) {
        QCOMPARE(d.windowTitle(), u"Nuevo Integrante..."_s);
        QCOMPARE(d.TXTFechaInicio->text(), u"dd/mm/yyyy"_s);
        llenarIntegrante(d, ingeniero, u"OTRO"_s, u"NOMBRE"_s);
    };
    ventanas.Esperar<FRMNuevoIntegrante>(alta).Esperar<FRMNuevoIntegrante>(alta);
    FRMIntegrantesSoc().MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    const QVariantList clave{ingeniero.tipo, ingeniero.numero};
    QCOMPARE(valor(base,
                   u"SELECT APELLIDO || '|' || NOMBRE || '|' || DOMICILIO FROM PERSONA "
                   u"WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                   clave),
             u"LUNA|PABLO|CALLE 1"_s);
    QCOMPARE(
        valor(base,
              u"SELECT CARACTER || '|' || NACIONALIDAD || '|' || FECHAINICIO || '|' || REPRESENTA || '|' || "
              u"PLAZO FROM INTEGRANTEEMP WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = 1"_s,
              clave),
        u"SÍNDICO|ARGENTINA|2024-03-01|N|2.0"_s);
    QCOMPARE(valor(base,
                   u"SELECT PERTENECEEMP || \"DUEÑO\" FROM DIRTECNICOEMP WHERE TIPODOC = ? AND NUMERODOC = ? "
                   u"AND EMPRESA = 1"_s,
                   clave),
             u"SS"_s);
}

void TstPersonasEmpresa::fechasRechazadas_data()
{
    QTest::addColumn<bool>("apoderado");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("inicio sin formato")
        << false << u"1/2/2020"_s
        << u"La fecha de inicio en el cargo no es válida. Formato válido: dd/mm/yyyy"_s;
    QTest::newRow("inicio imposible")
        << false << u"31/02/2020"_s << u"La fecha de inicio en el cargo no es válida."_s;
    QTest::newRow("caducidad sin formato")
        << true << u"1/2/2030"_s
        << u"La fecha de caducidad del poder no es válida. Formato válido: dd/mm/yyyy"_s;
    QTest::newRow("caducidad imposible")
        << true << u"31/02/2030"_s << u"La fecha de caducidad del poder no es válida."_s;
}

// A refused date keeps the focus on leaving and the dialog open on "Aceptar".
void TstPersonasEmpresa::fechasRechazadas()
{
    QFETCH(bool, apoderado);
    QFETCH(QString, tecleado);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(informacion(mensaje)).Mensaje(informacion(mensaje));
    std::unique_ptr<DialogoPersona> d;
    CajaFecha* fecha = nullptr;
    if (apoderado) {
        auto* a = new FRMNuevoApoderado;
        fecha = a->TXTFechaVenc;
        d.reset(a);
    } else {
        auto* i = new FRMNuevoIntegrante;
        fecha = i->TXTFechaInicio;
        d.reset(i);
    }
    MostrarActiva(d.get());
    escribir(fecha, tecleado);
    d->TXTNombre->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(fecha->hasFocus());
    clic(d->BotonAceptar());
    QCOMPARE(d->ModalResult(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

// An attorney without expiry date stores Null and shows the placeholder; a date typed later is stored,
// and clearing it stores Null again.
void TstPersonasEmpresa::apoderadoSinFechaEsNulo()
{
    BaseDePrueba base;
    const PersonasRepo::Documento d = doc(Fixture::kApoderadoJuridica);
    const QString sql = u"SELECT COALESCE(FECHAVENC, 'NULL') FROM APODERADOS WHERE NUMERODOC = ?"_s;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMApoderados>([](FRMApoderados& v) {
        clic(v.BotonModificar());
        clic(v.BotonModificar());
        clic(v.BotonModificar());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoApoderado>([](FRMNuevoApoderado& a) {
        QCOMPARE(a.windowTitle(), u"Editar Datos del Apoderado..."_s);
        QCOMPARE(a.TXTFechaVenc->text(), u"31/12/2026"_s);
        QVERIFY(a.CHKRepresenta->isChecked());
        escribir(a.TXTFechaVenc, QString());
        clic(a.BotonAceptar());
    });
    ventanas.Esperar<FRMNuevoApoderado>([](FRMNuevoApoderado& a) {
        QCOMPARE(a.TXTFechaVenc->text(), u"dd/mm/yyyy"_s);
        escribir(a.TXTFechaVenc, u"15/06/2027"_s);
        escribir(a.TXTTipoPoder, u"d'angelo y cía"_s);
        clic(a.BotonAceptar());
    });
    ventanas.Esperar<FRMNuevoApoderado>([](FRMNuevoApoderado& a) {
        QCOMPARE(a.TXTFechaVenc->text(), u"15/06/2027"_s);
        a.TXTFechaVenc->MostrarMascara();
        clic(a.BotonAceptar());
    });
    FRMApoderados().MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(valor(base, sql, {d.numero}), u"NULL"_s);
    QCOMPARE(valor(base, u"SELECT TIPOPODER FROM APODERADOS WHERE NUMERODOC = ?"_s, {d.numero}),
             u"D'ANGELO Y CÍA"_s);
}

// Leaving the document: each role's dialog takes what the person has in that role in any company.
void TstPersonasEmpresa::busquedasAlSalirDelDocumento()
{
    BaseDePrueba base;
    DialogosGuion guion;
    {
        FRMNuevoIntegrante d;
        MostrarActiva(&d);
        escribir(d.TXTNacionalidad, u"X"_s);
        // A person stored only as an attorney: names, nationality as typed, focus on the nationality.
        documento(d, doc(Fixture::kApoderadoJuridica), d.TXTDomicilio);
        QCOMPARE(d.TXTApellido->text(), u"D'ANGELO"_s);
        QCOMPARE(d.TXTNacionalidad->text(), u"X"_s);
        QVERIFY(d.TXTNacionalidad->hasFocus());
        // A member of another company brings the nationality and leaves the focus on the office.
        documento(d, doc(Fixture::kVicepresidente), d.TXTDomicilio);
        QCOMPARE(d.TXTNacionalidad->text(), u"ARGENTINA"_s);
        QVERIFY(d.TXTCaracter->hasFocus());
    }
    {
        FRMNuevoApoderado d;
        MostrarActiva(&d);
        escribir(d.TXTTipoPoder, u"X"_s);
        documento(d, doc(Fixture::kApoderadoFisica), d.TXTApellido);
        QCOMPARE(d.TXTTipoPoder->text(),
                 valor(base, u"SELECT TIPOPODER FROM APODERADOS WHERE NUMERODOC = ?"_s,
                       {Fixture::kApoderadoFisica.numero}));
        // A person who is no attorney anywhere empties the scope.
        documento(d, doc(Fixture::kPresidente), d.TXTApellido);
        QCOMPARE(d.TXTApellido->text(), u"MARTÍNEZ"_s);
        QCOMPARE(d.TXTTipoPoder->text(), QString());
        QVERIFY(d.TXTTipoPoder->hasFocus());
    }
    {
        base.conexion().Ejecutar(u"UPDATE CONTADORESEMP SET FIRMABALANCE = 'N', FIRMAFORMULARIOS = 'S' "
                                 u"WHERE NUMERODOC = ?"_s,
                                 {Fixture::kContadorFisica.numero});
        base.Confirmar();
        FRMNuevoContador d;
        MostrarActiva(&d);
        // A member only: names, boxes as they were.
        d.CHKFirmaBalance->click();
        documento(d, doc(Fixture::kPresidente), d.TXTApellido);
        QVERIFY(d.CHKFirmaBalance->isChecked() && !d.CHKFirmaFormularios->isChecked());
        // An accountant of another company: the boxes as stored.
        documento(d, doc(Fixture::kContadorFisica), d.TXTApellido);
        QCOMPARE(d.TXTNombre->text(), u"ESTELA"_s);
        QVERIFY(!d.CHKFirmaBalance->isChecked() && d.CHKFirmaFormularios->isChecked());
    }
}

// The accountant who signs nothing is told so first, also with boxes missing.
void TstPersonasEmpresa::contadorSinFirmaPrimero()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(aviso(u"Debe indicar qué documentación firma el contador"_s))
        .Mensaje(informacion(u"Ingrese todos los datos señalados con amarillo."_s));
    FRMNuevoContador d;
    MostrarActiva(&d);
    clic(d.BotonAceptar());
    QCOMPARE(guion.Pendientes(), 1);
    d.CHKFirmaFormularios->click();
    clic(d.BotonAceptar());
    QCOMPARE(d.ModalResult(), 0);
    documento(d, kNadie, d.TXTApellido);
    escribir(d.TXTApellido, u"paz"_s);
    escribir(d.TXTNombre, u"luz"_s);
    clic(d.BotonAceptar());
    QCOMPARE(d.ModalResult(), -1);
    const CLSContador c = d.RetornarContador();
    QCOMPARE(QStringList({c.TipoDoc, c.NroDoc, c.Apellido, c.Nombre, c.FirmaBalance, c.FirmaFormularios}),
             (QStringList{u"DNI"_s, u"99000111"_s, u"PAZ"_s, u"LUZ"_s, u"N"_s, u"S"_s}));
}

// The accountants' "Guardar" commits without marking the presentation data; a new accountant's person
// gets the table's INSCRIBESOC.
void TstPersonasEmpresa::contadoresNoMarcanLaPresentacion()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMContadoresEmpresa>([](FRMContadoresEmpresa& v) {
        QCOMPARE(v.windowTitle(), u"Contadores de la empresa..."_s);
        clic(v.BotonNuevo());
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoContador>([](FRMNuevoContador& d) {
        documento(d, kNadie, d.TXTApellido);
        escribir(d.TXTApellido, u"PAZ"_s);
        escribir(d.TXTNombre, u"LUZ"_s);
        d.CHKFirmaBalance->click();
        d.CHKFirmaFormularios->click();
        clic(d.BotonAceptar());
    });
    FRMContadoresEmpresa().MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(marca(base), u"N"_s);
    QCOMPARE(valor(base, u"SELECT FIRMABALANCE || FIRMAFORMULARIOS FROM CONTADORESEMP WHERE NUMERODOC = ?"_s,
                   {kNadie.numero}),
             u"SS"_s);
    QCOMPARE(valor(base, u"SELECT INSCRIBESOC FROM PERSONA WHERE NUMERODOC = ?"_s, {kNadie.numero}), u"N"_s);
}

// From the company window: its member's key opens the members' window, and a legal representative whose
// document a member's correction moved shows the new one when the window comes back.
void TstPersonasEmpresa::integrantesReleenRepresentantes()
{
    BaseDePrueba base;
    const PersonasRepo::Documento rep = doc(Fixture::kRepLegalJuridica);
    base.Insertar(u"INTEGRANTEEMP"_s, {{u"TIPODOC"_s, rep.tipo},
                                       {u"NUMERODOC"_s, rep.numero},
                                       {u"EMPRESA"_s, Fixture::kJuridica},
                                       {u"CARACTER"_s, u"DIRECTORA"_s},
                                       {u"NACIONALIDAD"_s, u"ARGENTINA"_s},
                                       {u"FECHAINICIO"_s, QDate(2022, 1, 1)},
                                       {u"REPRESENTA"_s, u"N"_s},
                                       {u"PLAZO"_s, 3}});
    base.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>([](FRMDatosSociales& w) {
        for (const QString& clave : {u"MNUApoderados"_s, u"MNUContador"_s})
            QVERIFY(w.findChild<QAction*>(clave)->isEnabled());
        auto* integrantes = w.findChild<QAction*>(u"MNUIntegrantes"_s);
        QVERIFY(integrantes && integrantes->isEnabled());
        integrantes->trigger();
        auto* grilla = w.findChild<GrillaConsulta*>(u"DGRDRepLegal"_s);
        QVERIFY(grilla->IrA(u"NUMERODOC"_s, kNadie.numero));
        w.BotonSalir()->click();
    });
    ventanas.Esperar<FRMIntegrantesSoc>([rep](FRMIntegrantesSoc& v) {
        QVERIFY(v.Grilla()->IrA(u"NUMERODOC"_s, rep.numero));
        clic(v.BotonModificar());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoIntegrante>([](FRMNuevoIntegrante& d) {
        QCOMPARE(d.windowTitle(), u"Editar Datos Integrante de la Sociedad..."_s);
        QCOMPARE(d.TXTFechaInicio->text(), u"01/01/2022"_s);
        QCOMPARE(d.TXTPlazo->text(), u"3"_s);
        escribir(d.TXTNroDocumento, kNadie.numero);
        d.TXTApellido->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        clic(d.BotonAceptar());
    });
    VentanasDelPrograma().EmpresaEditar(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

namespace {

// Opens the members' window on the president's row and lets `dialogo` answer its "Modificar".
void modificarPresidente(VentanasGuion& ventanas, std::function<void(FRMNuevoIntegrante&)> dialogo)
{
    ventanas.Esperar<FRMIntegrantesSoc>([](FRMIntegrantesSoc& v) {
        for (int fila = 0; fila < v.Grilla()->CantidadFilas(); ++fila) {
            if (v.Grilla()->Modelo()->Valor(fila, u"NUMERODOC"_s).toString() == Fixture::kPresidente.numero)
                v.Grilla()->EstablecerFilaActual(fila);
        }
        clic(v.BotonModificar());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    if (dialogo)
        ventanas.Esperar<FRMNuevoIntegrante>(std::move(dialogo));
    FRMIntegrantesSoc().MostrarFormulario(kJuridica);
}

const QString kPresidenteGuardado =
    u"SELECT quote(CARACTER) || '|' || quote(NACIONALIDAD) || '|' || quote(FECHAINICIO) || '|' || "
    u"quote(REPRESENTA) || '|' || typeof(PLAZO) || ' ' || printf('%!.17g', PLAZO) FROM INTEGRANTEEMP "
    u"WHERE TIPODOC = 'DNI' AND NUMERODOC = '20111222'"_s;

} // namespace

// "Aceptar" with nothing edited writes the member back as stored: a Null nationality and representation
// stay Null, and the term keeps every digit it was stored with.
void TstPersonasEmpresa::integranteSinEditarQuedaComoGuardado_data()
{
    QTest::addColumn<QVariant>("plazo");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("años enteros") << QVariant(3.0) << u"3"_s;
    QTest::newRow("fracción") << QVariant(2.5) << u"2,5"_s;
    QTest::newRow("suma binaria") << QVariant(0.1 + 0.2) << u"0,30000000000000004"_s;
    QTest::newRow("sin plazo") << QVariant() << QString();
}

void TstPersonasEmpresa::integranteSinEditarQuedaComoGuardado()
{
    QFETCH(QVariant, plazo);
    QFETCH(QString, mostrado);
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE INTEGRANTEEMP SET NACIONALIDAD = NULL, REPRESENTA = NULL, PLAZO = ? "
                             u"WHERE NUMERODOC = '20111222'"_s,
                             {plazo});
    base.Confirmar();
    const QString antes = valor(base, kPresidenteGuardado);
    DialogosGuion guion;
    if (mostrado.isEmpty())
        guion.Mensaje(DialogoPersona::FaltanDatos()); // a term is required: the dialog is cancelled
    VentanasGuion ventanas;
    modificarPresidente(ventanas, [&](FRMNuevoIntegrante& d) {
        QCOMPARE(d.TXTPlazo->text(), mostrado);
        clic(d.BotonAceptar());
        if (d.isVisible())
            clic(d.BotonCancelar());
    });
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(valor(base, kPresidenteGuardado), antes);
}

// A term stored as a text (a database edited by hand) is no number: "Modificar" opens the dialog all the
// same, showing it, and "Aceptar" refuses it, naming it and the member, until a number is typed.
void TstPersonasEmpresa::integranteConPlazoQueNoEsNumero()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE INTEGRANTEEMP SET PLAZO = 'dos' WHERE NUMERODOC = '20111222'"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje({u"El valor del plazo guardado para el integrante %1 %2 (DNI 20111222) no es un número "
                   u"válido: «dos». Corríjalo antes de continuar."_s.arg(
                       valor(base, u"SELECT APELLIDO FROM PERSONA WHERE NUMERODOC = '20111222'"_s),
                       valor(base, u"SELECT NOMBRE FROM PERSONA WHERE NUMERODOC = '20111222'"_s)),
                   Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    VentanasGuion ventanas;
    modificarPresidente(ventanas, [](FRMNuevoIntegrante& d) {
        QCOMPARE(d.TXTPlazo->text(), u"dos"_s);
        clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        escribir(d.TXTPlazo, u"2"_s);
        clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(valor(base,
                   u"SELECT typeof(PLAZO) || ' ' || PLAZO FROM INTEGRANTEEMP WHERE NUMERODOC = '20111222'"_s),
             u"real 2.0"_s);
}

void TstPersonasEmpresa::marcaNulaQuedaNula_data()
{
    QTest::addColumn<Rol>("rol");
    QTest::addColumn<QString>("cambio");
    QTest::newRow("apoderado que representa")
        << Rol::Apoderados << u"UPDATE APODERADOS SET REPRESENTA = NULL WHERE EMPRESA = 1"_s;
    QTest::newRow("contador que firma formularios")
        << Rol::Contadores << u"UPDATE CONTADORESEMP SET FIRMAFORMULARIOS = NULL WHERE EMPRESA = 1"_s;
}

// A mark stored as NULL is shown unchecked and stays NULL when the dialog is accepted with no edit: no
// cell of the person's rows changes.
void TstPersonasEmpresa::marcaNulaQuedaNula()
{
    QFETCH(Rol, rol);
    QFETCH(QString, cambio);
    BaseDePrueba base;
    base.conexion().Ejecutar(cambio);
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    VentanasGuion ventanas;
    if (rol == Rol::Apoderados)
        modificarConEnter<FRMApoderados, FRMNuevoApoderado>(ventanas);
    else
        modificarConEnter<FRMContadoresEmpresa, FRMNuevoContador>(ventanas);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"APODERADOS"_s, u"CONTADORESEMP"_s, u"PERSONA"_s}),
             QStringList());
}

void TstPersonasEmpresa::fechaGuardadaConHoraSeMuestraComoFecha_data()
{
    QTest::addColumn<Rol>("rol");
    QTest::newRow("inicio del integrante") << Rol::Integrantes;
    QTest::newRow("caducidad del poder") << Rol::Apoderados;
}

// A date stored with a time of day, as the first builds stored it, shows as a date and is accepted as
// shown: its cell keeps the text stored.
void TstPersonasEmpresa::fechaGuardadaConHoraSeMuestraComoFecha()
{
    QFETCH(Rol, rol);
    BaseDePrueba base;
    const bool integrante = rol == Rol::Integrantes;
    const QString tabla = integrante ? u"INTEGRANTEEMP"_s : u"APODERADOS"_s;
    const Fixture::Documento persona = integrante ? Fixture::kPresidente : Fixture::kApoderadoJuridica;
    base.conexion().Ejecutar(u"UPDATE %1 SET %2 = '2026-12-31T00:00:00.000' WHERE NUMERODOC = ?"_s.arg(
                                 tabla, integrante ? u"FECHAINICIO"_s : u"FECHAVENC"_s),
                             {persona.numero});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    VentanasGuion ventanas;
    const auto aceptar = [](DialogoPersona& d, const CajaFecha* fecha) {
        QCOMPARE(fecha->text(), u"31/12/2026"_s);
        clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    };
    if (integrante) {
        modificarPresidente(ventanas, [&](FRMNuevoIntegrante& d) { aceptar(d, d.TXTFechaInicio); });
    } else {
        ventanas.Esperar<FRMApoderados>([](FRMApoderados& v) {
            clic(v.BotonModificar());
            clic(v.BotonGuardar());
            clic(v.BotonSalir());
        });
        ventanas.Esperar<FRMNuevoApoderado>([&](FRMNuevoApoderado& d) { aceptar(d, d.TXTFechaVenc); });
        FRMApoderados().MostrarFormulario(kJuridica);
    }
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {tabla, u"PERSONA"_s}), QStringList());
}

void TstPersonasEmpresa::documentoDeOtroIntegranteGuardaLaNacionalidadMostrada_data()
{
    QTest::addColumn<QString>("tecleadaAntes"); // a nationality typed before the document is retyped
    QTest::newRow("solo el documento") << QString();
    QTest::newRow("nacionalidad tecleada antes") << u"chilena"_s;
}

// The president's document retyped to a member of another company: the look-up shows that person's
// names and nationality, and the member's row under the new document holds what was shown.
void TstPersonasEmpresa::documentoDeOtroIntegranteGuardaLaNacionalidadMostrada()
{
    QFETCH(QString, tecleadaAntes);
    BaseDePrueba base;
    const PersonasRepo::Documento otro = doc(Fixture::kApoderadoJuridica);
    base.Insertar(u"INTEGRANTEEMP"_s, {{u"TIPODOC"_s, otro.tipo},
                                       {u"NUMERODOC"_s, otro.numero},
                                       {u"EMPRESA"_s, Fixture::kAsociada},
                                       {u"NACIONALIDAD"_s, u"URUGUAYA"_s},
                                       {u"CARACTER"_s, u"SOCIO GERENTE"_s}});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    QStringList mostrados;
    modificarPresidente(ventanas, [&](FRMNuevoIntegrante& d) {
        if (!tecleadaAntes.isEmpty())
            escribir(d.TXTNacionalidad, tecleadaAntes);
        documento(d, otro, d.TXTDomicilio);
        mostrados = {d.TXTApellido->text(), d.TXTNombre->text(), d.TXTNacionalidad->text()};
        clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(mostrados, (QStringList{u"D'ANGELO"_s, u"MARCELO"_s, u"URUGUAYA"_s}));
    QCOMPARE(valor(base,
                   u"SELECT P.APELLIDO || '|' || P.NOMBRE || '|' || I.NACIONALIDAD FROM INTEGRANTEEMP I "
                   u"JOIN PERSONA P ON P.TIPODOC = I.TIPODOC AND P.NUMERODOC = I.NUMERODOC "
                   u"WHERE I.EMPRESA = 1 AND I.NUMERODOC = ?"_s,
                   {otro.numero}),
             mostrados.join(u'|'));
    QCOMPARE(filas(base, u"INTEGRANTEEMP"_s, doc(Fixture::kPresidente)), 0);
}

void TstPersonasEmpresa::enterAceptaElDialogo_data()
{
    QTest::addColumn<Rol>("rol");
    QTest::newRow("integrante") << Rol::Integrantes;
    QTest::newRow("apoderado") << Rol::Apoderados;
}

// Enter accepts the dialog of a member or an attorney, as it does the legal representative's.
void TstPersonasEmpresa::enterAceptaElDialogo()
{
    QFETCH(Rol, rol);
    BaseDePrueba base;
    VentanasGuion ventanas;
    if (rol == Rol::Integrantes)
        modificarConEnter<FRMIntegrantesSoc, FRMNuevoIntegrante>(ventanas);
    else
        modificarConEnter<FRMApoderados, FRMNuevoApoderado>(ventanas);
    QCOMPARE(ventanas.Pendientes(), 0);
}

namespace {

// The role's window on the person of documento: "Modificar", then "Guardar" and "Salir". Returns what opens
// the window, to call once its dialog's step is given.
template <typename Ventana>
std::function<void()> modificarYGuardar(VentanasGuion& ventanas, const Fixture::Documento& documento)
{
    ventanas.Esperar<Ventana>([documento](Ventana& v) {
        for (int fila = 0; fila < v.Grilla()->CantidadFilas(); ++fila)
            if (v.Grilla()->Modelo()->Valor(fila, u"NUMERODOC"_s).toString() == documento.numero)
                v.Grilla()->EstablecerFilaActual(fila);
        clic(v.BotonModificar());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    return [] { Ventana().MostrarFormulario(kJuridica); };
}

} // namespace

void TstPersonasEmpresa::baseOcupadaConservaLaEdicion_data()
{
    QTest::addColumn<Rol>("rol");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("guardado"); // counts the rows that hold the edit
    QTest::newRow("plazo del integrante")
        << Rol::Integrantes << u"TXTPlazo"_s << u"5"_s
        << u"No es posible actualizar los datos del integrante de la sociedad."_s
        << u"SELECT COUNT(*) FROM INTEGRANTEEMP WHERE NUMERODOC = '20111222' AND PLAZO = 5"_s;
    QTest::newRow("alcance del poder del apoderado")
        << Rol::Apoderados << u"TXTTipoPoder"_s << u"GENERAL AMPLIO"_s
        << u"No se pudo modificar los datos del apoderado. Verifique la información."_s
        << u"SELECT COUNT(*) FROM APODERADOS WHERE NUMERODOC = '25555666' AND TIPOPODER = 'GENERAL AMPLIO'"_s;
    QTest::newRow("apellido del contador")
        << Rol::Contadores << u"TXTApellido"_s << u"PEREYRA"_s
        << u"No es posible actualizar los datos del contador de la empresa."_s
        << u"SELECT COUNT(*) FROM PERSONA WHERE NUMERODOC = '23999000' AND APELLIDO = 'PEREYRA'"_s;
}

// Another program holds the database: "Aceptar" of the person's dialog tells it in the window's words,
// once, and keeps the dialog open with the user's edit; accepted again once the database is free, the
// edit is written and "Guardar" keeps it.
void TstPersonasEmpresa::baseOcupadaConservaLaEdicion()
{
    QFETCH(Rol, rol);
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, mensaje);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(aviso(mensaje +
                        u"\nLa base de datos está siendo usada por otro programa o ventana. Ciérrelo "
                        u"e intente nuevamente."_s));
    VentanasGuion ventanas;
    const std::function<void()> abrir =
        rol == Rol::Integrantes ? modificarYGuardar<FRMIntegrantesSoc>(ventanas, Fixture::kPresidente)
        : rol == Rol::Apoderados
            ? modificarYGuardar<FRMApoderados>(ventanas, Fixture::kApoderadoJuridica)
            : modificarYGuardar<FRMContadoresEmpresa>(ventanas, Fixture::kContadorJuridica);
    ventanas.Esperar<DialogoPersona>([&](DialogoPersona& d) {
        auto* cuadro = d.findChild<QLineEdit*>(caja);
        QVERIFY(cuadro);
        escribir(cuadro, tecleado);
        AceptarConBaseOcupada(d, [&] { QCOMPARE(cuadro->text(), tecleado); });
    });
    abrir();
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Valor(guardado).toInt(), 1);
}

void TstPersonasEmpresa::rechazadoYVueltoAtrasQuedaComoGuardado_data()
{
    QTest::addColumn<Rol>("rol");
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("fecha"); // the date box, when the dialog has one
    QTest::newRow("apoderado: caducidad con hora y marca nula")
        << Rol::Apoderados
        << u"UPDATE APODERADOS SET FECHAVENC = '2026-12-31T00:00:00.000', REPRESENTA = NULL "
           u"WHERE NUMERODOC = '25555666'"_s
        << u"No se pudo modificar los datos del apoderado. Verifique la información."_s << u"CHKRepresenta"_s
        << u"TXTFechaVenc"_s;
    QTest::newRow("contador: firma de formularios nula")
        << Rol::Contadores << u"UPDATE CONTADORESEMP SET FIRMAFORMULARIOS = NULL WHERE EMPRESA = 1"_s
        << u"No es posible actualizar los datos del contador de la empresa."_s << u"CHKFirmaFormularios"_s
        << QString();
}

// "Aceptar" refused by the database with the mark and the date changed; both put back as loaded, "Aceptar"
// stores them as they were: a NULL mark stays NULL, a date its stored text.
void TstPersonasEmpresa::rechazadoYVueltoAtrasQuedaComoGuardado()
{
    QFETCH(Rol, rol);
    QFETCH(QString, cambio);
    QFETCH(QString, mensaje);
    QFETCH(QString, marca);
    QFETCH(QString, fecha);
    BaseDePrueba base;
    base.conexion().Ejecutar(cambio);
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje(MensajeBaseOcupada(mensaje));
    VentanasGuion ventanas;
    const std::function<void()> abrir =
        rol == Rol::Apoderados
            ? modificarYGuardar<FRMApoderados>(ventanas, Fixture::kApoderadoJuridica)
            : modificarYGuardar<FRMContadoresEmpresa>(ventanas, Fixture::kContadorJuridica);
    ventanas.Esperar<DialogoPersona>([&](DialogoPersona& d) {
        auto* casilla = d.findChild<QCheckBox*>(marca);
        auto* caducidad = fecha.isEmpty() ? nullptr : d.findChild<QLineEdit*>(fecha);
        QVERIFY(casilla && !casilla->isChecked());
        const QString mostrada = caducidad ? caducidad->text() : QString();
        {
            Conexion otroPrograma;
            otroPrograma.IniciarEscritura();
            clic(casilla);
            if (caducidad)
                escribir(caducidad, u"15/06/2027"_s);
            clic(d.BotonAceptar());
            QVERIFY(d.isVisible());
        }
        clic(casilla);
        if (caducidad)
            escribir(caducidad, mostrada);
        clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    abrir();
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"APODERADOS"_s, u"CONTADORESEMP"_s, u"PERSONA"_s}),
             QStringList());
}

namespace {

// Company 1's person of each role.
Fixture::Documento personaDelRol(Rol rol)
{
    return rol == Rol::Integrantes  ? Fixture::kPresidente
           : rol == Rol::Apoderados ? Fixture::kApoderadoJuridica
                                    : Fixture::kContadorJuridica;
}

std::function<void()> modificarEnRol(Rol rol, VentanasGuion& ventanas)
{
    return rol == Rol::Integrantes  ? modificarYGuardar<FRMIntegrantesSoc>(ventanas, personaDelRol(rol))
           : rol == Rol::Apoderados ? modificarYGuardar<FRMApoderados>(ventanas, personaDelRol(rol))
                                    : modificarYGuardar<FRMContadoresEmpresa>(ventanas, personaDelRol(rol));
}

void elegirTipo(DialogoPersona& d, const QString& tipo)
{
    d.CBTipoDoc->setFocus(Qt::TabFocusReason);
    d.CBTipoDoc->setCurrentIndex(d.CBTipoDoc->findText(tipo));
    QCoreApplication::processEvents();
}

// "APELLIDO NOMBRE" of the company's attorneys, as their list shows them.
QStringList apoderados(BaseDePrueba& base, int empresa)
{
    QSqlQuery q =
        base.conexion().Consulta(u"SELECT P.APELLIDO || ' ' || P.NOMBRE FROM PERSONA P JOIN APODERADOS A "
                                 u"ON A.TIPODOC = P.TIPODOC AND A.NUMERODOC = P.NUMERODOC "
                                 u"WHERE A.EMPRESA = ? ORDER BY 1"_s,
                                 {empresa});
    QStringList r;
    while (q.next())
        r.append(q.value(0).toString());
    return r;
}

} // namespace

void TstPersonasEmpresa::tipoElegidoDespuesMuestraALaOtraPersona_data()
{
    QTest::addColumn<Rol>("rol");
    QTest::newRow("integrante") << Rol::Integrantes;
    QTest::newRow("apoderado") << Rol::Apoderados;
    QTest::newRow("contador") << Rol::Contadores;
}

// Company 1's person of the role, "Modificar": "LE", company 2's attorney's number (nobody under LE), then
// "DNI". The dialog shows that stored person, HERRERA, as the save writes it: "Aceptar" moves the role to
// HERRERA and leaves HERRERA's row (and every other person's) as stored; company 2 still lists HERRERA.
void TstPersonasEmpresa::tipoElegidoDespuesMuestraALaOtraPersona()
{
    QFETCH(Rol, rol);
    BaseDePrueba base;
    const QStringList antes = CeldasDeLaBase();
    const PersonasRepo::Documento herrera = doc(Fixture::kApoderadoFisica);
    DialogosGuion guion;
    VentanasGuion ventanas;
    const std::function<void()> abrir = modificarEnRol(rol, ventanas);
    ventanas.Esperar<DialogoPersona>([&](DialogoPersona& d) {
        const QString apellido = d.TXTApellido->text();
        elegirTipo(d, u"LE"_s);
        escribir(d.TXTNroDocumento, herrera.numero);
        d.TXTApellido->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(d.TXTApellido->text(), apellido); // nobody under LE: as typed
        elegirTipo(d, u"DNI"_s);
        QCOMPARE(d.TXTApellido->text(), u"HERRERA"_s);
        QCOMPARE(d.TXTNombre->text(), u"GUSTAVO"_s);
        if (auto* domicilio = d.findChild<QLineEdit*>(u"TXTDomicilio"_s))
            QCOMPARE(domicilio->text(), u"CALLE CATAMARCA 233, VALDORA"_s);
        clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    abrir();
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"PERSONA"_s}), QStringList());
    const QString tabla = rolRepo(rol).tabla;
    QCOMPARE(base.Contar(tabla, u"EMPRESA = 1 AND TIPODOC = ? AND NUMERODOC = ?"_s,
                         {herrera.tipo, herrera.numero}),
             1);
    QCOMPARE(apoderados(base, Fixture::kFisica), QStringList{u"HERRERA GUSTAVO"_s});
}

void TstPersonasEmpresa::integranteBuscadoMuestraSuDomicilio_data()
{
    QTest::addColumn<QString>("tecleado"); // null: the address left as shown
    QTest::addColumn<QString>("guardado");
    QTest::newRow("como se muestra") << QString() << u"CALLE CATAMARCA 233, VALDORA"_s;
    QTest::newRow("editado") << u"belgrano 10"_s << u"BELGRANO 10"_s;
}

// A new member whose document is a stored person's (company 2's attorney): the dialog shows the person's
// address; left as shown it stays as stored, edited it is written to the person's one row, which company 2
// shows too. The stored names stay.
void TstPersonasEmpresa::integranteBuscadoMuestraSuDomicilio()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, guardado);
    BaseDePrueba base;
    const PersonasRepo::Documento herrera = doc(Fixture::kApoderadoFisica);
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMIntegrantesSoc>([](FRMIntegrantesSoc& v) {
        clic(v.BotonNuevo());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevoIntegrante>([&](FRMNuevoIntegrante& d) {
        escribir(d.TXTDomicilio, u"calle 1"_s);
        documento(d, herrera, d.TXTApellido);
        QCOMPARE(d.TXTDomicilio->text(), u"CALLE CATAMARCA 233, VALDORA"_s);
        if (!tecleado.isNull())
            escribir(d.TXTDomicilio, tecleado);
        escribir(d.TXTCaracter, u"síndico"_s);
        escribir(d.TXTFechaInicio, u"01/03/2024"_s);
        escribir(d.TXTPlazo, u"2"_s);
        clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    FRMIntegrantesSoc().MostrarFormulario(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(valor(base,
                   u"SELECT APELLIDO || '|' || NOMBRE || '|' || DOMICILIO FROM PERSONA "
                   u"WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                   {herrera.tipo, herrera.numero}),
             u"HERRERA|GUSTAVO|"_s + guardado);
    QCOMPARE(filas(base, u"INTEGRANTEEMP"_s, herrera), 1);
}

void TstPersonasEmpresa::documentoCorregidoSigueEnTodosLosRoles_data()
{
    QTest::addColumn<Rol>("rol");
    QTest::addColumn<QString>("boton");
    QTest::newRow("integrante") << Rol::Integrantes << u"MNUIntegrantes"_s;
    QTest::newRow("apoderado") << Rol::Apoderados << u"MNUApoderados"_s;
    QTest::newRow("contador") << Rol::Contadores << u"MNUContador"_s;
}

// QUIROGA, company 1's legal representative, added to company 1 in the role, then that role's document
// corrected to one no person has: the person keeps every role under the new document, and the company
// window lists its representative under it once the role's window has closed.
void TstPersonasEmpresa::documentoCorregidoSigueEnTodosLosRoles()
{
    QFETCH(Rol, rol);
    QFETCH(QString, boton);
    BaseDePrueba base;
    const PersonasRepo::Documento quiroga = doc(Fixture::kRepLegalJuridica);
    const PersonasRepo::Documento corregido{u"DNI"_s, u"27777889"_s};
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>([&](FRMDatosSociales& w) {
        w.findChild<QAction*>(boton)->trigger();
        auto* grilla = w.findChild<GrillaConsulta*>(u"DGRDRepLegal"_s);
        QCOMPARE(grilla->CantidadFilas(), 1);
        QCOMPARE(grilla->Modelo()->Valor(0, u"NUMERODOC"_s).toString(), corregido.numero);
        QCOMPARE(grilla->Modelo()->Valor(0, u"APELLIDO"_s).toString(), u"QUIROGA"_s);
        w.BotonSalir()->click();
    });
    ventanas.Esperar<VentanaLista>([&](VentanaLista& v) {
        clic(v.BotonNuevo());
        QVERIFY(v.Grilla()->IrA(u"NUMERODOC"_s, quiroga.numero));
        clic(v.BotonModificar());
        clic(v.BotonGuardar());
        clic(v.BotonSalir());
    });
    ventanas.Esperar<DialogoPersona>([&](DialogoPersona& d) {
        documento(d, quiroga, d.TXTApellido);
        QCOMPARE(d.TXTApellido->text(), u"QUIROGA"_s);
        if (auto* f = qobject_cast<FRMNuevoIntegrante*>(&d)) {
            escribir(f->TXTCaracter, u"directora"_s);
            escribir(f->TXTFechaInicio, u"01/03/2024"_s);
            escribir(f->TXTPlazo, u"2"_s);
        } else if (auto* a = qobject_cast<FRMNuevoApoderado*>(&d)) {
            escribir(a->TXTTipoPoder, u"general"_s);
        } else {
            d.findChild<QCheckBox*>(u"CHKFirmaBalance"_s)->click();
        }
        clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    ventanas.Esperar<DialogoPersona>([&](DialogoPersona& d) {
        escribir(d.TXTNroDocumento, corregido.numero);
        d.TXTApellido->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    VentanasDelPrograma().EmpresaEditar(kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    for (const QString& tabla : {u"PERSONA"_s, u"REPLEGAL"_s, u"REPLEGALEMP"_s, rolRepo(rol).tabla})
        QCOMPARE(u"%1 %2/%3"_s.arg(tabla).arg(filas(base, tabla, quiroga)).arg(filas(base, tabla, corregido)),
                 u"%1 0/1"_s.arg(tabla));
}

// Company 1's attorney D'ANGELO, "Modificar", ROMERO's document (a technical representative, with no
// PERSONA row): the dialog shows ROMERO, and "Aceptar" gives company 1's attorney role to him. Typing
// D'ANGELO's document back gives it back to D'ANGELO; ROMERO's rows never move.
void TstPersonasEmpresa::documentoDeUnRepresentanteTecnicoEsSuyo()
{
    BaseDePrueba base;
    const QStringList antes = CeldasDeLaBase();
    const PersonasRepo::Documento romero = doc(Fixture::kIngenieroJuridica);
    const PersonasRepo::Documento dangelo = doc(Fixture::kApoderadoJuridica);
    const QString poder = valor(
        base, u"SELECT TIPOPODER FROM APODERADOS WHERE EMPRESA = 1 AND NUMERODOC = ?"_s, {dangelo.numero});
    DialogosGuion guion;
    {
        VentanasGuion ventanas;
        const auto abrir = modificarYGuardar<FRMApoderados>(ventanas, Fixture::kApoderadoJuridica);
        ventanas.Esperar<FRMNuevoApoderado>([&](FRMNuevoApoderado& d) {
            documento(d, romero, d.TXTApellido);
            QCOMPARE(d.TXTApellido->text(), u"ROMERO"_s);
            QCOMPARE(d.TXTNombre->text(), u"CARLOS EDUARDO"_s);
            escribir(d.TXTTipoPoder, u"GENERAL"_s);
            clic(d.BotonAceptar());
            QVERIFY(!d.isVisible());
        });
        abrir();
        QCOMPARE(ventanas.Pendientes(), 0);
    }
    QCOMPARE(base.Contar(u"APODERADOS"_s, u"EMPRESA = 1 AND TIPODOC = ? AND NUMERODOC = ?"_s,
                         {romero.tipo, romero.numero}),
             1);
    QCOMPARE(valor(base,
                   u"SELECT APELLIDO || '|' || NOMBRE FROM PERSONA WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                   {romero.tipo, romero.numero}),
             u"ROMERO|CARLOS EDUARDO"_s);
    {
        VentanasGuion ventanas;
        const auto abrir = modificarYGuardar<FRMApoderados>(ventanas, Fixture::kIngenieroJuridica);
        ventanas.Esperar<FRMNuevoApoderado>([&](FRMNuevoApoderado& d) {
            documento(d, dangelo, d.TXTApellido);
            QCOMPARE(d.TXTApellido->text(), u"D'ANGELO"_s);
            escribir(d.TXTTipoPoder, poder);
            clic(d.BotonAceptar());
            QVERIFY(!d.isVisible());
        });
        abrir();
        QCOMPARE(ventanas.Pendientes(), 0);
    }
    QCOMPARE(guion.Pendientes(), 0);
    // Only ROMERO's new PERSONA row is left of it: every row of his and of D'ANGELO's as stored.
    const QString fila =
        u"PERSONA %1 "_s.arg(valor(base, u"SELECT rowid FROM PERSONA WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                                   {romero.tipo, romero.numero}));
    const QStringList cambiadas = CeldasCambiadas(antes, CeldasDeLaBase());
    QVERIFY2(!cambiadas.isEmpty(), "ROMERO's person row was not made");
    for (const QString& celda : cambiadas)
        QVERIFY2(celda.startsWith(fila), qPrintable(celda));
}

// P, company 1's president, also represents companies 1 and 2 and presents both. Company 1's
// "Integrantes", "Modificar", another stored person's document, "Aceptar", "Guardar": company 1's member,
// and its presenter as president, are that person; P keeps both representations, the presentation rows
// where it presents in no president's capacity and its phone.
void TstPersonasEmpresa::otraPersonaReemplazaSoloEnLaEmpresa()
{
    BaseDePrueba base;
    const PersonasRepo::Documento p = doc(Fixture::kPresidente);
    const PersonasRepo::Documento x = doc(Fixture::kConyuge);
    Conexion& c = base.conexion();
    c.Ejecutar(u"INSERT OR IGNORE INTO REPLEGAL(TIPODOC, NUMERODOC, TELEFONO) VALUES(?, ?, '4221100')"_s,
               {p.tipo, p.numero});
    for (int empresa : {Fixture::kJuridica, Fixture::kFisica})
        c.Ejecutar(u"INSERT OR IGNORE INTO REPLEGALEMP(TIPODOC, NUMERODOC, EMPRESA) VALUES(?, ?, ?)"_s,
                   {p.tipo, p.numero, empresa});
    c.Ejecutar(u"UPDATE DATOSEMP SET TIPODOC = ?, NUMERODOC = ?"_s, {p.tipo, p.numero});
    base.Confirmar();
    const auto enEmpresa = [&](const QString& tabla, int empresa, const PersonasRepo::Documento& d) {
        return base.Contar(tabla, u"EMPRESA = ? AND TIPODOC = ? AND NUMERODOC = ?"_s,
                           {empresa, d.tipo, d.numero});
    };
    const qint64 presentaciones2 = enEmpresa(u"DATOSEMP"_s, Fixture::kFisica, p);
    QVERIFY(presentaciones2 > 0);

    DialogosGuion guion;
    VentanasGuion ventanas;
    modificarPresidente(ventanas, [&](FRMNuevoIntegrante& d) {
        documento(d, x, d.TXTApellido);
        clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(enEmpresa(u"INTEGRANTEEMP"_s, Fixture::kJuridica, x), 1);
    QCOMPARE(enEmpresa(u"REPLEGALEMP"_s, Fixture::kJuridica, x), 0);
    QCOMPARE(enEmpresa(u"REPLEGALEMP"_s, Fixture::kJuridica, p), 1);
    QCOMPARE(base.Contar(u"DATOSEMP"_s, u"EMPRESA = 1 AND CARACTER = 'PRESIDENTE' AND NUMERODOC = ?"_s,
                         {x.numero}),
             1);
    QCOMPARE(enEmpresa(u"DATOSEMP"_s, Fixture::kJuridica, p),
             base.Contar(u"DATOSEMP"_s, u"EMPRESA = 1 AND coalesce(CARACTER, '') <> 'PRESIDENTE'"_s));
    QCOMPARE(enEmpresa(u"REPLEGALEMP"_s, Fixture::kFisica, p), 1);
    QCOMPARE(enEmpresa(u"REPLEGALEMP"_s, Fixture::kFisica, x), 0);
    QCOMPARE(enEmpresa(u"DATOSEMP"_s, Fixture::kFisica, p), presentaciones2);
    // P's phone as it was; X represents no company and takes no phone.
    QCOMPARE(valor(base, u"SELECT TELEFONO FROM REPLEGAL WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                   {p.tipo, p.numero}),
             u"4221100"_s);
    QCOMPARE(filas(base, u"REPLEGAL"_s, x), 0);
}

QTEST_MAIN(TstPersonasEmpresa)
#include "tst_personasempresa.moc"
