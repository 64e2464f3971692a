#include "support/AltaLicitacion.h"

#include "common/base/Reloj.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/Preguntas.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Recorrido.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"
#include "tenders/CajaPorcentajeUte.h"
#include "tenders/FRMDatosLicitacion.h"
#include "tenders/FRMNuevaEmpresa.h"
#include "tenders/FRMNuevaLicitacion.h"
#include "tenders/FRMNuevaSelecEspec.h"
#include "tenders/FRMPresentaCertLicitar.h"
#include "tenders/FRMSelecEmpLic.h"
#include "tenders/FRMSelecRepTecLic.h"
#include "tenders/MarcoEmpresasLic.h"
#include "tenders/MarcoEspecialidadesLic.h"
#include "tenders/MarcoRepTecLic.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace Alta {

namespace {

// The fixture's public tender of the legal person, as the user types it.
const QString kComitente = u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s;
const QString kTipo = u"Pública"_s;
const QString kDenominacion = u"REPAVIMENTACIÓN RUTA PROVINCIAL 9"_s;
const QString kPlazoMeses = u"10"_s;
const QString kMontoPresupuesto = u"24000000"_s;
const QString kFechaApertura = u"20/05/2024"_s;
const QString kHoraApertura = u"10"_s;
const QString kMinutoApertura = u"30"_s;
const QString kLugarApertura = u"SALA DE LICITACIONES, AV. SAN MARTÍN 1450"_s;
const QString kPorcentajePropio = u"60"_s;
const QString kPorcentajeSocio = u"40"_s;
// ESPECIALIDAD.ID and its share of the budget.
const QList<std::pair<int, QString>> kEspecialidades{{2, u"80"_s}, {10, u"20"_s}};

const Dialogos::Mensaje kConfirmarNueva{u"Se realizará la carga de la nueva licitación. ¿Continúa?"_s,
                                        u"Confirmación!"_s, Dialogos::Icono::Ninguno,
                                        Dialogos::Botones::AceptarCancelar};
const Dialogos::Mensaje kInsertarDiskette{
    u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. En caso de tener más de una "
    u"disketera, el sistema explorará la unidad A: y luego la unidad B:. En la primera unidad disponible "
    u"se hará la copia."_s,
    QString(), Dialogos::Icono::Informacion};

// A pick in a list box, as the mouse or the keys make it.
void elegir(QComboBox* lista, const QString& texto)
{
    const int i = lista->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    lista->setCurrentIndex(i);
    emit lista->activated(i);
}

// The picker "Datos de la Licitación...": client, number, year and kind of a tender not recorded yet.
void nombrarLicitacion(FRMNuevaLicitacion& d)
{
    elegir(d.CBComitentes, kComitente);
    Escribir(d.TXTNroLic, QString::number(kNumeroLicitacion));
    Escribir(d.TXTAnioLic, QString::number(Fixture::kLicitacionAnio));
    elegir(d.CBTipoObra, kTipo);
    DialogosGuion guion;
    guion.Mensaje(kConfirmarNueva, Dialogos::Respuesta::Aceptar);
    Pulsar(d.BotonAceptar());
}

// The tendered work: name, term in months, budget, opening date, time and place; then "Guardar".
void datosDeLaObra(FRMDatosLicitacion& v)
{
    QCOMPARE(v.TXTComitente->text(), kComitente);
    QCOMPARE(v.CBTipoObra->currentText(), kTipo);
    Escribir(v.TXTDenominacion, kDenominacion);
    Escribir(v.TXTPlazo, kPlazoMeses);
    Pulsar(v.OPMeses);
    Escribir(v.TXTMontoPres, kMontoPresupuesto);
    Escribir(v.TXTFechaApertura, kFechaApertura);
    Escribir(v.TXTHoraApertura, kHoraApertura);
    Escribir(v.TXTMinutoApertura, kMinutoApertura);
    Escribir(v.TXTLugarApertura, kLugarApertura);
    PasarA(v.TXTDenominacion);
    Pulsar(v.BotonGuardar());
}

// The partner as an associated company, recorded in "Registro..." with its share.
void registrarSocio(FRMNuevaEmpresa& d)
{
    Escribir(d.TXTRazonSocial, Fixture::kRazonSocialSocio);
    Pulsar(d.OPJuridica);
    Escribir(d.TXTPorcentaje, kPorcentajeSocio);
    Pulsar(d.ABTNGuardar);
    Pulsar(d.BTNSalir);
}

// The partner picked in the partner picker with its share, or recorded there with "Nueva Empresa" when the
// system does not know it yet; with only the company itself recorded the picker goes straight to the record.
void elegirSocio(QDialog& d)
{
    if (auto* registro = qobject_cast<FRMNuevaEmpresa*>(&d))
        return registrarSocio(*registro);
    auto* picker = qobject_cast<FRMSelecEmpLic*>(&d);
    QVERIFY2(picker, d.metaObject()->className());
    if (picker->DGRDEmpresas->IrA(u"RAZONSOCIAL"_s, Fixture::kRazonSocialSocio)) {
        Escribir(picker->TXTPorcentaje, kPorcentajeSocio);
        Pulsar(picker->BotonAceptar());
        return;
    }
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaEmpresa>(registrarSocio);
    Pulsar(picker->CMDNuevaEmpresa);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// "En UTE": the company's own share, asked, then the partner with "Nueva".
void enUteConElSocio(FRMDatosLicitacion& v, const QString& razonSocial)
{
    DialogosGuion guion;
    guion.Ingreso(u"Porcentaje en que participa: "_s + razonSocial, u"Porcentaje:"_s, kPorcentajePropio);
    Pulsar(v.Empresas->OpUte);
    VentanasGuion ventanas;
    ventanas.Esperar<QDialog>(elegirSocio);
    Pulsar(v.Empresas->CMDNuevaEmp);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
}

// Each speciality with its share of the budget, through "Nueva".
void especialidades(FRMDatosLicitacion& v)
{
    for (const auto& [especialidad, porcentaje] : kEspecialidades) {
        VentanasGuion ventanas;
        ventanas.Esperar<FRMNuevaSelecEspec>([&](FRMNuevaSelecEspec& d) {
            d.DCEspecialidad->setCurrentIndex(d.DCEspecialidad->findData(especialidad));
            QVERIFY(d.DCEspecialidad->currentIndex() >= 0);
            Escribir(d.TXTPorcentaje, porcentaje);
            Pulsar(d.BotonAceptar());
        });
        Pulsar(v.Especialidades->CMDNuevaEspec);
        QCOMPARE(ventanas.Pendientes(), 0);
    }
}

// The society's engineer as the work's technical representative, through "Seleccionar".
void representanteTecnico(FRMDatosLicitacion& v)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMSelecRepTecLic>([](FRMSelecRepTecLic& d) {
        QVERIFY(d.DGRDRepTec->IrA(u"NUMERODOC"_s, Fixture::kIngenieroJuridica.numero));
        Pulsar(d.CMDSelecRep);
        Pulsar(d.BotonAceptar());
    });
    Pulsar(v.RepTecnicos->CMDSeleccionar);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The request: the legal representative chosen with "Seleccionar", today's date, "Imprimir", "Salir"
// (which asks, the window keeping its modified flag after the save of "Imprimir").
void solicitarHoy(FRMPresentaCertLicitar& p, const QString& pdf)
{
    Recorrido::ElegirPresentador(p.CMDSeleccionar, Fixture::kRepLegalJuridica.numero);
    QCOMPARE(p.TXTDNIInsc->text(), Fixture::kRepLegalJuridica.numero);

    p.TXTFechaPres->setFocus();
    p.TXTFechaPres->selectAll();
    Teclear(p.TXTFechaPres, Reloj::Hoy().toString(u"dd/MM/yyyy"_s));
    PasarA(p.TXTApellidoInsc);
    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette).Impresora(true, pdf);
    Pulsar(p.ABTNImprimir);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(p.PNLMensaje->isHidden());
    guion.Mensaje(Preguntas::GuardarAntesDeSalir(), Dialogos::Respuesta::No);
    Pulsar(p.BTNSalir);
    QCOMPARE(guion.Pendientes(), 0);
}

// "Presentación" of the tender window opens the request; "Salir" closes the tender window after it.
void presentar(FRMDatosLicitacion& v, const QString& pdf)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentaCertLicitar>([&](FRMPresentaCertLicitar& p) { solicitarHoy(p, pdf); });
    Pulsar(v.ABTNImprimir);
    QCOMPARE(ventanas.Pendientes(), 0);
    Pulsar(v.BotonSalir());
}

// The company's tender of that number, bound to the company's code and the number; PROPIA is the company.
const QString kLicitacion =
    u"WITH T AS (SELECT DISTINCT \"AÑO\", NUMERO, COMITENTE, TIPOLIC, EMPRESA AS PROPIA "
    u"FROM EMPLICITACION WHERE EMPRESA = ? AND NUMERO = ?) "_s;

const QList<std::pair<QString, QString>> kTablasLicitacion{
    {u"OBRALICITACION"_s,
     kLicitacion + u"SELECT C.NOMBRE, L.\"AÑO\", L.TIPOLIC, L.DENOMINACION, L.PLAZO, L.MEDIDAPLAZO, "
                   u"L.MONTOPRES, L.FECHAAPERTURA, L.HORAAPERTURA, L.LUGARAPERTURA, L.TIPOPRESEMP "
                   u"FROM OBRALICITACION L JOIN T ON L.\"AÑO\" = T.\"AÑO\" AND L.NUMERO = T.NUMERO "
                   u"AND L.COMITENTE = T.COMITENTE AND L.TIPOLIC = T.TIPOLIC "
                   u"JOIN COMITENTE C ON C.ID = L.COMITENTE"_s},
    {u"EMPLICITACION"_s,
     kLicitacion + u"SELECT CASE WHEN E.EMPRESA = T.PROPIA THEN 'PROPIA' ELSE I.RAZONSOCIAL END, "
                   u"E.PORCENTAJE FROM EMPLICITACION E JOIN T ON E.\"AÑO\" = T.\"AÑO\" "
                   u"AND E.NUMERO = T.NUMERO AND E.COMITENTE = T.COMITENTE AND E.TIPOLIC = T.TIPOLIC "
                   u"JOIN EMPRESAIND I ON I.CODIGO = E.EMPRESA ORDER BY 1, 2"_s},
    {u"ESPECOBRALIC"_s,
     kLicitacion + u"SELECT S.ESPECIALIDAD, S.PORCENTAJE, S.CAPTECNICA, S.CAPLIBRE FROM ESPECOBRALIC S "
                   u"JOIN T ON S.\"AÑOLIC\" = T.\"AÑO\" AND S.NROLIC = T.NUMERO "
                   u"AND S.COMITENTELIC = T.COMITENTE AND S.TIPOLIC = T.TIPOLIC ORDER BY 1, 2, 3, 4"_s},
    {u"REPTECOBRALIC"_s, kLicitacion +
                             u"SELECT R.TIPODOC, R.NUMERODOC, R.EMPRESA = T.PROPIA FROM REPTECOBRALIC R "
                             u"JOIN T ON R.\"AÑOOBRA\" = T.\"AÑO\" AND R.NROOBRA = T.NUMERO "
                             u"AND R.COMITENTE = T.COMITENTE AND R.TIPOOBRA = T.TIPOLIC ORDER BY 1, 2, 3"_s},
};

} // namespace

void CertificadoParaLicitar(qint64 empresa, const QString& pdf)
{
    const QString razonSocial =
        Conexion().Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa}).toString();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMNuevaLicitacion>(nombrarLicitacion)
        .Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
            datosDeLaObra(v);
            enUteConElSocio(v, razonSocial);
            especialidades(v);
            representanteTecnico(v);
            presentar(v, pdf);
        });
    Recorrido::AbrirMenu(u"MNUCertLicitar"_s, empresa);
    QCOMPARE(ventanas.Pendientes(), 0);
}

QMap<QString, QStringList> FilasLicitacion(Conexion& conexion, qint64 empresa, int numero)
{
    QMap<QString, QStringList> resultado;
    for (const auto& [tabla, sql] : kTablasLicitacion) {
        QSqlQuery q = conexion.Consulta(sql, {empresa, numero});
        QStringList filas;
        while (q.next()) {
            QStringList valores;
            for (int i = 0; i < q.record().count(); ++i)
                valores << q.value(i).toString();
            filas << valores.join(u'|');
        }
        resultado[tabla] = filas;
    }
    return resultado;
}

} // namespace Alta
