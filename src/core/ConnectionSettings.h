#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace cp {

class IniFile;

// Section DADOS of the seat's file, as it is stored: `ip` ends with ":" on a client seat,
// `unidade` is "C:\"-like, `senha` is already unscrambled.
struct ConnectionSettings {
    QString modo;         // MODO: "CLIENTE" or "SERVIDOR"
    QString ip;           // IP
    QString unidade;      // UNIDADE
    QString senha;        // SENHA, unscrambled
    QString tipoServidor; // TIPOSERVIDOR: "W", "L" or "ONLINE"
    QString dir;          // DIR
    QString cnpj;         // CNPJ
    QString nomeDb;       // NOMEDB, kept for reference only
    QString database;     // DATABASE, written by hand: the whole path

    bool operator==(const ConnectionSettings&) const = default;
};

inline constexpr const char* ConnectionSection = "DADOS";
inline constexpr const char* DatabaseUser = "SYSDBA";

ConnectionSettings ReadConnectionSettings(const IniFile& file);
// From the seat's configuration file; a missing file gives empty settings.
ConnectionSettings ReadConnectionSettings();

// The database path. A non-empty DATABASE wins unchanged; server kind "W" joins
// IP + UNIDADE + DIR + "\Dados\velkaro.gdb", "L" joins IP + DIR + "/velkaro/dados/velkaro.gdb",
// the pieces as they are (no separator added or removed). Any other kind ("ONLINE" or
// none) gives no path: the caller keeps the one it had.
std::optional<QString> ComposeDatabasePath(const ConnectionSettings& settings);

// The two connection parameter lines, "user_name=SYSDBA" and "password=<SENHA>".
QStringList ConnectionParameters(const ConnectionSettings& settings);

} // namespace cp
