// The page's sound in a browser engine: Firefox ESR (or Chromium) driven by
// puppeteer-core over WebDriver BiDi, as test_engines.mjs does. The tone the
// page hands to Web Audio, rendered through an OfflineAudioContext, is
// quelmora-export's tone sample for sample and at the mode's pitch; the
// audio context is made only inside a click or key press; Z and sound= switch
// it; stopping falls silent; and a page opened from a file logs nothing.
// The page's clock is the test's (../manual_clock.js).
//
// usage: node test_sound.mjs PAGE_HTML EXPORT_TOOL [firefox|chrome]
// QUELMORA_SOUND_SECONDS=600 adds a run of that many seconds on real time
// that counts the page's underruns (a measurement, not a test).
import {page, load, js, advance, text, click, exportedFile, assert, assertEqual, main} from "./harness.mjs";

const RATE = 44100;
const RAMP = 882;  // the tone's fade, in samples: the exported file's last ones

// ---------------------------------------------------------------- the tone
// quelmora-export's tone of a picture (its options), as 16-bit samples.
function exportedTone(args) {
  const wav = exportedFile(args, "sound", "t.wav");
  assertEqual(wav.toString("latin1", 36, 40), "data", "the WAV file's data chunk");
  const n = wav.readUInt32LE(40) / 2;
  return Array.from({length: n}, (_, i) => wav.readInt16LE(44 + 2 * i));
}

// The frequency of the strongest sine: a Hann window, an FFT zero-padded to
// four times the length or more, and a parabola through the logarithms of
// the three largest magnitudes.
function frequency(samples) {
  let n = 1;
  while (n < 4 * samples.length) n *= 2;
  const re = new Float64Array(n), im = new Float64Array(n);
  for (let i = 0; i < samples.length; ++i)
    re[i] = samples[i] * (0.5 - 0.5 * Math.cos(2 * Math.PI * i / (samples.length - 1)));
  for (let i = 1, j = 0; i < n; ++i) {
    let bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) { [re[i], re[j]] = [re[j], re[i]]; [im[i], im[j]] = [im[j], im[i]]; }
  }
  const cosT = new Float64Array(n / 2), sinT = new Float64Array(n / 2);
  for (let k = 0; k < n / 2; ++k) { cosT[k] = Math.cos(-2 * Math.PI * k / n); sinT[k] = Math.sin(-2 * Math.PI * k / n); }
  for (let len = 2; len <= n; len *= 2) {
    const stride = n / len;
    for (let i = 0; i < n; i += len)
      for (let k = 0; k < len / 2; ++k) {
        const a = i + k, b = a + len / 2, wr = cosT[k * stride], wi = sinT[k * stride];
        const vr = re[b] * wr - im[b] * wi, vi = re[b] * wi + im[b] * wr;
        re[b] = re[a] - vr; im[b] = im[a] - vi;
        re[a] += vr; im[a] += vi;
      }
  }
  const mag = (k) => Math.hypot(re[k], im[k]);
  let peak = 1;
  for (let k = 1; k + 1 < n / 2; ++k) if (mag(k) > mag(peak)) peak = k;
  const l = Math.log(mag(peak - 1)), c = Math.log(mag(peak)), r = Math.log(mag(peak + 1));
  return (peak + 0.5 * (l - r) / (l - 2 * c + r)) * RATE / n;
}

// ---------------------------------------------------------------- the page
const sound = () => js(() => quelmora.sound);

// Console messages and page errors while `body` runs.
async function consoleDuring(body) {
  const messages = [];
  const onConsole = (m) => messages.push(m.type() + ": " + m.text());
  const onError = (e) => messages.push("error: " + e.message);
  page.on("console", onConsole);
  page.on("pageerror", onError);
  try {
    await body();
    await js(() => console.warn("the test's own message"));  // messages are seen
    await page.waitForFunction(() => true);
  } finally {
    page.off("console", onConsole);
    page.off("pageerror", onError);
  }
  return messages;
}

// The pitches: each mode's tone through the page's buffers, rendered
// offline, against the exporter's file.
const TONES = [
  {query: "?shape=string&x-nodes=2&sound=on", args: ["--shape", "string", "--x-nodes", "2"], hz: 600},
  {query: "?ring-nodes=1&sound=on", args: ["--ring-nodes", "1"], hz: 459.0834},
  {query: "?shape=rectangle&x-nodes=1&y-nodes=2&sound=on&lang=en",
   args: ["--shape", "rectangle", "--x-nodes", "1", "--y-nodes", "2"], hz: 509.9020},
];

const TESTS = {
  async "the page's buffer, rendered offline, is the exporter's tone at the mode's pitch"() {
    for (const t of TONES) {
      await load(t.query);
      const state = await sound();
      assertEqual([state.on, state.context], [true, null], `${t.query}: on, and no audio context before a gesture`);
      const offline = await js(() => quelmora.soundOffline(2));
      const exported = exportedTone(t.args);
      const n = exported.length - RAMP;  // the exported tone fades out at its end
      assert(offline.length >= n, `${t.query}: ${offline.length} samples rendered`);
      let differ = -1;
      for (let i = 0; i < n; ++i) if (offline[i] !== exported[i]) { differ = i; break; }
      assertEqual(differ, -1, `${t.query}: the first sample that differs from the exporter's`);
      const hz = frequency(offline.slice(0, n));
      assert(Math.abs(hz - state.pitch) < 0.01, `${t.query}: ${hz} Hz measured, ${state.pitch} Hz asked for`);
      assert(Math.abs(state.pitch - t.hz) < 0.001, `${t.query}: the pitch ${state.pitch}, expected ${t.hz}`);
    }
  },

  async "the audio context is made in the first key press, and the tone stops with the animation"() {
    await load("?sound=on");
    await advance(100);
    assertEqual((await sound()).context, null, "no audio context before a click or key press");
    await page.keyboard.press("Shift");
    const s = await sound();
    assert(s.context !== null, "an audio context after the key press");
    assertEqual(s.pitch, 200, "the default circle's fundamental");
    await click("StepButton");  // stops
    assertEqual((await sound()).pitch, 0, "the pitch once stopped");
    await click("PlayButton");
    assertEqual((await sound()).pitch, 200, "the pitch when playing again");
    await click("QuitButton");
    assertEqual((await sound()).pitch, 0, "the pitch once quit");
  },

  async "Z switches the sound, says so in the banner, and a click makes the context"() {
    await load("?shape=string");
    assertEqual((await sound()).on, false, "off by default");
    await click("Picture");
    assertEqual((await sound()).context, null, "no context while the sound is off");
    await page.keyboard.press("z");
    let s = await sound();
    assertEqual([s.on, s.pitch], [true, 200], "on after Z, at the string's fundamental");
    assert(s.context !== null, "an audio context made in Z's key press");
    assertEqual(await text("bannerText"), "Hang: be", "the banner after Z");
    await page.keyboard.press("x");
    assertEqual((await sound()).pitch, 400, "the second harmonic after X");
    await page.keyboard.press("z");
    s = await sound();
    assertEqual([s.on, s.pitch], [false, 0], "off after Z again");
    assertEqual(await text("bannerText"), "Hang: ki", "the banner after Z again");
    await load("?lang=en");
    await page.keyboard.press("z");
    assertEqual(await text("bannerText"), "Sound: on", "the English banner");
  },

  async "sound= takes on or off; anything else is named in a notice"() {
    await load("?sound=off");
    assertEqual((await sound()).on, false, "sound=off");
    assertEqual(await js(() => document.getElementById("notice").hidden), true, "no notice for sound=off");
    await load("?sound=yes");
    assertEqual((await sound()).on, false, "a bad value keeps the default");
    assertEqual(await text("notice"), "sound= értéke on vagy off lehet, nem 'yes'; az alapérték marad", "the notice");
  },

  async "a page opened from a file logs nothing, with the sound on, and says once when it cannot start"() {
    await load("?sound=on");
    const messages = await consoleDuring(async () => {
      await click("Picture");
      await advance(200);
      await page.keyboard.press("z");
      await page.keyboard.press("z");
      await click("StepButton");
      await click("PlayButton");
      await advance(1500);
    });
    assertEqual(messages, ["warn: the test's own message"], "console messages");
    const s = await sound();
    // Where the engine has no audio device the context stays suspended: one
    // notice, and the page goes on.
    if (s.context === "running") {
      assertEqual(s.failed, false, "no failure with a running context");
    } else {
      assertEqual(s.failed, true, `a notice for a context that is ${s.context}`);
      assert((await text("bannerText")).startsWith("Nincs hang"), "the notice in the banner");
    }
    assert((await js(() => quelmora.state().framesShown)) > 16, "the page plays on");
  },
};

// ---------------------------------------------------------------- main
await main(TESTS, {chromeArgs: ["--autoplay-policy=user-gesture-required"], async after() {
  const seconds = Number(process.env.QUELMORA_SOUND_SECONDS || 0);
  if (seconds > 0) {
    await load("?sound=on", false);
    await page.keyboard.press("Shift");
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const s = await sound();
    console.log(`measured: ${seconds} s of play on real time, context ${s.context}, ${s.underruns} underruns ` +
                `(${s.ahead} buffers ahead at the end); ` +
                `from the key press to the first sample out of the device ${s.startMs} ms`);
  }
}});
