#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <map>
#include <memory>

#include "../support/shellfixture.h"
#include "platform/translations.h"
#include "ui/about.h"
#include "ui/autorun.h"
#include "ui/connectiondlg.h"
#include "ui/historydlg.h"
#include "ui/networktiming.h"
#include "ui/programfont.h"
#include "ui/programstyle.h"
#include "ui/summary.h"
#include "ui/svcfees.h"

namespace {

// Where a text is drawn and what it needs, in its control's coordinates.
struct TTextPlace {
  QRect Area;   // the part of the control the style gives the text
  QSize Size;   // what the text needs, with its icon where it has one
  QRect Drawn;  // the text placed in the area by its alignment
};

TTextPlace Place(const QRect& area, const QSize& size, Qt::Alignment alignment, Qt::LayoutDirection direction) {
  return {area, size, QStyle::alignedRect(direction, alignment, size, area)};
}

// The text as drawn: a key letter's & is not, a && is one &.
QSize TextSize(const QFontMetrics& metrics, const QString& text, bool mnemonic) {
  return metrics.size(Qt::TextExpandTabs | (mnemonic ? Qt::TextShowMnemonic : 0), text);
}

bool IsRichText(const QLabel& label) {
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// The text a label shows, as plain text.
QString ShownText(const QLabel& label) {
  if (!IsRichText(label)) return label.text();
  QTextDocument document;
  document.setHtml(label.text());
  return document.toPlainText();
}

// The inside of a widget that its children are drawn in.
QRect Inside(const QWidget& widget) {
  if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // Within the frame's line.
    return box->style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box)
        .adjusted(1, 1, -1, -1);
  }
  if (const auto* frame = qobject_cast<const QFrame*>(&widget)) return frame->contentsRect();
  return widget.rect();
}

// The part of a line edit that its text is drawn in.
QRect LineEditText(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  // Qt keeps two pixels either side of the text.
  constexpr int horizontalMargin = 2;
  return edit.style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
      .marginsRemoved(edit.textMargins())
      .adjusted(horizontalMargin, 0, -horizontalMargin, 0);
}

// Every text of a window against the room its control gives it, in the
// control's font, by the style's measures.
class TFitCheck {
 public:
  explicit TFitCheck(QWidget& window) : Window_(window) {}

  QStringList Misfits() {
    for (QWidget* widget : Window_.findChildren<QWidget*>()) {
      if (widget->window() != &Window_ || !widget->isVisibleTo(&Window_)) continue;
      if (auto* label = qobject_cast<QLabel*>(widget)) CheckLabel(*label);
      if (auto* button = qobject_cast<QPushButton*>(widget)) CheckPushButton(*button);
      if (auto* box = qobject_cast<QCheckBox*>(widget)) CheckIndicatorButton(*box, QStyle::SE_CheckBoxContents);
      if (auto* radio = qobject_cast<QRadioButton*>(widget))
        CheckIndicatorButton(*radio, QStyle::SE_RadioButtonContents);
      if (auto* tool = qobject_cast<QToolButton*>(widget)) CheckToolButton(*tool);
      if (auto* group = qobject_cast<QGroupBox*>(widget)) CheckGroupTitle(*group);
      if (auto* tabs = qobject_cast<QTabBar*>(widget)) CheckTabs(*tabs);
      if (auto* combo = qobject_cast<QComboBox*>(widget)) CheckComboItems(*combo);
      if (auto* spin = qobject_cast<QSpinBox*>(widget)) CheckSpinBox(*spin);
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) CheckPlaceholder(*edit);
      if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        CheckHeader(*header);
      } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        CheckItems(*view);
      }
      if (auto* bar = qobject_cast<QMenuBar*>(widget)) CheckMenuBar(*bar);
    }
    return Misfits_;
  }

 private:
  static QString Name(const QWidget& widget) {
    const QString name = widget.objectName();
    return QString::fromLatin1(widget.metaObject()->className()) + (name.isEmpty() ? QString() : " " + name);
  }

  void Misfit(const QWidget& control, const QString& text, const QString& what, int needed, int available) {
    Misfits_ << QStringLiteral("%1 \"%2\": %3 needs %4 px, has %5")
                    .arg(Name(control), text, what)
                    .arg(needed)
                    .arg(available);
  }

  // The text within its area, and its drawn place within the window: inside
  // every container it lies in, over no other control beside it.
  void CheckPlace(const QWidget& control, const QString& text, const TTextPlace& place) {
    if (place.Size.width() > place.Area.width())
      Misfit(control, text, QStringLiteral("its width"), place.Size.width(), place.Area.width());
    if (place.Size.height() > place.Area.height())
      Misfit(control, text, QStringLiteral("its height"), place.Size.height(), place.Area.height());
    CheckSurroundings(control, text, place.Drawn);
  }

  // A text drawn beyond the inside of what holds it: by its width where it
  // runs out at a side, else by its height.
  void Outside(const QWidget& control, const QString& text, const QString& what, const QRect& drawn,
               const QRect& inside) {
    const QRect both = drawn.united(inside);
    if (drawn.left() < inside.left() || drawn.right() > inside.right()) {
      Misfit(control, text, what + ", a width", both.width(), inside.width());
    } else {
      Misfit(control, text, what + ", a height", both.height(), inside.height());
    }
  }

  void CheckSurroundings(const QWidget& control, const QString& text, const QRect& drawn) {
    for (const QWidget* outer = control.parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
      const QRect inside = Inside(*outer);
      const QRect there(control.mapTo(outer, drawn.topLeft()), drawn.size());
      if (!inside.contains(there)) Outside(control, text, "to stay inside " + Name(*outer), there, inside);
      if (outer == &Window_) break;
    }
    const QWidget* parent = control.parentWidget();
    if (parent == nullptr) return;
    const QRect there(control.mapToParent(drawn.topLeft()), drawn.size());
    for (const QObject* object : parent->children()) {
      const auto* other = qobject_cast<const QWidget*>(object);
      if (other == nullptr || other == &control || other->isWindow() || !other->isVisibleTo(&Window_)) continue;
      if (other->geometry().contains(control.geometry())) {
        // A frame behind the control: the text stays within its lines.
        const QRect inside(other->mapToParent(Inside(*other).topLeft()), Inside(*other).size());
        if (!inside.contains(there)) Outside(control, text, "to stay within " + Name(*other), there, inside);
      } else if (other->geometry().intersects(there)) {
        const QRect overlap = other->geometry().intersected(there);
        Misfit(control, text, "to stay off " + Name(*other) + ", a width", there.width(),
               there.width() - overlap.width());
      }
    }
  }

  void CheckLabel(const QLabel& label) {
    if (label.text().isEmpty()) return;
    const QFontMetrics metrics(label.font());
    const QString text = ShownText(label);
    QRect area = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // A plain text runs the way its own letters go, a rich one the label's way.
    const Qt::LayoutDirection direction =
        IsRichText(label) || text.isRightToLeft() ? label.layoutDirection() : Qt::LeftToRight;
    const Qt::Alignment alignment = QStyle::visualAlignment(direction, label.alignment());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) indent = metrics.horizontalAdvance(u'x') / 2 - label.margin();
    if (indent > 0) {
      if (alignment & Qt::AlignLeft) area.setLeft(area.left() + indent);
      if (alignment & Qt::AlignRight) area.setRight(area.right() - indent);
      if (alignment & Qt::AlignTop) area.setTop(area.top() + indent);
      if (alignment & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
    }
    if (label.wordWrap()) {
      // By its height at its width, and by its longest word.
      const int needed = label.heightForWidth(label.width());
      if (needed > label.height()) Misfit(label, text, QStringLiteral("its lines' height"), needed, label.height());
      int longest = 0;
      QString word;
      for (const QString& part : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const int width = TextSize(metrics, part, false).width();
        if (width > longest) {
          longest = width;
          word = part;
        }
      }
      if (longest > area.width()) Misfit(label, word, QStringLiteral("a word's width"), longest, area.width());
      CheckSurroundings(label, text, area);
      return;
    }
    QSize size;
    if (IsRichText(label)) {
      QTextDocument document;
      document.setDocumentMargin(0);
      document.setDefaultFont(label.font());
      document.setHtml(label.text());
      size = QSize(static_cast<int>(std::ceil(document.idealWidth())),
                   static_cast<int>(std::ceil(document.size().height())));
    } else {
      size = TextSize(metrics, text, label.buddy() != nullptr);
    }
    CheckPlace(label, text, Place(area, size, alignment, Qt::LeftToRight));
  }

  // A button's text and its icon beside it.
  static QSize WithIcon(QSize text, const QIcon& icon, QSize iconSize) {
    if (icon.isNull()) return text;
    // The icon, the style's four pixels and the text (as QPushButton and
    // QToolButton measure and draw them).
    return {iconSize.width() + 4 + text.width(), std::max(iconSize.height(), text.height())};
  }

  void CheckPushButton(const QPushButton& button) {
    if (button.text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (button.isFlat()) option.features |= QStyleOptionButton::Flat;
    if (button.menu() != nullptr) option.features |= QStyleOptionButton::HasMenu;
    if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    const QRect area = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QSize size = WithIcon(TextSize(button.fontMetrics(), button.text(), true), button.icon(), button.iconSize());
    CheckPlace(button, button.text(), Place(area, size, Qt::AlignCenter, button.layoutDirection()));
  }

  void CheckIndicatorButton(const QAbstractButton& button, QStyle::SubElement contents) {
    if (button.text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect area = button.style()->subElementRect(contents, &option, &button);
    const QSize size = WithIcon(TextSize(button.fontMetrics(), button.text(), true), button.icon(), button.iconSize());
    CheckPlace(button, button.text(), Place(area, size, Qt::AlignLeft | Qt::AlignVCenter, button.layoutDirection()));
  }

  void CheckToolButton(const QToolButton& button) {
    if (button.text().isEmpty()) return;
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    option.toolButtonStyle = button.toolButtonStyle();
    option.arrowType = button.arrowType();
    option.subControls = QStyle::SC_ToolButton;
    option.font = button.font();
    QStyle* style = button.style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    const QRect area = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, &button)
                           .adjusted(frame, frame, -frame, -frame);
    const QSize text = TextSize(button.fontMetrics(), button.text(), true);
    const bool iconShown = !button.icon().isNull() && button.toolButtonStyle() != Qt::ToolButtonTextOnly;
    if (iconShown && button.toolButtonStyle() == Qt::ToolButtonIconOnly) return;
    if (iconShown && button.toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
      // The icon and its four pixels at the left, the text after them.
      const QSize icon = button.icon().actualSize(button.iconSize());
      CheckPlace(
          button, button.text(),
          Place(area, WithIcon(text, button.icon(), icon), Qt::AlignLeft | Qt::AlignVCenter, button.layoutDirection()));
      return;
    }
    CheckPlace(button, button.text(), Place(area, text, Qt::AlignCenter, button.layoutDirection()));
  }

  void CheckGroupTitle(const QGroupBox& box) {
    if (box.title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = QStringLiteral("x");
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // Where the style begins a title that fits (right to left, from the
    // right); the title keeps as much room from the frame's other side.
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const int inset = QStyle::visualRect(box.layoutDirection(), box.rect(), title).left();
    const QSize size = TextSize(box.fontMetrics(), box.title(), true);
    const QRect area(inset, 0, box.width() - 2 * inset, box.height());
    if (size.width() > area.width())
      Misfit(box, box.title(), QStringLiteral("its title's width"), size.width(), area.width());
  }

  void CheckTabs(const QTabBar& bar) {
    for (int i = 0; i < bar.count(); ++i) {
      const QString text = bar.tabText(i);
      const QRect tab = bar.tabRect(i);
      // A tab the bar has no room for is behind its scroll buttons.
      if (!bar.rect().contains(tab))
        Misfit(bar, text, QStringLiteral("its tab within the bar, a width"), tab.right() + 1, bar.width());
      QStyleOptionTab option;
      option.initFrom(&bar);
      option.rect = tab;
      option.text = text;
      option.shape = bar.shape();
      option.icon = bar.tabIcon(i);
      option.iconSize = bar.iconSize();
      option.documentMode = bar.documentMode();
      const QRect area = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
      const QSize size = TextSize(bar.fontMetrics(), text, true);
      if (size.width() > area.width()) Misfit(bar, text, QStringLiteral("its tab's width"), size.width(), area.width());
    }
  }

  void CheckComboItems(const QComboBox& combo) {
    int available = 0;
    if (combo.lineEdit() != nullptr) {
      available = LineEditText(*combo.lineEdit()).width();
    } else {
      QStyleOptionComboBox option;
      option.initFrom(&combo);
      option.editable = false;
      option.frame = combo.hasFrame();
      option.subControls = QStyle::SC_All;
      option.iconSize = combo.iconSize();
      // The style draws the current item a pixel in from either side.
      available =
          combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width() - 2;
    }
    for (int i = 0; i < combo.count(); ++i) {
      const QString text = combo.itemText(i);
      const QSize size = WithIcon(TextSize(combo.fontMetrics(), text, false), combo.itemIcon(i), combo.iconSize());
      if (size.width() > available) Misfit(combo, text, QStringLiteral("an item's width"), size.width(), available);
    }
  }

  void CheckSpinBox(const QSpinBox& spin) {
    const auto* edit = spin.findChild<QLineEdit*>();
    if (edit == nullptr) return;
    // The widest it shows: its largest value, with its words.
    const QString text = spin.prefix() + spin.locale().toString(spin.maximum()) + spin.suffix();
    const int needed = TextSize(edit->fontMetrics(), text, false).width();
    const int available = LineEditText(*edit).width();
    if (needed > available) Misfit(spin, text, QStringLiteral("its text's width"), needed, available);
  }

  void CheckPlaceholder(const QLineEdit& edit) {
    if (edit.placeholderText().isEmpty()) return;
    const int needed = TextSize(edit.fontMetrics(), edit.placeholderText(), false).width();
    const int available = LineEditText(edit).width();
    if (needed > available)
      Misfit(edit, edit.placeholderText(), QStringLiteral("its placeholder's width"), needed, available);
  }

  static bool Scrolls(const QAbstractScrollArea& area) {
    return area.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
  }

  void CheckHeader(const QHeaderView& header) {
    const QAbstractItemModel* model = header.model();
    if (model == nullptr) return;
    for (int section = 0; section < header.count(); ++section) {
      if (header.isSectionHidden(section)) continue;
      const QString text = model->headerData(section, header.orientation(), Qt::DisplayRole).toString();
      if (text.isEmpty()) continue;
      QStyleOptionHeader option;
      option.initFrom(&header);
      option.section = section;
      option.orientation = header.orientation();
      option.text = text;
      option.textAlignment = header.defaultAlignment();
      // As the header measures a section: its font in bold, which a
      // highlighted section takes.
      QFont font = header.font();
      const QVariant own = model->headerData(section, header.orientation(), Qt::FontRole);
      if (own.canConvert<QFont>()) font = own.value<QFont>();
      font.setBold(true);
      option.fontMetrics = QFontMetrics(font);
      const int needed = header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).width();
      const QVariant aligned = model->headerData(section, header.orientation(), Qt::TextAlignmentRole);
      const Qt::Alignment alignment = aligned.isValid() ? Qt::Alignment(aligned.toInt()) : header.defaultAlignment();
      const QRect place =
          header.orientation() == Qt::Horizontal
              ? QRect(header.sectionViewportPosition(section), 0, header.sectionSize(section), header.height())
              : QRect(0, header.sectionViewportPosition(section), header.width(), header.sectionSize(section));
      const int available = header.orientation() == Qt::Horizontal ? place.width() : header.width();
      if (needed > available) Misfit(header, text, QStringLiteral("its section's width"), needed, available);
      // Where its table does not scroll, a section the header cuts off hides
      // its text as far as it is cut.
      const auto* table = qobject_cast<const QAbstractScrollArea*>(header.parentWidget());
      if (header.orientation() == Qt::Horizontal && table != nullptr && !Scrolls(*table))
        CheckShownWhole(header, text,
                        QStyle::alignedRect(header.layoutDirection(), alignment, QSize(needed, place.height()), place),
                        header.rect());
    }
  }

  // A text drawn at drawn in a view that shows only visible of it.
  void CheckShownWhole(const QWidget& view, const QString& text, const QRect& drawn, const QRect& visible) {
    if (drawn.left() < visible.left() || drawn.right() > visible.right())
      Misfit(view, text, QStringLiteral("to be shown whole, a width"), drawn.united(visible).width(), visible.width());
  }

  void CheckItems(const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) return;
    const bool list = qobject_cast<const QListView*>(&view) != nullptr;
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex index = model->index(row, column);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        QStyleOptionViewItem option;
        option.initFrom(view.viewport());
        option.font = view.font();
        option.fontMetrics = QFontMetrics(view.font());
        option.widget = &view;
        option.decorationSize = view.iconSize().isValid()
                                    ? view.iconSize()
                                    : QSize(view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view),
                                            view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view));
        const int needed = view.itemDelegateForIndex(index)->sizeHint(option, index).width();
        // A list has no room beyond its own width; a table's cell has its column's.
        const QRect cell = view.visualRect(index);
        const int available = list ? view.viewport()->width() : cell.width();
        if (needed > available) Misfit(view, text, QStringLiteral("its item's width"), needed, available);
        // Where the table does not scroll, a cell it cuts off hides its text
        // as far as it is cut.
        if (!list && !Scrolls(view)) {
          const QVariant aligned = index.data(Qt::TextAlignmentRole);
          const Qt::Alignment alignment =
              aligned.isValid() ? Qt::Alignment(aligned.toInt()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
          CheckShownWhole(view, text,
                          QStyle::alignedRect(view.layoutDirection(), alignment, QSize(needed, cell.height()), cell),
                          QRect(0, cell.y(), view.viewport()->width(), cell.height()));
        }
      }
    }
  }

  void CheckMenuBar(const QMenuBar& bar) {
    for (QAction* action : bar.actions()) {
      if (!action->isVisible() || action->isSeparator()) continue;
      const QRect entry = bar.actionGeometry(action);
      // One that does not fit goes behind the bar's extension button.
      if (entry.isEmpty() || !bar.rect().contains(entry))
        Misfit(bar, action->text(), QStringLiteral("its entry within the bar, a width"), entry.right() + 1,
               bar.width());
    }
  }

  QWidget& Window_;
  QStringList Misfits_;
};

// The locale a user of the language has: the windows' own dates follow it.
QLocale LocaleOf(const QString& language) {
  if (language == "en") return QLocale(QLocale::English, QLocale::UnitedStates);
  return QLocale(language);
}

}  // namespace

// Every text of every window fits its control in each of the program's
// languages, laid out at the scale the run is given (TICKWELL_TEST_SCALE,
// with QT_SCALE_FACTOR): what the controls show, the core's texts among them.
class TestTextsFit : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // As the program starts: its style and its font for every window.
    QApplication::setStyle(new TProgramStyle(QApplication::style()->name()));
    QApplication::setFont(ProgramFont());
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen != nullptr);
    const double scale =
        qEnvironmentVariableIsSet("TICKWELL_TEST_SCALE") ? qEnvironmentVariable("TICKWELL_TEST_SCALE").toDouble() : 1.0;
    QCOMPARE(screen->devicePixelRatio(), scale);
    QCOMPARE(screen->logicalDotsPerInch(), 96.0);
  }

  void init() {
    F = std::make_unique<TShellFixture>();
    QDir::setCurrent(F->Home.path());
    WriteFileBytes(F->InHome("june.log"), WorkedExampleWithoutNewest());
    WriteFileBytes(F->InHome("june.lgi"), WorkedExampleLgi);
  }
  void cleanup() {
    // A correction dialog over the History window over the main window.
    for (int i = 0; i < 3; ++i) {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
    F->Destroy();
    F.reset();
    QLocale::setDefault(QLocale::c());
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }

  void everyTextFits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("reverse");
    const auto windows = {"main",
                          "bar",
                          "bar running",
                          "bar stopped",
                          "bar warning",
                          "bar on line",
                          "summary",
                          "fees",
                          "autorun",
                          "connection",
                          "connection rows",
                          "about",
                          "history days",
                          "history shares",
                          "history sessions",
                          "history totals",
                          "history set time",
                          "history add"};
    for (const char* language : {"en", "de", "nl", "fr", "es"}) {
      for (const char* window : windows) QTest::addRow("%s %s", language, window) << language << window << false;
    }
    // Right to left (-reverse), which no translation asks for: nothing runs
    // into anything or out of its window either.
    for (const char* language : {"en", "de", "nl", "fr", "es"}) {
      for (const char* window : windows) QTest::addRow("%s reverse %s", language, window) << language << window << true;
    }
  }
  void everyTextFits() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(bool, reverse);
    QApplication::setLayoutDirection(reverse ? Qt::RightToLeft : Qt::LeftToRight);
    QLocale::setDefault(LocaleOf(language));
    const TTranslations translations(TICKWELL_QM_DIR, {language});
    QCOMPARE(translations.Language(), language == "en" ? QString() : language);
    QStringList misfits;
    bool checked = false;
    Show(window, [&](QWidget& shown) {
      checked = shown.isVisible();
      misfits = TFitCheck(shown).Misfits();
    });
    QVERIFY2(checked, "the window was not shown");
    QVERIFY2(misfits.isEmpty(), qPrintable(QStringLiteral("%1 in %2:\n").arg(window, language) + misfits.join('\n')));
  }

  // Right to left, a control that a fixed window places itself is at its
  // mirrored place, in the order of the insides Qt mirrors for it.
  void placesMirrorRightToLeft_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"main", "bar", "fees", "autorun", "connection", "about"})
      QTest::addRow("%s", window) << window;
  }
  void placesMirrorRightToLeft() {
    QFETCH(QString, window);
    const TPlaces leftToRight = Places(window);
    cleanup();
    init();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const TPlaces rightToLeft = Places(window);
    QVERIFY(leftToRight.size() > 5);
    QCOMPARE(rightToLeft.size(), leftToRight.size());
    for (const auto& [name, place] : leftToRight) {
      const auto& [rect, room] = place;
      const auto mirrored = rightToLeft.find(name);
      QVERIFY2(mirrored != rightToLeft.end(), qPrintable(name));
      QCOMPARE(mirrored->second.second, room);
      QCOMPARE(mirrored->second.first, QRect(room - rect.x() - rect.width(), rect.y(), rect.width(), rect.height()));
    }
  }

 private:
  // Each control a fixed window places itself: its place in its container
  // and the container's width, by the names of both.
  using TPlaces = std::map<QString, std::pair<QRect, int>>;
  TPlaces Places(const QString& window) {
    TPlaces places;
    Show(window, [&places](QWidget& shown) {
      for (const QWidget* control : shown.findChildren<QWidget*>()) {
        const QWidget* container = control->parentWidget();
        if (control->isWindow() || control->objectName().isEmpty() || container->layout() != nullptr) continue;
        const QMetaObject* kind = container->metaObject();
        const bool plain = kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
                           qobject_cast<const QGroupBox*>(container) != nullptr;
        if (container != &shown && !plain) continue;
        places[container->objectName() + "/" + control->objectName()] = {control->geometry(), container->width()};
      }
    });
    return places;
  }

  TTickwellApp& Start() {
    TStartOptions options;
    options.LogArgument = "june.log";
    TTickwellApp& app = F->Start(options);
    app.MainDlg().findChild<QComboBox*>("UserName")->setEditText("Pat");
    return app;
  }

  // The clock's wake-up a second on.
  void Wake() {
    F->Ticks.Advance(1000);
    F->Clock.AdvanceSeconds(1);
    F->App->Session().Timer1Timer();
  }

  // The window shown in the state named, laid out, handed to check.
  void Show(const QString& window, const std::function<void(QWidget&)>& check) {
    TTickwellApp& app = Start();
    TMainDlg& main = app.MainDlg();
    QWidget* shown = &main;
    if (window.startsWith("bar")) shown = &app.TimerBtnDlg();
    if (window.startsWith("bar") && window != "bar on line") {
      main.BeginBtnClick();
      if (window == "bar running" || window == "bar stopped") {
        app.TimerBtnDlg().TimerBtnClick(0);
        for (int second = 0; second < 5; ++second) Wake();
        if (window == "bar stopped") app.TimerBtnDlg().TimerBtnClick(0);
      }
      // The ten minutes' warning of Timed's free time, on the caption where
      // there is no notification service.
      if (window == "bar warning") {
        app.TimerBtnDlg().TimerBtnClick(0);
        for (int second = 0; second < 300; ++second) Wake();
      }
    }
    if (window == "bar on line") {
      // A session the network began: its note on the caption.
      main.Run([&app](TRun& run) {
        TConnectionChoice choice;
        choice.Ids = {"uuid-home"};
        app.Session().SetConnectionChoice(run, choice);
      });
      app.Session().Network().ConnectionUp({"uuid-home", "Home network", "802-3-ethernet", true});
    }
    if (window == "summary") {
      main.Summary1Click();
      shown = main.findChild<TSummaryDlg*>("SummaryDlg");
      app.TimerBtnDlg().TimerBtnClick(0);
      for (int second = 0; second < 5; ++second) Wake();
    }
    if (window == "fees") shown = &app.SvcFeesDlg();
    if (window == "autorun") shown = &app.AutoRunDlg();
    if (window == "about") shown = &app.AboutBox();
    if (window == "connection") {
      // Options > Connection, on a desktop without a system bus.
      QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<TConnectionDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        F->Settle();
        check(*dialog);
        dialog->reject();
      });
      main.findChild<QAction*>("Connection1")->trigger();
      return;
    }
    if (window == "connection rows") {
      // A connection of each kind of line: metered, on line, chosen but gone.
      TConnectionDlg& dialog = app.Network().Dialog();
      TConnectionChoice choice;
      choice.Ids = {"uuid-cafe", "a0b1c2d3-e4f5-0617-2839-4a5b6c7d8e9f"};
      dialog.SetUp(app.State().LogPath, app.State().Params.TimerLabels, choice);
      TConnectionList list;
      list.Connections = {{"uuid-cafe", "Cafe", "802-11-wireless", true},
                          {"uuid-home", "Home network", "802-3-ethernet", false},
                          {"uuid-phone", "Phone", "gsm", true}};
      dialog.ShowConnections(list);
      dialog.ShowOnLine({list.Connections[0]});
      shown = &dialog;
    }
    if (window.startsWith("history")) {
      main.History1Click();
      auto* history = main.findChild<THistoryDlg*>("HistoryDlg");
      shown = history;
      history->SelectCycle(0);
      const QStringList pages{"history days", "history shares", "history sessions", "history totals"};
      history->Pages().setCurrentIndex(
          window == "history add" || window == "history set time" ? 2 : static_cast<int>(pages.indexOf(window)));
      if (window == "history set time" || window == "history add") {
        history->SelectSession(0);
        history->findChild<QPushButton*>(window == "history add" ? "AddBtn" : "SetTimeBtn")->click();
        for (TCorrectionDlg* dialog : history->findChildren<TCorrectionDlg*>())
          if (dialog->isVisible()) shown = dialog;
      }
    }
    shown->show();
    F->Settle();
    check(*shown);
  }

  std::unique_ptr<TShellFixture> F;
};

QTEST_MAIN(TestTextsFit)
#include "test_textsfit.moc"
