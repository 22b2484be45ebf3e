#pragma once

#include "data/modules/StartupProgress.h"

#include <QString>
#include <functional>
#include <memory>

class TFContasPagar;

namespace cp {

class TFAjuda;
class TFAuxiliar;
class TFSplash;
namespace data {
class DataModules;
}

// The start-up of a run, in its fixed order: fonts, splash, the seven data modules
// (connecting from the seat's settings), the long-lived windows, the user, and the four
// login values. The splash's gauge takes exactly 20 steps.
class Startup final : public data::StartupProgress {
public:
    // `userCode` is the first command-line argument, empty when none was given.
    explicit Startup(QString userCode);
    ~Startup() override;

    // False when the program must end: the installation dialog or the login was left.
    bool run();

    TFContasPagar* mainWindow() const { return main_.get(); }
    const TFSplash& splash() const { return *splash_; }

    // The two dialogs a run may need; tests put their own answers here.
    std::function<bool(bool prefill)> installDialog;
    std::function<bool()> loginDialog;

    void message(const QString& text) override;
    void step() override;
    bool runInstallDialog(bool prefill) override { return installDialog(prefill); }

private:
    bool identifyUser();
    void deriveLoginValues();

    QString userCode_;
    std::unique_ptr<TFSplash> splash_;
    std::unique_ptr<TFAuxiliar> auxiliar_;
    std::unique_ptr<data::DataModules> modules_;
    std::unique_ptr<TFContasPagar> main_;
    std::unique_ptr<TFAjuda> ajuda_;
};

} // namespace cp
