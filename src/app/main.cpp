#include "common/base/TraduccionesQt.h"
#include "printing/VistaPrevia.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/inicio/MDLConfiguracionReg.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorane"));
    CargarTraduccionesQt();
    InstalarVistaPrevia();

    int resultado = 1;
    {
        FRMInicio inicio;
        if (inicio.Iniciar()) {
            inicio.show();
            resultado = QApplication::exec();
        }
    }
    MDLConfiguracionReg::RestaurarConfiguracionRegional();
    return resultado;
}
