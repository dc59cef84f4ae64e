// The window's saving thread: what the terminal hears when the window goes
// while pictures are still being written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "Language.h"
#include "PictureSaver.h"

namespace quelmora {
namespace {

// Standard error into a file for the object's lifetime.
class CapturedStderr {
 public:
  explicit CapturedStderr(const std::string& path) {
    std::fflush(stderr);
    saved_ = ::dup(2);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(fd, 2);
    ::close(fd);
  }
  ~CapturedStderr() {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
  }

 private:
  int saved_ = -1;
};

std::string ReadAll(const std::string& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "re")) {
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

// The banner names a missing permission only where one is missing (EACCES):
// a file system without hard links or one that refuses an operation says
// EPERM, which is no permission of the folder.
TEST(SaveFailureReason, NamesTheCauseThatIsTheCause) {
  struct Case {
    int code;
    const char* hungarian;
    const char* english;
  };
  const Case cases[] = {
      {EACCES, "nincs írási jog a mappához", "no permission to write into the folder"},
      {EPERM, "a művelet nem engedélyezett", "the operation is not permitted"},
      {ENOSPC, "nincs elég hely a lemezen", "the disk is full"},
      {ENOSYS, "váratlan hiba (Function not implemented)", "unexpected error (Function not implemented)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    const QString text = QString::fromLocal8Bit(std::strerror(c.code));
    ASSERT_TRUE(UseLanguage(Language::English));
    EXPECT_EQ(SaveFailureReason(c.code, text).toStdString(), c.english);
    ASSERT_TRUE(UseLanguage(Language::Hungarian));
    EXPECT_EQ(SaveFailureReason(c.code, text).toStdString(), c.hungarian);
  }
}

TEST(StillWritingLine, OneLineWithTheCount) {
  EXPECT_EQ(StillWritingLine(1),
            "quelmora: the window is closed; 1 picture is still being written, and the program ends when they are\n");
  EXPECT_EQ(StillWritingLine(100), "quelmora: the window is closed; 100 pictures are still being written, and the "
                                   "program ends when they are\n");
}

// Saves held back in the writer while the saver goes: its destructor says
// how many are left, once, and only then waits for them; every one is
// still written. A saver whose saves are all written says nothing.
TEST(PictureSaver, GoingWhilePicturesAreWrittenSaysHowManyAreLeft) {
  struct Case {
    const char* label;
    int saves;
    bool heldBack;
  };
  const Case cases[] = {{"ThreeHeldBack", 3, true}, {"OneHeldBack", 1, true}, {"AllWritten", 2, false}};
  const QByteArray home = qgetenv("HOME");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("HOME", QFile::encodeName(dir.path()));
    const std::string log = dir.filePath(QStringLiteral("stderr")).toStdString();
    std::mutex mutex;
    std::condition_variable changed;
    bool released = !c.heldBack;
    int written = 0;
    std::string heard;
    {
      CapturedStderr captured(log);
      auto saver = std::make_unique<PictureSaver>(
          [&](const std::string&, const std::string& stem, const std::string&, const std::string&) {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return released; });
            ++written;
            changed.notify_all();
            NewFileResult r;
            r.ok = true;
            r.path = stem + ".png";
            return r;
          });
      QSignalSpy finished(saver.get(), &PictureSaver::Finished);
      Raster frame(4, 3);
      for (int k = 0; k < c.saves; ++k) saver->Save(frame, 6, QStringLiteral("picture.png"));
      if (!c.heldBack) {
        // The writer returning is not yet the save's end: Finished is, sent
        // after the count of unwritten pictures has come down.
        while (finished.count() < c.saves && finished.wait()) {
        }
        ASSERT_EQ(finished.count(), c.saves);
        EXPECT_EQ(saver->Unwritten(), 0);
      } else {
        EXPECT_EQ(saver->Unwritten(), c.saves);
      }
      // Lets the writer go once the line is out: the destructor says it
      // before it waits. A line that never comes lets it go at a deadline,
      // so that the test ends and names what it heard.
      std::thread releaser([&] {
        if (!c.heldBack) return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ReadAll(log).find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
      });
      saver.reset();
      releaser.join();
    }
    heard = ReadAll(log);
    EXPECT_EQ(written, c.saves);
    EXPECT_EQ(heard, c.heldBack ? StillWritingLine(c.saves) : std::string());
  }
  qputenv("HOME", home);
}

}  // namespace
}  // namespace quelmora
