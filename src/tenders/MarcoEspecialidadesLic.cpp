#include "tenders/MarcoEspecialidadesLic.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/RangoNumerico.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/EntradaEscrita.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "tenders/FRMNuevaSelecEspec.h"
#include "tenders/ReglasLicitacion.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The largest share the grid shows whole, the widest text of a share below it (fifteen significant
// digits), and the least width the speciality's name keeps.
constexpr int kPorcentajeMayor = 100;
constexpr QStringView kPorcentajeConDecimales = u"-99,9999999999999";
constexpr int kNombreMinimo = 120;

QString alCentavo(const std::optional<Decimal>& cifra)
{
    return cifra ? Formato::Numero(*cifra, 2) : QString();
}

void mensaje(const QString& texto)
{
    dialogos().Mostrar({.texto = texto, .titulo = Dialogos::TituloAplicacion()});
}

} // namespace

MarcoEspecialidadesLic::MarcoEspecialidadesLic(std::function<Conexion&()> conexion,
                                               std::function<const CLSLicitacion&()> licitacion,
                                               Entradas entradas, QWidget* padre)
    : QGroupBox(u" Especialidades"_s, padre), DGRDEspecialidades(new QTableWidget(0, 4)),
      CMDNuevaEspec(new QPushButton(u"Nueva"_s)), CMDModificarEspec(new QPushButton(u"Modificar"_s)),
      CMDEliminarEspec(new QPushButton(u"Eliminar"_s)), conexion_(std::move(conexion)),
      licitacion_(std::move(licitacion)), entradas_(std::move(entradas))
{
    DGRDEspecialidades->setObjectName(u"DGRDEspecialidades"_s);
    DGRDEspecialidades->setHorizontalHeaderLabels(
        {u"ESPECIALIDAD"_s, u"PORCENTAJE"_s, u"CAP. TECNICA"_s, u"CAP. LIBRE"_s});
    DGRDEspecialidades->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DGRDEspecialidades->setSelectionBehavior(QAbstractItemView::SelectRows);
    DGRDEspecialidades->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the keys beside the grid; the arrows move within it.
    DGRDEspecialidades->setTabKeyNavigation(false);
    DGRDEspecialidades->verticalHeader()->hide();
    // The figures show whole with no scrolling, up to the largest a tender holds: a share of 100 (of either
    // sign, typed with its decimals) of the largest budget, and its free capacity in a term of one day.
    // The figures' columns keep the original widths or what their widest text and heading need; the
    // speciality's name takes the rest of the grid, in two lines where it needs them.
    const int margenes = 2 * (DGRDEspecialidades->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr,
                                                                       DGRDEspecialidades) +
                              1) +
                         1;
    const auto mayor = ReglasLicitacion::Capacidades(Formato::kCifra.minimo, kPorcentajeMayor, 1,
                                                     ReglasLicitacion::UnidadPlazo::Dias,
                                                     ReglasLicitacion::CifrasCapacidad::AlCentavo);
    QHeaderView* encabezado = DGRDEspecialidades->horizontalHeader();
    const auto anchoDe = [&](int columna, int original, const QString& texto) {
        return std::max({original, DGRDEspecialidades->fontMetrics().horizontalAdvance(texto) + margenes,
                         encabezado->sectionSizeHint(columna)});
    };
    const int porcentaje = anchoDe(1, 95, kPorcentajeConDecimales.toString());
    const int tecnica = anchoDe(2, 110, Formato::Numero(mayor.tecnica, 2));
    const int libre = anchoDe(3, 110, Formato::Numero(mayor.libre, 2));
    for (const auto& [columna, ancho] : {std::pair{1, porcentaje}, {2, tecnica}, {3, libre}})
        DGRDEspecialidades->setColumnWidth(columna, ancho);
    encabezado->setSectionResizeMode(0, QHeaderView::Stretch);
    DGRDEspecialidades->setWordWrap(true);
    // The frame and room for the vertical bar, so that many rows do not push the figures out of view.
    const int marco =
        2 * DGRDEspecialidades->frameWidth() +
        DGRDEspecialidades->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DGRDEspecialidades);
    DGRDEspecialidades->setMinimumWidth(
        std::max(255 + 95 + 110 + 110 + 24, marco + kNombreMinimo + porcentaje + tecnica + libre));
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {CMDNuevaEspec, CMDModificarEspec, CMDEliminarEspec})
        botones->addWidget(b);
    botones->addStretch();
    auto* h = new QHBoxLayout(this);
    h->addWidget(DGRDEspecialidades, 1);
    h->addLayout(botones);
    connect(CMDNuevaEspec, &QPushButton::clicked, this, &MarcoEspecialidadesLic::nueva);
    connect(CMDModificarEspec, &QPushButton::clicked, this, &MarcoEspecialidadesLic::modificar);
    connect(CMDEliminarEspec, &QPushButton::clicked, this, &MarcoEspecialidadesLic::eliminar);
}

void MarcoEspecialidadesLic::Cargar()
{
    filas_ = EspecialidadesLicRepo::Cargar(conexion_(), licitacion_());
    cubierto_ = EspecialidadesLicRepo::PorcentajeCubierto(conexion_(), licitacion_());
    DGRDEspecialidades->setRowCount(int(filas_.size()));
    for (int i = 0; i < filas_.size(); ++i) {
        const auto& f = filas_[i];
        const QStringList textos{f.nombre, f.porcentaje ? Formato::NumeroPlano(*f.porcentaje) : QString(),
                                 alCentavo(f.capacidad.tecnica), alCentavo(f.capacidad.libre)};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DGRDEspecialidades->setItem(i, c, item);
        }
    }
    DGRDEspecialidades->resizeRowsToContents(); // a long name in two lines
    const bool hay = !filas_.isEmpty();
    if (hay)
        DGRDEspecialidades->selectRow(0);
    for (QWidget* w : {static_cast<QWidget*>(DGRDEspecialidades), static_cast<QWidget*>(CMDModificarEspec),
                       static_cast<QWidget*>(CMDEliminarEspec)})
        w->setEnabled(hay);
}

const EspecialidadesLicRepo::Fila* MarcoEspecialidadesLic::actual()
{
    const int fila = DGRDEspecialidades->currentRow();
    if (fila < 0 || fila >= filas_.size()) {
        mensaje(u"Seleccione una especialidad."_s);
        return nullptr;
    }
    return &filas_[fila];
}

bool MarcoEspecialidadesLic::confirmarYCargar(const QString& fallo, const QString& guardado,
                                              const std::optional<std::pair<Decimal, Decimal>>& presupuesto)
{
    // The figures and what they come from are stored; the window's other unsaved work stays unsaved.
    bool confirmado = false;
    try {
        conexion_().ConfirmarAparte();
        confirmado = true;
        if (presupuesto)
            entradas_.guardados(presupuesto->first, presupuesto->second);
        Cargar();
    } catch (const ErrorBaseDatos& e) {
        if (confirmado) {
            AvisarFalla(this, conexion_(), e);
            return true;
        }
        AvisarFalla(this, conexion_(), e,
                    e.AparteGuardado() ? PerdidaTransaccion::GuardadoSinLaVentana(guardado, e) : fallo);
        if (conexion_().TransaccionPerdida())
            return false;
        // Nothing of the change is stored or pending: the rows, budget and term as they stand.
        try {
            entradas_.noGuardados();
            Cargar();
        } catch (const ErrorBaseDatos& l) {
            AvisarFalla(this, conexion_(), l);
        }
        return false;
    }
    return true;
}

void MarcoEspecialidadesLic::guardarFila(const std::function<void()>& cambio, const Decimal& monto,
                                         const Decimal& plazo, std::optional<qint64> cambiada)
{
    const EscrituraAparte aparte(conexion_());
    Paso paso(conexion_());
    // A budget or term other than the stored one (typed while a commit failed) takes the other rows'
    // figures with it.
    EspecialidadesLicRepo::GuardarPresupuestoYPlazo(conexion_(), licitacion_(), monto, plazo,
                                                    entradas_.unidad(), cambiada);
    cambio();
    paso.Confirmar();
}

std::optional<Decimal> MarcoEspecialidadesLic::plazo()
{
    if (entradas_.plazo->text().isEmpty()) {
        dialogos().Informar(u"Debe ingresar el plazo de la obra."_s, QString());
        return std::nullopt;
    }
    // A stored term the box refuses is shown as stored until a number is typed.
    const auto cifra = entradas_.plazo->Cifra();
    if (!cifra) {
        mensaje(Formato::MensajeCifra(u"El plazo ingresado no es un número válido."_s,
                                      entradas_.plazo->text(), entradas_.plazo->Rango()));
        entradas_.plazo->setFocus(Qt::OtherFocusReason);
    }
    return cifra;
}

void MarcoEspecialidadesLic::nueva()
{
    // The figures are read from the budget and term boxes: the one just left is checked first.
    if (!ComprobarSalidaPendiente())
        return;
    const auto plazo = this->plazo();
    if (!plazo)
        return;
    if (entradas_.monto->text().isEmpty()) {
        dialogos().Informar(u"Debe ingresar el monto del presupuesto oficial de la obra."_s, QString());
        return;
    }
    if (PorcentajeEspecRestante() <= 0)
        return;
    FRMNuevaSelecEspec picker(this);
    // Written on the picker's "Aceptar", which stays open with the choice when the database fails. A
    // refusal closes it all the same and is told once it has closed, with nothing stored.
    std::function<void()> rechazo;
    std::optional<Decimal> monto;
    bool escrita = false;
    const bool enTransaccion = conexion_().EnTransaccion();
    picker.EstablecerEscritura(
        conexion_(),
        [&] {
            rechazo = nullptr;
            // A speciality stands once in a tender: its share and figures are one row's.
            const bool yaEsta =
                std::any_of(filas_.cbegin(), filas_.cend(), [&](const EspecialidadesLicRepo::Fila& f) {
                    return f.especialidad == picker.especialidad;
                });
            if (yaEsta) {
                rechazo = [] {
                    dialogos().Error(
                        u"La especialidad seleccionada ya forma parte de la obra que se licita."_s,
                        Dialogos::TituloAplicacion());
                };
                return;
            }
            // The picker and the budget box admit only numbers: their checks ran as they were left.
            const auto p = picker.TXTPorcentaje->Cifra();
            monto = entradas_.monto->Cifra();
            if (!p || !monto)
                return;
            if (ReglasLicitacion::SuperaRestante(*p, PorcentajeEspecRestante())) {
                rechazo = [] {
                    dialogos().Error(u"El porcentaje ingresado supera al que resta"_s, QString());
                };
                return;
            }
            const auto capacidad = ReglasLicitacion::Capacidades(
                *monto, *p, *plazo, entradas_.unidad(), ReglasLicitacion::CifrasCapacidad::Guardadas);
            const QString nombre = picker.DCEspecialidad->currentText();
            try {
                guardarFila(
                    [&] {
                        EspecialidadesLicRepo::Agregar(conexion_(), licitacion_(), picker.especialidad,
                                                       nombre, *p, capacidad);
                    },
                    *monto, *plazo, std::nullopt);
            } catch (const ErrorBaseDatos& e) {
                if (e.tipo() != ErrorBaseDatos::Tipo::CifraInvalida)
                    throw;
                // A figure past its column: told in its own words.
                rechazo = [this, e] { AvisarFalla(this, conexion_(), e); };
                return;
            }
            escrita = true;
        },
        u"No se pudo cargar la nueva especialidad de la obra."_s);
    const bool aceptado = picker.MostrarFormulario({}) && picker.ModalResult();
    if (!escrita) {
        // Neither a refused row nor a failed write (the picker then cancelled) left anything: a transaction
        // their step began holds nothing either.
        if (!enTransaccion && !conexion_().TransaccionPerdida())
            conexion_().DeshacerLoQueQuede();
        if (aceptado && rechazo)
            rechazo();
        return;
    }
    if (!aceptado)
        return;
    confirmarYCargar(u"No se pudo cargar la nueva especialidad de la obra."_s,
                     u"La nueva especialidad se guardó"_s, std::pair(*monto, *plazo));
}

void MarcoEspecialidadesLic::modificar()
{
    if (!ComprobarSalidaPendiente())
        return;
    const EspecialidadesLicRepo::Fila* fila = actual();
    if (!fila)
        return;
    // The figures of a change start from the tender row's budget, whatever the box shows, and divide by
    // the term: both must be there.
    const auto plazo = this->plazo();
    if (!plazo)
        return;
    const auto monto = entradas_.montoFila();
    if (!monto) {
        dialogos().Informar(u"Debe ingresar el monto del presupuesto oficial de la obra."_s, QString());
        return;
    }
    // A share the database did not take is asked again as typed.
    EntradaEscrita::Preguntar(
        this,
        {.texto = u"Porcentaje:"_s, .titulo = u"Porcentaje del Monto Presupuestado..."_s, .cifra = true},
        [&](const QString& respuesta) {
            if (respuesta.isEmpty())
                return EntradaEscrita::Resultado::Descartada;
            // A share above what remains is told by the next message; one of 0 or below passes.
            const auto p =
                ReglasLicitacion::LeerPorcentaje(respuesta, RangosColumnas::kPorcentajeEspecialidadLic.rango);
            if (!p) {
                mensaje(Formato::MensajeCifra(u"El porcentaje ingresado no es un número válido."_s,
                                              respuesta.trimmed(),
                                              RangosColumnas::kPorcentajeEspecialidadLic.rango));
                return EntradaEscrita::Resultado::Descartada;
            }
            if (ReglasLicitacion::SuperaRestante(*p, fila->porcentaje.value_or(Decimal(0)) +
                                                         PorcentajeEspecRestante())) {
                dialogos().Error(u"El porcentaje ingresado supera lo que resta"_s, QString());
                return EntradaEscrita::Resultado::Descartada;
            }
            const auto capacidad = ReglasLicitacion::Capacidades(
                *monto, *p, *plazo, entradas_.unidad(), ReglasLicitacion::CifrasCapacidad::Guardadas);
            try {
                guardarFila(
                    [&] {
                        EspecialidadesLicRepo::Modificar(conexion_(), licitacion_(), *fila, *p, capacidad);
                    },
                    *monto, *plazo, fila->fila);
            } catch (const ErrorBaseDatos& e) {
                // A figure past its column is told in its own words and ends the change; a failure of the
                // database asks again.
                const bool cifra = e.tipo() == ErrorBaseDatos::Tipo::CifraInvalida;
                AvisarFalla(this, conexion_(), e,
                            cifra ? QString() : u"No se pudo modificar la especialidad de la obra."_s);
                return cifra ? EntradaEscrita::Resultado::Descartada : EntradaEscrita::Resultado::Fallida;
            }
            if (!confirmarYCargar(u"No se pudo modificar la especialidad de la obra."_s,
                                  u"La especialidad se modificó"_s, std::pair(*monto, *plazo)))
                return EntradaEscrita::Resultado::Descartada;
            return EntradaEscrita::Resultado::Escrita;
        });
}

void MarcoEspecialidadesLic::eliminar()
{
    const EspecialidadesLicRepo::Fila* fila = actual();
    if (!fila)
        return;
    const auto respuesta =
        dialogos().Mostrar({.texto = u"¿Está seguro de la eliminación de la especialidad seleccionada?"_s,
                            .titulo = u"Confirmación!"_s,
                            .botones = Dialogos::Botones::AceptarCancelar,
                            .predeterminada = Dialogos::Respuesta::Cancelar});
    if (respuesta != Dialogos::Respuesta::Aceptar)
        return;
    try {
        const EscrituraAparte aparte(conexion_());
        EspecialidadesLicRepo::Eliminar(conexion_(), fila->fila);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, conexion_(), e);
        return;
    }
    confirmarYCargar(u"No se pudo eliminar la especialidad de la obra."_s, u"La especialidad se eliminó"_s);
}
