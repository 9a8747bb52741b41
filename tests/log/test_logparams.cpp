/*
 * Checks the parameter file that goes with a log: its exact bytes when written, and what becomes
 * of absent, odd or broken values when read. Cases hand the path of a log to WriteLogParams or
 * ReadLogParams, which work on the .lgi file beside it, and compare the outcome with two fixed
 * sets, Current for the state before a load and Written for what gets saved. The sets differ in
 * service, labels, position and texts, so a value that stayed can be told from one that was read.
 * Whether a file was replaced is seen from its inode number.
 */
#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "../support/messagelanguage.h"
#include "../support/testservices.h"
#include "log/logparams.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

const TSize Screen{1024, 768};
const TSize Bar{169, 56};

// What the windows hold before a load: a service other than the default and
// values everywhere, so that a default can be told from a value read.
TLogParams Current() {
  TLogParams params;
  params.Service = 1;
  params.TimerLabels = {"Basic", "Plus", "Extended", "Free"};
  params.Top = 100;
  params.Left = 200;
  params.CmdLine = "old dialer";
  params.WorkDir = "/old";
  params.BegChk = true;
  params.Fees.BCycle = "20";
  params.Fees.MonFee = "5.00";
  params.Fees.ComFree = "3";
  params.Fees.TCost[3] = "1.5";
  return params;
}

// Fills each key the file knows, with empty entries among the labels, free amounts and costs, so
// that a round trip also covers empty values. Left is negative but less than half a bar off the
// screen: -20 is above -84, so loading does not move it.
TLogParams Written() {
  TLogParams params;
  params.Service = 3;
  params.TimerLabels = {"Web", "FTP", "Mail", ""};
  params.Top = 10;
  params.Left = -20;
  params.CmdLine = "dialer --fast";
  params.WorkDir = "/home/pat";
  params.BegChk = true;
  params.Fees.BCycle = "15";
  params.Fees.MonFee = "9.95";
  params.Fees.ComFree = "5";
  params.Fees.ComCost = "2.50";
  params.Fees.TFree = {"1", "", "0.5", ""};
  params.Fees.TCost = {"2.95", "", "1", "3"};
  return params;
}

class TParamFixture {
 public:
  // Derives both paths from Dir, so Dir has to stay declared before them: members are built in the
  // order of declaration, not of this list. No log file is created here; the cases hand over its
  // path alone.
  TParamFixture()
      : LogPath(Dir.filePath("JUNE.LOG").toStdString()), ParamPath(Dir.filePath("JUNE.lgi").toStdString()) {}
  void Params(const std::string& text) { WriteFileBytes(ParamPath, text); }
  TLoadedParams Load(const TLogParams& current = Current()) { return ReadLogParams(LogPath, current, Screen, Bar); }

  QTemporaryDir Dir;
  std::string LogPath;
  std::string ParamPath;
};

}  // namespace

class TestLogParams : public QObject {
  Q_OBJECT

 private slots:
  void serviceNamesAndPresets() {
    QCOMPARE(std::string(ServiceNames[1]), std::string("Compuserve"));
    QCOMPARE(std::string(ServicePresets[1][2]), std::string("Extended"));
    QCOMPARE(std::string(ServicePresets[2][2]), std::string("Free"));
    QCOMPARE(std::string(ServicePresets[4][1]), std::string(""));
  }

  // Compares the whole file, so section order, key order, CR LF ends and the single blank line
  // between the sections are all fixed. Free amounts and costs come from two arrays but alternate
  // by timer: TFree[2] and TCost[2] give T3Free=0.5 and T3Cost=1. Empty values still get their
  // key, as in Timer4=.
  void writesEveryKeyInItsOrder() {
    TParamFixture fixture;
    QVERIFY(WriteLogParams(fixture.LogPath, Written()));
    QCOMPARE(ReadFileBytes(fixture.ParamPath),
             std::string("[Parameters]\r\nService=3\r\nTimer1=Web\r\nTimer2=FTP\r\nTimer3=Mail\r\nTimer4=\r\n"
                         "Top=10\r\nLeft=-20\r\nCmdLine=dialer --fast\r\nWorkDir=/home/pat\r\nBegChk=1\r\n\r\n"
                         "[Billing]\r\nBCycle=15\r\nMonFee=9.95\r\nComFree=5\r\nComCost=2.50\r\nT1Free=1\r\n"
                         "T1Cost=2.95\r\nT2Free=\r\nT2Cost=\r\nT3Free=0.5\r\nT3Cost=1\r\nT4Free=\r\nT4Cost=3\r\n"));
  }

  void readsBackWhatWasWritten() {
    TParamFixture fixture;
    QVERIFY(WriteLogParams(fixture.LogPath, Written()));
    const TLoadedParams loaded = fixture.Load();
    QVERIFY(loaded.Params == Written());
    QVERIFY(loaded.ServiceChanged);
  }

  void unknownKeysSurviveAndUnchangedWritesChangeNothing() {
    TParamFixture fixture;
    // The file has another service and few of the keys, so the first write must change it while
    // leaving the comment, the unknown key and the unknown section in place.
    fixture.Params("; kept\r\n[Parameters]\r\nService=0\r\nColour=blue\r\n\r\n[Extra]\r\nA=1\r\n");
    QVERIFY(WriteLogParams(fixture.LogPath, Written()));
    const std::string first = ReadFileBytes(fixture.ParamPath);
    QVERIFY(first.find("; kept\r\n") != std::string::npos);
    QVERIFY(first.find("Colour=blue\r\n") != std::string::npos);
    QVERIFY(first.find("[Extra]\r\nA=1\r\n") != std::string::npos);
    // A rewrite would put a new file in its place.
    struct stat before {};
    QCOMPARE(stat(fixture.ParamPath.c_str(), &before), 0);
    // The second write has nothing to change. Equal bytes alone would also fit a rewrite with the
    // same content; the inode number tells the two apart.
    QVERIFY(WriteLogParams(fixture.LogPath, Written()));
    QCOMPARE(ReadFileBytes(fixture.ParamPath), first);
    struct stat after {};
    QCOMPARE(stat(fixture.ParamPath.c_str(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
  }

  // A file in the layout a first write gives is recognised without reading it
  // as an INI file; any other is left to the general rules, with the same result.
  void fileLikeAFirstWrite_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("rewritten");
    const QByteArray fresh =
        "[Parameters]\r\nService=3\r\nTimer1=Web\r\nTimer2=FTP\r\nTimer3=Mail\r\nTimer4=\r\n"
        "Top=10\r\nLeft=-20\r\nCmdLine=dialer --fast\r\nWorkDir=/home/pat\r\nBegChk=1\r\n\r\n"
        "[Billing]\r\nBCycle=15\r\nMonFee=9.95\r\nComFree=5\r\nComCost=2.50\r\nT1Free=1\r\n"
        "T1Cost=2.95\r\nT2Free=\r\nT2Cost=\r\nT3Free=0.5\r\nT3Cost=1\r\nT4Free=\r\nT4Cost=3\r\n";
    QTest::addRow("the same bytes") << fresh << false;
    QTest::addRow("another value of the same length") << QByteArray(fresh).replace("Service=3", "Service=2") << true;
    QTest::addRow("another last byte") << QByteArray(fresh).replace("T4Cost=3", "T4Cost=4") << true;
    QTest::addRow("keys in other letter case") << QByteArray(fresh).replace("Service=", "SERVICE=") << false;
    QTest::addRow("LF line ends") << QByteArray(fresh).replace("\r\n", "\n") << false;
    QTest::addRow("without the last line end") << fresh.left(fresh.size() - 2) << false;
    QTest::addRow("a key missing") << QByteArray(fresh).replace("BegChk=1\r\n", "") << true;
    // The extra line lands in [Billing] as an unknown key; all known values already match, so the
    // file is left alone.
    QTest::addRow("one more line at the end") << fresh + "Extra=1\r\n" << false;
  }
  void fileLikeAFirstWrite() {
    QFETCH(QByteArray, before);
    QFETCH(bool, rewritten);
    TParamFixture fixture;
    fixture.Params(before.toStdString());
    struct stat old {};
    QCOMPARE(stat(fixture.ParamPath.c_str(), &old), 0);
    QVERIFY(WriteLogParams(fixture.LogPath, Written()));
    struct stat now {};
    QCOMPARE(stat(fixture.ParamPath.c_str(), &now), 0);
    // The inode is expected to change exactly when a new file took the old one's place. Bytes are
    // compared for the untouched case; after a rewrite the load below has to prove the content.
    QCOMPARE(now.st_ino != old.st_ino, rewritten);
    if (!rewritten) QCOMPARE(ReadFileBytes(fixture.ParamPath), before.toStdString());
    QVERIFY(fixture.Load().Params == Written());
  }

  void missingFileGivesTheDefaults() {
    TParamFixture fixture;
    const TLoadedParams loaded = fixture.Load();
    // Without a file, service, labels and position stay as the caller has them, while the texts,
    // the check mark and the fees fall back to defaults.
    TLogParams expected = Current();
    expected.CmdLine.clear();
    expected.WorkDir.clear();
    expected.BegChk = false;
    expected.Fees = TFeeSchedule{};
    QVERIFY(loaded.Params == expected);
    // Spelled out, because expected takes its fees from the same TFeeSchedule default and would
    // follow a change of it.
    QCOMPARE(loaded.Params.Fees.BCycle, std::string("1"));
    QCOMPARE(loaded.Params.Fees.MonFee, std::string("0.00"));
    QVERIFY(!loaded.ServiceChanged);
  }

  void service_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("service");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("labels");
    const QStringList current{"Basic", "Plus", "Extended", "Free"};
    QTest::addRow("same service keeps the labels") << "Service=1" << 1 << false << current;
    QTest::addRow("another service without Timer keys: its presets")
        << "Service=2" << 2 << true << QStringList{"Core", "Plus", "Free", ""};
    // Timer1 and Timer3 are present and win, Timer3 even with an empty value; the absent Timer2
    // and Timer4 take the presets of service 2, Plus and an empty label.
    QTest::addRow("another service with Timer keys: the keys win")
        << "Service=2\r\nTimer1=Alpha\r\nTimer3=" << 2 << true << QStringList{"Alpha", "Plus", "", ""};
    QTest::addRow("an index above 4 selects Other") << "Service=7" << 4 << true << QStringList{"Timed", "", "", ""};
    QTest::addRow("below 0 selects nothing, labels stay") << "Service=-5" << -1 << true << current;
    // 65538 is 65536 + 2, so cutting it to 16 bits would select service 2. It counts as absent and
    // service 1 stays.
    QTest::addRow("outside 16 bits is missing") << "Service=65538" << 1 << false << current;
    QTest::addRow("not a number is missing") << "Service=two" << 1 << false << current;
    QTest::addRow("hexadecimal") << "Service=0x3" << 3 << true << QStringList{"Web", "FTP", "Mail", ""};
    QTest::addRow("labels read without a service key")
        << "Timer4=Spare" << 1 << false << QStringList{"Basic", "Plus", "Extended", "Spare"};
  }
  void service() {
    QFETCH(QString, file);
    QFETCH(int, service);
    QFETCH(bool, changed);
    QFETCH(QStringList, labels);
    TParamFixture fixture;
    fixture.Params("[Parameters]\r\n" + file.toStdString() + "\r\n");
    const TLoadedParams loaded = fixture.Load();
    QCOMPARE(int{loaded.Params.Service}, service);
    QCOMPARE(loaded.ServiceChanged, changed);
    QStringList read;
    for (const std::string& label : loaded.Params.TimerLabels) read << QString::fromStdString(label);
    QCOMPARE(read, labels);
  }

  void noServiceToAService() {
    TParamFixture fixture;
    fixture.Params("[Parameters]\r\nService=0\r\n");
    // The set still carries labels, but going from -1 to 0 is a change of service, so the presets
    // of service 0 replace them.
    TLogParams current = Current();
    current.Service = -1;
    const TLoadedParams loaded = fixture.Load(current);
    QVERIFY(loaded.ServiceChanged);
    QCOMPARE(loaded.Params.TimerLabels, (std::array<std::string, 4>{"Timed", "Free", "", ""}));
  }

  void barPosition_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    // As the file holds them, for a caller without a screen.
    QTest::addColumn<int>("storedTop");
    QTest::addColumn<int>("storedLeft");
    // The bar is 169 x 56 on a 1024 x 768 screen: the corner is 710, 853.
    QTest::addRow("kept") << "Top=300\r\nLeft=400" << 300 << 400 << 300 << 400;
    // The lowest corner that keeps the bar on the screen is 768 - 56 = 712 for Top and 1024 - 169
    // = 855 for Left; a corrected bar lands 2 short of that, at 710 and 853. Each axis is handled
    // alone: here Left stays 400.
    QTest::addRow("far above goes to the bottom") << "Top=-999\r\nLeft=400" << 710 << 400 << -999 << 400;
    // Up to half of the bar may hang off at the top or left: 56 / 2 = 28 and 169 / 2 = 84 in whole
    // numbers. One pixel more moves it.
    QTest::addRow("half above stays") << "Top=-28\r\nLeft=-84" << -28 << -84 << -28 << -84;
    QTest::addRow("one more above is corrected") << "Top=-29\r\nLeft=-85" << 710 << 853 << -29 << -85;
    QTest::addRow("bottom edge on the screen's stays") << "Top=712\r\nLeft=855" << 712 << 855 << 712 << 855;
    QTest::addRow("one pixel below is corrected") << "Top=713\r\nLeft=856" << 710 << 853 << 713 << 856;
    QTest::addRow("missing keys keep the bar where it is") << "" << 100 << 200 << 100 << 200;
    QTest::addRow("outside 16 bits keep the bar where it is") << "Top=40000\r\nLeft=-40000" << 100 << 200 << 100 << 200;
  }
  void barPosition() {
    QFETCH(QString, file);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, storedTop);
    QFETCH(int, storedLeft);
    TParamFixture fixture;
    fixture.Params("[Parameters]\r\n" + file.toStdString() + "\r\n");
    const TLoadedParams loaded = fixture.Load();
    QCOMPARE(int{loaded.Params.Top}, top);
    QCOMPARE(int{loaded.Params.Left}, left);
    QCOMPARE(int{loaded.StoredTop}, storedTop);
    QCOMPARE(int{loaded.StoredLeft}, storedLeft);
  }

  void beginCheck_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("checked");
    QTest::addRow("1 sets it") << "BegChk=1" << true;
    QTest::addRow("0 clears it") << "BegChk=0" << false;
    QTest::addRow("2 clears it") << "BegChk=2" << false;
    // 65537 is 65536 + 1 and would turn into 1 if cut to 16 bits. Current has the mark set, so
    // false shows that an absent key clears it and does not keep it.
    QTest::addRow("65537 is missing") << "BegChk=65537" << false;
    QTest::addRow("missing clears it") << "" << false;
  }
  void beginCheck() {
    QFETCH(QString, file);
    QFETCH(bool, checked);
    TParamFixture fixture;
    fixture.Params("[Parameters]\r\n" + file.toStdString() + "\r\n");
    QCOMPARE(fixture.Load().Params.BegChk, checked);
  }

  void textsAreCutTo255() {
    TParamFixture fixture;
    fixture.Params("[Parameters]\r\nCmdLine=" + std::string(300, 'c') + "\r\n[Billing]\r\nMonFee=\r\n");
    const TLoadedParams loaded = fixture.Load();
    QCOMPARE(loaded.Params.CmdLine, std::string(255, 'c'));
    QCOMPARE(loaded.Params.Fees.MonFee, std::string());  // present but empty
  }

  void paramFileNames_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("params");
    QTest::addRow("extension replaced") << "JUNE.LOG"
                                        << "JUNE.lgi";
    // The dot in my.dir belongs to the directory. Looking for the last dot in the whole path would
    // cut the name there.
    QTest::addRow("no extension: appended") << "my.dir/june"
                                            << "my.dir/june.lgi";
    QTest::addRow("last dot only") << "a.b.log"
                                   << "a.b.lgi";
  }
  void paramFileNames() {
    QFETCH(QString, log);
    QFETCH(QString, params);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("my.dir"));
    QVERIFY(WriteLogParams(dir.filePath(log).toStdString(), Written()));
    QVERIFY(QFileInfo::exists(dir.filePath(params)));
  }

  void currentLogNames() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("logs/sub"));
    const QString saved = QDir::currentPath();
    // The current directory belongs to the whole process. It is put back before the checks,
    // because a failing QCOMPARE returns from the slot at once and would leave later tests in a
    // deleted directory.
    QDir::setCurrent(dir.path());
    const TLoadedParams loaded = ReadLogParams("logs/sub/../june.log", Current(), Screen, Bar);
    QDir::setCurrent(saved);
    QCOMPARE(loaded.LogFileName, std::string("june.log"));
    // The read turns the relative path into an absolute one and resolves the .. in it.
    // canonicalPath is used because the temporary directory may itself be reached through a
    // symbolic link.
    QCOMPARE(loaded.LogPath, QDir(dir.path()).canonicalPath().toStdString() + "/logs/june.log");
  }

  void writeFailure() {
    QTemporaryDir dir;
    // A plain file where a directory is needed makes the write fail whatever rights the user has,
    // root included.
    WriteFileBytes(dir.filePath("notadir").toStdString(), "x");
    const std::string log = dir.filePath("notadir/JUNE.LOG").toStdString();
    const TFileResult written = WriteLogParams(log, Written());
    QVERIFY(written.Kind() == TFailure::System);
    QCOMPARE(written.Path(), dir.filePath("notadir/JUNE.lgi").toStdString());
    if (MessagesInEnglish())
      QCOMPARE(written.Message(), "Unable to write to " + dir.filePath("notadir/JUNE.lgi").toStdString());
  }

  void directoryInPlaceOfTheFile() {
    TParamFixture fixture;
    QVERIFY(QDir(fixture.Dir.path()).mkdir("JUNE.lgi"));
    QVERIFY(fixture.Load().Params.Fees == TFeeSchedule{});
    const TFileResult written = WriteLogParams(fixture.LogPath, Written());
    QVERIFY(!written);
    if (MessagesInEnglish()) QCOMPARE(written.Message(), "Unable to write to " + written.Path());
  }

  // Any file in place of a parameter file reads without a crash; what does
  // not parse gives the defaults.
  void badInput_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("empty") << QByteArray();
    // The length is given because the bytes contain NUL; without it the array would end at the
    // first one and be empty.
    QTest::addRow("binary") << QByteArray("\x00\xff[\x01=\x02\n]\r\r=\x00\xfe", 13);
    QTest::addRow("NUL bytes in a key's line") << QByteArray("[Parameters]\nService\0=3\nTop=\0\n", 30);
    QTest::addRow("invalid UTF-8") << QByteArray("[Parameters]\nTimer1=\xff\xc3\n");
    QTest::addRow("10 MB line") << QByteArray("[Parameters]\nCmdLine=") + QByteArray(10 << 20, 'x');
    QTest::addRow("LF only") << QByteArray("[Parameters]\nService=1\nTop=100\nLeft=200\n");
    QTest::addRow("integers beyond 64 bits") << QByteArray("[Parameters]\nService=99999999999999999999999\nTop=-0x1\n");
  }
  void badInput() {
    QFETCH(QByteArray, bytes);
    TParamFixture fixture;
    fixture.Params(bytes.toStdString());
    const TLoadedParams loaded = fixture.Load();
    // Each row either lacks usable values for these three or, in the LF row, holds the same ones,
    // so Current's values are expected throughout.
    QCOMPARE(int{loaded.Params.Service}, 1);
    QCOMPARE(int{loaded.Params.Top}, 100);
    QCOMPARE(int{loaded.Params.Left}, 200);
    QVERIFY(loaded.Params.CmdLine.size() <= 255);
    QVERIFY(TextLength(loaded.Params.TimerLabels[0]) <= 255);
  }
};

// Runs without a GUI. The moc file is included below because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestLogParams)
#include "test_logparams.moc"
