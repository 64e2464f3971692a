#pragma once

#include "shell/inicio/Acciones.h"

#include <QString>
#include <functional>
#include <optional>

class Conexion;
class FRMInicio;
class CLSLicitacion;

// What the company window hands back: its ModalResult (nonzero once the user saved in it) and IDEmpresa
// (the company's code; after a new company, the new one).
struct ResultadoDatosSociales
{
    int ModalResult = 0;
    QString IDEmpresa;
};

// The tender chosen in the tender picker FRMNuevaLicitacion (mode 0), read from its controls after
// "Aceptar": the client's id (CBComitentes' item data), the year and number boxes as typed and TipoLic.
struct LicitacionElegida
{
    QString Comitente;
    QString AnioLic;
    QString NroLic;
    QString TipoLic;
};

// The windows that the main window opens, one slot per window with that window's own arguments, in
// the order of its MostrarFormulario. Each slot creates the window, calls its members and shows it
// modally. A slot left empty is a window not built yet: the items that open it are disabled. Each
// subsystem fills its own slots in its file under shell/registro/, one line per window.
struct VentanasRegistradas
{
    // Company legal and fiscal data: FRMDatosSociales.
    std::function<ResultadoDatosSociales()> EmpresaNueva;                       // EstablecerModoNueva
    std::function<ResultadoDatosSociales(const QString& codigo)> EmpresaEditar; // EditarDatosEmpresa

    // Printing and preview: FRMViewForm for a fixed-text form key (EstablecerFormulario, then modal).
    std::function<void(const QString& formulario)> VerEquipoMinimo;
    std::function<void(const QString& formulario)> VerCondiciones;
    std::function<void(const QString& formulario)> VerDocumentacion;
    // FRMReimpPresentacion: CargarDatos(empresa, fechaPres, codigoControl),
    // cargarDatosPersona(tipoDoc, numeroDoc), EstablecerConexion(the main connection),
    // EstablecerArchivoPresentacion(archivo: the presentation file's name; empty when unknown).
    std::function<void(const QString& empresa, const QString& fechaPres, const QString& codigoControl,
                       const QString& tipoDoc, const QString& numeroDoc, Conexion& conexion,
                       const QString& archivo)>
        ReimpPresentacion;

    // Registration and update presentations: TipoTramite, TipoAct, then Mostrar_Formulario(empresa,
    // nombre, fechaInsRPCom, codigoQern, cuit).
    using Presentar = std::function<void(
        const QString& tipoTramite, const QString& tipoAct, const QString& empresa, const QString& nombre,
        const QString& fechaInsRPCom, const QString& codigoQern, const QString& cuit)>;
    Presentar Presentacion;     // FRMPresentacion
    Presentar PresentacionExtr; // FRMPresentacionExtr

    // Balance sheet and fixed assets: MostrarFormulario(empresa, modo).
    std::function<void(const QString& empresa, int modo)> Inmuebles;          // FRMInmuebles
    std::function<void(const QString& empresa, int modo)> EquiposEmp;         // FRMEquiposEmp
    std::function<void(const QString& empresa, int modo)> BalancesExistentes; // FRMBalancesExistentes

    // Works: FRMObrasEmp.MostrarFormulario(empresa).
    std::function<void(const QString& empresa)> ObrasEmp;

    // Technical representatives and capacity inputs.
    std::function<void(const QString& empresa)> RepTecnicos; // FRMRepTecnicos
    std::function<void(const QString& empresa, const QString& nombre, int modo)>
        ObrasTecnica; // FRMObrasTecnica
    std::function<void(const QString& empresa, const QString& nombre, int modo)>
        ObrasProduccion; // FRMObrasProduccion
    std::function<void(const QString& empresa, const QString& nombre, const QString& cuit,
                       const QString& codigoQern, int tipoDeclaracion, int modo)>
        ObrasEjecucion;                                      // FRMObrasEjecucion
    std::function<void(const QString& empresa)> Capacidades; // FRMCapacidades

    // Tenders: the picker FRMNuevaLicitacion in mode 0 (nothing when its ModalResult is not true), then
    // FRMDatosLicitacion.MostrarFormulario(empresa, nombre, codigoQern, the tender record).
    std::function<std::optional<LicitacionElegida>()> NuevaLicitacion;
    std::function<void(const QString& empresa, const QString& nombre, const QString& codigoQern,
                       CLSLicitacion& licitacion)>
        DatosLicitacion;

    // Corrections and other requests: Mostrar_Formulario with these arguments.
    std::function<void(const QString& empresa, const QString& codigoQern, const QString& cuit,
                       const QString& nombre)>
        Correcciones; // FRMCorrecciones
    std::function<void(const QString& empresa, const QString& nombre, const QString& codigoQern,
                       const QString& cuit)>
        PresentaNota;                                                                  // FRMPresentaNota
    std::function<void(const QString& empresa, const QString& nombre)> PresentaCuenta; // FRMPresentaCuenta

    // The main window's own tools: they work on its connection and company list.
    std::function<void(FRMInicio& inicio)> Backup;
    std::function<void(FRMInicio& inicio)> RestaurarCopia;
    std::function<void(FRMInicio& inicio)> CopiarUltimo;
    std::function<void(FRMInicio& inicio)> Importar;

    // Whether the windows that an action needs are registered.
    bool Disponible(Accion accion) const;
};

// The windows of the program as each subsystem registers them.
VentanasRegistradas VentanasDelPrograma();
