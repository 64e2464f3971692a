/*
 * Gives the person dialog two check boxes for what an accountant signs, and turns the boxes into a
 * record. Loading a record fills the boxes, keeps a copy and sets mode 1; in that mode Aceptado
 * sets each mark against that copy, so an edit has to be loaded before it is accepted. A document
 * that matches stored signatures overwrites both marks on the way.
 */
#include "people/FRMNuevoContador.h"

#include "common/personas/DocumentoPersona.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ValorIntacto.h"
#include "people/ContadoresRepo.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

FRMNuevoContador::FRMNuevoContador(QWidget* padre)
    : DialogoPersona(u"Contador de la empresa..."_s, u"Editar Datos Contador de la Sociedad..."_s, padre)
{
    CHKFirmaBalance = new QCheckBox(u"Firma Balance"_s, Contenido());
    CHKFirmaBalance->setObjectName(u"CHKFirmaBalance"_s);
    CHKFirmaFormularios = new QCheckBox(u"Firma Formularios del QERN"_s, Contenido());
    CHKFirmaFormularios->setObjectName(u"CHKFirmaFormularios"_s);
    AgregarFila({}, CHKFirmaBalance);
    AgregarFila({}, CHKFirmaFormularios);

    // An accountant of any company brings what the person signs.
    Documento()->AlEncontrar([this](const PersonasRepo::Persona&) {
        // When the lookup gives nothing, both marks stay as they stand, ticks made by the user
        // included.
        if (const auto firmas = ContadoresRepo::FirmasGuardadas(conexion(), DocumentoIngresado())) {
            CHKFirmaFormularios->setChecked(firmas->formularios);
            CHKFirmaBalance->setChecked(firmas->balance);
        }
    });
}

void FRMNuevoContador::CargarDatosContadoresSoc(const CLSContador& datos)
{
    MostrarPersona(datos.Documento(), datos.Nombre, datos.Apellido);
    // Only "S" ticks a box. Any other text, empty or null too, shows it unticked, and the screen
    // alone can't tell those apart.
    CHKFirmaBalance->setChecked(datos.FirmaBalance == u"S"_s);
    CHKFirmaFormularios->setChecked(datos.FirmaFormularios == u"S"_s);
    contador_ = datos;
    EstablecerModo(1);
}

bool FRMNuevoContador::Validar()
{
    // Run before the signature test and its result kept, so the required boxes are gone through
    // even when the message below ends the check.
    const bool completos = Requeridos().Pintar();
    // What the accountant signs is told first, also when boxes are missing.
    if (!CHKFirmaBalance->isChecked() && !CHKFirmaFormularios->isChecked()) {
        dialogos().Informar(u"Debe indicar qué documentación firma el contador"_s,
                            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        return false;
    }
    if (!completos)
        dialogos().Mostrar(FaltanDatos());
    return completos;
}

void FRMNuevoContador::Aceptado()
{
    CLSContador c;
    const PersonasRepo::Documento documento = DocumentoIngresado();
    c.TipoDoc = documento.tipo;
    c.NroDoc = documento.numero;
    c.Apellido = TXTApellido->text();
    c.Nombre = TXTNombre->text();
    // Left as loaded, a mark keeps what was stored (NULL included).
    const bool edicion = Modo() == 1;
    c.FirmaBalance =
        ValorIntacto::Marca(CHKFirmaBalance, edicion ? std::optional(contador_.FirmaBalance) : std::nullopt);
    c.FirmaFormularios = ValorIntacto::Marca(
        CHKFirmaFormularios, edicion ? std::optional(contador_.FirmaFormularios) : std::nullopt);
    // From here on the accepted record replaces the loaded one, and RetornarContador returns it.
    contador_ = c;
}
