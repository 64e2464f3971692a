// The file of a request of a certificate to bid, read back record by record: its numbering, its blocks by
// the way of bidding, and the check of the works in execution that may stop it.
#include "common/base/CapacidadLicitacion.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "presentation/CodigoControl.h"
#include "presentation/FilaContenedor.h"
#include "presentation/LectorContenedor.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "tenders/ArchivoLicitacion.h"
#include "tenders/EspecialidadesLicRepo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// The opening date of the cases: it goes into the request and into the DATOSEMP row, and it is the
// 15052024 inside kCodigo.
const QDate kFecha{2024, 5, 15};
// Shaped as codigoDeControl checks it: the CUIT 20178445635, the date 15052024 and the number 1
// between asterisks. The generator receives it ready made and record 1 holds it unchanged, which
// is why the UTE case can use it for another company.
const QString kCodigo = u"*20178445635150520241*"_s;

// The key of a tender and its way of bidding: tipoPres "I" leads to an EMPLICITACION block and "U"
// to an EMPRESASUTE one. The year is the fixture's for both tenders.
CLSLicitacion licitacion(int numero, int comitente, const QString& tipo, const QString& tipoPres)
{
    CLSLicitacion l;
    l.AnioLic = Fixture::kLicitacionAnio;
    l.NroLic = numero;
    l.Comitente = QString::number(comitente);
    l.TipoLic = tipo;
    l.TipoPres = tipoPres;
    return l;
}

// The natural person's request: its tender bid alone, presented by its legal representative.
DatosArchivoLicitacion datosFisica()
{
    DatosArchivoLicitacion d;
    d.empresa = Fixture::kFisica;
    d.razonSocial = Fixture::kRazonSocialFisica;
    d.codigoQern = Fixture::kCodigoQernFisica;
    d.cuit = Fixture::kCuitFisica;
    d.licitacion =
        licitacion(Fixture::kLicitacionFisicaNumero, Fixture::kComitenteMunicipalidad, u"R"_s, u"I"_s);
    // Given as text and expected back as record 6 and as a field of the tender's row.
    d.licitacion.FechaApertura = u"12/06/2024"_s;
    d.fecha = kFecha;
    d.presentador = {Fixture::kRepLegalFisica.tipo, Fixture::kRepLegalFisica.numero, u"R"_s, u"PEREYRA"_s,
                     u"PAULA"_s};
    return d;
}

// Deletes the company's 'L' row before inserting, so that exactly one is left for the DATOSEMP
// block whatever the fixture held. It does not confirm: the caller does so with base.Confirmar()
// before generating the file.
void filaL(BaseDePrueba& base, int empresa, const Fixture::Documento& doc, const QString& caracter)
{
    base.conexion().Ejecutar(u"DELETE FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE = 'L'"_s, {empresa});
    base.Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"L"_s},
                                  {u"TIPOACT"_s, u"O"_s},
                                  {u"EMPRESA"_s, empresa},
                                  {u"TIPODOC"_s, doc.tipo},
                                  {u"NUMERODOC"_s, doc.numero},
                                  {u"CARACTER"_s, caracter},
                                  {u"FECHAPRES"_s, kFecha}});
}

// The shape of the file: "" an unwritten record, the markers, "fila" for a row, a block name as it reads.
QStringList mapa(const LectorRegistros& r)
{
    QStringList m;
    // Records 1 to 6 are the headings, so the shape starts at 7. A row is known by its field
    // separator, which means that a row of a single field would come out as its own text and not
    // as "fila".
    for (quint32 i = 7; i <= r.Cantidad(); ++i) {
        const QString t = r.Texto(i);
        m << (t.contains(u"/*/") ? u"fila"_s : t);
    }
    return m;
}

// A block takes three records more than its rows: bloque("CERTIFICACIONOBRA", 3) stands for six
// records.
QStringList bloque(const QString& nombre, int filas)
{
    QStringList b{u"<START>"_s, nombre};
    for (int i = 0; i < filas; ++i)
        b << u"fila"_s;
    return b << u"<FIN>"_s;
}

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The situations of the works in execution at the time of the request. NingunaAceptar is the one
// that ends with a file written.
enum class Obras
{
    EnCursoSinFila,
    NingunaCancelar,
    NingunaAceptar,
    SinCertificacionTotal
};

} // namespace

// Lets the enum travel as a column of test data. The macro specializes a Qt template, so it has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Obras)

class TstArchivoLicitacion : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slots in this order and feeds each one from the _data slot of the same name.
    // The tests that generate a file build a BaseDePrueba of their own, so they do not depend on
    // one another.
    void numeracionDeUnaEmpresaIndividual();
    void empresasDeUnaUte();
    void capacidadesComoLasMuestraLaLicitacion_data();
    void capacidadesComoLasMuestraLaLicitacion();
    void capacidadGuardadaQueNoEsNumero();
    void obrasEnEjecucion_data();
    void obrasEnEjecucion();
    void codigoDeControl_data();
    void codigoDeControl();
};

void TstArchivoLicitacion::numeracionDeUnaEmpresaIndividual()
{
    BaseDePrueba base;
    // Two specialities of the tender, and a work in execution with three certifications and two
    // specialities.
    base.Insertar(u"ESPECOBRALIC"_s, {{u"COMITENTELIC"_s, Fixture::kComitenteMunicipalidad},
                                      {u"NROLIC"_s, Fixture::kLicitacionFisicaNumero},
                                      {u"AÑOLIC"_s, Fixture::kLicitacionAnio},
                                      {u"TIPOLIC"_s, u"R"_s},
                                      {u"ESPECIALIDAD"_s, 4},
                                      {u"PORCENTAJE"_s, 0.0}});
    // One row is added to the fixture's: the file is expected to hold three certifications, two of
    // them already there. The speciality rows work the same way, one inserted in each table and
    // two expected.
    base.Insertar(u"CERTIFICACIONOBRA"_s, {{u"OBRA"_s, Fixture::kObraEnEjecucionFisica},
                                           {u"MES"_s, 5},
                                           {u"ANIO"_s, 2024},
                                           {u"MONTOCERT"_s, 90000.0}});
    base.Insertar(
        u"ESPECOBRA"_s,
        {{u"OBRA"_s, Fixture::kObraEnEjecucionFisica}, {u"ESPECIALIDAD"_s, 1}, {u"PORCENTAJE"_s, 40.0}});
    filaL(base, Fixture::kFisica, Fixture::kRepLegalFisica, u"REPRESENTANTE LEGAL"_s);
    base.Confirmar();

    // No message is scripted, as this request has to be written without asking anything.
    DialogosGuion guion;
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(u"20178445635_15052024_L.txt"_s);
    QVERIFY(GenerarArchivoLicitacion(base.conexion(), datosFisica(), kCodigo, ruta));

    const QByteArray datos = leer(ruta);
    const LectorRegistros r(datos);
    // Six headings and 45 records of blocks: 5 + 4 + 4 + 5 + 4 + 4 + 4 + 6 + 5 + 4, in the order
    // of the list below. A block or row added to the fixture moves this total and the fixed record
    // numbers used further on.
    QCOMPARE(r.Cantidad(), 51u);
    QCOMPARE(r.Texto(1), kCodigo);
    QCOMPARE(FilaContenedor::Separar(r.Texto(2)).mid(0, 5),
             (QStringList{u"DNI"_s, u"30555777"_s, u"R"_s, u"PEREYRA"_s, u"PAULA"_s}));
    QCOMPARE(FilaContenedor::Separar(r.Texto(2)).size(), 6); // the legal representative's phone
    QCOMPARE(r.Texto(3), Fixture::kCodigoQernFisica);
    QCOMPARE(r.Texto(4), Fixture::kRazonSocialFisica);
    QCOMPARE(r.Texto(5), Fixture::kCuitFisica);
    QCOMPARE(r.Texto(6), u"12/06/2024"_s);
    // DATOSEMP is spelled out instead of built with bloque because an empty record lies between
    // its row and its <FIN>. It takes records 7 to 11, so its row is record 9 and the empty one is
    // record 10.
    const QStringList esperado =
        QStringList{u"<START>"_s, u"DATOSEMP"_s, u"fila"_s, QString(), u"<FIN>"_s} +
        bloque(u"COMITENTE"_s, 1) + bloque(u"OBRALICITACION"_s, 1) + bloque(u"ESPECOBRALIC"_s, 2) +
        bloque(u"EMPLICITACION"_s, 1) + bloque(u"REPTECOBRALIC"_s, 1) + bloque(u"OBRA"_s, 1) +
        bloque(u"CERTIFICACIONOBRA"_s, 3) + bloque(u"ESPECOBRA"_s, 2) + bloque(u"OBRAEJECUCION"_s, 1);
    QCOMPARE(mapa(r), esperado);
    QVERIFY(r.Vacio(10));
    QCOMPARE(r.Texto(9), u"L/*/O/*/DNI/*/30555777/*/REPRESENTANTE LEGAL"_s);
    // The row of EMPLICITACION, whose block takes records 25 to 28.
    QCOMPARE(r.Texto(27), Fixture::kCodigoQernFisica + u"/*/"_s + Fixture::kRazonSocialFisica);
    // The tender row: client's name, number before year, and no base period.
    const QStringList obra = FilaContenedor::Separar(r.Texto(18));
    // Record 18 is the row of OBRALICITACION, after <START> at 16 and the name at 17. Fields 0, 4,
    // 9 and 10 are counted here but not compared.
    QCOMPARE(obra.size(), 13);
    QCOMPARE(obra.mid(1, 3), (QStringList{u"7"_s, u"2024"_s, u"R"_s}));
    QCOMPARE(obra.mid(5, 4), (QStringList{u"180"_s, u"D"_s, u"12/06/2024"_s, u"9:00"_s}));
    QCOMPARE(obra.mid(11), (QStringList{u"3100000"_s, u"I"_s}));
    // The row of COMITENTE, whose block starts at record 12.
    QCOMPARE(FilaContenedor::Separar(r.Texto(14)).size(), 6);
}

// A joint bid: the block EMPRESASUTE takes the place of EMPLICITACION. The second company is left
// without a CUIT on purpose, to see how a missing one is written.
void TstArchivoLicitacion::empresasDeUnaUte()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    c.Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = 'ALFA S.A.' WHERE CODIGO = ?"_s, {Fixture::kJuridica});
    c.Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = 'BETA S.R.L.', CUIT = NULL WHERE CODIGO = ?"_s,
               {Fixture::kSocioLicitacion});
    filaL(base, Fixture::kJuridica, Fixture::kPresidente, u"PRESIDENTE"_s);
    base.Confirmar();

    DatosArchivoLicitacion d;
    d.empresa = Fixture::kJuridica;
    d.razonSocial = u"ALFA S.A."_s;
    d.codigoQern = Fixture::kCodigoQernJuridica;
    d.cuit = Fixture::kCuitJuridica;
    d.licitacion =
        licitacion(Fixture::kLicitacionJuridicaNumero, Fixture::kComitenteVialidad, u"P"_s, u"U"_s);
    d.fecha = kFecha;
    // The third field is "I" here and "R" in datosFisica, and record 2 grows from six fields to
    // ten.
    d.presentador = {Fixture::kPresidente.tipo, Fixture::kPresidente.numero, u"I"_s, u"MARTÍNEZ"_s,
                     u"JORGE ALBERTO"_s};

    DialogosGuion guion;
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(u"ute.txt"_s);
    QVERIFY(GenerarArchivoLicitacion(c, d, kCodigo, ruta));
    const QByteArray datos = leer(ruta);
    // The 6 is the number of heading records before the first block.
    const ContenidoContenedor contenido = LeerContenedor(datos, 6);
    const BloqueLeido* ute = contenido.Bloque(u"EMPRESASUTE"_s);
    QVERIFY(ute);
    QVERIFY(!contenido.Bloque(u"EMPLICITACION"_s));
    QCOMPARE(ute->Filas.size(), 3);
    // The first row is a single field with the members' names joined by a hyphen. The third is the
    // second member's, and its empty first field comes from the CUIT set to NULL above.
    QCOMPARE(ute->Filas[0].Campos, QStringList{u"ALFA S.A.-BETA S.R.L."_s});
    QCOMPARE(ute->Filas[2].Campos,
             (QStringList{QString(), u"BETA S.R.L."_s, QString::number(Fixture::kSocioLicitacion), u"40"_s,
                          u"N"_s}));
    // A member presents: ten fields in record 2.
    QCOMPARE(FilaContenedor::Separar(contenido.Encabezados.value(1)).size(), 10);
}

// The expected L figures can be checked by hand as budget × 12 / 11: 500000000000 gives
// 545454545454,5454…, to the cent ,55, and 500000000000,22 gives 545454545454,7854…, to the cent
// ,79.
void TstArchivoLicitacion::capacidadesComoLasMuestraLaLicitacion_data()
{
    // The tender's budget and term, the row's stored capacities (as "Nueva" stores them when the tender
    // has both, otherwise as given) and the two fields the file writes.
    QTest::addColumn<QVariant>("presupuesto");
    QTest::addColumn<QVariant>("plazo");
    QTest::addColumn<QVariant>("tecnica");
    QTest::addColumn<QVariant>("libre");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("l");
    // An invalid variant as a placeholder: in rows with a term the test computes both stored
    // capacities itself, so a figure given there would be overwritten.
    const QVariant comoNueva;
    QTest::newRow("L guardada 545454545454,545: al centavo ,55")
        << QVariant(500000000000.0) << QVariant(11.0) << comoNueva << comoNueva << u"500000000000"_s
        << u"545454545454,55"_s;
    QTest::newRow("presupuesto con centavos") << QVariant(500000000000.22) << QVariant(11.0) << comoNueva
                                              << comoNueva << u"500000000000,22"_s << u"545454545454,79"_s;
    // Without a term nothing is computed: 1234.565 is stored as given and written to the cent, and
    // the capacity stored as NULL is written as an empty field.
    QTest::newRow("sin plazo: las cifras guardadas, al centavo")
        << QVariant(500000000000.0) << QVariant() << QVariant(1234.565) << QVariant() << u"1234,56"_s
        << QString();
}

void TstArchivoLicitacion::capacidadesComoLasMuestraLaLicitacion()
{
    QFETCH(QVariant, presupuesto);
    QFETCH(QVariant, plazo);
    QFETCH(QVariant, tecnica);
    QFETCH(QVariant, libre);
    QFETCH(QString, c);
    QFETCH(QString, l);
    BaseDePrueba base;
    Conexion& cx = base.conexion();
    // Number first and client second, the order in which both UPDATE statements below name them.
    // The placeholders are positional, so the key goes after the values being set.
    const QVariantList clave{Fixture::kLicitacionFisicaNumero, Fixture::kComitenteMunicipalidad};
    cx.Ejecutar(u"UPDATE OBRALICITACION SET MONTOPRES = ?, PLAZO = ?, MEDIDAPLAZO = 'M' "
                u"WHERE NUMERO = ? AND COMITENTE = ?"_s,
                QVariantList{presupuesto, plazo} + clave);
    // Stores the capacities at the precision kept in the table (Guardadas), so that the file
    // starts from what a saved tender would hold and not from figures already rounded to the cent.
    if (plazo.isValid()) {
        const auto guardada = CapacidadLicitacion::Capacidades(
            Decimal::DeDouble(presupuesto.toDouble()), Decimal(100), Decimal::DeDouble(plazo.toDouble()),
            CapacidadLicitacion::UnidadPlazo::Meses, CapacidadLicitacion::CifrasCapacidad::Guardadas);
        tecnica = guardada.tecnica.ADouble();
        libre = guardada.libre.ADouble();
    }
    cx.Ejecutar(
        u"UPDATE ESPECOBRALIC SET CAPTECNICA = ?, CAPLIBRE = ? WHERE NROLIC = ? AND COMITENTELIC = ?"_s,
        QVariantList{tecnica, libre} + clave);
    filaL(base, Fixture::kFisica, Fixture::kRepLegalFisica, u"REPRESENTANTE LEGAL"_s);
    base.Confirmar();

    DialogosGuion guion;
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(u"capacidades.txt"_s);
    QVERIFY(GenerarArchivoLicitacion(cx, datosFisica(), kCodigo, ruta));
    const ContenidoContenedor contenido = LeerContenedor(leer(ruta), 6);
    const BloqueLeido* especialidades = contenido.Bloque(u"ESPECOBRALIC"_s);
    QVERIFY(especialidades);
    QCOMPARE(especialidades->Filas.size(), 1);
    // Read from the table by the same ID, 1, that the row carries in its fifth field, so the test
    // does not depend on how the fixture names the speciality.
    const QString nombre = base.Valor(u"SELECT NOMBRE FROM ESPECIALIDAD WHERE ID = 1"_s).toString();
    QCOMPARE(especialidades->Filas[0].Campos, (QStringList{QString::number(Fixture::kComitenteMunicipalidad),
                                                           QString::number(Fixture::kLicitacionFisicaNumero),
                                                           QString::number(Fixture::kLicitacionAnio), u"R"_s,
                                                           u"1"_s, u"100"_s, c, l, nombre, u"1"_s}));
    // The figures the tender window shows.
    const QList<EspecialidadesLicRepo::Fila> grilla =
        EspecialidadesLicRepo::Cargar(cx, datosFisica().licitacion);
    QCOMPARE(grilla.size(), 1);
    // An absent capacity becomes an empty text, as in the file, so both sides can be compared with
    // the same expected columns.
    const auto texto = [](const std::optional<Decimal>& cifra) {
        return cifra ? FilaContenedor::TextoNumero(*cifra) : QString();
    };
    // The grid is loaded on its own from the same rows, and its figures must read exactly as those
    // written in the file.
    QCOMPARE(texto(grilla[0].capacidad.tecnica), c);
    QCOMPARE(texto(grilla[0].capacidad.libre), l);
}

// A text stored where a capacity belongs must raise an error that names the figure, and must not
// be written as zero or as a blank.
void TstArchivoLicitacion::capacidadGuardadaQueNoEsNumero()
{
    BaseDePrueba base;
    Conexion& cx = base.conexion();
    cx.Ejecutar(u"UPDATE ESPECOBRALIC SET CAPLIBRE = 'abc' WHERE NROLIC = ? AND COMITENTELIC = ?"_s,
                {Fixture::kLicitacionFisicaNumero, Fixture::kComitenteMunicipalidad});
    filaL(base, Fixture::kFisica, Fixture::kRepLegalFisica, u"REPRESENTANTE LEGAL"_s);
    base.Confirmar();

    DialogosGuion guion;
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(u"capacidades.txt"_s);
    // QFAIL leaves the test if the call returns normally. An exception of another type is not
    // caught here and reaches QtTest, which also fails the test.
    try {
        GenerarArchivoLicitacion(cx, datosFisica(), kCodigo, ruta);
        QFAIL("a stored capacity that is no number must stop the file");
    } catch (const ErrorBaseDatos& e) {
        // The type is compared first and then the whole message, which names the speciality and
        // gives the tender as number/year, 7/2024.
        QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::CifraInvalida);
        // Named in the user's words, as the tender window and Form 10 name it.
        QCOMPARE(e.Mensaje(),
                 CifraGuardada::Mensaje(u"abc"_s, {u"la capacidad libre"_s,
                                                   u"la especialidad ARQUITECTURA de la licitación "
                                                   u"7/2024"_s}));
    }
    // Checked after the catch, because the error must not leave a partial file under the final
    // name.
    QVERIFY(!QFile::exists(ruta));
}

void TstArchivoLicitacion::obrasEnEjecucion_data()
{
    QTest::addColumn<Obras>("obras");
    QTest::newRow("obra en curso sin fila de ejecución") << Obras::EnCursoSinFila;
    QTest::newRow("sin obras en ejecución: Cancel") << Obras::NingunaCancelar;
    QTest::newRow("sin obras en ejecución: OK") << Obras::NingunaAceptar;
    QTest::newRow("certificación total sin cargar") << Obras::SinCertificacionTotal;
}

// Each row puts the fixture's work in one situation, scripts the message expected for it and
// checks whether a file results.
void TstArchivoLicitacion::obrasEnEjecucion()
{
    QFETCH(Obras, obras);
    BaseDePrueba base;
    Conexion& c = base.conexion();
    const QString obra = Fixture::kObraEnEjecucionFisica;
    // The execution row stays but loses its certified amount and term, so the work is in execution
    // with its total certification still to be loaded.
    if (obras == Obras::SinCertificacionTotal) {
        c.Ejecutar(
            u"UPDATE OBRAEJECUCION SET MONTOCERTIFICADO = NULL, PLAZOCERTIFICADO = NULL WHERE OBRA = ?"_s,
            {obra});
    } else {
        c.Ejecutar(u"DELETE FROM OBRAEJECUCION WHERE OBRA = ?"_s, {obra});
        // Finished on 30 April, before the request's date of 15 May, the work no longer counts as
        // in execution. In the remaining case it has no finish date set here and no execution row,
        // which the generator must refuse.
        if (obras != Obras::EnCursoSinFila)
            c.Ejecutar(u"UPDATE OBRA SET FECHAFINALIZACION = '2024-04-30' WHERE ID = ?"_s, {obra});
    }
    filaL(base, Fixture::kFisica, Fixture::kRepLegalFisica, u"REPRESENTANTE LEGAL"_s);
    base.Confirmar();

    DialogosGuion guion;
    // Shared by the two cases without works, which differ just in the answer: Cancel stops the
    // file and OK lets it be written.
    const Dialogos::Mensaje pregunta{
        u"No ha registrado obras en ejecución. Si tiene obras en ejecución, presione el botón Cancel"_s,
        Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar};
    // Both cases of missing data expect the same critical message, which asks nothing and stops
    // the file.
    switch (obras) {
    case Obras::EnCursoSinFila:
    case Obras::SinCertificacionTotal:
        guion.Mensaje(
            {u"Imposible generar el archivo. \rFalta cargar la certificación total de algunas obras que "
             u"están en ejecución."_s,
             u"Error!"_s, Dialogos::Icono::Critico});
        break;
    case Obras::NingunaCancelar:
        guion.Mensaje(pregunta, Dialogos::Respuesta::Cancelar);
        break;
    case Obras::NingunaAceptar:
        guion.Mensaje(pregunta, Dialogos::Respuesta::Aceptar);
        break;
    }
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(u"obras.txt"_s);
    int avance = 0;
    const bool escrito =
        GenerarArchivoLicitacion(c, datosFisica(), kCodigo, ruta, [&](int pasos) { avance += pasos; });
    // Proves that the scripted message was really shown; without it, a refusal for some other
    // reason could pass for the expected one.
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(escrito, obras == Obras::NingunaAceptar);
    // A stopped file leaves nothing under its name.
    QCOMPARE(QFile::exists(ruta), escrito);
    if (!escrito)
        return;
    // The callback receives increments, not a running total, so they are added up. A change in the
    // generator's steps has to keep the sum at 120.
    QCOMPARE(avance, 120);
    const QByteArray datos = leer(ruta);
    const LectorRegistros r(datos);
    // The six headings and 25 records up to the <FIN> of REPTECOBRALIC: 5 + 4 + 4 + 4 + 4 + 4. The
    // file ends there, with no block for the works. The name is at record 29, one earlier than in
    // the numbering test, because the tender has one speciality here and not two.
    QCOMPARE(r.Cantidad(), 31u);
    QCOMPARE(r.Texto(29), u"REPTECOBRALIC"_s);
}

// The fraction is a column, so the random part is fixed. With total 95 the number exceeds it by 1
// when r is 0 and by 6 when r is 0,5; with total 0 it stays at 1 even with r at 0,999.
void TstArchivoLicitacion::codigoDeControl_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("numero");
    QTest::newRow("sin obras: T 0, D 1") << 0 << 0.0f << u"1"_s;
    QTest::newRow("sin obras, la fracción más alta") << 0 << 0.999f << u"1"_s;
    QTest::newRow("T 95, r 0,5") << 95 << 0.5f << u"101"_s;
    QTest::newRow("T 95, r 0") << 95 << 0.0f << u"96"_s;
}

void TstArchivoLicitacion::codigoDeControl()
{
    QFETCH(int, total);
    QFETCH(float, r);
    QFETCH(QString, numero);
    using namespace CodigoControl;
    const QString n = Numero(Decimal(total), ParteAleatoria(Decimal(total), r), Variante::Licitacion);
    QCOMPARE(n, numero);
    // The full code is compared just for total 0, where the number is 1 in both rows: 30712345678,
    // then 15032024, then 1, between asterisks.
    if (total == 0)
        QCOMPARE(Codigo(u"30712345678"_s, QDate(2024, 3, 15), n), u"*30712345678150320241*"_s);
}

QTEST_MAIN(TstArchivoLicitacion)
#include "tst_archivolicitacion.moc"
