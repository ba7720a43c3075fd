// A prompter for the benchmarks: nothing is shown, every message gets the one answer
// given, and every dialog is cancelled.
#pragma once

#include "model/prompter.h"

namespace chantbench {

class SilentPrompter : public chant::Prompter {
public:
    explicit SilentPrompter(chant::Answer answer = chant::Answer::Ok) : answer_(answer) {}
    chant::Answer message(const QString&, chant::Buttons) override { return answer_; }
    bool input(const QString&, QString&) override { return false; }
    bool showOpen() override { return false; }
    bool showSave() override { return false; }
    bool showPrinter(QPrinter&) override { return false; }
    void beep() override {}

private:
    chant::Answer answer_;
};

}  // namespace chantbench
