// For the tests: fresh empty folders, removed when the test is done.
#ifndef SUPPORT_FOLDER_H
#define SUPPORT_FOLDER_H

#include <string>

// A new empty folder under the temporary folder, unique to this process
// and call; the caller removes it. Throws when it cannot be made.
std::string freshfolder();

// A fresh folder that is removed, with all it holds, when this goes out of
// scope (on a failed ASSERT too).
struct scratchfolder {
  std::string path; // the folder, with no separator at its end

  scratchfolder();
  ~scratchfolder();
  scratchfolder(const scratchfolder &) = delete;
  scratchfolder &operator=(const scratchfolder &) = delete;
};

#endif
