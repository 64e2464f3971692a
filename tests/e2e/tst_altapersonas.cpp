// The society's people and relations, removed from the fixture and entered again through the company
// window's keys, come out as the fixture had them.
#include "common/base/Conexion.h"
#include "support/AltaPersonas.h"
#include "support/Fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

class TstAltaPersonas : public QObject
{
    Q_OBJECT

private slots:
    void personasYRelacionesComoElFixture();
};

void TstAltaPersonas::personasYRelacionesComoElFixture()
{
    BaseDePrueba base(BaseDePrueba::Contenido::Empresas);
    Conexion& c = base.conexion();
    const QVariantList empresa{Fixture::kJuridica};
    // The persons of these roles are the society's alone; the legal representative stays.
    for (const Fixture::Documento& d : {Fixture::kPresidente, Fixture::kVicepresidente,
                                        Fixture::kApoderadoJuridica, Fixture::kContadorJuridica})
        c.Ejecutar(u"DELETE FROM PERSONA WHERE TIPODOC = ? AND NUMERODOC = ?"_s, {d.tipo, d.numero});
    for (const QString& tabla : {u"INTEGRANTEEMP"_s, u"APODERADOS"_s, u"CONTADORESEMP"_s})
        c.Ejecutar(u"DELETE FROM %1 WHERE EMPRESA = ?"_s.arg(tabla), empresa);
    c.Ejecutar(
        u"DELETE FROM REFERENCIAS WHERE ID IN (SELECT IDREFERENCIA FROM REFERENCIASEMP WHERE EMPRESA = ?)"_s,
        empresa);
    c.Ejecutar(u"DELETE FROM REFERENCIASEMP WHERE EMPRESA = ?"_s, empresa);
    c.Ejecutar(u"DELETE FROM TITULAR WHERE IDCUENTA IN (SELECT IDCUENTA FROM EMPRESAIND WHERE CODIGO = ?)"_s,
               empresa);
    c.Ejecutar(u"DELETE FROM CUENTABANCARIA WHERE ID IN (SELECT IDCUENTA FROM EMPRESAIND WHERE CODIGO = ?)"_s,
               empresa);
    c.Ejecutar(u"UPDATE EMPRESAIND SET IDCUENTA = NULL WHERE CODIGO = ?"_s, empresa);
    // The group goes with its membership rows and the society's own member row. The associated company
    // stays, as the other society's group holds it too: the window enters it as a new company.
    c.Ejecutar(u"DELETE FROM HOLDING WHERE ID IN (SELECT HOLDING FROM EMPRESASHOLDING WHERE EMPRESA = ?)"_s,
               empresa);
    c.Ejecutar(u"DELETE FROM EMPRESASHOLDING WHERE HOLDING NOT IN (SELECT ID FROM HOLDING)"_s);
    c.Ejecutar(u"DELETE FROM DATOSEMPHOLDING WHERE ID = ?"_s, empresa);
    base.Confirmar();
    QVERIFY(Recorrido::Filas(c, Fixture::kJuridica, Alta::kTablasPersonas) !=
            Recorrido::FilasDeReferencia(Alta::kTablasPersonas));

    Alta::Personas(Fixture::kJuridica);
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QStringList> filas = Recorrido::Filas(c, Fixture::kJuridica, Alta::kTablasPersonas);
    const QMap<QString, QStringList> referencia = Recorrido::FilasDeReferencia(Alta::kTablasPersonas);
    for (auto t = referencia.cbegin(); t != referencia.cend(); ++t)
        QVERIFY2(filas.value(t.key()) == t.value(),
                 qPrintable(u"%1:\n  %2\nen vez de\n  %3"_s.arg(t.key(), filas.value(t.key()).join(u"\n  "_s),
                                                                t.value().join(u"\n  "_s))));
    QCOMPARE(filas, referencia);
}

QTEST_MAIN(TstAltaPersonas)
#include "tst_altapersonas.moc"
