#include "support/AltaObras.h"

#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"
#include "works/FRMEmpUTE.h"
#include "works/FRMInfoNuevaObra.h"
#include "works/FRMNuevaAmpl.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMNuevoComitente.h"
#include "works/FRMObrasEmp.h"
#include "works/FRMUte.h"
#include "works/GrillaFacturas.h"
#include "works/MarcoAmpliacion.h"
#include "works/MarcoCertificaciones.h"
#include "works/MarcoComitente.h"
#include "works/SelectorLugar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace Alta {

namespace {

const QString kValdora = u"VALDORA"_s; // the province and the locality of the works and their clients

struct Comitente
{
    QString nombre;
    QString domicilio;
    QString telefono;
    QString email;
};

struct Factura
{
    QString numero;
    QString fecha;
    QString monto;
};

// What the contractor types for a new work: the first window asks the contract date and the joint
// venture's share, the editor the rest.
struct ObraNueva
{
    QString contrato;
    QString porcentajeUte; // empty: not in a joint venture
    QString nombre;
    QString licitacion;
    QString plazo;
    QString monto;
    QString fechaMonto;
    QString inicio;
    QString fin; // empty: in execution
    QString especialidad;
    Comitente comitente;
    QList<Factura> facturas;
};

const ObraNueva kTerminada{
    .contrato = u"15/03/2021"_s,
    .porcentajeUte = u"60"_s,
    .nombre = u"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA"_s,
    .licitacion = u"20/01/2021"_s,
    .plazo = u"12"_s,
    .monto = u"18500000"_s,
    .fechaMonto = u"01/2021"_s,
    .inicio = u"01/04/2021"_s,
    .fin = u"30/06/2022"_s,
    .especialidad = u"INGENIERÍA VIAL"_s,
    .comitente = {u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s, u"AV. SAN MARTÍN 1450"_s, u"0380-4453000"_s,
                  u"licitaciones@vialidad.valdora.gob.ar"_s},
    .facturas = {{u"0001-00000125"_s, u"31/05/2021"_s, u"3200000"_s},
                 {u"0001-00000131"_s, u"30/06/2021"_s, u"4100000"_s},
                 {u"0001-00000140"_s, u"30/06/2021"_s, u"900000"_s},
                 {u"0001-00000188"_s, u"31/05/2022"_s, u"10300000"_s}},
};

const ObraNueva kEnEjecucion{
    .contrato = u"01/06/2023"_s,
    .porcentajeUte = QString(),
    .nombre = u"ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN"_s,
    .licitacion = u"10/04/2023"_s,
    .plazo = u"18"_s,
    .monto = u"9600000"_s,
    .fechaMonto = u"04/2023"_s,
    .inicio = u"01/07/2023"_s,
    .fin = QString(),
    .especialidad = u"ARQUITECTURA"_s,
    .comitente = {u"MUNICIPALIDAD DE VALDORA"_s, u"PLAZA 25 DE MAYO S/N"_s, u"0380-4421500"_s, QString()},
    .facturas = {{u"0001-00000402"_s, u"31/08/2023"_s, u"1200000"_s},
                 {u"0001-00000415"_s, u"31/10/2023"_s, u"1650000,25"_s}},
};

// The finished work's partner in the joint venture, with the share that completes it.
const QString kSocioPorcentaje = u"40"_s;

void elegir(QComboBox* combo, const QString& texto)
{
    const int i = combo->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->setCurrentIndex(i);
}

void lugar(SelectorLugar* l)
{
    elegir(l->DCProvincia, kValdora);
    elegir(l->DCLocalidad, kValdora);
}

void comitenteNuevo(FRMNuevoComitente& d, const Comitente& c)
{
    Escribir(d.TXTNombre, c.nombre);
    Escribir(d.TXTDomicilio, c.domicilio);
    lugar(d.Lugar);
    Escribir(d.TXTTelefono, c.telefono);
    Escribir(d.TXTEmail, c.email);
    Pulsar(d.BotonAceptar());
}

// The invoices typed in the grid, cell after cell with Enter, which opens a new row after a full one;
// each row's typing starts on its number's cell.
void facturas(GrillaFacturas* g, const QList<Factura>& lista)
{
    g->setFocus();
    for (int fila = 0; fila < lista.size(); ++fila) {
        g->IrACelda(fila, GrillaFacturas::kNumero);
        const Factura& f = lista[fila];
        for (const QString& celda : {f.numero, f.fecha, f.monto}) {
            QTest::keyClicks(g, celda);
            QTest::keyClick(g, Qt::Key_Return);
        }
    }
    QCOMPARE(g->CantidadFilas(), lista.size() + 1);
}

// The editor of a new work, its boxes in the order of the window.
void editor(FRMNuevaObra& e, const ObraNueva& o)
{
    Escribir(e.TXTNombreObra, o.nombre);
    Escribir(e.TXTFechaLicitacion, o.licitacion);
    PasarA(e.CBTipoObra);
    elegir(e.CBTipoObra, u"Pública"_s);
    Escribir(e.TXTPlazo, o.plazo);
    Escribir(e.TXTMonto, o.monto);
    Escribir(e.TXTFechaMonto, o.fechaMonto);
    Escribir(e.TXTFechaInicio, o.inicio);
    if (!o.fin.isEmpty())
        Escribir(e.TXTFechaFinal, o.fin);
    PasarA(e.DCEspecialidad);
    elegir(e.DCEspecialidad, o.especialidad);
    lugar(e.Lugar);
    Pulsar(e.Comitente->CMDNuevoCom);
    QCOMPARE(e.Comitente->DCComitente->currentText(), o.comitente.nombre);
}

// The finished work's extensions: three more months, then an amount at January's prices.
void ampliaciones(MarcoAmpliacion* m)
{
    Pulsar(m->CMDNuevaAmpl);
    Pulsar(m->CMDNuevaAmpl);
    QCOMPARE(m->CBFechas->count(), 2);
}

void ampliacionPlazo(FRMNuevaAmpl& d)
{
    Escribir(d.TXTFecha, u"10/02/2022"_s);
    Escribir(d.TXTDatoAmpl, u"3"_s);
    Pulsar(d.BotonAceptar());
}

void ampliacionMonto(FRMNuevaAmpl& d)
{
    Pulsar(d.OPMonto);
    Escribir(d.TXTFecha, u"05/03/2022"_s);
    Escribir(d.TXTDatoAmpl, u"2150000,5"_s);
    Escribir(d.TXTFechaBase, u"01/2022"_s);
    Pulsar(d.BotonAceptar());
}

// "Nueva Obra" of the works list: its first window, the editor and the client's window, in order.
void nuevaObra(VentanasGuion& ventanas, const ObraNueva& o)
{
    ventanas.Esperar<FRMInfoNuevaObra>([&o](FRMInfoNuevaObra& d) {
        Escribir(d.TXTFechaContrato, o.contrato);
        if (!o.porcentajeUte.isEmpty()) {
            Pulsar(d.CHKObraUte);
            Escribir(d.TXTPorcentaje, o.porcentajeUte);
        }
        Pulsar(d.BotonAceptar());
    });
    const bool ute = !o.porcentajeUte.isEmpty();
    ventanas.Esperar<FRMNuevaObra>([&o, ute](FRMNuevaObra& e) {
        QCOMPARE(e.windowTitle(), u"Nueva Obra..."_s);
        editor(e, o);
        if (ute)
            ampliaciones(e.Ampliaciones);
        facturas(e.Certificaciones->MSHFacturas, o.facturas);
        Pulsar(e.BotonAceptar());
    });
    ventanas.Esperar<FRMNuevoComitente>([&o](FRMNuevoComitente& d) { comitenteNuevo(d, o.comitente); });
    if (!ute)
        return;
    ventanas.Esperar<FRMNuevaAmpl>(ampliacionPlazo).Esperar<FRMNuevaAmpl>(ampliacionMonto);
    // "Aceptar" asks the shares: the company's is there, the partner's completes it.
    ventanas.Esperar<FRMEmpUTE>([](FRMEmpUTE& d) {
        QCOMPARE(d.DGRDUte->rowCount(), 1);
        Pulsar(d.CBAgregar);
        QCOMPARE(d.DGRDUte->rowCount(), 2);
        Pulsar(d.BotonAceptar());
    });
    ventanas.Esperar<FRMUte>([](FRMUte& d) {
        Escribir(d.TXTNombre, Fixture::kRazonSocialAsociada);
        Escribir(d.TXTporcentaje, kSocioPorcentaje);
        Pulsar(d.BotonAceptar());
    });
}

} // namespace

void Obras(qint64 empresa)
{
    DialogosGuion dialogos;
    dialogos.Mensaje({u"Ingrese las empresas que participan en la ute."_s, Dialogos::TituloAplicacion(),
                      Dialogos::Icono::Ninguno});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEmp>([](FRMObrasEmp& v) {
        QCOMPARE(v.windowTitle(), u"Obras de la empresa..."_s);
        Pulsar(v.BotonNuevo());
        Pulsar(v.BotonNuevo());
        QCOMPARE(v.Grilla()->CantidadFilas(), 2);
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    });
    nuevaObra(ventanas, kTerminada);
    nuevaObra(ventanas, kEnEjecucion);
    Recorrido::AbrirMenu(u"MNUEditar"_s, empresa);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(dialogos.Pendientes(), 0);
}

// The works of the company, and what hangs on them, by the work's id (the sequence and contract date of
// the company's works) and the names of clients and partners, whose ids are generated. A work's
// location and qualification are not written by these windows.
const QList<Recorrido::TablaComparada> kTablasObras{
    {u"OBRA"_s,
     u"SELECT O.ID, O.DESIGNACION, O.TIPOOBRA, C.NOMBRE, O.PAIS, O.PROVINCIA, O.LOCALIDAD, "
     u"O.FECHALICITACION, "
     "O.FECHACONTRATO, O.FECHAINICIO, O.FECHAFINALIZACION, O.MONTOCONTRACTUALORIGN, O.FECHAMONTOCONT, "
     "O.PLAZOSCONTRATO, O.IDDIRTECNICO FROM OBRA O JOIN OBRAEMP E ON E.IDOBRA = O.ID "
     "LEFT JOIN COMITENTE C ON C.ID = O.CONTRATANTE WHERE E.EMPRESA = ? ORDER BY O.ID"_s},
    {u"COMITENTE"_s,
     u"SELECT NOMBRE, TELEFONO, EMAIL, DOMICILIO, PROVINCIA, LOCALIDAD FROM COMITENTE WHERE ID IN "
     "(SELECT O.CONTRATANTE FROM OBRA O JOIN OBRAEMP E ON E.IDOBRA = O.ID WHERE E.EMPRESA = ?) "
     "ORDER BY 1, 2, 3, 4, 5, 6"_s},
    {u"ESPECOBRA"_s, u"SELECT S.OBRA, S.ESPECIALIDAD, S.PORCENTAJE FROM ESPECOBRA S "
                     "JOIN OBRAEMP E ON E.IDOBRA = S.OBRA WHERE E.EMPRESA = ? ORDER BY 1, 2, 3"_s},
    {u"AMPLIACION"_s,
     u"SELECT A.OBRA, A.TIPOAMPL, A.FECHAAMPL, A.PLAZOAMPL, A.MONTOAMPL, A.FECHAMONTO FROM AMPLIACION A "
     "JOIN OBRAEMP E ON E.IDOBRA = A.OBRA WHERE E.EMPRESA = ? ORDER BY 1, 3, 2"_s},
    {u"EMPRESAUTE"_s, u"SELECT RAZONSOCIAL FROM EMPRESAUTE WHERE ID IN (SELECT U.EMPRESA FROM OBRAUTE U "
                      "JOIN OBRAEMP E ON E.IDOBRA = U.IDOBRA WHERE E.EMPRESA = ?) ORDER BY 1"_s},
    {u"OBRAUTE"_s, u"SELECT U.IDOBRA, X.RAZONSOCIAL, U.PORCENTAJE FROM OBRAUTE U "
                   "JOIN OBRAEMP E ON E.IDOBRA = U.IDOBRA LEFT JOIN EMPRESAUTE X ON X.ID = U.EMPRESA "
                   "WHERE E.EMPRESA = ? ORDER BY 1, 2"_s},
    {u"FACTURASOBRA"_s, u"SELECT F.OBRA, F.ID, F.NUMERO, F.FECHA, F.MONTO FROM FACTURASOBRA F "
                        "JOIN OBRAEMP E ON E.IDOBRA = F.OBRA WHERE E.EMPRESA = ? ORDER BY 1, 2"_s},
    {u"CERTIFICACIONOBRA"_s, u"SELECT C.OBRA, C.ANIO, C.MES, C.MONTOCERT, C.MONTO FROM CERTIFICACIONOBRA C "
                             "JOIN OBRAEMP E ON E.IDOBRA = C.OBRA WHERE E.EMPRESA = ? ORDER BY 1, 2, 3"_s},
};

} // namespace Alta
