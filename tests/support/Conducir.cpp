#include "support/Conducir.h"

#include "support/Teclear.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

void Escribir(QLineEdit* cuadro, const QString& texto)
{
    cuadro->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    cuadro->selectAll();
    QTest::keyClick(cuadro, Qt::Key_Delete);
    Teclear(cuadro, texto);
}

void PasarA(QWidget* destino)
{
    destino->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

void Pulsar(QAbstractButton* boton)
{
    QTest::mouseClick(boton, Qt::LeftButton);
    QCoreApplication::processEvents();
}
