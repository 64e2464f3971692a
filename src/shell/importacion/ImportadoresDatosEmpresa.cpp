// The blocks whose rows are read field by field, by the field numbers the registry's file uses.
#include "balance/ReglasBalance.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"
#include "common/personas/PersonasRepo.h"
#include "presentation/LectorContenedor.h"
#include "shell/importacion/ErrorImportacion.h"
#include "shell/importacion/ImportacionDatosEmpresa.h"

#include <limits>

using namespace Qt::StringLiterals;
using CamposDatosEmpresa::Clave;
using CamposDatosEmpresa::Huella;
using CamposDatosEmpresa::Identificador;
using CamposDatosEmpresa::Resto;

namespace {

enum class Regla
{
    Siempre, // written as the field holds it; an empty field is Null
    SiFecha, // written only when the field reads as a date
    Mes,     // a month as the company window takes it, stored as the number read ("03" → 3)
    Resto    // the rest of the row from this field on, separators included
};

struct Campo
{
    int numero;
    const char16_t* columna;
    Regla regla = Regla::Siempre;
};

const Campo kEmpresaInd[] = {
    {1, u"SOCIEDAD"},
    {2, u"RAZONSOCIAL"},
    {3, u"FECHAINSQERN"},
    {4, u"FECHACONSSOC", Regla::SiFecha},
    {5, u"FECHAVENCSOC", Regla::SiFecha},
    {6, u"REGPUBCOMERCIO"},
    {7, u"FECHAINSRPCOM", Regla::SiFecha},
    {8, u"NUMINSRPCOM"},
    {9, u"NUMFOLIORPCOM"},
    {10, u"NUMLIBRORPCOM"},
    {11, u"TIPOLOC"},
    {12, u"FECHAVENCCAP"},
    {13, u"CUIT"},
    {14, u"INGBRUTOS"},
    {15, u"IERIC"},
    {16, u"FECHAINSCIB"},
    {17, u"NROINSCCONSEJO"},
    {18, u"FECHAINSCIERIC"},
    {21, u"AGENCIAAFIP"},
    {22, u"CODACTPCPALAFIP"},
    {23, u"CIERREEJER", Regla::Mes},
    {24, u"OBJETOSOCIAL", Regla::Resto},
};

QString Asignaciones(const QStringList& columnas)
{
    QStringList partes;
    for (const QString& c : columnas)
        partes.append(Identificador(c) + u" = ?"_s);
    return partes.join(u", "_s);
}

} // namespace

void ImportacionDatosEmpresa::CantidadCampos(const QString& tabla, const QStringList& campos,
                                             qsizetype minimo, qsizetype maximo) const
{
    LimiteCampos(tabla, campos, maximo);
    if (campos.size() < minimo)
        throw ErrorImportacion(
            u"El registro %1 del archivo (tabla %2) tiene %3 campos y la tabla requiere %4."_s
                .arg(registroFila_)
                .arg(tabla)
                .arg(campos.size())
                .arg(minimo));
}

void ImportacionDatosEmpresa::ImportarEmpresaInd()
{
    const QString tabla = u"EMPRESAIND"_s;
    const qint64 empresa = resumen_.codigoEmpresa;
    QStringList campos;
    int filas = 0;
    while (SiguienteFila(campos)) {
        // Each row overwrites the company's row: the last one of the block is what stays.
        CantidadCampos(tabla, campos, 25, std::numeric_limits<qsizetype>::max());
        QStringList columnas;
        QVariantList valores;
        for (const Campo& c : kEmpresaInd) {
            const QString columna = QString::fromUtf16(c.columna);
            QVariant valor;
            switch (c.regla) {
            case Regla::Siempre:
                valor = Valor(tabla, columna, campos, c.numero);
                break;
            case Regla::SiFecha: {
                const CamposDatosEmpresa::Columna& destino = Esquema(tabla)[columna];
                const QString campo = campos.value(c.numero);
                auto fecha = CamposDatosEmpresa::Convertir(campo, destino);
                if (!fecha || fecha->valor.isNull())
                    continue;
                valor =
                    Admitido(tabla, destino, campo, c.numero, std::move(fecha)); // a date the windows take
                break;
            }
            case Regla::Mes: {
                const QString campo = campos.value(c.numero);
                if (campo.isEmpty())
                    break; // Null, as an empty box stores
                const std::optional<int> mes = Formato::LeerMes(campo);
                valor =
                    mes ? QVariant(qlonglong(*mes))
                        : Admitido(
                              tabla, Esquema(tabla)[columna], campo, c.numero,
                              CamposDatosEmpresa::Convertido{
                                  {}, u"no es un mes de 1 a 12, lo que admite la columna %1"_s.arg(columna)});
                break;
            }
            case Regla::Resto:
                valor = ValorTexto(tabla, columna, Resto(lector_.Fila(), c.numero), c.numero);
                break;
            }
            columnas.append(columna);
            valores.append(valor);
        }
        valores.append(empresa);
        Ejecutar(u"UPDATE EMPRESAIND SET %1 WHERE CODIGO = ?"_s.arg(Asignaciones(columnas)), valores);
        ++filas;
    }
    Contar(tabla, filas);
}

void ImportacionDatosEmpresa::ImportarEmpUnipersonal()
{
    const QString tabla = u"EMPUNIPERSONAL"_s;
    const qint64 empresa = resumen_.codigoEmpresa;
    QStringList campos;
    int filas = 0;
    while (SiguienteFila(campos)) {
        CantidadCampos(tabla, campos, 6, std::numeric_limits<qsizetype>::max());
        if (!conexion_.Valor(u"SELECT 1 FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s, {empresa}).isValid())
            Ejecutar(u"INSERT INTO EMPUNIPERSONAL (EMPRESA) VALUES (?)"_s, {empresa});
        // Every field is written, empty or not: the row replaces the owner and spouse whole.
        const QStringList columnas = {u"TIPODOC"_s, u"NUMERODOC"_s, u"TIPODOCDUEÑO"_s, u"NUMERODOCDUEÑO"_s};
        QVariantList valores;
        for (int i = 0; i < columnas.size(); ++i)
            valores.append(Valor(tabla, columnas.at(i), campos, i + 1));
        valores.append(ValorTexto(tabla, u"CASADO"_s, Resto(lector_.Fila(), 5), 5));
        valores.append(empresa);
        Ejecutar(u"UPDATE EMPUNIPERSONAL SET %1 WHERE EMPRESA = ?"_s.arg(
                     Asignaciones(QStringList(columnas) << u"CASADO"_s)),
                 valores);
        ++filas;
    }
    Contar(tabla, filas);
}

void ImportacionDatosEmpresa::ImportarPersonas()
{
    // A person is shared by every company that names it: the file's data update it whoever names it, a
    // person of the block repeated updates it again, and an empty field never blanks a stored datum.
    const QString tabla = u"PERSONA"_s;
    PersonasRepo::Importacion personas(conexion_);
    QStringList campos;
    int filas = 0;
    while (SiguienteFila(campos)) {
        CantidadCampos(tabla, campos, 7, std::numeric_limits<qsizetype>::max());
        personas.Escribir({Requerido(tabla, u"TIPODOC"_s, campos, 0),
                           Requerido(tabla, u"NUMERODOC"_s, campos, 1), Valor(tabla, u"NOMBRE"_s, campos, 2),
                           Valor(tabla, u"APELLIDO"_s, campos, 3), Valor(tabla, u"DOMICILIO"_s, campos, 4),
                           Valor(tabla, u"INSCRIBESOC"_s, campos, 5),
                           ValorTexto(tabla, u"CUIL"_s, Resto(lector_.Fila(), 6), 6)});
        ++filas;
    }
    Contar(tabla, filas);
}

void ImportacionDatosEmpresa::ImportarApoderados()
{
    const QString tabla = u"APODERADOS"_s;
    const qint64 empresa = resumen_.codigoEmpresa;
    // The company's attorneys were deleted before the block: an attorney already added by an earlier row
    // is the only one stored, and a later row of the same attorney writes nothing.
    QSet<Clave> vistos;
    QStringList campos;
    int filas = 0;
    while (SiguienteFila(campos)) {
        CantidadCampos(tabla, campos, 7, 7);
        const QVariant tipo = Requerido(tabla, u"TIPODOC"_s, campos, 0);
        const QVariant numero = Requerido(tabla, u"NUMERODOC"_s, campos, 1);
        const QVariant poder = Valor(tabla, u"TIPOPODER"_s, campos, 3);
        const QVariant representa = Valor(tabla, u"REPRESENTA"_s, campos, 4);
        const QVariant vence = Valor(tabla, u"FECHAVENC"_s, campos, 6);
        const qsizetype antes = vistos.size();
        vistos.insert(Clave(Huella({tipo, numero})));
        if (vistos.size() != antes) {
            QStringList columnas = {u"TIPODOC"_s, u"NUMERODOC"_s, u"TIPOPODER"_s, u"REPRESENTA"_s,
                                    u"EMPRESA"_s};
            QVariantList valores = {tipo, numero, poder, representa, empresa};
            if (!vence.isNull()) {
                columnas.append(u"FECHAVENC"_s);
                valores.append(vence);
            }
            Insertar(tabla, columnas, valores);
        }
        ++filas;
    }
    Contar(tabla, filas);
}

void ImportacionDatosEmpresa::ImportarBalance()
{
    const QString tabla = u"BALANCEEMP"_s;
    const qint64 empresa = resumen_.codigoEmpresa;
    const QStringList montos = {
        u"COSTOADQEQUIPOAFEC"_s,  u"COSTOADQEQUIPONAFECT"_s,  u"COSTOADQINMAFEC"_s,  u"COSTOADQINMNAFEC"_s,
        u"NETOAMORTEQUIPOAFEC"_s, u"NETOAMORTEQUIPONAFECT"_s, u"NETOAMORTINMAFEC"_s, u"NETOAMORTINMNAFEC"_s};
    QStringList campos;
    int filas = 0;
    while (SiguienteFila(campos)) {
        CantidadCampos(tabla, campos, 11, 11);
        const QVariant fecha = Requerido(tabla, u"FECHACIERREEJER"_s, campos, 1);
        QStringList columnas = {u"EMPRESA"_s, u"FECHACIERREEJER"_s, u"CAPITALSOCIAL"_s};
        QVariantList valores = {empresa, fecha, Valor(tabla, u"CAPITALSOCIAL"_s, campos, 2)};
        for (int i = 0; i < montos.size(); ++i) {
            const QVariant v = Valor(tabla, montos.at(i), campos, i + 3);
            if (v.isNull())
                continue; // the new row keeps the column's default
            columnas.append(montos.at(i));
            valores.append(v);
        }
        // The file's balance replaces the stored one of the same closing date, an earlier row of the
        // block's too; nothing is carried over.
        Directo(u"DELETE FROM BALANCEEMP WHERE EMPRESA = ? AND FECHACIERREEJER = ?"_s, {empresa, fecha});
        Insertar(tabla, columnas, valores);
        ++filas;
    }
    Contar(tabla, filas);
}

void ImportacionDatosEmpresa::ImportarEstadoContable(const QString& tipo)
{
    const QString tabla = tipo == u"P"_s ? u"ESTPATRIMONIAL"_s : u"ESTRESULTADO"_s;
    const qint64 empresa = resumen_.codigoEmpresa;
    // The company's stored lines, read once (a block carries thousands of lines), and those the block adds.
    CamposDatosEmpresa::TextosClaves textos; // those of the lines added
    QSet<Clave> guardadas;
    SentenciaSqlite& leer = Directa(u"SELECT CUENTA, FECHAFINEJER FROM %1 WHERE EMPRESA = ?"_s.arg(tabla));
    const QVariantList filtro = {empresa};
    leer.Abrir(filtro);
    while (leer.Siguiente())
        guardadas.insert(Clave(Huella({leer.Valor(0), leer.Valor(1)})));
    leer.Cerrar();
    SentenciaSqlite& insertar = Directa(
        u"INSERT INTO %1 (EMPRESA, CUENTA, FECHAFINEJER, SALDOHISTORICO) VALUES (?, ?, ?, ?)"_s.arg(tabla));
    const auto& esquema = Esquema(tabla);
    const auto& columnaCuenta = esquema[u"CUENTA"_s];
    const auto& columnaFecha = esquema[u"FECHAFINEJER"_s];
    const auto& columnaSaldo = esquema[u"SALDOHISTORICO"_s];
    // The lines the program works out itself from the goods in use: the range their writer and readers
    // share, kept with the decimals the file gives (only a line typed in a grid is rounded as its cell
    // shows it).
    CamposDatosEmpresa::Columna saldoCalculado = columnaSaldo;
    saldoCalculado.rango = RangosColumnas::kSaldoCalculado.rango;
    saldoCalculado.decimales = RangosColumnas::kSinRedondeo;
    const bool patrimonial = tipo == u"P"_s;
    QStringList campos;
    QVariantList claveFila;
    QVariantList fila;
    CamposDatosEmpresa::TextoPila huella;
    const QVariant valorEmpresa(empresa);
    int filas = 0;
    while (SiguienteFila(campos)) {
        CantidadCampos(tabla, campos, 4, 4);
        const QVariant cuenta = ValorColumna(tabla, columnaCuenta, campos.at(1), 1);
        const QVariant fecha = ValorColumna(tabla, columnaFecha, campos.at(2), 2);
        if (cuenta.isNull())
            Requerido(tabla, u"CUENTA"_s, campos, 1);
        if (fecha.isNull())
            Requerido(tabla, u"FECHAFINEJER"_s, campos, 2);
        const bool calculada = patrimonial && ReglasBalance::CuentaCalculada(cuenta.toLongLong());
        const QVariant saldo =
            ValorColumna(tabla, calculada ? saldoCalculado : columnaSaldo, campos.at(3), 3);
        claveFila.clear();
        claveFila << cuenta << fecha;
        const Clave linea = CamposDatosEmpresa::ClavePrestada(huella, claveFila);
        // A line already stored keeps its balance, one an earlier row of the block added too.
        if (!guardadas.contains(linea)) {
            fila.clear();
            fila << valorEmpresa << cuenta << fecha << saldo;
            insertar.Ejecutar(fila);
            guardadas.insert(textos.Guardar(linea));
        }
        ++filas;
    }
    Contar(tabla, filas);
}

void ImportacionDatosEmpresa::ImportarBienesRaices()
{
    const QString tabla = u"BIENESRAICES"_s;
    const QString vinculo = u"BIENESRAICESEMP"_s;
    const qint64 empresa = resumen_.codigoEmpresa;
    QStringList campos;
    int filas = 0;
    while (SiguienteFila(campos)) {
        CantidadCampos(tabla, campos, 20, 20);
        // The file's key of the item, kept in IDEMPRESA, tells an item already imported, by an earlier
        // import or an earlier row of the block.
        const QVariant clave = Requerido(tabla, u"IDEMPRESA"_s, campos, 19);
        const bool existe =
            Directo(u"SELECT B.ID FROM BIENESRAICES B JOIN BIENESRAICESEMP BE ON B.ID = BE.IDBIEN "
                    "WHERE BE.EMPRESA = ? AND B.IDEMPRESA = ?"_s,
                    {empresa, clave});
        ++filas;
        if (existe)
            continue;

        QStringList columnas = {u"PROVINCIA"_s, u"DESTINO"_s, u"AFECTADOACT"_s, u"NUMEROINSCREGPROP"_s,
                                u"NOMENCLATURA"_s};
        QVariantList valores = {
            Valor(tabla, u"PROVINCIA"_s, campos, 1), Valor(tabla, u"DESTINO"_s, campos, 2),
            Valor(tabla, u"AFECTADOACT"_s, campos, 4), Valor(tabla, u"NUMEROINSCREGPROP"_s, campos, 5),
            Valor(tabla, u"NOMENCLATURA"_s, campos, 11)};
        const std::pair<int, QString> siHay[] = {{3, u"VALORCOSTO"_s},  {6, u"ANIOADQ"_s},
                                                 {7, u"ANIOCONST"_s},   {8, u"SUPERFICIE"_s},
                                                 {9, u"SUPCUBIERTA"_s}, {10, u"COSTOADQ"_s}};
        for (const auto& [i, columna] : siHay) {
            const QVariant v = Valor(tabla, columna, campos, i);
            if (v.isNull())
                continue;
            columnas.append(columna);
            valores.append(v);
        }
        // Written only when it reads as a date, and then only a date the windows take.
        const CamposDatosEmpresa::Columna& cierre = Esquema(vinculo)[u"FECHACIERREBAL"_s];
        auto esFecha = CamposDatosEmpresa::Convertir(campos.at(16), cierre);
        const QVariant fechaBalance = esFecha && !esFecha->valor.isNull()
                                          ? Admitido(vinculo, cierre, campos.at(16), 16, std::move(esFecha))
                                          : QVariant();
        const QVariant observaciones = Valor(vinculo, u"OBSERVACIONES"_s, campos, 14);
        const QVariant neto = Valor(vinculo, u"VALORNETOAMORT"_s, campos, 17);
        const QVariant prendado = Valor(vinculo, u"PRENDADO"_s, campos, 18);

        const qint64 id = conexion_.SiguienteClave(tabla, u"ID"_s);
        columnas << u"ID"_s << u"IDEMPRESA"_s;
        valores << id << clave;
        Insertar(tabla, columnas, valores);

        const bool enlazado =
            Directo(u"SELECT 1 FROM BIENESRAICESEMP WHERE IDBIEN = ? AND EMPRESA = ?"_s, {id, empresa});
        if (!enlazado) {
            QStringList enlace = {u"IDBIEN"_s, u"OBSERVACIONES"_s, u"VALORNETOAMORT"_s, u"EMPRESA"_s,
                                  u"PRENDADO"_s};
            QVariantList datos = {id, observaciones, neto, empresa, prendado};
            if (!fechaBalance.isNull()) {
                enlace.append(u"FECHACIERREBAL"_s);
                datos.append(fechaBalance);
            }
            Insertar(vinculo, enlace, datos);
        }
    }
    Contar(tabla, filas);
}
