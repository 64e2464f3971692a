// The person rules every role shares: adding a role keeps or renames a stored person, and a corrected
// document moves the person or names another one.
#include "common/base/Conexion.h"
#include "common/personas/PersonasRepo.h"
#include "support/Fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using PersonasRepo::Cambio;
using PersonasRepo::Existente;

Q_DECLARE_METATYPE(Existente)
Q_DECLARE_METATYPE(Cambio)

namespace {

// "APELLIDO|NOMBRE|DOMICILIO|INSCRIBESOC|CUIL" of the person ("-" for Null), or empty when there is none.
QString persona(BaseDePrueba& base, const QString& tipo, const QString& numero)
{
    return base
        .Valor(u"SELECT APELLIDO || '|' || NOMBRE || '|' || IFNULL(DOMICILIO, '-') || '|' || "
               u"IFNULL(INSCRIBESOC, '-') || '|' || IFNULL(CUIL, '-') FROM PERSONA "
               u"WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
               {tipo, numero})
        .toString();
}

const QString kPresidente = u"MARTÍNEZ|JORGE ALBERTO|SAN NICOLÁS DE BARI 120, VALDORA|N|20201112223"_s;

} // namespace

class TstPersonasRepo : public QObject
{
    Q_OBJECT

private slots:
    void agregar_data();
    void agregar();
    void cambiarDocumento_data();
    void cambiarDocumento();
    void corregirDocumento();
    void documentoDeQuienLoTiene_data();
    void documentoDeQuienLoTiene();
};

void TstPersonasRepo::agregar_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("conDomicilio");
    QTest::addColumn<bool>("inscribeSoc");
    QTest::addColumn<Existente>("existente");
    QTest::addColumn<bool>("agregada");
    QTest::addColumn<QString>("queda");

    QTest::newRow("nueva, con domicilio")
        << u"31222333"_s << true << true << Existente::Conservar << true << u"O'NEILL|PEDRO|BELGRANO 1|N|-"_s;
    // The flag left to the table's default.
    QTest::newRow("nueva, sin domicilio ni marca")
        << u"31222333"_s << false << false << Existente::Renombrar << true << u"O'NEILL|PEDRO|-|N|-"_s;
    // A stored person keeps its names, or takes them, and takes an address when one is given.
    QTest::newRow("guardada, se conserva")
        << Fixture::kPresidente.numero << false << true << Existente::Conservar << false << kPresidente;
    QTest::newRow("guardada, se conserva, toma el domicilio")
        << Fixture::kPresidente.numero << true << true << Existente::Conservar << false
        << u"MARTÍNEZ|JORGE ALBERTO|BELGRANO 1|N|20201112223"_s;
    QTest::newRow("guardada, toma los nombres")
        << Fixture::kPresidente.numero << false << true << Existente::Renombrar << false
        << u"O'NEILL|PEDRO|SAN NICOLÁS DE BARI 120, VALDORA|N|20201112223"_s;
}

void TstPersonasRepo::agregar()
{
    QFETCH(QString, numero);
    QFETCH(bool, conDomicilio);
    QFETCH(bool, inscribeSoc);
    QFETCH(Existente, existente);
    QFETCH(bool, agregada);
    QFETCH(QString, queda);
    BaseDePrueba base;
    PersonasRepo::DatosPersona d{{u"DNI"_s, numero}, u"PEDRO"_s, u"O'NEILL"_s, std::nullopt, inscribeSoc};
    if (conDomicilio)
        d.domicilio = u"BELGRANO 1"_s;
    QCOMPARE(PersonasRepo::Agregar(base.conexion(), d, existente), agregada);
    QCOMPARE(persona(base, u"DNI"_s, numero), queda);
}

void TstPersonasRepo::cambiarDocumento_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<Existente>("otraPersona");
    QTest::addColumn<Cambio>("cambio");
    QTest::addColumn<QString>("anterior"); // what stays under the old document
    QTest::addColumn<QString>("nueva");    // what the new document holds

    const QString ana = u"QUIROGA|ANA MARÍA|RIVADAVIA 1020, VALDORA|N|27277778885"_s;
    QTest::newRow("mismo documento") << u"DNI"_s << Fixture::kRepLegalJuridica.numero << Existente::Conservar
                                     << Cambio::MismoDocumento
                                     << u"PAZ|ANA|RIVADAVIA 1020, VALDORA|N|27277778885"_s
                                     << u"PAZ|ANA|RIVADAVIA 1020, VALDORA|N|27277778885"_s;
    QTest::newRow("documento nuevo") << u"LE"_s << u"5111222"_s << Existente::Conservar
                                     << Cambio::DocumentoNuevo << QString()
                                     << u"PAZ|ANA|RIVADAVIA 1020, VALDORA|N|27277778885"_s;
    QTest::newRow("otra persona, se conserva")
        << u"DNI"_s << Fixture::kPresidente.numero << Existente::Conservar << Cambio::OtraPersona << ana
        << kPresidente;
    QTest::newRow("otra persona, toma los nombres")
        << u"DNI"_s << Fixture::kPresidente.numero << Existente::Renombrar << Cambio::OtraPersona << ana
        << u"PAZ|ANA|SAN NICOLÁS DE BARI 120, VALDORA|N|20201112223"_s;
}

void TstPersonasRepo::cambiarDocumento()
{
    QFETCH(QString, tipo);
    QFETCH(QString, numero);
    QFETCH(Existente, otraPersona);
    QFETCH(Cambio, cambio);
    QFETCH(QString, anterior);
    QFETCH(QString, nueva);
    BaseDePrueba base;
    const PersonasRepo::Documento viejo{u"DNI"_s, Fixture::kRepLegalJuridica.numero};
    QCOMPARE(PersonasRepo::CambiarDocumento(base.conexion(), viejo, {{tipo, numero}, u"ANA"_s, u"PAZ"_s},
                                            otraPersona),
             cambio);
    QCOMPARE(persona(base, viejo.tipo, viejo.numero), anterior);
    QCOMPARE(persona(base, tipo, numero), nueva);
    // A corrected document takes the person's other rows along; another person's leaves them.
    QCOMPARE(base.Contar(u"REPLEGAL"_s, u"TIPODOC = ? AND NUMERODOC = ?"_s, {tipo, numero}),
             cambio == Cambio::OtraPersona ? 0 : 1);
}

// A corrected document reaches every table that names a person: the owner of a sole owner, also its
// technical representative (of a tender too), made a member, an attorney, an accountant, a legal
// representative, the spouse, who presents both companies and their accounts, and a public officer. A
// document of another stored person moves nothing.
void TstPersonasRepo::corregirDocumento()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    const PersonasRepo::Documento dueno{Fixture::kDueno.tipo, Fixture::kDueno.numero};
    const PersonasRepo::Documento nuevo{u"LE"_s, u"4178445"_s};
    for (const QString& tabla : {u"INTEGRANTEEMP"_s, u"APODERADOS"_s, u"CONTADORESEMP"_s, u"REPLEGALEMP"_s})
        c.Ejecutar(u"INSERT INTO %1(TIPODOC, NUMERODOC, EMPRESA) VALUES(?, ?, 1)"_s.arg(tabla),
                   {dueno.tipo, dueno.numero});
    c.Ejecutar(u"INSERT INTO REPLEGAL(TIPODOC, NUMERODOC, TELEFONO) VALUES(?, ?, '1')"_s,
               {dueno.tipo, dueno.numero});
    c.Ejecutar(u"INSERT INTO CARGOPUBL(TIPODOC, NUMERODOC, EMPRESA, CARGO) VALUES(?, ?, 2, 'CONCEJAL')"_s,
               {dueno.tipo, dueno.numero});
    c.Ejecutar(u"UPDATE DATOSEMP SET TIPODOC = ?, NUMERODOC = ?"_s, {dueno.tipo, dueno.numero});
    c.Ejecutar(u"UPDATE PRESENTACUENTABANCARIA SET TIPODOC = ?, NUMERODOC = ?"_s, {dueno.tipo, dueno.numero});
    c.Ejecutar(u"UPDATE EMPUNIPERSONAL SET TIPODOC = ?, NUMERODOC = ? WHERE EMPRESA = 2"_s,
               {dueno.tipo, dueno.numero});
    base.Confirmar();

    // Every column pair that names a person's document, and how many rows name the owner.
    const QList<std::tuple<QString, QString, QString>> columnas{
        {u"PERSONA"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"DIRTECNICO"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"REPLEGAL"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"REPLEGALEMP"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"INTEGRANTEEMP"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"APODERADOS"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"CONTADORESEMP"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"EMPUNIPERSONAL"_s, u"TIPODOCDUEÑO"_s, u"NUMERODOCDUEÑO"_s},
        {u"EMPUNIPERSONAL"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"DATOSEMP"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"PRESENTACUENTABANCARIA"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"CARGOPUBL"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"DIRTECNICOEMP"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"DIRTECNICOEMPESPEC"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"DOMICILIOREPTEC"_s, u"TIPODOC"_s, u"NUMERODOC"_s},
        {u"REPTECOBRALIC"_s, u"TIPODOC"_s, u"NUMERODOC"_s}};
    const auto cuentas = [&](const PersonasRepo::Documento& d) {
        QStringList r;
        for (const auto& [tabla, tipo, numero] : columnas)
            r.append(u"%1.%2 %3"_s.arg(tabla, numero)
                         .arg(base.Contar(tabla, u"\"%1\" = ? AND \"%2\" = ?"_s.arg(tipo, numero),
                                          {d.tipo, d.numero})));
        return r;
    };
    const QStringList antes = cuentas(dueno);
    for (const QString& cuenta : antes)
        QVERIFY2(!cuenta.endsWith(u" 0"_s), qPrintable(cuenta));

    // Another stored person's document: refused, nothing moves.
    try {
        PersonasRepo::CorregirDocumento(c, dueno, {Fixture::kConyuge.tipo, Fixture::kConyuge.numero});
        QFAIL("another person's document was taken");
    } catch (const ErrorBaseDatos& e) {
        QVERIFY(e.ClaveDuplicada());
    }
    QCOMPARE(cuentas(dueno), antes);

    PersonasRepo::CorregirDocumento(c, dueno, nuevo);
    QCOMPARE(cuentas(nuevo), antes);
    QStringList ninguna = antes;
    for (QString& cuenta : ninguna)
        cuenta = cuenta.section(u' ', 0, 0) + u" 0"_s;
    QCOMPARE(cuentas(dueno), ninguna);
}

// A document is its person's in whatever table names it: the look-up shows that person, a correction to it
// is refused with nothing moved, and a role moved to it takes that person (a PERSONA row made for one
// known only as a technical representative), leaving the person's other rows as they were.
void TstPersonasRepo::documentoDeQuienLoTiene_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("encontrada"); // "APELLIDO|NOMBRE" the look-up gives, empty for nobody

    QTest::newRow("persona") << Fixture::kPresidente.tipo << Fixture::kPresidente.numero
                             << u"MARTÍNEZ|JORGE ALBERTO"_s;
    // ROMERO has no PERSONA row: his names are his DIRTECNICO row's.
    QTest::newRow("representante técnico")
        << Fixture::kIngenieroJuridica.tipo << Fixture::kIngenieroJuridica.numero
        << u"ROMERO|CARLOS EDUARDO"_s;
    QTest::newRow("solo un cargo público") << u"CI"_s << u"7000111"_s << u"|"_s;
    QTest::newRow("nadie") << u"DNI"_s << u"99000111"_s << QString();
}

void TstPersonasRepo::documentoDeQuienLoTiene()
{
    QFETCH(QString, tipo);
    QFETCH(QString, numero);
    QFETCH(QString, encontrada);
    BaseDePrueba base;
    Conexion& c = base.conexion();
    c.Ejecutar(
        u"INSERT INTO CARGOPUBL(TIPODOC, NUMERODOC, EMPRESA, CARGO) VALUES('CI', '7000111', 1, 'EDIL')"_s);
    base.Confirmar();
    const PersonasRepo::Documento documento{tipo, numero};
    const auto p = PersonasRepo::Buscar(c, documento);
    QCOMPARE(p ? p->apellido + u'|' + p->nombre : QString(), encontrada);
    QCOMPARE(PersonasRepo::Existe(c, documento), !encontrada.isNull());

    const PersonasRepo::Documento apoderado{Fixture::kApoderadoJuridica.tipo,
                                            Fixture::kApoderadoJuridica.numero};
    const auto filas = [&](const PersonasRepo::Documento& d) {
        QStringList r;
        for (const QString& tabla :
             {u"PERSONA"_s, u"DIRTECNICO"_s, u"DIRTECNICOEMP"_s, u"APODERADOS"_s, u"CARGOPUBL"_s})
            r.append(
                QString::number(base.Contar(tabla, u"TIPODOC = ? AND NUMERODOC = ?"_s, {d.tipo, d.numero})));
        return r.join(u' ');
    };
    const QString delApoderado = filas(apoderado);
    const QString delOtro = filas(documento);
    if (encontrada.isNull()) {
        PersonasRepo::CorregirDocumento(c, apoderado, documento);
        QCOMPARE(filas(documento), delApoderado);
        return;
    }
    try {
        PersonasRepo::CorregirDocumento(c, apoderado, documento);
        QFAIL("another person's document was taken by a correction");
    } catch (const ErrorBaseDatos& e) {
        QVERIFY(e.ClaveDuplicada());
    }
    QCOMPARE(filas(apoderado), delApoderado);
    QCOMPARE(filas(documento), delOtro);

    QCOMPARE(PersonasRepo::CambiarDocumento(c, apoderado, {documento, u"MARCELO"_s, u"D'ANGELO"_s},
                                            Existente::Renombrar),
             Cambio::OtraPersona);
    QCOMPARE(filas(apoderado), delApoderado);
    QCOMPARE(persona(base, tipo, numero).section(u'|', 0, 1), u"D'ANGELO|MARCELO"_s);
    // The person's own rows elsewhere stay as they were.
    QCOMPARE(filas(documento).section(u' ', 1), delOtro.section(u' ', 1));
}

QTEST_MAIN(TstPersonasRepo)
#include "tst_personasrepo.moc"
