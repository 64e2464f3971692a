#pragma once

#include "reports/designs/Formulario.h"

#include <QString>
#include <QStringList>

class Conexion;

// "Acta Acuerdo con el Representante Técnico": the agreement between the company and one of its technical
// representatives, previewed from the technical representatives' window. Parameters: Empresa, NroDoc and
// TipoDoc (the representative's document number and type, plain texts). Frame kind DeclaracionSinMarca;
// no authority heading. Group header 2 (the representative) writes the paragraph of the specialities,
// read on the design's own connection.
class CRActaAcuerdoRepTec : public Formulario
{
public:
    CRActaAcuerdoRepTec();

    void GroupHeaderSection2_Format();

    // The distinct names of the specialities linked to the person in DIRTECNICOEMPESPEC, for any company,
    // in the order in which the database returns them.
    static QStringList EspecialidadesDelRepresentante(Conexion& conexion, const QString& tipoDoc,
                                                      const QString& numeroDoc);
    // "las obras públicas de las especialidades " followed by the names joined by ", ", the clause of the
    // public-works law and the obligations the representative takes on.
    static QString ParrafoEspecialidades(const QStringList& especialidades);
};
