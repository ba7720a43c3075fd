// The prompter of the programs that show nothing (chant-tool, the benchmarks): every
// message box gets its first button (OK or Yes), or the one answer given, and is told to
// `tell` when there is one; the input box and every dialog are cancelled.
#pragma once

#include "model/prompter.h"

#include <functional>
#include <optional>

namespace chant {

class SilentPrompter : public Prompter {
public:
    using Tell = std::function<void(const QString& text)>;

    // Answers every message box with its first button and tells its text to `tell`.
    explicit SilentPrompter(Tell tell = {}) : tell_(std::move(tell)) {}
    // Answers every message box with `answer`.
    explicit SilentPrompter(Answer answer) : answer_(answer) {}

    Answer message(const QString& text, Buttons buttons) override {
        if (tell_)
            tell_(text);
        if (answer_)
            return *answer_;
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    bool input(const QString&, QString&) override { return false; }
    std::optional<QString> chooseFile(const FileRequest&) override { return std::nullopt; }
    bool showPrinter(QPrinter&) override { return false; }
    void beep() override {}

private:
    Tell tell_;
    std::optional<Answer> answer_;
};

}  // namespace chant
