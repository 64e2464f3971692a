/*
 * Fills a database with one made-up company and its works, by plain inserts on one connection that
 * are committed together at the end. Every value is worked out from the loop counters, so the same
 * arguments give the same data on each run. Each work's id is built once and repeated in the rows
 * of the other tables that refer to it. A last loop adds five bare works numbered after the
 * complete ones.
 */
#include "EmpresaGrande.h"

#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"

#include <QDate>

using namespace Qt::StringLiterals;

// The company's code and the ids are fixed, so a second call on the same database would repeat
// them. With 400 works and 100 invoices each it writes 40000 invoices and 9600 certifications.
void GenerarEmpresaGrande(int obras, int facturasPorObra)
{
    BaseDatos::PrepararBaseDatos();
    Conexion c;
    c.IniciarEscritura();
    const int empresa = 1;
    c.Ejecutar(u"INSERT INTO EMPRESAS (CODIGO, TIPO, CODIGOQERN) VALUES (?, 'I', ?)"_s, {empresa, u"4711"_s});
    c.Ejecutar(u"INSERT INTO EMPRESAIND (CODIGO, SOCIEDAD, RAZONSOCIAL, FECHAINSRPCOM, CUIT, CIERREEJER, "
               "CODIGOQERN, TIPOLOC) VALUES (?, 'S', ?, '1998-04-15', '30712345671', '12', '4711', 'S')"_s,
               {empresa, u"CONSTRUCCIONES DEL OESTE GRANDE S.A."_s});
    const QDate inicio(2000, 1, 1);
    for (int i = 1; i <= obras; ++i) {
        // Contracts lie nine days apart: work 1 is of 10 January 2000, and work 400 of 9 November
        // 2009.
        const QDate contrato = inicio.addDays(i * 9);
        // Company, underscore, number in seven digits and contract date: work 1 gets
        // 1_000000110012000.
        const QString id =
            u"%1_%2%3"_s.arg(empresa).arg(i, 7, 10, QChar(u'0')).arg(contrato.toString(u"ddMMyyyy"_s));
        c.Ejecutar(u"INSERT INTO OBRA (ID, DESIGNACION, TIPOOBRA, FECHACONTRATO, FECHAINICIO, "
                   "MONTOCONTRACTUALORIGN, PLAZOSCONTRATO) VALUES (?, ?, 'P', ?, ?, ?, 18)"_s,
                   {id, u"OBRA DE PRUEBA NÚMERO %1"_s.arg(i), contrato.toString(Qt::ISODate),
                    contrato.addDays(30).toString(Qt::ISODate), 1000000.0 + i * 1234.5});
        c.Ejecutar(u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) VALUES (?, ?)"_s, {id, empresa});
        c.Ejecutar(u"INSERT INTO ESPECOBRA (OBRA, ESPECIALIDAD, PORCENTAJE) VALUES (?, 1, 100)"_s, {id});
        c.Ejecutar(u"INSERT INTO AMPLIACION (IDAMPL, OBRA, TIPOAMPL, PLAZOAMPL, MONTOAMPL) "
                   "VALUES (?, ?, 'A', 3, 50000)"_s,
                   {i, id});
        for (int f = 1; f <= facturasPorObra; ++f) {
            const QDate fecha = contrato.addDays(30 + f * 5);
            // The number joins work and invoice as i * 1000 + f, so invoice 1 of work 1 is
            // 0001-00001001. It stays unique while a work has fewer than 1000 invoices.
            c.Ejecutar(u"INSERT INTO FACTURASOBRA (OBRA, ID, NUMERO, FECHA, MONTO) VALUES (?, ?, ?, ?, ?)"_s,
                       {id, f, u"0001-%1"_s.arg(i * 1000 + f, 8, 10, QChar(u'0')),
                        fecha.toString(Qt::ISODate), 10000.0 + f});
        }
        // Two years of consecutive months starting the month after the contract, so no work
        // repeats a pair of month and year.
        for (int m = 0; m < 24; ++m) {
            const QDate mes = contrato.addMonths(m + 1);
            c.Ejecutar(
                u"INSERT INTO CERTIFICACIONOBRA (OBRA, MES, ANIO, MONTOCERT, MONTO) VALUES (?, ?, ?, ?, ?)"_s,
                {id, mes.month(), mes.year(), 40000.0, 40000.0});
        }
    }
    // Works left unsaved by the editor: the first start-up deletes them and what refers to them.
    for (int i = 1; i <= 5; ++i) {
        // Numbered on from the last complete work, 401 to 405 after 400, so the ids never clash;
        // the eight final digits match the contract date inserted below.
        const QString id = u"%1_%2%3"_s.arg(empresa).arg(obras + i, 7, 10, QChar(u'0')).arg(u"01012024"_s);
        c.Ejecutar(u"INSERT INTO OBRA (ID, FECHACONTRATO) VALUES (?, '2024-01-01')"_s, {id});
        c.Ejecutar(u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) VALUES (?, ?)"_s, {id, empresa});
    }
    c.Confirmar();
}
