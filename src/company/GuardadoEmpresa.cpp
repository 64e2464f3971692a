/*
 * Checks an edited company and then writes its row, the owner and spouse of a sole owner, and its
 * addresses, in that order. Refusals and database errors are told to the user here, and the caller
 * gets only true or false. After a false, some of the writes may already have been made on the
 * caller's connection.
 */
#include "company/GuardadoEmpresa.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "company/DuenoConyugeRepo.h"

using namespace Qt::StringLiterals;

namespace {

void informarFallo(const ErrorBaseDatos& error)
{
    // A busy database is not the user's data being wrong: say what to do about it.
    dialogos().Informar(error.Ocupada() ? error.Mensaje() : u"No se pudo modificar los datos cargados."_s,
                        Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

} // namespace

bool EscribirEmpresa(Conexion& conexion, EdicionEmpresa& e)
{
    if (e.modoNueva) {
        const auto nombre = ReglasEmpresa::RazonSocialNueva(e.fila.razonSocial.toString());
        if (!nombre.acepta) {
            dialogos().Informar(nombre.mensaje, QString(), Dialogos::Icono::Informacion);
            return false;
        }
    }
    // The owner and the spouse are checked before anything is written.
    if (!e.fila.esSociedad()) {
        const auto dueno = ReglasEmpresa::ComprobarDuenoConyuge(e.dueno);
        if (!dueno.acepta) {
            dialogos().Informar(dueno.mensaje, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
            return false;
        }
    }
    const qint64 codigo = e.fila.codigo;
    try {
        {
            // The inner braces end this step before the next writes begin; if EscribirFila throws,
            // Confirmar is not reached.
            Paso paso(conexion);
            DatosEmpresaRepo::EscribirFila(conexion, e.fila);
            paso.Confirmar();
        }
        if (!e.fila.esSociedad())
            DuenoConyugeRepo::Guardar(conexion, codigo, e.dueno);
        // Taken by reference, so the address read back replaces the one in the caller's edition.
        // When Guardar returns false or nothing is read back, the edited address stays.
        for (Domicilio& domicilio : e.domicilios) {
            if (!DomiciliosRepo::Guardar(conexion, codigo, domicilio))
                continue;
            if (auto guardado = DomiciliosRepo::Cargar(conexion, codigo, domicilio.tipo))
                domicilio = *guardado;
        }
    } catch (const ErrorBaseDatos& error) {
        informarFallo(error);
        return false;
    }
    return true;
}
