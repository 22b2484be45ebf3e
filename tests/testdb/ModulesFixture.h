#pragma once

#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "data/fb/Statement.h"
#include "data/fb/Transaction.h"
#include "data/modules/DataModules.h"
#include "data/modules/StartupProgress.h"

#include <gtest/gtest.h>
#include <memory>

namespace cp::test {

// Counts the splash's work instead of showing it.
class RecordingProgress : public data::StartupProgress {
public:
    void message(const QString& text) override { messages << text; }
    void step() override { ++steps; }
    bool runInstallDialog(bool prefill) override {
        ++installDialogs;
        lastPrefill = prefill;
        return installAnswer;
    }
    QStringList messages;
    int steps = 0;
    int installDialogs = 0;
    bool lastPrefill = false;
    bool installAnswer = true;
};

inline const QString kDemoCnpj = QStringLiteral("11222333000181");

// The seven data modules over a fresh demo database, with scripted messages, and a
// second attachment standing for another seat.
class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        modules = std::make_unique<data::DataModules>();
        modules->createFor(db.params(), kDemoCnpj, progress);
        otherSeat.setParams(db.params());
    }
    void TearDown() override { modules.reset(); }

    // What another seat reads now, through its own attachment and transaction.
    QVariant otherSeatValue(const QString& sql) {
        fb::Transaction t(otherSeat);
        fb::Statement s(t, sql);
        s.open();
        return s.fetch() ? s.value(0) : QVariant();
    }

    TestDatabase db;
    ScriptedMessages messages;
    RecordingProgress progress;
    std::unique_ptr<data::DataModules> modules;
    fb::Database otherSeat;
};

} // namespace cp::test
