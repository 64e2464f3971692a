/*
 * Edits the company's bank account and its holders in one window. Cargar reads the account and
 * fills the boxes and the grid; GuardarDatos checks the boxes, writes the account and links it to
 * the company. The optional cuenta_ joins both halves: while it is empty, the first holder added
 * or the first save creates the account. An account created for a holder stays unlinked until
 * GuardarDatos runs Vincular.
 */
#include "people/FRMDatosBancarios.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/EntradaEscrita.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "people/CuentaBancariaRepo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kTituloTitular = u"Nombre del titular..."_s;

} // namespace

FRMDatosBancarios::FRMDatosBancarios(QWidget* padre)
    : VentanaLista({u"Nuevo Titular"_s, u"Modificar"_s, u"Quitar Titular"_s}, padre),
      OPCajaAhorro(new QRadioButton(u"Caja de Ahorro"_s, this)),
      OPCtaCTe(new QRadioButton(u"Cuenta Corriente"_s, this)), TXTNroCuenta(new QLineEdit(this)),
      TXTCBU(new QLineEdit(this)), TXTSucursal(new CajaMayusculas(this)),
      TXTDenominacion(new CajaMayusculas(this))
{
    setWindowTitle(u"Datos de Cuenta Bancaria..."_s);
    OPCajaAhorro->setObjectName(u"OPCajaAhorro"_s);
    OPCtaCTe->setObjectName(u"OPCtaCTe"_s);
    TXTNroCuenta->setObjectName(u"TXTNroCuenta"_s);
    TXTCBU->setObjectName(u"TXTCBU"_s);
    TXTSucursal->setObjectName(u"TXTSucursal"_s);
    TXTDenominacion->setObjectName(u"TXTDenominacion"_s);
    Grilla()->setObjectName(u"DGRDTitulares"_s);
    Grilla()->EstablecerColumnas({{u"NOMBRE"_s, u"NOMBRE"_s, 7500}});
    BotonNuevo()->setObjectName(u"CMDNuevo"_s);
    BotonModificar()->setObjectName(u"CMDModificar"_s);
    BotonEliminar()->setObjectName(u"CMDQuitar"_s);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"BTNSalir"_s);
    BotonBorrador()->setObjectName(u"ABTNVisualizar"_s);
    EstablecerFormularioBorrador(u"11"_s);
    BotonBorrador()->setText(u"Visualizar"_s);
    // The preview shows the account as last saved.
    EstablecerGuardadoBorrador(GuardadoBorrador::Ninguno);
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntarAlSalir(false);
    EstablecerPreguntaEliminar(u"¿Confirma la eliminación del titular seleccionado?"_s,
                               Preguntas::Forma::Advertencia);

    // The casts give the list's elements one type; without them the loop's braced list has no
    // common type to deduce.
    for (QLineEdit* c : {TXTNroCuenta, TXTCBU, static_cast<QLineEdit*>(TXTSucursal),
                         static_cast<QLineEdit*>(TXTDenominacion)}) {
        Aspecto::PintarFondo(c, Aspecto::kRequerido);
        c->setMinimumWidth(280);
    }
    auto* cuenta = new QGridLayout;
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(OPCajaAhorro);
    tipos->addWidget(OPCtaCTe);
    tipos->addStretch();
    cuenta->addWidget(new QLabel(u"Tipo de Cuenta:"_s, this), 0, 0);
    cuenta->addLayout(tipos, 0, 1);
    cuenta->addWidget(new QLabel(u"Número de Cuenta:"_s, this), 1, 0);
    cuenta->addWidget(TXTNroCuenta, 1, 1);
    cuenta->addWidget(new QLabel(u"CBU:"_s, this), 2, 0);
    cuenta->addWidget(TXTCBU, 2, 1);
    cuenta->addWidget(new QLabel(u"Sucursal:"_s, this), 3, 0);
    cuenta->addWidget(TXTSucursal, 3, 1);
    cuenta->addWidget(new QLabel(u"Denominación:"_s, this), 4, 0);
    cuenta->addWidget(TXTDenominacion, 4, 1);
    // The account's boxes go in at position 0 and the heading at 1, which puts both ahead of what
    // the base class already laid out in the body.
    Cuerpo()->insertLayout(0, cuenta);
    Cuerpo()->insertWidget(1, new QLabel(u"TITULARES"_s, this));
    // The account's type first, then its boxes, above the holders and their buttons.
    OrdenTabulacion({OPCajaAhorro, OPCtaCTe, TXTNroCuenta, TXTCBU, TXTSucursal, TXTDenominacion, Grilla(),
                     BotonNuevo(), BotonModificar(), BotonEliminar()});

    // Choosing the type is a change too: the presentation must carry it.
    MarcarAlEditar({TXTNroCuenta, TXTCBU, TXTSucursal, TXTDenominacion, OPCajaAhorro, OPCtaCTe});
    resize(560, 480);
}

void FRMDatosBancarios::MostrarFormulario(const QString& codigo)
{
    if (Abrir(codigo))
        MostrarModal();
}

// Auto-exclusive buttons refuse to be left all unchecked, so exclusivity is lifted while both are
// set and restored afterwards. Without that, loading an account with no type could leave the
// earlier choice showing.
void FRMDatosBancarios::elegirTipo(const QString& tipo)
{
    // A stored type shows as savings for 'A' and as current for any other letter; Null chooses neither.
    for (QRadioButton* b : {OPCajaAhorro, OPCtaCTe})
        b->setAutoExclusive(false);
    // Type "A" checks savings, "C" checks current, and an empty type checks neither.
    OPCajaAhorro->setChecked(!tipo.isEmpty() && tipo == u"A"_s);
    OPCtaCTe->setChecked(!tipo.isEmpty() && tipo != u"A"_s);
    for (QRadioButton* b : {OPCajaAhorro, OPCtaCTe})
        b->setAutoExclusive(true);
}

void FRMDatosBancarios::Cargar()
{
    // A company without an account gets it at its first write, so that opening the window does not
    // take the database's one writer.
    const auto cuenta = CuentaBancariaRepo::DeEmpresa(conexion(), CodigoEmpresa());
    cuenta_ = cuenta ? std::optional<qint64>(cuenta->id) : std::nullopt;
    // Without an account the boxes are filled from a default CuentaBancaria, which clears whatever
    // they showed before.
    const CuentaBancaria c = cuenta.value_or(CuentaBancaria{});
    TXTDenominacion->setText(c.denominacion);
    TXTSucursal->setText(c.sucursal);
    TXTNroCuenta->setText(c.numero);
    TXTCBU->setText(c.cbu);
    elegirTipo(c.tipo);
    // -1 stands for "no account yet": the query still runs and gives the grid its columns, and no
    // holders are expected under that number.
    Grilla()->Consultar(conexion(), CuentaBancariaRepo::Titulares(cuenta_.value_or(-1)));
}

// Returns true only once the account is written and linked. The checks come before the first
// write, so a refusal there leaves the database untouched.
bool FRMDatosBancarios::GuardarDatos()
{
    CuentaBancaria c;
    // Savings is stored as "A" and current as "C"; with neither button checked the type stays
    // null, and EvaluarCuenta judges the account with that gap.
    c.tipo = OPCajaAhorro->isChecked() ? u"A"_s : OPCtaCTe->isChecked() ? u"C"_s : QString();
    c.numero = TXTNroCuenta->text();
    c.cbu = TXTCBU->text();
    c.sucursal = TXTSucursal->text();
    c.denominacion = TXTDenominacion->text();
    switch (EvaluarCuenta(c)) {
    // Nothing is reported here, unlike the incomplete case, which tells the user that data is
    // missing.
    case EstadoCuenta::SinDatos:
        return false;
    case EstadoCuenta::Incompleta:
        dialogos().Informar(u"Falta completar algunos datos"_s, QString(), Dialogos::Icono::Informacion);
        return false;
    case EstadoCuenta::Completa:
        break;
    }
    // The holders are counted in the grid, not in the database, so the grid must be reloaded after
    // each holder written.
    if (!Grilla()->HayFilas()) {
        dialogos().Informar(u"Debe ingresar al menos un titular de la cuenta."_s,
                            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        return false;
    }
    // Creating, writing and linking belong to one step, confirmed only after Vincular succeeds.
    // The return on a missing company row leaves the step unconfirmed.
    Paso paso(conexion());
    // An account made earlier for a holder is reused, so the holders already stored under its id
    // stay with it.
    c.id = cuenta_ ? *cuenta_ : CuentaBancariaRepo::Crear(conexion());
    CuentaBancariaRepo::Guardar(conexion(), c);
    if (!CuentaBancariaRepo::Vincular(conexion(), CodigoEmpresa(), c.id)) {
        // Stored but tied to no company, the account would be lost and made again at each opening.
        dialogos().Informar(
            u"No se encuentran los datos de la empresa; guárdelos antes de cargar la cuenta bancaria."_s,
            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        return false;
    }
    paso.Confirmar();
    // The id is remembered only after the confirmation; set earlier, it could name an account from
    // a step that was not kept.
    cuenta_ = c.id;
    return true;
}

void FRMDatosBancarios::Nuevo()
{
    // The new account's id waits here until the write is accepted. Kept in cuenta_ at once, it
    // would survive a failed write and later holders would go to an account that does not exist.
    std::optional<qint64> creada;
    qint64 id = 0;
    // A holder the database did not take is asked again as typed.
    const auto escrito = EntradaEscrita::Preguntar(
        this, {u"Nombre:"_s, kTituloTitular, QString()}, [&](const QString& respuesta) {
            // The boxes for branch and denomination are CajaMayusculas; this prompt gives plain
            // text, so the name is put in capitals here.
            const QString nombre = respuesta.toUpper();
            if (nombre.isEmpty())
                return EntradaEscrita::Resultado::Descartada;
            return EntradaEscrita::Segun(Escribir(
                [&] {
                    // This runs again when the user retries, so it decides afresh: with cuenta_
                    // set nothing is created, otherwise a new account comes first because the
                    // holder is numbered within it. Both writes share one Escribir.
                    creada = cuenta_ ? std::nullopt : std::optional(CuentaBancariaRepo::Crear(conexion()));
                    id = CuentaBancariaRepo::AgregarTitular(conexion(), cuenta_ ? *cuenta_ : *creada, nombre);
                },
                u"No se pudo cargar el nuevo titular de la cuenta."_s));
        });
    if (!escrito)
        return;
    if (creada)
        cuenta_ = creada;
    // The query is issued anew instead of reloaded, because with a first holder the grid was still
    // asking for account -1. IrA then moves to the holder just added.
    Intentar([&] {
        Grilla()->Consultar(conexion(), CuentaBancariaRepo::Titulares(*cuenta_));
        Grilla()->IrA(u"ID"_s, id);
    });
}

void FRMDatosBancarios::Modificar()
{
    // Besides a row, the account must exist, since the write below dereferences cuenta_.
    if (Grilla()->FilaActual() < 0 || !cuenta_)
        return;
    // The id is read before the prompt, so the write and the reload refer to the row that was
    // selected when the prompt opened.
    const qint64 id = Grilla()->Valor(u"ID"_s).toLongLong();
    const auto escrito = EntradaEscrita::Preguntar(
        this, {u"Nombre:"_s, kTituloTitular, Grilla()->Valor(u"NOMBRE"_s).toString()},
        [&](const QString& respuesta) {
            const QString nombre = respuesta.toUpper();
            if (nombre.isEmpty())
                return EntradaEscrita::Resultado::Descartada;
            return EntradaEscrita::Segun(
                Escribir([&] { CuentaBancariaRepo::ModificarTitular(conexion(), *cuenta_, id, nombre); },
                         u"No se pudo modificar el titular de la cuenta."_s));
        });
    if (escrito)
        Intentar([&] { Grilla()->Recargar(u"ID"_s, id); });
}

void FRMDatosBancarios::EliminarActual()
{
    // Holders are numbered within their account, so the holder's id alone does not identify the
    // row. Without an account, -1 takes the place of its number.
    CuentaBancariaRepo::QuitarTitular(conexion(), cuenta_.value_or(-1),
                                      Grilla()->Valor(u"ID"_s).toLongLong());
}
