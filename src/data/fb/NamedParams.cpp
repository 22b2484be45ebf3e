/*
 * Rewrites SQL text in one left-to-right scan, copying quoted runs and comments unchanged and
 * replacing each :NAME outside them with '?'. For example "A = :id OR B = :Id" becomes "A = ? OR B
 * = ?" with positions [ID, ID] and names [ID].
 */
#include "data/fb/NamedParams.h"

namespace cp::fb {
namespace {

bool isNameStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Index just past a quoted run that starts at i (quote doubled inside = escaped quote).
qsizetype skipQuoted(const QString& s, qsizetype i) {
    // An unterminated quote runs to the end of the text; in 'it''s' the doubled quote is stepped
    // over and the run ends after the final quote.
    const QChar quote = s[i];
    for (++i; i < s.size(); ++i) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote)
                ++i;
            else
                return i + 1;
        }
    }
    return i;
}

} // namespace

NamedParams parseNamedParams(const QString& sql) {
    NamedParams out;
    out.sql.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        qsizetype end = i + 1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            end = skipQuoted(sql, i);
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            // The line comment stops before its newline, which is then copied as ordinary text.
            end = sql.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? sql.size() : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            end = sql.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? sql.size() : end + 2;
        } else if (c == QLatin1Char(':') && isNameStart(next)) {
            end = i + 1;
            while (end < sql.size() && isNameChar(sql[end]))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1).toUpper();
            out.positions << name;
            if (!out.names.contains(name))
                out.names << name;
            out.sql += QLatin1Char('?');
            i = end;
            continue;
        }
        out.sql += QStringView(sql).mid(i, end - i);
        i = end;
    }
    return out;
}

} // namespace cp::fb
