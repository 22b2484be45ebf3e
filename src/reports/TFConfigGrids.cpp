/*
 * Edits which of a QTableView's columns show, one checkable line per distinct header title.
 * ConfiguraGrid must run first: it keeps the grid and fills the list. confirma then walks the
 * lines and hides or shows every model column whose title matches. On every show the dialog's
 * position and size are read from the configuration with kKey, and done writes only the position
 * back, however the dialog closes.
 */
#include "reports/TFConfigGrids.h"

#include "controls/WindowKeys.h"
#include "core/ConfigFile.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kKey = QStringLiteral("FConfigGrids");

// Titles come from the model's horizontal header data, so ConfiguraGrid and confirma both match
// columns by their shown text, never by index.
QString titleOf(const QTableView* grid, int logical) {
    return grid->model()->headerData(logical, Qt::Horizontal).toString();
}

} // namespace

TFConfigGrids::TFConfigGrids(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FConfigGrids"));
    setWindowTitle(QStringLiteral("Editor de Colunas"));
    setWindowFlags(windowFlags() | Qt::Tool);
    resize(260, 360);
    Lista = new QListWidget(this);
    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar\nenter"), this);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar\nesc"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnConfirmar);
    buttons->addWidget(BtnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lista, 1);
    layout->addLayout(buttons);

    connect(BtnConfirmar, &QPushButton::clicked, this, &TFConfigGrids::confirma);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* keys = new cp::WindowKeys(this);
    // Return and the keypad Enter both confirm.
    keys->bind(Qt::Key_Return, BtnConfirmar);
    keys->bind(Qt::Key_Enter, BtnConfirmar);
    keys->bind(Qt::Key_Escape, BtnCancelar);
}

void TFConfigGrids::ConfiguraGrid(QTableView* grid) {
    grid_ = grid;
    Lista->clear();
    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const QString title = titleOf(grid, logical);
        QList<QListWidgetItem*> same = Lista->findItems(title, Qt::MatchExactly);
        QListWidgetItem* item = same.isEmpty() ? new QListWidgetItem(title, Lista) : same.first();
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A shared line is ticked when any column with its title is visible. Take title Valor on a
        // hidden column and then a visible one: the first pass leaves the line unchecked and the
        // second ticks it. In the reverse order the earlier tick is kept.
        const bool shown = !header->isSectionHidden(logical) ||
                           (!same.isEmpty() && item->checkState() == Qt::Checked);
        item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }
    if (Lista->count() > 0)
        Lista->setCurrentRow(0);
}

void TFConfigGrids::confirma() {
    if (grid_) {
        for (int i = 0; i < Lista->count(); ++i) {
            const QListWidgetItem* item = Lista->item(i);
            // Every model column is compared, hidden ones included, so all columns sharing a title
            // follow one tick.
            for (int c = 0; c < grid_->model()->columnCount(); ++c)
                if (titleOf(grid_, c) == item->text())
                    grid_->setColumnHidden(c, item->checkState() != Qt::Checked);
        }
    }
    accept();
}

void TFConfigGrids::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A value that is not a number leaves that side where it is.
    auto read = [](const char* section, int fallback) {
        bool ok = false;
        const int v = cp::ReadConfigValue(QLatin1String(section), kKey).trimmed().toInt(&ok);
        return ok ? v : fallback;
    };
    // The position is set before the size; MARGEM holds x and TOPO holds y. A stored " 120 " is
    // trimmed to 120.
    move(read("MARGEM", x()), read("TOPO", y()));
    resize(read("LARGURA", width()), read("ALTURA", height()));
}

void TFConfigGrids::done(int result) {
    try {
        // done runs for accept and reject alike, and a failed write does not stop the dialog from
        // closing.
        cp::WriteConfigValue(QStringLiteral("TOPO"), kKey, QString::number(y()));
        cp::WriteConfigValue(QStringLiteral("MARGEM"), kKey, QString::number(x()));
    } catch (const cp::ConfigWriteError&) {
        // Only the window's place is lost; the columns were already set.
    }
    QDialog::done(result);
}
