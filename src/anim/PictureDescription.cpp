#include "PictureDescription.h"

#include <cstdio>

#include "ModeFrequency.h"
#include "ModeLabel.h"
#include "PanelControls.h"  // QT_TRANSLATE_NOOP

namespace quelmora {

DescriptionWords HungarianDescriptionWords() {
  DescriptionWords w;
  w.stringShape = QT_TRANSLATE_NOOP("Picture", "húr");
  w.circleShape = QT_TRANSLATE_NOOP("Picture", "kör alakú membrán");
  w.rectangleShape = QT_TRANSLATE_NOOP("Picture", "téglalap alakú membrán");
  w.stringNodes = QT_TRANSLATE_NOOP("Picture", "csomópont: %1");
  w.circleNodes = QT_TRANSLATE_NOOP("Picture", "x csomóvonal: %1, y csomóvonal: %2, körcsomók: %3");
  w.rectangleNodes = QT_TRANSLATE_NOOP("Picture", "x csomóvonal: %1, y csomóvonal: %2");
  w.playing = QT_TRANSLATE_NOOP("Picture", "folyamatos lejátszás");
  w.stopped = QT_TRANSLATE_NOOP("Picture", "megállítva");
  w.format = QT_TRANSLATE_NOOP("Picture", "Állóhullám, %1; %2; amplitudó: %3; %7. kép (0–%8); %6");
  w.exactModes = QT_TRANSLATE_NOOP("Picture", "; pontos módusok: %1");
  return w;
}

std::string FillMarkers(const std::string& format, const std::string* args, int count) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
      const int n = format[i + 1] - '1';
      if (n < count) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string DescribePicture(const PictureState& s, const DescriptionWords& w) {
  const std::string counts[3] = {std::to_string(s.XNodes), std::to_string(s.YNodes), std::to_string(s.RingNodes)};
  std::string shape, nodes;
  switch (s.Mode) {
    case wmString:
      shape = w.stringShape;
      nodes = FillMarkers(w.stringNodes, counts, 1);
      break;
    case wmCircle:
      shape = w.circleShape;
      nodes = FillMarkers(w.circleNodes, counts, 3);
      break;
    case wmRectangle:
      shape = w.rectangleShape;
      nodes = FillMarkers(w.rectangleNodes, counts, 2);
      break;
  }
  const std::string args[8] = {shape,
                               nodes,
                               std::to_string(s.Amplitude),
                               std::to_string(s.Frame + 1),
                               std::to_string(kFrameCount),
                               s.Playing ? w.playing : w.stopped,
                               std::to_string(s.Frame),
                               std::to_string(kLastFrame)};
  std::string text = FillMarkers(w.format, args, 8);
  if (s.Modes == ModeModel::Exact) {
    WaveParameters p;
    p.Mode = s.Mode;
    p.XNodes = s.XNodes;
    p.YNodes = s.YNodes;
    p.RingNodes = s.RingNodes;
    p.Slowdown = s.Slowdown;
    p.Modes = s.Modes;
    std::string label = ModeLabelText(p, w.labels);
    if (!TrueSpeedShown(p)) label += std::string(", ") + ScaleNoteText(w.labels);
    text += FillMarkers(w.exactModes, &label, 1);
  }
  return text;
}

std::string PictureFileName(const PictureState& s, int zoom) {
  static const char* const kShape[] = {"hur", "kor", "teglalap"};
  char frame[8];
  std::snprintf(frame, sizeof frame, "%02d", static_cast<int>(s.Frame));
  std::string name = std::string("quelmora-") + kShape[static_cast<int>(s.Mode)] + "-x" + std::to_string(s.XNodes) +
                     "-y" + std::to_string(s.YNodes) + "-r" + std::to_string(s.RingNodes) + "-a" +
                     std::to_string(s.Amplitude) + "-f" + frame;
  if (zoom > 1) name += "-z" + std::to_string(zoom);
  return name + ".png";
}

}  // namespace quelmora
