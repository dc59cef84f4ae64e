#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace quelmora {

namespace {

Language g_language = Language::Hungarian;

// The translation into `language`: embedded in the program, else the
// installed one beside it (../share/quelmora/translations).
bool LoadTranslation(QTranslator& t, Language language) {
  const QString name = QStringLiteral("quelmora_") + QString::fromUtf8(PictureLanguageCode(language));
  if (t.load(QStringLiteral(":/i18n/") + name + QStringLiteral(".qm"))) return true;
  const QString installed =
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quelmora/translations");
  return t.load(name, QDir::cleanPath(installed));
}

// The picture's texts, marked for lupdate; the Hungarian ones are those the
// frames are drawn with.
const char* const kAxis = QT_TRANSLATE_NOOP("Picture", "Kitérés");
static_assert(sizeof kAxisLabel == sizeof "Kitérés", "the axis label the core draws");
const char* const kStringFormula = QT_TRANSLATE_NOOP("Picture", "Kitérés = f ( x , t )");
const char* const kMembraneFormula = QT_TRANSLATE_NOOP("Picture", "Kitérés = f ( x , y , t )");

// The exact modes' label: templates around the numbers, the note, the
// decimal separator, each the Hungarian text the core draws.
constexpr bool SameText(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) ++a, ++b;
  return *a == *b;
}
static_assert(SameText(QT_TRANSLATE_NOOP("Picture", "%1. harmonikus — f = %2"), kHarmonicLabel), "the string's label");
static_assert(SameText(QT_TRANSLATE_NOOP("Picture", "(%1, %2) módus — f = %3"), kModeLabel), "the membranes' label");
static_assert(SameText(QT_TRANSLATE_NOOP("Picture", "nem valós idejű"), kScaleNote), "the note");
//: the decimal separator of the frequency ratio, as in 2,295
static_assert(SameText(QT_TRANSLATE_NOOP("Picture", ","), kDecimalSeparator), "the decimal separator");

}  // namespace

bool UseLanguage(Language language) {
  static QTranslator* installed = nullptr;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  g_language = Language::Hungarian;
  if (language == Language::Hungarian) return true;
  auto* t = new QTranslator;
  if (!LoadTranslation(*t, language)) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  installed = t;
  g_language = language;
  return true;
}

Language CurrentLanguage() { return g_language; }

PictureLabelTexts PictureLabels(Language language) {
  PictureLabelTexts texts{QString::fromUtf8(kAxis), QString::fromUtf8(kStringFormula),
                          QString::fromUtf8(kMembraneFormula), QString::fromUtf8(kMembraneFormula)};
  if (language == Language::Hungarian) return texts;
  QTranslator t;
  if (!LoadTranslation(t, language)) return texts;
  auto tr = [&t](const char* source) {
    const QString s = t.translate("Picture", source);
    return s.isEmpty() ? QString::fromUtf8(source) : s;
  };
  return {tr(kAxis), tr(kStringFormula), tr(kMembraneFormula), tr(kMembraneFormula)};
}

QString WindowText(const char* hungarian) { return QCoreApplication::translate("TForm1", hungarian); }

QString KeyText(const char* hungarian) { return QCoreApplication::translate("Keys", hungarian); }

}  // namespace quelmora
