#include "capacities/FRMCapacidades.h"
#include "capacities/FRMObrasProduccion.h"
#include "capacities/FRMObrasTecnica.h"
#include "capacities/FRMRepTecnicos.h"
#include "shell/registro/Registro.h"

// Technical representatives and capacity inputs (src/capacities).
void RegistrarCapacidades(VentanasRegistradas& v)
{
    v.RepTecnicos = [](const QString& e) { FRMRepTecnicos().MostrarFormulario(e); };
    v.ObrasTecnica = [](const QString& e, const QString& nombre, int modo) {
        FRMObrasTecnica().MostrarFormulario(e, nombre, modo);
    };
    v.ObrasProduccion = [](const QString& e, const QString& nombre, int modo) {
        FRMObrasProduccion().MostrarFormulario(e, nombre, modo);
    };
    v.Capacidades = [](const QString& e) { FRMCapacidades().MostrarFormulario(e); };
}
