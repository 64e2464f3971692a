/*
 * Lets the user choose, for each speciality of the company, up to four works finished in the last
 * ten years that count towards its technical capacity. Cargar builds one tab per speciality, with
 * a grid of candidates above and one of chosen works below, and loads the first; the others are
 * loaded when their tab is opened. The buttons of the tabs share the same slots, which find their
 * grids through actual(). paginas_ and the tabs must therefore stay in the same order. After a
 * change the grids are queried again instead of being edited in place.
 */
#include "capacities/FRMObrasTecnica.h"

#include "capacities/ReglasObrasTecnica.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/ventanas/GrillaConsulta.h"
#include "works/EdicionObra.h"
#include "works/EliminacionObra.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QPushButton* boton(const QString& texto, const QString& nombre, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    // In a QDialog, this keeps Enter from pressing one of these buttons by default.
    b->setAutoDefault(false);
    return b;
}

// The id of the row after the current one, or of the one before when it is the last; empty when the
// grid holds only the current row.
QString vecina(GrillaConsulta* g)
{
    const int fila = g->FilaActual();
    const int otra = fila + 1 < g->CantidadFilas() ? fila + 1 : fila - 1;
    if (otra < 0)
        return QString();
    // Valor reads the current row, so the grid moves to the neighbour and back. With 3 rows, row 0
    // gives the id of row 1 and row 2 also gives that of row 1.
    g->EstablecerFilaActual(otra);
    const QString id = g->Valor(u"IDOBRA"_s).toString();
    g->EstablecerFilaActual(fila);
    return id;
}

} // namespace

FRMObrasTecnica::FRMObrasTecnica(QWidget* padre) : VentanaDatos(padre), ObrasEspec(new QTabWidget(this))
{
    setWindowTitle(u"Obras para capacidad técnica..."_s);
    ObrasEspec->setObjectName(u"ObrasEspec"_s);
    auto* pie = new QLabel(u"Por cada especialidad, podrá seleccionar como máximo 4 obras. Seleccione las de "
                           "mayor monto contractual."_s,
                           this);
    pie->setObjectName(u"Label3"_s);
    pie->setWordWrap(true);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(ObrasEspec, 1);
    raiz->addWidget(pie);
    raiz->addLayout(BotonesVentana());
    // Connected before there are tabs, so the slot has to ignore the signals raised while
    // crearPaginas adds them.
    connect(ObrasEspec, &QTabWidget::currentChanged, this, [this] { cambioDePagina(); });
    EstablecerFormularioBorrador(u"7"_s);
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntarAlSalir(false);
    resize(760, 560);
}

void FRMObrasTecnica::MostrarFormulario(const QString& codigo, const QString& razonSocial, int modo)
{
    Q_UNUSED(razonSocial);
    // A caller that gives no mode (0) opens the ordinary window.
    EstablecerModo(modo == 0 ? 1 : modo);
    if (!Abrir(codigo))
        return;
    // Without a speciality there are no tabs, and actual() would index an empty list; the window
    // therefore closes before it is shown.
    if (paginas_.isEmpty()) {
        dialogos().Informar(u"Primero debe cargar la habilitación de la empresa en una especialidad"_s,
                            QString());
        Salir();
        return;
    }
    MostrarModal();
}

// Builds the tabs and loads the first page directly: QTabWidget already made it current when it
// was added, and selecting the same index again raises no currentChanged.
void FRMObrasTecnica::Cargar()
{
    crearPaginas(ObrasTecnicaRepo::Especialidades(conexion(), CodigoEmpresa()));
    if (paginas_.isEmpty())
        return;
    ObrasEspec->setCurrentIndex(0);
    cargarCandidatas(paginas_[0], QString());
    cargarElegidas(paginas_[0]);
}

// Creates one tab per speciality, leaving its grids empty. The widgets belong to the sheet and the
// sheet to the tab widget, so Pagina holds plain pointers that it does not own.
void FRMObrasTecnica::crearPaginas(const QList<ObrasTecnicaRepo::Especialidad>& especialidades)
{
    // Adding the first tab raises currentChanged; the flag stops cambioDePagina from querying
    // half-built pages.
    construyendo_ = true;
    for (const auto& e : especialidades) {
        const bool primera = paginas_.isEmpty();
        auto* hoja = new QWidget(ObrasEspec);
        Pagina p;
        p.especialidad = e.id;
        p.Label1 = new QLabel(primera ? u"Obras finalizadas dentro de los últimos diez (10) años:"_s
                                      : u"Obras finalizadas en los últimos diez (10) años:"_s,
                              hoja);
        p.DGRDObrasTodas = new GrillaConsulta(hoja);
        p.DGRDObrasTodas->setObjectName(u"DGRDObrasTodas"_s);
        p.DGRDObrasTodas->EstablecerColumnas(
            {{u"DESIGNACION"_s, u"OBRA"_s, 5355},
             {u"MONTO"_s, u"MONTO CONTRACTUAL"_s, 2600}, // wide enough for its bold caption
             {u"FECHAFIN"_s, u"FECHA FIN."_s, 1290}});
        p.DGRDObrasTodas->PermitirOrdenar(true);
        p.CMDAgregarObra = boton(u"Agregar Obra"_s, u"CMDAgregarObra"_s, hoja);
        p.CMDQuitarObra = boton(u"Quitar Obra"_s, u"CMDQuitarObra"_s, hoja);
        p.CMDNuevaObra = boton(u"Nueva Obra"_s, u"CMDNuevaObra"_s, hoja);
        p.CMDModificarObra = boton(u"Modificar Obra"_s, u"CMDModificarObra"_s, hoja);
        p.CMDEliminarObra = boton(u"Eliminar Obra"_s, u"CMDEliminarObra"_s, hoja);
        auto* titulo = new QLabel(u"Obras que participan en el Cálculo de la Capacidad Técnica"_s, hoja);
        p.DGRDObrasSelec = new GrillaConsulta(hoja);
        p.DGRDObrasSelec->setObjectName(u"DGRDObrasSelec"_s);
        p.DGRDObrasSelec->EstablecerColumnas(
            {{u"DESIGNACION"_s, u"OBRA"_s, 7350}, {u"FECHAFINALIZACION"_s, u"FECHA FIN."_s, 1335}});
        p.DGRDObrasSelec->PermitirOrdenar(true);

        auto* capa = new QVBoxLayout(hoja);
        capa->addWidget(p.Label1);
        capa->addWidget(p.DGRDObrasTodas, 1);
        auto* fila = new QHBoxLayout;
        for (QPushButton* b : {p.CMDAgregarObra, p.CMDQuitarObra})
            fila->addWidget(b);
        fila->addStretch();
        for (QPushButton* b : {p.CMDNuevaObra, p.CMDModificarObra, p.CMDEliminarObra})
            fila->addWidget(b);
        capa->addLayout(fila);
        capa->addWidget(titulo);
        capa->addWidget(p.DGRDObrasSelec, 1);

        // The slots receive no page: a button can be clicked just on the visible tab, which is the
        // one that actual() returns.
        connect(p.CMDAgregarObra, &QPushButton::clicked, this, &FRMObrasTecnica::agregarObra);
        connect(p.CMDQuitarObra, &QPushButton::clicked, this, &FRMObrasTecnica::quitarObra);
        connect(p.CMDNuevaObra, &QPushButton::clicked, this, &FRMObrasTecnica::nuevaObra);
        connect(p.CMDModificarObra, &QPushButton::clicked, this, &FRMObrasTecnica::modificarObra);
        connect(p.CMDEliminarObra, &QPushButton::clicked, this, &FRMObrasTecnica::eliminarObra);
        // Appended together with its tab, which makes the tab index valid as an index into
        // paginas_.
        paginas_.append(p);
        ObrasEspec->addTab(hoja, e.nombre);
    }
    construyendo_ = false;
}

// Needs at least one tab, because the index is not checked. The reference holds as long as
// paginas_ is not extended.
FRMObrasTecnica::Pagina& FRMObrasTecnica::actual()
{
    return paginas_[ObrasEspec->currentIndex()];
}

// Queries the page again whenever its tab is opened, since works may have been edited or deleted
// from another tab, where just the visible page is refreshed.
void FRMObrasTecnica::cambioDePagina()
{
    if (construyendo_ || ObrasEspec->currentIndex() < 0 || !Abierta())
        return;
    Intentar([this] {
        cargarCandidatas(actual(), QString());
        cargarElegidas(actual());
    });
}

// Refills the candidates of one speciality and makes the work given in mostrar current, if there
// is one.
void FRMObrasTecnica::cargarCandidatas(Pagina& p, const QString& mostrar)
{
    // Read once, so that the two ends of the ten-year range come from the same day.
    const QDate hoy = Reloj::Hoy();
    p.DGRDObrasTodas->Consultar(conexion(),
                                ObrasTecnicaRepo::Candidatas(CodigoEmpresa(), p.especialidad,
                                                             ReglasObrasTecnica::InicioDiezAnios(hoy), hoy));
    p.CMDAgregarObra->setEnabled(p.DGRDObrasTodas->HayFilas());
    // If the work is no longer a candidate, no row is left current, so the buttons do not act on a
    // different one.
    if (!mostrar.isEmpty() && !p.DGRDObrasTodas->IrA(u"IDOBRA"_s, mostrar))
        p.DGRDObrasTodas->EstablecerFilaActual(-1);
}

// Refills the chosen works; with none there is nothing to remove, and the button is disabled.
void FRMObrasTecnica::cargarElegidas(Pagina& p)
{
    p.DGRDObrasSelec->Consultar(conexion(), ObrasTecnicaRepo::Elegidas(CodigoEmpresa(), p.especialidad));
    p.CMDQuitarObra->setEnabled(p.DGRDObrasSelec->HayFilas());
}

// Adds the current candidate to the chosen works of the visible speciality. A work chosen before
// is reported to the user rather than treated as a database failure.
void FRMObrasTecnica::agregarObra()
{
    Pagina& p = actual();
    if (p.DGRDObrasTodas->FilaActual() < 0)
        return;
    // The limit is counted on the rows shown: with 3 a fourth is accepted, with 4 the request is
    // refused before anything is written.
    if (p.DGRDObrasSelec->CantidadFilas() >= 4) {
        dialogos().Informar(u"Ya ha seleccionado las cuatro obras correspondientes a la especialidad."_s,
                            QString());
        return;
    }
    const QString obra = p.DGRDObrasTodas->Valor(u"IDOBRA"_s).toString();
    bool repetida = false;
    Escribir([&] {
        try {
            ObrasTecnicaRepo::Agregar(conexion(), obra);
        } catch (const ErrorBaseDatos& e) {
            // The table's unique key is what detects a repeated work. The exception is caught
            // inside the write so that Escribir does not see it; other errors are thrown on to it.
            if (!e.ClaveDuplicada())
                throw;
            repetida = true;
        }
    });
    // Shown after Escribir has returned, so no message box is open in the middle of the write.
    if (repetida)
        dialogos().Informar(u"La obra seleccionada ya fue cargada para el cálculo de la capacidad técnica."_s,
                            QString());
    Intentar([&] { cargarElegidas(p); });
    MarcarModificado();
}

void FRMObrasTecnica::quitarObra()
{
    Pagina& p = actual();
    if (p.DGRDObrasSelec->FilaActual() < 0)
        return;
    const Dialogos::Mensaje pregunta{
        u"¿Está seguro de la eliminación de la obra para el cálculo de la capacidad técnica?"_s,
        u"Confirmación!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
        Dialogos::Respuesta::Cancelar};
    if (dialogos().Mostrar(pregunta) != Dialogos::Respuesta::Aceptar)
        return;
    // The chosen grid identifies its rows by ID, unlike the candidates, which are read by IDOBRA;
    // Quitar takes this one.
    const QString obra = p.DGRDObrasSelec->Valor(u"ID"_s).toString();
    Escribir([&] { ObrasTecnicaRepo::Quitar(conexion(), obra); });
    Intentar([&] { cargarElegidas(p); });
}

// Opens the work editor and reloads the candidates on the new work. If its speciality or end date
// keeps it out of this list, no row stays current.
void FRMObrasTecnica::nuevaObra()
{
    const std::optional<QString> nueva = EdicionObra::Nueva(this, conexion(), CodigoEmpresa(), false);
    if (!nueva)
        return;
    MarcarModificado();
    Pagina& p = actual();
    Intentar([&] { cargarCandidatas(p, *nueva); });
}

// Edits the current candidate. A failed or cancelled edit leaves the grids as they are.
void FRMObrasTecnica::modificarObra()
{
    Pagina& p = actual();
    if (p.DGRDObrasTodas->FilaActual() < 0) {
        dialogos().Informar(u"No existe obra para modificar"_s, QString());
        return;
    }
    const QString id = p.DGRDObrasTodas->Valor(u"IDOBRA"_s).toString();
    bool aceptada = false;
    if (!Intentar([&] { aceptada = EdicionObra::Modificar(this, conexion(), CodigoEmpresa(), id); }) ||
        !aceptada)
        return;
    MarcarModificado();
    // The work may be in both grids, and its name and end date are shown in the two, so both are
    // queried again.
    Intentar([&] {
        cargarCandidatas(p, id);
        cargarElegidas(p);
    });
}

// Deletes the current candidate after confirmation, with Cancel as the default answer, and then
// reloads both grids because the work may also have been among the chosen ones.
void FRMObrasTecnica::eliminarObra()
{
    Pagina& p = actual();
    if (p.DGRDObrasTodas->FilaActual() < 0) {
        dialogos().Informar(u"No existe ninguna obra para eliminar"_s, QString());
        return;
    }
    const Dialogos::Mensaje pregunta{u"¿Está seguro de la eliminación de la obra seleccionada?"_s, QString(),
                                     Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                                     Dialogos::Respuesta::Cancelar};
    QString posicion;
    if (dialogos().Mostrar(pregunta) == Dialogos::Respuesta::Aceptar) {
        const QString id = p.DGRDObrasTodas->Valor(u"IDOBRA"_s).toString();
        // Taken before the deletion, while the row and its neighbour are still in the grid.
        const QString siguiente = vecina(p.DGRDObrasTodas);
        // The neighbour becomes the position just when the deletion succeeds; after a failure or a
        // cancel the grid is reloaded without one.
        if (Escribir([&] { EliminarObra(conexion(), id); }))
            posicion = siguiente;
    }
    Intentar([&] {
        cargarCandidatas(p, posicion);
        cargarElegidas(p);
    });
}
