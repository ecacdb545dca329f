/*
 * Builds the test data that the document tests share: Windows-1251 text, money values, material
 * lines, positions and whole orders, each line and position made fresh and handed over by
 * unique_ptr. PriceCatalogue reads the CSV catalogue under the test data folder on its first call
 * and keeps it for the rest of the run. OrderFileBytes puts an order file together slot by slot
 * with SlotBytes, so tests can compare or damage its exact bytes. ReadBytes and WriteBytes move
 * raw bytes between strings and files.
 */
#include "fixture.h"

#include <fstream>
#include <iterator>

#include "catalogue/csv_reader.h"
#include "foundation/cp1251.h"
#include "foundation/version.h"
#include "model/slot_bytes.h"

namespace rxf::test {

std::string W(std::string_view utf8) {
  return Utf8ToCp1251(utf8);
}

Money M(std::string_view text) {
  // The parse result is dereferenced without a check, so callers must pass only text that
  // Money::Parse accepts.
  return *Money::Parse(text);
}

std::unique_ptr<TrxfMatListItem> Line(std::string_view id, float number, std::string_view price) {
  auto line = std::make_unique<TrxfMatListItem>();
  line->ID = id;
  line->Number = number;
  line->Price = M(price);
  line->BasePrice = line->Price;
  // Cost is the exact product Number x Price, rounded once. For example, Number 1.25 at 0.0001 is
  // 0.000125 before the Round, not a product of already rounded values.
  line->Cost = ExactAmount(line->Price).Times(static_cast<double>(number)).Round();
  return line;
}

std::unique_ptr<TrxfConstruction> Position(std::string_view posNo, std::int32_t count,
                                           std::string_view price, bool twoSash) {
  auto position = std::make_unique<TrxfConstruction>();
  position->PosNo = posNo;
  position->PosName = "Window " + std::string(posNo);
  position->Number = count;
  position->Price = M(price);
  // Two-sash positions get FlugelMode 0 and one-sash positions get 2, each paired with the
  // matching shape below.
  position->FlugelMode = twoSash ? 0 : 2;
  // Only the two-sash shape sets SizeX and SizeY to 600; the one-sash shape leaves them at their
  // defaults.
  const TShapeParams shape =
      twoSash ? TShapeParams{.Width = 1200, .Height = 1400, .SizeX = 600, .SizeY = 600}
              : TShapeParams{.Width = 700, .Height = 1400};
  position->SetShape(shape, 201);
  return position;
}

std::unique_ptr<TrxfOrder> OrderOf(std::string_view orderNo, const std::vector<int>& counts,
                                   std::string_view article, std::string_view price) {
  auto order = std::make_unique<TrxfOrder>();
  order->OrderNo = orderNo;
  // Position numbers are 1-based text, so counts {2, 3} give positions "1" and "2" with Number 2
  // and 3.
  for (std::size_t i = 0; i < counts.size(); ++i) {
    auto position = Position(std::to_string(i + 1), counts[i], price);
    // The line goes into Flugel1 only, with Number 1. A merged order list therefore holds the
    // article once, with Number equal to the sum of the included counts.
    position->Flugel1->MatList.push_back(Line(article, 1, price));
    order->Add(std::move(position));
  }
  return order;
}

const TDM& PriceCatalogue() {
  // Both statics are built on the first call and shared by every test in the process. The reader
  // is declared first, so it outlives the TDM built from it.
  static CsvCatalogueReader reader(RXF_TEST_DATA "/documents/catalogue");
  static const TDM dm(reader);
  return dm;
}

std::string DateSlot(double value) {
  std::string bytes = SlotBytes().Real(value).Bytes();
  // The first byte is overwritten with 7, which turns the real slot's tag into the date-time tag;
  // the remaining bytes stay the real encoding of value.
  bytes[0] = 7;
  return bytes;
}

std::string OrderFileBytes(std::string_view version, std::string_view orderNo) {
  // The header holds the signature, the given version, then Reserved1 1 and Reserved2 2, followed
  // by the two time-stamp slots.
  std::string head = SlotBytes().Text(kOrderSignature).Text(version).Integer(1).Integer(2).Bytes();
  head += DateSlot(40000.5) + DateSlot(40001.25);
  SlotBytes bytes;
  bytes.Integer(3);
  // Reserved3 is 3, then OrderNo and the other header texts follow. VersionGates checks Reserved3
  // and OrderNo after a load.
  bytes.Text(orderNo).Text("ALT").Text("Customer").Text("Object").Text("Address");
  bytes.Text("Phones").Text("Remark");
  // A date slot follows the texts, in the place FillEveryField's order gives to RegDate.
  std::string middle = bytes.Bytes() + DateSlot(43000);
  bytes = SlotBytes();
  bytes.Boolean(false);
  bytes.Text("P58").Text("9016").Text("9010").Text("1204").Text("F9016").Text("H1");
  // From 10.12.2009 on, the layout carries four integers, which VersionGates reads back as Falz,
  // Dorn, StulpType and OpenType. Older versions have two texts in their place, so "09.12.2009"
  // gets the texts.
  if (VersionNotOlder(version, "10.12.2009"))
    bytes.Integer(11).Integer(12).Integer(13).Integer(14);
  else
    bytes.Text("old1").Text("old2");
  // Then come the remaining fields: a zero count of currencies, a one-text note and, last, a zero
  // count of positions.
  bytes.Integer(4).Real(20).Boolean(true).Boolean(true);
  bytes.Integer(0).Integer(1).Text("note\r\n").Integer(0);
  return head + middle + bytes.Bytes();
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as raw bytes. A file that cannot be opened gives an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  // Missing parent folders are created first. The stream is a temporary, so the file is flushed
  // and closed at the end of the statement.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace rxf::test
