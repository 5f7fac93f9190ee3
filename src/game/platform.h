// SPDX-License-Identifier: GPL-3.0-or-later
// What the core asks of the program around it: questions, file choices, the repaint
// during Think, printing, the clipboard, image files and quitting. The window serves it
// with Qt, the command-line tool and the tests with scripts, and runs without anyone to
// ask with NullPlatform.
#pragma once

#include "board/words.h"

#include <optional>
#include <string>
#include <string_view>

namespace gw {

enum class Buttons { YesNo, YesNoCancel };
enum class Answer { Yes, No, Cancel };
// Open and Save share one dialog for snapshot files; Export has its own for images.
enum class FileDialogMode { Open, Save, Export };

struct FileChoice {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    std::string path;  // UTF-8, when chosen
};

class Platform {
public:
    virtual ~Platform() = default;

    // A modal question without icon, Yes the default button.
    virtual Answer ask(std::string_view title, std::string_view prompt, Buttons buttons) = 0;
    // A modal message with an OK button only; the window says `text` in its language.
    virtual void tell(std::string_view title, const Words& text) = 0;
    virtual FileChoice chooseFile(FileDialogMode mode) = 0;
    // Paint the window now, without returning to the event loop.
    virtual void repaint() = 0;
    // Send an image of the client area, as it shows now, to the default printer.
    // Returns empty words on success, else what went wrong.
    virtual Words print() = 0;
    // End the program at once, without further events.
    virtual void quit() = 0;

    // The Edit menu's needs. A surrounding without a clipboard or a way to draw images
    // (the command-line tool, most tests) keeps these as they are.

    // The text on the clipboard, or nothing when it holds no text.
    virtual std::optional<std::string> clipboardText() { return std::nullopt; }
    // Puts the board on the clipboard as `text`, offering `line` as well to a receiver
    // that asks for the one-line form.
    virtual void setClipboard(std::string_view text, std::string_view line) {
        (void)text;
        (void)line;
    }
    // Draws the client area, as it shows now, into an image or document file chosen by
    // its extension, replacing the file whole. Returns empty words, or what went wrong.
    virtual Words exportImage(const std::string& path) {
        (void)path;
        return {GW_WORDS("Message", "Export is not available here."), {}};
    }
};

// A platform with nobody there: questions get the answer that changes nothing (Cancel
// where it is offered, else No), no file is chosen, messages go nowhere, nothing is
// painted or printed, and nothing quits.
class NullPlatform : public Platform {
public:
    Answer ask(std::string_view, std::string_view, Buttons buttons) override {
        return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
    void tell(std::string_view, const Words&) override {}
    FileChoice chooseFile(FileDialogMode) override { return {}; }
    void repaint() override {}
    Words print() override { return {GW_WORDS("Message", "there is no printer"), {}}; }
    void quit() override {}
};

}  // namespace gw
