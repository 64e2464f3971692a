#pragma once

#include <functional>

// Runs an action at each commit of a connection opened while the object lives, inside the commit, before
// it reaches the database: what a road finds, or what a machine killed at that point leaves, at the
// moment the data are stored.
//
//     AlConfirmar alConfirmar([&] { QDir().mkpath(ruta); });  // a folder takes the file's name meanwhile
//     ... open the window, run the road ...
class AlConfirmar
{
public:
    explicit AlConfirmar(std::function<void()> accion);
    ~AlConfirmar();
    AlConfirmar(const AlConfirmar&) = delete;
    AlConfirmar& operator=(const AlConfirmar&) = delete;

private:
    std::function<void()> accion_;
};
