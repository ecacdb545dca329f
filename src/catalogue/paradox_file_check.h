// What pxlib takes on trust in a Paradox table file, checked before it opens one. pxlib follows the
// chain of data blocks from block to block without end, so a chain that comes back to a block it
// passed would hold the program forever; it reads a name for every field the header counts, so a
// damaged count keeps it busy for minutes; an encrypted (password-protected) table hides the chain
// and is not read at all; a file too short for its header or of another kind (an index) is no
// table.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rxf {

// Why pxlib must not open the file (Windows-1251, to follow "Таблица <name>: "); nullopt when it
// may. A file that cannot be read at all is left to pxlib, which names the system's reason.
std::optional<std::string> ParadoxFileFault(const std::filesystem::path& file);

}  // namespace rxf
