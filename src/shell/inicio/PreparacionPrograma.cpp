/*
 * Runs the process-wide set-up as one fixed sequence, application name first; no step reports a
 * result, so the caller learns of none.
 */
#include "shell/inicio/PreparacionPrograma.h"

#include "common/base/TraduccionesQt.h"
#include "common/ventanas/EstiloPrograma.h"
#include "common/ventanas/TeclasVentana.h"
#include "printing/VistaPrevia.h"

#include <QApplication>

using namespace Qt::StringLiterals;

void PrepararPrograma()
{
    QApplication::setApplicationName(u"vorane"_s);
    CargarTraduccionesQt();
    InstalarEstiloPrograma();
    InstalarTeclasVentana();
    InstalarVistaPrevia();
}
