/*
 * Adds to the presentation window the frame of corrected data, and lets its ticks decide the
 * variant of the filing and the blocks of the file. Corregidos reads the boxes afresh on each call
 * and is the one source for both. Apart from that, DepurarEspecialidades steps into the base
 * window's loading, after the list is filled and before it is ticked, and deletes the stored
 * specialities that lack equipment.
 */
#include "presentation/FRMPresentacionExtr.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "presentation/ArchivoExtraordinario.h"
#include "presentation/CaminoExtraordinario.h"
#include "presentation/PresentacionRepo.h"
#include "presentation/ReglasEspecialidad.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FRMPresentacionExtr::FRMPresentacionExtr(QWidget* padre) : FRMPresentacion(padre)
{
    TipoTramite = u"A"_s;
    TipoAct = u"E"_s;
    // The base constructor has already built the layout and the buttons, which construirMarco
    // searches.
    construirMarco();
}

void FRMPresentacionExtr::construirMarco()
{
    Frame4 = new QGroupBox(u" Seleccione los datos corregidos que va a imprimir "_s, this);
    QFont negrita = Frame4->font();
    negrita.setBold(true);
    Frame4->setFont(negrita);
    // The boxes would inherit the frame's bold font as its children, so each is set back to normal
    // weight.
    const auto casilla = [this](const QString& texto) {
        auto* c = new QCheckBox(texto, Frame4);
        QFont normal = c->font();
        normal.setBold(false);
        c->setFont(normal);
        return c;
    };
    CHKDatosSociales = casilla(u"Datos Sociales y Fiscales de la Empresa"_s);
    CHKDecJuradaRepTec = casilla(u"Declaración Jurada Representante Técnico"_s);
    CHKEquipos = casilla(u"Equipos incorporados después del cierre de balance"_s);
    CHKCapacidadTecnica = casilla(u"Datos para determinar la capacidad técnica"_s);
    CHKProduccion = casilla(u"Antecedentes de Producción"_s);
    auto* columnas = new QGridLayout(Frame4);
    columnas->addWidget(CHKDatosSociales, 0, 0);
    columnas->addWidget(CHKDecJuradaRepTec, 1, 0);
    columnas->addWidget(CHKEquipos, 2, 0);
    columnas->addWidget(CHKCapacidadTecnica, 0, 1);
    columnas->addWidget(CHKProduccion, 1, 1);
    columnas->setColumnStretch(0, 46);
    columnas->setColumnStretch(1, 40);

    // Below the capacity's expiry date, right above the row of buttons.
    auto* principal = static_cast<QVBoxLayout*>(layout());
    // Starts at the end of the layout, where the frame goes if no row holds ABTNGuardar. If that
    // row is item 5, the frame becomes item 5 and the buttons move to 6.
    int botones = principal->count();
    for (int i = 0; i < principal->count(); ++i) {
        if (QLayout* fila = principal->itemAt(i)->layout(); fila && fila->indexOf(ABTNGuardar) >= 0)
            botones = i;
    }
    principal->insertWidget(botones, Frame4);
}

DatosCorregidos FRMPresentacionExtr::Corregidos() const
{
    // The values go by position, so their order must match the fields of DatosCorregidos; a swap
    // of two would still compile.
    return {CHKDatosSociales->isChecked(), CHKDecJuradaRepTec->isChecked(), CHKEquipos->isChecked(),
            CHKCapacidadTecnica->isChecked(), CHKProduccion->isChecked()};
}

void FRMPresentacionExtr::Presentar()
{
    // The boxes cannot change while the road runs: every step of it is modal.
    const DatosCorregidos corregidos = Corregidos();
    if (!CaminoExtraordinario::ComprobarSeleccion(corregidos))
        return;
    RecorrerCamino(*this, CaminoExtraordinario::Variante(corregidos));
}

QList<GeneradorArchivo::Bloque> FRMPresentacionExtr::BloquesArchivo() const
{
    return BloquesExtraordinarios(Corregidos());
}

// First collects what is to be deleted, then deletes it in one step, and changes guardadas only
// after the commit. With 2, 5 and 9 stored, 2 and 5 listed and equipment lacking for 5, only 5
// goes.
void FRMPresentacionExtr::DepurarEspecialidades(ReglasPresentacion::Especialidades& guardadas)
{
    QSet<int> listadas;
    for (int i = 0; i < LSTEspecialidades->count(); ++i)
        listadas.insert(LSTEspecialidades->item(i)->data(Qt::UserRole).toInt());

    Conexion& cx = conexion();
    ReglasPresentacion::CambiosEspecialidades sinEquipo;
    for (auto it = guardadas.cbegin(); it != guardadas.cend(); ++it) {
        // A speciality no longer in force is not listed: it stays stored.
        if (!listadas.contains(it.key()))
            continue;
        const std::optional<bool> tiene = ComprobarEquipoRequerido(cx, CodigoEmpresa(), it.key());
        // The database failed (and the user was told): every stored speciality stays as it is.
        if (!tiene)
            return;
        if (!*tiene)
            sinEquipo.borrar.append(it.key());
    }
    if (sinEquipo.borrar.isEmpty())
        return;
    try {
        Paso paso(cx);
        PresentacionRepo::AplicarCambios(cx, CodigoEmpresa(), sinEquipo);
        paso.Confirmar();
        // Stored at once: leaving without saving does not bring them back.
        cx.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        // The writes are undone before the message is shown, and guardadas stays complete, so the
        // window ticks what is still stored.
        cx.DeshacerLoQueQuede();
        AvisarError(e);
        return;
    }
    // Removed in a loop of its own, since the map must not change while the loop above walks
    // through it.
    for (int especialidad : sinEquipo.borrar)
        guardadas.remove(especialidad);
}
