// The two equipment lists: the minimum equipment of each speciality and the equipment a caller hands over.
#include "common/base/Rutas.h"
#include "reports/designs/CREquipoEspec.h"
#include "reports/designs/CREquipoMin.h"
#include "reports/engine/Salida.h"
#include "support/Fixture.h"
#include "support/VerificarDiseno.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

// Paginates the two equipment designs and checks the texts on their pages. CREquipoMin is handed
// no rows by its test, so what it prints comes from the database that initTestCase fills and
// commits beforehand; CREquipoEspec prints the rows passed to EstablecerOrigenDatos. Each test
// keeps its design in a local variable while it reads the document, because Paginar returns a
// reference.
class TstEquipos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A speciality in force without acronym that sorts first, and one out of force.
        base_ = std::make_unique<Fixture::BaseDePrueba>(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
        base_->Insertar(u"ESPECIALIDAD"_s, {{u"ID"_s, 90},
                                            {u"NOMBRE"_s, u"ACUEDUCTOS DE PRUEBA"_s},
                                            {u"SIGLAS"_s, QVariant()},
                                            {u"VIGENTE"_s, u"S"_s}});
        base_->Insertar(u"ESPECIALIDAD"_s, {{u"ID"_s, 91},
                                            {u"NOMBRE"_s, u"ZZ FUERA DE VIGENCIA"_s},
                                            {u"SIGLAS"_s, u"ZZ"_s},
                                            {u"VIGENTE"_s, u"N"_s}});
        // Speciality 91 also gets equipment, so its absence from the list can be due to VIGENTE =
        // N and not to a lack of rows.
        for (const auto& [especialidad, equipo] : {std::pair{90, 1}, {90, 3}, {91, 1}})
            base_->Insertar(u"EQUIPOESPEC"_s, {{u"ESPECIALIDAD"_s, especialidad}, {u"EQUIPO"_s, equipo}});
        base_->Confirmar();
    }

    void cleanupTestCase() { base_.reset(); }

    void equipoMinimoPorEspecialidad()
    {
        CREquipoMin d;
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 1);
        const Pagina& p = doc.paginas[0];
        QCOMPARE(p.TextoDe(u"Titulo"_s), u"Equipo Mínimo por Especialidad"_s);
        // Specialities in force by name, each with its classes in order; acronyms between brackets.
        const QStringList especialidades = p.TextosDe(u"Especialidad"_s);
        // The whole text is compared, so a null acronym must not leave empty brackets after the
        // name.
        QCOMPARE(especialidades.first(), u"ACUEDUCTOS DE PRUEBA"_s);
        QVERIFY(especialidades.contains(u"INGENIERÍA VIAL (VIAL)"_s));
        // The headings are joined because contains on a list matches whole elements, while here ZZ
        // must not appear even as part of one.
        QVERIFY(!especialidades.join(u' ').contains(u"ZZ"_s));
        // Speciality 90 sorts first and has two equipment rows, so the first two designations are
        // its own.
        QCOMPARE(p.TextosDe(u"Designacion"_s).mid(0, 2),
                 (QStringList{u"MOTONIVELADORA"_s, u"RETROEXCAVADORA"_s}));
        // The inner join gives a row per piece of equipment; DISTINCT counts speciality 90 once
        // despite its two rows.
        QCOMPARE(especialidades.size(),
                 base_
                     ->Valor(u"SELECT COUNT(DISTINCT E.ID) FROM ESPECIALIDAD E JOIN EQUIPOESPEC Q "
                             "ON Q.ESPECIALIDAD = E.ID WHERE E.VIGENTE = 'S'"_s)
                     .toInt());
        VerificarDiseno(u"CREquipoMin"_s, doc, doc.CantidadPaginas());
    }

    void equipoFaltanteDeLasFilasDadas()
    {
        CREquipoEspec d;
        Filas filas({u"ID"_s, u"DESIGNACION"_s, u"ESPECIALIDAD"_s, u"EQUIPO"_s});
        // Values follow the column order above: ID 2, designation, ESPECIALIDAD 2, EQUIPO 2.
        filas.Agregar({2, u"MOTONIVELADORA"_s, 2, 2});
        filas.Agregar({4, u"COMPACTADOR PATA DE CABRA"_s, 2, 4});
        d.EstablecerOrigenDatos(filas);
        const Documento& doc = d.Paginar();
        const Pagina& p = doc.paginas[0];
        QCOMPARE(p.TextoDe(u"Titulo"_s), u"Equipo Faltante para la Inscripción en la Especialidad"_s);
        QCOMPARE(p.TextosDe(u"Codigo"_s), (QStringList{u"2"_s, u"4"_s}));
        QCOMPARE(p.TextosDe(u"Designacion"_s),
                 (QStringList{u"MOTONIVELADORA"_s, u"COMPACTADOR PATA DE CABRA"_s}));
        VerificarDiseno(u"CREquipoEspec"_s, doc, doc.CantidadPaginas());
    }

    void equipoFaltanteSinFilas()
    {
        // No data source is set: the design must still give one page with its title area but no
        // designation.
        CREquipoEspec d;
        const Documento& doc = d.Paginar();
        QCOMPARE(doc.CantidadPaginas(), 1);
        QVERIFY(doc.paginas[0].TextosDe(u"Designacion"_s).isEmpty());
    }

private:
    std::unique_ptr<Fixture::BaseDePrueba> base_;
};

QTEST_MAIN(TstEquipos)
#include "tst_equipos.moc"
