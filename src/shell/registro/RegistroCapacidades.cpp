#include "capacities/FRMCapacidades.h"
#include "capacities/FRMRepTecnicos.h"
#include "shell/registro/Registro.h"

// Technical representatives and capacity inputs (src/capacities).
void RegistrarCapacidades(VentanasRegistradas& v)
{
    v.RepTecnicos = [](const QString& e) { FRMRepTecnicos().MostrarFormulario(e); };
    v.Capacidades = [](const QString& e) { FRMCapacidades().MostrarFormulario(e); };
}
