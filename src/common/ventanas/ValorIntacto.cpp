/*
 * Decides whether a box writes its stored value or what it shows, through a Nota kept as a child
 * object of the box. Tomar records the loaded text, Dar picks the value and leaves it pending, and
 * then Confirmar makes the pending pair the box's own or Descartar drops it. A box may be read
 * several times before Confirmar, each read replacing the pending value.
 */
#include "common/ventanas/ValorIntacto.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace ValorIntacto {

namespace {

const QString kNombre = u"vorane_valorIntacto"_s;
const QString kAviso = u"vorane_valorIntactoAviso"_s;

// What a box carries, as a child of its own: the text it was loaded with, the stored value that text stands
// for, and what it gave to a write not yet kept.
class Nota : public QObject
{
public:
    explicit Nota(QObject* caja) : QObject(caja) { setObjectName(kNombre); }

    struct Dado
    {
        std::optional<QString> texto; // none for a check box
        std::any valor;
    };

    std::optional<QString> texto;
    std::optional<std::any> valor;
    // Set by each read through Dar; empty again after Tomar, Confirmar or Descartar.
    std::optional<Dado> pendiente;
};

// What an object asked to be told of a kept write, as a child of its own.
class Aviso : public QObject
{
public:
    Aviso(QObject* objeto, std::function<void()> alConfirmar)
        : QObject(objeto), confirmado(std::move(alConfirmar))
    {
        setObjectName(kAviso);
    }

    std::function<void()> confirmado;
};

Nota* notaDe(const QWidget* caja)
{
    // The cast is unchecked and rests on the object name, so no other child of a box may use
    // kNombre.
    return static_cast<Nota*>(caja->findChild<QObject*>(kNombre, Qt::FindDirectChildrenOnly));
}

Nota& nota(const QWidget* caja)
{
    if (Nota* n = notaDe(caja))
        return *n;
    // The box's own bookkeeping: no change of what it shows.
    return *new Nota(const_cast<QWidget*>(caja));
}

QList<Nota*> notasBajo(QWidget* raiz)
{
    QList<Nota*> notas;
    // The search is recursive, so it also finds the note of raiz itself, a direct child of it.
    for (QObject* o : raiz->findChildren<QObject*>(kNombre))
        notas.append(static_cast<Nota*>(o));
    return notas;
}

std::optional<QString> textoDe(const QWidget* caja)
{
    if (const auto* linea = qobject_cast<const QLineEdit*>(caja))
        return linea->text();
    if (const auto* texto = qobject_cast<const QPlainTextEdit*>(caja))
        return texto->toPlainText();
    return std::nullopt;
}

bool editado(const QWidget* caja, const QString& texto, bool modificado)
{
    const Nota* n = notaDe(caja);
    return n && n->texto ? texto != *n->texto : modificado;
}

} // namespace

QString Marca(const QCheckBox* caja, const std::optional<QString>& guardada)
{
    const bool marcada = caja->isChecked();
    const QString mostrada = marcada ? u"S"_s : u"N"_s;
    if (!guardada)
        return std::any_cast<QString>(detalle::Dar(caja, true, mostrada, mostrada));
    // With "X" stored, an unchecked box gives back "X" and a checked one "S"; with "S" stored, an
    // unchecked one gives "N".
    const auto llevada = std::any_cast<QString>(detalle::Dar(caja, false, {}, *guardada));
    const QString dada = marcada == (llevada == u"S"_s) ? llevada : mostrada;
    // Dar left the carried value pending; Confirmar must keep the value really given.
    nota(caja).pendiente->valor = dada;
    return dada;
}

void Tomar(QWidget* raiz)
{
    for (Nota* n : notasBajo(raiz)) {
        n->valor.reset();
        n->pendiente.reset();
    }
    QList<QWidget*> cajas{raiz};
    cajas += raiz->findChildren<QWidget*>();
    for (QWidget* caja : std::as_const(cajas))
        if (const auto texto = textoDe(caja))
            nota(caja).texto = *texto;
}

void Confirmar(QWidget* raiz)
{
    for (Nota* n : notasBajo(raiz)) {
        if (!n->pendiente)
            continue;
        if (n->pendiente->texto)
            n->texto = n->pendiente->texto;
        n->valor = std::move(n->pendiente->valor);
        n->pendiente.reset();
    }
    for (QObject* o : raiz->findChildren<QObject*>(kAviso))
        static_cast<Aviso*>(o)->confirmado();
}

void AlConfirmar(QObject* objeto, std::function<void()> confirmado)
{
    new Aviso(objeto, std::move(confirmado));
}

void Descartar(QWidget* raiz)
{
    for (Nota* n : notasBajo(raiz))
        n->pendiente.reset();
}

bool Editado(const QLineEdit* caja)
{
    return editado(caja, caja->text(), caja->isModified());
}

bool Editado(const QPlainTextEdit* caja)
{
    return editado(caja, caja->toPlainText(), caja->document()->isModified());
}

void Reescribir(QLineEdit* caja, const QString& texto)
{
    Nota* n = notaDe(caja);
    const QString antes = caja->text();
    const bool modificada = caja->isModified();
    caja->setText(texto);
    // setText clears the modified flag, which would make an edited box without a note look
    // untouched.
    caja->setModified(modificada);
    if (!n)
        return;
    if (n->texto == antes)
        n->texto = texto;
    // The pending text is compared apart: an edited box differs from its loaded text yet may still
    // show what it just gave.
    if (n->pendiente && n->pendiente->texto == antes)
        n->pendiente->texto = texto;
}

namespace detalle {

std::any Dar(const QWidget* caja, bool editado, std::any leido, std::any guardado)
{
    Nota& n = nota(caja);
    // Only the first read stores guardado; later ones ignore it until Tomar drops the value.
    if (!n.valor)
        n.valor = std::move(guardado);
    // The carried value is copied, not moved, so it survives a refused write.
    std::any dado = editado ? std::move(leido) : *n.valor;
    n.pendiente = Nota::Dado{textoDe(caja), dado};
    return dado;
}

const std::any* Llevado(const QWidget* caja)
{
    const Nota* n = notaDe(caja);
    // The pointer leads into the note, so it goes stale once Tomar drops the value.
    return n && n->valor ? &*n->valor : nullptr;
}

} // namespace detalle

} // namespace ValorIntacto
