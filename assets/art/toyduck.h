#pragma once

#include <QPainter>
#include <QSizeF>

namespace art::painters {

// The yellow toy duck that lies under the cards of the card-flipping window,
// afloat on a little water, on a transparent ground.
void cardDuck(QPainter& p, QSizeF size);

}  // namespace art::painters
