/*
 * Lets the user retype net values in a grid and writes the edited ones back. Cargar turns the rows
 * of LeerFilas into texts and keeps their keys in claves_ at the same index; GuardarDatos reads
 * the texts again and hands key and value to Actualizar. In between, the key, cell and exit
 * handlers share aceptado_, the last value taken, and pendiente_, the row whose text was refused,
 * or -1. While a row is pending, Enter no longer advances the cursor.
 */
#include "balance/VentanaValorNeto.h"

#include "balance/ReglasBalance.h"
#include "balance/ReglasBienes.h"
#include "common/base/AvisoError.h"
#include "common/base/Centavos.h"
#include "common/base/Conexion.h"
#include "common/ventanas/GrillaEditable.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

VentanaValorNeto::VentanaValorNeto(const DescripcionValorNeto& descripcion, QWidget* padre)
    : VentanaDatos(padre), descripcion_(descripcion), grilla_(new GrillaEditable(descripcion.columnas, this))
{
    setWindowTitle(descripcion.titulo);
    grilla_->setObjectName(descripcion.nombreGrilla);
    grilla_->EstablecerColumnaEditable(kColumnaValor);
    grilla_->EstablecerDecimales(kColumnaValor, Centavos::kDecimales);
    // The captions carry their widths, as the grid's format string gives them.
    QFont negrita = grilla_->horizontalHeader()->font();
    negrita.setBold(true);
    const QFontMetrics medida(negrita);
    for (int c = 0; c < descripcion.columnas.size(); ++c)
        grilla_->setColumnWidth(c, medida.horizontalAdvance(descripcion.columnas.at(c)) + 16);
    grilla_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"ABTNSalir"_s);
    EstablecerPreguntarAlSalir(false);
    EstablecerMarcaPresentacion(true);

    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addWidget(grilla_);
    cuerpo->addLayout(BotonesVentana());
    // Columns adding up to 700 give a window 740 wide; from 1060 on, the width stays at 1100.
    int ancho = 40;
    for (int c = 0; c < grilla_->columnCount(); ++c)
        ancho += grilla_->columnWidth(c);
    resize(qMin(ancho, 1100), 420);

    connect(grilla_, &GrillaEditable::TeclaSoltada, this, &VentanaValorNeto::teclaSoltada);
    connect(grilla_, &GrillaEditable::CeldaDejada, this, &VentanaValorNeto::celdaDejada);
    // Any change of a net value marks the company's presentation data as modified at "Guardar".
    connect(grilla_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* celda) {
        // Filling the grid also emits itemChanged, so cargando_ keeps a load from counting as an
        // edit.
        if (!cargando_ && celda->column() == kColumnaValor)
            MarcarModificado();
    });
    grilla_->EstablecerAlSalir([this] { return alSalir(); });
}

void VentanaValorNeto::MostrarFormulario(const QString& empresa)
{
    if (Abrir(empresa))
        MostrarModal();
}

void VentanaValorNeto::Cargar()
{
    // The rows are read before anything is cleared: if the read throws, the grid and claves_ stay
    // as they were and cargando_ is not left set.
    const QList<FilaValorNeto> filas = LeerFilas();
    cargando_ = true;
    grilla_->Vaciar();
    claves_.clear();
    for (const FilaValorNeto& f : filas) {
        QStringList textos = f.textos;
        // The texts fill columns 0 to 2, so the appended amount lands in kColumnaValor.
        textos.append(TextoImporte(f.valorNeto));
        grilla_->AgregarFila(textos);
        // GuardarDatos looks keys up by grid row, so the two must be filled in step and the rows
        // must keep this order.
        claves_.append(f.clave);
    }
    cargando_ = false;
    // A reload forgets the earlier entry state, whose row number could now point to a different
    // item.
    aceptado_ = Decimal(0);
    pendiente_ = -1;
    if (grilla_->CantidadFilas() > 0)
        grilla_->IrACelda(0, kColumnaValor);
}

QString VentanaValorNeto::TextoImporte(const CifraGuardada::ParaEditar& importe)
{
    return importe.cifra ? ReglasBalance::Importe(*importe.cifra) : importe.guardado;
}

std::optional<Decimal> VentanaValorNeto::importe(const QString& texto) const
{
    return ReglasBienes::LeerImporte(texto, descripcion_.rango);
}

void VentanaValorNeto::avisarNoNumero()
{
    dialogos().Informar(u"El valor ingresado no es un número válido"_s, QString());
}

void VentanaValorNeto::teclaSoltada(int tecla)
{
    const int fila = grilla_->currentRow();
    const int columna = grilla_->currentColumn();
    if (fila < 0)
        return;
    // Delete writes a zero, not an empty cell, because an edited cell left empty is refused on
    // saving. It also releases a pending row.
    if (tecla == Qt::Key_Delete && columna == kColumnaValor) {
        grilla_->EstablecerTextoActual(u"0"_s);
        aceptado_ = Decimal(0);
        pendiente_ = -1;
    } else if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && pendiente_ < 0) {
        enter();
    }
}

// Enter: a net value that is not a number holds the row until it is mended or deleted; otherwise the
// cursor goes one row down.
void VentanaValorNeto::enter()
{
    const int fila = grilla_->currentRow();
    const int columna = grilla_->currentColumn();
    if (columna == kColumnaValor) {
        const auto valor = importe(grilla_->TextoActual());
        if (!valor) {
            avisarNoNumero();
            pendiente_ = fila;
            return;
        }
        aceptado_ = *valor;
    }
    // On the last row the cursor stays where it is. In the other columns Enter moves down without
    // checking the text.
    if (fila + 1 < grilla_->CantidadFilas())
        grilla_->IrACelda(fila + 1, columna);
}

void VentanaValorNeto::celdaDejada(int fila, int columna)
{
    if (columna != kColumnaValor || fila < 0)
        return;
    const QString texto = grilla_->Texto(fila, columna);
    // An empty cell may be left without a message; a stored null is shown that way.
    if (texto.isEmpty())
        return;
    const auto valor = importe(texto);
    if (!valor) {
        avisarNoNumero();
        pendiente_ = fila;
    } else if (aceptado_.Signo() != 0) {
        aceptado_ = *valor;
        pendiente_ = -1;
    }
}

bool VentanaValorNeto::alSalir()
{
    const int fila = grilla_->currentRow();
    if (fila < 0 || grilla_->currentColumn() != kColumnaValor)
        return true;
    const QString texto = grilla_->TextoActual();
    if (texto.isEmpty())
        return true;
    const auto valor = importe(texto);
    if (!valor) {
        avisarNoNumero();
        return false;
    }
    // A value not yet taken goes through enter(), which records it in aceptado_ and also moves the
    // cursor one row down when there is one.
    if (*valor != aceptado_ && pendiente_ < 0)
        enter();
    return true;
}

bool VentanaValorNeto::GuardarDatos()
{
    // Every row the user edited is written; one not edited keeps its stored value exactly (every decimal,
    // NULL). A value shown as stored because it is no figure is refused until one is typed over it. A row
    // that cannot be written leaves all of them unwritten.
    Paso entero(conexion());
    for (int fila = 0; fila < grilla_->CantidadFilas(); ++fila) {
        const QString fallo = descripcion_.mensajeFallo + grilla_->Texto(fila, 1);
        const QString texto = grilla_->Texto(fila, kColumnaValor);
        const auto valor = importe(texto);
        // The only text without a figure that passes is an empty cell nobody edited. An edited
        // cell left empty is refused, and so is an unreadable stored text, even if untouched.
        if (!valor && !(texto.isEmpty() && !grilla_->CeldaModificada(fila, kColumnaValor))) {
            dialogos().Mostrar({fallo, Dialogos::TituloAplicacion()});
            return false;
        }
        // This must come before the write: an untouched empty cell gets this far with no value,
        // and dereferencing it below would be undefined.
        if (!grilla_->CeldaModificada(fila, kColumnaValor))
            continue;
        try {
            Actualizar(claves_.at(fila), *valor);
        } catch (const ErrorBaseDatos& e) {
            // Returning here skips Confirmar, so the rows already updated in this pass are not
            // kept either.
            AvisarError(e, fallo);
            return false;
        }
    }
    entero.Confirmar();
    return true;
}
