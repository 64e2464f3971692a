#pragma once

#include "common/base/SentenciaSqlite.h"
#include "shell/importacion/CamposDatosEmpresa.h"
#include "shell/importacion/TablasDatosEmpresa.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <memory>

class Conexion;
class LectorContenedor;

// What an import wrote, for the message that closes it.
struct ResumenImportacion
{
    qint64 codigoEmpresa = 0;
    QString codigoQern;
    QString razonSocial;
    struct Tabla
    {
        QString nombre;
        int filas = 0;
    };
    QList<Tabla> tablas;        // in the file's order, a table once
    QStringList antesDeEmpresa; // blocks that came before the company was identified: not written
    int filas = 0;
};

// The import of the company data file into the caller's connection. It writes only the identified
// company's rows: the company is the one whose registry code the file's EMPRESAS block carries, and
// no block before that one is written. Every value is bound, converted by its column's declared type.
// Throws ErrorImportacion (with RechazoImportacion when the company is not registered) or
// ErrorBaseDatos; the caller runs it inside one step of its connection so that nothing stays half done.
class ImportacionDatosEmpresa
{
public:
    ImportacionDatosEmpresa(Conexion& conexion, LectorContenedor& lector);

    // Reads the file from record 1 to its end, block by block.
    void Importar();

    const ResumenImportacion& Resumen() const { return resumen_; }
    qint64 CodigoEmpresaImportada() const { return resumen_.codigoEmpresa; }

    // Each of these imports the rows of the block the reader stands on, up to its "<FIN>".
    void ImportarBloque(const QString& tabla);
    void ImportarEmpresaInd();
    void ImportarEmpUnipersonal();
    void ImportarPersonas();
    void ImportarApoderados();
    void ImportarBalance();
    void ImportarEstadoContable(const QString& tipo);
    void ImportarBienesRaices();
    // The rows of a key the table lacks added by position; a stored row of the key keeps its data.
    void ImportarCatalogo(const TablaDatosEmpresa& tabla);

    // The rows that a positional block writes into: those of the condition, in the table's order.
    struct Seleccion
    {
        QString tabla;
        QString condicion;          // "?" bound to the company code
        QStringList protegidas;     // never written from the file
        QString columnaEmpresa;     // added rows take the company code
        bool unaFila = false;       // the company's one row: every row of the block overwrites it
        QVariantList valores = {};  // bound to the condition instead of the company code
        QVariant valorEmpresa = {}; // what added rows take in columnaEmpresa instead of the company code
    };
    // filaLeida: the reader already stands on the block's first row.
    void ImportarFilas(const Seleccion& seleccion, bool filaLeida = false);

    // A block whose rows are matched to the stored ones by the table's key and written whole (an empty
    // field stores Null). valorEmpresa replaces the company code in the table's company column. A key
    // or link that is another company's, or points at no row of the file or of the company, stops the
    // import.
    void ImportarPorClave(const TablaDatosEmpresa& tabla, const QVariant& valorEmpresa = {},
                          bool filaLeida = false);

private:
    void ImportarEmpresas();
    void ImportarCuentaBancaria();
    void ImportarTitulares();
    // The company's bank account; a company without one gets a new one linked to it.
    QVariant CuentaEmpresa();
    void PasarBloque(const QString& tabla, QStringList& lista);

    // The block's next row into campos, or false at its "<FIN>". The fields are the reader's own text,
    // not copies (QString::fromRawData): good until the next row is read, so a value kept longer is
    // copied (CamposDatosEmpresa::Propio).
    bool SiguienteFila(QStringList& campos);
    // The fields of the row the reader stands on, as SiguienteFila gives them.
    void Separar(QStringList& campos) const;

    const CamposDatosEmpresa::Esquema& Esquema(const QString& tabla);
    // Field i of the current row converted for the column (a field past the row's end is empty).
    QVariant Valor(const QString& tabla, const QString& columna, const QStringList& campos, int i);
    QVariant ValorTexto(const QString& tabla, const QString& columna, const QString& campo, int i);
    QVariant ValorColumna(const QString& tabla, const CamposDatosEmpresa::Columna& columna,
                          const QString& campo, int i);
    // The value of a field converted for its column; throws ErrorImportacion when the column cannot take it.
    QVariant Admitido(const QString& tabla, const CamposDatosEmpresa::Columna& columna, const QString& campo,
                      int i, std::optional<CamposDatosEmpresa::Convertido> valor);
    QVariant Requerido(const QString& tabla, const QString& columna, const QStringList& campos, int i);
    void LimiteCampos(const QString& tabla, const QStringList& campos, qsizetype maximo) const;
    void CantidadCampos(const QString& tabla, const QStringList& campos, qsizetype minimo,
                        qsizetype maximo) const;
    QSqlQuery& Sentencia(const QString& sql);
    QSqlQuery& Ejecutar(const QString& sql, const QVariantList& valores);
    // The many rows' writes and lookups, on SQLite's own statement: true when a query gives a row.
    SentenciaSqlite& Directa(const QString& sql);
    bool Directo(const QString& sql, const QVariantList& valores) { return Directa(sql).Ejecutar(valores); }
    void Insertar(const QString& tabla, const QStringList& columnas, const QVariantList& valores);
    void Contar(const QString& tabla, int filas = 1);
    // The row of destino whose clave holds valor was written by this import or was the company's.
    bool Vinculado(const TablaDatosEmpresa& destino, const QVariant& valor);
    // Every link left for the end of the file points at such a row; throws ErrorImportacion otherwise.
    void ComprobarVinculos();
    // The keys of the rows that are the company's as the import begins, by table: what the file may
    // overwrite or point at besides its own rows.
    void RecordarPropias();

    Conexion& conexion_;
    LectorContenedor& lector_;
    ResumenImportacion resumen_;
    QHash<QString, CamposDatosEmpresa::Esquema> esquemas_;
    const CamposDatosEmpresa::Esquema* ultimoEsquema_ = nullptr; // the one asked for last
    QHash<QString, QSqlQuery> sentencias_;
    QHash<QString, std::shared_ptr<SentenciaSqlite>> directas_;
    using Clave = CamposDatosEmpresa::Clave;
    CamposDatosEmpresa::TextosClaves textosEscritas_; // the texts of escritas_, kept as long
    QHash<QString, QSet<Clave>> escritas_;            // single-column keys this import wrote, by table
    QHash<QString, QSet<Clave>> propias_;             // single-column keys of the company's rows, by table
    struct Pendiente
    {
        QString tabla;
        quint32 registro;
        QString columna;
        const TablaDatosEmpresa* destino;
        QVariant valor;
    };
    QList<Pendiente> pendientes_; // links to rows the file had not brought yet
    quint32 registroFila_ = 0;    // where the current row starts
};
