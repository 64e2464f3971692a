#pragma once

#include <QList>
#include <QtGlobal>
#include <optional>

class Conexion;

// The page records of the printed forms (FORMULARIOS): for each form id the first and last folio of its
// latest print, which the reprints read to give every page the folio of its first print. One row per id,
// never deleted; the table has no company and no date. Written through the caller's connection, under
// its transaction.
namespace PaginasRepo {

// The form ids.
enum Formulario : int
{
    kForm1 = 1,
    kForm2A = 2,
    kForm2B = 3,
    kForm3 = 4,
    kHoldings = 5,
    kForm4A = 6,
    kForm4B = 7,
    kForm5 = 8,
    kEquipoNoBalance = 9,
    kForm6 = 10,
    kForm7 = 11,
    kForm8A = 12,
    kForm8B = 13,
    kForm9 = 14,
    kDecJuradaIntegrantes = 15, // the members' or the owner's
    kDecJuradaRepTec = 16,
    kDecJurada = 17,
    kDecJuradaConyuge = 18,
    kDecJuradaContador = 19
};

struct Paginas
{
    int inicio = 0;
    int final = 0;
};

// The form's record, nothing when it was never printed.
std::optional<Paginas> Leer(Conexion& conexion, int formulario);

// A record with its form id.
struct Registro
{
    int formulario = 0;
    Paginas paginas;
};

// The first record whose range holds the folio; nothing when none does.
std::optional<Registro> DePagina(Conexion& conexion, int pagina);

// The records, other than the form excluido, that start after the folio desde and not after hasta, by
// first folio.
QList<Registro> QueEmpiezanEntre(Conexion& conexion, int desde, int hasta, int excluido);

// Sets the form's range, adding its row when missing.
void Grabar(Conexion& conexion, int formulario, int inicio, int final);

// Adds the form's row only when it has none (Form 1 keeps the range of its first print).
void GrabarSiFalta(Conexion& conexion, int formulario, int inicio, int final);

} // namespace PaginasRepo
