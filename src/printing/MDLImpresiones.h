#pragma once

#include "printing/DestinoImpresion.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

class Conexion;

// The print procedures of a presentation: each prints one form (or a pair) on the run's destination under
// the folio that runs through the whole presentation, and records the form's first and last folio in
// FORMULARIOS (PaginasRepo.h) for the reprints. The caller chooses the destination once for the run, keeps
// the folio and hands each returned folio to the next procedure; Form 1 starts the count at 1.
//
//     DestinoImpresora destino(impresora);
//     qint16 p = MDLImpresiones::ImprimirFormulario1(destino, codigo, empresa, fecha, conexion);
//     p = MDLImpresiones::ImprimirFormulario2(destino, p, codigo, empresa, fecha, conexion);
//     ...
//     MDLImpresiones::ImprimirCaratulasObras(destino, empresa, conexion); // outside the folios
//
// codigo: the presentation's control code for the page footers; empresa: the company code as text;
// fecha: the presentation date "dd/mm/yyyy". The page records are written through the caller's
// connection under its transaction: the caller commits them. Nothing is caught: a failure of the
// database (ErrorBaseDatos), of a value (ReglasVistaPrevia::ErrorDatos) or of the printer
// (Reporte::ErrorSalida) reaches the caller, with the records of the forms printed before it written.
namespace MDLImpresiones {

// --- First prints, in the order of a presentation.
qint16 ImprimirFormulario1(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           const QString& fecha, Conexion& conexion);
// Forms 2A and 2B (landscape), in the designs of a legal person or of a sole owner.
qint16 ImprimirFormulario2(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, const QString& fecha, Conexion& conexion);
// Only for a company in a group; otherwise returns pagina.
qint16 ImprimirHoldings(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                        const QString& empresa, Conexion& conexion);
qint16 ImprimirFormulario3(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion);
qint16 ImprimirFormulario4(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion);
// Form 5, then the equipment outside the balance when the company has such equipment.
qint16 ImprimirFormulario5(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion);
// The equipment outside the balance alone, when there is such equipment; otherwise returns pagina.
qint16 ImprimirEquipoNoBalance(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                               const QString& empresa, Conexion& conexion);
qint16 ImprimirFormulario6(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion);
qint16 ImprimirFormulario7(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion);
// Form 8A, then Form 8B when the company has works in its production period.
qint16 ImprimirFormulario8(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& empresa, Conexion& conexion);
qint16 ImprimirFormulario9(DestinoImpresion& destino, qint16 pagina, const QString& codigo,
                           const QString& fecha, const QString& empresa, Conexion& conexion);

// --- The sworn statements and annexes: no control code.
// The members' statement of a legal person; else the owner's, and the spouse's after it when married.
qint16 ImprimirDecJuradaIntegrantes(DestinoImpresion& destino, qint16 pagina, const QString& empresa,
                                    Conexion& conexion);
// Only when a technical representative is not the owner; otherwise returns pagina.
qint16 ImprimirDecJuradaRepTec(DestinoImpresion& destino, qint16 pagina, const QString& empresa,
                               Conexion& conexion);
// Only when the company has an accountant; otherwise returns pagina.
qint16 ImprimirDecJuradaContador(DestinoImpresion& destino, qint16 pagina, const QString& empresa,
                                 Conexion& conexion);
qint16 ImprimirDecJurada(DestinoImpresion& destino, qint16 pagina, Conexion& conexion);
// The annexes are numbered but have no page record.
qint16 ImprimirCondicionesGrales(DestinoImpresion& destino, qint16 pagina);
qint16 ImprimirDocAPresentar(DestinoImpresion& destino, qint16 pagina);

// Form 11, the bank account, outside the folios: returns pagina unchanged. tipoDoc and numeroDoc: the
// document of the person who presents.
qint16 ImprimirFormulario11(DestinoImpresion& destino, qint16 pagina, const QString& empresa,
                            const QString& fecha, const QString& tipoDoc, const QString& numeroDoc);

// --- The work covers, outside the folios: no page number, no record, no control code.
// One cover per work of the production period and speciality of the work, numbered from 1.
void ImprimirCaratulasObras(DestinoImpresion& destino, const QString& empresa, Conexion& conexion);
void ImprimirCaratulaObra(DestinoImpresion& destino, const QString& empresa, const QString& obra,
                          qint16 numero, const QDate& desde, const QDate& hasta);
// The covers whose numbers the user typed ("1,3,5-7"); a number without a cover, or an item that is no
// number, is told and the next item printed.
void ReimprimirCaratulasObras(DestinoImpresion& destino, const QString& empresa, Conexion& conexion,
                              const QString& lista);
void ImprimirCaratulasObrasTecnica(DestinoImpresion& destino, const QString& empresa, Conexion& conexion);

// --- Reprints of a recorded form: folios a to b (b -1: to the end of the form) of the form whose first
// folio was f, each page with the folio of its first print. Nothing is written; the conditions of the
// first print are not checked. A form prints the kind and date of the company's presentation made
// (PresentacionHechaRepo), not those a window saved since. Form 1 and the general statement are reprinted
// by their first prints.
void ReimprimirFormulario2A(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            const QString& fecha, Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirFormulario2B(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            const QString& fecha, Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirFormulario9(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           const QString& fecha, Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirFormulario3(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirHoldings(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                        Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirFormulario4A(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirFormulario4B(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirFormulario5(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirEquipoNoBalance(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                               Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirFormulario6(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirFormulario7(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                           Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirFormulario8A(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirFormulario8B(DestinoImpresion& destino, const QString& codigo, const QString& empresa,
                            Conexion& conexion, qint16 f, qint16 a, qint16 b);
void ReimprimirDecJuradaIntegrantes(DestinoImpresion& destino, const QString& empresa, Conexion& conexion,
                                    qint16 f, qint16 a, qint16 b);
void ReimprimirDecJuradaConyuge(DestinoImpresion& destino, const QString& empresa, Conexion& conexion,
                                qint16 f, qint16 a, qint16 b);
void ReimprimirDecJuradaContador(DestinoImpresion& destino, const QString& empresa, Conexion& conexion,
                                 qint16 f, qint16 a, qint16 b);
void ReimprimirDecJuradaRepTec(DestinoImpresion& destino, const QString& empresa, Conexion& conexion,
                               qint16 f, qint16 a, qint16 b);

} // namespace MDLImpresiones
