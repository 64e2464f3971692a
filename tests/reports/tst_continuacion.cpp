// The company forms and the statements on a large company (long names, long lists), read through the page
// model: every value whole, the tables' titles and bands repeated on each page they continue on, the
// signature never alone on a page, the continuation heading of Forms 1 and 11, and the signers' captions
// beside their values.
#include "reports/designs/Catalogo.h"
#include "support/Fixture.h"
#include "support/VerificarDiseno.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

std::unique_ptr<Formulario> crear(const QString& nombre)
{
    std::unique_ptr<Formulario> d = CrearFormulario(nombre);
    d->ParametroPorNombre(u"Empresa"_s).AgregarValorActual(Fixture::kGrande);
    if (nombre == u"CRForm1"_s)
        d->ParametroPorNombre(u"FECHAPRES"_s).AgregarValorActual(QDate(2024, 4, 15));
    if (nombre == u"CRForm11"_s) {
        d->ParametroPorNombre(u"FECHAPRES"_s).AgregarValorActual(QDate(2024, 4, 15));
        d->ParametroPorNombre(u"NroDoc"_s).AgregarValorActual(Fixture::kPrimerIntegranteGrande.numero);
        d->ParametroPorNombre(u"TipoDoc"_s).AgregarValorActual(Fixture::kPrimerIntegranteGrande.tipo);
    }
    return d;
}

QString sinBlancos(QString texto)
{
    return texto.remove(u' ');
}

// Every line the object left on the page, run together without blanks: a value that broke over lines
// reads whole, and one that was cut does not.
QString corrido(const Pagina& p, const QString& objeto)
{
    return sinBlancos(p.TextosDe(objeto).join(QString()));
}

QString corrido(const Documento& d, const QString& objeto)
{
    QString r;
    for (const Pagina& p : d.paginas)
        r += corrido(p, objeto);
    return r;
}

double arribaDe(const Pagina& p, const QString& objeto)
{
    double y = -1;
    for (const TextoPagina& t : p.textos) {
        if (t.objeto == objeto && (y < 0 || t.caja.top() < y))
            y = t.caja.top();
    }
    return y;
}

} // namespace

class TestContinuacion : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture::BaseDePrueba> base_;

private slots:
    void initTestCase()
    {
        base_ = std::make_unique<Fixture::BaseDePrueba>();
        base_->CargarEmpresaGrande();
    }
    void cleanupTestCase() { base_.reset(); }

    void valoresEnteros_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("valor");
        const QString razonSocial = Fixture::kRazonSocialGrande;
        const QString calle = u"AVENIDA GOBERNADOR JUAN FACUNDO QUIROGA Y DOCTOR JOAQUÍN VÍCTOR GONZÁLEZ Nº "
                              "1845, PISO 12, OFICINAS B Y C"_s;
        const QString correo = u"administracion.comercial.7@ferreteriaindustrialdelnoroeste.bancoprovincia."
                               "com.ar"_s;
        QTest::newRow("1: razón social") << u"CRForm1"_s << u"RazonSocial"_s << razonSocial;
        QTest::newRow("1: presentante") << u"CRForm1"_s << u"Presentante"_s
                                        << u"FERNÁNDEZ DE LA CRUZ Y ALTAMIRANO A, MARÍA DE LOS ÁNGELES "
                                           "GUADALUPE"_s;
        QTest::newRow("1: calle") << u"CRForm1"_s << u"DirLegalUnicoDireccion"_s << calle;
        QTest::newRow("1: teléfonos") << u"CRForm1"_s << u"TelLegalNumeros"_s
                                      << u"0380-4427711 / 0380-4427712 / 0380-4427713 / 0380-4427714 / "
                                         "0380-4427715 / 0380-4427716 / 0380-4427717 / 0380-4427718"_s;
        QTest::newRow("2A: calle") << u"CRForm2ASoc"_s << u"DirLegalDireccion"_s << calle;
        QTest::newRow("2A: registro") << u"CRForm2ASoc"_s << u"RegistroNumero"_s << u"98.765.432,10"_s;
        QTest::newRow("2A: ingresos brutos")
            << u"CRForm2ASoc"_s << u"IngresosBrutos"_s << u"SH-0045120000-1"_s;
        QTest::newRow("2A: sucursal")
            << u"CRForm2ASoc"_s << u"CuentaSucursal"_s
            << u"VALDORA CENTRO CÍVICO, ADMINISTRATIVO Y JUDICIAL (SUCURSAL 4520)"_s;
        QTest::newRow("2B: matrícula") << u"CRForm2BSoc"_s << u"RepTecnicoMatricula"_s << u"MP-1234/5"_s;
        QTest::newRow("3: correo") << u"CRForm3"_s << u"ReferenciaCorreo"_s << correo;
        QTest::newRow("grupos: nombre") << u"CRFormHoldings"_s << u"ControladoGrupo"_s
                                        << u"GRUPO ECONÓMICO CONSORCIO CONSTRUCTOR Y CONSULTOR DEL NOROESTE "
                                           "ARGENTINO"_s;
        QTest::newRow("grupos: capital")
            << u"CRFormHoldings"_s << u"ControladoCapital"_s << u"98.765.432,10"_s;
        QTest::newRow("11: sucursal")
            << u"CRForm11"_s << u"CuentaSucursal"_s
            << u"VALDORA CENTRO CÍVICO, ADMINISTRATIVO Y JUDICIAL (SUCURSAL 4520)"_s;
        QTest::newRow("integrantes: empresa") << u"CRDecJuradaInteg"_s << u"Empresa"_s << razonSocial;
        QTest::newRow("técnicos: título") << u"CRDecJuradaRepTecTodas"_s << u"TituloProfesional"_s
                                          << u"INGENIERO EN CONSTRUCCIONES Y ESPECIALISTA EN ESTRUCTURAS"_s;
    }

    // A long value grows or shrinks, never loses a character.
    void valoresEnteros()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, objeto);
        QFETCH(QString, valor);
        auto d = crear(diseno);
        QVERIFY(corrido(d->Paginar(), objeto).contains(sinBlancos(valor)));
    }

    // The company's name heads every page of the forms that repeat it, whole.
    void empresaEnCadaPagina_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("objeto");
        for (const QString& d : {u"CRForm2ASoc"_s, u"CRForm2BSoc"_s, u"CRForm3"_s, u"CRFormHoldings"_s})
            QTest::newRow(qPrintable(d)) << d << u"EmpresaRazonSocial"_s;
        QTest::newRow("CRDecJuradaInteg") << u"CRDecJuradaInteg"_s << u"Empresa"_s;
    }

    void empresaEnCadaPagina()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, objeto);
        auto d = crear(diseno);
        const Documento& doc = d->Paginar();
        QVERIFY(doc.CantidadPaginas() > 1);
        for (const Pagina& p : doc.paginas)
            QCOMPARE(corrido(p, objeto), sinBlancos(Fixture::kRazonSocialGrande));
    }

    void titulosEnCadaPagina_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("fila");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<bool>("continua"); // the large company's rows take more than one page
        QTest::newRow("2A: modificaciones")
            << u"CRForm2ASoc"_s << u"ModificacionMotivo"_s
            << QStringList{u"ModificacionLista"_s, u"ModificacionMotivoTitulo"_s} << true;
        QTest::newRow("2A: actividades")
            << u"CRForm2ASoc"_s << u"ActividadCodigo"_s
            << QStringList{u"ActividadLista"_s, u"ActividadCodigoTitulo"_s} << true;
        QTest::newRow("2A: titulares") << u"CRForm2ASoc"_s << u"TitularNombre"_s
                                       << QStringList{u"BandaCuenta"_s, u"TitularNombreTitulo"_s} << true;
        QTest::newRow("2B: integrantes")
            << u"CRForm2BSoc"_s << u"IntegranteNombre"_s
            << QStringList{u"IntegrantesBanda"_s, u"IntegranteNombreTitulo"_s} << true;
        QTest::newRow("2B: técnicos")
            << u"CRForm2BSoc"_s << u"RepTecnicoNombre"_s
            << QStringList{u"RepTecnicoBanda"_s, u"RepTecnicoNombreTitulo"_s} << true;
        QTest::newRow("3: comerciales")
            << u"CRForm3"_s << u"ReferenciaNombre"_s << QStringList{u"BandaReferencias"_s} << true;
        QTest::newRow("grupos") << u"CRFormHoldings"_s << u"ControladoMiembro"_s
                                << QStringList{u"BandaControlados"_s, u"ControladoGrupo"_s,
                                               u"ControladoMiembroTitulo"_s}
                                << true;
        QTest::newRow("11: titulares") << u"CRForm11"_s << u"TitularNombre"_s
                                       << QStringList{u"BandaTitulares"_s, u"TitularNombreTitulo"_s} << false;
    }

    // A table that continues on a new page starts there with its band and its column titles, above its
    // rows, in order.
    void titulosEnCadaPagina()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, fila);
        QFETCH(QStringList, titulos);
        QFETCH(bool, continua);
        auto d = crear(diseno);
        const Documento& doc = d->Paginar();
        int paginasConFilas = 0;
        for (int i = 0; i < doc.CantidadPaginas(); ++i) {
            const Pagina& p = doc.paginas[i];
            if (!p.Muestra(fila))
                continue;
            ++paginasConFilas;
            double y = 0;
            for (const QString& t : titulos) {
                const double arriba = arribaDe(p, t);
                QVERIFY2(arriba > y, qPrintable(u"página %1: %2"_s.arg(i + 1).arg(t)));
                y = arriba;
            }
            QVERIFY2(arribaDe(p, fila) > y, qPrintable(u"página %1"_s.arg(i + 1)));
        }
        QCOMPARE(paginasConFilas > 1, continua);
    }

    void firmaNuncaSola_data()
    {
        QTest::addColumn<QString>("diseno");
        for (const QString& d : {u"CRForm2ASoc"_s, u"CRForm2BSoc"_s, u"CRForm3"_s, u"CRFormHoldings"_s,
                                 u"CRDecJuradaInteg"_s, u"CRDecJuradaRepTecTodas"_s})
            QTest::newRow(qPrintable(d)) << d;
    }

    // The page that carries "Lugar y fecha" also carries some of the form's body above it.
    void firmaNuncaSola()
    {
        QFETCH(QString, diseno);
        auto d = crear(diseno);
        const Documento& doc = d->Paginar();
        const Pagina& ultima = doc.paginas.last();
        const double firma = arribaDe(ultima, u"LugarYFecha"_s);
        QVERIFY(firma > 0);
        const double cuerpo = d->margenes.top() + ultima.altoEncabezado;
        bool hayCuerpo = false;
        for (const TextoPagina& t : ultima.textos)
            hayCuerpo = hayCuerpo || (t.caja.top() >= cuerpo - 0.5 && t.caja.top() < firma - 1);
        QVERIFY2(hayCuerpo, qPrintable(ultima.dump()));
    }

    // Second pages of Forms 1 and 11 carry the form's number, title and company, as the first does.
    void cabeceraDeContinuacion_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("numero");
        QTest::newRow("1") << u"CRForm1"_s << u"FORMULARIO Nº 1"_s;
        QTest::newRow("11") << u"CRForm11"_s << u"FORMULARIO Nº 11"_s;
    }

    void cabeceraDeContinuacion()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, numero);
        auto d = crear(diseno);
        const Documento& doc = d->Paginar();
        QVERIFY(doc.CantidadPaginas() > 1);
        QVERIFY(!doc.paginas[0].Muestra(u"ContinuacionTitulo"_s));
        QCOMPARE(doc.paginas[0].TextoDe(u"NumeroFormulario"_s), numero);
        for (int i = 1; i < doc.CantidadPaginas(); ++i) {
            const Pagina& p = doc.paginas[i];
            QCOMPARE(p.TextoDe(u"ContinuacionNumeroFormulario"_s), numero);
            QCOMPARE(p.TextoDe(u"ContinuacionTitulo"_s), doc.paginas[0].TextoDe(u"Titulo"_s));
            QCOMPARE(corrido(p, u"EmpresaRazonSocial"_s), sinBlancos(Fixture::kRazonSocialGrande));
        }
    }

    // In the signer boxes a caption stays on the line of its value when a value above it wraps.
    void rotuloJuntoASuValor_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QStringList>("datos");
        QTest::newRow("integrantes") << u"CRDecJuradaInteg"_s
                                     << QStringList{u"Firmante"_s, u"Documento"_s, u"Cuil"_s, u"Caracter"_s};
        QTest::newRow("técnicos") << u"CRDecJuradaRepTecTodas"_s
                                  << QStringList{u"Firmante"_s, u"Documento"_s, u"TituloProfesional"_s,
                                                 u"Matricula"_s};
    }

    void rotuloJuntoASuValor()
    {
        QFETCH(QString, diseno);
        QFETCH(QStringList, datos);
        auto d = crear(diseno);
        const Documento& doc = d->Paginar();
        bool algunoCrecio = false;
        for (const Pagina& p : doc.paginas) {
            QList<TextoPagina> rotulos, valores;
            for (const TextoPagina& t : p.textos) {
                for (const QString& dato : datos) {
                    if (t.objeto == dato + u"Rotulo"_s)
                        rotulos.append(t);
                    else if (t.objeto == dato)
                        valores.append(t);
                }
            }
            // Each caption faces the first line of a value of its own: the nearest value line above or
            // level with the caption belongs to the same datum.
            for (const TextoPagina& r : std::as_const(rotulos)) {
                const TextoPagina* cercano = nullptr;
                for (const TextoPagina& v : std::as_const(valores)) {
                    if (v.caja.top() <= r.caja.top() + 0.5 &&
                        (!cercano || v.caja.top() > cercano->caja.top()))
                        cercano = &v;
                }
                QVERIFY(cercano);
                QCOMPARE(cercano->objeto + u"Rotulo"_s, r.objeto);
                QVERIFY(r.caja.top() - cercano->caja.top() < 3);
            }
            algunoCrecio = algunoCrecio || valores.size() > rotulos.size();
        }
        QVERIFY(algunoCrecio); // some value took two lines
    }

    // An address block is never split: its phones print on the page of its heading, even when a long
    // address takes several lines.
    void domicilioConSusTelefonos_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::newRow("1") << u"CRForm1"_s;
        QTest::newRow("2A") << u"CRForm2ASoc"_s;
    }

    void domicilioConSusTelefonos()
    {
        QFETCH(QString, diseno);
        auto d = crear(diseno);
        const Documento& doc = d->Paginar();
        int telefonos = 0;
        for (const Pagina& p : doc.paginas) {
            for (const QString& tipo : {u"Legal"_s, u"Real"_s, u"VLD"_s}) {
                if (!p.Muestra(u"Tel"_s + tipo + u"Numeros"_s))
                    continue;
                ++telefonos;
                QVERIFY2(p.Muestra(u"Dir"_s + tipo + u"Banda"_s), qPrintable(tipo));
            }
        }
        QVERIFY(telefonos > 0);
    }

    // An address with more phones than a page holds: its block, kept whole while it fits on a page, is
    // split between two lines of the phones, starting where it stands (on Form 1, on the first page below
    // the sections before it), every phone printed once and the footer clear.
    void domicilioMasAltoQueUnaPagina_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<bool>("enLaPrimera"); // the sections before it leave room on the first page
        QTest::newRow("1") << u"CRForm1"_s << true;
        QTest::newRow("2A") << u"CRForm2ASoc"_s << false;
    }

    void domicilioMasAltoQueUnaPagina()
    {
        QFETCH(QString, diseno);
        QFETCH(bool, enLaPrimera);
        Fixture::BaseDePrueba base;
        base.CargarEmpresaGrande();
        const QVariant domicilio =
            base.Valor(u"SELECT D.ID FROM DOMICILIOSEMP DE INNER JOIN DOMICILIO D "
                       "ON DE.IDDOMICILIO = D.ID WHERE DE.EMPRESA = ? AND D.TIPO = 'L'"_s,
                       {Fixture::kGrande});
        base.conexion().Ejecutar(u"DELETE FROM TELEFONODOMICILIO WHERE DOMICILIO = ?"_s, {domicilio});
        QStringList telefonos;
        for (int i = 1; i <= 1200; ++i) {
            telefonos.append(u"0380-4%1"_s.arg(i, 6, 10, QChar(u'0')));
            base.Insertar(u"TELEFONODOMICILIO"_s,
                          {{u"TELEFONO"_s, telefonos.last()}, {u"DOMICILIO"_s, domicilio}, {u"IDTEL"_s, i}});
        }
        base.Confirmar();
        auto d = crear(diseno);
        const Documento& doc = d->Paginar();
        QCOMPARE(corrido(doc, u"TelLegalNumeros"_s), sinBlancos(telefonos.join(u" / "_s)));
        VerificarPieLibre(*d, doc);
        if (QTest::currentTestFailed())
            return;
        // The phones take more than one page, each under the block's heading.
        int paginasConTelefonos = 0;
        for (const Pagina& p : doc.paginas) {
            if (!p.Muestra(u"TelLegalNumeros"_s))
                continue;
            ++paginasConTelefonos;
            QVERIFY(p.Muestra(u"DirLegalBanda"_s));
        }
        QVERIFY(paginasConTelefonos >= 2);
        if (enLaPrimera)
            QVERIFY(doc.paginas[0].Muestra(u"TelLegalNumeros"_s));
    }

    void disenos_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<int>("paginas");
        for (const auto& [d, n] :
             {std::pair{u"CRForm1"_s, 2}, std::pair{u"CRForm2ASoc"_s, 7}, std::pair{u"CRForm2BSoc"_s, 7},
              std::pair{u"CRForm3"_s, 6}, std::pair{u"CRFormHoldings"_s, 4}, std::pair{u"CRForm11"_s, 2},
              std::pair{u"CRDecJuradaInteg"_s, 3}, std::pair{u"CRDecJuradaRepTecTodas"_s, 3}})
            QTest::newRow(qPrintable(d)) << d << n;
    }

    // The whole page model of each form on the large company, and its PDF.
    void disenos()
    {
        QFETCH(QString, diseno);
        QFETCH(int, paginas);
        auto d = crear(diseno);
        VerificarDiseno(diseno + u"_Grande"_s, d->Paginar(), paginas);
    }
};

QTEST_MAIN(TestContinuacion)
#include "tst_continuacion.moc"
