// The comparable window of the start-up bench: a program of its own, linking only Qt Widgets, that
// shows what the program's main window shows with no data behind it: the same menu bar and items, the
// same two text toolbars with their drop-down entries, the same buttons, a grid of three captioned
// columns with one row, the same labels and the same font faces (the bold serif of the company's name,
// the bold notice), in the same colours. No database, no library of the program.
#include "app/PrimeraPintura.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

using Textos = std::initializer_list<const char16_t*>;

// A menu of the bar and its items; "-" is a separator. Hidden items are left out.
void menu(QMenuBar* barra, const char16_t* titulo, Textos items)
{
    QMenu* m = barra->addMenu(QString::fromUtf16(titulo));
    for (const char16_t* item : items) {
        // Wrapped in a QStringView so that the characters are compared; comparing the bare pointer
        // with the literal would compare addresses.
        if (QStringView(item) == u"-")
            m->addSeparator();
        else
            m->addAction(QString::fromUtf16(item));
    }
}

// A toolbar button; with entries, a drop-down one.
void boton(QToolBar* barra, const char16_t* titulo, Textos entradas = {})
{
    auto* accion = new QAction(QString::fromUtf16(titulo), barra);
    if (entradas.size() > 0) {
        // The toolbar is the parent because setMenu does not take ownership of the menu; as its
        // child it is deleted with the bar.
        auto* m = new QMenu(barra);
        for (const char16_t* e : entradas)
            m->addAction(QString::fromUtf16(e));
        accion->setMenu(m);
    }
    barra->addAction(accion);
    // The bar creates the button for an action when the action is added, so widgetForAction has
    // something to return only after addAction. MenuButtonPopup splits the button, text on one
    // side and an arrow that opens the entries on the other; a button without entries keeps the
    // default mode.
    if (auto* b = qobject_cast<QToolButton*>(barra->widgetForAction(accion)); b && entradas.size() > 0)
        b->setPopupMode(QToolButton::MenuButtonPopup);
}

// Makes an empty text-only bar that cannot be dragged. The bars end up in the central widget's
// layout, not in a toolbar area of the main window, so they can sit between the grid and the
// notice.
QToolBar* barra(QWidget* padre)
{
    auto* b = new QToolBar(padre);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMovable(false);
    b->setFloatable(false);
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    // Read before QApplication exists, so that the interval starting here includes Qt's own
    // initialisation; Mostrar receives it at the end.
    const qint64 inicioMain = PrimeraPintura::Ahora();
    QApplication app(argc, argv);
    // Declared after app, and so destroyed before it: widgets must not outlive the application
    // object.
    QMainWindow ventana;
    ventana.setWindowTitle(u"VORANE"_s);
    QMenuBar* menus = ventana.menuBar();
    menu(menus, u"&Empresas", {u"Alta", u"Modificación"});
    menu(menus, u"&Bienes de Uso", {u"&Inmuebles", u"E&quipo"});
    // These two are plain actions placed directly on the bar, with no menu under them.
    menus->addAction(u"B&alance"_s);
    menus->addAction(u"&Rep. Técnico"_s);
    menu(menus, u"&Obras",
         {u"Editar Obras", u"Obras Cap. Técnica", u"Obras Cap.Producción", u"Obras en ejecución"});
    menu(menus, u"&Solicitudes",
         {u"Inscripción", u"Actualización Ordinaria", u"Actualización Extraordinaria"});
    menu(menus, u"&Licitaciones", {u"Certificado para Licitar", u"Declaración Jurada Obras en Ejecución"});
    menu(menus, u"Es&pecialidades", {u"Ver Equipo Mínimo"});
    menu(menus, u"&Herramientas",
         {u"Realizar copia de seguridad de la base de datos", u"Restaurar copia de seguridad", u"-",
          u"Copiar último archivo Inscripción/Actualización"});
    menu(menus, u"&Ayuda",
         {u"Ver Instructivo", u"Ver Condiciones Generales", u"Ver Documentación a presentar", u"-",
          u"Acerca de VORANE"});

    auto* central = new QWidget(&ventana);
    auto* todo = new QVBoxLayout(central);
    auto* banda = new QHBoxLayout;
    auto* nombre = new QLabel(u"CONSTRUCCIONES DEL OESTE GRANDE S.A."_s, central);
    QFont serif(u"Liberation Serif"_s, 12);
    serif.setBold(true);
    nombre->setFont(serif);
    // Stretch 1 gives the name all the spare width, which leaves the version at its own width on
    // the right.
    banda->addWidget(nombre, 1);
    banda->addWidget(new QLabel(u"Versión 1.0.0.10"_s, central), 0, Qt::AlignRight);
    todo->addLayout(banda);

    auto* vistas = new QHBoxLayout;
    for (const char16_t* t : {u"Ver Documentación a Presentar", u"Ver Condiciones Generales",
                              u"Ver Instructivo Sistema", u"Ver Equipo Mínimo por Especialidad"})
        vistas->addWidget(new QPushButton(QString::fromUtf16(t), central));
    todo->addLayout(vistas);

    auto* lista = new QVBoxLayout;
    lista->addWidget(new QLabel(u"Empresa Registrada "_s, central));
    auto* modelo = new QStandardItemModel(0, 3, central);
    modelo->setHorizontalHeaderLabels({u"Razón Social"_s, u"CUIT"_s, u"Código QERN"_s});
    // The model starts with no rows; appendRow adds this one and takes ownership of its items.
    modelo->appendRow({new QStandardItem(u"CONSTRUCCIONES DEL OESTE GRANDE S.A."_s),
                       new QStandardItem(u"30712345671"_s), new QStandardItem(u"4711"_s)});
    auto* grilla = new QTableView(central);
    grilla->setModel(modelo);
    grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla->verticalHeader()->hide();
    // The vertical header sets the row heights even while hidden, so this makes each row the
    // font's height plus 6 pixels.
    grilla->verticalHeader()->setDefaultSectionSize(grilla->fontMetrics().height() + 6);
    // Column widths at 15 twips to the pixel, which is 96 dots per inch.
    const int twips[] = {4800, 1515, 1515};
    // Adding 7 before dividing by 15 rounds to the nearest pixel: 4800 gives 320 and 1515 gives
    // 101. The header's hint is the minimum, so that no caption is cut. The model must already be
    // set, since a width given to a column that does not exist is ignored.
    for (int c = 0; c < 3; ++c)
        grilla->setColumnWidth(c,
                               std::max((twips[c] + 7) / 15, grilla->horizontalHeader()->sectionSizeHint(c)));
    // With whole-row selection, making this cell current also selects its row, so the row is
    // painted highlighted.
    grilla->setCurrentIndex(modelo->index(0, 0));
    lista->addWidget(grilla);
    auto* comandos = new QVBoxLayout;
    for (const char16_t* t : {u"Alta", u"Modificación", u"Cargar Código QERN", u"Borrar"})
        comandos->addWidget(new QPushButton(QString::fromUtf16(t), central));
    // Takes up the height left over, keeping the four buttons together at the top.
    comandos->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(lista, 1);
    arriba->addLayout(comandos);
    todo->addLayout(arriba, 1);

    QToolBar* pres = barra(central);
    boton(pres, u"Bienes de Uso", {u"Inmuebles", u"Equipos"});
    boton(pres, u"Balance");
    boton(pres, u"Rep. Técnicos");
    boton(pres, u"Obras",
          {u"Cargar Obras", u"Obras Cap. Técnica", u"Obras Cap. Producción", u"Obras en Ejecución"});
    pres->addSeparator();
    boton(pres, u"Solicitudes",
          {u"Inscripción", u"Actualización Ordinaria", u"Actualización Extraordinaria"});
    pres->addSeparator();
    boton(pres, u"Correcciones");
    pres->addSeparator();
    QToolBar* pres2 = barra(central);
    boton(pres2, u"Licitaciones",
          {u"Solicitud Certificado para Licitar", u"Declaración Jurada Obras en Ejecución"});
    pres2->addSeparator();
    boton(pres2, u"Impresiones",
          {u"Condiciones Generales", u"Documentación a Presentar", u"Declaración Cuenta Bancaria",
           u"Declaración Jurada Obras en Ejecución"});
    pres2->addSeparator();
    boton(pres2, u"Actualizar Sistema");
    boton(pres2, u"Notas");
    todo->addWidget(pres);
    todo->addWidget(pres2);

    auto* aviso =
        new QLabel(u"Antes de continuar, consulte en la página web del QERN cuál es la versión vigente "
                   "del programa y, si no es la que está usando, actualice el sistema."_s,
                   central);
    // Without wrapping, the whole notice on one line would set the width of the window, which is
    // taken from its size hint below.
    aviso->setWordWrap(true);
    // Starts from the label's own font, so only the weight changes and the family and size stay.
    QFont negrita = aviso->font();
    negrita.setBold(true);
    aviso->setFont(negrita);
    todo->addWidget(aviso);
    ventana.setCentralWidget(central);

    // Only three roles change; the child widgets inherit them from the window, WindowText for the
    // labels and Text for the grid's cells.
    QPalette colores = ventana.palette();
    colores.setColor(QPalette::Window, QColor(255, 224, 192));
    colores.setColor(QPalette::WindowText, QColor(0, 0, 128));
    colores.setColor(QPalette::Text, QColor(128, 0, 0));
    ventana.setPalette(colores);
    ventana.setAutoFillBackground(true);
    // Needs the central widget in place, since the hint counts it. The width is the largest of the
    // content's hint, the menu bar's plus 16, and the columns plus 260: 7837 / 15 = 522, so at
    // least 782 pixels. The height is at least 420.
    ventana.setFixedSize(std::max({ventana.sizeHint().width(), menus->sizeHint().width() + 16,
                                   (4800 + 1515 + 1515 + 7) / 15 + 260}),
                         std::max(ventana.sizeHint().height(), 420));
    PrimeraPintura::Mostrar(ventana, inicioMain);
    return QApplication::exec();
}
