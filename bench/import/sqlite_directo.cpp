// The import bench's baseline: the same rows written into the same database by a plain program of its
// own, linking SQLite alone. Every value is read and typed before the clock starts; then one transaction,
// one prepared INSERT per table, each text bound as UTF-8. Run by bench_import, one fresh process a run:
//
//     sqlite_directo BASE VALORES
//
// VALORES holds, per table, a line "T<columns> <INSERT statement>" followed by the values of its rows, one
// a line: "N" (Null), "I<whole number>", "R<number>" or "S<UTF-8 text>". Prints one line: rows, wall
// seconds, CPU seconds, minor page faults of the timed part.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

struct Valor
{
    char tipo = 'N';
    long long entero = 0;
    double real = 0;
    std::string texto;
};

struct Tabla
{
    std::string sql;
    int columnas = 0;
    std::vector<Valor> valores; // row after row
};

double Reloj(clockid_t reloj)
{
    timespec t{};
    clock_gettime(reloj, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

long Fallos()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt + uso.ru_majflt;
}

[[noreturn]] void Fallar(sqlite3* db, const char* que)
{
    std::fprintf(stderr, "sqlite_directo: %s: %s\n", que, db ? sqlite3_errmsg(db) : "");
    std::exit(1);
}

void Exigir(sqlite3* db, int rc, int esperado, const char* que)
{
    if (rc != esperado)
        Fallar(db, que);
}

std::vector<Tabla> Leer(const char* ruta)
{
    std::ifstream entrada(ruta, std::ios::binary);
    if (!entrada)
        Fallar(nullptr, ruta);
    std::vector<Tabla> tablas;
    std::string linea;
    while (std::getline(entrada, linea)) {
        if (linea.empty())
            continue;
        Valor v;
        v.tipo = linea[0];
        switch (v.tipo) {
        case 'T': {
            const std::size_t blanco = linea.find(' ');
            Tabla t;
            t.columnas = std::atoi(linea.substr(1, blanco - 1).c_str());
            t.sql = linea.substr(blanco + 1);
            tablas.push_back(std::move(t));
            continue;
        }
        case 'I':
            v.entero = std::atoll(linea.c_str() + 1);
            break;
        case 'R':
            v.real = std::strtod(linea.c_str() + 1, nullptr);
            break;
        case 'S':
            v.texto = linea.substr(1);
            break;
        default:
            break;
        }
        tablas.back().valores.push_back(std::move(v));
    }
    return tablas;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: sqlite_directo BASE VALORES\n");
        return 2;
    }
    const std::vector<Tabla> tablas = Leer(argv[2]);
    sqlite3* db = nullptr;
    Exigir(db, sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK, "open");
    // The program's connection settings.
    sqlite3_busy_timeout(db, 3000);
    Exigir(db, sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK, "wal");
    Exigir(db, sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), SQLITE_OK, "sync");

    const long fallos = Fallos();
    const double cpu = Reloj(CLOCK_PROCESS_CPUTIME_ID);
    const double inicio = Reloj(CLOCK_MONOTONIC);
    long filas = 0;
    Exigir(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK, "begin");
    for (const Tabla& t : tablas) {
        sqlite3_stmt* st = nullptr;
        Exigir(db, sqlite3_prepare_v2(db, t.sql.c_str(), int(t.sql.size()), &st, nullptr), SQLITE_OK,
               "prepare");
        for (std::size_t i = 0; i < t.valores.size(); i += std::size_t(t.columnas)) {
            for (int c = 0; c < t.columnas; ++c) {
                const Valor& v = t.valores[i + std::size_t(c)];
                switch (v.tipo) {
                case 'I':
                    sqlite3_bind_int64(st, c + 1, v.entero);
                    break;
                case 'R':
                    sqlite3_bind_double(st, c + 1, v.real);
                    break;
                case 'S':
                    sqlite3_bind_text(st, c + 1, v.texto.data(), int(v.texto.size()), SQLITE_STATIC);
                    break;
                default:
                    sqlite3_bind_null(st, c + 1);
                    break;
                }
            }
            Exigir(db, sqlite3_step(st), SQLITE_DONE, "step");
            sqlite3_reset(st);
            ++filas;
        }
        sqlite3_finalize(st);
    }
    Exigir(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, "commit");
    const double segundos = Reloj(CLOCK_MONOTONIC) - inicio;
    const double segundosCpu = Reloj(CLOCK_PROCESS_CPUTIME_ID) - cpu;
    const long fallosMedidos = Fallos() - fallos;
    sqlite3_close(db);
    std::printf("%ld %.6f %.6f %ld\n", filas, segundos, segundosCpu, fallosMedidos);
    return 0;
}
