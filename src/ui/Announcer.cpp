#include "Announcer.h"

#include <QAccessible>

namespace quelmora {

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void TAnnouncer::Announce(const QString& text) {
  if (text.isEmpty()) return;
  last_ = text;
  ++count_;
  setAccessibleName(text);
  // Hidden and shown again, it comes into view once more: the event a
  // screen reader speaks a notification on (Qt sends it with show()).
  setVisible(false);
  setVisible(true);
}

}  // namespace quelmora
