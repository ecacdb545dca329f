// Writes the first inputs of paradox_table_fuzz into the folder given: well-formed tables with
// fields of every kind the reader takes and of some it leaves out, in code pages 1251 and 866,
// each after the byte that names its catalogue table.
extern "C" {
#include <paradox.h>
}

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/schema.h"
#include "paradox_writer.h"

namespace {

namespace fs = std::filesystem;
using rxf::test::ParadoxField;

// name is both the output file's name and the base name of the temporary .DB file. table becomes
// the input's first byte, and codePage goes to the table writer.
struct Seed {
  const char* name;
  rxf::CatalogueTable table;
  std::vector<ParadoxField> fields;
  std::vector<std::vector<std::string>> rows;
  int codePage;
};

// Writes a real Paradox table, reads its bytes back, and writes them after one byte naming the
// table. This is the input layout paradox_table_fuzz expects: it maps that first byte back to a
// table modulo kCatalogueTableCount.
void WriteSeed(const fs::path& folder, const Seed& seed) {
  const fs::path table = folder / (std::string(seed.name) + ".DB");
  rxf::test::WriteParadoxTable(table, seed.fields, seed.rows, seed.codePage);
  std::ifstream in(table, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::ofstream(folder / seed.name, std::ios::binary) << static_cast<char>(seed.table) << bytes;
  // Removing the temporary .DB file leaves only the seeds in the folder.
  fs::remove(table);
}

}  // namespace

int main(int argc, char** argv) {
  // The tool takes exactly one argument; on misuse it prints the usage line and exits with 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: paradox_seeds FOLDER\n");
    return 2;
  }
  const fs::path folder = argv[1];
  // create_directories also accepts a folder that already exists.
  fs::create_directories(folder);
  // In each seed, the second row holds mostly empty texts next to the filled first row, so the
  // reader meets both kinds of value in one table.
  const Seed seeds[] = {
      {"catalog-every-kind",
       rxf::CatalogueTable::Catalog,
       {{"ID", pxfAlpha, 30},
        {"Group", pxfShort, 2},
        {"PriceList", pxfLong, 4},
        {"Coef", pxfBCD, 17, 6},
        {"Price", pxfCurrency, 8},
        {"Weight", pxfNumber, 8},
        {"Use", pxfLogical, 1},
        {"Date", pxfDate, 4},
        {"Picture", pxfBytes, 10}},
       {{"\xCF\xE5\xF2\xEB\xFF-1", "-3", "70000", "-0.125", "1234.5678", "2.5", "1", "2024-06-11",
         ""},
        {"B", "0", "", "", "", "", "0", "", ""}},
       1251},
      {"currency-866",
       rxf::CatalogueTable::Currency,
       {{"ID", pxfLong, 4}, {"Name", pxfAlpha, 10}, {"Value", pxfNumber, 8}, {"Dec", pxfShort, 2}},
       {{"1", "\xE0\xE3\xA1", "1", "2"}, {"2", "EUR", "98.5", "2"}},
       866},
      {"frnside-numbers",
       rxf::CatalogueTable::FrnSide,
       {{"ID", pxfAlpha, 20},
        {"Side", pxfShort, 2},
        {"MinSize", pxfLong, 4},
        {"MinAngle", pxfBCD, 17, 2},
        {"Handled", pxfLogical, 1}},
       {{"1204-PO-L", "1", "400", "80.00", "0"}, {"1204-PO-R", "3", "2409", "100.5", "1"}},
       1251},
  };
  // A seed whose file already exists in the folder replaces it.
  for (const Seed& seed : seeds)
    WriteSeed(folder, seed);
  return 0;
}
