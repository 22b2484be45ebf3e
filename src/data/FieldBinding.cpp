/*
 * Keeps one widget and one dataset field in step both ways. The dataset's cursor, state and reset
 * signals call refresh(), which writes the formatted value into the widget. The widget's user-edit
 * signal calls store(), which puts the dataset in edit if needed and writes the parsed value. Two
 * flags break the loop: refreshing_ stops store() while refresh() sets the widget, and storing_
 * stops refresh() while store() starts the edit. The binding is a child of the widget, so it is
 * destroyed with it.
 */
#include "data/FieldBinding.h"

#include "data/Dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

namespace cp::data {

FieldBinding::FieldBinding(QWidget* widget, Dataset* dataset, const QString& field)
    : QObject(widget)
    , widget_(widget)
    , dataset_(dataset)
    , field_(field) {
    connect(dataset, &Dataset::currentChanged, this, &FieldBinding::refresh);
    connect(dataset, &Dataset::stateChanged, this, &FieldBinding::refresh);
    connect(dataset, &Dataset::rowsReset, this, &FieldBinding::refresh);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        connect(line, &QLineEdit::textEdited, this, [this](const QString& t) { store(t); });
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        connect(memo, &QPlainTextEdit::textChanged, this,
                [this, memo] { store(memo->toPlainText()); });
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        connect(check, &QCheckBox::clicked, this,
                [this](bool on) { store(on ? checked_ : unchecked_); });
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        connect(combo, &QComboBox::activated, this, [this, combo](int i) {
            const QVariant data = combo->itemData(i);
            // An item without data stores its text.
            store(data.isValid() ? data : QVariant(combo->itemText(i)));
        });
    refresh();
}

void FieldBinding::setCheckedValues(const QString& checkedValue, const QString& uncheckedValue) {
    checked_ = checkedValue;
    unchecked_ = uncheckedValue;
    refresh();
}

void FieldBinding::store(const QVariant& value) {
    // Nothing is stored into a closed dataset or a field it doesn't have.
    if (refreshing_ || !dataset_->active() || dataset_->fieldIndex(field_) < 0)
        return;
    // Starting the edit must not put the stored text back over what is being typed.
    storing_ = true;
    // An empty dataset in browse is not put in edit, so the next check drops the value until a row
    // is appended.
    if (dataset_->state() == Dataset::State::Browse && !dataset_->isEmpty())
        dataset_->edit();
    storing_ = false;
    if (dataset_->state() == Dataset::State::Browse)
        return;
    const FieldDef& def = dataset_->field(field_);
    QVariant v = value;
    // Empty text becomes null, so clearing a box clears the field rather than storing "".
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        v = QVariant();
    else if (def.kind == FieldKind::Float || def.kind == FieldKind::Numeric)
        v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(value.toString());
    dataset_->setValue(field_, v);
}

void FieldBinding::refresh() {
    if (!widget_ || storing_)
        return;
    refreshing_ = true;
    const bool has = dataset_->active() && dataset_->fieldIndex(field_) >= 0;
    const QVariant v = has ? dataset_->value(field_) : QVariant();
    const QString text = has ? formatValue(dataset_->field(field_), v) : QString();
    if (auto* line = qobject_cast<QLineEdit*>(widget_.data())) {
        // The text is written only when it differs, so an unchanged value leaves the user's cursor
        // where it is.
        if (line->text() != text)
            line->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget_.data())) {
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget_.data())) {
        // The box is checked only when the value's text equals the checked value; any other value,
        // null included, unchecks it.
        check->setChecked(v.toString() == checked_);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget_.data())) {
        int i = combo->findData(v);
        if (i < 0)
            i = combo->findText(v.toString());
        combo->setCurrentIndex(i);
    }
    refreshing_ = false;
}

FieldBinding* bind(QWidget* widget, Dataset* dataset, const QString& field) {
    return new FieldBinding(widget, dataset, field);
}

} // namespace cp::data
