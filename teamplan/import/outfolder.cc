// Making import's output folder and its parents, and taking them back.
#include "outfolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

madefolders::~madefolders() {
  if (keep) return;
  std::error_code ec;
  for (auto at = made.rbegin(); at != made.rend(); ++at)
    if (!fs::remove(*at, ec)) break; // not empty, or gone: leave the rest
}

bool makefolders(const std::string &dir, madefolders &made, std::string &why) {
  std::error_code ec;
  // The missing folders, from dir outwards; a path that is there as a
  // file, or behind one, fails at its making below.
  std::vector<fs::path> missing;
  for (fs::path p = fs::path(dir); !p.empty(); p = p.parent_path()) {
    fs::file_status st = fs::symlink_status(p, ec);
    if (fs::exists(st) || (ec && ec != std::errc::no_such_file_or_directory))
      break;
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    if (!fs::create_directory(*at, ec) && ec) {
      why = ec.message();
      return false;
    }
    made.made.push_back(at->string());
  }
  if (!fs::is_directory(dir, ec)) {
    why = ec ? ec.message() : "it is not a folder";
    return false;
  }
  return true;
}
