#include "app/module_version.h"

#include <elf.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cstring>
#include <string_view>

namespace {

// Larger than any module of the window; a larger file is not one.
constexpr off_t kLargestModule = off_t{1} << 30;

// The file's bytes, mapped for reading while it lives.
class MappedFile {
 public:
  explicit MappedFile(int descriptor) {
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
        status.st_size > kLargestModule)
      return;
    size_ = static_cast<std::size_t>(status.st_size);
    void* data = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (data != MAP_FAILED)
      data_ = static_cast<const char*>(data);
  }
  ~MappedFile() {
    if (data_ != nullptr)
      munmap(const_cast<char*>(data_), size_);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // The bytes [offset, offset + length), or nothing when they lie outside.
  std::optional<std::string_view> Bytes(std::uint64_t offset, std::uint64_t length) const {
    if (data_ == nullptr || offset > size_ || length > size_ - offset)
      return std::nullopt;
    return std::string_view(data_ + offset, length);
  }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

template <typename T>
std::optional<T> Read(const MappedFile& file, std::uint64_t offset) {
  const std::optional<std::string_view> bytes = file.Bytes(offset, sizeof(T));
  if (!bytes)
    return std::nullopt;
  T value;
  std::memcpy(&value, bytes->data(), sizeof value);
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
  const MappedFile file(descriptor);
  const std::optional<Elf64_Ehdr> header = Read<Elf64_Ehdr>(file, 0);
  if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
      header->e_ident[EI_CLASS] != ELFCLASS64 || header->e_shentsize != sizeof(Elf64_Shdr) ||
      header->e_shstrndx >= header->e_shnum)
    return std::nullopt;
  const auto section = [&](std::uint64_t index) {
    return Read<Elf64_Shdr>(file, header->e_shoff + index * sizeof(Elf64_Shdr));
  };
  const std::optional<Elf64_Shdr> names = section(header->e_shstrndx);
  if (!names)
    return std::nullopt;
  const std::optional<std::string_view> name_bytes = file.Bytes(names->sh_offset, names->sh_size);
  if (!name_bytes)
    return std::nullopt;
  for (std::uint64_t index = 0; index < header->e_shnum; ++index) {
    const std::optional<Elf64_Shdr> candidate = section(index);
    if (!candidate || candidate->sh_name >= name_bytes->size())
      return std::nullopt;
    const std::optional<std::string_view> name =
        TerminatedString(name_bytes->substr(candidate->sh_name));
    if (!name || *name != TOCHKA_MODULE_VERSION_SECTION)
      continue;
    const std::optional<std::string_view> bytes =
        file.Bytes(candidate->sh_offset, candidate->sh_size);
    if (!bytes)
      return std::nullopt;
    const std::optional<std::string_view> version = TerminatedString(*bytes);
    if (!version)
      return std::nullopt;
    return std::string(*version);
  }
  return std::nullopt;
}
