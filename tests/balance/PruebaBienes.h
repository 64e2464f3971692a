#pragma once

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// What the tests of the equipment and real estate windows share: the shapes of their messages, a click,
// and the committed rows as another window reads them.
namespace PruebaBienes {

inline const QString kJuridica = QString::number(Fixture::kJuridica);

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

} // namespace PruebaBienes
