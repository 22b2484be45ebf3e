#pragma once

#include "data/fb/Database.h"

#include <optional>

namespace cp::db {

// Volume of a benchmark database on top of the demo data.
struct ScaleOptions {
    int movements = 0;
    int installmentsPerMovement = 1;
    int percentPaid = 0;
};

struct CreateOptions {
    bool demoData = true;
    std::optional<ScaleOptions> scale;
    // Off only for throw-away databases: faster, but not safe against a power cut.
    bool forcedWrites = true;
};

// Creates a new database file at params.path from the scripts compiled into the program:
// schema, server objects and catalogue always, demo data and scale data on request.
// Throws DatabaseError; a half-made file is removed.
void createDatabase(const fb::ConnectionParams& params, const CreateOptions& options);

} // namespace cp::db
