/*
 * Keeps a table's rows in memory with a cursor, an edit buffer and a queue of pending changes.
 * open() loads rows, merges the loaded columns with the declared fields and fills lookup and
 * calculated values. edit() or append() fills the buffer, and value() and setValue() then work on
 * it. post() checks required fields, stores the buffer back and applies the queued change. Moving
 * the cursor posts any open edit first.
 */
#include "data/Dataset.h"

#include "data/DatasetError.h"
#include "data/fb/DatabaseError.h"

namespace cp::data {

Dataset::Dataset(const QString& name, QObject* parent)
    : QObject(parent) {
    setObjectName(name);
}

Dataset::~Dataset() = default;

// Redeclaring a name, in any case, replaces that definition in place and keeps its position. The
// returned reference points into fields_ and is valid only until the list next grows.
FieldDef& Dataset::declareField(const FieldDef& def) {
    const int i = fieldIndex(def.name);
    if (i >= 0) {
        fields_[i] = def;
        return fields_[i];
    }
    fields_.append(def);
    return fields_.last();
}

int Dataset::fieldIndex(const QString& name) const {
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const FieldDef& Dataset::field(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatasetError(QStringLiteral("%1: campo '%2' não encontrado").arg(this->name(), name));
    return fields_[i];
}

// Loaded columns come first, in load order. A column matching a declared field keeps that field's
// other settings but takes kind and size from the load, and stays required if either side says so.
// Non-stored declared fields follow. A declared stored field the load did not return is dropped.
void Dataset::mergeFields(const QVector<FieldDef>& found) {
    QVector<FieldDef> merged;
    for (const FieldDef& column : found) {
        const int i = fieldIndex(column.name);
        if (i < 0) {
            merged.append(column);
            continue;
        }
        FieldDef def = fields_[i];
        def.kind = column.kind;
        def.size = column.size;
        def.required = def.required || column.required;
        def.stored = true;
        merged.append(def);
    }
    for (const FieldDef& def : std::as_const(fields_))
        if (!def.stored)
            merged.append(def);
    fields_ = merged;
}

void Dataset::open() {
    if (active())
        return;
    QVector<Row> loaded;
    QVector<FieldDef> found;
    load(loaded, found);
    mergeFields(found);
    for (Row& row : loaded) {
        // Rows are widened to every field so that lookup and calculated columns have a slot before
        // computeDerived fills them.
        row.resize(fields_.size());
        computeDerived(row);
    }
    rows_ = std::move(loaded);
    pending_.clear();
    state_ = State::Browse;
    Q_EMIT rowsReset();
    Q_EMIT opened();
    if (afterOpen)
        afterOpen(*this);
    if (rows_.isEmpty()) {
        current_ = -1;
        eof_ = bof_ = true;
    } else {
        setCurrent(0);
    }
}

void Dataset::close() {
    if (!active())
        return;
    unload();
    rows_.clear();
    pending_.clear();
    buffer_.clear();
    current_ = -1;
    eof_ = bof_ = true;
    modified_ = false;
    state_ = State::Inactive;
    Q_EMIT rowsReset();
    Q_EMIT closed();
    Q_EMIT stateChanged();
}

void Dataset::requireActive() const {
    if (!active())
        throw DatasetError(QStringLiteral("%1: a tabela está fechada").arg(name()));
}

void Dataset::setState(State s) {
    if (state_ == s)
        return;
    state_ = s;
    Q_EMIT stateChanged();
}

void Dataset::setCurrent(int row) {
    current_ = row;
    eof_ = rows_.isEmpty();
    bof_ = rows_.isEmpty();
    Q_EMIT currentChanged(row);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::first() {
    requireActive();
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    if (rows_.isEmpty())
        return;
    setCurrent(0);
    // setCurrent clears both flags on a non-empty table, so the start flag is set again here.
    bof_ = true;
}

void Dataset::last() {
    requireActive();
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    if (rows_.isEmpty())
        return;
    setCurrent(rows_.size() - 1);
    eof_ = true;
}

void Dataset::next() {
    requireActive();
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    if (current_ + 1 < rows_.size())
        setCurrent(current_ + 1);
    else
        eof_ = true;
}

void Dataset::prior() {
    requireActive();
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    if (current_ > 0)
        setCurrent(current_ - 1);
    else
        bof_ = true;
}

bool Dataset::moveTo(int row) {
    requireActive();
    if (row < 0 || row >= rows_.size())
        return false;
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    if (row != current_)
        setCurrent(row);
    // Unlike first() and last(), a direct move leaves neither end flag set, even on row 0.
    eof_ = bof_ = false;
    return true;
}

bool Dataset::locate(const QString& fieldName, const QVariant& wanted, Qt::CaseSensitivity cs,
                     bool partial) {
    requireActive();
    const int col = fieldIndex(fieldName);
    if (col < 0)
        return false;
    const QString wantedText = wanted.toString();
    for (int r = 0; r < rows_.size(); ++r) {
        const QVariant& v = rows_[r][col];
        // Values are compared as text when the stored value is a string, a prefix match is asked
        // for, or case is ignored. Otherwise a null never matches, and a value matches when its
        // text form equals the wanted text, so an integer 5 matches "5".
        const bool textual =
            v.typeId() == QMetaType::QString || partial || cs == Qt::CaseInsensitive;
        const bool match = textual ? (partial ? v.toString().startsWith(wantedText, cs)
                                              : v.toString().compare(wantedText, cs) == 0)
                                   : (!v.isNull() && v.toString() == wantedText);
        if (match)
            return moveTo(r);
    }
    return false;
}

QVariant Dataset::value(int column) const {
    if (column < 0 || column >= fields_.size())
        return {};
    // During onCalcFields, reads come from the row being computed; during editing, from the
    // buffer; otherwise, from the current row.
    if (state_ == State::CalcFields)
        return calcRow_->value(column);
    if (state_ == State::Edit || state_ == State::Insert)
        return buffer_.value(column);
    if (current_ < 0 || current_ >= rows_.size())
        return {};
    return rows_[current_].value(column);
}

QVariant Dataset::value(const QString& fieldName) const {
    const int i = fieldIndex(fieldName);
    if (i < 0)
        throw DatasetError(QStringLiteral("%1: campo '%2' não encontrado").arg(name(), fieldName));
    return value(i);
}

QString Dataset::text(const QString& fieldName) const {
    return value(fieldName).toString();
}

QVariant Dataset::valueAt(int row, int column) const {
    if (row < 0 || row >= rows_.size())
        return {};
    return rows_[row].value(column);
}

void Dataset::setValue(const QString& fieldName, const QVariant& v) {
    const int i = fieldIndex(fieldName);
    if (i < 0)
        throw DatasetError(QStringLiteral("%1: campo '%2' não encontrado").arg(name(), fieldName));
    if (state_ == State::CalcFields) {
        (*calcRow_)[i] = v;
        return;
    }
    if (state_ != State::Edit && state_ != State::Insert)
        throw DatasetError(QStringLiteral("%1: a tabela não está em edição").arg(name()));
    buffer_[i] = v;
    modified_ = true;
}

void Dataset::computeDerived(Row& row) {
    for (int i = 0; i < fields_.size(); ++i) {
        const FieldDef& def = fields_[i];
        if (!def.isLookup())
            continue;
        Dataset& source = *def.lookupDataset;
        const int key = fieldIndex(def.keyField);
        const int sourceKey = source.fieldIndex(def.lookupKey);
        const int sourceValue = source.fieldIndex(def.lookupResult);
        // Each lookup column is cleared first, so a missing or null key, or no matching source
        // row, leaves it null. Otherwise it takes the result field of the first source row whose
        // key equals this row's key.
        row[i] = QVariant();
        if (key < 0 || sourceKey < 0 || sourceValue < 0 || row[key].isNull())
            continue;
        for (const Row& candidate : source.rows_) {
            if (candidate[sourceKey] == row[key]) {
                row[i] = candidate[sourceValue];
                break;
            }
        }
    }
    if (!onCalcFields)
        return;
    // State and the calc row are saved, not reset, so a nested computation restores the outer one.
    // They are restored on the throwing path too.
    const State saved = state_;
    Row* savedRow = calcRow_;
    calcRow_ = &row;
    state_ = State::CalcFields;
    try {
        onCalcFields(*this);
    } catch (...) {
        state_ = saved;
        calcRow_ = savedRow;
        throw;
    }
    state_ = saved;
    calcRow_ = savedRow;
}

void Dataset::edit() {
    requireActive();
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (rows_.isEmpty())
        throw DatasetError(QStringLiteral("%1: não há registro para alterar").arg(name()));
    buffer_ = rows_[current_];
    modified_ = false;
    setState(State::Edit);
}

void Dataset::append() {
    requireActive();
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    buffer_ = Row(fields_.size());
    modified_ = false;
    setState(State::Insert);
    newRowCreated();
    if (afterInsert)
        afterInsert(*this);
}

QString Dataset::missingRequiredField() const {
    for (int i = 0; i < fields_.size(); ++i) {
        const FieldDef& def = fields_[i];
        const QVariant& v = buffer_[i];
        const bool empty =
            v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
        if (def.stored && def.required && empty)
            return def.displayLabel();
    }
    return {};
}

bool Dataset::post() {
    if (state_ != State::Edit && state_ != State::Insert)
        return true;
    if (beforePost)
        beforePost(*this);
    const QString missing = missingRequiredField();
    if (!missing.isEmpty()) {
        if (onPostError)
            onPostError(*this,
                        QStringLiteral("O campo \"%1\" precisa ser preenchido.").arg(missing));
        return false;
    }
    computeDerived(buffer_);
    if (state_ == State::Insert) {
        // An insert is appended at the end and becomes the current row. A modify queues the old
        // row together with the new one.
        pending_.append({PendingKind::Insert, {}, buffer_});
        Q_EMIT rowAboutToBeInserted(rows_.size());
        rows_.append(buffer_);
        current_ = rows_.size() - 1;
        Q_EMIT rowInserted(current_);
    } else {
        pending_.append({PendingKind::Modify, rows_[current_], buffer_});
        rows_[current_] = buffer_;
        Q_EMIT rowChanged(current_);
    }
    buffer_.clear();
    modified_ = false;
    setState(State::Browse);
    eof_ = bof_ = false;
    Q_EMIT currentChanged(current_);
    try {
        applyPending();
    } catch (const fb::DatabaseError& e) {
        if (!onApplyError)
            throw;
        onApplyError(*this, e);
    }
    if (afterPost)
        afterPost(*this);
    return true;
}

void Dataset::cancel() {
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    buffer_.clear();
    modified_ = false;
    setState(State::Browse);
}

void Dataset::remove() {
    requireActive();
    // Deleting an unposted insert only discards the buffer. Otherwise any open edit is discarded,
    // not posted, before the current row is removed.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (rows_.isEmpty())
        return;
    const int row = current_;
    pending_.append({PendingKind::Delete, rows_[row], {}});
    Q_EMIT rowAboutToBeRemoved(row);
    rows_.remove(row);
    Q_EMIT rowRemoved(row);
    if (rows_.isEmpty()) {
        current_ = -1;
        eof_ = bof_ = true;
        Q_EMIT currentChanged(-1);
    } else {
        // The cursor stays at the same index, or moves to the new last row: removing index 4 of
        // five rows leaves it on index 3.
        setCurrent(std::min(row, int(rows_.size()) - 1));
    }
    applyPending();
    if (afterDelete)
        afterDelete(*this);
}

void Dataset::applyPending() {
    // When the dataset cannot apply, queued changes are dropped and remain only in rows_.
    if (!canApply())
        pending_.clear();
    while (!pending_.isEmpty()) {
        apply(pending_.first());
        // An entry is removed only after apply returns, so one whose apply throws stays at the
        // head of the queue.
        pending_.removeFirst();
    }
}

} // namespace cp::data
