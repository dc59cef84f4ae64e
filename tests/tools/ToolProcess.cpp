#include "ToolProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <algorithm>

#include "GifDecode.h"

extern char** environ;

namespace quelmora::testing {

namespace {

bool Named(const std::string& var, const std::string& name) {
  return var.size() > name.size() && var.compare(0, name.size(), name) == 0 && var[name.size()] == '=';
}

void SetDefault(int sig) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

void Ignore(int sig) {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

// Whether nobody may search every folder on the way to `path` and then
// open it with `mode` (access(2) in a child that has become nobody).
bool NobodyMay(const std::string& path, int mode) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
    ::_exit(::access(path.c_str(), mode) == 0 ? 0 : 1);
  }
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program as nobody starts it: a copy in a folder of its own that
// everyone may enter (the build tree may lie where only its owner can
// reach). Made once per test run; empty when it could not be made.
const std::string& UnprivilegedTool() {
  static QTemporaryDir dir(QDir::tempPath() + "/quelmora-tool-XXXXXX");
  static const std::string path = [] {
    const QString copy = dir.filePath("quelmora-export");
    if (!dir.isValid() || !QFile::copy(QUELMORA_EXPORT_TOOL, copy) ||
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755) != 0 ||
        ::chmod(QFile::encodeName(copy).constData(), 0755) != 0)
      return std::string();
    return copy.toStdString();
  }();
  return path;
}

}  // namespace

bool UnprivilegedRunPossible(const QString& dir, std::string* why) {
  if (::geteuid() != 0) return true;
  const std::string& tool = UnprivilegedTool();
  if (tool.empty() || !NobodyMay(tool, X_OK)) {
    *why = "nobody cannot run a copy of the program in " + QDir::tempPath().toStdString();
    return false;
  }
  if (!NobodyMay(dir.toStdString(), X_OK)) {
    *why = "nobody cannot enter " + dir.toStdString() + " (a folder of TMPDIR that only its owner enters)";
    return false;
  }
  return true;
}

ToolProcess::ToolProcess(const std::vector<std::string>& args, const QString& workDir, const Launch& launch)
    : logs_(std::make_unique<QTemporaryDir>()) {
  if (!logs_->isValid()) return;
  outPath_ = logs_->filePath("stdout").toStdString();
  errPath_ = logs_->filePath("stderr").toStdString();
  const std::string wd = workDir.toStdString();
  const std::string stdinPath = launch.stdinPath;
  const std::string stdoutPath = launch.stdoutPath.empty() ? outPath_ : launch.stdoutPath;
  const int stdoutFlags = O_WRONLY | O_CREAT | (launch.stdoutAppend ? O_APPEND : O_TRUNC);

  const bool dropPrivileges = launch.unprivileged && ::geteuid() == 0;
  std::vector<std::string> argStore{!launch.program.empty() ? launch.program
                                    : dropPrivileges        ? UnprivilegedTool()
                                                            : std::string(QUELMORA_EXPORT_TOOL)};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envStore;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string var(*e);
    bool drop = Named(var, "QT_QPA_PLATFORM") || Named(var, "DISPLAY") || Named(var, "WAYLAND_DISPLAY");
    for (const std::string& mine : launch.env) drop = drop || Named(var, mine.substr(0, mine.find('=')));
    if (!drop) envStore.push_back(var);
  }
  envStore.insert(envStore.end(), launch.env.begin(), launch.env.end());
  std::vector<char*> envp;
  for (std::string& v : envStore) envp.push_back(v.data());
  envp.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int in = ::open(stdinPath.c_str(), O_RDONLY);
    const int out = ::open(stdoutPath.c_str(), stdoutFlags, 0644);
    const int err = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || ::chdir(wd.c_str()) != 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    for (int fd = 3; fd < 1024; ++fd) ::close(fd);
    // Whatever the test runner does with signals, the program starts as
    // from a shell.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) SetDefault(sig);
    if (launch.ignoredSignal != 0) Ignore(launch.ignoredSignal);
    if (launch.fileSizeLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(launch.fileSizeLimit), static_cast<rlim_t>(launch.fileSizeLimit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      if (launch.fileSizeSignalIgnored) Ignore(SIGXFSZ);
    }
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (launch.addressSpaceLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(launch.addressSpaceLimit), static_cast<rlim_t>(launch.addressSpaceLimit)};
      ::setrlimit(RLIMIT_AS, &limit);
    }
    if (dropPrivileges &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(126);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  pid_ = pid;
}

ToolProcess::~ToolProcess() {
  if (Started() && !reaped_) Wait();
}

void ToolProcess::Collect(int status, RunResult& result) {
  reaped_ = true;
  result.exited = WIFEXITED(status);
  result.status = result.exited ? WEXITSTATUS(status) : -1;
  result.signalled = WIFSIGNALED(status);
  result.signal = result.signalled ? WTERMSIG(status) : 0;
  result.out = ReadFileBytes(outPath_);
  result.err = ReadFileBytes(errPath_);
}

bool ToolProcess::Finished(RunResult& result) {
  if (!Started() || reaped_) return true;
  int status = 0;
  const pid_t done = ::waitpid(pid_, &status, WNOHANG);
  if (done != pid_) return false;
  Collect(status, result);
  return true;
}

bool ToolProcess::Stop(RunResult& result) {
  if (!Started() || reaped_) return false;
  ::kill(pid_, SIGSTOP);
  int status = 0;
  while (::waitpid(pid_, &status, WUNTRACED) < 0) {
  }
  if (WIFSTOPPED(status)) return true;
  Collect(status, result);
  return false;
}

void ToolProcess::Continue() {
  if (Started() && !reaped_) ::kill(pid_, SIGCONT);
}

RunResult ToolProcess::Wait() {
  RunResult result;
  if (!Started() || reaped_) return result;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
  }
  Collect(status, result);
  return result;
}

RunResult RunTool(const std::vector<std::string>& args, const QString& workDir, const Launch& launch) {
  ToolProcess tool(args, workDir, launch);
  return tool.Wait();
}

bool WritesInto(pid_t pid, const QString& dir) {
  const std::string prefix = (QDir(dir).canonicalPath() + '/').toStdString();
  const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
  for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    char link[4096];
    const ssize_t n = ::readlink(QFile::encodeName(fds + '/' + fd).constData(), link, sizeof link);
    if (n <= 0 || std::string(link, static_cast<std::size_t>(n)).compare(0, prefix.size(), prefix) != 0) continue;
    QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(fd));
    if (!info.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = info.readAll();
    const int at = text.indexOf("flags:");
    if (at < 0) continue;
    const unsigned flags = text.mid(at + 6, text.indexOf('\n', at) - at - 6).trimmed().toUInt(nullptr, 8);
    if ((flags & O_ACCMODE) != O_RDONLY) return true;
  }
  return false;
}

QStringList Entries(const QString& dir) {
  QStringList list = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  list.sort();
  return list;
}

std::string LinkText(const QString& path) {
  char buffer[4096];
  const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
  return n < 0 ? std::string("<no link>") : std::string(buffer, static_cast<std::size_t>(n));
}

QStringList HiddenEntries(const QString& dir) {
  QStringList hidden;
  for (const QString& name : Entries(dir))
    if (name.startsWith('.')) hidden << name;
  return hidden;
}

bool WriteBytes(const QString& path, const std::string& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) &&
         f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

void ExpectOneLineReport(const std::string& err, const char* option) {
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(!err.empty() && err.back() == '\n') << err;
  EXPECT_EQ(err.rfind("quelmora-export: ", 0), 0u) << err;
  EXPECT_NE(err.find(option), std::string::npos) << err;
}

}  // namespace quelmora::testing
