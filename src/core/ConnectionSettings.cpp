/*
 * Reads the DADOS section of an IniFile into a ConnectionSettings, then turns those settings into
 * a database path and the two connection parameter lines. The parameterless reader opens the
 * seat's file anew on each call.
 */
#include "core/ConnectionSettings.h"

#include "core/ConfigFile.h"
#include "core/Scramble.h"
#include "core/SeatFiles.h"

namespace cp {

ConnectionSettings ReadConnectionSettings(const IniFile& file) {
    const QString section = QLatin1String(ConnectionSection);
    const auto read = [&](const char* key) { return file.value(section, QLatin1String(key)); };
    ConnectionSettings s;
    s.modo = read("MODO");
    s.ip = read("IP");
    s.unidade = read("UNIDADE");
    // SENHA is stored scrambled. Undoing it here means every later user of s.senha,
    // ConnectionParameters included, gets the plain text.
    s.senha = UnscrambleText(read("SENHA"), PasswordShift);
    s.tipoServidor = read("TIPOSERVIDOR");
    s.dir = read("DIR");
    s.cnpj = read("CNPJ");
    s.nomeDb = read("NOMEDB");
    s.database = read("DATABASE");
    return s;
}

ConnectionSettings ReadConnectionSettings() {
    return ReadConnectionSettings(IniFile(ConfigFilePath()));
}

std::optional<QString> ComposeDatabasePath(const ConnectionSettings& s) {
    if (!s.database.isEmpty())
        return s.database;
    // A hand-edited "w" or "l" means the same server kind.
    const QString kind = s.tipoServidor.trimmed().toUpper();
    // For example, IP "srv:", UNIDADE "C:\" and DIR "Sistema" give
    // "srv:C:\Sistema\Dados\velkaro.gdb".
    if (kind == QLatin1String("W"))
        return s.ip + s.unidade + s.dir + QStringLiteral("\\Dados\\velkaro.gdb");
    if (kind == QLatin1String("L"))
        return s.ip + s.dir + QStringLiteral("/velkaro/dados/velkaro.gdb");
    return std::nullopt;
}

QStringList ConnectionParameters(const ConnectionSettings& s) {
    return {QStringLiteral("user_name=") + QLatin1String(DatabaseUser),
            QStringLiteral("password=") + s.senha};
}

} // namespace cp
