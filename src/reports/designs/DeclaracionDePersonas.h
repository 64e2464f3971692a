#pragma once

#include "reports/designs/Formulario.h"
#include "reports/designs/PiezasDeclaracion.h"

#include <QString>
#include <QStringList>
#include <functional>

// The shape that the sworn statements of the company's people share (members, owner, spouse,
// accountants, technical representatives): frame kind Declaracion; on every page the authority heading,
// the title and the company; once, the declaration (an opening paragraph and its numbered clauses); a
// signer's block per person; at the end the place and date.
//
// Parameter field 1 is Empresa, the company code; a statement may add text parameters after it. The main
// report reads the company (EMPRESAIND) with its people beside it: one row per person, and one row
// without a person when the company has none, so that the declaration prints all the same.
struct ContenidoDeclaracion
{
    QString titulo;
    QStringList parametros; // text parameters after Empresa, in order, bound by name in personas
    // The people: a SELECT giving EMPRESA, TIPODOC, NUMERODOC, APELLIDO, NOMBRE and the columns that the
    // signer's block reads.
    QString personas;
    std::function<QString(const Reporte::Fila&)> apertura; // the opening paragraph, from the company's row
    QStringList clausulas;
    QList<PiezasDeclaracion::DatoFirmante> firmante;
};

class DeclaracionDePersonas : public Formulario
{
public:
    // A row without a person prints no signer's block.
    void DetailSection1_Format();

    // The company's name and CUIT as the opening paragraphs name it: "EMPRESA S.A., CUIT 30-71234567-1".
    static QString EmpresaYCuit(const Reporte::Fila& fila);

    // The technical representatives of the company (DIRTECNICOEMP, names in DIRTECNICO) that meet condicion,
    // the program's own SQL over DE (DIRTECNICOEMP); and their signer's block (name, document, title,
    // registration number).
    static QString RepresentantesTecnicos(const QString& condicion);
    static QList<PiezasDeclaracion::DatoFirmante> FirmanteRepresentanteTecnico();

protected:
    DeclaracionDePersonas(QString nombre, const ContenidoDeclaracion& contenido);
};
