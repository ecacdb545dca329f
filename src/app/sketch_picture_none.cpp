// The build without Qt (RAMULEX_CORE_ONLY) has no drawing library: only the recorded drawing.
#include <string>

#include "app/sketch_picture.h"
#include "foundation/error.h"

namespace rxf::app {

void WriteSketchPicture(const TrxfConstruction&, const TSketchPage&, TPictureFormat,
                        const std::filesystem::path&) {
  throw Error(
      std::string("this ramulex was built without Qt, so --out is not available; "
                  "--format json prints the drawing"));
}

}  // namespace rxf::app
