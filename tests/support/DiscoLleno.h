#pragma once

#include <sys/resource.h>

// A disk with room for `bytes` bytes of a file: a write of the process past them fails, as on a full disk
// (EFBIG, which the program takes for a full disk). The process's file size limit, with its signal ignored
// so that the write fails instead; both as they were when the object goes. Files that SQLite writes
// are better filled with DiscoDePrueba.
//
//     {
//         DiscoLleno disco(8 * 1024);
//         ... the writes that are to fail ...
//     }
class DiscoLleno
{
public:
    explicit DiscoLleno(rlim_t bytes);
    ~DiscoLleno();
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

private:
    rlimit antes_{};
    void (*senal_)(int) = nullptr;
};
