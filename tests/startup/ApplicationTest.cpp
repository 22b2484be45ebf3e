/*
 * Checks runGuarded, which runs an event handler and turns a thrown exception into a single error
 * message and a false result instead of letting it escape. Each case throws a different error, and
 * exactly one message of kind "error" containing the expected Portuguese phrase must be recorded.
 * A handler that returns true passes its result through and shows nothing.
 */
#include "app/startup/Application.h"

#include "ScriptedMessages.h"
#include "data/fb/DatabaseError.h"

#include <gtest/gtest.h>

using namespace cp;

TEST(Application, AnErrorInAnEventHandlerIsToldAndTheProgramGoesOn) {
    test::ScriptedMessages messages;
    const struct {
        std::function<bool()> handler;
        const char* expected;
    } cases[] = {
        {[]() -> bool { throw fb::DatabaseError("lock", {fb::gds::updateConflict}, "40001"); },
         "Outro posto está trabalhando nos mesmos registros"},
        {[]() -> bool { throw fb::DatabaseError("dup", {fb::gds::uniqueKeyViolation}, "23000"); },
         "Já existe um registro"},
        {[]() -> bool { throw std::runtime_error("qualquer"); }, "A operação não foi concluída."},
    };
    for (const auto& c : cases) {
        messages.clear();
        EXPECT_FALSE(runGuarded(c.handler));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().first().kind, "error");
        EXPECT_TRUE(messages.shown().first().text.contains(QString::fromUtf8(c.expected)))
            << messages.shown().first().text.toStdString();
    }
    messages.clear();
    EXPECT_TRUE(runGuarded([] { return true; }));
    EXPECT_TRUE(messages.shown().isEmpty());
}
