/*
 * Binds the agreement's rules to the widgets of one tab: the constructor connects the date, the
 * term and both buttons, and the rest runs only from those signals and exit checks. Leaving either
 * field runs its own check, and once the other is filled too, both lead to the same comparison of
 * the agreement's end with the company's validity end. The two buttons share one routine and
 * differ only in the document key they pass.
 */
#include "capacities/ActaRepTecnico.h"

#include "capacities/Impresora.h"
#include "capacities/PestanaRepTecnico.h"
#include "capacities/ReglasCapacidades.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/SolicitudVistaPrevia.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Mensaje = Dialogos::Mensaje;

namespace {

// The messages with no title of their own and only the OK button.
void avisarSinTitulo(const QString& texto)
{
    dialogos().Mostrar(Mensaje{texto, Dialogos::TituloAplicacion()});
}

} // namespace

// The tab is the QObject parent, so it deletes this object. The company's data is kept by
// reference and read at each check: it may be filled later, but must outlive this object.
ActaRepTecnico::ActaRepTecnico(PestanaRepTecnico& p, const Empresa& empresa)
    : QObject(&p), pestana_(p), empresa_(empresa)
{
    const Mensaje fechaNoValida{
        u"La fecha de inicio del acta acuerdo del representante técnico nº %1 no es válida."_s.arg(
            p.Numero()),
        Dialogos::TituloAplicacion()};
    p.TXTFechaInicioActa->EstablecerMensajes(fechaNoValida, fechaNoValida);
    p.TXTFechaInicioActa->SeleccionarAlEntrar(true);
    p.TXTFechaInicioActa->EstablecerComprobacionAdicional([this] { return salidaFecha(); });
    ComprobarAlSalir(p.TXTPlazoActa, [this] { return salidaPlazo(); });
    connect(p.CMDGenerarActa, &QPushButton::clicked, this, [this] { generar(u"12"_s); });
    connect(p.CMDGenerarDecJurada, &QPushButton::clicked, this, [this] { generar(u"DecJuradaRepTecInd"_s); });
}

// Only warns and never holds the user in a field, since both callers return true after it. A
// missing or unreadable term, an invalid date or an end that cannot be computed leaves it silent.
void ActaRepTecnico::avisar()
{
    const std::optional<Decimal> meses = pestana_.TXTPlazoActa->Cifra();
    const QDate inicio = pestana_.TXTFechaInicioActa->Fecha();
    if (!meses || !inicio.isValid())
        return;
    const auto fin = ReglasCapacidades::FinActa(inicio, *meses);
    if (fin && ReglasCapacidades::ActaNoCubre(*fin, empresa_.finValidez))
        dialogos().Error(ReglasCapacidades::kAvisoActa, u"Error!"_s);
}

bool ActaRepTecnico::salidaFecha()
{
    if (!pestana_.TXTPlazoActa->text().isEmpty())
        avisar();
    return true;
}

bool ActaRepTecnico::salidaPlazo()
{
    const QString texto = pestana_.TXTPlazoActa->text();
    // An empty term is accepted, so the user can leave the field without filling it.
    if (texto.isEmpty())
        return true;
    if (!CifraRechazada::Comprobar(pestana_.TXTPlazoActa))
        return false;
    if (const auto rechazo = ReglasCapacidades::RechazoPlazoActa(texto)) {
        avisarSinTitulo(*rechazo);
        return false;
    }
    if (!pestana_.TXTFechaInicioActa->Vacia())
        avisar();
    return true;
}

void ActaRepTecnico::generar(const QString& clave)
{
    if (!ComprobarSalidaPendiente())
        return;
    if (!HayImpresoraInstalada() &&
        dialogos().Mostrar(Mensaje{u"No hay ninguna impresora instalada. Puede tener problemas de "
                                   u"visualización. ¿Continúa?"_s,
                                   Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno,
                                   Dialogos::Botones::SiNo}) != Dialogos::Respuesta::Si)
        return;
    // Applies to key "12" alone. With owner 'S', a company of type 'N', or one whose type is still
    // empty, is refused, while 'S' goes on.
    if (clave == u"12"_s && pestana_.dueno == u"S"_s && empresa_.sociedad != u"S"_s) {
        avisarSinTitulo(
            u"No es posible generar el acta acuerdo porque el representante técnico es el dueño"_s);
        return;
    }
    SolicitudVistaPrevia s{clave, empresa_.codigo};
    s.tipoEmpresa = empresa_.sociedad;
    s.tipoDoc = pestana_.CBTipoDoc->currentText();
    s.numeroDoc = pestana_.TXTNroDocumento->text();
    PedirVistaPrevia(s, pestana_.window());
}
