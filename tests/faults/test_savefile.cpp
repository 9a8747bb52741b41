// Replacing a file whole: what stays beside it, links and permissions.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#include "../support/testservices.h"
#include "platform/savefile.h"

class TestSaveFile : public QObject {
  Q_OBJECT

 private slots:
  void temporariesOfEndedWritersGo() {
    QTemporaryDir dir;
    const QString log = dir.filePath("JUNE.LOG");
    WriteFileBytes(log.toStdString(), "old");
    // A process that has ended, and one that runs (this test's parent).
    QProcess ended;
    ended.start("sleep", {"0.01"});
    QVERIFY(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    const QString stale = ".JUNE.LOG.tickwell-" + QString::number(endedPid);
    const QString live = ".JUNE.LOG.tickwell-" + QString::number(getppid());
    for (const QString& name : {stale, live, QString("JUNE.LOG.backup"), QString(".OTHER.LOG.tickwell-1")})
      WriteFileBytes(dir.filePath(name).toStdString(), "x");
    QVERIFY(SaveFileWhole(log.toStdString(), "new"));
    QCOMPARE(ReadFileBytes(log.toStdString()), std::string("new"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{".JUNE.LOG.tickwell-" + QString::number(getppid()), ".OTHER.LOG.tickwell-1", "JUNE.LOG",
                          "JUNE.LOG.backup"}));
  }

  void aLinkIsFollowed() {
    QTemporaryDir dir;
    const QString target = dir.filePath("real.log");
    const QString link = dir.filePath("JUNE.LOG");
    WriteFileBytes(target.toStdString(), "old");
    QVERIFY(QFile::link(target, link));
    QVERIFY(SaveFileWhole(link.toStdString(), "new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadFileBytes(target.toStdString()), std::string("new"));
  }

  void permissionsStay() {
    QTemporaryDir dir;
    const QString log = dir.filePath("JUNE.LOG");
    WriteFileBytes(log.toStdString(), "old");
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(log, mode));
    QVERIFY(SaveFileWhole(log.toStdString(), "new"));
    QCOMPARE(QFile::permissions(log) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), mode);
  }

  void aDirectoryInThePlaceFails() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("JUNE.LOG"));
    QVERIFY(!SaveFileWhole(dir.filePath("JUNE.LOG").toStdString(), "new"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"JUNE.LOG"});
  }

  void readWholeGivesTheBytesOrNothing() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("bytes").toStdString();
    const std::string bytes("a\r\nb\0c\n", 7);
    QVERIFY(SaveFileWhole(path, bytes));
    QCOMPARE(ReadFileWhole(path), std::optional<std::string>(bytes));
    QVERIFY(SaveFileWhole(path, ""));
    QCOMPARE(ReadFileWhole(path), std::optional<std::string>(""));
    int error = 0;
    QCOMPARE(ReadFileWhole(dir.filePath("missing").toStdString(), &error), std::nullopt);
    QCOMPARE(error, ENOENT);
    QCOMPARE(ReadFileWhole(dir.path().toStdString(), &error), std::nullopt);
    QCOMPARE(error, EISDIR);
    QCOMPARE(ReadFileWhole("/dev/null", &error), std::nullopt);
    QCOMPARE(error, EINVAL);
    // A file that tells no size still reads to its end.
    const std::optional<std::string> status = ReadFileWhole("/proc/self/status");
    QVERIFY(status.has_value());
    QVERIFY(status->find("Name:") == 0);
    QVERIFY(status->find("VmRSS:") != std::string::npos);
  }
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "test_savefile.moc"
