#pragma once

#include <QString>

class Conexion;

// What a hand-in of a presentation file stopped before its files took their names leaves (EntregaArchivo):
// copies of the file under temporary names (".<name>.XXXXXX", marked ".completo" once whole and flushed)
// in the presentations folder and at the roots of the drives A: and B:, and, from an earlier build, in the
// program's folders of the system's temporary folder. The start-up settles them, while no other copy of
// the program runs, as a database settles a journal left behind:
// - a marked temporary that carries the presentation stored (its control code; for a certificate to bid
//   the date of its row; for corrections, which keep no code, the presentation made that they correct)
//   takes its name, replacing the file of that name, and a registration's or update's older files of its
//   kind go, as on the road. On a drive the copy takes its name there. A diskette-only hand-in
//   (corrections, certificate) keeps its file on the diskette alone, as on the road;
// - every other temporary of a presentation file's name goes: a file cut short, one whose presentation was
//   not stored, a second diskette file whose control code was never stored.
//
//     if (SolaCopiaEnEjecucion())
//         if (const auto r = RestosEntrega::Resolver(conexion); !r.aviso.isEmpty())
//             avisar(r.aviso);   // once: which files were completed, where, and how to finish
namespace RestosEntrega {

struct Resultado
{
    int completados = 0; // files that took their names, on the hard disk or on a drive
    int borrados = 0;    // temporaries removed
    QString aviso;       // what the user is told; empty when no file was completed
};

// Never throws: a temporary whose presentation cannot be read from the database is left for the next
// start-up.
Resultado Resolver(Conexion& conexion);

} // namespace RestosEntrega
