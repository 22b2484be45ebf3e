#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

namespace cp::fb {

// Every failure reported by the Firebird client or server reaches callers as this one type,
// carrying the server's own text, the GDS codes of the status vector and the SQLSTATE.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(QString serverText, std::vector<long> gdsCodes, QString sqlState);
    // Client-side failures (bad parameter name, wrong use) that never reached the server.
    explicit DatabaseError(const QString& clientText);

    const QString& serverText() const { return serverText_; }
    // The first GDS code of the status vector, 0 for client-side failures.
    long gdsCode() const { return codes_.empty() ? 0 : codes_.front(); }
    const std::vector<long>& gdsCodes() const { return codes_; }
    const QString& sqlState() const { return sqlState_; }
    bool hasCode(long code) const;

    // Another transaction holds the row or table (no-wait conflict).
    bool isLockConflict() const;
    bool isUniqueViolation() const;
    bool isForeignKeyViolation() const;

private:
    QString serverText_;
    std::vector<long> codes_;
    QString sqlState_;
};

namespace gds {
constexpr long deadlock = 335544336L;
constexpr long lockConflict = 335544345L;
constexpr long noDuplicate = 335544349L;
constexpr long updateConflict = 335544451L;
constexpr long foreignKey = 335544466L;
constexpr long uniqueKeyViolation = 335544665L;
constexpr long concurrentTransaction = 335544878L;
} // namespace gds

} // namespace cp::fb
