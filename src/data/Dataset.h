#pragma once

#include "data/Field.h"

#include <QObject>
#include <QVector>
#include <functional>

namespace cp::fb {
class DatabaseError;
}

namespace cp::data {

using Row = QVector<QVariant>;

// Rows in memory with a cursor, a state and persistent fields; the base of the table
// datasets (Query) and of the in-memory work lists (MemDataset).
//
// Editing protocol: edit()/append() open an edit buffer; post() checks the required
// fields, stores the row and applies it at once through applyPending() (a Query runs its
// insert/modify/delete statements inside its transaction and never commits); cancel()
// drops the buffer. A required field left empty is a local failure: onPostError is told
// and post() returns false with the row still in edit. A server error while applying is
// thrown to the caller (unless onApplyError takes it) and the row stays pending.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert, CalcFields };

    explicit Dataset(const QString& name, QObject* parent = nullptr);
    ~Dataset() override;

    QString name() const { return objectName(); }

    void open();
    void close();
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }

    // Persistent fields declared before opening: labels, formats, calculated and lookup
    // fields. Columns the server returns that were not declared are added on open.
    FieldDef& declareField(const FieldDef& def);
    const QVector<FieldDef>& fields() const { return fields_; }
    int fieldIndex(const QString& name) const; // -1 when absent
    const FieldDef& field(const QString& name) const;

    int recordCount() const { return rows_.size(); }
    bool isEmpty() const { return rows_.isEmpty(); }
    int recNo() const { return current_; } // 0-based, -1 when empty
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    void first();
    void last();
    void next();
    void prior();
    bool moveTo(int row);
    bool locate(const QString& field, const QVariant& value,
                Qt::CaseSensitivity cs = Qt::CaseSensitive, bool partial = false);

    // The current row (or the edit buffer while editing).
    QVariant value(const QString& field) const;
    QVariant value(int column) const;
    QString text(const QString& field) const;
    int asInt(const QString& field) const { return value(field).toInt(); }
    double asFloat(const QString& field) const { return value(field).toDouble(); }
    bool isNull(const QString& field) const { return value(field).isNull(); }
    void setValue(const QString& field, const QVariant& v);
    // Any row, for grids; includes calculated and lookup values.
    QVariant valueAt(int row, int column) const;
    const Row& rowAt(int row) const { return rows_.at(row); }

    void edit();
    void append();
    bool post();
    void cancel();
    void remove();
    bool modified() const { return modified_; }
    bool hasPendingUpdates() const { return !pending_.isEmpty(); }
    // Runs the pending inserts, modifications and deletions; throws on the first failure,
    // leaving it and those after it pending.
    void applyPending();
    // Forgets the pending updates (after a rollback made them moot).
    void cancelPending() { pending_.clear(); }

    // Events, named as the windows know them.
    std::function<void(Dataset&)> afterOpen, afterInsert, afterPost, afterDelete, afterScroll,
        onCalcFields, beforePost;
    std::function<void(Dataset&, const QString& message)> onPostError;
    std::function<void(Dataset&, const fb::DatabaseError&)> onApplyError;

    // Use count of OpenDataSet/CloseDataSet.
    int tag = 0;

Q_SIGNALS:
    void opened();
    void closed();
    void rowsReset();
    void rowChanged(int row);
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void currentChanged(int row);
    void stateChanged();

protected:
    enum class PendingKind { Insert, Modify, Delete };
    struct Pending {
        PendingKind kind;
        Row oldValues;
        Row newValues;
    };

    // Fills the rows and reports the columns found (name, kind, size, required).
    virtual void load(QVector<Row>& rows, QVector<FieldDef>& columns) = 0;
    virtual void unload() {}
    // Sends one pending change to where the rows live; the base keeps them in memory only.
    virtual void apply(const Pending&) {}
    virtual bool canApply() const { return false; }
    // Called when a new row's buffer is ready, before afterInsert (generator binding).
    virtual void newRowCreated() {}

    void setCurrent(int row);
    void computeDerived(Row& row);
    void mergeFields(const QVector<FieldDef>& found);

private:
    void requireActive() const;
    void setState(State s);
    QString missingRequiredField() const;

    QVector<FieldDef> fields_;
    QVector<Row> rows_;
    Row buffer_;
    Row* calcRow_ = nullptr;
    QVector<Pending> pending_;
    State state_ = State::Inactive;
    int current_ = -1;
    bool eof_ = true, bof_ = true, modified_ = false;
};

} // namespace cp::data
