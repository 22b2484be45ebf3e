#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace cp::data {

class Dataset;

// Ties an edit widget to a field of a dataset: the widget shows the current row and
// follows the cursor; typing puts the dataset in edit (as the editors expect) and stores
// the text. Supports QLineEdit (and the amount and date boxes derived from it),
// QPlainTextEdit, QCheckBox (checked = `checkedValue`, "S" by default) and QComboBox
// (the item's data when it has one, else its text).
class FieldBinding : public QObject {
    Q_OBJECT
public:
    FieldBinding(QWidget* widget, Dataset* dataset, const QString& field);

    void setCheckedValues(const QString& checkedValue, const QString& uncheckedValue);
    // Reads the field again into the widget.
    void refresh();

private:
    void store(const QVariant& value);

    QPointer<QWidget> widget_;
    Dataset* dataset_;
    QString field_;
    QString checked_ = QStringLiteral("S"), unchecked_ = QStringLiteral("N");
    bool refreshing_ = false;
    bool storing_ = false;
};

// One line per edit box: bind(EdNome, QFornecedores, "NOME").
FieldBinding* bind(QWidget* widget, Dataset* dataset, const QString& field);

} // namespace cp::data
