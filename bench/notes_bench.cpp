/*
 * Times two jobs over received notes: sending a batch for collection, and listing and paging a
 * month of uncashed ones. Both fill their books through addNotes, whose due dates decide how many
 * notes a period holds. The first is compared with writing rows, the second with the same listing
 * over a book of that month alone.
 */
#include "measure.h"
#include "notes/reports/lists.h"
#include "notes/rules/collection.h"
#include "platform/report/document.h"

namespace qorin::bench {
namespace {

constexpr int kNotesADay = 100;

/// Received notes that fall due day after day, up to today.
void addNotes(test::Office& office, int count) {
  office.add(
      "bank", {{"編號", "01"}, {"行庫代號", "8880010"}, {"存款帳號", "00110000015"}, {"戶名", "晴天實業"}});
  populate(office.db(), "chki", count, [&](Row& note, int number) {
    // The division rounds towards zero, so the last 100 notes fall due today: of 10,000 notes,
    // number 9,901 gives -99 / 100 = 0 and number 9,900 gives -1, yesterday.
    const Date due = office.station.today().plusDays((number - count) / kNotesADay);
    note.set(
        {{"序號", padded(number)},
         {"票據號碼", "AB" + padded(number, 7)},
         {"票據金額", number},
         {"票到期日", due},
         {"預定兌現日", due},
         {"存款銀行", "01"},
         {"付款行庫", "8810017"},
         {"發票人帳號", "123456789"},
         {"付款人", "大昌貿易股份有限公司"}});
  });
}

/// Lists the candidates, builds the records, writes the file and stamps the notes.
void CollectionDiskette(benchmark::State& state) {
  const int count = int(state.range());
  test::Office office;
  addNotes(office, count);
  const auto send = [&] {
    logerror errors;
    const RowSet listed = notes::collectionCandidates(office.db(), {}, notes::Batch::Ordinary);
    const MediaBatch batch = notes::collectionBatch(office.db(), listed, office.station.today(), errors);
    if (!sendMedia(office.station, batch, u'A', errors) || errors.iserror()) state.SkipWithError("not sent");
  };
  // Timed once, since the job stamps its notes and a repeat would not start from the same book.
  report(state, secondsOf(send), writingFloor("chki", count));
}
MEASURED(CollectionDiskette)->Arg(10'000)->Arg(20'000);

/// Selects the last thirty days' uncashed notes and lays out their pages.
double listingAMonth(int count) {
  test::Office office;
  addNotes(office, count);
  const Date today = office.station.today();
  const notes::Period month{today.plusDays(-29), today};
  return bestSecondsOf(3, [&] {
    const notes::AccountList list = notes::b2未兌現應收票();
    const RowSet rows = list.rows(office.db(), month, {});
    const qorin::report::Report described = notes::accountReport(list, month, {}, {true, true});
    // The page count is not used further, so DoNotOptimize keeps the compiler from dropping the
    // work behind it.
    benchmark::DoNotOptimize(qorin::report::Document(described, rows, today).pageCount());
  });
}

void AMonthOf200000NotesAgainstThatMonthAlone(benchmark::State& state) {
  // The small book has 3,000 notes: its number 1 falls due -2,999 / 100 = -29 days from today, the
  // first day of the period listed.
  report(state, listingAMonth(200'000), listingAMonth(30 * kNotesADay));
}
MEASURED(AMonthOf200000NotesAgainstThatMonthAlone);

}  // namespace
}  // namespace qorin::bench
