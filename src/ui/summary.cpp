#include "ui/summary.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/windowdates.h"
#include "ui/dialogkit.h"
#include "ui/programfont.h"

namespace {

constexpr int TimerRows = 5;
constexpr int Columns = 3;  // used, free left, charge

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TSummaryDlg::TSummaryDlg(QWidget* parent) : QDialog(parent, FixedDialogFlags()) {
  setObjectName("SummaryDlg");
  setWindowTitle(tr("Tickwell Summary"));
  setFont(ProgramFont());
  auto* layout = new QVBoxLayout(this);

  auto* cycle = new QFormLayout;
  const auto addFigure = [this](QFormLayout* form, TFigure figure, const char* name, const QString& text) {
    auto* value = new QLabel(this);
    value->setObjectName(name);
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* label = new QLabel(text, this);
    label->setBuddy(value);
    form->addRow(label, value);
    Figures_[static_cast<std::size_t>(figure)] = value;
  };
  addFigure(cycle, Cycle, "Cycle", tr("Billing cycle"));
  layout->addLayout(cycle);

  Timers_ = new QTableWidget(TimerRows, Columns, this);
  Timers_->setObjectName("Timers");
  Timers_->setAccessibleName(tr("Time on line"));
  //: The columns of each timer's row: the time used, the free time left, what it costs.
  Timers_->setHorizontalHeaderLabels({tr("Used"), tr("Free left"), tr("Charge")});
  Timers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Timers_->setSelectionMode(QAbstractItemView::NoSelection);
  Timers_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Timers_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Timers_->setShowGrid(false);
  Timers_->setFrameShape(QFrame::NoFrame);
  // The figures read on the window's own colour, as the labels beside them.
  Timers_->viewport()->setBackgroundRole(QPalette::Window);
  for (int row = 0; row < TimerRows; ++row) {
    Timers_->setVerticalHeaderItem(row, new QTableWidgetItem(row == AllTimersRow ? tr("All timers") : QString()));
    for (int column = 0; column < Columns; ++column) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setFlags(Qt::ItemIsEnabled);
      Timers_->setItem(row, column, item);
    }
  }
  // Wide enough for a long month's hours and a large bill, so that the
  // window keeps its size as the figures grow.
  const QFontMetrics metrics(font());
  const int width = metrics.horizontalAdvance("0000:00:00") + 2 * metrics.horizontalAdvance('x');
  Timers_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Timers_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Timers_->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
  Timers_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int column = 0; column < Columns; ++column) Timers_->setColumnWidth(column, width);
  // The row headings: a long timer label, or the all-timers row's own
  // heading where the language makes that the longer one.
  const int headings =
      std::max(metrics.horizontalAdvance("Extended hour"), metrics.horizontalAdvance(tr("All timers")));
  Timers_->verticalHeader()->setMinimumWidth(headings + metrics.height());
  Timers_->setFixedSize(
      Timers_->verticalHeader()->minimumWidth() + Columns * width,
      Timers_->horizontalHeader()->sizeHint().height() + TimerRows * Timers_->verticalHeader()->defaultSectionSize());
  layout->addWidget(Timers_);

  auto* money = new QFormLayout;
  addFigure(money, MonthlyFee, "MonthlyFee", tr("Monthly fee"));
  addFigure(money, CostSoFar, "CostSoFar", tr("Cost so far"));
  addFigure(money, Forecast, "Forecast", tr("Forecast for the whole cycle"));
  layout->addLayout(money);

  Note_ = new QLabel(this);
  Note_->setObjectName("Note");
  Note_->setWordWrap(true);
  Note_->hide();
  layout->addWidget(Note_);
  auto* close = new QPushButton(tr("&Close"), this);
  close->setObjectName("CloseBtn");
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  layout->addWidget(close, 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TSummaryDlg::TimerText(int row, int column) const {
  if (column == 0) return Timers_->verticalHeaderItem(row)->text();
  return Timers_->item(row, column - 1)->text();
}

QString TSummaryDlg::FigureText(TFigure figure) const { return Figures_[static_cast<std::size_t>(figure)]->text(); }

void TSummaryDlg::ShowFigures(const TCostTexts& texts, const std::array<std::string, 4>& labels, bool unreadable) {
  Figures_[Cycle]->setText(WindowDateSpan(texts.CycleFirstDay, texts.CycleLastDay));
  const auto set = [this](int row, int column, const std::string& text) {
    Timers_->item(row, column)->setText(Q(text));
  };
  for (std::size_t k = 0; k < 4; ++k) {
    const int row = static_cast<int>(k);
    Timers_->verticalHeaderItem(row)->setText(Q(labels[k]));
    set(row, 0, texts.Used[k]);
    set(row, 1, texts.FreeLeft[k]);
    set(row, 2, texts.Charges[k]);
  }
  set(AllTimersRow, 0, texts.CombinedUsed);
  set(AllTimersRow, 1, texts.CombinedFreeLeft);
  set(AllTimersRow, 2, texts.CombinedCharge);
  Figures_[MonthlyFee]->setText(Q(texts.Monthly));
  Figures_[CostSoFar]->setText(Q(texts.Cost));
  Figures_[Forecast]->setText(Q(texts.Forecast));
  for (QLabel* figure : Figures_) KeepSteadyWidth(figure);
  Note_->setText(unreadable ? tr("The log could not be read: the figures hold the session being timed alone.")
                            : QString());
  Note_->setVisible(unreadable);
}

void TSummaryDlg::KeepSteadyWidth(QLabel* figure) {
  // As the seconds go by its width, and so the window's, keep their size,
  // which the window system would otherwise be asked to change and to report
  // back at every second.
  const QString text = figure->text();
  QString form = text;
  for (QChar& c : form) {
    if (c.isDigit()) c = u'0';
  }
  QString& kept =
      Forms_[static_cast<std::size_t>(std::find(Figures_.begin(), Figures_.end(), figure) - Figures_.begin())];
  int width = figure->sizeHint().width();
  if (form != kept) {
    kept = form;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
      QString sample = form;
      sample.replace(u'0', QChar(digit));
      figure->setText(sample);
      width = std::max(width, figure->sizeHint().width());
    }
    figure->setText(text);
    figure->setMinimumWidth(width);
  } else if (width > figure->minimumWidth()) {
    // Digits mixed can come out a pixel wider than any one of them.
    figure->setMinimumWidth(width);
  }
}
