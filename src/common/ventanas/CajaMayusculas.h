#pragma once

#include <QLineEdit>

// A box whose typed letters become capitals (names, codes, free texts). Pasted text keeps its case.
class CajaMayusculas : public QLineEdit
{
    Q_OBJECT

public:
    explicit CajaMayusculas(QWidget* padre = nullptr);
};
