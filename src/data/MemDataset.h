#pragma once

#include "data/Dataset.h"

namespace cp::data {

// A work list held in memory only, with the cursor, fields and events of every dataset.
// Its fields are the ones declared; opening starts it empty.
class MemDataset : public Dataset {
    Q_OBJECT
public:
    using Dataset::Dataset;

    // Replaces the content with rows of `source` (same field names), keeping it open.
    void copyFrom(const Dataset& source);

protected:
    void load(QVector<Row>& rows, QVector<FieldDef>& columns) override;
};

} // namespace cp::data
