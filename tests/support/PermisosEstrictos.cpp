/*
 * Takes three capabilities out of the calling thread's effective set and writes the saved sets
 * back on destruction, which must happen on the same thread.
 */
#include "support/PermisosEstrictos.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr unsigned kSobrePermisos =
    (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);

bool leer(__user_cap_data_struct (&datos)[2])
{
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &cabecera, datos) == 0;
}

bool escribir(__user_cap_data_struct (&datos)[2])
{
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &cabecera, datos) == 0;
}

} // namespace

PermisosEstrictos::PermisosEstrictos()
{
    if (::geteuid() != 0) {
        vigentes_ = true;
        return;
    }
    if (!leer(antes_))
        return;
    // Only the effective bits are cleared: the permitted ones stay, and they let the destructor
    // raise the effective ones again.
    __user_cap_data_struct sin[2] = {antes_[0], antes_[1]};
    sin[0].effective &= ~kSobrePermisos;
    restaurar_ = escribir(sin);
    vigentes_ = restaurar_;
}

PermisosEstrictos::~PermisosEstrictos()
{
    if (restaurar_)
        escribir(antes_);
}
