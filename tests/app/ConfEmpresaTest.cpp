/*
 * Checks how the data module reads per-company parameters. After the logged company is chosen and
 * its configuration is loaded, LeParametroEmpresa returns a parameter's value as text. It returns
 * an empty string when the name is absent or belongs only to another company.
 */
#include "ModulesFixture.h"
#include "data/modules/Dm.h"

namespace cp::test {
namespace {

class ConfEmpresaTest : public ModulesTest {};

TEST_F(ConfEmpresaTest, ReadsTheParametersOfTheLoggedCompany) {
    data::TDm& dm = data::Dm();
    dm.CodEmpresaLogada = QStringLiteral("1");
    dm.CarregaConfEmpresa();
    EXPECT_EQ(dm.LeParametroEmpresa(dm.CdsConfEmpresa, QStringLiteral("TIPOMOVPAG")), "2");
    EXPECT_EQ(dm.LeParametroEmpresa(dm.CdsConfEmpresa, QStringLiteral("CODNATOPPAGPIX")), "2");
    EXPECT_EQ(dm.LeParametroEmpresa(dm.CdsConfEmpresa, QStringLiteral("NAOCONFIGURADO")), "");
}

TEST_F(ConfEmpresaTest, SeesAParameterSetByAnotherSeatAndNoOtherCompanys) {
    {
        // The rows are inserted and committed through otherSeat before the company is loaded, so
        // the reader sees data committed by a separate transaction.
        fb::Transaction t(otherSeat);
        fb::Statement(t, "INSERT INTO CONFEMPRESA (CODEMPRESA, NOMEPARAM, VALOR) "
                         "VALUES (1, 'NOVOPARAM', 'X1')")
            .execute();
        fb::Statement(t, "INSERT INTO CONFEMPRESA (CODEMPRESA, NOMEPARAM, VALOR) "
                         "VALUES (2, 'SOOUTRA', 'Y')")
            .execute();
        t.commit();
    }
    data::TDm& dm = data::Dm();
    dm.CodEmpresaLogada = QStringLiteral("1");
    dm.CarregaConfEmpresa();
    // Each reading fetches the company's rows again.
    EXPECT_EQ(dm.LeParametroEmpresa(dm.CdsConfEmpresa, QStringLiteral("NOVOPARAM")), "X1");
    // SOOUTRA exists only for company 2, so company 1 gets an empty string.
    EXPECT_EQ(dm.LeParametroEmpresa(dm.CdsConfEmpresa, QStringLiteral("SOOUTRA")), "");
}

} // namespace
} // namespace cp::test
