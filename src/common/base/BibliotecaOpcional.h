#pragma once

#include <QLibrary>
#include <QString>

// A shared library the program opens when it is first needed instead of linking it (libzip, libzint),
// so that the start-up does not pay for loading it and the libraries it brings. It stays loaded for the
// life of the program. The name is the one the build recorded (its SONAME); an environment variable may
// name another in its place (tests name one that does not exist).
//
//     static BibliotecaOpcional zint(u"VORANE_BIBLIOTECA_ZINT"_s, QStringLiteral(VORANE_LIBZINT),
//                                    u"dibuja los códigos de barras"_s);
//     decltype(&::ZBarcode_Create) crear = nullptr;
//     if (!zint.Resolver(crear, "ZBarcode_Create"))
//         throw Reporte::ErrorSalida(zint.Falta());
class BibliotecaOpcional
{
public:
    // uso completes the message of a missing library: "…, con la que el programa <uso>."
    BibliotecaOpcional(const QString& variable, const QString& nombre, const QString& uso);

    // Sets funcion to the library's function of that name; false (funcion null) when the library or the
    // function is missing.
    template <class F> bool Resolver(F& funcion, const char* nombre)
    {
        funcion = reinterpret_cast<F>(biblioteca_.resolve(nombre));
        return funcion != nullptr;
    }

    // The user's message: "Falta en esta instalación la biblioteca <nombre>, con la que el programa <uso>."
    QString Falta() const;

private:
    QLibrary biblioteca_;
    QString uso_;
};
