/*
 * Checks how the date, time and decimal separators are found, first from format strings given
 * directly, then from the locale that the environment names. The direct tests need no locale on
 * the machine. The others set locale variables through a scoped object, call
 * RegionalFromEnvironment while it lives, and compare the separators. The environment belongs to
 * the whole process, so each override has to be undone at the end of its scope or it would change
 * the tests that follow.
 */
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <string>

#include "platform/regional.h"

namespace {

// Sets an environment variable for the life of the object.
class TEnvironmentValue {
 public:
  // The old value is read in the initializer list, before the body overwrites it. The name is kept
  // as a pointer, so it must outlive the object; string literals do.
  TEnvironmentValue(const char* name, const QByteArray& value)
      : Name_(name), Old_(qgetenv(name)), Had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  // Objects in one scope are destroyed in reverse order, so two overrides of the same variable
  // nest: the later one puts back the value of the earlier, which then puts back the original.
  ~TEnvironmentValue() {
    if (Had_) {
      qputenv(Name_, Old_);
    } else {
      qunsetenv(Name_);
    }
  }

 private:
  const char* Name_;
  QByteArray Old_;
  // Tells an unset variable from one set to an empty string. Old_ is empty in both cases, but only
  // the first may be unset again.
  bool Had_;
};

}  // namespace

class TestRegional : public QObject {
  Q_OBJECT

 private slots:
  void fromFormats_data() {
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QString>("radix");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("decimal");
    QTest::addRow("C locale") << "%m/%d/%y"
                              << "%H:%M:%S"
                              << "."
                              << "/"
                              << ":"
                              << ".";
    // %T is shorthand for %H:%M:%S, so the colon has to be found although the format does not
    // contain one.
    QTest::addRow("German") << "%d.%m.%Y"
                            << "%T"
                            << ","
                            << "."
                            << ":"
                            << ",";
    QTest::addRow("ISO dates") << "%Y-%m-%d"
                               << "%H.%M.%S"
                               << ","
                               << "-"
                               << "."
                               << ",";
    // Both formats are shorthand: %D stands for %m/%d/%y and %R for %H:%M.
    QTest::addRow("composite date") << "%D"
                                    << "%R"
                                    << "."
                                    << "/"
                                    << ":"
                                    << ".";
    QTest::addRow("composite ISO date") << "%F"
                                        << "%r"
                                        << "."
                                        << "-"
                                        << ":"
                                        << ".";
    // Flags and modifiers between the percent sign and the letter belong to the field. In
    // "%-d/%Om/%Ey" the separator is "/", not the "-" of the first field.
    QTest::addRow("flags and modifiers") << "%-d/%Om/%Ey"
                                         << "%_H:%0M"
                                         << "."
                                         << "/"
                                         << ":"
                                         << ".";
    // Blanks are passed over, both before the first field and between fields: "%k h %M" gives "h".
    QTest::addRow("leading blank skipped") << " %e-%m-%Y"
                                           << "%k h %M"
                                           << "."
                                           << "-"
                                           << "h"
                                           << ".";
    // A separator is a whole character, not one byte: U+5E74 takes three bytes in UTF-8 and U+066B
    // takes two.
    QTest::addRow("multi-byte separators")
        << QString("%Y\u5e74%m\u6708%d\u65e5") << QString("%H\u6642%M\u5206") << QString("\u066b") << QString("\u5e74")
        << QString("\u6642") << QString("\u066b");
    // %x and %X show no separator text, so the defaults apply. An empty radix likewise falls back
    // to a point.
    QTest::addRow("no separators") << "%x"
                                   << "%X"
                                   << ""
                                   << "/"
                                   << ":"
                                   << ".";
    QTest::addRow("only blanks between") << "%d %b %Y"
                                         << "%H %M"
                                         << "."
                                         << "/"
                                         << ":"
                                         << ".";
    QTest::addRow("empty") << ""
                           << ""
                           << ""
                           << "/"
                           << ":"
                           << ".";
    // A format that breaks off after the percent sign, or after a flag, must end the scan at the
    // end of the string and give the defaults.
    QTest::addRow("percent at end") << "%"
                                    << "%-"
                                    << "."
                                    << "/"
                                    << ":"
                                    << ".";
  }
  void fromFormats() {
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    QFETCH(QString, radix);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, decimal);
    const TRegional regional =
        RegionalFromFormats(dateFormat.toStdString(), timeFormat.toStdString(), radix.toStdString());
    QCOMPARE(QString::fromStdString(regional.DateSeparator), date);
    QCOMPARE(QString::fromStdString(regional.TimeSeparator), time);
    QCOMPARE(QString::fromStdString(regional.DecimalSeparator), decimal);
  }

  void defaults() {
    const TRegional regional = DefaultRegional();
    QCOMPARE(regional.DateSeparator, std::string("/"));
    QCOMPARE(regional.TimeSeparator, std::string(":"));
    QCOMPARE(regional.DecimalSeparator, std::string("."));
  }

  void environmentCLocale() {
    // LC_ALL outranks LANG and the other LC_ variables, so the locale of the machine running the
    // test has no influence.
    TEnvironmentValue all("LC_ALL", "C.UTF-8");
    const TRegional regional = RegionalFromEnvironment();
    QCOMPARE(regional.DateSeparator, std::string("/"));
    QCOMPARE(regional.TimeSeparator, std::string(":"));
    QCOMPARE(regional.DecimalSeparator, std::string("."));
  }

  // The locales of the log tests' matrix, as tools/setup installs them: a
  // missing one fails here rather than being skipped.
  void environmentMatrixLocales_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("separators");  // date, time, decimal
    QTest::addRow("C") << QByteArray("C") << "/:.";
    QTest::addRow("C.UTF-8") << QByteArray("C.UTF-8") << "/:.";
    QTest::addRow("de_DE") << QByteArray("de_DE.UTF-8") << ".:,";
    QTest::addRow("nl_NL") << QByteArray("nl_NL.UTF-8") << "-:,";
  }
  void environmentMatrixLocales() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, separators);
    TEnvironmentValue all("LC_ALL", locale);
    const TRegional regional = RegionalFromEnvironment();
    // Joins the three in the order of the column, so one comparison covers them all. If de_DE were
    // not installed, the defaults "/:." would come out instead of ".:,".
    QVERIFY2(QString::fromStdString(regional.DateSeparator + regional.TimeSeparator + regional.DecimalSeparator) ==
                 separators,
             qPrintable("is " + locale + " installed? tools/setup generates it"));
  }

  void environmentMissingLocale() {
    // An unknown locale name is not an error: the defaults are returned.
    TEnvironmentValue all("LC_ALL", "xx_NOWHERE.UTF-8");
    const TRegional regional = RegionalFromEnvironment();
    QCOMPARE(regional.DecimalSeparator, std::string("."));
    QCOMPARE(regional.DateSeparator, std::string("/"));
  }

  // A real comma-decimal locale, compiled into a private directory from the
  // system's locale sources so the test needs nothing installed system-wide.
  void environmentGermanLocale() {
    const QString localedef = QStandardPaths::findExecutable("localedef");
    if (localedef.isEmpty() || !QFile::exists("/usr/share/i18n/locales/de_DE")) {
      QSKIP("no locale sources to build de_DE from");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess build;
    // Because the output name contains a slash, localedef writes a directory of that name instead
    // of adding to the system's locale archive.
    build.start(localedef, {"-i", "de_DE", "-f", "UTF-8", dir.filePath("de_DE.UTF-8")});
    QVERIFY(build.waitForFinished(120000));
    // The written file decides whether the build worked; the exit code is not looked at.
    if (!QFile::exists(dir.filePath("de_DE.UTF-8/LC_NUMERIC"))) QSKIP("localedef could not build de_DE");

    // glibc searches the LOCPATH directory for compiled locales, so the name of the directory
    // built above has to match the value of LC_ALL below.
    TEnvironmentValue path("LOCPATH", dir.path().toLocal8Bit());
    TEnvironmentValue all("LC_ALL", "de_DE.UTF-8");
    const TRegional regional = RegionalFromEnvironment();
    QCOMPARE(regional.DateSeparator, std::string("."));
    QCOMPARE(regional.TimeSeparator, std::string(":"));
    QCOMPARE(regional.DecimalSeparator, std::string(","));

    // The categories are read one by one: German numbers with C dates.
    TEnvironmentValue noAll("LC_ALL", "");
    // An empty LC_ALL counts as not set, which is what lets the two category variables take
    // effect. While LC_ALL named a locale, it would override both.
    TEnvironmentValue numeric("LC_NUMERIC", "de_DE.UTF-8");
    TEnvironmentValue time("LC_TIME", "C");
    const TRegional mixed = RegionalFromEnvironment();
    QCOMPARE(mixed.DecimalSeparator, std::string(","));
    QCOMPARE(mixed.DateSeparator, std::string("/"));
  }
};

QTEST_APPLESS_MAIN(TestRegional)
#include "test_regional.moc"
