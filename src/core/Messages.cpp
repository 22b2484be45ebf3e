#include "core/Messages.h"

namespace cp {
namespace {

// Used before a real service is installed (command-line tools): answers every question
// with "no" and shows nothing, so that nothing is written behind the user's back.
class SilentMessageService final : public MessageService {
public:
    void timedMessage(const QString&) override {}
    bool askYesNoWindow(const QString&) override { return false; }
    void information(const QString&) override {}
    void warning(const QString&) override {}
    void error(const QString&, const QString&) override {}
    bool question(const QString&) override { return false; }
    Answer questionWithCancel(const QString&) override { return Answer::Cancel; }
    std::optional<QString> prompt(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> openFileName(const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const QString&, const QString&) override {
        return std::nullopt;
    }
};

SilentMessageService silentService;
MessageService* current = &silentService;

} // namespace

MessageService& messages() {
    return *current;
}

void setMessageService(MessageService* service) {
    current = service ? service : &silentService;
}

} // namespace cp
