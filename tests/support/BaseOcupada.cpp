/*
 * Helpers that put a second connection in the way of a window's write and then take it away, so
 * that a test sees both the refused attempt and the successful one.
 */
#include "support/BaseOcupada.h"

#include "common/base/Conexion.h"
#include "common/ventanas/DialogoRegistro.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

Dialogos::Mensaje MensajeBaseOcupada(const QString& mensajeVentana)
{
    return {mensajeVentana + u"\nLa base de datos está siendo usada por otro programa o ventana. Ciérrelo "
                             u"e intente nuevamente."_s,
            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

void AceptarConBaseOcupada(DialogoRegistro& dialogo, const std::function<void()>& conservada)
{
    {
        // The lock lasts as long as this block: the second click below must come after
        // otroPrograma is destroyed. A failed QVERIFY2 returns from this helper alone, so the
        // calling test goes on.
        Conexion otroPrograma;
        otroPrograma.IniciarEscritura(); // BEGIN IMMEDIATE: the database's one writer
        Clic(dialogo.BotonAceptar());
        QVERIFY2(dialogo.isVisible(), "the dialog closed with the database busy");
        if (conservada)
            conservada();
    }
    Clic(dialogo.BotonAceptar());
    QVERIFY2(!dialogo.isVisible(), "the dialog stayed open with the database free");
}

void IngresoConBaseOcupada(DialogosGuion& guion, const QString& texto, const QString& titulo,
                           const QString& tecleado, const Dialogos::Mensaje& mensaje,
                           std::optional<Conexion>& otroPrograma, QString& mostrado)
{
    // The last step runs when the box is asked again, long after this function returns, so
    // otroPrograma and mostrado must outlive the script. The reset comes before the answer, so
    // that the write that follows finds the database free.
    guion.Ingreso(texto, titulo, tecleado)
        .Mensaje(mensaje)
        .Ingreso(texto, titulo, [&otroPrograma, &mostrado](const QString& inicial) -> std::optional<QString> {
            mostrado = inicial;
            otroPrograma.reset();
            return inicial;
        });
}
