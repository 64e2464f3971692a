#pragma once

#include <linux/capability.h>

// The permissions of folders and files binding the calling thread also when the tests run as root, as they
// do in CI: root's capabilities that pass over them (to write, read and search anywhere, to act as any
// file's owner) leave the thread's effective set while the object lives, and come back when it goes. Root
// is then bound by the owner's bits of the files it made.
//
//     PermisosEstrictos estrictos;
//     if (!estrictos.Vigentes())
//         QSKIP("...");
//     QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
//     ... a folder that the program cannot write in ...
class PermisosEstrictos
{
public:
    PermisosEstrictos();
    ~PermisosEstrictos();
    PermisosEstrictos(const PermisosEstrictos&) = delete;
    PermisosEstrictos& operator=(const PermisosEstrictos&) = delete;

    // False when the thread still passes over permissions (a root that could not give them up).
    bool Vigentes() const { return vigentes_; }

private:
    __user_cap_data_struct antes_[2]{};
    bool restaurar_ = false;
    bool vigentes_ = false;
};
