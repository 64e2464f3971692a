/*
 * Puts a forwarding layer between SQLite and its default file system so that a test can make the
 * disk look full. registrar copies the default VFS once, replaces its open function and registers
 * the copy as default; abrir then opens the real file through the original and gives SQLite
 * kMetodos, whose functions pass their work on. Only writes and index growth look at the full
 * flag. That flag is process-wide, so one object's constructor, destructor or call changes it for
 * every connection opened through the wrapper.
 */
#include "support/DiscoDePrueba.h"

#include <QtGlobal>
#include <atomic>
#include <sqlite3.h>

namespace {

// Atomic because SQLite may run its file calls on another thread than the one that sets it.
std::atomic<bool> lleno{false};
sqlite3_vfs* original = nullptr;
// SQLite keeps the pointer it is given at registration, so the wrapper must outlive the
// connections; hence static storage.
sqlite3_vfs envoltura;

// Our file, followed in the same block by the original file system's.
struct Archivo
{
    // Must stay the first member: SQLite hands back a pointer to it, and real() casts that pointer
    // to Archivo.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<Archivo*>(f)->real;
}

int cerrar(sqlite3_file* f)
{
    return real(f)->pMethods->xClose(real(f));
}
int leer(sqlite3_file* f, void* datos, int n, sqlite3_int64 desde)
{
    return real(f)->pMethods->xRead(real(f), datos, n, desde);
}
int escribir(sqlite3_file* f, const void* datos, int n, sqlite3_int64 desde)
{
    if (lleno)
        return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), datos, n, desde);
}
int truncar(sqlite3_file* f, sqlite3_int64 largo)
{
    return real(f)->pMethods->xTruncate(real(f), largo);
}
int sincronizar(sqlite3_file* f, int banderas)
{
    return real(f)->pMethods->xSync(real(f), banderas);
}
int tamano(sqlite3_file* f, sqlite3_int64* largo)
{
    return real(f)->pMethods->xFileSize(real(f), largo);
}
int bloquear(sqlite3_file* f, int nivel)
{
    return real(f)->pMethods->xLock(real(f), nivel);
}
int desbloquear(sqlite3_file* f, int nivel)
{
    return real(f)->pMethods->xUnlock(real(f), nivel);
}
int reservado(sqlite3_file* f, int* salida)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), salida);
}
int control(sqlite3_file* f, int op, void* arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int sector(sqlite3_file* f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int caracteristicas(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int mapearIndice(sqlite3_file* f, int region, int tamanoRegion, int extender, void volatile** salida)
{
    // When full, a region already there still maps, but extender goes as 0, so a region not yet
    // there comes back as SQLITE_OK with a null pointer instead of being created.
    const int rc = real(f)->pMethods->xShmMap(real(f), region, tamanoRegion, lleno ? 0 : extender, salida);
    // A region that is not there yet would have to be written to the disk.
    if (lleno && extender && rc == SQLITE_OK && !*salida)
        return SQLITE_IOERR_SHMSIZE;
    return rc;
}
int bloquearIndice(sqlite3_file* f, int desde, int n, int banderas)
{
    return real(f)->pMethods->xShmLock(real(f), desde, n, banderas);
}
void barrera(sqlite3_file* f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}
int soltarIndice(sqlite3_file* f, int borrar)
{
    return real(f)->pMethods->xShmUnmap(real(f), borrar);
}
int traer(sqlite3_file* f, sqlite3_int64 desde, int n, void** salida)
{
    return real(f)->pMethods->xFetch(real(f), desde, n, salida);
}
int devolver(sqlite3_file* f, sqlite3_int64 desde, void* p)
{
    return real(f)->pMethods->xUnfetch(real(f), desde, p);
}

// Version 3 tells SQLite that the index and fetch entries are filled in.
const sqlite3_io_methods kMetodos = {3,
                                     cerrar,
                                     leer,
                                     escribir,
                                     truncar,
                                     sincronizar,
                                     tamano,
                                     bloquear,
                                     desbloquear,
                                     reservado,
                                     control,
                                     sector,
                                     caracteristicas,
                                     mapearIndice,
                                     bloquearIndice,
                                     barrera,
                                     soltarIndice,
                                     traer,
                                     devolver};

int abrir(sqlite3_vfs*, sqlite3_filename nombre, sqlite3_file* f, int banderas, int* salida)
{
    auto* archivo = reinterpret_cast<Archivo*>(f);
    // archivo + 1 is the first byte after our struct, the room that registrar adds to szOsFile for
    // the original's file object.
    archivo->real = reinterpret_cast<sqlite3_file*>(archivo + 1);
    archivo->base.pMethods = nullptr;
    const int rc = original->xOpen(original, nombre, archivo->real, banderas, salida);
    // SQLite closes the file when pMethods is set, whatever the outcome: as the original says.
    if (archivo->real->pMethods)
        archivo->base.pMethods = &kMetodos;
    return rc;
}

void registrar()
{
    // A second pass would find the wrapper itself as the default and make it forward to itself.
    if (original)
        return;
    original = sqlite3_vfs_find(nullptr);
    Q_ASSERT(original && original->iVersion >= 2);
    envoltura = *original;
    envoltura.zName = "vorane-disco-de-prueba";
    envoltura.szOsFile = int(sizeof(Archivo)) + original->szOsFile;
    envoltura.pNext = nullptr;
    envoltura.xOpen = abrir;
    sqlite3_vfs_register(&envoltura, 1);
}

} // namespace

DiscoDePrueba::DiscoDePrueba()
{
    registrar();
    lleno = false;
}

DiscoDePrueba::~DiscoDePrueba()
{
    lleno = false;
}

void DiscoDePrueba::Llenar()
{
    lleno = true;
}

void DiscoDePrueba::Liberar()
{
    lleno = false;
}
