#include "KeyHelp.h"

#include <QDialog>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "HelpLegend.h"
#include "Keys.h"
#include "Language.h"

namespace quelmora {

namespace {

// Qt tells assistive technology of the current cell only when it changes:
// with the focus coming to the table, a screen reader would say the table
// and skip its first row. Each time the focus comes, the current cell is
// set anew, once the focus event has gone out (after it, the table's own
// would hide the cell's), which tells it.
class KeyTableWidget : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QTableWidget::focusInEvent(e);
    QMetaObject::invokeMethod(this, [this] { TellCurrentCell(); }, Qt::QueuedConnection);
  }

 private:
  void TellCurrentCell() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !hasFocus()) return;
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
};

}  // namespace

QWidget* NewKeyHelpWindow() {
  auto* dialog = new QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
  dialog->setWindowTitle(WindowText(QT_TRANSLATE_NOOP("TForm1", "Quelmora: billentyűk")));
  dialog->setAccessibleName(dialog->windowTitle());
  auto* layout = new QVBoxLayout(dialog);
  const std::vector<KeyBinding>& keys = KeyTable();
  auto* table = new KeyTableWidget(static_cast<int>(keys.size()), 2, dialog);
  table->setObjectName(QStringLiteral("KeyTable"));
  table->setAccessibleName(dialog->windowTitle());
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setShowGrid(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const KeyBinding& b = keys[i];
    auto* key = new QTableWidgetItem(QString::fromUtf8(b.keyName));
    QFont bold = key->font();
    bold.setBold(true);
    key->setFont(bold);
    auto* does = new QTableWidgetItem(KeyText(b.hungarian));
    for (QTableWidgetItem* item : {key, does}) item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    const int row = static_cast<int>(i);
    table->setItem(row, 0, key);
    table->setItem(row, 1, does);
  }
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  table->setFixedSize(table->horizontalHeader()->length() + 2 * table->frameWidth(),
                      table->verticalHeader()->length() + 2 * table->frameWidth());
  table->setCurrentCell(0, 0);
  layout->addWidget(table);

  // Beside the keys, what the picture and the numbers mean (HelpLegend.h).
  const QString title = QCoreApplication::translate("Help", LegendTitle());
  auto* heading = new QLabel(title, dialog);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  const std::vector<LegendRow>& rows = LegendRows();
  auto* legend = new QTableWidget(static_cast<int>(rows.size()), 2, dialog);
  legend->setObjectName(QStringLiteral("LegendTable"));
  legend->setAccessibleName(title);
  heading->setBuddy(legend);
  for (QTableWidget* t : {legend}) {
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setShowGrid(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* term = new QTableWidgetItem(QCoreApplication::translate("Help", rows[i].term));
    QFont termFont = term->font();
    termFont.setBold(true);
    term->setFont(termFont);
    auto* meaning = new QTableWidgetItem(QCoreApplication::translate("Help", rows[i].meaning));
    for (QTableWidgetItem* item : {term, meaning}) item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    legend->setItem(static_cast<int>(i), 0, term);
    legend->setItem(static_cast<int>(i), 1, meaning);
  }
  legend->resizeColumnsToContents();
  legend->resizeRowsToContents();
  legend->setFixedSize(legend->horizontalHeader()->length() + 2 * legend->frameWidth(),
                       legend->verticalHeader()->length() + 2 * legend->frameWidth());
  layout->addWidget(legend);
  dialog->setFixedSize(dialog->sizeHint());
  return dialog;
}

}  // namespace quelmora
