#include "ui/programstyle.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <QWidget>
#include <array>

#include "ui/pictures.h"

namespace {

// Qt paints up to about 95 rows of a smoothly stretched picture on the
// calling thread.
constexpr int FrameBandRows = 64;

constexpr auto GroupBoxFrame = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

// Qt's text of a number in a pixmap-cache key: each byte in memory order,
// its low digit first.
template <typename T>
QString KeyDigits(T value) {
  static constexpr char digits[] = "0123456789abcdef";
  QString text;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    text += QLatin1Char(digits[bytes[i] & 0xf]);
    text += QLatin1Char(digits[bytes[i] >> 4]);
  }
  return text;
}

}  // namespace

TProgramStyle::TProgramStyle(const QString& key) : QProxyStyle(key) {}

void TProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  if (element == PE_FrameGroupBox) {
    // The style loads the group-box frame by its file name alone, which has
    // Qt ask every image plugin what the file is. The picture is put in the
    // pixmap cache under the key that load looks for, read by the PNG reader.
    // Should another Qt build its key otherwise, the style reads the picture
    // itself as before: slower, the same frame.
    const QFileInfo info(QString::fromLatin1(GroupBoxFrame));
    const QString cacheKey = QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
                             KeyDigits(static_cast<uint>(info.lastModified().toSecsSinceEpoch())) +
                             KeyDigits(static_cast<quint64>(info.size())) + KeyDigits(uint{0});
    QPixmap cached;
    if (!QPixmapCache::find(cacheKey, &cached)) QPixmapCache::insert(cacheKey, ReadPng(info.filePath()));
    // The frame is the picture stretched smoothly to the box's size. Drawn
    // whole, Qt shares the rows of a tall box out to a pool of threads, which
    // it starts for the first box painted and keeps; drawn in bands of rows
    // short enough to stay on this thread, every pixel comes out the same.
    const QRect area = option->rect;
    for (int top = area.top(); top <= area.bottom(); top += FrameBandRows) {
      painter->save();
      painter->setClipRect(QRect(area.left(), top, area.width(), FrameBandRows), Qt::IntersectClip);
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      painter->restore();
    }
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element == CE_PushButtonLabel && button != nullptr && !button->icon.isNull() &&
      option->direction == Qt::RightToLeft) {
    // Qt places the icon and the text's room beside it mirrored, then aligns
    // the text right in that room with the painter running right to left,
    // which turns it to the left: the text lands at the button's far edge.
    // Aligned as placed, it stands beside the icon.
    painter->save();
    painter->setLayoutDirection(Qt::LeftToRight);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon TProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                  const QWidget* widget) const {
  const bool rightToLeft = option ? option->direction == Qt::RightToLeft
                                  : (widget ? widget->isRightToLeft() : QApplication::isRightToLeft());
  QString name;
  std::array<int, 3> sizes{};
  if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
    name = rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png") : QStringLiteral("toolbar-ext-h-%1.png");
    sizes = {8, 16, 32};
  } else if (standardIcon == SP_ToolBarVerticalExtensionButton) {
    name = QStringLiteral("toolbar-ext-v-%1.png");
    sizes = {5, 10, 20};
  } else {
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  }
  QIcon icon;
  for (int size : sizes)
    icon.addPixmap(ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name.arg(size)));
  return icon;
}
