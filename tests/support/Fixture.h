#pragma once

#include "common/base/Conexion.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

// The fixture's companies and the keys of their rows, for tests to name what they look at.
namespace Fixture {

struct Documento
{
    QString tipo;
    QString numero;
};

// Companies (EMPRESAS.CODIGO).
inline constexpr int kJuridica = 1; // society, company of the province, with a group and a joint tender
inline constexpr int kFisica = 2;   // sole owner, married
inline constexpr int kAsociada = 3; // 'U': member of both groups
inline constexpr int kSocioLicitacion = 4; // 'U': partner of the legal person's tender
// A large society with long names and long lists (CargarEmpresaGrande, not in Empresas): 33 secondary
// activities, 25 registry changes, 18 members, 14 technical representatives, 26 members in its group,
// 30 account holders and 30 commercial references; its first member represents it.
inline constexpr int kGrande = 5;
inline const QString kRazonSocialGrande = QStringLiteral(
    "CONSORCIO CONSTRUCTOR Y CONSULTOR DE INFRAESTRUCTURA VIAL, HIDRÁULICA Y SANITARIA DEL NOROESTE "
    "ARGENTINO SOCIEDAD ANÓNIMA");
inline const Documento kPrimerIntegranteGrande{QStringLiteral("DNI"), QStringLiteral("31000000")};

inline const QString kRazonSocialJuridica = QStringLiteral("CONSTRUCTORA DEL VALLE S.A.");
inline const QString kCuitJuridica = QStringLiteral("30712345671");
inline const QString kCodigoQernJuridica = QStringLiteral("1520");
inline const QString kRazonSocialFisica = QStringLiteral("PEREYRA RAÚL ALBERTO");
inline const QString kCuitFisica = QStringLiteral("20178445635");
inline const QString kCodigoQernFisica = QStringLiteral("1877");
inline const QString kRazonSocialAsociada = QStringLiteral("HORMIGONES ANDINOS S.R.L.");
inline const QString kRazonSocialSocio = QStringLiteral("VIALIDAD Y MONTAJES S.A.");

// People of the legal person.
inline const Documento kPresidente{QStringLiteral("DNI"), QStringLiteral("20111222")}; // member, represents
inline const Documento kVicepresidente{QStringLiteral("DNI"), QStringLiteral("22333444")}; // member
inline const Documento kApoderadoJuridica{QStringLiteral("DNI"), QStringLiteral("25555666")};
inline const Documento kRepLegalJuridica{QStringLiteral("DNI"), QStringLiteral("27777888")};
inline const Documento kContadorJuridica{QStringLiteral("DNI"), QStringLiteral("23999000")};
inline const Documento kIngenieroJuridica{QStringLiteral("DNI"),
                                          QStringLiteral("24123456")};                       // technical rep.
inline const Documento kArquitectaJuridica{QStringLiteral("LC"), QStringLiteral("6543210")}; // technical rep.
// People of the natural person.
inline const Documento kDueno{QStringLiteral("DNI"), QStringLiteral("17844563")}; // also its technical rep.
inline const Documento kConyuge{QStringLiteral("DNI"), QStringLiteral("18666777")};
inline const Documento kApoderadoFisica{QStringLiteral("DNI"), QStringLiteral("28111333")};
inline const Documento kRepLegalFisica{QStringLiteral("DNI"), QStringLiteral("30555777")};
inline const Documento kContadorFisica{QStringLiteral("DNI"), QStringLiteral("29222444")};

// DOMICILIO.ID
inline constexpr int kDomicilioLegalJuridica = 1;
inline constexpr int kDomicilioRealJuridica = 2;
inline constexpr int kDomicilioProvinciaJuridica = 3;
inline constexpr int kDomicilioLegalFisica = 4;
inline constexpr int kDomicilioRealFisica = 5;
inline constexpr int kDomicilioIngenieroJuridica = 6;
inline constexpr int kDomicilioDuenoTecnico = 7;

// REFERENCIAS.ID (the first reference of the table is 0), CUENTABANCARIA.ID, HOLDING.ID
inline constexpr int kReferenciaBancariaJuridica = 0;
inline constexpr int kReferenciaComercialJuridica = 1;
inline constexpr int kReferenciaBancariaFisica = 2;
inline constexpr int kReferenciaComercialFisica = 3;
inline constexpr int kCuentaJuridica = 1;
inline constexpr int kCuentaFisica = 2;
inline constexpr int kGrupoJuridica = 1;
inline constexpr int kGrupoFisica = 2;

// Both companies close their year in December and hold these two balances.
inline const QDate kBalanceAnterior{2022, 12, 31};
inline const QDate kBalanceUltimo{2023, 12, 31};

// TIPOEQUIPOEMP.ID and BIENESRAICES.ID
inline constexpr int kEquipoAfectadoJuridica = 1;   // in the balance, used in the activity
inline constexpr int kEquipoNoAfectadoJuridica = 2; // in the balance, not used in the activity
inline constexpr int kEquipoFueraBalanceJuridica = 3;
inline constexpr int kEquipoAfectadoFisica = 4;
inline constexpr int kEquipoFueraBalanceFisica = 5;
inline constexpr int kInmuebleJuridica = 1; // used in the activity
inline constexpr int kInmuebleFisica = 2;   // not used in the activity

// OBRA.ID
inline const QString kObraTerminadaJuridica = QStringLiteral("1_000000115032021");   // public, joint venture
inline const QString kObraEnEjecucionJuridica = QStringLiteral("1_000000201062023"); // public
inline const QString kObraTerminadaFisica = QStringLiteral("2_000000110052022");     // private
inline const QString kObraEnEjecucionFisica = QStringLiteral("2_000000220022024");   // own account

// COMITENTE.ID, EMPRESAUTE.ID
inline constexpr int kComitenteVialidad = 1;
inline constexpr int kComitenteMunicipalidad = 2;
inline constexpr int kComitentePrivado = 3; // client of the natural person's private work
inline constexpr int kUtePropia = 1;        // the legal person itself, as a joint-venture partner
inline constexpr int kUteSocio = 2;

// Tenders (AÑO, NUMERO, COMITENTE, TIPOLIC).
inline constexpr int kLicitacionAnio = 2024;
inline constexpr int kLicitacionJuridicaNumero = 15; // with kComitenteVialidad, 'P', in joint venture
inline constexpr int kLicitacionFisicaNumero = 7;    // with kComitenteMunicipalidad, 'R', alone

// A fresh database under a temporary VORANE_HOME (set for the object's life, restored after), created
// by the program's own start-up and filled through plain bound SQL. Everything is committed when the
// constructor returns; the fixture keeps one connection, outside any transaction, for the test's
// reads and further rows.
class BaseDePrueba
{
public:
    enum class Contenido
    {
        SoloDatosIniciales, // schema and shipped rows only
        Empresas            // also both companies
    };
    using Fila = QList<QPair<QString, QVariant>>;

    explicit BaseDePrueba(Contenido contenido = Contenido::Empresas);
    ~BaseDePrueba();
    BaseDePrueba(const BaseDePrueba&) = delete;
    BaseDePrueba& operator=(const BaseDePrueba&) = delete;

    QString home() const { return dir_.path(); }
    QString ruta() const;
    Conexion& conexion() { return *conexion_; }

    // Adds a row inside the fixture connection's transaction; Confirmar() makes it visible to others.
    void Insertar(const QString& tabla, const Fila& fila);
    void Confirmar() { conexion_->Confirmar(); }
    // Reads on the fixture's connection (its own pending rows included).
    QVariant Valor(const QString& sql, const QVariantList& valores = {});
    qint64 Contar(const QString& tabla, const QString& filtro = {}, const QVariantList& valores = {});

    // Each fills one company with everything it carries; Empresas runs both.
    void CargarEmpresaJuridica();
    void CargarEmpresaFisica();
    void CargarEmpresaGrande();

    // Gives the company cantidad more works in execution, each with two specialities, an extension of term
    // and amount and two certifications, all chosen for the technical capacity and counted in its
    // production period (which the company must have): enough for the works forms to run over pages.
    void CargarObrasNumerosas(int empresa, int cantidad);

    // Closes the fixture's connection (to test files with no connection open).
    void Cerrar() { conexion_.reset(); }

private:
    void cargarComunes();

    QTemporaryDir dir_;
    bool habiaHome_ = false;
    QByteArray homeAnterior_;
    std::unique_ptr<Conexion> conexion_;
    bool comunesCargados_ = false;
};

} // namespace Fixture
