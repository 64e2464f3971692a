#pragma once

#include <QDialog>

class CajaMayusculas;
class QPushButton;

// "Nuevo Título...": the university title that the user adds to the titles file from a tab of the
// technical representatives' window. Only degrees issued by a university are taken: a title that names
// a master builder or a technician is refused and the dialog stays open. The caller shows it modally
// and, when ModalResult is true, reads TXTTitulo. "Guardar" (and Enter in the box) with an empty box closes
// as "Salir".
class FRMNuevoTitulo : public QDialog
{
    Q_OBJECT

public:
    explicit FRMNuevoTitulo(QWidget* padre = nullptr);

    bool ModalResult() const { return modalResult_; }

    CajaMayusculas* TXTTitulo;
    QPushButton* ABTNGuardar;
    QPushButton* BTNSalir;

public slots:
    void reject() override; // "Salir"

private:
    void guardar();

    bool modalResult_ = false;
};
