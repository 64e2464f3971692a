#pragma once

#include <QString>

// The company's one bank account (CUENTABANCARIA), as the bank-account window edits it, and the rule its
// "Guardar" applies before anything is stored. Use:
//
//     switch (EvaluarCuenta(cuenta)) {
//     case EstadoCuenta::SinDatos:   return false;            // untouched: nothing to say
//     case EstadoCuenta::Incompleta: ... "Falta completar algunos datos"
//     case EstadoCuenta::Completa:   ... store it
//     }
struct CuentaBancaria
{
    qint64 id = 0;
    QString tipo; // "A" savings account, "C" current account, empty until chosen
    QString numero;
    QString cbu;
    QString sucursal;
    QString denominacion;
};

enum class EstadoCuenta
{
    Completa,   // the four texts and a type
    SinDatos,   // the four texts empty and "Caja de Ahorro" chosen: "Guardar" does nothing, silently
    Incompleta, // anything else short of complete
};

EstadoCuenta EvaluarCuenta(const CuentaBancaria& cuenta);
