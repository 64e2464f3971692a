#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class GrillaConsulta;
class QSqlQuery;

// One modification of the company's statutes recorded in the public commerce registry (a row of
// MODIFREGPUBCOM), as the modifications list and its dialog hand it to each other. Registro is the code
// of the province whose registry holds it, as text. Use:
//
//     CLSModifReg m;
//     m.CargarDatos(*grilla);        // the modification selected in the list
class CLSModifReg
{
public:
    QString NroInscr;
    QDate FechaInsc; // invalid when none is stored
    QString Registro;
    QString Folio;
    QString Libro;
    QString Motivo;
    // FECHAINSRPCOM as stored, written back while the date is not edited; Null for a date typed, written
    // from FechaInsc.
    QVariant FechaGuardada;

    // Copies the current row of a MODIFREGPUBCOM list; a Null text stays empty.
    void CargarDatos(const GrillaConsulta& datos);
    // The same from the current row of a query over MODIFREGPUBCOM.
    void CargarDatos(const QSqlQuery& datos);

    bool operator==(const CLSModifReg&) const = default;

private:
    template <class Valor> void cargar(const Valor& valor);
};
