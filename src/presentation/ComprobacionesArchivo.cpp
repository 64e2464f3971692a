/*
 * Decides, block by block, whether a presentation file may go on. The checks expect a query
 * already placed on its first row, or on none when the block is empty, and read its columns
 * through valor. Domicilios and Integrantes move the query forward, so its position must be
 * restored before the rows are read again from the start. DatosEmpresa also passes a result on: it
 * records in the generation whether the company is a society.
 */
#include "presentation/ComprobacionesArchivo.h"

#include "common/base/Dialogos.h"
#include "presentation/ArchivoPresentacionRepo.h"
#include "presentation/GeneradorArchivo.h"

#include <QSqlRecord>
#include <stdexcept>

using namespace Qt::StringLiterals;
using GeneradorArchivo::Generacion;

namespace ComprobacionesArchivo {
namespace {

QVariant valor(const QSqlQuery& consulta, const QString& columna)
{
    // QSqlQuery::value with an unknown name would only give an invalid value, which vacio would
    // report to the user as a missing datum. Throwing keeps a mistake in the query apart from
    // missing data.
    const int i = consulta.record().indexOf(columna);
    if (i < 0)
        throw std::logic_error("presentation file check: the block's query lacks a column it reads");
    return consulta.value(i);
}

// A number 0 counts as filled, since its text is "0", and so does a text made of spaces.
bool vacio(const QVariant& v)
{
    return v.isNull() || v.toString().isEmpty();
}

qint64 empresa(const Generacion& generacion)
{
    return generacion.Parametro(u":empresa"_s).toLongLong();
}

// A column that must be filled and the line shown when it is not. Pointers to literals let the
// tables be constexpr; they become QString when read.
struct DatoRequerido
{
    const char16_t* columna;
    const char16_t* linea;
};

// In the order the message lists them.
constexpr DatoRequerido kDatosEmpresa[]{
    {u"RAZONSOCIAL", u"- Razón Social"},
    {u"REGPUBCOMERCIO", u"- Provincia del Registro Público de Comercio"},
    {u"FECHAINSRPCOM", u"- Fecha de Inscripción en el Registro Público de Comercio"},
    {u"NUMINSRPCOM", u"- Nº de Inscripción en el Registro Público de Comercio"},
    {u"NUMFOLIORPCOM", u"- Nº de folio de inscripción en el Registro Público de Comercio"},
    {u"NUMLIBRORPCOM", u"- Nº de Libro de Inscripción en el Registro Público de Comercio"},
    {u"CUIT", u"- Nº de Cuit"},
    {u"INGBRUTOS", u"- Nº de Inscripción en Ingresos Brutos"},
    {u"IERIC", u"- Nº de Inscripción en el IERIC"},
    {u"FECHAINSCIB", u"- Fecha de Inscripción en Ingresos Brutos"},
    {u"NROINSCCONSEJO", u"- Nº de Inscripción en el Consejo de Profesionales"},
    {u"FECHAINSCIERIC", u"- Fecha de Inscripción en el IERIC"},
    {u"IDCUENTA", u"- Comunicación de Cuenta Bancaria"},
    {u"CIERREEJER", u"- Mes de Cierre del Ejercicio Comercial"},
    {u"AGENCIAAFIP", u"- Agencia de la Afip en la que se realizó la inscripción"},
    {u"CODACTPCPALAFIP", u"- Código de la Actividad Principal según la AFIP"},
};
// Required only when SOCIEDAD is "S", and listed after the data above.
constexpr DatoRequerido kDatosSociedad[]{
    {u"OBJETOSOCIAL", u"- Objeto Social"},
    {u"FECHACONSSOC", u"- Fecha de Constitución de la Sociedad"},
    {u"FECHAVENCSOC", u"- Fecha de Vencimiento de la Sociedad"},
};

const QString kIncompleta = u"Falta cargar la certificación total de algunas obras que están en ejecución."_s;

} // namespace

bool DatosEmpresa(Generacion& generacion, QSqlQuery& consulta)
{
    if (!consulta.isValid()) {
        GeneradorArchivo::Detener(
            u"Imposible generar el archivo. No se encuentran los datos de la empresa."_s);
        return false;
    }
    const bool sociedad = valor(consulta, u"SOCIEDAD"_s).toString() == u"S";
    QString faltan;
    // The parameter is generic because the two tables are arrays of different lengths, and so of
    // different types. Each missing datum adds a carriage return and its line, so the list starts
    // on a new line after the heading.
    const auto revisar = [&](const auto& datos) {
        for (const DatoRequerido& dato : datos) {
            const QString columna = QString::fromUtf16(dato.columna);
            const QVariant v = valor(consulta, columna);
            // The account is a number: only a missing one counts.
            if (columna == u"IDCUENTA" ? v.isNull() : vacio(v))
                faltan += u'\r' + QString::fromUtf16(dato.linea);
        }
    };
    revisar(kDatosEmpresa);
    if (sociedad)
        revisar(kDatosSociedad);
    if (!faltan.isEmpty()) {
        GeneradorArchivo::Detener(u"Imposible generar el archivo. Faltan cargar los siguientes Datos:"_s +
                                  faltan);
        return false;
    }
    // Set only once the data are complete; a stopped file leaves the generation as it was.
    generacion.EstablecerSociedad(sociedad);
    return true;
}

bool Conyuge(Generacion&, QSqlQuery& consulta)
{
    // The document is looked at only for a married owner, and either part missing is enough to
    // stop.
    if (valor(consulta, u"CASADO"_s).toString() == u"S" &&
        (vacio(valor(consulta, u"TIPODOC"_s)) || vacio(valor(consulta, u"NUMERODOC"_s)))) {
        GeneradorArchivo::Detener(u"Imposible generar el archivo. Faltan completar los datos del cónyuge."_s);
        return false;
    }
    return true;
}

bool FechaBalance(Generacion&, QSqlQuery& consulta)
{
    // The row is tested first, because there is no value to read without one. A missing row and an
    // empty date give the same message.
    if (!consulta.isValid() || vacio(valor(consulta, u"FECHACIERREEJER"_s))) {
        GeneradorArchivo::Detener(
            u"Imposible generar el archivo. No se ha indicado el balance que se va a presentar."_s);
        return false;
    }
    return true;
}

bool Domicilios(Generacion&, QSqlQuery& consulta)
{
    bool legal = false;
    bool real = false;
    // The query already stands on the first address, so the test comes last; calling next() first
    // would skip that row.
    do {
        const QString tipo = valor(consulta, u"TIPO"_s).toString();
        legal = legal || tipo == u"L";
        real = real || tipo == u"R";
    } while (consulta.next());
    // With both addresses missing only the legal one is named, and the real one comes up on the
    // next attempt.
    const QString falta = !legal  ? u"Imposible continuar. No ha cargado el domicilio legal de la empresa"_s
                          : !real ? u"Imposible continuar. No ha cargado el domicilio real de la empresa"_s
                                  : QString();
    if (falta.isEmpty())
        return true;
    dialogos().Error(falta, Dialogos::TituloAplicacion());
    return false;
}

bool ObrasEnEjecucion(Generacion& generacion, QSqlQuery& consulta)
{
    // Taken once, since it chooses both the question put to the database and whether the user must
    // confirm.
    const bool hayFilas = consulta.isValid();
    const bool incompletas = hayFilas ? ArchivoPresentacionRepo::HayObrasSinCertificacionTotal(
                                            generacion.conexion(), empresa(generacion))
                                      : ArchivoPresentacionRepo::HayObrasIniciadasSinTerminar(
                                            generacion.conexion(), empresa(generacion));
    if (incompletas) {
        GeneradorArchivo::Falta(kIncompleta);
        return false;
    }
    if (hayFilas)
        return true;
    // Reached only with no rows and no begun work pending. Any answer other than Aceptar stops the
    // file.
    return dialogos().Mostrar(
               {u"No ha registrado obras en ejecución. Si tiene obras en ejecución, presione el "
                u"botón Cancel"_s,
                Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno,
                Dialogos::Botones::AceptarCancelar}) == Dialogos::Respuesta::Aceptar;
}

bool Integrantes(Generacion&, QSqlQuery& consulta)
{
    // The count starts at 1 for the row the query stands on, and reading stops at the second: five
    // members need a single next(). An empty block also ends with 1 and is refused.
    int filas = 1;
    while (filas < 2 && consulta.next())
        ++filas;
    if (filas >= 2)
        return true;
    GeneradorArchivo::Falta(u"Falta cargar más integrantes de la sociedad."_s);
    return false;
}

} // namespace ComprobacionesArchivo
