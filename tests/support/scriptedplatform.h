// SPDX-License-Identifier: GPL-3.0-or-later
// The platform seam scripted, for every test, fuzz target and benchmark: answers and file
// choices are queued per kind of question, and every request is recorded.
#pragma once

#include "game/platform.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw::test {

class ScriptedPlatform : public Platform {
public:
    struct Question {
        std::string title, prompt;
        Buttons buttons;
    };
    struct Message {
        std::string title, text;
        friend bool operator==(const Message&, const Message&) = default;
    };

    // The script: one answer per question and one choice per file dialog, in order. A
    // question that finds its queue empty gets `unscripted`, a dialog is cancelled, and
    // either sets `unexpected`.
    std::deque<Answer> answers;
    std::deque<FileChoice> files;
    Answer unscripted = Answer::Yes;
    std::string printError;  // what print() returns
    std::optional<std::string> clipboard;  // the clipboard's text; unset, it holds no text
    std::string exportError;               // what exportImage() returns
    std::function<void()> onRepaint, onPrint, onQuit, onExport;

    // The record.
    std::vector<Question> questions;
    std::vector<Message> messages;
    std::vector<FileDialogMode> dialogs;
    int repaints = 0, prints = 0, quits = 0;
    std::string clipboardLine;         // the one-line form that Copy offered beside the text
    std::vector<std::string> exports;  // the files exportImage() was asked to write
    bool unexpected = false;

    // Queues the choice of `path` in the next file dialog.
    void choose(std::string path) { files.push_back({FileChoice::Outcome::Chosen, std::move(path)}); }

    Answer ask(std::string_view title, std::string_view prompt, Buttons buttons) override {
        questions.push_back({std::string(title), std::string(prompt), buttons});
        if (answers.empty()) {
            unexpected = true;
            return unscripted;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Messages are kept as the command-line tool would print them.
    void tell(std::string_view title, const Words& text) override {
        messages.push_back({std::string(title), text.english()});
    }
    FileChoice chooseFile(FileDialogMode mode) override {
        dialogs.push_back(mode);
        if (files.empty()) {
            unexpected = true;
            return {};
        }
        FileChoice choice = std::move(files.front());
        files.pop_front();
        return choice;
    }
    void repaint() override {
        ++repaints;
        if (onRepaint) onRepaint();
    }
    Words print() override {
        ++prints;
        if (onPrint) onPrint();
        return asIs(printError);
    }
    void quit() override {
        ++quits;
        if (onQuit) onQuit();
    }
    std::optional<std::string> clipboardText() override { return clipboard; }
    void setClipboard(std::string_view text, std::string_view line) override {
        clipboard = std::string(text);
        clipboardLine = line;
    }
    Words exportImage(const std::string& path) override {
        exports.push_back(path);
        if (onExport) onExport();
        return asIs(exportError);
    }

private:
    // A failure the script makes up, told as it stands.
    static Words asIs(const std::string& text) { return text.empty() ? Words() : Words(text); }
};

}  // namespace gw::test
