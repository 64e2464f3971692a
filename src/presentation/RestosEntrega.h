#pragma once

// What a hand-in of a presentation file killed between its temporaries and their names leaves: complete
// copies of the file under temporary names (".<name>.XXXXXX", EntregaArchivo) in the presentations
// folder, at the roots of the drives A: and B:, and in the program's folders of the system's temporary
// folder (an earlier build wrote the file there). A diskette handed in with one would carry a second
// presentation file whose control code was never stored. The start-up removes them, by their exact shape
// (a presentation file's name, "CUIT_ddmmyyyy_<kind>.txt"), while no other copy of the program runs:
//
//     if (SolaCopiaEnEjecucion())
//         RestosEntrega::Borrar();
namespace RestosEntrega {

// Removes the temporaries of presentation files; returns how many went. A file kept after a name that
// could not be taken has no leading dot and stays.
int Borrar();

} // namespace RestosEntrega
