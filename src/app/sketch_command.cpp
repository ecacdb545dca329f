// ramulex sketch: one position calculated like ramulex calc, then drawn with its dimension lines
// into an SVG, PNG or PDF file, or printed as the recorded drawing (JSON).
#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "app/commands.h"
#include "app/console.h"
#include "app/position_calc.h"
#include "app/position_json.h"
#include "app/sketch_json.h"
#include "app/sketch_picture.h"
#include "catalogue/catalogue_opener.h"
#include "foundation/atomic_file.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/text.h"

namespace rxf::app {

namespace {

// Whole pixels of --size.
constexpr int kLeastPageSide = 50;
// Both sides of --size must lie between kLeastPageSide and kLargestPageSide, inclusive.
constexpr int kLargestPageSide = 10000;

// CLI11 writes the parsed command line into these fields before RunSketch runs; choose and size
// start at their defaults.
struct SketchOptions {
  std::string catalogue;
  std::string choose = "first";
  std::string size = "800x600";
  bool noDimensions = false;
  std::string out;
  std::string format;
  std::string position;
};

// Prints a CP1251 message as one UTF-8 line on stderr, each CRLF becoming a space, and returns the
// bad-input exit code.
int BadInput(const std::string& cp1251Message) {
  std::cerr << "ramulex sketch: "
            << Cp1251ToUtf8(ReplaceText(cp1251Message, "\r\n", " ", false, false)) << "\n";
  return kExitBadInput;
}

std::optional<TSketchPage> PageOf(const SketchOptions& options) {
  // Each side is one to five digits, so stoi cannot overflow: 800x600 gives 800 by 600, 40x600
  // fails the range check and 100000x1 fails the pattern.
  static const std::regex kSize("([0-9]{1,5})x([0-9]{1,5})");
  std::smatch match;
  if (!std::regex_match(options.size, match, kSize))
    return std::nullopt;
  const int width = std::stoi(match[1]);
  const int height = std::stoi(match[2]);
  const auto fits = [](int side) { return side >= kLeastPageSide && side <= kLargestPageSide; };
  if (!fits(width) || !fits(height))
    return std::nullopt;
  TSketchPage page{width, height};
  // With --no-dimensions the drawing options are reset to their defaults.
  if (options.noDimensions)
    page.Options = {};
  return page;
}

// The extension is lowercased first, so .PNG is accepted; a missing or other extension gives
// nullopt.
std::optional<TPictureFormat> PictureFormatOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".svg")
    return TPictureFormat::Svg;
  if (extension == ".png")
    return TPictureFormat::Png;
  if (extension == ".pdf")
    return TPictureFormat::Pdf;
  return std::nullopt;
}

int RunSketch(const SketchOptions& options) {
  // Exactly one of --out and --format must be given: both or neither is bad input.
  if (options.out.empty() == options.format.empty())
    return BadInput("give either --out FILE or --format json");
  // All options are checked before any file is read.
  const std::optional<TSketchPage> page = PageOf(options);
  if (!page)
    return BadInput("--size must be WxH, whole pixels from 50 to 10000, not \"" + options.size +
                    "\"");
  std::optional<TPictureFormat> pictureFormat;
  if (!options.out.empty()) {
    pictureFormat = PictureFormatOf(options.out);
    if (!pictureFormat)
      return BadInput("--out must name a .svg, .png or .pdf file, not \"" + options.out + "\"");
  }

  TPositionInput input;
  std::unique_ptr<TDM> dm;
  // An unreadable position file or catalogue counts as bad input.
  try {
    input = ParsePositionJson(ReadWholeFile(options.position));
    dm = OpenCatalogue(options.catalogue);
  } catch (const Error& e) {
    return BadInput(e.what());
  }
  TCalculatedPosition result;
  // A refused calculation is printed as a JSON object with an Error field on stdout and exits with
  // kExitRefused.
  try {
    result = CalculatePosition(*dm, CommandFormats(), input, nullptr);
  } catch (const Error& e) {
    std::cout << nlohmann::json{{"Error", Cp1251ToUtf8(e.what())}}.dump(2) << "\n";
    return kExitRefused;
  }

  // With no picture format, --format json was given.
  if (!pictureFormat) {
    std::cout << SketchJson(*result.Position, *page).dump(2) << "\n";
    return 0;
  }
  try {
    WriteSketchPicture(*result.Position, *page, *pictureFormat, options.out);
  } catch (const Error& e) {
    return BadInput(e.what());
  }
  return 0;
}

}  // namespace

void AddSketchCommand(Commands& commands) {
  // The shared_ptr keeps options alive after this returns: the option bindings write into it and
  // the callback reads it.
  auto options = std::make_shared<SketchOptions>();
  CLI::App* sketch =
      commands.Add("sketch", "Draw one position with its dimension lines, calculated as by calc",
                   [options] { return RunSketch(*options); });
  sketch
      ->add_option("--catalogue", options->catalogue,
                   "Catalogue file of the system, CSV folder or Paradox folder")
      ->required();
  // --choose accepts only first.
  sketch
      ->add_option("--choose", options->choose,
                   "Which article when several qualify: first (in the documentation's order)")
      ->check(CLI::IsMember({"first"}));
  sketch->add_option("--size", options->size, "Page size WxH in pixels, 50 to 10000 (800x600)");
  sketch->add_flag("--no-dimensions", options->noDimensions, "Draw no dimension lines");
  sketch->add_option("--out", options->out, "Picture file to write: .svg, .png or .pdf");
  sketch->add_option("--format", options->format, "json: print the recorded drawing instead")
      ->check(CLI::IsMember({"json"}));
  sketch->add_option("POSITION", options->position, "Position file (JSON)")->required();
}

}  // namespace rxf::app
