#include "common/base/Formato.h"
#include "common/ventanas/Preguntas.h"
#include "company/FRMDatosSociales.h"
#include "shell/inicio/FRMInicio.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

// The main window's "Alta" and "Modificación" open the company window and list what it saved.
class TstAltaEmpresa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Formato::ImponerFormatos(); }
    void altaYModificacionListadas();
};

namespace {

// Replaces the company name, saves and leaves.
std::function<void(FRMDatosSociales&)> guardarNombre(const QString& nombre)
{
    return [nombre](FRMDatosSociales& w) {
        auto* razon = w.findChild<QLineEdit*>(u"TXTRazonSocial"_s);
        razon->setFocus();
        razon->selectAll();
        QTest::keyClick(razon, Qt::Key_Delete);
        Teclear(razon, nombre);
        w.BotonGuardar()->click();
        w.BotonSalir()->click();
    };
}

} // namespace

void TstAltaEmpresa::altaYModificacionListadas()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosSociales>(guardarNombre(u"CONSTRUCTORA DEL SUR S.A."_s))
        .Esperar<FRMDatosSociales>(guardarNombre(u"CONSTRUCTORA DEL SUR S.R.L."_s));
    FRMInicio inicio;
    QVERIFY(inicio.Iniciar());
    QCOMPARE(inicio.CantidadEmpresas(), 0);

    inicio.Boton(u"CMDNueva"_s)->click();
    QCOMPARE(inicio.CantidadEmpresas(), 1);
    QCOMPARE(inicio.EmpresaActual()->Codigo(), u"1"_s);
    QCOMPARE(inicio.EmpresaActual()->RazonSocial, u"CONSTRUCTORA DEL SUR S.A."_s);

    inicio.Boton(u"CMDModificar"_s)->click();
    QCOMPARE(inicio.CantidadEmpresas(), 1);
    QCOMPARE(inicio.EmpresaActual()->RazonSocial, u"CONSTRUCTORA DEL SUR S.R.L."_s);
}

QTEST_MAIN(TstAltaEmpresa)
#include "tst_altaempresa.moc"
