// SPDX-License-Identifier: GPL-3.0-or-later
// The platform of a command line: dialogs answered from the script, messages kept.
#pragma once

#include "game/platform.h"

#include <optional>
#include <string>
#include <string_view>

namespace gw {

// Answers the core's questions from the command line's script.
class ScriptPlatform : public NullPlatform {
public:
    Answer answer = Answer::Yes;
    std::string path;
    std::optional<std::string> told;

    Answer ask(std::string_view, std::string_view, Buttons) override { return answer; }
    void tell(std::string_view, const Words& text) override { told = text.english(); }
    FileChoice chooseFile(FileDialogMode) override { return {FileChoice::Outcome::Chosen, path}; }
};

}  // namespace gw
