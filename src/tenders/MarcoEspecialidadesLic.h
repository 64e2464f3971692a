#pragma once

#include "common/base/RangoNumerico.h"
#include "common/registros/CLSLicitacion.h"
#include "tenders/EspecialidadesLicRepo.h"

#include <QGroupBox>
#include <functional>
#include <optional>

class CajaDecimal;
class Conexion;
class QPushButton;
class QTableWidget;

// The frame " Especialidades" of the tender window: the tender's specialities with their share and
// capacity figures, and "Nueva", "Modificar" and "Eliminar". Each change is committed at once on the
// window's connection, with the figures the window recomputed meanwhile and nothing else of its unsaved
// work (Conexion::ConfirmarAparte); a new or changed row's figures are stored with the budget, term and unit
// they come from, and when those are not the stored ones the other rows' figures are worked out again from
// them. The window hands it what the figures need: its term and budget boxes (the term of a new or
// changed row, the budget of a new one), the tender row's budget (for a change) and the unit of the term,
// and hears which budget and term were stored. A change whose commit fails is told, shown as not made, and
// leaves nothing of it pending. A figure past its column's range is refused, saying why. The
// grid shows each row's figures worked out from the stored budget, term and share, rounded once to the
// cent, as Form 10 prints them. Use:
//
//     marco = new MarcoEspecialidadesLic([this]() -> Conexion& { ... }, [this]() -> auto& { ... }, entradas);
//     marco->Cargar();
class MarcoEspecialidadesLic : public QGroupBox
{
    Q_OBJECT

public:
    struct Entradas
    {
        // The window's term and budget boxes: a new row's figures are read from them.
        CajaDecimal* plazo = nullptr;
        CajaDecimal* monto = nullptr;
        std::function<std::optional<Decimal>()> montoFila;
        std::function<ReglasLicitacion::UnidadPlazo()> unidad;
        std::function<void(const Decimal& monto, const Decimal& plazo)>
            guardados; // stored with the unit in force
        // A change whose commit failed stored nothing, neither its budget and term nor the figures of a
        // term left before: the window takes back the budget and term the row holds. May throw.
        std::function<void()> noGuardados;
    };

    // conexion and licitacion are the window's, read when the frame works (its connection opens later).
    MarcoEspecialidadesLic(std::function<Conexion&()> conexion,
                           std::function<const CLSLicitacion&()> licitacion, Entradas entradas,
                           QWidget* padre = nullptr);

    // Reads the rows and the share they cover. May throw ErrorBaseDatos.
    void Cargar();
    int Filas() const { return int(filas_.size()); }
    Decimal PorcentajeEspecRestante() const { return Decimal(100) - cubierto_; }

    QTableWidget* DGRDEspecialidades;
    QPushButton* CMDNuevaEspec;
    QPushButton* CMDModificarEspec;
    QPushButton* CMDEliminarEspec;

private:
    void nueva();
    void modificar();
    void eliminar();
    // Commits the rows' change with the figures (set apart), tells the window the budget and term stored
    // with it (when given), and shows the rows again. A commit that fails is told (fallo; guardado, "La
    // especialidad se eliminó", when only the window's unsaved work was lost after it) and shows the rows
    // as stored: false.
    bool confirmarYCargar(const QString& fallo, const QString& guardado,
                          const std::optional<std::pair<Decimal, Decimal>>& presupuesto = std::nullopt);
    // Writes a row's change (of the row cambiada; none for a new one) with the budget and term its figures
    // come from, and the other rows' figures when those are not the stored ones, as one step: on failure
    // nothing of it stays, and the ErrorBaseDatos is passed on (CifraInvalida for a figure refused).
    void guardarFila(const std::function<void()>& cambio, const Decimal& monto, const Decimal& plazo,
                     std::optional<qint64> cambiada);
    const EspecialidadesLicRepo::Fila* actual();
    // The term typed, when it is one; otherwise tells the user and gives the focus to its box.
    std::optional<Decimal> plazo();

    std::function<Conexion&()> conexion_;
    std::function<const CLSLicitacion&()> licitacion_;
    Entradas entradas_;
    QList<EspecialidadesLicRepo::Fila> filas_;
    Decimal cubierto_;
};
