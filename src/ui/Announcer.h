// Tells a screen reader what changed where the focus is not: the picture
// after a key or a step, a value stepped by a direct key, a saved picture,
// quitting. Screen readers (Orca among them) speak changes of the focused
// control only, and the picture never has the focus; what they do speak
// from anywhere is a notification that comes into view. This is one,
// invisible (no pixels, no size) and never focused: each text shows it
// anew, its name the text.
#pragma once

#include <QString>
#include <QWidget>

namespace quelmora {

class TAnnouncer : public QWidget {
 public:
  explicit TAnnouncer(QWidget* parent);
  // Says `text`: the notification is named with it and shown again. An
  // empty text says nothing.
  void Announce(const QString& text);
  // What was said last.
  const QString& LastText() const { return last_; }
  // How many texts have been said.
  int Count() const { return count_; }

 private:
  QString last_;
  int count_ = 0;
};

}  // namespace quelmora
