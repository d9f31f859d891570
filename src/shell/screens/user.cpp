/*
 * Edits users and their rights, one three-state button for each right in the edition. The row is
 * the one place where rights are changed: clicks, the two bar commands and the defaults of a new
 * user write numbers into it, and refreshing carries them to the buttons. A button therefore never
 * steps its own state, and code that changes a right must write to the row.
 */
#include "shell/screens/user.h"

#include <QPainter>
#include <QPushButton>

namespace qorin {
namespace {

Name rightField(int right) { return schema::numbered("sys", right); }

QString accessName(Access access) {
  return access == Access::Full ? "完全開放" : access == Access::ReadOnly ? "僅可查閱" : "不可使用";
}

/// A tick, an eye or a bar, on a disc.
QIcon accessPicture(Access access) {
  // Drawn at 64 pixels and scaled down when the button paints it at 18.
  QPixmap picture(64, 64);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(
      access == Access::Full ? QColor(34, 139, 84)
      : access == Access::ReadOnly
          ? QColor(214, 138, 16)
          : QColor(196, 60, 60));
  painter.drawEllipse(2, 2, 60, 60);
  painter.setPen(
      QPen(Qt::white, access == Access::ReadOnly ? 5 : 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (access == Access::Full) painter.drawPolyline(QPolygon({{18, 33}, {28, 43}, {46, 22}}));
  if (access == Access::None) painter.drawLine(18, 32, 46, 32);
  if (access == Access::ReadOnly) {
    painter.drawEllipse(12, 20, 40, 24);
    painter.drawEllipse(29, 29, 6, 6);
  }
  return picture;
}

}  // namespace

/// One right. A click or the space bar steps from no access to full access to read-only.
class 使用權限 : public QAbstractButton {
 public:
  explicit 使用權限(int right) {
    setText(rightLabel(right));
    setAccessibleName(text());
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

  void setValue(Access access) {
    // The description doubles as the button's memory of its value, which spares drawing the same
    // picture again at each refresh. It starts empty, so the first call gets through.
    if (accessibleDescription() == accessName(access)) return;
    setAccessibleDescription(accessName(access));
    setIcon(accessPicture(access));
  }

  // Room for 13 full-width characters, plus 44 for the 30 before the label, the 8 after the state
  // and a little between. A height of 28 leaves 5 above and below the icon.
  QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(u'權') * 13 + 44, 28}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Midlight));
    painter.setBrush(palette().base());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    icon().paint(&painter, 6, 5, 18, 18);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(rect().adjusted(30, 0, 0, 0), Qt::AlignVCenter, text());
    painter.setPen(palette().color(QPalette::Dark).darker(130));
    painter.drawText(
        rect().adjusted(0, 0, -8, 0), Qt::AlignVCenter | Qt::AlignRight, accessibleDescription());
  }
};

user::user(Context& context, const Edition& edition)
    : baseform(context, {.caption = "使用者設定", .dbf = "user", .key = {"username"}, .lockpages = false}),
      rights_(edition.rights),
      granted_(edition.granted) {
  std::vector<Item> items;
  for (int right : rights_) {
    auto* control = controls_.emplace_back(new 使用權限(right));
    connect(control, &QAbstractButton::clicked, this, [this, right] {
      // The number goes 0, 1, 2 and back to 0, so the order of the Access values decides the order
      // of the clicks.
      run([&] { row().set(rightField(right), (row().integer(rightField(right)) + 1) % 3); });
    });
    // Without a row there is nothing to write to, so the button is disabled.
    items.push_back(Item(control).enabledWhen([this] { return hasRow(); }));
  }
  std::vector<Item> columns;
  // Up to three columns, filled downwards, with the height rounded up: 10 rights give 4, 4 and 2,
  // while 4 rights give just two columns of 2. With no rights the height is 0, but the loop is
  // never entered.
  for (size_t first = 0, height = (items.size() + 2) / 3; first < items.size(); first += height) {
    columns.push_back(group(
        "", inColumns({items.begin() + qsizetype(first),
                       items.begin() + qsizetype(std::min(first + height, items.size()))},
                      1)));
  }
  editPage(
      "資料維護",
      {
          {keyBox("使用者名稱", "username"), box("中文名稱", "cname")},
          {group("使用權限 (按一下或按空白鍵切換)", {columns})},
      });
  // The spare width goes to the names, as on the other screens, not to the short user name.
  browsePage("瀏覽", {{"使用者名稱", "username"}, shown("中文名稱", "cname").width(12)});
  // The find and print places on the bar are taken over here to close or open every right of the
  // user at once.
  bar().cmdFind = {"關閉(&F)", [this] { setAll(Access::None); }, true};
  bar().cmdPrint = {"開放(&P)", [this] { setAll(Access::Full); }, true};
}

void user::newinit() {
  // Rights outside granted_ are not written here and keep what the new row holds.
  for (int right : granted_) row().set(rightField(right), int(Access::Full));
}

void user::setAll(Access access) {
  for (int right : rights_) row().set(rightField(right), int(access));
}

void user::refreshing() {
  baseform::refreshing();
  // controls_ was filled in the order of rights_, so one index serves both; anything that adds or
  // reorders buttons must keep them in step.
  for (size_t i = 0; i < rights_.size(); ++i)
    controls_[i]->setValue(Access(row().integer(rightField(rights_[i]))));
}

}  // namespace qorin
