/*
 * Lists a company's registrations with other bodies in a grid and adds, changes or deletes them
 * through a dialog. No copy of the rows is kept: after each successful write recargar runs the
 * grid's query again, with the row id to return to when there is one, and modificado follows.
 * Cargar must come first, because it gives the connection and the query and the slots return
 * without a connection. The gross-income and IERIC boxes are created and placed here, but Cargar
 * does not fill them.
 */
#include "company/MarcoOtrasInscripciones.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Modal.h"
#include "common/ventanas/BotonesFila.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/LargoTecleado.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "common/ventanas/Preguntas.h"
#include "company/AccionesMarco.h"
#include "company/FRMOtrasInscripciones.h"
#include "company/InscripcionesRepo.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The values are matched to the fields of OtraInscripcion by position, so their order here must
// follow that of the struct. The texts go as they stand in the dialog.
InscripcionesRepo::OtraInscripcion leer(const FRMOtrasInscripciones& d)
{
    return {d.TXTOrganismo->text(), d.TXTFechaInscr->text(), d.TXTImpuesto->text(), d.TXTNroInscr->text()};
}

} // namespace

MarcoOtrasInscripciones::MarcoOtrasInscripciones(QWidget* padre)
    : QGroupBox(u" Datos de Inscripción en Rentas/IERIC/Otras "_s, padre),
      TXTFechaInscIB(new CajaFecha(this)), TXTNroInscIB(new QLineEdit(this)),
      TXTFechaInscIERIC(new CajaFecha(this)), TXTNroInscIERIC(new QLineEdit(this)),
      DGRDOtrasInscripciones(new GrillaConsulta(this)),
      CMDNuevaOtraInsc(BotonMarco(u"CMDNuevaOtraInsc"_s, u"Nueva Inscripción"_s, this)),
      CMDEliminarOtraInsc(BotonMarco(u"CMDEliminarOtraInsc"_s, u"Eliminar Inscripción"_s, this)),
      CMDModificarOtraInsc(BotonMarco(u"CMDModificarOtraInsc"_s, u"Modificar Inscripción"_s, this))
{
    setObjectName(u"FRMRentas"_s);
    TXTFechaInscIB->setObjectName(u"TXTFechaInscIB"_s);
    TXTNroInscIB->setObjectName(u"TXTNroInscIB"_s);
    TXTFechaInscIERIC->setObjectName(u"TXTFechaInscIERIC"_s);
    TXTNroInscIERIC->setObjectName(u"TXTNroInscIERIC"_s);
    DGRDOtrasInscripciones->setObjectName(u"DGRDOtrasInscripciones"_s);
    // The row id, FILA, is not among the visible columns, yet the methods below read it from the
    // grid: the query has to return it all the same.
    DGRDOtrasInscripciones->EstablecerColumnas({{u"ORGANISMO"_s, u"Inscripto en"_s, 2400},
                                                {u"NROINSC"_s, u"Nº Inscripción"_s, 1560},
                                                {u"FECHAINS"_s, u"Fecha Insc."_s, 1300},
                                                {u"NOMBREIMP"_s, u"Impuesto/Regimen"_s, 2400}});
    DGRDOtrasInscripciones->horizontalHeader()->setStretchLastSection(true);
    // The four widths add up to 7660 twips, about 5.3 inches at 1440 twips to the inch, converted
    // to pixels before the 30 extra are added. A width changed in the columns above must be
    // changed here as well.
    DGRDOtrasInscripciones->setMinimumWidth(GrillaConsulta::TwipsAPixeles(2400 + 1560 + 1300 + 2400) + 30);
    // A whole date and a number of the usual length in sight.
    const int ancho = fontMetrics().horizontalAdvance(u"00/00/00000"_s) + 16;
    // The measured sample has eleven characters, one digit more than a dd/mm/yyyy date, so the
    // width follows the font and leaves some slack.
    for (QLineEdit* c : {static_cast<QLineEdit*>(TXTFechaInscIB), static_cast<QLineEdit*>(TXTFechaInscIERIC)})
        c->setMinimumWidth(ancho);
    for (QLineEdit* c : {TXTNroInscIB, TXTNroInscIERIC})
        c->setMinimumWidth(2 * ancho);
    HabilitarConFilas(DGRDOtrasInscripciones->Modelo(), {CMDEliminarOtraInsc, CMDModificarOtraInsc});

    auto* g = new QGridLayout(this);
    const auto etiqueta = [this](const QString& texto) { return new QLabel(texto, this); };
    g->addWidget(etiqueta(u"Fecha Insc. Ing. Br:"_s), 0, 0);
    g->addWidget(TXTFechaInscIB, 0, 1);
    g->addWidget(etiqueta(u"Nº Insc. Ing. Br:"_s), 0, 2);
    g->addWidget(TXTNroInscIB, 0, 3);
    g->addWidget(etiqueta(u"Fecha Insc. IERIC:"_s), 1, 0);
    g->addWidget(TXTFechaInscIERIC, 1, 1);
    g->addWidget(etiqueta(u"Nº Inscr. IERIC:"_s), 1, 2);
    g->addWidget(TXTNroInscIERIC, 1, 3);
    g->addWidget(etiqueta(u"Otras Inscripciones"_s), 2, 0, 1, 4);
    g->addWidget(DGRDOtrasInscripciones, 3, 0, 1, 4);
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {CMDNuevaOtraInsc, CMDModificarOtraInsc, CMDEliminarOtraInsc})
        botones->addWidget(b);
    botones->addStretch();
    // A fifth column that only the grid's row uses; the boxes and the caption above stay within
    // the first four.
    g->addLayout(botones, 3, 4);
    // Gives the extra height to the grid's row, while the rows of boxes keep their own.
    g->setRowStretch(3, 1);
    OrdenTabulacion({CMDNuevaOtraInsc, CMDModificarOtraInsc, CMDEliminarOtraInsc});

    connect(CMDNuevaOtraInsc, &QPushButton::clicked, this, &MarcoOtrasInscripciones::nueva);
    connect(CMDModificarOtraInsc, &QPushButton::clicked, this, &MarcoOtrasInscripciones::modificar);
    connect(CMDEliminarOtraInsc, &QPushButton::clicked, this, &MarcoOtrasInscripciones::eliminar);
}

// An error of the query is left to the caller here, unlike in recargar. The connection is kept by
// address and must outlive its use by the frame.
void MarcoOtrasInscripciones::Cargar(Conexion& conexion, qint64 empresa)
{
    conexion_ = &conexion;
    empresa_ = empresa;
    DGRDOtrasInscripciones->Consultar(conexion, InscripcionesRepo::OtrasInscripciones(empresa));
}

// Called once a write has succeeded, so a failed reading must not look like a failed write: the
// error is shown and not thrown, and the caller goes on to emit modificado. Without an argument
// there is no row to return to.
void MarcoOtrasInscripciones::recargar(const QVariant& fila)
{
    try {
        DGRDOtrasInscripciones->Recargar(u"FILA"_s, fila);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

void MarcoOtrasInscripciones::nueva()
{
    if (!conexion_ || !ComprobarSalidaPendiente())
        return;
    FRMOtrasInscripciones d(this);
    qint64 fila = 0;
    // leer(d) runs inside the function, at the moment of writing, and so takes the final texts of
    // the dialog. fila is captured by reference to bring the new id out to recargar.
    d.EstablecerEscritura(
        *conexion_, [&] { fila = InscripcionesRepo::AgregarOtraInscripcion(*conexion_, empresa_, leer(d)); },
        u"No pudo agregarse la inscripción."_s);
    EjecutarModal(d);
    // A dialog that was not accepted ends here, with no new query and no modificado.
    if (!d.ModalResult())
        return;
    recargar(fila);
    emit modificado();
}

void MarcoOtrasInscripciones::modificar()
{
    // A negative current row means that none is selected, and there would be no values to load
    // into the dialog.
    if (!conexion_ || DGRDOtrasInscripciones->FilaActual() < 0 || !ComprobarSalidaPendiente())
        return;
    FRMOtrasInscripciones d(this);
    MostrarTexto(d.TXTOrganismo, DGRDOtrasInscripciones->Valor(u"ORGANISMO"_s).toString());
    d.TXTFechaInscr->setText(DGRDOtrasInscripciones->Valor(u"FECHAINS"_s).toString());
    MostrarTexto(d.TXTImpuesto, DGRDOtrasInscripciones->Valor(u"NOMBREIMP"_s).toString());
    MostrarTexto(d.TXTNroInscr, DGRDOtrasInscripciones->Valor(u"NROINSC"_s).toString());
    // Taken before the dialog opens: the same id names the row to write and the one to find again
    // after reloading, even if the edit moves it to another place in the grid.
    const QVariant fila = DGRDOtrasInscripciones->Valor(u"FILA"_s);
    d.EstablecerEscritura(
        *conexion_,
        [&] { InscripcionesRepo::ModificarOtraInscripcion(*conexion_, fila.toLongLong(), leer(d)); },
        u"No pudo modificarse la inscripción."_s);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    recargar(fila);
    emit modificado();
}

void MarcoOtrasInscripciones::eliminar()
{
    if (!conexion_ || DGRDOtrasInscripciones->FilaActual() < 0 || !ComprobarSalidaPendiente())
        return;
    if (!ConfirmarEliminacionDato())
        return;
    // Read before the deletion and the reload, while the grid still stands on the row.
    const qint64 fila = DGRDOtrasInscripciones->Valor(u"FILA"_s).toLongLong();
    // On failure the method leaves without reloading or emitting, and the row stays in the grid.
    if (!EscribirEnMarco(
            this, *conexion_, [&] { InscripcionesRepo::EliminarOtraInscripcion(*conexion_, fila); },
            u"No pudo eliminarse la inscripción."_s))
        return;
    // No id is passed, since the row just deleted can no longer be found.
    recargar();
    emit modificado();
}
