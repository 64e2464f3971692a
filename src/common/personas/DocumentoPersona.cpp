#include "common/personas/DocumentoPersona.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/MDLTipos.h"
#include "common/ventanas/ComprobacionSalida.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

DocumentoPersona::DocumentoPersona(const QString& nombreTipo, const QString& nombreNumero, QWidget* padre)
    : QObject(padre), tipo_(new QComboBox(padre)), numero_(new QLineEdit(padre))
{
    tipo_->setObjectName(nombreTipo);
    tipo_->addItems(PersonasRepo::TiposDocumento());
    tipo_->setCurrentIndex(-1);
    numero_->setObjectName(nombreNumero);
    ComprobarAlSalir(numero_, [this] {
        Buscar();
        return true;
    });
    // A type chosen or changed under a number already typed names another document: it is looked up as
    // leaving the number is, so that the boxes show the person the save will write.
    connect(tipo_, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (!mostrando_ && indice >= 0 && !numero_->text().isEmpty())
            Buscar();
    });
}

void DocumentoPersona::EstablecerNombres(QLineEdit* nombre, QLineEdit* apellido, SinPersona sinPersona)
{
    nombre_ = nombre;
    apellido_ = apellido;
    sinPersona_ = sinPersona;
}

PersonasRepo::Documento DocumentoPersona::Documento() const
{
    return {tipo_->currentText(), MDLTipos::QuitarPuntosDocumento(numero_->text())};
}

void DocumentoPersona::Mostrar(const PersonasRepo::Documento& documento)
{
    const QScopedValueRollback mostrando(mostrando_, true);
    tipo_->setCurrentIndex(tipo_->findText(documento.tipo));
    numero_->setText(documento.numero);
}

void DocumentoPersona::Vaciar()
{
    const QScopedValueRollback mostrando(mostrando_, true);
    tipo_->setCurrentIndex(-1);
    numero_->clear();
}

void DocumentoPersona::Buscar()
{
    if (!numero_->text().isEmpty())
        numero_->setText(MDLTipos::QuitarPuntosDocumento(numero_->text()));
    if (!conexion_)
        return;
    if (tipo_->currentIndex() < 0) {
        if (terminada_)
            terminada_(std::nullopt);
        return;
    }
    try {
        // No person has an empty number.
        const auto persona =
            numero_->text().isEmpty() ? std::nullopt : PersonasRepo::Buscar(conexion_(), Documento());
        if (!persona) {
            if (sinPersona_ == SinPersona::Vaciar) {
                if (nombre_)
                    nombre_->clear();
                if (apellido_)
                    apellido_->clear();
            }
            if (terminada_)
                terminada_(std::nullopt);
            return;
        }
        if (nombre_)
            nombre_->setText(persona->nombre);
        if (apellido_)
            apellido_->setText(persona->apellido);
        if (encontrada_)
            encontrada_(*persona);
        if (terminada_)
            terminada_(persona);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}
