#pragma once

#include <QPainter>
#include <QSizeF>

namespace art::painters {

// Green pine twigs filling the whole picture: the background of the
// mushroom window.
void pineNeedles(QPainter& p, QSizeF size);

}  // namespace art::painters
