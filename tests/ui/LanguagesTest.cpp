// The window in every language beside Hungarian, each from its own
// translations/quelmora_CODE.ts: nothing moves; in every state of the panel
// each caption is translated and its pixels stay inside its designed cell
// (a label up to the gap before its value), never on a neighbour; the
// names a screen reader hears, the picture's description, the key help and
// the frames in that language.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "DesignedLayout.h"
#include "KeyActions.h"
#include "Language.h"
#include "ModeLabel.h"
#include "UiRig.h"

namespace quelmora::testing {
namespace {

// The panel's states: the shape chosen after the window opened (circle).
enum class State { Opened, String, Rectangle, CircleAgain };
const State kStates[] = {State::Opened, State::String, State::Rectangle, State::CircleAgain};

// Where a caption may put pixels of its own, in the panel's inner area: a
// label from its designed left up to two pixels before its value's left;
// a button inside its border (the border keeps its pixels), a shape inside
// its rectangle.
std::vector<QRect> CaptionCells() {
  std::map<std::string, Placement> p;
  for (const Placement& row : DesignedLayout()) p[row.name] = row;
  const std::pair<const char*, const char*> labels[] = {
      {"Label1", "Label6"}, {"Label2", "Label7"}, {"Label4", "Label9"}, {"Label5", "Label10"}, {"Label3", "Label8"}};
  std::vector<QRect> cells;
  for (const auto& [caption, value] : labels) {
    const Placement& c = p.at(caption);
    cells.push_back(QRect(c.left, c.top, p.at(value).left - 2 - c.left, c.height));
  }
  for (const char* control : {"Button1", "Button2", "Button3"}) {
    const Placement& c = p.at(control);
    cells.push_back(QRect(c.left + 1, c.top + 1, c.width - 2, c.height - 2));
  }
  for (const char* control : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
    const Placement& c = p.at(control);
    cells.push_back(QRect(c.left, c.top, c.width, c.height));
  }
  return cells;
}

class EveryLanguage : public FormFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {}
  void TearDown() override {
    FormFixture::TearDown();
    UseLanguage(Language::Hungarian);
  }
  Language Lang() const { return PictureLanguageAt(GetParam()); }
  void OpenIn(Language l) {
    ASSERT_TRUE(UseLanguage(l));
    Open(StartupPosition{});
  }
  void Bring(State s) {
    TRadioButton* b = s == State::String ? form->RadioButton3
                      : s == State::Rectangle ? form->RadioButton2
                      : s == State::CircleAgain ? form->RadioButton1 : nullptr;
    if (s == State::CircleAgain) QTest::mouseClick(form->RadioButton3, Qt::LeftButton, {}, QPoint(10, 8));
    if (b) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 8));
  }
  std::vector<QAbstractButton*> Buttons() const {
    return {form->Button1, form->Button2, form->Button3, form->RadioButton1, form->RadioButton2, form->RadioButton3};
  }
  // The panel's inner area as painted.
  QImage Panel() const {
    const QImage all = form->Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return all.copy(2, 2, all.width() - 4, all.height() - 4);
  }
};

TEST_P(EveryLanguage, CaptionsAreTranslatedAndStayInsideTheirDesignedCells) {
  const std::vector<QRect> cells = CaptionCells();
  for (State s : kStates) {
    SCOPED_TRACE(static_cast<int>(s));
    OpenIn(Language::Hungarian);
    Bring(s);
    const QImage hungarian = Panel();
    std::vector<QString> hu;
    for (QAbstractButton* b : Buttons()) hu.push_back(b->text());
    const std::vector<QString> huLabels = {form->Label1->Caption(), form->Label2->Caption(), form->Label3->Caption(),
                                           form->Label4->Caption(), form->Label5->Caption()};
    const TWaveMode mode = form->Params.Mode;
    std::map<std::string, QRect> huGeometry;
    for (QWidget* w : form->Panel1->findChildren<QWidget*>()) huGeometry[w->objectName().toStdString()] = w->geometry();

    OpenIn(Lang());
    Bring(s);
    ASSERT_EQ(form->Params.Mode, mode);
    for (QWidget* w : form->Panel1->findChildren<QWidget*>()) {
      static const QStringList kCaptions = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                                            QStringLiteral("Label4"), QStringLiteral("Label5")};
      const QRect designed = huGeometry[w->objectName().toStdString()];
      if (kCaptions.contains(w->objectName())) {  // a caption's width is its text's
        EXPECT_EQ(w->pos(), designed.topLeft()) << w->objectName().toStdString() << " moved";
        EXPECT_EQ(w->height(), designed.height()) << w->objectName().toStdString();
        continue;
      }
      EXPECT_EQ(w->geometry(), designed) << w->objectName().toStdString() << " moved";
    }
    const QImage shown = Panel();
    ASSERT_EQ(shown.size(), hungarian.size());
    int outside = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) == hungarian.pixel(x, y)) continue;
        bool inCell = false;
        for (const QRect& c : cells) inCell = inCell || c.contains(x, y);
        if (!inCell && outside++ == 0) first = QPoint(x, y);
      }
    EXPECT_EQ(outside, 0) << "caption pixels outside their cells, the first at " << first.x() << "," << first.y();

    // Every caption is the translation, not the Hungarian text, and whole:
    // a text wider than its control would be cut at its edge.
    const QFontMetrics fm(form->Label1->font());
    for (std::size_t i = 0; i < hu.size(); ++i) {
      QAbstractButton* control = Buttons()[i];
      const QString& huText = hu[i];
      SCOPED_TRACE(huText.toStdString());
      const QString text = control->text();
      EXPECT_NE(text.trimmed(), huText.trimmed());
      EXPECT_EQ(text, WindowText(huText.toUtf8().constData()));
      const int room = dynamic_cast<TRadioButton*>(control)
                           ? control->width() - TRadioButton::kMarkSize - TRadioButton::kMarkGap
                           : control->width() - 8;
      EXPECT_LE(fm.horizontalAdvance(text), room) << text.toStdString() << " is cut";
    }
    const std::vector<TLabel*> labels = {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5};
    for (std::size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(huLabels[i].toStdString());
      EXPECT_NE(labels[i]->Caption(), huLabels[i]);
      EXPECT_EQ(labels[i]->Caption(), WindowText(huLabels[i].toUtf8().constData()));
    }
  }
}

TEST_P(EveryLanguage, ScreenReaderDescriptionAndKeyHelpSpeakTheLanguage) {
  OpenIn(Language::Hungarian);
  PastFirstTick();
  const QString huDescription = form->PictureDescription();
  OpenIn(Lang());
  PastFirstTick();
  const QString description = form->PictureDescription();
  EXPECT_NE(description, huDescription);
  for (const char* hungarian : {"Állóhullám", "kör alakú membrán", "amplitudó", "kép (0"})
    EXPECT_FALSE(description.contains(QString::fromUtf8(hungarian))) << description.toStdString();
  EXPECT_TRUE(description.contains(QCoreApplication::translate("Picture", "kör alakú membrán")));

  // In the exact modes the description names the mode as the picture does.
  QTest::keyClick(form.get(), Qt::Key_M);
  ASSERT_EQ(form->Params.Modes, ModeModel::Exact);
  const QString exact = form->PictureDescription();
  const QString label = QString::fromStdString(ModeLabelText(form->Params, Lang()));
  EXPECT_TRUE(exact.endsWith(QCoreApplication::translate("Picture", "; pontos módusok: %1").arg(label)))
      << exact.toStdString();
  for (const char* hungarian : {"pontos", "módus"}) EXPECT_FALSE(exact.contains(QString::fromUtf8(hungarian)));
  QTest::keyClick(form.get(), Qt::Key_M);

  // Each spin button is named as its caption reads, its halves' actions in
  // the language.
  const std::pair<QWidget*, TLabel*> spins[] = {{form->SpinButton1, form->Label1}, {form->SpinButton2, form->Label2},
                                                 {form->SpinButton3, form->Label3}, {form->SpinButton4, form->Label4},
                                                 {form->SpinButton5, form->Label5}};
  for (const auto& [spin, caption] : spins) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(spin);
    ASSERT_NE(a, nullptr);
    SCOPED_TRACE(a->text(QAccessible::Name).toStdString());
    EXPECT_EQ(a->text(QAccessible::Name), caption->Caption().trimmed().remove(QRegularExpression(QStringLiteral(":$"))));
    ASSERT_NE(a->actionInterface(), nullptr);
    const QStringList actions = a->actionInterface()->actionNames().mid(0, 2);
    EXPECT_EQ(actions, (QStringList{QCoreApplication::translate("TSpinButton", "fel"),
                                    QCoreApplication::translate("TSpinButton", "le")}));
    EXPECT_NE(actions, (QStringList{QStringLiteral("fel"), QStringLiteral("le")}));
  }
  EXPECT_NE(QAccessible::queryAccessibleInterface(form->Panel1)->text(QAccessible::Name),
            QStringLiteral("Beállítások"));

  // The key help: every row in the language.
  form->ShowKeyHelp();
  auto* table = form->KeyHelpWindow()->findChild<QTableWidget*>(QStringLiteral("KeyTable"));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), static_cast<int>(KeyRows().size()));
  for (int row = 0; row < table->rowCount(); ++row) {
    const char* hungarian = KeyRows()[static_cast<std::size_t>(row)].hungarian;
    SCOPED_TRACE(hungarian);
    EXPECT_NE(table->item(row, 1)->text(), QString::fromUtf8(hungarian));
  }
}

// The picture shows the frames the core renders with the language's labels.
TEST_P(EveryLanguage, ThePictureShowsTheLanguagesFrames) {
  const auto frames = std::make_unique<ReferenceFrames>(Lang());
  OpenIn(Lang());
  PastFirstTick();
  Tick();
  EXPECT_TRUE(Shows(frames->For(form->Params)[0]));
  EXPECT_FALSE(Shows(ReferenceFor(form->Params)[0])) << "the Hungarian frame";
}

std::vector<int> Translations() {
  std::vector<int> out;
  for (int i = 1; i < PictureLanguageCount(); ++i) out.push_back(i);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::ValuesIn(Translations()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string code = PictureLanguageCode(PictureLanguageAt(info.param));
                           for (char& c : code)
                             if (c == '@') c = '_';
                           return code;
                         });

}  // namespace
}  // namespace quelmora::testing
