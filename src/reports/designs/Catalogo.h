#pragma once

#include "reports/designs/Formulario.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The catalogue of designs, by name. Each design registers itself with one line in its own .cpp, naming
// the form key by which the preview asks for it (when it has one), the caption of the preview window and
// the subreports the preview opens:
//
//     REGISTRAR_DISENO(CRForm3, u"CRForm3"_s, {u"3"_s, u"Referencias de la Empresa..."_s,
//     {u"Referencias"_s}});
//
// The designs library is linked whole, so every registration is in the program.

// For which kind of company a design answers a key that two designs share ("2", "2B", "DecJuradaInteg").
enum class PersonaClave
{
    Cualquiera,
    Juridica, // the kind "S"
    Fisica    // any other letter, or none
};

// The key of a design. An empty clave registers the caption and subreports of a design that is shown
// only after another (Siguiente), never by a key.
struct ClaveDiseno
{
    QString clave;
    QString titulo;
    QStringList subinformes;
    PersonaClave persona = PersonaClave::Cualquiera;
};

using FabricaDiseno = std::function<std::unique_ptr<Formulario>()>;

// A registered design.
struct DisenoRegistrado
{
    QString nombre;
    FabricaDiseno fabrica;
    std::optional<ClaveDiseno> clave;
};

// Registers a design made elsewhere (or replaces one) under a name; tests use it for stand-in designs.
void RegistrarFormulario(const QString& nombre, FabricaDiseno fabrica, std::optional<ClaveDiseno> clave = {});

// A new design object of that name; nothing for a name outside the catalogue.
std::unique_ptr<Formulario> CrearFormulario(const QString& nombre);

// The registration of that name; nullptr for a name outside the catalogue.
const DisenoRegistrado* BuscarDiseno(const QString& nombre);

// Every registered design, in the order of registration.
const std::vector<DisenoRegistrado>& DisenosRegistrados();

// The registration of a design at start-up, made by REGISTRAR_DISENO.
struct RegistroDiseno
{
    RegistroDiseno(const QString& nombre, FabricaDiseno fabrica, std::optional<ClaveDiseno> clave = {})
    {
        RegistrarFormulario(nombre, std::move(fabrica), std::move(clave));
    }
};

#define VORANE_CONCATENAR_(a, b) a##b
#define VORANE_CONCATENAR(a, b) VORANE_CONCATENAR_(a, b)
// REGISTRAR_DISENO(Clase, nombre[, ClaveDiseno{...}]): registers Clase under nombre.
#define REGISTRAR_DISENO(Clase, nombre, ...)                                                                 \
    namespace {                                                                                              \
    const RegistroDiseno VORANE_CONCATENAR(registro, Clase)(nombre, [] {                                     \
        return std::unique_ptr<Formulario>(new Clase());                                                     \
    } __VA_OPT__(, ClaveDiseno __VA_ARGS__));                                                                \
    }
