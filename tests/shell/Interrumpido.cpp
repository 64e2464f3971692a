// The program's work on the database file, killed at a point as a machine may kill it: the tests start it
// on a $VORANE_HOME of theirs and look at what it left.
//
//     interrumpido actualizar AHORA      start-up at AHORA (ISO 8601), killed as the update of an earlier
//                                        version begins its commit (after the copy of the database was kept)
//     interrumpido restaurar ELEGIDA N   the restore of ELEGIDA, answered "Sí", killed after N slices of
//                                        SQLite's work
//     interrumpido respaldar DESTINO N   the backup to DESTINO, killed after N slices of SQLite's work
//     interrumpido limpiar               what a start removes of the work files that killed runs left
//     interrumpido ocupar                another copy of the program running: holds the data root's lock,
//                                        says "listo" and waits until its input is closed
//
// Exits 0 when the work ended before the point came, 1 when it failed; a kill is SIGKILL.

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Reloj.h"
#include "shell/copias/CopiaSeguridad.h"
#include "shell/inicio/ArranqueBaseDatos.h"
#include "shell/inicio/InstanciaUnica.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

int restantes = 0;

void matar()
{
    ::kill(::getpid(), SIGKILL);
}

// Only a connection that writes the database commits the update.
int alConfirmar(void* db)
{
    if (sqlite3_db_readonly(static_cast<sqlite3*>(db), "main") == 0)
        matar();
    return 0;
}

int alAvanzar(void*)
{
    if (--restantes <= 0)
        matar();
    return 0;
}

int conConfirmacion(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_commit_hook(db, alConfirmar, db);
    return SQLITE_OK;
}

int conAvance(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_progress_handler(db, 20, alAvanzar, nullptr);
    return SQLITE_OK;
}

// Every connection opened from here on runs it first.
void enCadaConexion(int (*registrar)(sqlite3*, char**, const sqlite3_api_routines*))
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(registrar));
}

// The user: chooses the file, answers every question with "Sí".
class Usuario : public Dialogos
{
public:
    explicit Usuario(QString elegida) : elegida_(std::move(elegida)) {}
    Respuesta Mostrar(const Mensaje& mensaje) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(mensaje.texto));
        return mensaje.botones == Botones::SiNo ? Respuesta::Si : Respuesta::Aceptar;
    }
    std::optional<QString> Entrada(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> AbrirArchivo(const Archivo&) override { return elegida_; }
    std::optional<QString> GuardarArchivo(const Archivo&) override { return elegida_; }
    std::optional<QString> ElegirCarpeta(const Archivo&) override { return {}; }
    bool ElegirImpresora(QPrinter&, OpcionesImpresora, const QString&) override { return false; }

private:
    QString elegida_;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    try {
        if (args.size() == 3 && args[1] == u"actualizar"_s) {
            Reloj::FijarAhora(QDateTime::fromString(args[2], Qt::ISODate));
            enCadaConexion(conConfirmacion);
            AsegurarBaseDatos();
            return 0;
        }
        if (args.size() == 4 && (args[1] == u"restaurar"_s || args[1] == u"respaldar"_s)) {
            restantes = args[3].toInt();
            Usuario usuario(args[2]);
            EstablecerDialogos(&usuario);
            enCadaConexion(conAvance);
            auto principal = std::make_unique<Conexion>();
            const auto sobre = CopiaSeguridad::Sobre(principal, {});
            const bool hecha = args[1] == u"restaurar"_s ? CopiaSeguridad::Restaurar(sobre)
                                                         : CopiaSeguridad::Realizar(sobre);
            EstablecerDialogos(nullptr);
            return hecha ? 0 : 1;
        }
        if (args.size() == 2 && args[1] == u"limpiar"_s) {
            CopiaSeguridad::LimpiarTemporales();
            return 0;
        }
        if (args.size() == 2 && args[1] == u"ocupar"_s) {
            const auto bloqueo = TomarInstanciaUnica();
            if (!bloqueo || !bloqueo->isLocked())
                return 1;
            std::fputs("listo\n", stdout);
            std::fflush(stdout);
            while (std::fgetc(stdin) != EOF) {
            }
            return 0;
        }
    } catch (const ErrorBaseDatos& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Mensaje()));
        return 1;
    }
    std::fprintf(stderr, "uso: interrumpido actualizar AHORA | restaurar ELEGIDA N | respaldar DESTINO N | "
                         "limpiar | ocupar\n");
    return 2;
}
