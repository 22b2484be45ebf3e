/*
 * Test double for the program's message service, installed for the object's lifetime by the
 * constructor and removed by the destructor. Notices (timed, information, warning, error) are only
 * recorded. Questions, prompts and file pickers are recorded and then take the next reply from the
 * front of a queue filled in order by the chainable answer calls. When the queue is empty, the
 * call is counted in unexpected, fails the running gtest test and gets a default Reply: no,
 * Cancel, no text.
 */
#include "ScriptedMessages.h"

#include <gtest/gtest.h>

namespace cp::test {

ScriptedMessages::ScriptedMessages() {
    setMessageService(this);
}
// Resets to nullptr rather than to any earlier service, so with two instances alive, destroying
// either leaves none installed.
ScriptedMessages::~ScriptedMessages() {
    setMessageService(nullptr);
}

ScriptedMessages& ScriptedMessages::answer(bool yes) {
    // Fills both yes and answer, so one scripted reply works for question() and for
    // questionWithCancel().
    replies_.push_back({yes, yes ? Answer::Yes : Answer::No, false, {}});
    return *this;
}
ScriptedMessages& ScriptedMessages::answer(Answer a) {
    // Only Yes reads as yes; No and Cancel both give false to a yes/no question.
    replies_.push_back({a == Answer::Yes, a, false, {}});
    return *this;
}
ScriptedMessages& ScriptedMessages::answerText(std::optional<QString> text) {
    const bool ok = text.has_value();
    // nullopt scripts a cancelled dialog (Cancel, no text). answerText("a.txt") gives yes, Yes,
    // hasText and "a.txt".
    replies_.push_back({ok, ok ? Answer::Yes : Answer::Cancel, ok, text.value_or(QString())});
    return *this;
}

QStringList ScriptedMessages::texts() const {
    QStringList all;
    for (const auto& s : shown_)
        all << s.text;
    return all;
}

bool ScriptedMessages::saw(const QString& text) const {
    return texts().contains(text);
}

ScriptedMessages::Reply ScriptedMessages::next(const QString& kind, const QString& text) {
    // Recorded before the queue check, so unscripted calls still show up in texts() and saw().
    shown_.append({kind, text});
    if (replies_.empty()) {
        ++unexpected_;
        ADD_FAILURE() << "unscripted " << kind.toStdString() << ": " << text.toStdString();
        return {};
    }
    Reply r = std::move(replies_.front());
    replies_.pop_front();
    return r;
}

void ScriptedMessages::timedMessage(const QString& text) {
    shown_.append({"timed", text});
}
void ScriptedMessages::information(const QString& text) {
    shown_.append({"information", text});
}
void ScriptedMessages::warning(const QString& text) {
    shown_.append({"warning", text});
}
// Details are dropped; only the main text is recorded.
void ScriptedMessages::error(const QString& text, const QString&) {
    shown_.append({"error", text});
}

bool ScriptedMessages::askYesNoWindow(const QString& text) {
    return next("yesno-window", text).yes;
}

bool ScriptedMessages::question(const QString& text) {
    return next("question", text).yes;
}

Answer ScriptedMessages::questionWithCancel(const QString& text) {
    return next("question-cancel", text).answer;
}

std::optional<QString> ScriptedMessages::prompt(const QString& title, const QString&,
                                                const QString&) {
    // Prompts and file pickers record their title as the text, so saw() must match the title.
    const Reply r = next("prompt", title);
    return r.hasText ? std::optional<QString>(r.text) : std::nullopt;
}

std::optional<QString> ScriptedMessages::openFileName(const QString& title, const QString&) {
    const Reply r = next("open-file", title);
    return r.hasText ? std::optional<QString>(r.text) : std::nullopt;
}

std::optional<QString> ScriptedMessages::saveFileName(const QString& title, const QString&) {
    const Reply r = next("save-file", title);
    return r.hasText ? std::optional<QString>(r.text) : std::nullopt;
}

} // namespace cp::test
