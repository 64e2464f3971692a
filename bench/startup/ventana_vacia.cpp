// The bare window of the start-up bench: a program of its own that links only Qt Widgets, so that its
// start-up pays for nothing of VORANE's (its libraries, their loading and relocation, their static
// initialisers). A main window of the size given, "WIDTH HEIGHT", drawing one text label (a window with
// nothing to draw costs less than any real one).
#include "app/PrimeraPintura.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    const qint64 inicioMain = PrimeraPintura::Ahora();
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.setCentralWidget(new QLabel(u"Empresas registradas"_s));
    if (argc > 2)
        ventana.resize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    PrimeraPintura::Mostrar(ventana, inicioMain);
    return QApplication::exec();
}
