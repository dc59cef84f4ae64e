// The main window: the banner, the control panel with its handlers, the
// picture area, and the start-up and shutdown of the program.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "Announcer.h"
#include "Controls.h"
#include "Keys.h"
#include "Panel.h"
#include "PictureSaver.h"
#include "Player.h"
#include "PictureOptions.h"
#include "StartupOptions.h"
#include "WaveParameters.h"

namespace quelmora {

class ZoomViews;
class SoundOutput;

class TForm1 : public QWidget, private IPanelView {
  Q_OBJECT
 public:
  static constexpr int kLeft = 141;
  static constexpr int kTop = 107;
  static constexpr int kClientWidth = 517;
  static constexpr int kClientHeight = 398;
  // While a screen reader listens, how long the window stays after "Kilépés"
  // (the button or its keys), so that the screen reader can still read
  // what it was told; without one it closes at once.
  static constexpr int kQuitSpokenMs = 700;

  explicit TForm1(const StartupPosition& startup = StartupPosition(), QWidget* parent = nullptr);
  ~TForm1() override;

  // Components.
  TPanel* Panel1;
  TLabel* Label8;
  TLabel* Label3;
  TSpinButton* SpinButton3;
  TLabel* Label10;
  TLabel* Label5;
  TSpinButton* SpinButton5;
  TLabel* Label9;
  TLabel* Label4;
  TSpinButton* SpinButton4;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton3;
  TLabel* Label7;
  TLabel* Label2;
  TSpinButton* SpinButton2;
  TLabel* Label6;
  TLabel* Label1;
  TSpinButton* SpinButton1;
  TButton* Button2;
  TButton* Button1;
  TTimer* Timer1;  // null once the window has closed
  TBevel* Bevel3;
  TButton* Button3;
  TBevel* Bevel1;
  TBevel* Bevel2;
  TBevel* Bevel4;
  TPanel* Panel2;
  // Where the frames are shown, inside Bevel3.
  TFrameView* Picture;
  // What the screen reader is told beside the focus (Announcer.h).
  TAnnouncer* Announcer;

  // The values the user sets and the rendering cursor.
  WaveParameters Params;

  // Handlers.
  void FormActivate();
  void FormClose();
  void FormCreate();
  void Button3Click();
  void Timer1Timer();
  void SpinButton3DownClick();
  void SpinButton3UpClick();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void SpinButton1DownClick();
  void SpinButton1UpClick();
  void SpinButton2DownClick();
  void SpinButton2UpClick();
  void SpinButton4DownClick();
  void SpinButton4UpClick();
  void SpinButton5DownClick();
  void SpinButton5UpClick();
  void Button2Click();
  void Button1Click();

  // The picture shown first instead of the defaults: applied at the first
  // activation, after the defaults and before the first tick.
  void SetPreset(const PictureOptions& preset);
  // --modes: the model the window starts with (before its activation).
  void SetStartModes(ModeModel modes);

  // The projector (ZoomViews.h): at zoom N (1 to kMaxZoom) every pixel of
  // the window is shown as an N x N block; at 1 the window is itself on the
  // screen, above 1 an enlarged view of it. Nothing changes once the window
  // has closed.
  void ZoomIn();
  void ZoomOut();
  void ZoomReset();
  void SetZoom(int zoom);
  int LargestZoom() const;
  void StartZoom(const ZoomRequest& request);
  int Zoom() const;
  void PrepareZoom(int zoom);
  // The window on the screen: this one at zoom 1, else the enlarged view.
  QWidget* ScreenWindow();
  const ZoomViews& Views() const { return *views_; }
  // The frame now shown, enlarged by the zoom; null before the first frame.
  QImage PictureImage() const;
  // Ctrl+C: the frame now shown to the clipboard, as an image.
  void CopyPicture();
  // Ctrl+S: the frame now shown as a PNG in the pictures folder (the home
  // folder when there is none), under a name that says what it shows and
  // never over anything that exists. It is encoded and written off the
  // window's thread; when it is done, the banner names the file and its
  // folder, or says in the window's language why it could not be written,
  // for a few seconds, assistive technology is told the same, and
  // SaveFinished gives the path written (empty on failure). False when no
  // frame is shown yet.
  bool SavePicture();
  // Saves started and not yet finished.
  int SavesRunning() const { return saver_.Running(); }
  // The name Ctrl+S gives the picture now shown, without a folder or a
  // "-2" suffix: quelmora-kor-x1-y0-r2-a50-f07.png.
  QString PictureFileName() const;

  Player& ThePlayer() { return controller_->ThePlayer(); }
  // The panel's rules, shared with the web page; the handlers above
  // forward to it.
  PanelController& Controller() { return *controller_; }
  bool Activated() const { return activated_; }
  bool Closed() const { return closed_; }
  // The panel's controls in tab order.
  const std::vector<QWidget*>& PanelTabOrder() const { return tabOrder_; }

  // The direct keys (Keys.h): each does what the click it stands for does,
  // through the same handler; a key whose control is hidden or disabled
  // does nothing. True when the action was carried out.
  bool RunKeyAction(KeyAction action);
  // The small window listing the keys (F1); null until first shown. When
  // it closes, the window on the screen takes the keyboard again.
  QWidget* KeyHelpWindow() const { return keyHelp_; }
  void ShowKeyHelp();
  // True from the first key press on: the focused control then carries a
  // clearly visible focus mark.
  bool KeyboardInUse() const { return keyboardInUse_; }
  // What the picture shows, in words: the shape, its node counts, the
  // amplitude, which of the 16 frames is shown and whether it plays.
  QString PictureDescription() const;

  // Whether a screen reader listens (Qt's accessibility is active).
  std::function<bool()> ScreenReaderListens;
  // The mode's tone (Z, --sound), off at start: while it is on and the
  // animation plays, the shown mode's pitch sounds (Tone.h); a change of
  // mode crossfades, a stop or the window's closing fades out. Without a
  // sound server or device the banner says so once, and the window goes on
  // in silence. A switch is shown in the banner when announced (the keys;
  // not --sound at start-up).
  void ToggleSound();
  void SetSoundOn(bool on, bool announce = true);
  bool SoundOn() const { return soundOn_; }
  // The tone's output: null until the sound first has something to play.
  SoundOutput* Sound() const { return sound_.get(); }

  // Hooks of the picture keys; each does nothing while empty.
  std::function<void()> OnZoomIn;
  std::function<void()> OnZoomOut;
  std::function<void()> OnZoomReset;
  std::function<void()> OnCopyPicture;
  std::function<void()> OnSavePicture;

 signals:
  void SaveFinished(const QString& path);

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Marks the keyboard as in use (the first time, every control repaints)
  // and runs the direct key of `e`, if it is one; true when it was.
  bool HandleDirectKey(QKeyEvent* e);
  // The control after (or before) `from` in the panel's tab order that is
  // shown and enabled, and a tab stop if asked; null when there is none.
  QWidget* NextInTabOrder(QWidget* from, bool forward, bool tabStopsOnly) const;

  // IPanelView
  void SetCaption(Control label, const std::string& text) override;
  void SetControlVisible(Control control, bool visible) override;
  void SetControlEnabled(Control control, bool enabled) override;
  void SetShapeChecked(TWaveMode shape) override;
  void PictureDescriptionChanged() override;
  void CloseView() override;
  // The widget of a control, as its class.
  template <class W>
  W* Widget(Control control) const {
    return static_cast<W*>(controls_[static_cast<int>(control)]);
  }
  void ShowFrame(const Raster& frame, int x, int y) override;
  void MoveToStartupPosition() override;

  // Shows text in the banner for a few seconds (shortened in the middle
  // where it is wider) and tells assistive technology all of it.
  void ShowInBanner(const QString& text);
  void EndBannerMessage();
  // The radio button of the shape in force.
  TRadioButton* CheckedShape() const;
  // Before `leaving` is disabled or hidden: if it holds the focus, the
  // focus moves to a harmless control, never to "Kilépés".
  void KeepFocusFrom(QWidget* leaving);
  // Gives every spin button the range of its value with the current shape,
  // for assistive technology.
  void UpdateSpinRanges();
  // After a direct key has stepped the value of a spin button without the
  // focus and the picture said nothing of it (the slowdown): the value is
  // announced, as its value label reads ("Lassítás: 30").
  void AnnounceSteppedValue(const ControlRow& spin, const QString& before, int announcedBefore);

  StartupPosition startup_;
  // Puts the banner's caption back, kBannerMessageMs after its last message.
  IClock& clock_;
  std::unique_ptr<IAlarm> bannerAlarm_;
  std::unique_ptr<ZoomViews> views_;
  // Closes the window kQuitSpokenMs after "Kilépés" was announced.
  std::unique_ptr<IAlarm> quitAlarm_;
  std::unique_ptr<PanelController> controller_;
  QWidget* controls_[kControlCount] = {};  // by Control
  std::vector<QWidget*> tabOrder_;
  bool activated_ = false;
  bool closed_ = false;
  bool keyboardInUse_ = false;
  QWidget* keyHelp_ = nullptr;
  PictureSaver saver_;  // its thread is waited for before the window goes
  // The tone follows the parameters and the play state.
  void UpdateSound();
  bool soundOn_ = false;
  bool soundFailed_ = false;
  std::unique_ptr<SoundOutput> sound_;  // last: its thread ends first
};

// Binds the projector's keys for the window: Ctrl+Plus (and Ctrl+=)
// zooms in, Ctrl+Minus zooms out, Ctrl+0 goes back to zoom 1, Ctrl+C copies
// and Ctrl+S saves the picture.
void InstallProjectorKeys(TForm1* form);

// The one window of the program.
extern TForm1* Form1;

}  // namespace quelmora
