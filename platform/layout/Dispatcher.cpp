/*
 * Passes driver calls to whichever handler the vector table holds and keeps two bounded logs.
 * DriverInterrupt records a call before the handler runs, so calls that meet an empty vector are
 * logged too; the driver fills the other log through LogDriverCall.
 */
#include "platform/layout/Dispatcher.h"

#include <cstddef>

namespace {
std::array<TInterruptHandler, 256>& Vectors()
{
    // Built on first use, so a handler can be installed while other files' globals are still being
    // initialized.
    static std::array<TInterruptHandler, 256> vectors{};
    return vectors;
}

constexpr size_t LogLimit = 1 << 16;

std::vector<TDriverLogEntry>& Log()
{
    static std::vector<TDriverLogEntry> log;
    return log;
}

std::vector<TDriverLogEntry>& Raised()
{
    static std::vector<TDriverLogEntry> log;
    return log;
}

void Append(std::vector<TDriverLogEntry>& log, const TDriverCall& call)
{
    // At 65,536 entries the oldest 32,768 go together, which keeps the shifting of the vector
    // rare.
    if (log.size() >= LogLimit)
        log.erase(log.begin(), log.begin() + LogLimit / 2);
    log.push_back({call.Service, call.Args});
}
}  // namespace

TInterruptHandler& InterruptVector(uint8_t vector) { return Vectors()[vector]; }

void ClearInterruptVectors() { Vectors().fill(nullptr); }

void DriverInterrupt(TDriverCall& call)
{
    Append(Raised(), call);
    if (TInterruptHandler handler = InterruptVector(DriverInterruptVector))
        handler(call);
}

void LogDriverCall(const TDriverCall& call) { Append(Log(), call); }

const std::vector<TDriverLogEntry>& DriverLog() { return Log(); }

const std::vector<TDriverLogEntry>& InterruptLog() { return Raised(); }

void ClearDriverLog()
{
    Log().clear();
    Raised().clear();
}
