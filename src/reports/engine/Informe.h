#pragma once

#include "reports/engine/Datos.h"
#include "reports/engine/Parametros.h"
#include "reports/engine/Seccion.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Conexion;

namespace Reporte {

class Diseno;

// A group: its header and footer, formatted when the key of the current row changes.
struct Grupo
{
    Seccion* encabezado = nullptr;
    Seccion* pie = nullptr;
    std::function<QVariant(const Fila&)> clave;
};

// A report: the main report of a design or one of its subreports. Holds the layout (sections and their
// named objects), the data (a bound query on the design's connection, or rows handed by the caller) and
// the parameter fields.
class Informe
{
public:
    explicit Informe(QString nombre, Informe* padre = nullptr);
    virtual ~Informe();
    Informe(const Informe&) = delete;
    Informe& operator=(const Informe&) = delete;

    const QString& Nombre() const { return nombre_; }

    // --- Layout, in printing order. Each call adds a section named after its kind and count
    // ("DetailSection2"), or nombre when given.
    Seccion& EncabezadoInforme(double alto, const QString& nombre = {});
    Seccion& Detalle(double alto, const QString& nombre = {});
    // A group on a column of the rows (or a key computed from the row): GroupHeaderSectionN and
    // GroupFooterSectionN; the first group declared is the outermost.
    Grupo& AgregarGrupo(const QString& columna, double altoEncabezado, double altoPie);
    Grupo& AgregarGrupo(std::function<QVariant(const Fila&)> clave, double altoEncabezado, double altoPie);
    Seccion& PieInforme(double alto, const QString& nombre = {});

    // --- Data. The query reads the design's own read-only connection; ":Nombre" placeholders take the
    // values of the parameter fields of that name, or give the values in order with '?' placeholders.
    void Consulta(const QString& sql);
    void Consulta(const QString& sql, std::function<QVariantList()> valores);
    // Rows handed by the caller instead of the database.
    void EstablecerOrigenDatos(const Filas& filas);
    // Runs each time the rows of a run are loaded, before any section of the report is formatted for
    // them (for the main report, before the first page header): a design may size its objects to what
    // it is about to print (a column as wide as its widest value). One handler; a second call replaces it.
    void AlCargarFilas(std::function<void(const Filas&)> manejador) { alCargarFilas_ = std::move(manejador); }
    // The design's read-only connection (opened on first use).
    Conexion& conexion();

    // --- Parameter fields, declared in their fixed order.
    CampoParametro& Parametro(const QString& nombre, TipoParametro tipo = TipoParametro::Texto);
    Parametros& ParameterFields() { return parametros_; }
    CampoParametro& ParametroPorNombre(const QString& nombre) { return parametros_.PorNombre(nombre); }
    CampoParametro& ParametroPorPosicion(int posicion) { return parametros_.PorPosicion(posicion); }
    // The value a parameter has for this run: its current value, its link, else the main report's
    // parameter of the same name, else its default.
    QVariant ValorParametro(const QString& nombre) const;

    // --- Subreports, by name without regard to letter case; throws when there is none.
    Informe& AbrirSubinforme(const QString& nombre);

    // --- Objects and sections by name; each throws when there is none (a fault of the design).
    ObjetoTexto& Texto(const QString& nombre);
    ObjetoCampo& Campo(const QString& nombre);
    ObjetoGrafico& Grafico(const QString& nombre);
    Seccion& SeccionPorNombre(const QString& nombre);
    Objeto* BuscarObjeto(const QString& nombre) const;

    // --- The current row while formatting.
    const Fila& FilaActual() const { return fila_; }
    QVariant Valor(const QString& columna) const { return fila_.Valor(columna); }
    QString TextoDe(const QString& columna) const { return fila_.Texto(columna); }

    Informe* padre() const { return padre_; }
    Diseno& raiz();

    // What the engine reads while formatting.
    const std::vector<Seccion*>& EncabezadosInforme() const { return encabezados_; }
    const std::vector<Seccion*>& Detalles() const { return detalles_; }
    const std::vector<std::unique_ptr<Grupo>>& Grupos() const { return grupos_; }
    const std::vector<Seccion*>& PiesInforme() const { return pies_; }
    // Loads the rows for a run (query, handed rows, or a single empty row when the report reads none).
    void CargarFilas();
    int CantidadFilas() const { return filas_.Cantidad(); }
    void IrAFila(int indice) { fila_ = Fila(&filas_, indice); }

protected:
    Seccion& nuevaSeccion(TipoSeccion tipo, const QString& base, const QString& nombre, double alto);

private:
    friend class Seccion;
    void registrar(Objeto& objeto);
    void registrarSubinforme(Informe& sub);

    QString nombre_;
    Informe* padre_;
    std::vector<std::unique_ptr<Seccion>> secciones_;
    std::vector<Seccion*> encabezados_;
    std::vector<Seccion*> detalles_;
    std::vector<std::unique_ptr<Grupo>> grupos_;
    std::vector<Seccion*> pies_;
    QHash<QString, int> cuentas_;
    QHash<QString, Objeto*> objetos_;
    QList<Informe*> subinformes_;
    Parametros parametros_;

    std::optional<QString> sql_;
    std::function<QVariantList()> valores_;
    std::optional<Filas> origen_;
    std::function<void(const Filas&)> alCargarFilas_;
    Filas filas_;
    Fila fila_;
};

} // namespace Reporte
