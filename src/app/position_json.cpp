/*
 * Turns one UTF-8 JSON position into a TPositionInput. Each member is read by a small reader that
 * keeps the default when the member is absent or null and checks its JSON type and range. On
 * failure it throws an Error whose text starts with the member's path, such as Flugel1.HandleID.
 * Texts are converted to Windows-1251 as they are read. The second sash takes the first sash's
 * DornType unless it gives its own.
 */
#include "app/position_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"

namespace rxf::app {

namespace {

using nlohmann::json;

// Builds "path: expected what" in Windows-1251 and always throws, so callers need no return after
// it.
[[noreturn]] void BadMember(std::string_view path, std::string_view expected) {
  throw Error(Utf8ToCp1251(std::string(path) + ": expected " + std::string(expected)));
}

// An explicit null counts as absent, so "Width": null keeps the default width.
const json* Member(const json& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

template <typename T>
void ReadInteger(const json& object, const char* name, T& target, const std::string& path) {
  const json* value = Member(object, name);
  if (!value)
    return;
  // Only JSON integers pass: 12.5, and also 12.0, which the parser holds as a floating number, are
  // rejected here.
  if (!value->is_number_integer())
    BadMember(path + name, "a whole number");
  // A number above the largest signed 64-bit one is held unsigned; read signed, it would wrap.
  const bool fits = value->is_number_unsigned() ? std::in_range<T>(value->get<std::uint64_t>())
                                                : std::in_range<T>(value->get<std::int64_t>());
  if (!fits)
    BadMember(path + name, "a whole number in range");
  target = static_cast<T>(value->get<std::int64_t>());
}

void ReadFloat(const json& object, const char* name, float& target, const std::string& path) {
  const json* value = Member(object, name);
  if (!value)
    return;
  // Integers are accepted too, so "Radius": 300 reads as 300.0.
  if (!value->is_number())
    BadMember(path + name, "a number");
  const auto number = value->get<double>();
  // Values whose magnitude is beyond the float range are rejected, for example 1e39.
  if (std::abs(number) > std::numeric_limits<float>::max())
    BadMember(path + name, "a number in range");
  target = static_cast<float>(number);
}

void ReadBool(const json& object, const char* name, bool& target, const std::string& path) {
  const json* value = Member(object, name);
  if (!value)
    return;
  if (!value->is_boolean())
    BadMember(path + name, "true or false");
  target = value->get<bool>();
}

// Used for members and for list items alike, so path is already complete here. When a text has no
// Windows-1251 form, that path is put in front of the converter's message.
std::string Text(const json& value, const std::string& path) {
  if (!value.is_string())
    BadMember(path, "a text");
  try {
    return Utf8ToCp1251(value.get<std::string>());
  } catch (const Error& e) {
    throw Error(Utf8ToCp1251(path + ": ") + e.what());
  }
}

void ReadText(const json& object, const char* name, std::string& target, const std::string& path) {
  if (const json* value = Member(object, name))
    target = Text(*value, path + name);
}

// Items are appended to target, which ReadChoice passes in fresh. A failing item is named by its
// index, as in Flugel1.Properties[2].
void ReadLines(const json& object, const char* name, std::vector<std::string>& target,
               const std::string& path) {
  const json* value = Member(object, name);
  if (!value)
    return;
  if (!value->is_array())
    BadMember(path + name, "a list of texts");
  for (std::size_t i = 0; i < value->size(); ++i)
    target.push_back(Text((*value)[i], path + name + "[" + std::to_string(i) + "]"));
}

// Starts from a default TKitChoice, so a sash object replaces the whole choice, and any member it
// leaves out takes the default.
TKitChoice ReadChoice(const json& sash, const std::string& path) {
  if (!sash.is_object())
    BadMember(path, "an object");
  TKitChoice choice;
  ReadInteger(sash, "DornType", choice.DornType, path + ".");
  // Each kit ID goes through the same text reader; the table pairs each JSON name with the field
  // it fills.
  const std::pair<const char*, std::string*> kits[] = {
      {"ComplectID", &choice.ComplectID}, {"HandleID", &choice.HandleID},
      {"HingeID", &choice.HingeID},       {"LockID", &choice.LockID},
      {"CylinderID", &choice.CylinderID}, {"DriveID", &choice.DriveID},
      {"LatchID", &choice.LatchID}};
  for (const auto& [name, target] : kits)
    ReadText(sash, name, *target, path + ".");
  ReadLines(sash, "AddComplects", choice.AddComplects, path + ".");
  ReadLines(sash, "Properties", choice.Properties, path + ".");
  ReadInteger(sash, "HandleHeight", choice.HandleHeight, path + ".");
  ReadBool(sash, "UserDefineHeight", choice.UserDefineHeight, path + ".");
  return choice;
}

TCurrencyList ReadCurrencies(const json& value) {
  if (!value.is_array())
    BadMember("Currencies", "a list of {\"ID\", \"Value\"}");
  TCurrencyList list;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // An item that lacks ID or Value keeps the TrxfCurrencyItem default for it.
    const std::string path = "Currencies[" + std::to_string(i) + "].";
    if (!value[i].is_object())
      BadMember(path, "an object");
    TrxfCurrencyItem item;
    ReadInteger(value[i], "ID", item.ID, path);
    ReadFloat(value[i], "Value", item.Value, path);
    list.push_back(item);
  }
  return list;
}

}  // namespace

TPositionInput ParsePositionJson(std::string_view utf8) {
  json root;
  try {
    root = json::parse(utf8);
  } catch (const json::exception& e) {
    // A parse error, or a number beyond the range of a double. The message quotes the input,
    // which may hold any byte.
    throw Error(Utf8ForMessage(std::string("malformed JSON: ") + e.what()));
  }
  if (!root.is_object())
    BadMember("position", "a JSON object");
  TPositionInput in;
  ReadInteger(root, "Shape", in.Shape.Shape, "");
  ReadInteger(root, "Width", in.Shape.Width, "");
  ReadInteger(root, "Height", in.Shape.Height, "");
  ReadInteger(root, "SizeX", in.Shape.SizeX, "");
  ReadInteger(root, "SizeY", in.Shape.SizeY, "");
  ReadFloat(root, "Radius", in.Shape.Radius, "");
  ReadFloat(root, "Radius2", in.Shape.Radius2, "");
  ReadInteger(root, "FlugelMode", in.FlugelMode, "");
  ReadText(root, "FurnSys", in.Fittings.FurnSys, "");
  ReadText(root, "ProfSys", in.Fittings.ProfSys, "");
  ReadText(root, "FurnColor", in.Fittings.FurnColor, "");
  ReadInteger(root, "FalzType", in.Fittings.FalzType, "");
  ReadInteger(root, "StulpFalzType", in.Fittings.StulpFalzType, "");
  ReadInteger(root, "FlugelType", in.Fittings.FlugelType, "");
  ReadFloat(root, "ProfWidth", in.Fittings.ProfWidth, "");
  ReadFloat(root, "ProfThickness", in.Fittings.ProfThickness, "");
  ReadText(root, "OuterProfColor", in.OuterProfColor, "");
  ReadText(root, "InnerProfColor", in.InnerProfColor, "");
  // Checked first so the optional is set only when a non-null Currency is present; otherwise the
  // catalogue's first currency applies later.
  if (Member(root, "Currency")) {
    std::int32_t id = 0;
    ReadInteger(root, "Currency", id, "");
    in.Currency = id;
  }
  if (const json* currencies = Member(root, "Currencies"))
    in.Currencies = ReadCurrencies(*currencies);
  ReadBool(root, "DebugMode", in.DebugMode, "");
  if (const json* sash = Member(root, "Flugel1"))
    in.Fittings.Flugel1 = ReadChoice(*sash, "Flugel1");
  // Covers a position with no Flugel2 member: the second sash still takes the first sash's
  // DornType.
  in.Fittings.Flugel2.DornType = in.Fittings.Flugel1.DornType;
  if (const json* sash = Member(root, "Flugel2")) {
    in.Fittings.Flugel2 = ReadChoice(*sash, "Flugel2");
    // ReadChoice started Flugel2 from a default choice, so the inherited DornType is put back when
    // Flugel2 leaves DornType out or gives null.
    if (!Member(*sash, "DornType"))
      in.Fittings.Flugel2.DornType = in.Fittings.Flugel1.DornType;
  }
  return in;
}

}  // namespace rxf::app
