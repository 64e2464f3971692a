/*
 * Answers dialogs at once from two values fixed at construction. Nested instances must end in
 * reverse order, since each restores the handler it replaced.
 */
#include "DialogosBanco.h"

#include <QPrinter>

DialogosBanco::DialogosBanco(Respuesta aPreguntas, QString pdf)
    : aPreguntas_(aPreguntas), pdf_(std::move(pdf)), anterior_(EstablecerDialogos(this))
{
}

DialogosBanco::~DialogosBanco()
{
    EstablecerDialogos(anterior_);
}

Dialogos::Respuesta DialogosBanco::Mostrar(const Mensaje& m)
{
    preguntas << m.texto;
    return m.botones == Botones::SiNo ? aPreguntas_ : Respuesta::Aceptar;
}

std::optional<QString> DialogosBanco::Entrada(const QString& texto, const QString&, const QString&)
{
    preguntas << texto;
    return {};
}

bool DialogosBanco::ElegirImpresora(QPrinter& impresora, OpcionesImpresora, const QString&)
{
    // Without a path the printer is left untouched and false reads as a cancel.
    if (pdf_.isEmpty())
        return false;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf_);
    return true;
}
