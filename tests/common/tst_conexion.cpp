// One connection per window: what each sees of the other's writes, undoing, steps, keys, a busy database.

#include "common/base/AvisoError.h"
#include "common/base/Centavos.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/SentenciaSqlite.h"
#include "support/DialogosGuion.h"
#include "support/DiscoDePrueba.h"
#include "support/Fixture.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString kInsertarPais = u"INSERT INTO PAIS (IDPAIS, NOMBRE) VALUES (?, ?)"_s;

int paises(Conexion& c, const QString& nombre)
{
    return c.Valor(u"SELECT COUNT(*) FROM PAIS WHERE NOMBRE = ?"_s, {nombre}).toInt();
}

} // namespace

class TestConexion : public QObject
{
    Q_OBJECT

private slots:
    void otraVentanaVeSoloLoConfirmado();
    void deshacerDescarta();
    void salirSinGuardarDescarta();
    void pasoFallidoDeshaceSoloSuPaso();
    void pasosAnidados();
    void cederEscrituraGuardaLaOtraYConservaLoPendiente();
    void cederEscrituraFallida_data();
    void cederEscrituraFallida();
    void cederEscrituraSinRegistro_data();
    void cederEscrituraSinRegistro();
    void confirmarAparteGuardaSoloLoApartado();
    void confirmarAparteFallidoNoDejaLoApartado_data();
    void confirmarAparteFallidoNoDejaLoApartado();
    void confirmarAparteGuardadoSinLoDemas();
    void confirmarAparteDentroDeUnPaso_data();
    void confirmarAparteDentroDeUnPaso();
    void claveDuplicada_data();
    void claveDuplicada();
    void siguienteClave();
    void baseOcupadaAvisaSinColgarse();
    void pasoQueNoEmpiezaNoQuedaAbierto();
    void avisoDaLaCausa();
    void confirmarFallidoNoDejaNada_data();
    void confirmarFallidoNoDejaNada();
    void transaccionPerdidaNoSeGuardaEnPartes();
    void lecturaMientrasOtraEscribe();
    void baseInexistente();
    void centavosEnSql_data();
    void centavosEnSql();
    void cifraQueNoEsNumeroEnSql_data();
    void cifraQueNoEsNumeroEnSql();
};

void TestConexion::otraVentanaVeSoloLoConfirmado()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion primera;
    Conexion segunda;

    primera.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    QVERIFY(primera.EnTransaccion());
    QCOMPARE(paises(primera, u"MÉXICO"_s), 1); // a window sees its own pending rows
    QCOMPARE(paises(segunda, u"MÉXICO"_s), 0);

    primera.Confirmar();
    QVERIFY(!primera.EnTransaccion());
    QCOMPARE(paises(segunda, u"MÉXICO"_s), 1);

    // The transaction that "Guardar" begins again works the same way.
    primera.Ejecutar(u"UPDATE PAIS SET NOMBRE = ? WHERE IDPAIS = ?"_s, {u"MEXICO"_s, 11});
    QCOMPARE(paises(segunda, u"MÉXICO"_s), 1);
    primera.Confirmar();
    QCOMPARE(paises(segunda, u"MEXICO"_s), 1);
}

void TestConexion::deshacerDescarta()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    c.Ejecutar(u"DELETE FROM PROVINCIA WHERE CODIGOPROV = ?"_s, {25});
    c.Deshacer();
    QVERIFY(!c.EnTransaccion());
    QCOMPARE(paises(c, u"MÉXICO"_s), 0);
    QCOMPARE(c.Valor(u"SELECT COUNT(*) FROM PROVINCIA"_s).toInt(), 25);
    c.Deshacer(); // nothing pending: no error
    c.Confirmar();
}

void TestConexion::salirSinGuardarDescarta()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    {
        Conexion c;
        c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    }
    QCOMPARE(paises(base.conexion(), u"MÉXICO"_s), 0);
}

void TestConexion::pasoFallidoDeshaceSoloSuPaso()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s}); // earlier pending write of the window
    try {
        Paso paso(c);
        c.Ejecutar(kInsertarPais, {12, u"COLOMBIA"_s});
        c.Ejecutar(kInsertarPais, {1, u"REPETIDO"_s}); // fails: country 1 exists
        paso.Confirmar();
        QFAIL("la clave repetida no falló");
    } catch (const ErrorBaseDatos& e) {
        QVERIFY(e.ClaveDuplicada());
    }
    QVERIFY(c.EnTransaccion());
    QCOMPARE(paises(c, u"MÉXICO"_s), 1);
    QCOMPARE(paises(c, u"COLOMBIA"_s), 0);

    {
        Paso paso(c);
        c.Ejecutar(kInsertarPais, {12, u"VENEZUELA"_s});
        paso.Confirmar();
    }
    c.Confirmar();
    Conexion otra;
    QCOMPARE(paises(otra, u"MÉXICO"_s), 1);
    QCOMPARE(paises(otra, u"VENEZUELA"_s), 1);
    QCOMPARE(paises(otra, u"COLOMBIA"_s), 0);
}

void TestConexion::pasosAnidados()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    {
        Paso externo(c);
        c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
        {
            Paso interno(c);
            c.Ejecutar(kInsertarPais, {12, u"COLOMBIA"_s});
        } // not confirmed: only the inner step is undone
        externo.Confirmar();
    }
    c.Confirmar();
    QCOMPARE(paises(c, u"MÉXICO"_s), 1);
    QCOMPARE(paises(c, u"COLOMBIA"_s), 0);
}

// Another connection writes and commits while this one holds unsaved writes, savepoints among them: the
// other's row is stored at once, and this one's writes are still there, still unsaved.
void TestConexion::cederEscrituraGuardaLaOtraYConservaLoPendiente()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    Conexion otra;
    Conexion lectora;
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    {
        Paso deshecho(c);
        c.Ejecutar(kInsertarPais, {12, u"COLOMBIA"_s});
    }
    {
        Paso paso(c);
        c.Ejecutar(u"UPDATE PAIS SET NOMBRE = ? WHERE IDPAIS = ?"_s, {u"ATLÁNTIDA"_s, 11});
        paso.Confirmar();
    }
    c.CederEscritura([&] {
        otra.Ejecutar(kInsertarPais, {13, u"TUVALU"_s});
        otra.Confirmar();
    });
    QCOMPARE(paises(lectora, u"TUVALU"_s), 1);
    QCOMPARE(paises(lectora, u"ATLÁNTIDA"_s), 0);
    QVERIFY(c.EnTransaccion());
    QVERIFY(!c.TransaccionPerdida());
    QCOMPARE(paises(c, u"ATLÁNTIDA"_s), 1);
    QCOMPARE(paises(c, u"MÉXICO"_s) + paises(c, u"COLOMBIA"_s), 0);
    // Written again once: the next yield writes them again too, and the undo leaves only the other's row.
    c.CederEscritura([&] {
        otra.Ejecutar(kInsertarPais, {14, u"TUVALU"_s});
        otra.Confirmar();
    });
    QCOMPARE(paises(c, u"ATLÁNTIDA"_s), 1);
    c.Deshacer();
    QCOMPARE(paises(lectora, u"ATLÁNTIDA"_s), 0);
    QCOMPARE(paises(lectora, u"TUVALU"_s), 2);
    // With nothing unsaved the other simply writes.
    c.CederEscritura([&] {
        otra.Ejecutar(kInsertarPais, {15, u"TUVALU"_s});
        otra.Confirmar();
    });
    QVERIFY(!c.EnTransaccion());
    QCOMPARE(paises(lectora, u"TUVALU"_s), 3);
}

// Writes set apart are committed on their own: the other writes stay unsaved, to be saved or undone, and a
// step undone on either side is not brought back.
void TestConexion::confirmarAparteGuardaSoloLoApartado()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    Conexion lectora;
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    {
        const EscrituraAparte aparte(c);
        c.Ejecutar(kInsertarPais, {12, u"TUVALU"_s});
        Paso deshecho(c);
        c.Ejecutar(kInsertarPais, {13, u"TUVALU"_s});
    }
    {
        Paso deshecho(c);
        c.Ejecutar(kInsertarPais, {14, u"COLOMBIA"_s});
    }
    c.Ejecutar(u"UPDATE PAIS SET NOMBRE = ? WHERE IDPAIS = ?"_s, {u"ATLÁNTIDA"_s, 11});
    c.ConfirmarAparte();
    QCOMPARE(paises(lectora, u"TUVALU"_s), 1);
    QCOMPARE(paises(lectora, u"ATLÁNTIDA"_s) + paises(lectora, u"MÉXICO"_s), 0);
    QVERIFY(c.EnTransaccion());
    QCOMPARE(paises(c, u"ATLÁNTIDA"_s), 1);
    QCOMPARE(paises(c, u"TUVALU"_s), 1);
    QCOMPARE(paises(c, u"COLOMBIA"_s) + paises(c, u"MÉXICO"_s), 0);
    // Nothing set apart since: nothing is committed.
    c.ConfirmarAparte();
    QCOMPARE(paises(lectora, u"ATLÁNTIDA"_s), 0);
    // Set apart again, after the writes came back.
    {
        const EscrituraAparte aparte(c);
        c.Ejecutar(kInsertarPais, {15, u"FIYI"_s});
    }
    c.ConfirmarAparte();
    QCOMPARE(paises(lectora, u"FIYI"_s), 1);
    c.Deshacer();
    QCOMPARE(paises(c, u"ATLÁNTIDA"_s), 0);
    QCOMPARE(paises(lectora, u"TUVALU"_s) + paises(lectora, u"FIYI"_s), 2);
}

void TestConexion::confirmarAparteFallidoNoDejaLoApartado_data()
{
    QTest::addColumn<bool>("discoLleno"); // else a set-apart write stands only on the other writes
    QTest::newRow("apartado que no cabe sin lo demás") << false;
    QTest::newRow("disco lleno al confirmar") << true;
}

// A partial commit that fails leaves nothing of the set-apart writes, neither stored nor pending; the other
// writes are back, still unsaved, and the failure is thrown.
void TestConexion::confirmarAparteFallidoNoDejaLoApartado()
{
    QFETCH(bool, discoLleno);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    DiscoDePrueba disco;
    Conexion c;
    Conexion lectora;
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    c.Confirmar();
    c.Ejecutar(u"DELETE FROM PAIS WHERE IDPAIS = ?"_s, {11});
    {
        const EscrituraAparte aparte(c);
        c.Ejecutar(kInsertarPais, {discoLleno ? 12 : 11, u"TUVALU"_s});
    }
    if (discoLleno)
        disco.Llenar();
    try {
        c.ConfirmarAparte();
        QFAIL("no se informó la falla");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.tipo(),
                 discoLleno ? ErrorBaseDatos::Tipo::DiscoLleno : ErrorBaseDatos::Tipo::ClaveDuplicada);
        QVERIFY(!e.AparteGuardado());
    }
    disco.Liberar();
    QVERIFY(!c.TransaccionPerdida());
    QVERIFY(c.EnTransaccion());
    QCOMPARE(paises(lectora, u"MÉXICO"_s), 1);
    QCOMPARE(paises(lectora, u"TUVALU"_s), 0);
    QCOMPARE(paises(c, u"MÉXICO"_s) + paises(c, u"TUVALU"_s), 0);
    // Neither a later partial commit nor the window's save brings them back.
    {
        const EscrituraAparte aparte(c);
        c.Ejecutar(kInsertarPais, {13, u"FIYI"_s});
    }
    c.ConfirmarAparte();
    QCOMPARE(paises(lectora, u"FIYI"_s), 1);
    QCOMPARE(paises(lectora, u"MÉXICO"_s), 1);
    c.Confirmar();
    QCOMPARE(paises(lectora, u"MÉXICO"_s) + paises(lectora, u"TUVALU"_s), 0);
}

// The commit worked, and the other writes cannot be written again after it: what was set apart is stored,
// the rest is lost, and the failure says so.
void TestConexion::confirmarAparteGuardadoSinLoDemas()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    Conexion lectora;
    c.Ejecutar(u"CREATE TRIGGER SIN_MEXICO BEFORE INSERT ON PAIS WHEN NEW.NOMBRE = 'MÉXICO' AND "
               u"EXISTS (SELECT 1 FROM PAIS WHERE NOMBRE = 'TUVALU') BEGIN SELECT RAISE(ABORT, 'no'); END"_s);
    c.Confirmar();
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    {
        const EscrituraAparte aparte(c);
        c.Ejecutar(kInsertarPais, {12, u"TUVALU"_s});
    }
    try {
        c.ConfirmarAparte();
        QFAIL("no se informó la falla");
    } catch (const ErrorBaseDatos& e) {
        QVERIFY(e.AparteGuardado());
    }
    QVERIFY(c.TransaccionPerdida());
    QVERIFY(!c.EnTransaccion());
    QCOMPARE(paises(lectora, u"TUVALU"_s), 1);
    QCOMPARE(paises(lectora, u"MÉXICO"_s), 0);
}

void TestConexion::confirmarAparteDentroDeUnPaso_data()
{
    QTest::addColumn<bool>("deshacerPaso");
    QTest::newRow("paso deshecho") << true;
    QTest::newRow("paso confirmado") << false;
}

// A step open around the partial commit is open again where it began: undoing it undoes what was written in
// it, never the writes committed nor those before it.
void TestConexion::confirmarAparteDentroDeUnPaso()
{
    QFETCH(bool, deshacerPaso);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    Conexion lectora;
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    {
        Paso paso(c);
        c.Ejecutar(kInsertarPais, {12, u"COLOMBIA"_s});
        {
            const EscrituraAparte aparte(c);
            Paso interno(c);
            c.Ejecutar(kInsertarPais, {13, u"TUVALU"_s});
            interno.Confirmar();
        }
        c.Ejecutar(kInsertarPais, {14, u"LEMURIA"_s});
        c.ConfirmarAparte();
        QVERIFY(c.EnPaso());
        QCOMPARE(paises(lectora, u"TUVALU"_s), 1);
        QCOMPARE(
            paises(lectora, u"MÉXICO"_s) + paises(lectora, u"COLOMBIA"_s) + paises(lectora, u"LEMURIA"_s), 0);
        QCOMPARE(paises(c, u"MÉXICO"_s) + paises(c, u"COLOMBIA"_s) + paises(c, u"LEMURIA"_s), 3);
        if (!deshacerPaso)
            paso.Confirmar();
    }
    QVERIFY(!c.EnPaso());
    QCOMPARE(paises(c, u"COLOMBIA"_s) + paises(c, u"LEMURIA"_s), deshacerPaso ? 0 : 2);
    QCOMPARE(paises(c, u"MÉXICO"_s), 1);
    c.Confirmar();
    QCOMPARE(paises(lectora, u"MÉXICO"_s) + paises(lectora, u"TUVALU"_s), 2);
    QCOMPARE(paises(lectora, u"COLOMBIA"_s) + paises(lectora, u"LEMURIA"_s), deshacerPaso ? 0 : 2);
}

void TestConexion::cederEscrituraFallida_data()
{
    QTest::addColumn<int>("clave");       // of the other's row
    QTest::addColumn<bool>("otraGuarda"); // the other's row is stored
    QTest::addColumn<bool>("perdida");    // this one's unsaved writes are lost
    QTest::newRow("la otra rechazada") << 1 << false << false;
    QTest::newRow("lo pendiente ya no cabe") << 11 << true << true;
}

// The other's failure is thrown once this one's writes are back; writes that cannot go back are lost, and
// the connection says so.
void TestConexion::cederEscrituraFallida()
{
    QFETCH(int, clave);
    QFETCH(bool, otraGuarda);
    QFETCH(bool, perdida);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    Conexion otra;
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    try {
        c.CederEscritura([&] {
            try {
                otra.Ejecutar(kInsertarPais, {clave, u"TUVALU"_s});
                otra.Confirmar();
            } catch (const ErrorBaseDatos&) {
                otra.Deshacer();
                throw;
            }
        });
        QFAIL("no se informó la falla");
    } catch (const ErrorBaseDatos& e) {
        QVERIFY(e.ClaveDuplicada());
    }
    QCOMPARE(paises(otra, u"TUVALU"_s), otraGuarda ? 1 : 0);
    QCOMPARE(c.TransaccionPerdida(), perdida);
    QCOMPARE(c.EnTransaccion(), !perdida);
    QCOMPARE(paises(c, u"MÉXICO"_s), perdida ? 0 : 1);
    if (!perdida) {
        c.Confirmar();
        QCOMPARE(paises(otra, u"MÉXICO"_s), 1);
    }
}

void TestConexion::cederEscrituraSinRegistro_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<bool>("cede"); // the write is among those written again
    QTest::newRow("consulta con filas de vuelta") << u"RETURNING"_s << true;
    QTest::newRow("consulta sobre la base") << u"db"_s << false;
    QTest::newRow("sentencia directa") << u"SentenciaSqlite"_s << false;
}

// A write of the transaction that the connection could not write again: the yield refuses, as busy, before
// it undoes anything, and the other write does not run. A write that gives rows back is written again.
void TestConexion::cederEscrituraSinRegistro()
{
    QFETCH(QString, via);
    QFETCH(bool, cede);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    Conexion otra;
    Conexion lectora;
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    if (via == u"RETURNING"_s) {
        QSqlQuery q = c.Consulta(kInsertarPais + u" RETURNING IDPAIS"_s, {12, u"COLOMBIA"_s});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 12);
    } else if (via == u"db"_s) {
        QSqlQuery q(c.db());
        QVERIFY(q.prepare(kInsertarPais));
        q.addBindValue(12);
        q.addBindValue(u"COLOMBIA"_s);
        QVERIFY(q.exec());
    } else {
        SentenciaSqlite sentencia(c, kInsertarPais);
        sentencia.Ejecutar({12, u"COLOMBIA"_s});
    }
    bool escrita = false;
    const auto ceder = [&] {
        c.CederEscritura([&] {
            otra.Ejecutar(kInsertarPais, {13, u"TUVALU"_s});
            otra.Confirmar();
            escrita = true;
        });
    };
    if (cede) {
        ceder();
    } else {
        try {
            ceder();
            QFAIL("cedió la escritura");
        } catch (const ErrorBaseDatos& e) {
            QVERIFY(e.Ocupada());
            QCOMPARE(e.Mensaje(), u"La base de datos está siendo usada por otro programa o ventana. "
                                  "Ciérrelo e intente nuevamente."_s);
        }
    }
    QCOMPARE(escrita, cede);
    // Nor are writes set apart to be committed without those: refused before they are made.
    if (!cede)
        QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, EscrituraAparte{c});
    QCOMPARE(paises(lectora, u"TUVALU"_s), cede ? 1 : 0);
    QVERIFY(c.EnTransaccion());
    QVERIFY(!c.TransaccionPerdida());
    QCOMPARE(paises(c, u"MÉXICO"_s) + paises(c, u"COLOMBIA"_s), 2);
    QCOMPARE(paises(lectora, u"MÉXICO"_s) + paises(lectora, u"COLOMBIA"_s), 0);
    c.Confirmar();
    QCOMPARE(paises(lectora, u"MÉXICO"_s) + paises(lectora, u"COLOMBIA"_s), 2);
}

void TestConexion::claveDuplicada_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("valores");
    QTest::addColumn<bool>("duplicada");
    QTest::newRow("clave primaria") << kInsertarPais << QVariantList{1, u"OTRO"_s} << true;
    QTest::newRow("clave compuesta")
        << u"INSERT INTO LOCALIDAD (CODIGOLOC, NOMBRE, PROVINCIA) VALUES (?, ?, ?)"_s
        << QVariantList{1, u"OTRA"_s, 1} << true;
    QTest::newRow("índice único") << u"INSERT INTO ACTIVIDADESEMP (ACTIVIDAD, EMPRESA) VALUES (?, ?)"_s
                                  << QVariantList{u"410021"_s, Fixture::kJuridica} << true;
    QTest::newRow("con Ñ") << u"INSERT INTO EMPLICITACION (\"AÑO\", NUMERO, COMITENTE, TIPOLIC, EMPRESA) "
                              u"VALUES (?, ?, ?, ?, ?)"_s
                           << QVariantList{Fixture::kLicitacionAnio, Fixture::kLicitacionJuridicaNumero,
                                           Fixture::kComitenteVialidad, u"P"_s, Fixture::kJuridica}
                           << true;
    QTest::newRow("columna obligatoria vacía")
        << u"INSERT INTO LOCALIDAD (CODIGOLOC, NOMBRE, PROVINCIA) VALUES (NULL, 'X', NULL)"_s
        << QVariantList{} << false;
}

void TestConexion::claveDuplicada()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, valores);
    QFETCH(bool, duplicada);
    Fixture::BaseDePrueba base;
    Conexion c;
    try {
        c.Ejecutar(sql, valores);
        if (duplicada)
            QFAIL("la inserción no falló");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.ClaveDuplicada(), duplicada);
        if (duplicada)
            QCOMPARE(e.Mensaje(), u"El dato ya existe."_s);
    }
    // The failed statement leaves the window's transaction usable.
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    c.Confirmar();
    QCOMPARE(paises(c, u"MÉXICO"_s), 1);
}

void TestConexion::siguienteClave()
{
    Fixture::BaseDePrueba base;
    Conexion c;
    QCOMPARE(c.SiguienteClave(u"CAPACIDAD"_s, u"ID"_s), 1); // empty table
    QVERIFY(c.EnTransaccion());                             // read inside the write transaction
    QCOMPARE(c.SiguienteClave(u"PAIS"_s, u"IDPAIS"_s), 11);
    QCOMPARE(c.SiguienteClave(u"LOCALIDAD"_s, u"CODIGOLOC"_s, u"PROVINCIA = ?"_s, {1}), 2);
    QCOMPARE(c.SiguienteClave(u"FACTURASOBRA"_s, u"ID"_s, u"OBRA = ?"_s, {Fixture::kObraTerminadaJuridica}),
             5);
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    QCOMPARE(c.SiguienteClave(u"PAIS"_s, u"IDPAIS"_s), 12);
    c.Deshacer();
}

void TestConexion::baseOcupadaAvisaSinColgarse()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion primera;
    Conexion segunda;
    primera.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});

    QElapsedTimer reloj;
    reloj.start();
    try {
        segunda.Ejecutar(kInsertarPais, {12, u"COLOMBIA"_s});
        QFAIL("la segunda ventana escribió mientras la primera tenía la base tomada");
    } catch (const ErrorBaseDatos& e) {
        QVERIFY(e.Ocupada());
        QCOMPARE(e.Mensaje(),
                 u"La base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente "
                 u"nuevamente."_s);
    }
    QVERIFY(reloj.elapsed() < 30000); // it waited a little, not forever
    QVERIFY(!segunda.EnTransaccion());

    // Once the first window saves, the second one writes normally.
    primera.Confirmar();
    segunda.Ejecutar(kInsertarPais, {12, u"COLOMBIA"_s});
    segunda.Confirmar();
    QCOMPARE(paises(primera, u"COLOMBIA"_s), 1);
}

// A step that cannot begin while another program holds the database leaves no step open: the window's
// next step and a dialog's save on its own connection (CederEscritura) then work as usual.
void TestConexion::pasoQueNoEmpiezaNoQuedaAbierto()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    {
        Conexion otroPrograma;
        otroPrograma.IniciarEscritura();
        try {
            Paso paso(c);
            QFAIL("el paso empezó con la base tomada por otro programa");
        } catch (const ErrorBaseDatos& e) {
            QVERIFY(e.Ocupada());
        }
        QVERIFY(!c.EnPaso());
    }
    {
        Paso paso(c);
        c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
        paso.Confirmar();
    }
    QVERIFY(!c.EnPaso());
    Conexion otra;
    c.CederEscritura([&] {
        otra.Ejecutar(kInsertarPais, {12, u"COLOMBIA"_s});
        otra.Confirmar();
    });
    c.Confirmar();
    QCOMPARE(paises(otra, u"MÉXICO"_s) + paises(otra, u"COLOMBIA"_s), 2);
}

// A failure message says what failed in the window's words and, on a line of its own, the cause the
// user can act on: the database held by another window, a stored figure that is no number. A cause the
// user can do nothing about (a repeated key the window explains) leaves the window's words alone.
void TestConexion::avisoDaLaCausa()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    // The message shown with no icon and the application's title, as the script expects it.
    const auto avisar = [](const ErrorBaseDatos& e, const QString& ventana, const QString& esperado) {
        DialogosGuion guion;
        guion.Mensaje({esperado, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
        AvisarError(e, ventana);
    };
    Conexion primera;
    Conexion segunda;
    primera.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    try {
        segunda.Ejecutar(kInsertarPais, {12, u"COLOMBIA"_s});
        QFAIL("la segunda ventana escribió mientras la primera tenía la base tomada");
    } catch (const ErrorBaseDatos& e) {
        avisar(e, u"No se pudo guardar los datos de la licitación."_s,
               u"No se pudo guardar los datos de la licitación.\nLa base de datos está siendo usada por otro "
               u"programa o ventana. Ciérrelo e intente nuevamente."_s);
        avisar(e, {}, e.Mensaje());
    }
    try {
        CifraGuardada::Leer(QVariant(u"abc"_s), {u"el monto contractual"_s, u"la obra RUTA 5"_s});
        QFAIL("una cifra guardada que no es número fue leída");
    } catch (const ErrorBaseDatos& e) {
        avisar(e, u"No se pudo abrir la obra."_s, u"No se pudo abrir la obra.\n"_s + e.Mensaje());
        QVERIFY(e.Mensaje().contains(u"del monto contractual"_s));
        QVERIFY(e.Mensaje().contains(u"Corríjalo"_s));
    }
    try {
        primera.Ejecutar(kInsertarPais, {11, u"LEMURIA"_s});
        QFAIL("la clave repetida fue aceptada");
    } catch (const ErrorBaseDatos& e) {
        QVERIFY(e.ClaveDuplicada());
        avisar(e, u"El país ya fue cargado."_s, u"El país ya fue cargado."_s);
    }
}

void TestConexion::confirmarFallidoNoDejaNada_data()
{
    QTest::addColumn<bool>("discoLleno");
    QTest::addColumn<QString>("mensaje");
    // SQLite rolls the transaction back itself.
    QTest::newRow("disco lleno") << true
                                 << u"El disco donde está la base de datos está lleno. Libere espacio en ese "
                                    u"disco e intente nuevamente."_s;
    // The transaction stays open in SQLite after the failed COMMIT.
    QTest::newRow("clave comprobada al confirmar") << false << QString();
}

void TestConexion::confirmarFallidoNoDejaNada()
{
    QFETCH(bool, discoLleno);
    QFETCH(QString, mensaje);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    DiscoDePrueba disco;
    Conexion c;
    if (!discoLleno) {
        c.Ejecutar(u"CREATE TABLE VISITA (ID INTEGER PRIMARY KEY, "
                   u"PAIS INTEGER REFERENCES PAIS (IDPAIS) DEFERRABLE INITIALLY DEFERRED)"_s);
        c.Confirmar();
        c.Consulta(u"PRAGMA foreign_keys = ON"_s);
    }
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    c.Ejecutar(u"DELETE FROM PROVINCIA WHERE CODIGOPROV = ?"_s, {25});
    if (discoLleno)
        disco.Llenar();
    else
        c.Ejecutar(u"INSERT INTO VISITA (ID, PAIS) VALUES (1, 99)"_s);
    try {
        c.Confirmar();
        QFAIL("la confirmación no falló");
    } catch (const ErrorBaseDatos& e) {
        if (!mensaje.isEmpty())
            QCOMPARE(e.Mensaje(), mensaje);
    }
    disco.Liberar();
    QVERIFY(!c.EnTransaccion());
    QVERIFY(c.TransaccionPerdida());
    Conexion otra;
    QCOMPARE(paises(otra, u"MÉXICO"_s), 0);
    QCOMPARE(otra.Valor(u"SELECT COUNT(*) FROM PROVINCIA"_s).toInt(), 25);
    QCOMPARE(paises(c, u"MÉXICO"_s), 0); // not pending either

    // Once the loss is taken (Deshacer), the next write is a transaction again, not an autocommit.
    c.Deshacer();
    QVERIFY(!c.TransaccionPerdida());
    c.Ejecutar(kInsertarPais, {12, u"COLOMBIA"_s});
    QVERIFY(c.EnTransaccion());
    QCOMPARE(paises(otra, u"COLOMBIA"_s), 0);
    c.Confirmar();
    QCOMPARE(paises(otra, u"COLOMBIA"_s), 1);
}

// SQLite may answer a failed statement by rolling back the whole transaction: what the window writes
// next is not saved on its own.
void TestConexion::transaccionPerdidaNoSeGuardaEnPartes()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    c.Ejecutar(u"CREATE TRIGGER PAIS_RECHAZADO BEFORE INSERT ON PAIS WHEN NEW.NOMBRE = 'RECHAZADO' "
               u"BEGIN SELECT RAISE(ROLLBACK, 'rechazado'); END"_s);
    c.Confirmar();
    c.Ejecutar(kInsertarPais, {11, u"MÉXICO"_s});
    try {
        Paso paso(c);
        c.Ejecutar(kInsertarPais, {12, u"RECHAZADO"_s});
        paso.Confirmar();
        QFAIL("la inserción no falló");
    } catch (const ErrorBaseDatos&) {
    }
    QVERIFY(!c.EnTransaccion());
    QVERIFY(c.TransaccionPerdida());

    c.Ejecutar(kInsertarPais, {13, u"COLOMBIA"_s});
    QVERIFY(c.EnTransaccion());
    try {
        c.Confirmar();
        QFAIL("se confirmó una parte de lo escrito");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.Mensaje(), u"Una falla anterior de la base de datos descartó los cambios que no se habían "
                              u"guardado. No se ha guardado nada."_s);
    }
    QVERIFY(!c.EnTransaccion());
    Conexion otra;
    QCOMPARE(paises(otra, u"MÉXICO"_s), 0);
    QCOMPARE(paises(otra, u"COLOMBIA"_s), 0);
}

void TestConexion::lecturaMientrasOtraEscribe()
{
    Fixture::BaseDePrueba base;
    Conexion escritora;
    Conexion lectora(Conexion::Modo::SoloLectura);
    escritora.Ejecutar(u"DELETE FROM EMPRESAIND"_s);
    QCOMPARE(lectora.Valor(u"SELECT COUNT(*) FROM EMPRESAIND"_s).toInt(), 4);
    escritora.Deshacer();
}

void TestConexion::baseInexistente()
{
    try {
        Conexion c(u"/nonexistent/Base de Datos/Registro.db"_s);
        QFAIL("se abrió una base que no existe");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::NoAbre);
    }
}

// Every connection adds amounts in whole cents: each rounded half to even to its cents (not away from
// zero as ROUND does), the sum exact past 15 digits, a null sum for no amount.
void TestConexion::centavosEnSql_data()
{
    QTest::addColumn<QVariantList>("montos");
    QTest::addColumn<QString>("suma");
    QTest::newRow("halves to even") << QVariantList{0.125, 0.135, -0.125, 0.145} << u"0,28"_s;
    QTest::newRow("whole and real") << QVariantList{qint64(3), 2.25} << u"5,25"_s;
    QTest::newRow("eleven of the largest")
        << QVariantList(11, QVariant(-9999999999999.99)) << u"-109.999.999.999.999,89"_s;
    QTest::newRow("null ignored") << QVariantList{QVariant(), 1.005} << u"1,00"_s;
    QTest::newRow("no amount") << QVariantList{QVariant()} << QString();
}

void TestConexion::centavosEnSql()
{
    QFETCH(QVariantList, montos);
    QFETCH(QString, suma);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    c.Ejecutar(u"CREATE TEMP TABLE MONTOS (MONTO)"_s);
    for (const QVariant& m : montos)
        c.Ejecutar(u"INSERT INTO MONTOS VALUES (?)"_s, {m});
    const QVariant total = c.Valor(u"SELECT SUM(CENTAVOS(MONTO)) FROM MONTOS"_s);
    QCOMPARE(total.isNull() ? QString() : Centavos::Texto(total.toLongLong()), suma);
}

// A stored figure that is no number is refused by the sums, with a message for the user that names the
// value and no function of the program.
void TestConexion::cifraQueNoEsNumeroEnSql_data()
{
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("texto") << QVariant(u"abc"_s)
                           << u"Una cifra guardada en la base de datos no es un número válido: «abc»."_s;
    QTest::newRow("texto con coma decimal")
        << QVariant(u"1234,12"_s)
        << u"Una cifra guardada en la base de datos no es un número válido: «1234,12»."_s;
    QTest::newRow("datos binarios")
        << QVariant(QByteArray("\x01", 1))
        << u"Una cifra guardada en la base de datos no es un número válido: «datos binarios»."_s;
    QTest::newRow("fuera de alcance")
        << QVariant(1e300) << u"Una cifra guardada en la base de datos no es un número válido: «1e+300»."_s;
}

void TestConexion::cifraQueNoEsNumeroEnSql()
{
    QFETCH(QVariant, guardado);
    QFETCH(QString, mensaje);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    c.Ejecutar(u"CREATE TEMP TABLE MONTOS (MONTO REAL)"_s);
    c.Ejecutar(u"INSERT INTO MONTOS VALUES (1.5), (?)"_s, {guardado});
    for (const QString& sql :
         {u"SELECT SUM(CENTAVOS(MONTO)) FROM MONTOS"_s, u"SELECT SUMADECIMAL(MONTO) FROM MONTOS"_s}) {
        try {
            c.Valor(sql);
            QFAIL("the sum took the value");
        } catch (const ErrorBaseDatos& e) {
            QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::CifraInvalida);
            QCOMPARE(e.Mensaje(), mensaje);
        }
    }
}

QTEST_GUILESS_MAIN(TestConexion)
#include "tst_conexion.moc"
