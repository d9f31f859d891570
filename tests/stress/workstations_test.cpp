// Real processes on one folder. The seed fixes what each does; how they interleave is up to the system.

#include <QDeadlineTimer>
#include <QThread>

#include "bankops/rules/returnfiles.h"
#include "platform/files/file.h"
#include "shell/rules/folders.h"
#include "shell/rules/upgrade.h"
#include "stress/business.h"
#include "stress/harness.h"
#include "stress/screens.h"

namespace qorin::stress {
namespace {

constexpr int kWorkstations = 8;
constexpr int kMostTries = 1'000;
// Payables start far above the remittances that the workers enter themselves, so their amounts
// never coincide. Even with 240 rounds those run only from 1 to 8 * 240 = 1920, and the sorted
// list of both is simply one run after the other.
constexpr int kFirstPayable = 500'001;

/// As a user does when told that someone else was busy or quicker.
template <typename Expected>
void persist(Random& random, const std::function<void()>& work) {
  // Repeats the work as a whole, so whatever it did before the refusal is done again. The bound of
  // the random pause grows by 10 ms with each try, which draws apart processes that keep
  // colliding. A refusal of another kind, or the one at the last try, goes on to the caller with
  // its own type.
  for (int tries = 1;; ++tries) {
    try {
      return work();
    } catch (const Refusal& refusal) {
      const bool isExpected = dynamic_cast<const Busy*>(&refusal) || dynamic_cast<const Expected*>(&refusal);
      if (!isExpected || tries == kMostTries) throw;
      QThread::msleep(random.below(10 * tries));
    }
  }
}

// Consecutive numbers in ascending order: run(500001, 3) gives 500001, 500002, 500003. Compared
// with a sorted column, it shows a duplicate as well as a gap; run(n, 1) expects a single row
// holding n.
QList<qint64> run(qint64 first, int count) {
  QList<qint64> numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

std::unique_ptr<Workstation> started(const QString& home, Random& random) {
  std::unique_ptr<Workstation> station;
  persist<Refusal>(random, [&] {
    auto starting = stationIn(home);
    start(*starting);
    // Handed over only once start() has succeeded. A try that is refused destroys its own station
    // before the next one begins.
    station = std::move(starting);
  });
  return station;
}

/// Puts a copy of a diskette's file where the bank collects them.
void takeToBank(const QString& home, const Drives& drives, QChar drive, const QString& name) {
  // The pile's name is the drive letter and the file's name, as in "Drmt0.dat". The workers of a
  // day have a letter each, so no two of them append to the same pile.
  QFile pile(QDir(home).filePath(drive + name));
  const QByteArray bytes = drives.read(Drives::pathOn(drive, name));
  if (!pile.open(QIODevice::Append) || pile.write(bytes) != bytes.size()) throw Refusal(pile.errorString());
}

/// Workers 0 and 1 wait for each other at that place.
void meet(const QString& home, int index, int place) {
  const auto mark = [&](int who) { return QDir(home).filePath(QString("%1 at %2").arg(who).arg(place)); };
  // The own mark is written before the wait, or both would wait for ever. Marks stay in the
  // folder, so each meeting needs a place number not used before; a used one would let a worker
  // pass at once.
  writeFile(mark(index), {});
  for (const QDeadlineTimer patience(30'000); !QFileInfo::exists(mark(1 - index)); QThread::msleep(1)) {
    if (patience.hasExpired()) throw std::runtime_error("the other workstation did not come");
  }
}

// Each part takes the home folder, the workstation's index and the rounds that it works.
using Play = std::function<void(const QString& home, int index, int rounds, Random& random)>;

Part::Play station(Play play) {
  return [=](const QStringList& arguments) {
    const int index = arguments.value(1).toInt();
    // Seeded with the index, so the workers of one test differ in their order of chores and their
    // pauses.
    Random random(index);
    play(arguments.value(0), index, arguments.value(2).toInt(), random);
  };
}

/// Each has a diskette of its own, but all share drive C, as copies of the program on one machine do.
const Part kADay("day", station([](const QString& home, int index, int rounds, Random& random) {
                   const auto station = started(home, random);
                   Database& database = station->database();
                   Screens screens(*station);
                   const QChar drive(u'D' + index);
                   makeFolder(station->drives().root() + u'/' + drive);
                   const auto remit = [&] {
                     if (!sendRemittances(*station, drive)) return;
                     for (const char* name : {"rmt0.dat", "rmtedi.dat"})
                       takeToBank(home, station->drives(), drive, name);
                   };
                   for (int round = 0; round < rounds; ++round) {
                     // Gives each worker a range of its own without gaps. With 12 rounds, worker 2
                     // in round 3 gets 2 * 12 + 3 + 1 = 28, and eight workers together cover 1 to
                     // 96 once.
                     const int amount = index * rounds + round + 1;
                     // Spreads the twelve months over the rounds: with 240 rounds, rounds 0 to 19
                     // give month 1. It takes at least 12 rounds to reach every month. The workers
                     // all go through the same months and so compete for the same bills and pay.
                     const int month = round * 12 / rounds + 1;
                     std::vector<std::function<void()>> chores = {
                         [&] { screens.receiveNote(amount); },
                         [&] { screens.issueCheck(amount); },
                         [&] { screens.addRemittance(amount); },
                         [&] { addPayableLine(database, kFirstPayable - 1 + amount); },
                         [&] { screens.raisePrice(); },
                         [&] { generateSalesBills(database, month); },
                         [&] { generatePay(database, month), transferPay(database, month); },
                         [&] { handOverPayables(database); },
                         [&] {
                           if (sendTransfers(*station, drive))
                             takeToBank(home, station->drives(), drive, "MEDIA8.DAT");
                         },
                         remit};
                     // Shuffles while it works: a random one of the chores still left is swapped
                     // to the end of them and run, so each is done once a round in an order that
                     // varies.
                     for (int left = int(chores.size()); left > 0; --left) {
                       std::swap(chores[random.below(left)], chores[left - 1]);
                       persist<Conflict>(random, chores[left - 1]);
                     }
                   }
                 }));

/// Sends what the others left.
const Part kEvening("evening", station([](const QString& home, int, int, Random& random) {
                      const auto last = started(home, random);
                      // Comes before the remittances are sent, so that payables still open go out
                      // with them. No retries are needed for the work itself, as this part runs
                      // alone after the day.
                      handOverPayables(last->database());
                      if (sendTransfers(*last, u'A')) takeToBank(home, last->drives(), u'A', "MEDIA8.DAT");
                      if (!sendRemittances(*last, u'A')) return;
                      for (const char* name : {"rmt0.dat", "rmtedi.dat"})
                        takeToBank(home, last->drives(), u'A', name);
                    }));

// A file's name and its content are both the worker's index, so a row with another number betrays
// a mix-up. That error is no Refusal, so persist() does not retry it and the process fails.
const Part kReader(
    "reader", station([](const QString& home, int index, int rounds, Random& random) {
      const auto station = started(home, random);
      const QString path = QString("A:\\%1.dat").arg(index);
      station->drives().write(path, QByteArray::number(index));
      for (int round = rounds; round > 0; --round) {
        persist<Busy>(random, [&] {
          if (copyfrom(*station, path, Table({}, {C("index", 1)})).front().text("index").toInt() != index)
            throw std::runtime_error("read another workstation's file");
        });
      }
    }));

const Part kStarter("starter",
                    station([](const QString& home, int, int, Random& random) { started(home, random); }));

const Part kRebuilder(
    "rebuilder", station([](const QString& home, int index, int rounds, Random& random) {
      const auto station = started(home, random);
      for (int round = 1; round <= rounds; ++round) {
        // Both have the database open from the first meeting on, so either rebuild must be
        // refused. The notes get the amounts index * rounds + round: with 20 rounds, worker 1
        // enters 23 in round 3.
        meet(home, index, round);
        Progress unseen;
        if (test::refusalOf([&] { Upgrade(*station, "qorin", unseen).dbreindex(); }).isEmpty())
          throw std::runtime_error("replaced the data that another workstation has open");
        receiveNote(station->database(), index * rounds + round);
      }
      // Keeps this workstation open until the other has finished its last round too; otherwise
      // that one's rebuild could find itself alone. Place 0 is not used by the rounds, which count
      // from 1.
      meet(home, index, 0);
    }));

class Workstations : public testing::Test {
 protected:
  Workstations() {
    test::Office office;
    // Taken before the company is founded, so that it holds what a bare installation does.
    installed = contentsOf(office.db());
    foundCompany(office);
    // The station lets go of its files before they are copied.
    office.station.close();
    copyFolder(office.home.path(), home.path());
  }

  /// Answers how many of them did their part.
  int together(const Part& part, int count, int rounds = 0) {
    // All processes are launched before the first wait, so that they run side by side.
    std::vector<Child> children;
    for (int index = 0; index < count; ++index)
      children.emplace_back(part, QStringList{home.path(), QString::number(index), QString::number(rounds)});
    int done = 0;
    for (Child& child : children) {
      const Child::End end = child.wait();
      EXPECT_EQ(end, Child::End::Done) << part.name().toStdString();
      done += end == Child::End::Done;
    }
    return done;
  }

  // Opens the folder from the test's own process at first use and keeps it open. The tests call it
  // only after together() has returned, so it does not take part in the contest.
  Database& db() {
    Random random;
    if (!inspector_) inspector_ = started(home.path(), random);
    return inspector_->database();
  }

  /// The digits of a field over all rows, sorted.
  QList<qint64> numbers(const Name& table, const Name& field, int skipped = 0) {
    QList<qint64> found;
    for (const Row& row : db().from(table).all())
      found << Decimal::parse(row.printed(field).mid(skipped)).value().toInteger();
    std::ranges::sort(found);
    return found;
  }

  /// The dollars, at that place of the records, of all that the bank was given; sorted.
  QList<qint64> paidByBank(const QString& name, int offset, int digits) {
    // The '?' stands for the drive letter that takeToBank() put in front. The last two digits, the
    // cents, are cut off: a field of 15 digits at 49 is read as the 13 from 49 to 61.
    QList<qint64> amounts;
    for (const QFileInfo& pile : QDir(home.path()).entryInfoList({'?' + name})) {
      for (const QByteArray& line : readFile(pile.filePath()).split('\n')) {
        if (!line.isEmpty()) amounts << line.mid(offset, digits - 2).toLongLong();
      }
    }
    std::ranges::sort(amounts);
    return amounts;
  }

  QTemporaryDir home;
  Contents installed;

 private:
  // Declared after the temporary folder and therefore destroyed before it, so the database is
  // closed by the time the folder is removed.
  std::unique_ptr<Workstation> inspector_;
};

TEST_F(Workstations, GiveNoNumberTwiceSendNoRowTwiceAndLoseNoUpdate) {
  const int rounds = sized(12, 240);
  const int each = kWorkstations * rounds;
  const int worked = together(kADay, kWorkstations, rounds);
  together(kEvening, 1);
  db().verify();

  for (const char* notes : {"chki", "chko"}) {
    EXPECT_EQ(numbers(notes, "序號"), run(1, each)) << notes;
    EXPECT_EQ(numbers(notes, "票據金額"), run(1, each)) << notes;
  }
  EXPECT_EQ(numbers("chko", "票據號碼", 2), run(1, each));
  // The one check book must end at the last number given, and the one price at the number of
  // raises: had two workers overwritten each other, it would be lower.
  EXPECT_EQ(numbers("chkobook", "最後使用號碼", 2), run(each, 1));
  EXPECT_EQ(db().from("chkodtl").count(), 2 * each);
  EXPECT_EQ(numbers("pro", "單價"), run(each, 1));

  const QList<qint64> remitted = run(1, each) + run(kFirstPayable, each);
  EXPECT_EQ(numbers("rmts", "匯款編號"), run(1, 2 * each));
  EXPECT_EQ(paidByBank("rmt0.dat", 49, 15), remitted);
  EXPECT_EQ(paidByBank("rmtedi.dat", 7, 13), remitted);
  // Remittances and transfers draw on one numbering of diskettes, so the groups by number in both
  // tables together must match the rows of the log.
  const int diskettes = db().from("logfile").count();
  EXPECT_EQ(numbers("logfile", "交易號碼"), run(1, diskettes));
  EXPECT_EQ(db().from("rmts").totals({"交易號碼"}).size() + db().from("medias").totals({"交易號碼"}).size(),
            diskettes);

  // All workers generated pay and bills for each month, yet the rows must be there once per month
  // and employee or customer.
  EXPECT_EQ(numbers("salmon", "轉帳編號"), run(1, 12 * kEmployees));
  EXPECT_EQ(paidByBank("MEDIA8.DAT", 96, 15), QList<qint64>(12 * kEmployees, kNetPay));
  EXPECT_EQ(numbers("billsal", "本期金額"), QList<qint64>(12 * kCustomers, kMonthlySales));
  EXPECT_EQ(db().from("billsal").totals({"帳單編號"}).size(), 12 * kCustomers);
  // As found in the folder, not as asked for.
  figure(QString("%1 processes did their day: %2 notes, %3 checks, %4 edits, %5 remittances, %6 diskettes")
             .arg(worked)
             .arg(db().from("chki").count())
             .arg(db().from("chko").count())
             .arg(numbers("pro", "單價").value(0))
             .arg(db().from("rmts").count())
             .arg(diskettes));
}

TEST_F(Workstations, OnOneMachineEachReadsItsOwnReturnFile) {
  together(kReader, kWorkstations, sized(30, 1'000));
}

TEST_F(Workstations, StartingTogetherInAnEmptyFolderInstallOnce) {
  // Without this folder, every process finds nothing installed and tries to install.
  deldir(home.filePath("program"));
  together(kStarter, sized(3, kWorkstations));
  EXPECT_EQ(contentsOf(db()), installed);
}

TEST_F(Workstations, TwoThatAskForARebuildTogetherAreBothRefused) {
  const int rounds = sized(2, 20);
  together(kRebuilder, 2, rounds);
  // A note written to data that had been replaced would be missing here.
  EXPECT_EQ(numbers("chki", "票據金額"), run(1, 2 * rounds));
}

}  // namespace
}  // namespace qorin::stress
