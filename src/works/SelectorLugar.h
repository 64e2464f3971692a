#pragma once

#include "common/registros/CLSList.h"

#include <QWidget>
#include <optional>

using namespace Qt::StringLiterals;

class Conexion;
class QComboBox;
class QPushButton;

// The place picker: country (optional), province and locality lists, with "Nuevo País" and "Nueva
// Localidad". The lists show names; each entry carries its code, so the code is the one of the entry chosen
// or shown, also where two entries share a name. The province list does not depend on the country; choosing a
// province reloads its localities and clears the locality. Only "ARGENTINA" enables province and locality. A
// new country or locality is stored by the name dialog's "Aceptar" (NuevoLugar) and committed at once for
// everyone, alone: what the connection holds unsaved stays unsaved (ConfirmacionLugar::Siempre). Use:
//
//     lugar = new SelectorLugar({.conPais = true}, this);
//     lugar->EstablecerConexion(&conexion);
//     lugar->Cargar();
//     lugar->MostrarCodigos(obra.CodigoPais, provincia, localidad);
//     ... lugar->CodigoProvincia()
class SelectorLugar : public QWidget
{
    Q_OBJECT

public:
    struct Opciones
    {
        bool conPais = false;
        QString textoNuevaLocalidad = u"Nueva Localidad"_s;
        bool avisarSinProvincia = true; // "Seleccione una provincia." when a locality has no province
    };

    explicit SelectorLugar(const Opciones& opciones, QWidget* padre = nullptr);

    void EstablecerConexion(Conexion* conexion) { conexion_ = conexion; }

    // Loads the countries (none chosen) and the provinces. May throw ErrorBaseDatos.
    void Cargar();
    // Chooses stored places by name: the country, then (for ARGENTINA, or without country list) the
    // province, then the locality. An unknown name chooses nothing.
    void MostrarNombres(const QString& pais, const QString& provincia, const QString& localidad);
    // Chooses the province and locality of these codes (0, or a code not listed: none).
    void MostrarCodigos(qint64 provincia, qint64 localidad);
    // Chooses stored places by code: the country (ARGENTINA when none or an unlisted one is stored), then,
    // for ARGENTINA, the province and locality as above.
    void MostrarCodigos(std::optional<qint64> pais, qint64 provincia, qint64 localidad);

    // The codes of the entries chosen; nothing when none is.
    std::optional<qint64> CodigoPais() const;
    std::optional<qint64> CodigoProvincia() const;
    std::optional<qint64> CodigoLocalidad() const;

    QComboBox* DCPais;
    QComboBox* DCProvincia;
    QComboBox* DCLocalidad;
    QPushButton* CMDNuevoPais;
    QPushButton* CMDNuevaLoc;

private:
    void cargarPaises(std::optional<qint64> elegido);
    void cambioPais();
    void cambioProvincia();
    void nuevaLocalidad();
    void nuevoPais();

    Opciones opciones_;
    Conexion* conexion_ = nullptr;
    CLSList paises_;
    CLSList provincias_;
    CLSList localidades_;
    std::optional<qint64> provincia_; // the province last chosen
};
