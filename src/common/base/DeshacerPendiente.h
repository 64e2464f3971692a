#pragma once

class Conexion;

// What a road wrote on a connection before the commit that makes it whole is undone when the road leaves
// without that commit: by a refusal, a "No", a cancelled question or a failure. After the commit it does
// nothing.
//
//     const DeshacerPendiente deshacer(conexion);
//     ... the road's writes, its checks and questions ...
//     conexion.Confirmar();
class DeshacerPendiente
{
public:
    explicit DeshacerPendiente(Conexion& conexion) : conexion_(conexion) {}
    ~DeshacerPendiente();
    DeshacerPendiente(const DeshacerPendiente&) = delete;
    DeshacerPendiente& operator=(const DeshacerPendiente&) = delete;

private:
    Conexion& conexion_;
};
