/*
 * A reusable frameless pick list over DmAuxiliar().QPesquisaSimplesGeral. Configura only stores
 * the settings. Each show closes the query, resets the single column and its title, and plays a
 * short grow animation. Pesquisa rebuilds the statement from the stored settings, passes the typed
 * text as a prefix parameter and opens it. Enter searches from the text box and picks from the
 * grid, and a pick accepts only when the list has rows. A left-button drag on the window's
 * background moves the frameless window.
 */
#include "masterdata/TFPesqSimplesGeral.h"

#include "controls/AlternateRowsDelegate.h"
#include "controls/WindowKeys.h"
#include "core/Messages.h"
#include "data/DatasetModel.h"
#include "data/ErroBanco.h"
#include "data/fb/DatabaseError.h"
#include "data/modules/DataModules.h"
#include "data/modules/DmAuxiliar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using cp::data::DmAuxiliar;
using cp::data::Query;

// Every use of this dialog shares this one query, so a new pick list closes whatever the previous
// one left open.
Query& consulta() {
    return *DmAuxiliar().QPesquisaSimplesGeral;
}

} // namespace

TFPesqSimplesGeral::TFPesqSimplesGeral(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FPesqSimplesGeral"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    resize(460, 420);

    auto* faixa = new QLabel(QStringLiteral("Pesquisa"), this);
    faixa->setObjectName(QStringLiteral("Faixa"));
    faixa->setAutoFillBackground(true);
    faixa->setMinimumHeight(48);
    QFont grande = faixa->font();
    grande.setBold(true);
    // The band uses the label's own font, bold and 1.6 times larger: 9pt becomes 14.4pt.
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    faixa->setFont(grande);
    QPalette cor = faixa->palette();
    cor.setColor(QPalette::Window, QColor(0, 64, 128));
    cor.setColor(QPalette::WindowText, Qt::white);
    faixa->setPalette(cor);

    EdPesquisa = new QLineEdit(this);
    EdPesquisa->setObjectName(QStringLiteral("EdPesquisa"));
    BtnF3 = new QPushButton(QStringLiteral("F3"), this);
    BtnF3->setObjectName(QStringLiteral("BtnF3"));
    BtnF3->setAutoDefault(false);
    BtnF3->setFocusPolicy(Qt::NoFocus);
    connect(BtnF3, &QPushButton::clicked, EdPesquisa, [this] { EdPesquisa->setFocus(); });

    model_ = new cp::data::DatasetModel(&consulta(), this);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(model_);
    Grid->setItemDelegate(new cp::AlternateRowsDelegate(Grid));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setStretchLastSection(true);
    cp::data::bindSelection(Grid, model_);
    connect(Grid, &QTableView::doubleClicked, this, [this] { escolhe(); });

    BtnSair = new QPushButton(QStringLiteral("Sair-Esc"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setAutoDefault(false);
    BtnSair->setFocusPolicy(Qt::NoFocus);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);

    LbTitulo = new QLabel(this);
    LbTitulo->setObjectName(QStringLiteral("LbTitulo"));

    auto* linhaPesquisa = new QHBoxLayout;
    linhaPesquisa->addWidget(EdPesquisa, 1);
    linhaPesquisa->addWidget(BtnF3);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(LbTitulo, 1);
    rodape->addWidget(BtnSair);

    auto* layout = new QVBoxLayout(this);
    // The show animation starts from a point: no minimum size may hold it back.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(faixa);
    layout->addWidget(new QLabel(QStringLiteral("Digite a Pesquisa"), this));
    layout->addLayout(linhaPesquisa);
    layout->addWidget(Grid, 1);
    layout->addLayout(rodape);

    auto* keys = new cp::WindowKeys(this);
    keys->bind(Qt::Key_Return, [this] { teclaEnter(); });
    keys->bind(Qt::Key_Enter, [this] { teclaEnter(); });
    keys->bind(Qt::Key_F3, BtnF3);
    keys->bind(Qt::Key_Escape, BtnSair);
}

void TFPesqSimplesGeral::Configura(const QString& campo, const QString& tabela,
                                   const QString& titulo, const QString& condicaoExtra,
                                   bool somenteAtivos, const QVariantMap& parametros) {
    campo_ = campo;
    tabela_ = tabela;
    titulo_ = titulo;
    condicaoExtra_ = condicaoExtra;
    somenteAtivos_ = somenteAtivos;
    parametros_ = parametros;
}

void TFPesqSimplesGeral::ajustaColuna() {
    // Called after every show and every successful open, so the one column and its heading are set
    // again once the query has been rebuilt.
    model_->setColumns({campo_});
    model_->setTitle(campo_, titulo_);
}

void TFPesqSimplesGeral::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Closing first empties the grid, so rows from an earlier caller never appear under the new
    // title.
    consulta().close();
    ajustaColuna();
    LbTitulo->setText(QStringLiteral("Pesquisa de ") + titulo_);
    EdPesquisa->clear();
    EdPesquisa->setFocus();
    animaEntrada();
}

void TFPesqSimplesGeral::animaEntrada() {
    // The window grows in 100 ms from a 1x1 rectangle at the centre of its current geometry to
    // that geometry. DeleteWhenStopped deletes the animation at the end, and the QPointer then
    // reads null.
    const QRect final = geometry();
    animacao_ = new QPropertyAnimation(this, "geometry", this);
    animacao_->setDuration(100);
    animacao_->setStartValue(QRect(final.center(), QSize(1, 1)));
    animacao_->setEndValue(final);
    animacao_->start(QAbstractAnimation::DeleteWhenStopped);
}

void TFPesqSimplesGeral::done(int result) {
    // A close during the animation first jumps it to its end, so the final geometry is set before
    // the dialog hides.
    if (animacao_)
        animacao_->setCurrentTime(animacao_->duration());
    QDialog::done(result);
}

void TFPesqSimplesGeral::Pesquisa() {
    // The extra condition follows the WHERE line as it is, so it must start with its own AND or
    // OR. For example, NOME, CIDADES, "AND UF = :UF" and active-only give: SELECT * FROM CIDADES,
    // WHERE UPPER(NOME) LIKE UPPER(:PESQUISA), AND UF = :UF, AND STATUS ='A', ORDER BY NOME.
    QStringList linhas{QStringLiteral("SELECT * FROM ") + tabela_,
                       QStringLiteral("WHERE UPPER(") + campo_ +
                           QStringLiteral(") LIKE UPPER(:PESQUISA)")};
    if (!condicaoExtra_.isEmpty())
        linhas << condicaoExtra_;
    if (somenteAtivos_)
        linhas << QStringLiteral("AND STATUS ='A'");
    linhas << QStringLiteral("ORDER BY ") + campo_;

    Query& q = consulta();
    q.close();
    q.setSql(linhas);
    // The caller's parameters are set before :PESQUISA, so a caller entry with that name is
    // overwritten by the typed text.
    for (auto it = parametros_.begin(); it != parametros_.end(); ++it)
        q.setParam(it.key(), it.value());
    // The typed text plus '%' is a case-insensitive prefix: "jo" matches "JOAO". An empty box
    // lists every row that passes the other conditions.
    q.setParam(QStringLiteral("PESQUISA"), EdPesquisa->text() + QLatin1Char('%'));
    try {
        q.open();
    } catch (const cp::fb::DatabaseError& e) {
        cp::data::MostraErroBanco(QStringLiteral("Não foi possível fazer a pesquisa."), e);
        return;
    }
    ajustaColuna();
    // Focus moves to the grid even when the result is empty. The first row becomes current only
    // when there is one.
    Grid->setFocus();
    if (!q.isEmpty())
        Grid->setCurrentIndex(model_->index(0, 0));
}

void TFPesqSimplesGeral::teclaEnter() {
    // The window's own focus widget: right even while another window is active.
    if (focusWidget() == EdPesquisa)
        Pesquisa();
    else if (focusWidget() == Grid)
        escolhe();
}

void TFPesqSimplesGeral::escolhe() {
    // Accepts only when there are rows to pick. Otherwise Enter or a double-click on an empty grid
    // does nothing.
    if (consulta().active() && !consulta().isEmpty())
        accept();
}

void TFPesqSimplesGeral::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        arrastando_ = true;
        // The offset between the cursor and the window's top-left corner is kept, so the window
        // does not jump under the cursor while it is dragged.
        arrasto_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void TFPesqSimplesGeral::mouseMoveEvent(QMouseEvent* event) {
    // The window moves only while the left button is still held. Every other move falls through to
    // QDialog.
    if (arrastando_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - arrasto_);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void TFPesqSimplesGeral::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        arrastando_ = false;
    QDialog::mouseReleaseEvent(event);
}
