/*
 * Checks how sessions become table entries and how the table is put in order. The sorting cases
 * fill a table with start times and use Name as a label for the place of entry, so the order after
 * SortEntries can be read as text or compared with a plain bubble sort. The remaining cases pass a
 * name and four timers to MakeSessionEntry and check the stored name, the seconds and the total.
 */
#include <QTest>
#include <limits>
#include <random>

#include "log/entries.h"

namespace {

// The table's order as the log has always defined it: a bubble sort that
// moves an entry forward only past a strictly older one.
void BubbleSort(TEntryTable& table, int count) {
  // The strict comparison keeps entries with equal starts in their order, so this serves as a
  // stable reference. A pass without a swap means that the order is reached, and the loop ends
  // early.
  for (int pass = 0; pass < count; ++pass) {
    bool swapped = false;
    for (int j = 1; j < count; ++j) {
      if (table[j].Started > table[j - 1].Started) {
        std::swap(table[j], table[j - 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

// Each entry carries its place of entry in Name so the order can be read back.
std::string Order(const TEntryTable& table, int count) {
  std::string order;
  for (int i = 0; i < count; ++i) order += table[static_cast<std::size_t>(i)].Name;
  return order;
}

// The labels are single letters counted from 'a', which suits the short lists used here. Entries
// after the last start are not touched.
void Load(TEntryTable& table, const QList<double>& starts) {
  for (int i = 0; i < starts.size(); ++i) {
    table[static_cast<std::size_t>(i)].Name = std::string(1, static_cast<char>('a' + i));
    table[static_cast<std::size_t>(i)].Started = starts[i];
  }
}

}  // namespace

class TestEntries : public QObject {
  Q_OBJECT

 private slots:
  void sortsNewestFirst_data() {
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<QString>("expected");
    QTest::addRow("empty") << QList<double>{} << "";
    QTest::addRow("one") << QList<double>{5} << "a";
    QTest::addRow("already descending") << QList<double>{9, 7, 3, 1} << "abcd";
    QTest::addRow("ascending") << QList<double>{1, 3, 7, 9} << "dcba";
    QTest::addRow("equal starts keep their order") << QList<double>{4, 4, 4} << "abc";
    // a, c and d share the start 5 and stay in that order; only b, with 3, drops behind them.
    QTest::addRow("new session ahead of an equal logged one") << QList<double>{5, 3, 5, 5} << "acdb";
    QTest::addRow("mixed") << QList<double>{2, 8, 2, 9, 8} << "dbeac";
  }
  void sortsNewestFirst() {
    QFETCH(QList<double>, starts);
    QFETCH(QString, expected);
    TEntryTable table;
    Load(table, starts);
    SortEntries(table, static_cast<int>(starts.size()));
    QCOMPARE(QString::fromStdString(Order(table, static_cast<int>(starts.size()))), expected);
  }

  void sortLeavesEntriesBeyondCountAlone() {
    TEntryTable table;
    // The fourth entry has the latest start and would move to the front if the sort looked past
    // the count of 3. It stays last instead.
    Load(table, {1, 2, 3, 9});
    SortEntries(table, 3);
    QCOMPARE(Order(table, 4), std::string("cbad"));
  }

  void sortMatchesTheBubbleSortOnManyTies() {
    // The fixed seed gives the same starts on each run, so a failure can be repeated.
    std::mt19937 random(1996);
    std::uniform_int_distribution<int> day(0, 20);
    for (int round = 0; round < 50; ++round) {
      TEntryTable table;
      // Counts run from 1 to 785 in steps of 16, while there are 21 possible starts. From 33
      // entries on, ties are certain, and that is where an unstable sort would show.
      const int count = 1 + round * 16;
      for (int i = 0; i < count; ++i) {
        table[static_cast<std::size_t>(i)].Name = std::to_string(i);
        table[static_cast<std::size_t>(i)].Started = 35000.0 + day(random);
      }
      // Copied before either sort runs, so both begin with the same order of ties.
      TEntryTable expected = table;
      BubbleSort(expected, count);
      SortEntries(table, count);
      for (int i = 0; i < count; ++i)
        QCOMPARE(table[static_cast<std::size_t>(i)].Name, expected[static_cast<std::size_t>(i)].Name);
    }
  }

  void sessionEntry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("secs");
    QTest::addRow("plain") << "Pat"
                           << "Pat" << 6600 << QList<int>{5400, 1200, 0, 0};
    QTest::addRow("all timers 0") << "Pat"
                                  << "Pat" << 0 << QList<int>{0, 0, 0, 0};
    QTest::addRow("40 characters cut to 31") << "abcdefghijklmnopqrstuvwxyz0123456789ABCD"
                                             << "abcdefghijklmnopqrstuvwxyz01234" << 4 << QList<int>{1, 1, 1, 1};
    QTest::addRow("blanks at the ends dropped, inner ones kept") << "  Pat  Lee "
                                                                 << "Pat  Lee" << 0 << QList<int>{0, 0, 0, 0};
    // The 31st character is the blank, so the cut leaves it at the end. The trimming must
    // therefore come after the cut as well, giving 30 characters.
    QTest::addRow("blank left at the end of the cut dropped")
        << "abcdefghijklmnopqrstuvwxyz1234 6789"
        << "abcdefghijklmnopqrstuvwxyz1234" << 0 << QList<int>{0, 0, 0, 0};
    QTest::addRow("only blanks") << "   "
                                 << "" << 0 << QList<int>{0, 0, 0, 0};
    QTest::addRow("placeholder and empty names kept") << "(none)"
                                                      << "(none)" << 1 << QList<int>{0, 0, 0, 1};
    // The limit counts characters, not bytes: 30 letters and one accented letter are 31 characters
    // but 32 bytes in UTF-8. A cut at 31 bytes would leave half a letter.
    QTest::addRow("cut never splits a character")
        << QString(30, 'x') + QString::fromUtf8("\xc3\xa9\xc3\xa9") << QString(30, 'x') + QString::fromUtf8("\xc3\xa9")
        << 0 << QList<int>{0, 0, 0, 0};
    // The sum does not fit into 32 bits and would wrap to a wrong figure. It stops at the largest
    // value, while the timers themselves are stored unchanged.
    QTest::addRow("total held at the 32-bit limit")
        << "Pat"
        << "Pat" << std::numeric_limits<int>::max()
        << QList<int>{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 1, 0};
  }
  void sessionEntry() {
    QFETCH(QString, name);
    QFETCH(QString, storedName);
    QFETCH(int, total);
    QFETCH(QList<int>, secs);
    const std::array<std::int32_t, 4> timers{secs[0], secs[1], secs[2], secs[3]};
    const TLogEntry entry = MakeSessionEntry(name.toStdString(), 35126.5, timers);
    QCOMPARE(QString::fromStdString(entry.Name), storedName);
    QCOMPARE(entry.Secs, timers);
    QCOMPARE(entry.TotalSecs, total);
    QCOMPARE(entry.Started, 35126.5);
  }
};

QTEST_GUILESS_MAIN(TestEntries)
#include "test_entries.moc"
