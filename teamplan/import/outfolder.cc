// Making import's output folder and its parents, and taking them back.
#include "datafiles.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

madefolders::~madefolders() {
  if (keep) return;
  // Innermost first, each only while empty; one that is not empty (or
  // gone) stays, and so do the folders that hold it.
  std::error_code ec;
  for (auto at = made.rbegin(); at != made.rend(); ++at) fs::remove(*at, ec);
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
  // Only a folder this run made is noted: a path such as n1/n2/../..
  // names one that was there once n1/n2 is made, and "." or ".." parts
  // and doubled separators name a folder again; create_directory says
  // which it made, and so which may be taken back.
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    bool madehere = fs::create_directory(*at, ec);
    if (ec) {
      why = ec.message();
      return false;
    }
    if (madehere) made.made.push_back(at->string());
  }
  if (!fs::is_directory(dir, ec)) {
    why = ec ? ec.message() : "it is not a folder";
    return false;
  }
  return true;
}
