/*
 * Runs an action as SQLite connections commit: while the object lives, each newly opened
 * connection gets a commit hook that calls it.
 */
#include "support/AlConfirmar.h"

#include <sqlite3.h>

namespace {

std::function<void()>* accionActual = nullptr;

int alConfirmar(void*)
{
    if (accionActual && *accionActual)
        (*accionActual)();
    return 0; // the commit goes on
}

int registrar(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_commit_hook(db, alConfirmar, nullptr);
    return SQLITE_OK;
}

} // namespace

AlConfirmar::AlConfirmar(std::function<void()> accion) : accion_(std::move(accion))
{
    accionActual = &accion_;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(registrar));
}

AlConfirmar::~AlConfirmar()
{
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(registrar));
    // Connections opened meanwhile keep their hook; the null pointer turns it into a no-op.
    accionActual = nullptr;
}
