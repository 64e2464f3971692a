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

using namespace Qt::StringLiterals;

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
inline const QString kRazonSocialGrande =
    u"CONSORCIO CONSTRUCTOR Y CONSULTOR DE INFRAESTRUCTURA VIAL, HIDRÁULICA Y SANITARIA DEL NOROESTE "
    u"ARGENTINO SOCIEDAD ANÓNIMA"_s;
inline const Documento kPrimerIntegranteGrande{u"DNI"_s, u"31000000"_s};

inline const QString kRazonSocialJuridica = u"CONSTRUCTORA DEL VALLE S.A."_s;
inline const QString kCuitJuridica = u"30712345671"_s;
inline const QString kCodigoQernJuridica = u"1520"_s;
inline const QString kRazonSocialFisica = u"PEREYRA RAÚL ALBERTO"_s;
inline const QString kCuitFisica = u"20178445635"_s;
inline const QString kCodigoQernFisica = u"1877"_s;
inline const QString kRazonSocialAsociada = u"HORMIGONES ANDINOS S.R.L."_s;
inline const QString kRazonSocialSocio = u"VIALIDAD Y MONTAJES S.A."_s;

// People of the legal person.
inline const Documento kPresidente{u"DNI"_s, u"20111222"_s};     // member, represents
inline const Documento kVicepresidente{u"DNI"_s, u"22333444"_s}; // member
inline const Documento kApoderadoJuridica{u"DNI"_s, u"25555666"_s};
inline const Documento kRepLegalJuridica{u"DNI"_s, u"27777888"_s};
inline const Documento kContadorJuridica{u"DNI"_s, u"23999000"_s};
inline const Documento kIngenieroJuridica{u"DNI"_s, u"24123456"_s}; // technical rep.
inline const Documento kArquitectaJuridica{u"LC"_s, u"6543210"_s};  // technical rep.
// People of the natural person.
inline const Documento kDueno{u"DNI"_s, u"17844563"_s}; // also its technical rep.
inline const Documento kConyuge{u"DNI"_s, u"18666777"_s};
inline const Documento kApoderadoFisica{u"DNI"_s, u"28111333"_s};
inline const Documento kRepLegalFisica{u"DNI"_s, u"30555777"_s};
inline const Documento kContadorFisica{u"DNI"_s, u"29222444"_s};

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
inline const QString kObraTerminadaJuridica = u"1_000000115032021"_s;   // public, joint venture
inline const QString kObraEnEjecucionJuridica = u"1_000000201062023"_s; // public
inline const QString kObraTerminadaFisica = u"2_000000110052022"_s;     // private
inline const QString kObraEnEjecucionFisica = u"2_000000220022024"_s;   // own account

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
