#include "common/personas/DocumentoPersona.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/MDLTipos.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/ValorIntacto.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <tuple>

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
    ValorIntacto::AlConfirmar(this, [this] { confirmado(); });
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
    propio_ = Documento();
    mostrado_ = propio_;
}

void DocumentoPersona::Vaciar()
{
    const QScopedValueRollback mostrando(mostrando_, true);
    tipo_->setCurrentIndex(-1);
    numero_->clear();
    propio_ = {};
    mostrado_ = {};
    for (Dato& d : datos_) {
        d.guardado.reset();
        d.propio.reset();
    }
}

void DocumentoPersona::AgregarDato(QLineEdit* caja, Lector leer)
{
    datos_.append({caja, std::move(leer), std::nullopt, std::nullopt});
}

DocumentoPersona::Lector DocumentoPersona::DatoPersona(QVariant PersonasRepo::Persona::*columna)
{
    return [columna](Conexion&, const PersonasRepo::Documento&,
                     const PersonasRepo::Persona& p) -> std::optional<QString> {
        const QVariant& v = p.*columna;
        return v.isNull() ? QString() : v.toString();
    };
}

DocumentoPersona::Dato* DocumentoPersona::dato(const QLineEdit* caja)
{
    for (Dato& d : datos_)
        if (d.caja == caja)
            return &d;
    return nullptr;
}

const DocumentoPersona::Dato* DocumentoPersona::dato(const QLineEdit* caja) const
{
    return const_cast<DocumentoPersona*>(this)->dato(caja);
}

void DocumentoPersona::MostrarDato(QLineEdit* caja, const QString& guardado)
{
    Dato* d = dato(caja);
    Q_ASSERT(d);
    caja->setText(guardado);
    d->guardado = guardado;
    d->propio = guardado;
}

std::optional<QString> DocumentoPersona::Guardado(const QLineEdit* caja) const
{
    const Dato* d = dato(caja);
    return d ? d->guardado : std::nullopt;
}

QString DocumentoPersona::Escrito(const QLineEdit* caja) const
{
    const std::optional<QString> guardado = Guardado(caja);
    return guardado ? ValorIntacto::Valor(caja, caja->text(), *guardado)
                    : ValorIntacto::ValorNuevo(caja, caja->text());
}

void DocumentoPersona::mostrarDatos(const PersonasRepo::Documento& documento,
                                    const std::optional<PersonasRepo::Persona>& persona)
{
    // The same document again keeps what the boxes show, edits included.
    if (documento == mostrado_)
        return;
    mostrado_ = documento;
    const bool propio = propio_.Completo() && documento == propio_;
    for (Dato& d : datos_) {
        std::optional<QString> valor; // what the box stands for from now on
        if (persona) {
            // The record's own person too shows as stored now: what the window's last save wrote, or
            // another part of the window or another window since.
            valor = d.leer(conexion_(), documento, *persona);
            if (propio)
                d.propio = valor;
        } else if (propio && d.propio) {
            valor = d.propio;
        } else {
            // No one's: the box shows what it showed, standing for another person's value no more.
            if (d.guardado != d.propio)
                d.guardado.reset();
            continue;
        }
        d.caja->setText(valor.value_or(QString()));
        d.guardado = valor;
        ValorIntacto::Tomar(d.caja); // shown as loaded: left so, it writes back what is stored
    }
}

void DocumentoPersona::Buscar()
{
    if (!numero_->text().isEmpty())
        numero_->setText(MDLTipos::QuitarPuntosDocumento(numero_->text()));
    if (!conexion_)
        return;
    // The document the boxes show already: each box keeps what it shows, names and edits included.
    if (tipo_->currentIndex() >= 0 && Documento() == mostrado_)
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
            // The record's own number under another type corrects its document: the names stay.
            const bool correccion = propio_.Completo() && Documento().numero == propio_.numero;
            if (sinPersona_ == SinPersona::Vaciar && !correccion) {
                if (nombre_)
                    nombre_->clear();
                if (apellido_)
                    apellido_->clear();
            }
            mostrarDatos(Documento(), std::nullopt);
            if (terminada_)
                terminada_(std::nullopt);
            return;
        }
        if (nombre_)
            nombre_->setText(persona->nombre);
        if (apellido_)
            apellido_->setText(persona->apellido);
        mostrarDatos(Documento(), *persona);
        if (encontrada_)
            encontrada_(*persona);
        if (terminada_)
            terminada_(persona);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

std::optional<PersonasRepo::Persona> DocumentoPersona::Guardada() const
{
    return conexion_ ? PersonasRepo::Buscar(conexion_(), Documento()) : std::nullopt;
}

void DocumentoPersona::Seguir(const std::optional<PersonasRepo::Persona>& antes)
{
    const std::optional<PersonasRepo::Persona> ahora = Guardada();
    if (!ahora)
        return;
    // Nobody stored before: no names stored, which an empty box shows.
    const PersonasRepo::Persona viejos = antes.value_or(PersonasRepo::Persona{});
    for (auto [caja, viejo, nuevo] : {std::tuple{nombre_, viejos.nombre, ahora->nombre},
                                      std::tuple{apellido_, viejos.apellido, ahora->apellido}})
        if (caja && caja->text() == viejo)
            caja->setText(nuevo);
    for (Dato& d : datos_) {
        if (ValorIntacto::Editado(d.caja))
            continue;
        const std::optional<QString> valor = d.leer(conexion_(), Documento(), *ahora);
        if (!valor)
            continue;
        d.caja->setText(*valor);
        d.guardado = *valor;
        if (Documento() == propio_)
            d.propio = *valor; // the record's person, as stored now
        ValorIntacto::Tomar(d.caja);
    }
}

void DocumentoPersona::confirmado()
{
    // A kept save wrote the person the boxes show: its document is the record's from now on, and each data
    // box stands for what it gave to the write, as the record's own stored value.
    const PersonasRepo::Documento documento = Documento();
    if (!documento.Completo())
        return;
    propio_ = documento;
    mostrado_ = documento;
    for (Dato& d : datos_) {
        if (const auto escrito = ValorIntacto::Llevado<QString>(d.caja)) {
            d.guardado = *escrito;
            d.propio = *escrito;
        }
    }
}
