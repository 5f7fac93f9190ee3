// What the core asks of the program around it: questions, file choices, the repaint
// during Think, printing and quitting. The window serves it with Qt, the command-line
// tool and the tests with scripts.
#pragma once

#include <string>
#include <string_view>

namespace gw {

enum class Buttons { YesNo, YesNoCancel };
enum class Answer { Yes, No, Cancel };
enum class FileDialogMode { Open, Save };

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
    // A modal message with an OK button only.
    virtual void tell(std::string_view title, std::string_view text) = 0;
    virtual FileChoice chooseFile(FileDialogMode mode) = 0;
    // Paint the window now, without returning to the event loop.
    virtual void repaint() = 0;
    // Send an image of the client area, as it shows now, to the default printer.
    // Returns an empty string on success, else what went wrong.
    virtual std::string print() = 0;
    // End the program at once, without further events.
    virtual void quit() = 0;
};

}  // namespace gw
