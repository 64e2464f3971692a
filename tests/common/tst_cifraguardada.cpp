// The message of a stored figure that is no number reads as Spanish writes it: "de el" contracted.
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstCifraGuardada : public QObject
{
    Q_OBJECT

private slots:
    void mensaje_data();
    void mensaje();
};

void TstCifraGuardada::mensaje_data()
{
    QTest::addColumn<QString>("cifra");
    QTest::addColumn<QString>("texto");
    QTest::newRow("el: contracted") << u"el monto contractual"_s
                                    << u"El valor del monto contractual guardado para la obra 12"_s;
    QTest::newRow("la") << u"la capacidad técnica"_s
                        << u"El valor de la capacidad técnica guardado para la obra 12"_s;
    QTest::newRow("los") << u"los días"_s << u"El valor de los días guardado para la obra 12"_s;
    // Only the article contracts, not a word that begins as it does.
    QTest::newRow("el, not a word") << u"elemento"_s << u"El valor de elemento guardado para la obra 12"_s;
    QTest::newRow("a column's name") << u"OBRA.MONTOCONTRACTUALORIGN"_s
                                     << u"El valor de OBRA.MONTOCONTRACTUALORIGN guardado para la obra 12"_s;
}

void TstCifraGuardada::mensaje()
{
    QFETCH(QString, cifra);
    QFETCH(QString, texto);
    try {
        CifraGuardada::Leer(u"abc"_s, {cifra, u"la obra 12"_s});
        QFAIL("a text was read as a figure");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.Mensaje(), texto + u" no es un número válido: «abc». Corríjalo antes de continuar."_s);
    }
}

QTEST_MAIN(TstCifraGuardada)
#include "tst_cifraguardada.moc"
