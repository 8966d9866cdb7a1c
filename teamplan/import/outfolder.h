// import's output folder: made with its missing parents, as mkdir -p
// does, and removed again when the import writes nothing into it.
#ifndef TEAMPLAN_OUTFOLDER_H
#define TEAMPLAN_OUTFOLDER_H

#include <string>
#include <vector>

// The folders one import made, removed again at its end (each only while
// empty, innermost first) unless keep is set.
struct madefolders {
  std::vector<std::string> made; // outermost first
  bool keep = false;             // the import wrote its files
  madefolders() = default;
  madefolders(const madefolders &) = delete;
  madefolders &operator=(const madefolders &) = delete;
  ~madefolders();
};

// Makes dir and the parents it lacks, noting each one made in `made`;
// true when dir is a folder at the end, else false with the reason in why.
bool makefolders(const std::string &dir, madefolders &made, std::string &why);

#endif
