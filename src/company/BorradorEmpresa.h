#pragma once

#include <QString>
#include <functional>

class QWidget;

// "Ver Borrador" of the company window: Form 2 of the company as a draft, in its legal-person form
// (tipo "S") or its sole-owner form ("U"). Returns when the preview has closed.
void MostrarBorradorEmpresa(const QString& empresa, const QString& tipo, QWidget* padre = nullptr);

// Tests install a recorder in place of the preview window; an empty function goes back to it.
// Returns the previous one.
using VisorBorradorEmpresa = std::function<void(const QString& empresa, const QString& tipo)>;
VisorBorradorEmpresa EstablecerVisorBorradorEmpresa(VisorBorradorEmpresa visor);
