// The picture file of ramulex sketch --out.
#pragma once

#include <filesystem>

#include "app/sketch_page.h"
#include "model/construction.h"

namespace rxf::app {

enum class TPictureFormat { Svg, Png, Pdf };

// Draws the position on a white page and writes the file in one step (a failure leaves any
// earlier file as it was). Raises Error when the file cannot be written or when this program
// was built without the drawing library.
void WriteSketchPicture(const TrxfConstruction& position, const TSketchPage& page,
                        TPictureFormat format, const std::filesystem::path& path);

}  // namespace rxf::app
