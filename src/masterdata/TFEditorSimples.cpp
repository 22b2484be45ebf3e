/*
 * A one-field dialog that edits the current row of a shared Query through a bound line edit.
 * Gravar starts the dataset's transaction if needed, posts the row and commits retaining. Cancelar
 * cancels the row and rolls back retaining. Both set saindo_ before closing so that the overridden
 * done lets them straight through. Any other close reaches done with saindo_ false: an unchanged
 * row is cancelled silently, and a changed one prompts a save question first.
 */
#include "masterdata/TFEditorSimples.h"

#include "core/Messages.h"
#include "data/ErroBanco.h"
#include "data/FieldBinding.h"
#include "data/Query.h"
#include "data/fb/DatabaseError.h"
#include "data/fb/Transaction.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using cp::data::Dataset;

TFEditorSimples::TFEditorSimples(cp::data::Query* dataset, const QString& campo,
                                 const QString& rotulo, QWidget* parent)
    : QDialog(parent)
    , dataset_(dataset) {
    EdCampo = new QLineEdit(this);
    EdCampo->setObjectName(QStringLiteral("Ed") + campo);
    // The edit's maximum length follows the field's size. An unknown field, or a size of 0, leaves
    // the edit unlimited.
    const int tamanho = dataset->fieldIndex(campo) >= 0 ? dataset->field(campo).size : 0;
    if (tamanho > 0)
        EdCampo->setMaxLength(tamanho);
    cp::data::bind(EdCampo, dataset, campo);

    BtnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    // No button takes focus or becomes the default, so Return stays with the field and the key
    // bindings are left to the subclass.
    for (QPushButton* b : {BtnGravar, BtnCancelar}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(BtnGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(BtnCancelar, &QPushButton::clicked, this, &TFEditorSimples::Cancelar);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(rotulo, this), 0, 0, 1, 2);
    grid->addWidget(EdCampo, 1, 0, 1, 2);
    grid->addWidget(BtnGravar, 2, 0);
    grid->addWidget(BtnCancelar, 2, 1);
}

void TFEditorSimples::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Reset on every show, because the same dialog can be shown again after a close.
    saindo_ = false;
    EdCampo->setFocus();
}

bool TFEditorSimples::Gravar() {
    cp::fb::Transaction& transacao = *dataset_->transaction();
    try {
        if (!transacao.active())
            transacao.start();
        // A refused post leaves the transaction untouched and the dialog open.
        if (!dataset_->post())
            return false;
        transacao.commitRetaining();
    } catch (const cp::fb::DatabaseError& e) {
        cp::data::MostraErroBanco(QStringLiteral("Não foi possível gravar."), e);
        return false;
    }
    // Set before done so that the override closes at once instead of asking again.
    saindo_ = true;
    QDialog::done(Accepted);
    return true;
}

void TFEditorSimples::Cancelar() {
    cp::fb::Transaction& transacao = *dataset_->transaction();
    if (!transacao.active())
        transacao.start();
    dataset_->cancel();
    // The row is cancelled before the rollback, and its pending changes are dropped afterwards.
    // The transaction stays open.
    transacao.rollbackRetaining();
    dataset_->cancelPending();
    saindo_ = true;
    QDialog::done(Rejected);
}

void TFEditorSimples::done(int result) {
    if (saindo_) {
        QDialog::done(result);
        return;
    }
    const bool editando =
        dataset_->state() == Dataset::State::Edit || dataset_->state() == Dataset::State::Insert;
    // When the dataset is not editing, or is editing with no change, the row is cancelled without
    // a question.
    if (!editando || !dataset_->modified()) {
        dataset_->cancel();
        saindo_ = true;
        QDialog::done(result);
        return;
    }
    switch (cp::messages().questionWithCancel(
        QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"))) {
    case cp::Answer::Yes:
        Gravar();
        break;
    case cp::Answer::No:
        Cancelar();
        break;
    // Cancel keeps the dialog open and the row still in edit. A failed Gravar in the Yes branch
    // does the same.
    case cp::Answer::Cancel:
        break;
    }
}
