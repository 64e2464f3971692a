/*
 * Collects the window slots of the subsystems and tells which menu actions can run.
 * VentanasDelPrograma starts from an empty set and passes it through the registration functions;
 * Disponible then looks only at whether the slots behind an action hold a function. It calls none
 * of them, so asking opens no window.
 */
#include "shell/inicio/VentanasRegistradas.h"

#include "shell/registro/Registro.h"

bool VentanasRegistradas::Disponible(Accion accion) const
{
    // There is no default case, so a compiler that checks enum switches can point out an action
    // added without a rule here. The first five actions depend on no slot.
    switch (accion) {
    case Accion::Ninguna:
    case Accion::Borrar:
    case Accion::CargarCodigo:
    case Accion::VerInstructivo:
    case Accion::AcercaDe:
        return true;
    case Accion::Alta:
        return bool(EmpresaNueva);
    case Accion::Modificacion:
        return bool(EmpresaEditar);
    case Accion::Importar:
        return bool(Importar);
    case Accion::Inmuebles:
        return bool(Inmuebles);
    case Accion::Equipos:
        return bool(EquiposEmp);
    case Accion::Balances:
        return bool(BalancesExistentes);
    case Accion::RepTecnicos:
        return bool(RepTecnicos);
    case Accion::Obras:
        return bool(ObrasEmp);
    case Accion::ObrasTecnica:
        return bool(ObrasTecnica);
    case Accion::ObrasProduccion:
        return bool(ObrasProduccion);
    case Accion::ObrasEjecucion:
    case Accion::DeclaracionObrasLicitacion:
    // The three actions share one window and differ only in the arguments passed to it.
    case Accion::DeclaracionObrasSola:
        return bool(ObrasEjecucion);
    case Accion::Capacidades:
        return bool(Capacidades);
    case Accion::VerEquipoMinimo:
        return bool(VerEquipoMinimo);
    case Accion::VerCondiciones:
        return bool(VerCondiciones);
    case Accion::VerDocumentacion:
        return bool(VerDocumentacion);
    case Accion::InscripcionMenu:
    case Accion::InscripcionBarra:
    case Accion::ActualizacionOrdinariaMenu:
    case Accion::ActualizacionOrdinariaBarra:
    case Accion::ActualizacionExtraordinariaMenu:
        return bool(Presentacion);
    case Accion::ActualizacionExtraordinariaBarra:
        return bool(PresentacionExtr);
    case Accion::Reimprimir:
        return bool(ReimpPresentacion);
    case Accion::CertificadoLicitar:
        // The picker supplies the tender that the second window needs, so one slot without the
        // other is not enough.
        return NuevaLicitacion && DatosLicitacion;
    case Accion::Correcciones:
        return bool(Correcciones);
    case Accion::Notas:
        return bool(PresentaNota);
    case Accion::CuentaBancaria:
        return bool(PresentaCuenta);
    case Accion::Backup:
        return bool(Backup);
    case Accion::RestaurarCopia:
        return bool(RestaurarCopia);
    case Accion::CopiarUltimo:
        return bool(CopiarUltimo);
    }
    // Reached only by a value that no case names; such an action counts as not available.
    return false;
}

VentanasRegistradas VentanasDelPrograma()
{
    VentanasRegistradas v;
    RegistrarEmpresa(v);
    RegistrarImpresion(v);
    RegistrarPresentacion(v);
    RegistrarBalance(v);
    RegistrarObras(v);
    RegistrarCapacidades(v);
    RegistrarLicitaciones(v);
    // Has to come after RegistrarBalance and RegistrarCapacidades: it hands their slots to the
    // corrections window as they stand at this moment, and slots filled later would not reach it.
    RegistrarSolicitudes(v);
    RegistrarHerramientas(v);
    return v;
}
