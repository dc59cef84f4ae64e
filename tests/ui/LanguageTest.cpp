// The window in English (--lang en): every caption translated and fitting
// where the Hungarian one stands, nothing moved; the accessible names, the
// picture's description, the key help, the picture's label texts and the
// frames in English; Hungarian whatever the locale when English is not
// asked for.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QTableWidget>
#include <QLocale>
#include <QTest>
#include <map>
#include <string>

#include "HelpLegend.h"
#include "KeyActions.h"
#include "Language.h"
#include "UiRig.h"

namespace quelmora::testing {
namespace {

// Every control's rectangle, by name.
std::map<std::string, QRect> Geometry(const TForm1& f) {
  return {{"Button1", f.Button1->geometry()},      {"Button2", f.Button2->geometry()},
          {"Button3", f.Button3->geometry()},      {"RadioButton1", f.RadioButton1->geometry()},
          {"RadioButton2", f.RadioButton2->geometry()}, {"RadioButton3", f.RadioButton3->geometry()},
          {"SpinButton1", f.SpinButton1->geometry()}, {"SpinButton2", f.SpinButton2->geometry()},
          {"SpinButton3", f.SpinButton3->geometry()}, {"SpinButton4", f.SpinButton4->geometry()},
          {"SpinButton5", f.SpinButton5->geometry()}, {"Label6", f.Label6->geometry()},
          {"Label7", f.Label7->geometry()},        {"Label8", f.Label8->geometry()},
          {"Label9", f.Label9->geometry()},        {"Label10", f.Label10->geometry()},
          {"Panel1", f.Panel1->geometry()},        {"Panel2", f.Panel2->geometry()},
          {"Picture", f.Picture->geometry()}};
}

class EnglishFixture : public FormFixture {
 protected:
  void SetUp() override {
    // The Hungarian window first, for its geometry.
    FormFixture::SetUp();
    for (TWaveMode m : {wmString, wmCircle, wmRectangle}) hungarian[m] = GeometryIn(m);
    form.reset();
    ASSERT_TRUE(UseLanguage(Language::English));
    Open(StartupPosition{});
  }
  void TearDown() override {
    FormFixture::TearDown();
    UseLanguage(Language::Hungarian);
  }
  void Choose(TWaveMode m) {
    TRadioButton* b = m == wmString ? form->RadioButton3 : m == wmCircle ? form->RadioButton1 : form->RadioButton2;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 8));
    ASSERT_EQ(form->Params.Mode, m);
  }
  std::map<std::string, QRect> GeometryIn(TWaveMode m) {
    Choose(m);
    return Geometry(*form);
  }
  std::map<TWaveMode, std::map<std::string, QRect>> hungarian;
};

TEST_F(EnglishFixture, EveryCaptionIsEnglishAndFitsWhereTheHungarianOneStands) {
  struct Shape {
    TWaveMode mode;
    const char* x;
  };
  for (Shape s : {Shape{wmString, "x nodes"}, Shape{wmCircle, "x node lines"}, Shape{wmRectangle, "x node lines"}}) {
    SCOPED_TRACE(s.mode);
    EXPECT_EQ(GeometryIn(s.mode), hungarian[s.mode]) << "nothing moves";
    const TForm1& f = *form;
    struct Caption {
      QWidget* control;
      QString text;
      int limit;  // the caption must end before this x (in the panel)
    };
    auto right = [](TLabel* l) { return l->x() + l->width(); };
    const QFontMetrics fm(f.Label1->font());
    const Caption captions[] = {
        {f.Button1, "Play", 0},          {f.Button2, "Step", 0},          {f.Button3, "Quit", 0},
        {f.RadioButton3, "String", 0},   {f.RadioButton1, "Circle", 0},   {f.RadioButton2, "Rectangle", 0},
        {f.Label1, "Slowdown", f.Label6->x()}, {f.Label2, "Amplitude", f.Label7->x()},
        {f.Label4, s.x, f.Label9->x()},  {f.Label5, "y node lines", f.Label10->x()},
        {f.Label3, "Circular nodes", f.Label8->x()},
    };
    for (const Caption& c : captions) {
      SCOPED_TRACE(c.text.toStdString());
      if (auto* l = dynamic_cast<TLabel*>(c.control)) {
        if (l == f.Label5 && s.mode == wmString) continue;  // hidden, caption kept
        EXPECT_EQ(l->Caption(), c.text);
        EXPECT_LT(right(l), c.limit - 2) << "caption runs into its value";
      } else if (auto* r = dynamic_cast<TRadioButton*>(c.control)) {
        EXPECT_EQ(r->text(), c.text);
        EXPECT_LE(fm.horizontalAdvance(r->text()), r->width() - TRadioButton::kMarkSize - TRadioButton::kMarkGap);
      } else {
        auto* b = static_cast<QPushButton*>(c.control);
        EXPECT_EQ(b->text(), c.text);
        EXPECT_LE(fm.horizontalAdvance(b->text()), b->width() - 8);
      }
    }
  }
}

TEST_F(EnglishFixture, ScreenReaderNamesDescriptionAndKeyHelpAreEnglish) {
  QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(form->SpinButton1);
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->role(), QAccessible::SpinBox);
  EXPECT_EQ(spin->text(QAccessible::Name), "Slowdown");
  EXPECT_EQ(spin->text(QAccessible::Value), "20");
  ASSERT_NE(spin->actionInterface(), nullptr);
  EXPECT_EQ(spin->actionInterface()->actionNames().mid(0, 2), (QStringList{"up", "down"}));
  QAccessibleInterface* rect = QAccessible::queryAccessibleInterface(form->RadioButton2);
  EXPECT_EQ(rect->text(QAccessible::Name), "Rectangle");
  EXPECT_TRUE(form->PictureDescription().startsWith(
      "Standing wave, circular membrane; x node lines: 0, y node lines: 0, circular nodes: 0; amplitude: 50; frame "))
      << form->PictureDescription().toStdString();
  QAccessibleInterface* rings = QAccessible::queryAccessibleInterface(form->SpinButton3);
  EXPECT_EQ(rings->text(QAccessible::Name), "Circular nodes") << "named as the help and the description name them";
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Label6)->text(QAccessible::Name), "Slowdown: 20");

  // The help names the buttons the English window shows.
  form->ShowKeyHelp();
  auto* table = form->KeyHelpWindow()->findChild<QTableWidget*>(QStringLiteral("KeyTable"));
  ASSERT_NE(table, nullptr);
  QString help;
  for (int row = 0; row < table->rowCount(); ++row) help += table->item(row, 1)->text() + QLatin1Char('\n');
  EXPECT_TRUE(help.contains("choose the string (String)")) << help.toStdString();
  EXPECT_FALSE(help.contains("Húr választása"));
  // The buttons' captions as the window translates them (the rectangle's
  // with the design's padding).
  for (const char* caption : {"Húr", "Kör", "Téglalap           ", "Folyamatos", "Egy lépés", "Kilépés"}) {
    SCOPED_TRACE(caption);
    EXPECT_FALSE(help.contains(QString::fromUtf8(caption).trimmed())) << "not on the English screen";
    EXPECT_TRUE(help.contains(QLatin1Char('(') + QCoreApplication::translate("TForm1", caption).trimmed()));
  }
}

// The help's legend, in each language: what the colours, the numbers and
// the models mean; every text of its table translated.
TEST_F(EnglishFixture, TheHelpsLegendIsEnglish) {
  form->ShowKeyHelp();
  auto* legend = form->KeyHelpWindow()->findChild<QTableWidget*>(QStringLiteral("LegendTable"));
  ASSERT_NE(legend, nullptr);
  ASSERT_EQ(legend->rowCount(), static_cast<int>(LegendRows().size()));
  std::map<std::string, std::string> shown;
  for (int row = 0; row < legend->rowCount(); ++row) {
    const LegendRow& r = LegendRows()[static_cast<std::size_t>(row)];
    EXPECT_NE(legend->item(row, 0)->text(), QString::fromUtf8(r.term)) << r.term << ": not translated";
    EXPECT_NE(legend->item(row, 1)->text(), QString::fromUtf8(r.meaning)) << r.meaning << ": not translated";
    shown[legend->item(row, 0)->text().toStdString()] = legend->item(row, 1)->text().toStdString();
  }
  EXPECT_EQ(shown["Red"], "above the rest plane");
  EXPECT_EQ(shown["Blue"], "on the rest plane or below it");
  EXPECT_EQ(shown["Slowdown"], "the pause between two frames, in ms: larger is slower");
  EXPECT_EQ(shown["Amplitude"], "the peak displacement, in the model's units");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(legend)->text(QAccessible::Name), "Legend");
}

// The picture follows the window's language: the window opened in English
// shows the frames the core renders with the English labels, also after a
// change of shape.
TEST_F(EnglishFixture, ThePictureShowsTheEnglishFrames) {
  static ReferenceFrames english(PictureLanguage::English);
  PastFirstTick();
  Tick();
  EXPECT_TRUE(Shows(english.For(form->Params)[0]));
  EXPECT_FALSE(Shows(ReferenceFor(form->Params)[0])) << "the Hungarian frame";
  Choose(wmString);
  Tick();
  EXPECT_TRUE(Shows(english.For(form->Params)[0]));
}

// The texts Qt's translation gives the picture are the ones the core draws
// in each language.
TEST(PictureLabels, QtsTextsAreTheOnesTheCoreDraws) {
  for (int i = 0; i < PictureLanguageCount(); ++i) {
    const Language language = PictureLanguageAt(i);
    SCOPED_TRACE(PictureLanguageCode(language));
    const PictureLabelTexts qt = PictureLabels(language);
    const PictureLabelSet& core = PictureLabelsIn(language);
    EXPECT_EQ(qt.axis, QString::fromUtf8(core.axis));
    EXPECT_EQ(qt.stringFormula, QString::fromUtf8(core.stringFormula));
    EXPECT_EQ(qt.circleFormula, QString::fromUtf8(core.membraneFormula));
    EXPECT_EQ(qt.rectangleFormula, QString::fromUtf8(core.membraneFormula));
  }
}

TEST(PictureLabels, HungarianAreTheDrawnOnesAndEnglishAreTranslated) {
  WaveParameters p;
  p.ResetParameters();
  const PictureLabelTexts hu = PictureLabels(Language::Hungarian);
  p.SelectShape(wmString);
  p.ApplyShape();
  EXPECT_EQ(hu.stringFormula, QString::fromUtf8(p.FormulaText));
  p.SelectShape(wmCircle);
  p.ApplyShape();
  EXPECT_EQ(hu.circleFormula, QString::fromUtf8(p.FormulaText));
  EXPECT_EQ(hu.axis, "Kitérés");
  const PictureLabelTexts en = PictureLabels(Language::English);
  EXPECT_EQ(en.axis, "Displacement");
  EXPECT_EQ(en.stringFormula, "Displacement = f ( x , t )");
  EXPECT_EQ(en.circleFormula, "Displacement = f ( x , y , t )");
  EXPECT_EQ(en.rectangleFormula, "Displacement = f ( x , y , t )");
}

// An English locale changes nothing: the window is Hungarian unless English
// is installed.
TEST(DefaultLanguage, AnEnglishLocaleLeavesTheWindowHungarian) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_EQ(CurrentLanguage(), Language::Hungarian);
  TForm1 f;
  f.Timer1->SetManual(true);
  EXPECT_EQ(f.Button1->text(), "Folyamatos");
  EXPECT_EQ(f.RadioButton2->text(), "Téglalap           ");
  EXPECT_EQ(f.Label3->Caption(), "Körcsomók: ");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f.RadioButton2)->text(QAccessible::Name), "Téglalap");
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace quelmora::testing

namespace quelmora::testing {
namespace {

// The key table's English texts (for --help and the manual page) are the
// English translation's, row for row.
TEST(KeyTexts, TheEnglishTranslationIsTheKeyTablesEnglish) {
  ASSERT_TRUE(UseLanguage(Language::English));
  for (const KeyRow& row : KeyRows()) {
    SCOPED_TRACE(row.hungarian);
    EXPECT_EQ(KeyText(row.hungarian), QString::fromUtf8(row.english));
  }
  UseLanguage(Language::Hungarian);
  for (const KeyRow& row : KeyRows()) EXPECT_EQ(KeyText(row.hungarian), QString::fromUtf8(row.hungarian));
}

}  // namespace
}  // namespace quelmora::testing
