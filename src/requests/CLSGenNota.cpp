/*
 * Fills a word-processor template with the texts of a note, saves the result in the notes folder
 * and opens it on the desktop. CargarDatos must come before GenerarNota, which reads the texts it
 * stored. Generation works on a document in memory and writes the note only after the replacement
 * has succeeded and the path and folder are settled. A step that fails tells the user and returns
 * an empty path.
 */
#include "requests/CLSGenNota.h"

#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Rutas.h"
#include "common/documentos/DocumentoDocx.h"
#include "common/documentos/Escritorio.h"
#include "requests/TextoNota.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

void Fallo(const QString& motivo)
{
    dialogos().Error(u"No se pudo generar la nota.\n"_s + motivo, u"Error!"_s);
}

} // namespace

// An empty argument selects the installation's path. The emptiness test is evaluated before the
// move, so the parameter is still intact when it is read.
CLSGenNota::CLSGenNota(QString plantilla, QString carpeta)
    : plantilla_(plantilla.isEmpty() ? Rutas::RutaPlantillas() + u'/' + kPlantilla : std::move(plantilla)),
      carpeta_(carpeta.isEmpty() ? Rutas::CarpetaNotas() : std::move(carpeta))
{
}

// Eleven strings in a row: the compiler cannot notice two of them swapped, so callers must keep
// this order. The texts are stored as given; the date is parsed later.
void CLSGenNota::CargarDatos(const QString& Fecha, const QString& Tramita, const QString& TDoc,
                             const QString& NDoc, const QString& Caract, const QString& Empresa,
                             const QString& Dom, const QString& Ref, const QString& Solicitud,
                             const QString& QERN, const QString& NCuit)
{
    fecha_ = Fecha;
    tramita_ = Tramita;
    tDoc_ = TDoc;
    nDoc_ = NDoc;
    caract_ = Caract;
    empresa_ = Empresa;
    dom_ = Dom;
    ref_ = Ref;
    solicitud_ = Solicitud;
    qern_ = QERN;
    cuit_ = NCuit;
}

QString CLSGenNota::GenerarNota()
{
    DocumentoDocx documento;
    if (!documento.Abrir(plantilla_)) {
        Fallo(documento.Error());
        return {};
    }
    // Parsed once and used for both the long date in the text and the file name, so the two agree.
    const QDate fecha = Formato::LeerFecha(fecha_);
    // One pass: a replacement text is never searched again, whatever its length or content.
    documento.Reemplazar({{u"%QERN"_s, qern_},
                          {u"%CUIT"_s, cuit_},
                          {u"%FECHA"_s, TextoNota::FechaLarga(fecha)},
                          {u"%REFERENCIA"_s, ref_},
                          {u"%PRESENTA"_s, tramita_},
                          {u"%TIPODOC"_s, tDoc_},
                          {u"%NRODOC"_s, nDoc_},
                          {u"%CARACTER"_s, caract_},
                          {u"%EMPRESA"_s, empresa_},
                          {u"%DOMICILIO"_s, dom_},
                          {u"%SOLICITUD"_s, solicitud_}},
                         DocumentoDocx::Partes::Cuerpo);
    // Failures of the replacement are read from Error(), since the call above yields no result
    // that is tested.
    if (!documento.Error().isEmpty()) {
        Fallo(documento.Error());
        return {};
    }
    // A missing bookmark is reported but does not stop the note.
    if (!documento.TieneMarcador(u"FinDoc"_s))
        dialogos().Informar(u"No se encontró el bookmark: FinDoc"_s, Dialogos::TituloAplicacion(),
                            Dialogos::Icono::Ninguno);
    documento.EstablecerVista(DocumentoDocx::Vista::Impresion);

    // The path is settled before the folder is created, so a reference that cannot form a file
    // name leaves no new folder behind.
    const QString ruta = TextoNota::RutaNota(carpeta_, cuit_, fecha, ref_);
    if (ruta.isEmpty()) {
        Fallo(u"La referencia no puede formar el nombre del archivo."_s);
        return {};
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(carpeta_)) {
        Fallo(u"No se pudo crear la carpeta \"%1\"."_s.arg(QDir::toNativeSeparators(carpeta_)));
        return {};
    }
    if (!documento.Guardar(ruta)) {
        Fallo(documento.Error());
        return {};
    }
    // The note is already saved here, so failing to open it gives a message and the path is still
    // returned.
    if (!Escritorio::Abrir(ruta)) {
        dialogos().Informar(
            u"La nota se guardó en:\n%1\nNo hay un programa instalado para abrir documentos de "
            "Word (DOCX)."_s.arg(QDir::toNativeSeparators(ruta)),
            Dialogos::TituloAplicacion());
    }
    return ruta;
}
