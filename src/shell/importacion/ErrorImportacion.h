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

    // A row of the file (from record `registro`) that would change data another company names; `clave`
    // names the row by its key ("TIPODOC = DNI, NUMERODOC = 30").
    static ErrorImportacion DatoDeOtraEmpresa(quint32 registro, const QString& tabla, const QString& clave)
    {
        using namespace Qt::StringLiterals;
        return ErrorImportacion(
            u"El registro %1 del archivo (tabla %2) modificaría un dato de otra empresa (%3)."_s.arg(registro)
                .arg(tabla, clave));
    }

private:
    QString mensaje_;
};

// The file's company is not registered here: the user must first enter the registry's code.
class RechazoImportacion : public ErrorImportacion
{
public:
    using ErrorImportacion::ErrorImportacion;
};
