/*
 * Describes a tender's presentation file as headings, bound values and a list of blocks with their
 * queries, and has GeneradorArchivo produce it. ArchivoLicitacion assembles the description; the
 * functions in the unnamed namespace are attached to its blocks as writers and as one check. The
 * file is either generated in one call or built first and written later with its code. Both ways
 * need the presenter line and stop without it. The writers share the record number through
 * registro, which must move on as records are written.
 */
#include "tenders/ArchivoLicitacion.h"

#include "common/base/CapacidadLicitacion.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "presentation/ArchivoPresentacion.h"
#include "presentation/ArchivoPresentacionRepo.h"
#include "presentation/FilaContenedor.h"
#include "presentation/GrabarFilas.h"
#include "presentation/MDLGenArchivoPres.h"
#include "tenders/CertLicitarRepo.h"

#include <QSqlError>

using namespace Qt::StringLiterals;
using GeneradorArchivo::Bloque;
using GeneradorArchivo::Generacion;
using GeneradorArchivo::Regla;

namespace {

// The joins of the works blocks: the company's works that have a row in OBRAEJECUCION.
QString obrasEnEjecucion(const QString& columnas, const QString& tabla, const QString& union_,
                         const QString& empresaInd)
{
    // All four places are filled in one pass: for AMPLIACION, %1 is A.*, %2 is AMPLIACION A, %3 is
    // A.OBRA = OE.IDOBRA and %4 is E. The alias in %4 must differ from the one inside %2, which is
    // why ESPECOBRA E and OBRAUTE E pass EI.
    return u"SELECT %1, %4.CODIGOQERN FROM ((%2 INNER JOIN OBRAEMP OE ON %3) "
           u"INNER JOIN OBRAEJECUCION OJ ON OE.IDOBRA = OJ.OBRA) "
           u"INNER JOIN EMPRESAIND %4 ON OE.EMPRESA = %4.CODIGO WHERE OE.EMPRESA = :empresa"_s.arg(
               columnas, tabla, union_, empresaInd);
}

// EMPRESASUTE: the names of the bidding companies joined by "-", then their rows.
quint32 escribirEmpresasUte(QSqlQuery& consulta, Conexion&, ArchivoPresentacion& archivo, quint32& registro)
{
    // The loop reads before it advances, so the query must already stand on its first row. Rows
    // named Alfa and Beta give the text Alfa-Beta.
    QStringList nombres;
    do {
        const QString nombre = consulta.value(u"RAZONSOCIAL"_s).toString();
        FilaContenedor::ComprobarDato(nombre, u"EMPRESAIND.RAZONSOCIAL"_s);
        nombres << nombre;
    } while (consulta.next());
    // next() returns false at the end of the rows and also on an error, so the end of the loop
    // alone does not prove the list complete.
    Conexion::ComprobarLectura(consulta);
    registro = archivo.GrabarFila(registro, nombres.join(u'-'));
    // The first pass used up the rows, so the prepared query runs again with the same bound values
    // to deliver them to GrabarTabla.
    if (!consulta.exec())
        throw Conexion::Traducir(consulta.lastError(), consulta.lastQuery());
    return MDLGenArchivoPres::GrabarTabla(consulta, archivo, registro);
}

// EMPLICITACION of a company that bids alone: its registry code and name in one record, never continued.
quint32 escribirEmpresaIndividual(QSqlQuery& consulta, Conexion&, ArchivoPresentacion& archivo,
                                  quint32& registro)
{
    const QString fila = FilaContenedor::Unir({consulta.value(0).toString(), consulta.value(1).toString()},
                                              {u"EMPRESAIND.CODIGOQERN"_s, u"EMPRESAIND.RAZONSOCIAL"_s});
    // The number advances only after the write: with registro at 7, record 7 is written, and both
    // the reference and the returned value become 8.
    archivo.GrabarRegistro(registro, fila);
    return ++registro;
}

// ESPECOBRALIC: the columns of the tender's speciality and its name, with the two capacities as the tender
// window shows them and Form 10 prints them, worked out from the tender's budget and term (the extra
// columns of the query, not written) and the row's share; the stored figures only when one is missing.
quint32 escribirEspecialidades(QSqlQuery& consulta, Conexion&, ArchivoPresentacion& archivo,
                               quint32& registro)
{
    return MDLGenArchivoPres::GrabarFilas(consulta, archivo, registro, [](ArmadoFila& f) {
        // The order of these calls fixes the order of the fields: six stored columns, the two
        // capacities, then name and id. Moving a call changes the file's layout.
        f.Campos(
            {u"COMITENTELIC"_s, u"NROLIC"_s, u"AÑOLIC"_s, u"TIPOLIC"_s, u"ESPECIALIDAD"_s, u"PORCENTAJE"_s});
        // Number 12 of year 2024 gives "la licitación 12/2024", which the speciality's text below
        // reuses.
        const QString licitacion = u"la licitación %1/%2"_s.arg(f.Texto(u"NROLIC"_s), f.Texto(u"AÑOLIC"_s));
        const auto leida = CapacidadLicitacion::LeerFila(
            [&f](const QString& c) { return f.Valor(c); }, licitacion,
            u"la especialidad %1 de %2"_s.arg(f.Texto(u"NOMBRE"_s), licitacion));
        f.AgregarCifra(leida.mostrada.tecnica);
        f.AgregarCifra(leida.mostrada.libre);
        f.Campos({u"NOMBRE"_s, u"ID"_s});
        return true;
    });
}

quint32 escribirObras(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                      quint32& registro)
{
    return MDLGenArchivoPres::GrabarObras(consulta, conexion, archivo, registro);
}

quint32 escribirObrasUte(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                         quint32& registro)
{
    return MDLGenArchivoPres::GrabarObrasUte(consulta, conexion, archivo, registro);
}

// Before OBRAEJECUCION: works under way need their total certification; with no work in execution, the
// user confirms that there is none.
bool comprobarObrasEnEjecucion(Generacion& generacion, QSqlQuery& consulta)
{
    Conexion& cx = generacion.conexion();
    const qint64 empresa = generacion.Parametro(u":empresa"_s).toLongLong();
    // A valid query stands on a row, so this tells whether the block found works in execution, and
    // with that which of the two checks applies.
    const bool hayFilas = consulta.isValid();
    const bool incompletas = hayFilas ? ArchivoPresentacionRepo::HayObrasSinCertificacionTotal(cx, empresa)
                                      : CertLicitarRepo::HayObrasEnCurso(cx, empresa);
    if (incompletas) {
        GeneradorArchivo::Falta(
            u"Falta cargar la certificación total de algunas obras que están en ejecución."_s);
        return false;
    }
    if (hayFilas)
        return true;
    // Asked only when there are no rows and no works under way were found. Any answer other than
    // Aceptar returns false.
    return dialogos().Mostrar(
               {u"No ha registrado obras en ejecución. Si tiene obras en ejecución, presione el "
                u"botón Cancel"_s,
                Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno,
                Dialogos::Botones::AceptarCancelar}) == Dialogos::Respuesta::Aceptar;
}

} // namespace

QString NombreArchivoLicitacion(const QString& cuit, const QDate& fecha)
{
    // Cuit X and 5 March 2024 give X_05032024_L.txt. An invalid date formats as empty text and
    // would leave X__L.txt.
    return cuit + u'_' + fecha.toString(u"ddMMyyyy"_s) + u"_L.txt"_s;
}

std::optional<QString> GrabarDatosPresentante(Conexion& conexion, const DatosArchivoLicitacion& datos)
{
    // An empty optional makes the callers here return before they reach the generator.
    return LineaPresentador(conexion, datos.empresa, datos.presentador);
}

GeneradorArchivo::Archivo ArchivoLicitacion(const DatosArchivoLicitacion& datos, const QString& codigo,
                                            const QString& lineaPresentador)
{
    const CLSLicitacion& l = datos.licitacion;
    GeneradorArchivo::Archivo a;
    a.encabezados = {codigo,     lineaPresentador, datos.codigoQern, datos.razonSocial,
                     datos.cuit, l.FechaApertura};
    a.contador = GeneradorArchivo::Contador::TrasFin;
    // One set of named values serves the queries of all blocks. Comitente is text and becomes a
    // number: "15" gives 15, and text that is not a whole number gives 0. The date is ISO text
    // such as 2024-03-05, because DATOSEMP compares it with the first ten characters of FECHAPRES.
    a.parametros = {{u":empresa"_s, datos.empresa},
                    {u":anio"_s, l.AnioLic},
                    {u":numero"_s, l.NroLic},
                    {u":comitente"_s, l.Comitente.toLongLong()},
                    {u":tipolic"_s, l.TipoLic},
                    {u":fechapres"_s, datos.fecha.toString(Qt::ISODate)},
                    {u":codigoqern"_s, datos.codigoQern},
                    {u":razonsocial"_s, datos.razonSocial}};

    const bool individual = l.TipoPres == u"I";

    // A tender is identified by year, number, client and type together, so the queries on tender
    // tables compare all four. The LEFT JOIN in ESPECOBRALIC keeps a speciality even when its
    // tender row is not found, with null budget and term. EMPLICITACION selects bound values from
    // no table and so yields one row. OBRAEJECUCION requires a designation, so works never saved
    // do not count as rows in comprobarObrasEnEjecucion.
    a.bloques = {
        {.nombre = u"DATOSEMP"_s,
         .consulta =
             u"SELECT TIPOTRAMITE, TIPOACT, TIPODOC, NUMERODOC, CARACTER FROM DATOSEMP "
             u"WHERE EMPRESA = :empresa AND TIPOTRAMITE = 'L' AND substr(FECHAPRES, 1, 10) = :fechapres"_s,
         .regla = Regla::Siempre,
         .ubicacion = {1, 1}},
        {.nombre = u"COMITENTE"_s,
         .consulta = u"SELECT C.NOMBRE, C.DOMICILIO, C.EMAIL, "
                     u"(SELECT L.NOMBRE FROM LOCALIDAD L WHERE L.PROVINCIA = C.PROVINCIA "
                     u"AND L.CODIGOLOC = C.LOCALIDAD) AS LOCALIDAD, C.PROVINCIA, C.TELEFONO "
                     u"FROM COMITENTE C WHERE C.ID = :comitente"_s},
        {.nombre = u"OBRALICITACION"_s,
         .consulta = u"SELECT C.NOMBRE AS COMITENTE, OL.NUMERO, OL.\"AÑO\", OL.TIPOLIC, OL.DENOMINACION, "
                     u"OL.PLAZO, OL.MEDIDAPLAZO, OL.FECHAAPERTURA, OL.HORAAPERTURA, OL.REPARTICION, "
                     u"OL.LUGARAPERTURA, OL.MONTOPRES, OL.TIPOPRESEMP "
                     u"FROM OBRALICITACION OL INNER JOIN COMITENTE C ON OL.COMITENTE = C.ID "
                     u"WHERE OL.\"AÑO\" = :anio AND OL.NUMERO = :numero AND OL.COMITENTE = :comitente "
                     u"AND OL.TIPOLIC = :tipolic"_s,
         .regla = Regla::Requerida,
         .falta = GeneradorArchivo::TextoFalta(
             u"No se encuentran los datos de la licitación o de su comitente."_s)},
        {.nombre = u"ESPECOBRALIC"_s,
         .consulta = u"SELECT EOL.*, E.NOMBRE, E.ID, OL.MONTOPRES, OL.PLAZO, OL.MEDIDAPLAZO "
                     u"FROM (ESPECOBRALIC EOL INNER JOIN ESPECIALIDAD E ON EOL.ESPECIALIDAD = E.ID) "
                     u"LEFT JOIN OBRALICITACION OL ON OL.\"AÑO\" = EOL.\"AÑOLIC\" AND OL.NUMERO = EOL.NROLIC "
                     u"AND OL.COMITENTE = EOL.COMITENTELIC AND OL.TIPOLIC = EOL.TIPOLIC "
                     u"WHERE EOL.\"AÑOLIC\" = :anio AND EOL.NROLIC = :numero AND "
                     u"EOL.COMITENTELIC = :comitente AND EOL.TIPOLIC = :tipolic ORDER BY E.ID"_s,
         .escritor = escribirEspecialidades,
         .regla = Regla::Siempre},
        individual ? Bloque{.nombre = u"EMPLICITACION"_s,
                            .consulta = u"SELECT :codigoqern AS CODIGOQERN, :razonsocial AS RAZONSOCIAL"_s,
                            .escritor = escribirEmpresaIndividual,
                            .regla = Regla::Siempre}
                   : Bloque{.nombre = u"EMPRESASUTE"_s,
                            .consulta = u"SELECT DISTINCT EI.CUIT, EI.RAZONSOCIAL, EI.CODIGO, EL.PORCENTAJE, "
                                        u"EL.APORTACAPTEC FROM EMPRESAIND EI INNER JOIN EMPLICITACION EL "
                                        u"ON EI.CODIGO = EL.EMPRESA WHERE EL.\"AÑO\" = :anio AND "
                                        u"EL.NUMERO = :numero AND EL.COMITENTE = :comitente AND "
                                        u"EL.TIPOLIC = :tipolic"_s,
                            .escritor = escribirEmpresasUte,
                            .regla = Regla::Siempre},
        {.nombre = u"REPTECOBRALIC"_s,
         .consulta = u"SELECT RO.TIPODOC, RO.NUMERODOC, D.NOMBRE, D.APELLIDO FROM REPTECOBRALIC RO "
                     u"INNER JOIN DIRTECNICO D ON RO.TIPODOC = D.TIPODOC AND RO.NUMERODOC = D.NUMERODOC "
                     u"WHERE RO.NROOBRA = :numero AND RO.\"AÑOOBRA\" = :anio AND RO.COMITENTE = :comitente "
                     u"AND RO.TIPOOBRA = :tipolic"_s,
         .regla = Regla::Siempre},
        {.nombre = u"OBRA"_s,
         .consulta = obrasEnEjecucion(u"O.*"_s, u"OBRA O"_s, u"O.ID = OE.IDOBRA"_s, u"E"_s),
         .escritor = escribirObras},
        {.nombre = u"AMPLIACION"_s,
         .consulta = obrasEnEjecucion(u"A.*"_s, u"AMPLIACION A"_s, u"A.OBRA = OE.IDOBRA"_s, u"E"_s)},
        {.nombre = u"CERTIFICACIONOBRA"_s,
         .consulta = obrasEnEjecucion(u"C.*"_s, u"CERTIFICACIONOBRA C"_s, u"C.OBRA = OE.IDOBRA"_s, u"E"_s)},
        {.nombre = u"ESPECOBRA"_s,
         .consulta = obrasEnEjecucion(u"E.*"_s, u"ESPECOBRA E"_s, u"E.OBRA = OE.IDOBRA"_s, u"EI"_s)},
        {.nombre = u"OBRAEJECUCION"_s,
         .consulta = u"SELECT E.*, EI.CODIGOQERN FROM ((OBRAEJECUCION E INNER JOIN OBRAEMP OE "
                     u"ON E.OBRA = OE.IDOBRA) INNER JOIN OBRA O ON OE.IDOBRA = O.ID) "
                     u"INNER JOIN EMPRESAIND EI ON OE.EMPRESA = EI.CODIGO WHERE OE.EMPRESA = :empresa "
                     u"AND O.DESIGNACION IS NOT NULL AND O.DESIGNACION <> ''"_s,
         .comprobar = comprobarObrasEnEjecucion},
        {.nombre = u"OBRAUTE"_s,
         .consulta = obrasEnEjecucion(u"E.*"_s, u"OBRAUTE E"_s, u"E.IDOBRA = OE.IDOBRA"_s, u"EI"_s),
         .escritor = escribirObrasUte},
    };
    return a;
}

bool GenerarArchivoLicitacion(Conexion& conexion, const DatosArchivoLicitacion& datos, const QString& codigo,
                              const QString& ruta, const std::function<void(int)>& avanzar)
{
    // The presenter line is one of the headings, so it has to exist before the file can be
    // described.
    const std::optional<QString> linea = GrabarDatosPresentante(conexion, datos);
    if (!linea)
        return false;
    return GeneradorArchivo::Generar(conexion, ArchivoLicitacion(datos, codigo, *linea), ruta, avanzar);
}

std::optional<GeneradorArchivo::Construido> ConstruirArchivoLicitacion(Conexion& conexion,
                                                                       const DatosArchivoLicitacion& datos)
{
    const std::optional<QString> linea = GrabarDatosPresentante(conexion, datos);
    if (!linea)
        return std::nullopt;
    // The code stays empty at this stage; the overload that takes construido supplies it when the
    // file is written.
    return GeneradorArchivo::Construir(conexion, ArchivoLicitacion(datos, QString(), *linea));
}

bool GenerarArchivoLicitacion(Conexion& conexion, const DatosArchivoLicitacion& datos, const QString& codigo,
                              const GeneradorArchivo::Construido& construido, const QString& ruta,
                              const std::function<void(int)>& avanzar)
{
    // The line is obtained again, not kept from the build, so this step can also end with false.
    const std::optional<QString> linea = GrabarDatosPresentante(conexion, datos);
    if (!linea)
        return false;
    // The generator receives the built content and no connection, so datos must be the same as for
    // the build. The true below means only that this call ended without an exception.
    GeneradorArchivo::Generar(ArchivoLicitacion(datos, codigo, *linea), construido, ruta, avanzar);
    return true;
}

void ComprobarCifrasLicitacion(Conexion& conexion, const DatosArchivoLicitacion& datos)
{
    // Code and presenter line are empty here, and GrabarDatosPresentante is not called, so the
    // figures can be checked before either is known.
    GeneradorArchivo::ComprobarCifras(conexion, ArchivoLicitacion(datos, QString(), QString()));
}
