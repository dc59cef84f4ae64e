#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "Announcer.h"
#include "Controls.h"
#include "SpinButton.h"
#include "ZoomHost.h"

namespace quelmora {

namespace {

// Names never carry the blanks a caption is padded with.
QString Trimmed(const QString& s) { return s.trimmed(); }

// The words a control shows, as text that cannot be edited: what a screen
// reader's review of the window (Orca's flat review) reads of it, where it
// would read the control's name otherwise. Every character lies in the
// control's rectangle on the screen.
class ShownText : public QAccessibleTextInterface {
 public:
  virtual QString Shown() const = 0;
  virtual QRect ScreenRect() const = 0;

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    const QString all = Shown();
    if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
    start = std::clamp(start, 0, end);
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QRect characterRect(int offset) const override {
    return offset >= 0 && offset < characterCount() ? ScreenRect() : QRect();
  }
  int offsetAtPoint(const QPoint& point) const override { return ScreenRect().contains(point) ? 0 : -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = std::max(offset, 0);
    *end = *start;
    return QString();
  }
};

// The label that a spin button's caption or value label is, or null.
const TSpinButton* SpinOfLabel(const TLabel* label) {
  const auto* spin = qobject_cast<const TSpinButton*>(label->LabelFor());
  return spin && (spin->CaptionLabel() == label || spin->ValueLabel() == label) ? spin : nullptr;
}

// A spin button's caption and value label, those that exist.
QList<QWidget*> LabelsOf(const TSpinButton* spin) {
  QList<QWidget*> labels;
  for (QWidget* l : {static_cast<QWidget*>(spin->CaptionLabel()), static_cast<QWidget*>(spin->ValueLabel())})
    if (l) labels.append(l);
  return labels;
}

QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

class SpinButtonAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinButtonAccessible(TSpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}
  TSpinButton* Spin() const { return static_cast<TSpinButton*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return Spin()->CaptionLabel() ? Trimmed(Spin()->CaptionLabel()->Caption()) : QString();
      case QAccessible::Value:
        return Spin()->ValueLabel() ? Spin()->ValueLabel()->Caption() : QString();
      default:
        return QAccessibleWidget::text(t);
    }
  }
  // No tab stop, but the arrow keys give it the focus: focusable.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    return s;
  }
  // Its caption and value label are its children, so that a review of the
  // screen reads the row once, as it shows ("Amplitudó 50"), and not the
  // spin button's name beside its caption.
  int childCount() const override { return static_cast<int>(LabelsOf(Spin()).size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> labels = LabelsOf(Spin());
    return index >= 0 && index < labels.size() ? QAccessible::queryAccessibleInterface(labels[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(LabelsOf(Spin()).indexOf(child->object())) : -1;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto rels = QAccessibleWidget::relations(match);
    // Qt's pairs read "the other object is the Label of this one".
    if (match & QAccessible::Label) {
      for (QWidget* l : {static_cast<QWidget*>(Spin()->CaptionLabel()), static_cast<QWidget*>(Spin()->ValueLabel())})
        if (l) rels.append({QAccessible::queryAccessibleInterface(l), QAccessible::Label});
    }
    return rels;
  }
  // The two halves, as the actions "up" and "down" in the window's language.
  QStringList actionNames() const override { return {TSpinButton::UpActionName(), TSpinButton::DownActionName()}; }
  void doAction(const QString& name) override {
    if (!Spin()->isEnabled() || !Spin()->isVisible()) return;
    if (name == TSpinButton::UpActionName() || name == increaseAction())
      emit Spin()->OnUpClick();
    else if (name == TSpinButton::DownActionName() || name == decreaseAction())
      emit Spin()->OnDownClick();
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == TSpinButton::UpActionName()) return {QStringLiteral("Up")};
    if (name == TSpinButton::DownActionName()) return {QStringLiteral("Down")};
    return {};
  }

  QVariant currentValue() const override { return text(QAccessible::Value).toInt(); }
  void setCurrentValue(const QVariant&) override {}  // values change only by steps
  QVariant maximumValue() const override { return Spin()->Maximum(); }
  QVariant minimumValue() const override { return Spin()->Minimum(); }
  QVariant minimumStepSize() const override { return Spin()->Step(); }
};

class LabelAccessible : public QAccessibleWidget, public ShownText {
 public:
  explicit LabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  const TLabel* Label() const { return static_cast<const TLabel*>(widget()); }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString Shown() const override { return Trimmed(Label()->Caption()); }
  QRect ScreenRect() const override { return OnScreen(widget()); }
  // A spin button's labels are its children (SpinButtonAccessible).
  QAccessibleInterface* parent() const override {
    if (const TSpinButton* spin = SpinOfLabel(Label()))
      return QAccessible::queryAccessibleInterface(const_cast<TSpinButton*>(spin));
    return QAccessibleWidget::parent();
  }
  // A value label is named with its spin button's caption ("Lassítás: 20"),
  // so that it is not read as a bare number.
  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<TLabel*>(widget());
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const auto* spin = qobject_cast<const TSpinButton*>(label->LabelFor());
    if (spin && spin->ValueLabel() == label && spin->CaptionLabel()) {
      QString caption = Trimmed(spin->CaptionLabel()->Caption());
      if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
      return caption + QStringLiteral(": ") + Trimmed(label->Caption());
    }
    return Trimmed(label->Caption());
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto rels = QAccessibleWidget::relations(match);
    if (match & QAccessible::Labelled) {
      if (QWidget* spin = static_cast<TLabel*>(widget())->LabelFor())
        rels.append({QAccessible::queryAccessibleInterface(spin), QAccessible::Labelled});
    }
    return rels;
  }
};

class PanelAccessible : public QAccessibleWidget {
 public:
  explicit PanelAccessible(TPanel* panel)
      : QAccessibleWidget(panel, panel->Caption().isEmpty() ? QAccessible::Pane : QAccessible::Heading) {}
  QString text(QAccessible::Text t) const override {
    const auto* panel = static_cast<TPanel*>(widget());
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Trimmed(panel->Caption());
    return QAccessibleWidget::text(t);
  }
};

// The panel's client area holds the controls; a spin button's labels are
// the spin button's children instead of its.
class ClientAccessible : public QAccessibleWidget {
 public:
  explicit ClientAccessible(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}
  QList<QWidget*> Children() const {
    QList<QWidget*> kids;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow()) continue;
      if (auto* label = dynamic_cast<TLabel*>(w); label && SpinOfLabel(label)) continue;
      kids.append(w);
    }
    return kids;
  }
  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> kids = Children();
    return index >= 0 && index < kids.size() ? QAccessible::queryAccessibleInterface(kids[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
  }
};

// The picture's text is its description: a review of the screen reads
// what it shows, not only "Kép".
class PictureAccessible : public QAccessibleWidget, public ShownText {
 public:
  explicit PictureAccessible(TFrameView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString Shown() const override { return text(QAccessible::Description); }
  QRect ScreenRect() const override { return OnScreen(widget()); }
  QString text(QAccessible::Text t) const override {
    const auto* view = static_cast<TFrameView*>(widget());
    if (t == QAccessible::Description && view->Describe) return view->Describe();
    return QAccessibleWidget::text(t);
  }
};

// The program's windows as a screen reader lists them: those shown, each
// once. An enlarged view stands for the designed window it shows, whose
// controls it carries: the designed window is listed in its place, and a
// view kept hidden (made ready for another zoom) never is.
class ApplicationAccessible : public QAccessibleApplication {
 public:
  static QList<QWidget*> Windows() {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !dynamic_cast<ZoomHost*>(w) && w->windowType() != Qt::Popup &&
          w->windowType() != Qt::Desktop)
        windows.append(w);
    return windows;
  }
  int childCount() const override { return static_cast<int>(Windows().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> windows = Windows();
    return index >= 0 && index < windows.size() ? QAccessible::queryAccessibleInterface(windows[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(Windows().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
  }
  QAccessibleInterface* focusChild() const override {
    QWidget* active = QApplication::activeWindow();
    if (auto* view = dynamic_cast<ZoomHost*>(active)) active = view->Form();
    return active && Windows().contains(active) ? QAccessible::queryAccessibleInterface(active) : nullptr;
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (object && object == qApp) return new ApplicationAccessible;
  if (!object || !object->isWidgetType()) return nullptr;
  // A plain window of the program (the designed window) is a frame, as
  // screen readers list windows; Qt would make it a filler.
  auto* widget = static_cast<QWidget*>(object);
  if (widget->isWindow() && widget->windowType() == Qt::Window && !dynamic_cast<ZoomHost*>(widget) &&
      widget->metaObject()->superClass() == &QWidget::staticMetaObject)
    return new QAccessibleWidget(widget, QAccessible::Window);
  // A bevel only frames: a separator, which screen readers pass over.
  if (auto* bevel = dynamic_cast<TBevel*>(object)) return new QAccessibleWidget(bevel, QAccessible::Separator);
  if (auto* spin = qobject_cast<TSpinButton*>(object)) return new SpinButtonAccessible(spin);
  if (auto* label = dynamic_cast<TLabel*>(object)) return new LabelAccessible(label);
  if (auto* panel = dynamic_cast<TPanel*>(object)) return new PanelAccessible(panel);
  if (auto* panel = dynamic_cast<TPanel*>(object->parent()); panel && panel->Client() == object)
    return new ClientAccessible(panel->Client());
  if (auto* view = dynamic_cast<TFrameView*>(object)) return new PictureAccessible(view);
  if (auto* announcer = dynamic_cast<TAnnouncer*>(object))
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}

}  // namespace quelmora
