/*
 * Wraps the platform's style and hands out, for the two toolbar extension arrows, an icon whose
 * engine asks the base style for the real one when first painted or measured. Other icons go
 * straight to the proxied style. Each engine keeps what it read, so later calls reuse it.
 */
#include "common/ventanas/EstiloPrograma.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <optional>

namespace {

// An icon of the base style, read on its first use.
class IconoDiferido : public QIconEngine
{
public:
    IconoDiferido(QStyle* base, QStyle::StandardPixmap icono) : base_(base), icono_(icono) {}

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override
    {
        icono().paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().pixmap(tamano, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return icono().pixmap(tamano, escala, modo, estado);
    }
    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().actualSize(tamano, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().availableSizes(modo, estado);
    }
    // The copy takes along the icon if it has been read; otherwise it reads its own on first use.
    QIconEngine* clone() const override { return new IconoDiferido(*this); }
    QString key() const override { return QStringLiteral("IconoDiferido"); }

private:
    const QIcon& icono()
    {
        // The optional tells "not read yet" from "read and empty": with the base style gone, an
        // empty icon is stored and not asked for again.
        if (!cargado_)
            cargado_ = base_ ? base_->standardIcon(icono_) : QIcon();
        return *cargado_;
    }

    // An icon can outlive the style it came from, and this then turns null instead of dangling.
    QPointer<QStyle> base_;
    QStyle::StandardPixmap icono_;
    std::optional<QIcon> cargado_;
};

} // namespace

// A new style is created by name because QProxyStyle takes ownership of its base, and setStyle
// deletes the application's previous style.
EstiloPrograma::EstiloPrograma() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QIcon EstiloPrograma::standardIcon(StandardPixmap icono, const QStyleOption* opcion,
                                   const QWidget* widget) const
{
    if (icono == SP_ToolBarHorizontalExtensionButton || icono == SP_ToolBarVerticalExtensionButton)
        return QIcon(new IconoDiferido(baseStyle(), icono));
    return QProxyStyle::standardIcon(icono, opcion, widget);
}

void InstalarEstiloPrograma()
{
    QApplication::setStyle(new EstiloPrograma);
}
