#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace cp::data {

class Dataset;

enum class FieldKind {
    Integer,
    Float,   // double precision amounts, shown "###,##0.00" when the format says so
    Numeric, // fixed point with `size` decimals (numeric(18,2))
    Text,
    FixedText,
    Date,
    Time,
    DateTime,
    Memo,
    Blob,
    Boolean,
};

// A persistent field: what the dataset knows of a column before and after it opens.
struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::Text;
    int size = 0; // characters for text, decimals for numeric
    bool required = false;
    QString label;         // display label, Portuguese
    QString displayFormat; // "###,##0.00" for amounts, "dd/MM/yyyy" for dates...
    bool visible = true;
    bool calculated = false; // filled by the dataset's calc-fields handler
    bool stored = true;      // false for calculated and lookup fields
    // Lookup: this field shows `lookupResult` of the row of `lookupDataset` whose
    // `lookupKey` equals this row's `keyField`.
    Dataset* lookupDataset = nullptr;
    QString keyField, lookupKey, lookupResult;

    QString displayLabel() const { return label.isEmpty() ? name : label; }

    static FieldDef column(const QString& name, FieldKind kind, const QString& label = {});
    // Filled by the dataset's calc-fields handler, never written back.
    static FieldDef calculatedField(const QString& name, FieldKind kind, const QString& label,
                                    int size = 0);
    // Shows `result` of the row of `source` whose `key` equals this row's `key`.
    static FieldDef lookupField(const QString& name, const QString& label, Dataset* source,
                                const QString& key, const QString& result);
    bool isLookup() const { return lookupDataset != nullptr; }
};

// Decimals a number field shows: those of its display format ("#,##0.000" gives 3), else 2.
int decimalsOf(const FieldDef& def);

// Text of a value as the grids and edit boxes show it (pt_BR).
QString formatValue(const FieldDef& def, const QVariant& value);

} // namespace cp::data
