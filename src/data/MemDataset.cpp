/*
 * Memory-only dataset whose columns are its declared stored fields. copyFrom refills it by
 * appending and posting one row per source row.
 */
#include "data/MemDataset.h"

namespace cp::data {

// Reports no rows, so every open starts empty.
void MemDataset::load(QVector<Row>&, QVector<FieldDef>& columns) {
    for (const FieldDef& def : fields())
        if (def.stored)
            columns << def;
}

void MemDataset::copyFrom(const Dataset& source) {
    close();
    open();
    for (int r = 0; r < source.recordCount(); ++r) {
        append();
        for (const FieldDef& def : fields()) {
            const int from = source.fieldIndex(def.name);
            // Source fields are matched by name, so a field the source lacks stays empty.
            if (def.stored && from >= 0)
                setValue(def.name, source.valueAt(r, from));
        }
        post();
    }
    first();
}

} // namespace cp::data
