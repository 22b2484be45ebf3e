/*
 * Checks that bind ties a widget to a dataset field. The widget shows the current row's value and
 * follows cursor moves. User input puts the dataset in Edit and writes the field. A check box maps
 * its two states to the given field values, and cancelling restores the displayed value.
 */
#include "data/FieldBinding.h"

#include "ModulesFixture.h"
#include "data/modules/Dm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace cp::data;
using cp::test::ModulesTest;

TEST_F(ModulesTest, EditBoxFollowsTheCursorAndTypingEditsTheRow) {
    Query& plans = *Dm().QPlanosPgto;
    plans.open();
    ASSERT_GE(plans.recordCount(), 2);
    QLineEdit box;
    QCheckBox active;
    bind(&box, &plans, "DESCRICAO");
    // A checked box stands for "A" and an unchecked one for "I".
    bind(&active, &plans, "STATUS")->setCheckedValues("A", "I");

    EXPECT_EQ(box.text(), plans.text("DESCRICAO"));
    EXPECT_EQ(active.isChecked(), plans.text("STATUS") == "A");
    plans.next();
    EXPECT_EQ(box.text(), plans.text("DESCRICAO")) << "the box follows the cursor";

    // Clearing and typing go through the widget, so the dataset must enter Edit from the user's
    // input alone.
    box.clear();
    QTest::keyClicks(&box, "30/60/90 DIAS");
    EXPECT_EQ(plans.state(), Dataset::State::Edit) << "typing starts the edit";
    EXPECT_EQ(plans.text("DESCRICAO"), "30/60/90 DIAS");
    active.click();
    EXPECT_EQ(plans.text("STATUS"), active.isChecked() ? "A" : "I");
    plans.cancel();
    EXPECT_NE(box.text(), "30/60/90 DIAS") << "cancelling shows the stored row again";
}
