#pragma once

#include "ModulesFixture.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dmconf.h"

namespace cp::test {

// The demo database with a user logged in, and writes committed by another seat.
class AdminTest : public ModulesTest {
protected:
    void entra(const QString& login) {
        data::Query& logado = *data::Dmconf().QUsuarioLogado;
        logado.close();
        logado.open();
        ASSERT_TRUE(logado.locate(QStringLiteral("LOGIN"), login));
    }

    void commitOnOtherSeat(const QString& sql) {
        fb::Transaction t(otherSeat);
        fb::Statement(t, sql).execute();
        t.commit();
    }
};

} // namespace cp::test
