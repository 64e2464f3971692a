#pragma once

#include "common/ventanas/Preguntas.h"
#include "common/ventanas/VentanaDatos.h"

using namespace Qt::StringLiterals;

class GrillaConsulta;
class QVBoxLayout;

// A data window over one list: a grid, the row buttons ("Nuevo", "Modificar", "Eliminar" under the
// window's own captions) and "Guardar"/"Salir" (and "Ver Borrador"). "Modificar" and "Eliminar" are
// enabled only while the grid has rows, unless the window answers them on an empty list itself. The window
// holds no SQL: its statements live in a `<Tema>Repo` namespace beside it, which reads columns by name. The
// e-mail list (src/people/FRMCorreos) in short:
//
//     void Cargar() override { Grilla()->Consultar(conexion(), CorreosRepo::Lista(CodigoEmpresa())); }
//     void Nuevo() override {
//         FRMNuevoCorreo d(this);
//         if (!EditarEnDialogo(d, 0)) return;
//         qint64 id = 0;
//         if (Escribir([&] { id = CorreosRepo::Agregar(conexion(), CodigoEmpresa(), d.Devolvercorreo()); },
//                      u"No se pudo cargar el nuevo email."_s))
//             Intentar([&] { Grilla()->Recargar(u"ID"_s, id); });
//     }
//     void Modificar() override {
//         FRMNuevoCorreo d(this);
//         d.CargarDatos(CLSCorreo{Grilla()->Valor(u"EMAIL"_s).toString(), ...});
//         if (!EditarEnDialogo(d, 1)) return;
//         const QVariant id = Grilla()->Valor(u"ID"_s);
//         if (Escribir([&] { CorreosRepo::Modificar(conexion(), id.toLongLong(), d.Devolvercorreo()); },
//         ...))
//             Intentar([&] { Grilla()->Recargar(u"ID"_s, id); });
//     }
//     void EliminarActual() override { CorreosRepo::Eliminar(conexion(),
//     Grilla()->Valor(u"ID"_s).toLongLong()); }
//
// and sets its delete question with EstablecerPreguntaEliminar. Heading controls go into Cuerpo() above
// the grid (Cuerpo()->insertWidget(0, ...)).
struct BotonesLista
{
    QString nuevo = u"Nuevo"_s;
    QString modificar = u"Modificar"_s;
    QString eliminar = u"Eliminar"_s;
    // "Modificar" and "Eliminar" stay enabled on an empty list: the window answers their click itself.
    bool siempreHabilitados = false;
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
