#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace cp {

// The seat's file could not be written. The text is Portuguese and names the file and
// the system's reason, ready to be shown.
class ConfigWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A Windows-style INI file: "[SECTION]" lines followed by "KEY=VALUE" lines. Section and
// key names match without regard to case and are written in upper case. Lines this class
// does not touch (comments, other sections, blank lines) are kept as they were, in order.
//
// Values are written bare, as Windows does. Only a value that a bare line cannot hold
// (a line break, blanks at either end, or enclosing double quotes of its own) is written
// between double quotes with "%0D", "%0A" and "%25" standing for CR, LF and "%", so any
// text, the scrambled password included, reads back exactly. Reading strips one pair of
// enclosing double quotes, as Windows does.
//
// Text is read as UTF-8, or as Latin-1 when it is not valid UTF-8 (files written by hand
// on Windows); it is written as UTF-8.
class IniFile {
public:
    // Reads the file now. A missing file is an empty one.
    explicit IniFile(QString path);

    const QString& path() const { return path_; }
    bool exists() const { return exists_; }

    // Empty text for a missing section or key.
    QString value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    // Writes the whole file at once (never half a file). Creates the file, not its folder.
    // Throws ConfigWriteError; an existing file that could not be read is never overwritten.
    void save() const;

    // The text save() would write.
    QString text() const;

private:
    struct Found {
        qsizetype sectionLine = -1; // header of the first matching section
        qsizetype keyLine = -1;     // first matching key inside it
        qsizetype lastLine = -1;    // last non-blank line of that section
    };
    Found find(const QString& section, const QString& key) const;

    QString path_;
    QStringList lines_;
    bool crlf_ = false;
    bool exists_ = false;
    bool unreadable_ = false;
};

// The seat's configuration file (ConfigFilePath()). Reading never fails: a missing file
// or key gives empty text. Writing creates the file when needed, never the
// "configuracoes" folder, and throws ConfigWriteError when the file cannot be written.
QString ReadConfigValue(const QString& section, const QString& key);
void WriteConfigValue(const QString& section, const QString& key, const QString& value);

} // namespace cp
