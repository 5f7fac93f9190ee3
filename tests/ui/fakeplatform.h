// The core's platform for the window's tests: answers questions and file dialogs from a
// script and records every call, so that no test waits on a real dialog or printer.
#pragma once

#include "game/platform.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class FakePlatform : public gw::Platform {
public:
    struct Question {
        std::string title, prompt;
        gw::Buttons buttons;
    };
    struct Message {
        std::string title, text;
    };

    std::deque<gw::Answer> answers;  // one per question; a question without an answer fails the test
    std::deque<gw::FileChoice> files;
    std::vector<Question> questions;
    std::vector<Message> messages;
    std::vector<gw::FileDialogMode> dialogs;
    int repaints = 0, prints = 0, quits = 0;
    std::function<void()> onRepaint, onPrint;
    std::string printError;

    gw::Answer ask(std::string_view title, std::string_view prompt, gw::Buttons buttons) override {
        questions.push_back({std::string(title), std::string(prompt), buttons});
        if (answers.empty()) {
            unexpected = true;
            return gw::Answer::No;
        }
        const gw::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void tell(std::string_view title, std::string_view text) override {
        messages.push_back({std::string(title), std::string(text)});
    }
    gw::FileChoice chooseFile(gw::FileDialogMode mode) override {
        dialogs.push_back(mode);
        if (files.empty()) {
            unexpected = true;
            return {};
        }
        gw::FileChoice choice = files.front();
        files.pop_front();
        return choice;
    }
    void repaint() override {
        ++repaints;
        if (onRepaint) onRepaint();
    }
    std::string print() override {
        ++prints;
        if (onPrint) onPrint();
        return printError;
    }
    void quit() override { ++quits; }

    bool unexpected = false;  // a question or dialog came that the script did not expect
};
