#include "ui/timerbar.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QShowEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include "platform/contrast.h"
#include "timing/barkeys.h"
#include "timing/barplace.h"
#include "ui/dialogkit.h"
#include "ui/pictures.h"
#include "ui/programfont.h"

namespace {

const QString IdleCaption = QString::fromLatin1(ProgramCaption);
// The running timer's hue, kept as far as it reads on the buttons' face.
const TRgb RunningRed{255, 0, 0};

TRgb Rgb(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }
QColor Colour(TRgb rgb) { return {rgb.Red, rgb.Green, rgb.Blue}; }

// The same colour for a text whatever group Qt paints the widget in.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, role, colour);
  widget->setPalette(palette);
}

// A timer button, drawn held pressed while its timer runs: a mark that needs
// no colour. It does not latch: a click is a click, and only the clock says
// which timer runs.
class TTimerButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

  void SetHeld(bool held) {
    if (held == Held_) return;
    Held_ = held;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (Held_) option.state |= QStyle::State_Sunken | QStyle::State_On;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
  }

 private:
  bool Held_ = false;
};

// The outline that follows the mouse while the bar is dragged: a dotted
// rectangle on the screen, one pixel wide. Only its border is part of the
// window (a mask), so it needs no compositor and hides nothing under it; it
// never takes the mouse, and a tool-tip window is placed by nobody but us.
class TDragOutline : public QWidget {
 public:
  explicit TDragOutline(QWidget* parent)
      : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                            Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("DragOutline"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
  }

  void ShowAt(const QRect& rect) {
    setGeometry(rect);
    const QRegion whole(0, 0, rect.width(), rect.height());
    setMask(whole.subtracted(QRegion(1, 1, rect.width() - 2, rect.height() - 2)));
    if (!isVisible()) show();
    raise();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Alternating black and white dots, as a focus rectangle looks on any background.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

struct TTimerBtnDlg::TDrag {
  bool Dragging = false;
  QRect DragRect;    // the outline's place on the screen: the bar's bounds moved by the mouse
  QPoint LastMouse;  // the last mouse position seen, on the screen
  TDragOutline* Outline = nullptr;
  bool OnTop = false;    // the stay-on-top style is on
  bool Raising = false;  // inside our own raise(), which reports a stacking change itself
};

TTimerBtnDlg::TTimerBtnDlg(ITimerBarHost& host, IScreen& screen, const std::string& settingsPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Host_(host),
      Screen_(screen),
      Drag_(std::make_unique<TDrag>()) {
  setObjectName(QStringLiteral("TimerBtnDlg"));
  setWindowTitle(IdleCaption);
  setFont(ProgramFont());
  setFixedSize(TimerBarWidth, TimerBarHeight);
  // Modal to the main window only: no event loop of its own, and windows of
  // no parent (the tray icon, its menu) go on taking the mouse.
  setWindowModality(Qt::WindowModal);

  // Created first so that everything else lies over it.
  Shape1_ = new QFrame(this);
  Shape1_->setObjectName(QStringLiteral("Shape1"));
  Shape1_->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shape1_->setLineWidth(1);
  Shape1_->setAttribute(Qt::WA_TransparentForMouseEvents);

  TmCaption_ = new QLabel(IdleCaption, this);
  TmCaption_->setObjectName(QStringLiteral("TmCaption"));
  TmCaption_->setGeometry(4, 4, 161, 21);
  TmCaption_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  TmCaption_->setLineWidth(1);
  TmCaption_->setAlignment(Qt::AlignCenter);
  TmCaption_->setTextFormat(Qt::PlainText);
  TmCaption_->setAutoFillBackground(true);
  TmCaption_->installEventFilter(this);

  for (int k = 0; k < 4; ++k) {
    auto* button = new TTimerButton(this);
    button->setObjectName(QStringLiteral("TimerBtn%1").arg(k + 1));
    button->setText(QStringLiteral("T%1").arg(k + 1));
    button->setGeometry(4 + 28 * k, 28, 29, 21);
    // Reached by Tab, never by a click: the mouse works the bar as before.
    button->setFocusPolicy(Qt::TabFocus);
    button->setCheckable(false);
    button->setAccessibleName(BarButtonName(k, {}, false));
    connect(button, &QToolButton::clicked, this, [this, k] { TimerBtnClick(k); });
    TimerBtn_[static_cast<std::size_t>(k)] = button;
  }

  TimerBtnOk_ = new QToolButton(this);
  TimerBtnOk_->setObjectName(QStringLiteral("TimerBtnOk"));
  TimerBtnOk_->setText(tr("&OK"));
  TimerBtnOk_->setGeometry(116, 28, 49, 25);
  TimerBtnOk_->setFocusPolicy(Qt::TabFocus);
  TimerBtnOk_->setAccessibleName(tr("OK"));
  TimerBtnOk_->setToolTip(tr("Back to the main window; the running timer keeps running"));
  TimerBtnOk_->setAccessibleDescription(TimerBtnOk_->toolTip());
  TimerBtnOk_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The glyph is read when the bar is first shown: most starts never show it.
  TimerBtnOk_->setIconSize(QSize(16, 16));
  connect(TimerBtnOk_, &QToolButton::clicked, this, [this] { TimerBtnOkClick(); });
  for (std::size_t k = 0; k + 1 < TimerBtn_.size(); ++k) setTabOrder(TimerBtn_[k], TimerBtn_[k + 1]);
  setTabOrder(TimerBtn_.back(), TimerBtnOk_);

  Drag_->Outline = new TDragOutline(this);
  MirrorPlacesRightToLeft(*this);

  installEventFilter(this);
  ShowButtonColours();
  FormCreate(settingsPath);
}

TTimerBtnDlg::~TTimerBtnDlg() = default;

void TTimerBtnDlg::FormCreate(const std::string& settingsPath) {
  const TBarSettings settings = ReadBarSettings(settingsPath);
  Host_.SetStayOnTopChecked(settings.OnTop);
  const TPoint place =
      PlaceBarAtStart(settings.Top, settings.Left, TSize{TimerBarWidth, TimerBarHeight}, Screen_.WorkArea());
  MoveBar(place.Left, place.Top);
  Shape1_->setGeometry(rect());
  Drag_->Dragging = false;
  SetStayOnTopStyle(Host_.StayOnTopChecked());
  ShowActiveCaption(false);
}

void TTimerBtnDlg::ShowBar() {
  show();
  raise();
  activateWindow();
}

void TTimerBtnDlg::SetCaption(const std::string& text) {
  CaptionText_ = QString::fromStdString(text);
  UpdateCaptionFace();
}

std::string TTimerBtnDlg::Caption() const { return CaptionText_.toStdString(); }

QString TTimerBtnDlg::ShownCaption() const { return TmCaption_->text(); }

void TTimerBtnDlg::SetButtonRed(int index, bool red) {
  if (index < 0 || index >= 4) return;
  if (red) {
    RunningButton_ = index;
  } else if (RunningButton_ == index) {
    RunningButton_ = -1;
  }
  ShowButtonColours();
  UpdateButtonFaces();
  UpdateCaptionFace();
}

QColor TTimerBtnDlg::ButtonTextColour(int index) const {
  return TimerBtn_[static_cast<std::size_t>(index)]->palette().color(QPalette::ButtonText);
}

void TTimerBtnDlg::ShowButtonColours() {
  // The palette's button colours, the text made to read where the scheme's
  // own would not; the running timer's text a red that reads on the face up
  // and pressed, and the button held pressed, so that colour is not its only mark.
  const QPalette& system = palette();
  const QColor face = system.color(QPalette::Active, QPalette::Button);
  const TRgb text = Rgb(system.color(QPalette::Active, QPalette::ButtonText));
  const TRgb plain = ReadableOn(Rgb(face), text);
  // The face is a gradient, lighter and darker than the palette's colour.
  TRgb running = RunningRed;
  for (const QColor& shade : {face, face.lighter(FaceShade), face.darker(FaceShade)})
    running = ReadableBlend(Rgb(shade), running, plain);
  for (std::size_t k = 0; k < TimerBtn_.size(); ++k) {
    const bool runs = static_cast<int>(k) == RunningButton_;
    auto* button = static_cast<TTimerButton*>(TimerBtn_[k]);
    SetTextColour(button, QPalette::ButtonText, Colour(runs ? running : plain));
    button->SetHeld(runs);
    button->setAccessibleDescription(runs ? tr("Running") : QString());
  }
  SetTextColour(TimerBtnOk_, QPalette::ButtonText, Colour(plain));
  SetTextColour(Shape1_, QPalette::WindowText, system.color(QPalette::Active, QPalette::WindowText));
}

void TTimerBtnDlg::UpdateButtonFaces() {
  for (std::size_t k = 0; k < TimerBtn_.size(); ++k) {
    const int index = static_cast<int>(k);
    const QString label = QString::fromStdString(Host_.TimerLabel(index));
    QToolButton* button = TimerBtn_[k];
    button->setText(BarButtonText(ButtonCaptions_[k], KeyLetters_[k]));
    // The whole label, of which the button shows two letters.
    button->setToolTip(label);
    button->setAccessibleName(BarButtonName(index, label, index == RunningButton_));
  }
}

void TTimerBtnDlg::UpdateCaptionFace() {
  // A stopped clock's time in italics: a mark that needs no colour.
  const bool stopped = RunningButton_ < 0 && CaptionText_ != IdleCaption;
  QFont font = TmCaption_->font();
  if (font.italic() != stopped) {
    font.setItalic(stopped);
    TmCaption_->setFont(font);
  }
  // The label's frame and its indent of half an x on either side.
  const QFontMetrics metrics(TmCaption_->font());
  const int available = TmCaption_->contentsRect().width() - metrics.horizontalAdvance(u'x');
  TmCaption_->setText(FitBarCaption(
      CaptionText_, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }, available));
  UpdateCaptionTip();
  //: What a screen reader says for the caption strip while the clock is stopped: the caption, ", stopped".
  TmCaption_->setAccessibleName(stopped ? tr("%1, stopped").arg(CaptionText_) : CaptionText_);
  TmCaption_->setAccessibleDescription(stopped ? tr("Stopped") : (RunningButton_ >= 0 ? tr("Running") : QString()));
  ShowActiveCaption(ActiveLook_);
}

void TTimerBtnDlg::UpdateCaptionTip() {
  // The whole caption where the strip shortens it, then the cost.
  QString tip = TmCaption_->text() != CaptionText_ ? CaptionText_ : QString();
  if (!CostTip_.isEmpty()) tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + CostTip_;
  SetShownTip(TmCaption_, tip);
}

void TTimerBtnDlg::SetCostTip(const QString& tip) {
  if (tip == CostTip_) return;
  CostTip_ = tip;
  SetShownTip(this, CostTip_);
  UpdateCaptionTip();
}

void TTimerBtnDlg::SetShownTip(QWidget* widget, const QString& tip) {
  const QString before = widget->toolTip();
  if (tip == before) return;
  widget->setToolTip(tip);
  // Qt keeps a tip that is up as it was shown: it would fall behind the
  // caption by a second at each wake-up. One of this widget's is shown anew.
  if (!QToolTip::isVisible() || before.isEmpty() || QToolTip::text() != before) return;
  if (tip.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(QCursor::pos(), tip, widget);
  }
}

void TTimerBtnDlg::SetStayOnTopStyle(bool onTop) {
  Drag_->OnTop = onTop;
  const Qt::WindowFlags flags =
      onTop ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint;
  if (flags == windowFlags()) return;
  if (isVisible() && windowHandle() != nullptr) {
    // setWindowFlags would hide the window, and the session's bar would
    // close under the user. The native window takes the new style in place
    // instead.
    overrideWindowFlags(flags);
    windowHandle()->setFlags(flags);
    if (onTop) raise();
  } else {
    setWindowFlags(flags);
  }
}

void TTimerBtnDlg::MoveBar(int left, int top) { move(left, top); }

int TTimerBtnDlg::BarLeft() const { return pos().x(); }

int TTimerBtnDlg::BarTop() const { return pos().y(); }

void TTimerBtnDlg::TimerBtnClick(int index) { Host_.TimerPressed(index); }

void TTimerBtnDlg::TimerBtnOkClick() {
  done(QDialog::Accepted);
  hide();
  Host_.ShowMainWindow();
}

void TTimerBtnDlg::reject() {
  QDialog::reject();
  Host_.ShowMainWindow();
}

int TTimerBtnDlg::TimerForKeyEvent(const QKeyEvent& event) const {
  // A key alone or with Alt (the letters are also the buttons' mnemonics).
  const Qt::KeyboardModifiers others = event.modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier);
  if (others != Qt::NoModifier) return -1;
  std::array<bool, 4> enabled{};
  for (std::size_t k = 0; k < TimerBtn_.size(); ++k) enabled[k] = TimerBtn_[k]->isEnabled();
  return TimerForKey(event.text(), ButtonCaptions_, KeyLetters_, enabled);
}

void TTimerBtnDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      // Esc is no way off the bar: only OK (or closing the window) leaves it.
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      TimerBtnOk_->click();
      return;
    case Qt::Key_F1:
      event->accept();
      Host_.ShowBarHelp();
      return;
    default:
      break;
  }
  const int timer = TimerForKeyEvent(*event);
  if (timer >= 0) {
    event->accept();
    // As the mouse's press: the button's click.
    TimerBtn_[static_cast<std::size_t>(timer)]->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TTimerBtnDlg::FormShow() {
  const TSessionClock::TBarFace face = Host_.BarFace();
  for (std::size_t k = 0; k < 4; ++k) ButtonCaptions_[k] = QString::fromStdString(face.ButtonCaptions[k]);
  KeyLetters_ = BarKeyLetters(ButtonCaptions_);
  for (std::size_t k = 0; k < 4; ++k) {
    TimerBtn_[k]->setEnabled(face.ButtonEnabled[k]);
    SetButtonRed(static_cast<int>(k), static_cast<int>(k) == face.RedButton);
  }
  UpdateButtonFaces();
  const std::string note = Host_.BarNote();
  SetCaption(note.empty() ? face.Caption : note);
}

void TTimerBtnDlg::showEvent(QShowEvent* event) {
  if (TimerBtnOk_->icon().isNull()) {
    // Drawn at build time at 16 pixels, and at 32 in the "@2x" files.
    QIcon okIcon;
    for (const char* file : {":/glyphs/ok.png", ":/glyphs/ok@2x.png"}) okIcon.addPixmap(ReadPng(file));
    for (const char* file : {":/glyphs/ok-disabled.png", ":/glyphs/ok-disabled@2x.png"}) {
      okIcon.addPixmap(ReadPng(file), QIcon::Disabled);
    }
    TimerBtnOk_->setIcon(okIcon);
  }
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

void TTimerBtnDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) ShowActiveCaption(isActiveWindow());
  if (event->type() == QEvent::PaletteChange) {
    ShowButtonColours();
    ShowActiveCaption(ActiveLook_);
  }
  QDialog::changeEvent(event);
}

void TTimerBtnDlg::ShowActiveCaption(bool active) {
  ActiveLook_ = active;
  // The caption strip stands in for a title bar: the selection's colours
  // while the bar is the active window, the field's colours otherwise. Where
  // the selection's text would not read on it, the selection's colour is
  // darkened (or lightened) until it does, as a title keeps its light text.
  const QPalette& system = palette();
  const TRgb text = Rgb(system.color(QPalette::Active, active ? QPalette::HighlightedText : QPalette::Text));
  TRgb back = Rgb(system.color(QPalette::Active, active ? QPalette::Highlight : QPalette::Base));
  if (active) {
    const bool lightText = RelativeLuminance(text) > 0.5;
    back = ReadableBlend(text, back, lightText ? TRgb{0, 0, 0} : TRgb{255, 255, 255});
  }
  QPalette strip = TmCaption_->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    strip.setColor(group, QPalette::Window, Colour(back));
    strip.setColor(group, QPalette::WindowText, Colour(ReadableOn(back, text)));
  }
  TmCaption_->setPalette(strip);
}

bool TTimerBtnDlg::eventFilter(QObject* watched, QEvent* event) {
  TDrag& drag = *Drag_;
  if (watched == this) {
    switch (event->type()) {
      case QEvent::ZOrderChange:
      case QEvent::WindowDeactivate:
        // Another window may have come over the bar: back on top, when the
        // user wants it there.
        if (drag.OnTop && isVisible() && !drag.Raising) {
          drag.Raising = true;
          raise();
          drag.Raising = false;
        }
        break;
      case QEvent::Hide:
        // A bar closed in the middle of a drag leaves no outline behind.
        if (drag.Dragging) {
          drag.Dragging = false;
          drag.Outline->hide();
        }
        break;
      default:
        break;
    }
    return QDialog::eventFilter(watched, event);
  }

  if (watched != TmCaption_) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return true;
      drag.DragRect = QRect(pos(), size());
      drag.LastMouse = mouse->globalPosition().toPoint();
      drag.Dragging = true;
      drag.Outline->ShowAt(drag.DragRect);
      return true;
    }
    case QEvent::MouseMove: {
      if (!drag.Dragging) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      // The bar stays put, so the differences of the global positions are
      // the mouse's moves.
      const QPoint now = mouse->globalPosition().toPoint();
      drag.DragRect.translate(now - drag.LastMouse);
      drag.LastMouse = now;
      drag.Outline->ShowAt(drag.DragRect);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return true;
      if (!drag.Dragging) return true;  // nothing was started, nothing to drop
      drag.Outline->hide();
      drag.Dragging = false;
      MoveBar(drag.DragRect.left(), drag.DragRect.top());
      return true;
    }
    default:
      return QDialog::eventFilter(watched, event);
  }
}
