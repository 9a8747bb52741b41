#pragma once

#include <QLocale>
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "log/costsofar.h"
#include "platform/regional.h"

// Where a warning goes: a desktop notification. When no notification service
// answers, unavailable runs (perhaps later, from the event loop).
class INotifier {
 public:
  virtual ~INotifier() = default;
  virtual void Notify(const std::string& summary, const std::string& body, std::function<void()> unavailable) = 0;
};

struct TCostWarning {
  std::string Summary;  // "Timed: 0:10:00 free time left"; without a service, the bar's tooltip
  std::string Body;     // the cost so far and the cycle, its days in the short dates of the locale
  // Its short form for the bar's caption strip, as the strip shows a timer
  // ("Timed - 0:10:00 free"), so that the time is never cut.
  std::string Caption;
  bool operator==(const TCostWarning&) const = default;
};

// What has been warned of, kept in tickwell.ini so that a new start in the same
// cycle does not warn again.
struct TWarnedState {
  std::string Log;         // the log's full path
  std::int32_t Cycle = 0;  // the day the cycle began
  std::string Sent;        // the warnings given, as "T1-10,C-0"
  bool operator==(const TWarnedState&) const = default;
};

// When the free time of the running timer (its own free hours) and of all
// timers together (the combined ones) comes down to ten minutes, and when it
// is used up: each once in a log's billing cycle.
class TCostWarnings {
 public:
  static constexpr std::int64_t WarnAtSecs = 600;

  // The warnings due now, marked as given, in the user's language. Only
  // while a timer runs. Money is in the report's form (regional), the
  // cycle's days in the short dates of the locale dates.
  std::vector<TCostWarning> Due(const std::string& logPath, const TCostSoFar& figures, int activeTimer,
                                const std::array<std::string, 4>& labels, const TRegional& regional,
                                const QLocale& dates);

  TWarnedState State() const;
  void Restore(const TWarnedState& state);

 private:
  void Check(const std::string& key, const std::string& label, std::int64_t left, std::vector<TCostWarning>& due);

  std::string Log_;
  std::int32_t Cycle_ = 0;
  std::set<std::string> Sent_;
};
