#pragma once

#include <QLineEdit>

// An amount box: a typed "." becomes the decimal comma. Before an amount goes into SQL it passes through
// MDLTipos::NumeroASql (or Formato::LeerNumero for a bound value).
class CajaDecimal : public QLineEdit
{
    Q_OBJECT

public:
    explicit CajaDecimal(QWidget* padre = nullptr);
};
