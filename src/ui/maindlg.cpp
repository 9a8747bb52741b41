#include "ui/maindlg.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "log/logparams.h"
#include "platform/contrast.h"
#include "platform/format.h"
#include "platform/qtstrings.h"
#include "platform/text.h"
#include "session/settings.h"
#include "timing/barplace.h"
#include "ui/about.h"
#include "ui/autorun.h"
#include "ui/dialogkit.h"
#include "ui/historydlg.h"
#include "ui/menukeys.h"
#include "ui/pictures.h"
#include "ui/programfont.h"
#include "ui/summary.h"
#include "ui/svcfees.h"
#include "ui/trayicon.h"
#include "ui/typinglimit.h"

namespace {

constexpr int ClientWidth = 412;
constexpr int ClientHeight = 325;

QIcon Glyph(const char* name) { return Picture(QString(":/glyphs/%1.png").arg(name), 16); }

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry, const QString& text) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->setGeometry(geometry);
  return edit;
}

}  // namespace

TMainDlg::TMainDlg(TSession& session, TShellServices services, const TStartOptions& options, QWidget* parent)
    : QMainWindow(parent), Session_(session), Services_(services), StartMinimized_(options.Minimized) {
  CreateControls();
  CreateMenus();
  const TSettings& settings = Session_.LoadedSettings();
  SavedTop_ = settings.MainTop;
  SavedLeft_ = settings.MainLeft;
  ShowSession();
  FollowControls();
  ensurePolished();
  adjustSize();
  PlaceWindow();
  MakeTrayIcon();
  connect(&Session_, &TSession::Changed, this, [this] { ShowSession(); });
  connect(&Session_, &TSession::LogLoaded, this, [this] {
    // The bar goes where the log keeps it.
    if (TimerBtnDlg_ != nullptr) TimerBtnDlg_->MoveBar(Session_.State().Params.Left, Session_.State().Params.Top);
  });
  connect(&Session_, &TSession::Told, this, [this](const TNote& note) { ShowNote(note); });
  connect(&Session_, &TSession::WarningDue, this,
          [this](const std::string& summary, const std::string& body, const std::string& caption) {
            Notifier_.Notify(summary, body, [this, summary, caption] { Session_.ShowCaptionNote(caption, summary); });
          });
  connect(&Session_, &TSession::BarWanted, this, [this](bool startProgram) {
    if (TimerBtnDlg_ == nullptr || TimerBtnDlg_->isVisible()) return;
    // Shown once the bus's signal has been handled.
    QMetaObject::invokeMethod(
        this,
        [this, startProgram] {
          if (TimerBtnDlg_->isVisible() || !Session_.Pending()) return;
          RunSession(startProgram, false);
        },
        Qt::QueuedConnection);
  });
  connect(&Session_, &TSession::BarCloseWanted, this, [this] { LeaveBar(); });
}

void TMainDlg::MakeTrayIcon() {
  TTrayIcon::TCommands commands;
  commands.Show = [this] {
    if (TimerBtnDlg_ != nullptr && TimerBtnDlg_->isVisible()) {
      TimerBtnDlg_->raise();
      TimerBtnDlg_->activateWindow();
      return;
    }
    ShowMainWindow();
  };
  commands.Stop = [this] { StopBtnClick(); };
  commands.Update = [this] {
    LeaveBar();
    ULogBtnClick();
  };
  commands.Exit = [this] {
    LeaveBar();
    Exit1Click();
  };
  Tray_ = TTrayIcon::Make(std::move(commands), this);
  ShowSession();
}

void TMainDlg::LeaveBar() {
  if (TimerBtnDlg_ != nullptr && TimerBtnDlg_->isVisible()) TimerBtnDlg_->TimerBtnOkClick();
}

TMainDlg::~TMainDlg() = default;

void TMainDlg::FollowControls() {
  // What the user types or picks here goes to the session at once; what the
  // session shows comes back through ShowSession.
  auto userName = [this] {
    if (!Showing_) Session_.SetUserName(S(UserName_->currentText()));
  };
  connect(UserName_, &QComboBox::editTextChanged, this, userName);
  connect(UserName_, &QComboBox::currentTextChanged, this, userName);
  for (std::size_t i = 0; i < 4; ++i) {
    connect(TimerLbl_[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
      if (!Showing_) Session_.SetTimerLabel(static_cast<int>(i), S(text));
    });
  }
  connect(ByDate1_, &QAction::toggled, this, [this](bool checked) {
    if (!Showing_) Session_.SetByDate(checked);
  });
  connect(Warnings1_, &QAction::toggled, this, [this](bool checked) {
    if (!Showing_) Session_.SetWarnings(checked);
  });
}

void TMainDlg::CreateControls() {
  setObjectName("MainDlg");
  setWindowTitle(ProgramCaption);
  // A fixed single border with a system menu and a minimise box, no maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The program sets its icon for every window; a main window made without it has its own.
  if (QGuiApplication::windowIcon().isNull()) setWindowIcon(ProgramIcon());

  setFont(ProgramFont());

  auto* client = new QWidget(this);
  client->setObjectName("Client");
  client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Label1_ = new QLabel(tr("Tickwell &Log File:"), client);
  Label1_->setObjectName("Label1");
  Label1_->setGeometry(16, 8, 138, 16);
  LogFile_ = MakeEdit(client, "LogFile", {16, 32, 145, 24}, "Default.Log");
  // Read, not typed: read-only rather than greyed out, so that the log's name
  // reads (ShowLogFileColours) and a screen reader reaches it.
  LogFile_->setReadOnly(true);
  LogFile_->setAccessibleName(tr("Tickwell Log File"));
  Label1_->setBuddy(LogFile_);

  Label2_ = new QLabel(tr("User &Name:"), client);
  Label2_->setObjectName("Label2");
  Label2_->setGeometry(16, 72, 73, 16);
  UserName_ = new QComboBox(client);
  UserName_->setObjectName("UserName");
  UserName_->setGeometry(16, 96, 145, 24);
  UserName_->setEditable(true);
  // The list keeps itself sorted by the user-name rules; Enter adds nothing
  // and nothing is completed for the user.
  UserName_->setInsertPolicy(QComboBox::NoInsert);
  UserName_->setCompleter(nullptr);
  LimitTyping(*UserName_->lineEdit(), 10);
  UserName_->setEditText("(none)");
  UserName_->installEventFilter(this);
  // Named by its label, not by what it holds ("(none)").
  UserName_->setAccessibleName(tr("User Name"));
  UserName_->lineEdit()->setAccessibleName(tr("User Name"));
  Label2_->setBuddy(UserName_);

  //: A group box's caption: the blanks keep it off the frame's line.
  ServGroup_ = new QGroupBox(tr(" Online Ser&vice "), client);
  ServGroup_->setObjectName("ServGroup");
  ServGroup_->setGeometry(12, 140, 161, 165);
  ServGroup_->setAccessibleName(tr("Online Service"));
  ServButtons_ = new QButtonGroup(ServGroup_);
  for (int i = 0; i < static_cast<int>(ServiceNames.size()); ++i) {
    auto* button = new QRadioButton(ServiceNames[i], ServGroup_);
    button->setObjectName(QString("ServGroupItem%1").arg(i));
    // The items share the group's height below its caption evenly.
    button->setGeometry(8, 18 + i * 29, 147, 24);
    ServButtons_->addButton(button, i);
  }
  ServButtons_->button(0)->setChecked(true);
  connect(ServButtons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) ServGroupClick(id);
  });

  //: A group box's caption: the blanks keep it off the frame's line.
  GroupBox1_ = new QGroupBox(tr(" Service &Timers "), client);
  GroupBox1_->setObjectName("GroupBox1");
  GroupBox1_->setGeometry(200, 104, 189, 201);
  GroupBox1_->setAccessibleName(tr("Service Timers"));
  for (int i = 0; i < 4; ++i) {
    const int top = 24 + i * 36;
    TimerLbl_[i] = MakeEdit(GroupBox1_, "", {12, top, 77, 24}, ServicePresets[0][i]);
    TimerLbl_[i]->setObjectName(QString("TimerLbl%1").arg(i + 1));
    LimitTyping(*TimerLbl_[i], 10);
    TimerLbl_[i]->setAccessibleName(tr("Timer %1 label").arg(i + 1));
    TimerVal_[i] = MakeEdit(GroupBox1_, "", {104, top, 73, 24}, "00:00");
    TimerVal_[i]->setObjectName(QString("TimerVal%1").arg(i + 1));
    // Read, not typed: read-only rather than greyed out, so that the time
    // reads at a glance and a screen reader reaches it.
    TimerVal_[i]->setReadOnly(true);
    TimerVal_[i]->setAccessibleName(tr("Timer %1 time").arg(i + 1));
  }
  ShowTimerValues();
  ShowLogFileColours();

  RunGlyph_ = Glyph("begin-run");
  StopwatchGlyph_ = Glyph("begin-stopwatch");
  auto makeButton = [client](const char* name, const QString& text, QRect geometry, const QIcon& glyph) {
    auto* button = new QPushButton(text, client);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setIcon(glyph);
    button->setIconSize({16, 16});
    return button;
  };
  BeginBtn_ = makeButton("BeginBtn", tr("&Begin"), {236, 12, 121, 33}, StopwatchGlyph_);
  //: The main window's button, narrower than the menu: where the menu's words are too long, a shorter form.
  ULogBtn_ = makeButton("ULogBtn", tr("&Update Log", "button"), {236, 56, 121, 33}, Glyph("updatelog"));
  StopBtn_ = makeButton("StopBtn", tr("&Stop"), {211, 272, 77, 25}, Glyph("stop"));
  ClearBtn_ = makeButton("ClearBtn", tr("&Clear"), {303, 272, 77, 25}, Glyph("clear"));
  connect(BeginBtn_, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
  connect(ULogBtn_, &QPushButton::clicked, this, [this] { ULogBtnClick(); });
  connect(StopBtn_, &QPushButton::clicked, this, [this] { StopBtnClick(); });
  connect(ClearBtn_, &QPushButton::clicked, this, [this] { ClearBtnClick(); });

  // The two pictures the Begin button takes its glyph from.
  BeGlyph1_ = new QLabel(client);
  BeGlyph1_->setObjectName("BeGlyph1");
  BeGlyph1_->setGeometry(188, 4, 16, 16);
  BeGlyph1_->setPixmap(RunGlyph_.pixmap(16, 16));
  BeGlyph1_->hide();
  BeGlyph1_->setAccessibleName(tr("Running figure"));
  BeGlyph2_ = new QLabel(client);
  BeGlyph2_->setObjectName("BeGlyph2");
  BeGlyph2_->setGeometry(208, 4, 16, 16);
  BeGlyph2_->setPixmap(StopwatchGlyph_.pixmap(16, 16));
  BeGlyph2_->hide();
  BeGlyph2_->setAccessibleName(tr("Stopwatch"));

  // The service items sit together where the group comes; Qt lets only the
  // checked one take the focus by Tab, as a radio group does.
  std::vector<QWidget*> order{BeginBtn_, ULogBtn_, UserName_};
  order.insert(order.end(), TimerLbl_.begin(), TimerLbl_.end());
  order.insert(order.end(), TimerVal_.begin(), TimerVal_.end());
  for (QAbstractButton* item : ServButtons_->buttons()) order.push_back(item);
  order.insert(order.end(), {StopBtn_, ClearBtn_, LogFile_});
  for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
  // The window opens on Begin, not on the log's name, which Tab reaches last.
  BeginBtn_->setFocus();
  MirrorPlacesRightToLeft(*client);
}

namespace {

TRgb Rgb(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

// Text on back, or black or white where the text would not read there.
QColor Readable(const QColor& back, const QColor& text) {
  const TRgb readable = ReadableOn(Rgb(back), Rgb(text));
  return {readable.Red, readable.Green, readable.Blue};
}

}  // namespace

void TMainDlg::ShowTimerValues() {
  const int running = Session_.TimerRunning() ? Session_.State().ActiveTimer : -1;
  if (running == MarkedTimer_) return;
  MarkedTimer_ = running;
  const QPalette& system = GroupBox1_->palette();
  for (int i = 0; i < 4; ++i) {
    QLineEdit* value = TimerVal_[i];
    const bool marked = i == running;
    QPalette palette = system;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      // The button face, as the fields always had; the running one in the
      // selection's colours, whether the window is active or not.
      const QColor back =
          system.color(marked ? QPalette::Active : group, marked ? QPalette::Highlight : QPalette::Button);
      const QColor text =
          system.color(marked ? QPalette::Active : group, marked ? QPalette::HighlightedText : QPalette::Text);
      palette.setColor(group, QPalette::Base, back);
      palette.setColor(group, QPalette::Text, Readable(back, text));
    }
    value->setPalette(palette);
    //: Said by a screen reader after the time of the timer that runs.
    value->setAccessibleDescription(marked ? tr("running") : QString());
  }
}

void TMainDlg::ShowLogFileColours() {
  // As the value fields: the button face, and a text that reads on it.
  const QPalette& system = palette();
  QPalette palette = system;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor back = system.color(group, QPalette::Button);
    palette.setColor(group, QPalette::Base, back);
    palette.setColor(group, QPalette::Text, Readable(back, system.color(group, QPalette::Text)));
  }
  LogFile_->setPalette(palette);
}

void TMainDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    MarkedTimer_ = -2;
    ShowTimerValues();
    ShowLogFileColours();
  }
  QMainWindow::changeEvent(event);
}

void TMainDlg::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setAccessibleName(tr("Menu bar"));
  auto add = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };

  QMenu* file1 = bar->addMenu(tr("&File"));
  file1->setObjectName("File1");
  // The shortcuts are shown beside the items and work wherever the main window is active.
  add(file1, "NewLogFile1", tr("&New Log File"), [this] { NewLogFile1Click(); })->setShortcut(QKeySequence("Ctrl+N"));
  add(file1, "OpenLog1", tr("&Open Log"), [this] { OpenLog1Click(); })->setShortcut(QKeySequence("Ctrl+O"));
  add(file1, "RemoveLog1", tr("&Remove Log"), [this] { RemoveLog1Click(); });
  file1->addSeparator()->setObjectName("N3");
  add(file1, "ViewLog1", tr("&View Log"), [this] { ViewLog1Click(); });
  add(file1, "UpdateLog1", tr("&Update Log"), [this] { ULogBtnClick(); })->setShortcut(QKeySequence("Ctrl+U"));
  add(file1, "Summary1", tr("&Summary"), [this] { Summary1Click(); });
  add(file1, "History1", tr("&History"), [this] { History1Click(); });
  file1->addSeparator()->setObjectName("N4");
  add(file1, "Exit1", tr("E&xit"), [this] { Exit1Click(); })->setShortcut(QKeySequence("Ctrl+Q"));

  QMenu* options1 = bar->addMenu(tr("&Options"));
  options1->setObjectName("Options1");
  // The action toggles its own check mark; the handler gives the bar the style.
  StayOnTop1_ = add(options1, "StayOnTop1", tr("Stay On &Top"), [this] {
    if (TimerBtnDlg_ != nullptr) TimerBtnDlg_->SetStayOnTopStyle(StayOnTop1_->isChecked());
  });
  StayOnTop1_->setCheckable(true);
  StayOnTop1_->setChecked(true);
  QMenu* sortLog1 = options1->addMenu(tr("&Sort Log"));
  sortLog1->setObjectName("SortLog1");
  auto* sortModes = new QActionGroup(this);
  sortModes->setExclusive(true);
  ByDate1_ = add(sortLog1, "ByDate1", tr("By &Date"), [] {});
  ByName1_ = add(sortLog1, "ByName1", tr("By &Name"), [] {});
  for (QAction* mode : {ByDate1_, ByName1_}) {
    mode->setCheckable(true);
    sortModes->addAction(mode);
  }
  ByDate1_->setChecked(true);
  Warnings1_ = add(options1, "Warnings1", tr("&Warnings"), [] {});
  Warnings1_->setCheckable(true);
  Warnings1_->setChecked(true);
  options1->addSeparator()->setObjectName("N1");
  add(options1, "ServiceFees1", tr("Service &Fees"), [this] { ServiceFees1Click(); });
  add(options1, "AutoRun1", tr("&Auto Run"), [this] { AutoRun1Click(); });
  add(options1, "Connection1", tr("&Connection"), [this] {
    if (ConnectionCommand_) ConnectionCommand_();
  });

  QMenu* help1 = bar->addMenu(tr("&Help"));
  help1->setObjectName("Help1");
  // F1 opens the help page of the window in front; this window's is Contents.
  add(help1, "Contents1", tr("&Contents"), [this] { Contents1Click(); })->setShortcut(Qt::Key_F1);
  add(help1, "QuickStart1", tr("&Quick Start Help"), [this] { QuickStart1Click(); });
  help1->addSeparator()->setObjectName("N2");
  add(help1, "AboutTickwell1", tr("&About Tickwell"), [this] { AboutTickwell1Click(); });

  QList<QKeySequence> shortcuts;
  for (const QMenu* menu : {file1, options1, help1}) {
    for (const QAction* action : menu->actions()) {
      if (!action->shortcut().isEmpty()) shortcuts << action->shortcut();
    }
  }
  KeepShortcutsFromFields(*this, shortcuts);
}

void TMainDlg::ShowSession() {
  const TOpenLog& state = Session_.State();
  const bool showing = std::exchange(Showing_, true);
  LogFile_->setText(Q(state.LogFileName));
  ShowService(state.Params.Service);
  for (std::size_t i = 0; i < 4; ++i) {
    const QString label = Q(state.Params.TimerLabels[i]);
    if (TimerLbl_[i]->text() != label) TimerLbl_[i]->setText(label);
    const QString value = Q(FormatElapsed(state.TimerSecs[i]));
    if (TimerVal_[i]->text() != value) TimerVal_[i]->setText(value);
  }
  ShowTimerValues();
  ShowUserNames();
  if (UserName_->currentText() != Q(state.UserName)) UserName_->setEditText(Q(state.UserName));
  (state.ByDate ? ByDate1_ : ByName1_)->setChecked(true);
  Warnings1_->setChecked(Session_.Warnings());
  BeginBtn_->setIcon(BeginGlyph() == 1 ? RunGlyph_ : StopwatchGlyph_);
  Showing_ = showing;

  const bool pending = Session_.Pending();
  if (TimerBtnDlg_ != nullptr) {
    const int red = Session_.TimerRunning() ? state.ActiveTimer : -1;
    if (red != RedButton_) {
      if (RedButton_ >= 0) TimerBtnDlg_->SetButtonRed(RedButton_, false);
      if (red >= 0) TimerBtnDlg_->SetButtonRed(red, true);
      RedButton_ = red;
    }
    const std::string caption = Session_.BarCaption();
    if (TimerBtnDlg_->Caption() != caption) TimerBtnDlg_->SetCaption(caption);
    TimerBtnDlg_->SetCostTip(Q(Session_.CostTip()));
  }
  if (Tray_) Tray_->ShowState(pending && Session_.TimerRunning(), Q(Session_.TrayTip()));
  if (SummaryDlg_ != nullptr && SummaryDlg_->isVisible()) {
    SummaryDlg_->ShowFigures(CostTexts(Session_.Figures(), Services_.Regional), Session_.Labels(),
                             !Session_.LogReadable());
  }
}

void TMainDlg::ShowService(int index) {
  // Below 0 none is selected.
  if (index < 0) {
    if (QAbstractButton* checked = ServButtons_->checkedButton()) {
      ServButtons_->setExclusive(false);
      checked->setChecked(false);
      ServButtons_->setExclusive(true);
    }
    return;
  }
  if (QAbstractButton* button = ServButtons_->button(index); button != nullptr && !button->isChecked())
    button->setChecked(true);
}

void TMainDlg::ShowUserNames() {
  const std::vector<std::string>& names = Session_.UserNames();
  bool same = static_cast<int>(names.size()) == UserName_->count();
  for (int i = 0; same && i < UserName_->count(); ++i)
    same = S(UserName_->itemText(i)) == names[static_cast<std::size_t>(i)];
  if (same) return;
  const QString text = UserName_->currentText();
  const QSignalBlocker blocker(UserName_);
  UserName_->clear();
  for (const std::string& name : names) UserName_->addItem(Q(name));
  UserName_->setEditText(text);
}

void TMainDlg::ShowNote(const TNote& note) {
  // A question is never answered for the user here: the session asks it
  // through the run.
  if (note.Kind == TNote::Error) Services_.Messages.Error(ProgramCaption, note.Text);
  if (note.Kind == TNote::Information) Services_.Messages.Information(ProgramCaption, note.Text);
}

bool TMainDlg::Run(const std::function<void(TRun&)>& command) {
  TRun run;
  for (;;) {
    command(run);
    for (const TNote& note : run.Notes.TakeSaid()) ShowNote(note);
    if (!run.Ask) return run.Result;
    if (run.Ask->Kind == TRun::TQuestion::ChooseFile) {
      run.ChooseFile(Services_.FileDialog.Execute(run.Ask->Dialog));
    } else {
      // A question whose Yes replaces a file keeps it on Enter.
      run.Answer(run.Ask->DefaultNo ? Services_.Messages.QuestionDefaultNo(ProgramCaption, run.Ask->Text)
                                    : Services_.Messages.Question(ProgramCaption, run.Ask->Text));
    }
  }
}

void TMainDlg::PlaceWindow() {
  const QSize outer = frameGeometry().size();
  const TPoint place =
      PlaceMainWindow(SavedTop_, SavedLeft_, {outer.width(), outer.height()}, Services_.Screen.ScreenSize());
  if (pos() != QPoint(place.Left, place.Top)) move(place.Left, place.Top);
}

void TMainDlg::BringToFront() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != this && modal->isVisible()) {
    modal->raise();
    modal->activateWindow();
  }
}

void TMainDlg::AttachWindows(TAboutBox* aboutBox, TAutoRunDlg* autoRunDlg, std::function<TSvcFeesDlg*()> makeSvcFeesDlg,
                             TTimerBtnDlg* timerBtnDlg) {
  AboutBox_ = aboutBox;
  AutoRunDlg_ = autoRunDlg;
  MakeSvcFeesDlg_ = std::move(makeSvcFeesDlg);
  TimerBtnDlg_ = timerBtnDlg;
  if (TimerBtnDlg_ != nullptr) {
    // The bar has placed itself where tickwell.ini keeps it; the user may move it.
    Session_.SetBarSize({TimerBtnDlg_->width(), TimerBtnDlg_->height()});
    Session_.SetBarPlace(TimerBtnDlg_->BarLeft(), TimerBtnDlg_->BarTop());
    // However it closes (OK, the window system), where the user has moved it.
    connect(TimerBtnDlg_, &QDialog::finished, this,
            [this] { Session_.BarClosed(TimerBtnDlg_->BarLeft(), TimerBtnDlg_->BarTop()); });
  }
  ShowSession();
}

void TMainDlg::ShowAutoRun() {
  if (AutoRunDlg_ == nullptr) return;
  const TLogParams& params = Session_.State().Params;
  AutoRunDlg_->SetCmdLine(params.CmdLine);
  AutoRunDlg_->SetWorkDir(params.WorkDir);
  AutoRunDlg_->SetChkBeginApp(params.BegChk);
}

void TMainDlg::TakeDialogAccepted() {
  if (std::exchange(DialogAccepted_, false)) Session_.MarkDirty();
}

void TMainDlg::AutoRunDlgClosed() {
  // OK hands the values typed back, Cancel those the dialog was opened with.
  if (AutoRunDlg_ != nullptr)
    Session_.SetAutoRun(AutoRunDlg_->CmdLine(), AutoRunDlg_->WorkDir(), AutoRunDlg_->ChkBeginApp());
  TakeDialogAccepted();
}

TSvcFeesDlg& TMainDlg::SvcFeesDlg() {
  if (SvcFeesDlg_ == nullptr) {
    SvcFeesDlg_ = MakeSvcFeesDlg_();
    SvcFeesDlg_->SetFees(Session_.State().Params.Fees);
  }
  return *SvcFeesDlg_;
}

std::string TMainDlg::TimerLabel(int index) {
  if (index < 0 || index > 3) return {};
  return Session_.State().Params.TimerLabels[static_cast<std::size_t>(index)];
}

bool TMainDlg::WarningsChecked() const { return Warnings1_->isChecked(); }

bool TMainDlg::StayOnTopChecked() { return StayOnTop1_->isChecked(); }

void TMainDlg::SetStayOnTopChecked(bool checked) { StayOnTop1_->setChecked(checked); }

void TMainDlg::ShowBarHelp() { Services_.Help.ShowHelp(1); }

void TMainDlg::Summary1Click() {
  if (SummaryDlg_ == nullptr) SummaryDlg_ = new TSummaryDlg(this);
  SummaryDlg_->show();
  SummaryDlg_->raise();
  ShowSession();
}

void TMainDlg::StopBtnClick() { Session_.Stop(); }

void TMainDlg::ClearBtnClick() { Session_.Clear(); }

void TMainDlg::ShowMainWindow() {
  show();
  raise();
  activateWindow();
}

std::string TMainDlg::UserName() const { return S(UserName_->currentText()); }

int TMainDlg::ServiceIndex() const { return ServButtons_->checkedId(); }

void TMainDlg::ServGroupClick(int index) {
  if (!Showing_) Session_.SelectService(index);
}

void TMainDlg::UserNameKeyDown(int key) {
  if (key == Qt::Key_Delete) Session_.UserNameDeleteKey(S(UserName_->currentText()));
}

void TMainDlg::UserNameExit() { Session_.UserNameLeft(S(UserName_->currentText())); }

bool TMainDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == UserName_) {
    if (event->type() == QEvent::KeyPress) {
      // Not consumed: the key goes on to the edit field as usual.
      UserNameKeyDown(static_cast<QKeyEvent*>(event)->key());
    } else if (event->type() == QEvent::FocusOut) {
      // Only the focus moving to another control of this window leaves the
      // box; its own list opening or the window losing the focus does not.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) UserNameExit();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainDlg::ByDate1Click() { ByDate1_->setChecked(true); }

void TMainDlg::ByName1Click() { ByName1_->setChecked(true); }

void TMainDlg::StayOnTop1Click() { StayOnTop1_->trigger(); }

void TMainDlg::ViewLog1Click() {
  Run([this](TRun& run) { Session_.ViewLog(run); });
}

void TMainDlg::History1Click() {
  auto* history = new THistoryDlg({Session_.State(), Services_.Regional, Services_.Clock, Services_.Messages,
                                   [this](const TSessionEdit& edit) { return Session_.CorrectLog(edit); }},
                                  {Services_.FileDialog, Services_.Help, Session_.HomeDir()}, this);
  history->setAttribute(Qt::WA_DeleteOnClose);
  history->open();
}

void TMainDlg::Contents1Click() { Services_.Help.ShowHelp(0); }

void TMainDlg::QuickStart1Click() { Services_.Help.ShowHelp(1); }

void TMainDlg::ServiceFees1Click() {
  if (!MakeSvcFeesDlg_ && SvcFeesDlg_ == nullptr) return;
  TSvcFeesDlg& dialog = SvcFeesDlg();
  dialog.SetFees(Session_.State().Params.Fees);
  dialog.ShowModal();
  // OK hands the texts typed back, Cancel those the dialog was opened with.
  Session_.SetFees(dialog.Fees());
  TakeDialogAccepted();
}

void TMainDlg::AutoRun1Click() {
  if (AutoRunDlg_ == nullptr) return;
  // Its close hands the values back (AutoRunDlgClosed).
  ShowAutoRun();
  AutoRunDlg_->ShowModal();
}

void TMainDlg::AboutTickwell1Click() {
  if (AboutBox_ != nullptr) AboutBox_->ShowModal();
}

void TMainDlg::Exit1Click() { close(); }

void TMainDlg::NewLogFile1Click() {
  Run([this](TRun& run) { Session_.NewLogFile(run); });
}

void TMainDlg::OpenLog1Click() {
  Run([this](TRun& run) { Session_.OpenLog(run); });
}

void TMainDlg::OpenHandedLog(const std::string& logPath) {
  Run([this, &logPath](TRun& run) { Session_.OpenHandedLog(run, logPath); });
}

void TMainDlg::RemoveLog1Click() {
  Run([this](TRun& run) { Session_.RemoveLog(run); });
}

void TMainDlg::ULogBtnClick() {
  Run([this](TRun& run) { Session_.UpdateLog(run); });
}

bool TMainDlg::RunSession(bool startProgram, bool byHand) {
  hide();
  if (!Run([this, startProgram, byHand](TRun& run) { Session_.Begin(run, startProgram, byHand); })) {
    ShowMainWindow();
    return false;
  }
  // Its close tells the session (AttachWindows); its OK brings the main
  // window back.
  if (TimerBtnDlg_ != nullptr) {
    TimerBtnDlg_->ShowBar();
  } else {
    ShowMainWindow();
  }
  return true;
}

void TMainDlg::BeginBtnClick() { RunSession(true, true); }

// After an automatic begin the bar's OK brings the main window back. The
// log's own Begin at the start is not the user's: a chosen connection may
// still start its timer until the user presses one.
void TMainDlg::UMAutoBegin() { RunSession(true, false); }

void TMainDlg::UMLoadLog() {
  Run([this](TRun& run) { Session_.LoadLog(run); });
}

void TMainDlg::UMAfterStart() {
  if (Session_.State().Params.BegChk) {
    QMetaObject::invokeMethod(
        this, [this] { UMAutoBegin(); }, Qt::QueuedConnection);
  }
}

TSettings TMainDlg::WindowSettings() const {
  TSettings settings;
  settings.OnTop = StayOnTop1_->isChecked();
  // pos() is the outer frame's corner, and a minimised window keeps its
  // restored position there.
  settings.MainTop = static_cast<std::int16_t>(std::clamp(pos().y(), -32768, 32767));
  settings.MainLeft = static_cast<std::int16_t>(std::clamp(pos().x(), -32768, 32767));
  if (TimerBtnDlg_ != nullptr) {
    settings.TimerTop = static_cast<std::int16_t>(std::clamp(TimerBtnDlg_->BarTop(), -32768, 32767));
    settings.TimerLeft = static_cast<std::int16_t>(std::clamp(TimerBtnDlg_->BarLeft(), -32768, 32767));
  }
  return settings;
}

bool TMainDlg::FormClose(bool ask) {
  return Run([this, ask](TRun& run) { Session_.Close(run, ask, WindowSettings()); });
}

void TMainDlg::closeEvent(QCloseEvent* event) {
  if (!FormClose(true)) {
    event->ignore();
    return;
  }
  event->accept();
  emit Finished();
}
