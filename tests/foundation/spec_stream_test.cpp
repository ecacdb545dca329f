/*
 * Tests for TSpecStream, a byte buffer with a position that documents use to save and load their
 * fields. Text is a four-byte little-endian count followed by Windows-1251 bytes. Every other
 * value is a 16-byte slot: a two-byte tag, six zero bytes and an eight-byte payload. Each Read
 * method converts any known tag into its own field type by value and range-checks the result. Data
 * cut short reads as zeros and is reported through TakeWarnings, while bad counts, unknown tags
 * and out-of-range values raise Error naming the offset.
 */
#include "foundation/spec_stream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "support/messages.h"
#include "support/temp_dir.h"

namespace rxf {
namespace {

using test::ErrorText;

// Each int is cut to its low eight bits, so tables can write bytes such as 0xFF directly.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values)
    bytes += static_cast<char>(value);
  return bytes;
}

// A tagged slot built by hand: tag, six zero bytes, eight payload bytes.
std::string Slot(std::uint16_t tag, std::uint64_t payload) {
  std::string slot(16, '\0');
  // Tag and payload are stored little-endian; bytes 2 to 7 stay zero.
  slot[0] = static_cast<char>(tag & 0xFF);
  slot[1] = static_cast<char>(tag >> 8);
  for (int i = 0; i < 8; ++i)
    slot[8 + i] = static_cast<char>(payload >> (8 * i));
  return slot;
}

TEST(SpecStream, WritesEachSlotInItsFixedLayout) {
  struct Case {
    const char* name;
    std::function<void(TSpecStream&)> write;
    std::string bytes;
  } cases[] = {
      {"empty text", [](auto& s) { s.WriteString(""); }, Bytes({0, 0, 0, 0})},
      {"abc", [](auto& s) { s.WriteString("abc"); }, Bytes({3, 0, 0, 0, 'a', 'b', 'c'})},
      {"cyrillic text as Windows-1251 bytes", [](auto& s) { s.WriteString("Ёж"_w); },
       Bytes({2, 0, 0, 0, 0xA8, 0xE6})},
      {"integer 1", [](auto& s) { s.WriteInteger(1); },
       Bytes({3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})},
      {"integer -2 is not sign-extended past four bytes", [](auto& s) { s.WriteInteger(-2); },
       Bytes({3, 0, 0, 0, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0})},
      {"byte 200", [](auto& s) { s.WriteByte(200); },
       Bytes({17, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0})},
      {"true", [](auto& s) { s.WriteBoolean(true); },
       Bytes({11, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0})},
      {"false", [](auto& s) { s.WriteBoolean(false); },
       Bytes({11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"real 1.0", [](auto& s) { s.WriteReal(1.0); },
       Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
      {"date 2.5", [](auto& s) { s.WriteDate(2.5); },
       Bytes({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x40})},
      {"currency 1.5 as 15000 ticks", [](auto& s) { s.WriteCurrency(Money::FromTicks(15000)); },
       Bytes({6, 0, 0, 0, 0, 0, 0, 0, 0x98, 0x3A, 0, 0, 0, 0, 0, 0})},
      {"currency -1 tick", [](auto& s) { s.WriteCurrency(Money::FromTicks(-1)); },
       Bytes({6, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
  };
  // Each case writes one value on a fresh stream and expects the exact bytes, with the position at
  // their end. An integer fills only four payload bytes, so -2 leaves the top four at zero. True
  // is 0xFFFF in two bytes. Real and date store the double's bits. Currency stores the tick count
  // as a full eight-byte integer, so 15000 ticks is 0x3A98 and -1 tick is all 0xFF.
  for (const auto& c : cases) {
    TSpecStream stream;
    c.write(stream);
    EXPECT_EQ(stream.Content(), c.bytes) << c.name;
    EXPECT_EQ(stream.Position(), c.bytes.size()) << c.name;
  }
}

// A record written with every slot kind, as document objects save and load themselves.
struct Record {
  std::string name;
  std::string note;
  std::int32_t count = 0;
  std::uint8_t kind = 0;
  bool visible = false;
  bool locked = false;
  double width = 0;
  float ratio = 0;
  TDateTime made = 0;
  Money price;

  // The stream holds no field names, so Save and Load must list the fields in the same order;
  // otherwise one field's slot would be read as another kind.
  void Save(TSpecStream& s) const {
    s.WriteString(name);
    s.WriteString(note);
    s.WriteInteger(count);
    s.WriteByte(kind);
    s.WriteBoolean(visible);
    s.WriteBoolean(locked);
    s.WriteReal(width);
    s.WriteSingle(ratio);
    s.WriteDate(made);
    s.WriteCurrency(price);
  }
  void Load(TSpecStream& s) {
    name = s.ReadString();
    note = s.ReadString();
    count = s.ReadInteger();
    kind = s.ReadByte();
    visible = s.ReadBoolean();
    locked = s.ReadBoolean();
    width = s.ReadReal();
    ratio = s.ReadSingle();
    made = s.ReadDate();
    price = s.ReadCurrency();
  }
  bool operator==(const Record&) const = default;
};

Record SampleRecord() {
  // Values that exercise Cyrillic text, an empty string, a negative count, a byte above 127, a
  // fraction float cannot hold exactly, and a negative tick count beyond 32 bits.
  return {
      std::string("Створка поворотная"_w), "", -123456, 250, true, false, 1234.5678, 0.1f, 45000.75,
      Money::FromTicks(-9876543210)};
}

TEST(SpecStream, SnapshotRoundTripRestoresEveryField) {
  const Record original = SampleRecord();
  TSpecStream snapshot;
  original.Save(snapshot);
  // Rewind returns the position to 0 so the same bytes can be read back.
  snapshot.Rewind();

  Record copy;
  copy.Load(snapshot);
  EXPECT_EQ(copy, original);
  // Loading consumes the whole snapshot and produces no warnings.
  EXPECT_EQ(snapshot.Position(), snapshot.Size());
  EXPECT_TRUE(snapshot.TakeWarnings().empty());
}

TEST(SpecStream, SingleFieldIsStoredAsTheDoubleOfTheFloat) {
  TSpecStream stream;
  stream.WriteSingle(0.1f);
  // WriteSingle widens the float to double under the real tag 5, so the stored bits are those of
  // 0.1f, not 0.1. The assert makes sure the two differ, so the comparison proves something.
  const std::uint64_t stored = std::bit_cast<std::uint64_t>(static_cast<double>(0.1f));
  ASSERT_NE(stored, std::bit_cast<std::uint64_t>(0.1));
  EXPECT_EQ(stream.Content(), Slot(5, stored));
  stream.Rewind();
  EXPECT_EQ(stream.ReadSingle(), 0.1f);
}

TEST(SpecStream, TextReadsUpToItsFirstZeroByteAndSkipsTheWholeCount) {
  // The count of 5 covers a, b, a zero, c and d. The text ends at the zero, but the reader skips
  // all five bytes and lands on the integer slot.
  TSpecStream stream(Bytes({5, 0, 0, 0, 'a', 'b', 0, 'c', 'd'}) + Slot(3, 7));
  EXPECT_EQ(stream.ReadString(), "ab");
  EXPECT_EQ(stream.ReadInteger(), 7);
  EXPECT_TRUE(stream.TakeWarnings().empty());
}

TEST(SpecStream, EmptyTextReadsBackEmpty) {
  TSpecStream stream(Bytes({0, 0, 0, 0}) + Slot(3, 7));
  EXPECT_EQ(stream.ReadString(), "");
  EXPECT_EQ(stream.ReadInteger(), 7);
}

TEST(SpecStream, DataEndingInsideTextIsReportedThenReadsAsZero) {
  // The count asks for 10 bytes, but only 3 follow.
  TSpecStream stream(Bytes({10, 0, 0, 0}) + std::string("Окн"_w));

  // The available bytes are returned and one warning with both counts is queued. TakeWarnings
  // empties the queue, so a second call finds nothing.
  EXPECT_EQ(stream.ReadString(), std::string("Окн"_w));
  const std::vector<std::string> warnings = stream.TakeWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(Cp1251ToUtf8(warnings[0]),
            "Ошибка чтения строки из потока!\r\nЗаказано: [10 символов], Считано: [3 символов]!");
  EXPECT_TRUE(stream.TakeWarnings().empty());

  // At the end of the data, tagged reads return zero values without error. A text read raises,
  // though, since even its count is missing; the offset 7 is four count bytes plus three text
  // bytes.
  EXPECT_EQ(stream.ReadInteger(), 0);
  EXPECT_FALSE(stream.ReadBoolean());
  EXPECT_EQ(stream.ReadDate(), 0.0);
  EXPECT_EQ(stream.ReadCurrency(), Money());
  EXPECT_EQ(ErrorText([&] { stream.ReadString(); }),
            "Неверный формат данных по смещению 7: длина строки обрезана концом данных.");
}

TEST(SpecStream, TaggedSlotCutShortReadsMissingBytesAsZero) {
  // Only ten of sixteen bytes remain, so the payload keeps just 04 03 and reads as 0x0304. The
  // position stops at the end, not past it.
  TSpecStream stream(Slot(3, 0x01020304).substr(0, 10));
  EXPECT_EQ(stream.ReadInteger(), 0x0304);
  EXPECT_EQ(stream.Position(), 10u);
}

TEST(SpecStream, BadTextCountRaises) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"negative", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a'}),
       "Неверный формат данных по смещению 0: отрицательная длина строки -1."},
      {"most negative", Bytes({0, 0, 0, 0x80}),
       "Неверный формат данных по смещению 0: отрицательная длина строки -2147483648."},
      {"cut after two bytes", Bytes({1, 0}),
       "Неверный формат данных по смещению 0: длина строки обрезана концом данных."},
      {"nothing left", "",
       "Неверный формат данных по смещению 0: длина строки обрезана концом данных."},
  };
  // A negative count raises and is shown as signed. Fewer than four count bytes, or none at all,
  // raise the cut-off error at offset 0.
  for (const auto& c : cases) {
    TSpecStream stream(c.bytes);
    EXPECT_EQ(ErrorText([&] { stream.ReadString(); }), c.message) << c.name;
  }
}

TEST(SpecStream, HugeTextCountReadsOnlyWhatIsThere) {
  // The count 0x7FFFFFFF is accepted and read short with a warning instead of raising.
  TSpecStream stream(Bytes({0xFF, 0xFF, 0xFF, 0x7F, 'x'}));
  EXPECT_EQ(stream.ReadString(), "x");
  const std::vector<std::string> warnings = stream.TakeWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(Cp1251ToUtf8(warnings[0]).find("[2147483647 символов], Считано: [1 "),
            std::string::npos);
}

TEST(SpecStream, RecordCountMustFitTheRemainingData) {
  TSpecStream stream;
  for (std::int32_t count : {2, 3, -1})
    stream.WriteInteger(count);
  stream.WriteInteger(7);
  stream.WriteInteger(8);
  stream.Rewind();
  // Four 16-byte slots follow the first count: two records of 32 bytes fit, three do not.
  EXPECT_EQ(stream.ReadCount(32), 2);
  // The first call moved past the count 2. The count 3 sits at offset 16 with three slots, 48
  // bytes, after it, which is less than 3 times 32.
  EXPECT_EQ(ErrorText([&] { stream.ReadCount(32); }),
            "Неверный формат данных по смещению 16: число записей 3 не помещается в оставшиеся "
            "данные.");
  // The failed call still moved past its count, so this one reads -1, and a negative count raises
  // even when the record size is 0.
  EXPECT_THROW(stream.ReadCount(0), Error);  // negative
}

// What one stored tagged slot reads as, in each kind of field.
TEST(SpecStream, NumericTagsConvertByValueIntoEveryKind) {
  // Raw bit pattern of a double, used as the payload of tags 5 and 7.
  const auto real = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  struct Case {
    const char* name;
    std::uint16_t tag;
    std::uint64_t payload;
    std::int32_t integer;
    double number;
    bool boolean;
    // Expected tick count, at 10000 ticks per unit as the currency cases show.
    std::int64_t ticks;
  } cases[] = {
      {"empty tag ignores its payload", 0, 0x1234, 0, 0.0, false, 0},
      {"int16", 2, 0xFFFE, -2, -2.0, true, -20000},
      {"int32", 3, 7, 7, 7.0, true, 70000},
      {"int32 most negative", 3, 0x80000000, std::numeric_limits<std::int32_t>::min(),
       -2147483648.0, true, -21474836480000},
      {"float32 tie rounds to even", 4, std::bit_cast<std::uint32_t>(2.5f), 2, 2.5, true, 25000},
      {"real", 5, real(3.5), 4, 3.5, true, 35000},
      {"real negative tie", 5, real(-2.5), -2, -2.5, true, -25000},
      {"real small", 5, real(0.25), 0, 0.25, true, 2500},
      {"real tick tie to even down", 5, real(0.03125), 0, 0.03125, true, 312},
      {"real tick tie to even up", 5, real(0.09375), 0, 0.09375, true, 938},
      {"real negative zero", 5, real(-0.0), 0, -0.0, false, 0},
      {"currency", 6, 15000, 2, 1.5, true, 15000},
      {"currency tie to even", 6, 25000, 2, 2.5, true, 25000},
      {"currency negative tie", 6, static_cast<std::uint64_t>(-5000), 0, -0.5, true, -5000},
      {"currency one tick", 6, 1, 0, 0.0001, true, 1},
      {"date", 7, real(1.25), 1, 1.25, true, 12500},
      {"boolean true is -1", 11, 0xFFFF, -1, -1.0, true, -10000},
      {"boolean any other non-zero", 11, 1, 1, 1.0, true, 10000},
      {"int8", 16, 0xFB, -5, -5.0, true, -50000},
      {"uint8", 17, 0xC8, 200, 200.0, true, 2000000},
      {"uint16", 18, 0xFFFF, 65535, 65535.0, true, 655350000},
      {"uint32", 19, 70000, 70000, 70000.0, true, 700000000},
  };
  // Each case reads the same slot as every kind, rewinding in between. Reals round half to even:
  // 2.5 to 2 and 3.5 to 4 as integers, and 0.03125, which is 312.5 ticks, to 312. Negative zero is
  // false. Tag 0 reads as zero whatever its payload. int16 and int8 payloads are sign-extended
  // from their own width, so 0xFFFE gives -2.
  for (const auto& c : cases) {
    TSpecStream stream(Slot(c.tag, c.payload));
    EXPECT_EQ(stream.ReadInteger(), c.integer) << c.name;
    stream.Rewind();
    EXPECT_EQ(stream.ReadReal(), c.number) << c.name;
    stream.Rewind();
    EXPECT_EQ(stream.ReadDate(), c.number) << c.name;
    stream.Rewind();
    EXPECT_EQ(stream.ReadSingle(), static_cast<float>(c.number)) << c.name;
    stream.Rewind();
    EXPECT_EQ(stream.ReadBoolean(), c.boolean) << c.name;
    stream.Rewind();
    EXPECT_EQ(stream.ReadCurrency().Ticks(), c.ticks) << c.name;
    EXPECT_EQ(stream.Position(), 16u) << c.name;
  }
}

TEST(SpecStream, NumberInsideTheFieldRangeIsRead) {
  const auto real = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  struct Case {
    const char* name;
    std::uint64_t payload;
    std::int64_t expected;
    std::function<std::int64_t(TSpecStream&)> read;
  } cases[] = {
      {"largest integer", real(2147483647.4), 2147483647, [](auto& s) { return s.ReadInteger(); }},
      {"smallest integer by tie", real(-2147483648.5), -2147483648,
       [](auto& s) { return s.ReadInteger(); }},
      {"byte 255", real(255.4), 255, [](auto& s) { return s.ReadByte(); }},
      {"byte 0", real(-0.5), 0, [](auto& s) { return s.ReadByte(); }},
  };
  for (const auto& c : cases) {
    // The real is rounded to nearest, ties to even, before the range check. So 2147483647.4 and
    // -2147483648.5 land on the integer limits, and -0.5 rounds to 0, a valid byte.
    TSpecStream stream(Slot(5, c.payload));
    EXPECT_EQ(c.read(stream), c.expected) << c.name;
  }
}

TEST(SpecStream, NumberBeyondTheFieldRaises) {
  const auto real = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  const auto integer = [](TSpecStream& s) { s.ReadInteger(); };
  const auto byte = [](TSpecStream& s) { s.ReadByte(); };
  const auto currency = [](TSpecStream& s) { s.ReadCurrency(); };
  struct Case {
    const char* name;
    std::uint16_t tag;
    std::uint64_t payload;
    std::function<void(TSpecStream&)> read;
    const char* kind;
  } cases[] = {
      {"integer from huge real", 5, real(1e300), integer, "целое число"},
      {"integer from real just past the top", 5, real(2147483647.5), integer, "целое число"},
      {"integer from real just past the bottom", 5, real(-2147483649.0), integer, "целое число"},
      {"integer from 2^63", 5, real(9223372036854775808.0), integer, "целое число"},
      {"integer from infinity", 5, real(INFINITY), integer, "целое число"},
      {"integer from NaN", 7, real(NAN), integer, "целое число"},
      {"integer from uint32", 19, 4000000000, integer, "целое число"},
      {"integer from huge currency", 6, 0x7FFFFFFFFFFFFFFF, integer, "целое число"},
      {"byte from 256", 3, 256, byte, "байт"},
      {"byte from -1", 2, 0xFFFF, byte, "байт"},
      {"byte from true", 11, 0xFFFF, byte, "байт"},
      {"currency from huge real", 5, real(1e300), currency, "денежная сумма"},
      {"currency from NaN", 5, real(NAN), currency, "денежная сумма"},
  };
  for (const auto& c : cases) {
    // A valid first slot puts the bad one at offset 16, so the message must carry the slot's own
    // offset rather than 0.
    TSpecStream stream(Slot(3, 1) + Slot(c.tag, c.payload));
    stream.Seek(16);
    // 2147483647.5 rounds to even 2147483648, just past the top. A uint32 of 4000000000 and the
    // largest tick count are too big for an integer, and true, stored as -1, is not a byte.
    EXPECT_EQ(ErrorText([&] { c.read(stream); }),
              std::string("Неверный формат данных по смещению 16: значение не помещается в поле "
                          "типа «") +
                  c.kind + "».")
        << c.name;
  }
}

TEST(SpecStream, UnknownTagRaisesNamingTagAndOffset) {
  const std::function<void(TSpecStream&)> readers[] = {
      [](auto& s) { s.ReadInteger(); },  [](auto& s) { s.ReadByte(); },
      [](auto& s) { s.ReadBoolean(); },  [](auto& s) { s.ReadReal(); },
      [](auto& s) { s.ReadSingle(); },   [](auto& s) { s.ReadDate(); },
      [](auto& s) { s.ReadCurrency(); },
  };
  for (const std::uint16_t tag : {1, 8, 9, 12, 20, 256, 0xFFFF}) {
    for (const auto& read : readers) {
      // The one-byte text puts the slot at offset 5. Each listed tag is rejected by every reader.
      TSpecStream stream(Bytes({1, 0, 0, 0, 'a'}) + Slot(tag, 1));
      stream.ReadString();
      EXPECT_EQ(ErrorText([&] { read(stream); }),
                "Неверный формат данных по смещению 5: неизвестный тип значения " +
                    std::to_string(tag) + ".")
          << "tag " << tag;
    }
  }
}

TEST(SpecStreamBytes, WriteOverwritesAtThePositionAndGrowsPastTheEnd) {
  TSpecStream stream;
  stream.Write("abcdef");
  stream.Seek(2);
  stream.Write("XY");
  EXPECT_EQ(stream.Content(), "abXYef");
  EXPECT_EQ(stream.Position(), 4u);
  stream.Seek(5);
  stream.Write("123");
  // Write overwrites at the position and grows the buffer once it runs past the end. From position
  // 5, "123" replaces f and adds two bytes.
  EXPECT_EQ(stream.Content(), "abXYe123");
}

TEST(SpecStreamBytes, WritingPastTheEndFillsTheGapWithZeroes) {
  TSpecStream stream;
  // Seeking past the end is allowed, and the next write pads the gap with zero bytes.
  stream.Seek(3);
  stream.Write("ab");
  EXPECT_EQ(stream.Content(), Bytes({0, 0, 0, 'a', 'b'}));
}

TEST(SpecStreamBytes, ReadStopsAtTheEnd) {
  TSpecStream stream("abc");
  stream.Seek(1);
  char buffer[10] = {};
  EXPECT_EQ(stream.Read(buffer), 2u);
  EXPECT_EQ(std::string_view(buffer, 2), "bc");
  EXPECT_EQ(stream.Position(), 3u);
  stream.Seek(10);
  // Read returns the number of bytes it got (2 of the 10 asked above). Past the end it returns 0
  // and leaves the position where Seek put it.
  EXPECT_EQ(stream.Read(buffer), 0u);
  EXPECT_EQ(stream.Position(), 10u);
}

TEST(SpecStreamBytes, CopyFromMovesBytesAndBothPositions) {
  TSpecStream source("0123456789");
  source.Seek(2);
  TSpecStream target("ab");
  target.Seek(2);
  // Five bytes from the source's position 2 are written at the target's position 2, and both
  // positions advance by five.
  target.CopyFrom(source, 5);
  EXPECT_EQ(target.Content(), "ab23456");
  EXPECT_EQ(target.Position(), 7u);
  EXPECT_EQ(source.Position(), 7u);
}

TEST(SpecStreamBytes, CopyFromItselfAppendsItsOwnBytes) {
  TSpecStream stream(std::string(100, 'z') + "tail");
  stream.Seek(100);
  // The same stream is source and target. Reading four bytes from 100 moves the shared position to
  // 104, where they are written again.
  stream.CopyFrom(stream, 4);
  EXPECT_EQ(stream.Content(), std::string(100, 'z') + "tailtail");
}

TEST(SpecStreamBytes, CopyFromShortSourceRaisesAndCopiesNothing) {
  TSpecStream source("0123");
  source.Seek(1);
  TSpecStream target("ab");
  // Only 3 bytes remain after source position 1, fewer than the 4 asked, so it raises without
  // touching either stream.
  EXPECT_EQ(ErrorText([&] { target.CopyFrom(source, 4); }),
            "Ошибка копирования потока: заказано 4 байт, доступно 3.");
  EXPECT_EQ(target.Content(), "ab");
  EXPECT_EQ(target.Position(), 0u);
  EXPECT_EQ(source.Position(), 1u);
}

TEST(SpecStreamBytes, ClearEmptiesAndRewinds) {
  TSpecStream stream("abc");
  stream.Seek(2);
  stream.Clear();
  EXPECT_EQ(stream.Size(), 0u);
  EXPECT_EQ(stream.Position(), 0u);
  // After Clear, one integer makes the size exactly one 16-byte slot.
  stream.WriteInteger(1);
  EXPECT_EQ(stream.Size(), 16u);
}

// A fresh folder per test, removed afterwards.
class SpecStreamFile : public ::testing::Test {
 protected:
  const test::TempDir temp_;
  // temp_ comes first, so it exists when folder_ reads its path.
  const std::filesystem::path folder_ = temp_.Path();
};

TEST_F(SpecStreamFile, SavedDocumentLoadsBackFromItsStart) {
  const Record original = SampleRecord();
  TSpecStream written;
  original.Save(written);
  written.SaveToFile(folder_ / "order.rfo");

  TSpecStream loaded = TSpecStream::LoadFromFile(folder_ / "order.rfo");
  // A loaded stream starts at position 0, ready to be read from the beginning.
  EXPECT_EQ(loaded.Position(), 0u);
  EXPECT_EQ(loaded.Content(), written.Content());
  Record copy;
  copy.Load(loaded);
  EXPECT_EQ(copy, original);
}

TEST_F(SpecStreamFile, LoadingMissingFileRaisesNamingIt) {
  const std::filesystem::path path = folder_ / "missing.rfo";
  // The message names the path and ends with the system's reason text.
  EXPECT_EQ(ErrorText([&] { TSpecStream::LoadFromFile(path); }),
            "Не удалось прочитать файл «" + path.string() + "»: No such file or directory");
}

}  // namespace
}  // namespace rxf
