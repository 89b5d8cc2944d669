#include "platform/layout/Dispatcher.h"

#include <cstddef>

#include "platform/layout/DosServices.h"

namespace {
constexpr size_t LogLimit = 1 << 16;

std::vector<TDriverLogEntry>& Log() {
  static std::vector<TDriverLogEntry> log;
  return log;
}
}  // namespace

void DriverInterrupt(TDriverCall& call) {
  TInterruptHandler handler = DosGetVector(DriverInterruptVector);
  (handler ? handler : DriverService)(call);
}

void LogDriverCall(const TDriverCall& call) {
  auto& log = Log();
  if (log.size() >= LogLimit) log.erase(log.begin(), log.begin() + LogLimit / 2);
  log.push_back({call.Service, call.Args});
}

const std::vector<TDriverLogEntry>& DriverLog() { return Log(); }

void ClearDriverLog() { Log().clear(); }
