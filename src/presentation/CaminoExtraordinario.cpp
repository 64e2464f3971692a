#include "presentation/CaminoExtraordinario.h"

#include "common/base/Dialogos.h"
#include "presentation/CodigoControl.h"
#include "presentation/CodigoControlRepo.h"
#include "presentation/ReglasObras.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace CaminoExtraordinario {
namespace {

bool continuar(const QString& pregunta)
{
    return dialogos().Mostrar({pregunta, u"Advertencia..."_s, Dialogos::Icono::Ninguno,
                               Dialogos::Botones::SiNo}) == Dialogos::Respuesta::Si;
}

} // namespace

bool ComprobarSeleccion(const DatosCorregidos& corregidos)
{
    if (corregidos.Alguno())
        return true;
    dialogos().Informar(u"Debe seleccionar el dato que va a imprimir"_s, Dialogos::TituloAplicacion(),
                        Dialogos::Icono::Ninguno);
    return false;
}

bool AplicarReglasObras(Conexion& conexion, qint64 empresa, const QString& fechaPresentacion,
                        const DatosCorregidos& corregidos)
{
    if (!corregidos.Obras())
        return true;
    return ValidarObras(conexion, empresa, fechaPresentacion,
                        PasosObras::Extraordinaria(corregidos.produccion, corregidos.capacidadTecnica));
}

std::optional<double> TotalDeControl(Conexion& conexion, qint64 empresa)
{
    using CodigoControl::Termino;
    const bool hayObras = CodigoControlRepo::HayObras(conexion, empresa);
    if (!hayObras && !continuar(u"No se han registrado obras. ¿Continúa?"_s))
        return std::nullopt;

    double total = Termino(CodigoControlRepo::SumaObrasTecnicas(conexion, empresa));
    if (hayObras && total == 0 &&
        !continuar(u"No se han seleccionado las obras para el Cálculo de la Capacidad Técnica. ¿Continúa?"_s))
        return std::nullopt;

    const QVariant produccion = CodigoControlRepo::SumaObrasProduccion(conexion, empresa);
    total += Termino(produccion);
    // Works chosen whose amounts add up to nothing; no works chosen (Null) asks nothing.
    if (hayObras && !produccion.isNull() && produccion.toDouble() == 0 &&
        !continuar(u"No se ha seleccionado el período de producción. ¿Continúa?"_s))
        return std::nullopt;

    return total + Termino(CodigoControlRepo::SumaBalance(conexion, empresa)) +
           Termino(CodigoControlRepo::SumaResultados(conexion, empresa));
}

QString NombreArchivo(const QString& cuit, const QDate& fechaPresentacion)
{
    return cuit + u'_' + fechaPresentacion.toString(u"ddMMyyyy"_s) + u"_AE.txt"_s;
}

QStringList BorrarAnteriores(const QString& carpeta, const QString& cuit, const QString& clase)
{
    const QRegularExpression mascara(u"^"_s + QRegularExpression::escape(cuit) + u".*_"_s +
                                         QRegularExpression::escape(clase) + u".*\\.txt$"_s,
                                     QRegularExpression::CaseInsensitiveOption);
    const QDir dir(carpeta);
    QStringList fallidos;
    for (const QString& nombre : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (mascara.match(nombre).hasMatch() && !QFile::remove(dir.filePath(nombre)))
            fallidos.append(nombre);
    }
    return fallidos;
}

QList<TurnoImpresion> TurnosImpresion(const DatosCorregidos& c)
{
    using enum Formulario;
    return {
        {Formulario1, true, 10},
        {Formulario2, c.datosSociales, 10},
        {EquipoNoBalance, c.equipos, c.equipos ? 20 : 10},
        {Formulario7, c.capacidadTecnica, 10},
        {Formulario8, c.produccion, 30},
        {DecJuradaRepTec, c.decJuradaRepTec, 50},
        {CaratulasObrasTecnica, c.capacidadTecnica, 10},
        {CaratulasObrasProduccion, c.produccion, 10},
    };
}

} // namespace CaminoExtraordinario
