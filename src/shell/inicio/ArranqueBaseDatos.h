#pragma once

// The database at start-up: created from the shipped schema when it does not exist; otherwise checked,
// without writing to it, to hold every table of the system before any connection may change it. The
// whole check of its pages (PRAGMA integrity_check) is left out here: it reads the entire file and would
// take longer than the rest of start-up; SQLite reports a damaged page when a window reads it.
// Throws ErrorBaseDatos with the user's message.
void AsegurarBaseDatos();
