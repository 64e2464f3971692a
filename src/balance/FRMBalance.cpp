/*
 * Builds the window of one balance, fills it from the database and writes it back. fechaApertura_
 * is the date the balance has in the database and rules each load, while the date box may already
 * hold another one that the header takes on saving. Grids, account lists and kGrupos share one
 * index, and row f of a grid belongs to element f of the matching cuentas_ list.
 * EstablecerFechaBalance() has to come before Abrir(), whose load goes through cargarBalance(),
 * cargarBienesUso() and llenarGrillas(). GuardarDatos() runs its checks first and then writes
 * inside one savepoint.
 */
#include "balance/FRMBalance.h"

#include "balance/ReglasBalance.h"
#include "common/base/AvisoError.h"
#include "common/base/Centavos.h"
#include "common/base/Conexion.h"
#include "common/base/Decimal.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaEditable.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "common/ventanas/ReglaFecha.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

using namespace Qt::StringLiterals;
using Grupo = EdicionBalance::Grupo;
using BalanceRepo::Tabla;

namespace {

// What sets one account grid apart from the others, so that the constructor, llenarGrillas() and
// guardarCuentas() can treat the six in a loop.
struct DescripcionGrupo
{
    const char16_t* nombre;
    const char16_t* titulo;
    // Handed to BalanceRepo::Cuentas() to get the accounts that become the rows of the grid.
    BalanceRepo::Grupo cuentas;
    // Chooses the map the values are read from in llenarGrillas(), the table they go to in
    // guardarCuentas() and the wording of a failed save.
    Tabla tabla;
    const char16_t* fallo; // the end of the message of a value that could not be saved
};

// Read by position with an EdicionBalance::Grupo or a plain counter, so the entries must keep the
// order of that enumeration. An entry out of place would load and save accounts under another
// grid.
constexpr DescripcionGrupo kGrupos[] = {
    {u"MSFGRDActivoCte", u"  CUENTA", BalanceRepo::Grupo::ActivoCorriente, Tabla::Patrimonial,
     u" perteneciente al Activo Corriente"},
    {u"MSFGRDActivoNoCte", u"  CUENTA", BalanceRepo::Grupo::ActivoNoCorriente, Tabla::Patrimonial,
     u" perteneciente al Activo No Corriente"},
    {u"MSFGRDPasivoCte", u"  CUENTA", BalanceRepo::Grupo::PasivoCorriente, Tabla::Patrimonial,
     u" perteneciente al Pasivo Corriente"},
    {u"MSFGRDPasivoNoCte", u"  CUENTA", BalanceRepo::Grupo::PasivoNoCorriente, Tabla::Patrimonial,
     u" perteneciente al Pasivo No Corriente"},
    {u"MSFGRDGanancias", u"  INGRESO", BalanceRepo::Grupo::Ingresos, Tabla::Resultado,
     u" perteneciente a los Ingresos en el Estado de Resultados"},
    {u"MSFGRDPerdidas", u"  EGRESO", BalanceRepo::Grupo::Egresos, Tabla::Resultado,
     u" perteneciente a los Egresos en el Estado de Resultados"},
};

// Also read by position: name i goes to totales_[i], which the layout code picks by
// EdicionBalance::Total, so the order here must follow that enumeration.
constexpr const char16_t* kNombresTotales[] = {u"TXTActivoCte",  u"TXTActivoNCte", u"TXTPasivoCte",
                                               u"TXTPasivoNCte", u"TXTActivo",     u"TXTPasivo",
                                               u"TXTPNeto",      u"TXTRtdoEjer"};

// The save order of the grids.
constexpr Grupo kOrdenGuardado[] = {EdicionBalance::ActivoCte,   EdicionBalance::PasivoCte,
                                    EdicionBalance::ActivoNoCte, EdicionBalance::PasivoNoCte,
                                    EdicionBalance::Ganancias,   EdicionBalance::Perdidas};

// Only builds the message. That lets the constructor hand it to the date box in advance, while
// other methods pass it straight to dialogos().
Dialogos::Mensaje informacion(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion, Dialogos::Botones::Aceptar};
}

Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::Aceptar};
}

} // namespace

FRMBalance::FRMBalance(QWidget* padre)
    : VentanaDatos(padre), fecha_(new CajaFecha(this)), capital_(new CajaDecimal(this)),
      menu_(new QMenu(this))
{
    setWindowTitle(u"Datos del Balance..."_s);
    EstablecerPreguntarAlSalir(false);

    fecha_->setObjectName(u"TXTFechaBalance"_s);
    fecha_->SeleccionarAlEntrar(true);
    fecha_->EstablecerMensajes(
        informacion(u"La fecha de cierre de balance no es válida."_s),
        aviso(u"La fecha de cierre de balance no es válida. Formato válido: dd/mm/yyyy"_s));
    fecha_->EstablecerComprobacionAdicional([this] { return fechaCambiada(); });
    ComprobarAlSalir(fecha_, [this] { return comprobarFecha(); });
    capital_->setObjectName(u"TXTCapitalSocial"_s);
    capital_->EstablecerRango(RangosColumnas::kCapitalSocial.rango);
    capital_->EstablecerDecimales(Centavos::kDecimales);
    // Measures eleven characters, one more than dd/mm/yyyy has, and adds 16 pixels for the frame
    // and margins.
    fecha_->setFixedWidth(fecha_->fontMetrics().horizontalAdvance(u"00/00/00000"_s) + 16);
    // The amounts whole, the largest a line takes: never cut.
    const auto anchoDe = [](const QWidget* w, const Decimal& importe) {
        return w->fontMetrics().horizontalAdvance(Formato::Numero(importe, Centavos::kDecimales)) + 16;
    };
    capital_->setFixedWidth(anchoDe(capital_, RangosColumnas::kCapitalSocial.rango.minimo));
    capital_->setAlignment(Qt::AlignRight);

    // The counter doubles as the EdicionBalance::Grupo of the grid, which is how the layout code
    // below finds it again.
    for (int i = 0; i < EdicionBalance::kGrupos; ++i) {
        const DescripcionGrupo& d = kGrupos[i];
        auto* g = new GrillaEditable({QString::fromUtf16(d.titulo), u"VALOR"_s}, this);
        g->setObjectName(QString::fromUtf16(d.nombre));
        g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The account column takes whatever width is left, so the value column keeps the fixed
        // width set on the next line when the window is resized.
        g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        g->setColumnWidth(1, anchoDe(g, RangosColumnas::kSaldoPatrimonial.rango.minimo));
        // The longest account names take two lines rather than lose their end; the amounts keep their
        // column.
        g->setWordWrap(true);
        g->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        grillas_[i] = g;
    }
    for (int i = 0; i < EdicionBalance::kTotales; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromUtf16(kNombresTotales[i]));
        Aspecto::CajaTotal(t);
        // The totals are computed, not typed, so they stay out of the tab order and take no focus
        // from a click.
        t->setFocusPolicy(Qt::NoFocus);
        totales_[i] = t;
    }
    // Has to follow both loops: until they have run, the two arrays hold null pointers.
    edicion_.Conectar(grillas_, totales_);

    // Stacks a grid over its own total; the stretch in front of the label pushes label and box to
    // the right edge, under the amounts.
    const auto conTotal = [this](Grupo g, const QString& etiqueta, EdicionBalance::Total t) {
        auto* caja = new QVBoxLayout;
        caja->addWidget(grillas_[g]);
        auto* fila = new QHBoxLayout;
        fila->addStretch();
        fila->addWidget(new QLabel(etiqueta, this));
        fila->addWidget(totales_[t]);
        caja->addLayout(fila);
        return caja;
    };
    const auto total = [this](const QString& etiqueta, EdicionBalance::Total t) {
        auto* fila = new QHBoxLayout;
        fila->addStretch();
        fila->addWidget(new QLabel(etiqueta, this));
        fila->addWidget(totales_[t]);
        return fila;
    };

    auto* patrimonial = new QGroupBox(u" Estado de Situación Patrimonial "_s, this);
    // Assets go in column 0 and liabilities in column 1, two rows of grids and then the overall
    // totals in row 2. Net worth sits alone in row 3 of column 1.
    auto* gp = new QGridLayout(patrimonial);
    gp->addLayout(
        conTotal(EdicionBalance::ActivoCte, u"TOTAL ACTIVO CORRIENTE:"_s, EdicionBalance::TotalActivoCte), 0,
        0);
    gp->addLayout(
        conTotal(EdicionBalance::PasivoCte, u"TOTAL PASIVO CORRIENTE:"_s, EdicionBalance::TotalPasivoCte), 0,
        1);
    gp->addLayout(conTotal(EdicionBalance::ActivoNoCte, u"TOTAL ACTIVO NO CORRIENTE:"_s,
                           EdicionBalance::TotalActivoNCte),
                  1, 0);
    gp->addLayout(conTotal(EdicionBalance::PasivoNoCte, u"TOTAL PASIVO NO CORRIENTE:"_s,
                           EdicionBalance::TotalPasivoNCte),
                  1, 1);
    gp->addLayout(total(u"TOTAL ACTIVO:"_s, EdicionBalance::TotalActivo), 2, 0);
    gp->addLayout(total(u"TOTAL PASIVO: "_s, EdicionBalance::TotalPasivo), 2, 1);
    gp->addLayout(total(u"PATRIMONIO NETO:"_s, EdicionBalance::TotalPNeto), 3, 1);

    // The statement's grids along its rows: current assets and liabilities, then the non-current ones.
    OrdenTabulacion({grillas_[EdicionBalance::ActivoCte], grillas_[EdicionBalance::PasivoCte],
                     grillas_[EdicionBalance::ActivoNoCte], grillas_[EdicionBalance::PasivoNoCte]});

    auto* resultados = new QGroupBox(u" Estado de Resultados "_s, this);
    auto* gr = new QGridLayout(resultados);
    gr->addWidget(grillas_[EdicionBalance::Ganancias], 0, 0);
    gr->addWidget(grillas_[EdicionBalance::Perdidas], 0, 1);
    gr->addLayout(total(u"RESULTADO DEL EJERCICIO:"_s, EdicionBalance::TotalRtdoEjer), 1, 1);

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(new QLabel(u"Fecha de Cierre:"_s, this));
    cabecera->addWidget(fecha_);
    cabecera->addSpacing(24);
    cabecera->addWidget(new QLabel(u"Capital Social:"_s, this));
    cabecera->addWidget(capital_);
    cabecera->addStretch();

    // "Ver Borrador" offers the two forms; neither saves first.
    menu_->setObjectName(u"MNUVisualizar"_s);
    menu_->setTitle(u"Visualizar"_s);
    QAction* a4A =
        menu_->addAction(u"Estado de Situación Patrimonial"_s, this, [this] { verBorrador(u"4A"_s); });
    a4A->setObjectName(u"MNUPatrimonial"_s);
    QAction* a4B = menu_->addAction(u"Estado de Resultados"_s, this, [this] { verBorrador(u"4B"_s); });
    a4B->setObjectName(u"MNUResultados"_s);
    EstablecerFormularioBorrador(u"4A"_s);
    EstablecerGuardadoBorrador(GuardadoBorrador::Ninguno);
    BotonBorrador()->setObjectName(u"ABTNVisualizar"_s);
    // The base class connects this button straight to the preview. Without the disconnect, one
    // click would both start a preview and open the menu.
    disconnect(BotonBorrador(), &QPushButton::clicked, this, &VentanaDatos::VerBorrador);
    // The point (0, height) of the button is its lower left corner, so the menu drops from just
    // beneath it.
    connect(BotonBorrador(), &QPushButton::clicked, this,
            [this] { menu_->popup(BotonBorrador()->mapToGlobal(QPoint(0, BotonBorrador()->height()))); });
    SinComprobarSalida(BotonSalir());

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(cabecera);
    // The factors 3 and 2 share out the height: of 500 spare pixels the balance sheet gets 300 and
    // the income statement 200.
    principal->addWidget(patrimonial, 3);
    principal->addWidget(resultados, 2);
    principal->addLayout(BotonesVentana());
    resize(980, 820); // the window kit keeps it within the screen
}

// Only stores the date for the next load. One that is not valid makes cargarBalance() treat the
// balance as not being the newest, so no sums are computed for it.
void FRMBalance::EstablecerFechaBalance(const QString& fecha)
{
    fechaApertura_ = Formato::LeerFecha(fecha);
}

// Cargar() returns nothing, so a refusal inside cargarBalance() comes back through cargado_. It is
// tested after the base class has opened the window, because only then does it hold the result of
// this load.
bool FRMBalance::Abrir(const QString& empresa, int modo)
{
    EstablecerModo(modo);
    return VentanaDatos::Abrir(empresa) && cargado_;
}

void FRMBalance::MostrarFormulario(const QString& empresa, int modo)
{
    if (Abrir(empresa, modo))
        MostrarModal();
}

// Counts cells row by row: in a grid of two columns, row 3, column 1 gives 2 * 3 + 1 = 7.
int FRMBalance::Fgi(int fila, int columna, const GrillaEditable* grilla) const
{
    return qint16(grilla->columnCount() * fila + columna);
}

void FRMBalance::Cargar()
{
    fecha_->EstablecerFecha(fechaApertura_);
    cargado_ = cargarBalance();
}

// The whole balance of fechaApertura_: header, goods-in-use steps of the newest balance, grids, totals.
bool FRMBalance::cargarBalance()
{
    // Two null QDate values compare equal, so without the isValid() test a null opening date would
    // pass for the newest balance whenever UltimaFecha() came back null too.
    esUltimoBalance_ =
        fechaApertura_.isValid() && BalanceRepo::UltimaFecha(conexion(), CodigoEmpresa()) == fechaApertura_;
    edicion_.EstablecerUltimoBalance(esUltimoBalance_);
    // fechaCambiada() can run this again for another date in the same window, so what the earlier
    // load left is dropped first. An old refusal kept in bienesIlegibles_ would make
    // GuardarDatos() reject a newest balance whose goods have since been read.
    sumas_ = {};
    bienesIlegibles_.reset();
    // Every stored figure is read before the sums are committed. One that is no figure shows as stored, and
    // "Guardar" refuses it until a figure is typed.
    Conexion& c = conexion();
    const CifraGuardada::ParaEditar capital = BalanceRepo::Capital(c, CodigoEmpresa(), fechaApertura_);
    const Valores valores{BalanceRepo::Valores(c, Tabla::Patrimonial, CodigoEmpresa(), fechaApertura_),
                          BalanceRepo::Valores(c, Tabla::Resultado, CodigoEmpresa(), fechaApertura_)};
    // Comes before the boxes and grids are touched: a refusal leaves them as they were, and on
    // success the total of the goods is in edicion_ before llenarGrillas() has the totals
    // computed.
    if (esUltimoBalance_ && !cargarBienesUso())
        return false;
    CifraRechazada::Mostrar(
        capital_, capital.cifra ? ReglasBalance::Importe(*capital.cifra) : capital.guardado, capital.mensaje);
    // Stays empty when there was no readable figure, and GuardarDatos() then goes by the text of
    // the box.
    capitalCargado_ = capital.cifra;
    llenarGrillas(valores);
    return true;
}

// Returns false after telling the user why the balance can't open, and true both when the sums
// were stored and when a figure of the goods was unreadable. The refusals come before the first
// write, so they leave nothing to undo.
bool FRMBalance::cargarBienesUso()
{
    Conexion& c = conexion();
    const qint64 empresa = CodigoEmpresa();
    try {
        sumas_ = BalanceRepo::CalcularSumas(c, empresa);
    } catch (const ErrorBaseDatos& e) {
        // Only a stored figure that can't be read lets the balance open without sums; other
        // database errors go up to the caller.
        if (e.tipo() != ErrorBaseDatos::Tipo::CifraInvalida)
            throw;
        // The list that edits the figure opens and corrects it; a sum without it would be wrong.
        bienesIlegibles_ = e;
        // Unknown rather than 0, which would pass for a real total. GuardarDatos() therefore has
        // to look at bienesIlegibles_ before it reads this value.
        edicion_.EstablecerTotalBienesUso(std::nullopt);
        return true;
    }
    const QString equipos = u"los equipos"_s;
    const QString inmuebles = u"los inmuebles"_s;
    // Each entry holds the description of the sum, the goods it is about and the amount in
    // centavos; the two texts go into the message of SumaExcedida(). The eight come from equipment
    // or real estate, used in the activity or not, at net value or at cost.
    const std::tuple<QString, QString, qint64> sumas[] = {
        {u"los valores netos de amortización de los equipos afectados a la actividad"_s, equipos,
         sumas_.netoEquipoAfec},
        {u"los valores netos de amortización de los equipos no afectados a la actividad"_s, equipos,
         sumas_.netoEquipoNoAfec},
        {u"los costos de adquisición de los equipos afectados a la actividad"_s, equipos,
         sumas_.costoEquipoAfec},
        {u"los costos de adquisición de los equipos no afectados a la actividad"_s, equipos,
         sumas_.costoEquipoNoAfec},
        {u"los valores netos de amortización de los inmuebles afectados a la actividad"_s, inmuebles,
         sumas_.netoInmAfec},
        {u"los valores netos de amortización de los inmuebles no afectados a la actividad"_s, inmuebles,
         sumas_.netoInmNoAfec},
        {u"los valores de costo de los inmuebles afectados a la actividad"_s, inmuebles, sumas_.costoInmAfec},
        {u"los valores de costo de los inmuebles no afectados a la actividad"_s, inmuebles,
         sumas_.costoInmNoAfec}};
    // Lines 47 to 50 are means of these sums: within the range, so are they.
    for (const auto& [suma, bienes, centavos] : sumas)
        if (const QString excedida = ReglasBalance::SumaExcedida(suma, bienes, centavos);
            !excedida.isEmpty()) {
            dialogos().Mostrar({excedida, QString(), Dialogos::Icono::Critico, Dialogos::Botones::Aceptar});
            return false;
        }
    const qint64 equipo = Centavos::Sumar(sumas_.netoEquipoAfec, sumas_.netoEquipoNoAfec);
    // A net value of 0 is not enough to refuse: NetoEquipoFueraBalance() has to find nothing
    // either, and it is asked only in that case. Real estate plays no part in this test.
    if (equipo == 0 && !BalanceRepo::NetoEquipoFueraBalance(c, empresa)) {
        dialogos().Mostrar({u"Imposible continuar. Aún no ha ingresado el equipo de la empresa."_s, QString(),
                            Dialogos::Icono::Critico, Dialogos::Botones::Aceptar});
        return false;
    }
    // Adds the four net values and leaves the costs out. With equipment of 100000 and 50000
    // centavos and real estate of 200000 and 0, the total is 350000 centavos, or 3500.00.
    // GuardarDatos() compares it with the cell of account 9.
    edicion_.EstablecerTotalBienesUso(Decimal::DeCentavos(
        Centavos::Sumar(Centavos::Sumar(equipo, sumas_.netoInmAfec), sumas_.netoInmNoAfec)));
    BalanceRepo::GuardarSumas(c, empresa, fechaApertura_, sumas_);
    BalanceRepo::MarcarPresentada(c, empresa, fechaApertura_);
    // Committed while loading, apart from any save: closing the window with "Salir" afterwards
    // does not take back the sums or the mark.
    c.Confirmar();
    return true;
}

// Fills the grids and cuentas_ side by side, one row per account in the same order. Saving finds
// the account of a row by its position alone, so a row skipped or sorted here would put values
// under the wrong account.
void FRMBalance::llenarGrillas(const Valores& guardados)
{
    Conexion& c = conexion();
    // The loop sets this only when account 9 has a readable stored value; otherwise the amount of
    // a balance loaded earlier would remain.
    edicion_.EstablecerValorBienesUso(Decimal(0));
    edicion_.EstablecerGuardando(true);
    for (int i = 0; i < EdicionBalance::kGrupos; ++i) {
        const DescripcionGrupo& d = kGrupos[i];
        const QMap<qint64, CifraGuardada::ParaEditar>& valores =
            d.tabla == Tabla::Patrimonial ? guardados.patrimonial : guardados.resultado;
        cuentas_[i] = BalanceRepo::Cuentas(c, d.cuentas);
        GrillaEditable* g = grillas_[i];
        g->Vaciar();
        for (const BalanceRepo::Cuenta& cuenta : cuentas_[i]) {
            const auto v = valores.constFind(cuenta.id);
            // Three cases: an account with no stored line shows "0", a readable value shows
            // formatted, and an unreadable one leaves valor empty and shows the text as stored.
            const std::optional<Decimal> valor = v == valores.cend() ? std::nullopt : v->cifra;
            const QString texto = v == valores.cend() ? u"0"_s
                                  : valor             ? ReglasBalance::Importe(*valor)
                                                      : v->guardado;
            const int fila = g->AgregarFila({cuenta.nombre, texto});
            if (v != valores.cend())
                g->EstablecerRechazo(fila, 1, v->mensaje); // refused until typed over
            if (i == EdicionBalance::ActivoNoCte && cuenta.id == 9 && valor)
                edicion_.EstablecerValorBienesUso(*valor);
        }
    }
    // Computed once, after the last grid is filled, since totals such as the net worth draw on
    // several grids.
    edicion_.CargarTotales();
    // Puts the current cell on the first value of each grid; one without accounts has no row 0 to
    // go to.
    for (GrillaEditable* g : grillas_)
        if (g->CantidadFilas() > 0)
            g->IrACelda(0, 1);
    edicion_.EstablecerGuardando(false);
}

void FRMBalance::showEvent(QShowEvent* evento)
{
    VentanaDatos::showEvent(evento);
    // Starting in the first grid lets the user go straight to the figures without passing through
    // the date box and its check on leaving.
    grillas_[EdicionBalance::ActivoCte]->setFocus(Qt::ActiveWindowFocusReason);
}

// Leaving the date box: an empty box leaves the balance to present without a date; any other text is
// checked by the box, then fechaCambiada().
bool FRMBalance::comprobarFecha()
{
    if (ReglaFecha::EsVacia(fecha_->text())) {
        // Only the newest balance touches the date to present; an older one just lets the empty
        // box go. This does not accept an empty date, which GuardarDatos() still refuses.
        if (esUltimoBalance_)
            BalanceRepo::EstablecerFechaPresentada(conexion(), CodigoEmpresa(), {});
        return true;
    }
    return fecha_->Comprobar();
}

// Returns true on each path, so it never holds the user in the box; what differs is the balance
// left on screen. A date without a balance stays in the box as the new closing date until saving.
// The date of another balance either loads that one or, if the user declines or it can't open,
// gives way to the earlier date.
bool FRMBalance::fechaCambiada()
{
    const QDate fecha = fecha_->Fecha();
    // The open balance exists under its own date, so the comparison has to come first or leaving
    // the box unchanged would ask whether to load it.
    if (fecha != fechaApertura_ && BalanceRepo::Existe(conexion(), CodigoEmpresa(), fecha)) {
        if (dialogos().Mostrar({u"Ya existe un balance con la fecha indicada.¿Carga el existente?"_s,
                                Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno,
                                Dialogos::Botones::SiNo}) != Dialogos::Respuesta::Si) {
            dialogos().Mostrar(aviso(u"No es posible modificar la fecha del balance"_s));
            fecha_->EstablecerFecha(fechaApertura_);
            return true;
        }
        // cargarBalance() works from fechaApertura_, so the new date must be in place before the
        // call, with the old one kept for the way back.
        const QDate anterior = fechaApertura_;
        fechaApertura_ = fecha;
        bool abierto = false;
        // abierto stays false both when the balance is refused and when the load throws, so one
        // test covers the two.
        Intentar([&] { abierto = cargarBalance(); });
        if (!abierto) {
            // The other balance refused to open: stay on this one.
            fechaApertura_ = anterior;
            fecha_->EstablecerFecha(anterior);
            // Resetting the dates is not enough: the failed attempt has already replaced
            // esUltimoBalance_, sumas_ and bienesIlegibles_, and only another load brings back
            // those of this balance.
            Intentar([this] { cargarBalance(); });
            return true;
        }
    }
    // After a switch the flag belongs to the balance just loaded, not to the one that was open
    // when the date was typed.
    if (esUltimoBalance_)
        BalanceRepo::EstablecerFechaPresentada(conexion(), CodigoEmpresa(), fecha);
    return true;
}

// The refusals and questions come before the savepoint, so answering no leaves the database
// untouched. Each false follows a message or a cancelled question and keeps what the user typed.
bool FRMBalance::GuardarDatos()
{
    // A value cell must hold a number: a text left pending or emptied is refused before anything is
    // written.
    for (GrillaEditable* g : grillas_)
        for (int f = 0; f < g->CantidadFilas(); ++f)
            if (const QString rechazo = g->Rechazo(f, 1);
                !rechazo.isEmpty() || !ReglasBalance::LeerImporte(g->Texto(f, 1))) {
                // A stored value refused is told by its own message, which names its account.
                dialogos().Mostrar(!rechazo.isEmpty()
                                       ? Dialogos::Mensaje{rechazo, Dialogos::TituloAplicacion()}
                                       : informacion(Formato::MensajeCifra(
                                             u"El valor ingresado no es un número válido"_s, g->Texto(f, 1),
                                             RangosColumnas::kSaldoPatrimonial.rango, Centavos::kDecimales)));
                g->setFocus(Qt::OtherFocusReason);
                g->IrACelda(f, 1);
                return false;
            }
    if (esUltimoBalance_) {
        // Must stay ahead of the comparison below, which dereferences TotalBienesUso(): that value
        // is empty exactly when this refusal was kept.
        if (bienesIlegibles_) {
            AvisarError(*bienesIlegibles_);
            return false;
        }
        // The goods in use as the cell holds them now, however the cell was left.
        for (int f = 0; f < cuentas_[EdicionBalance::ActivoNoCte].size(); ++f)
            if (cuentas_[EdicionBalance::ActivoNoCte].at(f).id == 9)
                edicion_.EstablecerValorBienesUso(
                    *ReglasBalance::LeerImporte(grillas_[EdicionBalance::ActivoNoCte]->Texto(f, 1)));
        // Both sides are rounded to centavos, so 1500.004 against 1500.00 asks nothing while
        // 1500.01 does. A difference is only a warning; once accepted, the cell's value is saved
        // as it stands.
        if (edicion_.TotalBienesUso()->Redondeado(Centavos::kDecimales) !=
                edicion_.ValorBienesUso().Redondeado(Centavos::kDecimales) &&
            dialogos().Mostrar(
                {u"El valor de la cuenta Bienes de Uso no coincide con la suma del Valor Neto de\r"
                 u"Amortización del equipo e inmuebles declarados. ¿Continúa de todas formas?"_s,
                 u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar}) !=
                Dialogos::Respuesta::Aceptar)
            return false;
    }
    if (fecha_->Vacia()) {
        dialogos().Mostrar(informacion(u"Debe ingresar la fecha de cierre de balance."_s));
        return false;
    }
    const QDate fecha = fecha_->Fecha();
    // Repeats the test of fechaCambiada() in case the date reaches this point without it. Here the
    // other balance is not offered, since loading it would replace the values about to be saved.
    if (fecha != fechaApertura_ && BalanceRepo::Existe(conexion(), CodigoEmpresa(), fecha)) {
        dialogos().Mostrar(aviso(u"No es posible modificar la fecha del balance"_s));
        return false;
    }
    if (!CifraRechazada::Comprobar(capital_))
        return false;
    // A capital never entered stays NULL while its box is not edited.
    std::optional<Decimal> capital =
        capital_->isModified() ? std::optional<Decimal>(Decimal(0)) : std::nullopt;
    // An empty box saves 0 if the user emptied it and NULL if it was never touched, in both cases
    // after the question. An untouched box with a readable figure saves the Decimal as loaded,
    // including digits its text may not show. Other text has to be a number within the column's
    // range.
    if (capital_->text().trimmed().isEmpty()) {
        if (dialogos().Mostrar(
                {u"Aún no ingresó el capital social de la empresa. ¿Continúa de todas formas?"_s,
                 u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar}) !=
            Dialogos::Respuesta::Aceptar)
            return false;
    } else if (!capital_->isModified() && capitalCargado_) {
        capital = *capitalCargado_;
    } else if (const auto leido =
                   ReglasBalance::LeerImporte(capital_->text(), RangosColumnas::kCapitalSocial.rango)) {
        capital = *leido;
    } else {
        dialogos().Mostrar(informacion(
            Formato::MensajeCifra(u"El capital social ingresado no es un número válido."_s, capital_->text(),
                                  RangosColumnas::kCapitalSocial.rango, Centavos::kDecimales)));
        capital_->setFocus(Qt::OtherFocusReason);
        return false;
    }

    // Unless Confirmar() is reached, leaving the function undoes the header, the four lines and
    // the grid values together.
    Paso entero(conexion());
    const qint64 empresa = CodigoEmpresa();
    // Goes first because it takes both dates: it finds the balance under fechaApertura_ and gives
    // it fecha, the date the lines below are written under. When the date was not changed the two
    // are equal.
    BalanceRepo::GuardarCabecera(conexion(), empresa, fechaApertura_, fecha, capital);
    if (esUltimoBalance_) {
        // Each line stores the mean of a net value and its cost. It is kept to three decimals
        // because half of an odd number of centavos needs them: 1000.00 and 1500.01 add up to
        // 2500.01, and half of that is 1250.005.
        const std::pair<qint64, std::pair<qint64, qint64>> medias[] = {
            {47, {sumas_.netoEquipoAfec, sumas_.costoEquipoAfec}},
            {48, {sumas_.netoEquipoNoAfec, sumas_.costoEquipoNoAfec}},
            {49, {sumas_.netoInmAfec, sumas_.costoInmAfec}},
            {50, {sumas_.netoInmNoAfec, sumas_.costoInmNoAfec}}};
        // A line whose two sums are 0 (the company no longer has such goods) keeps no stale figure: a row
        // already stored takes 0, and none is added for a company that never had them.
        for (const auto& [cuenta, par] : medias)
            BalanceRepo::GuardarValorCuenta(
                conexion(), empresa, cuenta, fecha,
                Decimal::DeCentavos(Centavos::Sumar(par.first, par.second)).Dividido(2, 3),
                par.first != 0 || par.second != 0);
    }
    if (!guardarCuentas())
        return false; // the step is undone; the window stays open with the user's values
    entero.Confirmar();
    // Moved only once the step is confirmed. Done earlier, a failed save would leave the window
    // looking for its balance under a date the database does not have.
    fechaApertura_ = fecha;
    return true;
}

// The six grids, each value under the account of its row. The first value the database refuses is told
// with its account and group, and nothing of the save is kept.
bool FRMBalance::guardarCuentas()
{
    edicion_.EstablecerGuardando(true);
    const QDate fecha = fecha_->Fecha();
    bool bien = true;
    for (Grupo g : kOrdenGuardado) {
        const DescripcionGrupo& d = kGrupos[g];
        // Bounded by both the accounts and the rows, as the two are matched by position. After a
        // failure bien ends this loop and keeps those of the remaining grids from starting.
        for (int f = 0; f < cuentas_[g].size() && f < grillas_[g]->CantidadFilas() && bien; ++f) {
            const BalanceRepo::Cuenta& cuenta = cuentas_[g].at(f);
            // A cell the user did not edit keeps its stored line as it is: NULL, or any digit its text
            // does not show.
            if (!grillas_[g]->CeldaModificada(f, 1))
                continue;
            const QString texto = grillas_[g]->Texto(f, 1);
            // Only the exact text "0", which llenarGrillas() shows for an account without a stored
            // line, is passed on as no value. GuardarDatos() has already checked that the other
            // texts can be read.
            const std::optional<Decimal> valor =
                texto == u"0"_s ? std::nullopt : ReglasBalance::LeerImporte(texto);
            try {
                BalanceRepo::GuardarCuenta(conexion(), d.tabla, CodigoEmpresa(), cuenta.id, fecha, valor);
            } catch (const ErrorBaseDatos& e) {
                // Caught here rather than in GuardarDatos() because only this loop knows the
                // account and group to name; the false it returns is what undoes the step.
                AvisarError(e, (d.tabla == Tabla::Patrimonial
                                    ? u"No se pudo guardar el valor de la cuenta patrimonial "_s
                                    : u"No se pudo guardar el valor de la cuenta "_s) +
                                   cuenta.nombre + QString::fromUtf16(d.fallo));
                bien = false;
            }
        }
    }
    edicion_.EstablecerGuardando(false);
    return bien;
}

SolicitudVistaPrevia FRMBalance::SolicitudBorrador() const
{
    SolicitudVistaPrevia s = VentanaDatos::SolicitudBorrador();
    s.fechaBalance = fecha_->Fecha();
    return s;
}

// VerBorrador() takes no argument, so the form has to be set before the call. The choice stays in
// place until the menu is used again.
void FRMBalance::verBorrador(const QString& clave)
{
    EstablecerFormularioBorrador(clave);
    VerBorrador();
}
