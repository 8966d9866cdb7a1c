// Making import's output folder and its parents, and taking them back.
#include <cerrno>
#include <filesystem>

#include "datafiles.h"
#include "teamdata/cannot.h"
#include "teamname.h"

namespace fs = std::filesystem;

pathlook lookat(disk &files, const std::string &path) {
  if (files.folder(path) == 0) return pathlook::folder;
  int error = errno;
  if (error == ENOENT) return pathlook::missing;
  // Not a folder: something else is there, or a part of the path before
  // it is no folder (then nothing is there to see).
  pathstate there;
  if (error == ENOTDIR && files.stat(path, there) == 0 &&
      there != pathstate::missing)
    return pathlook::other;
  errno = error;
  return pathlook::failed;
}

madefolders::~madefolders() {
  if (keep) return;
  // Innermost first, each only while empty; one that is not empty (or
  // gone) stays, and so do the folders that hold it.
  for (auto at = made.rbegin(); at != made.rend(); ++at)
    if (files.removefolder(*at) != 0 && errno != ENOTEMPTY && errno != EEXIST &&
        errno != ENOENT)
      err << "teamplan: cannot remove the folder " << inquotes(*at)
          << ", which this import made: " << reasonfor(errno) << "\n";
}

bool makefolders(const std::string &dir, madefolders &made, std::string &why) {
  // The missing folders, from dir outwards; a path that is there as a
  // file, or behind one, fails at its making below.
  std::vector<std::string> missing;
  for (fs::path p = fs::path(dir); !p.empty(); p = p.parent_path()) {
    pathstate there;
    if (made.files.stat(p.string(), there) != 0 || there != pathstate::missing)
      break;
    missing.push_back(p.string());
    if (p == p.parent_path()) break;
  }
  // Only a folder this run made is noted: a path such as n1/n2/../..
  // names one that was there once n1/n2 is made, and "." or ".." parts
  // and doubled separators name a folder again; the making says which it
  // made, and so which may be taken back.
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    if (made.files.makefolder(*at) == 0) {
      made.made.push_back(*at);
      continue;
    }
    int error = errno;
    if (error == EEXIST && made.files.folder(*at) == 0) continue;
    why = reasonfor(error);
    return false;
  }
  switch (lookat(made.files, dir)) {
  case pathlook::folder:
    return true;
  case pathlook::other:
    why = "it is not a folder";
    return false;
  case pathlook::missing:
    why = reasonfor(ENOENT);
    return false;
  case pathlook::failed:
    break;
  }
  why = reasonfor(errno);
  return false;
}
