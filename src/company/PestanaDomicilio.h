#pragma once

#include "common/registros/CLSList.h"
#include "company/DomiciliosRepo.h"

#include <QHash>
#include <QWidget>
#include <optional>

class Conexion;
class QComboBox;
class QLineEdit;
class QPushButton;

// One address tab of the company window: the street and postal code, the province and locality (legal
// and real tabs), the phone list with its buttons and "Eliminar Domicilio". Phone and address deletes
// write at once in the window's transaction; the rest is written by the window's "Guardar".
class PestanaDomicilio : public QWidget
{
    Q_OBJECT

public:
    // tipo: 'L' legal, 'R' real, 'N' in the province.
    explicit PestanaDomicilio(QChar tipo, QWidget* padre = nullptr);

    QChar Tipo() const { return tipo_; }

    // The window's connection and company code (not owned); set before loading.
    void EstablecerConexion(Conexion* conexion, qint64 empresa);
    // Fills the province choice from the window's shared list of provinces.
    void CargarProvincias(const CLSList& provincias);
    // Loads the company's stored address of the tab's kind, if any.
    void CargarDomicilio();

    // What "Guardar" writes.
    Domicilio Datos() const;
    // After "Guardar" wrote the tab: the stored row with its phones, each carrying its key.
    void MostrarGuardado(const Domicilio& guardado);

signals:
    void modificado();

private:
    void construir();
    bool tieneLugar() const { return tipo_ != u'N'; }

    void cambioProvincia();
    void cambioLocalidad();
    void mostrarLugar(int provincia, int localidad);
    void nuevaLocalidad();

    void mostrarTelefonos(const QList<TelefonoDomicilio>& telefonos);
    void habilitarTelefonos();
    void nuevoTelefono();
    void modificarTelefono();
    void eliminarTelefono();
    void eliminarDomicilio();

    QChar tipo_;
    Conexion* conexion_ = nullptr;
    qint64 empresa_ = 0;
    bool guardado_ = false;
    qint64 id_ = 0;
    int provincia_ = 0;
    int localidad_ = 0;
    std::optional<QString> cpCargado_;          // the postcode of the address loaded, NULL a null text
    QHash<qint64, QString> telefonosGuardados_; // the stored phones by IDTEL, as stored
    const CLSList* provincias_ = nullptr;
    CLSList localidades_;

    QLineEdit* direccion_ = nullptr;
    QLineEdit* cp_ = nullptr;
    QComboBox* comboProvincia_ = nullptr;
    QComboBox* comboLocalidad_ = nullptr;
    QPushButton* nuevaLocalidad_ = nullptr;
    QComboBox* telefonos_ = nullptr;
    QPushButton* nuevoTel_ = nullptr;
    QPushButton* modificarTel_ = nullptr;
    QPushButton* eliminarTel_ = nullptr;
    QPushButton* eliminarDom_ = nullptr;
};
