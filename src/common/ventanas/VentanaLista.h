#pragma once

#include "common/ventanas/Preguntas.h"
#include "common/ventanas/VentanaDatos.h"

class GrillaConsulta;
class QVBoxLayout;

// A data window over one list: a grid, the row buttons ("Nuevo", "Modificar", "Eliminar" under the
// window's own captions) and "Guardar"/"Salir" (and "Ver Borrador"). "Modificar" and "Eliminar" are
// enabled only while the grid has rows. A subclass gives:
//
//     void Cargar() override { Grilla()->Consultar(conexion(), sql, {Empresa()}); }
//     void Nuevo() override {
//         FRMNuevoCorreo d(this);
//         if (!EditarEnDialogo(d, 0)) return;
//         const auto r = d.Devolverdatos();
//         qint64 id = 0;
//         if (Escribir([&] { id = conexion().SiguienteClave(...); conexion().Ejecutar(insert, {...}); }))
//             Grilla()->Recargar(u"ID"_s, id);
//     }
//     void Modificar() override { ... same with mode 1 and CargarDatos ... }
//     void EliminarActual() override { conexion().Ejecutar(delete, {Grilla()->Valor(u"ID"_s)}); }
//
// and sets its delete question with EstablecerPreguntaEliminar. Heading controls go into Cuerpo() above
// the grid (Cuerpo()->insertWidget(0, ...)).
// The captions of the row buttons of a list window.
struct BotonesLista
{
    QString nuevo = QStringLiteral("Nuevo");
    QString modificar = QStringLiteral("Modificar");
    QString eliminar = QStringLiteral("Eliminar");
};

class VentanaLista : public VentanaDatos
{
    Q_OBJECT

public:
    explicit VentanaLista(const BotonesLista& botones = {}, QWidget* padre = nullptr);

    GrillaConsulta* Grilla() const { return grilla_; }
    QPushButton* BotonNuevo() const { return nuevo_; }
    QPushButton* BotonModificar() const { return modificar_; }
    QPushButton* BotonEliminar() const { return eliminar_; }

protected slots:
    virtual void Nuevo() = 0;
    virtual void Modificar() = 0;
    // Asks the delete question; on OK or Yes deletes the current row (EliminarActual) as one step, sets
    // the modified flag and reloads the list.
    virtual void Eliminar();

protected:
    virtual void EliminarActual() = 0;
    void EstablecerPreguntaEliminar(const QString& texto, Preguntas::Forma forma);
    void EstablecerPreguntaEliminar(const Dialogos::Mensaje& pregunta) { preguntaEliminar_ = pregunta; }
    QVBoxLayout* Cuerpo() const { return cuerpo_; }

private:
    GrillaConsulta* grilla_;
    QPushButton* nuevo_;
    QPushButton* modificar_;
    QPushButton* eliminar_;
    QVBoxLayout* cuerpo_;
    Dialogos::Mensaje preguntaEliminar_;
};
