// The small set of controls the window is built from, each a thin layer on
// Qt Widgets: panels, raised bevels, labels that size themselves to their
// text, radio buttons and push buttons with the keyboard rules of the panel,
// and the picture area that keeps the frame shown last. The spin button
// (SpinButton.h) and the message-loop timer (Timer.h) have files of their
// own.
#pragma once

#include <QColor>
#include <QPainter>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "Palette.h"
#include "Player.h"
#include "Raster.h"
#include "SpinButton.h"
#include "Timer.h"

namespace quelmora {

// The window's property that is true once the keyboard has been used: from
// then on the focused control draws a focus mark of strong contrast instead
// of the style's faint one. Before any key the window looks as designed.
inline constexpr char kKeyboardFocusProperty[] = "quelmoraKeyboardInUse";
// True when `control` has the focus and its window has seen a key.
bool ShowsKeyboardFocus(const QWidget* control);
// A solid rectangle outline one pixel wide inside `r`, in `color`.
void DrawKeyboardFocusMark(QPainter& p, const QRect& r, const QColor& color);

// $00BBGGRR to a QColor.
inline QColor ToQColor(TColor c) {
  return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                static_cast<int>((c >> 16) & 0xFFu));
}

// Where a control with text paints: a 32-bit image of the control's size,
// copied onto the window in one piece. Qt 6.4 garbles text drawn without
// antialiasing straight onto a 16-bit surface (a 16-bit X display, as VNC
// and remote desktops often have); drawn in 32 bits and then copied, every
// pixel is the same as on a 24-bit display, reduced to 16 bits.
class PaintBuffer {
 public:
  // The image, sized to `size` and filled with `behind`, the colour that
  // lies behind the control; without one, transparent.
  QImage& Prepare(const QSize& size, const std::optional<QColor>& behind);
  // Copies the image onto the control.
  void CopyTo(QWidget* control) const;

 private:
  QImage image_;
};

// A raised frame painted on its parent's surface. It takes no mouse input.
class TBevel : public QWidget {
 public:
  explicit TBevel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A panel: its colour, an optional sunken border of two pixels, an optional
// raised inner bevel of one pixel and an optional centred caption. Controls
// go on its client area, which lies inside the border.
class TPanel : public QWidget {
 public:
  enum class Border { None, Single };
  static constexpr int kBorderWidth = 2;

  TPanel(QWidget* parent, Border border, bool raisedBevel);

  // Places the panel in its parent and its client area inside the border.
  void SetBounds(int left, int top, int width, int height);
  QWidget* Client() const { return client_; }
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  void SetCaptionColor(TColor c);

  // A press of the left button and a drag move the whole window.
  void SetMovesWindow(bool moves) { movesWindow_ = moves; }
  // The window the drag moves: the panel's own when null (the default);
  // the enlarged window that shows this one at a zoom above 1.
  void SetMovedWindow(QWidget* window) { movedWindow_ = window; }

  // The colour behind a control placed on a panel (on its client area):
  // the panel's colour; none for a control that is not on a panel.
  static std::optional<QColor> ColorBehind(const QWidget* control);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  class ClientArea;
  void PlaceClient();
  QWidget* MovedWindow() { return movedWindow_ ? movedWindow_ : window(); }
  Border border_;
  bool raisedBevel_;
  TColor color_ = clBlack;
  TColor captionColor_ = clBlack;
  QString caption_;
  QWidget* client_;
  bool movesWindow_ = false;
  QWidget* movedWindow_ = nullptr;
  bool dragging_ = false;
  QPoint dragStart_;
  QPoint windowStart_;
  PaintBuffer buffer_;
};

// A one-line, left-aligned label. An opaque label paints its box in its
// background colour; a transparent one shows its parent. With automatic
// sizing the width follows the advance of the text, growing to the right
// from the left edge; the height stays as placed.
class TLabel : public QWidget {
 public:
  TLabel(QWidget* parent, const QString& caption, TColor textColor, bool opaque, TColor background,
         bool autoSize);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  bool AutoSize() const { return autoSize_; }
  TColor TextColor() const { return textColor_; }
  bool Opaque() const { return opaque_; }
  TColor Background() const { return background_; }
  // The control this label names or whose value it shows: assistive
  // technology hears of every change of caption, and of the control's value
  // when this is its value label.
  void SetLabelFor(QWidget* control) { labelFor_ = control; }
  QWidget* LabelFor() const { return labelFor_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Fit();

  QString caption_;
  TColor textColor_;
  bool opaque_;
  TColor background_;
  bool autoSize_;
  QWidget* labelFor_ = nullptr;
  PaintBuffer buffer_;
};

// A radio button of the panel's shape group. The caption stands left or
// right of the mark and starts at the control's left edge (after the mark
// when the mark is on the left). The mark is kMarkSize pixels square,
// whatever the style would make of the screen's dots per inch. Only the
// checked button of the group is a Tab stop; the whole control takes
// clicks.
class TRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  static constexpr int kMarkSize = 14;
  static constexpr int kMarkGap = 4;  // between the mark and the caption

  TRadioButton(QWidget* parent, const QString& caption, bool captionLeft, TColor textColor);
  bool CaptionLeft() const { return captionLeft_; }
  // Makes the checked button of the group the only Tab stop among them.
  void UpdateTabStops();

 protected:
  void paintEvent(QPaintEvent*) override;
  void focusInEvent(QFocusEvent* e) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  bool captionLeft_;
  TColor textColor_;
  PaintBuffer buffer_;
};

// A push button that also clicks on Enter.
class TButton : public QPushButton {
 public:
  TButton(QWidget* parent, const QString& caption);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  PaintBuffer buffer_;
};

// The picture area: keeps a copy of the frame shown last and paints it
// whenever asked, so the picture survives being covered, minimised and
// restored. Before the first frame it shows the window colour.
class TFrameView : public QWidget {
 public:
  TFrameView(QWidget* parent, TColor emptyColor);

  // Copies the frame (same size as the area) and schedules a repaint of
  // the part that changed (of all of it for the first frame).
  void Show(const Raster& frame);
  const Raster& Shown() const { return shown_; }
  bool HasFrame() const { return hasFrame_; }
  int FramesShown() const { return framesShown_; }
  // Whether a frame has been painted through paintEvent.
  bool Painted() const { return painted_; }
  // Called once, after the first frame has been painted.
  std::function<void()> OnFirstPaint;
  // What the picture shows, in words, for assistive technology.
  std::function<QString()> Describe;
  // Tells assistive technology that the description changed.
  void DescriptionChanged();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Raster shown_;
  QImage image_;  // wraps shown_'s pixels
  TColor emptyColor_;
  bool hasFrame_ = false;
  bool painted_ = false;
  int framesShown_ = 0;
};

}  // namespace quelmora
