/*
 * Takes the single-instance lock, starts the main window and runs the event loop only if that
 * window started. The exit code stays 1 when the lock or the start fails.
 */
#include "app/PrimeraPintura.h"
#include "shell/inicio/ArranqueBaseDatos.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/inicio/InstanciaUnica.h"
#include "shell/inicio/MDLConfiguracionReg.h"
#include "shell/inicio/PreparacionPrograma.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const qint64 inicioMain = PrimeraPintura::Ahora();
    QApplication app(argc, argv);
    PrepararPrograma();

    const std::unique_ptr<QLockFile> bloqueo = TomarInstanciaUnica();
    if (!bloqueo)
        return 1;

    int resultado = 1;
    bool iniciado = false;
    {
        // The inner block destroys the window before the steps after it run.
        FRMInicio inicio;
        iniciado = inicio.Iniciar();
        if (iniciado) {
            PrimeraPintura::Mostrar(inicio, inicioMain);
            resultado = QApplication::exec();
        }
    }
    // The main connection is closed: the file is as this run leaves it, and it was sound.
    if (iniciado)
        RecordarBaseDatosSana();
    MDLConfiguracionReg::RestaurarConfiguracionRegional();
    return resultado;
}
