/*
 * Exercises the data modules against a test database. A second connection, read through
 * otherSeatValue, shows only what has been committed. The tests cover when posted rows reach the
 * server and when other connections see them, generator keys, shared-dataset use counts, and
 * required-field handling per module. They also cover server errors during apply, master-detail
 * following, ad hoc commands that commit the whole default transaction, ExisteIgual, the grid
 * model and in-memory datasets.
 */
#include "ModulesFixture.h"
#include "data/DatasetModel.h"
#include "data/MemDataset.h"
#include "data/fb/DatabaseError.h"
#include "data/modules/Dm.h"
#include "data/modules/DmAuxiliar.h"
#include "data/modules/DmMovimento.h"
#include "data/modules/Dmconf.h"

#include <QAbstractItemModelTester>

using namespace cp;
using namespace cp::data;
using cp::test::ModulesTest;

// post applies the row to the server at once, so nothing stays pending. The other seat still
// counts 0 until commitRetaining, and then counts 1.
TEST_F(ModulesTest, PostedRowIsAppliedAtOnceButSeenByOthersOnlyAfterCommitRetaining) {
    TDm& dm = Dm();
    dm.QTipoDespesas->open();
    dm.QTipoDespesas->append();
    const int code = dm.QTipoDespesas->asInt("CODTIPODESPESA");
    EXPECT_GT(code, 0) << "the key is drawn when the row is created";
    dm.QTipoDespesas->setValue("DESCRICAO", "ALUGUEL DO GALPÃO");
    ASSERT_TRUE(dm.QTipoDespesas->post());
    EXPECT_FALSE(dm.QTipoDespesas->hasPendingUpdates());

    const QString count =
        QStringLiteral("SELECT COUNT(*) FROM TIPODESPESA WHERE CODTIPODESPESA=%1").arg(code);
    EXPECT_EQ(otherSeatValue(count).toInt(), 0);
    dm.Transaction.commitRetaining();
    EXPECT_TRUE(dm.QTipoDespesas->active()) << "open datasets survive the retaining commit";
    EXPECT_EQ(otherSeatValue(count).toInt(), 1);
}

// Cancelling does not give the drawn key back. The second append gets first + 1. The final count
// match shows that the cancelled rows left nothing on the server.
TEST_F(ModulesTest, CancelledInsertLeavesAGapInTheGenerator) {
    Query& q = *Dm().QTipoDespesas;
    q.open();
    q.append();
    const int first = q.asInt("CODTIPODESPESA");
    q.cancel();
    q.append();
    EXPECT_EQ(q.asInt("CODTIPODESPESA"), first + 1);
    q.cancel();
    EXPECT_EQ(q.recordCount(), otherSeatValue("SELECT COUNT(*) FROM TIPODESPESA").toInt());
}

// OpenDataSet and CloseDataSet keep a use count. Only the close that matches the last open
// actually closes the dataset and unprepares it.
TEST_F(ModulesTest, UseCountKeepsASharedDatasetOpen) {
    TDm& dm = Dm();
    Query* shared = dm.QPlanosPgto;
    dm.OpenDataSet(shared, true); // first window
    dm.OpenDataSet(shared, true); // second window
    dm.CloseDataSet(shared);
    EXPECT_TRUE(shared->active()) << "the second window still uses it";
    dm.CloseDataSet(shared);
    EXPECT_FALSE(shared->active());
    EXPECT_FALSE(shared->prepared());
}

// An empty required field makes post return false and leaves the row in Insert state. Dm shows
// nothing, while Dmconf shows one timed message naming the field.
TEST_F(ModulesTest, RequiredFieldLeftEmptyAbandonsThePostPerModule) {
    // Dm is silent; Dmconf and DmAuxiliar say why in the timed message.
    Query& suppliers = *Dm().QFornecedores;
    suppliers.open();
    suppliers.append();
    EXPECT_FALSE(suppliers.post());
    EXPECT_EQ(suppliers.state(), Dataset::State::Insert) << "the row stays being inserted";
    EXPECT_TRUE(messages.shown().isEmpty());

    // The cancel at the end leaves the shared users dataset out of Insert state.
    Query& users = *Dmconf().QUsuarios;
    users.append();
    ASSERT_TRUE(users.field("LOGIN").required);
    EXPECT_FALSE(users.post());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().kind, "timed");
    EXPECT_TRUE(messages.shown().first().text.contains("LOGIN"));
    users.cancel();
}

// A duplicate key reaches the caller as a DatabaseError flagged as a unique violation. The row
// stays pending, so the retaining rollback is needed to discard it.
TEST_F(ModulesTest, ServerErrorWhileApplyingReachesTheCallerAndLeavesTheRowPending) {
    Query& q = *Dm().QTipoDespesas;
    q.open();
    const int existing = q.asInt("CODTIPODESPESA");
    q.append();
    q.setValue("CODTIPODESPESA", existing); // a key already taken
    q.setValue("DESCRICAO", "DUPLICADA");
    try {
        q.post();
        FAIL() << "duplicate key accepted";
    } catch (const fb::DatabaseError& e) {
        EXPECT_TRUE(e.isUniqueViolation());
    }
    EXPECT_TRUE(q.hasPendingUpdates());
    Dm().Transaction.rollbackRetaining();
}

// For cheques, an apply error does not escape. The module shows a message, post still returns
// true, and the row stays pending until the rollback.
TEST_F(ModulesTest, ChequeApplyErrorIsReportedAndThePostGoesOn) {
    Query& cheques = *DmMovimento().QCheques;
    cheques.open();
    cheques.append();
    const QVariant taken = cheques.valueAt(0, cheques.fieldIndex("CODCHEQUE"));
    cheques.setValue("CODCHEQUE", taken);
    EXPECT_TRUE(cheques.post());
    // The expected message text must be kept exactly as it is here.
    EXPECT_TRUE(messages.saw("Nao foi possível gravar Cheque"));
    EXPECT_TRUE(cheques.hasPendingUpdates());
    DmMovimento().TsMovimento.rollbackRetaining();
}

// For every supplier row, the contacts detail must hold exactly the rows the other seat counts for
// that supplier's code.
TEST_F(ModulesTest, DetailFollowsTheMastersCurrentRow) {
    TDm& dm = Dm();
    dm.QFornecedores->open();
    dm.QContatosForn->open();
    for (dm.QFornecedores->first(); !dm.QFornecedores->eof(); dm.QFornecedores->next()) {
        const QVariant supplier = dm.QFornecedores->value("CODFORNECEDOR");
        const int expected =
            otherSeatValue(
                QStringLiteral("SELECT COUNT(*) FROM CONTATOSFORN WHERE CODFORNECEDOR=%1")
                    .arg(supplier.toInt()))
                .toInt();
        EXPECT_EQ(dm.QContatosForn->recordCount(), expected);
        if (expected > 0) {
            EXPECT_EQ(dm.QContatosForn->value("CODFORNECEDOR"), supplier);
        }
    }
    // A new detail row receives the current master's key.
    dm.QContatosForn->append();
    EXPECT_EQ(dm.QContatosForn->value("CODFORNECEDOR"), dm.QFornecedores->value("CODFORNECEDOR"));
    dm.QContatosForn->cancel();
}

TEST_F(ModulesTest, DetailOfADetailComesBackWhenItsMasterIsReopened) {
    // Users → areas → actions: reopening the areas must bring the actions back.
    TDmconf& conf = Dmconf();
    ASSERT_TRUE(conf.QUsuarios->locate("LOGIN", QStringLiteral("CAIXA")));
    ASSERT_TRUE(conf.QTabelasFunc->active());
    ASSERT_TRUE(conf.QAcaoTabela->active());
    // Moving to the first user and locating CAIXA again reopens the areas. The actions, a detail
    // of the areas, must then reopen with them.
    conf.QUsuarios->first();
    ASSERT_TRUE(conf.QUsuarios->locate("LOGIN", QStringLiteral("CAIXA")));
    EXPECT_TRUE(conf.QAcaoTabela->active());
    EXPECT_FALSE(conf.QAcaoTabela->isEmpty()) << "CAIXA's first area has its actions";
    EXPECT_EQ(conf.QAcaoTabela->value("CODTABELAFUNC"), conf.QTabelasFunc->value("CODTABELAFUNC"));
}

TEST_F(ModulesTest, AdHocPathCommitsAllPendingWorkOfTheDefaultTransaction) {
    TDm& dm = Dm();
    dm.QTipoDespesas->open();
    dm.QTipoDespesas->append();
    dm.QTipoDespesas->setValue("DESCRICAO", "PENDENTE");
    dm.QTipoDespesas->post();

    // The key is drawn from the generator before the insert. The value containing a quote and '&'
    // is passed as a parameter and must be stored unchanged.
    const qlonglong code = dm.ProximoCodigo("GEN_MOVCONTA");
    dm.ExecutaComando("INSERT INTO MOVCONTA (CODMOVCONTA, VALOR, HISTORICO, STATUS, CONFERIDO) "
                      "VALUES (:CODMOVCONTA, :VALOR, :HISTORICO, 'P', 'N');",
                      {{"CODMOVCONTA", code}, {"VALOR", 10.5}, {"HISTORICO", "O'Brien & Cia"}});
    EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM TIPODESPESA WHERE DESCRICAO='PENDENTE'").toInt(),
              0);
    // Executing COMMIT commits everything pending in the default transaction. That includes the
    // earlier posted TIPODESPESA row, which the other seat did not see before.
    dm.ExecutaComando("COMMIT;");
    EXPECT_EQ(otherSeatValue(
                  QStringLiteral("SELECT HISTORICO FROM MOVCONTA WHERE CODMOVCONTA=%1").arg(code))
                  .toString(),
              QStringLiteral("O'Brien & Cia"));
    EXPECT_EQ(otherSeatValue("SELECT COUNT(*) FROM TIPODESPESA WHERE DESCRICAO='PENDENTE'").toInt(),
              1)
        << "the commit takes every pending row of the transaction with it";
}

// ExisteIgual reports whether any row matches the given WHERE clause. To exclude the row being
// edited, the caller adds a condition on its own code. The injection-like text is bound as a
// value, so it matches nothing.
TEST_F(ModulesTest, ExisteIgualFindsAnyMatchingRowIncludingTheOneBeingEdited) {
    TDmAuxiliar& aux = DmAuxiliar();
    EXPECT_TRUE(aux.ExisteIgual("USUARIOS", "WHERE UPPER(LOGIN)=:LOGIN", {{"LOGIN", "ADMIN"}}));
    EXPECT_FALSE(aux.ExisteIgual("USUARIOS", "WHERE UPPER(LOGIN)=:LOGIN AND CODUSUARIO<>:COD",
                                 {{"LOGIN", "ADMIN"}, {"COD", 1}}));
    EXPECT_FALSE(
        aux.ExisteIgual("USUARIOS", "WHERE UPPER(LOGIN)=:LOGIN", {{"LOGIN", "X' OR 1=1"}}));
}

// The model's row count tracks posts, removals and close, under an item-model tester that fails
// fatally on any inconsistent model signal.
TEST_F(ModulesTest, GridModelFollowsTheDataset) {
    Query& q = *Dm().QTipoDespesas;
    q.open();
    DatasetModel model(&q);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int before = model.rowCount();
    q.append();
    q.setValue("DESCRICAO", "NOVA");
    q.post();
    EXPECT_EQ(model.rowCount(), before + 1);
    q.remove();
    EXPECT_EQ(model.rowCount(), before);
    q.close();
    EXPECT_EQ(model.rowCount(), 0);
}

// The in-memory list refuses to post while the required VALOR is empty. Once VALOR is 12.5,
// onCalcFields computes DOBRO as 12.5 × 2 = 25.
TEST(MemDataset, WorkListWithCalculatedFields) {
    MemDataset list("CdsCheques");
    list.declareField(FieldDef::column("VALOR", FieldKind::Float)).required = true;
    list.declareField(FieldDef::calculatedField("DOBRO", FieldKind::Float, "Dobro"));
    list.onCalcFields = [](Dataset& d) { d.setValue("DOBRO", d.asFloat("VALOR") * 2); };
    list.open();
    list.append();
    EXPECT_FALSE(list.post()) << "required value missing";
    list.setValue("VALOR", 12.5);
    ASSERT_TRUE(list.post());
    EXPECT_DOUBLE_EQ(list.asFloat("DOBRO"), 25.0);
    EXPECT_EQ(list.recordCount(), 1);
}
