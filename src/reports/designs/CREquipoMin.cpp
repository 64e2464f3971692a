/*
 * Lists equipment classes grouped by speciality from a single sorted query. The page header
 * carries the title, each group header names the speciality, and each row prints one bulleted
 * class.
 */
#include "reports/designs/CREquipoMin.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

CREquipoMin::CREquipoMin() : Formulario(u"CREquipoMin"_s, TipoMarco::Ninguno)
{
    EnVistaPrevia({.noMostrarFolio = false, .noMostrarFechaPres = false});
    // The sort has to keep each speciality's rows together for the grouping below; E.ID after the
    // name separates two specialities that share a name. The inner joins leave out a speciality
    // with no equipment assigned.
    Consulta(u"SELECT E.ID AS ESPECIALIDAD, E.NOMBRE, E.SIGLAS, T.DESIGNACION "
             "FROM EQUIPOESPEC Q INNER JOIN ESPECIALIDAD E ON E.ID = Q.ESPECIALIDAD "
             "INNER JOIN TIPOEQUIPO T ON T.ID = Q.EQUIPO "
             "WHERE E.VIGENTE = 'S' ORDER BY E.NOMBRE, E.ID, T.DESIGNACION"_s);
    const double ancho = AnchoUtil();

    auto& cabecera = EncabezadoPagina(58);
    AgregarEncabezadoAutoridad(cabecera);
    cabecera.Texto(u"Titulo"_s, {0, 22, ancho, 20}, u"Equipo Mínimo por Especialidad"_s,
                   Estilo{}.Puntos(14).Negrita().Centrado());
    cabecera.Linea(u"LineaTitulo"_s, {0, 50}, {ancho, 50}, 0.8);

    auto& especialidad = AgregarGrupo(u"ESPECIALIDAD"_s, 24, 6);
    especialidad.encabezado->Formula(
        u"Especialidad"_s, {0, 8, ancho, 14},
        [](const Fila& f) {
            // Both parts are trimmed, and the brackets are dropped when there is no abbreviation:
            // "Puentes" with "PU" gives "Puentes (PU)", and with blanks alone just "Puentes".
            const QString siglas = f.Texto(u"SIGLAS"_s).trimmed();
            const QString nombre = f.Texto(u"NOMBRE"_s).trimmed();
            return siglas.isEmpty() ? nombre : QString(nombre + u" ("_s + siglas + u')');
        },
        Estilo{}.Puntos(11).Negrita());

    auto& detalle = Detalle(14);
    detalle.Texto(u"Vineta"_s, {14, 1, 10, 12}, u"•"_s, Estilo{}.Puntos(10));
    detalle.Campo(u"Designacion"_s, {26, 1, ancho - 26, 12}, u"DESIGNACION"_s, Estilo{}.Puntos(10)).Crece();
}

REGISTRAR_DISENO(CREquipoMin, u"CREquipoMin"_s, {u"EquipoMinimo"_s, u"Equipo Mínimo por Especialidad..."_s});
