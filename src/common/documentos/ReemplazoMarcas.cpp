#include "common/documentos/ReemplazoMarcas.h"

#include "common/documentos/TextoWord.h"

#include <QSet>
#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace ReemplazoMarcas {
namespace {

// Stands in the paragraph's text for content that is not text (a tab, a break, a field code, a drawing):
// no placeholder is found across it. A noncharacter, never part of a document's text.
constexpr QChar kHueco = QChar(0xFFFF);

struct Trozo
{
    pugi::xml_node t;
    qsizetype inicio;
    qsizetype largo;
};

struct Hallazgo
{
    qsizetype inicio;
    qsizetype largo;
    QString valor;
};

bool Es(const pugi::xml_node& n, const char* nombre)
{
    return std::strcmp(n.name(), nombre) == 0;
}

// Marks that the word processor scatters inside text without changing it.
bool Transparente(const pugi::xml_node& n)
{
    static const char* const nombres[] = {
        "w:proofErr",          "w:lastRenderedPageBreak", "w:bookmarkStart",      "w:bookmarkEnd",
        "w:commentRangeStart", "w:commentRangeEnd",       "w:permStart",          "w:permEnd",
        "w:moveToRangeStart",  "w:moveToRangeEnd",        "w:moveFromRangeStart", "w:moveFromRangeEnd"};
    return std::any_of(std::begin(nombres), std::end(nombres), [&](const char* x) { return Es(n, x); });
}

bool Propiedades(const pugi::xml_node& n)
{
    const std::size_t largo = std::strlen(n.name());
    return (largo > 2 && std::strcmp(n.name() + largo - 2, "Pr") == 0) ||
           (largo > 8 && std::strcmp(n.name() + largo - 8, "PrChange") == 0);
}

// The paragraph's text as the reader sees it, with the w:t element of each piece. Nested paragraphs
// (text boxes) and deleted text are left out: each nested paragraph is visited on its own.
void Recorrer(pugi::xml_node nodo, QString& texto, QList<Trozo>& trozos)
{
    for (pugi::xml_node hijo : nodo.children()) {
        if (hijo.type() != pugi::node_element || Transparente(hijo) || Propiedades(hijo))
            continue;
        if (Es(hijo, "w:t")) {
            const QString parte = TextoWord::Texto(hijo.text().get());
            trozos.append({hijo, texto.size(), parte.size()});
            texto += parte;
        } else if (Es(hijo, "w:p") || Es(hijo, "w:del") || Es(hijo, "w:moveFrom") || !hijo.first_child()) {
            texto += kHueco;
        } else {
            Recorrer(hijo, texto, trozos);
        }
    }
}

bool Palabra(QChar c)
{
    return c.isLetterOrNumber();
}

QList<Hallazgo> Buscar(const QString& texto, const QList<Reemplazo>& reemplazos)
{
    QList<Hallazgo> hallazgos;
    for (qsizetype i = 0; i < texto.size();) {
        const Reemplazo* hallado = nullptr;
        for (const Reemplazo& r : reemplazos) {
            const qsizetype n = r.marca.size();
            if (n == 0 || i + n > texto.size() || (hallado && hallado->marca.size() >= n))
                continue;
            if (QStringView(texto).mid(i, n).compare(r.marca, Qt::CaseInsensitive) != 0)
                continue;
            if (Palabra(r.marca.front()) && i > 0 && Palabra(texto.at(i - 1)))
                continue;
            if (Palabra(r.marca.back()) && i + n < texto.size() && Palabra(texto.at(i + n)))
                continue;
            hallado = &r;
        }
        if (hallado) {
            hallazgos.append({i, hallado->marca.size(), TextoWord::ParaXml(hallado->valor)});
            i += hallado->marca.size();
        } else {
            ++i;
        }
    }
    return hallazgos;
}

int ReemplazarEnParrafo(pugi::xml_node parrafo, const QList<Reemplazo>& reemplazos)
{
    QString texto;
    QList<Trozo> trozos;
    Recorrer(parrafo, texto, trozos);
    const QList<Hallazgo> hallazgos = Buscar(texto, reemplazos);
    if (hallazgos.isEmpty())
        return 0;

    // From the last to the first, so that the places of the earlier ones stay as they were read.
    QSet<pugi::xml_node_struct*> tocados;
    QList<pugi::xml_node> tocadosEnOrden;
    for (auto h = hallazgos.crbegin(); h != hallazgos.crend(); ++h) {
        const qsizetype fin = h->inicio + h->largo;
        for (const Trozo& trozo : trozos) {
            const qsizetype finTrozo = trozo.inicio + trozo.largo;
            if (trozo.largo == 0 || finTrozo <= h->inicio)
                continue;
            if (trozo.inicio >= fin)
                break;
            const QString actual = TextoWord::Texto(trozo.t.text().get());
            QString nuevo;
            if (trozo.inicio <= h->inicio) {
                nuevo = actual.left(h->inicio - trozo.inicio) + h->valor;
                if (finTrozo >= fin)
                    nuevo += actual.mid(fin - trozo.inicio);
            } else if (finTrozo > fin) {
                nuevo = actual.mid(fin - trozo.inicio);
            }
            TextoWord::EstablecerTexto(trozo.t, nuevo);
            if (!tocados.contains(trozo.t.internal_object())) {
                tocados.insert(trozo.t.internal_object());
                tocadosEnOrden.append(trozo.t);
            }
        }
    }
    for (pugi::xml_node t : tocadosEnOrden)
        TextoWord::ExpandirControles(t);
    return int(hallazgos.size());
}

} // namespace

int Reemplazar(pugi::xml_node raiz, const QList<Reemplazo>& reemplazos)
{
    QList<pugi::xml_node> parrafos;
    for (pugi::xpath_node p : raiz.select_nodes("//w:p"))
        parrafos.append(p.node());
    int total = 0;
    for (pugi::xml_node p : parrafos)
        total += ReemplazarEnParrafo(p, reemplazos);
    return total;
}

} // namespace ReemplazoMarcas
