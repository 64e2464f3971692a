#!/usr/bin/env python3
"""Writes resources/Plantillas/TMPLNota.docx, the template of a note from a company to the registry.

What the program relies on: the eleven placeholders below in the main text, each a whole word in one run,
and the bookmark "FinDoc" at the end of the text. The rest is the wording and layout of the note. The
output is reproducible: run it again after changing this file and commit both.

    python3 tools/plantillas/nota.py
"""
import pathlib
import sys
import zipfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from indice_documentacion import AJUSTES, APP, DECL, R, RELACIONES, W  # noqa: E402

RAIZ = pathlib.Path(__file__).resolve().parents[2]
DESTINO = RAIZ / "resources" / "Plantillas" / "TMPLNota.docx"

TIPOS = DECL + """<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>
<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>
<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>
<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>
</Types>"""

RELACIONES_DOCUMENTO = DECL + """<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>
</Relationships>"""

CORE = DECL + """<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<dc:title>Nota al QERN</dc:title>
<dc:creator>VORANE</dc:creator>
<dc:language>es-AR</dc:language>
</cp:coreProperties>"""

ESTILOS = DECL + f"""<w:styles {W}>
<w:docDefaults>
<w:rPrDefault><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:eastAsia="Arial" w:cs="Arial"/><w:sz w:val="22"/><w:szCs w:val="22"/><w:lang w:val="es-AR" w:eastAsia="es-AR" w:bidi="ar-SA"/></w:rPr></w:rPrDefault>
<w:pPrDefault><w:pPr><w:spacing w:after="120" w:line="360" w:lineRule="auto"/><w:jc w:val="both"/></w:pPr></w:pPrDefault>
</w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>
<w:style w:type="paragraph" w:styleId="Derecha"><w:name w:val="Alineado a la derecha"/><w:basedOn w:val="Normal"/><w:pPr><w:jc w:val="right"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Firma"><w:name w:val="Firma"/><w:basedOn w:val="Normal"/><w:pPr><w:ind w:left="4536"/><w:jc w:val="center"/><w:spacing w:after="0"/></w:pPr></w:style>
</w:styles>"""


def parrafo(texto, estilo=None, antes=None):
    propiedades = ""
    if estilo or antes:
        propiedades = "<w:pPr>"
        if estilo:
            propiedades += f'<w:pStyle w:val="{estilo}"/>'
        if antes:
            propiedades += f'<w:spacing w:before="{antes}"/>'
        propiedades += "</w:pPr>"
    return f'<w:p>{propiedades}<w:r><w:t xml:space="preserve">{texto}</w:t></w:r></w:p>'


DOCUMENTO = DECL + f"""<w:document {W} {R}>
<w:body>
{parrafo("%FECHA", "Derecha")}
{parrafo("Al Registro de Constructores de Obras Públicas (QERN)", antes="480")}
{parrafo("S / D")}
{parrafo("Ref.: %REFERENCIA", "Derecha", "240")}
{parrafo("Código QERN: %QERN - CUIT: %CUIT", "Derecha")}
{parrafo("%PRESENTA, %TIPODOC %NRODOC, en su carácter de %CARACTER de la empresa %EMPRESA, con domicilio legal en %DOMICILIO, tiene el agrado de dirigirse a usted a fin de %SOLICITUD", antes="360")}
{parrafo("Sin otro particular, saluda a usted atentamente.", antes="240")}
<w:p><w:bookmarkStart w:id="0" w:name="FinDoc"/><w:bookmarkEnd w:id="0"/></w:p>
{parrafo("..........................................................", "Firma", "1200")}
{parrafo("%PRESENTA", "Firma")}
{parrafo("%CARACTER", "Firma")}
<w:sectPr>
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
