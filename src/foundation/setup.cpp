/*
 * Fills a settings object from the configuration's settings file and from the per-user store, and
 * writes both back on Save. The constructor calls Load, which reads the file first, then the
 * store, then creates the document folders. A missing file skips all three and leaves Loaded
 * false, which in turn makes Save do nothing. kFirmEntries pairs keys with member pointers, so
 * loading and saving walk the firm entries the same way.
 */
#include "foundation/setup.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "foundation/cp1251.h"
#include "foundation/decimal_text.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/hex_text.h"
#include "foundation/ini_file.h"
#include "foundation/text.h"

namespace rxf {

namespace {

constexpr std::string_view kFirm = "Firm";
constexpr std::string_view kMoney = "Money";
constexpr std::string_view kTax = "Tax";
constexpr std::string_view kPriceGroupNames = "PriceGroupNames";
constexpr std::string_view kDefaults = "Defaults";
constexpr std::string_view kReport = "Report";
constexpr std::string_view kFtp = "FTP";
constexpr int kPriceGroups = 10;

// A settings-file key and the string member that it is read into and written from.
struct TextEntry {
  std::string_view key;
  std::string TrxfSetup::*field;
};

constexpr TextEntry kFirmEntries[] = {
    {"Name", &TrxfSetup::Name},
    {"Logo", &TrxfSetup::Logo},
    {"Address", &TrxfSetup::Address},
    {"JustAddress", &TrxfSetup::JustAddress},
    {"ZipCode", &TrxfSetup::ZipCode},
    {"Phone1", &TrxfSetup::Phone1},
    {"Phone2", &TrxfSetup::Phone2},
    {"Phone3", &TrxfSetup::Phone3},
    {"Fax", &TrxfSetup::Fax},
    {"EMail", &TrxfSetup::EMail},
    {"Internet", &TrxfSetup::Internet},
    {"INN", &TrxfSetup::INN},
    {"Account", &TrxfSetup::Account},
    {"Director", &TrxfSetup::Director},
    {"BookKeeper", &TrxfSetup::BookKeeper},
};

// Stored values outside 0..2 come back as Normal: 5 or -1 give Normal, and 2 gives Maximized.
TWindowState WindowStateOf(std::int32_t value) {
  return value >= 0 && value <= 2 ? static_cast<TWindowState>(value) : TWindowState::Normal;
}

// A NaN fails the comparison and an infinity exceeds the float maximum, so neither one fits.
bool FitsSingle(double value) {
  return std::abs(value) <= std::numeric_limits<float>::max();
}

// A missing entry gives 0, and a value beyond float range is also replaced by 0 instead of being
// narrowed.
float ReadSingle(const IniFile& ini, std::string_view section, std::string_view key,
                 char decimalSeparator) {
  const double value = ini.ReadFloat(section, key, 0, decimalSeparator);
  return FitsSingle(value) ? static_cast<float>(value) : 0.0f;
}

// A missing entry defaults to the text 18. Text that does not parse, or that parses beyond float
// range, raises Error, which stops the constructor.
float ReadTaxRate(const IniFile& ini, char decimalSeparator) {
  const std::string text = RemoveBlanks(ini.ReadString(kTax, "NDSTax", "18"));
  const auto rate = ParseDecimal(text, decimalSeparator);
  if (!rate || !FitsSingle(*rate))
    throw Error(Format(
        "Ставка НДС «%s» (ключ NDSTax раздела Tax файла настроек) не является числом"_w, text));
  return static_cast<float>(*rate);
}

// Filesystem errors are absorbed by the error_code, so a folder that cannot be created stays
// missing without any message; an empty path is skipped.
void CreateMissingFolder(const std::string& folder) {
  std::error_code ignored;
  if (!folder.empty() && !std::filesystem::exists(DiskPath(folder), ignored))
    std::filesystem::create_directories(DiskPath(folder), ignored);
}

// The folders the documents go to; the registry folder is not among them. Linux has no hidden
// attribute, so the recycle folder is a plain folder.
void CreateDocumentFolders(const TConfiguration& config) {
  // Each folder is checked and created on its own, so an empty or failing one does not stop the
  // others.
  for (const std::string* folder :
       {&config.ServerDir, &config.OrdersDir, &config.RecycledDir, &config.ArchiveDir,
        &config.SelectionDir, &config.ReportDir, &config.ExportDir})
    CreateMissingFolder(*folder);
}

}  // namespace

TrxfSetup::TrxfSetup(const TConfiguration& config, UserStore& store, UiServices& ui,
                     const FormatSettings& formats)
    : iniFileName_(config.IniFileName),
      store_(store),
      ui_(ui),
      decimalSeparator_(formats.DecimalSeparator) {
  // Loaded records whether Load found the settings file, and Save relies on it.
  Loaded = Load(config);
}

bool TrxfSetup::Load(const TConfiguration& config) {
  std::error_code ignored;
  // A filesystem error during the check counts as a missing file.
  if (iniFileName_.empty() || !std::filesystem::exists(DiskPath(iniFileName_), ignored))
    return false;
  // LoadIni can raise for a bad tax rate, which skips the store and the folders.
  LoadIni();
  LoadRegistry();
  CreateDocumentFolders(config);
  return true;
}

void TrxfSetup::LoadIni() {
  // Holds the busy cursor for the whole file read; the scope ends it on return or on exception.
  const BusyCursorScope busy(ui_);
  const IniFile ini = ReadIniFile(DiskPath(iniFileName_));
  // A missing firm key gives an empty string.
  for (const auto& [key, field] : kFirmEntries)
    this->*field = ini.ReadString(kFirm, key, "");
  CurCurrency = ini.ReadInteger(kMoney, "CurCurrency", 0);
  NDSTax = ReadTaxRate(ini, decimalSeparator_);
  TotalNDS = ini.ReadBool(kTax, "TotalNDS", true);
  ShowIncludingNDS = ini.ReadBool(kTax, "ShowIncludingNDS", true);
  PriceGrpNo = ini.ReadInteger(kTax, "PriceGrpNo", 0);
  // Cleared first, so the list ends with exactly ten names; a missing key takes the numbered
  // default text.
  PriceGroupNames.clear();
  for (int group = 1; group <= kPriceGroups; ++group)
    PriceGroupNames.push_back(
        ini.ReadString(kPriceGroupNames, std::to_string(group), Format("?????? #%d", group)));
  DefProfSys = ini.ReadString(kDefaults, "DefProfSys", "");
  DefFurnSys = ini.ReadString(kDefaults, "DefFurnSys", "");
  DefFurnSysGroup = ini.ReadInteger(kDefaults, "DefFurnSysGroup", 0);
  DefInnerProfColor = ini.ReadString(kDefaults, "DefInnerProfColor", "");
  DefOuterProfColor = ini.ReadString(kDefaults, "DefOuterProfColor", "");
  DefFurnColor = ini.ReadString(kDefaults, "DefFurnColor", "");
  DefHandle = ini.ReadString(kDefaults, "DefHandle", "");
  DefMaterial = ini.ReadInteger(kDefaults, "DefMaterial", 1);
  DefFalzType = ini.ReadInteger(kDefaults, "DefFalzType", 0);
  DefDornType = ini.ReadInteger(kDefaults, "DefDornType", 0);
  DefStulpFalzType = ini.ReadInteger(kDefaults, "DefStulpFalzType", 0);
  DefFlugelType = ini.ReadInteger(kDefaults, "DefFlugelType", 0);
  DefProfWidth = ReadSingle(ini, kDefaults, "DefProfWidth", decimalSeparator_);
  DefProfThickness = ReadSingle(ini, kDefaults, "DefProfThickness", decimalSeparator_);
  ReportLogo = ini.ReadString(kReport, "Logo", "");
  UserDefineHeight = ini.ReadBool(kDefaults, "UserDefineHeight", true);
  ftpHost = ini.ReadString(kFtp, "ftpHost", "");
  ftpPort = ini.ReadInteger(kFtp, "ftpPort", 21);
  // These two entries are stored as hexadecimal text. BytesOfHex turns them back into bytes, and
  // SaveIni encodes them again with HexOfBytes.
  ftpUserName = BytesOfHex(ini.ReadString(kFtp, "ftpUserName", ""));
  ftpPassword = BytesOfHex(ini.ReadString(kFtp, "ftpPassword", ""));
  ftpDir = ini.ReadString(kFtp, "ftpDir", "");
  ftpUpload = ini.ReadBool(kFtp, "ftpUpload", false);
}

// Each value is set as soon as it is read: after a failure the values read so far stay and the
// rest keep their zeros.
void TrxfSetup::LoadRegistry() {
  try {
    // Missing values take the defaults given here, such as a 640 by 480 design form; window states
    // outside 0..2 become Normal.
    store_.Update([this](StoreKey& root) {
      const StoreKey& key = root.CreateKey(kSettingsKey);
      DezeredezMainWinState = WindowStateOf(key.ReadInteger("DezeredezMainWinState").value_or(0));
      DezeredezOrderWinState = WindowStateOf(key.ReadInteger("DezeredezOrderWinState").value_or(0));
      DezeredezDesignWinState =
          WindowStateOf(key.ReadInteger("DezeredezDesignWinState").value_or(0));
      DezeredezDesignFormW = key.ReadInteger("DezeredezDesignFormW").value_or(640);
      DezeredezDesignFormH = key.ReadInteger("DezeredezDesignFormH").value_or(480);
      AlertIfNotFull = key.ReadBool("AlertIfNotFull").value_or(true);
      AutoReg = key.ReadBool("AutoReg").value_or(true);
      AutoOpenReg = key.ReadBool("AutoOpenReg").value_or(true);
      MoveToRecycled = key.ReadBool("MoveToRecycled").value_or(true);
      AutoLoadCurrency = key.ReadBool("AutoLoadCurrency").value_or(true);
    });
  } catch (const Error& e) {
    // The store error is shown and swallowed, so construction goes on to create the folders.
    ui_.ShowError(Format("Ошибка чтения из системного реестра!\r\n(%s)"_w, e.what()));
  }
}

void TrxfSetup::Save() {
  if (!Loaded)
    return;
  // The store goes first and swallows its own errors, so the file is still written when the store
  // fails. An error from the file write leaves the store already updated.
  SaveRegistry();
  SaveIni();
}

void TrxfSetup::SaveRegistry() {
  // The busy cursor covers only the store write; the file write that follows runs without it.
  const BusyCursorScope busy(ui_);
  try {
    store_.Update([this](StoreKey& root) {
      StoreKey& key = root.CreateKey(kSettingsKey);
      key.WriteInteger("DezeredezMainWinState", static_cast<int>(DezeredezMainWinState));
      key.WriteInteger("DezeredezOrderWinState", static_cast<int>(DezeredezOrderWinState));
      key.WriteInteger("DezeredezDesignWinState", static_cast<int>(DezeredezDesignWinState));
      key.WriteInteger("DezeredezDesignFormW", DezeredezDesignFormW);
      key.WriteInteger("DezeredezDesignFormH", DezeredezDesignFormH);
      key.WriteBool("AlertIfNotFull", AlertIfNotFull);
      key.WriteBool("AutoReg", AutoReg);
      key.WriteBool("AutoOpenReg", AutoOpenReg);
      key.WriteBool("MoveToRecycled", MoveToRecycled);
      key.WriteBool("AutoLoadCurrency", AutoLoadCurrency);
    });
  } catch (const Error& e) {
    ui_.ShowError(Format("Ошибка записи в системный реестр!\r\n(%s)"_w, e.what()));
  }
}

void TrxfSetup::SaveIni() {
  // Only the listed entries are written. Ones read at load but not listed here, such as TotalNDS,
  // PriceGrpNo, DefFurnSysGroup, the price-group names, the report logo and UserDefineHeight, keep
  // what the file holds.
  UpdateIniFile(DiskPath(iniFileName_), [this](IniFile& ini) {
    ini.WriteString(kDefaults, "DefProfSys", DefProfSys);
    ini.WriteString(kDefaults, "DefInnerProfColor", DefInnerProfColor);
    ini.WriteString(kDefaults, "DefOuterProfColor", DefOuterProfColor);
    ini.WriteString(kDefaults, "DefFurnSys", DefFurnSys);
    ini.WriteString(kDefaults, "DefFurnColor", DefFurnColor);
    ini.WriteString(kDefaults, "DefHandle", DefHandle);
    ini.WriteInteger(kDefaults, "DefMaterial", DefMaterial);
    ini.WriteInteger(kDefaults, "DefFalzType", DefFalzType);
    ini.WriteInteger(kDefaults, "DefStulpFalzType", DefStulpFalzType);
    ini.WriteInteger(kDefaults, "DefFlugelType", DefFlugelType);
    ini.WriteInteger(kDefaults, "DefDornType", DefDornType);
    ini.WriteFloat(kDefaults, "DefProfWidth", DefProfWidth, decimalSeparator_);
    ini.WriteFloat(kDefaults, "DefProfThickness", DefProfThickness, decimalSeparator_);
    ini.WriteInteger(kMoney, "CurCurrency", CurCurrency);
    // Written with the same separator that ReadTaxRate parses with, so the rate reads back on the
    // next start.
    ini.WriteFloat(kTax, "NDSTax", NDSTax, decimalSeparator_);
    for (const auto& [key, field] : kFirmEntries)
      ini.WriteString(kFirm, key, this->*field);
    ini.WriteString(kFtp, "ftpHost", ftpHost);
    ini.WriteInteger(kFtp, "ftpPort", ftpPort);
    ini.WriteString(kFtp, "ftpUserName", HexOfBytes(ftpUserName));
    ini.WriteString(kFtp, "ftpPassword", HexOfBytes(ftpPassword));
    ini.WriteString(kFtp, "ftpDir", ftpDir);
    ini.WriteBool(kFtp, "ftpUpload", ftpUpload);
  });
}

// Example: ZipCode "495", Phone1 empty, Phone2 "1234" and Fax "5678" give "495 1234,5678". With
// every number empty, the result is empty and ZipCode is not used.
std::string TrxfSetup::GetFirmPhones() const {
  std::string phones;
  for (const std::string* phone : {&Phone1, &Phone2, &Phone3, &Fax}) {
    if (phone->empty())
      continue;
    phones += phones.empty() ? ZipCode + " " : ",";
    phones += *phone;
  }
  return phones;
}

}  // namespace rxf
