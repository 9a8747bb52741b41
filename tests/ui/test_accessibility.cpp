#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "../support/shellfixture.h"
#include "ui/about.h"
#include "ui/autorun.h"
#include "ui/connectiondlg.h"
#include "ui/helpwindow.h"
#include "ui/networktiming.h"
#include "ui/qtservices.h"
#include "ui/summary.h"
#include "ui/svcfees.h"

namespace {

// Roles a screen reader passes over, so that they need no name: the
// containers that only hold the controls, the separators.
bool MayBeNameless(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Separator:
    case QAccessible::Border:
    case QAccessible::ScrollBar:
      return true;
    default:
      return false;
  }
}

QString Describe(QAccessibleInterface* item) {
  QObject* object = item->object();
  return QStringLiteral("%1 \"%2\" (role %3)")
      .arg(object != nullptr ? QString::fromLatin1(object->metaObject()->className()) + "/" + object->objectName()
                             : QStringLiteral("item"),
           item->text(QAccessible::Name))
      .arg(int(item->role()));
}

// Every shown item under item whose role is a control's and that has no name,
// and every window or container that holds a single nameless item (a filler
// holding one label is what a reader used to find in the help window).
void CollectNameless(QAccessibleInterface* item, QStringList& nameless, int depth = 0) {
  if (item == nullptr || depth > 40) return;
  if (item->state().invisible) return;
  const bool named = !item->text(QAccessible::Name).trimmed().isEmpty();
  // A row of dialog buttons is a grouping that only holds them.
  const bool buttonRow = qobject_cast<QDialogButtonBox*>(item->object()) != nullptr;
  if (!named && !buttonRow && !MayBeNameless(item->role())) nameless << Describe(item);
  for (int i = 0; i < item->childCount(); ++i) CollectNameless(item->child(i), nameless, depth + 1);
}

QStringList NamelessIn(QWidget* window) {
  QStringList nameless;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
  if (root->text(QAccessible::Name).isEmpty()) nameless << "the window itself: " + Describe(root);
  CollectNameless(root, nameless);
  return nameless;
}

// The key letter of a control's text ("&Begin" gives b), or 0.
QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != u'&') continue;
    if (text.at(i + 1) == u'&') {
      ++i;
      continue;
    }
    return text.at(i + 1).toLower();
  }
  return QChar();
}

// The key letters a window's controls answer to, each with the controls
// that have it; labels with a field and without a letter in missing.
std::map<QChar, QStringList> KeyLetters(QWidget* window, QStringList& missing) {
  std::map<QChar, QStringList> letters;
  const auto add = [&letters](const QString& text, const QString& who) {
    const QChar letter = Mnemonic(text);
    if (!letter.isNull()) letters[letter] << who;
  };
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->window() == window && button->isVisibleTo(window)) add(button->text(), button->objectName());
  }
  for (QGroupBox* group : window->findChildren<QGroupBox*>()) add(group->title(), group->objectName());
  for (QLabel* label : window->findChildren<QLabel*>()) {
    // A label of a value that takes no focus has no key to go there by.
    if (label->buddy() == nullptr || label->buddy()->focusPolicy() == Qt::NoFocus || !label->isVisibleTo(window))
      continue;
    if (Mnemonic(label->text()).isNull()) missing << label->text();
    add(label->text(), label->text());
  }
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    for (QAction* menu : main->menuBar()->actions()) add(menu->text(), menu->text());
  }
  return letters;
}

QStringList Duplicates(const std::map<QChar, QStringList>& letters) {
  QStringList duplicates;
  for (const auto& [letter, holders] : letters) {
    if (holders.size() > 1) duplicates << QString(letter) + ": " + holders.join(", ");
  }
  return duplicates;
}

}  // namespace

// What a screen reader finds in each of the program's windows, and the
// keyboard's letters in them.
class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    F = std::make_unique<TShellFixture>();
    QDir::setCurrent(F->Home.path());
  }
  void cleanup() {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    F->Destroy();
    F.reset();
  }

  void everyControlIsNamed_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"main", "about", "autorun", "fees", "connection", "summary", "timerbar", "help"})
      QTest::addRow("%s", window) << window;
  }
  void everyControlIsNamed() {
    QFETCH(QString, window);
    QWidget* shown = Show(window);
    QVERIFY(shown != nullptr && shown->isVisible());
    const QStringList nameless = NamelessIn(shown);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join("\n")));
  }

  // The user-name box says what it is, not only what it holds: its field is
  // named User Name, and the box is labelled by its label. (Qt on Linux names
  // a combo box by its text and reaches its name through that relation.)
  void userNameIsNamedByItsLabel() {
    Show("main");
    auto* box = F->Main().findChild<QComboBox*>("UserName");
    QCOMPARE(box->currentText(), QString("(none)"));
    QCOMPARE(QAccessible::queryAccessibleInterface(box->lineEdit())->text(QAccessible::Name), QString("User Name"));
    const auto labels = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first().first->text(QAccessible::Name), QString("User Name:"));
  }

  // The Summary's values are labelled by their headings: the form's labels
  // are their buddies, the table's cells have a row and a column heading.
  void summaryValuesHaveTheirHeadings() {
    auto* summary = static_cast<TSummaryDlg*>(Show("summary"));
    for (QLabel* label : summary->findChildren<QLabel*>()) {
      if (label->buddy() == nullptr) continue;
      QAccessibleInterface* value = QAccessible::queryAccessibleInterface(label->buddy());
      const auto relations = value->relations(QAccessible::Label);
      QVERIFY2(!relations.isEmpty(), qPrintable(label->text()));
      QCOMPARE(relations.first().first->text(QAccessible::Name), label->text());
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(summary->findChild<QWidget*>("Timers"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QAccessibleTableCellInterface* cell = cells->cellAt(0, 2)->tableCellInterface();
    // Qt makes a heading's interface for each asking and keeps no hold of it:
    // registered here, so that it is deleted again.
    const auto heading = [](const QList<QAccessibleInterface*>& headings) {
      QString name;
      for (QAccessibleInterface* item : headings) {
        if (name.isEmpty()) name = item->text(QAccessible::Name);
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(item));
      }
      return name;
    };
    QCOMPARE(heading(cell->columnHeaderCells()), QString("Charge"));
    QCOMPARE(heading(cell->rowHeaderCells()), QString("Timed"));
  }

  // The running timer says so, beside its colour.
  void runningTimerDescribesItsState() {
    TTimerBtnDlg& bar = *static_cast<TTimerBtnDlg*>(Show("timerbar"));
    bar.TimerBtnClick(0);
    auto* button = bar.findChild<QToolButton*>("TimerBtn1");
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(item->text(QAccessible::Description), QString("Running"));
    QVERIFY(item->text(QAccessible::Name).endsWith(", running"));
    bar.TimerBtnClick(0);
    QVERIFY(item->text(QAccessible::Description) != "Running");
    QVERIFY(!item->text(QAccessible::Name).contains("running"));
  }

  // A message box's icon says what kind of message it is.
  void messageIconsAreNamed_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addRow("error") << 0 << "Error";
    QTest::addRow("information") << 1 << "Information";
    QTest::addRow("question") << 2 << "Question";
  }
  void messageIconsAreNamed() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    TQtMessages messages;
    QStringList nameless;
    QString iconName;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      nameless = NamelessIn(box);
      if (auto* icon = box->findChild<QLabel*>("qt_msgboxex_icon_label"))
        iconName = QAccessible::queryAccessibleInterface(icon)->text(QAccessible::Name);
      box->button(kind == 2 ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    if (kind == 0) messages.Error("Tickwell", "Something failed.");
    if (kind == 1) messages.Information("Tickwell", "Something to know.");
    if (kind == 2) QVERIFY(messages.Question("Tickwell", "Something to decide?"));
    QCOMPARE(iconName, name);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join("\n")));
  }

  // Each window's key letters are its own: no two controls share one, and
  // every label of a field has one.
  void keyLettersAreUnique_data() { everyControlIsNamed_data(); }
  void keyLettersAreUnique() {
    QFETCH(QString, window);
    QStringList missing;
    const std::map<QChar, QStringList> letters = KeyLetters(Show(window), missing);
    QVERIFY2(missing.isEmpty(), qPrintable("labels without a key letter: " + missing.join(", ")));
    const QStringList duplicates = Duplicates(letters);
    QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join("\n")));
  }

  // So are each menu's, and the commands' shortcuts are shown beside them.
  void menus() {
    Show("main");
    for (QMenu* menu : F->Main().findChildren<QMenu*>()) {
      std::map<QChar, QStringList> letters;
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QChar letter = Mnemonic(action->text());
        QVERIFY2(!letter.isNull(), qPrintable(action->text()));
        letters[letter] << action->text();
      }
      const QStringList duplicates = Duplicates(letters);
      QVERIFY2(duplicates.isEmpty(), qPrintable(menu->title() + ": " + duplicates.join("\n")));
    }
    const std::map<QString, QString> shortcuts{
        {"NewLogFile1", "Ctrl+N"}, {"OpenLog1", "Ctrl+O"}, {"UpdateLog1", "Ctrl+U"}, {"Exit1", "Ctrl+Q"}};
    for (const auto& [name, keys] : shortcuts) {
      auto* action = F->Main().findChild<QAction*>(name);
      QVERIFY2(action != nullptr, qPrintable(name));
      QCOMPARE(action->shortcut(), QKeySequence(keys));
    }
  }

 private:
  QWidget* Show(const QString& window) {
    TTickwellApp& app = F->Start();
    QWidget* shown = &app.MainDlg();
    if (window == "about") shown = &app.AboutBox();
    if (window == "autorun") shown = &app.AutoRunDlg();
    if (window == "fees") shown = &app.SvcFeesDlg();
    if (window == "timerbar") shown = &app.TimerBtnDlg();
    if (window == "connection") {
      // With a line of each kind: a connection, the one on line, a chosen one
      // whose name is not known yet.
      TConnectionDlg& dialog = app.Network().Dialog();
      TConnectionChoice choice;
      choice.Ids = {"uuid-gone"};
      dialog.SetUp(app.State().LogPath, {"Timed", "Free", "", ""}, choice);
      TConnectionList list;
      list.Connections = {{"uuid-cafe", "Cafe", "802-11-wireless", false},
                          {"uuid-home", "Home", "802-3-ethernet", false}};
      list.Whole = false;
      list.Why = "Still asking NetworkManager about 1 connection.";
      dialog.ShowConnections(list);
      dialog.ShowOnLine({list.Connections[1]});
      shown = &dialog;
    }
    if (window == "summary") {
      app.MainDlg().Summary1Click();
      shown = app.MainDlg().findChild<QWidget*>("SummaryDlg");
    }
    if (window == "help") {
      Help_ = std::make_unique<THelpWindow>(QString(), TICKWELL_HELP_FILE);
      Help_->ShowHelp(0);
      shown = Help_.get();
    }
    shown->show();
    F->Settle();
    return shown;
  }

  std::unique_ptr<TShellFixture> F;
  std::unique_ptr<THelpWindow> Help_;
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
