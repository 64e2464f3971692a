/*
 * Brings the fixture's society to one of three states: presented, refused, or saved without
 * presenting. The first is written straight to the tables; the other two drive the real window
 * through its buttons. Database changes made here go through a connection opened for them and are
 * confirmed before the function returns, so the window opens on the new values.
 */
#include "presentation/PresentacionSinHacer.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/Reloj.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/Preguntas.h"
#include "presentation/FRMPresentacion.h"
#include "printing/PresentacionHechaRepo.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QPushButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A null mes empties the month; PresentacionRechazada passes the value it read earlier to put it
// back.
void guardarMesDeCierre(const QVariant& mes)
{
    Conexion otra;
    otra.Ejecutar(u"UPDATE EMPRESAIND SET CIERREEJER = ? WHERE CODIGO = ?"_s, {mes, Fixture::kJuridica});
    otra.Confirmar();
}

// Opens the society's presentation window of that kind, types today's date and runs accion on it.
void enLaVentana(const QString& tipoTramite, const std::function<void(FRMPresentacion&)>& accion)
{
    VentanasGuion ventanas;
    // The script is registered before Mostrar_Formulario, because it has to act while the window
    // is up; the count of pending windows at the end proves that it ran.
    ventanas.Esperar<FRMPresentacion>([&](FRMPresentacion& v) {
        Escribir(v.TXTFechaPres, Formato::FechaCorta(Reloj::Hoy()));
        accion(v);
    });
    FRMPresentacion f;
    f.TipoTramite = tipoTramite;
    f.TipoAct = u"O"_s;
    f.Mostrar_Formulario(QString::number(Fixture::kJuridica), Fixture::kRazonSocialJuridica, u"20/04/2005"_s,
                         Fixture::kCodigoQernJuridica, Fixture::kCuitJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

} // namespace

void PresentacionHechaEl(const QString& tipoTramite, const QDate& fecha, const QString& codigo)
{
    Conexion otra;
    // An update, not an insert: it rewrites the society's rows other than the 'L' one, so such a
    // row must already exist. CODIGOB takes the code scrambled, while Guardar below is handed it
    // plain.
    otra.Ejecutar(u"UPDATE DATOSEMP SET TIPOTRAMITE = ?, TIPOACT = 'O', FECHAPRES = ?, CODIGOB = ?, "
                  u"MODIFICADO = 'N' WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s,
                  {tipoTramite, fecha, MDLTipos::CodificarTexto(codigo), Fixture::kJuridica});
    PresentacionHechaRepo::Guardar(otra, Fixture::kJuridica, {{tipoTramite, u"O"_s, fecha}, codigo});
    otra.Confirmar();
}

void PresentacionRechazada(const QString& tipoTramite)
{
    // Read before the month is emptied, since the last line needs it.
    const QVariant mes =
        Conexion().Valor(u"SELECT CIERREEJER FROM EMPRESAIND WHERE CODIGO = ?"_s, {Fixture::kJuridica});
    // A null variant that still carries the string type, not an empty text.
    guardarMesDeCierre(QVariant(QMetaType::fromType<QString>()));
    DialogosGuion guion;
    // Queued in the order the window raises them; answering No to the last one is what drops the
    // typed date.
    guion
        .Mensaje(
            {u"Imposible continuar. Debe ingresar el mes de cierre de ejercicio en los datos sociales de "
             u"la empresa."_s,
             Dialogos::TituloAplicacion()})
        .Mensaje({u"Imposible generar el archivo. Faltan cargar los siguientes Datos:\r- Mes de Cierre del "
                  u"Ejercicio Comercial"_s,
                  u"Error!"_s, Dialogos::Icono::Critico})
        .Mensaje(Preguntas::GuardarAntesDeSalir(), Dialogos::Respuesta::No);
    enLaVentana(tipoTramite, [](FRMPresentacion& v) {
        Pulsar(v.ABTNImprimir);
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);
    guardarMesDeCierre(mes);
}

void PresentacionGuardada(const QString& tipoTramite)
{
    DialogosGuion guion;
    // No message is queued: once the date is saved, leaving is expected to ask nothing.
    enLaVentana(tipoTramite, [](FRMPresentacion& v) {
        Pulsar(v.ABTNGuardar);
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);
}
