// The position file of the command line: one position as UTF-8 JSON, every member optional, the
// defaults those of a new position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/currency_item.h"
#include "model/construction.h"
#include "model/kit_choice.h"
#include "model/shape_params.h"

namespace rxf::app {

// Texts are Windows-1251.
struct TPositionInput {
  TShapeParams Shape;
  std::uint8_t FlugelMode = kOneSash;
  TPositionFittings Fittings;  // Flugel2's DornType defaults to Flugel1's
  std::string OuterProfColor;
  std::string InnerProfColor;
  std::optional<std::int32_t> Currency;     // default: the first currency of the catalogue
  std::optional<TCurrencyList> Currencies;  // default: the catalogue's rates
  bool DebugMode = false;
};

// Raises Error with a one-line explanation (in Windows-1251) for malformed JSON, a number beyond
// the range of its member, a member of the wrong type, or a text without a Windows-1251 form.
TPositionInput ParsePositionJson(std::string_view utf8);

}  // namespace rxf::app
