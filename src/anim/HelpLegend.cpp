#include "HelpLegend.h"

#include "PanelControls.h"  // QT_TRANSLATE_NOOP without Qt

namespace quelmora {

const char* LegendTitle() { return QT_TRANSLATE_NOOP("Help", "Jelmagyarázat"); }

const std::vector<LegendRow>& LegendRows() {
  static const std::vector<LegendRow> rows = {
      {QT_TRANSLATE_NOOP("Help", "Piros"), QT_TRANSLATE_NOOP("Help", "a nyugalmi sík fölött")},
      {QT_TRANSLATE_NOOP("Help", "Kék"), QT_TRANSLATE_NOOP("Help", "a nyugalmi síkon vagy alatta")},
      {QT_TRANSLATE_NOOP("Help", "Amplitudó"),
       QT_TRANSLATE_NOOP("Help", "a legnagyobb kitérés, a modell egységeiben")},
      {QT_TRANSLATE_NOOP("Help", "Lassítás"),
       QT_TRANSLATE_NOOP("Help", "szünet két képkocka között, ms-ban: a nagyobb lassabb")},
      {QT_TRANSLATE_NOOP("Help", "Csomóvonal, csomópont"),
       QT_TRANSLATE_NOOP("Help", "ahol a test nyugalomban marad; a számuk irányonként")},
      {QT_TRANSLATE_NOOP("Help", "Húr"),
       QT_TRANSLATE_NOOP("Help", "a két végén rögzített rezgő húr, csomópontjaival")},
      {QT_TRANSLATE_NOOP("Help", "Kör"),
       QT_TRANSLATE_NOOP("Help", "a szélén rögzített kör alakú membrán, csomóvonalakkal és körcsomókkal")},
      {QT_TRANSLATE_NOOP("Help", "Téglalap"),
       QT_TRANSLATE_NOOP("Help", "a szélén rögzített téglalap alakú membrán, x és y csomóvonalakkal")},
      {QT_TRANSLATE_NOOP("Help", "Kép"), QT_TRANSLATE_NOOP("Help", "egy periódus 16 képkockában (0–15)")},
  };
  return rows;
}

}  // namespace quelmora
