/*
 * Tests how the payables grid's column layout is captured, kept per seat and restored, and tests
 * the column editor TFConfigGrids. GradeTest works with two files in the fixture's configuracoes
 * folder: the designed layout, which exists once a window is open, and the seat layout, which the
 * tests see written on close. rearrange changes order, width and visibility, and closeWindow
 * answers the close question so the window can save. EditorColunasTest builds its own three-column
 * grid over an in-memory dataset to check columns that share a title.
 */
#include "PayablesFixture.h"
#include "data/DatasetModel.h"
#include "data/MemDataset.h"
#include "reports/GridLayout.h"
#include "reports/TFConfigGrids.h"

#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>

namespace cp::test {
namespace {

using reports::GridColumn;
using reports::GridLayout;

class GradeTest : public PayablesTest {
protected:
    QString seatLayout() const { return configDir() + QStringLiteral("FContasPagarGrid.txt"); }
    QString originalLayout() const {
        return configDir() + QStringLiteral("FContasPagarGridORIGINAL.txt");
    }
    // WriteOnly truncates, so each case in a loop fully replaces the bytes of the one before.
    void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The user closes the window and says yes.
    void closeWindow(TFContasPagar& w) {
        // The yes is queued before close() asks, and close() returns true only if the window
        // accepted closing.
        messages.answer(true);
        EXPECT_TRUE(w.close());
    }
    // Moves FORNECEDOR first, widens VENCIMENTO, hides DOCUMENTO.
    static void rearrange(TFContasPagar& w) {
        QHeaderView* header = w.Grid->horizontalHeader();
        auto* model = static_cast<data::DatasetModel*>(w.Grid->model());
        // moveSection takes the column's current visual position, so the logical index is
        // converted first.
        header->moveSection(header->visualIndex(model->columns().indexOf("FORNECEDOR")), 0);
        w.Grid->setColumnWidth(model->columns().indexOf("VENCIMENTO"), 131);
        w.Grid->setColumnHidden(model->columns().indexOf("DOCUMENTO"), true);
    }
};

// The layout saved on close comes back in a new window, hidden column included. The
// designed-layout file still holds the designed layout, not the arranged one.
TEST_F(GradeTest, SeatLayoutSurvivesARestart) {
    GridLayout designed, arranged;
    {
        TFContasPagar w;
        // Captured before any change, so this is the designed layout.
        designed = reports::captureLayout(*w.Grid);
        EXPECT_TRUE(QFile::exists(originalLayout()));
        // No seat layout exists before the first close.
        EXPECT_FALSE(QFile::exists(seatLayout()));
        rearrange(w);
        arranged = reports::captureLayout(*w.Grid);
        closeWindow(w);
    }
    // Proves rearrange changed something; otherwise the restart check would pass trivially.
    ASSERT_NE(arranged, designed);
    EXPECT_EQ(arranged.first().field, "FORNECEDOR");
    TFContasPagar again;
    EXPECT_EQ(reports::captureLayout(*again.Grid), arranged);
    // The hidden column kept its width and title for when it is shown again.
    const auto doc = std::find_if(arranged.begin(), arranged.end(),
                                  [](const GridColumn& c) { return c.field == "DOCUMENTO"; });
    ASSERT_NE(doc, arranged.end());
    EXPECT_FALSE(doc->visible);
    const auto designedDoc =
        std::find_if(designed.begin(), designed.end(),
                     [](const GridColumn& c) { return c.field == "DOCUMENTO"; });
    EXPECT_EQ(doc->width, designedDoc->width);
    EXPECT_EQ(doc->title, "Documento");
    // The designed layout was written again, not the seat's.
    bool damaged = true;
    EXPECT_EQ(reports::loadLayout(originalLayout(), {}, &damaged), std::optional(designed));
}

// With no seat file AtualizarGrade leaves the grid as it is. Once a seat file exists it puts the
// designed layout back, and closing then saves that designed layout as the seat's.
TEST_F(GradeTest, AtualizarGradeRestoresOnlyWhenTheSeatHasALayout) {
    TFContasPagar w;
    const GridLayout designed = reports::captureLayout(*w.Grid);
    rearrange(w);
    const GridLayout arranged = reports::captureLayout(*w.Grid);
    w.AtualizarGrade(); // no seat file yet
    EXPECT_EQ(reports::captureLayout(*w.Grid), arranged);

    reports::saveLayout(seatLayout(), arranged);
    w.AtualizarGrade();
    EXPECT_EQ(reports::captureLayout(*w.Grid), designed);
    closeWindow(w);
    bool damaged = true;
    EXPECT_EQ(reports::loadLayout(seatLayout(), {}, &damaged), std::optional(designed));
}

// A damaged seat file opens the designed grid and says so once.
TEST_F(GradeTest, DamagedLayoutFallsBackToTheDesignedOne) {
    GridLayout designed;
    {
        TFContasPagar w;
        designed = reports::captureLayout(*w.Grid);
    }
    // None of these can be read as a layout: non-JSON bytes, a column without visivel, a field
    // that is not a grid column, colunas as an object instead of an array, and an empty file.
    const QByteArray cases[] = {
        "TPF0\x0fTColumnsWrapper",
        "{\"colunas\": [{\"campo\": \"FORNECEDOR\", \"titulo\": \"F\", \"largura\": 40}]}",
        "{\"colunas\": [{\"campo\": \"FORNECEDOR; DROP TABLE X\", \"titulo\": \"F\", "
        "\"largura\": 40, \"visivel\": true}]}",
        "{\"colunas\": {}}",
        "",
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        write(seatLayout(), bytes);
        messages.clear();
        // A new window per case, since the seat file is read when the window is built.
        TFContasPagar w;
        EXPECT_EQ(reports::captureLayout(*w.Grid), designed);
        // Exactly one message per window, so a damaged file is reported once and not once per
        // column.
        EXPECT_EQ(messages.shown().size(), 1);
    }
}

// A small grid of two amount columns sharing one title.
class EditorColunasTest : public PayablesTest {
protected:
    // Fields are declared before open(). The model gets the grid as parent so it is deleted with
    // it, and applyLayout gives columns 1 and 2 the same title.
    void SetUp() override {
        PayablesTest::SetUp();
        for (const char* f : {"CODIGO", "VALOR", "PAGO"})
            rows.declareField(data::FieldDef::column(QLatin1String(f), data::FieldKind::Text));
        rows.open();
        model = new data::DatasetModel(&rows, &grid);
        grid.setModel(model);
        reports::applyLayout(grid, {{"CODIGO", "Código", 50, true},
                                    {"VALOR", "Valor", 80, true},
                                    {"PAGO", "Valor", 80, true}});
    }
    // Declared before grid, so it is destroyed after the grid and the model the grid owns, which
    // both still point at it.
    data::MemDataset rows{QStringLiteral("rows")};
    QTableView grid;
    data::DatasetModel* model = nullptr;
};

// The editor shows one entry per distinct title, so three columns give two entries. Unchecking
// Valor hides both of its columns, a later editor shows it unchecked, and Cancelar leaves the grid
// as it was.
TEST_F(EditorColunasTest, ColumnsSharingATitleAreHiddenAndShownTogether) {
    TFConfigGrids editor;
    editor.ConfiguraGrid(&grid);
    ASSERT_EQ(editor.Lista->count(), 2);
    EXPECT_EQ(editor.Lista->item(1)->text(), "Valor");
    editor.Lista->item(1)->setCheckState(Qt::Unchecked);
    editor.BtnConfirmar->click();
    EXPECT_FALSE(grid.isColumnHidden(0));
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_TRUE(grid.isColumnHidden(2));

    TFConfigGrids again;
    again.ConfiguraGrid(&grid);
    EXPECT_EQ(again.Lista->item(1)->checkState(), Qt::Unchecked);
    again.Lista->item(1)->setCheckState(Qt::Checked);
    again.Lista->item(0)->setCheckState(Qt::Unchecked);
    again.BtnCancelar->click();
    EXPECT_FALSE(grid.isColumnHidden(0)); // cancelled: the grid as it was
    EXPECT_TRUE(grid.isColumnHidden(1));
}

// The editor's position is kept across instances even after Cancelar. reject() closes the second
// editor without applying anything.
TEST_F(EditorColunasTest, EditorOpensWhereItWasClosed) {
    {
        TFConfigGrids editor;
        editor.ConfiguraGrid(&grid);
        editor.show();
        editor.move(123, 87);
        editor.BtnCancelar->click();
    }
    TFConfigGrids editor;
    editor.ConfiguraGrid(&grid);
    editor.show();
    EXPECT_EQ(editor.pos(), QPoint(123, 87));
    editor.reject();
}

} // namespace
} // namespace cp::test
