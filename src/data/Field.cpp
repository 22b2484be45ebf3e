/*
 * Builds field definitions and turns values into display text using the Brazilian Portuguese
 * locale. Calculated and lookup definitions start from column() and set stored to false, so
 * Query's update statements and MemDataset's column list skip them.
 */
#include "data/Field.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace cp::data {

FieldDef FieldDef::column(const QString& name, FieldKind kind, const QString& label) {
    FieldDef def;
    def.name = name;
    def.kind = kind;
    def.label = label;
    return def;
}

FieldDef FieldDef::calculatedField(const QString& name, FieldKind kind, const QString& label,
                                   int size) {
    FieldDef def = column(name, kind, label);
    def.size = size;
    def.calculated = true;
    def.stored = false;
    return def;
}

FieldDef FieldDef::lookupField(const QString& name, const QString& label, Dataset* source,
                               const QString& key, const QString& result) {
    FieldDef def = column(name, FieldKind::Text, label);
    def.stored = false;
    def.lookupDataset = source;
    def.keyField = key;
    // keyField and lookupKey get the same name: this row's key is matched to the source row's
    // field of that name.
    def.lookupKey = key;
    def.lookupResult = result;
    return def;
}

int decimalsOf(const FieldDef& def) {
    // Decimals are counted after the last point. "###,##0.00" has its point at index 7 in 10
    // characters, so 10 - 7 - 1 = 2. A format ending in a point gives 0.
    const qsizetype point = def.displayFormat.lastIndexOf(QLatin1Char('.'));
    if (point < 0)
        return 2;
    return int(def.displayFormat.size() - point - 1);
}

QString formatValue(const FieldDef& def, const QVariant& value) {
    // A null value shows as empty text, whatever the kind.
    if (value.isNull())
        return {};
    // The locale is built once. With 2 decimals, 1234.5 shows as "1.234,50".
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    switch (def.kind) {
    case FieldKind::Float:
    case FieldKind::Numeric:
        // Amounts are reais: "###,##0.00" unless the field asks for other decimals.
        return brazil.toString(value.toDouble(), 'f', decimalsOf(def));
    case FieldKind::Date:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldKind::Time:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case FieldKind::DateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case FieldKind::Blob:
        // Blob contents are never shown, only a marker.
        return QStringLiteral("(BLOB)");
    default:
        return value.toString();
    }
}

} // namespace cp::data
