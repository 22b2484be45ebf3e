#pragma once

#include <QChar>
#include <QString>

namespace cp {

// The files of one seat. Every folder the program reads or writes next to itself is
// computed here, so that an install whose binary folder is read-only (and every test)
// can move them all with one environment variable.

// The program folder, without a closing separator: the folder named by CP_PROGRAM_DIR
// when set, otherwise the folder of the running binary.
QString ProgramDir();

// ProgramDir() + "/configuracoes/". Expected to exist; nothing here creates it.
QString ConfigDir();

// ProgramDir() + "/Relatorios/", the report templates.
QString ReportsDir();

// The volume serial of the root of `drive` as 8 upper-case hex digits with leading zeros.
// On Windows the real serial; elsewhere a stable serial of this machine (from its
// machine id). CP_VOLUME_SERIAL, when set, is used instead for every drive. A serial that
// cannot be read gives "00000000".
QString VolumeSerialHex(QChar drive);

// ConfigDir() + VolumeSerialHex('C') + ".Ini": one file per system disk, so seats that
// run the program from one shared folder never share settings.
QString ConfigFilePath();

} // namespace cp
