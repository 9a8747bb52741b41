#pragma once

#include <QLocale>
#include <QString>

#include "platform/datetime.h"

// The dates a window shows of its own (the Summary's and the History
// window's billing cycles, the notifications' texts), in the short date
// format of the user's locale: "31.01.27" in Germany, "1/31/27" in the United
// States, so that no date reads as an impossible one. The locale is QLocale()
// as the program leaves it: the user's regional formats (LC_TIME), which may
// differ from the language the windows speak. The report's dates, the values
// a window shows from it and everything tickwell-log writes keep the report's
// form; nothing that writes a file calls these.
QString WindowDate(TDateTime day, const QLocale& locale = QLocale());

// The days first to last, both counted: "01.01.27 to 31.01.27".
QString WindowDateSpan(TDateTime first, TDateTime last, const QLocale& locale = QLocale());
