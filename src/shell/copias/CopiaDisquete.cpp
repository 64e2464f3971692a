#include "shell/copias/CopiaDisquete.h"

#include "common/base/Dialogos.h"
#include "common/base/MDLTipos.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/DestinoArchivo.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace CopiaDisquete {
namespace {

void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

bool soloDigitos(const QString& texto)
{
    return !texto.isEmpty() &&
           std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The date in a presentation file's name when the name is the company's and of one of the kinds
// (CUIT, "_", ddmmyyyy, "_", kind, ".txt"); an invalid date otherwise. The masks alone would also take
// the works-in-execution file ("_IF") and the corrections reprints ("_I_Reimp", "_A_Reimp").
QDate fechaDelNombre(const QString& nombre, const QString& cuit, const QStringList& tipos)
{
    static const QRegularExpression forma(u"^(\\d+)_(\\d{8})_([A-Z]+)\\.txt$"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch partes = forma.match(nombre);
    if (!partes.hasMatch() || partes.captured(1) != cuit ||
        !tipos.contains(partes.captured(3), Qt::CaseInsensitive))
        return QDate();
    return MDLTipos::FechaDesdeDDMMAAAA(partes.captured(2));
}

} // namespace

QString UltimoArchivoPresentacion(const QString& carpeta, const QString& cuit)
{
    if (!soloDigitos(cuit))
        return QString();
    const QDir dir(carpeta);
    const auto listar = [&](const QString& mascara) {
        return dir.entryList({cuit + mascara}, QDir::Files, QDir::Name);
    };

    QString candidato;
    QDate actual(1990, 1, 1); // the search starts here when there is no registration file
    for (const QString& nombre : listar(u"*_I*.txt"_s)) {
        const QDate fecha = fechaDelNombre(nombre, cuit, {u"I"_s});
        if (fecha.isValid()) {
            candidato = nombre;
            actual = fecha;
            break;
        }
    }
    for (const QString& nombre : listar(u"*_A*.txt"_s)) {
        const QDate fecha = fechaDelNombre(nombre, cuit, {u"AO"_s, u"AE"_s});
        if (fecha.isValid() && fecha > actual) {
            candidato = nombre;
            actual = fecha;
        }
    }
    return candidato.isEmpty() ? QString() : dir.filePath(candidato);
}

QChar ElegirUnidadDisquete(const QString& archivo)
{
    dialogos().Informar(u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. "
                        u"En caso de tener más de una disketera, el sistema explorará la unidad "
                        u"A: y luego la unidad B:. En la primera unidad disponible se hará la "
                        u"copia."_s,
                        QString(), Dialogos::Icono::Informacion);
    for (const QChar letra : {QChar(u'A'), QChar(u'B')}) {
        const Unidades::Estado estado = unidades().Consultar(letra);
        if (!estado.existe || !estado.extraible || !estado.lista)
            continue;
        if (estado.libre <= 0) {
            avisar(u"No hay espacio disponible en la unidad %1:"_s.arg(letra));
            return QChar();
        }
        return letra;
    }
    avisar(u"Aún no ha ingresado el diskette en la unidad A: o B:. \n"
           u"Si desea copiar el archivo en un CD, utilice su programa habitual \n"
           u"y copie el siguiente archivo: \n"_s +
           QDir::toNativeSeparators(archivo));
    return QChar();
}

void CopiarUltimoArchivo(const std::optional<QString>& cuit)
{
    if (!cuit)
        return;
    // A company without its CUIT has written no presentation file.
    if (cuit->isEmpty()) {
        avisar(u"No existen archivos a copiar."_s);
        return;
    }
    // The CUIT goes into a file mask: anything but digits could widen it to other companies' files.
    if (!soloDigitos(*cuit)) {
        dialogos().Informar(u"La CUIT de la empresa debe tener sólo números."_s, Dialogos::TituloAplicacion(),
                            Dialogos::Icono::Exclamacion);
        return;
    }
    const QString archivo = UltimoArchivoPresentacion(Rutas::CarpetaPresentaciones(), *cuit);
    if (archivo.isEmpty()) {
        avisar(u"No existen archivos a copiar."_s);
        return;
    }
    const QChar letra = ElegirUnidadDisquete(archivo);
    if (letra.isNull())
        return;
    const QString nombre = QFileInfo(archivo).fileName();
    try {
        // A diskette that takes no file, or a name that a folder holds, is told as on the roads that
        // write the file.
        DestinoArchivo::ComprobarNombre(QDir(DestinoArchivo::ProbarUnidad(letra, nombre)).filePath(nombre));
    } catch (const DestinoArchivo::NombreOcupado& e) {
        dialogos().Informar(e.Mensaje(), Dialogos::TituloAplicacion(), Dialogos::Icono::Critico);
        return;
    } catch (const Unidades::Error& error) {
        DestinoArchivo::InformarFallaCopia(error, Dialogos::Icono::Ninguno);
        return;
    }
    try {
        unidades().Copiar(archivo, letra);
    } catch (const Unidades::Error& error) {
        Unidades::InformarFalla(error);
    }
}

} // namespace CopiaDisquete
