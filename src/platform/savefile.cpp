#include "platform/savefile.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

QString TempPrefix(const QFileInfo& target) { return "." + target.fileName() + ".tickwell-"; }

// A temporary of this file whose writer was killed before it could rename or
// remove it. One whose process still runs is another writer's, and stays.
void RemoveStaleTemporaries(const QFileInfo& target) {
  const QString prefix = TempPrefix(target);
  const QDir dir = target.absoluteDir();
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!name.startsWith(prefix)) continue;
    bool isNumber = false;
    const qint64 pid = name.mid(prefix.size()).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || pid == getpid()) continue;
    if (kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) QFile::remove(dir.filePath(name));
  }
}

}  // namespace

bool SaveFileWhole(const std::string& path, std::string_view bytes) {
  QString finalName = QFile::decodeName(QByteArray::fromStdString(path));
  // A link is followed: the file it names is replaced, the link stays.
  if (const QFileInfo link(finalName); link.isSymLink()) finalName = link.symLinkTarget();
  const QFileInfo target(finalName);
  if (target.isDir()) return false;
  RemoveStaleTemporaries(target);
  const QString tempName = target.absoluteDir().filePath(TempPrefix(target) + QString::number(getpid()));
  QFile::remove(tempName);  // one of this process's own, from a write that was interrupted

  QFile temp(tempName);
  if (!temp.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const bool written =
      temp.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
      temp.flush() && fsync(temp.handle()) == 0;
  if (written && target.exists()) temp.setPermissions(target.permissions());
  temp.close();
  if (!written || temp.error() != QFileDevice::NoError ||
      std::rename(QFile::encodeName(tempName).constData(), QFile::encodeName(finalName).constData()) != 0) {
    QFile::remove(tempName);
    return false;
  }
  return true;
}
