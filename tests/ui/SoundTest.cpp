// The window's sound as a listener gets it: a PulseAudio server of the
// test's own (pulseaudio -n) with one null sink, whose monitor parec
// records, while the window plays, changes mode, stops and goes. Skips when
// pulseaudio or parec is not installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Form1.h"
#include "ModeFrequency.h"
#include "SoundOutput.h"
#include "Tone.h"
#include "wave/ToneAnalysis.h"

namespace quelmora {
namespace {

constexpr int kDeadlineMs = 20000;  // generous: what is waited for comes far sooner

// The sound server, started and stopped by this test only (by its process).
class SoundServer {
 public:
  bool Start(std::string& why) {
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    parec_ = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (pulseaudio.isEmpty() || parec_.isEmpty()) {
      why = "pulseaudio or parec is not installed (packages pulseaudio, pulseaudio-utils)";
      return false;
    }
    if (!dir_.isValid()) {
      why = "no temporary folder";
      return false;
    }
    socket_ = dir_.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.path());
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    server_.setProcessEnvironment(env);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // QUELMORA_SOUND_SERVER_LOG=FILE: the server's debug log there, where it
    // says when a stream ran dry ("end of underrun"), with times.
    const QString log = qEnvironmentVariable("QUELMORA_SOUND_SERVER_LOG");
    server_.start(pulseaudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                               QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                               log.isEmpty() ? QStringLiteral("--log-target=stderr") : "--log-target=file:" + log,
                               log.isEmpty() ? QStringLiteral("--log-level=warning") : QStringLiteral("--log-level=debug"),
                               QStringLiteral("--log-time=1"),
                               QStringLiteral("-L"),
                               QStringLiteral("module-null-sink sink_name=quelmora rate=44100 channels=1"),
                               QStringLiteral("-L"),
                               QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket_});
    if (!server_.waitForStarted(kDeadlineMs)) {
      why = "pulseaudio did not start";
      return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(socket_)) {
      if (server_.state() == QProcess::NotRunning || waited.elapsed() > kDeadlineMs) {
        why = "pulseaudio made no socket: " + server_.readAll().toStdString();
        return false;
      }
      QTest::qWait(20);
    }
    return true;
  }
  QString Address() const { return QStringLiteral("unix:") + socket_; }
  const QString& Parec() const { return parec_; }
  ~SoundServer() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();  // SIGTERM to this server's process
    if (!server_.waitForFinished(kDeadlineMs)) server_.kill();
    server_.waitForFinished(kDeadlineMs);
  }

 private:
  QTemporaryDir dir_;
  QString socket_;
  QString parec_;
  QProcess server_;
};

// parec of the null sink's monitor: what the sink played, as it played it.
class Recorder {
 public:
  void Start(const SoundServer& server) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), server.Address());
    parec_.setProcessEnvironment(env);
    // Into a file, not a pipe: a test busy measuring never holds the
    // recorder up, which would make the monitor drop what it could not
    // deliver.
    ASSERT_TRUE(dir_.isValid());
    const QString path = dir_.filePath(QStringLiteral("recorded.raw"));
    parec_.setStandardOutputFile(path);
    parec_.start(server.Parec(), {QStringLiteral("-d"), QStringLiteral("quelmora.monitor"), QStringLiteral("--raw"),
                                  QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                  QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=200")});
    ASSERT_TRUE(parec_.waitForStarted(kDeadlineMs));
    file_.setFileName(path);
    QElapsedTimer waited;
    waited.start();
    while (!file_.open(QIODevice::ReadOnly) && waited.elapsed() < kDeadlineMs) QTest::qWait(10);
    ASSERT_TRUE(file_.isOpen());
  }
  // The samples recorded so far.
  const std::vector<std::int16_t>& Samples() {
    bytes_ += file_.readAll();
    const int whole = bytes_.size() & ~1;
    for (int i = 0; i < whole; i += 2)
      samples_.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes_[i]) |
                                                   (static_cast<std::uint8_t>(bytes_[i + 1]) << 8)));
    bytes_.remove(0, whole);
    return samples_;
  }
  // Waits, running the window's events, until `done` holds for the
  // recording; false at the deadline.
  template <typename Done>
  bool WaitFor(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done(Samples())) {
      if (waited.elapsed() > kDeadlineMs) return false;
      QTest::qWait(20);
    }
    return true;
  }
  ~Recorder() {
    parec_.terminate();
    if (!parec_.waitForFinished(kDeadlineMs)) parec_.kill();
  }

 private:
  QTemporaryDir dir_;
  QProcess parec_;
  QFile file_;
  QByteArray bytes_;
  std::vector<std::int16_t> samples_;
};

// Index of the first sample after `from` that is not 0; size() when none.
std::size_t FirstSound(const std::vector<std::int16_t>& s, std::size_t from = 0) {
  for (std::size_t i = from; i < s.size(); ++i)
    if (s[i] != 0) return i;
  return s.size();
}

// The samples a ToneSynth makes for `hz` from silence on.
std::vector<std::int16_t> Tone(double hz, std::size_t count) {
  ToneSynth synth;
  synth.SetPitch(hz);
  std::vector<std::int16_t> out(count);
  synth.Render(out.data(), count);
  return out;
}

// Where `piece` starts within `whole`, looked for from `from` on; npos when
// it is not there.
std::size_t Find(const std::vector<std::int16_t>& whole, const std::vector<std::int16_t>& piece, std::size_t from = 0) {
  const auto at = std::search(whole.begin() + static_cast<std::ptrdiff_t>(std::min(from, whole.size())), whole.end(),
                              piece.begin(), piece.end());
  return at == whole.end() ? std::string::npos : static_cast<std::size_t>(at - whole.begin());
}

WaveParameters StringMode(int nodes) { return test::ModeParameters(wmString, nodes); }

class WindowSound : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef QUELMORA_SOUND_BELOW_REAL_TIME
    // What the sink records is judged against real time, which a program
    // slowed by the sanitizers does not keep beside the other tests; its
    // samples are the core's, tested there.
    GTEST_SKIP() << "a sanitizer build plays below real time";
#endif
    std::string why;
    if (!server_.Start(why)) GTEST_SKIP() << why;
    ::setenv("PULSE_SERVER", server_.Address().toLocal8Bit().constData(), 1);
  }
  void TearDown() override {
    form.reset();
    Form1 = nullptr;
    ::unsetenv("PULSE_SERVER");
  }
  void Open() {
    form = std::make_unique<TForm1>(StartupPosition{});
    Form1 = form.get();
    form->Timer1->SetManual(true);
    form->show();
    ASSERT_TRUE(form->Controller().Playing());
  }
  bool Key(KeyAction a) { return form->RunKeyAction(a); }

  SoundServer server_;
  std::unique_ptr<TForm1> form;
};

// The string's fundamental, then its third harmonic, then a stop: the sink
// plays exactly the core's samples, at the modes' pitches, and then nothing.
TEST_F(WindowSound, PlaysTheCoresSamplesAtTheModesPitchAndStopsInSilence) {
  Recorder rec;
  rec.Start(server_);
  Open();
  ASSERT_TRUE(Key(KeyAction::ShapeString));
  EXPECT_FALSE(form->SoundOn());
  EXPECT_EQ(form->Sound(), nullptr) << "no sound until it is switched on";
  ASSERT_TRUE(Key(KeyAction::Sound));
  EXPECT_TRUE(form->SoundOn());
  ASSERT_NE(form->Sound(), nullptr);

  const double fundamental = ModePitchHz(StringMode(0));
  ASSERT_EQ(fundamental, kToneFundamentalHz);
  // A second of the fundamental after its first sound.
  ASSERT_TRUE(rec.WaitFor([](const auto& s) { return s.size() > FirstSound(s) + 2 * kToneSampleRate; }))
      << "nothing recorded: " << rec.Samples().size() << " samples";
  const std::vector<std::int16_t> first = rec.Samples();
  const std::size_t start = FirstSound(first);
  const std::vector<std::int16_t> one(first.begin() + static_cast<std::ptrdiff_t>(start),
                                      first.begin() + static_cast<std::ptrdiff_t>(start + kToneSampleRate));
  EXPECT_NEAR(test::MeasureFrequency(one, kToneSampleRate), fundamental, 0.01);
  // The very samples the core makes: the recording holds a stretch of a
  // quarter of a second of them, half a second on (before that the
  // monitor may miss a block as the stream starts; see below).
  const std::vector<std::int16_t> reference = Tone(fundamental, 3 * kToneSampleRate);
  const std::vector<std::int16_t> sample(one.begin() + kToneSampleRate / 2, one.begin() + 3 * kToneSampleRate / 4);
  EXPECT_NE(Find(reference, sample), std::string::npos) << "the sink did not play the core's samples unchanged";

  // The third harmonic: a crossfade, then 600 Hz.
  const std::size_t before = rec.Samples().size();
  ASSERT_TRUE(Key(KeyAction::XNodesUp));
  ASSERT_TRUE(Key(KeyAction::XNodesUp));
  const double third = ModePitchHz(StringMode(2));
  ASSERT_DOUBLE_EQ(third, 3 * kToneFundamentalHz);
  ASSERT_TRUE(rec.WaitFor([before](const auto& s) { return s.size() > before + 2 * kToneSampleRate; }));
  const std::vector<std::int16_t> changed = rec.Samples();
  const std::vector<std::int16_t> last(changed.end() - kToneSampleRate, changed.end());
  EXPECT_NEAR(test::MeasureFrequency(last, kToneSampleRate), third, 0.01);
  // No click anywhere: no step larger than the two sines' own.
  const double bound = 2 * std::acos(-1.0) / kToneSampleRate *
                           (fundamental * TonePeakFor(fundamental) + third * TonePeakFor(third)) +
                       2.0 * kTonePeak / kToneRampSamples + 2;
  int largest = 0;
  for (std::size_t i = start + kToneSampleRate / 2; i < changed.size(); ++i)
    largest = std::max(largest, std::abs(changed[i] - changed[i - 1]));
  EXPECT_LE(largest, bound);

  // Step stops the animation: the tone fades out and the sink falls silent.
  ASSERT_TRUE(Key(KeyAction::Step));
  ASSERT_FALSE(form->Controller().Playing());
  const std::size_t stopped = rec.Samples().size();
  ASSERT_TRUE(rec.WaitFor([stopped](const auto& s) { return s.size() > stopped + kToneSampleRate; }));
  const std::vector<std::int16_t> after = rec.Samples();
  EXPECT_EQ(FirstSound(after, after.size() - kToneSampleRate / 2), after.size()) << "still sounding half a second on";

  // Play again with the sound on, then close: silence once more.
  ASSERT_TRUE(Key(KeyAction::Play));
  const std::size_t replay = rec.Samples().size();
  ASSERT_TRUE(rec.WaitFor([replay](const auto& s) { return FirstSound(s, replay) < s.size(); }));
  const SoundOutput::StartTiming timing = form->Sound()->LastStart();
  std::printf("start: %.2f ms from the key to the first block written, stream latency then %.2f ms\n",
              timing.toWriteNs / 1e6, timing.streamLatencyUs / 1e3);
  form->close();
  EXPECT_EQ(form->Sound(), nullptr);
  const std::size_t closed = rec.Samples().size();
  ASSERT_TRUE(rec.WaitFor([closed](const auto& s) { return s.size() > closed + kToneSampleRate; }));
  const std::vector<std::int16_t> end = rec.Samples();
  EXPECT_EQ(FirstSound(end, end.size() - kToneSampleRate / 2), end.size()) << "still sounding after the close";
}

// The sound switched off while playing fades out; switched on again it
// plays again.
TEST_F(WindowSound, SwitchedOffItFallsSilentAndOnAgainItPlays) {
  Recorder rec;
  rec.Start(server_);
  Open();
  ASSERT_TRUE(Key(KeyAction::Sound));
  ASSERT_TRUE(rec.WaitFor([](const auto& s) { return FirstSound(s) < s.size(); }));
  ASSERT_TRUE(Key(KeyAction::Sound));
  EXPECT_FALSE(form->SoundOn());
  const std::size_t off = rec.Samples().size();
  ASSERT_TRUE(rec.WaitFor([off](const auto& s) { return s.size() > off + kToneSampleRate; }));
  const std::vector<std::int16_t> quiet = rec.Samples();
  EXPECT_EQ(FirstSound(quiet, quiet.size() - kToneSampleRate / 2), quiet.size());
  ASSERT_TRUE(Key(KeyAction::Sound));
  const std::size_t on = rec.Samples().size();
  EXPECT_TRUE(rec.WaitFor([on](const auto& s) { return FirstSound(s, on) < s.size(); })) << "no sound after Z again";
}

// The program itself, ticking as it does, plays a mode's tone without a
// gap: every sample the sink played is the next one the core
// made, so the server never ran dry (an underrun would have put silence in
// the recording), for QUELMORA_SOUND_SECONDS seconds (600 for ten minutes).
TEST_F(WindowSound, TheProgramPlaysWithoutAGap) {
  // Real time against a real server: on a machine whose cores the rest of
  // the test command keeps busy, a stream can run dry through no fault of
  // the program's. A measurement, run on request.
  const char* env = std::getenv("QUELMORA_SOUND_SECONDS");
  if (!env) GTEST_SKIP() << "a measurement in real time: QUELMORA_SOUND_SECONDS=N runs it for N seconds";
  const std::size_t seconds = static_cast<std::size_t>(std::atoi(env));
  ASSERT_GT(seconds, 0u);
  Recorder rec;
  rec.Start(server_);
  QProcess program;
  QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
  penv.insert(QStringLiteral("PULSE_SERVER"), server_.Address());
  penv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(penv);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The drum's (0, 2) mode: its pitch (459.08 Hz) repeats no stretch of
  // samples exactly, so where a stretch lies in the tone is found without
  // doubt (200 Hz repeats every 441 samples, nearly to the bit).
  program.start(QStringLiteral(QUELMORA_BINARY), {QStringLiteral("--sound"), QStringLiteral("--ring-nodes"),
                                                   QStringLiteral("1")});
  ASSERT_TRUE(program.waitForStarted(kDeadlineMs));
  const std::size_t want = seconds * kToneSampleRate;
  QElapsedTimer waited;
  waited.start();
  bool done = false;
  while (!done && program.state() == QProcess::Running &&
         waited.elapsed() < kDeadlineMs + static_cast<qint64>(seconds) * 1000) {
    QTest::qWait(100);
    const auto& s = rec.Samples();
    done = s.size() > FirstSound(s) + want + 2 * kToneSampleRate;
  }
  program.terminate();  // this test's own program, by its process
  if (!program.waitForFinished(kDeadlineMs)) program.kill();
  ASSERT_TRUE(done) << "recorded " << rec.Samples().size() << " samples";

  const std::vector<std::int16_t>& s = rec.Samples();
  // From half a second on: as a stream starts, the server rewinds the sink
  // to mix it in at once, and its monitor may then miss a block of what was
  // played (seen here at 0.07 s, never later).
  const std::size_t start = FirstSound(s) + kToneSampleRate / 2;
  const double hz = ModePitchHz([] {
    WaveParameters p;
    p.ResetParameters();
    p.RingNodes = 1;
    p.ApplyShape();
    return p;
  }());
  ASSERT_NEAR(hz, 459.0834, 0.0001);
  const std::vector<std::int16_t> reference = Tone(hz, want + 2 * kToneSampleRate);
  // Where that sample lies in the core's tone.
  const std::vector<std::int16_t> head(s.begin() + static_cast<std::ptrdiff_t>(start),
                                       s.begin() + static_cast<std::ptrdiff_t>(start + 2205));
  const std::size_t offset = Find(reference, head);
  ASSERT_NE(offset, std::string::npos) << "the first samples are not the core's";
  // Sample for sample, the core's tone; where the recording leaves it,
  // which it was: silence put in where the server ran dry (an underrun; the
  // server then drops what came too late, so the tone goes on a little
  // further along), or samples the recording lost on a busy machine (the
  // tone goes on further along with no silence between: the monitor drops
  // what its reader does not take in time).
  std::size_t underruns = 0, losses = 0, lost = 0;
  std::size_t at = start, wantAt = offset;  // the recording's index, the tone's
  while (at < start + want) {
    if (s[at] == reference[wantAt]) {
      ++at;
      ++wantAt;
      continue;
    }
    std::size_t zeros = 0;
    while (at + zeros < s.size() && s[at + zeros] == 0) ++zeros;
    const std::size_t from = at + zeros;
    ASSERT_LE(from + 2205, s.size()) << "the recording ends in silence " << (at - start) / double(kToneSampleRate)
                                     << " s in";
    const std::vector<std::int16_t> next(s.begin() + static_cast<std::ptrdiff_t>(from),
                                         s.begin() + static_cast<std::ptrdiff_t>(from + 2205));
    const std::size_t resumes = Find(reference, next, wantAt);
    ASSERT_NE(resumes, std::string::npos) << "the recording leaves the core's tone "
                                          << (at - start) / double(kToneSampleRate) << " s in, for good";
    if (zeros > 0) {
      ++underruns;
      ADD_FAILURE() << zeros << " samples of silence " << (at - start) / double(kToneSampleRate) << " s in, then the tone "
                    << resumes - wantAt << " samples further on";
    } else {
      ++losses;
      lost += resumes - wantAt;
      std::printf("%.3f s in: %zu samples of silence, then the tone %zu samples further on\n",
                  (at - start) / double(kToneSampleRate), zeros, resumes - wantAt);
    }
    at = from;
    wantAt = resumes;
  }
  EXPECT_EQ(underruns, 0u);
  std::printf("%zu s of sound: the core's tone sample for sample, %zu underruns; the recording lost %zu samples "
              "in %zu places\n", seconds, underruns, lost, losses);
}

// Without a server: one notice in the banner, the window goes on, and
// switching again brings no second notice.
TEST(WindowSoundWithoutServer, OneNoticeAndTheWindowGoesOn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ::setenv("PULSE_SERVER", ("unix:" + dir.filePath("none").toStdString()).c_str(), 1);
  auto form = std::make_unique<TForm1>(StartupPosition{});
  Form1 = form.get();
  form->Timer1->SetManual(true);
  form->show();
  ASSERT_TRUE(form->RunKeyAction(KeyAction::Sound));
  QElapsedTimer waited;
  waited.start();
  while (!form->Panel2->Caption().startsWith(QStringLiteral("Nincs hang")) && waited.elapsed() < kDeadlineMs)
    QTest::qWait(10);
  EXPECT_TRUE(form->Panel2->Caption().startsWith(QStringLiteral("Nincs hang"))) << form->Panel2->Caption().toStdString();
  // The window goes on: ticks render, keys work.
  const int shown = form->Picture->FramesShown();
  form->Timer1Timer();
  form->Timer1Timer();
  EXPECT_GT(form->Picture->FramesShown(), shown);
  // Switched off and on again, the window keeps the output that failed and
  // makes no second one: no second attempt can bring a second notice.
  const SoundOutput* failed = form->Sound();
  ASSERT_NE(failed, nullptr);
  ASSERT_TRUE(form->RunKeyAction(KeyAction::Sound));  // off
  ASSERT_TRUE(form->RunKeyAction(KeyAction::Sound));  // on again
  EXPECT_EQ(form->Sound(), failed) << "a second output, which may fail and say so again";
  QCoreApplication::processEvents();
  EXPECT_EQ(form->Panel2->Caption(), QStringLiteral("Hang: be")) << "a second notice";
  form.reset();
  Form1 = nullptr;
  ::unsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace quelmora
