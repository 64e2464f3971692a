#include "tenders/FRMDatosLicitacion.h"

#include "capacities/FRMObrasEjecucion.h"
#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/RangoNumerico.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/LargoTecleado.h"
#include "tenders/CertLicitarRepo.h"
#include "tenders/EspecialidadesLicRepo.h"
#include "tenders/FRMPresentaCertLicitar.h"
#include "tenders/MarcoEmpresasLic.h"
#include "tenders/MarcoEspecialidadesLic.h"
#include "tenders/MarcoRepTecLic.h"
#include "tenders/ReglasLicitacion.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

void mensaje(const QString& texto)
{
    dialogos().Mostrar({.texto = texto, .titulo = Dialogos::TituloAplicacion()});
}

// The request cannot be handed in: error icon, title "Error!".
void imposiblePresentacion(const QString& texto)
{
    dialogos().Error(u"Imposible generar la presentación. \r"_s + texto, u"Error!"_s);
}

} // namespace

FRMDatosLicitacion::FRMDatosLicitacion(QWidget* padre)
    : VentanaDatos(padre), TXTComitente(new CajaMayusculas), TXTNroLic(new QLineEdit),
      TXTAnioLic(new QLineEdit), CBTipoObra(new QComboBox), TXTDenominacion(new CajaMayusculas),
      TXTPlazo(new CajaDecimal), OPDias(new QRadioButton(u"Días"_s)), OPMeses(new QRadioButton(u"Meses"_s)),
      TXTMontoPres(new CajaDecimal), TXTFechaApertura(new CajaFecha), TXTHoraApertura(new QLineEdit),
      TXTMinutoApertura(new QLineEdit), TXTLugarApertura(new CajaMayusculas)
{
    setWindowTitle(u"Pedido de Certificado para Licitación..."_s);
    EstablecerPreguntarAlSalir(false);
    EstablecerMensajeFalloGuardar(u"No se pudo cargar los datos de la licitación. Verifíquelos."_s);
    for (const auto& [w, nombre] : {std::pair<QWidget*, QString>{TXTComitente, u"TXTComitente"_s},
                                    {TXTNroLic, u"TXTNroLic"_s},
                                    {TXTAnioLic, u"TXTAnioLic"_s},
                                    {CBTipoObra, u"CBTipoObra"_s},
                                    {TXTDenominacion, u"TXTDenominacion"_s},
                                    {TXTPlazo, u"TXTPlazo"_s},
                                    {OPDias, u"OPDias"_s},
                                    {OPMeses, u"OPMeses"_s},
                                    {TXTMontoPres, u"TXTMontoPres"_s},
                                    {TXTFechaApertura, u"TXTFechaApertura"_s},
                                    {TXTHoraApertura, u"TXTHoraApertura"_s},
                                    {TXTMinutoApertura, u"TXTMinutoApertura"_s},
                                    {TXTLugarApertura, u"TXTLugarApertura"_s}})
        w->setObjectName(nombre);
    // The key is fixed here: the specialities and the caller's record are tied to it.
    TXTNroLic->setReadOnly(true);
    TXTAnioLic->setReadOnly(true);
    CBTipoObra->setEnabled(false);
    LimitarTecleo(TXTHoraApertura, 2);
    LimitarTecleo(TXTMinutoApertura, 2);
    TXTHoraApertura->setMaximumWidth(40);
    TXTMinutoApertura->setMaximumWidth(40);
    OPMeses->setChecked(true);
    TXTFechaApertura->EstablecerMensajes(
        {u"La fecha de apertura de la licitación no es válida"_s, Dialogos::TituloAplicacion()},
        {u"La fecha de apertura de la licitación no es válida. Formato válido: dd/mm/yyyy"_s,
         Dialogos::TituloAplicacion()});
    TXTFechaApertura->MascaraAlEntrar(true);
    TXTFechaApertura->SeleccionarAlEntrar(true);
    // Every data box wears the colour of required boxes, filled or not.
    for (QWidget* w : std::initializer_list<QWidget*>{
             TXTComitente, TXTAnioLic, TXTNroLic, CBTipoObra, TXTDenominacion, TXTPlazo, TXTMontoPres,
             TXTFechaApertura, TXTHoraApertura, TXTMinutoApertura, TXTLugarApertura})
        Aspecto::PintarFondo(w, Aspecto::kRequerido);
    // The budget is shown with thousands dots; entering the box leaves the plain number to edit.
    TXTMontoPres->QuitarMilesAlEntrar();
    TXTMontoPres->EstablecerRango(RangosColumnas::kMontoLicitacion.rango);
    TXTMontoPres->EstablecerDecimales(RangosColumnas::kMontoLicitacion.decimales);
    // A term keeps the decimals it is typed with; the figures count it whole.
    TXTPlazo->EstablecerRango(RangosColumnas::kPlazoLicitacion.rango);

    auto* obra = new QGroupBox(u" Datos de la Licitación "_s);
    auto* f = new QFormLayout(obra);
    f->addRow(u"Comitente:"_s, TXTComitente);
    auto* clave = new QHBoxLayout;
    clave->addWidget(TXTAnioLic);
    clave->addWidget(new QLabel(u"Número:"_s));
    clave->addWidget(TXTNroLic);
    clave->addWidget(new QLabel(u"Tipo Lic.:"_s));
    clave->addWidget(CBTipoObra);
    f->addRow(u"Año:"_s, clave);
    f->addRow(u"Denominación:"_s, TXTDenominacion);
    auto* plazo = new QHBoxLayout;
    plazo->addWidget(TXTPlazo);
    plazo->addWidget(OPDias);
    plazo->addWidget(OPMeses);
    plazo->addStretch();
    f->addRow(u"Plazo:"_s, plazo);
    f->addRow(u"Monto Presup.:"_s, TXTMontoPres);
    auto* apertura = new QHBoxLayout;
    apertura->addWidget(TXTFechaApertura);
    apertura->addWidget(new QLabel(u"Hora Apertura:"_s));
    apertura->addWidget(TXTHoraApertura);
    apertura->addWidget(new QLabel(u":"_s));
    apertura->addWidget(TXTMinutoApertura);
    apertura->addStretch();
    f->addRow(u"Fecha Apertura:"_s, apertura);
    f->addRow(u"Lugar Apertura:"_s, TXTLugarApertura);
    Especialidades = new MarcoEspecialidadesLic(
        [this]() -> Conexion& { return conexion(); },
        [this]() -> const CLSLicitacion& { return *licitacion_; },
        {.plazo = TXTPlazo,
         .monto = TXTMontoPres,
         .montoFila = [this] { return fila_.montoPres; },
         .unidad = [this] { return unidad(); },
         .guardados = [this](const Decimal& monto,
                             const Decimal& termino) { presupuestoYPlazoGuardados(monto, termino); },
         .noGuardados = [this] { presupuestoYPlazoNoGuardados(); }});
    Empresas = new MarcoEmpresasLic(
        {.conexion = [this]() -> Conexion& { return conexion(); },
         .licitacion = [this]() -> const CLSLicitacion& { return *licitacion_; },
         .empresa = [this] { return CodigoEmpresa(); },
         .razonSocial = [this] { return razonSocial_; },
         .tipoPresEmp = [this] { return fila_.tipoPresEmp; },
         .tipoPresEmpGuardado =
             [this](const QString& tipo) { fila_.tipoPresEmp = guardada_.tipoPresEmp = tipo; },
         .guardar = [this] { return Guardar(); }});
    RepTecnicos = new MarcoRepTecLic({.conexion = [this]() -> Conexion& { return conexion(); },
                                      .licitacion = [this]() -> const CLSLicitacion& { return *licitacion_; },
                                      .empresa = [this] { return CodigoEmpresa(); },
                                      .especialidades = [this] { return Especialidades->Filas(); }});
    auto* presentacion = new QGroupBox(u" Datos de la presentación "_s);
    auto* p = new QVBoxLayout(presentacion);
    p->addWidget(Empresas, 1);
    p->addWidget(RepTecnicos, 1);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(obra);
    izquierda->addWidget(Especialidades, 1);
    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda);
    columnas->addWidget(presentacion, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(columnas, 1);
    QBoxLayout* botones = BotonesVentana();
    ABTNObrasEjec = new QPushButton(u"Obras Ejecución"_s, this);
    ABTNObrasEjec->setAutoDefault(false);
    botones->insertWidget(botones->indexOf(BotonGuardar()), ABTNObrasEjec);
    connect(ABTNObrasEjec, &QPushButton::clicked, this, &FRMDatosLicitacion::ObrasEjecucion);
    ABTNImprimir = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton),
                                   u"Presentación"_s, this);
    ABTNImprimir->setAutoDefault(false);
    botones->insertWidget(botones->indexOf(BotonSalir()), ABTNImprimir);
    v->addLayout(botones);
    connect(ABTNImprimir, &QPushButton::clicked, this, &FRMDatosLicitacion::Presentacion);

    ComprobarAlSalir(TXTMontoPres, [this] { return alSalirMonto(); });
    ComprobarAlSalir(TXTPlazo, [this] { return alSalirPlazo(); });
    ComprobarAlSalir(TXTHoraApertura, [this] { return horaValida(TXTHoraApertura); });
    ComprobarAlSalir(TXTMinutoApertura, [this] { return horaValida(TXTMinutoApertura); });
    // A new unit leaves the figures as they are until the next recomputation.
    connect(OPDias, &QRadioButton::clicked, this, [this] { fila_.medidaPlazo = u"D"_s; });
    connect(OPMeses, &QRadioButton::clicked, this, [this] { fila_.medidaPlazo = u"M"_s; });
}

void FRMDatosLicitacion::MostrarFormulario(const QString& Empresa, const QString& RazonSoc,
                                           const QString& CodQERN, CLSLicitacion& Licitacion)
{
    licitacion_ = &Licitacion;
    razonSocial_ = RazonSoc;
    codigoQern_ = CodQERN;
    if (Abrir(Empresa))
        MostrarModal();
}

ReglasLicitacion::UnidadPlazo FRMDatosLicitacion::unidad() const
{
    return OPDias->isChecked() ? ReglasLicitacion::UnidadPlazo::Dias : ReglasLicitacion::UnidadPlazo::Meses;
}

std::optional<Decimal> FRMDatosLicitacion::plazoActual() const
{
    if (fila_.plazo)
        return fila_.plazo;
    return TXTPlazo->Cifra();
}

void FRMDatosLicitacion::presupuestoYPlazoGuardados(const Decimal& monto, const Decimal& plazo)
{
    fila_.montoPres = guardada_.montoPres = monto;
    fila_.plazo = guardada_.plazo = plazo;
    fila_.medidaPlazo = guardada_.medidaPlazo =
        unidad() == ReglasLicitacion::UnidadPlazo::Dias ? u"D"_s : u"M"_s;
    unidadSinFiguras_ = false;
    mostrarUnidad();
}

void FRMDatosLicitacion::presupuestoYPlazoNoGuardados()
{
    const auto fila = LicitacionesRepo::Leer(conexion(), *licitacion_, LicitacionesRepo::Lectura::ParaEditar);
    if (!fila)
        return;
    // The figures dropped were worked out in the unit the row as last written holds.
    if (guardada_.medidaPlazo == fila_.medidaPlazo && fila_.medidaPlazo != fila->medidaPlazo)
        unidadSinFiguras_ = true;
    for (LicitacionesRepo::Fila* f : {&fila_, &guardada_}) {
        f->montoPres = fila->montoPres;
        f->montoRechazado = fila->montoRechazado;
        f->plazo = fila->plazo;
        f->plazoRechazado = fila->plazoRechazado;
    }
    // The unit shown stays the row's as edited.
    guardada_.medidaPlazo = fila->medidaPlazo;
    if (TXTMontoPres->Cifra() != fila_.montoPres)
        TXTMontoPres->setModified(true);
    if (TXTPlazo->Cifra() != fila_.plazo)
        TXTPlazo->setModified(true);
}

void FRMDatosLicitacion::Cargar()
{
    // A stored budget or term that its column refuses opens all the same, shown in its box for correction.
    const auto fila = LicitacionesRepo::Leer(conexion(), *licitacion_, LicitacionesRepo::Lectura::ParaEditar);
    if (!fila)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"No existe una licitación con los datos ingresados."_s);
    // A row with no unit shows neither and keeps its Null until a unit is chosen or a term stored.
    fila_ = *fila;
    guardada_ = fila_;
    unidadSinFiguras_ = false;
    TXTComitente->setText(LicitacionesRepo::NombreComitente(conexion(), licitacion_->Comitente.toInt()));
    TXTNroLic->setText(QString::number(licitacion_->NroLic));
    TXTAnioLic->setText(QString::number(licitacion_->AnioLic));
    CBTipoObra->clear();
    CBTipoObra->addItems(ReglasLicitacion::EtiquetasOfrecidas());
    // A kind that the list does not offer is shown by its own label.
    const QString etiqueta =
        ReglasLicitacion::EtiquetaTipo(licitacion_->TipoLic.isEmpty() ? QChar() : licitacion_->TipoLic.at(0));
    if (CBTipoObra->findText(etiqueta) < 0)
        CBTipoObra->addItem(etiqueta);
    CBTipoObra->setCurrentIndex(CBTipoObra->findText(etiqueta));
    mostrarFila();
    Empresas->Cargar();
    RepTecnicos->Cargar();
    Especialidades->Cargar();
}

void FRMDatosLicitacion::mostrarFila()
{
    TXTDenominacion->setText(fila_.denominacion);
    TXTLugarApertura->setText(fila_.lugarApertura);
    TXTPlazo->setText(fila_.plazo ? Formato::NumeroPlano(*fila_.plazo) : fila_.plazoRechazado);
    TXTMontoPres->setText(fila_.montoPres ? Formato::Numero(*fila_.montoPres, 2) : fila_.montoRechazado);
    mostrarUnidad();
    if (fila_.fechaApertura.isValid())
        TXTFechaApertura->setText(Formato::FechaCorta(fila_.fechaApertura));
    else
        TXTFechaApertura->clear();
    horaMostrada_ = ReglasLicitacion::PartesHora(fila_.horaApertura);
    MostrarTexto(TXTHoraApertura, horaMostrada_.first);
    MostrarTexto(TXTMinutoApertura, horaMostrada_.second);
}

void FRMDatosLicitacion::mostrarUnidad()
{
    // Radio buttons of one group keep one chosen: none is shown only with the group let go a moment.
    const bool ninguna = fila_.medidaPlazo != u"D"_s && fila_.medidaPlazo != u"M"_s;
    for (QRadioButton* opcion : {OPDias, OPMeses}) {
        opcion->setAutoExclusive(!ninguna);
        opcion->setChecked(!ninguna && (opcion == OPDias) == (fila_.medidaPlazo == u"D"_s));
        opcion->setAutoExclusive(true);
    }
}

bool FRMDatosLicitacion::horaValida(QLineEdit* caja)
{
    if (caja->text().isEmpty())
        return true;
    // Any figure is taken, 25 o'clock and -5 minutes too.
    if (!Formato::LeerCifra(caja->text())) {
        mensaje(u"La hora de apertura no es válida."_s);
        return false;
    }
    // A whole hour typed: the minutes come next.
    if (caja == TXTHoraApertura && caja->text().size() == 2)
        TXTMinutoApertura->setFocus(Qt::OtherFocusReason);
    return true;
}

bool FRMDatosLicitacion::alSalirMonto()
{
    if (TXTMontoPres->text().isEmpty())
        return true;
    // Entering the box drops its thousands dots; a figure not typed over keeps the stored one.
    if (!TXTMontoPres->isModified() && fila_.montoPres)
        return true;
    const auto leido = TXTMontoPres->Cifra();
    if (!leido) {
        mensaje(Formato::MensajeCifra(u"El Monto del Presupuesto no es un número válido."_s,
                                      TXTMontoPres->text(), TXTMontoPres->Rango()));
        return false;
    }
    const Decimal monto = *leido;
    const auto anterior = fila_.montoPres;
    // A text comparison, as the box shows it: 1234,50 against 1234,5 counts as a change. A budget stored
    // as no figure had the specialities' figures worked out from it all the same: a number typed over it
    // is a change.
    const bool cambio = anterior ? TXTMontoPres->TextoRedondeado() != Formato::NumeroPlano(*anterior)
                                 : !fila_.montoRechazado.isEmpty();
    fila_.montoPres = monto;
    if (!cambio || Especialidades->Filas() == 0)
        return true;
    bool recalculado = false;
    std::optional<ErrorBaseDatos> fallo;
    const auto plazo = plazoActual();
    try {
        // The figures divide by the term: with none they cannot be worked out.
        if (plazo) {
            {
                const EscrituraAparte aparte(conexion());
                recalculado =
                    EspecialidadesLicRepo::Recalcular(conexion(), *licitacion_, monto, *plazo, unidad());
            }
            if (recalculado) {
                // Stored with the term's figures; the other frames' unsaved work stays unsaved.
                conexion().ConfirmarAparte();
                presupuestoYPlazoGuardados(monto, *plazo);
                Especialidades->Cargar();
            }
        }
    } catch (const ErrorBaseDatos& e) {
        recalculado = false;
        fallo = e;
    }
    if (fallo && conexion().TransaccionPerdida()) {
        // The window's unsaved work is gone with the transaction: the window closes, the user told why and
        // whether the budget was stored before.
        AvisarFalla(this, conexion(), *fallo,
                    fallo->AparteGuardado() ? PerdidaTransaccion::GuardadoSinLaVentana(
                                                  u"El monto del presupuesto se guardó"_s, *fallo)
                                            : QString());
        return true;
    }
    if (fallo && fallo->tipo() != ErrorBaseDatos::Tipo::CifraInvalida) {
        // Held by another program, or the commit refused: nothing of the change is stored or pending. The
        // budget typed stays in its box, stored with its figures by the next leave of the box or by
        // "Guardar" once the database takes it.
        AvisarError(*fallo, u"No se pudo modificar el monto del presupuesto."_s);
        fila_.montoPres = anterior;
        Intentar([&] {
            presupuestoYPlazoNoGuardados();
            Especialidades->Cargar();
        });
        return true;
    }
    if (!recalculado) {
        // A figure refused is named with the reason, so that the user can mend it.
        if (fallo && fallo->tipo() == ErrorBaseDatos::Tipo::CifraInvalida)
            AvisarError(*fallo);
        else if (!plazo)
            dialogos().Informar(u"Debe ingresar el plazo de la obra."_s, QString());
        else
            dialogos().Error(u"No se pudo modificar el monto del presupuesto."_s,
                             Dialogos::TituloAplicacion());
        fila_.montoPres = anterior;
        TXTMontoPres->setText(anterior ? Formato::Numero(*anterior, 2) : fila_.montoRechazado);
    }
    return true;
}

bool FRMDatosLicitacion::alSalirPlazo()
{
    if (TXTPlazo->text().isEmpty())
        return true;
    const auto plazo = TXTPlazo->Cifra();
    if (!plazo) {
        mensaje(Formato::MensajeCifra(u"El plazo ingresado no es un número válido."_s, TXTPlazo->text(),
                                      TXTPlazo->Rango()));
        return false;
    }
    // A term not typed over, in the unit stored with it, keeps the stored one and its figures.
    if (!TXTPlazo->isModified() && fila_.plazo && fila_.medidaPlazo == guardada_.medidaPlazo)
        return true;
    std::optional<ErrorBaseDatos> fallo;
    const bool aplicado = Intentar([&] {
        try {
            aplicarPlazo(*plazo);
        } catch (const ErrorBaseDatos& e) {
            fallo = e;
            throw;
        }
    });
    if (!aplicado && fallo)
        plazoRechazado(*fallo);
    return true;
}

void FRMDatosLicitacion::aplicarPlazo(const Decimal& plazo)
{
    // A term goes with the unit shown beside it.
    const QString medida = unidad() == ReglasLicitacion::UnidadPlazo::Dias ? u"D"_s : u"M"_s;
    // Stored with the budget in the tender's transaction; the grid shows the new figures at its next load.
    // The figures go with the next change of the specialities or of the budget, which store the term.
    const EscrituraAparte aparte(conexion());
    if (Especialidades->Filas() > 0 && fila_.montoPres &&
        EspecialidadesLicRepo::Recalcular(conexion(), *licitacion_, *fila_.montoPres, plazo, unidad())) {
        presupuestoYPlazoGuardados(*fila_.montoPres, plazo);
        return;
    }
    fila_.plazo = plazo;
    if (fila_.medidaPlazo.isEmpty()) {
        fila_.medidaPlazo = medida;
        mostrarUnidad(); // the unit the term is stored with, chosen from now on
    }
}

void FRMDatosLicitacion::aplicarMonto(const Decimal& monto)
{
    const auto plazo = plazoActual();
    const EscrituraAparte aparte(conexion());
    if ((fila_.montoPres || !fila_.montoRechazado.isEmpty()) && Especialidades->Filas() > 0 && plazo &&
        EspecialidadesLicRepo::Recalcular(conexion(), *licitacion_, monto, *plazo, unidad())) {
        presupuestoYPlazoGuardados(monto, *plazo);
        return;
    }
    fila_.montoPres = monto;
}

void FRMDatosLicitacion::plazoRechazado(const ErrorBaseDatos& e)
{
    // A figure refused puts back the term as it was; a database held by another program keeps the term
    // typed, which "Guardar" stores with its figures once the database is free.
    if (e.tipo() != ErrorBaseDatos::Tipo::CifraInvalida)
        return;
    TXTPlazo->setText(fila_.plazo ? Formato::NumeroPlano(*fila_.plazo) : fila_.plazoRechazado);
}

bool FRMDatosLicitacion::GuardarDatos()
{
    // Hour and minutes as shown keep the stored time, however it was written.
    const std::pair<QString, QString> hora{TXTHoraApertura->text(), TXTMinutoApertura->text()};
    if (hora != horaMostrada_)
        if (const auto compuesta = ReglasLicitacion::HoraApertura(hora.first, hora.second))
            fila_.horaApertura = *compuesta;
    if (TXTFechaApertura->Vacia() && fila_.fechaApertura.isValid()) {
        mensaje(u"Debe ingresar la fecha de apertura de la licitación."_s);
        return false;
    }
    if (!TXTFechaApertura->Vacia())
        fila_.fechaApertura = TXTFechaApertura->Fecha();
    fila_.denominacion = TXTDenominacion->text();
    fila_.lugarApertura = TXTLugarApertura->text();
    try {
        // A budget or term typed whose figures could not be stored when its box was left (the database
        // held by another program) is stored now, with them.
        if (TXTMontoPres->isModified())
            if (const auto monto = TXTMontoPres->Cifra(); monto && monto != fila_.montoPres)
                aplicarMonto(*monto);
        // So is a unit whose figures a failed commit dropped.
        if (TXTPlazo->isModified() || unidadSinFiguras_)
            if (const auto plazo = TXTPlazo->Cifra(); plazo && (plazo != fila_.plazo || unidadSinFiguras_))
                aplicarPlazo(*plazo);
        LicitacionesRepo::Guardar(conexion(), *licitacion_, fila_, guardada_);
    } catch (const ErrorBaseDatos& e) {
        ocupada_ = e.Ocupada();
        throw;
    }
    guardada_ = fila_;
    horaMostrada_ = hora;
    return true;
}

void FRMDatosLicitacion::GuardadoFallido()
{
    // Held by another program, the edit stays as typed to be saved again; any other failure puts back
    // the row as last read or written.
    if (std::exchange(ocupada_, false))
        return;
    fila_ = guardada_;
    mostrarFila();
}

void FRMDatosLicitacion::ObrasEjecucion()
{
    // The works window writes on its own connection: what this window holds unsaved is saved first, or
    // each would wait on the other's lock.
    if (conexion().EnTransaccion() && !Guardar())
        return;
    FRMObrasEjecucion ventana(this);
    ventana.MostrarFormulario(QString::number(CodigoEmpresa()), razonSocial_, QString(), QString(), 0, 1);
}

void FRMDatosLicitacion::Presentacion()
{
    // What follows reads the saved tender, and the request writes on its own connection: nothing may stay
    // pending here.
    if (!Guardar())
        return;
    QVariant cuit;
    std::optional<QString> faltante;
    int especialidades = 0;
    int representantes = 0;
    Decimal restante;
    QString forma;
    if (!Intentar([&] {
            Conexion& cx = conexion();
            // The way of bidding as saved, whoever wrote it.
            forma = CertLicitarRepo::FormaDePresentarse(cx, *licitacion_);
            restante = CertLicitarRepo::PorcentajeRestante(cx, *licitacion_);
            cuit = CertLicitarRepo::Cuit(cx, CodigoEmpresa());
            faltante = CertLicitarRepo::DatoFaltanteObra(cx, *licitacion_);
            especialidades = CertLicitarRepo::CantidadEspecialidades(cx, *licitacion_);
            representantes = CertLicitarRepo::CantidadRepresentantes(cx, *licitacion_);
        }))
        return;
    // With no way of bidding chosen yet no share is missing: the check of the tender's data says so.
    const bool enUte = forma == u"U" || forma == u"N";
    if (enUte && !ReglasLicitacion::SinRestante(restante)) {
        dialogos().Error(u"Las empresas que conforman la ute no cubren el 100% de la obra."_s,
                         Dialogos::TituloAplicacion());
        return;
    }
    if (cuit.isNull() || cuit.toString().isEmpty()) {
        dialogos().Informar(u"Debe ingresar el Nº de Cuit de la empresa."_s, QString());
        return;
    }
    if (faltante)
        return imposiblePresentacion(u"Falta cargar datos de la obra que se licita: "_s + *faltante + u'.');
    if (especialidades == 0)
        return imposiblePresentacion(u"Falta cargar la/s especialidad/es de la obra que se licita."_s);
    if (representantes == 0)
        return imposiblePresentacion(u"Falta cargar el representante técnico de la obra que se licita."_s);
    licitacion_->TipoPres = forma;
    licitacion_->FechaApertura = Formato::FechaCorta(fila_.fechaApertura);
    licitacion_->NombreComitente = TXTComitente->text();
    FRMPresentaCertLicitar presentacion(this);
    presentacion.Mostrar_Formulario(QString::number(CodigoEmpresa()), razonSocial_, codigoQern_,
                                    cuit.toString(), *licitacion_);
}
