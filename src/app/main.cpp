#include "common/Aplicacion.h"
#include "common/Formato.h"
#include "printing/VistaPrevia.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorane"));
    Formato::ImponerFormatos();
    InstalarVistaPrevia();

    QMainWindow ventana;
    ventana.setWindowTitle(QString::fromUtf16(kTituloAplicacion));
    ventana.resize(800, 600);
    ventana.show();
    return QApplication::exec();
}
