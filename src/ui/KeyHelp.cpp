#include "KeyHelp.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "Keys.h"
#include "Language.h"

namespace quelmora {

QWidget* NewKeyHelpWindow() {
  auto* dialog = new QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
  dialog->setWindowTitle(WindowText(QT_TRANSLATE_NOOP("TForm1", "Quelmora: billentyűk")));
  dialog->setAccessibleName(dialog->windowTitle());
  auto* layout = new QVBoxLayout(dialog);
  const std::vector<KeyBinding>& keys = KeyTable();
  auto* table = new QTableWidget(static_cast<int>(keys.size()), 2, dialog);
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
  dialog->setFixedSize(dialog->sizeHint());
  return dialog;
}

}  // namespace quelmora
