#pragma once

#include "common/personas/PersonasRepo.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class Conexion;
class QComboBox;
class QLineEdit;
class QWidget;

// The document boxes of a person's dialog: the type list ("DNI", "CI", "LE", none chosen at first) and
// the number box. When the user leaves the number, or chooses a type with a number typed, its dots go
// and, with a type chosen, the person is looked up: a stored person's names fill the name boxes; an unknown
// document empties them or leaves them as typed, as the window says. The document the boxes show already
// (the record's as loaded, or the last one looked up) is looked up no more: every box keeps what it shows,
// names and edits included. The look-up never keeps the focus in the box.
//
// The other stored values of the person that the window writes (its address, CUIL, a representative's
// phone) are data boxes (AgregarDato). A look-up of another document than the one the boxes show sets
// them, each noted as loaded and standing for the stored value it shows, so that a box left as shown
// writes back what is stored (a Null stays Null) and an edited one writes what it shows:
// - a person found, the record's own among them, shows that person's values as stored now (what the
//   window's last save wrote, or another part of the window or another window since); a value the person
//   has not stored shows empty and stands for nothing stored;
// - a document no one has leaves each box as it is, standing for the record's own value at most, never
//   for another person's.
// A type changed on the record's own number, under which no one is stored, corrects the document: the
// names stay, whatever the window's rule for an unknown document. A save kept (ValorIntacto::Confirmar on
// the window) makes the document shown the record's, and what each data box wrote its stored value. Use:
//
//     documento_ = new DocumentoPersona(u"CBTipoDoc"_s, u"TXTNroDocumento"_s, this);
//     documento_->EstablecerConexion([this]() -> Conexion& { return conexion(); });
//     documento_->EstablecerNombres(TXTNombre, TXTApellido, DocumentoPersona::SinPersona::Conservar);
//     const auto domicilio = DocumentoPersona::DatoPersona(&PersonasRepo::Persona::domicilio);
//     documento_->AgregarDato(TXTDomicilio, domicilio);
//     documento_->AlEncontrar([this](const PersonasRepo::Persona& p) { ... the role's own boxes ... });
//     grid->addWidget(documento_->Tipo(), 0, 1);
//     grid->addWidget(documento_->Numero(), 0, 3);
//     ... documento_->Mostrar({u"DNI"_s, u"20123456"_s});
//     ... documento_->MostrarDato(TXTDomicilio, domicilioGuardado);
//     ... documento_->Documento(), documento_->Escrito(TXTDomicilio)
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
    // How a data box reads its value for a person found: the stored value (a null text for Null), or
    // nothing when the person has none (the box then shows empty and stands for nothing stored).
    using Lector = std::function<std::optional<QString>(Conexion&, const PersonasRepo::Documento&,
                                                        const PersonasRepo::Persona&)>;
    void AgregarDato(QLineEdit* caja, Lector leer);
    // A column of PERSONA, as a data box reads it.
    static Lector DatoPersona(QVariant PersonasRepo::Persona::*columna);

    // What every look-up ends with, the person found or nothing (no type chosen, or no person under the
    // document); not called when the database fails.
    void AlTerminar(std::function<void(const std::optional<PersonasRepo::Persona>&)> terminada)
    {
        terminada_ = std::move(terminada);
    }

    // The chosen type (empty when none) and the number without dots.
    PersonasRepo::Documento Documento() const;
    // Chooses the type (none when it is not in the list) and shows the number of the record the window
    // loads; looks nothing up. The data boxes show that person from then on (the window fills them,
    // MostrarDato).
    void Mostrar(const PersonasRepo::Documento& documento);
    // Empties both boxes and forgets the record; the data boxes stand for nothing stored.
    void Vaciar();
    // The data box shows the stored value of the record the window loads (a null text for Null) and stands
    // for it.
    void MostrarDato(QLineEdit* caja, const QString& guardado);
    // The stored value the data box stands for: the one it was loaded with or a look-up filled it with;
    // nothing while it shows nothing stored.
    std::optional<QString> Guardado(const QLineEdit* caja) const;
    // What the data box writes: the stored value it stands for while it shows it untouched, else its text
    // (ValorIntacto).
    QString Escrito(const QLineEdit* caja) const;

    // What leaving the number runs (nothing on the document the boxes show); a database failure is told to
    // the user.
    void Buscar();

    // The person shown as stored now (none when nobody holds the document): taken before another window,
    // or another part of this one, may change it, and followed after it (Seguir).
    std::optional<PersonasRepo::Persona> Guardada() const;
    // The person shown was changed elsewhere (`antes`, as Guardada gave it before; none: nobody was stored
    // under the document, an empty name box shows that): a name box that still shows the stored names, and
    // a data box left as shown, show the person as stored now and stand for it; an edited box keeps its
    // edit. May throw ErrorBaseDatos.
    void Seguir(const std::optional<PersonasRepo::Persona>& antes);

private:
    void confirmado();

    QComboBox* tipo_;
    QLineEdit* numero_;
    QLineEdit* nombre_ = nullptr;
    QLineEdit* apellido_ = nullptr;
    SinPersona sinPersona_ = SinPersona::Conservar;
    bool mostrando_ = false; // Mostrar or Vaciar is setting the boxes
    struct Dato
    {
        QLineEdit* caja;
        Lector leer;
        std::optional<QString> guardado; // what the box stands for
        std::optional<QString> propio;   // the record's stored value (MostrarDato)
    };
    Dato* dato(const QLineEdit* caja);
    const Dato* dato(const QLineEdit* caja) const;
    void mostrarDatos(const PersonasRepo::Documento& documento,
                      const std::optional<PersonasRepo::Persona>& persona);
    QList<Dato> datos_;
    PersonasRepo::Documento propio_;   // the record's document (Mostrar; none: a new record)
    PersonasRepo::Documento mostrado_; // the document the data boxes show (none: empty)
    std::function<Conexion&()> conexion_;
    std::function<void(const PersonasRepo::Persona&)> encontrada_;
    std::function<void(const std::optional<PersonasRepo::Persona>&)> terminada_;
};
