#pragma once

#include <QDialog>

class QLabel;

// The About box: the application's title and version. "Aceptar" is the default and the cancel button.
class FRMAcercaDe : public QDialog
{
    Q_OBJECT

public:
    explicit FRMAcercaDe(QWidget* padre = nullptr);

private:
    QLabel* LBLTitulo_;
    QLabel* LBLVersion_;
};
