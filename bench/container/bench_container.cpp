// Writes and reads back a container of 200,000 rows of 12 columns, and compares the writer with a
// plain buffered write of as many 255-byte records.
#include "presentation/ArchivoPresentacion.h"
#include "presentation/FilaContenedor.h"
#include "presentation/LectorContenedor.h"
#include "presentation/MDLGenArchivoPres.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFilas = 200000;
constexpr int kColumnas = 12;

// A work row as the registry's files carry them: numbers, amounts, dates, texts with accents; every
// 25th row long enough to be continued, every 7th with Nulls.
QVariantList fila(int i)
{
    const bool larga = i % 25 == 0;
    const bool nulos = i % 7 == 0;
    return {i,
            QString(u"Construcción de escuela Nº %1 y obras complementarias en Río Tercero"_s.arg(i) +
                    (larga ? QString(220, u'x') : QString())),
            i * 1234.57,
            12 + i % 24,
            u"2005-%1-%2"_s.arg(i % 12 + 1, 2, 10, QChar(u'0')).arg(i % 28 + 1, 2, 10, QChar(u'0')),
            nulos ? QVariant() : QVariant(u"2007-06-30"_s),
            u"Ruta provincial 6, km %1 – Córdoba"_s.arg(i % 300),
            nulos ? QVariant() : QVariant(u"P"_s),
            i % 24 + 1,
            nulos ? QVariant() : QVariant(0.25 + i % 100),
            u"Ministerio de Obras Públicas"_s,
            u"QERN-%1"_s.arg(40000 + i % 5000)};
}

const QList<bool> kFechas{false, false, false, false, true, true, false, false, false, false, false, false};

double segundos(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

void imprimir(const char* que, double s, double filas)
{
    std::printf("%-44s %8.3f s  %10.0f rows/s\n", que, s, filas / s);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP"));
    const QString ruta = dir.filePath(u"contenedor.txt"_s);
    const QString plano = dir.filePath(u"plano.txt"_s);

    QList<QVariantList> filas;
    filas.reserve(kFilas);
    for (int i = 1; i <= kFilas; ++i)
        filas.append(fila(i));
    QStringList nombres;
    for (int c = 0; c < kColumnas; ++c)
        nombres.append(u"OBRA.C%1"_s.arg(c));

    // The container: five header records, one block, the rows as GrabarTabla writes them.
    const auto escribir = [&](const QString& destino, const auto& grabarFilas) {
        ArchivoPresentacion a(destino);
        for (quint32 r = 1; r <= 5; ++r)
            a.GrabarRegistro(r, u"encabezado %1"_s.arg(r));
        quint32 r = a.IniciarBloque(5, u"OBRA"_s);
        r = grabarFilas(a, r);
        a.GrabarFin(r);
        a.Terminar();
    };

    // The writer itself: row texts already built, as the writers of looked-up names hand them over.
    QStringList textos;
    textos.reserve(kFilas);
    for (const QVariantList& valores : filas) {
        QString texto;
        for (int c = 0; c < kColumnas; ++c) {
            if (c > 0)
                texto += Contenedor::kSeparador;
            FilaContenedor::AgregarValor(texto, valores.at(c), kFechas.at(c));
        }
        textos.append(texto);
    }
    QElapsedTimer t;
    t.start();
    escribir(ruta, [&](ArchivoPresentacion& a, quint32 r) {
        for (const QString& texto : textos)
            r = a.GrabarFila(r, texto);
        return r;
    });
    const double escritura = segundos(t);

    // From values: each turned into text and checked, then written, as GrabarTabla does.
    t.restart();
    escribir(dir.filePath(u"valores.txt"_s), [&](ArchivoPresentacion& a, quint32 r) {
        QString texto;
        for (const QVariantList& valores : filas) {
            texto.resize(0);
            for (int c = 0; c < kColumnas; ++c) {
                if (c > 0)
                    texto += Contenedor::kSeparador;
                const qsizetype inicio = texto.size();
                FilaContenedor::AgregarValor(texto, valores.at(c), kFechas.at(c));
                FilaContenedor::ComprobarDato(QStringView(texto).sliced(inicio), nombres.at(c));
            }
            r = a.GrabarFila(r, texto);
        }
        return r;
    });
    const double desdeValores = segundos(t);
    const qint64 tamano = QFile(ruta).size();
    const qint64 registros = tamano / Contenedor::kLargoRegistro;

    // Reading back as the import does: block by block, each row split into its fields.
    t.restart();
    qint64 leidas = 0;
    qint64 campos = 0;
    {
        LectorContenedor lector(ruta, 5);
        while (lector.SiguienteBloque()) {
            while (lector.SiguienteFila()) {
                ++leidas;
                campos += lector.Campos().size();
            }
        }
    }
    const double lectura = segundos(t);
    if (leidas != kFilas || campos != qint64(kFilas) * kColumnas) {
        std::fprintf(stderr, "the container did not read back whole\n");
        return 1;
    }

    // The same number of records, written plainly through a buffered file, also synced to disk.
    t.restart();
    {
        QFile f(plano);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray registro(Contenedor::kLargoRegistro, '\0');
        for (qint64 i = 0; i < registros; ++i) {
            registro[2] = char(i);
            f.write(registro);
        }
        f.flush();
        ::fsync(f.handle());
    }
    const double simple = segundos(t);

    // GrabarTabla itself, from an SQLite table holding the same rows.
    double tabla = 0;
    {
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"bench"_s);
        db.setDatabaseName(u":memory:"_s);
        db.open();
        QSqlQuery q(db);
        q.exec(
            u"CREATE TABLE OBRA (ID INTEGER, DESIGNACION TEXT, MONTO REAL, PLAZO INTEGER, FECHAINICIO DATE, "
            u"FECHAFIN DATE, UBICACION TEXT, TIPO TEXT, PROVINCIA INTEGER, CALIFICACION REAL, "
            u"COMITENTE TEXT, CODIGOQERN TEXT)"_s);
        db.transaction();
        q.prepare(u"INSERT INTO OBRA VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
        for (const QVariantList& valores : filas) {
            for (int c = 0; c < kColumnas; ++c)
                q.bindValue(c, valores.at(c));
            q.exec();
        }
        db.commit();

        t.restart();
        {
            ArchivoPresentacion a(dir.filePath(u"tabla.txt"_s));
            quint32 ultimo = 5;
            QSqlQuery obras(db);
            obras.setForwardOnly(true);
            obras.exec(u"select * from OBRA"_s);
            MDLGenArchivoPres::GrabarBloque(obras, u"OBRA"_s, a, ultimo);
            a.Terminar();
        }
        tabla = segundos(t);
    }
    QSqlDatabase::removeDatabase(u"bench"_s);

    std::printf("container: %d rows x %d columns, %lld records (%.1f MB)\n", kFilas, kColumnas,
                static_cast<long long>(registros), double(tamano) / 1e6);
    imprimir("write: row texts to file, synced", escritura, kFilas);
    imprimir("write: values to texts to file, synced", desdeValores, kFilas);
    imprimir("GrabarTabla from SQLite (select *)", tabla, kFilas);
    imprimir("read back: file to fields", lectura, kFilas);
    imprimir("plain buffered write, same records, synced", simple, kFilas);
    std::printf("container writer / plain write: %.2fx (aim: at most 3x)\n", escritura / simple);
    std::printf("values to file / plain write:   %.2fx\n", desdeValores / simple);
    return 0;
}
