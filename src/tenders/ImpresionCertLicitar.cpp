/*
 * Prepares the two forms from their designs, fills their parameters by position, opens their
 * subreports and sends them to the destination. Everything is set on the design before
 * Corrida::Imprimir runs, and the number it returns for Form 10 is the page to give to Form 9.
 */
#include "tenders/ImpresionCertLicitar.h"

#include "printing/CorridaFormulario.h"
#include "reports/designs/Formulario10.h"
#include "reports/engine/Informe.h"

using namespace Qt::StringLiterals;

namespace {

// Clears the current value first, so that the parameter ends up with this value alone.
void parametro(Reporte::Informe& informe, int posicion, const QVariant& valor)
{
    Reporte::CampoParametro& campo = informe.ParametroPorPosicion(posicion);
    campo.BorrarValorActual();
    campo.AgregarValorActual(valor);
}

} // namespace

qint16 ImprimirFormulario10(DestinoImpresion& destino, const CLSLicitacion& licitacion, const QDate& fecha,
                            qint32 empresa, const QString& codigo)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(DisenoForm10(licitacion.TipoPres));
    diseno->EstablecerCodigo(codigo);
    const qint32 comitente = licitacion.Comitente.toInt();
    // The order matters: the value at index i goes to parameter i + 1, so the tender number is 1
    // and the company 6.
    const QVariantList valores{
        licitacion.NroLic, licitacion.AnioLic, comitente, fecha, licitacion.TipoLic, empresa};
    for (int i = 0; i < valores.size(); ++i)
        Corrida::Parametro(*diseno, i + 1, valores.at(i));
    for (const QString& nombre : SubinformesForm10())
        diseno->AbrirSubinforme(nombre);
    parametro(diseno->AbrirSubinforme(u"CantidadEmpresas"_s), 3, empresa);
    parametro(diseno->AbrirSubinforme(u"OtrasEmpLic"_s), 4, empresa);
    Reporte::Informe& representantes = diseno->AbrirSubinforme(u"RepTec"_s);
    // The subreport takes the key without the date, so the kind of tender is its parameter 4, not
    // 5 as in the main form.
    const QVariantList clave{licitacion.NroLic, licitacion.AnioLic, comitente, licitacion.TipoLic};
    for (int i = 0; i < clave.size(); ++i)
        parametro(representantes, i + 1, clave.at(i));
    return Corrida::Imprimir(*diseno, destino, qint16(1));
}

qint16 ImprimirFormulario9(DestinoImpresion& destino, qint16 pagina, const CLSLicitacion& licitacion,
                           const QDate& fecha, qint32 empresa, const QString& codigo)
{
    std::unique_ptr<Formulario> diseno = Corrida::Diseno(u"CRForm9"_s);
    Corrida::Parametro(*diseno, 1, fecha);
    Corrida::Parametro(*diseno, 2, empresa);
    diseno->AbrirSubinforme(u"ObrasEjec"_s);
    diseno->EstablecerDatosLicitacion(licitacion);
    diseno->EstablecerCodigo(codigo);
    diseno->modo = u"Licitacion"_s;
    return Corrida::Imprimir(*diseno, destino, pagina);
}
