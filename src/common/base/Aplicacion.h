#pragma once

#include <QString>

// The application's title: the main window's caption and the title of every message without its own.
inline constexpr char16_t kTituloAplicacion[] = u"VORANE";

// The version shown by the main window and printed on every form.
inline constexpr char16_t kVersion[] = u"1.0.0.10";
