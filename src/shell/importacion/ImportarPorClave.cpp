// The blocks matched row by row to the company's stored rows by their key.
#include "common/base/Conexion.h"
#include "presentation/LectorContenedor.h"
#include "shell/importacion/ErrorImportacion.h"
#include "shell/importacion/ImportacionDatosEmpresa.h"

#include <QSqlError>

using namespace Qt::StringLiterals;
using CamposDatosEmpresa::AgregarHuella;
using CamposDatosEmpresa::AgregarTexto;
using CamposDatosEmpresa::Citar;
using CamposDatosEmpresa::Clave;
using CamposDatosEmpresa::ClavePrestada;
using CamposDatosEmpresa::Huella;
using CamposDatosEmpresa::Identificador;
using CamposDatosEmpresa::Recortar;
using CamposDatosEmpresa::TextoClave;
using CamposDatosEmpresa::TextoPila;

namespace {

struct Vinculo
{
    qsizetype columna;
    const TablaDatosEmpresa* destino;
};

QStringList Lista(QLatin1StringView texto)
{
    if (texto.isEmpty())
        return {};
    return QString(texto).split(u',');
}

QString Marcas(qsizetype cantidad)
{
    QStringList m(cantidad, u"?"_s);
    return m.join(u", "_s);
}

// A stored row and the file's row of that key.
struct Guardada
{
    qint64 rowid = 0;
    QVariantList valores; // every column of the stored row, in the table's order
    bool existe = false;  // false: an entry the block's row has just made, no row yet
    int copias = 0;       // the stored rows of that key (of that whole row, in a table without a key)
    int vistas = 0;       // the rows of the block that had this key so far
};

// Whether the value read from the database is the one the import would write. Values of different
// kinds are taken as different, so that at worst a row is written again.
bool MismoValor(const QVariant& guardado, const QVariant& nuevo)
{
    if (guardado.isNull() || nuevo.isNull())
        return guardado.isNull() && nuevo.isNull();
    if (guardado.typeId() == QMetaType::QString || nuevo.typeId() == QMetaType::QString)
        return guardado.typeId() == nuevo.typeId() && guardado.toString() == nuevo.toString();
    return guardado == nuevo;
}

} // namespace

void ImportacionDatosEmpresa::RecordarPropias()
{
    propias_.clear();
    for (const TablaDatosEmpresa* t : TablasDatosEmpresa()) {
        if (t->importador != Importador::Filas || t->compartida || t->clave.isEmpty() ||
            t->clave.contains(u','))
            continue;
        const QString condicion = t->condicion;
        SentenciaSqlite& q = Directa(u"SELECT %1 FROM %2 WHERE %3"_s.arg(
            Identificador(t->clave), Identificador(t->nombre), condicion));
        const QVariantList filtro(condicion.count(u'?'), resumen_.codigoEmpresa);
        QSet<Clave>& claves = propias_[QString(t->nombre)];
        q.Abrir(filtro);
        while (q.Siguiente())
            claves.insert(Clave(q.Valor(0).toString()));
        q.Cerrar();
    }
}

bool ImportacionDatosEmpresa::Vinculado(const TablaDatosEmpresa& destino, const QVariant& valor)
{
    const QString nombre = destino.nombre;
    const QString k = valor.toString();
    const Clave c(k);
    return escritas_.value(nombre).contains(c) || propias_.value(nombre).contains(c);
}

void ImportacionDatosEmpresa::ComprobarVinculos()
{
    for (const Pendiente& p : std::as_const(pendientes_)) {
        if (!Vinculado(*p.destino, p.valor))
            throw ErrorImportacion(
                u"El registro %1 del archivo (tabla %2) se refiere a un dato de la tabla %3 que no está en "
                u"el archivo ni es de esta empresa (%4)."_s.arg(p.registro)
                    .arg(p.tabla, QString(p.destino->nombre), TextoClave({p.columna}, {p.valor})));
    }
    pendientes_.clear();
}

void ImportacionDatosEmpresa::ImportarPorClave(const TablaDatosEmpresa& t, const QVariant& valorEmpresa,
                                               bool filaLeida)
{
    const QString tabla = t.nombre;
    const auto& esquema = Esquema(tabla);
    const qsizetype columnaEmpresa =
        t.columnaEmpresa.isEmpty() ? -1 : esquema.Indice(esquema[t.columnaEmpresa].nombre);
    const QVariant empresa = valorEmpresa.isValid() ? valorEmpresa : QVariant(resumen_.codigoEmpresa);

    // Column positions are resolved once for the block.
    const QStringList nombresClave = Lista(t.clave);
    QList<qsizetype> clave;
    for (const QString& c : nombresClave)
        clave.append(esquema.Indice(esquema[c].nombre));
    const bool todaLaFila = clave.isEmpty();
    QList<Vinculo> vinculos;
    for (const QString& v : Lista(t.vinculos)) {
        const qsizetype separador = v.indexOf(u'>');
        const TablaDatosEmpresa* destino = BuscarTablaDatosEmpresa(v.mid(separador + 1));
        Q_ASSERT(destino && !destino->clave.isEmpty());
        vinculos.append({esquema.Indice(esquema[v.left(separador)].nombre), destino});
    }
    // A stored row with the key is another company's unless the key holds the company or a link
    // that is checked itself.
    bool verificarDueno = !t.compartida && !todaLaFila && !clave.contains(columnaEmpresa);
    for (const Vinculo& v : vinculos)
        verificarDueno = verificarDueno && !clave.contains(v.columna);
    // The sets of keys the rows are checked against, found once for the block: no entry is added to
    // these tables of sets while it runs, so the pointers hold.
    for (const Vinculo& v : vinculos) {
        escritas_[QString(v.destino->nombre)];
        propias_[QString(v.destino->nombre)];
    }
    if (clave.size() == 1)
        escritas_[tabla];
    propias_[tabla];
    QSet<Clave>* escritas = clave.size() == 1 ? &escritas_[tabla] : nullptr;
    const QSet<Clave>& propiasTabla = propias_[tabla];
    QList<std::pair<const QSet<Clave>*, const QSet<Clave>*>> clavesDestino;
    for (const Vinculo& v : vinculos)
        clavesDestino.append(std::make_pair<const QSet<Clave>*, const QSet<Clave>*>(
            &escritas_[QString(v.destino->nombre)], &propias_[QString(v.destino->nombre)]));

    // A shared row (a person who is a technical director or legal representative) that another company
    // names too takes the file's data, but an empty field of the file never blanks what it holds.
    QSet<Clave> deOtras;
    if (t.compartida && !t.ajena.isEmpty()) {
        QStringList citadas;
        for (const QString& c : nombresClave)
            citadas.append(Identificador(c));
        QSqlQuery& q = Ejecutar(
            u"SELECT %1 FROM %2 WHERE %3"_s.arg(citadas.join(u", "_s), Identificador(tabla), t.ajena),
            QVariantList(t.ajena.count(u'?'), empresa));
        QVariantList k;
        while (q.next()) {
            k.clear();
            for (int i = 0; i < nombresClave.size(); ++i)
                k.append(q.value(i));
            deOtras.insert(Clave(Huella(k)));
        }
        Conexion::ComprobarLectura(q);
    }

    // The statements depend only on how many fields a row carries: built once per length.
    struct Plan
    {
        QList<qsizetype> columnas;  // the columns written, in the order of the row's values
        QList<qsizetype> asignadas; // positions (in columnas) outside the key
        QList<qsizetype> deClave;   // positions (in columnas) of the key, in the key's order
        QStringList nombresBusqueda;
        QString actualizar, insertar;
        SentenciaSqlite* actualizarDirecta = nullptr;
        SentenciaSqlite* insertarDirecta = nullptr;
        // The stored rows a row of this length may match, by key (for a table without a key of its
        // own, the key is every column the row carries).
        QHash<Clave, Guardada> guardadas;
        bool hayGuardadas = false; // rows were read from the database into guardadas
    };
    // The texts of the block's keys, kept while its tables of keys are (declared after it).
    CamposDatosEmpresa::TextosClaves textosBloque;
    QHash<qsizetype, Plan> planes;
    const QString citada = Identificador(tabla);
    // The stored rows are read once, not looked up row by row: a key without an index of its own
    // would be a scan per row. Only the company's rows when the key holds the company.
    const auto leerGuardadas = [&](const QStringList& columnas, QHash<Clave, Guardada>& guardadas) {
        // The key's values are taken from the row's, by the key columns' places in the table.
        QList<qsizetype> enClave;
        for (const QString& c : columnas)
            enClave.append(esquema.Indice(esquema[c].nombre));
        QStringList todas;
        for (const auto& c : esquema.Columnas())
            todas.append(Identificador(c.nombre));
        QString sql = u"SELECT rowid, %1 FROM %2"_s.arg(todas.join(u", "_s), citada);
        QVariantList filtro;
        if (columnaEmpresa >= 0 && (todaLaFila || clave.contains(columnaEmpresa))) {
            sql += u" WHERE %1 = ?"_s.arg(Identificador(esquema.Columnas().at(columnaEmpresa).nombre));
            filtro.append(empresa);
        }
        SentenciaSqlite& q = Directa(sql);
        q.Abrir(filtro);
        QVariantList k;
        TextoPila huella;
        while (q.Siguiente()) {
            Guardada g{q.Valor(0).toLongLong(), {}, true, 1};
            g.valores.reserve(esquema.Cantidad());
            for (qsizetype i = 0; i < esquema.Cantidad(); ++i)
                g.valores.append(q.Valor(1 + int(i)));
            k.clear();
            for (qsizetype i : enClave)
                k.append(g.valores.at(i));
            const Clave claveGuardada = ClavePrestada(huella, k);
            auto igual = guardadas.find(claveGuardada);
            if (igual == guardadas.end()) {
                guardadas.insert(textosBloque.Guardar(claveGuardada), std::move(g));
            } else {
                g.copias = igual->copias + 1;
                *igual = std::move(g);
            }
        }
        q.Cerrar();
    };
    QHash<Clave, Guardada> guardadasPorClave;
    if (!todaLaFila)
        leerGuardadas(nombresClave, guardadasPorClave);
    const bool hayGuardadasPorClave = !guardadasPorClave.isEmpty();

    const auto planPara = [&](qsizetype cantidad) -> Plan& {
        auto it = planes.find(cantidad);
        if (it != planes.end())
            return *it;
        Plan p;
        for (qsizetype i = 0; i < cantidad; ++i) {
            if (i != columnaEmpresa)
                p.columnas.append(i);
        }
        if (columnaEmpresa >= 0)
            p.columnas.append(columnaEmpresa);
        QStringList nombres, citadas, asignar;
        for (qsizetype k = 0; k < p.columnas.size(); ++k) {
            const QString& n = esquema.Columnas().at(p.columnas.at(k)).nombre;
            nombres.append(n);
            citadas.append(Identificador(n));
            if (!todaLaFila && !clave.contains(p.columnas.at(k))) {
                p.asignadas.append(k);
                asignar.append(Identificador(n) + u" = ?"_s);
            }
        }
        if (todaLaFila) {
            for (qsizetype k = 0; k < p.columnas.size(); ++k)
                p.deClave.append(k);
        } else {
            for (qsizetype c : clave)
                p.deClave.append(p.columnas.indexOf(c)); // -1: the row does not reach that column
        }
        if (todaLaFila)
            leerGuardadas(nombres, p.guardadas);
        p.hayGuardadas = !p.guardadas.isEmpty();
        p.nombresBusqueda = todaLaFila ? nombres : nombresClave;
        if (!asignar.isEmpty())
            p.actualizar = u"UPDATE %1 SET %2 WHERE rowid = ?"_s.arg(citada, asignar.join(u", "_s));
        p.insertar =
            u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(citada, citadas.join(u", "_s), Marcas(citadas.size()));
        p.insertarDirecta = &Directa(p.insertar);
        if (!p.actualizar.isEmpty())
            p.actualizarDirecta = &Directa(p.actualizar);
        return *planes.insert(cantidad, p);
    };

    QStringList campos;
    if (filaLeida)
        Separar(campos);
    int filas = 0;
    QVariantList valores;
    QVariantList parametros;
    TextoPila huella; // the row's key
    TextoPila texto;  // a value's text, to look up
    while (filaLeida || SiguienteFila(campos)) {
        filaLeida = false;
        LimiteCampos(tabla, campos, esquema.Cantidad());
        Plan& plan = planPara(campos.size());

        // The row whole: every field it carries, the company column always.
        valores.clear();
        const qsizetype ultimo = campos.size() - 1;
        for (qsizetype c : plan.columnas) {
            if (c == columnaEmpresa) {
                valores.append(empresa);
                continue;
            }
            const QString campo = c == ultimo ? Recortar(campos.at(c)) : campos.at(c);
            valores.append(ValorColumna(tabla, esquema.Columnas().at(c), campo, int(c)));
        }
        const auto valorDe = [&](qsizetype columna) -> QVariant {
            const qsizetype k = plan.columnas.indexOf(columna);
            return k < 0 ? QVariant() : valores.at(k);
        };

        // The key's values are read in place, never copied: the row's key text is built from them.
        const QVariant nulo;
        const auto valorClave = [&](qsizetype i) -> const QVariant& {
            const qsizetype k = plan.deClave.at(i);
            return k < 0 ? nulo : valores.at(k);
        };
        huella.clear();
        for (qsizetype i = 0; i < plan.deClave.size(); ++i) {
            const QVariant& v = valorClave(i);
            if (!todaLaFila && v.isNull())
                throw ErrorImportacion(
                    u"El registro %1 del archivo (tabla %2) no tiene el dato de la columna %3 (campo %4)."_s
                        .arg(registroFila_)
                        .arg(tabla, nombresClave.at(i))
                        .arg(clave.at(i) + 1));
            AgregarHuella(huella, v);
        }
        const Clave claveFila = ClavePrestada(huella);
        const auto textoClave = [&] {
            QVariantList valoresClave;
            for (qsizetype i = 0; i < plan.deClave.size(); ++i)
                valoresClave.append(valorClave(i));
            return TextoClave(plan.nombresBusqueda, valoresClave);
        };
        QHash<Clave, Guardada>& guardadas = todaLaFila ? plan.guardadas : guardadasPorClave;
        // The stored row, or the entry of the row about to be added, its key's text kept by the block:
        // with no stored rows, in one look-up.
        Guardada* guardada = nullptr;
        if (todaLaFila ? plan.hayGuardadas : hayGuardadasPorClave) {
            auto encontrada = guardadas.find(claveFila);
            if (encontrada == guardadas.end())
                encontrada = guardadas.insert(textosBloque.Guardar(claveFila), Guardada{});
            guardada = &*encontrada;
        } else {
            guardada = &guardadas[textosBloque.Guardar(claveFila)];
        }
        if (!todaLaFila && guardada->vistas > 0)
            throw ErrorImportacion(
                u"El registro %1 del archivo (tabla %2) repite el dato de un registro anterior (%3)."_s
                    .arg(registroFila_)
                    .arg(tabla, textoClave()));

        for (qsizetype i = 0; i < vinculos.size(); ++i) {
            const Vinculo& v = vinculos.at(i);
            const QVariant valor = valorDe(v.columna);
            if (valor.isNull())
                continue;
            // A row the file brings in a later block is checked when the file has been read.
            texto.clear();
            AgregarTexto(texto, valor);
            const Clave k = ClavePrestada(texto);
            if (!clavesDestino.at(i).first->contains(k) && !clavesDestino.at(i).second->contains(k))
                pendientes_.append({tabla, registroFila_, esquema.Columnas().at(v.columna).nombre, v.destino,
                                    CamposDatosEmpresa::Propio(valor)});
        }

        // Update the stored row of that key; add the row when there is none. A stored row that was
        // not the company's when the import began, nor written by it, is another company's. A table
        // without a key holds a row as many times as the file writes it: each stored row equal to it
        // stands for one of the file's, and each one more is added.
        ++guardada->vistas;
        if (guardada->existe && guardada->vistas <= guardada->copias) {
            if (verificarDueno) {
                texto.clear();
                AgregarTexto(texto, valorClave(0));
                const Clave k = ClavePrestada(texto);
                if (!propiasTabla.contains(k) && !(escritas && escritas->contains(k)))
                    throw ErrorImportacion(
                        u"El registro %1 del archivo (tabla %2) modificaría un dato que no es de esta empresa (%3)."_s
                            .arg(registroFila_)
                            .arg(tabla, textoClave()));
            }
            // A row the file brings unchanged is not written again.
            bool igual = true;
            for (qsizetype k : plan.asignadas)
                igual = igual && MismoValor(guardada->valores.value(plan.columnas.at(k)), valores.at(k));
            const bool compartida = deOtras.contains(claveFila);
            if (compartida && !igual) {
                // Only the fields the file fills.
                QStringList asignar;
                parametros.clear();
                for (qsizetype k : plan.asignadas) {
                    const QVariant& guardado = guardada->valores.value(plan.columnas.at(k));
                    if (valores.at(k).isNull() || MismoValor(guardado, valores.at(k)))
                        continue;
                    asignar.append(Identificador(esquema.Columnas().at(plan.columnas.at(k)).nombre) +
                                   u" = ?"_s);
                    parametros.append(valores.at(k));
                }
                if (!asignar.isEmpty()) {
                    parametros.append(guardada->rowid);
                    Directo(u"UPDATE %1 SET %2 WHERE rowid = ?"_s.arg(citada, asignar.join(u", "_s)),
                            parametros);
                }
            } else if (!plan.actualizar.isEmpty() && !igual) {
                parametros.clear();
                for (qsizetype k : plan.asignadas)
                    parametros.append(valores.at(k));
                parametros.append(guardada->rowid);
                plan.actualizarDirecta->Ejecutar(parametros);
            }
        } else {
            plan.insertarDirecta->Ejecutar(valores);
            guardada->rowid = plan.insertarDirecta->UltimaClave();
            guardada->existe = true;
        }
        if (escritas) {
            texto.clear();
            AgregarTexto(texto, valorClave(0));
            escritas->insert(textosEscritas_.Guardar(ClavePrestada(texto)));
        }
        ++filas;
    }
    Contar(tabla, filas);
}

void ImportacionDatosEmpresa::ImportarCatalogo(const TablaDatosEmpresa& t)
{
    // The classes the program ships, and those a user added, keep their data: the file adds those whose
    // key the database lacks, so that its items never name a class that is not here.
    const QString tabla = t.nombre;
    const auto& esquema = Esquema(tabla);
    const QString& nombreClave = esquema[QString(t.clave)].nombre;
    const qsizetype clave = esquema.Indice(nombreClave);
    QStringList campos;
    QStringList columnas;
    QVariantList valores;
    int filas = 0;
    while (SiguienteFila(campos)) {
        LimiteCampos(tabla, campos, esquema.Cantidad());
        columnas.clear();
        valores.clear();
        const qsizetype ultimo = campos.size() - 1;
        for (qsizetype i = 0; i <= ultimo; ++i) {
            const auto& columna = esquema.Columnas().at(i);
            const QString campo = i == ultimo ? Recortar(campos.at(i)) : campos.at(i);
            columnas.append(Identificador(columna.nombre));
            valores.append(ValorColumna(tabla, columna, campo, int(i)));
        }
        if (valores.value(clave).isNull())
            Requerido(tabla, nombreClave, campos, int(clave));
        Directo(u"INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO NOTHING"_s.arg(
                    Identificador(tabla), columnas.join(u", "_s), Marcas(columnas.size()),
                    Identificador(nombreClave)),
                valores);
        ++filas;
    }
    Contar(tabla, filas);
}
