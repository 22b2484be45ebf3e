#pragma once

#include <QString>

namespace cp::data {

// What the data modules need from start-up while they connect and open: the splash's
// message and gauge, and the two questions of a seat without working settings.
class StartupProgress {
public:
    virtual ~StartupProgress() = default;
    virtual void message(const QString& text) = 0;
    virtual void step() = 0;
    // Shows the installation dialog (pre-filled from the seat file when asked);
    // false when the user cancelled it, which ends the program.
    virtual bool runInstallDialog(bool prefill) = 0;
};

} // namespace cp::data
