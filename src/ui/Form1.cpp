#include "Form1.h"

#include <QAccessible>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "Enlarge.h"
#include "Accessibility.h"
#include "PixelFont.h"
#include "KeyHelp.h"
#include "KeyboardWalk.h"
#include "Language.h"
#include "ZoomViews.h"
#include "SoundOutput.h"
#include "Tone.h"

namespace quelmora {

TForm1* Form1 = nullptr;

namespace {

using C = Control;

// The designed window's name of each control, in the order of Control: the
// widgets' object names and the members and handlers of TForm1.
const char* const kDesignedNames[kControlCount] = {
    "Button1",     "Button2", "SpinButton1", "Label1",  "Label6",       "SpinButton2", "Label2",
    "Label7",      "RadioButton3", "RadioButton1", "RadioButton2", "SpinButton4", "Label4", "Label9",
    "SpinButton5", "Label5",  "Label10",     "SpinButton3", "Label3", "Label8",     "Button3"};

}  // namespace

TForm1::TForm1(const StartupPosition& startup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      startup_(startup),
      clock_(WindowClock()),
      bannerAlarm_(clock_.NewAlarm([this] { EndBannerMessage(); })),
      quitAlarm_(clock_.NewAlarm([this] { close(); })) {
  InstallAccessibility();
  connect(&saver_, &PictureSaver::Finished, this, [this](const QString& path, const QString& message) {
    ShowInBanner(message);
    emit SaveFinished(path);
  });
  setWindowTitle(QStringLiteral("Quelmora"));
  setFixedSize(kClientWidth, kClientHeight);
  move(KeptOnScreen(QPoint(kLeft, kTop), size(), screen()));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(clNavy));
  setPalette(pal);
  setAutoFillBackground(true);
  setFont(PixelFont(11, false));

  // The picture's frame, then the two panels.
  Bevel3 = new TBevel(this);
  Bevel3->setGeometry(184, 24, 329, 361);

  Panel1 = new TPanel(this, TPanel::Border::Single, true);
  Panel1->SetBounds(8, 24, 169, 360);
  Panel1->SetColor(clBlack);

  Panel2 = new TPanel(this, TPanel::Border::None, false);
  Panel2->SetBounds(8, 2, 505, 20);
  Panel2->SetColor(clNavy);
  Panel2->setFont(PixelFont(12, true));
  Panel2->SetCaptionColor(clWhite);
  Panel2->SetCaption(QStringLiteral("Quelmora"));
  Panel2->SetMovesWindow(true);

  QWidget* p = Panel1->Client();
  // Bevels first, so that they lie under the controls they frame.
  TBevel** bevels[kBevelCount] = {&Bevel1, &Bevel2, &Bevel4};
  for (int i = 0; i < kBevelCount; ++i) {
    const ControlRect& r = PanelBevels()[i].rect;
    *bevels[i] = new TBevel(p);
    (*bevels[i])->setGeometry(r.left, r.top, r.width, r.height);
  }

  // The controls, in the order of their rows (a later one lies on top),
  // as designed; captions are translated, values carry digits.
  const PanelState designed = DesignedPanelState();
  for (const ControlRow& row : PanelControls()) {
    const int i = static_cast<int>(row.role);
    const QString caption = row.kind == ControlKind::Value ? QString::fromStdString(designed.caption[i])
                                                           : WindowText(designed.caption[i].c_str());
    QWidget* w = nullptr;
    switch (row.kind) {
      case ControlKind::PushButton: w = new TButton(p, caption); break;
      case ControlKind::SpinButton: w = new TSpinButton(p); break;
      case ControlKind::RadioButton: w = new TRadioButton(p, caption, row.textLeft, clYellow); break;
      case ControlKind::Caption: w = new TLabel(p, caption, clYellow, false, clBlack, true); break;
      case ControlKind::Value: w = new TLabel(p, caption, clBlack, true, clWhite, true); break;
    }
    w->setObjectName(QLatin1String(kDesignedNames[i]));
    w->setGeometry(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    w->setEnabled(designed.enabled[i]);
    controls_[i] = w;
  }
  Button1 = Widget<TButton>(C::PlayButton);
  Button2 = Widget<TButton>(C::StepButton);
  Button3 = Widget<TButton>(C::QuitButton);
  SpinButton1 = Widget<TSpinButton>(C::SlowdownSpin);
  SpinButton2 = Widget<TSpinButton>(C::AmplitudeSpin);
  SpinButton3 = Widget<TSpinButton>(C::RingNodesSpin);
  SpinButton4 = Widget<TSpinButton>(C::XNodesSpin);
  SpinButton5 = Widget<TSpinButton>(C::YNodesSpin);
  RadioButton1 = Widget<TRadioButton>(C::ShapeCircle);
  RadioButton2 = Widget<TRadioButton>(C::ShapeRectangle);
  RadioButton3 = Widget<TRadioButton>(C::ShapeString);
  Label1 = Widget<TLabel>(C::SlowdownCaption);
  Label2 = Widget<TLabel>(C::AmplitudeCaption);
  Label3 = Widget<TLabel>(C::RingNodesCaption);
  Label4 = Widget<TLabel>(C::XNodesCaption);
  Label5 = Widget<TLabel>(C::YNodesCaption);
  Label6 = Widget<TLabel>(C::SlowdownValue);
  Label7 = Widget<TLabel>(C::AmplitudeValue);
  Label8 = Widget<TLabel>(C::RingNodesValue);
  Label9 = Widget<TLabel>(C::XNodesValue);
  Label10 = Widget<TLabel>(C::YNodesValue);
  TRadioButton* checked = Widget<TRadioButton>(RadioOf(designed.checked));
  checked->setChecked(true);
  checked->UpdateTabStops();

  // Every label sizes itself to its text from its placed left edge.
  for (TLabel* l : {Label1, Label6, Label2, Label7, Label4, Label9, Label5, Label10, Label3, Label8})
    l->SetCaption(l->Caption());

  Picture = new TFrameView(this, clNavy);
  Picture->setGeometry(kPictureLeft, kPictureTop, kFrameWidth, kFrameHeight);
  // The design's names of the pieces that are no controls.
  const std::pair<QWidget*, const char*> pieces[] = {{Panel1, "Panel1"}, {Panel2, "Panel2"}, {Bevel1, "Bevel1"},
                                                     {Bevel2, "Bevel2"},  {Bevel3, "Bevel3"}, {Bevel4, "Bevel4"},
                                                     {Picture, "Picture"}};
  for (const auto& [piece, name] : pieces) piece->setObjectName(QLatin1String(name));
  views_ = std::make_unique<ZoomViews>(this, Panel2, Picture, clock_);

  // For assistive technology: each spin button is named by its caption and
  // shows its value label's number; names lose the captions' padding.
  // Their ranges follow the shape (UpdateSpinRanges).
  for (TRadioButton* b : {RadioButton1, RadioButton2, RadioButton3}) b->setAccessibleName(b->text().trimmed());
  Panel1->setAccessibleName(WindowText(QT_TRANSLATE_NOOP("TForm1", "Beállítások")));
  Picture->setAccessibleName(QCoreApplication::translate("Picture", "Kép"));
  Picture->Describe = [this] { return PictureDescription(); };
  Announcer = new TAnnouncer(this);
  ScreenReaderListens = [] { return QAccessible::isActive(); };

  // Tab order of the panel; the spin buttons are in it, though they are no
  // tab stops (eventFilter follows this order for Tab and the arrows).
  for (Control c : quelmora::PanelTabOrder()) tabOrder_.push_back(controls_[static_cast<int>(c)]);
  for (std::size_t i = 0; i + 1 < tabOrder_.size(); ++i) QWidget::setTabOrder(tabOrder_[i], tabOrder_[i + 1]);
  for (QWidget* w : tabOrder_) w->installEventFilter(this);

  Timer1 = new TTimer(this, kFirstTickIntervalMs, true);

  connect(Timer1, &TTimer::OnTimer, this, &TForm1::Timer1Timer);
  connect(Button1, &QAbstractButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QAbstractButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QAbstractButton::clicked, this, &TForm1::Button3Click);
  // A radio handler runs when its button becomes checked, by a click or from
  // code; a click on the checked button changes nothing and runs nothing.
  const struct {
    TRadioButton* radio;
    void (TForm1::*click)();
  } radios[] = {{RadioButton1, &TForm1::RadioButton1Click},
                {RadioButton2, &TForm1::RadioButton2Click},
                {RadioButton3, &TForm1::RadioButton3Click}};
  for (const auto& r : radios)
    connect(r.radio, &QAbstractButton::toggled, this, [this, click = r.click](bool on) {
      if (on) (this->*click)();
    });
  const struct {
    TSpinButton* spin;
    void (TForm1::*up)();
    void (TForm1::*down)();
  } spins[] = {{SpinButton1, &TForm1::SpinButton1UpClick, &TForm1::SpinButton1DownClick},
               {SpinButton2, &TForm1::SpinButton2UpClick, &TForm1::SpinButton2DownClick},
               {SpinButton3, &TForm1::SpinButton3UpClick, &TForm1::SpinButton3DownClick},
               {SpinButton4, &TForm1::SpinButton4UpClick, &TForm1::SpinButton4DownClick},
               {SpinButton5, &TForm1::SpinButton5UpClick, &TForm1::SpinButton5DownClick}};
  for (const auto& sp : spins) {
    connect(sp.spin, &TSpinButton::OnUpClick, this, sp.up);
    connect(sp.spin, &TSpinButton::OnDownClick, this, sp.down);
  }

  RadioButton1->setFocus(Qt::OtherFocusReason);

  FormCreate();
}

TForm1::~TForm1() {
  if (keyHelp_) keyHelp_->removeEventFilter(this);
  delete keyHelp_;  // a window of its own
  keyHelp_ = nullptr;
  for (QWidget* w : tabOrder_) w->removeEventFilter(this);
  views_.reset();
  if (Form1 == this) Form1 = nullptr;
}

// ---------------------------------------------------------------- start-up

void TForm1::FormCreate() {
  // The sample buffer, the work bitmap and the 16 frame slots; the circle,
  // a rendering pass due at frame 0, and the first tick still to come. The
  // picture's labels are in the window's language.
  controller_ = std::make_unique<PanelController>(Params, *Timer1, static_cast<IPanelView&>(*this), CurrentLanguage());
  UpdateSpinRanges();
  Panel1->SetColor(clDeepNavy);
}

void TForm1::UpdateSpinRanges() {
  for (const ControlRow& row : PanelControls()) {
    if (row.kind != ControlKind::SpinButton) continue;
    const SpinRange r = controller_->RangeOf(row.role);
    Widget<TSpinButton>(row.role)->SetLabels(Widget<TLabel>(row.captionLabel), Widget<TLabel>(row.valueLabel),
                                             r.minimum, r.maximum, r.step);
  }
}

bool TForm1::event(QEvent* e) {
  // The first activation, or the first showing when activation does not
  // come (no window manager, a start minimised), whichever is first. Either
  // arrives before the message loop can deliver a tick.
  if (!activated_ && (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)) {
    activated_ = true;
    FormActivate();
  }
  return QWidget::event(e);
}

void TForm1::FormActivate() {
  controller_->Activate();
  views_->Activate();
  // The focus starts on the shape shown, which a preset may have changed:
  // a Space there then keeps the lesson's shape.
  CheckedShape()->setFocus(Qt::OtherFocusReason);
}

TRadioButton* TForm1::CheckedShape() const {
  return RadioButton3->isChecked() ? RadioButton3 : RadioButton2->isChecked() ? RadioButton2 : RadioButton1;
}

// Qt hands the focus of a control being disabled or hidden to the next one
// in its focus chain, which from "Folyamatos" is "Kilépés": a second Enter
// would quit. The focus goes to "Egy lépés" instead, whose worst is to stop
// the animation, or else to the checked shape.
void TForm1::KeepFocusFrom(QWidget* leaving) {
  QWidget* focused = focusWidget();
  if (!focused || (focused != leaving && !leaving->isAncestorOf(focused))) return;
  QWidget* to = Button2;
  if (to == leaving || !to->isEnabled() || !to->isVisibleTo(this)) to = CheckedShape();
  to->setFocus(Qt::OtherFocusReason);
}

void TForm1::SetPreset(const PictureOptions& preset) { controller_->SetPreset(preset); }
void TForm1::SetStartModes(ModeModel modes) { controller_->Params.SetModes(modes); }

// The launcher's position is taken as given; the window's own first place
// (kLeft, kTop) was kept on the screen when it was created.
void TForm1::MoveToStartupPosition() {
  if (startup_.HasPosition) ScreenWindow()->move(startup_.X, startup_.Y);
}

// ---------------------------------------------------------------- shutdown

void TForm1::closeEvent(QCloseEvent* e) {
  FormClose();
  e->accept();
}

void TForm1::FormClose() {
  if (closed_) return;
  closed_ = true;
  if (keyHelp_) keyHelp_->hide();
  controller_->Release();  // the slots, the work bitmap, the sample buffer
  sound_.reset();          // fades out and plays out
  if (Timer1) {
    Timer1->SetEnabled(false);
    delete Timer1;  // no tick can come any more
    Timer1 = nullptr;
  }
  QCoreApplication::quit();
}

void TForm1::Button3Click() { controller_->Handle(C::QuitButton, ControlEvent::Click); }
// A screen reader is told first, and reads it while the window still
// stands (it asks the program for the words).
void TForm1::CloseView() {
  if (!ScreenReaderListens()) {
    close();
    return;
  }
  Announcer->Announce(Button3->text().trimmed());
  quitAlarm_->StartAt(clock_.NowNs() + std::int64_t{kQuitSpokenMs} * 1000000);
}

// ---------------------------------------------------------------- the player

void TForm1::Timer1Timer() { controller_->Tick(); }
void TForm1::Button1Click() { controller_->Handle(C::PlayButton, ControlEvent::Click); }
void TForm1::Button2Click() { controller_->Handle(C::StepButton, ControlEvent::Click); }

void TForm1::ShowFrame(const Raster& frame, int x, int y) {
  if (Picture->pos() != QPoint(x, y)) Picture->move(x, y);
  Picture->Show(frame);
}

QString TForm1::PictureDescription() const {
  DescriptionWords w = HungarianDescriptionWords();
  for (std::string* word : {&w.stringShape, &w.circleShape, &w.rectangleShape, &w.stringNodes, &w.circleNodes,
                            &w.rectangleNodes, &w.playing, &w.stopped, &w.format, &w.exactModes})
    *word = QCoreApplication::translate("Picture", word->c_str()).toStdString();
  w.labels = CurrentLanguage();
  return QString::fromStdString(DescribePicture(controller_->Described(), w));
}

void TForm1::SetControlEnabled(Control control, bool enabled) {
  QWidget* w = controls_[static_cast<int>(control)];
  if (!enabled) KeepFocusFrom(w);
  w->setEnabled(enabled);
}

// ---------------------------------------------------------------- the panel

void TForm1::SetCaption(Control label, const std::string& text) {
  auto* l = dynamic_cast<TLabel*>(controls_[static_cast<int>(label)]);
  if (!l) return;
  // Captions are translated; value labels carry digits.
  l->SetCaption(WindowText(text.c_str()));
}

void TForm1::SetControlVisible(Control control, bool visible) {
  QWidget* w = controls_[static_cast<int>(control)];
  if (!visible) KeepFocusFrom(w);
  w->setVisible(visible);
}

// A radio handler runs when its button becomes checked, by a click or from
// code (see the constructor).
void TForm1::SetShapeChecked(TWaveMode shape) {
  for (Control radio : {C::ShapeCircle, C::ShapeRectangle, C::ShapeString})
    Widget<TRadioButton>(radio)->setChecked(ShapeOf(radio) == shape);
  UpdateSpinRanges();
}

void TForm1::PictureDescriptionChanged() {
  Picture->DescriptionChanged();
  Announcer->Announce(PictureDescription());
  UpdateSound();
}

void TForm1::AnnounceSteppedValue(const ControlRow& spin, const QString& before, int announcedBefore) {
  const auto* label = Widget<TLabel>(spin.valueLabel);
  if (Announcer->Count() != announcedBefore || label->Caption() == before) return;
  if (Widget<QWidget>(spin.role)->hasFocus()) return;  // the screen reader speaks the focused value itself
  if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<TLabel*>(label)))
    Announcer->Announce(read->text(QAccessible::Name));
}

void TForm1::ToggleSound() { SetSoundOn(!soundOn_); }

void TForm1::SetSoundOn(bool on, bool announce) {
  if (closed_ || on == soundOn_) return;
  soundOn_ = on;
  if (announce)
    ShowInBanner(WindowText(on ? QT_TRANSLATE_NOOP("TForm1", "Hang: be") : QT_TRANSLATE_NOOP("TForm1", "Hang: ki")));
  UpdateSound();
}

void TForm1::UpdateSound() {
  const double hz = ToneTarget(soundOn_, !closed_ && controller_->Playing(), Params);
  if (hz > 0 && !sound_ && !soundFailed_) {
    sound_ = std::make_unique<SoundOutput>([this](const std::string& reason) {
      // From the sound thread: the notice is the window's.
      QMetaObject::invokeMethod(
          this,
          [this, reason] {
            if (soundFailed_) return;
            soundFailed_ = true;
            std::fprintf(stderr, "quelmora: no sound (%s); going on without it\n", reason.c_str());
            ShowInBanner(WindowText(QT_TRANSLATE_NOOP("TForm1", "Nincs hang (%1); a program hang nélkül fut tovább"))
                             .arg(QString::fromStdString(reason)));
          },
          Qt::QueuedConnection);
    });
  }
  if (sound_) sound_->SetPitch(hz);
}

void TForm1::RadioButton1Click() { controller_->Handle(C::ShapeCircle, ControlEvent::Click); }
void TForm1::RadioButton2Click() { controller_->Handle(C::ShapeRectangle, ControlEvent::Click); }
void TForm1::RadioButton3Click() { controller_->Handle(C::ShapeString, ControlEvent::Click); }
void TForm1::SpinButton1UpClick() { controller_->Handle(C::SlowdownSpin, ControlEvent::Up); }
void TForm1::SpinButton1DownClick() { controller_->Handle(C::SlowdownSpin, ControlEvent::Down); }
void TForm1::SpinButton2UpClick() { controller_->Handle(C::AmplitudeSpin, ControlEvent::Up); }
void TForm1::SpinButton2DownClick() { controller_->Handle(C::AmplitudeSpin, ControlEvent::Down); }
void TForm1::SpinButton3UpClick() { controller_->Handle(C::RingNodesSpin, ControlEvent::Up); }
void TForm1::SpinButton3DownClick() { controller_->Handle(C::RingNodesSpin, ControlEvent::Down); }
void TForm1::SpinButton4UpClick() { controller_->Handle(C::XNodesSpin, ControlEvent::Up); }
void TForm1::SpinButton4DownClick() { controller_->Handle(C::XNodesSpin, ControlEvent::Down); }
void TForm1::SpinButton5UpClick() { controller_->Handle(C::YNodesSpin, ControlEvent::Up); }
void TForm1::SpinButton5DownClick() { controller_->Handle(C::YNodesSpin, ControlEvent::Down); }

// The keyboard of the panel: where a key takes the focus is the core's
// (WalkFocus, the same as the page's); Qt's own focus chain would leave out
// controls that take no Tab focus and send the focus from a spin button to
// wherever it was created.
QWidget* TForm1::NextInTabOrder(QWidget* from, bool forward, bool tabStopsOnly) const {
  const auto it = std::find(std::begin(controls_), std::end(controls_), from);
  if (it == std::end(controls_)) return nullptr;
  const WalkKey key = tabStopsOnly ? (forward ? WalkKey::Tab : WalkKey::Backtab) : (forward ? WalkKey::Right : WalkKey::Left);
  const Walk w = WalkFocus(static_cast<Control>(it - std::begin(controls_)), key, controller_->State());
  return w.moves ? controls_[static_cast<int>(w.to)] : nullptr;
}

bool TForm1::HandleDirectKey(QKeyEvent* e) {
  if (!keyboardInUse_) {
    keyboardInUse_ = true;
    setProperty(kKeyboardFocusProperty, true);
    for (QWidget* w : tabOrder_) w->update();
  }
  const KeyBinding* b = FindKeyBinding(e->key(), e->modifiers());
  if (!b) return false;
  RunKeyAction(b->action);
  return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
  if (watched == keyHelp_) {
    if (e->type() == QEvent::Hide && !closed_ && ScreenWindow()->isVisible()) ScreenWindow()->activateWindow();
    return QWidget::eventFilter(watched, e);
  }
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
  auto* key = static_cast<QKeyEvent*>(e);
  auto* from = qobject_cast<QWidget*>(watched);
  if (HandleDirectKey(key)) return true;
  const int k = key->key();
  if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool forward = k == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    if (QWidget* to = NextInTabOrder(from, forward, true))
      to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) return false;
  const auto it = std::find(std::begin(controls_), std::end(controls_), from);
  if (it == std::end(controls_)) return true;
  const WalkKey walkKey = k == Qt::Key_Left ? WalkKey::Left : k == Qt::Key_Right ? WalkKey::Right
                          : k == Qt::Key_Up ? WalkKey::Up : WalkKey::Down;
  const Walk w = WalkFocus(static_cast<Control>(it - std::begin(controls_)), walkKey, controller_->State());
  if (!w.walks) return false;  // a spin button's Up and Down click its halves
  if (w.moves)
    controls_[static_cast<int>(w.to)]->setFocus(k == Qt::Key_Right || k == Qt::Key_Down ? Qt::TabFocusReason
                                                                                      : Qt::BacktabFocusReason);
  return true;
}

// ---------------------------------------------------------------- the projector

QWidget* TForm1::ScreenWindow() { return views_->ScreenWindow(); }
int TForm1::Zoom() const { return views_->Zoom(); }
int TForm1::LargestZoom() const { return views_->LargestZoom(); }
void TForm1::StartZoom(const ZoomRequest& request) {
  if (!closed_) views_->Start(request);
}
void TForm1::ZoomIn() {
  if (!closed_) views_->ZoomIn();
}
void TForm1::ZoomOut() {
  if (!closed_) views_->ZoomOut();
}
void TForm1::ZoomReset() { SetZoom(1); }
void TForm1::SetZoom(int zoom) {
  if (!closed_) views_->SetZoom(zoom);
}
void TForm1::PrepareZoom(int zoom) {
  if (!closed_) views_->Prepare(zoom);
}

QImage TForm1::PictureImage() const {
  if (!Picture->HasFrame()) return QImage();
  const Raster enlarged = Enlarge(Picture->Shown(), Zoom());
  return QImage(reinterpret_cast<const uchar*>(enlarged.bits()), enlarged.width(), enlarged.height(),
                enlarged.bytesPerLine(), QImage::Format_RGB32)
      .copy();
}

void TForm1::CopyPicture() {
  const QImage image = PictureImage();
  if (image.isNull()) return;
  QGuiApplication::clipboard()->setImage(image);
}

QString TForm1::PictureFileName() const {
  return QString::fromStdString(quelmora::PictureFileName(controller_->Shown(), Zoom()));
}

bool TForm1::SavePicture() {
  if (!Picture->HasFrame() || closed_) return false;
  saver_.Save(Picture->Shown(), Zoom(), PictureFileName());
  return true;
}

void TForm1::ShowInBanner(const QString& text) {
  // The whole text for assistive technology, which hears of it at once.
  Panel2->setAccessibleName(text);
  Panel2->SetCaption(QFontMetrics(Panel2->font()).elidedText(text, Qt::ElideMiddle, Panel2->width() - 8));
  QAccessibleEvent named(Panel2, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent alert(Panel2, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  Announcer->Announce(text);
  bannerAlarm_->StartAt(clock_.NowNs() + std::int64_t{kBannerMessageMs} * 1000000);
}

void TForm1::EndBannerMessage() {
  Panel2->setAccessibleName(QString());
  Panel2->SetCaption(QStringLiteral("Quelmora"));
  QAccessibleEvent back(Panel2, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&back);
}

void InstallProjectorKeys(TForm1* form) {
  // The keys themselves are rows of the one key table (Keys.h); these are
  // the actions they run.
  form->OnZoomIn = [form] { form->ZoomIn(); };
  form->OnZoomOut = [form] { form->ZoomOut(); };
  form->OnZoomReset = [form] { form->ZoomReset(); };
  form->OnCopyPicture = [form] { form->CopyPicture(); };
  form->OnSavePicture = [form] { form->SavePicture(); };
}

void TForm1::keyPressEvent(QKeyEvent* e) {
  if (HandleDirectKey(e)) return;
  QWidget::keyPressEvent(e);
}

bool TForm1::RunKeyAction(KeyAction action) {
  if (closed_) return false;
  // A shape is chosen through its radio button, so the group's rules hold:
  // the checked one fires nothing.
  auto choose = [](TRadioButton* b) {
    if (!b->isVisible() || !b->isEnabled()) return false;
    b->click();
    return true;
  };
  auto hook = [](const std::function<void()>& f) {
    if (!f) return false;
    f();
    return true;
  };
  switch (action) {
    case KeyAction::ShapeString: return choose(RadioButton3);
    case KeyAction::ShapeCircle: return choose(RadioButton1);
    case KeyAction::ShapeRectangle: return choose(RadioButton2);
    case KeyAction::Help: ShowKeyHelp(); return true;
    case KeyAction::ZoomIn: return hook(OnZoomIn);
    case KeyAction::ZoomOut: return hook(OnZoomOut);
    case KeyAction::ZoomReset: return hook(OnZoomReset);
    case KeyAction::CopyPicture: return hook(OnCopyPicture);
    case KeyAction::SavePicture: return hook(OnSavePicture);
    case KeyAction::Sound: ToggleSound(); return true;
    default: {
      // A spin button's key: its value is announced when nothing else is.
      const ControlRow* spin = nullptr;
      for (const ControlRow& row : PanelControls())
        if (row.kind == ControlKind::SpinButton && (row.up == action || row.down == action)) spin = &row;
      const QString before = spin ? Widget<TLabel>(spin->valueLabel)->Caption() : QString();
      const int announced = Announcer->Count();
      const bool ran = controller_->RunAction(action);
      if (ran && spin) AnnounceSteppedValue(*spin, before, announced);
      return ran;
    }
  }
}

// The help is a window of its own (KeyHelp.h), made when first asked for.
// Without a window manager nothing gives the keyboard back when it closes:
// the focus would fall to the screen's root, and an enlarged view, no
// longer active, passes no key on to the form.
void TForm1::ShowKeyHelp() {
  if (!keyHelp_) {
    keyHelp_ = NewKeyHelpWindow();
    keyHelp_->installEventFilter(this);
  }
  keyHelp_->show();
  keyHelp_->raise();
  keyHelp_->activateWindow();
}

}  // namespace quelmora
