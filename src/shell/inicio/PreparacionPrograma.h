#pragma once

// What the program sets up before it opens its main window: its name, Qt's own texts in Spanish, its
// style, what Enter does in its windows and the preview of forms. The program's start-up and the start-up
// bench both run it.
void PrepararPrograma();
