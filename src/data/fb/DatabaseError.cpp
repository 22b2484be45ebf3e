/*
 * Builds the exception from either a server status or a client message and classifies it by
 * searching the GDS code list; client-side errors carry no codes or SQLSTATE, so every predicate
 * is false for them.
 */
#include "data/fb/DatabaseError.h"

#include <algorithm>

namespace cp::fb {

DatabaseError::DatabaseError(QString serverText, std::vector<long> gdsCodes, QString sqlState)
    : std::runtime_error(serverText.toStdString())
    , serverText_(std::move(serverText))
    , codes_(std::move(gdsCodes))
    , sqlState_(std::move(sqlState)) {}

DatabaseError::DatabaseError(const QString& clientText)
    : std::runtime_error(clientText.toStdString())
    , serverText_(clientText) {}

bool DatabaseError::hasCode(long code) const {
    return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}

bool DatabaseError::isLockConflict() const {
    // A listed code matches anywhere in the vector, not only in first place, and the SQLSTATE
    // alone also suffices.
    return hasCode(gds::deadlock) || hasCode(gds::updateConflict) ||
           hasCode(gds::concurrentTransaction) || hasCode(gds::lockConflict) ||
           sqlState_ == QLatin1String("40001");
}

bool DatabaseError::isUniqueViolation() const {
    return hasCode(gds::uniqueKeyViolation) || hasCode(gds::noDuplicate);
}

bool DatabaseError::isForeignKeyViolation() const {
    return hasCode(gds::foreignKey);
}

} // namespace cp::fb
