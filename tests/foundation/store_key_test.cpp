/*
 * Exercises StoreKey, a tree of named keys that hold typed values. Paths split at backslashes, a
 * leading backslash is optional, lookups ignore case for Latin and CP1251 Cyrillic names, and each
 * key keeps the spelling it was first created with. Subkeys are listed in case-insensitive order,
 * deleting a key removes its whole subtree, and reading a value as a type other than the one it
 * was written with throws Error.
 */
#include "foundation/store_key.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "support/messages.h"

namespace rxf {
namespace {

using test::ErrorText;

TEST(StoreKey, KeysAreFoundIgnoringCaseAndKeepTheirFirstSpelling) {
  StoreKey root;
  StoreKey& created = root.CreateKey("\\SoftWare\\Korvat\\Ramulex");
  // Creating an existing path in another case returns the same key rather than a second one.
  EXPECT_EQ(&root.CreateKey("software\\KORVAT\\ramulex"), &created);
  EXPECT_EQ(root.FindKey("\\SOFTWARE\\korvat\\RAMULEX"), &created);
  // Only the first spelling, Korvat, is listed.
  EXPECT_EQ(root.FindKey("SoftWare")->SubKeyNames(), std::vector<std::string>{"Korvat"});
  EXPECT_EQ(root.FindKey("\\SoftWare\\Missing"), nullptr);
}

TEST(StoreKey, CyrillicNamesAreFoundIgnoringCase) {
  StoreKey root;
  StoreKey& created = root.CreateKey("Конфигурация"_w);
  EXPECT_EQ(root.FindKey("КОНФИГУРАЦИЯ"_w), &created);
}

TEST(StoreKey, SubkeysAreListedByTheirUpperCaseNames) {
  StoreKey root;
  for (const char* name : {"demo", "Zeta", "Alpha", "beta"})
    root.CreateKey(name);
  // Sorted as if upper-cased (ALPHA, BETA, DEMO, ZETA), while each name keeps its own case.
  EXPECT_EQ(root.SubKeyNames(), (std::vector<std::string>{"Alpha", "beta", "demo", "Zeta"}));
}

TEST(StoreKey, DeletingAKeyTakesEverythingBelowIt) {
  StoreKey root;
  root.CreateKey("A\\B\\C").WriteInteger("x", 1);
  root.CreateKey("A\\D");
  EXPECT_TRUE(root.DeleteKey("a\\b"));
  EXPECT_EQ(root.FindKey("A\\B\\C"), nullptr);
  EXPECT_EQ(root.FindKey("A")->SubKeyNames(), std::vector<std::string>{"D"});
  // A second delete of the removed key and a delete of an empty path both report false.
  EXPECT_FALSE(root.DeleteKey("A\\B"));
  EXPECT_FALSE(root.DeleteKey(""));
}

TEST(StoreKey, ValuesReadBackWithTheirTypes) {
  StoreKey key("Settings");
  key.WriteText("Name", "Рамулекс"_w);
  key.WriteInteger("Width", -640);
  key.WriteBool("AutoReg", true);
  key.WriteBinary("Raw", {0x00, 0xFF});
  key.WriteDate("OrderDate", 43830.5);
  EXPECT_EQ(key.ReadText("name"), std::string("Рамулекс"_w));
  EXPECT_EQ(key.ReadInteger("WIDTH"), -640);
  // A boolean is stored as the integer 1, so it also reads back as an integer.
  EXPECT_EQ(key.ReadInteger("AutoReg"), 1);
  EXPECT_EQ(key.ReadBool("AutoReg"), true);
  EXPECT_EQ(key.ReadBinary("Raw"), (StoreBinary{0x00, 0xFF}));
  EXPECT_EQ(key.ReadDate("OrderDate"), 43830.5);
  // A date is kept as eight bytes, visible through ReadBinary; the three-byte value below fails
  // ReadDate.
  EXPECT_EQ(key.ReadBinary("OrderDate")->size(), 8u);
}

TEST(StoreKey, AMissingValueReadsAsNothing) {
  const StoreKey key("Settings");
  EXPECT_FALSE(key.ValueExists("Name"));
  EXPECT_EQ(key.ReadText("Name"), std::nullopt);
  EXPECT_EQ(key.ReadInteger("Name"), std::nullopt);
  EXPECT_EQ(key.ReadDate("Name"), std::nullopt);
}

TEST(StoreKey, AnyNonZeroIntegerReadsAsTrue) {
  StoreKey key;
  key.WriteInteger("Flag", -7);
  // -7 reads as true because ReadBool tests for non-zero, not for 1.
  EXPECT_EQ(key.ReadBool("Flag"), true);
  key.WriteInteger("Flag", 0);
  EXPECT_EQ(key.ReadBool("Flag"), false);
}

TEST(StoreKey, AValueOfAnotherTypeIsAReadError) {
  StoreKey key("VIRI");
  key.WriteInteger("RXFCatalogDir", 5);
  key.WriteText("OrderNo", "5");
  key.WriteBinary("Short", {1, 2, 3});
  struct Case {
    const char* name;
    std::function<void()> read;
  } cases[] = {
      {"text read from an integer", [&] { key.ReadText("RXFCatalogDir"); }},
      {"integer read from a text", [&] { key.ReadInteger("OrderNo"); }},
      {"boolean read from a text", [&] { key.ReadBool("OrderNo"); }},
      {"date read from a text", [&] { key.ReadDate("OrderNo"); }},
      {"date read from 3 bytes", [&] { key.ReadDate("Short"); }},
  };
  for (const auto& c : cases)
    EXPECT_THROW(c.read(), Error) << c.name;
  // The message names both the value and the key, VIRI, that holds it.
  EXPECT_EQ(ErrorText([&] { key.ReadText("RXFCatalogDir"); }),
            "Значение «RXFCatalogDir» раздела «VIRI» хранится с другим типом данных");
}

TEST(StoreKey, RewritingAValueChangesItsTypeAndKeepsItsPlace) {
  StoreKey key;
  key.WriteInteger("First", 1);
  key.WriteInteger("Second", 2);
  // A name that differs only in case replaces First in place. There are still two values, and the
  // first keeps its original spelling but now holds text.
  key.WriteText("FIRST", "one");
  ASSERT_EQ(key.Values().size(), 2u);
  EXPECT_EQ(key.Values()[0].Name, "First");
  EXPECT_EQ(key.ReadText("First"), "one");
  EXPECT_TRUE(key.DeleteValue("first"));
  EXPECT_FALSE(key.ValueExists("First"));
  // Deleting again reports false, since nothing is left to remove.
  EXPECT_FALSE(key.DeleteValue("First"));
}

}  // namespace
}  // namespace rxf
