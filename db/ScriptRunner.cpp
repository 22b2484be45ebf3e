/*
 * Splits SQL script text into statements and executes them. splitScript walks the text one
 * character at a time: it copies quoted strings whole, drops comments, and cuts a statement
 * wherever the current terminator appears. SET TERM statements change the terminator and are not
 * emitted. runScript executes each statement in the given transaction and commits after schema
 * statements, at a bare COMMIT, and once at the end. A failing statement is reported with its text
 * attached.
 */
#include "ScriptRunner.h"

#include "data/fb/DatabaseError.h"
#include "data/fb/Statement.h"
#include "data/fb/Transaction.h"

#include <QRegularExpression>

namespace cp::db {
namespace {

bool isClientCommand(const QString& statement) {
    static const QRegularExpression client(
        QStringLiteral("^(SET\\s+(TERM|SQL\\s+DIALECT|NAMES|AUTODDL|PLAN|STATS|ECHO|LIST|BAIL|"
                       "HEADING|COUNT|WARNINGS)\\b|INPUT\\b|CONNECT\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return statement.contains(client);
}

bool isSchemaStatement(const QString& statement) {
    static const QRegularExpression ddl(
        QStringLiteral("^(CREATE|ALTER|RECREATE|DROP|DECLARE|COMMENT|GRANT|SET\\s+GENERATOR)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return statement.contains(ddl);
}

} // namespace

QStringList splitScript(const QString& script) {
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    qsizetype i = 0;
    const qsizetype n = script.size();
    while (i < n) {
        const QChar c = script[i];
        const QChar next = i + 1 < n ? script[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            // A doubled quote inside a string is an escaped quote and steps over two characters.
            // In 'it''s', the scan skips the '' pair and stops at the final quote. Without a
            // closing quote, the rest of the script is copied as one string.
            while (j < n && !(script[j] == c && (j + 1 >= n || script[j + 1] != c)))
                j += script[j] == c ? 2 : 1;
            current += QStringView(script).mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            // The newline itself is kept, so the words on either side of a removed comment stay
            // apart.
            qsizetype j = script.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? n : j;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            qsizetype j = script.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment swallows the rest of the script.
            i = j < 0 ? n : j + 2;
        } else if (QStringView(script).mid(i).startsWith(terminator)) {
            const QString statement = current.trimmed();
            current.clear();
            i += terminator.size();
            // The statement ended by the old terminator carries the new one. "SET TERM ^ ;"
            // switches to "^", and "SET TERM ; ^" switches back.
            const auto m = setTerm.match(statement);
            if (m.hasMatch())
                terminator = m.captured(1);
            else if (!statement.isEmpty() && !isClientCommand(statement))
                statements << statement;
        } else {
            current += c;
            ++i;
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

void runScript(fb::Transaction& transaction, const QString& script) {
    for (const QString& statement : splitScript(script)) {
        // Only a statement that is exactly "COMMIT", ignoring case, is treated this way; any other
        // text goes to the server.
        if (statement.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0) {
            transaction.commit();
            continue;
        }
        try {
            fb::executeSql(transaction, statement);
        } catch (const fb::DatabaseError& e) {
            // The server text, codes and SQL state are kept, with at most the first 400 characters
            // of the statement appended.
            throw fb::DatabaseError(e.serverText() + QStringLiteral("\nno comando:\n") +
                                        statement.left(400),
                                    e.gdsCodes(), e.sqlState());
        }
        if (isSchemaStatement(statement))
            transaction.commit();
    }
    transaction.commit();
}

} // namespace cp::db
