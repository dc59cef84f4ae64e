// Runs the quelmora-export program as a child process, the way a shell or
// a script would, and collects what it did.
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace quelmora::testing {

// How the program is started, besides its arguments.
struct Launch {
  // A limit on the size of files it writes, in bytes (RLIMIT_FSIZE, what
  // "ulimit -f" sets), and whether SIGXFSZ is ignored when it starts (the
  // kernel then fails the write with EFBIG) or at its default (the kernel
  // kills a process that writes past the limit).
  long fileSizeLimit = -1;
  bool fileSizeSignalIgnored = true;
  // NAME=value, added to the environment or replacing the inherited value.
  std::vector<std::string> env;
  // Standard input, opened for reading only.
  std::string stdinPath = "/dev/null";
  // Standard output goes to this file instead of being captured, opened as
  // the shell's ">>" would (O_APPEND) or as its ">" (O_TRUNC).
  std::string stdoutPath;
  bool stdoutAppend = false;
  // A signal the program starts with ignored, as nohup leaves SIGHUP.
  int ignoredSignal = 0;
  // When the tests run as root: run the program as nobody, so that file
  // permissions apply to it.
  bool unprivileged = false;
  // A limit on the address space, in bytes (RLIMIT_AS, what "ulimit -v"
  // sets in KiB).
  long addressSpaceLimit = -1;
  // Another copy of the program to run (one that nobody may reach).
  std::string program;
};

struct RunResult {
  bool exited = false;
  int status = -1;  // the exit status, when exited
  bool signalled = false;
  int signal = 0;  // the signal that ended it, when signalled
  std::string out;  // captured standard output (empty with Launch::stdoutPath)
  std::string err;
};

// The program, running, with core dumps off. It inherits no
// descriptor beyond 0, 1 and 2, and it gets no display: QT_QPA_PLATFORM,
// DISPLAY and WAYLAND_DISPLAY are removed from its environment, so every
// run also shows that it needs no window system.
class ToolProcess {
 public:
  ToolProcess(const std::vector<std::string>& args, const QString& workDir, const Launch& launch = {});
  ~ToolProcess();  // waits for the program if nobody did
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // True once the program has ended; result is then filled in.
  bool Finished(RunResult& result);
  // Stops the program (SIGSTOP) and waits until it is stopped: true. False
  // when it ended first; result is then filled in.
  bool Stop(RunResult& result);
  // Lets a stopped program go on (SIGCONT).
  void Continue();
  RunResult Wait();

 private:
  void Collect(int status, RunResult& result);

  std::unique_ptr<QTemporaryDir> logs_;
  std::string outPath_, errPath_;
  pid_t pid_ = -1;
  bool reaped_ = false;
};

RunResult RunTool(const std::vector<std::string>& args, const QString& workDir, const Launch& launch = {});

// Whether the process holds a file of dir open for writing (its unfinished
// picture, named or not), as /proc/PID/fd shows it.
bool WritesInto(pid_t pid, const QString& dir);

// Every entry of dir, hidden ones, pipes, devices, sockets and dangling
// links included, sorted.
QStringList Entries(const QString& dir);
// The entries whose names start with '.': temporary files left behind.
QStringList HiddenEntries(const QString& dir);

// Writes bytes to path, replacing what was there.
bool WriteBytes(const QString& path, const std::string& bytes);

// What a file the program must never touch holds: text, a NUL and a byte
// that is no UTF-8.
inline const std::string kPrecious = std::string("the teacher's picture\0\xff", 23);

// The text of the link at path, or "<no link>".
std::string LinkText(const QString& path);

// One line of report: the program's name, text naming the option, exactly
// one newline.
void ExpectOneLineReport(const std::string& err, const char* option);

// The user the unprivileged runs use.
constexpr uid_t kNobody = 65534;

// Whether an unprivileged run can happen here: true when the tests do not
// run as root (the program then simply runs as the tests' user), or when
// nobody may enter `dir` and run the copy of the program that unprivileged
// runs start (the build tree may lie in a folder only its owner enters).
// Otherwise false, with the reason in one line.
bool UnprivilegedRunPossible(const QString& dir, std::string* why);

}  // namespace quelmora::testing
