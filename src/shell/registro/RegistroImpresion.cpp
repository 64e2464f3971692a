/*
 * Fills the printing slots: three previews of fixed-text forms and the reprint window. A preview
 * slot is filled only if its form can be found at registration time, so a form without a design
 * leaves the slot empty and Disponible answers false for its action.
 */
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "printing/ClavesFormularios.h"
#include "printing/FRMReimpPresentacion.h"
#include "printing/VistaPrevia.h"
#include "reports/designs/Catalogo.h"
#include "shell/registro/Registro.h"

using namespace Qt::StringLiterals;

namespace {

// The preview of a fixed-text form (FRMViewForm with no company), once the form's design is in the catalogue.
std::function<void(const QString&)> vistaFija(const QString& clave)
{
    const ClaveFormulario* c = BuscarClave(clave);
    // The null test must come first, because the key is dereferenced to find its design.
    if (!c || !BuscarDiseno(DisenoDeClave(*c, {})))
        return {};
    // The lambda shows the key given at the call, not the one checked above, so callers must pass
    // the slot's own key.
    return [](const QString& formulario) { MostrarVistaPrevia(SolicitudVistaPrevia{formulario}); };
}

} // namespace

// Printing and preview (src/printing).
void RegistrarImpresion(VentanasRegistradas& v)
{
    v.VerEquipoMinimo = vistaFija(u"EquipoMinimo"_s);
    v.VerCondiciones = vistaFija(u"Condiciones"_s);
    v.VerDocumentacion = vistaFija(u"Documentacion"_s);
    v.ReimpPresentacion = [](const QString& empresa, const QString& fechaPres, const QString& codigoControl,
                             const QString& tipoDoc, const QString& numeroDoc, Conexion& conexion,
                             const QString& archivo) {
        FRMReimpPresentacion ventana(VentanaActiva());
        ventana.CargarDatos(empresa, fechaPres, codigoControl);
        ventana.cargarDatosPersona(tipoDoc, numeroDoc);
        ventana.EstablecerConexion(conexion);
        ventana.EstablecerArchivoPresentacion(archivo);
        // Runs last, once the data, the person, the connection and the file name are all set.
        EjecutarModal(ventana);
    };
}
