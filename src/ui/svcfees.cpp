#include "ui/svcfees.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include "platform/qtstrings.h"
#include "session/feecheck.h"
#include "ui/dialogkit.h"
#include "ui/messages.h"
#include "ui/mnemonics.h"
#include "ui/typinglimit.h"

namespace {

constexpr int MaxTyped = 10;

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// A label sized to a new text; right to left its right edge stays put.
void FitToText(QLabel& label) {
  const int right = label.geometry().right();
  label.adjustSize();
  if (label.isRightToLeft()) label.move(right - label.width() + 1, label.y());
}

// A label's field; the label sized again to the text it shows now, its key
// letter's & taken out.
void SetBuddy(QLabel& label, QWidget* field) {
  label.setBuddy(field);
  label.adjustSize();
}

QLineEdit* AddEdit(QWidget* parent, const QString& name, const QString& text, QRect place) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->setGeometry(place);
  LimitTyping(*edit, MaxTyped);
  return edit;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, int top) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(364, top, 88, 33);
  return button;
}

}  // namespace

TSvcFeesDlg::TSvcFeesDlg(IMessages& messages, IHelp& help, bool& logDirty, std::function<std::string(int)> timerLabel,
                         QWidget* parent)
    : QDialog(parent), Messages_(messages), Help_(help), LogDirty_(logDirty), TimerLabel_(std::move(timerLabel)) {
  setObjectName(QStringLiteral("SvcFeesDlg"));
  setWindowTitle(tr("Tickwell - Service Fees"));
  SetFixedDialogFrame(*this, 470, 268);
  // Modal to the main window only: the help window, a window of its own,
  // stays usable while the dialog is open.
  setWindowModality(Qt::WindowModal);

  auto* bevel1 = new QFrame(this);
  bevel1->setObjectName(QStringLiteral("Bevel1"));
  bevel1->setGeometry(10, 10, 339, 247);
  bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  AddLabel(this, QStringLiteral("Label1"), tr("&Monthly Fee"), 28, 28);
  MonFee_ = AddEdit(this, QStringLiteral("MonFee"), QStringLiteral("0.00"), {140, 20, 89, 24});
  AddLabel(this, QStringLiteral("Label3"), tr("Free Hours"), 116, 60);
  AddLabel(this, QStringLiteral("Label4"), tr("Cost Per Hour"), 236, 60);
  AddLabel(this, QStringLiteral("Label2"), tr("&Combined"), 28, 92);
  ComFree_ = AddEdit(this, QStringLiteral("ComFree"), {}, {116, 84, 85, 24});
  ComCost_ = AddEdit(this, QStringLiteral("ComCost"), {}, {236, 84, 85, 24});
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int top = 124 + 32 * k;
    //: A row of the fees where the timer has no label yet; its number is its key letter.
    TLbl_[i] = AddLabel(this, QStringLiteral("T%1Lbl").arg(k + 1), tr("Timer &%1").arg(k + 1), 28, top + 8);
    TFree_[i] = AddEdit(this, QStringLiteral("T%1Free").arg(k + 1), {}, {116, top, 85, 24});
    TCost_[i] = AddEdit(this, QStringLiteral("T%1Cost").arg(k + 1), {}, {236, top, 85, 24});
  }
  // What each edit is, as a screen reader says it: its row's label and its
  // column's. A row's label is the buddy of its first edit.
  SetBuddy(*findChild<QLabel*>(QStringLiteral("Label1")), MonFee_);
  MonFee_->setAccessibleName(tr("Monthly Fee"));
  SetBuddy(*findChild<QLabel*>(QStringLiteral("Label2")), ComFree_);
  ComFree_->setAccessibleName(tr("Combined free hours"));
  ComCost_->setAccessibleName(tr("Combined cost per hour"));
  for (std::size_t i = 0; i < 4; ++i) {
    SetBuddy(*TLbl_[i], TFree_[i]);
    TFree_[i]->setAccessibleName(tr("Timer %1 free hours").arg(i + 1));
    TCost_[i]->setAccessibleName(tr("Timer %1 cost per hour").arg(i + 1));
  }

  OKBtn_ = AddButton(this, "OKBtn", tr("OK"), 22);
  OKBtn_->setDefault(true);
  QPushButton* cancelBtn = AddButton(this, "CancelBtn", tr("Cancel"), 66);
  QPushButton* helpBtn = AddButton(this, "HelpBtn", tr("&Help"), 109);
  connect(OKBtn_, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(cancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(helpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });

  QLabel* label5 = AddLabel(this, QStringLiteral("Label5"), tr("&Billing Cycle"), 364, 196);
  BCycle_ = AddEdit(this, QStringLiteral("BCycle"), QStringLiteral("1"), {364, 220, 69, 24});
  SetBuddy(*label5, BCycle_);
  BCycle_->setAccessibleName(tr("Billing Cycle"));
  // F1 as the Help button.
  connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, [this] { HelpBtnClick(); });
  MirrorPlacesRightToLeft(*this);
}

int TSvcFeesDlg::ShowModal() { return exec(); }

TFeeSchedule TSvcFeesDlg::Fees() const {
  TFeeSchedule fees;
  fees.MonFee = S(MonFee_->text());
  fees.BCycle = S(BCycle_->text());
  fees.ComFree = S(ComFree_->text());
  fees.ComCost = S(ComCost_->text());
  for (std::size_t i = 0; i < 4; ++i) {
    fees.TFree[i] = S(TFree_[i]->text());
    fees.TCost[i] = S(TCost_[i]->text());
  }
  return fees;
}

void TSvcFeesDlg::SetFees(const TFeeSchedule& fees) {
  MonFee_->setText(Q(fees.MonFee));
  BCycle_->setText(Q(fees.BCycle));
  ComFree_->setText(Q(fees.ComFree));
  ComCost_->setText(Q(fees.ComCost));
  for (std::size_t i = 0; i < 4; ++i) {
    TFree_[i]->setText(Q(fees.TFree[i]));
    TCost_[i]->setText(Q(fees.TCost[i]));
  }
}

void TSvcFeesDlg::OKBtnClick() {
  TFeeSchedule fees = Fees();
  const bool valid = CheckFees(fees);
  // The blanks stay removed whether or not the texts passed.
  SetFees(fees);
  if (!valid) {
    Messages_.Error(tr("Tickwell Service Fees").toStdString(),
                    tr("An error occurred converting one of the numeric values.").toStdString());
    return;
  }
  LogDirty_ = true;
  accept();
}

void TSvcFeesDlg::CancelBtnClick() { reject(); }

void TSvcFeesDlg::reject() {
  // A hidden dialog holds what the parameter file put there, not a copy to go back to.
  if (isVisible()) SetFees(Restore_);
  QDialog::reject();
}

void TSvcFeesDlg::HelpBtnClick() { Help_.ShowHelp(3); }

void TSvcFeesDlg::FormShow() {
  Restore_ = FeeRestoreCopy(Fees());
  // Each row's key letter is one no other label or button of the dialog has.
  QString taken;
  for (const char* fixed : {"Label1", "Label2", "Label5"}) taken += KeyLetter(findChild<QLabel*>(fixed)->text());
  taken += KeyLetter(findChild<QPushButton*>("HelpBtn")->text());
  for (int k = 0; k < 4; ++k) {
    const std::string label = TimerLabel_ ? TimerLabel_(k) : std::string();
    QLabel* row = TLbl_[static_cast<std::size_t>(k)];
    const QString text = label.empty() ? tr("Timer %1").arg(k + 1) : Q(label);
    row->setText(WithMnemonic(text, taken));
    FitToText(*row);
  }
}

void TSvcFeesDlg::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    FormShow();
    CentreOnScreen(*this);
    // The first field, to be typed in at once.
    MonFee_->setFocus(Qt::OtherFocusReason);
    MonFee_->selectAll();
  }
  QDialog::showEvent(event);
}
