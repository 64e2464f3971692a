#include "works/MarcoCertificaciones.h"

#include "common/base/Centavos.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/GrillaEditable.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "common/ventanas/Preguntas.h"
#include "works/CertificacionesRepo.h"
#include "works/GrillaFacturas.h"
#include "works/ReglasCertificacion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMes = 0, kAnio = 1, kMonto = 2;
// Carried by a month row's first cell: the key (MES, ANIO) of the stored month the row stands for.
constexpr int kClave = Qt::UserRole;

void ponerClave(GrillaEditable* grilla, int fila, const QVariant& mes, const QVariant& anio)
{
    if (!grilla->item(fila, kMes))
        grilla->EstablecerTexto(fila, kMes, grilla->Texto(fila, kMes));
    grilla->item(fila, kMes)->setData(kClave, mes.isValid() ? QVariant(QVariantList{mes, anio}) : QVariant());
}

// The stored month the row was loaded with, or stored as by a stopped "Aceptar"; none for a row never
// stored.
std::optional<QVariantList> clave(const GrillaEditable* grilla, int fila)
{
    const QTableWidgetItem* celda = grilla->item(fila, kMes);
    if (!celda || !celda->data(kClave).isValid())
        return std::nullopt;
    return celda->data(kClave).toList();
}

QString texto(const Decimal& valor)
{
    return Formato::NumeroPlano(valor);
}

void simple(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

// The cell of a month row that ReglasCertificacion::ComprobarCertificacion refuses: its year, month or
// amount that can't be read, else its month (one before the contract).
int celdaRechazada(const QString& anio, const QString& mes, const QString& monto)
{
    if (!ReglasCertificacion::AnioTecleado(anio) || anio.size() > 4)
        return kAnio;
    if (!ReglasCertificacion::MesTecleado(mes))
        return kMes;
    return Formato::LeerCifra(monto, RangosColumnas::kMontoCertificacion.rango) ? kMes : kMonto;
}

bool confirmar(const QString& pregunta)
{
    return Preguntas::Afirmativa(Preguntas::Eliminacion(pregunta, Preguntas::Forma::Advertencia));
}

QGroupBox* marco(const QString& titulo, GrillaEditable* grilla, QPushButton* nueva, QPushButton* eliminar,
                 QWidget* padre)
{
    auto* m = new QGroupBox(titulo, padre);
    grilla->setParent(m);
    nueva->setParent(m);
    eliminar->setParent(m);
    auto* botones = new QHBoxLayout;
    botones->addWidget(nueva);
    botones->addWidget(eliminar);
    botones->addStretch();
    auto* v = new QVBoxLayout(m);
    v->addWidget(grilla);
    v->addLayout(botones);
    return m;
}

} // namespace

MarcoCertificaciones::MarcoCertificaciones(QWidget* padre) : QWidget(padre)
{
    FG2 = new GrillaEditable({u"Mes"_s, u"Año"_s, u"Monto Cert. "_s});
    FG2->setObjectName(u"FG2"_s);
    FG2->EstablecerColumnaEditable(kMes, Qt::AlignCenter);
    FG2->EstablecerColumnaEditable(kAnio, Qt::AlignCenter);
    FG2->EstablecerColumnaEditable(kMonto);
    FG2->EstablecerDecimales(kMonto, Centavos::kDecimales);
    FG2->EstablecerMayusculas(true);
    FG2->ReemplazarAlEscribir();
    FG2->AvanzarConEnter(GrillaEditable::Avance::PorFilas,
                         {u"Debe completar todos los datos solicitados en la fila"_s,
                          Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    const auto anioCompleto = [this](int fila, int columna) {
        const QString anio = FG2->Texto(fila, columna);
        if (columna != kAnio || anio.isEmpty() || anio.size() >= 4)
            return true;
        simple(u"Debe ingresar el año completo."_s);
        return false;
    };
    FG2->EstablecerComprobacionCelda(anioCompleto);
    FG2->EstablecerAlSalir([this, anioCompleto] {
        return FG2->currentRow() < 0 || anioCompleto(FG2->currentRow(), FG2->currentColumn());
    });
    FG2->setColumnWidth(kMes, 50);
    FG2->setColumnWidth(kAnio, 60);
    FG2->setColumnWidth(kMonto, 130);
    CMDNuevaCert = new QPushButton(u"Nueva Certific."_s);
    CMDEliminarCert = new QPushButton(u"Eliminar Certific."_s);
    FRMMontosCertificados =
        marco(u" Montos Certificados Mensuales de la Obra "_s, FG2, CMDNuevaCert, CMDEliminarCert, this);

    MSHFacturas = new GrillaFacturas(false);
    MSHFacturas->setColumnWidth(GrillaFacturas::kNumero, 110);
    MSHFacturas->setColumnWidth(GrillaFacturas::kFecha, 80);
    MSHFacturas->setColumnWidth(GrillaFacturas::kMonto, 110);
    CMDNuevaFactura = new QPushButton(u"Nueva Factura"_s);
    CMDEliminarFactura = new QPushButton(u"Eliminar Factura"_s);
    FRMFacturas =
        marco(u" Facturas emitidas para la obra "_s, MSHFacturas, CMDNuevaFactura, CMDEliminarFactura, this);

    for (GrillaEditable* g : {FG2, static_cast<GrillaEditable*>(MSHFacturas)}) {
        g->setMinimumSize(320, 130);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    FG2->AgregarFila({});
    MSHFacturas->AgregarVacia();
    FRMMontosCertificados->hide();
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(FRMMontosCertificados);
    v->addWidget(FRMFacturas);

    connect(CMDNuevaCert, &QPushButton::clicked, this, [this] { nuevaFila(FG2, CMDEliminarCert); });
    connect(CMDNuevaFactura, &QPushButton::clicked, this,
            [this] { nuevaFila(MSHFacturas, CMDEliminarFactura); });
    connect(CMDEliminarCert, &QPushButton::clicked, this, &MarcoCertificaciones::eliminarCertificacion);
    connect(CMDEliminarFactura, &QPushButton::clicked, this, &MarcoCertificaciones::eliminarFactura);
    connect(FG2, &GrillaEditable::TeclaSoltada, this, [this](int tecla) {
        if ((tecla == Qt::Key_Delete || tecla == Qt::Key_Clear) && FG2->currentRow() >= 0)
            FG2->EstablecerTextoActual(QString());
    });
    connect(FG2, &GrillaEditable::FocoGanado, this,
            [this] { CMDEliminarCert->setEnabled(FG2->CantidadFilas() > 0); });
    connect(MSHFacturas, &GrillaEditable::FocoGanado, this,
            [this] { CMDEliminarFactura->setEnabled(MSHFacturas->CantidadFilas() > 0); });
}

void MarcoCertificaciones::EstablecerObra(Conexion* conexion, const QString& obra)
{
    conexion_ = conexion;
    obra_ = obra;
}

void MarcoCertificaciones::MostrarTipo(const QString& tipo)
{
    const bool propia = tipo == u"C";
    // Between two invoiced types the grid stays as typed: reading it again would overwrite the edits.
    if (propia == propia_ && (propia ? certificacionesLeidas_ : facturasLeidas_))
        return;
    propia_ = propia;
    FRMMontosCertificados->setVisible(propia_);
    FRMFacturas->setVisible(!propia_);
    if (propia_)
        cargarCertificaciones();
    else
        cargarFacturas();
}

// The first showing writes the stored rows over the grid from the top: rows typed before a type was chosen
// stay below them. Shown again after another type, the grid holds the stored months alone: what it showed
// before may no longer be stored (a month an invoice's deletion took).
void MarcoCertificaciones::cargarCertificaciones()
{
    const auto meses = CertificacionesRepo::Certificaciones(*conexion_, obra_, std::nullopt,
                                                            CifraGuardada::Lectura::ParaEditar);
    if (certificacionesLeidas_) {
        FG2->Vaciar();
        FG2->AgregarFila({});
    }
    certificacionesLeidas_ = true;
    CMDEliminarCert->setEnabled(!meses.isEmpty());
    for (int i = 0; i < meses.size(); ++i) {
        if (i >= FG2->CantidadFilas())
            FG2->AgregarFila({});
        const CertificacionesRepo::Mes& m = meses[i];
        ponerClave(FG2, i, m.mesGuardado, m.anioGuardado);
        // A value refused shows as stored, refused until typed over.
        const auto mostrar = [&](int columna, const CifraGuardada::ParaEditar& leido, const QString& cifra) {
            FG2->EstablecerTexto(i, columna, leido.Rechazado() ? leido.guardado : cifra);
            FG2->EstablecerRechazo(i, columna, leido.mensaje);
        };
        mostrar(kMes, m.mesLeido, QString::number(m.mes));
        mostrar(kAnio, m.anioLeido, QString::number(m.anio));
        mostrar(kMonto, m.montoLeido, texto(m.monto));
    }
}

void MarcoCertificaciones::cargarFacturas()
{
    const auto facturas =
        CertificacionesRepo::Facturas(*conexion_, obra_, std::nullopt, CifraGuardada::Lectura::ParaEditar);
    facturasLeidas_ = true;
    CMDEliminarFactura->setEnabled(!facturas.isEmpty());
    for (int i = 0; i < facturas.size(); ++i) {
        if (i >= MSHFacturas->CantidadFilas())
            MSHFacturas->AgregarVacia();
        const CertificacionesRepo::Factura& f = facturas[i];
        MSHFacturas->EstablecerTexto(i, GrillaFacturas::kNumero, f.numero);
        MSHFacturas->EstablecerTexto(i, GrillaFacturas::kFecha, Formato::FechaCorta(f.fecha));
        MSHFacturas->EstablecerTexto(i, GrillaFacturas::kMonto,
                                     f.rechazo.isEmpty() ? texto(f.monto) : f.montoGuardado);
        MSHFacturas->PonerId(i, f.id);
    }
}

void MarcoCertificaciones::nuevaFila(GrillaEditable* grilla, QPushButton* eliminar)
{
    const int fila = grilla->AgregarFila({});
    if (grilla == MSHFacturas)
        MSHFacturas->PonerId(fila, -1);
    grilla->IrACelda(fila, std::max(0, grilla->currentColumn()));
    eliminar->setEnabled(true);
    grilla->setFocus(Qt::OtherFocusReason); // the new row is typed at once
}

void MarcoCertificaciones::quitarFila(GrillaEditable* grilla, int fila)
{
    if (grilla->CantidadFilas() > 1) {
        grilla->removeRow(fila);
        return;
    }
    for (int c = 0; c < grilla->columnCount(); ++c)
        grilla->EstablecerTexto(fila, c, QString());
    if (grilla == FG2)
        ponerClave(FG2, fila, QVariant(), QVariant());
}

void MarcoCertificaciones::eliminarCertificacion()
{
    const int fila = FG2->currentRow();
    if (fila < 0)
        return;
    const QString mes = FG2->Texto(fila, kMes);
    const QString anio = FG2->Texto(fila, kAnio);
    if (!confirmar(u"¿Confirma la eliminación de la certificación correspondiente al mes "_s + mes + u"/"_s +
                   anio + u"?"_s))
        return;
    // The month the row stands for, whatever is typed over it; a row never stored deletes nothing stored.
    // On a work stored as own account it goes at once. On one stored as invoiced the months are its
    // invoices' sums: the row's month goes only when "Aceptar" stores the work as own account, as every
    // month its grid no longer shows.
    if (const auto guardado = clave(FG2, fila)) {
        try {
            if (!CertificacionesRepo::Facturada(*conexion_, obra_))
                CertificacionesRepo::EliminarMesGuardado(*conexion_, obra_, guardado->value(0),
                                                         guardado->value(1));
        } catch (const ErrorBaseDatos& e) {
            AvisarFalla(this, *conexion_, e, u"No se pudo eliminar la certificación."_s);
            return;
        }
    }
    quitarFila(FG2, fila);
}

void MarcoCertificaciones::eliminarFactura()
{
    const int fila = MSHFacturas->currentRow();
    if (fila < 0)
        return;
    if (!confirmar(u"¿Confirma la eliminación de la factura Nº "_s +
                   MSHFacturas->Texto(fila, GrillaFacturas::kNumero) + u" con fecha "_s +
                   MSHFacturas->Texto(fila, GrillaFacturas::kFecha) + u"?"_s))
        return;
    const qint32 id = MSHFacturas->Id(fila);
    if (facturasLeidas_ && id > 0) {
        try {
            // On a work stored as invoiced its month is made again in the same step: a place added before
            // "Aceptar" commits both or neither. On one stored as own account the months stay as typed, and
            // the month is made again only if "Aceptar" stores the work as invoiced.
            Paso paso(*conexion_);
            const auto mes = CertificacionesRepo::EliminarFactura(*conexion_, obra_, id);
            paso.Confirmar();
            if (mes)
                mesesSinFactura_.append(*mes);
        } catch (const ErrorBaseDatos& e) {
            AvisarFalla(this, *conexion_, e, u"No se pudo eliminar la factura."_s);
            return;
        }
    }
    quitarFila(MSHFacturas, fila);
}

bool MarcoCertificaciones::guardarCertificacion(int fila, const QDate& contrato)
{
    const QString mes = FG2->Texto(fila, kMes);
    const QString anio = FG2->Texto(fila, kAnio);
    const QString monto = FG2->Texto(fila, kMonto);
    if (const auto error = ReglasCertificacion::ComprobarCertificacion(anio, mes, monto, contrato)) {
        dialogos().Mostrar(*error);
        return false;
    }
    const int m = ReglasCertificacion::MesTecleado(mes).value_or(0);
    const int a = ReglasCertificacion::AnioTecleado(anio).value_or(0);
    try {
        Paso paso(*conexion_);
        CertificacionesRepo::GuardarMes(*conexion_, obra_,
                                        {.mes = m, .anio = a, .monto = MontoDeCelda(*FG2, fila, kMonto)});
        paso.Confirmar();
        ponerClave(FG2, fila, m, a); // a later deletion of the row deletes the month stored
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e,
                    u"No se pudo cargar el monto certificado mensual de la obra correspondiente a "_s + mes +
                        u"/"_s + anio);
        return false;
    }
    return true;
}

bool MarcoCertificaciones::guardarFactura(int fila, const QDate& contrato)
{
    const QString numero = MSHFacturas->Texto(fila, GrillaFacturas::kNumero);
    const QString fecha = MSHFacturas->Texto(fila, GrillaFacturas::kFecha);
    const QString monto = MSHFacturas->Texto(fila, GrillaFacturas::kMonto);
    if (const auto error = ReglasCertificacion::ComprobarFactura(fecha, numero, monto, contrato)) {
        dialogos().Mostrar(*error);
        return false;
    }
    try {
        Paso paso(*conexion_);
        // The row takes its invoice's id, so a later "Aceptar" updates it instead of adding it again.
        const qint32 guardada = CertificacionesRepo::GuardarFactura(
            *conexion_, obra_, MSHFacturas->Id(fila),
            {.id = 0,
             .numero = numero,
             .fecha = Formato::LeerFecha(fecha),
             .monto = MontoDeCelda(*MSHFacturas, fila, GrillaFacturas::kMonto)});
        paso.Confirmar();
        MSHFacturas->PonerId(fila, guardada);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e,
                    u"No se pudo cargar la factura Nº "_s + numero + u" con fecha "_s + fecha);
        return false;
    }
    return true;
}

// Each month the work's invoices fall in becomes their sum, exactly as the invoices are stored (a month
// whose sum is what it holds is left as it is), and so does each month an invoice deleted in this showing
// was stored in (none left: the month goes); any other month stays.
bool MarcoCertificaciones::reconstruir(const QDate& contrato)
{
    const auto meses = ReglasCertificacion::SumasMensuales(CertificacionesRepo::Facturas(*conexion_, obra_));
    for (const CertificacionesRepo::Mes& m : meses)
        if (const auto error = ReglasCertificacion::ComprobarCertificacion(
                QString::number(m.anio), QString::number(m.mes), texto(m.monto), contrato)) {
            dialogos().Mostrar(*error);
            return false;
        }
    try {
        Paso paso(*conexion_);
        CertificacionesRepo::RehacerMeses(*conexion_, obra_, meses);
        for (const auto& mes : mesesSinFactura_)
            CertificacionesRepo::RehacerMes(*conexion_, obra_, mes);
        paso.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e, u"No se pudo guardar las certificaciones de la obra."_s);
        return false;
    }
    return true;
}

bool MarcoCertificaciones::Comprobar(const QDate& contrato, const QString& obra)
{
    const auto admitido = [](const std::optional<Dialogos::Mensaje>& error) {
        if (error)
            dialogos().Mostrar(*error);
        return !error;
    };
    // A row refused brings the cursor back to its cell.
    const auto volver = [](GrillaEditable* grilla, int fila, int columna) {
        grilla->IrACelda(fila, columna);
        grilla->setFocus(Qt::OtherFocusReason);
    };
    if (propia_) {
        for (int fila = 0; fila < FG2->CantidadFilas(); ++fila) {
            if (FG2->Texto(fila, kMonto).isEmpty())
                continue;
            for (int columna : {kMes, kAnio, kMonto})
                if (const QString rechazo = FG2->Rechazo(fila, columna); !rechazo.isEmpty()) {
                    volver(FG2, fila, columna);
                    return admitido(Dialogos::Mensaje{rechazo, Dialogos::TituloAplicacion()});
                }
        }
        for (int fila = 0; fila < FG2->CantidadFilas(); ++fila) {
            const QString mes = FG2->Texto(fila, kMes), anio = FG2->Texto(fila, kAnio);
            if (FG2->Texto(fila, kMonto).isEmpty())
                continue;
            if (const auto error = ReglasCertificacion::ComprobarCertificacion(
                    anio, mes, FG2->Texto(fila, kMonto), contrato)) {
                volver(FG2, fila, celdaRechazada(anio, mes, FG2->Texto(fila, kMonto)));
                dialogos().Mostrar(*error);
                return false;
            }
        }
        return true;
    }
    for (int fila = 0; fila < MSHFacturas->CantidadFilas(); ++fila) {
        const QString monto = MSHFacturas->Texto(fila, GrillaFacturas::kMonto);
        if (monto.isEmpty())
            continue;
        if (const auto error = ReglasCertificacion::ComprobarFactura(
                MSHFacturas->Texto(fila, GrillaFacturas::kFecha),
                MSHFacturas->Texto(fila, GrillaFacturas::kNumero), monto, contrato)) {
            // Its date that can't be read or is before the contract, else its amount.
            const bool enMonto =
                MSHFacturas->Fecha(fila).isValid() && !Formato::LeerCifra(monto, Formato::kCifra);
            volver(MSHFacturas, fila, enMonto ? GrillaFacturas::kMonto : GrillaFacturas::kFecha);
            dialogos().Mostrar(*error);
            return false;
        }
    }
    try {
        const auto despues = ReglasCertificacion::TrasGuardar(
            CertificacionesRepo::Facturas(*conexion_, obra_, std::nullopt,
                                          CifraGuardada::Lectura::ParaEditar),
            MSHFacturas->Facturas());
        // A stored amount refused that no row replaces would be summed as nothing.
        for (const CertificacionesRepo::Factura& f : despues)
            if (!f.rechazo.isEmpty())
                return admitido(Dialogos::Mensaje{f.rechazo, Dialogos::TituloAplicacion()});
        return admitido(ReglasCertificacion::ComprobarSumas(ReglasCertificacion::SumasMensuales(despues),
                                                            obra, contrato));
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e, u"No se pudo leer las certificaciones de la obra."_s);
        return false;
    }
}

bool MarcoCertificaciones::Guardar(const QDate& contrato)
{
    try {
        if (propia_) {
            // The stored months become the grid's rows: the months no row shows go; a row the user did
            // not touch keeps its stored month as it is, every column with it.
            QList<QPair<int, int>> meses;
            for (int fila = 0; fila < FG2->CantidadFilas(); ++fila)
                if (!FG2->Texto(fila, kMonto).isEmpty())
                    meses.append(
                        qMakePair(ReglasCertificacion::MesTecleado(FG2->Texto(fila, kMes)).value_or(0),
                                  ReglasCertificacion::AnioTecleado(FG2->Texto(fila, kAnio)).value_or(0)));
            CertificacionesRepo::ConservarMeses(*conexion_, obra_, meses);
            for (int fila = 0; fila < FG2->CantidadFilas(); ++fila)
                if (!FG2->Texto(fila, kMonto).isEmpty() &&
                    (!certificacionesLeidas_ || FG2->FilaModificada(fila)) &&
                    !guardarCertificacion(fila, contrato))
                    return false;
            return true;
        }
        // An invoice row the user did not touch stays as stored.
        for (int fila = 0; fila < MSHFacturas->CantidadFilas(); ++fila)
            if (!MSHFacturas->Texto(fila, GrillaFacturas::kMonto).isEmpty() &&
                (MSHFacturas->Id(fila) <= 0 || MSHFacturas->FilaModificada(fila)) &&
                !guardarFactura(fila, contrato))
                return false;
        return reconstruir(contrato);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e, u"No se pudo guardar las certificaciones de la obra."_s);
        return false;
    }
}
