#pragma once

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

// What the tests of the equipment and real estate windows share: the shapes of their messages, a click,
// the committed rows as another window reads them, and a record accepted with no edit.
namespace PruebaBienes {

inline const QString kJuridica = QString::number(Fixture::kJuridica);

// The cause told on a line of its own after a window's words when another program holds the database.
inline const QString kBaseOcupada =
    u"La base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente nuevamente."_s;

// A message with no icon and the application's title.
inline Dialogos::Mensaje Aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

inline void Clic(QPushButton* boton)
{
    QTest::mouseClick(boton, Qt::LeftButton);
}

// Lets a focus change and its check run.
inline void Asentar()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A committed value, as another window sees it.
inline QVariant Valor(const QString& sql, const QVariantList& valores = {})
{
    Conexion otra;
    return otra.Valor(sql, valores);
}

inline qint64 Contar(const QString& tabla, const QString& filtro = u"1 = 1"_s,
                     const QVariantList& valores = {})
{
    return Valor(u"SELECT COUNT(*) FROM "_s + tabla + u" WHERE "_s + filtro, valores).toLongLong();
}

// Every column of the first row of a query as committed: its name, its kind and its value with all its
// digits ("ANIOADQ=NULL", "MARCA=QString:", "CANTIDAD=double:123456789012.3456").
inline QStringList ComoSeGuardo(const QString& sql, const QVariantList& valores)
{
    Conexion otra;
    QSqlQuery q = otra.Consulta(sql, valores);
    QStringList columnas;
    if (!q.next())
        return columnas;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        const QVariant v = q.value(i);
        const QString valor =
            v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17) : v.toString();
        columnas << r.fieldName(i) + u'=' +
                        (v.isNull() ? u"NULL"_s : QString::fromLatin1(v.typeName()) + u':' + valor);
    }
    return columnas;
}

// The legal person's mark of data changed since its last presentation.
inline QString Modificado()
{
    return Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s).toString();
}

inline void SinMarca(Fixture::BaseDePrueba& base)
{
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();
}

// A record of the legal person as an import or another tool left it: the UPDATEs that leave it so, each
// bound to its key, and the query of its rows (ComoSeGuardo) by that key.
struct Guardado
{
    QStringList cambios;
    QString filas;
    qint64 clave;
};

// The record opened from its list window (`modificar` presses its key), its boxes checked by `comprobar`
// and accepted with no edit, the window saved: its rows stay exactly as stored, column by column, and
// nothing is said.
template <class Lista, class Dialogo>
void AceptarSinEditar(const Guardado& registro, const std::function<void(Lista&)>& modificar,
                      const std::function<void(Dialogo&)>& comprobar)
{
    Fixture::BaseDePrueba base;
    for (const QString& cambio : registro.cambios)
        base.conexion().Ejecutar(cambio, {registro.clave});
    base.Confirmar();
    const QStringList antes = ComoSeGuardo(registro.filas, {registro.clave});
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<Lista>([&modificar](Lista& v) {
        modificar(v);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<Dialogo>([&comprobar](Dialogo& d) {
        comprobar(d);
        Clic(d.BotonAceptar());
    });
    Lista v;
    v.MostrarFormulario(kJuridica, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(ComoSeGuardo(registro.filas, {registro.clave}), antes);
}

} // namespace PruebaBienes
