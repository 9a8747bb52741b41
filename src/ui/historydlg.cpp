/*
 * Shows the billing history of the current log in tables and charts, and lets the user correct
 * sessions and undo the corrections. Reload() reads the log into History_, fills the cycles table
 * and the totals page, then selects a cycle; that selection's signal runs ShowCycle(), which fills
 * the other pages. A correction starts in a TCorrectionDlg or a question, becomes a TSessionEdit,
 * goes through Apply() to Log_.Correct(), and ends in another Reload(). Cycles are stored oldest
 * first but listed newest first, so rows and indexes are converted both ways. InUse_ names the
 * table that copying and exporting act on.
 */
#include "ui/historydlg.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "log/billing.h"
#include "platform/datetime.h"
#include "platform/format.h"
#include "platform/qtstrings.h"
#include "platform/savefile.h"
#include "platform/windowdates.h"
#include "session/settings.h"
#include "ui/barchart.h"
#include "ui/messages.h"

namespace {

// FormatElapsed takes 32 bits while totals are summed in 64, so the value is held to plus or minus
// 2147483647; a plain cast could turn a very large total into an unrelated number.
QString TimeText(std::int64_t secs) {
  constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();
  return Q(FormatElapsed(static_cast<std::int32_t>(std::clamp<std::int64_t>(secs, -Most, Most))));
}

// A cycle and a day as the window shows them, in the user's short dates.
QString CycleText(const TBillingRow& row) { return WindowDateSpan(row.CycleStart, row.CycleEnd - 1.0); }

// The same as the report writes them, for the tables' copies and exports,
// which are the report's in every language and locale (their headings are
// the report's words).
QString ReportCycleText(const TBillingRow& row, const TRegional& regional) {
  // CycleEnd is the first day after the cycle, so one day comes off for the last day: a cycle from
  // 02/15/96 with its end at 03/15/96 reads "02/15/96 TO 03/14/96".
  return Q(FormatShortDate(row.CycleStart, regional) + " TO " + FormatShortDate(row.CycleEnd - 1.0, regional));
}

// The first cell of a table's row: shown as the window shows it, copied and
// exported as the report writes it.
constexpr int ReportTextRole = Qt::UserRole + 1;
// Call it after SetRow() has filled the row: without an item in column 0 there is nowhere to keep
// the text, and copies would fall back on the window's wording.
void KeepReportText(QTableWidget& table, int row, const QString& text) {
  if (QTableWidgetItem* item = table.item(row, 0)) item->setData(ReportTextRole, text);
}

QString StartText(TDateTime start, const TRegional& regional) {
  return Q(FormatDateTimeField(start, regional)).trimmed();
}

// A cell's text runs the way its own letters go, as a label's does: the
// report's dates and words ("02/15/96 TO 03/14/96") read left to right also
// in a window that runs right to left, where the table would reorder them.
class TCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The base class has to run first, because it puts the cell's text into the option and the
  // direction is then taken from that text.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  }
};

QTableWidget* MakeTable(QWidget* parent, const QString& name, const QString& accessible) {
  auto* table = new QTableWidget(parent);
  // A view does not own its delegate, so the table is made its parent and deletes it.
  table->setItemDelegate(new TCellDelegate(table));
  table->setObjectName(name);
  table->setAccessibleName(accessible);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setWordWrap(false);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  table->horizontalHeader()->setHighlightSections(false);
  return table;
}

// The column count is set first because labels are taken only for columns that exist. Reducing the
// count also drops the cells of the columns removed.
void SetHeadings(QTableWidget& table, const QStringList& headings) {
  table.setColumnCount(static_cast<int>(headings.size()));
  table.setHorizontalHeaderLabels(headings);
}

// One row of texts; figures are aligned right, as in the report.
void SetRow(QTableWidget& table, int row, const QStringList& cells) {
  // The row must already exist through setRowCount(). The table takes ownership of each new item
  // and deletes the one it replaces, so refilling a row does not leak.
  for (int column = 0; column < cells.size(); ++column) {
    auto* item = new QTableWidgetItem(cells[column]);
    if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table.setItem(row, column, item);
  }
}

// Quotes a field only if it holds a comma, a quote or a line break, and doubles the quotes inside
// it: Smith, "Al" becomes "Smith, ""Al""".
QString CsvField(const QString& text) {
  if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r')) return text;
  QString quoted = text;
  quoted.replace('"', "\"\"");
  return '"' + quoted + '"';
}

// Takes the text kept by KeepReportText() where there is one and the displayed text elsewhere. A
// missing item gives an empty string, so the later cells stay under their headings.
QStringList RowTexts(const QTableWidget& table, int row) {
  QStringList cells;
  for (int column = 0; column < table.columnCount(); ++column) {
    const QTableWidgetItem* item = table.item(row, column);
    const QVariant report = item != nullptr ? item->data(ReportTextRole) : QVariant();
    cells << (report.isValid() ? report.toString() : item != nullptr ? item->text() : QString());
  }
  return cells;
}

QStringList HeadingTexts(const QTableWidget& table) {
  QStringList cells;
  for (int column = 0; column < table.columnCount(); ++column) {
    const QTableWidgetItem* item = table.horizontalHeaderItem(column);
    cells << (item != nullptr ? item->text() : QString());
  }
  return cells;
}

// The day chart is drawn in hours, while the log and the tables count whole seconds.
constexpr double SecsPerHour = 3600.0;

}  // namespace

// The dialog starts with an empty form; the caller adds the fields afterwards, and they land above
// the buttons because the form's layout went in first. The build function runs only on Ok, so it
// may ask for fields that did not exist yet when it was passed in.
TCorrectionDlg::TCorrectionDlg(const QString& title, IMessages& messages, TBuild build, QWidget* parent)
    : QDialog(parent), Messages_(messages), Build_(std::move(build)) {
  setObjectName("CorrectionDlg");
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  Form_ = new QFormLayout;
  layout->addLayout(Form_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("OkBtn");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
  connect(buttons, &QDialogButtonBox::accepted, this, &TCorrectionDlg::OkClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// The object name is the key by which Text() finds the field again, so it must be the same in both
// places and unique within the dialog.
QLineEdit* TCorrectionDlg::AddField(const QString& objectName, const QString& label, const QString& text) {
  auto* edit = new QLineEdit(text, this);
  edit->setObjectName(objectName);
  // Works on a copy, as remove() changes the string in place: "&User name:" is announced as "User
  // name", while the visible label keeps its shortcut mark and colon.
  edit->setAccessibleName(QString(label).remove('&').remove(':'));
  Form_->addRow(label, edit);
  return edit;
}

// Like AddField(), but read back by Choice(). The position in the list is what counts, so the
// order of items has to match what the build function does with the index.
QComboBox* TCorrectionDlg::AddChoice(const QString& objectName, const QString& label, const QStringList& items,
                                     int current) {
  auto* choice = new QComboBox(this);
  choice->setObjectName(objectName);
  choice->setAccessibleName(QString(label).remove('&').remove(':'));
  choice->addItems(items);
  choice->setCurrentIndex(current);
  Form_->addRow(label, choice);
  return choice;
}

// A name that no line edit has gives an empty string, the same as an empty field, so a misspelt
// name shows up only as odd input.
std::string TCorrectionDlg::Text(const QString& objectName) const {
  const auto* edit = findChild<QLineEdit*>(objectName);
  return edit != nullptr ? S(edit->text()) : std::string();
}

// Returns -1 both for an unknown name and for a box with nothing chosen.
int TCorrectionDlg::Choice(const QString& objectName) const {
  const auto* choice = findChild<QComboBox*>(objectName);
  return choice != nullptr ? choice->currentIndex() : -1;
}

// A refused edit leaves the dialog open with everything typed still in it, so the user can correct
// it and press Ok again.
void TCorrectionDlg::OkClick() {
  const TChecked<TSessionEdit> edit = Build_(*this);
  if (!edit) {
    Messages_.Error(ProgramCaption, edit.Refusal());
    return;
  }
  // Stored before accept(), because the handler that OpenCorrection() connects to the accepted
  // signal reads Edit() at once.
  Edit_ = *edit;
  accept();
}

// The order matters: Reload() needs the widgets from CreateControls() and the labels from
// TakeCurrentLog().
THistoryDlg::THistoryDlg(THistoryLog log, THistoryServices services, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      Log_(std::move(log)),
      Services_(std::move(services)) {
  setObjectName("HistoryDlg");
  setSizeGripEnabled(true);
  CreateControls();
  TakeCurrentLog();
  const std::optional<TSize> saved = LoadHistorySize(Log_.State.SettingsPath);
  // Without a saved size the window opens at 860 by 640.
  resize(saved ? QSize(saved->Width, saved->Height) : QSize(860, 640));
  Reload(std::nullopt);
}

// Builds the widgets and connects them, but fills in no figures; the first Reload() does that.
// Signals are connected late enough that their handlers find the widgets they use.
void THistoryDlg::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  Note_ = new QLabel(this);
  Note_->setObjectName("HistoryNote");
  Note_->setWordWrap(true);
  Note_->hide();
  layout->addWidget(Note_);

  auto* cyclesLabel = new QLabel(tr("Billing &cycles, newest first:"), this);
  layout->addWidget(cyclesLabel);
  Cycles_ = MakeTable(this, "CyclesTable", tr("Billing cycles"));
  Cycles_->setSelectionMode(QAbstractItemView::SingleSelection);
  cyclesLabel->setBuddy(Cycles_);
  // Every change of cycle, by mouse, keyboard or SelectCycle(), refreshes the pages through this
  // one connection.
  connect(Cycles_, &QTableWidget::itemSelectionChanged, this, [this] { ShowCycle(); });

  Pages_ = new QTabWidget(this);
  Pages_->setObjectName("HistoryPages");
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(Cycles_);
  splitter->addWidget(Pages_);
  // Extra height is shared 2 to 5 between the cycles and the pages.
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 5);
  layout->addWidget(splitter, 1);

  // The days of the chosen cycle: the chart, and the same figures as a table.
  auto* daysPage = new QWidget(Pages_);
  auto* daysLayout = new QHBoxLayout(daysPage);
  auto* chartSide = new QVBoxLayout;
  auto* stackRow = new QHBoxLayout;
  auto* stackLabel = new QLabel(tr("&Stack by:"), daysPage);
  StackBy_ = new QComboBox(daysPage);
  StackBy_->setObjectName("StackBy");
  StackBy_->setAccessibleName(tr("Stack by"));
  StackBy_->addItems({tr("User"), tr("Timer")});
  stackLabel->setBuddy(StackBy_);
  stackRow->addWidget(stackLabel);
  stackRow->addWidget(StackBy_);
  stackRow->addStretch(1);
  chartSide->addLayout(stackRow);
  DayChart_ = new TBarChart(daysPage);
  DayChart_->setObjectName("DayChart");
  chartSide->addWidget(DayChart_, 1);
  daysLayout->addLayout(chartSide, 3);
  Days_ = MakeTable(daysPage, "DaysTable", tr("Time per day"));
  daysLayout->addWidget(Days_, 2);
  Pages_->addTab(daysPage, tr("&Days"));
  // Connected only now: adding the items above already changes the index from -1 to 0, and
  // ShowDays() would then have run before the chart and its table existed.
  connect(StackBy_, &QComboBox::currentIndexChanged, this, [this] { ShowDays(); });

  Shares_ = MakeTable(Pages_, "SharesTable", tr("Each user's time and share"));
  Pages_->addTab(Shares_, tr("S&hares"));

  auto* sessionsPage = new QWidget(Pages_);
  auto* sessionsLayout = new QVBoxLayout(sessionsPage);
  Sessions_ = MakeTable(sessionsPage, "SessionsTable", tr("The cycle's sessions"));
  Sessions_->setSelectionMode(QAbstractItemView::SingleSelection);
  sessionsLayout->addWidget(Sessions_, 1);
  auto* sessionButtons = new QHBoxLayout;
  // Push buttons in a dialog are auto-default, so Enter in a table could click one of them; that
  // is switched off here and for the commands at the bottom.
  const auto addButton = [this, sessionsPage, sessionButtons](const char* name, const QString& text, auto handler) {
    auto* button = new QPushButton(text, sessionsPage);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    sessionButtons->addWidget(button);
    return button;
  };
  // Only the three buttons that act on a chosen session are kept here, to be enabled and disabled
  // together. Add needs no session, and Undo follows CanUndo() instead.
  SessionButtons_ = {addButton("RenameBtn", tr("&Rename..."), [this] { RenameClick(); }),
                     addButton("SetTimeBtn", tr("Set Ti&me..."), [this] { SetTimeClick(); }),
                     addButton("DeleteBtn", tr("Dele&te"), [this] { DeleteClick(); })};
  addButton("AddBtn", tr("&Add..."), [this] { AddClick(); });
  sessionButtons->addStretch(1);
  Undo1_ = addButton("UndoBtn", tr("&Undo"), [this] { UndoClick(); });
  sessionsLayout->addLayout(sessionButtons);
  Pages_->addTab(sessionsPage, tr("Sess&ions"));
  connect(Sessions_, &QTableWidget::itemSelectionChanged, this, [this] {
    for (QPushButton* button : SessionButtons_) button->setEnabled(ChosenSession() != nullptr);
  });

  auto* totalsPage = new QWidget(Pages_);
  auto* totalsLayout = new QHBoxLayout(totalsPage);
  TotalChart_ = new TBarChart(totalsPage);
  TotalChart_->setObjectName("TotalChart");
  TotalChart_->setAccessibleName(tr("The total of each of the last twelve cycles"));
  totalsLayout->addWidget(TotalChart_, 3);
  Totals_ = MakeTable(totalsPage, "TotalsTable", tr("The last twelve cycles"));
  totalsLayout->addWidget(Totals_, 2);
  Pages_->addTab(totalsPage, tr("&Last Twelve Cycles"));

  auto* buttons = new QHBoxLayout;
  const auto addCommand = [this, buttons](const char* name, const QString& text, auto handler) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    buttons->addWidget(button);
    return button;
  };
  addCommand("CopyBtn", tr("C&opy"), [this] { CopyTable(); });
  addCommand("ExportTableBtn", tr("&Export Table..."), [this] { ExportTable(); });
  addCommand("ExportChartBtn", tr("E&xport Chart..."), [this] { ExportChart(); });
  buttons->addStretch(1);
  addCommand("HelpBtn", tr("Help"), [this] { Services_.Help.ShowHelp(9); });
  addCommand("CloseBtn", tr("Close"), [this] { reject(); });
  layout->addLayout(buttons);

  auto* copy = new QAction(this);
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, [this] { CopyTable(); });
  auto* undo = new QAction(this);
  undo->setShortcut(QKeySequence::Undo);
  connect(undo, &QAction::triggered, this, [this] { UndoClick(); });
  auto* help = new QAction(this);
  help->setShortcut(Qt::Key_F1);
  connect(help, &QAction::triggered, this, [this] { Services_.Help.ShowHelp(9); });
  addActions({copy, undo, help});

  // InUse_ points to a table from the start, so CopyTable() and ExportTable() can use it without a
  // null check.
  InUse_ = Cycles_;
  // The page shown gives the table in use, until another one is clicked.
  connect(Pages_, &QTabWidget::currentChanged, this, [this](int page) {
    // The tables stand in the order in which the tabs were added; a tab moved or inserted must be
    // moved here too, and ExportChart() also relies on the last one being number 3.
    const std::array<QTableWidget*, 4> tables{Days_, Shares_, Sessions_, Totals_};
    if (page >= 0 && page < 4) InUse_ = tables[static_cast<std::size_t>(page)];
  });
  // The filter gives eventFilter() the focus and key events of all five tables.
  for (QTableWidget* table : {Cycles_, Days_, Shares_, Sessions_, Totals_}) table->installEventFilter(this);
}

// Focus makes a table the one in use, so a copy or export button clicked afterwards still acts on
// it, although the button may have taken the focus.
bool THistoryDlg::eventFilter(QObject* watched, QEvent* event) {
  auto* table = qobject_cast<QTableWidget*>(watched);
  if (table != nullptr && event->type() == QEvent::FocusIn) InUse_ = table;
  // A table copies its current cell alone on Ctrl+C; here the whole rows go.
  if (table != nullptr && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    InUse_ = table;
    CopyTable();
    // Returning true keeps the key from the table, whose own handling would otherwise replace the
    // rows on the clipboard with one cell.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Accepting and rejecting both end here, and closing the window rejects it, so the size is saved
// on each of these ways out. A failed save is ignored rather than keeping the window open.
void THistoryDlg::done(int result) {
  static_cast<void>(SaveHistorySize(Log_.State.SettingsPath, {width(), height()}));
  QDialog::done(result);
}

QString THistoryDlg::Money(std::int64_t cents) const { return Q(CentsText(cents, Log_.Regional)); }

// Turns the chosen row into an index into Figures.Cycles, or -1 if there is none. With 5 cycles,
// row 0 is index 4 and row 4 is index 0.
int THistoryDlg::Cycle() const {
  const int row = Cycles_->currentRow();
  const int cycles = static_cast<int>(History_.Figures.Cycles.size());
  // The selection is tested as well because a current row can remain after clearSelection(), and
  // the row is checked against History_, which may just have been replaced by a shorter one.
  if (row < 0 || row >= cycles || Cycles_->selectedItems().isEmpty()) return -1;
  return cycles - 1 - row;
}

namespace {

// The whole row chosen and current. QTableView::selectRow finds no column to
// start from when the table runs right to left, and chooses nothing.
void ChooseRow(QTableWidget& table, int row) {
  // Sets the current cell and the selection in one step; Cycle() and ChosenSession() need both.
  table.selectionModel()->setCurrentIndex(table.model()->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace

// Takes a row of the table, where 0 is the newest cycle, not an index into Figures.Cycles.
void THistoryDlg::SelectCycle(int row) { ChooseRow(*Cycles_, row); }

// The numbers follow the items of the box, User then Timer; a real change reaches ShowDays()
// through the box's signal.
void THistoryDlg::SetStackByTimer(bool byTimer) { StackBy_->setCurrentIndex(byTimer ? 1 : 0); }

void THistoryDlg::SelectSession(int row) { ChooseRow(*Sessions_, row); }

// A cheap fingerprint from path, size and time of last change, compared with Stamp_ to tell
// whether the file needs reading again. The contents are not looked at.
QString THistoryDlg::LogStamp() const {
  const QFileInfo file(Q(Log_.State.LogPath));
  return QString("%1 %2 %3").arg(Q(Log_.State.LogPath)).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
}

// Takes over what depends on which log is current. It does not read the log, so a Reload() has to
// follow before the labels and the figures shown agree.
void THistoryDlg::TakeCurrentLog() {
  LogPath_ = Log_.State.LogPath;
  Labels_ = ReportLabels(Log_.State.Params);
  setWindowTitle(tr("History - %1").arg(Q(Log_.State.LogFileName)));
  // What can be undone was done to another log.
  Undo_.clear();
}

// True means that the log had changed and has already been reloaded, so callers need not reload
// again.
bool THistoryDlg::FollowCurrentLog() {
  if (Log_.State.LogPath == LogPath_) return false;
  TakeCurrentLog();
  Reload(std::nullopt);
  return true;
}

bool THistoryDlg::event(QEvent* event) {
  // Back in the window: the log shown again if another program (or the
  // main window, from the tray) has written it meanwhile, or if another log
  // is the current one now.
  if (event->type() == QEvent::WindowActivate && !FollowCurrentLog() && LogStamp() != Stamp_) Reload(std::nullopt);
  return QDialog::event(event);
}

// Reads the log again and shows it. keep is a moment whose cycle should be selected afterwards;
// without one, the cycle selected now is kept.
void THistoryDlg::Reload(std::optional<TDateTime> keep) {
  // Must come before History_ is replaced, since Cycle() gives an index into the old figures. The
  // start is kept rather than the index, which may shift when cycles are added or removed.
  if (!keep && Cycle() >= 0) keep = History_.Figures.Cycles[static_cast<std::size_t>(Cycle())].Row.CycleStart;
  // Taken before reading: if another program writes in between, the stamp is already out of date
  // and the next activation reads again. Taken afterwards, it would hide that write.
  Stamp_ = LogStamp();
  History_ = ReadLogHistory(Log_.State.LogPath, Log_.State.Params.Fees, Log_.Regional, CurrentYear(Log_.Clock));
  Note_->setText(Q(History_.Error.Message()));
  Note_->setVisible(!History_.Error);
  ShowCycles();
  ShowTotals();
  // The cycle that holds keep, else the newest.
  int row = 0;
  const auto& cycles = History_.Figures.Cycles;
  // A cycle includes its start but not its end, so a moment exactly on the border belongs to the
  // later one. Of 5 cycles, a match at index 1 selects row 3; no match leaves row 0.
  for (std::size_t c = 0; keep && c < cycles.size(); ++c)
    if (cycles[c].Row.CycleStart <= *keep && *keep < cycles[c].Row.CycleEnd)
      row = static_cast<int>(cycles.size() - 1 - c);
  if (cycles.empty()) {
    // With no rows there is no selection to send a signal, so the pages are emptied by a direct
    // call.
    ShowCycle();
  } else {
    // Refilling can leave the same row selected, and selecting it again would send no signal.
    // Clearing first makes the selection a real change, so the pages are filled from the new
    // figures.
    Cycles_->clearSelection();
    SelectCycle(row);
  }
  Undo1_->setEnabled(CanUndo());
}

void THistoryDlg::ShowCycles() {
  // Changing the rows can disturb the selection; blocked signals keep ShowCycle() from running on
  // a half-filled table. Reload() makes the selection afterwards.
  const QSignalBlocker quiet(Cycles_);
  QStringList cycleHeadings{"BILLING CYCLE"};
  for (const std::string& label : Labels_) cycleHeadings << Q(label);
  cycleHeadings << "COMB."
                << "TOTAL";
  SetHeadings(*Cycles_, cycleHeadings);
  const auto& cycles = History_.Figures.Cycles;
  Cycles_->setRowCount(static_cast<int>(cycles.size()));
  for (std::size_t c = 0; c < cycles.size(); ++c) {
    const TCycleFigures& cycle = cycles[c];
    QStringList cells{CycleText(cycle.Row)};
    for (std::int64_t cents : cycle.TimerCents) cells << Money(cents);
    cells << Money(cycle.CombinedCents) << Money(cycle.TotalCents);
    // Fills from the bottom up, the reverse of the conversion in Cycle(): of 5 cycles, index 0
    // goes to row 4.
    const int row = static_cast<int>(cycles.size() - 1 - c);
    SetRow(*Cycles_, row, cells);
    KeepReportText(*Cycles_, row, ReportCycleText(cycle.Row, Log_.Regional));
  }
  Cycles_->resizeColumnsToContents();
}

// Fills the days, shares and sessions pages for the selected cycle. With none selected they keep
// their headings but have no rows.
void THistoryDlg::ShowCycle() {
  const int c = Cycle();
  const TCycleFigures* cycle = c >= 0 ? &History_.Figures.Cycles[static_cast<std::size_t>(c)] : nullptr;
  const QString name = cycle != nullptr ? CycleText(cycle->Row) : QString();
  ShowDays();

  // Each user's time and share, and the cycle's totals below them.
  QStringList shareHeadings{"NAME"};
  for (const std::string& label : Labels_) shareHeadings << Q(label);
  shareHeadings << "TOTAL"
                << "SESSIONS"
                << "SHARE";
  SetHeadings(*Shares_, shareHeadings);
  Shares_->setAccessibleName(tr("Each user's time and share of the cycle %1").arg(name));
  // Drops the previous cycle's rows, which would otherwise stay when no cycle is selected.
  Shares_->setRowCount(0);
  if (cycle != nullptr) {
    // One row more than there are users, for the totals.
    Shares_->setRowCount(static_cast<int>(cycle->Users.size()) + 1);
    int row = 0;
    int sessions = 0;
    for (const TUserCycle& user : cycle->Users) {
      // user.User is an index into the names of the whole history, not a position within this
      // cycle.
      QStringList cells{Q(History_.Figures.Users[static_cast<std::size_t>(user.User)])};
      for (std::int64_t secs : user.Secs) cells << TimeText(secs);
      cells << TimeText(user.TotalSecs()) << QString::number(user.Sessions) << Money(user.ShareCents);
      SetRow(*Shares_, row++, cells);
      // The sessions are added up here, while the other totals come ready in the cycle's figures.
      sessions += user.Sessions;
    }
    QStringList totals{"Totals"};
    for (std::int64_t secs : cycle->Secs) totals << TimeText(secs);
    totals << TimeText(cycle->TotalSecs()) << QString::number(sessions) << Money(cycle->TotalCents);
    SetRow(*Shares_, row, totals);
  }
  Shares_->resizeColumnsToContents();

  // The cycle's sessions, newest first.
  const QSignalBlocker quiet(Sessions_);
  QStringList sessionHeadings{"DATE     TIME", "NAME"};
  for (const std::string& label : Labels_) sessionHeadings << Q(label);
  SetHeadings(*Sessions_, sessionHeadings);
  Sessions_->setAccessibleName(tr("The sessions of the cycle %1").arg(name));
  const std::span<const TLogEntry> entries =
      c >= 0 ? History_.Sessions(static_cast<std::size_t>(c)) : std::span<const TLogEntry>();
  // Row n shows entries[n]; ChosenSession() relies on that, so the table must not be sorted on its
  // own.
  Sessions_->setRowCount(static_cast<int>(entries.size()));
  for (std::size_t n = 0; n < entries.size(); ++n) {
    QStringList cells{StartText(entries[n].Started, Log_.Regional), Q(entries[n].Name)};
    for (std::int32_t secs : entries[n].Secs) cells << TimeText(secs);
    SetRow(*Sessions_, static_cast<int>(n), cells);
    // SetRow() aligns all columns after the first to the right, which suits figures but not a
    // name.
    Sessions_->item(static_cast<int>(n), 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  Sessions_->resizeColumnsToContents();
  // A selection can outlast the refill, and would then mark a different session that Delete or
  // Rename would act on.
  Sessions_->clearSelection();
  for (QPushButton* button : SessionButtons_) button->setEnabled(false);
}

// Fills the day chart and the table beside it from the same seconds, stacked by user or by timer.
// Runs from ShowCycle() and when the stacking is changed.
void THistoryDlg::ShowDays() {
  const int c = Cycle();
  const bool byTimer = StackBy_->currentIndex() == 1;
  TChartData chart;
  // Hours go back to whole seconds by rounding: 100 seconds are stored as 0.02777... hours, which
  // multiplied out may fall just short of 100, and cutting off would show 99.
  chart.ValueText = [](double hours) { return TimeText(std::llround(hours * SecsPerHour)); };
  QStringList dayHeadings{"DAY"};
  // An empty chart replaces the old one, so no bars of an earlier cycle remain.
  if (c < 0) {
    DayChart_->SetData(chart);
    DayChart_->setAccessibleName(tr("Time per day"));
    SetHeadings(*Days_, dayHeadings);
    Days_->setRowCount(0);
    return;
  }
  const TCycleFigures& cycle = History_.Figures.Cycles[static_cast<std::size_t>(c)];
  if (byTimer) {
    for (const std::string& label : Labels_) chart.Series << Q(label);
  } else {
    for (const TUserCycle& user : cycle.Users) {
      chart.Series << Q(History_.Figures.Users[static_cast<std::size_t>(user.User)]);
      // The colour goes by the user's index in the whole history, which does not depend on who
      // else has sessions in this cycle.
      chart.Colours.push_back(user.User);
    }
  }
  // Every day of the cycle, those without a session at zero.
  const auto first = static_cast<std::int64_t>(std::floor(cycle.Row.CycleStart + 0.5 / 86400.0));
  // To the last day of the row's label, the day before its end.
  const auto end = static_cast<std::int64_t>(std::floor(cycle.Row.CycleEnd - 1.0 + 0.5 / 86400.0)) + 1;
  // An end before the start would be negative and turn into a huge unsigned size; it counts as no
  // days.
  const auto days = static_cast<std::size_t>(std::max<std::int64_t>(end - first, 0));
  chart.Values.assign(static_cast<std::size_t>(chart.Series.size()), std::vector<double>(days, 0.0));
  std::vector<std::int64_t> dayTotals(days, 0);
  // Whole seconds are kept beside the chart's hours, so the table and its totals are exact sums.
  std::vector<std::vector<std::int64_t>> daySecs(static_cast<std::size_t>(chart.Series.size()),
                                                 std::vector<std::int64_t>(days, 0));
  for (const TDayFigures& day : cycle.Days) {
    // The position within the cycle. Days outside the range are skipped, because the position is
    // used as an index.
    const std::int64_t at = std::llround(day.Day) - first;
    if (at < 0 || at >= static_cast<std::int64_t>(days)) continue;
    const auto d = static_cast<std::size_t>(at);
    // Series s is label s or the cycle's user s, in the order in which the series were added
    // above. A day's UserSecs may be shorter than the list of users; those beyond it count as
    // zero.
    for (std::size_t s = 0; s < daySecs.size(); ++s) {
      std::int64_t secs = 0;
      if (byTimer) {
        secs = day.Secs[s];
      } else if (s < day.UserSecs.size()) {
        for (std::int64_t timer : day.UserSecs[s]) secs += timer;
      }
      // Assigned, not added, so this relies on cycle.Days having one entry per date.
      daySecs[s][d] = secs;
      chart.Values[s][d] = static_cast<double>(secs) / SecsPerHour;
      dayTotals[d] += secs;
    }
  }
  for (std::size_t d = 0; d < days; ++d) {
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    DecodeDate(static_cast<double>(first + static_cast<std::int64_t>(d)), year, month, dayOfMonth);
    // The chart has only the day of the month under its bars; the full date is in the table.
    chart.Categories << QString::number(dayOfMonth);
  }
  const QString name = CycleText(cycle.Row);
  DayChart_->setAccessibleName(byTimer ? tr("Time per day of the cycle %1, by timer").arg(name)
                                       : tr("Time per day of the cycle %1, by user").arg(name));
  DayChart_->setAccessibleDescription(tr("The table beside the chart holds the same figures."));

  dayHeadings << chart.Series << "TOTAL";
  SetHeadings(*Days_, dayHeadings);
  Days_->setAccessibleName(tr("Time per day of the cycle %1").arg(name));
  Days_->setRowCount(static_cast<int>(days));
  for (std::size_t d = 0; d < days; ++d) {
    const auto day = static_cast<double>(first + static_cast<std::int64_t>(d));
    QStringList cells{WindowDate(day)};
    for (const std::vector<std::int64_t>& series : daySecs) cells << TimeText(series[d]);
    cells << TimeText(dayTotals[d]);
    SetRow(*Days_, static_cast<int>(d), cells);
    // Follows SetRow(), which has just made the item that keeps the text.
    KeepReportText(*Days_, static_cast<int>(d), Q(FormatShortDate(day, Log_.Regional)));
  }
  Days_->resizeColumnsToContents();
  // Comes last, because the move empties chart and its series names were still needed for the
  // table's headings.
  DayChart_->SetData(std::move(chart));
}

// Shows at most the twelve newest cycles, oldest first, unlike the cycles table. It does not
// depend on the selection, so only Reload() calls it.
void THistoryDlg::ShowTotals() {
  const auto& cycles = History_.Figures.Cycles;
  // With 15 cycles it starts at index 3 and shows 3 to 14; with 12 or fewer it starts at 0.
  const std::size_t from = cycles.size() > 12 ? cycles.size() - 12 : 0;
  TChartData chart;
  chart.Series << tr("Monthly fee");
  for (const std::string& label : Labels_) chart.Series << Q(label);
  chart.Series << "COMB.";
  chart.Values.assign(static_cast<std::size_t>(chart.Series.size()), {});
  const TRegional& regional = Log_.Regional;
  // The chart keeps this function after the method has returned, so it may refer to the settings
  // reached through Log_ but not to a plain local variable.
  chart.ValueText = [&regional](double dollars) { return Q(CentsText(std::llround(dollars * 100.0), regional)); };
  QStringList headings{"BILLING CYCLE", "FEE"};
  for (const std::string& label : Labels_) headings << Q(label);
  headings << "COMB."
           << "TOTAL";
  SetHeadings(*Totals_, headings);
  Totals_->setRowCount(static_cast<int>(cycles.size() - from));
  for (std::size_t c = from; c < cycles.size(); ++c) {
    const TCycleFigures& cycle = cycles[c];
    chart.Categories << WindowDate(cycle.Row.CycleStart);
    // The parts follow the order of the series and the headings: fee, timers, combined. Their
    // number must equal that of the series, as both are indexed by s.
    std::vector<std::int64_t> parts{cycle.FeeCents};
    parts.insert(parts.end(), cycle.TimerCents.begin(), cycle.TimerCents.end());
    parts.push_back(cycle.CombinedCents);
    QStringList cells{CycleText(cycle.Row)};
    for (std::size_t s = 0; s < parts.size(); ++s) {
      // A negative figure (a negative fee) has no bar.
      chart.Values[s].push_back(static_cast<double>(std::max<std::int64_t>(parts[s], 0)) / 100.0);
      // The table shows the signed amount: a fee of -500 cents has a bar of 0.0 but keeps its
      // minus sign here.
      cells << Money(parts[s]);
    }
    cells << Money(cycle.TotalCents);
    SetRow(*Totals_, static_cast<int>(c - from), cells);
    KeepReportText(*Totals_, static_cast<int>(c - from), ReportCycleText(cycle.Row, regional));
  }
  Totals_->resizeColumnsToContents();
  TotalChart_->setAccessibleDescription(tr("The table beside the chart holds the same figures."));
  TotalChart_->SetData(std::move(chart));
}

// Tab-separated text with a heading line. With nothing selected, or when selectedOnly is false,
// the whole table is taken.
QString THistoryDlg::TableText(const QTableWidget& table, bool selectedOnly) {
  // A selected row has one item per column, so two rows of 7 cells give 14 items; the set reduces
  // them to two and puts them in table order, whatever order they were clicked in.
  std::set<int> rows;
  if (selectedOnly)
    for (const QTableWidgetItem* item : table.selectedItems()) rows.insert(item->row());
  if (rows.empty())
    for (int row = 0; row < table.rowCount(); ++row) rows.insert(row);
  QString text = HeadingTexts(table).join('\t') + '\n';
  for (int row : rows) text += RowTexts(table, row).join('\t') + '\n';
  return text;
}

// Takes the whole table whatever is selected, with CR LF after each line, the last one included.
QString THistoryDlg::TableCsv(const QTableWidget& table) {
  const auto line = [](const QStringList& cells) {
    QStringList fields;
    for (const QString& cell : cells) fields << CsvField(cell);
    return fields.join(',') + "\r\n";
  };
  QString text = line(HeadingTexts(table));
  for (int row = 0; row < table.rowCount(); ++row) text += line(RowTexts(table, row));
  return text;
}

void THistoryDlg::CopyTable() { QGuiApplication::clipboard()->setText(TableText(*InUse_, true)); }

void THistoryDlg::ExportTable() {
  TFileDialogSetup setup;
  setup.Title = S(tr("Export Table"));
  // The suggested name comes from the object name: "CyclesTable" gives "cycles.csv". Renaming a
  // table object therefore changes the file name too.
  setup.FileName = S(InUse_->objectName().remove("Table").toLower()) + ".csv";
  setup.InitialDir = Services_.ExportDir;
  //: The file dialog's filters: a description, "|", its patterns, "|", and so on; only the descriptions are translated.
  setup.Filter = S(tr("CSV files (*.csv)|*.csv|All files (*.*)|*.*"));
  setup.DefaultExt = "csv";
  const std::optional<std::string> path = Services_.FileDialog.Execute(setup);
  // No path means that no file was chosen, so there is nothing to report.
  if (!path) return;
  if (const TFileResult saved = SaveFileWhole(*path, S(TableCsv(*InUse_))); !saved)
    Log_.Messages.Error(ProgramCaption, saved.Describe());
}

void THistoryDlg::ExportChart() {
  // Page 3 exports the chart of the last cycles; the others, also those without a chart of their
  // own, export the day chart.
  const bool totals = Pages_->currentIndex() == 3;
  const TBarChart& chart = totals ? *TotalChart_ : *DayChart_;
  TFileDialogSetup setup;
  setup.Title = S(tr("Export Chart"));
  setup.FileName = totals ? "cycles.png" : "days.png";
  setup.InitialDir = Services_.ExportDir;
  //: The file dialog's filters: a description, "|", its patterns, "|", and so on; only the descriptions are translated.
  setup.Filter = S(tr("PNG pictures (*.png)|*.png|All files (*.*)|*.*"));
  setup.DefaultExt = "png";
  const std::optional<std::string> path = Services_.FileDialog.Execute(setup);
  if (!path) return;
  const QByteArray bytes = chart.Png();
  // The length is passed explicitly because PNG data contains zero bytes, at which a plain C
  // string would end. The view only refers to bytes, which has to live until the save is done.
  if (const TFileResult saved =
          SaveFileWhole(*path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      !saved)
    Log_.Messages.Error(ProgramCaption, saved.Describe());
}

// The pointer leads into History_ and is valid only until the next Reload(), so the click handlers
// copy the entry before doing anything else.
const TLogEntry* THistoryDlg::ChosenSession() const {
  const int c = Cycle();
  const int row = Sessions_->currentRow();
  if (c < 0 || row < 0 || Sessions_->selectedItems().isEmpty()) return nullptr;
  const std::span<const TLogEntry> entries = History_.Sessions(static_cast<std::size_t>(c));
  return static_cast<std::size_t>(row) < entries.size() ? &entries[static_cast<std::size_t>(row)] : nullptr;
}

// Takes a dialog made with new, which deletes itself when closed. open() returns at once, so the
// edit is applied later from the signal, and callers must not expect it to be done on return.
void THistoryDlg::OpenCorrection(TCorrectionDlg* dialog) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    if (dialog->Edit()) Apply(*dialog->Edit());
  });
  dialog->open();
}

void THistoryDlg::RenameClick() {
  const TLogEntry* chosen = ChosenSession();
  if (chosen == nullptr) return;
  // A copy, as the window may reload while the dialog is open and the chosen entry would then be
  // gone. The build function carries its own copy too.
  const TLogEntry session = *chosen;
  auto* dialog = new TCorrectionDlg(
      tr("Rename Session"), Log_.Messages,
      [session](const TCorrectionDlg& d) { return RenameSession(session, d.Text("Name")); }, this);
  dialog->AddField("Name", tr("&User name:"), Q(session.Name));
  OpenCorrection(dialog);
}

void THistoryDlg::SetTimeClick() {
  const TLogEntry* chosen = ChosenSession();
  if (chosen == nullptr) return;
  const TLogEntry session = *chosen;
  auto* dialog = new TCorrectionDlg(
      tr("Set Timer"), Log_.Messages,
      [session](const TCorrectionDlg& d) {
        // A time that cannot be read is refused with the parser's own words, passed on as a
        // refusal of the whole edit so that OkClick() shows them.
        const TChecked<std::int32_t> secs = ParseTimerText(d.Text("Time"));
        if (!secs) return TChecked<TSessionEdit>::Refused(secs.Refusal());
        return SetSessionTimer(session, d.Choice("Timer"), *secs);
      },
      this);
  QStringList labels;
  for (const std::string& label : Labels_) labels << Q(label);
  QComboBox* timer = dialog->AddChoice("Timer", tr("T&imer:"), labels, 0);
  // Starts with the first timer's time, matching the choice 0 set just above.
  QLineEdit* time = dialog->AddField("Time", tr("&Time (h:mm:ss):"), TimeText(session.Secs[0]));
  // Choosing another timer puts its logged time into the field, replacing whatever was typed. The
  // check keeps -1, which a box without a choice reports, from being used as an index.
  connect(timer, &QComboBox::currentIndexChanged, dialog, [session, time](int index) {
    if (index >= 0 && index < 4) time->setText(TimeText(session.Secs[static_cast<std::size_t>(index)]));
  });
  OpenCorrection(dialog);
}

void THistoryDlg::DeleteClick() {
  const TLogEntry* chosen = ChosenSession();
  if (chosen == nullptr) return;
  const TLogEntry session = *chosen;
  if (!Log_.Messages.Question(ProgramCaption, S(tr("Delete the session of %1 that started %2?")
                                                    .arg(Q(session.Name), StartText(session.Started, Log_.Regional)))))
    return;
  Apply(DeleteSession(session));
}

void THistoryDlg::AddClick() {
  // The build function runs after this method has returned, so it captures references to what Log_
  // gives access to, not to anything that ends with this call.
  const TRegional& regional = Log_.Regional;
  IClock& clock = Log_.Clock;
  auto* dialog = new TCorrectionDlg(
      tr("Add Session"), Log_.Messages,
      [&regional, &clock](const TCorrectionDlg& d) {
        // Read when Ok is pressed, not when the dialog opens, so a dialog left open over New Year
        // works with the new year.
        const int year = CurrentYear(clock);
        const std::string startText = d.Text("Start");
        TDateTime start = 0.0;
        if (!TryStrToDateTime(startText, regional, year, start))
          return TChecked<TSessionEdit>::Refused(
              tr("'%1' is not a valid date and time").arg(QString::fromStdString(startText)).toStdString());
        std::array<std::int32_t, 4> secs{};
        // The fields are named "Time1" to "Time4", as they are added below. The first one that
        // cannot be read refuses the whole edit.
        for (std::size_t k = 0; k < 4; ++k) {
          const TChecked<std::int32_t> time = ParseTimerText(d.Text("Time" + QString::number(k + 1)));
          if (!time) return TChecked<TSessionEdit>::Refused(time.Refusal());
          secs[k] = *time;
        }
        return AddSession(start, d.Text("Name"), secs, year);
      },
      this);
  dialog->AddField("Start", tr("&Start:"), StartText(clock.Now(), regional));
  dialog->AddField("Name", tr("&User name:"), Q(Log_.State.UserName));
  for (std::size_t k = 0; k < 4; ++k)
    //: A field's label: the timer's label as the user typed it.
    dialog->AddField("Time" + QString::number(k + 1), tr("%1:").arg(Q(Labels_[k])), "0:00:00");
  OpenCorrection(dialog);
}

// Keeps a correction made for one log from being written to another. True means that the new log
// is already shown, the user has been told, and the caller must stop.
bool THistoryDlg::LogWasReplaced() {
  if (!FollowCurrentLog()) return false;
  Log_.Messages.Information(
      ProgramCaption,
      S(tr("The current log is %1 now; nothing was changed in the log shown before.").arg(Q(Log_.State.LogFileName))));
  return true;
}

// Corrections from the dialogs and from Delete come together here, to be written, remembered for
// undo and shown.
void THistoryDlg::Apply(const TSessionEdit& edit) {
  if (LogWasReplaced()) return;
  const TEditResult result = Log_.Correct(edit);
  // Only an edit that reached the log can be undone. It is added before Reload(), which sets the
  // Undo button by CanUndo().
  if (result.InLog()) Undo_.push_back(result.Undo);
  // The list shows the file as it is, also when nothing was written.
  std::optional<TDateTime> keep;
  // Moves to the cycle where the session now is, for instance an older one it was added to.
  // Without an After, Reload() stays with the cycle selected.
  if (edit.After) keep = edit.After->Started;
  Reload(keep);
  // Told last, so the list behind the message already shows the file's real state.
  if (!result.Message.empty()) Log_.Messages.Error(ProgramCaption, result.Message);
}

void THistoryDlg::UndoClick() {
  // Ctrl+Z arrives here whatever the state of the button, so an empty list has to be checked for.
  // It is tested second because following another log clears it.
  if (LogWasReplaced() || Undo_.empty()) return;
  // A copy, since pop_back() destroys the stored edit and its After is still needed below.
  const TSessionEdit undo = Undo_.back();
  const TEditResult result = Log_.Correct(undo);
  // Removed only once it is in the log, so a failed undo can be tried again. The reverse of an
  // undo is not kept, so there is no redo.
  if (result.InLog()) Undo_.pop_back();
  std::optional<TDateTime> keep;
  if (undo.After) keep = undo.After->Started;
  Reload(keep);
  if (!result.Message.empty()) Log_.Messages.Error(ProgramCaption, result.Message);
}
