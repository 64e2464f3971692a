#include "printing/ReglasVistaPrevia.h"

#include "common/base/Formato.h"
#include "common/base/Rutas.h"
#include "reports/designs/Formulario.h"

using namespace Qt::StringLiterals;

namespace ReglasVistaPrevia {
namespace {

bool en(const QString& diseno, std::initializer_list<const char16_t*> nombres)
{
    for (const char16_t* n : nombres) {
        if (diseno == QStringView(n))
            return true;
    }
    return false;
}

void unico(Reporte::CampoParametro& campo, const QVariant& valor)
{
    campo.BorrarValorActual();
    campo.AgregarValorActual(valor);
}

} // namespace

QString FechaGuardada(const QString& fecha)
{
    if (fecha.isEmpty())
        return fecha;
    const QDate d = Formato::LeerFecha(fecha);
    return d.isValid() ? d.toString(u"MM/dd/yyyy"_s) : fecha;
}

bool EsEstatico(const QString& d)
{
    return en(d, {u"CRCondicionesGrales", u"CRDocAPresentar", u"CREquipoEspec", u"CREquipoMin"});
}

bool FechaComoFecha(const QString& d)
{
    return en(d, {u"CRForm4AReimp", u"CRForm4BReimp", u"CRForm5Reimp", u"CRForm9Reimp", u"CRForm8BReimp",
                  u"EquipoNoBalanceReimp", u"CRForm6Reimp", u"CRForm7Reimp", u"CRForm8AReimp", u"CRForm9",
                  u"CRForm10", u"CRForm10Ute", u"CRForm10UteVLD"});
}

bool FechaComoTexto(const QString& d)
{
    return en(d, {u"CRForm1", u"CRForm11"});
}

bool DeLicitacion(const QString& d)
{
    return en(d, {u"CRForm10", u"CRForm10Ute", u"CRForm10UteVLD"});
}

bool DePersona(const QString& d)
{
    return en(d, {u"CRActaAcuerdoRepTec", u"CRDecJuradaRepTecInd"});
}

bool DePersonaEntreApostrofes(const QString& d)
{
    return en(d, {u"CRForm11"});
}

bool DeObra(const QString& d)
{
    return en(d, {u"CRCalificacionObra"});
}

bool LlevaNoMostrarFolio(const QString& d)
{
    return !en(d, {u"CRCalificacionObra", u"CREquipoMin", u"CREquipoEspec"});
}

bool LlevaNoMostrarBorradorYFolio(const QString& d)
{
    return en(d, {u"CRDecJuradaRepTecInd"});
}

bool LlevaNoMostrarFechaPres(const QString& d)
{
    return !d.contains(u"CRDecJurada"_s) &&
           !en(d, {u"CRCondicionesGrales", u"CREquipoEspec", u"CRDocAPresentar", u"CRActaAcuerdoRepTec",
                   u"CRCalificacionObra", u"CREquipoMin"});
}

namespace {

// The tender's client id is kept as text and read as a number.
int comitente(const CLSLicitacion& licitacion)
{
    bool ok = false;
    const int id = licitacion.Comitente.trimmed().toInt(&ok);
    if (!ok)
        throw ErrorDatos(
            u"El comitente \"%1\" de la licitación no es un número."_s.arg(licitacion.Comitente));
    return id;
}

void campoLicitacion(Reporte::CampoParametro& numero, Reporte::CampoParametro& anio,
                     Reporte::CampoParametro& cliente, Reporte::CampoParametro& tipo,
                     const CLSLicitacion& licitacion)
{
    unico(numero, licitacion.NroLic);
    unico(anio, licitacion.AnioLic);
    unico(cliente, comitente(licitacion));
    unico(tipo, licitacion.TipoLic);
}

int codigoEmpresa(const Datos& datos)
{
    bool ok = false;
    const int codigo = datos.empresa.trimmed().toInt(&ok);
    if (!ok)
        throw ErrorDatos(u"El código de empresa \"%1\" no es un número."_s.arg(datos.empresa));
    return codigo;
}

} // namespace

void Preparar(Formulario& diseno, const Datos& datos)
{
    const QString nombre = diseno.Nombre();
    if (!EsEstatico(nombre)) {
        diseno.EstablecerBaseDatos(Rutas::RutaBaseDatos());
        unico(diseno.ParametroPorNombre(u"Empresa"_s), codigoEmpresa(datos));
        if (!datos.fecha.isEmpty() && (FechaComoFecha(nombre) || FechaComoTexto(nombre))) {
            // Parameters are typed values: the stored month-first text read back as the day given.
            const QDate dia = QDate::fromString(datos.fecha, u"MM/dd/yyyy"_s);
            if (!dia.isValid())
                throw ErrorDatos(u"La fecha \"%1\" no es válida."_s.arg(datos.fecha));
            unico(diseno.ParametroPorNombre(u"FECHAPRES"_s), dia);
        }
        if (DeLicitacion(nombre) && datos.licitacion) {
            campoLicitacion(diseno.ParametroPorPosicion(1), diseno.ParametroPorPosicion(2),
                            diseno.ParametroPorPosicion(3), diseno.ParametroPorPosicion(5),
                            *datos.licitacion);
            Reporte::Informe& repTec = diseno.AbrirSubinforme(u"RepTec"_s);
            campoLicitacion(repTec.ParametroPorPosicion(1), repTec.ParametroPorPosicion(2),
                            repTec.ParametroPorPosicion(3), repTec.ParametroPorPosicion(4),
                            *datos.licitacion);
        }
        if (DePersona(nombre) || DePersonaEntreApostrofes(nombre)) {
            unico(diseno.ParametroPorNombre(u"NroDoc"_s), datos.numeroDoc);
            unico(diseno.ParametroPorNombre(u"TipoDoc"_s), datos.tipoDoc);
        }
        if (DeObra(nombre)) {
            unico(diseno.ParametroPorNombre(u"IDObra"_s), datos.obra);
            unico(diseno.AbrirSubinforme(u"Obra"_s).ParametroPorPosicion(1), datos.obra);
        }
    } else if (nombre == u"CREquipoEspec"_s) {
        if (datos.equipo)
            diseno.EstablecerOrigenDatos(*datos.equipo);
    } else if (nombre == u"CREquipoMin"_s) {
        diseno.EstablecerBaseDatos(Rutas::RutaBaseDatos());
    }
    if (LlevaNoMostrarFolio(nombre))
        diseno.NoMostrarFolio();
    if (LlevaNoMostrarBorradorYFolio(nombre))
        diseno.NoMostrarBorradorYFolio();
    if (LlevaNoMostrarFechaPres(nombre))
        diseno.NoMostrarFechaPres();
    diseno.EstablecerPapel(QPageSize::A4);
}

void AbrirSubinformes(Formulario& diseno, const QStringList& subinformes)
{
    for (const QString& s : subinformes)
        diseno.AbrirSubinforme(s);
}

void PrepararSubinformesForm10(Formulario& diseno, const Datos& datos)
{
    if (!DeLicitacion(diseno.Nombre()))
        return;
    const int codigo = codigoEmpresa(datos);
    unico(diseno.AbrirSubinforme(u"CantidadEmpresas"_s).ParametroPorPosicion(3), codigo);
    unico(diseno.AbrirSubinforme(u"OtrasEmpLic"_s).ParametroPorPosicion(4), codigo);
}

void PrepararForm9Licitacion(Formulario& diseno, const Datos& datos)
{
    diseno.modo = u"Licitacion"_s;
    if (datos.licitacion)
        diseno.EstablecerDatosLicitacion(*datos.licitacion);
}

Siguiente Formulario2B(bool sociedad)
{
    if (sociedad) {
        return {u"CRForm2BSoc"_s,
                u"Datos Sociales y Fiscales de la Empresa..."_s,
                {u"RepLegal"_s, u"Integrantes"_s, u"RepTecnico"_s, u"Apoderados"_s}};
    }
    return {u"CRForm2BUnip"_s,
            u"Datos Sociales y Fiscales de la Empresa..."_s,
            {u"RepLegal"_s, u"RepTecnico"_s, u"Apoderados"_s}};
}

std::optional<Siguiente> AlCerrar(const QString& diseno, bool existenObras)
{
    if (diseno == u"CRForm2ASoc"_s || diseno == u"CRForm2AUnip"_s)
        return Formulario2B(diseno == u"CRForm2ASoc"_s);
    if (diseno == u"CRForm8A"_s || diseno == u"CRForm8AReimp"_s) {
        if (!existenObras)
            return std::nullopt;
        return Siguiente{diseno == u"CRForm8A"_s ? u"CRForm8B"_s : u"CRForm8BReimp"_s,
                         u"Antecedente de Producción..."_s,
                         {u"Certificacion"_s}};
    }
    if (DeLicitacion(diseno))
        return Siguiente{
            u"CRForm9"_s, u"Declaración Jurada de Obras en Ejecución..."_s, {u"ObrasEjec"_s}, true};
    return std::nullopt;
}

} // namespace ReglasVistaPrevia
