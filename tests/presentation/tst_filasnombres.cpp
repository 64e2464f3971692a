/*
 * Checks the functions that write database rows into a presentation file, block by block. A test
 * changes the fixture's database, runs the block's query, hands the result to its writer and
 * compares what reached the file: the rows read back, or the error and the file length when a row
 * cannot be written. The record number ties the steps together, because the writer moves it
 * forward by the records it uses and it must agree with the positions found on reading. Each data
 * row gets a new database and folder, and the file is finished before it is read.
 */
#include "common/base/Conexion.h"
#include "presentation/LectorContenedor.h"
#include "presentation/MDLGenArchivoPres.h"
#include "support/Fixture.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Filas = QList<QStringList>;
using Escritor = std::function<quint32(QSqlQuery&, Conexion&, ArchivoPresentacion&, quint32&)>;

// Each block with its writer and the query a presentation file gives it for one company.
struct Bloque
{
    // Takes the open query, the connection, the file and the record to write at. That last
    // argument is moved forward as rows are written, and the return value is the next free record;
    // filas() checks that the two agree.
    Escritor escritor;
    // Has a single placeholder, the company code. The ORDER BY makes the row order fixed, which
    // the comparisons with expected lists and record numbers rely on.
    QString consulta;
};

// The key serves twice: it finds the writer and is also the block name written to the file. The
// table is built on the first call and kept until the program ends.
const QHash<QString, Bloque>& bloques()
{
    static const QHash<QString, Bloque> b{
        {u"OBRA"_s,
         {MDLGenArchivoPres::GrabarObras,
          u"SELECT O.*, E.CODIGOQERN FROM OBRA O JOIN OBRAEMP OE ON OE.IDOBRA = O.ID "
          u"JOIN EMPRESAS E ON E.CODIGO = OE.EMPRESA WHERE OE.EMPRESA = ? ORDER BY O.ID"_s}},
        {u"OBRAUTE"_s,
         {MDLGenArchivoPres::GrabarObrasUte,
          u"SELECT U.* FROM OBRAUTE U JOIN OBRAEMP OE ON OE.IDOBRA = U.IDOBRA WHERE OE.EMPRESA = ? "
          u"ORDER BY U.IDOBRA, U.EMPRESA"_s}},
        {u"REFERENCIAS"_s,
         {MDLGenArchivoPres::GrabarReferencias,
          u"SELECT R.* FROM REFERENCIAS R JOIN REFERENCIASEMP RE ON RE.IDREFERENCIA = R.ID "
          u"WHERE RE.EMPRESA = ? ORDER BY R.ID"_s}},
        {u"DOMICILIOREPTEC"_s,
         {MDLGenArchivoPres::GrabarDomiciliosRepTec,
          u"SELECT D.*, DR.TELEFONO, DR.TIPODOC, DR.NUMERODOC FROM DOMICILIOREPTEC DR "
          u"JOIN DIRTECNICOEMP DE ON DE.TIPODOC = DR.TIPODOC AND DE.NUMERODOC = DR.NUMERODOC "
          u"JOIN DOMICILIO D ON D.ID = DR.IDDOMICILIO WHERE DE.EMPRESA = ? ORDER BY DR.NUMERODOC"_s}},
        {u"DATOSEMPHOLDING"_s,
         {MDLGenArchivoPres::GrabarEmpresasGrupo,
          u"SELECT E.CODIGOQERN, D.* FROM EMPRESASHOLDING H JOIN DATOSEMPHOLDING D ON D.ID = H.EMPRESA "
          u"JOIN EMPRESAS E ON E.CODIGO = D.ID "
          u"WHERE H.HOLDING IN (SELECT HOLDING FROM EMPRESASHOLDING WHERE EMPRESA = ?) ORDER BY D.ID"_s}},
        {u"BIENESRAICES"_s,
         {[](QSqlQuery& q, Conexion&, ArchivoPresentacion& a, quint32& r) {
              // This writer is called without a connection, so the lambda drops that argument to
              // fit the common signature.
              return MDLGenArchivoPres::GrabarBienesRaices(q, a, r);
          },
          u"SELECT B.*, BE.* FROM BIENESRAICES B JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID "
          u"WHERE BE.EMPRESA = ? ORDER BY B.ID"_s}},
        {u"EQUIPOEMP"_s,
         {[](QSqlQuery& q, Conexion&, ArchivoPresentacion& a, quint32& r) {
              // Adapted in the same way, as the equipment writer takes no connection here either.
              return MDLGenArchivoPres::GrabarEquipos(q, a, r);
          },
          u"SELECT T.ID, T.DESIGNACION, TE.*, EE.* FROM EQUIPOEMP EE JOIN TIPOEQUIPOEMP TE ON TE.ID = "
          u"EE.EQUIPO "
          u"JOIN TIPOEQUIPO T ON T.ID = TE.CLASEEQUIPO WHERE EE.EMPRESA = ? ORDER BY EE.EQUIPO"_s}},
        {u"TELEFONODOMICILIO"_s,
         {MDLGenArchivoPres::GrabarTelefonosDomicilio,
          u"SELECT T.* FROM TELEFONODOMICILIO T JOIN DOMICILIOSEMP DE ON DE.IDDOMICILIO = T.DOMICILIO "
          u"WHERE DE.EMPRESA = ? ORDER BY T.DOMICILIO, T.IDTEL"_s}},
        {u"DOMICILIO"_s,
         {MDLGenArchivoPres::GrabarDomicilios,
          u"SELECT D.* FROM DOMICILIO D JOIN DOMICILIOSEMP DE ON DE.IDDOMICILIO = D.ID WHERE DE.EMPRESA = ? "
          u"ORDER BY D.ID"_s}}};
    return b;
}

// The rows are written from this record on, after "<START>" and the block name.
constexpr quint32 kDesde = 8;

// Starts with a blank because it is appended to a message that already ends in a full stop.
const QString kCorregir = u" Corrija los datos y vuelva a generar el archivo."_s;
// The quoted designation is cut after 40 characters and gets three dots. Shorter names, such as
// the 32 characters of the road work's client, are quoted whole.
const QString kEscuela = u"ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y R..."_s; // as a message quotes it

// The 22 fields of a work with a client, in file order. Joined, they pass 253 characters, so this
// row takes two records; tests that fail on the second work count on those two records before it.
const QStringList kObraRuta{Fixture::kObraTerminadaJuridica,
                            u"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA"_s,
                            u"18500000"_s,
                            u"12"_s,
                            u"15/03/2021"_s,
                            u"01/2021"_s,
                            u"01/04/2021"_s,
                            u"30/06/2022"_s,
                            u"RUTA PROVINCIAL 5 KM 0 A 18"_s,
                            u"P"_s,
                            u"20/01/2021"_s,
                            u"1"_s,
                            u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s,
                            u"AV. SAN MARTÍN 1450"_s,
                            u"licitaciones@vialidad.valdora.gob.ar"_s,
                            u"VALDORA"_s,
                            u"1"_s,
                            u"0380-4453000"_s,
                            u"8,5"_s,
                            u"VALDORA"_s,
                            u"ARGENTINA"_s,
                            Fixture::kCodigoQernJuridica};

// The records a row takes: one up to 253 characters, else pieces of 244 characters.
quint32 registrosDe(const QStringList& campos)
{
    // The separators count towards the length. Adding 243 before dividing by 244 rounds up: 253
    // characters take 1 record by the first test, 254 give 497 / 244 = 2, 488 still give 2, and
    // 489 give 732 / 244 = 3.
    const qsizetype largo = campos.join(u"/*/"_s).size();
    return largo <= 253 ? 1 : quint32((largo + 243) / 244);
}

} // namespace

class TstFilasNombres : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filas_data();
    void filas();
    void nombreRequerido_data();
    void nombreRequerido();
    void filaLargaContinua();
    void columnaQueFaltaEnLaConsulta();

private:
    // Applies the changes on the fixture's connection (uncommitted: the writers see them through it).
    void cambiar(const QStringList& cambios);
    // Writes the block of the company through its writer, as the block's rows of a file.
    quint32 escribir(const QString& bloque, int empresa, quint32& registro);
    const BloqueLeido& leido();

    // The connection behind the writers and the changes. It is replaced for each data row, so a
    // change made for one case cannot reach the next.
    std::unique_ptr<Fixture::BaseDePrueba> base_;
    std::unique_ptr<QTemporaryDir> dir_;
    // Stays after escribir() returns, so a test can still ask it for the path and read the raw
    // records.
    std::unique_ptr<ArchivoPresentacion> archivo_;
    // What escribir() read back; leido() returns a reference into it, which the next escribir()
    // makes stale.
    ContenidoContenedor contenido_;
};

void TstFilasNombres::init()
{
    // Qt Test runs init() and cleanup() around each data row, not just around each test function.
    base_ = std::make_unique<Fixture::BaseDePrueba>();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TstFilasNombres::cleanup()
{
    // The file object goes before the next init() replaces `dir_`, which deletes the folder the
    // file lies in.
    archivo_.reset();
    base_.reset();
}

void TstFilasNombres::cambiar(const QStringList& cambios)
{
    // The statements run in the order given: a work is inserted before the OBRAEMP row that links
    // it to a company.
    for (const QString& sql : cambios)
        base_->conexion().Ejecutar(sql);
}

quint32 TstFilasNombres::escribir(const QString& bloque, int empresa, quint32& registro)
{
    archivo_ = std::make_unique<ArchivoPresentacion>(dir_->filePath(u"30712345671_15042024_AO.txt"_s));
    // Opening at kDesde - 3 = 5 leaves the records before 8 for the start of the block.
    archivo_->IniciarBloque(kDesde - 3, bloque);
    // value() returns a copy, and binding it to a const reference keeps that copy alive to the end
    // of the function. A name not in the table would give an empty Bloque with no writer to call.
    const Bloque& b = bloques().value(bloque);
    QSqlQuery consulta = base_->conexion().Consulta(b.consulta, {empresa});
    const quint32 siguiente = b.escritor(consulta, base_->conexion(), *archivo_, registro);
    // The writer has moved `registro` past its last row, so the end mark lands on the next free
    // record. Terminar() then has to come before the file is read back.
    archivo_->GrabarFin(registro);
    archivo_->Terminar();
    contenido_ = LeerArchivoContenedor(archivo_->Ruta());
    return siguiente;
}

const BloqueLeido& TstFilasNombres::leido()
{
    // escribir() writes a single block, so anything else read back means that the block marks are
    // wrong.
    Q_ASSERT(contenido_.Bloques.size() == 1);
    return contenido_.Bloques.first();
}

void TstFilasNombres::filas_data()
{
    QTest::addColumn<QString>("bloque");
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QStringList>("cambios");
    QTest::addColumn<Filas>("filas");

    // The query gives three works ordered by ID, and the middle one has no designation and must
    // vanish without using a record. The client with no address or e-mail leaves two empty fields,
    // so the row keeps its 22 fields.
    QTest::newRow("obras públicas; comitente sin domicilio ni correo; obra sin designación pasada por alto")
        << u"OBRA"_s << Fixture::kJuridica
        << QStringList{u"UPDATE COMITENTE SET DOMICILIO = NULL, EMAIL = NULL WHERE ID = 2"_s,
                       // Sorted between the two works, with no client: left out before any look-up.
                       u"INSERT INTO OBRA (ID, DESIGNACION, TIPOOBRA, CONTRATANTE) "
                       u"VALUES ('1_000000150012022', NULL, 'P', NULL)"_s,
                       u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) VALUES ('1_000000150012022', 1)"_s}
        << Filas{kObraRuta,
                 {Fixture::kObraEnEjecucionJuridica,
                  u"ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN"_s,
                  u"9600000"_s,
                  u"18"_s,
                  u"01/06/2023"_s,
                  u"04/2023"_s,
                  u"01/07/2023"_s,
                  QString(),
                  u"BARRIO SAN ROMÁN"_s,
                  u"P"_s,
                  u"10/04/2023"_s,
                  u"1"_s,
                  u"MUNICIPALIDAD DE VALDORA"_s,
                  QString(),
                  QString(),
                  u"VALDORA"_s,
                  u"1"_s,
                  u"0380-4421500"_s,
                  QString(),
                  u"VALDORA"_s,
                  u"ARGENTINA"_s,
                  Fixture::kCodigoQernJuridica}};
    // A client with no place still keeps its fields, four of them empty here, for 22 in all. The
    // work of type C has no client, so the six client fields are dropped and not left empty: 22 -
    // 6 = 16. The 7.25 set in the database is written with a decimal comma.
    QTest::newRow("obra privada de comitente sin lugar; obra por cuenta propia sin lugar, 16 campos")
        << u"OBRA"_s << Fixture::kFisica
        << QStringList{u"UPDATE OBRA SET CALIFICACION = 7.25, LOCALIDAD = NULL, PAIS = NULL WHERE ID = '"_s +
                       Fixture::kObraEnEjecucionFisica + u"'"_s}
        << Filas{{Fixture::kObraTerminadaFisica,
                  u"VIVIENDA UNIFAMILIAR BARRIO PARQUE SUR"_s,
                  u"2400000"_s,
                  u"8"_s,
                  u"10/05/2022"_s,
                  u"05/2022"_s,
                  u"01/06/2022"_s,
                  u"31/03/2023"_s,
                  u"BARRIO PARQUE SUR, LOTE 14"_s,
                  u"R"_s,
                  QString(),
                  u"1"_s,
                  u"COOPERATIVA DE VIVIENDA LOS ANDES LTDA."_s,
                  u"HIPÓLITO YRIGOYEN 312"_s,
                  u"cooplosandes@yahoo.com.ar"_s,
                  QString(),
                  QString(),
                  QString(),
                  QString(),
                  u"VALDORA"_s,
                  u"ARGENTINA"_s,
                  Fixture::kCodigoQernFisica},
                 {Fixture::kObraEnEjecucionFisica, u"DEPÓSITO Y OFICINAS PROPIAS"_s, u"1800000"_s, u"10"_s,
                  u"20/02/2024"_s, u"02/2024"_s, u"01/03/2024"_s, QString(), u"PARQUE INDUSTRIAL, LOTE 3"_s,
                  u"C"_s, QString(), u"1"_s, u"7,25"_s, QString(), QString(), Fixture::kCodigoQernFisica}};
    // No company has code 99 in this case's expectation: the block exists with no rows, and its
    // end mark stands at record 8, where the first row would have been.
    QTest::newRow("empresa sin obras") << u"OBRA"_s << 99 << QStringList() << Filas();
    // The query returns all the members of the UTE, not just the company asked for, and the writer
    // puts names where the table holds company codes.
    QTest::newRow("participaciones en UTE")
        << u"OBRAUTE"_s << Fixture::kJuridica << QStringList()
        << Filas{{Fixture::kObraTerminadaJuridica, Fixture::kRazonSocialJuridica, u"60"_s},
                 {Fixture::kObraTerminadaJuridica, Fixture::kRazonSocialAsociada, u"40"_s}};
    QTest::newRow("referencias con teléfono o correo")
        << u"REFERENCIAS"_s << Fixture::kJuridica << QStringList()
        << Filas{{u"B"_s, u"BANCO DE LA NACIÓN ARGENTINA"_s, u"PELAGIO LUNA 699"_s, u"VALDORA"_s, u"1"_s,
                  u"5300"_s, QString(), u"0380-4429000"_s},
                 {u"C"_s, u"CORRALÓN EL SOL S.R.L."_s, u"AV. ORTIZ DE OCAMPO 2100"_s, u"VALDORA"_s, u"1"_s,
                  u"5300"_s, u"ventas@corralonelsol.com.ar"_s, QString()}};
    // For a reference, a locality that is not found gives an empty field and the row is written,
    // whereas nombreRequerido() expects an error for the locality of a work or its client.
    QTest::newRow("referencia de localidad inexistente; referencia sin teléfono ni correo")
        << u"REFERENCIAS"_s << Fixture::kFisica
        << QStringList{u"UPDATE REFERENCIAS SET LOCALIDAD = 999 WHERE ID = 2"_s,
                       u"UPDATE REFERENCIAS SET TELEFONO = NULL, EMAIL = NULL WHERE ID = 3"_s}
        << Filas{{u"B"_s, u"BANCO RIOJA S.A.U."_s, u"SAN NICOLÁS DE BARI 701"_s, QString(), u"1"_s, u"5300"_s,
                  QString(), u"0380-4426000"_s},
                 {u"C"_s, u"SANITARIOS DEL NORTE"_s, u"AV. JUAN D. PERÓN 1500"_s, u"VALDORA"_s, u"1"_s,
                  QString(), QString(), QString()}};
    QTest::newRow("domicilio de representante técnico")
        << u"DOMICILIOREPTEC"_s << Fixture::kJuridica << QStringList()
        << Filas{{u"DNI"_s, u"24123456"_s, u"JOAQUÍN V. GONZÁLEZ 312"_s, u"VALDORA"_s, u"1"_s, QString(),
                  u"0380-154778899"_s}};
    // The query finds the company's groups and lists all their members, the company itself
    // included. Province and locality may be empty here, but a missing country stops the writer,
    // as nombreRequerido() checks.
    QTest::newRow("empresas del grupo; una sin provincia ni localidad")
        << u"DATOSEMPHOLDING"_s << Fixture::kJuridica
        << QStringList{u"UPDATE DATOSEMPHOLDING SET PROVINCIA = NULL, LOCALIDAD = NULL WHERE ID = 3"_s}
        << Filas{{Fixture::kCodigoQernJuridica, Fixture::kRazonSocialJuridica, Fixture::kCuitJuridica,
                  u"CONSTRUCCIÓN, REFORMA Y REPARACIÓN DE OBRAS DE INFRAESTRUCTURA PARA EL TRANSPORTE"_s,
                  u"ARGENTINA"_s, u"VALDORA"_s, u"VALDORA"_s, u"AV. BELGRANO 845"_s, u"0380-4427788"_s},
                 {QString(), Fixture::kRazonSocialAsociada, u"30698765432"_s,
                  u"FABRICACIÓN DE ARTÍCULOS DE HORMIGÓN, CEMENTO Y YESO"_s, u"ARGENTINA"_s, QString(),
                  QString(), u"RUTA PROVINCIAL 7 KM 12"_s, u"0383-4421100"_s}};
    // The associated firm appears in this group and in the previous one, yet the first company
    // does not appear here: rows come from the groups of the company asked for, not from those of
    // its partners.
    QTest::newRow("empresa del grupo en otra provincia")
        << u"DATOSEMPHOLDING"_s << Fixture::kFisica << QStringList()
        << Filas{{Fixture::kCodigoQernFisica, Fixture::kRazonSocialFisica, QString(), QString(),
                  u"ARGENTINA"_s, u"VALDORA"_s, u"VALDORA"_s, u"CALLE CATAMARCA 233"_s, QString()},
                 {QString(), Fixture::kRazonSocialAsociada, u"30698765432"_s,
                  u"FABRICACIÓN DE ARTÍCULOS DE HORMIGÓN, CEMENTO Y YESO"_s, u"ARGENTINA"_s, u"CATAMARCA"_s,
                  u"SAN FERNANDO DEL VALLE DE CATAMARCA"_s, u"RUTA PROVINCIAL 7 KM 12"_s, u"0383-4421100"_s}};
    QTest::newRow("inmuebles") << u"BIENESRAICES"_s << Fixture::kJuridica << QStringList()
                               << Filas{{u"1"_s, u"C I - S A - M 45 - P 12"_s, u"1"_s, u"4000000"_s,
                                         u"OBRADOR Y DEPÓSITO"_s, u"S"_s, u"M-10234"_s, u"2010"_s, u"2011"_s,
                                         u"5000"_s, u"850,5"_s, u"4000000"_s, u"31/12/2023"_s, u"3000000"_s,
                                         u"N"_s}};
    // Empty values keep their place between separators, so this row has 15 fields like the
    // complete one above.
    QTest::newRow("inmueble con datos vacíos")
        << u"BIENESRAICES"_s << Fixture::kFisica << QStringList()
        << Filas{{u"2"_s, u"C I - S D - M 12 - P 3"_s, u"1"_s, u"900000"_s, u"VIVIENDA"_s, u"N"_s,
                  u"M-22871"_s, u"2009"_s, QString(), u"300"_s, u"140"_s, QString(), QString(), u"700000"_s,
                  u"N"_s}};
    // Missing values stay as empty fields because a reader finds data by position; dropping one
    // would shift all those after it.
    QTest::newRow("equipos con datos vacíos, siempre 18 campos")
        << u"EQUIPOEMP"_s << Fixture::kFisica << QStringList()
        << Filas{{u"4"_s, u"MOTONIVELADORA"_s, QString(), QString(), u"JOHN DEERE"_s, QString(), QString(),
                  u"S"_s, u"1200000"_s, u"CALLE CATAMARCA 233"_s, QString(), u"3"_s, u"BN"_s, QString(),
                  u"800000"_s, QString(), u"S"_s, u"S"_s},
                 {u"5"_s, u"COMPRESOR"_s, QString(), QString(), u"ATLAS COPCO"_s, QString(), QString(),
                  u"S"_s, u"150000"_s, u"CALLE CATAMARCA 233"_s, QString(), u"17"_s, u"BN"_s, QString(),
                  u"120000"_s, QString(), u"N"_s, u"N"_s}};
    // The other equipment rows are deleted so that the result is one row.
    QTest::newRow("equipo del balance")
        << u"EQUIPOEMP"_s << Fixture::kJuridica << QStringList{u"DELETE FROM EQUIPOEMP WHERE EQUIPO <> 1"_s}
        << Filas{{u"1"_s, u"MOTONIVELADORA"_s, u"150"_s, QString(), u"CATERPILLAR"_s, u"2015"_s, u"2015"_s,
                  u"S"_s, u"2500000"_s, u"OBRADOR RUTA 38"_s, u"120G"_s, u"3"_s, u"MB"_s, u"1"_s,
                  u"1500000"_s, u"31/12/2023"_s, u"N"_s, u"S"_s}};
    QTest::newRow("teléfonos de los domicilios")
        << u"TELEFONODOMICILIO"_s << Fixture::kJuridica << QStringList()
        << Filas{{u"0380-4427788"_s, u"AV. BELGRANO 845"_s, u"L"_s},
                 {u"0380-4427789"_s, u"AV. BELGRANO 845"_s, u"L"_s},
                 {u"0380-154556677"_s, u"RUTA NACIONAL 38 KM 3,5"_s, u"R"_s}};
    // Both phones of address 1 disappear, and the remaining one must be written at record 8, with
    // no gap for the two left out.
    QTest::newRow("teléfonos de un domicilio borrado pasados por alto")
        << u"TELEFONODOMICILIO"_s << Fixture::kJuridica
        << QStringList{u"DELETE FROM DOMICILIO WHERE ID = 1"_s}
        << Filas{{u"0380-154556677"_s, u"RUTA NACIONAL 38 KM 3,5"_s, u"R"_s}};
    // The same street appears twice with different kinds, L and N, and both rows are kept.
    QTest::newRow("domicilios de la empresa")
        << u"DOMICILIO"_s << Fixture::kJuridica << QStringList()
        << Filas{{u"AV. BELGRANO 845"_s, u"L"_s, u"VALDORA"_s, u"VALDORA"_s, u"5300"_s},
                 {u"RUTA NACIONAL 38 KM 3,5"_s, u"R"_s, u"VALDORA"_s, u"VALDORA"_s, u"5300"_s},
                 {u"AV. BELGRANO 845"_s, u"N"_s, u"VALDORA"_s, u"VALDORA"_s, u"5300"_s}};
}

void TstFilasNombres::filas()
{
    QFETCH(QString, bloque);
    QFETCH(int, empresa);
    QFETCH(QStringList, cambios);
    QFETCH(Filas, filas);
    cambiar(cambios);

    quint32 registro = kDesde;
    const quint32 siguiente = escribir(bloque, empresa, registro);
    // The writer reports its position through the argument and through its result; a caller may
    // use either, so they must match.
    QCOMPARE(registro, siguiente);

    const BloqueLeido& b = leido();
    QCOMPARE(b.Nombre, bloque);
    Filas escritas;
    quint32 esperado = kDesde; // a row left out leaves no gap; a long row takes its pieces
    // With the two works of the first case, the road work starts at record 8 and takes two, so the
    // school is expected at 10. After the loop `esperado` is the record of the end mark.
    for (const FilaLeida& f : b.Filas) {
        QCOMPARE(f.Registro, esperado);
        esperado += registrosDe(f.Campos);
        escritas.append(f.Campos);
    }
    QCOMPARE(escritas, filas);
    QCOMPARE(siguiente, esperado);
    QCOMPARE(b.RegistroFin, siguiente);
}

void TstFilasNombres::nombreRequerido_data()
{
    QTest::addColumn<QString>("bloque");
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QStringList>("cambios");
    QTest::addColumn<QString>("mensaje");
    // Records, not rows, written before the failing row: 2 means that the long road work went in
    // first, and 0 that the very first row failed.
    QTest::addColumn<int>("registrosAntes");

    // Changes the school, the second work in ID order, so the road work has already been written
    // when the failure comes.
    const QString escuela = u"UPDATE OBRA SET %1 WHERE ID = '"_s + Fixture::kObraEnEjecucionJuridica + u"'"_s;
    QTest::newRow("obra pública sin comitente")
        << u"OBRA"_s << Fixture::kJuridica << QStringList{escuela.arg(u"CONTRATANTE = NULL"_s)}
        << u"Falta el comitente de la obra \""_s + kEscuela + u"\"."_s + kCorregir << 2;
    QTest::newRow("comitente inexistente")
        << u"OBRA"_s << Fixture::kJuridica << QStringList{escuela.arg(u"CONTRATANTE = 99"_s)}
        << u"No se encuentra el comitente (código 99) de la obra \""_s + kEscuela + u"\"."_s + kCorregir << 2;
    QTest::newRow("comitente sin nombre")
        << u"OBRA"_s << Fixture::kJuridica
        << QStringList{u"UPDATE COMITENTE SET NOMBRE = NULL WHERE ID = 2"_s}
        << u"El comitente (código 2) de la obra \""_s + kEscuela + u"\" no tiene nombre."_s + kCorregir << 2;
    QTest::newRow("localidad de la obra inexistente")
        << u"OBRA"_s << Fixture::kJuridica << QStringList{escuela.arg(u"LOCALIDAD = 99"_s)}
        << u"No se encuentra la localidad (código 99, provincia 1) de la obra \""_s + kEscuela + u"\"."_s +
               kCorregir
        << 2;
    // A locality is looked up by its code together with its province, so code 1, which is valid in
    // province 1, is not found without one. The message says that the province is missing.
    QTest::newRow("localidad de la obra sin provincia")
        << u"OBRA"_s << Fixture::kJuridica << QStringList{escuela.arg(u"PROVINCIA = NULL"_s)}
        << u"No se encuentra la localidad (código 1, sin provincia) de la obra \""_s + kEscuela + u"\"."_s +
               kCorregir
        << 2;
    // Client 1 belongs to the road work, the first row, so nothing is written. The message names
    // both the client and the work.
    QTest::newRow("localidad del comitente inexistente")
        << u"OBRA"_s << Fixture::kJuridica
        << QStringList{u"UPDATE COMITENTE SET LOCALIDAD = 99 WHERE ID = 1"_s}
        << u"No se encuentra la localidad (código 99, provincia 1) del comitente \"DIRECCIÓN PROVINCIAL DE "
           u"VIALIDAD\" de la obra \"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO V...\"."_s +
               kCorregir
        << 0;
    QTest::newRow("país de la obra sin nombre")
        << u"OBRA"_s << Fixture::kJuridica << QStringList{u"UPDATE PAIS SET NOMBRE = NULL WHERE IDPAIS = 1"_s}
        << u"El país (código 1) de la obra \"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO V...\" no tiene "
           u"nombre."_s +
               kCorregir
        << 0;
    // Ordered by company, the row of code 1 comes first and is written; the changed code 7 fails
    // after it, hence 1 record.
    QTest::newRow("empresa de la UTE inexistente")
        << u"OBRAUTE"_s << Fixture::kJuridica
        << QStringList{u"UPDATE OBRAUTE SET EMPRESA = 7 WHERE EMPRESA = 2"_s}
        << u"No se encuentra la empresa integrante (código 7) de la UTE de la obra "_s +
               Fixture::kObraTerminadaJuridica + u"."_s + kCorregir
        << 1;
    QTest::newRow("empresa del grupo sin país")
        << u"DATOSEMPHOLDING"_s << Fixture::kJuridica
        << QStringList{u"UPDATE DATOSEMPHOLDING SET PAIS = NULL WHERE ID = 3"_s}
        << u"Falta el país de la empresa del grupo \"HORMIGONES ANDINOS S.R.L.\"."_s + kCorregir << 1;
    QTest::newRow("domicilio de representante técnico de localidad inexistente")
        << u"DOMICILIOREPTEC"_s << Fixture::kJuridica
        << QStringList{u"UPDATE DOMICILIO SET LOCALIDAD = 99 WHERE ID = 6"_s}
        << u"No se encuentra la localidad (código 99, provincia 1) del domicilio del representante técnico "
           u"CARLOS EDUARDO ROMERO."_s +
               kCorregir
        << 0;
    // A null code is reported as missing ("Falta"), while a code with no match is reported as not
    // found. Address 2 is the second row, so 1 record precedes it.
    QTest::newRow("domicilio sin localidad")
        << u"DOMICILIO"_s << Fixture::kJuridica
        << QStringList{u"UPDATE DOMICILIO SET LOCALIDAD = NULL WHERE ID = 2"_s}
        << u"Falta la localidad del domicilio \"RUTA NACIONAL 38 KM 3,5\"."_s + kCorregir << 1;
    QTest::newRow("provincia del domicilio sin nombre")
        << u"DOMICILIO"_s << Fixture::kJuridica
        << QStringList{u"UPDATE PROVINCIA SET NOMBRE = NULL WHERE CODIGOPROV = 1"_s}
        << u"La provincia (código 1) del domicilio \"AV. BELGRANO 845\" no tiene nombre."_s + kCorregir << 0;
    QTest::newRow("nombre buscado que el archivo no guarda")
        << u"REFERENCIAS"_s << Fixture::kJuridica
        << QStringList{u"UPDATE LOCALIDAD SET NOMBRE = 'VALDORA /*/ CAPITAL' WHERE CODIGOLOC = 1 AND PROVINCIA = 1"_s}
        << u"El dato \"VALDORA /*/ CAPITAL\" (LOCALIDAD.NOMBRE) contiene \"/*/\" o termina en \"/*\", y en "
           u"el "
           u"archivo de presentación \"/*/\" separa los datos. Corríjalo y vuelva a generar el archivo."_s
        << 0;
}

void TstFilasNombres::nombreRequerido()
{
    QFETCH(QString, bloque);
    QFETCH(int, empresa);
    QFETCH(QStringList, cambios);
    QFETCH(QString, mensaje);
    QFETCH(int, registrosAntes);
    cambiar(cambios);

    // No block is opened here, because the file is judged by its length and not read back as a
    // container.
    archivo_ = std::make_unique<ArchivoPresentacion>(dir_->filePath(u"30712345671_15042024_AO.txt"_s));
    const Bloque& b = bloques().value(bloque);
    QSqlQuery consulta = base_->conexion().Consulta(b.consulta, {empresa});
    quint32 registro = kDesde;
    try {
        b.escritor(consulta, base_->conexion(), *archivo_, registro);
        // QFAIL leaves the test function, so the checks below run just when the writer has thrown.
        QFAIL("se escribió sin el nombre");
    } catch (const ErrorContenedor& e) {
        QCOMPARE(e.Mensaje(), mensaje);
    }
    // The rows before the failing one stay written; nothing of that row is.
    QCOMPARE(registro, kDesde + quint32(registrosAntes));
    // The file is finished even after the error, so that its size covers the rows already written.
    archivo_->Terminar();
    QFile f(archivo_->Ruta());
    // Records are 255 bytes and numbered from 1. With 2 records written, `registro` is 10, the
    // last used record is 9 and the file has 9 * 255 = 2295 bytes, the unused places before record
    // 8 included. With none written the file is empty.
    QCOMPARE(f.size(), qint64(registrosAntes ? registro - 1 : 0) * 255);
}

void TstFilasNombres::filaLargaContinua()
{
    // The finished road work, with its designation and its client's address and e-mail, passes 253
    // characters: a first piece of 244 characters and "//SIGUE//", then the rest.
    quint32 registro = kDesde;
    escribir(u"OBRA"_s, Fixture::kJuridica, registro);
    // The container reader has to join the pieces again, so the row comes back with its 22 fields
    // and no trace of the cut.
    QCOMPARE(leido().Filas[0].Campos, kObraRuta);
    QCOMPARE(leido().Filas[1].Registro, kDesde + 2);

    QFile f(archivo_->Ruta());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    const LectorRegistros registros(datos);
    const QString fila = kObraRuta.join(u"/*/"_s);
    // The mark has 9 characters, so a cut piece fills 244 + 9 = 253, the longest text that still
    // fits one record. The cut goes by length alone and may fall inside a field or a separator.
    QCOMPARE(registros.Texto(kDesde), fila.left(244) + u"//SIGUE//"_s);
    QCOMPARE(registros.Texto(kDesde + 1), fila.mid(244));
}

void TstFilasNombres::columnaQueFaltaEnLaConsulta()
{
    // A caller's query without the registry code is a fault of that caller, found on its first row.
    archivo_ = std::make_unique<ArchivoPresentacion>(dir_->filePath(u"30712345671_15042024_AO.txt"_s));
    QSqlQuery consulta = base_->conexion().Consulta(
        u"SELECT O.* FROM OBRA O JOIN OBRAEMP OE ON OE.IDOBRA = O.ID WHERE OE.EMPRESA = ?"_s,
        {Fixture::kJuridica});
    quint32 registro = kDesde;
    // A std::logic_error sets this apart from the ErrorContenedor that tells the user to correct
    // data. The unchanged `registro` shows that it is raised before a record is used.
    QVERIFY_THROWS_EXCEPTION(
        std::logic_error, MDLGenArchivoPres::GrabarObras(consulta, base_->conexion(), *archivo_, registro));
    QCOMPARE(registro, kDesde);
}

// The writers need no window, so this main creates a core application and the test runs without a
// display.
QTEST_GUILESS_MAIN(TstFilasNombres)
#include "tst_filasnombres.moc"
