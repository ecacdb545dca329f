// A position of an order: one window or door with one sash or two side by side. Both sash objects
// always exist; in a one-sash position Flugel2 stays empty.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/money.h"
#include "model/flugel.h"
#include "model/kit_choice.h"
#include "model/model_context.h"
#include "model/shape_params.h"
#include "model/sketch_request.h"

namespace rxf {

class TCanvas;
class TDM;
class TSpecStream;
class TrxfFurnComp;
class TrxfOrder;

// Sash arrangements (FlugelMode): two sashes side by side with one of them leading, or one sash.
inline constexpr std::uint8_t kLeftSashLeading = 0;
inline constexpr std::uint8_t kRightSashLeading = 1;
inline constexpr std::uint8_t kOneSash = 2;

// What a position is (ObjectType).
inline constexpr std::uint8_t kWindowObject = 0;
inline constexpr std::uint8_t kDoorObject = 1;  // a door with a threshold

class TrxfConstruction {
 public:
  explicit TrxfConstruction(TrxfOrder* order = nullptr);
  TrxfConstruction(const TrxfConstruction&) = delete;
  TrxfConstruction& operator=(const TrxfConstruction&) = delete;

  // Builds the sash contours of a new position from its shape (mm) and gives them the backset.
  void SetShape(const TShapeParams& shape, std::int32_t dornType);
  // Whole mm: two sashes side by side add their widths.
  void GetSize(std::int32_t& width, std::int32_t& height) const;

  // Stores the position's fittings values and applies the two sashes' choices, leading sash
  // first, then prices the position. On failure the caller restores the position from a backup.
  void ApplyFurn(const TModelContext& context, const TPositionFittings& fittings);
  void PreviewKits(const TDM& dm, const TKitChoice& choice1, const TKitChoice& choice2);
  // 1 frees the kit of Flugel1, anything else that of Flugel2.
  void RemoveFurnComp(int n);
  // Price of one piece: the cost of both sashes' material lines, rebuilt.
  void RecalcPrice(const TDM& dm, const TActiveCurrency& currency);
  // Number x Price.
  Money GetCost() const;
  bool HasTwoSashes() const { return FlugelMode != kOneSash; }

  void Save(TSpecStream& stream) const;
  void Load(TSpecStream& stream, std::string_view version, TKitItems kitItems = TKitItems::Keep);
  // Copies source through a snapshot; Error "Ошибка копирования позиции!..." on failure.
  void Assign(const TrxfConstruction& source);
  void Backup(TSpecStream& stream) const;
  void Restore(TSpecStream& stream);
  // Draws the position fitted into the request's rectangle with its dimension lines; leaves the
  // pen width at 3 and restores the mapping, also when drawing fails. A position of zero width
  // or height, or a rectangle with no room left inside the dimension lines, draws nothing.
  void Draw(TCanvas& canvas, const TSketchRequest& request, TSketchLayout& layout) const;

  // The kits as reports walk them: the kit of Flugel1, then that of Flugel2 in a two-sash
  // position; a sash without a kit ends the list there.
  std::vector<TrxfFurnComp*> FurnComps() const;
  // Appends the names of the main, handle, hinge, cylinder and closer kits of each sash that has
  // a kit ("" for a kit missing from the catalogue); lock and latch kits are not listed.
  void ListComplectNames(const TDM& dm, std::vector<std::string>& names) const;

  bool Included = true;
  std::string PosNo;
  std::string PosName;
  std::int32_t Number = 0;
  std::uint8_t ObjectType = kWindowObject;
  std::string FurnSys;
  std::string ProfSys;
  std::string FurnColor;
  std::int32_t FalzType = 0;
  std::int32_t StulpFalzType = 0;
  std::int32_t FlugelType = 0;
  float ProfWidth = 0;
  float ProfThickness = 0;
  Money Price;
  std::vector<std::string> Note;
  std::uint8_t FlugelMode = kOneSash;
  std::unique_ptr<TrxfFlugel> Flugel1;
  std::unique_ptr<TrxfFlugel> Flugel2;
  TrxfOrder* Order;  // owner, not owned
};

}  // namespace rxf
