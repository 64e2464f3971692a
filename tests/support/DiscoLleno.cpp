/*
 * Caps the process's file size through the soft limit alone, so that the destructor may raise it
 * again.
 */
#include "support/DiscoLleno.h"

#include <csignal>

DiscoLleno::DiscoLleno(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &antes_);
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes_;
    limite.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limite);
}

DiscoLleno::~DiscoLleno()
{
    setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, senal_);
}
