// Every kind of job that writes is killed at moment after moment, its power cut at step after step, and off
// Windows its disk broken at step after step. What the next start then finds is compared with the folder
// before the job and after an undisturbed run.

#include <QRegularExpression>
#include <QWidget>  // which the job runner's header needs whole
#include <array>
#include <set>

#include "app/oldrelease.h"
#include "bankops/rules/remittances.h"
#include "bankops/rules/returnfiles.h"
#include "bankops/rules/transactions.h"
#include "masterdata/rules/directoryload.h"
#include "masterdata/rules/partners.h"
#include "shell/forms/frmbar.h"
#include "shell/rules/backup.h"
#include "shell/rules/folders.h"
#include "stress/business.h"
#include "stress/harness.h"
#include "stress/screens.h"
#ifndef _WIN32
#include "stress/disk.h"
#endif

namespace qorin::stress {
namespace {

using test::Office;

enum class Kind {
  Daily,
  Backup,  ///< Its files are replaced one by one, each whole.
  Upkeep,  ///< What it leaves unfinished is settled by a start with nobody else present.
  Start,   ///< The start itself, which the next start completes.
};

struct Job {
  const char* name;
  std::function<void(Workstation&)> work;
  Kind kind = Kind::Daily;
  std::function<void(Office&)> prepare = [](Office&) {};
};

void PrintTo(const Job& job, std::ostream* out) { *out << job.name; }

/// A company with work of every kind waiting, and last week's files on its diskette.
void fillOffice(Office& office) {
  foundCompany(office);
  Database& database = office.db();
  addRemittance(database, 99);
  sendRemittances(office.station, u'A');
  for (int amount = 100; amount < 104; ++amount) {
    for (const auto add : {receiveNote, issueCheck, addRemittance, addPayableLine}) add(database, amount);
  }
  generatePay(database, 10);
  transferPay(database, 10);
  generatePay(database, 11);
  generateSalesBills(database, 11);
  office.add("cnl", {{"摘要", "上次的對帳單"}});
  const Drives& drives = office.station.drives();
  drives.write("A:\\media8.dat", "an earlier diskette\r\n");
  drives.write("A:\\usrdk.", statementLine().repeated(3));
  drives.write("A:\\trf9.dat", collectionLine());
  drives.write("A:\\trf8.dat", "an earlier collection\r\n");
  drives.write("A:\\bif.txt", directoryLine("") + directoryLine("0010") + directoryLine("0021"));
}

/// As its screen runs it: as a long job, on a thread of its own. The job's work is whole when it ends,
/// since the screen's own code after it is no part of the job.
auto longJob(std::function<void(Workstation&)> work, Kind kind = Kind::Daily) {
  return [=](Workstation& station) {
    asLongJob([&] {
      work(station);
      if (kind != Kind::Start && station.database().inTransaction())
        throw std::logic_error("the job ended with its work not yet committed");
    });
  };
}

/// Through the screen that starts it, which runs it as a long job.
auto fromScreens(std::function<void(Screens&)> work) {
  return [=](Workstation& station) {
    Screens screens(station);
    work(screens);
  };
}

template <typename Rule, typename... Arguments>
auto onDatabase(Rule rule, Arguments... arguments) {
  return [=](Workstation& station) { rule(station.database(), arguments...); };
}

template <typename Rule>
auto onDiskette(Rule rule) {
  return [=](Workstation& station) { rule(station, u'A'); };
}

template <typename Rule>
auto importing(Rule rule) {
  return [=](Workstation& station) {
    logerror errors;
    rule(station, u'A', errors);
  };
}

void restoreDiskette(Database& database) {
  bankops::restoreTransaction(database, database.from("logfile").first().value());
}

void backUpToDiskette(Workstation& station) {
  Progress unseen;
  const QStringList failures = backUp(station, "A:\\", unseen);
  if (!failures.isEmpty()) throw Refusal(failures.front());
}

void keepAnEarlierBackup(Office& office) {
  backUpToDiskette(office.station);
  raisePrice(office.db());
}

// The office's own workstation stays present, so its lock file, which holds nothing, stays too: the folder is
// as an installation leaves it at its first step.
void emptyFolder(Office& office) {
  office.station.close();
  const auto removeBut = [](const QDir& folder, const QString& kept) {
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
      if (entry.fileName() == kept) continue;
      entry.isDir() ? deldir(entry.filePath()) : eraseFile(entry.filePath());
    }
  };
  removeBut(office.station.folder(), "database");
  removeBut(office.station.folder().filePath("database"), "inuse.lck");
}

const std::vector<Job> kJobs = {
    {"SaveCheck", onDatabase(issueCheck, 500)},
    {"SaveEdit", onDatabase(raisePrice)},
    {"DeleteCheck", onDatabase(deleteCheck)},
    {"ChangePartnerCode",
     fromScreens([](Screens& screens) { screens.changePartnerCode("客戶", "C1", "C9"); }), Kind::Daily,
     [](Office& office) {
       office.add("ctrl", {{"交易對象", "客戶"}, {"代號", "C1"}});
     }},
    {"GenerateRemittances", onDatabase(bankops::generateRemittances, "")},
    {"GeneratePay", longJob(onDatabase(generatePay, 12))},
    {"TransferPay", onDatabase(transferPay, 11)},
    {"GenerateBills", longJob(onDatabase(generateSalesBills, 12))},
    {"HandOverBills", onDatabase(handOverPayables)},
    {"ImportStatement", longJob(importing(bankops::importStatement))},
    {"ImportCollection", longJob(importing(bankops::importCollectionResults))},
    {"LoadDirectory", longJob([](Workstation& station) {
       logerror errors;
       masterdata::loadDirectory(station, "A:\\bif.txt", errors);
     }),
     Kind::Upkeep},
    {"RemittanceDiskette", longJob(onDiskette(sendRemittances))},
    {"TransferDiskette", longJob(onDiskette(sendTransfers))},
    {"CollectionDiskette", longJob(onDiskette(sendNotes))},
    {"RestoreTransaction", onDatabase(restoreDiskette)},
    {"Backup", longJob(backUpToDiskette), Kind::Backup, keepAnEarlierBackup},
    {"Pack", fromScreens(&Screens::pack), Kind::Upkeep},
    {"Rebuild", fromScreens(&Screens::rebuild), Kind::Upkeep},
    {"Install", longJob(start, Kind::Start), Kind::Start, emptyFolder},
    {"Upgrade", longJob(start, Kind::Start), Kind::Start, test::makeOldRelease},
};

/// A workstation on the folder, started unless the job is the start.
std::unique_ptr<Workstation> ready(const Job& job, const QString& home) {
  auto station = stationIn(home);
  if (job.kind != Kind::Start) start(*station);
  return station;
}

// The home folder, the job's name and the moment of the kill.
const Part kVictim("job", [](const QStringList& arguments) {
  const auto job =
      std::ranges::find(kJobs, arguments.value(1), [](const Job& job) { return QString(job.name); });
  if (job == kJobs.end()) throw std::runtime_error("no such job");
  const auto station = ready(*job, arguments.value(0));
  dieAt(arguments.value(2).toInt(), [&] { job->work(*station); });
});

// The home folder, the job's name, the step of the cut and the file that tells how many writes it lost.
const Part kCut("cut", [](const QStringList& arguments) {
  const auto job =
      std::ranges::find(kJobs, arguments.value(1), [](const Job& job) { return QString(job.name); });
  if (job == kJobs.end()) throw std::runtime_error("no such job");
  const auto station = ready(*job, arguments.value(0));
  cutAt(arguments.value(2).toInt(), arguments.value(3), [&] { job->work(*station); });
});

// The home folder and the moment of the kill.
const Part kRestart("restart", [](const QStringList& arguments) {
  dieAt(arguments.value(1).toInt(), [&] { start(*stationIn(arguments.value(0))); });
});

/// What a workstation finds when it starts.
struct Found {
  std::map<std::string, Contents> data;
  std::map<QString, QByteArray> diskette;
};

QByteArray fileContents(const QString& path) {
  if (!isContainer(path)) return readFile(path);
  Database copy(path, {});
  QByteArray digests;
  for (const auto& [table, digest] : contentsOf(copy)) digests += QByteArray::number(qulonglong(digest));
  return digests;
}

std::string unlike(Found found, const Found& wanted) {
  std::string names;
  for (const auto& [container, tables] : wanted.data) {
    for (const auto& [table, digest] : tables) {
      if (found.data[container][table] != digest) names += ' ' + container + '.' + table;
    }
  }
  return names;
}

enum class Told { Done, Refused, Nothing };

struct Verdict {
  bool isDone = false;
  bool isUndone = false;  ///< Nothing of it is to be seen.
};

class Interrupted : public testing::TestWithParam<Job> {
 protected:
  void SetUp() override {
    fillOffice(office_);
    job_.prepare(office_);
    office_.station.close();
    reset();
    before_ = look();
    reset();
    auto station = ready(job_, home_.path());
    moments_ = momentsOf([&] { job_.work(*station); }, steps_);
    station.reset();
    after_ = look();
    ASSERT_GT(moments_, 0);
    const bool changesSomething = before_.data != after_.data || before_.diskette != after_.diskette;
    ASSERT_TRUE(changesSomething || job_.kind == Kind::Upkeep || job_.kind == Kind::Start);
  }

  /// Answers whether the kill landed inside the job's work, and whether it left the job undone.
  std::pair<bool, bool> killAt(int moment, Random& random) {
    SCOPED_TRACE("killed at " + momentNamed(moment));
    reset();
    Child::End end = Child::End::Failed;
    try {
      end = Child(kVictim, {home_.path(), job_.name, QString::number(moment)}).killAt(moment);
      EXPECT_NE(end, Child::End::Failed);
      if (random.oneIn(3)) {
        const int again = random.below(job_.kind == Kind::Start ? moments_ - moment : 12);
        const Child::End recovery = Child(kRestart, {home_.path(), QString::number(again)}).killAt(again);
        EXPECT_NE(recovery, Child::End::Failed) << "in the start after it";
      }
    } catch (const CannotStart& failure) {
      ADD_FAILURE() << failure.what();
    }
    const Verdict verdict = HasFailure() ? Verdict() : judge(Told::Nothing);
    if (!HasFailure() && !verdict.isDone) finish(ready(job_, home_.path()));
    return {end == Child::End::Killed, verdict.isUndone};
  }

  /// Answers how many writes the cut lost.
  int cutAt(int step) {
    SCOPED_TRACE(testing::Message() << "power cut at step " << step << " of " << steps_.cuts);
    reset();
    const QString told = home_.path() + ".cut";
    QFile::remove(told);
    try {
      EXPECT_EQ(
          Child(kCut, {home_.path(), job_.name, QString::number(step), told}).wait(), Child::End::Killed);
    } catch (const CannotStart& failure) {
      ADD_FAILURE() << failure.what();
    }
    const Cut cut = cutOf(told);
    QFile::remove(told);
    // Once its job has ended the user takes it as done, whatever the screen still does.
    if (!HasFailure() && !judge(cut.afterTheJob ? Told::Done : Told::Nothing).isDone)
      finish(ready(job_, home_.path()));
    return cut.lostWrites;
  }

#ifndef _WIN32
  void breakAt(int step, Fault fault) {
    SCOPED_TRACE(testing::Message() << "fault " << int(fault) << " at step " << step << " of " << moments_);
    reset();
    auto station = ready(job_, home_.path());
    const QString refusal = test::refusalOf([&] { withFault(fault, step, [&] { job_.work(*station); }); });
    // The program stays up: it has its data, or says in plain words that it has not.
    if (job_.kind == Kind::Upkeep) test::refusalOf([&] { cfg(station->database()); });
    if (job_.kind == Kind::Upkeep || job_.kind == Kind::Start) station.reset();
    const Told told = refusal.isEmpty() ? Told::Done : Told::Refused;
    if (!judge(told, fault != Fault::Vanishes).isDone)
      finish(station ? std::move(station) : ready(job_, home_.path()));
  }
#endif

  /// Of the job undisturbed; off Windows these are the steps of its disk.
  int moments_ = 0;
  Steps steps_;

 private:
  void reset() { copyFolder(office_.home.path(), home_.path()); }

  Found look() {
    const auto station = stationIn(home_.path());
    start(*station);
    Found found{{{"main", contentsOf(station->database())}, {"checks", contentsOf(station->checks())}}};
    if (const QString old = station->folder().filePath("backup/qorin/qorin.dbc");
        job_.kind == Kind::Start && QFileInfo::exists(old)) {
      Database backup(old, {});
      found.data["backup"] = contentsOf(backup);
    }
    const QDir diskette(station->drives().resolve("A:"));
    for (const QString& name : plainFiles(diskette))
      found.diskette[name.toLower()] = fileContents(diskette.filePath(name));
    return found;
  }

  Verdict judge(Told told, bool canTakeBack = false) {
    Found found;
    EXPECT_EQ(test::refusalOf([&] { found = look(); }), "");
    const bool isDone = found.data == after_.data;
    const bool isUndone = found.data == before_.data;
    EXPECT_TRUE(isDone || isUndone) << "half done; unlike the finished job's:" << unlike(found, after_);
    EXPECT_TRUE(isDone || told != Told::Done) << "lost, though it was said to be done";
    EXPECT_TRUE(isUndone || told != Told::Refused) << "done, though it was refused";

    int earlier = 0;
    int fresh = 0;
    int missing = 0;
    for (const auto& [name, wanted] : after_.diskette) {
      const QByteArray was = before_.diskette[name];
      const QByteArray is = found.diskette[name];
      if (was == wanted) continue;
      const bool isSetAside = is.isNull() && !canTakeBack && found.diskette[name + ".old"] == was;
      EXPECT_TRUE(is == wanted || is == was || isSetAside) << name.toStdString() << " is damaged";
      // Until the job is done, its new files may be taken back.
      const bool isLost = is == wanted && !was.isNull() && found.diskette[name + ".old"] != was;
      EXPECT_FALSE(isUndone && !isDone && isLost) << name.toStdString() << " was replaced in place";
      ++(is == wanted ? fresh : is.isNull() ? missing : earlier);
    }
    const bool hasItsFiles = earlier + missing == 0;
    EXPECT_TRUE(hasItsFiles || (told != Told::Done && isUndone)) << "sent without its files";
    if (job_.kind != Kind::Backup) {
      EXPECT_TRUE(fresh == 0 || earlier == 0) << "the files of two diskettes lie side by side";
      EXPECT_FALSE(told == Told::Refused && canTakeBack && fresh > 0) << "refused, but on the diskette";
    }
    return {isDone && hasItsFiles, isUndone && fresh == 0 && !(isDone && hasItsFiles)};
  }

  /// The user tries again.
  void finish(std::unique_ptr<Workstation> station) {
    if (HasFailure()) return;
    SCOPED_TRACE("on the second try");
    EXPECT_EQ(test::refusalOf([&] { job_.work(*station); }), "");
    station.reset();
    judge(Told::Done);
  }

  const Job& job_ = GetParam();
  Office office_;
  QTemporaryDir home_;
  Found before_;
  Found after_;
};

// Files change only in steps, so a random step stands for every moment up to it, and can be repeated. On
// Windows a kill after a millisecond may come too late, after the work, and is drawn again.
TEST_P(Interrupted, ByAKill) {
  Random random;
  const int wanted = sized(2, 60);
  int kills = 0;
  int undone = 0;
  int tries = 0;
  for (; kills < wanted && tries < 5 * wanted && !HasFailure(); ++tries) {
    const auto [inside, leftUndone] = killAt(random.below(moments_), random);
    kills += inside;
    undone += inside && leftUndone;
  }
  EXPECT_EQ(kills, wanted);
  figure(QString("%1: %2 kills inside the work, %3 left it undone, %4 drawn again")
             .arg(GetParam().name)
             .arg(kills)
             .arg(undone)
             .arg(tries - kills));
}

// The long form cuts at every step; the short one at a few, more of them in the diskettes' steps, and
// at the first step after the long job has ended, if the screen does anything then.
TEST_P(Interrupted, ByAPowerCut) {
  Random random(1);
  const int samples = QByteArray(GetParam().name).endsWith("Diskette") ? 10 : 2;
  const int stride = sized(steps_.cuts / samples + 1, 1);
  std::set<int> steps;
  for (int step = random.below(stride); step < steps_.cuts; step += stride) steps.insert(step);
  if (steps_.afterTheJob >= 0) steps.insert(steps_.afterTheJob);
  // Of the cuts, how many lost no write, one, up to 9, up to 99 and more.
  std::array<int, 5> losing{};
  int cuts = 0;
  int most = 0;
  for (const int step : steps) {
    if (HasFailure()) break;
    const int lost = cutAt(step);
    most = std::max(most, lost);
    ++losing[lost == 0 ? 0 : lost == 1 ? 1 : lost < 10 ? 2 : lost < 100 ? 3 : 4];
    ++cuts;
  }
  figure(
      QString("%1: %2 power cuts over %3 steps; of them %4 lost no write, %5 one, %6 up to 9, %7 up to "
              "99, %8 more, at most %9")
          .arg(GetParam().name)
          .arg(cuts)
          .arg(steps_.cuts)
          .arg(losing[0])
          .arg(losing[1])
          .arg(losing[2])
          .arg(losing[3])
          .arg(losing[4])
          .arg(most));
}

#ifndef _WIN32
TEST_P(Interrupted, ByTheDisk) {
  Random random;
  int faults = 0;
  for (const Fault fault : {Fault::FailsOnce, Fault::Fills, Fault::Vanishes}) {
    // The short form samples the long jobs, and takes more of the diskettes' steps. Of the upkeep, the
    // installation and the backup it takes the last flush of each database, where the job settles it, and
    // the write before it: a failure there leaves the most unfinished.
    const int samples = QByteArray(GetParam().name).endsWith("Diskette") ? 10 : 2;
    const int stride = sized(moments_ / samples + 1, 1);
    std::set<int> steps;
    for (int step = random.below(stride); step < moments_; step += stride) steps.insert(step);
    if (GetParam().kind != Kind::Daily) {
      for (const auto& [path, step] : steps_.lastFlushes) {
        // A copy is made under a work name.
        const QString name = QString::fromStdString(path).remove(QRegularExpression("\\.tmp$"));
        if (isContainer(name)) steps.insert({step - 1, step});
      }
    }
    for (const int step : steps) {
      if (HasFailure()) break;
      if (step < 0) continue;
      breakAt(step, fault);
      ++faults;
    }
  }
  figure(QString("%1: %2 disk faults over %3 steps").arg(GetParam().name).arg(faults).arg(moments_));
}
#endif

INSTANTIATE_TEST_SUITE_P(, Interrupted, testing::ValuesIn(kJobs), testing::PrintToStringParamName());

}  // namespace
}  // namespace qorin::stress
