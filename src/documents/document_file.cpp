/*
 * Reads and writes document files so that failures show in error boxes instead of propagating.
 * SaveDocumentFile and LoadDocumentStream catch Error and bad_alloc and pass the message through
 * errorBox. LoadDocumentFile reads the whole file, appends guard bytes and reports a read past the
 * real end as an unexpected end of file. TPartialSource keeps the absolute path of a document read
 * only in part, so Save refuses to write over that file; a successful save clears it.
 */
#include "documents/document_file.h"

#include <system_error>
#include <utility>

#include "foundation/atomic_file.h"
#include "foundation/cp1251.h"
#include "foundation/disk_path.h"
#include "foundation/error.h"
#include "foundation/format.h"

namespace rxf {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOutOfMemory = "Недостаточно памяти"_w;

// The same file when both exist, else the same absolute, normalised name.
bool SameFile(const fs::path& a, const fs::path& b) {
  // equivalent fails without throwing when either file is missing; the name comparison then still
  // catches "dir/../a.doc" against "a.doc" for a target not yet written.
  std::error_code error;
  if (fs::equivalent(a, b, error))
    return true;
  return fs::absolute(a).lexically_normal() == fs::absolute(b).lexically_normal();
}

}  // namespace

bool SaveDocumentFile(const fs::path& path, UiServices& ui, NeutralFormat errorBox,
                      const std::function<void(TSpecStream&)>& save) {
  try {
    TSpecStream stream;
    // The stream is filled in memory first, so an exception from save leaves path untouched.
    save(stream);
    stream.SaveToFile(path);
    return true;
  } catch (const Error& e) {
    ui.ShowError(Format(errorBox, std::string(e.what())));
  } catch (const std::bad_alloc&) {
    ui.ShowError(Format(errorBox, kOutOfMemory));
  }
  return false;
}

TLoadOutcome LoadDocumentStream(TSpecStream& stream, UiServices& ui, NeutralFormat errorBox,
                                const std::function<TLoadOutcome(TSpecStream&)>& load) {
  // What reading got past comes first, as it happened before any failure it led to.
  const auto showWarnings = [&] {
    // Shown on every path, before any error box.
    for (const std::string& warning : stream.TakeWarnings())
      ui.ShowError(warning);
  };
  try {
    const TLoadOutcome outcome = load(stream);
    showWarnings();
    return outcome;
  } catch (const Error& e) {
    showWarnings();
    ui.ShowError(Format(errorBox, std::string(e.what())));
  } catch (const std::bad_alloc&) {
    showWarnings();
    ui.ShowError(Format(errorBox, kOutOfMemory));
  }
  return TLoadOutcome::Failed;
}

TLoadOutcome LoadDocumentFile(const fs::path& path, UiServices& ui, NeutralFormat errorBox,
                              const std::function<TLoadOutcome(TSpecStream&)>& load) {
  // Neither a text count (it would be negative) nor a tag (it is unknown) can be read from these.
  constexpr std::size_t kGuardSize = 16;
  // size is the real length, kept before the guard is added.
  std::string content = ReadWholeFile(path);
  const std::size_t size = content.size();
  // Reads that run past the end land in 0xFF bytes, which a count or tag reading rejects, and not
  // past the buffer.
  content.append(kGuardSize, '\xFF');
  TSpecStream stream(std::move(content));
  return LoadDocumentStream(stream, ui, errorBox, [&](TSpecStream& s) {
    // Whatever the guard made a read find, the cause is the end of the file.
    const auto ended = [&] {
      return Error(Format("Неожиданный конец файла на %d-м байте"_w, size));
    };
    TLoadOutcome outcome = TLoadOutcome::Failed;
    try {
      outcome = load(s);
    } catch (const Error&) {
      // A position beyond size means the failure came from guard bytes; a failure inside the file
      // keeps its own message. For a 100-byte file cut inside its last field, the message names
      // byte 100.
      if (s.Position() > size)
        throw ended();
      throw;
    }
    // A load that returned normally after consuming guard bytes is still reported as ended.
    if (s.Position() > size)
      throw ended();
    return outcome;
  });
}

void TPartialSource::Record(const fs::path& path, TLoadOutcome outcome) {
  // Made absolute at once, so it keeps naming the same file whatever the current folder becomes.
  path_ = ReadWhole(outcome) ? fs::path() : fs::absolute(path);
}

void TPartialSource::CheckTarget(const fs::path& target) const {
  // Raises Error when the document came only partly from the same file as target.
  if (IsPartial() && SameFile(path_, target))
    throw Error(
        Format("Документ прочитан из файла %s не полностью и не может быть записан в него.\r\n"
               "Сохраните его в другой файл."_w,
               PathForMessage(path_)));
}

TLoadOutcome TPartialSource::Load(const fs::path& path, UiServices& ui, NeutralFormat errorBox,
                                  const std::function<TLoadOutcome(TSpecStream&)>& load) {
  // An empty path fails quietly and leaves the remembered path as it was.
  if (path.empty())
    return TLoadOutcome::Failed;
  const TLoadOutcome outcome = LoadDocumentFile(path, ui, errorBox, load);
  Record(path, outcome);
  return outcome;
}

TLoadOutcome TPartialSource::LoadPart(const fs::path& path, UiServices& ui, NeutralFormat errorBox,
                                      const std::function<TLoadOutcome(TSpecStream&)>& load) {
  const TLoadOutcome outcome = Load(path, ui, errorBox, load);
  // A part counts as partial even when read whole, so the file it came from stays protected from
  // being overwritten.
  if (!path.empty())
    path_ = fs::absolute(path);
  return outcome;
}

bool TPartialSource::Save(const fs::path& path, UiServices& ui, NeutralFormat errorBox,
                          const std::function<void(TSpecStream&)>& save) {
  if (path.empty())
    return false;
  const bool saved = SaveDocumentFile(path, ui, errorBox, [&](TSpecStream& stream) {
    // Checked inside the callback, so a refusal shows in the error box and nothing is written.
    CheckTarget(path);
    save(stream);
  });
  if (saved)
    path_.clear();
  return saved;
}

}  // namespace rxf
