#pragma once

// Qt's own Spanish texts for its standard dialogs (file, print and input boxes: "Buscar en", "Imprimir",
// "Aceptar"/"Cancelar"), so that they speak as the program's message boxes do. Called once, right
// after the application object is created:
//
//     QApplication app(argc, argv);
//     CargarTraduccionesQt();
//
// Returns false when the translations are not installed (the dialogs then stay in English).
bool CargarTraduccionesQt();
