#pragma once

#include <QString>

// A note from a company to the registry, as a word-processor document made from the template
// "TMPLNota.docx": the note's texts in place of its eleven placeholders ("%QERN", "%CUIT", "%FECHA",
// "%REFERENCIA", "%PRESENTA", "%TIPODOC", "%NRODOC", "%CARACTER", "%EMPRESA", "%DOMICILIO",
// "%SOLICITUD"), saved filled in the notes folder as "<CUIT>_<ddmmyyyy>_<reference>.docx" (a note of
// the same company, date and reference replaces the earlier one) and opened with the desktop's word
// processor. Use (one object per note):
//
//     CLSGenNota nota;
//     nota.CargarDatos(fecha, persona, tipoDoc, nroDoc, caracter, empresa, domicilio, referencia,
//                      solicitud, codigoQern, cuit);
//     nota.GenerarNota();
//
// A failure (no template, a damaged one, a folder that cannot be written, no word processor) is told to
// the user; nothing is left half-written.
class CLSGenNota
{
public:
    static inline const QString kPlantilla = QStringLiteral("TMPLNota.docx");

    // plantilla and carpeta: the template and the notes folder (the installation's unless given).
    explicit CLSGenNota(QString plantilla = {}, QString carpeta = {});

    // The texts as the note window has them; Fecha as typed, "dd/mm/yyyy".
    void CargarDatos(const QString& Fecha, const QString& Tramita, const QString& TDoc, const QString& NDoc,
                     const QString& Caract, const QString& Empresa, const QString& Dom, const QString& Ref,
                     const QString& Solicitud, const QString& QERN, const QString& NCuit);

    // Builds, saves and opens the note; returns its path, or empty when it failed (the user was told).
    QString GenerarNota();

private:
    QString plantilla_;
    QString carpeta_;
    QString fecha_;
    QString tramita_;
    QString tDoc_;
    QString nDoc_;
    QString caract_;
    QString empresa_;
    QString dom_;
    QString ref_;
    QString solicitud_;
    QString qern_;
    QString cuit_;
};
