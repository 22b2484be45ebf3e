/*
 * Tests two shared helpers. FormularioAberto is expected to tell whether a widget pointer still
 * names a live window. CopiaRegistros walks a dataset row by row and puts each row's fields on the
 * clipboard as text.
 */
#include "app/Common.h"

#include "data/MemDataset.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>
#include <gtest/gtest.h>

namespace cp::test {
namespace {

using data::FieldDef;
using data::FieldKind;

TEST(FormularioAberto, TellsWhetherTheWindowStillExists) {
    EXPECT_FALSE(FormularioAberto(nullptr));
    auto* window = new QWidget;
    const QWidget* kept = window;
    EXPECT_TRUE(FormularioAberto(kept));
    auto* child = new QWidget(window);
    EXPECT_TRUE(FormularioAberto(child));
    delete window; // takes the child with it
    // Both pointers now dangle, and the helper is expected to answer false for each of them.
    EXPECT_FALSE(FormularioAberto(kept));
    EXPECT_FALSE(FormularioAberto(child));
}

TEST(CopiaRegistros, PutsEveryRowOnTheClipboardAndLeavesTheCursorAfterTheLast) {
    data::MemDataset list(QStringLiteral("CdsLista"));
    list.declareField(FieldDef::column(QStringLiteral("CODIGO"), FieldKind::Integer));
    list.declareField(FieldDef::column(QStringLiteral("NOME"), FieldKind::Text));
    list.open();
    for (const auto& [code, name] : {std::pair{7, "ALVORADA"}, std::pair{12, "D'AVILA"}}) {
        list.append();
        list.setValue(QStringLiteral("CODIGO"), code);
        list.setValue(QStringLiteral("NOME"), QString::fromUtf8(name));
        ASSERT_TRUE(list.post());
    }
    list.first();

    CopiaRegistros(list);

    // Each row is written as "NAME: value" lines ended by CRLF, then a line of eleven '=' signs, a
    // CRLF and a lone CR; the apostrophe in D'AVILA is kept as is.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("CODIGO: 7\r\nNOME: ALVORADA\r\n===========\r\n\r"
                             "CODIGO: 12\r\nNOME: D'AVILA\r\n===========\r\n\r"));
    EXPECT_TRUE(list.eof());
    // The cursor ends past the last row, and recNo then reads 1 for this two-row dataset.
    EXPECT_EQ(list.recNo(), 1);
}

TEST(CopiaRegistros, AnEmptyDatasetEmptiesTheClipboard) {
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    data::MemDataset list(QStringLiteral("CdsLista"));
    list.declareField(FieldDef::column(QStringLiteral("NOME"), FieldKind::Text));
    list.open();
    CopiaRegistros(list);
    // Copying an empty dataset replaces the earlier clipboard text with an empty string instead of
    // leaving it.
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

} // namespace
} // namespace cp::test
