// Forms 1, 2A, 2B, 3, the company groups form and Form 11 on the fixture's two companies.
#include "reports/designs/CRForm1.h"
#include "reports/designs/CRForm11.h"
#include "reports/designs/CRForm2ASoc.h"
#include "reports/designs/CRForm2AUnip.h"
#include "reports/designs/CRForm2BSoc.h"
#include "reports/designs/CRForm2BUnip.h"
#include "reports/designs/CRForm3.h"
#include "reports/designs/CRFormHoldings.h"
#include "reports/engine/Salida.h"
#include "support/Fixture.h"
#include "support/Referencias.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

void dejarPdf(const Documento& d, const QString& nombre)
{
    const QString carpeta = Referencias::CarpetaArtefactos();
    if (!carpeta.isEmpty())
        EscribirPdf(d, carpeta + u'/' + nombre + u".pdf"_s);
}

} // namespace

class TstFormsEmpresa : public QObject
{
    Q_OBJECT

private slots:
    void form1()
    {
        Fixture::BaseDePrueba base;
        for (int empresa : {Fixture::kJuridica, Fixture::kFisica}) {
            CRForm1 d;
            d.ParametroPorNombre(u"Empresa"_s).AgregarValorActual(empresa);
            d.ParametroPorNombre(u"FECHAPRES"_s).AgregarValorActual(QDate(2024, 4, 15));
            const Documento& doc = d.Paginar();
            qDebug() << doc.CantidadPaginas();
            dejarPdf(doc, u"CRForm1_"_s + QString::number(empresa));
        }
    }

    void form2a()
    {
        Fixture::BaseDePrueba base;
        {
            CRForm2ASoc d;
            d.numero = 2;
            d.ParametroPorNombre(u"Empresa"_s).AgregarValorActual(Fixture::kJuridica);
            const Documento& doc = d.Paginar();
            qDebug() << doc.CantidadPaginas();
            dejarPdf(doc, u"CRForm2ASoc"_s);
        }
        {
            CRForm2AUnip d;
            d.ParametroPorNombre(u"Empresa"_s).AgregarValorActual(Fixture::kFisica);
            const Documento& doc = d.Paginar();
            qDebug() << doc.CantidadPaginas();
            dejarPdf(doc, u"CRForm2AUnip"_s);
        }
    }

    void form2b()
    {
        Fixture::BaseDePrueba base;
        {
            CRForm2BSoc d;
            d.ParametroPorNombre(u"Empresa"_s).AgregarValorActual(Fixture::kJuridica);
            const Documento& doc = d.Paginar();
            qDebug() << doc.CantidadPaginas();
            dejarPdf(doc, u"CRForm2BSoc"_s);
        }
        {
            CRForm2BUnip d;
            d.ParametroPorNombre(u"Empresa"_s).AgregarValorActual(Fixture::kFisica);
            const Documento& doc = d.Paginar();
            qDebug() << doc.CantidadPaginas();
            dejarPdf(doc, u"CRForm2BUnip"_s);
        }
    }

    void otros()
    {
        Fixture::BaseDePrueba base;
        for (int e : {Fixture::kJuridica, Fixture::kFisica}) {
            {
                CRForm3 d;
                d.ParametroPorNombre(u"Empresa"_s).AgregarValorActual(e);
                const Documento& doc = d.Paginar();
                qDebug() << doc.CantidadPaginas();
                dejarPdf(doc, u"CRForm3_"_s + QString::number(e));
            }
            {
                CRFormHoldings d;
                d.ParametroPorNombre(u"Empresa"_s).AgregarValorActual(e);
                const Documento& doc = d.Paginar();
                qDebug() << doc.CantidadPaginas();
                dejarPdf(doc, u"CRFormHoldings_"_s + QString::number(e));
            }
        }
        CRForm11 d;
        d.ParametroPorNombre(u"Empresa"_s).AgregarValorActual(Fixture::kJuridica);
        d.ParametroPorNombre(u"FECHAPRES"_s).AgregarValorActual(QDate(2023, 4, 20));
        d.ParametroPorNombre(u"NroDoc"_s).AgregarValorActual(Fixture::kPresidente.numero);
        d.ParametroPorNombre(u"TipoDoc"_s).AgregarValorActual(Fixture::kPresidente.tipo);
        const Documento& doc = d.Paginar();
        qDebug() << doc.CantidadPaginas();
        dejarPdf(doc, u"CRForm11"_s);
    }
};

QTEST_MAIN(TstFormsEmpresa)
#include "tst_forms_empresa.moc"
