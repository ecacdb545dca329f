// What the user chose for a position: per sash a kit per kind, additional kits, properties, the
// backset and the handle height; for the position its fittings values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rxf {

struct TKitChoice {
  std::string ComplectID;
  std::string HandleID;
  std::string HingeID;
  std::string LockID;
  std::string CylinderID;
  std::string DriveID;
  std::string LatchID;
  std::vector<std::string> AddComplects;
  std::vector<std::string> Properties;  // "kind=SysProp.ID"
  std::int32_t DornType = 0;
  std::int32_t HandleHeight = 0;
  bool UserDefineHeight = false;

  bool NoKitIDs() const {
    return ComplectID.empty() && HandleID.empty() && HingeID.empty() && LockID.empty() &&
           CylinderID.empty() && DriveID.empty() && LatchID.empty();
  }
};

// The position's fittings values and both sashes' choices, as the fittings dialog and the
// position input give them to ApplyFurn. Texts are Windows-1251; sizes in mm.
struct TPositionFittings {
  std::string FurnSys;
  std::string ProfSys;  // the counter-plate system
  std::string FurnColor;
  std::int32_t FalzType = 0;
  std::int32_t StulpFalzType = 0;
  std::int32_t FlugelType = 0;
  float ProfWidth = 0;
  float ProfThickness = 0;
  TKitChoice Flugel1;
  TKitChoice Flugel2;
};

}  // namespace rxf
