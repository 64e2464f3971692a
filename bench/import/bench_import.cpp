// Import of a large company data file (32,000 rows over 20 tables, 32,064 records: near the 32,767 the
// program accepts) against a plain SQLite baseline
// (sqlite_directo, a program of its own: the same rows, schema and settings, one transaction, one prepared
// INSERT per table, UTF-8 texts, every value typed before its clock starts). Each run is a fresh process
// on a fresh copy of the same database file, the two sides taken in turn; the import reads the file from
// disk as the program does. Prints the medians and ranges of both, and of the import over the rows an
// earlier import wrote: the import aims at half of the baseline's rows per second at least, in wall time.
//
//     bench_import [pairs]                  (7 pairs when not given)
//     bench_import --importar BASE ARCHIVO  (one import, the child's side)
//
// With VORANE_BENCH_CONSERVAR set, the folder of the files (Inicial.db, DatosEmpresa.txt, valores.txt) is
// kept and named, to run a child by hand under perf or valgrind.
#include "ArchivoPrueba.h"
#include "common/base/ArchivoComun.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "presentation/LectorContenedor.h"
#include "shell/importacion/CamposDatosEmpresa.h"
#include "shell/importacion/ImportarDatosEmpresa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

double Reloj(clockid_t reloj)
{
    timespec t{};
    clock_gettime(reloj, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

long Fallos()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt + uso.ru_majflt;
}

// As many as the program's largest file allows (kRegistrosMaximosDatosEmpresa records in all).
constexpr int kFilasPorTabla = 1600;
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

// A new database holding the company, as every run starts from.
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

// The baseline's input: each block's rows, every value converted as the import stores it.
void EscribirValores(const QString& base, const QString& ruta, const QList<Bloque>& bloques)
{
    Conexion conexion(base);
    QFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "no se puede escribir %s\n", qPrintable(ruta));
        std::exit(1);
    }
    for (const Bloque& b : bloques) {
        const CamposDatosEmpresa::Esquema esquema(conexion.db(), b.tabla);
        // The balance lines are read by name, every other block by position.
        QStringList columnas;
        if (b.tabla.startsWith(u"EST"_s))
            columnas = {u"EMPRESA"_s, u"CUENTA"_s, u"FECHAFINEJER"_s, u"SALDOHISTORICO"_s};
        else
            for (qsizetype i = 0; i < b.filas.first().size(); ++i)
                columnas.append(esquema.Columnas().at(i).nombre);
        salida.write(u"T%1 INSERT INTO \"%2\" (\"%3\") VALUES (?%4)\n"_s.arg(columnas.size())
                         .arg(b.tabla, columnas.join(u"\", \""_s), u", ?"_s.repeated(columnas.size() - 1))
                         .toUtf8());
        for (const QStringList& f : b.filas) {
            for (qsizetype i = 0; i < f.size(); ++i) {
                const QVariant v =
                    CamposDatosEmpresa::Convertir(f.at(i), esquema[columnas.at(i)]).value().valor;
                if (v.isNull())
                    salida.write("N\n");
                else if (v.typeId() == QMetaType::LongLong)
                    salida.write("I" + QByteArray::number(v.toLongLong()) + '\n');
                else if (v.typeId() == QMetaType::Double)
                    salida.write("R" + QByteArray::number(v.toDouble(), 'g', 17) + '\n');
                else
                    salida.write("S" + v.toString().toUtf8() + '\n');
            }
        }
    }
}

// The child's side: one import of the file on disk into the database, timed from the file's opening to
// the commit. Prints rows, wall seconds, CPU seconds and minor page faults.
int Importar(const QString& base, const QString& archivo)
{
    Conexion conexion(base); // open before the import, as the main window's
    const long fallos = Fallos();
    const double cpu = Reloj(CLOCK_PROCESS_CPUTIME_ID);
    const double inicio = Reloj(CLOCK_MONOTONIC);
    ArchivoComun entrada(archivo); // as the program reads the file: record by record, piece by piece
    if (!entrada.open(QIODevice::ReadOnly))
        return 1;
    LectorContenedor lector(entrada, entrada.size());
    const ResumenImportacion r = ImportarArchivoDatosEmpresa(conexion, lector);
    const double segundos = Reloj(CLOCK_MONOTONIC) - inicio;
    const double segundosCpu = Reloj(CLOCK_PROCESS_CPUTIME_ID) - cpu;
    std::printf("%d %.6f %.6f %ld\n", r.filas, segundos, segundosCpu, Fallos() - fallos);
    return 0;
}

struct Corrida
{
    double filas = 0;
    double segundos = 0;
    double cpu = 0;
    double fallos = 0;
    double PorSegundo() const { return filas / segundos; }
    double PorSegundoCpu() const { return filas / cpu; }
};

// One run of a child on a fresh copy of the starting database.
Corrida Correr(const QString& programa, const QStringList& argumentos, const QString& inicial,
               const QString& base)
{
    QFile::remove(base);
    if (!QFile::copy(inicial, base)) {
        std::fprintf(stderr, "no se puede copiar %s\n", qPrintable(inicial));
        std::exit(1);
    }
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hijo.start(programa, argumentos);
    if (!hijo.waitForFinished(600000) || hijo.exitStatus() != QProcess::NormalExit || hijo.exitCode() != 0) {
        std::fprintf(stderr, "falló %s %s\n", qPrintable(programa), qPrintable(argumentos.join(u' ')));
        std::exit(1);
    }
    const QList<QByteArray> partes = hijo.readAllStandardOutput().simplified().split(' ');
    if (partes.size() != 4) {
        std::fprintf(stderr, "respuesta inesperada de %s\n", qPrintable(programa));
        std::exit(1);
    }
    return {partes.at(0).toDouble(), partes.at(1).toDouble(), partes.at(2).toDouble(),
            partes.at(3).toDouble()};
}

double Mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2;
}

QList<double> De(const QList<Corrida>& corridas, double (Corrida::*medida)() const)
{
    QList<double> r;
    for (const Corrida& c : corridas)
        r.append((c.*medida)());
    return r;
}

QList<double> De(const QList<Corrida>& corridas, double Corrida::*campo)
{
    QList<double> r;
    for (const Corrida& c : corridas)
        r.append(c.*campo);
    return r;
}

void Imprimir(const char* nombre, const QList<Corrida>& corridas)
{
    const QList<double> s = De(corridas, &Corrida::segundos);
    const QList<double> c = De(corridas, &Corrida::cpu);
    std::printf("%-34s %7.0f filas  %6.3f s (%.3f a %.3f)  %8.0f filas/s  cpu %6.3f s (%.3f a %.3f)  "
                "%6.0f fallos de página\n",
                nombre, corridas.first().filas, Mediana(s), *std::min_element(s.begin(), s.end()),
                *std::max_element(s.begin(), s.end()), Mediana(De(corridas, &Corrida::PorSegundo)),
                Mediana(c), *std::min_element(c.begin(), c.end()), *std::max_element(c.begin(), c.end()),
                Mediana(De(corridas, &Corrida::fallos)));
}

// The import's rows per second against the baseline's: of the medians, and the range over the pairs.
void Comparar(const char* nombre, const QList<Corrida>& importacion, const QList<Corrida>& base)
{
    QList<double> pares;
    for (qsizetype i = 0; i < importacion.size(); ++i)
        pares.append(100 * importacion.at(i).PorSegundo() / base.at(i).PorSegundo());
    const double tiempo =
        100 * Mediana(De(importacion, &Corrida::PorSegundo)) / Mediana(De(base, &Corrida::PorSegundo));
    const double cpu =
        100 * Mediana(De(importacion, &Corrida::PorSegundoCpu)) / Mediana(De(base, &Corrida::PorSegundoCpu));
    std::printf("%-34s %5.1f %% de las filas/s de SQLite directo (pares: %.1f a %.1f %%), %5.1f %% en cpu; "
                "objetivo >= 50 %% en tiempo: %s\n",
                nombre, tiempo, *std::min_element(pares.begin(), pares.end()),
                *std::max_element(pares.begin(), pares.end()), cpu,
                tiempo >= 50 ? "cumplido" : "NO cumplido");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--importar") == 0) {
        QCoreApplication app(argc, argv);
        return Importar(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    const int cantidadPares = argc > 1 ? std::max(5, atoi(argv[1])) : 7;
    const QString programa = QCoreApplication::applicationFilePath();
    const QString directo = QDir(QCoreApplication::applicationDirPath()).filePath(u"sqlite_directo"_s);
    QTemporaryDir dir;
    // Kept on request, to profile a child by hand on the same files.
    if (qEnvironmentVariableIsSet("VORANE_BENCH_CONSERVAR")) {
        dir.setAutoRemove(false);
        std::printf("carpeta: %s\n", qPrintable(dir.path()));
    }
    const QList<Bloque> bloques = BloquesGrandes();
    const QString inicial = dir.filePath(u"Inicial.db"_s);
    CrearBase(inicial);
    const QString valores = dir.filePath(u"valores.txt"_s);
    EscribirValores(inicial, valores, bloques);
    const QString archivo = dir.filePath(u"DatosEmpresa.txt"_s);
    const ArchivoPrueba datos = Archivo(bloques);
    if (datos.Registros() > kRegistrosMaximosDatosEmpresa) {
        std::fprintf(stderr, "el archivo tiene %d registros y el programa no acepta más de %lld\n",
                     datos.Registros(), static_cast<long long>(kRegistrosMaximosDatosEmpresa));
        return 1;
    }
    if (!datos.Guardar(archivo)) {
        std::fprintf(stderr, "no se puede escribir %s\n", qPrintable(archivo));
        return 1;
    }
    // The database an import left, for the import over existing rows.
    const QString importada = dir.filePath(u"Importada.db"_s);
    Correr(programa, {u"--importar"_s, importada, archivo}, inicial, importada);

    std::printf("archivo: %d registros, %lld bytes; %d pares, cada lado en un proceso nuevo, por turnos\n",
                datos.Registros(), static_cast<long long>(datos.Contenido().size()), cantidadPares);
    const QString base = dir.filePath(u"Registro.db"_s);
    QList<Corrida> directas, nuevas, sobre;
    for (int i = 0; i < cantidadPares; ++i) {
        const auto sqlite = [&] { directas.append(Correr(directo, {base, valores}, inicial, base)); };
        const auto importar = [&] {
            nuevas.append(Correr(programa, {u"--importar"_s, base, archivo}, inicial, base));
        };
        if (i % 2 == 0) {
            sqlite();
            importar();
        } else {
            importar();
            sqlite();
        }
        sobre.append(Correr(programa, {u"--importar"_s, base, archivo}, importada, base));
    }
    std::printf("medianas (mínimo a máximo) de tiempo y cpu de la parte medida de cada proceso:\n");
    Imprimir("SQLite directo (C, UTF-8)", directas);
    Imprimir("importación en base nueva", nuevas);
    Imprimir("importación sobre lo importado", sobre);
    Comparar("importación en base nueva", nuevas, directas);
    Comparar("importación sobre lo importado", sobre, directas);
    return 0;
}
