#include "capacities/GuardadoRepTecnico.h"

#include "capacities/PestanaRepTecnico.h"
#include "capacities/ReglasCapacidades.h"
#include "capacities/RepTecnicosRepo.h"
#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/personas/DocumentoPersona.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/CuadrosRequeridos.h"
#include "common/ventanas/ValorIntacto.h"
#include "works/SelectorLugar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace GuardadoRepTecnico {

namespace {

void avisar(const QString& texto)
{
    dialogos().Mostrar(Dialogos::Mensaje{texto, Dialogos::TituloAplicacion()});
}

// The tab now shows the stored representative under the document saved: its DIRTECNICO values and, when
// it has one, its address are what was written.
void guardada(PestanaRepTecnico& p, const RepTecnicosRepo::Datos& d, qint64 domicilio)
{
    p.guardado = d.documento;
    p.tecnico = RepTecnicosRepo::Tecnico{d.nombre, d.apellido, d.titulo, d.matricula, d.universidad};
    p.documentoTecnico = d.documento;
    p.documentoBuscado = d.documento;
    p.tituloMostrado = p.CBTitulos->currentText();
    p.documentoDomicilio = domicilio >= 0 ? d.documento : RepTecnicosRepo::Documento{};
    if (domicilio >= 0)
        p.domicilioCargado = RepTecnicosRepo::Domicilio{domicilio, d.direccion, d.telefono,
                                                        p.lugar->DCProvincia->currentText(),
                                                        p.lugar->DCLocalidad->currentText()};
    else
        p.domicilioCargado.reset();
}

} // namespace

bool Comprobar(const QList<PestanaRepTecnico*>& pestanas)
{
    bool completo = true;
    QList<RepTecnicosRepo::Documento> documentos;
    for (PestanaRepTecnico* p : pestanas) {
        if (!p->Llena()) {
            if (p->ConNombres() && p->TXTNroDocumento->text().isEmpty()) {
                avisar(u"Debe ingresar el número de documento del representante técnico nº %1"_s.arg(
                    p->Numero()));
                return false;
            }
            continue;
        }
        // A term shown as stored when it was no figure is refused until one is typed.
        if (!CifraRechazada::Comprobar(p->TXTPlazoActa))
            return false;
        if (const auto rechazo = ReglasCapacidades::RechazoPlazoActa(p->TXTPlazoActa->text())) {
            avisar(*rechazo);
            p->TXTPlazoActa->setFocus(Qt::OtherFocusReason);
            return false;
        }
        const bool sinActa = p->dueno == u"N"_s;
        CuadrosRequeridos r;
        r.Agregar(p->CBTitulos);
        r.Agregar(p->TXTUniversidad);
        r.Agregar(p->TXTMatricula);
        r.Agregar(p->TXTFechaInicioActa,
                  [p, sinActa] { return !sinActa || !p->TXTFechaInicioActa->Vacia(); });
        r.Agregar(p->TXTPlazoActa, [p, sinActa] { return !sinActa || !p->TXTPlazoActa->text().isEmpty(); });
        r.Agregar(p->lugar->DCProvincia);
        r.Agregar(p->lugar->DCLocalidad);
        r.Agregar(p->TXTDireccion);
        r.Agregar(p->LSTEspecialidades, [p] { return p->marcaEspecialidad; });
        completo = r.Pintar() && completo;
        documentos.append(p->DocumentoMostrado());
    }
    if (!completo) {
        avisar(u"Para guardar los datos debe completar todos los cuadros en amarillo."_s);
        return false;
    }
    for (qsizetype i = 0; i < documentos.size(); ++i)
        if (documentos.indexOf(documentos.at(i)) != i) {
            avisar(u"El documento %1 %2 está cargado en dos representantes técnicos."_s.arg(
                documentos.at(i).tipo, documentos.at(i).numero));
            return false;
        }
    return true;
}

void Guardar(Conexion& conexion, qint64 empresa, PestanaRepTecnico& p)
{
    // A box the user did not edit writes back the stored value it shows (ValorIntacto): a NULL phone stays
    // NULL, a start date its stored text. The rows written are found from the document saved, at the save.
    using RepTecnicosRepo::Domicilio;
    using RepTecnicosRepo::Tecnico;
    const auto& c = p.cargado;
    const auto& t = p.tecnico;
    RepTecnicosRepo::Datos d;
    d.documento = p.DocumentoMostrado();
    d.nombre = ValorIntacto::Texto(p.TXTNombre, t, &Tecnico::nombre);
    d.apellido = ValorIntacto::Texto(p.TXTApellido, t, &Tecnico::apellido);
    d.titulo = t && p.CBTitulos->currentText() == p.tituloMostrado ? t->titulo : p.CBTitulos->currentText();
    d.matricula = ValorIntacto::Texto(p.TXTMatricula, t, &Tecnico::matricula);
    d.universidad = ValorIntacto::Texto(p.TXTUniversidad, t, &Tecnico::universidad);
    d.representa = ValorIntacto::Marca(p.CHKRepresenta, c ? std::optional(c->representa) : std::nullopt);
    d.dueno = p.dueno;
    d.direccion = ValorIntacto::Texto(p.TXTDireccion, p.domicilioCargado, &Domicilio::direccion);
    d.telefono = ValorIntacto::Texto(p.TXTTelefono, p.domicilioCargado, &Domicilio::telefono);
    d.provincia = p.lugar->CodigoProvincia();
    d.localidad = p.lugar->CodigoLocalidad();
    const std::optional<Decimal> meses = p.TXTPlazoActa->Cifra();
    const QDate inicio = p.TXTFechaInicioActa->Fecha();
    if (p.Guardada()) {
        d.actaEnLink = p.dueno == u"N"_s;
        d.fechaInicio = inicio.isValid() ? QVariant(inicio) : QVariant();
        d.plazo = meses;
        if (c && !ValorIntacto::Editado(p.TXTFechaInicioActa))
            d.fechaInicio = c->fechaInicio;
        if (c && !ValorIntacto::Editado(p.TXTPlazoActa))
            d.plazo = c->plazo.cifra;
        qint64 domicilio = -1;
        try {
            domicilio = RepTecnicosRepo::Modificar(conexion, empresa, p.guardado, d);
        } catch (const ErrorBaseDatos& e) {
            if (e.Ocupada())
                throw; // nothing can be written: "Guardar" ends and tells it once
            if (d.documento != p.guardado && e.ClaveDuplicada())
                dialogos().Informar(u"No es posible modificar el número de documento del representante "
                                    u"técnico. Existe otro con iguales datos"_s,
                                    QString());
            else
                AvisarError(e);
            ValorIntacto::Descartar(&p); // the tab keeps what its boxes stood for
            return;
        }
        guardada(p, d, domicilio);
        return;
    }
    if (d.provincia && d.localidad && d.direccion.isEmpty()) {
        avisar(u"Debe ingresar la dirección del representante técnico %1"_s.arg(p.Numero()));
        ValorIntacto::Descartar(&p);
        return;
    }
    d.fechaInicio = p.ActaHabilitada() && inicio.isValid() ? QVariant(inicio) : QVariant();
    d.plazo = p.ActaHabilitada() ? meses : std::nullopt;
    QList<qint64> especialidades;
    for (int i = 0; i < p.LSTEspecialidades->count(); ++i)
        if (p.LSTEspecialidades->item(i)->checkState() == Qt::Checked)
            especialidades.append(p.LSTEspecialidades->item(i)->data(Qt::UserRole).toLongLong());
    qint64 domicilio = -1;
    try {
        domicilio = RepTecnicosRepo::Insertar(conexion, empresa, d, especialidades);
    } catch (const ErrorBaseDatos& e) {
        if (e.Ocupada())
            throw;
        AvisarError(e);
        ValorIntacto::Descartar(&p);
        return;
    }
    guardada(p, d, domicilio);
}

} // namespace GuardadoRepTecnico
