#include "app/module_version.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// Larger than any module of the window; a larger file is not one.
constexpr off_t kLargestModule = off_t{1} << 30;

// Larger than any part of a module that the version is read from: its section
// headers, their names and the version.
constexpr std::uint64_t kLargestRead = std::uint64_t{1} << 20;

// Reads parts of the open file by position. The version takes a few hundred
// bytes from a few places of the file, which cost a read each; mapping the whole
// file to read them, and unmapping it again, cost a third of a millisecond of the
// window's start-up.
class FileParts {
 public:
  explicit FileParts(int descriptor) : descriptor_(descriptor) {
    struct stat status;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
        status.st_size <= kLargestModule)
      size_ = static_cast<std::uint64_t>(status.st_size);
  }

  // The bytes [offset, offset + length), or nothing when they lie outside or
  // cannot be read.
  std::optional<std::string> Bytes(std::uint64_t offset, std::uint64_t length) const {
    if (offset > size_ || length > size_ - offset || length > kLargestRead)
      return std::nullopt;
    std::string bytes(length, '\0');
    for (std::size_t done = 0; done < length;) {
      const ssize_t count =
          pread(descriptor_, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
      if (count < 0 && errno == EINTR)
        continue;
      if (count <= 0)
        return std::nullopt;
      done += static_cast<std::size_t>(count);
    }
    return bytes;
  }

 private:
  int descriptor_;
  std::uint64_t size_ = 0;
};

// A T from the start of `bytes`, which must hold one.
template <typename T>
T From(std::string_view bytes) {
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

// The NUL-terminated string at the start of `bytes`, or nothing without a NUL.
std::optional<std::string_view> TerminatedString(std::string_view bytes) {
  const std::size_t end = bytes.find('\0');
  if (end == std::string_view::npos)
    return std::nullopt;
  return bytes.substr(0, end);
}

}  // namespace

std::optional<std::string> ReadModuleVersion(int descriptor) {
  const FileParts file(descriptor);
  const std::optional<std::string> header_bytes = file.Bytes(0, sizeof(Elf64_Ehdr));
  if (!header_bytes)
    return std::nullopt;
  const auto header = From<Elf64_Ehdr>(*header_bytes);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum)
    return std::nullopt;
  // The section headers, read at once.
  const std::optional<std::string> table =
      file.Bytes(header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(Elf64_Shdr));
  if (!table)
    return std::nullopt;
  const auto section = [&](std::size_t index) {
    return From<Elf64_Shdr>(std::string_view(*table).substr(index * sizeof(Elf64_Shdr)));
  };
  const Elf64_Shdr names = section(header.e_shstrndx);
  const std::optional<std::string> name_bytes = file.Bytes(names.sh_offset, names.sh_size);
  if (!name_bytes)
    return std::nullopt;
  for (std::size_t index = 0; index < header.e_shnum; ++index) {
    const Elf64_Shdr candidate = section(index);
    if (candidate.sh_name >= name_bytes->size())
      return std::nullopt;
    const std::optional<std::string_view> name =
        TerminatedString(std::string_view(*name_bytes).substr(candidate.sh_name));
    if (!name || *name != TOCHKA_MODULE_VERSION_SECTION)
      continue;
    const std::optional<std::string> bytes = file.Bytes(candidate.sh_offset, candidate.sh_size);
    if (!bytes)
      return std::nullopt;
    const std::optional<std::string_view> version = TerminatedString(*bytes);
    if (!version)
      return std::nullopt;
    return std::string(*version);
  }
  return std::nullopt;
}
