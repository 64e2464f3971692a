#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class PestanaRepTecnico;

// The agreement (acta acuerdo) of one tab of the technical representatives' window: the checks of its
// start date and term when the user leaves them, the warning when the agreement ends before the validity
// of the capacities, and the two previews of the tab ("Generar Acta Acuerdo", "Generar Dec. Jurada"),
// which show what was last saved. The window fills the company's data when it opens. Use:
//
//     ActaRepTecnico::Empresa empresa;                 // kept by the window
//     new ActaRepTecnico(*pestana, empresa);           // a child of the tab
//     empresa = {codigo, sociedad, finValidez};
class ActaRepTecnico : public QObject
{
    Q_OBJECT

public:
    struct Empresa
    {
        qint64 codigo = 0;
        QString sociedad; // 'S' legal person, 'N' natural person
        QDate finValidez; // the validity end of the capacities
    };

    ActaRepTecnico(PestanaRepTecnico& pestana, const Empresa& empresa);

private:
    bool salidaFecha();
    bool salidaPlazo();
    void avisar();
    void generar(const QString& clave);

    PestanaRepTecnico& pestana_;
    const Empresa& empresa_;
};
