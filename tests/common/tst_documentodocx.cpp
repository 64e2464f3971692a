/*
 * Exercises the opening, editing, protecting and saving of DOCX files on small packages built in
 * memory. The helpers at the top wrap WordprocessingML fragments into a ZIP; a typical test writes
 * that to a temporary folder, opens it with DocumentoDocx, edits it, saves it under another name
 * and reads the saved parts back through LecturaDocx. Abrir comes before the edits and Guardar
 * after them, because the checks look at the saved file. A failed call is checked by its false
 * result and then by the text in Error(). Placeholder replacement, the password functions and the
 * desktop query are also called directly, without a package.
 */
#include "common/documentos/ArchivoZip.h"
#include "common/documentos/DocumentoDocx.h"
#include "common/documentos/Escritorio.h"
#include "common/documentos/ProteccionDocx.h"
#include "common/documentos/ReemplazoMarcas.h"
#include "support/LecturaDocx.h"
#include "support/NoComun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <pugixml.hpp>

using namespace Qt::StringLiterals;
using LecturaDocx::Parrafos;

namespace {

// Both prefixes are declared on each root that uses this constant, since the fragments write w:
// for the markup and r: for the relationship ids. pugixml does not resolve namespaces, so the
// XPath queries below match the literal prefix "w:" and depend on it staying the same.
const QByteArray kW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// The content goes in as it comes, with no escaping: a caller has to pass well-formed XML in
// UTF-8, and a literal & or < in a text would break the parse.
QByteArray Cuerpo(const QByteArray& contenido)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document " + kW + "><w:body>" +
           contenido + "</w:body></w:document>";
}

// A package with the given parts besides the relationships; document.xml's relationships are rels.
QByteArray Paquete(const QList<ArchivoZip::Entrada>& partes, const QByteArray& rels)
{
    // The three fixed parts come first, in this order, and soloEncabezadosPrincipales compares the
    // saved order with it. The package relationship points to word/document.xml, so partes has to
    // bring a part with that name.
    QList<ArchivoZip::Entrada> entradas = {
        {u"[Content_Types].xml"_s,
         "<?xml version=\"1.0\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {u"_rels/.rels"_s, "<?xml version=\"1.0\"?><Relationships "
                           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                           "<Relationship Id=\"rId1\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                           "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
        {u"word/_rels/document.xml.rels"_s,
         "<?xml version=\"1.0\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
             rels + "</Relationships>"}};
    // Appended behind the fixed parts, so the caller's own order is also the order in the ZIP.
    entradas += partes;
    return ArchivoZip::Escribir(entradas);
}

// tipo is only the last step of the relationship type: "header" ends up as
// ".../relationships/header". destino is written untouched, which lets a test choose between a
// target relative to word/ and one starting with a slash.
QByteArray Relacion(const char* id, const char* tipo, const char* destino)
{
    return QByteArray("<Relationship Id=\"") + id +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + tipo +
           "\" Target=\"" + destino + "\"/>";
}

// raiz is used for both the opening and the closing tag, so "hdr" gives a header part and "ftr" a
// footer part. The text sits whole in one run of one paragraph, and Parrafos therefore returns a
// single entry for it.
QByteArray Encabezado(const char* raiz, const QByteArray& texto)
{
    return QByteArray("<w:") + raiz + " " + kW + "><w:p><w:r><w:t>" + texto +
           "</w:t></w:r></w:p></w:" + raiz + ">";
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls the slot with the _data
// suffix first, then the test once per row. The tests share no members: each one builds its own
// input, so they can be reordered or run alone.
class TstDocumentoDocx : public QObject
{
    Q_OBJECT

private slots:
    void reemplazo_data();
    void reemplazo();
    void valorConTabulacionesYRenglones();
    void soloEncabezadosPrincipales();
    void lineasEnElMarcador_data();
    void lineasEnElMarcador();
    void marcadorQueFalta();
    void claveHeredada();
    void proteccionYVista();
    void plantillaQueFaltaODanada();
    void plantillaQueNoEsArchivoComun_data();
    void plantillaQueNoEsArchivoComun();
    void guardarNoDejaArchivoAMedias();
    void programaDelEscritorio_data();
    void programaDelEscritorio();
};

// The expected texts assume the two pairs that reemplazo passes: %QERN becomes %CUIT and %CUIT
// becomes 30-1. The last column is the count that Reemplazar returns, one for each placeholder
// replaced.
void TstDocumentoDocx::reemplazo_data()
{
    QTest::addColumn<QByteArray>("parrafo");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<int>("reemplazos");
    const auto p = [](const QByteArray& runs) -> QByteArray { return "<w:p>" + runs + "</w:p>"; };
    QTest::newRow("en un run") << p("<w:r><w:t xml:space=\"preserve\">CUIT: %CUIT</w:t></w:r>")
                               << u"CUIT: 30-1"_s << 1;
    // The placeholder is spread over three runs as "%CU", "I" and "T fin", with a spelling mark
    // and a bold run in between. Joined they read "%CUIT fin", so the match has to work on the
    // paragraph's text and not run by run, and " fin" must survive.
    QTest::newRow("partida por el procesador")
        << p("<w:r><w:t>%CU</w:t></w:r><w:proofErr w:type=\"spellStart\"/>"
             "<w:r><w:rPr><w:b/></w:rPr><w:t>I</w:t></w:r>"
             "<w:r><w:t xml:space=\"preserve\">T fin</w:t></w:r>")
        << u"30-1 fin"_s << 1;
    QTest::newRow("sin distinguir mayúsculas") << p("<w:r><w:t>%cuit</w:t></w:r>") << u"30-1"_s << 1;
    // A letter or digit right after the name makes it a different word, so "%CUITX" stays and the
    // count is 0. A punctuation mark ends the name, as the row with the parentheses shows.
    QTest::newRow("pegada a una letra") << p("<w:r><w:t>%CUITX</w:t></w:r>") << u"%CUITX"_s << 0;
    // Two outcomes in one paragraph: %CUIT9 is left alone because of the digit, while %QERN is
    // replaced by the text %CUIT. Only the second counts, hence 1.
    QTest::newRow("pegada a un dígito") << p("<w:r><w:t>%CUIT9 %QERN</w:t></w:r>") << u"%CUIT9 %CUIT"_s << 1;
    QTest::newRow("seguida de un signo") << p("<w:r><w:t>(%CUIT).</w:t></w:r>") << u"(30-1)."_s << 1;
    // The tab element is a character of its own between "%CU" and "IT", so the pieces do not join
    // into a name.
    QTest::newRow("no cruza una tabulación")
        << p("<w:r><w:t>%CU</w:t><w:tab/><w:t>IT</w:t></w:r>") << u"%CU\tIT"_s << 0;
    // Replaced text is not searched again. %QERN turns into %CUIT and stays so, while the %CUIT
    // that was in the paragraph turns into 30-1; a second pass over the result would give 30-1
    // twice.
    QTest::newRow("un valor con marca queda como vino")
        << p("<w:r><w:t>%QERN y %CUIT</w:t></w:r>") << u"%CUIT y 30-1"_s << 2;
    // The middle run ends one placeholder and starts the next: "%QE", "RN-%C" and "UIT" read
    // "%QERN-%CUIT". An edit for the first must not upset the positions used for the second.
    QTest::newRow("varias en runs distintos") << p("<w:r><w:t>%QE</w:t></w:r><w:r><w:t>RN-%C</w:t></w:r>"
                                                   "<w:r><w:t>UIT</w:t></w:r>")
                                              << u"%CUIT-30-1"_s << 2;
}

void TstDocumentoDocx::reemplazo()
{
    QFETCH(QByteArray, parrafo);
    QFETCH(QString, esperado);
    QFETCH(int, reemplazos);
    pugi::xml_document doc;
    const QByteArray xml = Cuerpo(parrafo);
    // parse_ws_pcdata keeps text nodes made only of blanks, which pugixml drops by default;
    // without it a run holding a single space would vanish before the comparison.
    QVERIFY(doc.load_buffer(xml.constData(), std::size_t(xml.size()),
                            pugi::parse_default | pugi::parse_ws_pcdata));
    // The registry code given is itself a placeholder: it must come out as typed.
    QCOMPARE(ReemplazoMarcas::Reemplazar(doc, {{u"%QERN"_s, u"%CUIT"_s}, {u"%CUIT"_s, u"30-1"_s}}),
             reemplazos);
    QCOMPARE(Parrafos(doc), QStringList{esperado});
}

void TstDocumentoDocx::valorConTabulacionesYRenglones()
{
    pugi::xml_document doc;
    // The placeholder has text on both sides and an italic run, so the test can see that "Pedido:
    // " and the final full stop stay in place around the inserted value.
    const QByteArray xml =
        Cuerpo("<w:p><w:r><w:rPr><w:i/></w:rPr><w:t>Pedido: %SOLICITUD.</w:t></w:r></w:p>");
    doc.load_buffer(xml.constData(), std::size_t(xml.size()));
    // The value mixes three cases: a tab, a Windows line ending and a control character that XML
    // 1.0 does not allow. The expected text keeps the tab, turns \r\n into one break and drops
    // \x01.
    ReemplazoMarcas::Reemplazar(doc, {{u"%SOLICITUD"_s, u"uno\tdos\r\ntres\x01"_s}});
    // One entry in the list means the line break stays inside the paragraph: "dos" and "tres" are
    // two lines of it, not two paragraphs.
    QCOMPARE(Parrafos(doc), QStringList{u"Pedido: uno\tdos\ntres."_s});
    // The pieces stay in the placeholder's run, with its formatting.
    QCOMPARE(doc.select_nodes("//w:r").size(), std::size_t(1));
    QVERIFY(doc.select_node("//w:r/w:rPr/w:i"));
}

void TstDocumentoDocx::soloEncabezadosPrincipales()
{
    // Two sections: the first with primary and first-page headers, the second with its own primary
    // header and an even-page one; a footer and the body hold the placeholder too.
    const QByteArray cuerpo =
        Cuerpo("<w:p><w:r><w:t>%CUIT en el cuerpo</w:t></w:r><w:pPr><w:sectPr>"
               "<w:headerReference w:type=\"default\" r:id=\"rId1\"/><w:headerReference w:type=\"first\" "
               "r:id=\"rId2\"/>"
               "<w:footerReference w:type=\"default\" r:id=\"rId4\"/></w:sectPr></w:pPr></w:p>"
               "<w:sectPr><w:headerReference w:type=\"even\" r:id=\"rId2\"/><w:headerReference "
               "w:type=\"default\" r:id=\"rId3\"/>"
               "</w:sectPr>");
    // Relationship ids, not file names, tie a section to its header. rId3 uses a target starting
    // with a slash, counted from the package root, while the others are relative to word/; both
    // forms have to lead to the right part.
    const QByteArray rels =
        Relacion("rId1", "header", "header1.xml") + Relacion("rId2", "header", "header2.xml") +
        Relacion("rId3", "header", "/word/header3.xml") + Relacion("rId4", "footer", "footer1.xml");
    // header2.xml is the first-page header of one section and the even-page header of the other,
    // and is the default header of neither, so it must come out unchanged.
    const QByteArray paquete =
        Paquete({{u"word/document.xml"_s, cuerpo},
                 {u"word/header1.xml"_s, Encabezado("hdr", "CUIT %CUIT, QERN %qern, otra vez %CUIT")},
                 {u"word/header2.xml"_s, Encabezado("hdr", "primera %CUIT")},
                 {u"word/header3.xml"_s, Encabezado("hdr", "segunda %CUIT")},
                 {u"word/footer1.xml"_s, Encabezado("ftr", "pie %CUIT")}},
                rels);
    QTemporaryDir dir;
    const QString plantilla = dir.filePath(u"plantilla.docx"_s);
    QFile f(plantilla);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(paquete);
    // Closing flushes what QFile still holds in its buffer; Abrir reads the file by its path and
    // would otherwise find it incomplete.
    f.close();

    DocumentoDocx documento;
    QVERIFY2(documento.Abrir(plantilla), qPrintable(documento.Error()));
    // The count of 4 is three in header1.xml (%CUIT twice and %qern once, in lower case) plus one
    // in header3.xml. Those in header2.xml, the footer and the body are outside the chosen scope
    // and do not count.
    QCOMPARE(documento.Reemplazar({{u"%QERN"_s, u""_s}, {u"%CUIT"_s, u"30-71234567-1"_s}},
                                  DocumentoDocx::Partes::EncabezadosPrincipales),
             4);
    const QString salida = dir.filePath(u"salida.docx"_s);
    QVERIFY2(documento.Guardar(salida), qPrintable(documento.Error()));

    // The parts keep their order (the content types first) and the template's other parts are copied.
    QFile escrito(salida);
    QVERIFY(escrito.open(QIODevice::ReadOnly));
    QStringList nombres;
    // A package that cannot be read gives an empty list here, so the comparison of names below
    // fails with a clear difference instead of using a missing value.
    for (const auto& e : ArchivoZip::Leer(escrito.readAll()).value_or(QList<ArchivoZip::Entrada>{}))
        nombres << e.nombre;
    const auto partes = LecturaDocx::Partes(salida);
    QCOMPARE(nombres,
             (QStringList{u"[Content_Types].xml"_s, u"_rels/.rels"_s, u"word/_rels/document.xml.rels"_s,
                          u"word/document.xml"_s, u"word/header1.xml"_s, u"word/header2.xml"_s,
                          u"word/header3.xml"_s, u"word/footer1.xml"_s}));
    QCOMPARE(Parrafos(partes[u"word/header1.xml"_s]),
             QStringList{u"CUIT 30-71234567-1, QERN , otra vez 30-71234567-1"_s});
    QCOMPARE(Parrafos(partes[u"word/header3.xml"_s]), QStringList{u"segunda 30-71234567-1"_s});
    QCOMPARE(Parrafos(partes[u"word/header2.xml"_s]), QStringList{u"primera %CUIT"_s});
    QCOMPARE(Parrafos(partes[u"word/footer1.xml"_s]), QStringList{u"pie %CUIT"_s});
    // Only the first paragraph is compared, which is the one holding the body's placeholder.
    QCOMPARE(Parrafos(partes[u"word/document.xml"_s]).first(), u"%CUIT en el cuerpo"_s);
    // The template is left as it was.
    QFile original(plantilla);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // Compared byte for byte with the package written at the start, so even a rewrite with equal
    // content but different compression would show.
    QCOMPARE(original.readAll(), paquete);
}

// Each row gives a body, the lines to write at the bookmark and the text of all the paragraphs
// expected afterwards, including those the write should leave alone.
void TstDocumentoDocx::lineasEnElMarcador_data()
{
    QTest::addColumn<QByteArray>("cuerpo");
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QStringList>("parrafos");
    // A right-aligned tab stop with a dotted leader, the layout of an index line: name, dots,
    // folio. Word measures positions in twentieths of a point, so 9071 is 453.55 points, about 16
    // cm.
    const QByteArray estilo =
        "<w:pPr><w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"9071\"/></w:tabs></w:pPr>";
    // Start and end are paired by the id, not by the name, and nothing lies between them: the
    // bookmark marks a point in the paragraph.
    const QByteArray marcador =
        "<w:bookmarkStart w:id=\"7\" w:name=\"Posicion\"/><w:bookmarkEnd w:id=\"7\"/>";
    // With a single line the text goes into the bookmark's own paragraph. "Firma" follows
    // directly, so an extra empty paragraph would show up in the list.
    QTest::newRow("una línea, ningún párrafo más")
        << Cuerpo("<w:p>" + estilo + marcador + "</w:p><w:p><w:r><w:t>Firma</w:t></w:r></w:p>")
        << QStringList{u"Contrato Social \t1"_s} << QStringList{u"Contrato Social \t1"_s, u"Firma"_s};
    // Text before the bookmark stays with the first line and text after it moves to the last one:
    // "Antes " precedes "Contrato Social" and " después" follows the 20, with the middle line in a
    // paragraph of its own.
    QTest::newRow("tres líneas, lo que seguía va al final")
        << Cuerpo("<w:p>" + estilo + "<w:r><w:t xml:space=\"preserve\">Antes </w:t></w:r>" + marcador +
                  "<w:r><w:t xml:space=\"preserve\"> después</w:t></w:r></w:p>")
        << QStringList{u"Contrato Social \t1"_s, u"Constancia de Inscripción en la AFIP \t5"_s,
                       u"Balance \t20"_s}
        << QStringList{u"Antes Contrato Social \t1"_s, u"Constancia de Inscripción en la AFIP \t5"_s,
                       u"Balance \t20 después"_s};
    QTest::newRow("nombre sin distinguir mayúsculas")
        << Cuerpo("<w:p>" + estilo +
                  "<w:bookmarkStart w:id=\"1\" w:name=\"POSICION\"/><w:bookmarkEnd w:id=\"1\"/></w:p>")
        << QStringList{u"a\t1"_s, u"b\t2"_s} << QStringList{u"a\t1"_s, u"b\t2"_s};
}

void TstDocumentoDocx::lineasEnElMarcador()
{
    QFETCH(QByteArray, cuerpo);
    QFETCH(QStringList, lineas);
    QFETCH(QStringList, parrafos);
    QTemporaryDir dir;
    QFile f(dir.filePath(u"p.docx"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Paquete({{u"word/document.xml"_s, cuerpo}}, {}));
    f.close();

    DocumentoDocx documento;
    QVERIFY(documento.Abrir(f.fileName()));
    // Asked in lower case on purpose, while the bodies hold "Posicion" or "POSICION": the lookup
    // ignores case.
    QVERIFY(documento.TieneMarcador(u"posicion"_s));
    QVERIFY(documento.EscribirEnMarcador(u"Posicion"_s, lineas));
    QVERIFY(documento.Guardar(dir.filePath(u"s.docx"_s)));

    // Read from the saved file, so the check covers the writing of the part as well as the edit in
    // memory.
    const QByteArray xml = LecturaDocx::Partes(dir.filePath(u"s.docx"_s))[u"word/document.xml"_s];
    QCOMPARE(Parrafos(xml), parrafos);
    // Every line's paragraph keeps the tab stop that aligns the folios.
    pugi::xml_document doc;
    doc.load_buffer(xml.constData(), std::size_t(xml.size()));
    // The query counts only paragraphs with the dotted tab stop. In the row with "Firma" there are
    // two paragraphs but one match, equal to its one line; with three lines the new paragraphs
    // must carry copies of the properties to reach 3.
    QCOMPARE(doc.select_nodes("//w:p[w:pPr/w:tabs/w:tab/@w:leader='dot']").size(),
             std::size_t(lineas.size()));
}

// The body does have a bookmark, with another name, so a lookup that accepted whichever bookmark
// came first would fail here. The message must name both the template's path and the bookmark
// asked for.
void TstDocumentoDocx::marcadorQueFalta()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(u"p.docx"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Paquete(
        {{u"word/document.xml"_s, Cuerpo("<w:p><w:bookmarkStart w:id=\"1\" w:name=\"Otra\"/></w:p>")}}, {}));
    f.close();
    DocumentoDocx documento;
    QVERIFY(documento.Abrir(f.fileName()));
    QVERIFY(!documento.TieneMarcador(u"Posicion"_s));
    QVERIFY(!documento.EscribirEnMarcador(u"Posicion"_s, {u"x"_s}));
    QCOMPARE(documento.Error(),
             u"La plantilla \"%1\" no tiene el marcador \"Posicion\"."_s.arg(f.fileName()));
}

void TstDocumentoDocx::claveHeredada()
{
    // The worked example of the standard.
    QCOMPARE(ProteccionDocx::ClaveHeredada(u"Example"_s), quint32(0x64CEED7E));
    QCOMPARE(ProteccionDocx::ClaveHeredada(QString()), quint32(0));
    // Only the first 15 characters count.
    QCOMPARE(ProteccionDocx::ClaveHeredada(u"k2m9q3w6e1u7y5pXYZ"_s),
             ProteccionDocx::ClaveHeredada(u"k2m9q3w6e1u7y5p"_s));
}

// Starts from a settings part that has neither a view nor a protection element, so both have to be
// inserted among the existing ones and not merely updated.
void TstDocumentoDocx::proteccionYVista()
{
    const QByteArray ajustes =
        "<w:settings " + kW +
        "><w:zoom w:percent=\"100\"/><w:trackRevisions/><w:defaultTabStop w:val=\"708\"/>"
        "<w:compat/></w:settings>";
    QTemporaryDir dir;
    QFile f(dir.filePath(u"p.docx"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The settings part is reached through a relationship of the document, not only by its usual
    // name, so the package declares one.
    f.write(Paquete({{u"word/document.xml"_s, Cuerpo("<w:p/>")}, {u"word/settings.xml"_s, ajustes}},
                    Relacion("rId9", "settings", "settings.xml")));
    f.close();
    DocumentoDocx documento;
    QVERIFY(documento.Abrir(f.fileName()));
    QVERIFY(documento.ProtegerFormularios(u"k2m9q3w6e1u7y5p"_s));
    QVERIFY(documento.EstablecerVista(DocumentoDocx::Vista::Normal));
    QVERIFY(documento.Guardar(dir.filePath(u"s.docx"_s)));

    const QByteArray xml = LecturaDocx::Partes(dir.filePath(u"s.docx"_s))[u"word/settings.xml"_s];
    pugi::xml_document doc;
    QVERIFY(doc.load_buffer(xml.constData(), std::size_t(xml.size())));
    QStringList orden;
    for (pugi::xml_node n : doc.document_element().children())
        orden << QString::fromUtf8(n.name());
    // The schema defines the children of w:settings as a sequence, so appending at the end would
    // give an invalid part. The view goes before the zoom, and the protection between
    // trackRevisions and defaultTabStop, with the existing elements in their old order.
    QCOMPARE(orden, (QStringList{u"w:view"_s, u"w:zoom"_s, u"w:trackRevisions"_s, u"w:documentProtection"_s,
                                 u"w:defaultTabStop"_s, u"w:compat"_s}));
    QCOMPARE(QByteArray(doc.document_element().child("w:view").attribute("w:val").value()), "normal");
    const pugi::xml_node p = doc.document_element().child("w:documentProtection");
    QCOMPARE(QByteArray(p.attribute("w:edit").value()), "forms");
    QCOMPARE(QByteArray(p.attribute("w:enforcement").value()), "1");
    QCOMPARE(QByteArray(p.attribute("w:cryptAlgorithmSid").value()), "14");
    // The number of rounds is stored beside the hash because whoever verifies the password has to
    // repeat the same number; the attribute must follow the constant that Hash works with.
    QCOMPARE(p.attribute("w:cryptSpinCount").as_int(), ProteccionDocx::kVueltas);
    const QByteArray sal = QByteArray::fromBase64(p.attribute("w:salt").value());
    QCOMPARE(sal.size(), 16);
    // The salt is read back from the document and the hash computed again from it, so the test
    // needs no fixed salt. It shows that the stored pair is enough to verify the password.
    QCOMPARE(QByteArray::fromBase64(p.attribute("w:hash").value()),
             ProteccionDocx::Hash(u"k2m9q3w6e1u7y5p"_s, sal));
    // Same salt, different password: the difference can only come from the password.
    QVERIFY(ProteccionDocx::Hash(u"otra"_s, sal) != ProteccionDocx::Hash(u"k2m9q3w6e1u7y5p"_s, sal));
    // The password itself is nowhere in the document.
    QVERIFY(!xml.contains("k2m9q3w6e1u7y5p"));
}

// One DocumentoDocx serves both attempts, so the message of the second failure has to replace that
// of the first. A missing file and a file that is no ZIP get different texts.
void TstDocumentoDocx::plantillaQueFaltaODanada()
{
    QTemporaryDir dir;
    DocumentoDocx documento;
    const QString falta = dir.filePath(u"no.docx"_s);
    QVERIFY(!documento.Abrir(falta));
    QCOMPARE(documento.Error(), u"No se encuentra la plantilla \"%1\"."_s.arg(falta));

    QFile texto(dir.filePath(u"texto.docx"_s));
    QVERIFY(texto.open(QIODevice::WriteOnly));
    texto.write("esto no es un documento");
    texto.close();
    QVERIFY(!documento.Abrir(texto.fileName()));
    QCOMPARE(documento.Error(),
             u"La plantilla \"%1\" no es un documento de Word (DOCX) válido o está dañada."_s.arg(
                 texto.fileName()));
}

void TstDocumentoDocx::plantillaQueNoEsArchivoComun_data()
{
    // The rows come from the shared helper, which has to provide the column "tipo" that the test
    // fetches.
    NoComun::Filas();
}

// A pipe, a folder or a device in the template's place is a template that cannot be read, and is neither
// waited on nor read.
void TstDocumentoDocx::plantillaQueNoEsArchivoComun()
{
    QFETCH(NoComun::Tipo, tipo);
    QTemporaryDir dir;
    const QString plantilla = dir.filePath(u"TMPLNota.docx"_s);
    NoComun archivo(tipo, plantilla);
    QVERIFY(archivo.Hecho());
    DocumentoDocx documento;
    QVERIFY(!documento.Abrir(plantilla));
    QCOMPARE(documento.Error(),
             u"No se pudo leer la plantilla \"%1\": no es un archivo común"_s.arg(plantilla));
    QVERIFY(!archivo.Abierta());
}

// The target's folder is never created, so the save has no place to write. Only the start of the
// message is compared, leaving its ending free, and no file may exist at the target afterwards.
void TstDocumentoDocx::guardarNoDejaArchivoAMedias()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(u"p.docx"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Paquete({{u"word/document.xml"_s, Cuerpo("<w:p/>")}}, {}));
    f.close();
    DocumentoDocx documento;
    QVERIFY(documento.Abrir(f.fileName()));
    const QString destino = dir.filePath(u"no existe/s.docx"_s);
    QVERIFY(!documento.Guardar(destino));
    QVERIFY(documento.Error().startsWith(u"No se pudo guardar el documento \"%1\""_s.arg(destino)));
    QVERIFY(!QFile::exists(destino));
}

// Whether the desktop has a program for a document, as its xdg-mime answers (here a script on the PATH).
void TstDocumentoDocx::programaDelEscritorio_data()
{
    QTest::addColumn<QString>("xdgMime"); // the script's body; none: there is no xdg-mime
    QTest::addColumn<bool>("hay");
    const QString docx = u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s;
    // The script looks at its third argument, as in "xdg-mime query default TYPE", and prints a
    // program only for the DOCX type. The final exit 0 keeps the status at success even when the
    // comparison fails, so the answer lies in the output alone.
    QTest::newRow("un procesador de textos")
        << u"[ \"$3\" = %1 ] && echo writer.desktop\nexit 0"_s.arg(docx) << true;
    QTest::newRow("ninguno") << u"exit 0"_s << false;
    // Asked about DOCX this script succeeds and prints nothing, which counts as no program. It
    // would answer only if the document were taken for HTML.
    QTest::newRow("sólo para páginas HTML")
        << u"[ \"$3\" = text/html ] && echo firefox.desktop\nexit 0"_s << false;
    QTest::newRow("la consulta falla") << u"exit 4"_s << false;
    // Being unable to ask is not a no: status 3, like a missing xdg-mime in the next row, gives
    // true, while status 4 gives false.
    QTest::newRow("no puede preguntar") << u"exit 3"_s << true;
    QTest::newRow("sin xdg-mime") << QString() << true;
}

void TstDocumentoDocx::programaDelEscritorio()
{
    QFETCH(QString, xdgMime);
    QFETCH(bool, hay);
    QTemporaryDir dir;
    // A null string means that no script is written, leaving the folder empty. The check is for
    // null and not for empty because an empty body would still be a script.
    if (!xdgMime.isNull()) {
        QFile guion(dir.filePath(u"xdg-mime"_s));
        QVERIFY(guion.open(QIODevice::WriteOnly));
        guion.write((u"#!/bin/sh\n"_s + xdgMime + u"\n"_s).toUtf8());
        guion.close();
        // QFile creates files without the execute permission, and the script could not be started
        // from the PATH without it.
        guion.setPermissions(guion.permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    // The PATH becomes the temporary folder alone, so an xdg-mime installed on the machine cannot
    // answer instead. The script still runs, since it names its shell by absolute path and uses
    // only shell built-ins.
    qputenv("PATH", QFile::encodeName(dir.path()));
    const bool resultado = Escritorio::HayPrograma(dir.filePath(u"Nota.docx"_s));
    // Restored before the comparison, because a failing QCOMPARE returns from the function at once
    // and the following rows would run with the replaced PATH.
    qputenv("PATH", path);
    QCOMPARE(resultado, hay);
}

// No widgets are used, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TstDocumentoDocx)
#include "tst_documentodocx.moc"
