/*
 * Drives a maintenance screen around one draft: showRow() loads a stored row into it, newRow()
 * starts an empty or carried one, and write() stores it and shows the result. Commands that leave
 * a row first pass mayLeaveRow(), which may save, drop the edits or keep the user there. rows()
 * combines the fixed restriction with Find's filter and feeds both the movement buttons and the
 * browse page. The browse grid and the draft must stand on the same row, so showRow() and write()
 * bring the grid along while it is visible.
 */
#include "shell/forms/baseform.h"

#include "platform/store/serial.h"
#include "shell/dialogs/搜尋條件設定.h"
#include "shell/forms/input.h"

namespace qorin {

// The base is built first, from settings that are still whole. Only then are they moved into
// settings_, which draft_ reads and which must therefore stay declared before it.
baseform::baseform(Context& context, Settings settings)
    : Form(context, {settings.caption, settings.使用權限系統編碼, settings.variables + Fields{L("check1")},
                     settings.closeBox, settings.setcentury}),
      settings_(std::move(settings)),
      draft_(database(), settings_.dbf, settings_.key, settings_.cviews) {
  // At either end nothing lies beyond, so the current row is read again instead: Next on the last
  // row shows that row as it is stored now. Without a stored row both directions lead to the
  // first.
  const auto neighbour = [this](bool next) -> std::optional<Row> {
    const auto& here = draft_.stored();
    if (!here) return rows().first();
    const RowSet found = next ? rows().after(*here, 1) : rows().before(*here, 1);
    return found.isEmpty() ? nearest(*here) : found.front();
  };
  bar_ = {
      .cmdTop = {"首筆(&T)", [this] { move([this] { return rows().first(); }); }},
      .cmdPrev = {"上筆(&U)", [=, this] { move([&] { return neighbour(false); }); }},
      .cmdNext = {"下筆(&N)", [=, this] { move([&] { return neighbour(true); }); }},
      .cmdEnd = {"末筆(&L)", [this] { move([this] { return rows().last(); }); }},
      .cmdFind = {"尋找(&F)", [this] { find(); }},
      .cmdPrint = {"印表(&P)"},
      .cmdNew = {"新增(&A)", [this] { newRow(); }, true},
      .cmdSave = {"存檔(&S)", [this] { save(); }, true},
      .cmdDelete = {"刪除(&D)", [this] { deleteRow(); }, true},
      .cmdExit = {"離開(&X)", [this] { exit(); }},
  };
}

void baseform::completed() {
  if (settings_.buttonBar) addButtonBar();
}

void baseform::addButtonBar() {
  std::vector<Item> items;
  for (txtbtns::Command* command :
       {&bar_.cmdTop, &bar_.cmdPrev, &bar_.cmdNext, &bar_.cmdEnd, &bar_.cmdFind, &bar_.cmdPrint, &bar_.cmdNew,
        &bar_.cmdSave, &bar_.cmdDelete, &bar_.cmdExit}) {
    // A command without work gets no button. Print has none until onPrint() supplies it.
    if (!command->click) continue;
    Item item = button(command->caption, command->click);
    if (command->writes) {
      // With lockpages the writing commands are off on the browse page. Elsewhere they need a row,
      // except New, which must work on an empty table.
      item = item.writes().enabledWhen([this, command] {
        return (!isBrowsing() || !settings_.lockpages) && (hasRow() || command == &bar_.cmdNew);
      });
    }
    // Enter on the last box leads to Save; the others have their access keys.
    if (command != &bar_.cmdSave && command != &bar_.cmdExit) item = item.noTab();
    if (command == &bar_.cmdExit || command == &bar_.cmdDelete) item = item.cancels();
    items.push_back(item);
  }
  if (settings_.check1) items.push_back(check("連續新增", "check1").writes().noTab());
  buttons(items);
}

void baseform::opened() {
  // Until this is set, reactivated() does nothing, so it cannot load a row ahead of the start row
  // chosen here.
  started_ = true;
  // A row that the screen has already shown, for example through seek(), is kept.
  if (!hasRow()) showRow(settings_.start == Start::FirstRow ? rows().first() : rows().last());
  focusFirst();
  if (!hasRow() && settings_.newWhenEmpty) newRow();
}

Browser* baseform::browsePage(
    const QString& title, GridColumns columns, const Rows& below, const Rows& above) {
  browser_ = new Browser(*this, rows(), std::move(columns));
  browser_->setAccessibleName(title);
  browser_->setVisibleRows(below.empty() && above.empty() ? 12 : 8);
  browser_->onRowChange = [this] { browsed(); };
  browser_->onActivate = [this] {
    showPage(0);
    focusFirst();
  };
  Rows all = above;
  all.push_back({browser_});
  all.insert(all.end(), below.begin(), below.end());
  browsePosition_ = page(title, all);
  return browser_;
}

grid1* baseform::linesGrid(grid1::Settings settings, GridColumns columns) {
  auto* grid = new grid1(*this, draft_, std::move(settings), std::move(columns));
  lineGrids_.push_back(grid);
  return grid;
}

Grid* baseform::linesList(GridColumns columns) {
  auto* grid = new Grid(*this, lines().table(), std::move(columns));
  grid->useRows(lines());
  grid->setVisibleRows(4);
  return lineGrids_.emplace_back(grid);
}

Item baseform::related(const QString& label, const Name& table, const Names& keyFields, const Name& field) {
  return relativefield(
      label, table, [this, keyFields] { return row().values(keyFields); }, field);
}

GridColumn baseform::relatedColumn(
    const QString& heading, const Name& table, const Names& keyFields, const Name& field) {
  const Field& shown = database().table(table).field(field);
  const auto value = [=, this](const Row& row) {
    return database().findOrBlank(table, row.values(keyFields))[field];
  };
  // The column is capped at 24: a field 40 wide gets 24, one 10 wide keeps 10.
  return {heading, value, std::min(shown.width, 24), shown.decimals};
}

Binding baseform::bindField(const Item& item) {
  const Name name = item->field;
  // The first key box bound becomes the place where newRow() puts the cursor when settings name no
  // other.
  if (item->keyBox && keyBox_.isEmpty()) keyBox_ = name;
  // The functions ask row() afresh on each call instead of holding a reference, so the binding
  // follows the draft from row to row.
  return {row().table().field(name), [this, name] { return row()[name]; },
          [this, name](const Value& value) { row().set(name, value); },
          [this] { return hasRow() && !isReadOnly(); }};
}

bool baseform::beforeRule(const Item& item) {
  if (!item->keyBox) return true;
  // A proposed number that is still unchanged is not checked here, because the save replaces it if
  // another station has taken it. A number typed over it is checked like any key.
  const bool isProposal = appendmode() && !proposed_.isEmpty() && row()[item->field] == Value(proposed_);
  return isProposal || keyvalid(settings_.key, item->field);
}

bool baseform::keyvalid(const Names& fields, const Name& emptied) {
  if (draft_.isBlank(fields) || !draft_.isTaken(fields)) return true;
  boxwow(takenKeyMessage(row(), fields));
  row().clear(emptied.isEmpty() ? fields.back() : emptied);
  return false;
}

bool baseform::keypressed() const {
  const Name typedIn = fieldBeingTyped();
  // Typing into a screen variable is no edit of the row, even when the row has a field of the same
  // name.
  const bool typesIntoDraft =
      !vars().table().has(typedIn) && (row().table().has(typedIn) || draft_.hasLineField(typedIn));
  // What a screen works out for a read-only user is only shown.
  return !isReadOnly() && (draft_.isChanged() || typesIntoDraft);
}

Query baseform::rows() const {
  return database().from(settings_.dbf).orderBy(settings_.key).where(settings_.restriction && filter_);
}

void baseform::showRow(const std::optional<Row>& stored) {
  // Must be worked out before draft_.show() replaces the stored row. The line grids keep their
  // position when the same row is shown again and go back to the top for another.
  const bool sameRow = stored && !appendmode() && draft_.stored() && draft_.stored()->id() == stored->id();
  draft_.show(stored);
  discardTyping();
  for (Grid* grid : lineGrids_) grid->setPosition(sameRow ? grid->position() : 0);
  rowShown();
  if (!isBrowsing()) return;
  const Row* listed = browser_->current();
  // The grid reads its window anew only when it stands on another row or holds older contents.
  // Picking an up-to-date row in the grid therefore causes no second read.
  if (!stored || !listed || listed->id() != stored->id() || *listed != *stored) pageChanged(browsePosition_);
}

bool baseform::seek(const Values& key) {
  const Condition wanted = keyIs(settings_.key, key);
  auto found = rows().where(wanted).first();
  // Looks under Find's filter first, so the filter survives when the row is within it. The second
  // try drops the filter but never the restriction.
  if (!found) {
    found =
        database().from(settings_.dbf).orderBy(settings_.key).where(settings_.restriction && wanted).first();
    if (!found) return false;
    filter_ = {};  // A row that the user asks for by name outranks an earlier Find.
  }
  showRow(found);
  return true;
}

/// The row as it is now or, when it is gone, the one after it, or the last.
std::optional<Row> baseform::nearest(const Row& row) const {
  // Find's filter is left out on purpose here: a row edited so that it no longer matches stays on
  // the screen after the save. Only a row that is gone, or fails the restriction, gives way to a
  // neighbour under rows().
  const auto stored = database().from(settings_.dbf).where(settings_.restriction && isRow(row)).first();
  if (stored) return stored;
  const RowSet following = rows().after(row, 1);
  return following.isEmpty() ? rows().last() : following.front();
}

void baseform::revert() { showRow(draft_.stored() ? nearest(*draft_.stored()) : rows().last()); }

void baseform::reactivated() {
  // Coming back to the screen reads the row again only when nothing could be lost: no new row, no
  // edits and no box being typed in.
  if (!started_ || appendmode() || keypressed() || !fieldBeingTyped().isEmpty()) return;
  attempt([this] {
    revert();
    // showRow() skips the grid when its current row is unchanged, but the rows around it may have
    // changed, so the grid is read here in any case.
    if (isBrowsing()) pageChanged(browsePosition_);
  });
  refresh();
}

void baseform::propose(const Name& field, const Value& value) {
  if (row().isBlank(field)) fillIn([&] { row().set(field, value); });
}

void baseform::fillIn(const Action& work) {
  // An earlier edit by the user must go on counting. Only a draft that was clean before the work
  // is marked clean after it.
  const bool wasChanged = draft_.isChanged();
  work();
  if (!wasChanged) draft_.countAsUnchanged();
}

bool baseform::mayLeaveRow() { return askAboutEdits(true); }

// A closing screen keeps its edits until it is gone: another screen may yet keep the user.
bool baseform::askAboutEdits(bool dropOnNo) {
  if (!keypressed() || isReadOnly()) return true;
  const Answer answer = boxync("資料已修改, 是否存檔?");
  if (answer == Answer::No && dropOnNo) revert();
  // Yes means leaving the box being edited first and then saving; if either is refused, the user
  // stays. No lets the caller go on, and any other answer keeps the user here.
  return answer == Answer::No || (answer == Answer::Yes && leave() && saveOnly());
}

void baseform::move(const std::function<std::optional<Row>()>& target) {
  // The target is evaluated only after the question, because saving or reverting may change the
  // row it is relative to.
  if (mayLeaveRow()) showRow(target());
}

void baseform::find() {
  if (!mayLeaveRow()) return;
  const Query all = database().from(settings_.dbf).orderBy(settings_.key).where(settings_.restriction);
  const auto chosen = 搜尋條件設定(context(), all, conditions_).choose();
  if (!chosen) return;
  filter_ = *chosen;
  // Lifting the filter keeps the user on the current row, while a new filter goes to its first
  // match.
  showRow(filter_.passesAll() && draft_.stored() ? nearest(*draft_.stored()) : rows().first());
  if (isBrowsing()) pageChanged(browsePosition_);
}

void baseform::lockpages() {
  // The browse page closes as soon as there is a new row or an edit, but never while the user is
  // on it.
  if (browser_ && settings_.lockpages)
    setPageEnabled(browsePosition_, isBrowsing() || !(appendmode() || keypressed()));
}

void baseform::pageChanged(int position) {
  if (position == browsePosition_) browser_->setQuery(rows(), draft_.stored());
}

void baseform::browsed() {
  if (!browser_->current()) return;
  // A copy, since write() may reload the grid and replace the row that current() points to.
  const Row chosen = *browser_->current();
  const bool writes = !settings_.lockpages && keypressed() && !isReadOnly();
  // After a failed write the grid is put back on the draft's stored row and the chosen one is not
  // shown.
  if (writes && !attempt([this] { write(); })) return pageChanged(browsePosition_);
  showRow(nearest(chosen));
}

QString baseform::newcode() { return Serial(database().from(settings_.dbf), settings_.key.front()).next(); }

void baseform::newRow() {
  if (isReadOnly() || !mayLeaveRow()) return;
  saveoldvalue();
  // Carried values must be taken before startNew() replaces the current row.
  Row first(row().table());
  if (settings_.autocarry) first.take(row());
  draft_.startNew(first);
  discardTyping();
  showPage(0);
  // Runs before newcode(), so an override can derive the number from the first values.
  newinit();
  proposed_ = settings_.autoserialno == Numbering::Proposed ? newcode() : QString();
  // With AtSave proposed_ is empty here, so the key stays blank until the save takes a number.
  if (settings_.autoserialno != Numbering::Typed) row().set(settings_.key.front(), proposed_);
  // First values and the proposed number are no edits: leaving an untouched new row raises no
  // question.
  draft_.countAsUnchanged();
  for (Grid* grid : lineGrids_) grid->setPosition(0);
  rowShown();
  const Name target = settings_.newfocus.isEmpty() ? keyBox_ : settings_.newfocus;
  target.isEmpty() ? focusFirst() : focus(target);
}

void baseform::write() {
  // Both copies are taken before the save, which may change the draft. They tell afterwards what
  // the user saw and which row was being edited.
  const Row typed = row();
  const std::optional<Row> asRead = draft_.stored();
  Row written;
  try {
    written = draft_.save(
        {settings_.autoserialno, proposed_, [this] { return newcode(); }, [this] { duringsave(); }});
  } catch (const Conflict&) {
    // The screen shows what is stored, as after any save; a row that is gone gives way to its neighbour.
    if (!appendmode()) showRow(draft_.stored() ? draft_.stored() : nearest(asRead.value()));
    throw;
  }
  // Must precede draft_.show(), after which the row is no longer new. If 0012 was proposed and
  // kept but 0013 was stored, the user is told; a number the user typed raises no notice.
  const bool wasProposed =
      appendmode() && !proposed_.isEmpty() && typed[settings_.key.front()] == Value(proposed_);
  draft_.show(written);
  rowShown();
  if (wasProposed && row()[settings_.key.front()] != Value(proposed_)) {
    boxdone("編號 " + proposed_ + " 已被其他工作站使用，本筆改為 " + row().text(settings_.key.front()));
  }
  if (isBrowsing()) pageChanged(browsePosition_);
}

bool baseform::saveOnly() {
  // The order matters: beforesave() may ask and refuse before anything is written, and aftersave()
  // runs only once the write has succeeded.
  if (isReadOnly() || !hasRow() || !beforesave() || !attempt([this] { write(); })) return false;
  refresh();
  if (writemessage) boxwait("存檔成功!");
  aftersave();
  return true;
}

bool baseform::save() {
  if (!saveOnly()) return false;
  if (vars().flag("check1")) newRow();
  return true;
}

void baseform::edited() {
  // Immediate writing covers real changes to stored rows only. A new row waits for an explicit
  // save, and a refused value is not written.
  if (!forcesave() || isReadOnly() || appendmode() || isValueRefused() || !draft_.isChanged()) return;
  write();
}

void baseform::deleteRow() {
  if (isReadOnly() || !hasRow()) return;
  // A new row has nothing stored to delete, so deleting it just abandons the draft without a
  // question.
  if (appendmode()) return revert();
  if (!beforedelete() || !yesno("確定刪除本筆資料?")) return;
  const Row deleted = draft_.erase([this](const Row& row) { duringdelete(row); });
  afterdelete();
  // The erased row still carries its key, which is enough to find the row that followed it, or
  // else the last.
  showRow(nearest(deleted));
}

}  // namespace qorin
