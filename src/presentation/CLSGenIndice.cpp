/*
 * Fills a Word template with a company's codes and its list of documents, saves the result under a
 * free name and opens it. CargarDatos has to come before GenerarIndice, which reads the list and
 * codes kept in the object and would otherwise write an index without lines. Everything is edited
 * in memory first; the disk is touched once the document is complete. Each failure goes through
 * Fallo and ends the run.
 */
#include "presentation/CLSGenIndice.h"

#include "common/base/Ajustes.h"
#include "common/base/Dialogos.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/documentos/DocumentoDocx.h"
#include "common/documentos/Escritorio.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString kTitulo = u"Error!"_s;

void Fallo(const QString& motivo)
{
    dialogos().Error(u"No se pudo generar el índice de la documentación.\n"_s + motivo, kTitulo);
}

} // namespace

// An empty path, the default, selects kPlantilla in the templates folder; the argument is moved
// from only when it is not empty.
CLSGenIndice::CLSGenIndice(QString plantilla)
    : plantilla_(plantilla.isEmpty() ? Rutas::RutaPlantillas() + u'/' + kPlantilla : std::move(plantilla))
{
}

void CLSGenIndice::CargarDatos(const QList<CLSElementoIndice>& lista, const QString& qern,
                               const QString& cuit)
{
    lista_ = lista;
    qern_ = qern;
    cuit_ = cuit;
}

QString CLSGenIndice::RutaNueva(const QString& cuit)
{
    // Only what a file name can hold of the CUIT: its digits, letters and dashes.
    QString nombre;
    // Dropping the other characters keeps separators such as a slash out of the path: "30/123-4"
    // becomes "30123-4". An empty CUIT leaves a name that starts with the underscore.
    for (const QChar c : cuit) {
        if (c.isLetterOrNumber() || c == u'-')
            nombre += c;
    }
    const QDir carpeta(Rutas::RaizDocumentos() + u"/Índices de Documentación"_s);
    nombre += u'_' + Reloj::Hoy().toString(u"ddMMyyyy"_s) + u"_Indice"_s;
    QString ruta = carpeta.filePath(nombre + u".docx"_s);
    for (int n = 2; QFileInfo::exists(ruta); ++n)
        ruta = carpeta.filePath(nombre + u'_' + QString::number(n) + u".docx"_s);
    return ruta;
}

void CLSGenIndice::GenerarIndice()
{
    DocumentoDocx documento;
    if (!documento.Abrir(plantilla_))
        return Fallo(documento.Error());

    documento.Reemplazar({{u"%QERN"_s, qern_}, {u"%CUIT"_s, cuit_}},
                         DocumentoDocx::Partes::EncabezadosPrincipales);
    QStringList lineas;
    for (const CLSElementoIndice& elemento : lista_)
        lineas << elemento.texto + u'\t' + QString::number(elemento.Folio);
    // Reemplazar's result is not tested where it is called, so its error is looked for here first.
    // The conditions stop at the first failure, which keeps later steps from running on a document
    // already in error.
    if (!documento.Error().isEmpty() || !documento.EscribirEnMarcador(u"Posicion"_s, lineas) ||
        !documento.ProtegerFormularios(Ajustes::Texto(kClaveAjuste, kClavePredeterminada)) ||
        !documento.EstablecerVista(DocumentoDocx::Vista::Normal))
        return Fallo(documento.Error());

    // The name is chosen and the folder made only now, so a failure in the template or its
    // bookmark creates nothing on disk.
    const QString ruta = RutaNueva(cuit_);
    if (!QDir().mkpath(QFileInfo(ruta).path())) {
        return Fallo(
            u"No se pudo crear la carpeta \"%1\"."_s.arg(QDir::toNativeSeparators(QFileInfo(ruta).path())));
    }
    if (!documento.Guardar(ruta))
        return Fallo(documento.Error());
    // The index is already saved at this point, so failing to open it is told as information with
    // the path, not through Fallo.
    if (!Escritorio::Abrir(ruta)) {
        dialogos().Informar(
            u"El índice de la documentación se guardó en:\n%1\nNo hay un programa instalado para "
            "abrir documentos de Word (DOCX)."_s.arg(QDir::toNativeSeparators(ruta)),
            Dialogos::TituloAplicacion());
    }
}
