// The works list ("Obras de la empresa...") on the fixture's society grown to 1,000 and 10,000 works: the
// time from the menu's call to the window shown and painted, the time the list takes once the work
// editor has closed, cancelled and accepted, and a sort by the name column. Goal: every figure under 200 ms
// at 10x.
#include "Fixture.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/ventanas/GrillaConsulta.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMObrasEmp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kObrasPorEscala = 1000;
constexpr int kRepeticiones = 11;

// Answers every message with its first choice; the editor's accepting asks nothing of a complete work.
class DialogosBanco : public Dialogos
{
public:
    Respuesta Mostrar(const Mensaje& m) override
    {
        return m.botones == Botones::SiNo ? Respuesta::Si : Respuesta::Aceptar;
    }
    std::optional<QString> Entrada(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> AbrirArchivo(const Archivo&) override { return {}; }
    std::optional<QString> GuardarArchivo(const Archivo&) override { return {}; }
    std::optional<QString> ElegirCarpeta(const Archivo&) override { return {}; }
    bool ElegirImpresora(QPrinter&, OpcionesImpresora, const QString&) override { return false; }
};

// The society gets n more works like its finished one, under names that do not come in key order and
// that carry accents, so that the list's Spanish order does real work.
void agrandar(Conexion& c, int n)
{
    const QString obra = Fixture::kObraTerminadaJuridica;
    c.Ejecutar(u"CREATE TEMP TABLE N AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
               "WHERE i < ?) SELECT i FROM n"_s,
               {n});
    c.Ejecutar(u"INSERT INTO OBRA (ID, DESIGNACION, MONTOCONTRACTUALORIGN, PLAZOSCONTRATO, FECHACONTRATO, "
               "FECHAMONTOCONT, FECHAINICIO, FECHAFINALIZACION, TIPOOBRA, FECHALICITACION, PROVINCIA, "
               "CONTRATANTE, LOCALIDAD, PAIS, CALIFICACION) "
               "SELECT printf('1_%07d15032021', 1000 + N.i), "
               "CASE N.i % 4 WHEN 0 THEN 'ESCUELA ' WHEN 1 THEN 'AMPLIACIÓN ' WHEN 2 THEN 'REFACCIÓN ' "
               "ELSE 'Pavimentación ' END || printf('%05d', (N.i * 7919) % 100000), "
               "MONTOCONTRACTUALORIGN + N.i, PLAZOSCONTRATO, FECHACONTRATO, FECHAMONTOCONT, FECHAINICIO, "
               "FECHAFINALIZACION, TIPOOBRA, FECHALICITACION, PROVINCIA, CONTRATANTE, LOCALIDAD, PAIS, "
               "CALIFICACION FROM OBRA, N WHERE OBRA.ID = ?"_s,
               {obra});
    c.Ejecutar(u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) SELECT printf('1_%07d15032021', 1000 + N.i), ? "
               "FROM N"_s,
               {Fixture::kJuridica});
    c.Ejecutar(u"DROP TABLE N"_s);
    c.Confirmar();
}

double mediana(QList<double> tiempos)
{
    std::sort(tiempos.begin(), tiempos.end());
    return tiempos.isEmpty() ? 0 : tiempos.at(tiempos.size() / 2);
}

struct Medida
{
    double primera = 0;   // the first opening on the new database, the first of the process at 1x
    double apertura = 0;  // the menu's call to the window painted
    double cancelado = 0; // the editor cancelled to the list ready again
    double aceptado = 0;  // the editor accepted to the list reloaded on the work
    double orden = 0;     // a click on "NOMBRE": the works sorted by name in Spanish order
    int filas = 0;
};

Medida medir(int escala)
{
    Fixture::BaseDePrueba base;
    agrandar(base.conexion(), kObrasPorEscala * escala);
    DialogosBanco dialogos;
    Dialogos* dialogosAnteriores = EstablecerDialogos(&dialogos);

    QList<double> aperturas, cancelados, aceptados, ordenes;
    QElapsedTimer reloj;
    QElapsedTimer trasEditor;
    bool aceptar = false;
    Medida m;
    EjecutorModal anterior = EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* editor = qobject_cast<FRMNuevaObra*>(&d)) {
            (aceptar ? editor->BotonAceptar() : editor->BotonCancelar())->click();
            trasEditor.start();
            return editor->result();
        }
        auto* v = qobject_cast<FRMObrasEmp*>(&d);
        if (!v)
            return 0;
        v->show();
        QApplication::processEvents();
        aperturas << reloj.nsecsElapsed() / 1e6;
        m.filas = v->Grilla()->CantidadFilas();
        if (aperturas.size() == kRepeticiones) {
            for (int i = 0; i < kRepeticiones; ++i) {
                for (bool a : {false, true}) {
                    aceptar = a;
                    v->Grilla()->IrA(u"ID"_s, Fixture::kObraTerminadaJuridica);
                    v->BotonModificar()->click();
                    QApplication::processEvents();
                    (a ? aceptados : cancelados) << trasEditor.nsecsElapsed() / 1e6;
                }
                QElapsedTimer orden;
                orden.start();
                v->Grilla()->OrdenarPorColumna(0);
                QApplication::processEvents();
                ordenes << orden.nsecsElapsed() / 1e6;
            }
        }
        v->close();
        return 0;
    });
    for (int i = 0; i < kRepeticiones; ++i) {
        reloj.start();
        FRMObrasEmp ventana;
        ventana.MostrarFormulario(QString::number(Fixture::kJuridica));
    }
    EstablecerEjecutorModal(anterior);
    EstablecerDialogos(dialogosAnteriores);
    m.primera = aperturas.value(0);
    m.apertura = mediana(aperturas);
    m.cancelado = mediana(cancelados);
    m.aceptado = mediana(aceptados);
    m.orden = mediana(ordenes);
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("lista de obras (medianas de %d veces)\n", kRepeticiones);
    std::printf(
        "escala   obras    primera   apertura   editor cancelado   editor aceptado   orden por nombre\n");
    double peor = 0;
    for (int escala : {1, 10}) {
        const Medida m = medir(escala);
        std::printf("%4dx  %6d  %7.1f ms  %7.1f ms  %14.1f ms  %13.1f ms  %14.1f ms\n", escala, m.filas,
                    m.primera, m.apertura, m.cancelado, m.aceptado, m.orden);
        if (escala == 10)
            peor = std::max({m.primera, m.apertura, m.cancelado, m.aceptado, m.orden});
    }
    std::printf("objetivo: cada cifra a 10x < 200 ms: %s\n", peor < 200 ? "cumplido" : "NO cumplido");
    return 0;
}
