/*
 * Derives all of the seat's folders from one program folder. The configuration file is named after
 * a volume serial: the real one on Windows, a hash of the machine id elsewhere. Environment
 * variables can override both the folder and the serial.
 */
#include "core/SeatFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cstdint>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace cp {
namespace {

QString hex8(std::uint32_t serial) {
    // The serial is zero-padded to eight digits and upper-cased, so 0x1a2b gives "00001A2B".
    return QStringLiteral("%1").arg(serial, 8, 16, QLatin1Char('0')).toUpper();
}

#ifndef Q_OS_WIN
// FNV-1a: fixed across Qt versions and runs, unlike qHash, so the file name never moves.
std::uint32_t fnv1a(const QByteArray& bytes) {
    std::uint32_t h = 2166136261u;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

QByteArray machineId() {
    // The first id file that opens and is not empty wins. If neither gives an id, QSysInfo's id is
    // tried, then the host name.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile f(QString::fromLatin1(path));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray id = f.readAll().trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? QSysInfo::machineHostName().toUtf8() : id;
}
#endif

} // namespace

QString ProgramDir() {
    const QString overridden = qEnvironmentVariable("CP_PROGRAM_DIR");
    QString dir;
    if (!overridden.isEmpty())
        dir = overridden;
    else if (QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    else
        dir = QDir::currentPath();
    dir = QDir::fromNativeSeparators(dir);
    // Trailing slashes are stripped, but a bare "/" keeps its length of one, so the root stays a
    // path.
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

QString ConfigDir() {
    return ProgramDir() + QStringLiteral("/configuracoes/");
}

QString ReportsDir() {
    return ProgramDir() + QStringLiteral("/Relatorios/");
}

QString VolumeSerialHex(QChar drive) {
    const QString overridden = qEnvironmentVariable("CP_VOLUME_SERIAL").trimmed();
    if (!overridden.isEmpty()) {
        bool ok = false;
        const auto serial = overridden.toULongLong(&ok, 16);
        // An override that is not hex or exceeds 32 bits is ignored, and the real serial is read
        // instead.
        if (ok && serial <= 0xFFFFFFFFull)
            return hex8(static_cast<std::uint32_t>(serial));
    }
#ifdef Q_OS_WIN
    const std::wstring root = QString(drive.toUpper()).toStdWString() + L":\\";
    DWORD serial = 0;
    // A failed volume query gives serial 0, which is "00000000".
    if (!GetVolumeInformationW(root.c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
        return hex8(0);
    return hex8(serial);
#else
    // The letter is part of the hash so that different "drives" still differ.
    return hex8(fnv1a(machineId() + ':' + QString(drive.toUpper()).toUtf8()));
#endif
}

QString ConfigFilePath() {
    return ConfigDir() + VolumeSerialHex(QLatin1Char('C')) + ".Ini";
}

} // namespace cp
