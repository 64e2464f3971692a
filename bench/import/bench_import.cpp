// Import of a large company data file: 100,000 rows over 20 tables into a new database, then the same
// file again over the rows the first import wrote. Prints rows per second for both.
#include "ArchivoPrueba.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "shell/importacion/ImportarDatosEmpresa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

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

// Twenty tables of kFilasPorTabla rows each, plus the company block.
ArchivoPrueba ArchivoGrande()
{
    ArchivoPrueba a;
    const QString e = QString::number(kEmpresa);
    a.Bloque(u"EMPRESAS"_s, {{kQern, u"I"_s, kQern}});
    const auto bloque = [&](const QString& tabla, auto fila) {
        QList<QStringList> filas;
        filas.reserve(kFilasPorTabla);
        for (int i = 0; i < kFilasPorTabla; ++i)
            filas.append(fila(i));
        a.Bloque(tabla, filas);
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
    return a;
}

void Medir(const char* nombre, Conexion& conexion, const QByteArray& contenido)
{
    QElapsedTimer reloj;
    reloj.start();
    const ResumenImportacion r = ImportarArchivoDatosEmpresa(conexion, contenido);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    std::printf("%-36s %7d filas  %7.3f s  %9.0f filas/s  (objetivo > 50000)\n", nombre, r.filas, segundos,
                r.filas / segundos);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"Registro.db"_s);
    BaseDatos::Crear(ruta);
    Conexion conexion(ruta);
    conexion.Ejecutar(u"INSERT INTO EMPRESAS (CODIGO, TIPO, CODIGOQERN) VALUES (?, 'I', ?)"_s,
                      {kEmpresa, kQern});
    conexion.Ejecutar(
        u"INSERT INTO EMPRESAIND (CODIGO, RAZONSOCIAL, CODIGOQERN) VALUES (?, 'OBRAS S.A.', ?)"_s,
        {kEmpresa, kQern});
    conexion.Confirmar();

    const ArchivoPrueba archivo = ArchivoGrande();
    std::printf("archivo: %d registros, %lld bytes\n", archivo.Registros(),
                static_cast<long long>(archivo.Contenido().size()));
    Medir("importación en base nueva", conexion, archivo.Contenido());
    Medir("segunda importación (sobrescribe)", conexion, archivo.Contenido());
    return 0;
}
