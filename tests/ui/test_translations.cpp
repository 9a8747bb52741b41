#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "log/costsofar.h"
#include "platform/coretexts.h"
#include "platform/datetime.h"
#include "platform/regional.h"
#include "platform/translations.h"
#include "session/connectionrows.h"
#include "session/costwarnings.h"

namespace {

QString CancelText() {
  const QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

QString SpanText() { return QCoreApplication::translate("WindowDates", "%1 to %2"); }

// Ten minutes left of Timed's free hour in the cycle from the 1st of May 1996,
// at $9.95 a month.
TCostSoFar TenMinutesLeft() {
  TFeeSchedule fees;
  fees.BCycle = "1";
  fees.MonFee = "9.95";
  fees.TFree[0] = "1";
  fees.TCost[0] = "2";
  TRunningSession session;
  session.Started = EncodeDateTime(1996, 5, 3, 20, 0);
  session.Secs[0] = 3000;
  session.ActiveTimer = 0;
  const TEntryTable table;
  return ComputeCostSoFar(table, 0, fees, session, session.Started + 3000 / 86400.0);
}

const std::array<std::string, 4> Labels{"Timed", "Free", "(T3)", "(T4)"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class TestTranslations : public QObject {
  Q_OBJECT

 private slots:
  // The program's translation and Qt's own for the first of the user's
  // languages that the program is translated into; English, the source, when
  // it comes first or when none of them is translated.
  void firstTranslatedLanguage_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");  // Qt's standard button
    QTest::addColumn<QString>("span");    // one of the program's texts
    QTest::addRow("German") << QStringList{"de-DE", "de"} << "de"
                            << "Abbrechen"
                            << "%1 bis %2";
    QTest::addRow("German of Austria") << QStringList{"de-AT"} << "de"
                                       << "Abbrechen"
                                       << "%1 bis %2";
    QTest::addRow("Dutch") << QStringList{"nl-NL", "nl"} << "nl"
                           << "Annuleren"
                           << "%1 t/m %2";
    QTest::addRow("French") << QStringList{"fr-FR", "fr"} << "fr"
                            << "Annuler"
                            << "du %1 au %2";
    QTest::addRow("Spanish") << QStringList{"es-ES", "es"} << "es"
                             << "Cancelar"
                             << "del %1 al %2";
    // Qt has Italian; the program has not, so neither speaks it.
    QTest::addRow("Italian, then German") << QStringList{"it-IT", "it", "de-DE"} << "de"
                                          << "Abbrechen"
                                          << "%1 bis %2";
    QTest::addRow("English, then German") << QStringList{"en-GB", "en", "de-DE"} << ""
                                          << "Cancel"
                                          << "%1 to %2";
    QTest::addRow("an unknown language") << QStringList{"xx-YY"} << ""
                                         << "Cancel"
                                         << "%1 to %2";
    QTest::addRow("the C locale") << QStringList{"C"} << ""
                                  << "Cancel"
                                  << "%1 to %2";
    QTest::addRow("no language") << QStringList{} << ""
                                 << "Cancel"
                                 << "%1 to %2";
  }
  void firstTranslatedLanguage() {
    QFETCH(QStringList, languages);
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, span);
    const TTranslations translations(TICKWELL_QM_DIR, languages);
    QCOMPARE(translations.Language(), language);
    QCOMPARE(CancelText(), cancel);
    QCOMPARE(SpanText(), span);
  }

  // The translations leave with the object: the windows made after speak
  // English again.
  void goneWithTheObject() {
    {
      const TTranslations translations(TICKWELL_QM_DIR, {"de"});
      QCOMPARE(CancelText(), QString("Abbrechen"));
    }
    QCOMPARE(CancelText(), QString("Cancel"));
    QCOMPARE(SpanText(), QString("%1 to %2"));
  }

  // A text the core hands the windows follows the installed translation,
  // its argument put in, and is English again once the translation goes.
  void coreTexts() {
    const auto onLine = [] { return QString::fromStdString(CoreText("TimerBar", "On line: %1", "Home 100%")); };
    QCOMPARE(onLine(), QString("On line: Home 100%"));
    {
      const TTranslations translations(TICKWELL_QM_DIR, {"de"});
      QCOMPARE(onLine(), QString("Online: Home 100%"));
    }
    QCOMPARE(onLine(), QString("On line: Home 100%"));
  }

  // What the core hands the windows, in the language of the translation
  // installed: the warning's notification and caption, the bar's tooltip and
  // a Connection dialog's line; the cycle's days in the short dates of the
  // locale, which is not the language's; money and the timer's label as the
  // report has them.
  void coreViewTexts_data() {
    QTest::addColumn<QString>("language");  // of the program's translation, none for English
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("row");
    QTest::addRow("English") << ""
                             << "en_US"
                             << "Timed: 0:10:00 free time left"
                             << "Cost so far $9.95 in the billing cycle 5/1/96 to 5/31/96."
                             << "Timed - 0:10:00 free"
                             << "Cost so far $9.95\nTimed: 0:10:00 free left"
                             << "Home (Wi-Fi, metered, on line now)";
    QTest::addRow("English, German dates") << ""
                                           << "de_DE"
                                           << "Timed: 0:10:00 free time left"
                                           << "Cost so far $9.95 in the billing cycle 01.05.96 to 31.05.96."
                                           << "Timed - 0:10:00 free"
                                           << "Cost so far $9.95\nTimed: 0:10:00 free left"
                                           << "Home (Wi-Fi, metered, on line now)";
    QTest::addRow("German") << "de"
                            << "de_DE"
                            << "Timed: noch 0:10:00 Freistunden übrig"
                            << "Bisherige Kosten: $9.95 im Abrechnungszeitraum 01.05.96 bis 31.05.96."
                            << "Timed - 0:10:00 frei"
                            << "Bisherige Kosten: $9.95\nTimed: noch 0:10:00 Freistunden"
                            << "Home (WLAN, getaktet, jetzt online)";
    QTest::addRow("French") << "fr"
                            << "fr_FR"
                            << "Timed\u00a0: 0:10:00 de temps inclus restant"
                            << "Coût jusqu’ici\u00a0: $9.95 pour la période de facturation du 01/05/1996 au 31/05/1996."
                            << "Timed - 0:10:00 restant"
                            << "Coût jusqu’ici\u00a0: $9.95\nTimed\u00a0: 0:10:00 de temps inclus restant"
                            << "Home (Wi-Fi, limitée, en ligne)";
  }
  void coreViewTexts() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, summary);
    QFETCH(QString, body);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    QFETCH(QString, row);
    const TTranslations translations(TICKWELL_QM_DIR, language.isEmpty() ? QStringList() : QStringList{language});
    QCOMPARE(translations.Language(), language);
    const TCostSoFar figures = TenMinutesLeft();
    TCostWarnings warnings;
    const std::vector<TCostWarning> due =
        warnings.Due("/logs/may.log", figures, 0, Labels, DefaultRegional(), QLocale(locale));
    QCOMPARE(due.size(), std::size_t(1));
    QCOMPARE(Q(due[0].Summary), summary);
    QCOMPARE(Q(due[0].Body), body);
    QCOMPARE(Q(due[0].Caption), caption);
    QCOMPARE(Q(CostTip(figures, 0, Labels, DefaultRegional())), tip);
    const TConnection home{"uuid-home", "Home", "802-11-wireless", true};
    TConnectionList known;
    known.Connections = {home};
    const std::vector<TConnectionRow> rows = ConnectionRows(known, {home}, {});
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(Q(rows[0].Text), row);
  }

  // A folder without the program's translations: English, Qt's too.
  void noTranslationsInTheFolder() {
    const TTranslations translations(QDir::tempPath() + "/no-such-folder", {"de-DE", "de"});
    QCOMPARE(translations.Language(), QString());
    QCOMPARE(CancelText(), QString("Cancel"));
  }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
