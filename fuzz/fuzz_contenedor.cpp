// The container reader on any bytes: it must end, either with the blocks it found or with an
// ErrorContenedor naming the record, and never read outside the data.
#include "presentation/LectorContenedor.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QByteArrayView bytes(datos, qsizetype(tamano));
    // Header counts of the file kinds: none (company data file), 4, 5 and 6.
    for (quint32 encabezados : {0u, 4u, 5u, 6u}) {
        try {
            LectorContenedor lector(bytes, encabezados);
            while (lector.SiguienteBloque()) {
                // Leaving some blocks half-read exercises the skipping to the next one.
                if (lector.NombreBloque().size() % 2 == 0)
                    continue;
                while (lector.SiguienteFila())
                    (void)lector.Campos();
            }
        } catch (const ErrorContenedor& e) {
            if (e.Mensaje().isEmpty())
                __builtin_trap();
        }
    }
    try {
        const LectorRegistros registros(bytes);
        for (quint32 r = 0; r <= registros.Cantidad() + 1; ++r)
            (void)registros.Texto(r);
    } catch (const ErrorContenedor&) {
    }
    return 0;
}
