// The society's works entered through the windows, on the fixture with its works taken away: the rows
// they store are the fixture's.
#include "support/AltaObras.h"
#include "support/Fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

class TstAltaObras : public QObject
{
    Q_OBJECT

private slots:
    void obrasComoLasDelFixture();
};

void TstAltaObras::obrasComoLasDelFixture()
{
    BaseDePrueba base(BaseDePrueba::Contenido::Empresas);
    Conexion& c = base.conexion();
    const QString obras = u"(SELECT IDOBRA FROM OBRAEMP WHERE EMPRESA = ?)"_s;
    const QVariantList empresa{Fixture::kJuridica};
    // The clients and partners only the legal person's works use, then the works and all on them.
    c.Ejecutar(u"DELETE FROM COMITENTE WHERE ID IN (SELECT CONTRATANTE FROM OBRA WHERE ID IN "_s + obras +
                   u")"_s,
               empresa);
    c.Ejecutar(u"DELETE FROM EMPRESAUTE WHERE ID IN (SELECT EMPRESA FROM OBRAUTE WHERE IDOBRA IN "_s + obras +
                   u")"_s,
               empresa);
    for (const auto& [tabla, columna] : {std::pair{u"ESPECOBRA"_s, u"OBRA"_s},
                                         {u"AMPLIACION"_s, u"OBRA"_s},
                                         {u"OBRAUTE"_s, u"IDOBRA"_s},
                                         {u"FACTURASOBRA"_s, u"OBRA"_s},
                                         {u"CERTIFICACIONOBRA"_s, u"OBRA"_s},
                                         {u"OBRATECNICA"_s, u"IDOBRA"_s},
                                         {u"OBRAPERPRODUCCION"_s, u"OBRA"_s},
                                         {u"OBRAEJECUCION"_s, u"OBRA"_s},
                                         {u"OBRA"_s, u"ID"_s}})
        c.Ejecutar(u"DELETE FROM "_s + tabla + u" WHERE "_s + columna + u" IN "_s + obras, empresa);
    c.Ejecutar(u"DELETE FROM OBRAEMP WHERE EMPRESA = ?"_s, empresa);
    base.Confirmar();

    Alta::Obras(Fixture::kJuridica);
    QCOMPARE(Recorrido::Filas(c, Fixture::kJuridica, Alta::kTablasObras),
             Recorrido::FilasDeReferencia(Alta::kTablasObras));
}

QTEST_MAIN(TstAltaObras)
#include "tst_altaobras.moc"
