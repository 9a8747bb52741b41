#include "session/costwarnings.h"

#include <cmath>

#include "platform/coretexts.h"
#include "platform/format.h"
#include "platform/windowdates.h"

namespace {

std::string Said(const char* text, std::initializer_list<std::string> arguments = {}) {
  return CoreText("CostWarnings", text, arguments);
}

}  // namespace

void TCostWarnings::Check(const std::string& key, const std::string& label, std::int64_t left,
                          std::vector<TCostWarning>& due) {
  const std::string soon = key + "-10";
  const std::string out = key + "-0";
  if (left <= 0) {
    if (Sent_.count(out) > 0) return;
    // Used up at once: the ten minutes' warning would come too late.
    Sent_.insert(soon);
    Sent_.insert(out);
    //: A notification's summary; %1 is a timer's label or "All timers"
    const std::string summary = Said(QT_TRANSLATE_NOOP("CostWarnings", "%1: free time used up"), {label});
    //: The timer bar's short caption strip: keep " - " after the label, which is cut there when the strip is too
    //: narrow; keep it short
    const std::string caption = Said(QT_TRANSLATE_NOOP("CostWarnings", "%1 - no free time"), {label});
    due.push_back({summary, {}, caption});
    return;
  }
  if (left > WarnAtSecs || Sent_.count(soon) > 0) return;
  Sent_.insert(soon);
  const std::string time = FormatElapsed(static_cast<std::int32_t>(left));
  //: A notification's summary; %1 is a timer's label or "All timers", %2 the time left as 0:10:00
  const std::string summary = Said(QT_TRANSLATE_NOOP("CostWarnings", "%1: %2 free time left"), {label, time});
  //: The timer bar's short caption strip: keep " - " after the label, which is cut there when the strip is too narrow;
  //: keep it short
  const std::string caption = Said(QT_TRANSLATE_NOOP("CostWarnings", "%1 - %2 free"), {label, time});
  due.push_back({summary, {}, caption});
}

std::vector<TCostWarning> TCostWarnings::Due(const std::string& logPath, const TCostSoFar& figures, int activeTimer,
                                             const std::array<std::string, 4>& labels, const TRegional& regional,
                                             const QLocale& dates) {
  std::vector<TCostWarning> due;
  if (activeTimer < 0 || activeTimer > 3) return due;
  const auto cycle = static_cast<std::int32_t>(std::floor(figures.CycleStart));
  if (logPath != Log_ || cycle != Cycle_) {
    Log_ = logPath;
    Cycle_ = cycle;
    Sent_.clear();
  }
  const auto timer = static_cast<std::size_t>(activeTimer);
  if (figures.FreeLeft[timer])
    Check("T" + std::to_string(activeTimer + 1), labels[timer], *figures.FreeLeft[timer], due);
  if (figures.CombinedFreeLeft)
    //: The combined free hours' warnings name them so, as the Summary's row does
    Check("C", Said(QT_TRANSLATE_NOOP("CostWarnings", "All timers")), *figures.CombinedFreeLeft, due);
  // Most ticks warn of nothing; the text is made only for a warning.
  if (due.empty()) return due;
  const TCostTexts texts = CostTexts(figures, regional);
  //: A notification's text: %1 is money as the report writes it ($9.95), %2 and %3 the cycle's first and last day
  const std::string body = Said(QT_TRANSLATE_NOOP("CostWarnings", "Cost so far %1 in the billing cycle %2 to %3."),
                                {texts.Cost, WindowDate(texts.CycleFirstDay, dates).toStdString(),
                                 WindowDate(texts.CycleLastDay, dates).toStdString()});
  for (TCostWarning& warning : due) warning.Body = body;
  return due;
}

TWarnedState TCostWarnings::State() const {
  TWarnedState state{Log_, Cycle_, {}};
  for (const std::string& key : Sent_) state.Sent += (state.Sent.empty() ? "" : ",") + key;
  return state;
}

void TCostWarnings::Restore(const TWarnedState& state) {
  Log_ = state.Log;
  Cycle_ = state.Cycle;
  Sent_.clear();
  std::size_t start = 0;
  while (start < state.Sent.size()) {
    std::size_t end = state.Sent.find(',', start);
    if (end == std::string::npos) end = state.Sent.size();
    if (end > start) Sent_.insert(state.Sent.substr(start, end - start));
    start = end + 1;
  }
}
