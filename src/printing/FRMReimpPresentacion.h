#pragma once

#include <QDialog>
#include <QString>

class Conexion;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The reprint window ("Imprimir..."): prints again forms of a presentation already printed, a whole
// form chosen from the list, the work covers, or the folios typed in "Páginas:". It works on its caller's
// connection and transaction and opens none of its own. Use:
//
//     FRMReimpPresentacion ventana;
//     ventana.CargarDatos(empresa, u"14/03/2006"_s, codigoControl);
//     ventana.cargarDatosPersona(tipoDoc, numeroDoc);
//     ventana.EstablecerConexion(conexion);
//     ventana.EstablecerArchivoPresentacion(u"20123456786_14032006_I.txt"_s); // the PDF proposed
//     EjecutarModal(ventana);
class FRMReimpPresentacion : public QDialog
{
    Q_OBJECT

public:
    explicit FRMReimpPresentacion(QWidget* padre = nullptr);

    void CargarDatos(const QString& empresa, const QString& fechaPres, const QString& codigoControl);
    void cargarDatosPersona(const QString& tipoDoc, const QString& numeroDoc);
    void EstablecerConexion(Conexion& conexion) { conexion_ = &conexion; }
    // The presentation file's name: the printer dialog proposes a PDF named after it in the
    // presentations folder (Rutas::PdfPresentacion).
    void EstablecerArchivoPresentacion(const QString& nombre) { archivoPresentacion_ = nombre; }

    QGroupBox* Frame2;
    QRadioButton* OPPorForm;
    QComboBox* CBFormularios;
    QRadioButton* OPPorPagina;
    QLineEdit* TXTPaginas;
    QLabel* Label8;
    QGroupBox* FRMCaratulas;
    QRadioButton* OPTodasCaratulas;
    QRadioButton* OPNumerosCaratulas;
    QLineEdit* TXTObras;
    QLabel* Label1;
    QPushButton* ABTNImprimir;
    QPushButton* BTNSalir;

private:
    void elegirFormulario(int indice);
    bool paginasValidas();
    void imprimir();

    QString empresa_;
    QString fechaPres_;
    QString codigoControl_;
    QString tipoDoc_;
    QString numeroDoc_;
    QString archivoPresentacion_;
    Conexion* conexion_ = nullptr;
    QWidget* paginas_ = nullptr; // OPPorPagina, TXTPaginas and Label8, under the covers frame
};
