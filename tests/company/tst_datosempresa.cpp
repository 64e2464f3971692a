/*
 * Checks, against a fresh test database for each test, how a company's data is created, saved and
 * read back: its main row, the owner and spouse of a one-person business, its addresses with their
 * phones, and the lists of places. Most saving tests follow one path: create a company, fill the
 * edit record in memory, save it, then compare the record and the stored rows. Two connections
 * matter throughout. The window's connection sees its own pending writes, while the fixture's
 * connection sees what was committed, so the one a check reads through decides what it proves.
 * Messages the code is expected to show are scripted before the call that raises them.
 */
#include "common/base/Conexion.h"
#include "common/personas/PersonasRepo.h"
#include "company/DatosEmpresaRepo.h"
#include "company/DomiciliosRepo.h"
#include "company/DuenoConyugeRepo.h"
#include "company/GuardadoEmpresa.h"
#include "company/LugaresRepo.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QSqlError>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What the window's "Guardar" does around the writing: write, commit, pass to edit mode.
bool guardar(Conexion& c, EdicionEmpresa& e)
{
    // A failed write returns with neither commit nor rollback. What was already written stays
    // pending on the connection and the record stays in its current mode, so a test can correct
    // the record and call this again.
    if (!EscribirEmpresa(c, e))
        return false;
    // The commit comes before the change of mode, so the record counts as an existing company only
    // once its rows are stored.
    c.Confirmar();
    e.modoNueva = false;
    return true;
}

} // namespace

// Qt Test calls init and cleanup around each test, and around each data row of the tests that have
// a _data partner, so no row left by one case reaches the next.
class TstDatosEmpresa : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void codigoNuevo_data();
    void codigoNuevo();
    void empresaNuevaSinGuardarNoDejaFilas();
    void guardarSociedad();
    void nombreDeEmpresaNueva();
    void duenoYConyuge();
    void duenoIncompletoConConyugeCompleto_data();
    void duenoIncompletoConConyugeCompleto();
    void cargarDuenoConyuge();
    void domiciliosConTelefonosEnDosGuardados();
    void domicilioIncompletoNoSeGuarda();
    void eliminarDomicilioBorraVinculoYTelefonos();
    void falloDeTelefonoDeshaceElDomicilio();
    void localidadNueva();
    void listasDeLugares();

private:
    // Reads one number through the connection it is given. Passing c_ counts pending rows too,
    // while passing the fixture's connection counts committed ones.
    qint64 contar(Conexion& c, const QString& sql, const QVariantList& valores = {})
    {
        return c.Valor(sql, valores).toLongLong();
    }
    EdicionEmpresa empresaNueva();

    // Declared before c_, so even without cleanup the connection would be destroyed before the
    // database it works on.
    std::unique_ptr<Fixture::BaseDePrueba> base_;
    std::unique_ptr<Conexion> c_; // the window's connection
};

void TstDatosEmpresa::init()
{
    // The fixture starts with the initial data only. The places added below give known codes to
    // the tests of localities and lists.
    base_ = std::make_unique<Fixture::BaseDePrueba>(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    base_->Insertar(u"LOCALIDAD"_s,
                    {{u"CODIGOLOC"_s, 2}, {u"NOMBRE"_s, u"ALTO VALLE"_s}, {u"PROVINCIA"_s, 1}});
    // A province whose codes have a gap, and one without localities.
    base_->Insertar(u"PROVINCIA"_s, {{u"CODIGOPROV"_s, 98}, {u"NOMBRE"_s, u"PROVINCIA DE PRUEBA"_s}});
    // Code 7 is the only locality of province 98, so a next code taken from the row count would be
    // 2, while one taken from the largest code is 8.
    base_->Insertar(u"LOCALIDAD"_s, {{u"CODIGOLOC"_s, 7}, {u"NOMBRE"_s, u"TANDIL"_s}, {u"PROVINCIA"_s, 98}});
    base_->Insertar(u"PROVINCIA"_s, {{u"CODIGOPROV"_s, 99}, {u"NOMBRE"_s, u"SIN LOCALIDADES"_s}});
    // The places must be committed before the window's connection is used, or it would not see
    // them and the open write could block its own.
    base_->Confirmar();
    c_ = std::make_unique<Conexion>();
}

void TstDatosEmpresa::cleanup()
{
    // The window's connection closes first, while the database it uses still exists. Anything a
    // test left pending on it goes with it.
    c_.reset();
    base_.reset();
}

// Gives a record in new mode whose rows exist only inside c_'s open transaction. A test has to
// call guardar to keep them.
EdicionEmpresa TstDatosEmpresa::empresaNueva()
{
    EdicionEmpresa e;
    e.modoNueva = true;
    const qint64 codigo = DatosEmpresaRepo::CrearEmpresa(*c_);
    // Read through the same connection that created the row, because no other one can see it yet.
    // The result is dereferenced unchecked, so the row must be there.
    e.fila = *DatosEmpresaRepo::CargarFila(*c_, codigo);
    return e;
}

// The second case fills codes 1 to 7, so the next must be 8. With no companies at all the
// numbering starts at 1.
void TstDatosEmpresa::codigoNuevo_data()
{
    QTest::addColumn<int>("asociadas");
    QTest::addColumn<qint64>("codigo");
    QTest::newRow("tabla vacía") << 0 << qint64(1);
    QTest::newRow("asociadas hasta 7") << 7 << qint64(8);
}

void TstDatosEmpresa::codigoNuevo()
{
    QFETCH(int, asociadas);
    QFETCH(qint64, codigo);
    // These rows go into EMPRESAS only, with type 'U' and nothing in EMPRESAIND. Expecting 8
    // afterwards therefore shows that the new code follows the numbers of EMPRESAS, whatever the
    // type of company that used them.
    for (int i = 1; i <= asociadas; ++i)
        c_->Ejecutar(u"INSERT INTO EMPRESAS(CODIGO, TIPO) VALUES(?, 'U')"_s, {i});
    c_->Confirmar();
    QCOMPARE(DatosEmpresaRepo::CrearEmpresa(*c_), codigo);
    // Checks the starting values a new company gets before the user types anything. The last check
    // tells it apart from the 'U' rows above: a company created here has type 'I'.
    const FilaEmpresa f = *DatosEmpresaRepo::CargarFila(*c_, codigo);
    QCOMPARE(f.razonSocial, QVariant(u""_s));
    QCOMPARE(f.sociedad, u"S"_s);
    QCOMPARE(f.tipoLoc, u"S"_s);
    QVERIFY(f.fechaConsSoc.isNull());
    QCOMPARE(c_->Valor(u"SELECT TIPO FROM EMPRESAS WHERE CODIGO = ?"_s, {codigo}).toString(), u"I"_s);
}

void TstDatosEmpresa::empresaNuevaSinGuardarNoDejaFilas()
{
    // The returned code is not needed. What counts is that creation writes its rows without
    // committing them.
    DatosEmpresaRepo::CrearEmpresa(*c_);
    Conexion& otra = base_->conexion(); // sees what was committed
    QCOMPARE(contar(otra, u"SELECT COUNT(*) FROM EMPRESAS"_s), 0);
    // After the rollback even the connection that wrote the rows must find none in either table,
    // so creation may not commit part of its work on the way.
    c_->Deshacer();
    QCOMPARE(contar(*c_, u"SELECT COUNT(*) FROM EMPRESAS"_s), 0);
    QCOMPARE(contar(*c_, u"SELECT COUNT(*) FROM EMPRESAIND"_s), 0);
}

void TstDatosEmpresa::guardarSociedad()
{
    DialogosGuion guion;
    EdicionEmpresa e = empresaNueva();
    e.fila.razonSocial = u"CONSTRUCTORA DEL SUR S.A."_s;
    e.fila.fechaConsSoc = u"2000-05-01"_s;
    e.fila.prorroga = Decimal(2);
    e.fila.cierreEjer = u"6"_s;
    e.fila.objetoSocial = u"Construcción de obras públicas"_s;
    e.fila.tipoLoc = u"Q"_s;
    // Saving must also end the transaction. Were it left open, the second connection could not see
    // the row read below.
    QVERIFY(guardar(*c_, e));
    QVERIFY(!e.modoNueva);
    QVERIFY(!c_->EnTransaccion());

    Conexion& otra = base_->conexion(); // sees what was committed
    QSqlQuery q =
        otra.Consulta(u"SELECT RAZONSOCIAL, FECHACONSSOC, FECHAVENCSOC, PRORROGAVENCSOC, CIERREEJER, "
                      u"TIPOLOC, SOCIEDAD FROM EMPRESAIND WHERE CODIGO = ?"_s,
                      {e.fila.codigo});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), u"CONSTRUCTORA DEL SUR S.A."_s);
    QCOMPARE(q.value(1).toString(), u"2000-05-01"_s);
    // The expiry date was never filled in, so it must be stored as null and not worked out from
    // the founding date and the two years of extension.
    QVERIFY(q.value(2).isNull());
    QCOMPARE(q.value(3).toInt(), 2);
    QCOMPARE(q.value(4).toString(), u"6"_s);
    QCOMPARE(q.value(5).toString(), u"Q"_s);
    QCOMPARE(q.value(6).toString(), u"S"_s);
    // An unfinished SELECT can keep a read lock in SQLite and make the next commit from the
    // window's connection fail, so the query is released before the second save.
    q.finish();

    // Emptied boxes clear their columns.
    e.fila.fechaConsSoc = QVariant();
    e.fila.prorroga.reset();
    QVERIFY(guardar(*c_, e));
    // No WHERE is needed, since this test creates a single company.
    QVERIFY(otra.Valor(u"SELECT FECHACONSSOC FROM EMPRESAIND"_s).isNull());
    QVERIFY(otra.Valor(u"SELECT PRORROGAVENCSOC FROM EMPRESAIND"_s).isNull());
}

void TstDatosEmpresa::nombreDeEmpresaNueva()
{
    DialogosGuion guion;
    // One message for three saves: only the first may complain about the name.
    guion.Mensaje({u"Ingrese la razón social de la empresa"_s, QString(), Dialogos::Icono::Informacion});
    EdicionEmpresa e = empresaNueva();
    e.fila.razonSocial = u" "_s;
    // A name of one space is refused. The company's rows are still pending and the record is still
    // new, so the same record is saved again below.
    QVERIFY(!guardar(*c_, e));
    QVERIFY(e.modoNueva);

    e.fila.razonSocial = u"  "_s;
    // Two spaces are accepted, so a check that trimmed the name first would break this
    // expectation.
    QVERIFY(guardar(*c_, e));
    // In edit mode the name is not tested.
    e.fila.razonSocial = u""_s;
    QVERIFY(guardar(*c_, e));
}

void TstDatosEmpresa::duenoYConyuge()
{
    DialogosGuion guion;
    // The owner already exists as a person under a number without dots. The number typed below,
    // 20.111.222, has to find this row and not create a second person.
    c_->Ejecutar(
        u"INSERT INTO PERSONA(TIPODOC, NUMERODOC, NOMBRE, APELLIDO) VALUES('DNI', '20111222', 'JUAN', "
        u"'PEREZ')"_s);
    c_->Confirmar();
    EdicionEmpresa e = empresaNueva();
    e.fila.razonSocial = u"PEREZ JUAN"_s;
    // 'N' makes the company a one-person business, the case in which owner and spouse are written.
    e.fila.sociedad = u"N"_s;
    e.fila.cierreEjer = u"12"_s;
    e.dueno.tipoDueno = u"DNI"_s;
    e.dueno.numeroDueno = u"20.111.222"_s;
    e.dueno.apellidoDueno = u"PEREZ"_s;
    e.dueno.nombreDueno = u"JUAN CARLOS"_s;
    e.dueno.casado = true;
    e.dueno.tipoConyuge = u"DNI"_s;
    e.dueno.numeroConyuge = u"22.333.444"_s;
    e.dueno.apellidoConyuge = u"GOMEZ"_s;
    e.dueno.nombreConyuge = u"ANA"_s;
    e.dueno.cuilConyuge = u"27223334445"_s;
    e.dueno.domicilioConyuge = u"SAN MARTIN 12"_s;
    QVERIFY(guardar(*c_, e));

    Conexion& otra = base_->conexion(); // sees what was committed
    // An existing person takes the names typed here; document numbers lose their dots.
    QCOMPARE(otra.Valor(u"SELECT NOMBRE FROM PERSONA WHERE TIPODOC = 'DNI' AND NUMERODOC = '20111222'"_s)
                 .toString(),
             u"JUAN CARLOS"_s);
    // The spouse was not in PERSONA before, so this row was inserted by the save. It is looked up
    // as 22333444, although 22.333.444 was typed.
    QSqlQuery q = otra.Consulta(u"SELECT NOMBRE, APELLIDO, DOMICILIO, CUIL FROM PERSONA WHERE NUMERODOC = "
                                u"'22333444'"_s);
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString() + u'|' +
                 q.value(3).toString(),
             u"ANA|GOMEZ|SAN MARTIN 12|27223334445"_s);
    q.finish();
    // Joins each link row into one text and returns them all, so comparing with a list of one also
    // proves that repeated saves update the row and do not add another. In SQL a null part makes
    // the whole joined text null, so emptied columns must hold empty text to give the form "N//"
    // expected further down.
    const auto fila = [&] {
        QSqlQuery f =
            otra.Consulta(u"SELECT \"TIPODOCDUEÑO\" || '/' || \"NUMERODOCDUEÑO\" || '/' || CASADO || '/' "
                          u"|| TIPODOC || '/' || NUMERODOC FROM EMPUNIPERSONAL"_s);
        QStringList filas;
        while (f.next())
            filas.append(f.value(0).toString());
        return filas;
    };
    QCOMPARE(fila(), QStringList{u"DNI/20111222/S/DNI/22333444"_s});

    // A spouse document left incomplete keeps the stored link.
    e.dueno.numeroConyuge.clear();
    // The spouse's type is still DNI and the person is still married; only the number is missing.
    // Half a document must not overwrite the stored one.
    QVERIFY(guardar(*c_, e));
    QCOMPARE(fila(), QStringList{u"DNI/20111222/S/DNI/22333444"_s});

    // No longer married: the link is emptied, the spouse's person stays.
    e.dueno.casado = false;
    e.dueno.tipoConyuge.clear();
    QVERIFY(guardar(*c_, e));
    QCOMPARE(fila(), QStringList{u"DNI/20111222/N//"_s});
    // Owner and spouse, still two people after three saves: unlinking deletes nobody and the owner
    // was never duplicated.
    QCOMPARE(contar(otra, u"SELECT COUNT(*) FROM PERSONA"_s), 2);
}

// Covers each way the owner's document can be incomplete: both parts missing, or either one alone.
// The spouse's is complete in every case, so the refusal can only come from the owner.
void TstDatosEmpresa::duenoIncompletoConConyugeCompleto_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("numero");
    QTest::newRow("dueño vacío") << QString() << QString();
    QTest::newRow("sin número") << u"DNI"_s << QString();
    QTest::newRow("sin tipo") << QString() << u"20111222"_s;
}

void TstDatosEmpresa::duenoIncompletoConConyugeCompleto()
{
    QFETCH(QString, tipo);
    QFETCH(QString, numero);
    DialogosGuion guion;
    guion.Mensaje({u"Debe ingresar el tipo y número de documento del dueño."_s, u"VORANE"_s});
    EdicionEmpresa e = empresaNueva();
    e.fila.razonSocial = u"PEREZ JUAN"_s;
    e.fila.sociedad = u"N"_s;
    e.dueno.tipoDueno = tipo;
    e.dueno.numeroDueno = numero;
    e.dueno.tipoConyuge = u"DNI"_s;
    e.dueno.numeroConyuge = u"22333444"_s;
    e.dueno.apellidoConyuge = u"GOMEZ"_s;
    e.dueno.nombreConyuge = u"ANA"_s;
    // The owner has to be checked before the first write, because a failed save does not undo what
    // it wrote.
    QVERIFY(!guardar(*c_, e));
    // Refused before anything is written: neither the company row nor a person with half a key.
    QCOMPARE(contar(*c_, u"SELECT COUNT(*) FROM EMPRESAIND WHERE RAZONSOCIAL = 'PEREZ JUAN'"_s), 0);
    // Counted on the window's own connection, so a row written but not committed would show up as
    // well. The company row does exist from its creation, which is why the check above looks for
    // the typed name and not for an empty table.
    QCOMPARE(contar(*c_, u"SELECT COUNT(*) FROM PERSONA"_s), 0);
    QCOMPARE(contar(*c_, u"SELECT COUNT(*) FROM EMPUNIPERSONAL"_s), 0);
}

void TstDatosEmpresa::cargarDuenoConyuge()
{
    c_->Ejecutar(
        u"INSERT INTO PERSONA(TIPODOC, NUMERODOC, NOMBRE, APELLIDO, DOMICILIO, CUIL) VALUES "
        u"('DNI', '1', 'JUAN', 'PEREZ', NULL, NULL), ('LE', '2', 'ANA', 'GOMEZ', 'MITRE 5', '2701'), "
        u"('CI', '3', 'EVA', 'DIAZ', NULL, NULL)"_s);
    // Four links to load: a complete couple, a null marriage flag, an unmarried owner who still
    // has a spouse document stored, and an owner whose number 99 matches no person.
    c_->Ejecutar(u"INSERT INTO EMPUNIPERSONAL VALUES (1, 'DNI', '1', 'S', 'LE', '2'), (2, 'DNI', '1', NULL, "
                 u"'CI', '3'), (3, 'DNI', '1', 'N', 'CI', '3'), (4, 'DNI', '99', 'S', 'LE', '2')"_s);
    c_->Confirmar();

    const auto casada = DuenoConyugeRepo::Cargar(*c_, 1);
    QCOMPARE(casada.numeroDueno, u"1"_s);
    QCOMPARE(casada.apellidoDueno, u"PEREZ"_s);
    QVERIFY(casada.casado);
    QCOMPARE(casada.nombreConyuge, u"ANA"_s);
    QCOMPARE(casada.domicilioConyuge, u"MITRE 5"_s);
    QCOMPARE(casada.cuilConyuge, u"2701"_s);

    const auto casadoNulo = DuenoConyugeRepo::Cargar(*c_, 2);
    // A null flag counts as married, yet the spouse is not loaded, although person CI 3 exists.
    // The spouse's data appears only with an explicit 'S'.
    QVERIFY(casadoNulo.casado);
    QVERIFY(casadoNulo.numeroConyuge.isEmpty());

    const auto soltero = DuenoConyugeRepo::Cargar(*c_, 3);
    QVERIFY(!soltero.casado);
    // The stored document CI 3 is ignored when the flag is 'N'.
    QVERIFY(soltero.numeroConyuge.isEmpty());

    const auto sinPersona = DuenoConyugeRepo::Cargar(*c_, 4);
    // The owner's number comes back empty when the person is missing, even though the link holds
    // 99. The marriage flag is still read.
    QVERIFY(sinPersona.numeroDueno.isEmpty());
    QVERIFY(sinPersona.casado);

    // A person who does not exist gives an empty result and not an error, so callers must test it
    // before use.
    QVERIFY(!PersonasRepo::Buscar(*c_, {u"DNI"_s, u"7"_s}));
    QCOMPARE(PersonasRepo::Buscar(*c_, {u"LE"_s, u"2"_s})->apellido, u"GOMEZ"_s);
}

void TstDatosEmpresa::domiciliosConTelefonosEnDosGuardados()
{
    DialogosGuion guion;
    // Another address (of a technical representative) already holds ID 4.
    c_->Ejecutar(u"INSERT INTO DOMICILIO(ID, DIRECCION, TIPO) VALUES(4, 'OTRA', 'L')"_s);
    c_->Confirmar();
    EdicionEmpresa e = empresaNueva();
    e.fila.razonSocial = u"OBRAS SRL"_s;
    // A reference into the record, so the IDs that saving writes back are visible through it.
    Domicilio& legal = e.domicilios[0];
    legal.direccion = u"O'HIGGINS 120"_s;
    legal.cp = u"8300"_s;
    legal.lugarElegido = true;
    legal.provincia = 2;
    legal.localidad = 7;
    // An idtel of -1 marks a phone that has no row yet. Saving replaces it with the number it was
    // given.
    legal.telefonos = {{u"4421000"_s, -1}, {u"4421001"_s, -1}, {u"4421002"_s, -1}};
    Domicilio& provincia = e.domicilios[2];
    provincia.direccion = u"BELGRANO 5"_s;
    // No place is chosen for this address, and it is saved all the same with locality 1 and
    // province 1, as the text "N11" checks below.
    provincia.telefonos = {{u"111"_s, -1}};
    QVERIFY(guardar(*c_, e));

    const qint64 codigo = e.fila.codigo;
    QVERIFY(legal.guardado);
    // IDs are shared by all addresses, whoever owns them: 4 is taken, so these two get 5 and 6.
    // Phones are numbered within their address, so both start at 1.
    QCOMPARE(legal.id, qint64(5));
    QCOMPARE(legal.telefonos.size(), 3);
    QCOMPARE(legal.telefonos.at(2).idtel, qint64(3));
    QCOMPARE(provincia.id, qint64(6));
    Conexion& otra = base_->conexion(); // sees what was committed
    QCOMPARE(
        otra.Valor(u"SELECT DIRECCION || '|' || TIPO || '|' || LOCALIDAD || '|' || PROVINCIA || '|' || CP "
                   u"FROM DOMICILIO WHERE ID = 5"_s)
            .toString(),
        u"O'HIGGINS 120|L|7|2|8300"_s);
    QCOMPARE(otra.Valor(u"SELECT TIPO || LOCALIDAD || PROVINCIA FROM DOMICILIO WHERE ID = 6"_s).toString(),
             u"N11"_s);
    QCOMPARE(contar(otra, u"SELECT COUNT(*) FROM DOMICILIOSEMP WHERE EMPRESA = ?"_s, {codigo}), 2);
    // The address left blank is skipped, which is why the company has two links and not three.
    QVERIFY(!e.domicilios[1].guardado);

    // Second save: one phone changed, one deleted, one added; nothing written twice.
    legal.telefonos[0].telefono = u"4421999"_s;
    // The row is deleted first because its idtel is read from the list entry that the next line
    // removes. Saving does not drop rows missing from the list, so both steps are needed.
    DomiciliosRepo::EliminarTelefono(*c_, legal.id, legal.telefonos.at(1).idtel);
    legal.telefonos.removeAt(1);
    legal.telefonos.append({u"4425555"_s, -1});
    QVERIFY(guardar(*c_, e));
    // Saved again with no change: the added phone must have received its number in the first of
    // these saves, or it would be inserted twice.
    QVERIFY(guardar(*c_, e));
    const auto telefonos = [&](qint64 id) {
        QSqlQuery q = otra.Consulta(
            u"SELECT IDTEL || ':' || TELEFONO FROM TELEFONODOMICILIO WHERE DOMICILIO = ? ORDER BY IDTEL"_s,
            {id});
        QStringList t;
        while (q.next())
            t.append(q.value(0).toString());
        return t;
    };
    // Phone 1 keeps its number with the new text, 2 is gone, and the new one gets 4, one past the
    // largest. The gap at 2 is not filled.
    QCOMPARE(telefonos(5), (QStringList{u"1:4421999"_s, u"3:4421002"_s, u"4:4425555"_s}));
    QCOMPARE(legal.telefonos.size(), 3);
    QCOMPARE(legal.telefonos.at(2).idtel, qint64(4));
    QCOMPARE(telefonos(6), QStringList{u"1:111"_s});

    // A phone deleted after the reload removes its row.
    DomiciliosRepo::EliminarTelefono(*c_, legal.id, legal.telefonos.at(2).idtel);
    legal.telefonos.removeAt(2);
    QVERIFY(guardar(*c_, e));
    QCOMPARE(telefonos(5), (QStringList{u"1:4421999"_s, u"3:4421002"_s}));
}

void TstDatosEmpresa::domicilioIncompletoNoSeGuarda()
{
    DialogosGuion guion;
    EdicionEmpresa e = empresaNueva();
    e.fila.razonSocial = u"OBRAS SRL"_s;
    e.domicilios[0].direccion = u"MITRE 1"_s; // no place chosen
    e.domicilios[0].provincia = 2;
    e.domicilios[0].localidad = 1;
    e.domicilios[0].telefonos = {{u"123"_s, -1}};
    e.domicilios[1].lugarElegido = true; // no street
    e.domicilios[1].provincia = 2;
    e.domicilios[1].localidad = 1;
    // Saving succeeds with no message even though both addresses are incomplete. Each lacks one of
    // the two things needed, a chosen place or a street, and is left out.
    QVERIFY(guardar(*c_, e));
    QCOMPARE(contar(*c_, u"SELECT COUNT(*) FROM DOMICILIO"_s), 0);
    QCOMPARE(e.domicilios[0].telefonos.size(), 1); // the typed phones stay for a later save
}

void TstDatosEmpresa::eliminarDomicilioBorraVinculoYTelefonos()
{
    DialogosGuion guion;
    EdicionEmpresa e = empresaNueva();
    e.fila.razonSocial = u"OBRAS SRL"_s;
    e.domicilios[1].direccion = u"REAL 1"_s;
    e.domicilios[1].lugarElegido = true;
    e.domicilios[1].provincia = 1;
    e.domicilios[1].localidad = 2;
    e.domicilios[1].telefonos = {{u"1"_s, -1}, {u"2"_s, -1}};
    e.domicilios[2].direccion = u"PROV 1"_s;
    QVERIFY(guardar(*c_, e));
    const qint64 real = e.domicilios[1].id;
    // The table was empty, so the first address saved gets ID 1. The provincial one saved beside
    // it must survive the deletion.
    QCOMPARE(real, qint64(1));

    DomiciliosRepo::EliminarDomicilio(*c_, real);
    // Loading by company and type finds nothing for 'R' and still finds 'N', so the deletion took
    // only the address asked for.
    QVERIFY(!DomiciliosRepo::Cargar(*c_, e.fila.codigo, u'R'));
    QVERIFY(DomiciliosRepo::Cargar(*c_, e.fila.codigo, u'N'));
    QCOMPARE(contar(*c_, u"SELECT COUNT(*) FROM TELEFONODOMICILIO"_s), 0);
    QCOMPARE(contar(*c_, u"SELECT COUNT(*) FROM DOMICILIOSEMP"_s), 1);
}

void TstDatosEmpresa::falloDeTelefonoDeshaceElDomicilio()
{
    DialogosGuion guion;
    guion.Mensaje({u"No se pudo modificar los datos cargados."_s, u"VORANE"_s});
    EdicionEmpresa e = empresaNueva();
    e.fila.razonSocial = u"OBRAS SRL"_s;
    // Saved once without addresses, so the failure below hits a company that already exists.
    QVERIFY(guardar(*c_, e));
    // ABORT undoes only the failing statement and leaves the transaction open. The address and
    // phone "1" written just before would stay unless the saving code undoes them itself.
    c_->Ejecutar(u"CREATE TRIGGER falla BEFORE INSERT ON TELEFONODOMICILIO WHEN NEW.TELEFONO = 'X' "
                 u"BEGIN SELECT RAISE(ABORT, 'falla'); END"_s);
    c_->Confirmar();

    Domicilio& legal = e.domicilios[0];
    legal.direccion = u"MITRE 1"_s;
    legal.lugarElegido = true;
    legal.provincia = 1;
    legal.localidad = 1;
    legal.telefonos = {{u"1"_s, -1}, {u"X"_s, -1}};
    e.fila.objetoSocial = u"OBRAS"_s;
    QVERIFY(!guardar(*c_, e));
    // The record must not claim an ID for an address that was undone, or the next save would try
    // to update a row that does not exist.
    QVERIFY(!legal.guardado);
    // The company row stays pending; the half-written address does not.
    QCOMPARE(c_->Valor(u"SELECT OBJETOSOCIAL FROM EMPRESAIND"_s).toString(), u"OBRAS"_s);
    QCOMPARE(contar(*c_, u"SELECT COUNT(*) FROM DOMICILIO"_s), 0);
    QCOMPARE(contar(*c_, u"SELECT COUNT(*) FROM TELEFONODOMICILIO"_s), 0);

    legal.telefonos[1].telefono = u"2"_s;
    // Correcting the phone is enough to save again: one address and two phones, with nothing left
    // over from the failed attempt.
    QVERIFY(guardar(*c_, e));
    Conexion& otra = base_->conexion(); // sees what was committed
    QCOMPARE(contar(otra, u"SELECT COUNT(*) FROM DOMICILIO"_s), 1);
    QCOMPARE(contar(otra, u"SELECT COUNT(*) FROM TELEFONODOMICILIO"_s), 2);
    QCOMPARE(otra.Valor(u"SELECT OBJETOSOCIAL FROM EMPRESAIND"_s).toString(), u"OBRAS"_s);
}

void TstDatosEmpresa::localidadNueva()
{
    // The new code is one more than the largest in that province: 7 gives 8 in province 98, 2
    // gives 3 in province 1, and an empty province starts at 1.
    QCOMPARE(LugaresRepo::AgregarLocalidad(*c_, 98, u"AZUL"_s), 8);
    QCOMPARE(LugaresRepo::AgregarLocalidad(*c_, 1, u"O'BRIEN"_s), 3);
    QCOMPARE(LugaresRepo::AgregarLocalidad(*c_, 99, u"RIO CUARTO"_s), 1);
    // Repeating a name is allowed and gives a second locality with the next code.
    QCOMPARE(LugaresRepo::AgregarLocalidad(*c_, 99, u"RIO CUARTO"_s), 2);
    c_->Confirmar();
    QCOMPARE(LugaresRepo::NombreLocalidad(*c_, 1, 3).value(), u"O'BRIEN"_s);
}

void TstDatosEmpresa::listasDeLugares()
{
    // Turns a list into "code:name" texts in its own order, so the comparisons check the sorting
    // too. Items are counted from 1, not 0.
    const auto nombres = [](const CLSList& lugares) {
        QStringList n;
        for (int i = 1; i <= lugares.CantidadElementos(); ++i)
            n.append(QString::number(*lugares.Item(i)->IdDato()) + u':' + lugares.Item(i)->DescripcionDato());
        return n;
    };
    const QStringList provincias = nombres(LugaresRepo::Provincias(*c_));
    // Provinces are sorted by name: codes 2 and 4 come first, and code 1 appears later under its
    // own name.
    QCOMPARE(provincias.mid(0, 2), (QStringList{u"2:BUENOS AIRES"_s, u"4:CATAMARCA"_s}));
    QVERIFY(provincias.contains(u"1:VALDORA"_s));
    QCOMPARE(nombres(LugaresRepo::Localidades(*c_, 1, LugaresRepo::Orden::PorNombre)),
             (QStringList{u"2:ALTO VALLE"_s, u"1:VALDORA"_s}));
    QCOMPARE(nombres(LugaresRepo::Localidades(*c_, 1, LugaresRepo::Orden::PorCodigo)),
             (QStringList{u"1:VALDORA"_s, u"2:ALTO VALLE"_s}));
    QCOMPARE(LugaresRepo::NombreProvincia(*c_, 2).value(), u"BUENOS AIRES"_s);
    QVERIFY(!LugaresRepo::NombreProvincia(*c_, 97));
    // Locality 2 exists in province 1 but not in 98. A locality is found by province and code
    // together, never by code alone.
    QVERIFY(!LugaresRepo::NombreLocalidad(*c_, 98, 2));
    QCOMPARE(LugaresRepo::NombreLocalidad(*c_, 98, 7).value(), u"TANDIL"_s);
}

// Runs without a graphical application, since no window is opened here. The moc include below is
// needed because the test class is declared in a source file.
QTEST_GUILESS_MAIN(TstDatosEmpresa)
#include "tst_datosempresa.moc"
