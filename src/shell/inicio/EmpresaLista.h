#pragma once

#include <QString>
#include <optional>

// A row of the main window's company list: the registered company as every entry of the main window
// reads it. A column that is Null in the database is an empty optional; an empty text counts as present.
struct EmpresaLista
{
    qint64 codigo = 0;
    QString RazonSocial;
    std::optional<QString> Cuit;
    std::optional<QString> CodigoQERN;
    std::optional<QString> CierreEjer;
    std::optional<QString> FechaInsRPCom; // "dd/MM/yyyy"
    std::optional<QString> TipoLoc;

    // The company code as the windows receive it.
    QString Codigo() const { return QString::number(codigo); }
    // The registry code, or the empty text while the registry has assigned none.
    QString CodigoQernOVacio() const { return CodigoQERN.value_or(QString()); }
};
