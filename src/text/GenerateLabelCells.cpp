// quelmora_label_cells OUTPUT TS...
// Pre-renders the picture's label texts of every language in the label font
// and writes them as C++ data for LabelCells.h to OUTPUT: the cells, and
// each language's set of labels. Hungarian, the language of the design, has
// the wave parameters' formulas, kAxisLabel and the exact modes' texts of
// PictureLanguage.h; every other language is one Qt Linguist file
// translations/quelmora_CODE.ts, whose context "Picture" translates those
// texts. The exact modes' labels are templates around numbers ("%1. ..."):
// each is split at its markers, and every piece is pre-rendered. The
// languages come in the order Hungarian, English, then the others by code.
// A text with a character the label font lacks is refused (it would be
// drawn in another font), and so is a template without each of its markers
// once. The output depends only on the texts and the font, so the
// committed copy of it can be compared byte for byte.
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ModeLabelTexts.h"
#include "PictureLanguage.h"
#include "TextCells.h"
#include "WaveParameters.h"

namespace {

// A C++ string literal of UTF-8 text, ASCII kept and every other byte as a
// three-digit octal escape (which no following digit can extend).
std::string Literal(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  return out + "\"";
}

struct LabelSet {
  std::string code, axis, stringFormula, membraneFormula, harmonic, mode, scaleNote, decimalSeparator;
  // The texts a translation translates, in one order.
  std::vector<std::string*> Texts() {
    return {&axis, &stringFormula, &membraneFormula, &harmonic, &mode, &scaleNote, &decimalSeparator};
  }
  std::vector<const std::string*> Texts() const {
    return {&axis, &stringFormula, &membraneFormula, &harmonic, &mode, &scaleNote, &decimalSeparator};
  }
};

// A template split at its markers %1 .. %N: the pieces around them and, in
// order, which marker each is (0 for %1).
struct Split {
  std::vector<std::string> text;
  std::vector<int> arg;
};

// False when a marker other than %1 .. %N is there, or one of them is not
// there exactly once.
bool SplitTemplate(const std::string& t, int markers, Split& out) {
  out = Split{{""}, {}};
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '%' && i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '9') {
      const int arg = t[i + 1] - '1';
      if (arg >= markers || std::count(out.arg.begin(), out.arg.end(), arg) > 0) return false;
      out.arg.push_back(arg);
      out.text.push_back("");
      ++i;
    } else {
      out.text.back() += t[i];
    }
  }
  return static_cast<int>(out.arg.size()) == markers;
}

// The template as a LabelTemplate's initialiser.
std::string TemplateData(const Split& s) {
  std::string out = "{{";
  for (int i = 0; i <= quelmora::kMaxTemplateArgs; ++i)
    out += (i > 0 ? ", " : "") + (i < static_cast<int>(s.text.size()) ? Literal(s.text[i]) : std::string("nullptr"));
  out += "}, {";
  for (int i = 0; i < quelmora::kMaxTemplateArgs; ++i)
    out += (i > 0 ? ", " : "") + std::to_string(i < static_cast<int>(s.arg.size()) ? s.arg[i] : 0);
  return out + "}, " + std::to_string(s.arg.size()) + "}";
}

// The label set of one .ts file: its code from the file's name, each text
// the translation of its Hungarian source in the context "Picture".
bool ReadLanguage(const char* path, const LabelSet& hungarian, LabelSet& out) {
  const QString base = QFileInfo(QString::fromLocal8Bit(path)).completeBaseName();
  if (!base.startsWith(QStringLiteral("quelmora_"))) {
    std::fprintf(stderr, "quelmora_label_cells: %s: a translation is named quelmora_CODE.ts\n", path);
    return false;
  }
  out = LabelSet{};
  out.code = base.mid(9).toStdString();
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "quelmora_label_cells: cannot read %s\n", path);
    return false;
  }
  QXmlStreamReader xml(&file);
  QString context, source, translation;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("context")) context.clear();
      else if (xml.name() == QLatin1String("name")) context = xml.readElementText();
      else if (xml.name() == QLatin1String("message")) source.clear(), translation.clear();
      else if (xml.name() == QLatin1String("source")) source = xml.readElementText();
      else if (xml.name() == QLatin1String("translation")) translation = xml.readElementText();
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message") &&
               context == QLatin1String("Picture")) {
      const std::string s = source.toStdString(), t = translation.toStdString();
      const std::vector<const std::string*> sources = hungarian.Texts();
      const std::vector<std::string*> targets = out.Texts();
      for (std::size_t i = 0; i < sources.size(); ++i)
        if (s == *sources[i]) *targets[i] = t;
    }
  }
  if (xml.hasError()) {
    std::fprintf(stderr, "quelmora_label_cells: %s: %s\n", path, xml.errorString().toUtf8().constData());
    return false;
  }
  for (const std::string* t : out.Texts())
    if (t->empty()) {
      std::fprintf(stderr, "quelmora_label_cells: %s: a label of the picture is not translated\n", path);
      return false;
    }
  return true;
}

// Whether the label font draws every character of `text` itself.
bool FontHasGlyphs(const QFont& font, const std::string& text) {
  const QFontMetrics fm(font);
  for (char32_t c : QString::fromStdString(text).toUcs4())
    if (!fm.inFontUcs4(c)) {
      std::fprintf(stderr, "quelmora_label_cells: the label font has no glyph for U+%04X in \"%s\"\n",
                   static_cast<unsigned>(c), text.c_str());
      return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quelmora_label_cells OUTPUT TS...\n");
    return 2;
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  std::string problem;
  if (!quelmora::LabelFontAvailable(problem)) {
    std::fprintf(stderr, "quelmora_label_cells: %s\n", problem.c_str());
    return 1;
  }
  LabelSet hungarian;
  hungarian.code = "hu";
  hungarian.axis = quelmora::kAxisLabel;
  hungarian.stringFormula = quelmora::kFormulaString;
  hungarian.membraneFormula = quelmora::kFormulaMembrane;
  hungarian.harmonic = quelmora::kHarmonicLabel;
  hungarian.mode = quelmora::kModeLabel;
  hungarian.scaleNote = quelmora::kScaleNote;
  hungarian.decimalSeparator = quelmora::kDecimalSeparator;
  std::vector<LabelSet> sets;
  for (int i = 2; i < argc; ++i) {
    LabelSet set;
    if (!ReadLanguage(argv[i], hungarian, set)) return 1;
    sets.push_back(set);
  }
  std::sort(sets.begin(), sets.end(), [](const LabelSet& a, const LabelSet& b) {
    return (a.code != "en") != (b.code != "en") ? a.code == "en" : a.code < b.code;
  });
  sets.insert(sets.begin(), hungarian);
  // The exact modes' templates: the string's around its number and the
  // frequency, the membranes' around two numbers and the frequency.
  std::vector<Split> harmonics, modes;
  for (const LabelSet& s : sets) {
    harmonics.emplace_back();
    modes.emplace_back();
    if (!SplitTemplate(s.harmonic, 2, harmonics.back()) || !SplitTemplate(s.mode, 3, modes.back())) {
      std::fprintf(stderr,
                   "quelmora_label_cells: %s: a template of the exact modes' label does not have each of its "
                   "markers once: \"%s\", \"%s\"\n",
                   s.code.c_str(), s.harmonic.c_str(), s.mode.c_str());
      return 1;
    }
  }
  // Every text once: "X", "Y" and "" (the formula before the first shape)
  // after the Hungarian axis, as the picture's labels come.
  std::vector<std::string> texts;
  auto add = [&texts](const std::string& t) {
    if (std::find(texts.begin(), texts.end(), t) == texts.end()) texts.push_back(t);
  };
  add(hungarian.axis);
  add("X");
  add("Y");
  add(hungarian.stringFormula);
  add(hungarian.membraneFormula);
  add("");
  for (const LabelSet& s : sets)
    for (const std::string& t : {s.axis, s.stringFormula, s.membraneFormula}) add(t);
  for (std::size_t i = 0; i < sets.size(); ++i) {
    for (const std::string& t : harmonics[i].text) add(t);
    for (const std::string& t : modes[i].text) add(t);
    add(sets[i].scaleNote);
    add(sets[i].decimalSeparator);
  }
  for (const char* t : quelmora::kLabelDigits) add(t);
  add(quelmora::kFundamental);
  add(quelmora::kTimesFundamental);
  for (const char* t : quelmora::kEnglishOrdinals) add(t);

  const QFont font = quelmora::LabelFont();
  for (const std::string& t : texts)
    if (!FontHasGlyphs(font, t)) return 1;
  std::ostringstream out;
  out << "// Generated by quelmora_label_cells from the picture's texts in\n"
         "// translations/*.ts, in the label font. Do not edit: change the texts and\n"
         "// rebuild, then copy the build's file over this one.\n"
         "#include \"LabelCells.h\"\n\n"
         "namespace quelmora {\n\nnamespace {\n";
  std::ostringstream table;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const quelmora::TextCell cell = quelmora::RenderTextCell(QString::fromStdString(texts[i]), font);
    std::string dots = "nullptr";
    if (!cell.dots().empty()) {
      dots = "kDots" + std::to_string(i);
      out << "\n// " << texts[i] << "\nconst TextCell::Dot " << dots << "[] = {";
      std::size_t n = 0;
      for (const quelmora::TextCell::Dot& d : cell.dots()) {
        out << (n % 8 == 0 ? "\n   " : "") << " {" << d.dx << ", " << d.dy << "},";
        ++n;
      }
      out << "\n};\n";
    }
    table << "    {" << Literal(texts[i]) << ", " << cell.width() << ", " << cell.height() << ", " << dots << ", "
          << cell.dots().size() << "},\n";
  }
  out << "\n}  // namespace\n\nconst LabelCellData kLabelCells[] = {\n"
      << table.str() << "};\nconst std::int32_t kLabelCellCount = " << texts.size() << ";\n\n"
      << "const PictureLabelSet kPictureLabelSets[] = {\n";
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const LabelSet& s = sets[i];
    out << "    {" << Literal(s.code) << ", " << Literal(s.axis) << ", \"X\", \"Y\", " << Literal(s.stringFormula)
        << ", " << Literal(s.membraneFormula) << ",\n     " << TemplateData(harmonics[i]) << ",\n     "
        << TemplateData(modes[i]) << ",\n     " << Literal(s.scaleNote) << ", " << Literal(s.decimalSeparator)
        << "},\n";
  }
  out << "};\nconst std::int32_t kPictureLabelSetCount = " << sets.size() << ";\n\n}  // namespace quelmora\n";

  std::ofstream file(argv[1], std::ios::binary);
  file << out.str();
  if (!file.flush()) {
    std::fprintf(stderr, "quelmora_label_cells: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
