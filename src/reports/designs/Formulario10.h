#pragma once

#include "common/base/CifraGuardada.h"
#include "reports/designs/Formulario.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// The layout the three Form 10 designs share, "Pedido de Certificado para licitar": for one tender, the
// tender itself, its specialities with their share of the official budget, the technical and free
// capacity figures those specialities ask for, the bidding company with its share, its partners in the
// bid and the technical representatives named for the tender. The way the company bids chooses the
// design:
//
//     auto form10 = CrearFormulario(DisenoForm10(licitacion.TipoPres)); // "I", "U", anything else
//     form10->EstablecerCodigo(codigo);                                   // written at once
//     form10->numero = 1;                                                 // then Form 9 goes on
//
// Parameter fields: 1 NroLic, 2 AnioLic, 3 Comitente (the client's id), 4 FECHAPRES (a date), 5 TipoLic,
// 6 Empresa. Subreports: Licitacion, EspecLic, CapTecnica, CapLibre, CantidadEmpresas (its parameter 3 is
// the company), OtrasEmpLic (its parameter 4 is the company), RepTec (parameters 1 to 4: number, year,
// client and kind of the tender); a subreport parameter without a value of its own takes the main
// report's of the same name. Closing its preview shows Form 9 in its tender mode. The budget, the term,
// a speciality's part and its capacities are printed from their exact figures (CapacidadLicitacion),
// rounded once, as the tender window shows them: amounts in pesos with their two decimals.

// How the company bids: alone, in a joint venture, in a joint venture of the province.
enum class OfertaForm10
{
    Individual,
    Ute,
    UteValdorina
};

// The design and the preview key for a tender's way of bidding (TipoPres): "I" CRForm10 and "10", "U"
// CRForm10Ute and "10Ute", any other value CRForm10UteVLD and "10UteVLD".
QString DisenoForm10(const QString& tipoPres);
QString ClaveForm10(const QString& tipoPres);

// The seven subreports, as the preview opens them.
QStringList SubinformesForm10();

class Formulario10 : public Formulario
{
protected:
    Formulario10(const QString& nombre, OfertaForm10 oferta);

    void ReportHeaderSection1_Format();
    // A speciality that makes up the whole work (100 %) prints no percentage mention.
    void EspecLic_DetailSection1_Format();
    // A stored share of exactly 100. A stored share that is no number within its column's range throws
    // ErrorBaseDatos.
    static bool EsElTotal(const QVariant& porcentaje, const CifraGuardada::Nombre& nombre,
                          const Formato::Rango& rango);

    // The bidding company's share mention, and the field its handler reads (CRForm10's group header).
    static constexpr char16_t kMencionParticipacion[] = u"EmpresaMencionParticipacion";
    static constexpr char16_t kPorcentajeEmpresa[] = u"EmpresaPorcentaje";
};
