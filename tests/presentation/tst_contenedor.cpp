/*
 * Checks the presentation file's writer and reader against each other and against raw bytes. Tests
 * write numbered records through ArchivoPresentacion, call Terminar() so that the file appears
 * under its name, then compare the bytes with records built by hand and read the same file back
 * through LeerArchivoContenedor(). Other tests feed hand-made bytes straight to the reader, to fix
 * what it tolerates and which ErrorContenedor message and record number it gives for damage. The
 * helpers share one layout: records of 255 bytes, numbered from 1, with two bytes of length and up
 * to 253 of text.
 */
#include "common/base/MDLTipos.h"
#include "common/base/cp1252.h"
#include "presentation/ArchivoPresentacion.h"
#include "presentation/LectorContenedor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives an empty array, so a missing file shows up in the callers as
// a wrong size or content, not as an error of its own.
QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Records count from 1, so record 3 starts at byte 2 * 255 = 510. Past the end of the file mid()
// gives fewer bytes or none, and a comparison with a full record then fails.
QByteArray registro(const QByteArray& archivo, quint32 n)
{
    return archivo.mid(qsizetype(n - 1) * 255, 255);
}

// A record as it must stand on disk: length, bytes, zeros.
QByteArray comoRegistro(const QByteArray& texto)
{
    // The length goes low byte first: 253 gives FD 00. The replace() swaps as many bytes as it
    // puts in, so the result stays 255 long as long as the text has at most 253 bytes.
    QByteArray r(255, '\0');
    r[0] = char(texto.size() & 0xFF);
    r[1] = char(texto.size() >> 8);
    r.replace(2, texto.size(), texto);
    return r;
}

// Text is turned into cp1252 first, one byte per character, and then coded byte by byte. The
// result of encode() is used unchecked, so pass only text that cp1252 can hold.
QByteArray codificado(const QString& plano)
{
    QByteArray b = *cp1252::encode(plano);
    for (char& c : b)
        c = char(MDLTipos::CodificarByte(static_cast<unsigned char>(c)));
    return b;
}

// Rows as the reader gives them, without record numbers: what two equivalent files must share.
QList<QPair<QString, QList<QStringList>>> bloques(const ContenidoContenedor& c)
{
    QList<QPair<QString, QList<QStringList>>> r;
    for (const BloqueLeido& b : c.Bloques) {
        QList<QStringList> filas;
        for (const FilaLeida& f : b.Filas)
            filas.append(f.Campos);
        r.append({b.Nombre, filas});
    }
    return r;
}

} // namespace

// Qt Test runs the private slots as tests, pairs a slot with the one of the same name ending in
// _data, and calls init() before each test and each data row. No test can therefore count on files
// left by an earlier one.
class TstContenedor : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void marcadoresPlanos();
    void registroCodificado_data();
    void registroCodificado();
    void cortesDeFila_data();
    void cortesDeFila();
    void encabezadoVacioConservaNumeros();
    void registrosVaciosEntreBloques();
    void escrituraDesordenadaYHuecos();
    void archivoReemplazado();
    void fallaNoDejaArchivo();
    void rechazos_data();
    void rechazos();

    void lectorTolerante();
    void lectorDanado_data();
    void lectorDanado();

private:
    // The path lies in the folder of the current row, so it changes with each init() and must not
    // be kept from one row to the next.
    QString ruta(const QString& nombre = u"20123456789_05032006_I.txt"_s) const
    {
        return dir_->filePath(nombre);
    }
    // Held by pointer so that init() can swap it; letting go of the old QTemporaryDir deletes that
    // folder with its files.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TstContenedor::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TstContenedor::marcadoresPlanos()
{
    ArchivoPresentacion a(ruta());
    for (quint32 r = 1; r <= 5; ++r)
        a.GrabarRegistro(r, u"encabezado %1"_s.arg(r));
    // IniciarBloque() takes the last record used, not the first free one: with 5 it writes the
    // marker in 6 and the name in 7, and returns 8, where the first row goes.
    QCOMPARE(a.IniciarBloque(5, u"EMPRESAS"_s), 8u);
    QCOMPARE(a.GrabarFila(8, u"1/*/Constructora Peña S.A."_s), 9u);
    a.GrabarFin(9);
    a.Terminar();

    const QByteArray archivo = leer(ruta());
    QCOMPARE(archivo.size(), 9 * 255);
    // Markers are compared with literal bytes, not through codificado(), because they stand
    // uncoded on disk while names and rows are coded. The rest of the 255 bytes must be zeros.
    QByteArray inicio = QByteArray::fromHex("07003C53544152543E");
    inicio.append(255 - inicio.size(), '\0');
    QCOMPARE(registro(archivo, 6), inicio);
    QByteArray fin = QByteArray::fromHex("05003C46494E3E");
    fin.append(255 - fin.size(), '\0');
    QCOMPARE(registro(archivo, 9), fin);
    QCOMPARE(registro(archivo, 7), comoRegistro(codificado(u"EMPRESAS"_s)));
}

void TstContenedor::registroCodificado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("vacío") << QString();
    QTest::newRow("acentos y eñe, un byte cada uno") << u"Ñandú y Peña S.R.L. - Obra N° 3 €"_s;
    // The longest text a record takes: 255 bytes less the two of the length. An accented letter
    // shows that the limit counts cp1252 bytes, since in UTF-8 this text would take 506.
    QTest::newRow("253 caracteres") << QString(253, u'á');
    QTest::newRow("todos los caracteres del código") << cp1252::decode([] {
        QByteArray b;
        // Codes 1 to 253 make exactly 253 characters, a full record, so one row takes almost the
        // whole code through writing and reading.
        for (int i = 1; i < 254; ++i)
            b.append(char(i));
        return b;
    }());
}

void TstContenedor::registroCodificado()
{
    QFETCH(QString, texto);
    {
        ArchivoPresentacion a(ruta());
        a.GrabarRegistro(1, texto);
        // Only Terminar() leaves the file under its name; a writer that goes away without it
        // leaves nothing to read.
        a.Terminar();
    }
    const QByteArray archivo = leer(ruta());
    // Comparing the whole file also proves that one record was written and no more. The empty text
    // must give 255 zeros.
    QCOMPARE(archivo, comoRegistro(codificado(texto)));
    QCOMPARE(LeerArchivoContenedor(ruta(), 1).Encabezados, QStringList{texto});
}

void TstContenedor::cortesDeFila_data()
{
    QTest::addColumn<QString>("fila");
    QTest::addColumn<QList<int>>("largos");

    // Digits that change every character, so that a piece cut in the wrong place shows.
    const auto fila = [](int n) {
        QString s;
        // The letters repeat every 26, so character 244, the first of a second piece, is 'k' (244
        // - 9 * 26 = 10). A cut one place off would start with another letter.
        for (int i = 0; i < n; ++i)
            s += QChar(u'a' + i % 26);
        return s;
    };
    // A row of up to 253 characters stays whole. A longer one is cut into pieces of 244 characters
    // plus the 9 of "//SIGUE//", 253 in all, and what is left is cut again while it passes 244,
    // even if it would fit in a record.
    QTest::newRow("1") << fila(1) << QList<int>{1};
    QTest::newRow("244") << fila(244) << QList<int>{244};
    QTest::newRow("245 no se corta") << fila(245) << QList<int>{245};
    QTest::newRow("253 no se corta") << fila(253) << QList<int>{253};
    QTest::newRow("254") << fila(254) << QList<int>{253, 10};
    // 488 is 244 + 244, so the remainder just fits without a mark.
    QTest::newRow("488") << fila(488) << QList<int>{253, 244};
    // 489 leaves 245 after the first piece. A row of 245 on its own stays whole, but as a
    // remainder it is cut again: 244 plus the mark, then 1.
    QTest::newRow("489") << fila(489) << QList<int>{253, 253, 1};
    QTest::newRow("733") << fila(733) << QList<int>{253, 253, 253, 1};
    QTest::newRow("254 con acentos") << QString(254, u'ñ') << QList<int>{253, 10};
    // Written whole it would read back as a piece of a longer row; as two pieces it reads back right.
    QTest::newRow("253 que termina en la marca") << fila(244) + u"//SIGUE//"_s << QList<int>{253, 9};
}

void TstContenedor::cortesDeFila()
{
    QFETCH(QString, fila);
    QFETCH(QList<int>, largos);
    {
        ArchivoPresentacion a(ruta());
        // Starting from 0 puts the marker in record 1 and the name in 2, so primera is 3; the
        // numbers below rely on that.
        const quint32 primera = a.IniciarBloque(0, u"OBRA"_s);
        const quint32 siguiente = a.GrabarFila(primera, fila);
        QCOMPARE(siguiente, primera + quint32(largos.size()));
        a.GrabarFin(siguiente);
        a.Terminar();
    }
    const QByteArray archivo = leer(ruta());
    QString unida;
    for (int i = 0; i < largos.size(); ++i) {
        const QByteArray r = registro(archivo, quint32(3 + i));
        // Both bytes go through quint8 because char may be signed: a length of 253 would otherwise
        // come out as -3.
        const int largo = quint8(r[0]) | (quint8(r[1]) << 8);
        QCOMPARE(largo, largos.at(i));
        // Beyond the text there are 253 - largo bytes, and all of them must be zero, so no bytes
        // of another record are left in the padding.
        QVERIFY(r.mid(2 + largo).count('\0') == 253 - largo);
        QString plano;
        // Decoded here byte by byte, without the reader, so that an error made alike by writer and
        // reader cannot hide.
        for (const char c : r.mid(2, largo))
            plano += cp1252::charOf(MDLTipos::DecodificarByte(static_cast<unsigned char>(c)));
        const bool pieza = i + 1 < largos.size();
        // The mark must close each piece but the last, which may end in it only when the row's own
        // text does.
        QCOMPARE(plano.endsWith(u"//SIGUE//"_s), pieza || fila.endsWith(u"//SIGUE//"_s));
        // Drops the nine characters of "//SIGUE//", which belong to the file and not to the row.
        unida += pieza ? plano.chopped(9) : plano;
    }
    QCOMPARE(unida, fila);

    const ContenidoContenedor c = LeerArchivoContenedor(ruta());
    QCOMPARE(c.Bloques.size(), 1);
    QCOMPARE(c.Bloques[0].Filas.size(), 1);
    // A continued row is known by the number of its first record, whatever the number of pieces.
    QCOMPARE(c.Bloques[0].Filas[0].Registro, 3u);
    QCOMPARE(c.Bloques[0].Filas[0].Campos, QStringList{fila});
}

void TstContenedor::encabezadoVacioConservaNumeros()
{
    {
        ArchivoPresentacion a(ruta());
        const QStringList encabezados{u"*20123456789050320061234*"_s, QString(), u"4512"_s,
                                      u"Constructora del Sur S.A."_s, u"20-12345678-9"_s};
        for (int i = 0; i < encabezados.size(); ++i)
            a.GrabarRegistro(quint32(i + 1), encabezados.at(i));
        const quint32 r = a.IniciarBloque(5, u"EMPRESAS"_s);
        a.GrabarFin(a.GrabarFila(r, u"4512/*/Constructora del Sur S.A."_s));
        a.Terminar();
    }
    const QByteArray archivo = leer(ruta());
    // An empty header still takes its record, all zeros. Were it skipped, later headers would move
    // up and "<START>" would not stand in record 6.
    QCOMPARE(registro(archivo, 2), QByteArray(255, '\0'));
    QCOMPARE(registro(archivo, 6).left(9), QByteArray("\x07\x00<START>", 9));

    const ContenidoContenedor c = LeerArchivoContenedor(ruta(), 5);
    QCOMPARE(c.Encabezados, (QStringList{u"*20123456789050320061234*"_s, QString(), u"4512"_s,
                                         u"Constructora del Sur S.A."_s, u"20-12345678-9"_s}));
    QCOMPARE(c.Bloques.size(), 1);
    QCOMPARE(c.Bloques[0].Registro, 6u);
    QCOMPARE(c.Bloques[0].Filas[0].Campos, (QStringList{u"4512"_s, u"Constructora del Sur S.A."_s}));
    // Read without its headers, the file still gives its blocks: the reader finds them by their markers.
    QCOMPARE(bloques(LeerArchivoContenedor(ruta(), 0)), bloques(c));
}

void TstContenedor::registrosVaciosEntreBloques()
{
    const QString continua = QString(300, u'x') + u"/*/fin"_s;
    // Compact: blocks one after the other.
    {
        ArchivoPresentacion a(ruta(u"junto.txt"_s));
        quint32 r = a.IniciarBloque(0, u"EMPRESAS"_s);
        r = a.GrabarFila(r, u"1/*/A"_s);
        a.GrabarFin(r);
        // IniciarBloque() gets the record of "<FIN>", the last one used: r is 4 here, so the
        // second block's marker goes in 5, its name in 6 and its first row in 7.
        r = a.IniciarBloque(r, u"OBRA"_s);
        r = a.GrabarFila(r, continua);
        r = a.GrabarFila(r, u"2/*//*/"_s);
        a.GrabarFin(r);
        a.Terminar();
    }
    // The same with an empty record after each row, before each "<FIN>", between blocks and between
    // the pieces of a continued row.
    {
        ArchivoPresentacion a(ruta(u"huecos.txt"_s));
        a.IniciarBloque(0, u"EMPRESAS"_s);
        a.GrabarFila(3, u"1/*/A"_s);
        // "<FIN>" in 6 leaves 4 and 5 empty. The next call gets 7 as if it were used, which leaves
        // that one empty too and puts the second marker in 8.
        a.GrabarFin(6);
        a.IniciarBloque(7, u"OBRA"_s);
        // The 306 characters of continua are cut by hand into 244 and 62, because GrabarFila()
        // puts its pieces in consecutive records and could not leave 11 empty between them.
        a.GrabarRegistro(10, QString(244, u'x') + u"//SIGUE//"_s);
        a.GrabarRegistro(12, QString(56, u'x') + u"/*/fin"_s);
        a.GrabarFila(14, u"2/*//*/"_s);
        a.GrabarFin(17);
        a.Terminar();
    }
    const QByteArray huecos = leer(ruta(u"huecos.txt"_s));
    QCOMPARE(huecos.size(), 17 * 255);
    for (quint32 vacio : {4u, 5u, 7u, 11u, 13u, 15u, 16u})
        QCOMPARE(registro(huecos, vacio), QByteArray(255, '\0'));

    const ContenidoContenedor junto = LeerArchivoContenedor(ruta(u"junto.txt"_s));
    const ContenidoContenedor conHuecos = LeerArchivoContenedor(ruta(u"huecos.txt"_s));
    QCOMPARE(bloques(conHuecos), bloques(junto));
    QCOMPARE(junto.Bloques.size(), 2);
    QCOMPARE(junto.Bloques[1].Filas[0].Campos, (QStringList{QString(300, u'x'), u"fin"_s}));
    // Two separators in a row, the second at the end, give three fields: the empty ones are kept,
    // also the last.
    QCOMPARE(junto.Bloques[1].Filas[1].Campos, (QStringList{u"2"_s, QString(), QString()}));
    QCOMPARE(conHuecos.Bloques[1].RegistroFin, 17u);
}

void TstContenedor::escrituraDesordenadaYHuecos()
{
    // Far more records than the writer keeps pending, written out of order and with gaps, some of
    // them rewritten after they reached the disk.
    const quint32 lejano = 100000;
    {
        ArchivoPresentacion a(ruta());
        a.GrabarRegistro(10, u"diez"_s);
        a.GrabarRegistro(3, u"tres"_s);
        // 8000 records in sequence, from 20 to 8019, enough to send earlier ones to disk before
        // they are rewritten below.
        for (quint32 r = 20; r < 8020; ++r)
            a.GrabarRegistro(r, u"fila %1"_s.arg(r));
        // A jump far ahead: the file must grow to 100000 records, with the gap reading as zeros.
        a.GrabarRegistro(lejano, u"lejano"_s);
        a.GrabarRegistro(25, u"reescrito"_s);
        a.GrabarRegistro(27, u"veintisiete"_s); // after 25, but 26 is on disk and must stay
        a.GrabarRegistro(10, u"diez bis"_s);
        // Falls in the gap opened by the jump, so it must be written without touching its empty
        // neighbours 8099 and 8101.
        a.GrabarRegistro(8100, u"después"_s);
        a.Terminar();
    }
    const QByteArray archivo = leer(ruta());
    // The highest record sets the size, not the last one written: 100000 * 255 = 25500000 bytes.
    QCOMPARE(archivo.size(), qsizetype(lejano) * 255);
    const LectorRegistros lector(archivo);
    QCOMPARE(lector.Texto(3), u"tres"_s);
    QCOMPARE(lector.Texto(10), u"diez bis"_s);
    QCOMPARE(lector.Texto(24), u"fila 24"_s);
    QCOMPARE(lector.Texto(25), u"reescrito"_s);
    QCOMPARE(lector.Texto(26), u"fila 26"_s);
    QCOMPARE(lector.Texto(27), u"veintisiete"_s);
    QCOMPARE(lector.Texto(8019), u"fila 8019"_s);
    QCOMPARE(lector.Texto(8100), u"después"_s);
    QCOMPARE(lector.Texto(lejano), u"lejano"_s);
    // The empties chosen lie right beside written records, where a write one place off, or one
    // that ran too long, would show.
    for (quint32 vacio : {1u, 2u, 4u, 11u, 19u, 8020u, 8099u, 8101u, lejano - 1})
        QCOMPARE(registro(archivo, vacio), QByteArray(255, '\0'));
    QVERIFY(lector.Vacio(lejano + 1)); // beyond the end
}

void TstContenedor::archivoReemplazado()
{
    {
        QFile viejo(ruta());
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        // Longer than the new file, 40 records against 3, and filled with a visible byte, so that
        // any part of it left at the end or in the gap at record 2 would be found.
        viejo.write(QByteArray(40 * 255, 'V'));
    }
    {
        ArchivoPresentacion a(ruta());
        a.GrabarRegistro(1, u"nuevo"_s);
        a.GrabarInicio(3);
        a.Terminar();
    }
    const QByteArray archivo = leer(ruta());
    QCOMPARE(archivo.size(), 3 * 255);
    QVERIFY(!archivo.contains('V'));
    QCOMPARE(registro(archivo, 2), QByteArray(255, '\0'));
    // The only file in the folder is the one with the final name, so Terminar() has left no
    // temporary beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{ruta().section(u'/', -1)});
}

void TstContenedor::fallaNoDejaArchivo()
{
    {
        QFile viejo(ruta());
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.write(QByteArray(255, 'V'));
    }
    {
        ArchivoPresentacion a(ruta());
        a.GrabarRegistro(1, u"a medio escribir"_s);
        for (quint32 r = 2; r < 10000; ++r) // past the pending buffer: the temporary file holds data
            a.GrabarRegistro(r, u"fila"_s);
        // leaving without Terminar(), as an error would
    }
    // Nothing of the writing is left, and the older file stays whole: it is the one complete file.
    const auto soloElViejo = [this] {
        // Hidden files are listed too, so that a temporary with a hidden name would also count as
        // left behind.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{ruta().section(u'/', -1)});
        QFile viejo(ruta());
        QVERIFY(viejo.open(QIODevice::ReadOnly));
        QCOMPARE(viejo.readAll(), QByteArray(255, 'V'));
    };
    soloElViejo();

    {
        ArchivoPresentacion a(ruta());
        a.GrabarRegistro(1, u"otra"_s);
        a.Descartar();
        // After Descartar() there is nothing to finish, and Terminar() has to say so by throwing
        // instead of replacing the older file.
        QVERIFY_THROWS_EXCEPTION(ErrorContenedor, a.Terminar());
    }
    soloElViejo();

    // A folder that does not exist is refused by the constructor itself, before any record is
    // written.
    QVERIFY_THROWS_EXCEPTION(ErrorContenedor,
                             ArchivoPresentacion(dir_->filePath(u"no existe/archivo.txt"_s)));
}

void TstContenedor::rechazos_data()
{
    // The number picks the call made in the switch of rechazos(); a new row here needs its case
    // there. The message is compared whole, so a change of wording in the writer must be made here
    // too.
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<quint32>("registro");
    QTest::newRow("encabezado de 254 caracteres")
        << 0
        << u"El texto del registro 2 tiene 254 caracteres y un registro del archivo de presentación admite "
           u"253 "
           u"como máximo: \"PRESENTA: GONZÁLEZ PEREYRA, MARÍA DE LOS...\"."_s
        << 2u;
    QTest::newRow("carácter fuera del código en un encabezado")
        << 1
        << u"El texto del registro 4 contiene el carácter \"Ω\", que el archivo de presentación no puede "
           u"guardar: \"Ωmega Construcciones S.A.\". Corríjalo y vuelva a generar el archivo."_s
        << 4u;
    QTest::newRow("carácter fuera del código en una fila")
        << 2
        << u"El texto del registro 8 contiene el carácter \"✓\", que el archivo de presentación no puede "
           u"guardar: \"1/*/Obra ✓\". Corríjalo y vuelva a generar el archivo."_s
        << 8u;
    // IniciarBloque(5, ...) would put "<START>" in 6 and the name in 7. The error names 7, and the
    // name has to be checked before 6 is written, or a block without a name would stay in the
    // file.
    QTest::newRow("nombre de bloque fuera del código: tampoco se graba el <START>")
        << 3
        << u"El texto del registro 7 contiene el carácter \"ő\", que el archivo de presentación no puede "
           u"guardar: \"OBRő\". Corríjalo y vuelva a generar el archivo."_s
        << 7u;
    // "{ruta}" is filled in by the test, because the data rows are built before init() makes the
    // folder that the row will use.
    QTest::newRow("registro 0")
        << 4
        << u"No se puede grabar el registro 0 del archivo \"{ruta}\": los registros van del 1 al 4294967294."_s
        << 0u;
}

void TstContenedor::rechazos()
{
    QFETCH(int, caso);
    QFETCH(QString, mensaje);
    // This local hides the helper registro() for the rest of the function.
    QFETCH(quint32, registro);
    mensaje.replace(u"{ruta}"_s, QDir::toNativeSeparators(ruta()));

    ArchivoPresentacion a(ruta());
    a.GrabarRegistro(1, u"*20123456789050320061234*"_s);
    try {
        switch (caso) {
        case 0:
            // The opening text has 49 characters and 205 more make 254, one over the limit. The
            // message quotes just the first 40.
            a.GrabarRegistro(2, u"PRESENTA: GONZÁLEZ PEREYRA, MARÍA DE LOS ÁNGELES "_s + QString(205, u'X'));
            break;
        case 1:
            a.GrabarRegistro(4, u"Ωmega Construcciones S.A."_s);
            break;
        case 2:
            a.GrabarFila(8, u"1/*/Obra ✓"_s);
            break;
        case 3:
            a.IniciarBloque(5, u"OBRő"_s);
            break;
        case 4:
            a.GrabarRegistro(0, u"x"_s);
            break;
        }
        // Reached only when the call did not throw; QFAIL returns from the test.
        QFAIL("no se rechazó");
    } catch (const ErrorContenedor& e) {
        QCOMPARE(e.Mensaje(), mensaje);
        QCOMPARE(e.Registro(), registro);
    }
    // Nothing of the refused text reached the file.
    a.Terminar();
    // A refused call leaves the writer usable: Terminar() works and the file holds record 1 alone,
    // 255 bytes.
    QCOMPARE(leer(ruta()).size(), 255);
}

void TstContenedor::lectorTolerante()
{
    QByteArray datos;
    const auto agregar = [&](const QByteArray& texto) { datos += comoRegistro(texto); };
    agregar("basura antes del primer bloque");
    // Spaces around a marker or a name do not count: this is record 2 and must open a block, whose
    // name reads as "EMPRESAS".
    agregar("  <START> ");
    agregar(codificado(u"  EMPRESAS "_s));
    agregar(codificado(u"1/*/A"_s));
    agregar("<FIN>");
    // Text outside a block and a "<FIN>" with no block open, records 6 and 7, are passed over
    // without an error.
    agregar(codificado(u"entre bloques"_s));
    agregar("<FIN>");
    agregar("<START>");
    agregar(codificado(u"VACIO"_s));
    agregar("<FIN>");
    // The length is given because the literal starts with a zero and would otherwise be taken as
    // empty.
    datos += QByteArray("\0\0\0", 3); // a last record cut short but empty

    const ContenidoContenedor c = LeerContenedor(datos, 0);
    QCOMPARE(c.Bloques.size(), 2);
    QCOMPARE(c.Bloques[0].Nombre, u"EMPRESAS"_s);
    QCOMPARE(c.Bloques[0].Registro, 2u);
    QCOMPARE(c.Bloques[0].Filas[0].Campos, (QStringList{u"1"_s, u"A"_s}));
    QCOMPARE(c.Bloques[1].Nombre, u"VACIO"_s);
    QVERIFY(c.Bloques[1].Filas.isEmpty());
    // The addresses are compared: Bloque() gives the element inside c, not a copy, so the pointer
    // is good only while c lives and its list is unchanged.
    QVERIFY(c.Bloque(u"EMPRESAS"_s) == &c.Bloques[0]);
    QVERIFY(c.Bloque(u"OBRA"_s) == nullptr);

    // Read row by row, a block left half-read is passed over by the next SiguienteBloque().
    LectorContenedor lector(datos, 0);
    QVERIFY(lector.SiguienteBloque());
    QCOMPARE(lector.NombreBloque(), u"EMPRESAS"_s);
    // The row in record 4 was never asked for; the reader has to get past it and the stray records
    // up to the "<START>" in 8.
    QVERIFY(lector.SiguienteBloque());
    QCOMPARE(lector.NombreBloque(), u"VACIO"_s);
    QCOMPARE(lector.RegistroBloque(), 8u);
    QVERIFY(!lector.SiguienteFila());
    // Asked after SiguienteFila() has answered false, that is, once the reader has come to the
    // "<FIN>" in record 10.
    QCOMPARE(lector.RegistroFin(), 10u);
    QVERIFY(!lector.SiguienteBloque());
    QVERIFY(!lector.SiguienteFila());

    // Headers beyond the end of the file read empty; so does a file with nothing in it.
    QCOMPARE(LeerContenedor(comoRegistro(codificado(u"código"_s)), 3).Encabezados,
             (QStringList{u"código"_s, QString(), QString()}));
    QVERIFY(LeerContenedor({}, 0).Bloques.isEmpty());
    const QString inexistente = ruta(u"no existe.txt"_s);
    QVERIFY_THROWS_EXCEPTION(ErrorContenedor, LeerArchivoContenedor(inexistente));
}

void TstContenedor::lectorDanado_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<quint32>("registro");

    const QByteArray inicio = comoRegistro("<START>");
    const QByteArray fin = comoRegistro("<FIN>");
    const QByteArray nombre = comoRegistro(codificado(u"OBRA"_s));
    const QByteArray fila = comoRegistro(codificado(u"1/*/x"_s));
    // A full piece, 244 characters and the mark, which tells the reader that the row goes on in
    // the next record that is not empty.
    const QByteArray pieza = comoRegistro(codificado(QString(244, u'x') + u"//SIGUE//"_s));
    QByteArray largo = fila;
    // Only the low byte changes and the high one is zero, so the record claims 254, one more than
    // it can hold.
    largo[0] = char(254);

    QTest::newRow("largo de más de 253")
        << inicio + nombre + largo + fin
        << u"El archivo está dañado: el registro 3 indica 254 caracteres y un registro admite 253 como máximo."_s
        << 3u;
    // Six bytes hold the length, 5, and four characters of the text. A cut that loses text is an
    // error, while a short last record of zeros is accepted in lectorTolerante().
    QTest::newRow("registro cortado") << inicio + nombre + fila.left(6)
                                      << u"El archivo está dañado: el registro 3 está incompleto, el archivo "
                                         u"termina antes del final de su texto."_s
                                      << 3u;
    // The empty record in front moves the block to 2, which shows that the number given is that of
    // its "<START>" and not simply the first of the file.
    QTest::newRow("bloque sin <FIN>") << comoRegistro("") + inicio + nombre + fila
                                      << u"El archivo está dañado: el bloque que empieza en el registro 2 no "
                                         u"termina con \"<FIN>\" antes del final del archivo."_s
                                      << 2u;
    // The empty record is not taken as a name, and the data ends while one is still being looked
    // for, so the complaint is about the missing "<FIN>". The missing name is reported only when
    // "<FIN>" does come, as in the next row.
    QTest::newRow("bloque sin nombre al final") << inicio + comoRegistro("")
                                                << u"El archivo está dañado: el bloque que empieza en el "
                                                   u"registro 1 no termina con \"<FIN>\" antes del final "
                                                   u"del archivo."_s
                                                << 1u;
    QTest::newRow("bloque sin nombre")
        << inicio + fin
        << u"El archivo está dañado: el bloque que empieza en el registro 1 no tiene nombre."_s << 1u;
    // The message names both records, but Registro() gives 4, where the second "<START>" was met,
    // not 1, where the open block begins.
    QTest::newRow("<START> dentro de un bloque")
        << inicio + nombre + fila + inicio + nombre + fin
        << u"El archivo está dañado: el bloque que empieza en el registro 1 no termina con \"<FIN>\" antes "
           u"del registro 4, que empieza otro bloque."_s
        << 4u;
    QTest::newRow("fila continuada hasta el final")
        << inicio + nombre + pieza + comoRegistro("")
        << u"El archivo está dañado: la fila del registro 3 continúa más allá del final del archivo."_s << 3u;
    // With two pieces, in 3 and 4, the message names the last one read and Registro() the marker
    // in 5. When the data ends instead, as in the row above, the number is that of the piece.
    QTest::newRow("fila continuada hasta <FIN>")
        << inicio + nombre + pieza + pieza + fin
        << u"El archivo está dañado: la fila del registro 4 continúa en el siguiente, pero el registro 5 es "
           u"una marca de bloque."_s
        << 5u;
}

void TstContenedor::lectorDanado()
{
    QFETCH(QByteArray, datos);
    QFETCH(QString, mensaje);
    QFETCH(quint32, registro);
    try {
        LeerContenedor(datos, 0);
        QFAIL("se leyó un archivo dañado");
    } catch (const ErrorContenedor& e) {
        QCOMPARE(e.Mensaje(), mensaje);
        QCOMPARE(e.Registro(), registro);
    }
}

// Makes a main() with a QCoreApplication, so the tests need no display. The .moc file is included
// below because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TstContenedor)
#include "tst_contenedor.moc"
