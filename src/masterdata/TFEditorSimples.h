#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace cp::data {
class Query;
}

// An editor of one text field of the current row of a shared dataset, which the caller
// has already appended to or put in edit. "Gravar" posts and commits the dataset's
// transaction (keeping it open), "Cancelar" drops the changes and rolls back; any other
// way out with unsaved changes asks first. Keys are the subclass's choice.
class TFEditorSimples : public QDialog {
    Q_OBJECT
public:
    TFEditorSimples(cp::data::Query* dataset, const QString& campo, const QString& rotulo,
                    QWidget* parent = nullptr);

    QLineEdit* EdCampo = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;

    // False, with the editor still open, when the row could not be written.
    bool Gravar();
    void Cancelar();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    cp::data::Query* dataset_;
    bool saindo_ = false;
};
