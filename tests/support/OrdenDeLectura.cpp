#include "support/OrdenDeLectura.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLayout>
#include <QList>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

bool ParadaDeTab(const QWidget& w, const QWidget& ventana)
{
    return w.window() == &ventana && (w.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w.focusProxy() &&
           w.isVisibleTo(&ventana) && w.isEnabled();
}

QString NombreDeControl(const QWidget& w, const QWidget& ventana)
{
    for (const QWidget* p = &w; p && p != &ventana; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(u"qt_"_s))
            return p->objectName();
        if (const auto* b = qobject_cast<const QAbstractButton*>(p); b && !b->text().isEmpty())
            return b->text().remove(u'&');
    }
    return QString::fromLatin1(w.metaObject()->className());
}

namespace {

// The widgets from the window down to w.
QList<const QWidget*> linaje(const QWidget& w, const QWidget& ventana)
{
    QList<const QWidget*> camino;
    for (const QWidget* p = &w; p; p = p->parentWidget()) {
        camino.prepend(p);
        if (p == &ventana)
            break;
    }
    return camino;
}

// The items of a container's layouts from its own down to the one that holds w: a layout nested in another
// (a column of keys beside the boxes, the row of a window's keys) is one block of its container.
bool camino(const QLayout& capa, const QWidget& w, QList<const QLayoutItem*>& items)
{
    for (int i = 0; i < capa.count(); ++i) {
        QLayoutItem* item = capa.itemAt(i);
        if (item->widget() == &w) {
            items << item;
            return true;
        }
        if (const QLayout* anidada = item->layout()) {
            items << item;
            if (camino(*anidada, w, items))
                return true;
            items.removeLast();
        }
    }
    return false;
}

// Where two blocks of one container lie: the widgets' own places, or those of the first two layouts apart
// that hold them.
std::pair<QRect, QRect> lugares(const QWidget& contenedor, const QWidget& a, const QWidget& b)
{
    QList<const QLayoutItem*> ia;
    QList<const QLayoutItem*> ib;
    if (const QLayout* capa = contenedor.layout(); capa && camino(*capa, a, ia) && camino(*capa, b, ib)) {
        qsizetype j = 0;
        while (j < ia.size() && j < ib.size() && ia.at(j) == ib.at(j))
            ++j;
        if (j < ia.size() && j < ib.size())
            return {ia.at(j)->geometry(), ib.at(j)->geometry()};
    }
    return {a.geometry(), b.geometry()};
}

// The grid that holds both a and b when they are options of one list set down in columns (check boxes),
// which reads down each column as any list does.
const QGridLayout* listaEnColumnas(const QWidget& contenedor, const QWidget& a, const QWidget& b)
{
    if (!qobject_cast<const QCheckBox*>(&a) || !qobject_cast<const QCheckBox*>(&b))
        return nullptr;
    for (const QGridLayout* rejilla : contenedor.findChildren<const QGridLayout*>())
        if (rejilla->indexOf(&a) >= 0 && rejilla->indexOf(&b) >= 0)
            return rejilla;
    return nullptr;
}

// Whether a reads before b: compared where their lines part, as the two blocks of one container that hold
// them. Two blocks side by side (sharing more than half the lower one's height) read from left to right;
// otherwise the upper one first. A container reads before what it holds.
bool antes(const QWidget& a, const QWidget& b, const QWidget& ventana)
{
    const QList<const QWidget*> la = linaje(a, ventana);
    const QList<const QWidget*> lb = linaje(b, ventana);
    qsizetype i = 0;
    while (i < la.size() && i < lb.size() && la.at(i) == lb.at(i))
        ++i;
    if (i == la.size())
        return i < lb.size();
    if (i == lb.size())
        return false;
    if (const QGridLayout* lista = listaEnColumnas(*la.at(i - 1), *la.at(i), *lb.at(i))) {
        int fa = 0, ca = 0, fb = 0, cb = 0, alto = 0, ancho = 0;
        lista->getItemPosition(lista->indexOf(la.at(i)), &fa, &ca, &alto, &ancho);
        lista->getItemPosition(lista->indexOf(lb.at(i)), &fb, &cb, &alto, &ancho);
        return ca != cb ? ca < cb : fa < fb;
    }
    const auto [ra, rb] = lugares(*la.at(i - 1), *la.at(i), *lb.at(i));
    const int comun = std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top()) + 1;
    if (comun * 2 > std::min(ra.height(), rb.height()))
        return ra.left() != rb.left() ? ra.left() < rb.left() : ra.top() < rb.top();
    return ra.top() < rb.top();
}

} // namespace

QString SaltosDeTabulacion(const QWidget& ventana)
{
    QList<const QWidget*> cadena;
    for (const QWidget* w = ventana.nextInFocusChain(); w && w != &ventana; w = w->nextInFocusChain())
        if (ParadaDeTab(*w, ventana) && !cadena.contains(w))
            cadena << w;
    if (cadena.size() < 2)
        return QString();
    // The round from the control that reads first: coming back to it closes the round, it is no jump.
    qsizetype primero = 0;
    for (qsizetype i = 1; i < cadena.size(); ++i)
        if (antes(*cadena.at(i), *cadena.at(primero), ventana))
            primero = i;
    QStringList saltos;
    for (qsizetype k = 1; k < cadena.size(); ++k) {
        const QWidget& de = *cadena.at((primero + k - 1) % cadena.size());
        const QWidget& a = *cadena.at((primero + k) % cadena.size());
        if (antes(a, de, ventana))
            saltos << NombreDeControl(de, ventana) + u" → "_s + NombreDeControl(a, ventana);
    }
    return saltos.join(u'\n');
}

QString EnCadaPestana(QWidget& ventana, const std::function<QString()>& comprobar)
{
    QStringList faltas;
    QStringList vistas;
    const auto anotar = [&faltas, &vistas](const QString& pagina, const QString& halladas) {
        for (const QString& falta : halladas.split(u'\n', Qt::SkipEmptyParts)) {
            if (vistas.contains(falta))
                continue;
            vistas << falta;
            faltas << (pagina.isEmpty() ? falta : pagina + u": "_s + falta);
        }
    };
    anotar(QString(), comprobar());
    for (QTabBar* pestanas : ventana.findChildren<QTabBar*>()) {
        if (pestanas->window() != &ventana || !pestanas->isVisibleTo(&ventana))
            continue;
        const int actual = pestanas->currentIndex();
        for (int i = 0; i < pestanas->count(); ++i) {
            if (i == actual || !pestanas->isTabEnabled(i) || !pestanas->isTabVisible(i))
                continue;
            pestanas->setCurrentIndex(i);
            QCoreApplication::processEvents();
            anotar(pestanas->tabText(i).remove(u'&'), comprobar());
        }
        pestanas->setCurrentIndex(actual);
        QCoreApplication::processEvents();
    }
    return faltas.join(u'\n');
}

QString SaltosEnCadaPestana(QWidget& ventana)
{
    return EnCadaPestana(ventana, [&ventana] { return SaltosDeTabulacion(ventana); });
}
