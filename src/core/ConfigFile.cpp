/*
 * Keeps an INI file in memory as a list of lines. The whole file is read on construction, values
 * are looked up and edited in place, and save() writes all lines back. Section and key names are
 * matched without regard to case, and only the first section with a given name is used. The file's
 * line-ending style is kept. A value is quoted with percent escapes when it holds a line break,
 * starts or ends with a blank, or already looks quoted. ReadConfigValue and WriteConfigValue
 * reopen the file at ConfigFilePath() on every call.
 */
#include "core/ConfigFile.h"

#include "core/SeatFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace cp {
namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Only spaces and tabs: QString::trimmed() would also eat U+0085 and U+00A0, which a
// scrambled password may well end with.
QString trimBlanks(QStringView s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b).toString();
}

bool isQuoted(QStringView s) {
    return s.size() >= 2 && s.front() == QLatin1Char('"') && s.back() == QLatin1Char('"');
}

// Stays bare when a plain line round-trips unchanged. " abc" becomes "\" abc\"", and a value
// "\"x\"" is wrapped again so that decoding strips only the outer quotes.
QString encodeValue(const QString& v) {
    const bool bare = !v.contains(QLatin1Char('\r')) && !v.contains(QLatin1Char('\n')) &&
                      (v.isEmpty() || (!isBlank(v.front()) && !isBlank(v.back()))) && !isQuoted(v);
    if (bare)
        return v;
    QString quoted = v;
    // '%' is escaped first so that the escapes added next are not escaped again. For example,
    // "50%\n" becomes "50%25%0A".
    quoted.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char('\r'), QLatin1String("%0D"))
        .replace(QLatin1Char('\n'), QLatin1String("%0A"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString decodeValue(QStringView raw) {
    // Blanks around the quotes are dropped; blanks inside them survive.
    const QString v = trimBlanks(raw);
    if (!isQuoted(v))
        return v;
    const QStringView inner = QStringView(v).sliced(1, v.size() - 2);
    QString out;
    out.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        // Only %0D, %0A and %25 are decoded, and only when both code characters exist; "%41" or a
        // trailing "%" is kept literally.
        if (inner[i] == QLatin1Char('%') && i + 2 < inner.size()) {
            const QStringView code = inner.sliced(i + 1, 2);
            QChar decoded;
            if (code.compare(QLatin1String("0D"), Qt::CaseInsensitive) == 0)
                decoded = QLatin1Char('\r');
            else if (code.compare(QLatin1String("0A"), Qt::CaseInsensitive) == 0)
                decoded = QLatin1Char('\n');
            else if (code == QLatin1String("25"))
                decoded = QLatin1Char('%');
            if (!decoded.isNull()) {
                out += decoded;
                i += 2;
                continue;
            }
        }
        out += inner[i];
    }
    return out;
}

// "[name]" gives name; anything else gives a null string.
QString sectionName(const QString& line) {
    // Text after ']' is ignored. A line such as "[abc" with no ']' is not a header.
    const QString t = trimBlanks(line);
    if (!t.startsWith(QLatin1Char('[')))
        return {};
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return {};
    const QString name = trimBlanks(QStringView(t).sliced(1, close - 1));
    // Keeps "[]" or "[ ]" a header: the result is an empty but non-null name, and callers test
    // isNull().
    return name.isNull() ? QString(QLatin1String("")) : name;
}

bool isComment(const QString& line) {
    const QString t = trimBlanks(line);
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

} // namespace

IniFile::IniFile(QString path)
    : path_(std::move(path)) {
#ifdef Q_OS_WIN
    // Sets the default for new files, or for files without a line break; when a break exists, the
    // first one decides.
    crlf_ = true;
#endif
    QFile f(path_);
    exists_ = f.exists();
    // With a missing file there are no lines; setValue builds the content and save() creates the
    // file.
    if (!exists_)
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        // Marked so that save() refuses to overwrite a file whose contents were never seen.
        unreadable_ = true;
        return;
    }
    const QByteArray bytes = f.readAll();
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Bytes that are not valid UTF-8 are read as Latin-1; save() always writes UTF-8.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);

    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    if (firstBreak >= 0)
        crlf_ = firstBreak > 0 && text[firstBreak - 1] == QLatin1Char('\r');
    lines_ = text.split(QLatin1Char('\n'));
    // A final newline leaves an empty last piece after split(); it is removed so text() does not
    // add a blank line.
    if (!lines_.isEmpty() && lines_.back().isEmpty())
        lines_.removeLast();
    for (QString& line : lines_) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
}

// keyLine is the first matching key, skipping comments. lastLine is the last non-blank line of the
// section, comments included, so a new key goes after them but before any trailing blank lines.
IniFile::Found IniFile::find(const QString& section, const QString& key) const {
    Found found;
    const QString wantedSection = section.trimmed();
    const QString wantedKey = key.trimmed();
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QString name = sectionName(lines_[i]);
        if (found.sectionLine < 0) {
            if (!name.isNull() && name.compare(wantedSection, Qt::CaseInsensitive) == 0) {
                found.sectionLine = i;
                found.lastLine = i;
            }
            continue;
        }
        if (!name.isNull())
            break; // the first matching section ends here, as Windows reads it
        if (trimBlanks(lines_[i]).isEmpty())
            continue;
        found.lastLine = i;
        if (found.keyLine >= 0 || isComment(lines_[i]))
            continue;
        const qsizetype eq = lines_[i].indexOf(QLatin1Char('='));
        if (eq >= 0 &&
            trimBlanks(QStringView(lines_[i]).first(eq)).compare(wantedKey, Qt::CaseInsensitive) ==
                0)
            found.keyLine = i;
    }
    return found;
}

QString IniFile::value(const QString& section, const QString& key) const {
    const Found found = find(section, key);
    if (found.keyLine < 0)
        return {};
    const QString& line = lines_[found.keyLine];
    // Everything after the first '=' is the value, so "A=b=c" gives "b=c".
    return decodeValue(QStringView(line).sliced(line.indexOf(QLatin1Char('=')) + 1));
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    // New keys and sections are written in upper case; lookups ignore case, so they still match
    // lines written in any case.
    const QString line = key.trimmed().toUpper() + QLatin1Char('=') + encodeValue(value);
    const Found found = find(section, key);
    if (found.keyLine >= 0) {
        lines_[found.keyLine] = line;
    } else if (found.sectionLine >= 0) {
        lines_.insert(found.lastLine + 1, line);
    } else {
        // A blank line separates the new section from the previous content.
        if (!lines_.isEmpty() && !trimBlanks(lines_.back()).isEmpty())
            lines_.append(QString());
        lines_.append(QLatin1Char('[') + section.trimmed().toUpper() + QLatin1Char(']'));
        lines_.append(line);
    }
}

QString IniFile::text() const {
    // Every line gets an end of line, the last one included.
    const QLatin1String eol(crlf_ ? "\r\n" : "\n");
    QString out;
    for (const QString& line : lines_)
        out += line + eol;
    return out;
}

void IniFile::save() const {
    if (unreadable_) {
        throw ConfigWriteError(
            QStringLiteral("O arquivo de configuração \"%1\" existe mas não pôde ser lido; "
                           "ele não foi alterado.")
                .arg(path_)
                .toStdString());
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves the old file as it was.
    QSaveFile f(path_);
    // The folder must already exist: a missing "configuracoes" is reported, not created.
    const bool written =
        f.open(QIODevice::WriteOnly) && f.write(text().toUtf8()) >= 0 && f.commit();
    if (!written) {
        throw ConfigWriteError(
            QStringLiteral("Não foi possível gravar o arquivo de configuração \"%1\": %2")
                .arg(path_, f.errorString())
                .toStdString());
    }
}

QString ReadConfigValue(const QString& section, const QString& key) {
    // Nothing is cached; each read parses the file again.
    return IniFile(ConfigFilePath()).value(section, key);
}

void WriteConfigValue(const QString& section, const QString& key, const QString& value) {
    // Each write reads, changes and saves the whole file.
    IniFile file(ConfigFilePath());
    file.setValue(section, key, value);
    file.save();
}

} // namespace cp
