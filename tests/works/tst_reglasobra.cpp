/*
 * Checks the rules of the works editor and the database operations behind them: composing and
 * reading work ids, validating the editor's fields, normalising the base date, and creating,
 * updating and deleting works. The rule tests run from tables of rows and need no database. The
 * others each build their own BaseDePrueba, work through its connection and read the rows back, so
 * no state passes from one test to another. Stored ids link the two halves, because a company's
 * next sequence is read from the ids its works already have.
 */
#include "common/base/Conexion.h"
#include "support/Fixture.h"
#include "works/CLSObra.h"
#include "works/EliminacionObra.h"
#include "works/ObrasRepo.h"
#include "works/ReglasObra.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

// Registers the struct as a metatype so that addColumn and QFETCH can carry it in a test table.
// The macro belongs at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(ReglasObra::DatosEditor)

namespace {

// A work of that company with only its id, as the editor leaves it until its first "Aceptar".
void insertarObra(BaseDePrueba& base, const QString& id, qint64 empresa)
{
    base.Insertar(u"OBRA"_s, {{u"ID"_s, id}, {u"DESIGNACION"_s, QString(u"OBRA "_s + id)}});
    // The link to the company is a row of its own. CrearObra writes the same pair of rows, as the
    // sequence test confirms.
    base.Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, empresa}});
}

// Each entry is TABLE.COLUMN, the column being the one that holds a work's id. A table left out of
// this list is not counted, so the deletion test would not notice rows left behind in it.
const QStringList kReferencias{u"OBRAEMP.IDOBRA"_s,     u"ESPECOBRA.OBRA"_s,         u"AMPLIACION.OBRA"_s,
                               u"FACTURASOBRA.OBRA"_s,  u"CERTIFICACIONOBRA.OBRA"_s, u"OBRAUTE.IDOBRA"_s,
                               u"OBRATECNICA.IDOBRA"_s, u"OBRAPERPRODUCCION.OBRA"_s, u"OBRAEJECUCION.OBRA"_s};

// Adds the work's own row in OBRA to the rows of the nine listed tables that name it. Zero
// therefore means that none of these ten tables mentions the id.
qint64 referencias(BaseDePrueba& base, const QString& id)
{
    qint64 total = base.Contar(u"OBRA"_s, u"ID = ?"_s, {id});
    for (const QString& r : kReferencias) {
        // Table and column names cannot be bound as SQL parameters, so they are spliced in from
        // the constant list; the id itself is bound.
        const QStringList partes = r.split(u'.');
        total += base.Contar(partes[0], partes[1] + u" = ?"_s, {id});
    }
    return total;
}

} // namespace

// QtTest runs a slot once per row of the slot with the same name plus "_data", and once if there
// is none. A renamed test must keep its data slot in step.
class TstReglasObra : public QObject
{
    Q_OBJECT

private slots:
    void idDeObra_data();
    void idDeObra();
    void secuenciaSoloDeLaEmpresa();
    void validarDatos_data();
    void validarDatos();
    void fechaMonto_data();
    void fechaMonto();
    void actualizarConservaLoNoElegido();
    void eliminarObraBorraTodoLoQueLaNombra();
};

void TstReglasObra::idDeObra_data()
{
    QTest::addColumn<qint64>("empresa");
    QTest::addColumn<int>("secuencia");
    QTest::addColumn<QDate>("contrato");
    QTest::addColumn<QString>("id");
    // An id is the company, an underscore, the sequence padded to seven digits and the contract
    // date as ddMMyyyy: 7, 0000001 and 01022003 here.
    QTest::newRow("primera de la empresa 7") << qint64(7) << 1 << QDate(2003, 2, 1) << u"7_000000101022003"_s;
    QTest::newRow("tercera") << qint64(7) << 3 << QDate(2010, 6, 15) << u"7_000000315062010"_s;
    // 32767 is the largest signed 16-bit value; padded it reads 0032767, still seven digits wide,
    // so the date stays in the last eight places.
    QTest::newRow("última posible") << qint64(70) << 32767 << QDate(2024, 12, 31) << u"70_003276731122024"_s;
}

void TstReglasObra::idDeObra()
{
    QFETCH(qint64, empresa);
    QFETCH(int, secuencia);
    QFETCH(QDate, contrato);
    QFETCH(QString, id);
    // The same row is checked in both directions: composing gives the id, and reading that id
    // gives back the sequence.
    QCOMPARE(ReglasObra::ComponerId(empresa, secuencia, contrato), id);
    QCOMPARE(ReglasObra::SecuenciaDeId(id, empresa), std::optional<int>(secuencia));
}

void TstReglasObra::secuenciaSoloDeLaEmpresa()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    // Companies 70 and 71 start with the digit of company 7; their sequences are higher.
    insertarObra(base, u"70_000004501012020"_s, 70);
    insertarObra(base, u"71_000009901012020"_s, 71);
    base.Confirmar();
    // Company 7 has no work yet, so it starts at 1. Matching ids by the bare digit 7, without the
    // underscore, would meet sequence 99 of company 71 and answer 100.
    QCOMPARE(ObrasRepo::SiguienteSecuencia(base.conexion(), 7), 1);
    // A later contract date in a lower sequence does not lead: sequences compare as numbers.
    insertarObra(base, u"7_000000215062010"_s, 7);
    insertarObra(base, u"7_000000131122021"_s, 7);
    base.Confirmar();

    // The highest stored sequence of company 7 is 2, so the new work takes 3, followed by its
    // contract date 15062010.
    const QString id = ObrasRepo::CrearObra(base.conexion(), 7, QDate(2010, 6, 15));
    QCOMPARE(id, u"7_000000315062010"_s);
    // The condition on DESIGNACION makes this a double check: a work created with a name would
    // return no row, and the date comparison would fail.
    QCOMPARE(
        base.Valor(u"SELECT FECHACONTRATO FROM OBRA WHERE ID = ? AND DESIGNACION IS NULL"_s, {id}).toDate(),
        QDate(2010, 6, 15));
    QCOMPARE(base.Valor(u"SELECT EMPRESA FROM OBRAEMP WHERE IDOBRA = ?"_s, {id}).toInt(), 7);
    // Company 70 continues from its own 45 and is not moved by the 99 of company 71 or the work
    // just created for 7.
    QCOMPARE(ObrasRepo::SiguienteSecuencia(base.conexion(), 70), 46);
}

void TstReglasObra::validarDatos_data()
{
    QTest::addColumn<ReglasObra::DatosEditor>("datos");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<bool>("informacion"); // information icon and empty title, else plain

    // The valid baseline. It is filled by position, so the order of the values must follow the
    // order of the members of DatosEditor.
    const ReglasObra::DatosEditor completa{u"ESCUELA"_s, u"Pública"_s,      u"12"_s,        u"1000"_s,
                                           u"03/2004"_s, u"ARQUITECTURA"_s, u"ARGENTINA"_s, u"VALDORA"_s,
                                           u"VALDORA"_s, u"MUNICIPALIDAD"_s};
    // Takes a pointer to member and returns the baseline with that one field emptied, so the
    // message of a row can only come from that field.
    const auto sin = [&](auto campo) {
        ReglasObra::DatosEditor d = completa;
        d.*campo = QString();
        return d;
    };
    using D = ReglasObra::DatosEditor;
    // With no message expected, the last column is not looked at.
    QTest::newRow("completa") << completa << QString() << true;
    // Every field is missing here, so the row fixes which check comes first, not just that one of
    // them fails.
    QTest::newRow("todo vacío: el nombre primero") << D{} << u"Debe ingresar el nombre de la obra."_s << true;
    QTest::newRow("tipo") << sin(&D::tipo) << u"Debe seleccionar el tipo de obra a realizar."_s << true;
    QTest::newRow("plazo") << sin(&D::plazo) << u"Debe ingresar el plazo de realización de la obra."_s
                           << true;
    QTest::newRow("monto") << sin(&D::monto) << u"Debe ingresar el monto contractual de la obra."_s << true;
    D mascara = completa;
    // The untouched mask counts as no date at all, not as a badly written one.
    mascara.fechaMonto = u"mm/yyyy"_s;
    QTest::newRow("fecha base sin escribir")
        << mascara << u"Debe ingresar la fecha a la que se refiere el monto contractual."_s << true;
    QTest::newRow("especialidad") << sin(&D::especialidad) << u"Debe indicar la especialidad de la obra."_s
                                  << false;
    QTest::newRow("país") << sin(&D::pais) << u"Debe seleccionar el país en el que se realiza la obra."_s
                          << true;
    QTest::newRow("provincia en ARGENTINA")
        << sin(&D::provincia) << u"Debe ingresar la provincia en la que se realiza la obra."_s << true;
    QTest::newRow("localidad en ARGENTINA")
        << sin(&D::localidad) << u"Debe ingresar la localidad en la que se realiza la obra."_s << true;
    D exterior = completa;
    // Province and locality are asked for only when the country is exactly ARGENTINA; the next row
    // shows that the comparison is case sensitive.
    exterior.pais = u"BOLIVIA"_s;
    exterior.provincia.clear();
    exterior.localidad.clear();
    QTest::newRow("otro país sin provincia ni localidad") << exterior << QString() << true;
    D minusculas = exterior;
    minusculas.pais = u"Argentina"_s;
    QTest::newRow("Argentina con otra grafía es otro país") << minusculas << QString() << true;
    QTest::newRow("comitente") << sin(&D::comitente) << u"Debe seleccionar el comitente de la obra."_s
                               << true;
    // The client may be missing for this type of work alone; the row before it, with the type
    // Pública, is refused for the same gap.
    D propia = sin(&D::comitente);
    propia.tipo = u"Cuenta Propia"_s;
    QTest::newRow("cuenta propia sin comitente") << propia << QString() << true;
}

void TstReglasObra::validarDatos()
{
    QFETCH(ReglasObra::DatosEditor, datos);
    QFETCH(QString, mensaje);
    QFETCH(bool, informacion);
    const auto m = ReglasObra::ValidarDatos(datos);
    // No result and an empty expected text compare equal, so a single comparison covers both the
    // valid and the refused rows.
    QCOMPARE(m ? m->texto : QString(), mensaje);
    if (m) {
        QCOMPARE(m->icono, informacion ? Dialogos::Icono::Informacion : Dialogos::Icono::Ninguno);
        QCOMPARE(m->titulo, informacion ? QString() : Dialogos::TituloAplicacion());
    }
}

void TstReglasObra::fechaMonto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("mes de una cifra") << u"3/2004"_s << u"03/2004"_s << QString();
    // The month is read as the company data file's: "3,0" is March; a sign is no month.
    QTest::newRow("mes con decimal cero") << u"3,0/2024"_s << u"03/2024"_s << QString();
    QTest::newRow("mes 12 con decimal cero") << u"12,0/2024"_s << u"12/2024"_s << QString();
    QTest::newRow("mes con signo") << u"+3/2024"_s << u"+3/2024"_s
                                   << u"El mes ingresado no es un número válido."_s;
    // The mask passes this check unchanged; telling the user that the date is missing is left to
    // ValidarDatos.
    QTest::newRow("sin escribir") << u"mm/yyyy"_s << u"mm/yyyy"_s << QString();
    QTest::newRow("vacía") << QString() << QString() << QString();
    // The year has a minimum length but no maximum: five digits pass, while the two of "3/04" are
    // refused further down.
    QTest::newRow("año de cinco cifras") << u"12/20041"_s << u"12/20041"_s << QString();
    // A number that is no month is told with the months' range; a text, as no number.
    const QString fueraDeRango = u"El mes ingresado debe ser un número entero de 1 a 12."_s;
    QTest::newRow("mes 13") << u"13/2004"_s << u"13/2004"_s << fueraDeRango;
    QTest::newRow("mes 0") << u"0/2004"_s << u"0/2004"_s << fueraDeRango;
    QTest::newRow("mes con fracción") << u"2,5/2004"_s << u"2,5/2004"_s << fueraDeRango;
    QTest::newRow("mes con letras") << u"a/2004"_s << u"a/2004"_s
                                    << u"El mes ingresado no es un número válido."_s;
    // The month is padded even though the year is then refused, so the text that stays is "03/04"
    // and not what was typed.
    QTest::newRow("año corto") << u"3/04"_s << u"03/04"_s << u"Debe ingresar el año completo."_s;
    QTest::newRow("año con letras") << u"03/20a4"_s << u"03/20a4"_s
                                    << u"El año ingresado no es un número válido."_s;
    QTest::newRow("sin barra") << u"032004"_s << u"032004"_s
                               << u"Debe ingresar la fecha base con el formato mm/yyyy."_s;
}

void TstReglasObra::fechaMonto()
{
    QFETCH(QString, texto);
    QFETCH(QString, queda);
    QFETCH(QString, mensaje);
    const ReglasObra::FechaMonto r = ReglasObra::ComprobarFechaMonto(texto);
    // The resulting text is compared for refused input too, since the function returns a text and
    // an optional error together.
    QCOMPARE(r.texto, queda);
    QCOMPARE(r.error ? r.error->texto : QString(), mensaje);
}

void TstReglasObra::actualizarConservaLoNoElegido()
{
    BaseDePrueba base;
    const QString id = Fixture::kObraEnEjecucionJuridica;
    CLSObra o;
    o.CargarDatos(ObrasRepo::LeerObra(base.conexion(), id));
    // After loading, the object holds the names of the country and province. The update below is
    // given ids in the same members.
    QCOMPARE(o.Pais, u"ARGENTINA"_s);
    QCOMPARE(o.Provincia, u"VALDORA"_s);
    QCOMPARE(o.Monto, std::optional<Decimal>(Decimal(9600000)));
    QVERIFY(!o.calificacion);
    // Abroad: no province, locality nor client chosen; a name with an apostrophe; an amount with comma.
    o.Nombre = u"PUENTE D'ORBIGNY"_s;
    // This is the id of the country; reading the row back gives the name BOLIVIA.
    o.Pais = u"2"_s;
    // -1 stands for nothing chosen. The update must then leave the stored value alone, so province
    // and locality are still 1 afterwards.
    o.Provincia = o.Localidad = u"-1"_s;
    o.Comitente = -1;
    o.Monto = Decimal::Leer(u"1500,50");
    o.fechainicio = QDate(); // the start date box emptied: its stored value is no longer written back
    o.FechasGuardadas.remove(u"FECHAINICIO"_s);
    ObrasRepo::ActualizarObra(base.conexion(), o);
    base.Confirmar();
    const QSqlRecord fila = ObrasRepo::LeerObra(base.conexion(), id);
    QCOMPARE(fila.value(u"DESIGNACION"_s).toString(), u"PUENTE D'ORBIGNY"_s);
    QCOMPARE(fila.value(u"NOMBREPAIS"_s).toString(), u"BOLIVIA"_s);
    QCOMPARE(fila.value(u"PROVINCIA"_s).toInt(), 1);
    QCOMPARE(fila.value(u"LOCALIDAD"_s).toInt(), 1);
    QCOMPARE(fila.value(u"CONTRATANTE"_s).toInt(), Fixture::kComitenteMunicipalidad);
    QCOMPARE(fila.value(u"MONTOCONTRACTUALORIGN"_s).toDouble(), 1500.5);
    // Clearing the date alone is not the whole step: its entry in FechasGuardadas was removed as
    // well, and with both gone the column becomes null.
    QVERIFY(fila.value(u"FECHAINICIO"_s).isNull());
    QVERIFY(fila.value(u"CALIFICACION"_s).isNull());
    // A date the test never touched has to survive the load and the update unchanged.
    QCOMPARE(fila.value(u"FECHALICITACION"_s).toDate(), QDate(2023, 4, 10));
}

void TstReglasObra::eliminarObraBorraTodoLoQueLaNombra()
{
    BaseDePrueba base;
    const QString borrada = Fixture::kObraTerminadaJuridica;
    const QString otra = Fixture::kObraEnEjecucionJuridica;
    // The fixture's finished work is referred to by most tables; the other one keeps its own rows.
    QVERIFY(referencias(base, borrada) > 8);
    // Counted before the deletion, so that the comparison afterwards shows that no row of the
    // other work was taken along.
    const qint64 deLaOtra = referencias(base, otra);
    EliminarObra(base.conexion(), borrada);
    base.Confirmar();
    QCOMPARE(referencias(base, borrada), 0);
    QCOMPARE(referencias(base, otra), deLaOtra);
    // A new work that takes the freed sequence inherits nothing.
    QCOMPARE(ObrasRepo::CrearObra(base.conexion(), Fixture::kJuridica, QDate(2021, 3, 15)),
             u"1_000000315032021"_s);
}

// Supplies main(), which runs the private slots in the order they are declared. The .moc include
// after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstReglasObra)
#include "tst_reglasobra.moc"
