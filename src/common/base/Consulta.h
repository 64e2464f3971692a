#pragma once

#include <QString>
#include <QVariantList>

// A query and its bound values, as a `<Tema>Repo` hands it to a grid that runs it (and runs it again
// after each write) on the window's connection:
//
//     Consulta Lista(qint64 empresa) { return {u"SELECT ... WHERE CODEMP = ?"_s, {empresa}}; }
//     Grilla()->Consultar(conexion(), CorreosRepo::Lista(CodigoEmpresa()));
struct Consulta
{
    QString sql;
    QVariantList valores;
};
