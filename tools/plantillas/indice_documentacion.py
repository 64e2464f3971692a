#!/usr/bin/env python3
"""Writes resources/Plantillas/TMPLIndiceDocAPresentar.docx, the template of the index of the documents
folder that goes with a presentation.

What the program relies on: "%QERN" and "%CUIT" in the primary page header, and the bookmark "Posicion"
in an empty paragraph whose style right-aligns the folio at the margin with a dot leader. The rest is
layout. The output is reproducible (fixed entry dates): run it again after changing this file and commit
both.

    python3 tools/plantillas/indice_documentacion.py
"""
import pathlib
import zipfile

RAIZ = pathlib.Path(__file__).resolve().parents[2]
DESTINO = RAIZ / "resources" / "Plantillas" / "TMPLIndiceDocAPresentar.docx"

W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
R = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

# A4 with 3 cm left and 2 cm right margins: 9071 twips of text width, where the folios align.
ANCHO_TEXTO = 9071

TIPOS = DECL + """<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>
<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>
<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>
<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>
<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>
<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>
</Types>"""

RELACIONES = DECL + """<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>
</Relationships>"""

RELACIONES_DOCUMENTO = DECL + """<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/>
<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/>
</Relationships>"""

CORE = DECL + """<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<dc:title>Índice de la carpeta de documentación</dc:title>
<dc:creator>VORANE</dc:creator>
<dc:language>es-AR</dc:language>
</cp:coreProperties>"""

APP = DECL + """<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">
<Application>VORANE</Application>
</Properties>"""

ESTILOS = DECL + f"""<w:styles {W}>
<w:docDefaults>
<w:rPrDefault><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:eastAsia="Arial" w:cs="Arial"/><w:sz w:val="22"/><w:szCs w:val="22"/><w:lang w:val="es-AR" w:eastAsia="es-AR" w:bidi="ar-SA"/></w:rPr></w:rPrDefault>
<w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr></w:pPrDefault>
</w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>
<w:style w:type="paragraph" w:styleId="Titulo"><w:name w:val="Título del índice"/><w:basedOn w:val="Normal"/><w:pPr><w:jc w:val="center"/><w:spacing w:after="60"/></w:pPr><w:rPr><w:b/><w:bCs/><w:sz w:val="28"/><w:szCs w:val="28"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Registro"><w:name w:val="Registro"/><w:basedOn w:val="Normal"/><w:pPr><w:jc w:val="center"/><w:spacing w:after="60"/></w:pPr><w:rPr><w:sz w:val="20"/><w:szCs w:val="20"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Empresa"><w:name w:val="Datos de la empresa"/><w:basedOn w:val="Normal"/><w:pPr><w:pBdr><w:bottom w:val="single" w:sz="8" w:space="4" w:color="000000"/></w:pBdr><w:tabs><w:tab w:val="right" w:pos="{ANCHO_TEXTO}"/></w:tabs><w:spacing w:before="120" w:after="120"/></w:pPr><w:rPr><w:b/><w:bCs/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Columnas"><w:name w:val="Columnas del índice"/><w:basedOn w:val="Normal"/><w:pPr><w:tabs><w:tab w:val="right" w:pos="{ANCHO_TEXTO}"/></w:tabs><w:spacing w:before="240" w:after="120"/></w:pPr><w:rPr><w:b/><w:bCs/><w:u w:val="single"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="LineaIndice"><w:name w:val="Línea del índice"/><w:basedOn w:val="Normal"/><w:pPr><w:tabs><w:tab w:val="right" w:leader="dot" w:pos="{ANCHO_TEXTO}"/></w:tabs><w:spacing w:after="120"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Pie"><w:name w:val="Pie de página"/><w:basedOn w:val="Normal"/><w:pPr><w:jc w:val="right"/></w:pPr><w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr></w:style>
</w:styles>"""

AJUSTES = DECL + f"""<w:settings {W}>
<w:zoom w:percent="100"/>
<w:defaultTabStop w:val="708"/>
<w:characterSpacingControl w:val="doNotCompress"/>
<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>
</w:settings>"""

ENCABEZADO = DECL + f"""<w:hdr {W} {R}>
<w:p><w:pPr><w:pStyle w:val="Registro"/></w:pPr><w:r><w:t>Registro de Constructores de Obras Públicas (QERN)</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Titulo"/></w:pPr><w:r><w:t>ÍNDICE DE LA CARPETA DE DOCUMENTACIÓN</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Empresa"/></w:pPr><w:r><w:t xml:space="preserve">Código QERN: %QERN</w:t></w:r><w:r><w:tab/><w:t xml:space="preserve">CUIT: %CUIT</w:t></w:r></w:p>
</w:hdr>"""

PIE = DECL + f"""<w:ftr {W} {R}>
<w:p><w:pPr><w:pStyle w:val="Pie"/></w:pPr><w:r><w:t xml:space="preserve">Hoja </w:t></w:r><w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple><w:r><w:t xml:space="preserve"> de </w:t></w:r><w:fldSimple w:instr=" NUMPAGES "><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>
</w:ftr>"""


def campo_texto(nombre, largo):
    """A text form field: what the user may still fill in once the document is protected."""
    return (f'<w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="{nombre}"/><w:enabled/>'
            f'<w:calcOnExit w:val="0"/><w:textInput><w:maxLength w:val="{largo}"/></w:textInput></w:ffData>'
            '</w:fldChar></w:r><w:r><w:instrText xml:space="preserve"> FORMTEXT </w:instrText></w:r>'
            '<w:r><w:fldChar w:fldCharType="separate"/></w:r>'
            '<w:r><w:t xml:space="preserve">' + "\u2002" * 5 + '</w:t></w:r>'
            '<w:r><w:fldChar w:fldCharType="end"/></w:r>')


DOCUMENTO = DECL + f"""<w:document {W} {R}>
<w:body>
<w:p><w:pPr><w:pStyle w:val="Columnas"/></w:pPr><w:r><w:t>Documentación</w:t></w:r><w:r><w:tab/><w:t>Folio</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="LineaIndice"/></w:pPr><w:bookmarkStart w:id="0" w:name="Posicion"/><w:bookmarkEnd w:id="0"/></w:p>
<w:p><w:pPr><w:spacing w:before="720"/></w:pPr><w:r><w:t xml:space="preserve">Lugar y fecha: </w:t></w:r>{campo_texto("LugarFecha", 60)}</w:p>
<w:p><w:pPr><w:spacing w:before="1200"/><w:ind w:left="4536"/><w:jc w:val="center"/></w:pPr><w:r><w:t>..........................................................</w:t></w:r></w:p>
<w:p><w:pPr><w:ind w:left="4536"/><w:jc w:val="center"/></w:pPr><w:r><w:t>Firma y aclaración del presentante</w:t></w:r></w:p>
<w:sectPr>
<w:headerReference w:type="default" r:id="rId3"/>
<w:footerReference w:type="default" r:id="rId4"/>
<w:pgSz w:w="11906" w:h="16838"/>
<w:pgMar w:top="1418" w:right="1134" w:bottom="1134" w:left="1701" w:header="567" w:footer="567" w:gutter="0"/>
<w:cols w:space="708"/>
</w:sectPr>
</w:body>
</w:document>"""

PARTES = [
    ("[Content_Types].xml", TIPOS),
    ("_rels/.rels", RELACIONES),
    ("docProps/core.xml", CORE),
    ("docProps/app.xml", APP),
    ("word/document.xml", DOCUMENTO),
    ("word/_rels/document.xml.rels", RELACIONES_DOCUMENTO),
    ("word/styles.xml", ESTILOS),
    ("word/settings.xml", AJUSTES),
    ("word/header1.xml", ENCABEZADO),
    ("word/footer1.xml", PIE),
]


def main():
    DESTINO.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(DESTINO, "w", zipfile.ZIP_DEFLATED) as paquete:
        for nombre, texto in PARTES:
            entrada = zipfile.ZipInfo(nombre, date_time=(1980, 1, 1, 0, 0, 0))
            entrada.compress_type = zipfile.ZIP_DEFLATED
            paquete.writestr(entrada, texto.encode("utf-8"))
    print(DESTINO)


if __name__ == "__main__":
    main()
