#pragma once

#include <QString>
#include <optional>

// The payload records of CLSList: small bags of public fields, one class per list kind. A new record
// holds -1 (or 0) and empty texts until filled.
class DatoLista
{
public:
    virtual ~DatoLista() = default;
    // What the list's searches compare.
    virtual QString DescripcionDato() const = 0;
    virtual std::optional<qint64> IdDato() const { return std::nullopt; }
};

// Kind 1: a locality of one province (also the record returned by FRMNuevoLugar).
class ClsInfoLoc : public DatoLista
{
public:
    qint64 id = -1;
    QString Descripcion;
    qint64 Provincia = -1;
    QString CodPostal; // never filled

    QString DescripcionDato() const override { return Descripcion; }
    std::optional<qint64> IdDato() const override { return id; }
};

// Kind 2: a province.
class ClsInfoprov : public DatoLista
{
public:
    qint64 id = -1;
    QString Descripcion;

    QString DescripcionDato() const override { return Descripcion; }
    std::optional<qint64> IdDato() const override { return id; }
};

// Kind 6: a speciality.
class CLsInfoEspec : public DatoLista
{
public:
    qint64 id = -1;
    QString Descripcion;

    QString DescripcionDato() const override { return Descripcion; }
    std::optional<qint64> IdDato() const override { return id; }
};

// Kind 7: a client (comitente).
class CLSInfoCom : public DatoLista
{
public:
    qint64 id = -1;
    QString Descripcion;

    QString DescripcionDato() const override { return Descripcion; }
    std::optional<qint64> IdDato() const override { return id; }
};

// Kind 10: a country.
class CLSPais : public DatoLista
{
public:
    qint64 id = 0;
    QString Descripcion;

    QString DescripcionDato() const override { return Descripcion; }
    std::optional<qint64> IdDato() const override { return id; }
};

// Kind 11: a technical representative chosen for a tender; only TipoDoc and NumeroDoc are used.
class CLSInfoReptec : public DatoLista
{
public:
    QString Tipo;
    QString id;
    QString Descripcion;
    QString TipoDoc;
    QString NumeroDoc;

    QString DescripcionDato() const override { return Descripcion; }
};
