#pragma once
// Helpers of the page tests: scripted input that can stop to look at the screen while a form
// runs, and the lines of a window text.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/layout/Input.h"

class TScriptWithLooks : public TInputSource {
public:
    explicit TScriptWithLooks(std::vector<TInputEvent> Events) : events_(std::move(Events)) {}
    // Runs Look just before event number Index (from 0) is handed out.
    TScriptWithLooks& LookBefore(std::size_t Index, std::function<void()> Look)
    {
        looks_[Index] = std::move(Look);
        return *this;
    }
    TInputEvent WaitEvent() override
    {
        if (const auto look = looks_.find(next_); look != looks_.end())
            look->second();
        if (next_ == events_.size())
            throw TInputExhausted("script ran out");
        return events_[next_++];
    }
    bool PollEvent(TInputEvent&) override { return false; }
    std::size_t Remaining() const { return events_.size() - next_; }

private:
    std::vector<TInputEvent> events_;
    std::map<std::size_t, std::function<void()>> looks_;
    std::size_t next_ = 0;
};

// The lines of a window text: a carriage return ends a line.
inline std::vector<std::string> WindowTextLines(const char* Text)
{
    std::vector<std::string> lines(1);
    for (const char* c = Text; *c; ++c) {
        if (*c == '\r')
            lines.emplace_back();
        else
            lines.back().push_back(*c);
    }
    return lines;
}
