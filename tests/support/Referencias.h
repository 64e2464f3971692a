#pragma once

#include <QString>

// Golden texts and artifacts of the tests.
namespace Referencias {

// Compares texto with <carpeta>/<nombre>.txt. With VORANE_REGENERAR_REFERENCIAS=1 in the environment
// writes it instead (and passes): review the diff like code. A missing file fails.
// On a difference returns false and describes the first differing line in diferencia.
bool Comparar(const QString& carpeta, const QString& nombre, const QString& texto, QString* diferencia);

// The number of pages of a PDF file written by the program (its page objects counted); -1 when the file
// cannot be read.
int PaginasPdf(const QString& ruta);

// The folder named by VORANE_TEST_ARTIFACTS (created if needed), or an empty text when unset.
QString CarpetaArtefactos();

} // namespace Referencias
