#include "catalogue/paradox_file_check.h"

#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

#include "foundation/cp1251.h"

namespace rxf {

namespace {

// The places pxlib reads in the file's header.
constexpr std::size_t kHeaderSize = 0x02;      // 16 bits
constexpr std::size_t kFileType = 0x04;        // 8 bits
constexpr std::size_t kBlockKilobytes = 0x05;  // 8 bits
constexpr std::size_t kFirstBlock = 0x0E;      // 16 bits, counted from 1; 0: no block
constexpr std::size_t kFieldCount = 0x21;      // 16 bits
constexpr std::size_t kEncryption = 0x25;      // 32 bits
constexpr std::size_t kFileVersion = 0x39;     // 8 bits
constexpr std::size_t kDataHeader = 0x58;      // where a table's second header begins
constexpr std::size_t kDataEncryption = 0x5C;  // 32 bits, in the second header
constexpr std::size_t kHeadersEnd = 0x78;

// Paradox's own limit. pxlib reads a name for every field the header counts, byte by byte, so a
// damaged count would keep it reading for minutes.
constexpr std::uint32_t kMaxFields = 255;
// What the header holds per field before the names: its kind and length, a pointer to its name.
constexpr std::uint64_t kFieldEntryBytes = 2 + 4;

// The encryption word that sends pxlib to the second header's.
constexpr std::uint32_t kEncryptionElsewhere = 0xFF00FF00;

// Data tables, indexed or not; pxlib reads other kinds (indexes) differently.
constexpr unsigned kIndexedTable = 0;
constexpr unsigned kPlainTable = 2;

// Versions of the file that carry the second header, as pxlib reads them.
bool HasDataHeader(unsigned version) {
  return version >= 5 && version <= 12;
}

class TableBytes {
 public:
  explicit TableBytes(const std::filesystem::path& file) : in_(file, std::ios::binary) {}

  bool Readable() const { return static_cast<bool>(in_); }

  // The little-endian number at offset; 0 past the end of the file, as pxlib gets it there.
  std::uint32_t Number(std::uint64_t offset, int bytes) {
    unsigned char buffer[4] = {0, 0, 0, 0};
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(buffer), bytes);
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
      value = (value << 8) | buffer[i];
    return value;
  }

  std::uint64_t Size() {
    in_.clear();
    in_.seekg(0, std::ios::end);
    return static_cast<std::uint64_t>(in_.tellg());
  }

 private:
  std::ifstream in_;
};

bool IsEncrypted(TableBytes& bytes) {
  const std::uint32_t encryption = bytes.Number(kEncryption, 4);
  if (encryption == kEncryptionElsewhere)
    return bytes.Number(kDataEncryption, 4) != 0;
  return encryption != 0;
}

// Walks the chain of data blocks as pxlib does: from the first block, each block's first word
// naming the next, 0 ending it.
bool ChainComesBack(TableBytes& bytes) {
  const std::uint64_t headerSize = bytes.Number(kHeaderSize, 2);
  const std::uint64_t blockSize = bytes.Number(kBlockKilobytes, 1) * 0x400;
  std::vector<bool> passed(0x10000);
  for (std::uint32_t block = bytes.Number(kFirstBlock, 2); block != 0;
       block = bytes.Number(headerSize + (block - 1) * blockSize, 2)) {
    if (passed[block])
      return true;
    passed[block] = true;
  }
  return false;
}

}  // namespace

std::optional<std::string> ParadoxFileFault(const std::filesystem::path& file) {
  TableBytes bytes(file);
  if (!bytes.Readable())
    return std::nullopt;
  const unsigned fileType = bytes.Number(kFileType, 1);
  const unsigned version = bytes.Number(kFileVersion, 1);
  const std::uint64_t headersEnd = HasDataHeader(version) ? kHeadersEnd : kDataHeader;
  const std::uint32_t fields = bytes.Number(kFieldCount, 2);
  if (bytes.Size() < headersEnd + fields * kFieldEntryBytes || fields == 0 || fields > kMaxFields ||
      (fileType != kIndexedTable && fileType != kPlainTable))
    return std::string("не открывается как таблица Paradox"_w);
  // Without the second header pxlib would take the encryption word from memory it never filled.
  if (!HasDataHeader(version) && bytes.Number(kEncryption, 4) == kEncryptionElsewhere)
    return std::string("не открывается как таблица Paradox"_w);
  if (IsEncrypted(bytes))
    return std::string("таблица защищена паролем и не читается"_w);
  if (ChainComesBack(bytes))
    return std::string("таблица повреждена: цепочка блоков данных замкнута"_w);
  return std::nullopt;
}

}  // namespace rxf
