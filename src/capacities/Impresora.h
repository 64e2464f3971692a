#pragma once

#include <optional>

// Whether the system has a default printer: the previews of the representatives' forms warn without
// one. Tests fix the answer.
bool HayImpresoraInstalada();
void FijarImpresoraInstalada(std::optional<bool> hay);
