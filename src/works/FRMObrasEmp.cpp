/*
 * Shows a company's works in a grid and runs the commands on its current row: create, modify,
 * delete and preview the rating. Cargar gives the grid its query; after a change the handlers mark
 * the window as modified and reload through CargarObras, passing the ID of the work to stand on.
 * Deleting commits here, while creating and editing go through EdicionObra. The handlers find the
 * work by the row's ID value, so the current row must not move between choosing and acting.
 */
#include "works/FRMObrasEmp.h"

#include "common/base/Conexion.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "common/ventanas/SolicitudVistaPrevia.h"
#include "works/EdicionObra.h"
#include "works/EliminacionObra.h"
#include "works/ObrasRepo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

FRMObrasEmp::FRMObrasEmp(QWidget* padre)
    : VentanaLista({u"Nueva Obra"_s, u"Modificar Obra"_s, u"Eliminar Obra"_s, true}, padre),
      OBVertodas(new QRadioButton(u"Nombre de la Obra"_s, this)),
      OBUltimas(new QRadioButton(u"Fecha de Inicio"_s, this)),
      OPen10(new QRadioButton(u"Fecha de Finalización"_s, this)),
      OPmas10(new QRadioButton(u"Ver obras más de 10 años"_s, this)),
      CMDCalificacionObra(new QPushButton(u"Calificación Obra"_s, this))
{
    setWindowTitle(u"Obras de la empresa..."_s);
    Grilla()->setObjectName(u"DGRDQObras"_s);
    BotonNuevo()->setObjectName(u"CMDNuevoObra"_s);
    BotonModificar()->setObjectName(u"CMDModificarObra"_s);
    BotonEliminar()->setObjectName(u"CMDEliminarObra"_s);
    CMDCalificacionObra->setObjectName(u"CMDCalificacionObra"_s);
    // In a dialog a push button is auto-default, so Enter could press it; this turns that off.
    CMDCalificacionObra->setAutoDefault(false);
    // The names on the left must match the fields of ObrasRepo::Lista. The query must also return
    // ID, which has no column here but is read by the handlers.
    Grilla()->EstablecerColumnas({
        // Dates a little wider than the classic 1200 twips, so that their bold captions fit.
        {u"DESIGNACION"_s, u"NOMBRE"_s, 5240},
        {u"FECHAINICIO"_s, u"FECHA INICIO"_s, 1500},
        {u"FECHAFINALIZACION"_s, u"FECHA FIN"_s, 1500},
        {u"MONTOCONTRACTUALORIGN"_s, u"MONTO S/CONT"_s, 1800},
        {u"TIPOOBRA"_s, u"TIPO OBRA"_s, 1300},
        {u"NOMBREPROV"_s, u"PROVINCIA"_s, 2400},
        {u"PLAZOSCONTRATO"_s, u"PLAZO S/CONT."_s, 1800},
        {u"FECHALICITACION"_s, u"FECHA LIC."_s, 1500},
        {u"FECHACONTRATO"_s, u"FECHA C/F"_s, 1500},
        {u"COMITENTE"_s, u"NOMBRE COMITENTE"_s, 4965},
        {u"DOMICILIO"_s, u"DOMICILIO COMITENTE"_s, 4320},
    });
    Grilla()->PermitirOrdenar(true);

    // "Calificación Obra" beside the row buttons.
    if (auto* fila = qobject_cast<QHBoxLayout*>(Cuerpo()->itemAt(1)->layout()))
        fila->insertWidget(3, CMDCalificacionObra);
    // The four orders all show the works by name; each reloads the list.
    auto* marco = new QGroupBox(u" Ver las Obras Ordenadas por ..."_s, this);
    auto* opciones = new QHBoxLayout(marco);
    for (QRadioButton* o : {OBVertodas, OBUltimas, OPen10, OPmas10}) {
        opciones->addWidget(o);
        // A change of order fires toggled twice, for the button released and for the one chosen;
        // elegida lets only the second reload. Abierta() holds back the setChecked below, which
        // fires while the window is still being built and has no query to reload.
        connect(o, &QRadioButton::toggled, this, [this](bool elegida) {
            if (elegida && Abierta())
                Intentar([this] { CargarObras(QString()); });
        });
    }
    OBVertodas->setObjectName(u"OBVertodas"_s);
    OBVertodas->setChecked(true);
    // Goes in at the top and moves the other items down by one, so the itemAt(1) lookup of the
    // button row has to run before it.
    Cuerpo()->insertWidget(0, marco);
    // The orders above the grid, built after it, read before it.
    OrdenTabulacion({marco, Grilla(), BotonNuevo(), BotonModificar(), BotonEliminar(), CMDCalificacionObra});

    connect(CMDCalificacionObra, &QPushButton::clicked, this, &FRMObrasEmp::Calificacion);
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntarAlSalir(false);
    resize(980, 460);
}

void FRMObrasEmp::MostrarFormulario(const QString& empresa)
{
    if (Abrir(empresa))
        MostrarModal();
}

void FRMObrasEmp::Cargar()
{
    Grilla()->Consultar(conexion(), ObrasRepo::Lista(CodigoEmpresa()));
}

// Every load shows the works by name, as a list opened anew; a column's sort waits for the next click.
void FRMObrasEmp::CargarObras(const QString& id)
{
    // An empty ID asks for no particular row. Eliminar relies on this when the last work is gone
    // or the user declined.
    if (id.isEmpty())
        Grilla()->RecargarEnOrdenDeConsulta();
    else
        Grilla()->RecargarEnOrdenDeConsulta(u"ID"_s, id);
}

void FRMObrasEmp::Nuevo()
{
    const std::optional<QString> nueva = EdicionObra::Nueva(this, conexion(), CodigoEmpresa(), false);
    // Without an ID no work was created, so neither the list nor the modified mark changes.
    // Otherwise the ID takes the reloaded list to the new work.
    if (!nueva)
        return;
    MarcarModificado();
    Intentar([&] { CargarObras(*nueva); });
}

void FRMObrasEmp::Modificar()
{
    if (Grilla()->FilaActual() < 0) {
        dialogos().Informar(u"No existe obra para modificar"_s, QString());
        return;
    }
    const QString id = Grilla()->Valor(u"ID"_s).toString();
    bool aceptada = false;
    // There are two separate results: Intentar tells whether the edit ran without failing,
    // aceptada whether the user accepted it. Only both together lead to the reload.
    if (!Intentar([&] { aceptada = EdicionObra::Modificar(this, conexion(), CodigoEmpresa(), id); }))
        return;
    // A cancelled editor rolled back all it wrote: the list still holds what it shows.
    if (!aceptada)
        return;
    MarcarModificado();
    Intentar([&] { CargarObras(id); });
}

QString FRMObrasEmp::vecinaDeActual()
{
    // The next row, or the one before the last.
    GrillaConsulta* g = Grilla();
    const int fila = g->FilaActual();
    // With 5 rows, row 2 gives 3 and the last, row 4, gives 3 as well. A single row 0 gives -1,
    // hence the empty ID returned below.
    const int vecina = fila + 1 < g->CantidadFilas() ? fila + 1 : fila - 1;
    if (vecina < 0)
        return QString();
    g->EstablecerFilaActual(vecina);
    const QString id = g->Valor(u"ID"_s).toString();
    // Valor reads the current row, so the selection went to the neighbour and must come back:
    // EliminarActual takes its ID from the current row next and would otherwise delete the
    // neighbour.
    g->EstablecerFilaActual(fila);
    return id;
}

void FRMObrasEmp::Eliminar()
{
    if (Grilla()->FilaActual() < 0) {
        dialogos().Informar(u"No existe ninguna obra para eliminar"_s, QString());
        return;
    }
    const Dialogos::Mensaje pregunta{u"¿Está seguro de la eliminación de la obra seleccionada?"_s,
                                     u"Advertencia!"_s, Dialogos::Icono::Ninguno,
                                     Dialogos::Botones::AceptarCancelar, Dialogos::Respuesta::Cancelar};
    QString posicion;
    if (dialogos().Mostrar(pregunta) == Dialogos::Respuesta::Aceptar) {
        // Taken before the delete, while the row and its neighbours are still in the grid. It
        // reaches posicion only after the commit.
        const QString vecina = vecinaDeActual();
        try {
            EliminarActual();
            conexion().Confirmar();
        } catch (const ErrorBaseDatos&) {
            dialogos().Informar(u"No es posible eliminar la obra por el momento."_s, QString(),
                                Dialogos::Icono::Critico);
            // On a failure the list, its current row and the chosen order stay as they were.
            return;
        }
        MarcarModificado();
        posicion = vecina;
    }
    // Without the blocker, checking the button would reload the list through its toggled handler,
    // and the call below would do it again. This part also runs when the user declined, then with
    // an empty posicion.
    const QSignalBlocker bloqueo(OBVertodas);
    OBVertodas->setChecked(true);
    Intentar([&] { CargarObras(posicion); });
}

void FRMObrasEmp::EliminarActual()
{
    EliminarObra(conexion(), Grilla()->Valor(u"ID"_s).toString());
}

void FRMObrasEmp::Calificacion()
{
    if (Grilla()->FilaActual() < 0)
        return;
    // A null end date is what counts as unfinished; the date itself is not compared with today.
    if (Grilla()->Valor(u"FECHAFINALIZACION"_s).isNull()) {
        dialogos().Informar(u"La obra aún no ha sido terminada"_s, Dialogos::TituloAplicacion(),
                            Dialogos::Icono::Ninguno);
        return;
    }
    // The request carries only the company and the work's ID, not the values shown in the grid.
    SolicitudVistaPrevia s{u"Calificacion"_s, CodigoEmpresa()};
    s.obra = Grilla()->Valor(u"ID"_s).toString();
    PedirVistaPrevia(s, this);
}
