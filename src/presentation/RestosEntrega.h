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
//   takes its name, replacing the file of that name, and a registration's or update's older files go as
//   on the road (an ordinary update's, the updates of both kinds). On a drive the copy takes its name
//   there. A diskette-only hand-in (corrections, certificate) keeps its file on the diskette alone, as on
//   the road. A name the folder refuses keeps the file beside it ("<name>.XXXXXX");
// - the user is told of a stop once, with what happened (where the file is, the forms not printed) and
//   a way to finish that the program accepts that day. A copy the user was already told of
//   (ArchivosAvisados: by the road, whose file could not take its name after the commit, or by an earlier
//   start-up) only takes its name, and the user is told no more than that; one whose name is still
//   refused stays where the user was told, and so does one of an earlier file of the name until a file
//   takes that name;
// - every other temporary of a presentation file's name goes: a file cut short, one whose presentation was
//   not stored, a second diskette file whose control code was never stored.
//
//     if (SolaCopiaEnEjecucion())
//         if (const auto r = RestosEntrega::Resolver(conexion); !r.aviso.isEmpty())
//             avisar(r.aviso);   // which files were completed, where, and how to finish
namespace RestosEntrega {

struct Resultado
{
    int completados = 0; // files that took their names, on the hard disk or on a drive
    int borrados = 0;    // temporaries removed
    QString aviso;       // what the user is told; empty when there is nothing to tell
};

// Never throws: a temporary whose presentation cannot be read from the database is left for the next
// start-up.
Resultado Resolver(Conexion& conexion);

} // namespace RestosEntrega
