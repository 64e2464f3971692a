// The two equipment lists: the minimum equipment of each speciality and the equipment a caller hands over.
#include "common/Rutas.h"
#include "reports/designs/CREquipoEspec.h"
#include "reports/designs/CREquipoMin.h"
#include "reports/engine/Salida.h"
#include "support/BaseEquipos.h"
#include "support/Referencias.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

void dejarPdf(const Documento& d, const QString& nombre)
{
    const QString carpeta = Referencias::CarpetaArtefactos();
    if (!carpeta.isEmpty())
        EscribirPdf(d, carpeta + u'/' + nombre + u".pdf"_s);
}

} // namespace

class TstEquipos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(hogar_.isValid());
        qputenv("VORANE_HOME", QFile::encodeName(hogar_.path()));
        QVERIFY(BaseEquipos::Crear());
    }

    void equipoMinimoPorEspecialidad()
    {
        CREquipoMin d;
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 1);
        const Pagina& p = doc.paginas[0];
        QCOMPARE(p.TextoDe(u"Titulo"_s), u"Equipo Mínimo por Especialidad"_s);
        // Specialities in force, by name, each with its classes in order.
        QCOMPARE(p.TextosDe(u"Especialidad"_s),
                 (QStringList{u"ARQUITECTURA (ARQ)"_s, u"HIDRÁULICA"_s, u"VIALIDAD (VIA)"_s}));
        QCOMPARE(p.TextosDe(u"Designacion"_s),
                 (QStringList{u"HORMIGONERA"_s, u"BOMBA DE DESAGOTE"_s, u"RETROEXCAVADORA"_s,
                              u"COMPACTADOR PATA DE CABRA"_s, u"MOTONIVELADORA"_s, u"RETROEXCAVADORA"_s}));
        QString diferencia;
        QVERIFY2(Referencias::Comparar(QStringLiteral(VORANE_REFERENCIAS), u"CREquipoMin"_s, doc.dump(),
                                       &diferencia),
                 qPrintable(diferencia));
        dejarPdf(doc, u"CREquipoMin"_s);
    }

    void equipoFaltanteDeLasFilasDadas()
    {
        CREquipoEspec d;
        Filas filas({u"ID"_s, u"DESIGNACION"_s, u"ESPECIALIDAD"_s, u"EQUIPO"_s});
        filas.Agregar({2, u"MOTONIVELADORA"_s, 2, 2});
        filas.Agregar({4, u"COMPACTADOR PATA DE CABRA"_s, 2, 4});
        d.EstablecerOrigenDatos(filas);
        const Documento& doc = d.Paginar();
        const Pagina& p = doc.paginas[0];
        QCOMPARE(p.TextoDe(u"Titulo"_s), u"Equipo Faltante para la Inscripción en la Especialidad"_s);
        QCOMPARE(p.TextosDe(u"Codigo"_s), (QStringList{u"2"_s, u"4"_s}));
        QCOMPARE(p.TextosDe(u"Designacion"_s),
                 (QStringList{u"MOTONIVELADORA"_s, u"COMPACTADOR PATA DE CABRA"_s}));
        QString diferencia;
        QVERIFY2(Referencias::Comparar(QStringLiteral(VORANE_REFERENCIAS), u"CREquipoEspec"_s, doc.dump(),
                                       &diferencia),
                 qPrintable(diferencia));
        dejarPdf(doc, u"CREquipoEspec"_s);
    }

    void equipoFaltanteSinFilas()
    {
        CREquipoEspec d;
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 1);
        QVERIFY(doc.paginas[0].TextosDe(u"Designacion"_s).isEmpty());
    }

private:
    QTemporaryDir hogar_;
};

QTEST_MAIN(TstEquipos)
#include "tst_equipos.moc"
