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
    explicit TScriptWithLooks(std::vector<TInputEvent> Events) : FEvents(std::move(Events)) {}
    // Runs Look just before event number Index (from 0) is handed out.
    TScriptWithLooks& LookBefore(std::size_t Index, std::function<void()> Look)
    {
        FLooks[Index] = std::move(Look);
        return *this;
    }
    TInputEvent WaitEvent() override
    {
        if (const auto look = FLooks.find(FNext); look != FLooks.end())
            look->second();
        if (FNext == FEvents.size())
            throw TInputExhausted("script ran out");
        return FEvents[FNext++];
    }
    bool PollEvent(TInputEvent&) override { return false; }
    std::size_t Remaining() const { return FEvents.size() - FNext; }

private:
    std::vector<TInputEvent> FEvents;
    std::map<std::size_t, std::function<void()>> FLooks;
    std::size_t FNext = 0;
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
