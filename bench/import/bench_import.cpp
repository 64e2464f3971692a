// Import of a large company data file: 100,000 rows over 20 tables into a new database, then the same
// file again over the rows the first import wrote. Prints rows per second for both, against the same
// rows inserted through raw SQLite prepared statements (same schema and settings, one transaction,
// values converted beforehand): the import aims at half of that rate at least.
#include "ArchivoPrueba.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "shell/importacion/CamposDatosEmpresa.h"
#include "shell/importacion/ImportarDatosEmpresa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// Processor time of the process, in seconds: on a busy machine it tells the work apart from the wait.
double Cpu()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

struct Medida
{
    double porSegundo = 0; // rows per second of elapsed time
    double porSegundoCpu = 0;
};

constexpr int kFilasPorTabla = 5000;
constexpr int kEmpresa = 1;
const QString kQern = u"4321"_s;

QString Fecha(int i)
{
    return u"%1/%2/%3"_s.arg(1 + i % 28, 2, 10, QChar(u'0'))
        .arg(1 + i % 12, 2, 10, QChar(u'0'))
        .arg(1990 + i % 35);
}

QString Obra(int i)
{
    return u"1_%1%2"_s.arg(i, 7, 10, QChar(u'0')).arg(u"01012020"_s);
}

struct Bloque
{
    QString tabla;
    QList<QStringList> filas;
};

// Twenty tables of kFilasPorTabla rows each (the company block apart).
QList<Bloque> BloquesGrandes()
{
    QList<Bloque> bloques;
    const QString e = QString::number(kEmpresa);
    const auto bloque = [&](const QString& tabla, auto fila) {
        QList<QStringList> filas;
        filas.reserve(kFilasPorTabla);
        for (int i = 0; i < kFilasPorTabla; ++i)
            filas.append(fila(i));
        bloques.append({tabla, filas});
    };
    const auto n = [](int i) { return QString::number(i); };
    bloque(u"ACTIVIDADESEMP"_s, [&](int i) { return QStringList{u"A%1"_s.arg(i), e}; });
    bloque(u"CORREO"_s, [&](int i) {
        return QStringList{n(i + 1), e, u"contacto%1@obras.com.ar"_s.arg(i), u"CONTACTO %1"_s.arg(i), u"N"_s};
    });
    bloque(u"DOMICILIO"_s, [&](int i) {
        return QStringList{n(i + 1), u"AV. SAN MARTÍN %1"_s.arg(i), u"L"_s, u"1"_s, u"1"_s, u"5300"_s};
    });
    bloque(u"DOMICILIOSEMP"_s, [&](int i) { return QStringList{e, n(i + 1)}; });
    bloque(u"TELEFONODOMICILIO"_s, [&](int i) {
        return QStringList{u"0380-44%1"_s.arg(i), n(i + 1), u"1"_s};
    });
    bloque(u"MODIFREGPUBCOM"_s, [&](int i) {
        return QStringList{Fecha(i), u"AUMENTO DE CAPITAL"_s, n(i), u"12"_s, u"3"_s, u"1"_s, e};
    });
    bloque(u"INSC_AFIP"_s, [&](int i) { return QStringList{n(i), e, Fecha(i)}; });
    bloque(u"INSCREMP"_s, [&](int i) {
        return QStringList{u"ORGANISMO %1"_s.arg(i), Fecha(i), u"INGRESOS BRUTOS"_s, n(i), e};
    });
    bloque(u"ESPECHABILITADASEMP"_s, [&](int i) { return QStringList{n(i), e}; });
    bloque(u"OBRA"_s, [&](int i) {
        return QStringList{Obra(i),        u"PAVIMENTACIÓN TRAMO %1"_s.arg(i),
                           u"P"_s,         u"1"_s,
                           u"RUTA 38"_s,   u"1"_s,
                           u"1"_s,         u"1"_s,
                           Fecha(i),       Fecha(i + 1),
                           Fecha(i + 2),   QString(),
                           u"1250000,5"_s, u"03/2020"_s,
                           u"18"_s,        QString(),
                           QString()};
    });
    bloque(u"OBRAEMP"_s, [&](int i) { return QStringList{Obra(i), e}; });
    bloque(u"AMPLIACION"_s, [&](int i) {
        return QStringList{n(i + 1), Obra(i), u"A"_s, Fecha(i), u"3"_s, u"150000,25"_s, u"06/2021"_s};
    });
    bloque(u"CERTIFICACIONOBRA"_s, [&](int i) {
        return QStringList{Obra(i), u"5"_s, u"2021"_s, u"85000,5"_s, u"85000,5"_s};
    });
    bloque(u"ESPECOBRA"_s, [&](int i) { return QStringList{Obra(i), n(1 + i % 10), u"100"_s}; });
    bloque(u"OBRAEJECUCION"_s,
           [&](int i) { return QStringList{Obra(i), u"1"_s, u"500000"_s, u"6"_s, u"750000,5"_s, u"12"_s}; });
    bloque(u"OBRAUTE"_s, [&](int i) { return QStringList{Obra(i), n(i + 1), u"50"_s}; });
    bloque(u"EMPRESAUTE"_s, [&](int i) { return QStringList{n(i + 1), u"SOCIO %1 S.A."_s.arg(i)}; });
    bloque(u"PERSONA"_s, [&](int i) {
        return QStringList{u"DNI"_s,
                           n(20000000 + i),
                           u"JUAN"_s,
                           u"PÉREZ %1"_s.arg(i),
                           u"BELGRANO 100"_s,
                           u"N"_s,
                           u"20-%1-3"_s.arg(20000000 + i)};
    });
    bloque(u"ESTPATRIMONIAL"_s, [&](int i) { return QStringList{e, n(i), u"31/12/2023"_s, u"1500,25"_s}; });
    bloque(u"ESTRESULTADO"_s, [&](int i) { return QStringList{e, n(i), u"31/12/2023"_s, u"-250,5"_s}; });
    return bloques;
}

ArchivoPrueba Archivo(const QList<Bloque>& bloques)
{
    ArchivoPrueba a;
    a.Bloque(u"EMPRESAS"_s, {{kQern, u"I"_s, kQern}});
    for (const Bloque& b : bloques)
        a.Bloque(b.tabla, b.filas);
    return a;
}

// A new database holding the company, as both measures start from.
void CrearBase(const QString& ruta)
{
    BaseDatos::Crear(ruta);
    Conexion conexion(ruta);
    conexion.Ejecutar(u"INSERT INTO EMPRESAS (CODIGO, TIPO, CODIGOQERN) VALUES (?, 'I', ?)"_s,
                      {kEmpresa, kQern});
    conexion.Ejecutar(
        u"INSERT INTO EMPRESAIND (CODIGO, RAZONSOCIAL, CODIGOQERN) VALUES (?, 'OBRAS S.A.', ?)"_s,
        {kEmpresa, kQern});
    conexion.Confirmar();
}

// The rows inserted through SQLite's own prepared statements, each value already converted as the
// import stores it; returns rows per second.
Medida Base(const QString& ruta, const QList<Bloque>& bloques)
{
    Conexion conexion(ruta);
    sqlite3* db = *static_cast<sqlite3* const*>(conexion.db().driver()->handle().data());
    struct Preparado
    {
        QString sql;
        QList<QVariantList> filas;
    };
    QList<Preparado> preparados;
    int filas = 0;
    for (const Bloque& b : bloques) {
        QSqlDatabase qdb = conexion.db();
        const CamposDatosEmpresa::Esquema esquema(qdb, b.tabla);
        // The balance lines are read by name, every other block by position.
        QStringList columnas;
        if (b.tabla.startsWith(u"EST"_s))
            columnas = {u"EMPRESA"_s, u"CUENTA"_s, u"FECHAFINEJER"_s, u"SALDOHISTORICO"_s};
        else
            for (qsizetype i = 0; i < b.filas.first().size(); ++i)
                columnas.append(esquema.Columnas().at(i).nombre);
        Preparado p;
        p.sql = u"INSERT INTO \"%1\" (\"%2\") VALUES (?%3)"_s.arg(b.tabla, columnas.join(u"\", \""_s),
                                                                  u", ?"_s.repeated(columnas.size() - 1));
        for (const QStringList& f : b.filas) {
            QVariantList valores;
            for (qsizetype i = 0; i < f.size(); ++i)
                valores.append(CamposDatosEmpresa::Convertir(f.at(i), esquema[columnas.at(i)].tipo).value());
            p.filas.append(valores);
        }
        filas += int(b.filas.size());
        preparados.append(p);
    }

    QElapsedTimer reloj;
    reloj.start();
    const double cpu = Cpu();
    const auto comprobar = [&](int rc, int esperado) {
        if (rc != esperado) {
            std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
            std::exit(1);
        }
    };
    conexion.IniciarEscritura();
    for (const Preparado& p : preparados) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = p.sql.toUtf8();
        comprobar(sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr), SQLITE_OK);
        for (const QVariantList& f : p.filas) {
            for (int i = 0; i < f.size(); ++i) {
                const QVariant& v = f.at(i);
                if (v.isNull())
                    sqlite3_bind_null(st, i + 1);
                else if (v.typeId() == QMetaType::LongLong)
                    sqlite3_bind_int64(st, i + 1, v.toLongLong());
                else if (v.typeId() == QMetaType::Double)
                    sqlite3_bind_double(st, i + 1, v.toDouble());
                else {
                    const QString t = v.toString();
                    sqlite3_bind_text16(st, i + 1, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
                }
            }
            comprobar(sqlite3_step(st), SQLITE_DONE);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    conexion.Confirmar();
    const double segundos = reloj.nsecsElapsed() / 1e9;
    const double segundosCpu = Cpu() - cpu;
    std::printf("%-36s %7d filas  %7.3f s  %9.0f filas/s  (cpu %.3f s)\n",
                "SQLite directo (base de comparación)", filas, segundos, filas / segundos, segundosCpu);
    return {filas / segundos, filas / segundosCpu};
}

void Medir(const char* nombre, Conexion& conexion, const QByteArray& contenido, const Medida& base)
{
    QElapsedTimer reloj;
    reloj.start();
    const double cpu = Cpu();
    const ResumenImportacion r = ImportarArchivoDatosEmpresa(conexion, contenido);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    const double segundosCpu = Cpu() - cpu;
    const double ritmo = r.filas / segundos;
    std::printf("%-36s %7d filas  %7.3f s  %9.0f filas/s  (cpu %.3f s)  %5.1f %% de la base, %5.1f %% en cpu "
                "(objetivo >= 50 %%)\n",
                nombre, r.filas, segundos, ritmo, segundosCpu, 100 * ritmo / base.porSegundo,
                100 * (r.filas / segundosCpu) / base.porSegundoCpu);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QList<Bloque> bloques = BloquesGrandes();
    const QString rutaBase = dir.filePath(u"Base.db"_s);
    CrearBase(rutaBase);
    const Medida base = Base(rutaBase, bloques);

    const QString ruta = dir.filePath(u"Registro.db"_s);
    CrearBase(ruta);
    Conexion conexion(ruta);
    const ArchivoPrueba archivo = Archivo(bloques);
    std::printf("archivo: %d registros, %lld bytes\n", archivo.Registros(),
                static_cast<long long>(archivo.Contenido().size()));
    Medir("importación en base nueva", conexion, archivo.Contenido(), base);
    Medir("segunda importación (sobrescribe)", conexion, archivo.Contenido(), base);
    return 0;
}
