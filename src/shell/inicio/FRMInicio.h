#pragma once

#include "shell/inicio/Acciones.h"
#include "shell/inicio/ChequeosEntradas.h"
#include "shell/inicio/EmpresaLista.h"
#include "shell/inicio/VentanasRegistradas.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class Conexion;
class ErrorBaseDatos;
class GrillaConsulta;
class EtiquetaRecortada;
class QLabel;
class QPushButton;
class QToolBar;

// The main window: the program's only entry. It lists the company that the installation registers
// and opens every other window from its menus, toolbars and buttons, handing each the selected
// company's values. Its connection reads in autocommit and each of its commands that writes commits
// at once, so it never holds a transaction while a child window works.
class FRMInicio : public QMainWindow
{
    Q_OBJECT

public:
    explicit FRMInicio(VentanasRegistradas ventanas = VentanasDelPrograma(), QWidget* padre = nullptr);
    ~FRMInicio() override;

    // Start-up: the regional formats, the database (created when missing), the main connection, the
    // company list and the purge of unsaved works. False, after telling the user, when the database
    // cannot be used: the program then ends.
    bool Iniciar();

    // Asks "Desea abandonar el programa"; Yes ends the main connection, No sets Cancel.
    void Cerrar(bool& Cancel);

    // What the main window's own tools (backup, restore, import) work with. ConexionPrincipal opens
    // the connection again when a tool left it closed; it throws ErrorBaseDatos when it cannot.
    Conexion& ConexionPrincipal();
    void CerrarConexion();
    void AbrirConexion();

    // Reloads the company list and the name label: the selected company stays selected while it is
    // listed, else the first row becomes current. A failure is told to the user and leaves the list as
    // it was.
    void CargarEmpresas();

    int CantidadEmpresas() const;
    // The selected company: the list's current row; nothing when the list is empty or past its end.
    std::optional<EmpresaLista> EmpresaActual() const;
    void EstablecerFilaActual(int fila); // -1: past the last row

    // The items by name (menus, buttons) or key (toolbars).
    QAction* AccionMenu(const QString& nombre) const;
    QAction* AccionBarra(const QString& clave) const;
    QPushButton* Boton(const QString& nombre) const;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void construir();
    QWidget* construirBotonesVistas();
    QWidget* construirEmpresas();
    void conectarItem(QAction* accion, Origen origen, const QString& clave);
    QPushButton* boton(const QString& nombre, const QString& titulo, Origen origen);

    // The database checked, the connection open, the list loaded and the works purged; or why not.
    std::optional<ErrorBaseDatos> abrirBaseDatos();
    void cargarEmpresas();
    void alCambiarFila();
    void AlActivar();
    void informar(const QString& texto);
    void errorBaseDatos(const QString& contexto, const std::exception& error);

    // Dispatch of menus, toolbars and buttons.
    void Ejecutar(Origen origen, const QString& clave);
    void ejecutarAccion(Accion accion, const std::optional<EmpresaLista>& empresa);

    // Company commands.
    void Alta();
    void Modificacion();
    void Borrar();
    void CargarCodigoQern();
    void AcercaDe();
    // Asks for the current company's registry code in an input box and stores it at once; a code the
    // database did not take is asked again as typed. The code stored, or nothing.
    std::optional<QString> preguntarCodigoQern(const QString& texto, const QString& titulo);
    bool guardarCodigoQern(const QString& codigo);

    // Presentation and request entries.
    void abrirTramite(ChequeosEntradas::Tramite tramite, ChequeosEntradas::Camino camino,
                      const EmpresaLista& empresa, bool ventanaExtraordinaria);
    void reimprimir(const EmpresaLista& empresa);
    void certificadoLicitar(const EmpresaLista& empresa);
    void declaracionObras(const EmpresaLista& empresa, int tipoDeclaracion);

    VentanasRegistradas ventanas_;
    std::unique_ptr<Conexion> conexion_;
    GrillaConsulta* DGRDEmpresas_ = nullptr;
    EtiquetaRecortada* LBLRazonSocial_ = nullptr;
    QLabel* LBLVersion_ = nullptr;
    QToolBar* BarraPres_ = nullptr;
    QToolBar* BarraPres2_ = nullptr;
};
