/*
 * Puts the plan on the clipboard as plain text and HTML together, leaving the pasting program to
 * take the format it prefers.
 */
#include "ui/plan/plan_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "plan/plan.h"
#include "plan/render.h"

void CopyPlanToClipboard(const plan::TPlan &plan) {
  auto *data = new QMimeData;
  data->setText(QString::fromStdString(plan::RenderText(plan)));
  data->setHtml(QString::fromStdString(plan::RenderHtml(plan)));
  // The clipboard owns the data from here.
  QGuiApplication::clipboard()->setMimeData(data);
}
