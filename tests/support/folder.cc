// Fresh folders made with mkdtemp, so that two test programs running at
// once never share one.
#include "folder.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

std::string freshfolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "teampick-test-XXXXXX")
          .string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data()))
    throw std::system_error(errno, std::generic_category(),
                            "cannot make a folder like " + pattern);
  return name.data();
}

scratchfolder::scratchfolder() : path(freshfolder()) {}

scratchfolder::~scratchfolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}
