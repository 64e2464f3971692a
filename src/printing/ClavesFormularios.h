#pragma once

#include <QString>
#include <QStringList>

// The form keys of the preview window: the short texts by which a window asks for a form ("3", "4AReimp",
// "EquipoMinimo"...), each with its design, its caption and the subreports it opens. The table holds every
// key of the system; a key whose design is not built yet is refused like an unknown one.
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

// The key's row, compared exactly (case and every character count); nullptr for a key outside the table.
const ClaveFormulario* BuscarClave(const QString& clave);

// Adds or replaces a key: for keys the table does not hold yet.
void RegistrarClave(const ClaveFormulario& clave);

// "S" chooses the legal person; any other letter, or none, the natural person.
QString DisenoDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa);
QString TituloDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa);
QStringList SubinformesDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa);
