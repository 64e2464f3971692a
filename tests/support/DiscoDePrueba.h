#pragma once

// The disk under the database as SQLite meets it, made to run out of room at the test's word. While it is
// full, every write to a database file, its log or a temporary file answers SQLITE_FULL (what the system's
// "no space left" becomes), and the shared-memory index cannot grow (SQLITE_IOERR_SHMSIZE, as SQLite
// reports a failed write there); reads work. It is SQLite's default file system wrapped, made the default
// from the first object on: only connections opened after that see it.
//
//     DiscoDePrueba disco;   // before the connections that are to see it
//     ...
//     disco.Llenar();        // the next writes fail
//     disco.Liberar();       // room again (also when the object goes)
class DiscoDePrueba
{
public:
    DiscoDePrueba();
    ~DiscoDePrueba();
    DiscoDePrueba(const DiscoDePrueba&) = delete;
    DiscoDePrueba& operator=(const DiscoDePrueba&) = delete;

    void Llenar();
    void Liberar();
};
