// The all-or-nothing file writer and the numbered save, on real folders and
// on file systems played through the system-call table.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <set>
#include <thread>

#include "AtomicFile.h"
#include "GifDecode.h"
#include "SystemCalls.h"
#include "TargetPath.h"
#include "ToolProcess.h"

namespace quelmora {
namespace {

using testing::Entries;
using testing::HiddenEntries;
using testing::ReadFileBytes;
using testing::WriteBytes;

// --- All-or-nothing writing -------------------------------------------------------

std::string Slurp(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll().toStdString();
}

unsigned ModeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777u : 0xFFFFu;
}

unsigned CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// --- File systems played on the real one ----------------------------------------

// What a played file system does differently from the one the tests run on:
// the file writer's calls go to the kernel except where this says otherwise.
struct Played {
  const char* label;
  bool noUnnamedFiles = false;  // O_TMPFILE gives EOPNOTSUPP (exFAT, FAT, NFS)
  int linkError = 0;            // every linkat fails with this (no hard links)
  int noReplaceError = 0;       // renameat2 with RENAME_NOREPLACE fails with this
  int chmodError = 0;           // fchmod fails with this
  int writeError = 0;           // write fails with this
  int fsyncError = 0;           // fsync fails with this
  int renameError = 0;          // a plain rename fails with this
  const char* otherUsersLink = nullptr;  // a link of this name seems another user's
};

Played gPlayed{"Real"};

int Refuse(int e) {
  errno = e;
  return -1;
}

const files::SystemCalls kPlayedCalls = {
    [](int dirfd, const char* path, int flags, mode_t mode) {
      if (gPlayed.noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) return Refuse(EOPNOTSUPP);
      return files::RealSystemCalls().openat(dirfd, path, flags, mode);
    },
    [](int dirfd, const char* path, struct stat* st, int flags) {
      const int done = files::RealSystemCalls().fstatat(dirfd, path, st, flags);
      if (done == 0 && gPlayed.otherUsersLink != nullptr && S_ISLNK(st->st_mode) &&
          std::strcmp(path, gPlayed.otherUsersLink) == 0)
        st->st_uid = ::geteuid() + 1;
      return done;
    },
    files::RealSystemCalls().readlinkat,
    [](int olddirfd, const char* oldpath, int newdirfd, const char* newpath, int flags) {
      if (gPlayed.linkError != 0) return Refuse(gPlayed.linkError);
      return files::RealSystemCalls().linkat(olddirfd, oldpath, newdirfd, newpath, flags);
    },
    [](int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned flags) {
      if (gPlayed.noReplaceError != 0 && (flags & RENAME_NOREPLACE) != 0) return Refuse(gPlayed.noReplaceError);
      if (gPlayed.renameError != 0 && flags == 0) return Refuse(gPlayed.renameError);
      return files::RealSystemCalls().renameat(olddirfd, oldpath, newdirfd, newpath, flags);
    },
    files::RealSystemCalls().unlinkat,
    [](int fd, mode_t mode) {
      if (gPlayed.chmodError != 0) return Refuse(gPlayed.chmodError);
      return files::RealSystemCalls().fchmod(fd, mode);
    },
    [](int fd, const void* data, size_t size) -> ssize_t {
      if (gPlayed.writeError != 0) return Refuse(gPlayed.writeError);
      return files::RealSystemCalls().write(fd, data, size);
    },
    [](int fd) {
      if (gPlayed.fsyncError != 0) return Refuse(gPlayed.fsyncError);
      return files::RealSystemCalls().fsync(fd);
    },
};

// Plays a file system for its lifetime.
class PlayedFileSystem {
 public:
  explicit PlayedFileSystem(const Played& played) : calls_(kPlayedCalls) { gPlayed = played; }
  ~PlayedFileSystem() { gPlayed = Played{"Real"}; }

 private:
  files::ScopedSystemCalls calls_;
};

// The file systems every way of writing must work on: the usual one, one
// without unnamed files, and those that have no hard links either (exFAT,
// FAT): with a rename that refuses to replace, and without one.
const Played kFileSystems[] = {
    {"Real"},
    {"NoUnnamedFiles", true},
    {"NoHardLinks", true, EPERM},
    {"NoHardLinksNotSupported", true, EOPNOTSUPP},
    {"NoHardLinksTooMany", true, EMLINK},
    {"NoHardLinksNorNoReplaceRename", true, EPERM, EINVAL},
};

TEST(AtomicFile, TheTargetChangesOnlyOnCommit) {
  struct Case {
    const char* label;
    bool existing;  // a file is at the target before
    bool commit;
  };
  const Case cases[] = {
      {"NewFileCommitted", false, true},
      {"NewFileAbandoned", false, false},
      {"ReplacedOnCommit", true, true},
      {"KeptWhenAbandoned", true, false},
  };
  const std::string before("the teacher's old picture");
  const std::string data("\x00\x01new picture\xff", 14);
  for (const Played& fs : kFileSystems)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(fs.label) + " " + c.label);
      PlayedFileSystem played(fs);
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const QString target = dir.filePath("frame.png");
      if (c.existing) {
        ASSERT_TRUE(WriteBytes(target, before));
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0604), 0);
      }
      {
        AtomicFile file(target.toStdString());
        std::string error;
        ASSERT_TRUE(file.Open(error)) << error;
        // While open, the target is still the old one.
        EXPECT_EQ(QFileInfo::exists(target), c.existing);
        if (c.existing) {
          EXPECT_EQ(Slurp(target), before);
        }
        if (c.commit) {
          ASSERT_TRUE(file.Commit(data, error)) << error;
        }
      }
      // Nothing but the target is left behind.
      const bool present = c.commit || c.existing;
      EXPECT_EQ(Entries(dir.path()), present ? QStringList{"frame.png"} : QStringList{});
      if (present) {
        EXPECT_EQ(Slurp(target), c.commit ? data : before);
        // A replaced file keeps its permissions; a new one gets what any
        // program's new file gets, not a private temporary file's 0600.
        EXPECT_EQ(ModeOf(target), c.existing ? 0604u : (0666u & ~CurrentUmask()));
      }
    }
}

TEST(AtomicFile, ASymbolicLinkKeepsPointingAtTheNewPicture) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString real = dir.filePath("real.png");
  const QString link = dir.filePath("link.png");
  ASSERT_TRUE(WriteBytes(real, "old"));
  ASSERT_TRUE(QFile::link(real, link));
  AtomicFile file(link.toStdString());
  std::string error;
  ASSERT_TRUE(file.Open(error)) << error;
  ASSERT_TRUE(file.Commit("new", error)) << error;
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(Slurp(real), "new");
  EXPECT_EQ(Entries(dir.path()), (QStringList{"link.png", "real.png"}));
}

// --- New files that never replace ----------------------------------------------

std::string Stem() { return "quelmora-kor-x1-y0-r2-a50-f07"; }

TEST(SaveNewFile, ConcurrentSavesOfOnePictureKeepEverySave) {
  // Windows saving the same frame into the same folder at once: every save
  // gets a name of its own, and no picture replaces another.
  for (const Played& fs : kFileSystems) {
    SCOPED_TRACE(fs.label);
    PlayedFileSystem played(fs);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int kThreads = 8, kSaves = 10;
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    std::vector<NewFileResult> results(kThreads * kSaves);
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        ++ready;
        while (ready.load() < kThreads) std::this_thread::yield();
        for (int i = 0; i < kSaves; ++i) {
          const std::string data = "picture " + std::to_string(t * kSaves + i);
          results[static_cast<std::size_t>(t * kSaves + i)] =
              SaveNewFile(dir.path().toStdString(), Stem(), ".png", data);
        }
      });
    }
    for (std::thread& t : threads) t.join();

    QStringList expectedNames{QString::fromStdString(Stem() + ".png")};
    for (int n = 2; n <= kThreads * kSaves; ++n) expectedNames << QString::fromStdString(Stem() + "-" + std::to_string(n) + ".png");
    expectedNames.sort();
    EXPECT_EQ(Entries(dir.path()).join(' ').toStdString(), expectedNames.join(' ').toStdString());
    std::set<std::string> paths, contents;
    for (int k = 0; k < kThreads * kSaves; ++k) {
      const NewFileResult& r = results[static_cast<std::size_t>(k)];
      ASSERT_TRUE(r.ok) << r.text;
      paths.insert(r.path);
      EXPECT_EQ(Slurp(QString::fromStdString(r.path)), "picture " + std::to_string(k));
      contents.insert(Slurp(QString::fromStdString(r.path)));
    }
    EXPECT_EQ(paths.size(), static_cast<std::size_t>(kThreads * kSaves));
    EXPECT_EQ(contents.size(), static_cast<std::size_t>(kThreads * kSaves));
  }
}

TEST(SaveNewFile, TakesTheSmallestFreeNumberAndTouchesNothingThere) {
  for (const Played& fs : kFileSystems) {
    SCOPED_TRACE(fs.label);
    PlayedFileSystem played(fs);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stem = QString::fromStdString(Stem());
    auto at = [&](const QString& suffix) { return dir.filePath(stem + suffix); };
    ASSERT_TRUE(WriteBytes(at(".png"), "first"));
    ASSERT_TRUE(WriteBytes(at("-2.png"), "second"));
    ASSERT_TRUE(WriteBytes(at("-4.png"), "fourth"));
    ASSERT_TRUE(WriteBytes(at("-03.png"), "not a number of ours"));
    ASSERT_TRUE(WriteBytes(at("-x.png"), "nor this"));
    // A dangling link and a folder take their names too; the link is not
    // followed.
    ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath("elsewhere.png")).constData(),
                        QFile::encodeName(at("-3.png")).constData()),
              0);
    ASSERT_TRUE(QDir().mkdir(at("-5.png")));
    const QStringList before = Entries(dir.path());

    const char* const expected[] = {"-6.png", "-7.png"};
    for (const char* suffix : expected) {
      const NewFileResult r = SaveNewFile(dir.path().toStdString(), Stem(), ".png", "new");
      ASSERT_TRUE(r.ok) << r.text;
      EXPECT_EQ(QString::fromStdString(r.path), at(suffix));
      EXPECT_EQ(Slurp(at(suffix)), "new");
    }
    QStringList after = before;
    after << stem + "-6.png" << stem + "-7.png";
    after.sort();
    EXPECT_EQ(Entries(dir.path()), after);
    EXPECT_EQ(Slurp(at(".png")), "first");
    EXPECT_EQ(Slurp(at("-4.png")), "fourth");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("elsewhere.png")));
    EXPECT_EQ(ModeOf(at("-6.png")), 0666u & ~CurrentUmask());
  }
}

// The window's way of saving, killed while its file is being written (the
// data written, or being synced): the picture has no name yet, so nothing is
// left in the folder. The kill lands while the test sees the file still open
// for writing in the stopped process; a save that ended first is tried again
// with more data.
TEST(SaveNewFile, AKillWhileWritingLeavesNothing) {
  for (int mebibytes = 32; mebibytes <= 512; mebibytes *= 2) {
    SCOPED_TRACE(::testing::Message() << mebibytes << " MiB");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string data(static_cast<std::size_t>(mebibytes) << 20, 'x');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SaveNewFile(dir.path().toStdString(), Stem(), ".png", data);
      ::_exit(0);
    }
    bool writing = false;
    for (int tries = 0; tries < 300000 && !writing; ++tries) {
      int status = 0;
      if (::waitpid(child, &status, WNOHANG) == child) break;
      writing = testing::WritesInto(child, dir.path());
      if (!writing) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (!writing) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      continue;  // done before it was seen: more data
    }
    ::kill(child, SIGSTOP);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    const bool stillWriting = WIFSTOPPED(status) && testing::WritesInto(child, dir.path());
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    if (!stillWriting) continue;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(Entries(dir.path()).join(' ').toStdString(), "");
    return;
  }
  FAIL() << "the save always ended before the kill";
}

TEST(SaveNewFile, AFolderThatCannotTakeTheFileGivesItsReasonAndLeavesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteBytes(dir.filePath("plain"), "a file, not a folder"));
  struct Case {
    const char* label;
    QString folder;
    int code;
  };
  const Case cases[] = {
      {"Missing", dir.filePath("missing"), ENOENT},
      {"NotAFolder", dir.filePath("plain"), ENOTDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const NewFileResult r = SaveNewFile(c.folder.toStdString(), Stem(), ".png", "data");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.text, std::strerror(c.code));
    EXPECT_EQ(r.path, "");
    EXPECT_EQ(Entries(dir.path()), QStringList{"plain"});
  }
}

// --- Refusals of the file system ------------------------------------------------

// A file system that keeps no permissions (FAT through FUSE, some network
// file systems) refuses the mode of the new file: the file is written all
// the same. Any other failure of that call still fails the save.
TEST(AtomicFile, APermissionChangeTheFileSystemRefusesIsNotFatal) {
  struct Case {
    const char* label;
    int chmodError;
    bool written;
  };
  const Case cases[] = {
      {"NotImplemented", ENOSYS, true},
      {"NotPermitted", EPERM, true},
      {"NotSupported", ENOTSUP, true},
      {"InputOutputError", EIO, false},
  };
  for (const bool existing : {false, true})
    for (const bool unnamed : {true, false})
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (existing ? " replacing" : " new") + (unnamed ? "" : " named"));
        Played fs{"NoPermissions"};
        fs.noUnnamedFiles = !unnamed;
        fs.chmodError = c.chmodError;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString target = dir.filePath("frame.png");
        if (existing) {
          ASSERT_TRUE(WriteBytes(target, "old"));
        }
        std::string error;
        {
          PlayedFileSystem played(fs);
          AtomicFile file(target.toStdString());
          const bool done = file.Open(error) && file.Commit("new", error);
          EXPECT_EQ(done, c.written) << error;
          if (!c.written) {
            EXPECT_EQ(error, std::strerror(c.chmodError));
          }
        }
        EXPECT_EQ(Entries(dir.path()), existing || c.written ? QStringList{"frame.png"} : QStringList{});
        if (existing || c.written) {
          EXPECT_EQ(Slurp(target), c.written ? "new" : "old");
        }

        PlayedFileSystem played(fs);
        const NewFileResult r = SaveNewFile(dir.path().toStdString(), Stem(), ".png", "saved");
        EXPECT_EQ(r.ok, c.written) << r.text;
        EXPECT_EQ(r.code, c.written ? 0 : c.chmodError);
        if (c.written) {
          EXPECT_EQ(Slurp(QString::fromStdString(r.path)), "saved");
        }
        EXPECT_EQ(HiddenEntries(dir.path()), QStringList{});
      }
}

// Every step that can fail on the way to the name leaves the target as it
// was, nothing beside it, and says why.
TEST(AtomicFile, AFailedStepLeavesTheTargetAsItWasAndNothingBeside) {
  struct Case {
    const char* label;
    Played fs;
    int code;
  };
  auto with = [](const char* label, bool unnamed, int Played::*field, int e) {
    Played p{label};
    p.noUnnamedFiles = !unnamed;
    p.*field = e;
    return Case{label, p, e};
  };
  const Case cases[] = {
      with("DiskFullUnnamed", true, &Played::writeError, ENOSPC),
      with("DiskFullNamed", false, &Played::writeError, ENOSPC),
      with("SyncFailsUnnamed", true, &Played::fsyncError, EIO),
      with("SyncFailsNamed", false, &Played::fsyncError, EIO),
      with("RenameFailsUnnamed", true, &Played::renameError, EBUSY),
      with("RenameFailsNamed", false, &Played::renameError, EBUSY),
      with("LinkFailsUnnamed", true, &Played::linkError, EIO),
  };
  for (const bool existing : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.label) + (existing ? " replacing" : " new"));
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const QString target = dir.filePath("frame.png");
      if (existing) {
        ASSERT_TRUE(WriteBytes(target, "old"));
      }
      {
        PlayedFileSystem played(c.fs);
        AtomicFile file(target.toStdString());
        std::string error;
        ASSERT_TRUE(file.Open(error)) << error;
        EXPECT_FALSE(file.Commit("new", error));
        EXPECT_EQ(error, std::strerror(c.code));
      }
      EXPECT_EQ(Entries(dir.path()), existing ? QStringList{"frame.png"} : QStringList{});
      if (existing) {
        EXPECT_EQ(Slurp(target), "old");
      }
    }
}

TEST(SaveNewFile, AFailedStepGivesItsReasonAndLeavesNothing) {
  struct Case {
    const char* label;
    Played fs;
  };
  Played diskFull{"DiskFull"};
  diskFull.writeError = ENOSPC;
  Played diskFullNamed{"DiskFullNamed", true};
  diskFullNamed.writeError = ENOSPC;
  Played syncFails{"SyncFails"};
  syncFails.fsyncError = EIO;
  Played linkFails{"LinkFails"};
  linkFails.linkError = EIO;
  Played noLinkRenameFails{"NoHardLinksRenameFails", true, EPERM};
  noLinkRenameFails.noReplaceError = EIO;
  Played noLinkPlaceholderRenameFails{"NoHardLinksPlaceholderRenameFails", true, EPERM, EINVAL};
  noLinkPlaceholderRenameFails.renameError = EIO;
  const Played cases[] = {diskFull, diskFullNamed, syncFails, linkFails, noLinkRenameFails,
                          noLinkPlaceholderRenameFails};
  const int codes[] = {ENOSPC, ENOSPC, EIO, EIO, EIO, EIO};
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].label);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteBytes(dir.filePath("other.png"), "someone's"));
    PlayedFileSystem played(cases[k]);
    const NewFileResult r = SaveNewFile(dir.path().toStdString(), Stem(), ".png", "data");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, codes[k]);
    EXPECT_EQ(r.text, std::strerror(codes[k]));
    EXPECT_EQ(Entries(dir.path()), QStringList{"other.png"});
  }
}

// --- Pipes whose name changes ------------------------------------------------------

// A pipe without a reader is opened only once the picture is made. If its
// name leads elsewhere by then (another user who may write the folder
// swapped it for a link to the victim's file, for a file or for a pipe of
// their own), nothing is written there and the run fails.
TEST(AtomicFile, APipeSwappedWhileThePictureIsMadeIsNotWritten) {
  enum class Swap { None, LinkToVictim, File, OtherPipe };
  struct Case {
    const char* label;
    Swap swap;
  };
  const Case cases[] = {
      {"SamePipe", Swap::None},
      {"LinkToTheVictimsFile", Swap::LinkToVictim},
      {"AFileOfTheirOwn", Swap::File},
      {"APipeOfTheirOwn", Swap::OtherPipe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir shared, victims;
    ASSERT_TRUE(shared.isValid() && victims.isValid());
    const QString victim = victims.filePath("important.txt");
    ASSERT_TRUE(WriteBytes(victim, testing::kPrecious));
    const QString fifo = shared.filePath("picture.gif");
    const QString swapped = shared.filePath("swapped");
    const std::string fifoName = QFile::encodeName(fifo).toStdString();
    const std::string swappedName = QFile::encodeName(swapped).toStdString();
    ASSERT_EQ(::mkfifo(fifoName.c_str(), 0600), 0);

    AtomicFile file(fifoName);
    std::string error;
    ASSERT_TRUE(file.Open(error)) << error;  // no reader yet: opened in Commit
    switch (c.swap) {
      case Swap::None: break;
      case Swap::LinkToVictim:
        ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), swappedName.c_str()), 0);
        break;
      case Swap::File: ASSERT_TRUE(WriteBytes(swapped, "theirs")); break;
      case Swap::OtherPipe: ASSERT_EQ(::mkfifo(swappedName.c_str(), 0600), 0); break;
    }
    if (c.swap != Swap::None) {
      ASSERT_EQ(::rename(swappedName.c_str(), fifoName.c_str()), 0);
    }
    // Whoever reads the name now: what reaches them.
    std::string got;
    std::thread reader;
    if (c.swap == Swap::None || c.swap == Swap::OtherPipe) {
      reader = std::thread([&] {
        const int fd = ::open(fifoName.c_str(), O_RDONLY | O_CLOEXEC);
        char buffer[256];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
          got.append(buffer, static_cast<std::size_t>(n));
        if (fd >= 0) ::close(fd);
      });
    }
    const bool written = file.Commit("picture", error);
    if (reader.joinable()) reader.join();

    EXPECT_EQ(written, c.swap == Swap::None) << error;
    EXPECT_EQ(got, c.swap == Swap::None ? "picture" : "");
    EXPECT_EQ(ReadFileBytes(victim.toStdString()), testing::kPrecious);
    if (c.swap == Swap::File) {
      EXPECT_EQ(Slurp(fifo), "theirs");
    }
    if (!written) {
      EXPECT_NE(error.find("replaced"), std::string::npos) << error;
    }
  }
}

// --- Links of other users -------------------------------------------------------

TEST(SharedLinkRefused, TheKernelsRuleForProtectedLinks) {
  constexpr uid_t kMe = 1001, kOwner = 0, kOther = 4242;
  struct Case {
    const char* label;
    uid_t link;
    mode_t folderMode;
    uid_t folderOwner;
    bool refused;
  };
  const Case cases[] = {
      {"AnotherUsersInSharedSticky", kOther, 01777, kOwner, true},
      {"MineInSharedSticky", kMe, 01777, kOwner, false},
      {"TheFolderOwnersInSharedSticky", kOwner, 01777, kOwner, false},
      {"AnotherUsersInTheirOwnSharedSticky", kOther, 01777, kOther, false},
      {"StickyButNotWritableByAll", kOther, 01775, kOwner, false},
      {"WritableByAllButNotSticky", kOther, 0777, kOwner, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    struct stat folder {};
    folder.st_mode = S_IFDIR | c.folderMode;
    folder.st_uid = c.folderOwner;
    EXPECT_EQ(files::SharedLinkRefused(c.link, folder, kMe), c.refused);
  }
}

// A link that the rule refuses is refused wherever it stands in the path:
// as its last part, as one of its folders, behind another link. The link's
// owner is played (the tests may not be able to make another user's link).
TEST(AtomicFile, AnotherUsersLinkInASharedStickyFolderIsRefusedAtAnyDepth) {
  struct Case {
    const char* label;
    QString named;  // relative to the shared folder
    mode_t folderMode;  // of the folder holding "evil"
    bool followed;
  };
  const Case cases[] = {
      {"AsTheLastPart", "evil-file", 01777, false},
      {"AsAFolder", "evil/important.txt", 01777, false},
      {"AsAFolderDeeper", "deeper/evil/important.txt", 01777, false},
      {"BehindTheCallersOwnLink", "mine/important.txt", 01777, false},
      {"AsAFolderNotSticky", "evil/important.txt", 0777, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir shared, victims;
    ASSERT_TRUE(shared.isValid() && victims.isValid());
    const QString victim = victims.filePath("important.txt");
    ASSERT_TRUE(WriteBytes(victim, testing::kPrecious));
    const std::string top = QFile::encodeName(shared.path()).toStdString();
    ASSERT_EQ(::mkdir((top + "/deeper").c_str(), 0777), 0);
    for (const std::string& folder : {top, top + "/deeper"}) {
      ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
      ASSERT_EQ(::symlink(QFile::encodeName(victims.path()).constData(), (folder + "/evil").c_str()), 0);
    }
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), (top + "/evil-file").c_str()), 0);
    ASSERT_EQ(::symlink("deeper/evil", (top + "/mine").c_str()), 0);
    Played fs{"AnotherUsersLinks"};
    fs.otherUsersLink = c.named.startsWith("evil-file") ? "evil-file" : "evil";
    PlayedFileSystem played(fs);

    AtomicFile file(top + "/" + c.named.toStdString());
    std::string error;
    const bool written = file.Open(error) && file.Commit("picture", error);

    EXPECT_EQ(written, c.followed) << error;
    EXPECT_EQ(ReadFileBytes(victim.toStdString()), c.followed ? "picture" : testing::kPrecious);
    EXPECT_EQ(Entries(victims.path()), QStringList{"important.txt"});
    if (!c.followed) {
      EXPECT_NE(error.find("symbolic link of another user"), std::string::npos) << error;
    }
  }
}

// --- Real file systems without links or permissions -------------------------------

// Runs a command line through the shell; its output goes to `out`.
int Shell(const std::string& command, std::string* out = nullptr) {
  std::string text;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return -1;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
  const int status = ::pclose(p);
  if (out != nullptr) *out = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A small file system image on a loop device, mounted through FUSE for the
// object's lifetime: exFAT (no hard links, no unnamed files) and FAT
// through fusefat (no permissions either). Empty `why` when mounted.
class MountedImage {
 public:
  MountedImage(const QTemporaryDir& dir, const std::string& mkfs, const std::string& mount) {
    if (::geteuid() != 0) {
      why_ = "needs root, to attach a loop device and mount it";
      return;
    }
    image_ = dir.filePath("image").toStdString();
    point_ = dir.filePath("mounted").toStdString();
    std::string out;
    if (Shell("truncate -s 16M '" + image_ + "' && " + mkfs + " '" + image_ + "'", &out) != 0) {
      why_ = "cannot make the file system: " + out;
      return;
    }
    if (Shell("losetup -f --show '" + image_ + "'", &device_) != 0) {
      why_ = "no loop device: " + device_;
      device_.clear();
      return;
    }
    device_.erase(device_.find_last_not_of("\n") + 1);
    ::mkdir(point_.c_str(), 0755);
    if (Shell(mount + " '" + device_ + "' '" + point_ + "'", &out) != 0 || !Mounted()) {
      why_ = "cannot mount it: " + out;
      return;
    }
  }
  ~MountedImage() {
    if (Mounted()) Shell("umount '" + point_ + "'");
    if (!device_.empty()) Shell("losetup -d '" + device_ + "'");
  }
  const std::string& Why() const { return why_; }
  QString Point() const { return QString::fromStdString(point_); }

 private:
  bool Mounted() const {
    struct stat here {}, up {};
    return !point_.empty() && ::stat(point_.c_str(), &here) == 0 &&
           ::stat((point_ + "/..").c_str(), &up) == 0 && here.st_dev != up.st_dev;
  }

  std::string image_, point_, device_, why_;
};

TEST(RealFileSystems, SavesAndReplacesWithoutHardLinksOrPermissions) {
  struct Case {
    const char* label;
    const char* mkfs;
    const char* mount;
  };
  const Case cases[] = {
      {"ExFatThroughFuse", "mkfs.exfat", "mount.exfat-fuse"},
      {"FatThroughFusefat", "mkfs.vfat", "fusefat -o rw+"},
  };
  int ran = 0;
  std::string skipped;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const MountedImage fs(dir, c.mkfs, c.mount);
    if (!fs.Why().empty()) {
      skipped += std::string(c.label) + ": " + fs.Why() + "; ";
      continue;
    }
    ++ran;
    const QString target = QDir(fs.Point()).filePath("frame.png");
    for (const char* data : {"first", "second"}) {
      AtomicFile file(target.toStdString());
      std::string error;
      ASSERT_TRUE(file.Open(error)) << error;
      ASSERT_TRUE(file.Commit(data, error)) << error;
      EXPECT_EQ(Slurp(target), data);
    }
    const char* const names[] = {"saved.png", "saved-2.png"};
    for (const char* name : names) {
      const NewFileResult r = SaveNewFile(fs.Point().toStdString(), "saved", ".png", name);
      ASSERT_TRUE(r.ok) << r.code << " " << r.text;
      EXPECT_EQ(QString::fromStdString(r.path), QDir(fs.Point()).filePath(name));
      EXPECT_EQ(Slurp(QString::fromStdString(r.path)), name);
    }
    EXPECT_EQ(Entries(fs.Point()), (QStringList{"frame.png", "saved-2.png", "saved.png"}));
  }
  if (ran == 0) GTEST_SKIP() << skipped;
}

}  // namespace
}  // namespace quelmora
