#include "shell/screens/s7系統資料備份.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QScopeGuard>

#include "shell/rules/backup.h"

namespace qorin {
namespace {

const QString kUsualFolder = "C:\\ZVBACKUP\\";
// Wider than what is usually typed, since a chosen folder must never be cut into another.
constexpr int kLongestPath = 1024;

}  // namespace

s7系統資料備份::s7系統資料備份(Context& context)
    : Form(context, {.caption = "系統資料備份", .variables = {C("備份位置", kLongestPath)}}),
      line_(new QLabel) {
  vars().set("備份位置", kUsualFolder);
  line_->setAccessibleName("進度");
  line_->setTextFormat(Qt::PlainText);
  line_->setAlignment(Qt::AlignCenter);
  content({{box("備份位置:", "備份位置").width(50), button("瀏覽(&W)", [this] { browse(); }).noTab()}});
  buttons({okButton([this] { start(); }, "確定").enabledWhen([this] { return !complete_; }),
           cancelButton("取消").id("取消")});
  content({{line_}});
  line_->hide();  // until a backup starts, so that no empty band stands under the buttons
}

void s7系統資料備份::browse() {
  const QString chosen = QFileDialog::getExistingDirectory(this, "備份位置", QDir::homePath());
  vars().set("備份位置", chosen.isEmpty() ? kUsualFolder : QDir::toNativeSeparators(chosen));
}

void s7系統資料備份::start() {
  frmbar progress;
  progress.standClearOf(line_);
  job_ = &progress;
  const auto told = qScopeGuard([this] { job_ = nullptr; });
  const QString folder = vars().text("備份位置");
  const QStringList failures = progress.run([&] { return backUp(station(), folder, *this); });
  complete_ = failures.isEmpty();
  show(complete_ ? "資料備份完成!" : "備份不完整，請排除問題後再按<確定>重試.");
  for (const QString& failure : failures) boxwow(failure);
  if (complete_) focus("取消");
}

// Told by the backup, on the job's thread.
void s7系統資料備份::setWeights(const std::vector<double>& weights) { job_->setWeights(weights); }

void s7系統資料備份::grow(const QString& label) {
  job_->grow(label);
  onWindowThread(line_, [this, label] { show(label); });
}

void s7系統資料備份::part(double done) { job_->part(done); }

void s7系統資料備份::show(const QString& label) {
  line_->setText(label);
  if (line_->isHidden()) {
    line_->show();
    // The window grows to the line now: the copies run before the event loop would lay it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
  line_->repaint();
}

}  // namespace qorin
