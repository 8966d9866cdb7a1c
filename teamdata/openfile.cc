// Opening a file for reading; a folder is an error.
#include "openfile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

int openforreading(std::filebuf &fb, const std::string &path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return EISDIR;
  errno = 0;
  if (fb.open(path, std::ios::in | std::ios::binary)) return 0;
  return errno ? errno : EIO;
}
