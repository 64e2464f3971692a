#pragma once

#include "shell/ArchivoDatosEmpresa.h"
#include "shell/CamposDatosEmpresa.h"
#include "shell/TablasDatosEmpresa.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

class Conexion;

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
    QStringList deInstalacion;  // lookups shipped with the program: not written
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
    ImportacionDatosEmpresa(Conexion& conexion, const ArchivoDatosEmpresa& archivo);

    // Reads the file from record 1 to its end, block by block.
    void Importar();

    const ResumenImportacion& Resumen() const { return resumen_; }
    qint64 CodigoEmpresaImportada() const { return resumen_.codigoEmpresa; }

    // Each of these imports one block: registro is the block's first row; the result is the number of
    // the block's "<FIN>" record, from which reading goes on.
    qint32 ImportarBloque(qint32 registro, const QString& tabla);
    qint32 ImportarEmpresaInd(qint32 registro);
    qint32 ImportarEmpUnipersonal(qint32 registro);
    qint32 ImportarPersonas(qint32 registro);
    qint32 ImportarApoderados(qint32 registro);
    qint32 ImportarBalance(qint32 registro);
    qint32 ImportarEstadoContable(const QString& tipo, qint32 registro);
    qint32 ImportarBienesRaices(qint32 registro);

    // The rows that a positional block writes into: those of the condition, in the table's order.
    struct Seleccion
    {
        QString tabla;
        QString condicion;          // "?" bound to the company code
        QStringList protegidas;     // never written from the file
        QString columnaEmpresa;     // added rows take the company code
        bool unaFila = false;       // the block may carry one row only
        QVariantList valores = {};  // bound to the condition instead of the company code
        QVariant valorEmpresa = {}; // what added rows take in columnaEmpresa instead of the company code
    };
    qint32 ImportarFilas(const Seleccion& seleccion, qint32 registro);

private:
    qint32 ImportarEmpresas(qint32 registro);
    qint32 ImportarCuentaBancaria(qint32 registro);
    qint32 ImportarTitulares(qint32 registro);
    // The company's bank account; when it has none and crear is true, a new one linked to it.
    QVariant CuentaEmpresa(bool crear);
    qint32 PasarBloque(qint32 registro, const QString& tabla, QStringList* lista);

    // Block rows: the next one, or false at "<FIN>" (registro then stands on it).
    bool SiguienteFila(qint32& registro, const QString& tabla, QStringList* campos = nullptr);
    bool HayFilas(qint32 registro, const QString& tabla) const;

    const CamposDatosEmpresa::Esquema& Esquema(const QString& tabla);
    // Field i of the current row converted for the column (a field past the row's end is empty).
    QVariant Valor(const QString& tabla, const QString& columna, const QStringList& campos, int i);
    QVariant ValorTexto(const QString& tabla, const QString& columna, const QString& campo, int i);
    QVariant Requerido(const QString& tabla, const QString& columna, const QStringList& campos, int i);
    void LimiteCampos(const QString& tabla, const QStringList& campos, qsizetype maximo) const;
    void CantidadCampos(const QString& tabla, const QStringList& campos, qsizetype minimo,
                        qsizetype maximo) const;

    QSqlQuery& Sentencia(const QString& sql);
    QSqlQuery& Ejecutar(const QString& sql, const QVariantList& valores);
    void Insertar(const QString& tabla, const QStringList& columnas, const QVariantList& valores);
    void Contar(const QString& tabla, int filas = 1);

    Conexion& conexion_;
    const ArchivoDatosEmpresa& archivo_;
    ResumenImportacion resumen_;
    QHash<QString, CamposDatosEmpresa::Esquema> esquemas_;
    QHash<QString, QSqlQuery> sentencias_;
    QString fila_;            // the current row's text
    qint32 registroFila_ = 0; // where it starts
};
