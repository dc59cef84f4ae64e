// The window as built: geometry of every control, captions, colours, fonts,
// the glyphs and halves of the spin buttons, self-sizing labels, tab order
// and the keyboard rules of the panel.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DesignedLayout.h"
#include "Form1.h"
#include "UiRig.h"

namespace quelmora::testing {
namespace {

// A window straight from its constructor: the state of the design, before
// the first showing.
class DesignFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->Timer1->SetManual(true);
  }
  std::unique_ptr<TForm1> form;
};

class DesignedPlace : public DesignFixture, public ::testing::WithParamInterface<Placement> {};

// In the window as created every piece sits at its designed place, labels
// at their designed width too (the window's pixel font has the design's
// advances).
TEST_P(DesignedPlace, SitsWhereTheDesignPlacesIt) {
  const Placement& p = GetParam();
  auto* w = form->findChild<QWidget*>(QString::fromStdString(p.name));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->parentWidget(), p.where == "window" ? static_cast<QWidget*>(form.get()) : form->Panel1->Client());
  EXPECT_EQ(w->geometry(), QRect(p.left, p.top, p.width, p.height));
}

INSTANTIATE_TEST_SUITE_P(Window, DesignedPlace, ::testing::ValuesIn(DesignedLayout()),
                         [](const ::testing::TestParamInfo<Placement>& info) { return info.param.name; });

TEST_F(DesignFixture, TheDesignedLayoutIsReadAndEveryControlIsInIt) {
  const std::vector<Placement> rows = DesignedLayout();
  ASSERT_FALSE(rows.empty()) << "tests/data/designed-layout.txt was not read";
  for (QWidget* w : form->PanelTabOrder()) {
    const std::string name = w->objectName().toStdString();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Placement& p) { return p.name == name; })) << name;
  }
  // The panel's client area lies inside its two-pixel sunken border.
  EXPECT_EQ(form->Panel1->Client()->geometry(), QRect(2, 2, 165, 356));
}

TEST_F(DesignFixture, WindowIsFramelessTopmostNavyAndOfFixedSize) {
  EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Quelmora"));
  EXPECT_EQ(form->pos(), QPoint(141, 107));
  EXPECT_EQ(form->size(), QSize(517, 398));
  EXPECT_EQ(form->minimumSize(), QSize(517, 398));
  EXPECT_EQ(form->maximumSize(), QSize(517, 398));
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0, 0, 128));
  // The picture area: inside Bevel3, 10 pixels in from the sides, 12 from
  // top and bottom.
  EXPECT_EQ(form->Picture->geometry(), QRect(194, 36, 309, 337));
}

TEST_F(DesignFixture, CaptionsAreExact) {
  struct Row {
    const char* name;
    std::function<QString(TForm1&)> text;
    const char* expected;
  };
  const std::vector<Row> rows = {
      {"Panel2", [](TForm1& f) { return f.Panel2->Caption(); }, "Quelmora"},
      {"Button1", [](TForm1& f) { return f.Button1->text(); }, "Folyamatos"},
      {"Button2", [](TForm1& f) { return f.Button2->text(); }, "Egy lépés"},
      {"Button3", [](TForm1& f) { return f.Button3->text(); }, "Kilépés"},
      {"Label1", [](TForm1& f) { return f.Label1->Caption(); }, "Lassítás"},
      {"Label6", [](TForm1& f) { return f.Label6->Caption(); }, "20"},
      {"Label2", [](TForm1& f) { return f.Label2->Caption(); }, "Amplitudó"},
      {"Label7", [](TForm1& f) { return f.Label7->Caption(); }, "50"},
      {"RadioButton3", [](TForm1& f) { return f.RadioButton3->text(); }, "Húr"},
      {"RadioButton1", [](TForm1& f) { return f.RadioButton1->text(); }, "Kör"},
      {"RadioButton2", [](TForm1& f) { return f.RadioButton2->text(); }, "Téglalap           "},
      {"Label4", [](TForm1& f) { return f.Label4->Caption(); }, "x csomóvonal"},
      {"Label9", [](TForm1& f) { return f.Label9->Caption(); }, "0"},
      {"Label5", [](TForm1& f) { return f.Label5->Caption(); }, "y csomóvonal"},
      {"Label10", [](TForm1& f) { return f.Label10->Caption(); }, "0"},
      {"Label3", [](TForm1& f) { return f.Label3->Caption(); }, "Körcsomók: "},
      {"Label8", [](TForm1& f) { return f.Label8->Caption(); }, "0"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.text(*form), QString::fromUtf8(r.expected)) << r.name;
  EXPECT_EQ(form->RadioButton2->text().size(), 8 + 11);
}

TEST_F(DesignFixture, LooksOfLabelsRadioButtonsAndPanels) {
  for (TLabel* l : {form->Label1, form->Label2, form->Label4, form->Label5, form->Label3}) {
    EXPECT_EQ(l->TextColor(), clYellow);
    EXPECT_FALSE(l->Opaque());  // the panel's colour shows through
  }
  for (TLabel* l : {form->Label6, form->Label7, form->Label9, form->Label10, form->Label8}) {
    EXPECT_EQ(l->TextColor(), clBlack);
    EXPECT_TRUE(l->Opaque());
    EXPECT_EQ(l->Background(), clWhite);
  }
  for (TRadioButton* r : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
    EXPECT_EQ(r->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_TRUE(form->RadioButton3->CaptionLeft());
  EXPECT_FALSE(form->RadioButton1->CaptionLeft());
  EXPECT_TRUE(form->RadioButton2->CaptionLeft());
  EXPECT_EQ(form->RadioButton3->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(form->RadioButton1->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(form->RadioButton2->layoutDirection(), Qt::RightToLeft);
  // Deep navy from creation; the banner navy with white bold text.
  EXPECT_EQ(form->Panel1->Color(), clDeepNavy);
  EXPECT_EQ(form->Panel2->Color(), clNavy);

  EXPECT_EQ(QFontInfo(form->font()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(form->font().pixelSize(), 11);
  EXPECT_FALSE(form->font().bold());
  EXPECT_EQ(form->Label4->font().pixelSize(), 11);
  EXPECT_EQ(form->Button1->font().pixelSize(), 11);
  EXPECT_EQ(form->Panel2->font().pixelSize(), 12);
  EXPECT_TRUE(form->Panel2->font().bold());
}

TEST_F(DesignFixture, PaintedColoursOfPanelBannerAndEmptyPicture) {
  const QImage img = form->grab().toImage();
  // A point of Panel1's client area that no control covers; the window
  // outside the panels; the banner; the picture area before any frame.
  const QPoint panelClient = form->Panel1->Client()->mapTo(form.get(), QPoint(5, 312));
  EXPECT_EQ(QColor(img.pixel(panelClient)), QColor(0, 0, 64));
  EXPECT_EQ(QColor(img.pixel(3, 390)), QColor(0, 0, 128));
  EXPECT_EQ(QColor(img.pixel(12, 4)), QColor(0, 0, 128));
  for (QPoint p : {QPoint(194, 36), QPoint(350, 200), QPoint(502, 372)})
    EXPECT_EQ(QColor(img.pixel(p)), QColor(0, 0, 128)) << p.x() << "," << p.y();
  // A value label is a white box with black text.
  const QPoint label9 = form->Label9->mapTo(form.get(), QPoint(0, 0));
  bool white = false, black = false;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < form->Label9->width(); ++x) {
      const QColor c(img.pixel(label9 + QPoint(x, y)));
      white = white || c == QColor(255, 255, 255);
      black = black || c == QColor(0, 0, 0);
      EXPECT_TRUE(c == QColor(255, 255, 255) || c == QColor(0, 0, 0)) << x << "," << y;
    }
  EXPECT_TRUE(white && black);
}

// A 16-bit surface (VNC, remote desktops) must show the 32-bit picture with
// each colour cut to 5, 6 and 5 bits: Qt garbles text drawn without
// antialiasing straight onto such a surface.
TEST_F(DesignFixture, OnA16BitSurfaceEveryPixelIsThe32BitPixelReduced) {
  form->Button2->setEnabled(true);  // both button looks, enabled and disabled
  QImage deep(form->size(), QImage::Format_RGB32);
  QImage shallow(form->size(), QImage::Format_RGB16);
  form->render(&deep);
  form->render(&shallow);
  // Both read back as 8 bits a channel, then cut to 5, 6, 5.
  const QImage back = shallow.convertToFormat(QImage::Format_RGB32);
  auto reduce = [](QRgb c) { return qRgb(qRed(c) >> 3, qGreen(c) >> 2, qBlue(c) >> 3); };
  int wrong = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < deep.height(); ++y)
    for (int x = 0; x < deep.width(); ++x)
      if (reduce(deep.pixel(x, y)) != reduce(back.pixel(x, y))) {
        if (wrong++ == 0) first = QPoint(x, y);
      }
  EXPECT_EQ(wrong, 0) << "first at " << first.x() << "," << first.y();
}

// The radio mark keeps its size in pixels, whatever the style makes of the
// screen's dots per inch (Fusion sizes it from the logical DPI).
TEST(RadioButtonMark, KeepsItsPixelSizeWhateverTheStyleSays) {
  class LargeMarks : public QProxyStyle {
   public:
    LargeMarks() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
      if (m == PM_ExclusiveIndicatorWidth || m == PM_ExclusiveIndicatorHeight) return 28;
      return QProxyStyle::pixelMetric(m, o, w);
    }
  };
  LargeMarks large;
  for (bool captionLeft : {false, true}) {
    SCOPED_TRACE(captionLeft ? "caption left" : "caption right");
    TPanel panel(nullptr, TPanel::Border::Single, true);
    panel.SetBounds(0, 0, 100, 40);
    panel.SetColor(clDeepNavy);
    TRadioButton radio(panel.Client(), QString::fromUtf8("Kör"), captionLeft, clYellow);
    radio.setGeometry(4, 4, 49, 17);
    radio.setChecked(true);
    const QImage designed = radio.grab().toImage();
    radio.setStyle(&large);
    ASSERT_EQ(radio.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth), 28);
    EXPECT_EQ(radio.grab().toImage(), designed);
  }
}

TEST(SpinButtonGlyphs, MatchTheTableAndSitCentredInEachHalf) {
  // Black columns of rows 0..5, for each glyph.
  struct Row {
    int first, last;  // -1 when the row is empty
  };
  const Row up[6] = {{-1, -1}, {4, 4}, {3, 5}, {2, 6}, {1, 7}, {-1, -1}};
  const Row down[6] = {{-1, -1}, {1, 7}, {2, 6}, {3, 5}, {4, 4}, {-1, -1}};
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 9; ++col) {
      EXPECT_EQ(TSpinButton::GlyphPixel(TSpinButton::kUpper, col, row),
                up[row].first >= 0 && col >= up[row].first && col <= up[row].last)
          << "up " << col << "," << row;
      EXPECT_EQ(TSpinButton::GlyphPixel(TSpinButton::kLower, col, row),
                down[row].first >= 0 && col >= down[row].first && col <= down[row].last)
          << "down " << col << "," << row;
    }

  QWidget parent;
  TSpinButton spin(&parent);
  spin.setGeometry(0, 0, 20, 25);
  EXPECT_EQ(spin.UpperRect(), QRect(0, 0, 20, 12));
  EXPECT_EQ(spin.LowerRect(), QRect(0, 11, 20, 14));
  EXPECT_EQ(spin.GlyphOrigin(TSpinButton::kUpper), QPoint(5, 3));
  EXPECT_EQ(spin.GlyphOrigin(TSpinButton::kLower), QPoint(5, 15));
  // What is painted: black exactly on the glyphs' pixels inside the faces.
  const QImage img = spin.grab().toImage();
  for (TSpinButton::Half h : {TSpinButton::kUpper, TSpinButton::kLower}) {
    const QPoint o = spin.GlyphOrigin(h);
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 9; ++col)
        EXPECT_EQ(QColor(img.pixel(o + QPoint(col, row))) == QColor(0, 0, 0),
                  TSpinButton::GlyphPixel(h, col, row))
            << h << ": " << col << "," << row;
  }
}

TEST(SpinButtonHalves, RowElevenBelongsToTheLowerHalf) {
  QWidget parent;
  TSpinButton spin(&parent);
  spin.setGeometry(0, 0, 20, 25);
  struct Case {
    QPoint p;
    TSpinButton::Half half;
  };
  const Case cases[] = {
      {{0, 0}, TSpinButton::kUpper},   {{19, 10}, TSpinButton::kUpper}, {{10, 11}, TSpinButton::kLower},
      {{0, 12}, TSpinButton::kLower},  {{19, 24}, TSpinButton::kLower}, {{10, 25}, TSpinButton::kNone},
      {{20, 5}, TSpinButton::kNone},   {{-1, 5}, TSpinButton::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(spin.HalfAt(c.p), c.half) << c.p.x() << "," << c.p.y();
}

// Value labels grow to the right from their left edge, as wide as the text;
// their height stays.
TEST_F(DesignFixture, ValueLabelsWidenToTheRightAndStayInsideTheirBevel) {
  TLabel* l = form->Label7;
  const QFontMetrics fm(l->font());
  const int left = l->x();
  for (const char* text : {"1", "9", "10", "95", "100", "500"}) {
    l->SetCaption(QString::fromLatin1(text));
    EXPECT_EQ(l->x(), left) << text;
    EXPECT_EQ(l->height(), 14) << text;
    EXPECT_EQ(l->width(), fm.horizontalAdvance(QString::fromLatin1(text))) << text;
  }
  EXPECT_GT(form->Label7->width(), 12);
  // The widest value ends before the band's bevel at 159.
  EXPECT_LT(l->x() + l->width(), 159);
  form->Label6->SetCaption(QStringLiteral("200"));
  EXPECT_LT(form->Label6->x() + form->Label6->width(), 159);
  form->Label9->SetCaption(QStringLiteral("10"));
  EXPECT_LT(form->Label9->x() + form->Label9->width(), 159);
}

TEST_F(DesignFixture, TimerIsArmedAtTenMillisecondsFromCreation) {
  auto fresh = std::make_unique<TForm1>();
  EXPECT_TRUE(fresh->Timer1->Enabled());
  EXPECT_EQ(fresh->Timer1->Interval(), 10);
  EXPECT_TRUE(fresh->Timer1->Running());
  EXPECT_TRUE(fresh->ThePlayer().FirstTick);
  EXPECT_FALSE(fresh->Activated());
  // Play is not started yet: Button2 waits for the first activation.
  EXPECT_TRUE(fresh->Button1->isEnabled());
  EXPECT_FALSE(fresh->Button2->isEnabled());
}

// ---------------------------------------------------------------- keyboard

// Tab and Shift+Tab from every control go to the next or previous tab stop
// of the panel's tab order (SpinButton3, SpinButton5, SpinButton4,
// RadioButton2, RadioButton1, RadioButton3, SpinButton2, SpinButton1,
// Button2, Button1, Button3), the spin buttons included although they are
// no tab stops themselves.
struct TabCase {
  const char* from;
  bool forward;  // Tab, else Shift+Tab
  const char* to;
};

class KeyboardFixture : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    ASSERT_TRUE(Activate());
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  std::vector<std::pair<QWidget*, std::string>> Names() const {
    return {{form->SpinButton3, "SpinButton3"},   {form->SpinButton5, "SpinButton5"},
            {form->SpinButton4, "SpinButton4"},   {form->RadioButton2, "RadioButton2"},
            {form->RadioButton1, "RadioButton1"}, {form->RadioButton3, "RadioButton3"},
            {form->SpinButton2, "SpinButton2"},   {form->SpinButton1, "SpinButton1"},
            {form->Button2, "Button2"},           {form->Button1, "Button1"},
            {form->Button3, "Button3"}};
  }
  std::string Name(QWidget* w) const {
    for (const auto& n : Names())
      if (n.first == w) return n.second;
    return w ? "other" : "none";
  }
  QWidget* Control(const std::string& name) const {
    for (const auto& n : Names())
      if (n.second == name) return n.first;
    ADD_FAILURE() << "no control " << name;
    return form.get();
  }
  // Each case: the focus on `from`, one Tab (or Shift+Tab) moves it to `to`.
  void ExpectTabMoves(const std::vector<TabCase>& cases) {
    for (const TabCase& c : cases) {
      QWidget* from = Control(c.from);
      from->setFocus();
      ASSERT_EQ(Name(Focus()), c.from);
      if (c.forward)
        QTest::keyClick(from, Qt::Key_Tab);
      else
        QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(Name(Focus()), c.to) << c.from << (c.forward ? " Tab" : " Shift+Tab");
    }
  }
};

TEST_F(KeyboardFixture, FocusStartsOnTheCheckedRadioButton) {
  EXPECT_EQ(Name(Focus()), "RadioButton1");
}

TEST_F(KeyboardFixture, TabVisitsOnlyTheCheckedRadioButtonAndSkipsSpinButtons) {
  // After the first activation Button1 is disabled, Button2 enabled.
  std::vector<std::string> forward;
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(Focus(), Qt::Key_Tab);
    forward.push_back(Name(Focus()));
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"Button2", "Button3", "RadioButton1", "Button2"}));

  // Check "Téglalap" by a click: it becomes the one Tab stop of the group.
  QTest::mouseClick(form->RadioButton2, Qt::LeftButton, {}, QPoint(10, 8));
  ASSERT_TRUE(form->RadioButton2->isChecked());
  form->Button3->setFocus();
  std::vector<std::string> backward;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(Focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    backward.push_back(Name(Focus()));
  }
  EXPECT_EQ(backward, (std::vector<std::string>{"Button2", "RadioButton2", "Button3"}));
}


TEST_F(KeyboardFixture, TabAndShiftTabFollowTheTabOrderFromEveryControl) {
  // Playing, the circle: Button1 is disabled, "Kör" is the checked radio
  // button, every spin button is shown.
  const std::vector<TabCase> cases = {
      {"SpinButton3", true, "RadioButton1"},  {"SpinButton3", false, "Button3"},
      {"SpinButton5", true, "RadioButton1"},  {"SpinButton5", false, "Button3"},
      {"SpinButton4", true, "RadioButton1"},  {"SpinButton4", false, "Button3"},
      {"RadioButton2", true, "RadioButton1"}, {"RadioButton2", false, "Button3"},
      {"RadioButton1", true, "Button2"},      {"RadioButton1", false, "Button3"},
      {"RadioButton3", true, "Button2"},      {"RadioButton3", false, "RadioButton1"},
      {"SpinButton2", true, "Button2"},       {"SpinButton2", false, "RadioButton1"},
      {"SpinButton1", true, "Button2"},       {"SpinButton1", false, "RadioButton1"},
      {"Button2", true, "Button3"},           {"Button2", false, "RadioButton1"},
      {"Button3", true, "RadioButton1"},      {"Button3", false, "Button2"},
  };
  ExpectTabMoves(cases);
  EXPECT_TRUE(form->RadioButton1->isChecked());  // Tab checks nothing
}

TEST_F(KeyboardFixture, TabFollowsTheCheckedShapeHiddenSpinButtonsAndEnabledButtons) {
  // Stopped (Button1 enabled), the rectangle: "Téglalap" is the tab stop
  // of the group and SpinButton3 is hidden.
  form->Button2->click();
  QTest::mouseClick(form->RadioButton2, Qt::LeftButton, {}, QPoint(10, 8));
  ASSERT_TRUE(form->Button1->isEnabled());
  ASSERT_TRUE(form->RadioButton2->isChecked());
  ASSERT_FALSE(form->SpinButton3->isVisible());
  const std::vector<TabCase> cases = {
      {"SpinButton5", true, "RadioButton2"}, {"SpinButton5", false, "Button3"},
      {"SpinButton4", true, "RadioButton2"}, {"RadioButton1", false, "RadioButton2"},
      {"RadioButton3", false, "RadioButton2"}, {"SpinButton1", false, "RadioButton2"},
      {"SpinButton1", true, "Button2"},      {"Button2", true, "Button1"},
      {"Button1", true, "Button3"},          {"Button1", false, "Button2"},
      {"Button3", false, "Button1"},         {"Button3", true, "RadioButton2"},
  };
  ExpectTabMoves(cases);
}

TEST_F(KeyboardFixture, ArrowKeysWalkThePanelInTabOrderIncludingSpinButtons) {
  struct Case {
    std::function<QWidget*()> from;
    Qt::Key key;
    const char* to;
  };
  const std::vector<Case> cases = {
      {[this] { return form->RadioButton1; }, Qt::Key_Right, "RadioButton3"},
      {[this] { return form->RadioButton1; }, Qt::Key_Down, "RadioButton3"},
      {[this] { return form->RadioButton1; }, Qt::Key_Left, "RadioButton2"},
      {[this] { return form->RadioButton1; }, Qt::Key_Up, "RadioButton2"},
      {[this] { return form->RadioButton3; }, Qt::Key_Right, "SpinButton2"},
      {[this] { return form->RadioButton2; }, Qt::Key_Left, "SpinButton4"},
      {[this] { return form->Button2; }, Qt::Key_Right, "Button3"},  // Button1 is disabled
      {[this] { return form->Button3; }, Qt::Key_Down, "SpinButton3"},  // wraps round
      {[this] { return form->Button2; }, Qt::Key_Up, "SpinButton1"},
  };
  for (const Case& c : cases) {
    c.from()->setFocus();
    QTest::keyClick(Focus(), c.key);
    EXPECT_EQ(Name(Focus()), c.to) << Name(c.from()) << " key " << c.key;
  }
  // Arrows never check a radio button.
  EXPECT_TRUE(form->RadioButton1->isChecked());
}

TEST_F(KeyboardFixture, FocusedSpinButtonStepsWithUpSpaceDownAndPassesOnWithLeftRight) {
  struct Case {
    const char* from;
    Qt::Key key;
    std::int32_t amplitude;  // after the key
    const char* to;
  };
  const Case cases[] = {{"SpinButton2", Qt::Key_Up, 55, "SpinButton2"},
                        {"SpinButton2", Qt::Key_Space, 60, "SpinButton2"},
                        {"SpinButton2", Qt::Key_Down, 55, "SpinButton2"},
                        {"SpinButton2", Qt::Key_Right, 55, "SpinButton1"},
                        {"SpinButton2", Qt::Key_Left, 55, "RadioButton3"},
                        // the circle's y band, between two spin buttons
                        {"SpinButton3", Qt::Key_Right, 55, "SpinButton5"},
                        {"SpinButton4", Qt::Key_Left, 55, "SpinButton5"}};
  for (const Case& c : cases) {
    Control(c.from)->setFocus();
    ASSERT_EQ(Name(Focus()), c.from);
    QTest::keyClick(Focus(), c.key);
    EXPECT_EQ(form->Params.Amplitude, c.amplitude) << c.from << " " << c.key;
    EXPECT_EQ(form->Label7->Caption(), QString::number(c.amplitude)) << c.key;
    EXPECT_EQ(Name(Focus()), c.to) << c.from << " " << c.key;
  }
}

TEST_F(KeyboardFixture, EnterAndSpaceClickTheFocusedButton) {
  form->Button2->setFocus();
  QTest::keyClick(Focus(), Qt::Key_Return);  // stops play
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_TRUE(form->Button1->isEnabled());
  form->Button1->setFocus();
  QTest::keyClick(Focus(), Qt::Key_Space);  // plays again
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_FALSE(form->Button1->isEnabled());
}

}  // namespace
}  // namespace quelmora::testing
