#pragma once

#include <QProxyStyle>

// The platform's widget style, except that the arrows of the menu bar's and the toolbars' overflow
// buttons are read from their image files only when first drawn. Every menu bar and toolbar asks for
// them as it is built, and reading them brings in the image readers: at start-up, for a button that a
// window wide enough for its menus never shows.
class EstiloPrograma : public QProxyStyle
{
public:
    EstiloPrograma();

    QIcon standardIcon(StandardPixmap icono, const QStyleOption* opcion = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes it the style of the application, which owns it; called once, after the application exists.
void InstalarEstiloPrograma();
