#include "platform/windowdates.h"

#include <QCoreApplication>
#include <QDate>

QString WindowDate(TDateTime day, const QLocale& locale) {
  int year = 0;
  int month = 0;
  int dayOfMonth = 0;
  DecodeDate(day, year, month, dayOfMonth);
  return locale.toString(QDate(year, month, dayOfMonth), QLocale::ShortFormat);
}

QString WindowDateSpan(TDateTime first, TDateTime last, const QLocale& locale) {
  //: A span of days, both counted, in the user's short date format: "01.01.27 to 31.01.27"
  return QCoreApplication::translate("WindowDates", "%1 to %2")
      .arg(WindowDate(first, locale), WindowDate(last, locale));
}
