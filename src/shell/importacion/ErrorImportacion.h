#pragma once

#include <QString>
#include <stdexcept>

// Why an import of the company data file stopped. The message is Spanish and names the table and the
// record of the file where the fault stands, so the user can tell the registry what is wrong.
class ErrorImportacion : public std::runtime_error
{
public:
    explicit ErrorImportacion(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
    {
    }
    const QString& Mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// The file's company is not registered here: the user must first enter the registry's code.
class RechazoImportacion : public ErrorImportacion
{
public:
    using ErrorImportacion::ErrorImportacion;
};
