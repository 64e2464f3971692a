/*
 * Builds the set of callbacks through which the main window opens other windows, with each
 * callback writing a line of text to one shared list instead of showing anything. Tests can then
 * compare that list with the calls they expect, in order. Callbacks that must answer run an
 * optional hook and then return a value the test has stored in the same object. The callbacks
 * point back into that object, so it must outlive them and stay at the same address.
 */
#include "VentanasFalsas.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace {

// Arguments are joined without quotes or escapes: "FRMInmuebles" with 5 and 1 gives
// "FRMInmuebles(5, 1)", and an empty argument still leaves its separator.
QString llamada(const char* ventana, const QStringList& argumentos)
{
    return QString::fromLatin1(ventana) + u'(' + argumentos.join(u", "_s) + u')';
}

QString n(int valor)
{
    return QString::number(valor);
}

} // namespace

VentanasRegistradas VentanasFalsas::Todas()
{
    VentanasRegistradas v;
    // Capturing this reference by reference binds to the member itself, so the lambdas stay valid
    // after this method returns.
    auto& l = llamadas;
    v.EmpresaNueva = [this] {
        llamadas << u"EmpresaNueva()"_s;
        // The hook runs after the call is recorded and before the result is read, so it may still
        // change resultadoEmpresa.
        if (alMostrarEmpresa)
            alMostrarEmpresa();
        return resultadoEmpresa;
    };
    v.EmpresaEditar = [this](const QString& codigo) {
        llamadas << llamada("EmpresaEditar", {codigo});
        if (alMostrarEmpresa)
            alMostrarEmpresa();
        return resultadoEmpresa;
    };
    // These three slots record the same window name, so only the argument tells them apart.
    v.VerEquipoMinimo = [&l](const QString& f) { l << llamada("FRMViewForm", {f}); };
    v.VerCondiciones = [&l](const QString& f) { l << llamada("FRMViewForm", {f}); };
    v.VerDocumentacion = [&l](const QString& f) { l << llamada("FRMViewForm", {f}); };
    // The connection is left out of the recorded text; archivo follows d directly.
    v.ReimpPresentacion = [&l](const QString& e, const QString& f, const QString& c, const QString& t,
                               const QString& d, Conexion&, const QString& archivo) {
        l << llamada("FRMReimpPresentacion", {e, f, c, t, d, archivo});
    };
    v.Presentacion = [&l](const QString& tt, const QString& ta, const QString& e, const QString& nombre,
                          const QString& f, const QString& q, const QString& c) {
        l << llamada("FRMPresentacion", {tt, ta, e, nombre, f, q, c});
    };
    v.PresentacionExtr = [&l](const QString& tt, const QString& ta, const QString& e, const QString& nombre,
                              const QString& f, const QString& q, const QString& c) {
        l << llamada("FRMPresentacionExtr", {tt, ta, e, nombre, f, q, c});
    };
    v.Inmuebles = [&l](const QString& e, int m) { l << llamada("FRMInmuebles", {e, n(m)}); };
    v.EquiposEmp = [&l](const QString& e, int m) { l << llamada("FRMEquiposEmp", {e, n(m)}); };
    v.BalancesExistentes = [&l](const QString& e, int m) {
        l << llamada("FRMBalancesExistentes", {e, n(m)});
    };
    v.ObrasEmp = [&l](const QString& e) { l << llamada("FRMObrasEmp", {e}); };
    v.RepTecnicos = [&l](const QString& e) { l << llamada("FRMRepTecnicos", {e}); };
    v.ObrasTecnica = [&l](const QString& e, const QString& nombre, int m) {
        l << llamada("FRMObrasTecnica", {e, nombre, n(m)});
    };
    v.ObrasProduccion = [&l](const QString& e, const QString& nombre, int m) {
        l << llamada("FRMObrasProduccion", {e, nombre, n(m)});
    };
    v.ObrasEjecucion = [&l](const QString& e, const QString& nombre, const QString& c, const QString& q,
                            int t, int m) {
        l << llamada("FRMObrasEjecucion", {e, nombre, c, q, n(t), n(m)});
    };
    v.Capacidades = [&l](const QString& e) { l << llamada("FRMCapacidades", {e}); };
    v.NuevaLicitacion = [this] {
        llamadas << u"FRMNuevaLicitacion(0)"_s;
        if (alElegirLicitacion)
            alElegirLicitacion();
        // Read after the hook, which can therefore still set or clear the answer.
        return licitacion;
    };
    v.DatosLicitacion = [this](const QString& e, const QString& nombre, const QString& q,
                               CLSLicitacion& lic) {
        llamadas << llamada("FRMDatosLicitacion", {e, nombre, q});
        // Keeps a copy of the record as it was at the call; a later call overwrites it, and the
        // caller's own record is left unchanged.
        licitacionRecibida = lic;
    };
    // Here nombre comes last, while PresentaNota takes it second; each text follows its own slot's
    // order.
    v.Correcciones = [&l](const QString& e, const QString& q, const QString& c, const QString& nombre) {
        l << llamada("FRMCorrecciones", {e, q, c, nombre});
    };
    v.PresentaNota = [&l](const QString& e, const QString& nombre, const QString& q, const QString& c) {
        l << llamada("FRMPresentaNota", {e, nombre, q, c});
    };
    v.PresentaCuenta = [&l](const QString& e, const QString& nombre) {
        l << llamada("FRMPresentaCuenta", {e, nombre});
    };
    v.Backup = [&l](FRMInicio&) { l << u"Backup()"_s; };
    v.RestaurarCopia = [&l](FRMInicio&) { l << u"RestaurarCopia()"_s; };
    v.CopiarUltimo = [&l](FRMInicio&) { l << u"CopiarUltimo()"_s; };
    v.Importar = [&l](FRMInicio&) { l << u"Importar()"_s; };
    return v;
}
