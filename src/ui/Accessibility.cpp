#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "Controls.h"
#include "SpinButton.h"

namespace quelmora {

namespace {

// Names never carry the blanks a caption is padded with.
QString Trimmed(const QString& s) { return s.trimmed(); }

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

class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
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

class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(TFrameView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}
  QString text(QAccessible::Text t) const override {
    const auto* view = static_cast<TFrameView*>(widget());
    if (t == QAccessible::Description && view->Describe) return view->Describe();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  // A bevel only frames: a separator, which screen readers pass over.
  if (auto* bevel = dynamic_cast<TBevel*>(object)) return new QAccessibleWidget(bevel, QAccessible::Separator);
  if (auto* spin = qobject_cast<TSpinButton*>(object)) return new SpinButtonAccessible(spin);
  if (auto* label = dynamic_cast<TLabel*>(object)) return new LabelAccessible(label);
  if (auto* panel = dynamic_cast<TPanel*>(object)) return new PanelAccessible(panel);
  if (auto* view = dynamic_cast<TFrameView*>(object)) return new PictureAccessible(view);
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
