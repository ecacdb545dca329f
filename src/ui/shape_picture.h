// The pictures of the eight shapes a new position can take, drawn by the program: the outline of
// the frame and, for two sashes, the mullion between them with the leading sash's handle.
#pragma once

#include <QPixmap>
#include <QSize>

namespace rxf::ui {

// shape: 0 to 7 as the position dialog numbers them.
QPixmap ShapePicture(int shape, QSize size);

}  // namespace rxf::ui
