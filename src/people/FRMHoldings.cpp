/*
 * Shows the company's groups in an upper grid, the members of the current group in a lower one,
 * and the remaining data of the current member in read-only boxes. Control runs downwards: a
 * change of group row calls grupoElegido, which queries the members and calls miembroElegido,
 * which fills the boxes and sets the member buttons. The buttons change data through HoldingsRepo
 * on the window's own connection, and after a successful change cargarGrupos reads the groups
 * again and restores a selection. Handlers that act on an existing group note its ID before they
 * write.
 */
#include "people/FRMHoldings.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Modal.h"
#include "common/ventanas/EntradaEscrita.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "people/FRMDatosEmpHolding.h"
#include "people/FRMGrupoEmp.h"
#include "people/HoldingsRepo.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The delete questions; "No" is the default, so a stray Enter deletes nothing.
Dialogos::Mensaje pregunta(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, Dialogos::Respuesta::No};
}

// Reads a field of the current row as text. A NULL becomes an empty string here, so code that must
// tell the two apart reads Valor itself, as modificarEmpresa does for CODIGOQERN.
QString texto(const GrillaConsulta* grilla, const QString& campo)
{
    return grilla->Valor(campo).toString();
}

} // namespace

FRMHoldings::FRMHoldings(QWidget* padre)
    : VentanaDatos(padre), DGRDGrupos(new GrillaConsulta(this)), DGRDEmpresas(new GrillaConsulta(this)),
      TXTCuit(new QLineEdit(this)), TXTActPcpal(new QLineEdit(this)), TXTCodigoQERN(new QLineEdit(this)),
      TXTPais(new QLineEdit(this)), TXTProvincia(new QLineEdit(this)), TXTLocalidad(new QLineEdit(this)),
      TXTDireccion(new QLineEdit(this)), TXTTelefono(new QLineEdit(this)),
      CMDNuevoGrupo(new QPushButton(u"Nuevo Grupo"_s, this)),
      CMDModifGrupo(new QPushButton(u"Modificar Nombre"_s, this)),
      CMDEliminarGrupo(new QPushButton(u"Eliminar"_s, this)),
      CMDAgregarEmpresa(new QPushButton(u"Agregar"_s, this)),
      CMDModificarEmp(new QPushButton(u"Modificar "_s, this)),
      CMDEliminarEmp(new QPushButton(u"Eliminar"_s, this))
{
    setWindowTitle(u"Grupos con otras empresas..."_s);
    EstablecerPreguntarAlSalir(false);
    EstablecerFormularioBorrador(u"Holdings"_s);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"ABTNSalir"_s);
    BotonBorrador()->setObjectName(u"ABTNVisualizar"_s);
    DGRDGrupos->setObjectName(u"DGRDGrupos"_s);
    DGRDEmpresas->setObjectName(u"DGRDEmpresas"_s);
    // The first text of a column is the field of the query, the second its heading. ID and
    // EMPCONTROLANTE have no column, but the methods below read them through Valor.
    DGRDGrupos->EstablecerColumnas(
        {{u"NOMBRE"_s, u"Nombre del Grupo"_s, 4125}, {u"RAZONSOCIAL"_s, u"Empresa Controlante"_s, 4320}});
    DGRDEmpresas->EstablecerColumnas({{u"RAZONSOCIAL"_s, u"Razón Social"_s, 4844},
                                      {u"PARTICIPACION"_s, u"Porcentaje de Participación"_s, 2900},
                                      {u"CAPITAL"_s, u"Capital Aportado"_s, 1900}});
    const QList<QPair<QLineEdit*, QString>> cuadros{{TXTCuit, u"TXTCuit"_s},
                                                    {TXTActPcpal, u"TXTActPcpal"_s},
                                                    {TXTCodigoQERN, u"TXTCodigoQERN"_s},
                                                    {TXTPais, u"TXTPais"_s},
                                                    {TXTProvincia, u"TXTProvincia"_s},
                                                    {TXTLocalidad, u"TXTLocalidad"_s},
                                                    {TXTDireccion, u"TXTDireccion"_s},
                                                    {TXTTelefono, u"TXTTelefono"_s}};
    // The boxes mirror the current member, so typing is shut off; changes go through the
    // FRMDatosEmpHolding dialog.
    for (const auto& [cuadro, nombre] : cuadros) {
        cuadro->setObjectName(nombre);
        cuadro->setReadOnly(true);
    }
    CMDNuevoGrupo->setObjectName(u"CMDNuevoGrupo"_s);
    CMDModifGrupo->setObjectName(u"CMDModifGrupo"_s);
    CMDEliminarGrupo->setObjectName(u"CMDEliminarGrupo"_s);
    CMDAgregarEmpresa->setObjectName(u"CMDAgregarEmpresa"_s);
    CMDModificarEmp->setObjectName(u"CMDModificarEmp"_s);
    CMDEliminarEmp->setObjectName(u"CMDEliminarEmp"_s);

    auto* principal = new QVBoxLayout(this);
    // Frames a grid with its buttons in a column at the right. The grid takes the spare width, and
    // the stretch under the last button holds the buttons at the top.
    const auto marcoGrilla = [this](const QString& titulo, GrillaConsulta* grilla,
                                    QList<QPushButton*> botones) {
        auto* marco = new QGroupBox(titulo, this);
        auto* fila = new QHBoxLayout(marco);
        fila->addWidget(grilla, 1);
        auto* columna = new QVBoxLayout;
        for (QPushButton* b : botones)
            columna->addWidget(b);
        columna->addStretch();
        fila->addLayout(columna);
        return marco;
    };
    principal->addWidget(marcoGrilla(u"Grupos o Asociaciones a los que pertenece la empresa"_s, DGRDGrupos,
                                     {CMDNuevoGrupo, CMDModifGrupo, CMDEliminarGrupo}));
    principal->addWidget(marcoGrilla(u"Empresas que pertenecen al Grupo Seleccionado"_s, DGRDEmpresas,
                                     {CMDAgregarEmpresa, CMDModificarEmp, CMDEliminarEmp}));
    // Frames rows of label and box. n goes up after the box is placed, so both share a row, and
    // after the loop it is the first free row, which takes the spare height: the three rows of the
    // CUIT frame are 0 to 2, and row 3 stretches.
    const auto marcoCuadros = [this](const QString& titulo, const QList<QPair<QString, QLineEdit*>>& filas) {
        auto* marco = new QGroupBox(titulo, this);
        auto* g = new QGridLayout(marco);
        int n = 0;
        for (const auto& [etiqueta, cuadro] : filas) {
            g->addWidget(new QLabel(etiqueta, marco), n, 0);
            g->addWidget(cuadro, n++, 1);
        }
        g->setColumnStretch(1, 1);
        g->setRowStretch(n, 1);
        return marco;
    };
    auto* datos = new QHBoxLayout;
    datos->addWidget(
        marcoCuadros(u" Otros datos de la Empresa seleccionada "_s, {{u"CUIT:"_s, TXTCuit},
                                                                     {u"Actividad Principal:"_s, TXTActPcpal},
                                                                     {u"Código QERN:"_s, TXTCodigoQERN}}));
    datos->addWidget(marcoCuadros(u" Domicilio Legal de la Empresa "_s, {{u"País:"_s, TXTPais},
                                                                         {u"Provincia:"_s, TXTProvincia},
                                                                         {u"Localidad:"_s, TXTLocalidad},
                                                                         {u"Dirección:"_s, TXTDireccion},
                                                                         {u"Teléfono:"_s, TXTTelefono}}));
    principal->addLayout(datos);
    principal->addLayout(BotonesVentana());
    // Each grid with the buttons to its right, then the member's frames below.
    OrdenTabulacion({DGRDGrupos, CMDNuevoGrupo, CMDModifGrupo, CMDEliminarGrupo, DGRDEmpresas,
                     CMDAgregarEmpresa, CMDModificarEmp, CMDEliminarEmp, TXTCuit, TXTActPcpal, TXTCodigoQERN,
                     TXTPais, TXTProvincia, TXTLocalidad, TXTDireccion, TXTTelefono});
    resize(1000, 760); // the window kit keeps it within the screen

    // FilaCambiada drives the cascade from group to members to boxes. Cargar and cargarGrupos also
    // call grupoElegido themselves, so the lower parts are brought up to date without depending on
    // a row change.
    connect(DGRDGrupos, &GrillaConsulta::FilaCambiada, this, &FRMHoldings::grupoElegido);
    connect(DGRDEmpresas, &GrillaConsulta::FilaCambiada, this, &FRMHoldings::miembroElegido);
    connect(CMDNuevoGrupo, &QPushButton::clicked, this, &FRMHoldings::nuevoGrupo);
    connect(CMDModifGrupo, &QPushButton::clicked, this, &FRMHoldings::modificarNombre);
    connect(CMDEliminarGrupo, &QPushButton::clicked, this, &FRMHoldings::eliminarGrupo);
    connect(CMDAgregarEmpresa, &QPushButton::clicked, this, &FRMHoldings::agregarEmpresa);
    connect(CMDModificarEmp, &QPushButton::clicked, this, &FRMHoldings::modificarEmpresa);
    connect(CMDEliminarEmp, &QPushButton::clicked, this, &FRMHoldings::eliminarEmpresa);
}

void FRMHoldings::MostrarFormulario(const QString& empresa)
{
    // The window is shown only if Abrir succeeds; otherwise the call returns at once.
    if (Abrir(empresa))
        MostrarModal();
}

bool FRMHoldings::event(QEvent* evento)
{
    // The column widths are applied again whenever the window becomes active, and the event still
    // goes on to the base class.
    if (evento->type() == QEvent::WindowActivate) {
        DGRDGrupos->AplicarAnchos();
        DGRDEmpresas->AplicarAnchos();
    }
    return VentanaDatos::event(evento);
}

void FRMHoldings::Cargar()
{
    // The groups come first because grupoElegido reads the current row of that grid.
    DGRDGrupos->Consultar(conexion(), HoldingsRepo::Grupos(CodigoEmpresa()));
    grupoElegido();
}

void FRMHoldings::cargarGrupos(const QVariant& grupo)
{
    Intentar([&] {
        // An ID to return to is passed with its field name; without one, as after a deletion, the
        // field name is empty.
        DGRDGrupos->Recargar(grupo.isValid() ? u"ID"_s : QString(), grupo);
        // If the reload leaves no current row although there are groups, the first becomes
        // current, so the member grid does not stay empty beside a filled group grid.
        if (DGRDGrupos->FilaActual() < 0 && DGRDGrupos->HayFilas())
            DGRDGrupos->EstablecerFilaActual(0);
        grupoElegido();
    });
}

// A NULL or invalid value would convert to 0; grupoElegido keeps the buttons that need a group
// disabled while there are none.
qint64 FRMHoldings::grupoActual() const
{
    return DGRDGrupos->Valor(u"ID"_s).toLongLong();
}

// Tells whether the member is the group's controlling company. NULL is ruled out first because
// toLongLong turns it into 0, which would match a member whose ID also converts to 0. With
// EMPCONTROLANTE 57, member 57 gives true and 58 false.
bool FRMHoldings::controla(const QVariant& miembro) const
{
    const QVariant controlante = DGRDGrupos->Valor(u"EMPCONTROLANTE"_s);
    return !controlante.isNull() && controlante.isValid() && controlante.toLongLong() == miembro.toLongLong();
}

// Brings the lower half in line with the current group. CMDNuevoGrupo is left out of the button
// list, since a first group must be possible while there are none.
void FRMHoldings::grupoElegido()
{
    const bool hayGrupos = DGRDGrupos->HayFilas();
    for (QPushButton* b : {CMDModifGrupo, CMDEliminarGrupo, CMDAgregarEmpresa})
        b->setEnabled(hayGrupos);
    // Without a current group the members of the previous one are cleared, and miembroElegido
    // follows so that its buttons and boxes match the empty grid.
    if (!hayGrupos || DGRDGrupos->FilaActual() < 0) {
        DGRDEmpresas->Vaciar();
        miembroElegido();
        return;
    }
    // miembroElegido runs after this even if the query fails, so the boxes follow whatever the
    // grid then holds.
    Intentar([&] { DGRDEmpresas->Consultar(conexion(), HoldingsRepo::Miembros(grupoActual())); });
    miembroElegido();
}

void FRMHoldings::miembroElegido()
{
    // Both buttons depend on there being members, not on which one is current; eliminarEmpresa
    // itself refuses the company's own row.
    const bool hayMiembros = DGRDEmpresas->HayFilas();
    CMDModificarEmp->setEnabled(hayMiembros);
    CMDEliminarEmp->setEnabled(hayMiembros);
    // Pairs each box with its field in the members query. A new box needs an entry here and one in
    // the constructor's list, which gives it its object name and makes it read-only.
    const QList<QPair<QLineEdit*, QString>> cuadros{
        {TXTCuit, u"CUIT"_s},           {TXTActPcpal, u"ACTPCPAL"_s},   {TXTCodigoQERN, u"CODIGOQERN"_s},
        {TXTPais, u"PAIS"_s},           {TXTProvincia, u"PROVINCIA"_s}, {TXTLocalidad, u"LOCALIDAD"_s},
        {TXTDireccion, u"DIRECCION"_s}, {TXTTelefono, u"TELEFONO"_s}};
    for (const auto& [cuadro, campo] : cuadros) {
        cuadro->setText(texto(DGRDEmpresas, campo));
        cuadro->setCursorPosition(0); // a long activity shows its beginning
    }
}

void FRMHoldings::nuevoGrupo()
{
    QString razonSocial;
    // The dialog's frame title needs the company name; if reading it fails, no dialog opens.
    if (!Intentar([&] { razonSocial = HoldingsRepo::RazonSocial(conexion(), CodigoEmpresa()); }))
        return;
    FRMGrupoEmp d(this);
    d.CargarEmpresa(razonSocial);
    // Set by the write and then used to make the new group current. The callback refers to id and
    // d themselves, so both must live until EjecutarModal returns.
    qint64 id = 0;
    // The write has to be registered before the dialog runs, because EjecutarModal returns only
    // when the dialog has closed.
    EscribirAlAceptar(
        d, [&] { id = HoldingsRepo::CrearGrupo(conexion(), CodigoEmpresa(), d.Devolverdatos()); },
        u"No se pudo cargar el nuevo grupo."_s);
    EjecutarModal(d);
    if (d.ModalResult())
        cargarGrupos(id);
}

void FRMHoldings::modificarNombre()
{
    // Name and ID are read before asking, so the comparison and the update refer to the group that
    // was current when the button was pressed.
    const QString actual = texto(DGRDGrupos, u"NOMBRE"_s);
    const qint64 grupo = grupoActual();
    // A name the database did not take is asked again as typed.
    const auto nombre = EntradaEscrita::Preguntar(
        this, {u"Nombre:"_s, u"Nombre del Grupo..."_s, actual}, [&](const QString& n) {
            // An empty or unchanged name is dropped without touching the database. The comparison
            // is case-sensitive: "Grupo Sur" against a stored "GRUPO SUR" counts as a change.
            if (n.isEmpty() || n == actual)
                return EntradaEscrita::Resultado::Descartada;
            return EntradaEscrita::Segun(Escribir([&] { HoldingsRepo::Renombrar(conexion(), grupo, n); },
                                                  u"No se pudo modificar el nombre del grupo."_s));
        });
    if (nombre)
        cargarGrupos(grupo);
}

void FRMHoldings::eliminarGrupo()
{
    if (dialogos().Mostrar(pregunta(u"¿Confirma la eliminación del grupo seleccionado?"_s)) !=
        Dialogos::Respuesta::Si)
        return;
    const qint64 grupo = grupoActual();
    // With no ID to return to, the reload settles on a remaining group, or clears the members if
    // the last group is gone.
    if (Escribir([&] { HoldingsRepo::EliminarGrupo(conexion(), CodigoEmpresa(), grupo); }))
        cargarGrupos();
}

void FRMHoldings::agregarEmpresa()
{
    FRMDatosEmpHolding d(this);
    // One writer at a time: the dialog adds its places on this window's connection.
    d.EstablecerConexion(&conexion());
    // The same ID serves the write and the reload, so the user comes back to the group that
    // received the company.
    const qint64 grupo = grupoActual();
    EscribirAlAceptar(
        d, [&] { HoldingsRepo::AgregarMiembro(conexion(), grupo, d.Devolverdatos()); },
        u"No se pudo cargar la empresa del grupo."_s);
    d.MostrarFormulario(0);
    if (d.ModalResult())
        cargarGrupos(grupo);
}

void FRMHoldings::modificarEmpresa()
{
    const QVariant id = DGRDEmpresas->Valor(u"ID"_s);
    // Taken before the edit: the dialog may change m.Controla, and ModificarMiembro is given the
    // earlier state beside the new data.
    const bool controlaba = controla(id);
    MiembroGrupo m;
    m.RazonSocial = texto(DGRDEmpresas, u"RAZONSOCIAL"_s);
    m.Cuit = texto(DGRDEmpresas, u"CUIT"_s);
    m.ActPcpal = texto(DGRDEmpresas, u"ACTPCPAL"_s);
    m.CodigoQERN = texto(DGRDEmpresas, u"CODIGOQERN"_s);
    m.Pais = texto(DGRDEmpresas, u"PAIS"_s);
    m.Provincia = texto(DGRDEmpresas, u"PROVINCIA"_s);
    m.Localidad = texto(DGRDEmpresas, u"LOCALIDAD"_s);
    m.Direccion = texto(DGRDEmpresas, u"DIRECCION"_s);
    m.Telefono = texto(DGRDEmpresas, u"TELEFONO"_s);
    // A figure refused opens the dialog all the same, shown as stored and refused until typed over.
    m.participacionLeida =
        HoldingsRepo::Participacion(DGRDEmpresas->Valor(u"PARTICIPACION"_s), m.RazonSocial);
    m.capitalLeido = HoldingsRepo::Capital(DGRDEmpresas->Valor(u"CAPITAL"_s), m.RazonSocial);
    // The plain figures are copied from the readings, which stay in m as well so that the dialog
    // knows about a refusal.
    m.Participacion = m.participacionLeida.cifra;
    m.Capital = m.capitalLeido.cifra;
    m.Controla = controlaba;
    // Kept as a variant because m.CodigoQERN, made by toString, no longer tells a NULL from an
    // empty code.
    const QVariant codigoQERN = DGRDEmpresas->Valor(u"CODIGOQERN"_s);

    FRMDatosEmpHolding d(this);
    d.EstablecerConexion(&conexion());
    // Must come before MostrarFormulario, which fills the boxes from this data in edit mode.
    d.CargarDatos(m);
    const qint64 grupo = grupoActual();
    EscribirAlAceptar(
        d,
        [&] {
            HoldingsRepo::ModificarMiembro(conexion(), grupo, id.toLongLong(), d.Devolverdatos(), codigoQERN,
                                           controlaba);
        },
        u"No se pudo modificar los datos de la empresa del grupo."_s);
    d.MostrarFormulario(1);
    if (d.ModalResult())
        cargarGrupos(grupo);
}

void FRMHoldings::eliminarEmpresa()
{
    if (dialogos().Mostrar(pregunta(u"¿Confirma la eliminación de la empresa seleccionada?"_s)) !=
        Dialogos::Respuesta::Si)
        return;
    const QVariant id = DGRDEmpresas->Valor(u"ID"_s);
    // The company is itself a row of the member grid, and that row is refused after the question:
    // with company 57 open, ID 57 stops here, while 58 goes on to the write.
    if (id.toLongLong() == CodigoEmpresa()) {
        dialogos().Informar(u"No puede eliminar la empresa actual, porque sino no tiene sentido el grupo."_s,
                            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        return;
    }
    const qint64 grupo = grupoActual();
    if (Escribir([&] { HoldingsRepo::EliminarMiembro(conexion(), grupo, id.toLongLong()); }))
        cargarGrupos(grupo);
}
