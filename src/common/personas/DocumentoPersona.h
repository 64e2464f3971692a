#pragma once

#include "common/personas/PersonasRepo.h"

#include <QObject>
#include <functional>

class Conexion;
class QComboBox;
class QLineEdit;
class QWidget;

// The document boxes of a person's dialog: the type list ("DNI", "CI", "LE", none chosen at first) and
// the number box. When the user leaves the number, or chooses a type with a number typed, its dots go
// and, with a type chosen, the person is looked up: a stored person's names fill the name boxes; an unknown
// document empties them or leaves them as typed, as the window says. The look-up never keeps the focus in the
// box. Use:
//
//     documento_ = new DocumentoPersona(u"CBTipoDoc"_s, u"TXTNroDocumento"_s, this);
//     documento_->EstablecerConexion([this]() -> Conexion& { return conexion(); });
//     documento_->EstablecerNombres(TXTNombre, TXTApellido, DocumentoPersona::SinPersona::Conservar);
//     documento_->AlEncontrar([this](const PersonasRepo::Persona& p) { ... the role's own boxes ... });
//     grid->addWidget(documento_->Tipo(), 0, 1);  grid->addWidget(documento_->Numero(), 0, 3);
//     ... documento_->Documento(), documento_->Mostrar({u"DNI"_s, u"20123456"_s})
class DocumentoPersona : public QObject
{
    Q_OBJECT

public:
    // What an unknown document does to the name boxes.
    enum class SinPersona
    {
        Conservar,
        Vaciar
    };

    // The two boxes, children of `padre`, named for the window's tests and for its layout.
    DocumentoPersona(const QString& nombreTipo, const QString& nombreNumero, QWidget* padre);

    QComboBox* Tipo() const { return tipo_; }
    QLineEdit* Numero() const { return numero_; }

    // The connection of the look-up, asked for at each look-up (dialogs open theirs lazily).
    void EstablecerConexion(std::function<Conexion&()> conexion) { conexion_ = std::move(conexion); }
    void EstablecerNombres(QLineEdit* nombre, QLineEdit* apellido, SinPersona sinPersona);
    // The role's own use of a found person (its CUIL, nationality...), after the names.
    void AlEncontrar(std::function<void(const PersonasRepo::Persona&)> encontrada)
    {
        encontrada_ = std::move(encontrada);
    }
    // What every look-up ends with, the person found or nothing (no type chosen, or no person under the
    // document); not called when the database fails.
    void AlTerminar(std::function<void(const std::optional<PersonasRepo::Persona>&)> terminada)
    {
        terminada_ = std::move(terminada);
    }

    // The chosen type (empty when none) and the number without dots.
    PersonasRepo::Documento Documento() const;
    // Chooses the type (none when it is not in the list) and shows the number; looks nothing up.
    void Mostrar(const PersonasRepo::Documento& documento);
    void Vaciar();

    // What leaving the number runs; a database failure is told to the user.
    void Buscar();

private:
    QComboBox* tipo_;
    QLineEdit* numero_;
    QLineEdit* nombre_ = nullptr;
    QLineEdit* apellido_ = nullptr;
    SinPersona sinPersona_ = SinPersona::Conservar;
    bool mostrando_ = false; // Mostrar or Vaciar is setting the boxes
    std::function<Conexion&()> conexion_;
    std::function<void(const PersonasRepo::Persona&)> encontrada_;
    std::function<void(const std::optional<PersonasRepo::Persona>&)> terminada_;
};
