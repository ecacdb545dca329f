/*
 * Keeps a whole file's bytes in memory with one read/write position, and reads and writes them as
 * length-prefixed texts and 16-byte tagged slots. A slot has a little-endian type word at its
 * start and a little-endian payload at byte 8. Each typed read first tries a slot of its own tag.
 * Any other known tag goes through SlotValue, which converts the number and checks that it fits.
 * An unknown tag or an out-of-range value raises Error naming the byte offset, while a text cut
 * short by the end of the data only adds a warning.
 */
#include "foundation/spec_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <variant>

#include "foundation/atomic_file.h"
#include "foundation/cp1251.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace {

constexpr std::size_t kTextCountSize = 4;
// Every tagged slot is 16 bytes whatever its type; the bytes between the type word and the payload
// are written as zeros.
constexpr std::size_t kTaggedSlotSize = 16;
constexpr std::size_t kPayloadOffset = 8;

// The type word of a tagged slot.
enum Tag : std::uint16_t {
  kEmpty = 0,
  kInt16 = 2,
  kInt32 = 3,
  kFloat32 = 4,
  kReal = 5,
  kCurrency = 6,
  kDate = 7,
  kBoolean = 11,
  kInt8 = 16,
  kUInt8 = 17,
  kUInt16 = 18,
  kUInt32 = 19,
};

// Reads up to eight bytes, lowest first. A shorter input leaves the high bytes zero, so the two
// bytes 03 00 give 3.
std::uint64_t LoadLittleEndian(std::string_view bytes) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t value = 0;
    std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
    return value;
  }
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    value |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return value;
}

// Writes the lowest out.size() bytes of value, lowest first, and drops the higher ones, as for the
// two-byte type word.
void StoreLittleEndian(std::uint64_t value, std::span<char> out) {
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(value >> (8 * i));
}

Error FormatError(std::size_t offset, std::string_view problem) {
  return Error(std::string("Неверный формат данных по смещению "_w) + std::to_string(offset) +
               ": " + std::string(problem) + ".");
}

// Nearest whole number, ties to even, whatever the floating-point rounding mode.
double RoundHalfEven(double value) {
  const double lower = std::floor(value);
  const double rest = value - lower;
  const bool odd = std::fmod(lower, 2.0) != 0.0;
  return rest > 0.5 || (rest == 0.5 && odd) ? lower + 1.0 : lower;
}

// The adjustment turns truncation toward zero into a floor and keeps rest in [0, kScale), so
// negative amounts round by the same half-to-even rule as positive ones.
std::int64_t TicksToWhole(std::int64_t ticks) {
  std::int64_t whole = ticks / Money::kScale;
  std::int64_t rest = ticks % Money::kScale;
  if (rest < 0) {
    rest += Money::kScale;
    --whole;
  }
  constexpr std::int64_t kHalf = Money::kScale / 2;
  return rest > kHalf || (rest == kHalf && whole % 2 != 0) ? whole + 1 : whole;
}

constexpr std::string_view kCurrencyKind = "денежная сумма"_w;

// The number a tagged slot holds, kept exact: whole numbers and money stay integers.
class SlotValue {
 public:
  SlotValue(std::variant<std::int64_t, double, Money> number, std::size_t offset)
      : number_(number), offset_(offset) {}

  double Real() const {
    if (const auto* whole = std::get_if<std::int64_t>(&number_))
      return static_cast<double>(*whole);
    if (const auto* money = std::get_if<Money>(&number_))
      return money->ToDouble();
    return std::get<double>(number_);
  }

  // Money is tested on its integer ticks rather than through a double conversion.
  bool IsNonZero() const {
    if (const auto* money = std::get_if<Money>(&number_))
      return money->Ticks() != 0;
    return Real() != 0.0;
  }

  // Rounds half to even first, so a real 2.5 read as an integer gives 2, and 300 read as a byte
  // raises Error with the slot's offset.
  std::int64_t Whole(std::int64_t min, std::int64_t max, std::string_view kind) const {
    const std::optional<std::int64_t> whole = Unbounded();
    if (!whole || *whole < min || *whole > max)
      throw DoesNotFit(kind);
    return *whole;
  }

  Money Currency() const {
    if (const auto* money = std::get_if<Money>(&number_))
      return *money;
    // Whole numbers in a slot have at most 32 bits: as money they always fit.
    if (const auto* whole = std::get_if<std::int64_t>(&number_))
      return Money::FromUnits(*whole);
    // A real too large for Money, as FromDouble reports it, is raised again as a format error
    // naming the offset.
    try {
      return Money::FromDouble(std::get<double>(number_));
    } catch (const Error&) {
      throw DoesNotFit(kCurrencyKind);
    }
  }

 private:
  // The nearest whole number, ties to even; nullopt for a real beyond the 64-bit range.
  std::optional<std::int64_t> Unbounded() const {
    if (const auto* whole = std::get_if<std::int64_t>(&number_))
      return *whole;
    if (const auto* money = std::get_if<Money>(&number_))
      return TicksToWhole(money->Ticks());
    const double rounded = RoundHalfEven(std::get<double>(number_));
    // 2^63 is a double, and below it every whole double converts without overflow.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(rounded >= -kLimit && rounded < kLimit))
      return std::nullopt;
    return static_cast<std::int64_t>(rounded);
  }

  Error DoesNotFit(std::string_view kind) const {
    return FormatError(offset_, std::string("значение не помещается в поле типа «"_w) +
                                    std::string(kind) + std::string("»"_w));
  }

  std::variant<std::int64_t, double, Money> number_;
  std::size_t offset_;
};

// Decodes a tagged slot; bytes missing at the end of the data read as zero.
SlotValue ValueOf(std::string_view slot, std::size_t offset) {
  // The fixed buffer keeps the loads below within 16 bytes however short slot is.
  std::array<char, kTaggedSlotSize> bytes{};
  std::copy(slot.begin(), slot.end(), bytes.begin());
  const std::string_view view(bytes.data(), bytes.size());
  const auto tag = static_cast<std::uint16_t>(LoadLittleEndian(view.substr(0, 2)));
  const std::uint64_t bits = LoadLittleEndian(view.substr(kPayloadOffset));
  const auto whole = [&](std::int64_t value) { return SlotValue(value, offset); };
  switch (tag) {
    case kEmpty:
      return whole(0);
    case kInt8:
      return whole(static_cast<std::int8_t>(bits));
    case kUInt8:
      return whole(static_cast<std::uint8_t>(bits));
    case kInt16:
    case kBoolean:
      // Booleans are read as signed 16-bit, so the 0xFFFF stored for true becomes -1.
      return whole(static_cast<std::int16_t>(bits));
    case kUInt16:
      return whole(static_cast<std::uint16_t>(bits));
    case kInt32:
      return whole(static_cast<std::int32_t>(bits));
    case kUInt32:
      return whole(static_cast<std::uint32_t>(bits));
    case kFloat32:
      // The low 32 bits hold the float's bits, which widen exactly to double.
      return SlotValue(double{std::bit_cast<float>(static_cast<std::uint32_t>(bits))}, offset);
    case kReal:
    case kDate:
      return SlotValue(std::bit_cast<double>(bits), offset);
    case kCurrency:
      return SlotValue(Money::FromTicks(std::bit_cast<std::int64_t>(bits)), offset);
  }
  // Reached only for a tag not listed above; the error names the tag number and the slot offset.
  throw FormatError(offset, std::string("неизвестный тип значения "_w) + std::to_string(tag));
}

std::string ShortTextMessage(std::int32_t ordered, std::size_t read) {
  return Format(
      "Ошибка чтения строки из потока!\r\nЗаказано: [%d символов], Считано: [%d символов]!"_w,
      ordered, read);
}

}  // namespace

TSpecStream TSpecStream::LoadFromFile(const std::filesystem::path& path) {
  return TSpecStream(ReadWholeFile(path));
}

void TSpecStream::SaveToFile(const std::filesystem::path& path) const {
  WriteFileAtomically(path, data_);
}

// Returns at most count bytes and advances past them; at or beyond the end it returns nothing and
// leaves the position unchanged. The view points into data_, so any Write may invalidate it.
std::string_view TSpecStream::Take(std::size_t count) {
  if (position_ >= data_.size())
    return {};
  const std::string_view bytes = std::string_view(data_).substr(position_, count);
  position_ += bytes.size();
  return bytes;
}

std::size_t TSpecStream::Read(std::span<char> buffer) {
  const std::string_view bytes = Take(buffer.size());
  std::copy(bytes.begin(), bytes.end(), buffer.begin());
  return bytes.size();
}

void TSpecStream::Write(std::string_view bytes) {
  // Writing past the end grows the data; a position beyond the old end leaves a zero-filled gap.
  if (data_.size() < position_ + bytes.size())
    data_.resize(position_ + bytes.size());
  std::copy(bytes.begin(), bytes.end(), data_.begin() + static_cast<std::ptrdiff_t>(position_));
  position_ += bytes.size();
}

void TSpecStream::CopyFrom(TSpecStream& source, std::size_t count) {
  // Counted from the source's position and clamped, so a position past the end gives 0 available.
  // Too few bytes raises Error before anything moves.
  const std::size_t available = source.Size() - std::min(source.Position(), source.Size());
  if (available < count)
    throw Error(std::string("Ошибка копирования потока: заказано "_w) + std::to_string(count) +
                std::string(" байт, доступно "_w) + std::to_string(available) + ".");
  // A copy first: the source may be this stream, whose bytes move as it grows.
  const std::string bytes(source.Take(count));
  Write(bytes);
}

void TSpecStream::Clear() {
  data_.clear();
  position_ = 0;
}

// The zeroed array leaves bytes 2 to 7 as zeros; only the type word and the 8-byte payload are
// set.
void TSpecStream::WriteTagged(std::uint16_t tag, std::uint64_t payload) {
  std::array<char, kTaggedSlotSize> slot{};
  StoreLittleEndian(tag, std::span(slot).first(2));
  StoreLittleEndian(payload, std::span(slot).subspan(kPayloadOffset));
  Write(std::string_view(slot.data(), slot.size()));
}

void TSpecStream::WriteString(std::string_view text) {
  // ReadTextCount reads the four count bytes back as signed, so lengths above the int32 maximum
  // would come back negative; they are refused here.
  constexpr auto kMaxCount = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  if (text.size() > kMaxCount)
    throw Error(std::string("Строка длиной "_w) + std::to_string(text.size()) +
                std::string(" байт слишком длинная для записи в поток."_w));
  std::array<char, kTextCountSize> count{};
  StoreLittleEndian(text.size(), count);
  Write(std::string_view(count.data(), count.size()));
  Write(text);
}

void TSpecStream::WriteInteger(std::int32_t value) {
  // Going through uint32 keeps the upper payload bytes zero. ReadInteger's cast back restores the
  // sign, so -1 round-trips.
  WriteTagged(kInt32, static_cast<std::uint32_t>(value));
}

void TSpecStream::WriteByte(std::uint8_t value) {
  WriteTagged(kUInt8, value);
}

void TSpecStream::WriteBoolean(bool value) {
  // True is stored as 0xFFFF, the 16-bit pattern of -1.
  WriteTagged(kBoolean, value ? 0xFFFF : 0);
}

void TSpecStream::WriteReal(double value) {
  WriteTagged(kReal, std::bit_cast<std::uint64_t>(value));
}

void TSpecStream::WriteSingle(float value) {
  WriteReal(value);
}

void TSpecStream::WriteDate(TDateTime value) {
  WriteTagged(kDate, std::bit_cast<std::uint64_t>(value));
}

void TSpecStream::WriteCurrency(Money value) {
  WriteTagged(kCurrency, std::bit_cast<std::uint64_t>(value.Ticks()));
}

std::int32_t TSpecStream::ReadTextCount() {
  const std::size_t offset = position_;
  const std::string_view bytes = Take(kTextCountSize);
  if (bytes.size() < kTextCountSize)
    throw FormatError(offset, "длина строки обрезана концом данных"_w);
  // Only the four count bytes are loaded, so a stored value of 2^31 or more turns negative and is
  // refused below.
  const auto count = static_cast<std::int32_t>(LoadLittleEndian(bytes));
  if (count < 0)
    throw FormatError(offset, std::string("отрицательная длина строки "_w) + std::to_string(count));
  return count;
}

std::string TSpecStream::ReadString() {
  const std::int32_t count = ReadTextCount();
  // A count beyond the remaining data is not an error: the bytes there are kept and a warning
  // records the shortfall. For example, count 10 with 4 bytes left gives 4 read.
  const std::string_view bytes = Take(static_cast<std::size_t>(count));
  const std::size_t read = bytes.size();
  // The text ends at the first zero byte, although the whole count has been consumed.
  std::string text(bytes.substr(0, bytes.find('\0')));
  if (read < static_cast<std::size_t>(count))
    warnings_.push_back(ShortTextMessage(count, read));
  return text;
}

std::optional<std::uint64_t> TSpecStream::TakePayloadOf(std::uint16_t tag, std::uint16_t other) {
  // Peeks without moving the position unless a whole slot remains and its tag matches, so a failed
  // match leaves the position for the general path.
  if (data_.size() < kTaggedSlotSize || position_ > data_.size() - kTaggedSlotSize)
    return std::nullopt;
  const std::string_view slot = std::string_view(data_).substr(position_, kTaggedSlotSize);
  const auto found = static_cast<std::uint16_t>(LoadLittleEndian(slot.substr(0, 2)));
  if (found != tag && found != other)
    return std::nullopt;
  position_ += kTaggedSlotSize;
  return LoadLittleEndian(slot.substr(kPayloadOffset));
}

std::int32_t TSpecStream::ReadInteger() {
  if (const auto payload = TakePayloadOf(kInt32))
    return static_cast<std::int32_t>(*payload);
  // A slot of any other known tag is rounded half to even and range-checked, so a real 3.5 reads
  // as 4.
  const std::size_t offset = position_;
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(
      ValueOf(Take(kTaggedSlotSize), offset).Whole(kMin, kMax, "целое число"_w));
}

std::int32_t TSpecStream::ReadCount(std::size_t minRecordSize) {
  const std::size_t offset = position_;
  const std::int32_t count = ReadInteger();
  const std::size_t remaining = data_.size() - std::min(position_, data_.size());
  // Each record takes at least minRecordSize bytes, so a count of 1000 with 16-byte records and
  // 800 bytes left is refused.
  if (count < 0 || static_cast<std::size_t>(count) * minRecordSize > remaining)
    throw FormatError(offset, std::string("число записей "_w) + std::to_string(count) +
                                  std::string(" не помещается в оставшиеся данные"_w));
  return count;
}

std::uint8_t TSpecStream::ReadByte() {
  if (const auto payload = TakePayloadOf(kUInt8))
    return static_cast<std::uint8_t>(*payload);
  const std::size_t offset = position_;
  // Accepts a whole value 0 to 255 of any known tag; -1 or 256 raises Error.
  return static_cast<std::uint8_t>(ValueOf(Take(kTaggedSlotSize), offset).Whole(0, 255, "байт"_w));
}

bool TSpecStream::ReadBoolean() {
  if (const auto payload = TakePayloadOf(kBoolean))
    return static_cast<std::int16_t>(*payload) != 0;
  const std::size_t offset = position_;
  return ValueOf(Take(kTaggedSlotSize), offset).IsNonZero();
}

double TSpecStream::ReadReal() {
  // Date slots are accepted too, since both kinds hold the bits of a double.
  if (const auto payload = TakePayloadOf(kReal, kDate))
    return std::bit_cast<double>(*payload);
  const std::size_t offset = position_;
  return ValueOf(Take(kTaggedSlotSize), offset).Real();
}

float TSpecStream::ReadSingle() {
  // Narrowed from the 8-byte real that WriteSingle writes.
  return static_cast<float>(ReadReal());
}

TDateTime TSpecStream::ReadDate() {
  return ReadReal();
}

Money TSpecStream::ReadCurrency() {
  // Money written by WriteCurrency comes back tick for tick; other tags convert through
  // SlotValue::Currency.
  if (const auto payload = TakePayloadOf(kCurrency))
    return Money::FromTicks(std::bit_cast<std::int64_t>(*payload));
  const std::size_t offset = position_;
  return ValueOf(Take(kTaggedSlotSize), offset).Currency();
}

}  // namespace rxf
