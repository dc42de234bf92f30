#pragma once
// The shared behaviour table's driver for the page in a real browser (Chromium, Firefox or
// WebKit): each step and each look goes as one line to driver.py, which holds the browser and
// acts with real key and pointer events, and comes back as one line (JSON both ways). A new
// driver loads the page afresh. The test program owns one browser for all its cases.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "BehaviourSuite.h"

namespace kvintra::test {

// driver.py running, with a pipe each way.
class Browser {
public:
    Browser(const std::string& script, const std::string& site, const std::string& language,
            const std::string& engine) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe");
        child_ = fork();
        if (child_ < 0) throw std::runtime_error("fork");
        if (child_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[1]);
            close(fromChild[0]);
            // (With the table's own words for the focus outside the window and for where a
            // click on a field lands.)
            const std::string inset = std::to_string(behaviour::kClickInsetFromRight);
            execl("/usr/bin/python3", "python3", script.c_str(), site.c_str(), language.c_str(),
                  engine.c_str(), behaviour::kNoFocus.c_str(), inset.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in_ = fdopen(toChild[1], "w");
        out_ = fdopen(fromChild[0], "r");
    }
    ~Browser() {
        std::fclose(in_);  // driver.py ends at the end of its input
        std::fclose(out_);
        waitpid(child_, nullptr, 0);
    }
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // One command and its answer, each a line of JSON (an array of strings, a string); an
    // answer starting "ERROR" is thrown.
    std::string Ask(const std::vector<std::string>& words) {
        const std::string line = nlohmann::json(words).dump() + '\n';
        std::fputs(line.c_str(), in_);
        std::fflush(in_);
        std::string answer;
        for (int c; (c = std::fgetc(out_)) != EOF && c != '\n';) answer += static_cast<char>(c);
        answer = nlohmann::json::parse(answer).get<std::string>();
        if (answer.rfind("ERROR", 0) == 0) throw std::runtime_error(words[0] + ": " + answer);
        return answer;
    }

private:
    pid_t child_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

class BrowserDriver final : public behaviour::Driver {
public:
    BrowserDriver(Browser& browser, std::string separator)
        : browser_(browser), separator_(std::move(separator)) {
        browser_.Ask({"new"});
    }

    void Enter(form::Modifiers held) override { Keys("enter", held); }
    void Tab(form::Modifiers held) override { Keys("tab", held); }
    void Type(std::string_view text) override { browser_.Ask({"type", std::string(text)}); }
    void SetText(std::string_view field, std::string_view text) override {
        browser_.Ask({"settext", std::string(field), std::string(text)});
    }
    void Click(std::string_view control) override { browser_.Ask({"click", std::string(control)}); }
    void FocusOn(std::string_view control) override {
        browser_.Ask({"focus", std::string(control)});
    }
    // The user's languages change to one with this separator, which the next click must use.
    void ChangeSeparator(std::string_view separator) override {
        browser_.Ask({"separator", std::string(separator)});
        separator_ = separator;
    }
    void PressOtherKeys() override { browser_.Ask({"otherkeys"}); }
    void Invoke(std::string_view control) override {
        browser_.Ask({"invoke", std::string(control)});
    }
    void OpenAndCloseContextMenu() override { browser_.Ask({"contextmenu"}); }
    void Reactivate() override { browser_.Ask({"reactivate"}); }
    void PasteFromClipboard(std::string_view text) override {
        browser_.Ask({"clipboardpaste", std::string(text)});
    }

    std::string FocusName() override { return browser_.Ask({"focused"}); }
    std::string Text(std::string_view control) override {
        return browser_.Ask({"text", std::string(control)});
    }
    std::string SelectedText(std::string_view field) override {
        return browser_.Ask({"selected", std::string(field)});
    }
    bool CaretAtStart(std::string_view field) override {
        return browser_.Ask({"caretatstart", std::string(field)}) == "1";
    }
    int MessagesShown() override { return std::stoi(browser_.Ask({"messages"})); }
    std::string LastMessage() override { return browser_.Ask({"lastmessage"}); }
    std::optional<int> LastMessageButtons() override {
        return std::stoi(browser_.Ask({"messagebuttons"}));
    }
    int Announcements() override { return std::stoi(browser_.Ask({"announcements"})); }
    bool FocusCueShown() override { return browser_.Ask({"cue"}) == "1"; }
    // What the user chose, not what the page says: a page that missed the change shows
    // figures with the old separator, and the table check fails.
    std::string DecimalSeparator() override { return separator_; }
    bool TabLeavesTheWindow() override { return true; }
    bool Taps() override { return browser_.Ask({"taps"}) == "1"; }
    void Tap(std::string_view control) override { browser_.Ask({"tap", std::string(control)}); }

private:
    void Keys(const char* key, form::Modifiers held) {
        browser_.Ask({key, held.shift ? "1" : "0", held.control ? "1" : "0", held.alt ? "1" : "0"});
    }

    Browser& browser_;
    std::string separator_;
};

}  // namespace kvintra::test
