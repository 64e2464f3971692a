// Build step: the program's new database, made once from db/schema.sql and db/lookup/*.sql, which the
// program carries and copies on its first start. The file is made under a name of this process's own and
// then renamed over the old one, so that two runs of one build step never meet halfway.
//
//     vorane_crear_base <new file>

#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <archivo nuevo>\n", argv[0]);
        return 2;
    }
    const QByteArray propio =
        QByteArray(argv[1]) + '.' + QByteArray::number(QCoreApplication::applicationPid());
    try {
        BaseDatos::CrearDesdeEsquema(QString::fromLocal8Bit(propio));
    } catch (const ErrorBaseDatos& e) {
        std::fprintf(stderr, "%s %s\n", qPrintable(e.Mensaje()), qPrintable(e.Detalle()));
        return 1;
    }
    if (std::rename(propio.constData(), argv[1]) != 0) {
        std::perror(argv[1]);
        std::remove(propio.constData());
        return 1;
    }
    return 0;
}
