#pragma once

#include <QString>
#include <QStringList>

// The form keys of the preview window: the short texts by which a window asks for a form ("3", "4AReimp",
// "EquipoMinimo"...), each with its design, its caption and the subreports it opens. Each design registers
// its own key (Catalogo.h); this is the preview's view of those registrations. A key that no registered
// design answers is refused like an unknown one.
struct ClaveFormulario
{
    QString clave;
    QString diseno;       // the design, or the legal person's design when the kind chooses
    QString disenoFisica; // the natural person's design; empty when the kind does not choose
    QString titulo;       // the caption, or the legal person's caption
    QString tituloFisica; // the natural person's caption; empty when it is the same
    QStringList subinformes;
    QStringList subinformesFisica; // the natural person's subreports, when they differ
};

// The key's row, compared exactly (case and every character count); nullptr for a key no design answers.
// The row stays valid until the next call for the same key.
const ClaveFormulario* BuscarClave(const QString& clave);

// The caption and subreports of a design shown after another, by its registration.
ClaveFormulario FilaDeDiseno(const QString& diseno);

// "S" chooses the legal person; any other letter, or none, the natural person.
QString DisenoDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa);
QString TituloDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa);
QStringList SubinformesDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa);
